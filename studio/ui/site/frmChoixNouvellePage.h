#pragma once

#include <QDialog>

class Connexion;
class QCheckBox;
class QLineEdit;
class QToolButton;

// "Choix du nom de la page": the name of a new page of a category, which no page of the project
// may already carry, and whether the page shows in the menu. Hidden, not destroyed, between
// openings.
class frmChoixNouvellePage : public QDialog
{
    Q_OBJECT

public:
    explicit frmChoixNouvellePage(QWidget* parent = nullptr);

    // The accepted name, or an empty text when the user cancelled.
    QString Ouvrir(Connexion& con, const QString& categorie);
    // "Visible dans le menu" as ticked when the name was accepted; a cancel keeps it.
    bool isvisible = false;

    // The validation behind the validate button: the window hides only on a name accepted.
    void VerifNomPage();

    QLineEdit* nom_page = nullptr;
    QCheckBox* CheckVisible = nullptr;
    QToolButton* cmdsuivant = nullptr;
    QToolButton* cmdAnnuler = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    Connexion* m_con = nullptr;
    QString m_resultat;
};
