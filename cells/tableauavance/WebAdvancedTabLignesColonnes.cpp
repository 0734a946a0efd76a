// Inserting and deleting rows and columns of an advanced table: merged blocks are kept whole
// where the shape allows, the markers of covered cells follow their anchors, and the sizes keep
// their sum.
#include "cells/tableauavance/WebAdvancedTab.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

const QString MotLigne = QStringLiteral("ligne");
const QString MotColonne = QStringLiteral("colonne");

} // namespace

// Room left before the count reaches Maximum: with 7 rows and a Maximum of 10, three more fit. An
// unknown word gives 0, so nothing may be added.
int32_t WebAdvancedTab::MaximumAjout(const QString& quoi) const
{
    if (quoi == MotLigne)
        return Maximum - nbli;
    if (quoi == MotColonne)
        return Maximum - nbcol;
    return 0;
}

// Takes the short axis keys "col" and "li", not the words "colonne" and "ligne" that AjoutLC and
// SuppLC receive. The pointer leads into the member array itself, so writing through it changes
// the table; another key gives null.
double* WebAdvancedTab::tailles(const QString& quoi)
{
    if (quoi == QLatin1String("col"))
        return m_colonnes;
    if (quoi == QLatin1String("li"))
        return m_lignes;
    return nullptr;
}

// Copies from the highest index down, since a shift towards higher indices would otherwise
// overwrite sizes not yet read. With indices 3 to 4 and a shift of 2, t[4] goes to t[6], then t[3]
// to t[5].
void WebAdvancedTab::DecalagePourcentages(const QString& quoi, int32_t indicefin, int32_t indicedeb, int32_t nbdecal)
{
    double* t = tailles(quoi);
    if (!t)
        return;
    for (int32_t a = indicefin; a >= indicedeb; --a)
        if (a >= 0 && a <= Maximum && a + nbdecal >= 0 && a + nbdecal <= Maximum)
            t[a + nbdecal] = t[a];
}

// The opposite move, towards lower indices, so it copies upwards from indicedeb. The slots vacated
// at the end keep their old values.
void WebAdvancedTab::Ecrase(const QString& quoi, int32_t indicedeb, int32_t indicefin, int32_t decal)
{
    double* t = tailles(quoi);
    if (!t)
        return;
    for (int32_t a = indicedeb; a <= indicefin; ++a)
        if (a >= 0 && a <= Maximum && a - decal >= 0 && a - decal <= Maximum)
            t[a - decal] = t[a];
}

// Takes 5 from the first size of at least 10 and stops, so one call makes up for one new row or
// column of size 5. Up to 10 sizes adding to more than 100 must include one that large.
void WebAdvancedTab::EnleveCinq(const QString& quoi)
{
    double* t = tailles(quoi);
    if (!t)
        return;
    const int32_t nombre = quoi == QLatin1String("col") ? nbcol : nbli;
    for (int32_t i = 1; i <= nombre && i <= Maximum; ++i) {
        if (t[i] >= 10) {
            t[i] -= 5;
            return;
        }
    }
}

// Only the count changes; entries past the new edge stay in m_matrice. A string without "ligne"
// counts as columns.
void WebAdvancedTab::RedimensionnerMatrice(const QString& chaine, int32_t nb)
{
    if (chaine.contains(MotLigne))
        nbli -= nb;
    else
        nbcol -= nb;
}

// Tells whether no earlier cell across the insertion holds the same marker. Index 0 is unused, so
// the search starts at 1.
bool WebAdvancedTab::PasAvant(const QString& chaine, const QStringList& AInserer, int32_t l)
{
    for (int32_t i = 1; i < l && i < AInserer.size(); ++i)
        if (AInserer[i].contains(chaine))
            return false;
    return true;
}

QString WebAdvancedTab::AnalyseEntre2(const QString& quoi, int32_t nb, int32_t l1, int32_t c1, int32_t l2,
                                      int32_t c2) const
{
    (void)quoi;
    (void)nb;
    // Two covered neighbours with the same anchor mean that the insertion cuts through a block, so
    // the new cell takes their marker. If the first is covered and the second is not, the block
    // ends there and a new cell is returned.
    const EntreeCellule e1 = Entree(l1, c1);
    const EntreeCellule e2 = Entree(l2, c2);
    if (e1.EstCouverte() && e2.EstCouverte())
        return e1.texte.contains(e2.texte) ? e1.texte : EntreeCellule::Nouvelle;
    // The new cell joins the block anchored at the cell before it.
    if (e2.EstCouverte() && e1.texte.contains(QLatin1Char(';')) && e2.ligneAncre == l1 && e2.colonneAncre == c1)
        return e2.texte;
    return EntreeCellule::Nouvelle;
}

