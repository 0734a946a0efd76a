#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>

class QLabel;
class QSlider;
class QToolButton;

// "Choix de la teinte ": the colourise command's colour, picked with the mouse on a palette whose
// middle lightness the slider sets. The last picked colour stays from one opening to the next
// (black before the first pick), so validating without a pick gives it again.
class frmColoriser : public QDialog
{
public:
    explicit frmColoriser(QWidget* parent = nullptr);

    // 1 when validated, the arguments then holding the picked colour's hue (in sixths, -1 to 5),
    // saturation and lightness; 0 after CmdAnnuler, the arguments untouched.
    int32_t Ouvrir(float& teinte, float& saturation, float& luminosite);

    // What the controls do, callable without a human.
    void Preparer();
    void DessinerPalette();
    // A press or a drag at (x, y) of the palette; points on its edge or outside are ignored.
    void Choisir(int x, int y);
    void Valider();
    void AnnulerDialogue();

    bool Annuler = true; // true until CmdValider
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
    int32_t Resultat() const { return m_resultat; }
    int32_t CouleurChoisie() const { return m_couleur; }
    const QImage& Palette() const { return m_palette; }

    QLabel* picTeinte;
    QSlider* Slider1;
    QLabel* picSelected;
    QToolButton* CmdValider;
    QToolButton* CmdAnnuler;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void reject() override;

private:
    QImage m_palette;
    int32_t m_couleur = 0; // the strip's colour number
    int32_t m_resultat = 0;
};
