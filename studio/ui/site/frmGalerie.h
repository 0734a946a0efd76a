#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class QToolButton;

// "Création d'une gallerie d'images": turns every picture of a chosen folder into image objects
// in new lines at the end of a page (CreationGalerie does the work). Loaded once and only hidden
// afterwards: the folder, the count and the thumbnail settings stay for the next opening.
class frmGalerie : public QDialog
{
    Q_OBJECT

public:
    explicit frmGalerie(QWidget* parent = nullptr);

    // The one window of the program, made at the first opening.
    static frmGalerie& Instance();

    // Shows the window modally on page `numPage`; 1 after OK, -1 after cancel.
    int32_t Ouvrir(Connexion* con, int32_t numPage);

    // What the controls do, callable without a human.
    void DefinirChemin(const QString& dossier); // the folder chooser's answer
    void ChercherFichier_Click();
    void CheckRedimAuto_Click();
    void cmdvignette_Click();
    // The size the thumbnail dialog gave back.
    void AppliquerTaille(int32_t largeur, int32_t hauteur);
    void CommandOK_Click();
    void CommandAnnuler_Click();
    void CreerGalerie();
    int32_t Resultat() const { return m_resultat; }

    QLineEdit* Chemin;
    QToolButton* ChercherFichier;
    QLabel* Labelnb;
    QLineEdit* nbimages;
    QGroupBox* FrameOptions;
    QLineEdit* TextNbObjet;
    QSpinBox* UpDownNbObjet;
    QCheckBox* CheckRedimAuto;
    QToolButton* cmdvignette;
    QGroupBox* FrameVignette;
    QLabel* LabelLargeur;
    QLineEdit* Largeur;
    QLabel* LabelHauteur;
    QLineEdit* hauteur;
    QCheckBox* Checkborder;
    QLabel* LabelBordure;
    QLineEdit* TextLargeur;
    QSpinBox* UpDownLargeur;
    QProgressBar* Progression;
    QToolButton* CommandOK;
    QToolButton* CommandAnnuler;

protected:
    void reject() override; // no control box: only the cancel button closes

private:
    Connexion* m_con = nullptr;
    int32_t m_numPage = -1;
    int32_t m_resultat = 0;
};
