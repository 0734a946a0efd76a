// Merging and splitting cells, sub-table insertion, the selection tests and the single-cell
// edits of an advanced table, all on the grid in memory.
#include "cells/tableauavance/WebAdvancedTab.h"

#include <QStringList>

namespace {

// The four fields of a cell entry; the last one keeps everything after the third comma (an
// anchor's colour and span suffix).
struct Champs {
    QString p0, p1, p2, p3;

    // A field that is absent reads as empty, and Texte() puts back all three commas: "rien" comes
    // out as "rien,,,".
    explicit Champs(const QString& texte)
    {
        p0 = texte.section(QLatin1Char(','), 0, 0);
        p1 = texte.section(QLatin1Char(','), 1, 1);
        p2 = texte.section(QLatin1Char(','), 2, 2);
        p3 = texte.section(QLatin1Char(','), 3);
    }
    QString Texte() const
    {
        return p0 + QLatin1Char(',') + p1 + QLatin1Char(',') + p2 + QLatin1Char(',') + p3;
    }
};

} // namespace

// Rows and columns count from 1, and the end may equal the start for a single cell. The methods
// that index m_matrice by the selection call this first, since nothing later checks the bounds.
bool WebAdvancedTab::selectionDansGrille() const
{
    return m_grille && lseldeb >= 1 && cseldeb >= 1 && lselfin >= lseldeb && cselfin >= cseldeb && lselfin <= nbli
           && cselfin <= nbcol;
}

// Makes one block of the selection and returns the objects that lost their cell, leaving it to the
// caller to deal with them. An invalid selection changes nothing and returns an empty list.
QList<ReferenceObjet> WebAdvancedTab::Fusion()
{
    QList<ReferenceObjet> rendus;
    if (!selectionDansGrille())
        return rendus;
    // Columns first: the first object met keeps its cell's look, the others leave the table.
    QString garde;
    // With objects in (1,1), (2,1) and (1,2), the one in (1,1) is kept and the other two are
    // returned, (2,1) before (1,2).
    for (int32_t c = cseldeb; c <= cselfin; ++c) {
        for (int32_t l = lseldeb; l <= lselfin; ++l) {
            const EntreeCellule e = Entree(l, c);
            if (!e.EstObjet())
                continue;
            // Only the simple part is kept, so a span left from an earlier merge does not end up
            // in front of the new one.
            if (garde.isEmpty())
                garde = e.partieSimple;
            else
                rendus.append(e.objet);
        }
    }
    if (garde.isEmpty())
        garde = EntreeCellule::Nouvelle;

    for (int32_t l = lseldeb; l <= lselfin; ++l)
        for (int32_t c = cseldeb; c <= cselfin; ++c)
            m_matrice[l][c] = EntreeCellule::Couverte(lseldeb, cseldeb);
    // Written after the loop, which marked this cell as covered too. Rows 2 to 3 and columns 1 to
    // 3 give a span of 2 rows and 3 columns.
    m_matrice[lseldeb][cseldeb] = garde + EntreeCellule::Span(lselfin - lseldeb + 1, cselfin - cseldeb + 1);

    // A one-cell table never keeps a span.
    if (nbli == 1 && nbcol == 1) {
        m_colonnes[1] = 100;
        m_lignes[1] = 100;
        // Reading the entry again drops the span that was added just above.
        m_matrice[1][1] = EntreeCellule::Lire(m_matrice[1][1]).partieSimple;
    }
    return rendus;
}

// Frees the cells of the selection, not those of the anchor's own span, so the selection must
// start on the anchor and take in the whole block; covered cells outside it would keep their
// marks.
void WebAdvancedTab::Refractionner()
{
    if (!selectionDansGrille())
        return;
    const EntreeCellule ancre = Entree(lseldeb, cseldeb);
    if (!ancre.EstAncre())
        return;
    const QString simple = ancre.partieSimple;
    // Valign, align and colour with their two commas, for the freed cells.
    const qsizetype virgule = simple.indexOf(QLatin1Char(','));
    // For "x,top,left,red" this is "top,left,red", and each freed cell becomes
    // "rien,top,left,red".
    const QString attributs = virgule < 0 ? QString() : simple.mid(virgule + 1);
    for (int32_t l = lseldeb; l <= lselfin; ++l)
        for (int32_t c = cseldeb; c <= cselfin; ++c)
            m_matrice[l][c] = QStringLiteral("rien,") + attributs;
    // The anchor is restored last because the loop overwrote it; it keeps its content and loses
    // its span.
    m_matrice[lseldeb][cseldeb] = simple;
}

