#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// "Création de projet": a project made from one small window (a name, an existing parent folder
// and one page type of the program's page-type list) through CreationProjet::CreerProjetRapide.
// Ouvrir returns the new project file; the project is not opened.
class FrmCreationProjet : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Titre = QStringLiteral("Création de projet");
    static inline const QString MessageListeManquante = QStringLiteral(
        "Attention, un fichier de configuration du programme est manquant, veuillez réinstaller le programme.");
    static inline const QString MessageListeAlteree = QStringLiteral(
        "Attention, un fichier de configuration du programme est altéré, veuillez réinstaller le programme.");
    static inline const QString MessageTermine = QStringLiteral("Création terminée !");

    explicit FrmCreationProjet(QWidget* parent = nullptr);
    ~FrmCreationProjet() override;

    // Shows the window modally; the new project file, or empty text after cancel.
    QString Ouvrir();

    QLineEdit* NomProjet = nullptr;
    QLineEdit* CheminCreation = nullptr;
    QPushButton* PictureToolBar0 = nullptr;
    QListWidget* ListType = nullptr;
    QToolButton* CommandCreer = nullptr;
    QToolButton* cmdAnnuler = nullptr;

    // Whether the folder button shows its hover picture.
    bool Survole() const { return m_survole; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void chargerTypes();
    void choisirDossier();
    void creer();
    void survoler(bool survole);

    QString m_resultat;
    QPixmap m_normal;
    QPixmap m_survol;
    bool m_survole = false;
};
