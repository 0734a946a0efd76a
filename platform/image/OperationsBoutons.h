#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

// The picture operations of the menu buttons and of their model chooser, beside the other
// routines of OrvaneImageLib. A picture is a QImage changed in place; colours are given as
// red, green and blue components (0 to 255).
//
// A button model is a PNG picture; its mask, when it has one, is a grey picture of the same
// shape: white where the button is, black around it, grey on the smoothed edge. Painting a
// model (PeindreModele) gives an opaque picture where:
//  - a painted model's grey level takes the cell colour: middle grey (128) gives the cell colour
//    itself, darker greys go linearly to black and lighter ones linearly to white;
//  - an unpainted model (the user's own pictures) keeps its own colours;
//  - the mask's grey level is how much of the button shows over the menu colour: its black shows
//    the menu colour alone. Without a mask the model's own transparency plays that part.
// The model chooser's grid and the generated buttons both paint through it, so a preview looks
// like its button.
namespace OrvaneImageLib {

struct CouleurRvb
{
    int32_t rouge = 0;
    int32_t vert = 0;
    int32_t bleu = 0;
};

// The geometry of the model chooser's grid: three columns of 100 × 55 cells.
inline constexpr int ColonnesGrille = 3;
inline constexpr int LargeurCase = 100;
inline constexpr int HauteurCase = 55;

// The model painted over the menu colour, at the model's own size. `masque` may be null.
// Components outside 0-255 are brought into that range.
QImage PeindreModele(const QImage& modele, const QImage& masque, bool peint, CouleurRvb bouton, CouleurRvb menu);

// The mask beside a model file: <folder>/mask/<name>_mask.<extension>.
QString CheminMasque(const QString& fichierModele);

// A model file and its mask as painting reads them (the mask null when there is none).
struct ModeleLu
{
    QImage modele;
    QImage masque;
};

// The model file and its mask file (none when it is missing or unreadable) read for a result of
// `utile` pixels: at the model's own size, or at TailleDeTravail where the model is much larger
// than the result (an empty `utile` keeps the model's size). A large model's reduced read is kept
// while its file stays the same, so that the chooser repainted in another colour and the second
// button of a menu do not decode it again. Raises Erreur 53 when the model file does not exist,
// 481 when it is no picture.
ModeleLu LireModele(const QString& modele, const QString& masque, const QSize& utile = {});

// The source drawn at its natural size with its top left at (x, y), over what the destination
// shows (the source's transparent parts let it through). Parts outside the destination are cut.
void OvxCopyTo(QImage& destination, const QImage& source, int32_t x, int32_t y);

// A colour palette over the whole picture, which must have a size: hues from left to right,
// starting at `premiereTeinte` degrees and going once round the circle, at full saturation;
// lightness from white on the top row, through `luminositeCentre` (0 to 1) on the middle row,
// to black on the bottom row. A `cadre` colour number (red + green × 256 + blue × 65536) other
// than -1 draws a one-pixel frame of that colour round the edge.
void OvxCreateSmallPalette(QImage& picture, int32_t premiereTeinte, float luminositeCentre, int32_t cadre);

// The models of a folder as the chooser lists them: the files whose name ends with "png"
// (written in lower case), as folder + "/" + name, sorted by an ordinal, case-sensitive
// comparison of the paths. Empty when the folder does not exist.
QStringList ModelesDuDossier(const QString& dossier);

// The grid of the folder's models (ModelesDuDossier, in that order): model k in column k mod 3
// and row k div 3, painted (`peint` non-zero) or not over the menu colour, fitted without
// distortion inside its cell's 92 × 46 inner rectangle and centred in it; the rest of the picture
// shows the menu colour. The picture becomes 305 wide and rows × 55 + 5 high. The type codes
// (model, mask, picture) are accepted: the files' bytes tell their type.
void OvxCreateListBouton(QImage& picture, const QString& dossier, int32_t typeModele, int32_t typeMasque,
                         int32_t typeImage, int32_t rouge, int32_t vert, int32_t bleu, int32_t rougeFond,
                         int32_t vertFond, int32_t bleuFond, int32_t peint);

// The model file painted (`peint` non-zero) or not, with its mask file (CheminMasque) when that exists, over the
// menu colour. A picture that has a size receives it scaled to that size; a null one takes the
// model's size. Raises Erreur 53 when the model file does not exist, 481 when it is no picture.
void OvxFilePeintMaskCopyTo(QImage& picture, const QString& modele, const QString& masque, int32_t typeModele,
                            int32_t typeMasque, int32_t rouge, int32_t vert, int32_t bleu, int32_t rougeFond,
                            int32_t vertFond, int32_t bleuFond, int32_t peint);

} // namespace OrvaneImageLib
