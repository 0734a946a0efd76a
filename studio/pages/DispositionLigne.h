#pragma once

#include <QRectF>
#include <QString>
#include <QVector>
#include <cstdint>

class StructLigneGraphique;

// The line editor's drawing rules, without widgets: where the cells, their thumbnails and the
// spaces round them stand on the canvas (twips, the line 5320 wide for 100 %), the widths read
// back from the drawing, and the texts that the thumbnails carry.
namespace DispositionLigne {

constexpr int32_t LargeurLigne = 5320; // 100 %
constexpr int32_t HauteurCase = 1440;
constexpr int32_t TailleVignette = 720;
constexpr int32_t HautCase = 40;
constexpr int32_t HautEspace = 30;
constexpr int32_t GaucheLigne = 40;

// Where one cell of the line is drawn; the index is the cell's control index (its IndexObj).
struct Place
{
    int32_t index = 0;
    QRectF cellule;  // Cases(index)
    QRectF vignette; // pivobj(index)
    QRectF espace;   // Espaces(index): the space before the cell, the cell and the space after it
};

// A width in percent brought to a multiple of 5: a remainder of 4 goes up, 1 to 3 down.
int32_t ArrondiCinq(int32_t pourcent);
// The width in twips of a cell of `pourcent` %, halves to even.
int32_t LargeurTwips(int32_t pourcent);
// The percent that a cell shape `largeur` twips wide stands for, brought to a multiple of 5 (the
// line save's reading); `plafond` caps it at 100 (the selection display's reading).
int32_t PourcentDeLargeur(double largeur, bool plafond = false);

// The cells of `geometrie` laid out in position order. `hauts` holds the thumbnails' current tops
// by control index (1 to 4; missing entries read 0): a cell whose vertical alignment is unknown
// keeps the top of the cell laid out before it, the first such one its own.
QVector<Place> Disposer(const StructLigneGraphique& geometrie, const QVector<double>& hauts = {});

// The thumbnail picture of a kind (1 to 14), 0 for a kind without one.
int IndexVignette(const QString& type);
// True when the canvas opens an object of that kind for its name.
bool TypeAvecNom(const QString& type);
// "(kind) name (width%)", the thumbnail's tool tip.
QString Bulle(const QString& type, const QString& nom, const QString& largeurStockee);
// The object's name in a tool tip: the text before its last "(", trailing blank kept; empty
// when the tool tip has no "(".
QString NomDeBulle(const QString& bulle);
// The tool tip with its width part, from the last "(", replaced by "(largeur%)"; unchanged when
// it has no "(".
QString BulleAvecLargeur(const QString& bulle, int32_t largeur);

} // namespace DispositionLigne
