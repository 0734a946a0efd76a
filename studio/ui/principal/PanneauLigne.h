#pragma once

#include <QObject>
#include <QString>
#include <array>

class HautBas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class WebLigne;
class frmPrincipal;

// The line properties panel of the main window (FrameLigne): the current line's name, its title
// with the title's style, position, alignment, width and colour, its place among the page's
// lines, the space above it, the page break and its height. Its controls live in Frameligne1
// and Frameligne2 under the names the commands know.
//
// Every change is written into the main window's current line and stored at once with the
// line's save; the line's page is flagged for generation, the project marked unsaved and the
// preview rebuilt. While the panel fills itself (or the window loads a line), or for a user who
// may not work in the page's category, the handlers store nothing.
class PanneauLigne : public QObject
{
    Q_OBJECT
public:
    explicit PanneauLigne(frmPrincipal& fenetre);

    // Fills the controls from the main window's current line.
    void ChargerProprietesLigne();
    // The line's title style in TextStyleTitre and in the font of TextTitre.
    void AfficherStyleTitre();
    bool Modifiable() const { return m_droit; }
    // The name the line had when the panel was filled.
    const QString& NomInitial() const { return NomLigneInitial; }

    // ---- handlers, as the controls' signals run them
    void TextNomLigne_Change();
    void TextNomLigne_LostFocus();
    void TextTitre_Change();
    void CheckStyle_Click();
    void CommandStyleTitre_Click();
    void ComboAlignTitre_Click();
    void ComboAlignTexteTitre_Click();
    void SliderLargeurTitre_Click();
    void TextLargeurTitre_Change();
    void CommandPaletteFondligne_Click();
    void ComboPositionLigne_Click();
    void ScrollEspacePrec_Change();
    void EspacePrec_Change();
    void PageNext_Click();
    void OptionHauteur_Click(int index);
    void TextHauteurLigne_Change();
    void UpDownHauteurLigne_Change();

    // ---- controls
    QLabel* Labelnomligne = nullptr;
    QLineEdit* TextNomLigne = nullptr;
    QLineEdit* TextTitre = nullptr;
    QComboBox* ComboAlignTitre = nullptr;
    QCheckBox* CheckStyle = nullptr;
    QLineEdit* TextStyleTitre = nullptr;
    QPushButton* CommandStyleTitre = nullptr;
    QComboBox* ComboAlignTexteTitre = nullptr;
    QLineEdit* TextCouleurFondligne = nullptr;
    QPushButton* CommandPaletteFondligne = nullptr;
    QSlider* SliderLargeurTitre = nullptr;
    QLineEdit* TextLargeurTitre = nullptr;
    QLabel* Labelpositionligne = nullptr;
    QComboBox* ComboPositionLigne = nullptr;
    QLineEdit* EspacePrec = nullptr;
    HautBas* ScrollEspacePrec = nullptr;
    QCheckBox* PageNext = nullptr;
    QGroupBox* FrameHauteur = nullptr;
    std::array<QRadioButton*, 2> OptionHauteur{}; // "%" and "Pixels"
    QLineEdit* TextHauteurLigne = nullptr;
    HautBas* UpDownHauteurLigne = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void connecter();
    WebLigne* ligne() const;
    // True while the panel or the window fills the controls.
    bool enChargement() const;
    // True when a handler that needs an open line must store nothing.
    bool inactif() const;
    // The line's page waits for generation, the project is unsaved and the selected node gets
    // its star.
    void marquer();
    // The line's save; a failure is shown and the panel goes on.
    void enregistrer();
    void rafraichir();
    // A change kept: marked, saved and shown in the preview, after the waiting events when asked.
    void appliquer(bool evenements);
    void afficherCouleur(int32_t couleur);
    // "GAUCHE", "DROITE", "CENTRE" <-> "LEFT", "RIGHT", "CENTER".
    static int IndexAlignement(const QString& alignement);
    static QString Alignement(int index);

    frmPrincipal& f;
    bool m_chargement = false;
    bool m_droit = false;
    QString NomLigneInitial;
};
