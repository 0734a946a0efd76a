#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class ChoixPageLigne;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct PorteurLien;

// The link of one news item: a page of the site (and one of its lines), the previous page, a web
// address, a file chosen outside the project (copied into it at the next save of the project),
// or no link, with the choice of a new window. It edits one row of Liens through the link holder
// it is given and returns the row's number.
class frmLienNews : public QDialog
{
    Q_OBJECT

public:
    explicit frmLienNews(QWidget* parent = nullptr);
    ~frmLienNews() override;

    // Shows row `numlien` (nothing chosen when it is missing) and, when the user confirms,
    // writes it through `porteur` under the kind `type`: the row's number, a new one when
    // `numlien` named none. A cancel leaves the row and returns `numlien`. `texte`, the linked
    // text of other kinds of link, is not used by news items.
    int32_t Ouvrir(const QString& type, int32_t numlien, const QString& texte, PorteurLien& porteur);

    // The steps of Ouvrir, for the window's buttons and the tests: the row shown, then the
    // choice checked (false with a message when the chosen kind lacks its target) and written.
    void Charger(const QString& type, int32_t numlien, PorteurLien& porteur);
    bool Valider();
    int32_t NumLien() const { return m_numlien; }

    // Selects a kind of link as a click does.
    void ChoisirOption(QRadioButton* option);
    // Asks for a file outside the project.
    void RechercherFichier();

    QRadioButton* AucunLien;
    QRadioButton* OptionPage;
    QRadioButton* OptionRetour;
    QRadioButton* OptionAdresse;
    QRadioButton* OptionFichier;
    ChoixPageLigne* FramePage;
    QGroupBox* FrameAdresse;
    QLineEdit* TextAdresse;
    QGroupBox* FrameFichier;
    QLineEdit* TextFichier;
    QPushButton* cmdFichier;
    QCheckBox* NewWindow;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuler;

private:
    void MontrerCadre(QWidget* cadre);

    PorteurLien* m_porteur = nullptr;
    QString m_type;
    int32_t m_numlien = -1;
    int32_t m_page = -1;
    int32_t m_ligne = -1;
    // The file of the row: its name in the project, or the outside path chosen and not yet copied.
    QString m_fichier;
    QString m_cheminFichier;
};