bool WebAdvancedTab::InsertionTableau()
{
    if (!selectionDansGrille())
        return false;
    const EntreeCellule e = Entree(lseldeb, cseldeb);
    if (e.EstCouverte())
        return false;
    auto sous = std::make_shared<WebAdvancedTab>();
    sous->ConnexionAdvancedTabWeb = ConnexionAdvancedTabWeb;
    // A result of -1 leaves before anything is attached, so the parent's grid and sub-table list
    // stay as they were.
    if (sous->Initialiser(ConnexionAdvancedTab, true) == -1)
        return false;
    sous->colsoustab.clear();
    AddsousTab(sous);
    // Only the content field changes. Keeping the suffix means a merged cell is still the anchor
    // of its block.
    m_matrice[lseldeb][cseldeb] = EntreeCellule::SousTableau(sous->num) + QLatin1Char(',') + e.valign
                                  + QLatin1Char(',') + e.align + QLatin1Char(',') + e.couleur + e.suffixe;
    return true;
}

bool WebAdvancedTab::uniqueCase() const
{
    // The counter moves only for cells that are selected and not covered, as the tests before it
    // fail first. A merged block therefore counts as one cell, and an empty selection also gives
    // true.
    int nombre = 0;
    for (int32_t l = 1; l <= nbli; ++l)
        for (int32_t c = 1; c <= nbcol; ++c)
            if (GetMatricesSel(l, c) && !m_matrice[l][c].contains(EntreeCellule::MarqueJoin) && ++nombre > 1)
                return false;
    return true;
}

bool WebAdvancedTab::SelectionSansJoin() const
{
    for (int32_t l = 1; l <= nbli; ++l)
        for (int32_t c = 1; c <= nbcol; ++c)
            if (GetMatricesSel(l, c) && m_matrice[l][c].contains(EntreeCellule::MarqueJoin))
                return false;
    return true;
}

// True when the covered cells in the selection all belong to one block. Their entries name the
// anchor, so comparing each with the first is enough; uncovered cells are ignored, and a selection
// with no covered cell gives false.
bool WebAdvancedTab::SelectionFusion() const
{
    QString premier;
    for (int32_t l = 1; l <= nbli; ++l) {
        for (int32_t c = 1; c <= nbcol; ++c) {
            const QString& entree = m_matrice[l][c];
            if (!GetMatricesSel(l, c) || !entree.contains(EntreeCellule::MarqueJoin))
                continue;
            if (premier.isEmpty())
                premier = entree;
            else if (!entree.contains(premier))
                return false;
        }
    }
    return !premier.isEmpty();
}

// A covered cell holds only its mark, which a rewrite as four fields would spoil. For other cells
// the span survives because it travels inside the last field.
void WebAdvancedTab::ChangerValign(int32_t l, int32_t c, const QString& nveau)
{
    if (Entree(l, c).EstCouverte())
        return;
    Champs champs(GetMatrices(l, c));
    champs.p1 = nveau;
    SetMatrices(l, c, champs.Texte());
}

void WebAdvancedTab::ChangerAlign(int32_t l, int32_t c, const QString& nveau)
{
    if (Entree(l, c).EstCouverte())
        return;
    Champs champs(GetMatrices(l, c));
    champs.p2 = nveau;
    SetMatrices(l, c, champs.Texte());
}

// Unlike the two methods above, this splits the simple part, since the last field of the full
// entry also holds the span and replacing it would undo the merge.
void WebAdvancedTab::ChangerCouleur(int32_t l, int32_t c, const QString& nveau)
{
    const EntreeCellule e = Entree(l, c);
    if (e.EstCouverte())
        return;
    // The span suffix stays after the new colour.
    Champs champs(e.partieSimple);
    champs.p3 = nveau;
    SetMatrices(l, c, champs.Texte() + e.suffixe);
}

// Empties the cell but keeps its look and span: "x,top,left,red" becomes "rien,top,left,red".
void WebAdvancedTab::SuppObjet(int32_t l, int32_t c)
{
    if (Entree(l, c).EstCouverte())
        return;
    Champs champs(GetMatrices(l, c));
    champs.p0 = QStringLiteral("rien");
    SetMatrices(l, c, champs.Texte());
}
