#pragma once

#include <QDialog>
#include <memory>

class HautBas;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolButton;
class WebLigne;
class WebUtils;

// "Propriétés de la ligne": the name, place, spacing, page break, height and title row of a page
// line held in memory. Every edit goes into the line at once; the dialog writes nothing to the
// database (the caller saves the line). The window is kept between uses.
class frmTitreLigne : public QDialog
{
    Q_OBJECT

public:
    explicit frmTitreLigne(QWidget* parent = nullptr);
    ~frmTitreLigne() override;

    // Edits `ligne` in a window centred on the point (left, top), given in twips. True when the
    // user validated; the line keeps its edits either way.
    bool Ouvrir(WebLigne& ligne, int left, int top);

    // The line panel's entry: the program's kept window.
    static bool Editer(WebLigne& ligne, int left, int top);

    QLineEdit* TextNomLigne = nullptr;
    QComboBox* ComboPositionLigne = nullptr;
    QLineEdit* EspacePrec = nullptr;
    HautBas* ScrollEspacePrec = nullptr;
    QCheckBox* PageNext = nullptr;
    QRadioButton* OptionHauteur[2] = {}; // "%", "Pixels"
    QLineEdit* TextHauteurLigne = nullptr;
    HautBas* UpDownHauteurLigne = nullptr;
    QLineEdit* TextTitre = nullptr;
    QComboBox* ComboAlignTitre = nullptr;
    QComboBox* ComboAlignTexteTitre = nullptr;
    QSlider* SliderLargeurTitre = nullptr;
    QLineEdit* TextLargeurTitre = nullptr;
    QCheckBox* CheckStyle = nullptr;
    QLineEdit* TextStyleTitre = nullptr;
    QToolButton* CommandStyleTitre = nullptr;
    QLineEdit* TextCouleurFondligne = nullptr;
    QToolButton* CommandPaletteFondligne = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

public slots:
    void reject() override;

private:
    void construire();
    void connecter();
    void afficherStyle();
    void choisirStyle();
    void cocherStyle(bool coche);
    void choisirCouleur();
    void montrerCouleur();
    void hauteurSaisie();
    void hauteurPas();
    void uniteHauteur(bool pourcent);
    void espaceSaisi();
    void espacePas();
    void fermer(bool valide);

    WebLigne* m_ligne = nullptr;
    std::unique_ptr<WebUtils> m_outils;
    bool m_resultat = false;
    bool m_gardeStyle = false;
    bool m_gardeEdition = false;
};
