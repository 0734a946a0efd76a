#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

// The image routines of the program: scaling and converting picture files, loading, saving and
// scaling pictures. A picture is a QImage, changed in place; where two pass, the destination
// comes first.
//
// Files are read in the type their code gives and, when that fails, in whatever type their
// bytes show; they are written in the type their code gives, whatever the extension says. Type
// 0 writes the type of the destination's extension, or else the type the source was read in;
// TypeDuFichier (where a source file is read) always writes the type the source was read in.
//
// Failures raise Erreur: 53 no such file, 76 no such folder, 75 the file cannot be written,
// 481 the file is no picture that can be read, 5 an argument out of range (a size or percentage
// of 0 or less, a type with no known writer). A file is replaced whole or not at all.
namespace OrvaneImageLib {

enum TypeImage : int32_t {
    TypeAutre = 0,
    TypeGif = 1,
    TypeJpeg = 2,
    TypePng = 3,
    TypeDuFichier = -1, // as a destination type: the format of the source's bytes (a BMP stays a BMP)
};

// The picture drawn over white, as an opaque RGB32 picture; a picture without alpha as it is.
QImage SurFondBlanc(const QImage& image);

// The type of a file extension (without its dot), in any case: gif, jpg/jpeg/jpe, png; TypeAutre
// for the others, which the library writes in the kind of the destination's extension.
TypeImage TypeDeLExtension(const QString& extension);

// The destination file holds the source scaled to `pourcentage` of its size (100 keeps the
// size). Source and destination may be the same file.
void OvxRedimFromFile(const QString& source, const QString& destination, int32_t typeSource,
                      int32_t typeDestination, int32_t pourcentage);

// The destination file holds the source scaled to largeur × hauteur pixels.
void OvxAllInWonderPlus(const QString& source, int32_t typeSource, const QString& destination,
                        int32_t typeDestination, int32_t largeur, int32_t hauteur);

// The picture holds the decoded file. A null picture takes the file's size; a picture that has
// a size keeps it, with the file drawn at its natural size from the top left corner. The file
// tells its own colour depth: `profondeur` (what the caller read from the header) is not needed.
void OvxLoadFileToPicture(QImage& picture, const QString& chemin, int32_t type, int32_t profondeur);

// The decoded file as its bytes give it (a grey PNG stays an 8-bit grey picture), with no
// conversion; raises as OvxLoadFileToPicture does.
QImage LireFichierImage(const QString& chemin, int32_t type);
// The decoded file brought to `taille`, smoothly and whatever its proportions, as LireFichierImage
// reads it otherwise: a JPEG is reduced while it is decoded, so that a camera's picture is never
// held whole. Raises 5 for an empty size.
QImage LireFichierImageReduite(const QString& chemin, int32_t type, const QSize& taille);
// The size to work at on a picture of `taille` for a result of `utile`: each side larger than
// twice the result's is brought down to twice it, which keeps the details the result can show
// and spares the work on the rest; a picture that is not that large keeps its own size.
QSize TailleDeTravail(const QSize& taille, const QSize& utile);

// Writes the picture. Flags are Basic booleans (non-zero is true): `entrelace` writes an
// interlaced GIF or a progressive JPEG; `tramage` dithers when a GIF needs a palette.
// Pixels of the colour rouge, vert, bleu become transparent (in a JPEG they keep their colour);
// any component outside 0-255 (-1, -1, -1) means no transparent colour. JPEG has no
// transparency: the picture's own transparent parts are written over white.
void OvxSaveImage(const QImage& picture, const QString& chemin, int32_t type, int32_t entrelace,
                  int32_t tramage, int32_t rouge, int32_t vert, int32_t bleu);

// Writes a picture of flat areas and smooth shades (a tinted template piece) as OvxSaveImage
// writes it without a transparent colour; a PNG is encoded the quicker way EncoderPngAplat
// gives, the same pixels in a file of about the same size.
void EnregistrerImageAplat(const QImage& picture, const QString& chemin, int32_t type);

// The destination shows the source scaled, smoothly, to the destination's own size. A null
// destination (no size) or a null source leaves the destination as it was.
void OvxRedim(QImage& destination, const QImage& source);
void OvxRedim2(QImage& destination, const QImage& source);

// The picture becomes the template thumbnail at its own size, tinted: each pixel of the
// thumbnail (a grey: its light and shade) times the tint where the mask is white, the page colour
// where the mask is black, and the weighted mix of the two for the greys between. An empty mask
// path tints the whole thumbnail. The thumbnail raises as a read does; a mask of another size is
// stretched to the thumbnail's.
void OvxMiniAllInWonderSeul(QImage& picture, const QString& miniature, const QString& masque,
                            int32_t typeMiniature, int32_t typeMasque, int32_t rougeTeinte, int32_t vertTeinte,
                            int32_t bleuTeinte, int32_t rougePage, int32_t vertPage, int32_t bleuPage);

// The pixel size of the picture that the file holds, told by its bytes whatever its extension
// says, from its header alone (a picture of any size is not decoded). Raises 53, 76, 75 as above,
// and 481 when the bytes are no picture that the library reads (a text file named ".jpg").
QSize TailleFichierImage(const QString& chemin);

// The numbers of the errors above that Erreur does not name.
inline constexpr long ErreurAccesFichier = 75;
inline constexpr long ErreurImageIncorrecte = 481;

} // namespace OrvaneImageLib
