#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class Connexion;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// "Création d'une image bouton": gathers a text, a style, two colours, a model, a size, a text
// position and a format, and has the image editor library draw the button picture into the
// project's donnees folder as "genbouton_" + image number + ".png" or ".jpg".
class frmCreerBouton : public QDialog
{
public:
    explicit frmCreerBouton(QWidget* parent = nullptr);

    // The full path of the picture made, empty when cancelled or when nothing was made.
    QString Ouvrir(Connexion* con, int32_t numimage);

    // What the controls do, callable without a human.
    void Preparer(Connexion* con, int32_t numimage);
    void ChoisirModele();
    void ChoisirCouleurFond();
    void ChoisirCouleurCase();
    void ChoisirStyle();
    void AfficherStyleBouton();
    void ChangerTaille();
    void ValiderBouton();
    void genereBouton();

    QString FichierBouton;
    int32_t CouleurFondBouton = 16711680;
    int32_t CouleurCaseBouton = 0;
    int32_t StyleBouton = -1;
    QString ModeleBouton;
    int32_t CompBouton = 1;
    int32_t PositionTexteBouton = 1;
    int32_t LargeurBase = 100;
    int32_t HauteurBase = 32;

    QLineEdit* nombouton;
    QCheckBox* CheckStyleRubrique;
    QLineEdit* TextStyleCategorie;
    QPushButton* CommandStyleCategorie;
    QLineEdit* TextCouleurCateg;
    QPushButton* CommandPaletteCateg;
    QLineEdit* CouleurCaseMenuCategories;
    QPushButton* CommandPaletteCategCase;
    QPushButton* CmdBoutonCateg;
    QComboBox* ComboPositionBoutonCateg;
    QSlider* LongPlusCateg;
    QLineEdit* TextLargeurCateg;
    QSlider* HautPlusCateg;
    QLineEdit* TextHauteurCateg;
    QRadioButton* CompCateg[2];
    QPushButton* CommandValider;
    QPushButton* CommandAnnuler;

private:
    void MontrerCouleur(QLineEdit* boite, int32_t couleur);
    // The palette opened on `couleur`; a colour chosen there goes into `couleur` and is shown
    // in `boite`.
    void choisirCouleur(int32_t& couleur, QLineEdit* boite);
    Connexion* m_con = nullptr;
    int32_t m_numimage = 0;
};