bool WebAdvancedTab::AjoutLC(const QString& quoi, int32_t nb, const QString& ou)
{
    const bool colonnes = quoi == MotColonne;
    if (!colonnes && quoi != MotLigne)
        return false;
    // b is the last index before the insertion and f the first after it, in the old numbering:
    // "gauche" with cseldeb 3 gives b = 2 and f = 3. The side must suit the axis, or nothing is
    // added.
    int32_t b = 0;
    int32_t f = 0;
    if (colonnes && ou == QLatin1String("gauche"))
        std::tie(b, f) = std::pair(cseldeb - 1, cseldeb);
    else if (colonnes && ou == QLatin1String("droite"))
        std::tie(b, f) = std::pair(cselfin, cselfin + 1);
    else if (!colonnes && ou == QLatin1String("haut"))
        std::tie(b, f) = std::pair(lseldeb - 1, lseldeb);
    else if (!colonnes && ou == QLatin1String("bas"))
        std::tie(b, f) = std::pair(lselfin, lselfin + 1);
    else
        return false;
    // The grid has no room past 10 rows or columns.
    if (nb < 1 || nb > MaximumAjout(quoi) || !selectionDansGrille())
        return false;

    const QString axe = colonnes ? QStringLiteral("col") : QStringLiteral("li");
    int32_t& nombre = colonnes ? nbcol : nbli;
    const int32_t travers = colonnes ? nbli : nbcol;
    // The cell at index a along the axis and k across it.
    auto cellule = [&](int32_t a, int32_t k) -> QString& { return colonnes ? m_matrice[k][a] : m_matrice[a][k]; };

    // The neighbours are compared before anything moves, because AnalyseEntre2 reads the grid. At
    // an outer edge one side has no neighbour and the entries stay new cells.
    QStringList AInserer(travers + 1, EntreeCellule::Nouvelle);
    if (b >= 1 && f <= nombre)
        for (int32_t k = 1; k <= travers; ++k)
            AInserer[k] = colonnes ? AnalyseEntre2(quoi, nb, k, b, k, f) : AnalyseEntre2(quoi, nb, b, k, f, k);

    // Runs downwards so that index a + nb has been read before it is overwritten. With b = 2 and
    // nb = 2, a marker naming column 3 is rewritten to column 5, while one naming column 2 stays.
    for (int32_t a = nombre; a >= f; --a) {
        for (int32_t k = 1; k <= travers; ++k) {
            QString entree = cellule(a, k);
            const EntreeCellule e = EntreeCellule::Lire(entree);
            // The anchor of a covered cell past the insertion point moves with it.
            if (e.EstCouverte() && (colonnes ? e.colonneAncre : e.ligneAncre) > b)
                entree = EntreeCellule::Couverte(e.ligneAncre + (colonnes ? 0 : nb), e.colonneAncre + (colonnes ? nb : 0));
            cellule(a + nb, k) = entree;
        }
    }
    DecalagePourcentages(axe, nombre, f, nb);
    // nombre refers to nbcol or nbli, so the table itself grows here. The size shift above needs
    // the old count, EnleveCinq below the new one.
    nombre += nb;

    for (int32_t a = f; a <= f + nb - 1; ++a) {
        for (int32_t k = 1; k <= travers; ++k) {
            cellule(a, k) = AInserer[k];
            const EntreeCellule e = EntreeCellule::Lire(AInserer[k]);
            // A block crossing the insertion point grows once per new row or column.
            if (e.EstCouverte() && PasAvant(AInserer[k], AInserer, k)) {
                // The anchor is read afresh for each new row or column, so growth adds up: a span
                // of 2 with nb = 2 becomes 3, then 4.
                const EntreeCellule ancre = Entree(e.ligneAncre, e.colonneAncre);
                SetMatrices(e.ligneAncre, e.colonneAncre,
                            ancre.partieSimple
                                + EntreeCellule::Span(ancre.lignes + (colonnes ? 0 : 1), ancre.colonnes + (colonnes ? 1 : 0)));
            }
        }
        tailles(axe)[a] = 5;
    }
    // Offsets the sizes of 5 just given: 50 and 50 with one column put between become 50, 5, 50,
    // then 45, 5, 50.
    for (int32_t i = 0; i < nb; ++i)
        EnleveCinq(axe);
    return true;
}

// Works in two passes from a copy of the grid: surviving cells move first, then each merged block
// is rebuilt from its old anchor. A word other than "colonne" is taken as rows.
void WebAdvancedTab::SuppLC(const QString& quoi)
{
    if (!selectionDansGrille())
        return;
    const bool colonnes = quoi == MotColonne;
    const QString axe = colonnes ? QStringLiteral("col") : QStringLiteral("li");
    const QString mot = colonnes ? MotColonne : MotLigne;
    double* t = tailles(axe);
    const int32_t nombre = colonnes ? nbcol : nbli;
    const int32_t travers = colonnes ? nbli : nbcol;
    const int32_t deb = colonnes ? cseldeb : lseldeb;
    const int32_t fin = colonnes ? cselfin : lselfin;
    const int32_t n = fin - deb + 1;
    auto position = [&](int32_t a, int32_t k) { return colonnes ? std::pair(k, a) : std::pair(a, k); };

    if (n >= nombre) {
        // One row (column) stays, its entries kept; spans reaching into the others are cut.
        t[1] = 100;
        RedimensionnerMatrice(mot, nombre - 1);
        for (int32_t k = 1; k <= travers; ++k) {
            const auto [l, c] = position(1, k);
            const EntreeCellule e = Entree(l, c);
            if (e.EstAncre())
                m_matrice[l][c] = e.partieSimple + EntreeCellule::Span(colonnes ? e.lignes : 1, colonnes ? 1 : e.colonnes);
        }
        return;
    }

    // Summed now, because closing the gap further down overwrites these slots.
    double somme = 0;
    for (int32_t a = deb; a <= fin; ++a)
        somme += t[a];

    // Where each row (column) goes: -1 for the band.
    auto nouvelle = [&](int32_t a) { return a < deb ? a : a <= fin ? -1 : a - n; };
    // The second pass still needs the old anchors, those in the band included, after the first has
    // overwritten cells of m_matrice.
    QString ancienne[Maximum + 1][Maximum + 1];
    for (int32_t l = 0; l <= Maximum; ++l)
        for (int32_t c = 0; c <= Maximum; ++c)
            ancienne[l][c] = m_matrice[l][c];

    // Deleting 2 to 3 out of 5 leaves 1 in place and moves 4 to 2 and 5 to 3.
    for (int32_t a = 1; a <= nombre; ++a) {
        if (nouvelle(a) < 0)
            continue;
        for (int32_t k = 1; k <= travers; ++k) {
            const auto [l, c] = position(a, k);
            const auto [nl, nc] = position(nouvelle(a), k);
            m_matrice[nl][nc] = ancienne[l][c];
        }
    }

    // Every merged block keeps the rows (columns) it had outside the band; its first surviving
    // cell carries its content and its covered cells name that cell.
    for (int32_t a = 1; a <= nombre; ++a) {
        for (int32_t k = 1; k <= travers; ++k) {
            const auto [l, c] = position(a, k);
            const EntreeCellule e = EntreeCellule::Lire(ancienne[l][c]);
            if (!e.EstAncre())
                continue;
            const int32_t longueur = std::max(1, colonnes ? e.colonnes : e.lignes);
            const int32_t largeur = std::max(1, colonnes ? e.lignes : e.colonnes);
            const int32_t derniere = std::min(nombre, a + longueur - 1);
            int32_t premiere = -1;
            int32_t restantes = 0;
            // The band is one unbroken run, so the survivors are consecutive in the new numbering.
            // A block on columns 2 to 4 that loses column 2 gives premiere = 2 and restantes = 2.
            for (int32_t i = a; i <= derniere; ++i) {
                if (nouvelle(i) < 0)
                    continue;
                if (premiere < 0)
                    premiere = nouvelle(i);
                ++restantes;
            }
            if (restantes == 0)
                continue;
            const bool ancreGardee = nouvelle(a) >= 0;
            const auto [al, ac] = position(premiere, k);
            if (!ancreGardee || restantes != longueur) {
                const int32_t lignes = colonnes ? largeur : restantes;
                const int32_t cols = colonnes ? restantes : largeur;
                // Content moved off a deleted anchor that ends up as a single cell is stored
                // without a span.
                m_matrice[al][ac] = !ancreGardee && lignes == 1 && cols == 1
                                        ? e.partieSimple
                                        : e.partieSimple + EntreeCellule::Span(lignes, cols);
            }
            // Blocks whose size is unchanged pass here too, since their anchor may have moved and
            // their covered cells must name its new place.
            const int32_t finTravers = std::min(travers, k + largeur - 1);
            for (int32_t i = premiere; i < premiere + restantes; ++i) {
                for (int32_t j = k; j <= finTravers; ++j) {
                    if (i == premiere && j == k)
                        continue;
                    const auto [cl, cc] = position(i, j);
                    m_matrice[cl][cc] = EntreeCellule::Couverte(al, ac);
                }
            }
        }
    }

    for (int32_t a = fin + 1; a <= nombre; ++a)
        t[a - n] = t[a];
    RedimensionnerMatrice(mot, n);
    const int32_t reste = colonnes ? nbcol : nbli;
    // Shares the deleted sizes equally: 20, 30, 50 without the first becomes 40 and 60. The
    // full-width case returned earlier, so reste is at least 1.
    for (int32_t a = 1; a <= reste; ++a)
        t[a] += somme / reste;
}
