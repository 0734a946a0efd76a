// The advanced table's model: grid, sizes, selection and the tree of sub-tables.
#include "cells/tableauavance/WebAdvancedTab.h"

#include "platform/base/Erreur.h"

const QString WebAdvancedTab::Type = QStringLiteral("Tableau avancé");

void WebAdvancedTab::verifierCellule(int32_t l, int32_t c) const
{
    // Index 0 passes although the grid starts at 1, which lets the size accessors check a single
    // index by giving 0 for the other.
    if (!m_grille || l < 0 || l > Maximum || c < 0 || c > Maximum)
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
}

void WebAdvancedTab::AddsousTab(const std::shared_ptr<WebAdvancedTab>& obj)
{
    colsoustab.append(obj);
}

WebAdvancedTab* WebAdvancedTab::getsoustab(int32_t id_tab) const
{
    // Searches the direct sub-tables only, skipping null entries; the first with that number is
    // returned and stays owned by colsoustab.
    for (const std::shared_ptr<WebAdvancedTab>& sous : colsoustab)
        if (sous && sous->num == id_tab)
            return sous.get();
    return nullptr;
}

int32_t WebAdvancedTab::getidtab(const WebAdvancedTab& soustab) const
{
    const WebAdvancedTab* trouve = getsoustab(soustab.num);
    return trouve ? trouve->num : -1;
}

WebAdvancedTab* WebAdvancedTab::TabPere(const WebAdvancedTab& tabsel)
{
    // Each search starts with an empty set of visited tables, which the recursion then shares.
    TableauxVus vus;
    return tabPere(tabsel, vus);
}

WebAdvancedTab* WebAdvancedTab::tabPere(const WebAdvancedTab& tabsel, TableauxVus& vus)
{
    vus.insert(this);
    for (const std::shared_ptr<WebAdvancedTab>& sous : colsoustab) {
        if (!sous)
            continue;
        // Tables are matched by number, not by address, so another object opened on the same table
        // finds the same parent.
        if (sous->num == tabsel.num)
            return this;
        // A sub-table searched before, from another cell or table, holds nothing new.
        if (vus.contains(sous.get()))
            continue;
        if (WebAdvancedTab* pere = sous->tabPere(tabsel, vus))
            return pere;
    }
    return nullptr;
}

QString WebAdvancedTab::RechercheCouleurPere(const WebAdvancedTab& tabcour)
{
    // Starts at the parent, so tabcour's own colour is not considered, and a bgcolor without "#"
    // counts as none. The climb ends at this table, for which TabPere gives null.
    for (WebAdvancedTab* pere = TabPere(tabcour); pere; pere = TabPere(*pere))
        if (pere->bgcolor.contains(QLatin1Char('#')))
            return pere->bgcolor;
    return QString();
}

double WebAdvancedTab::GetTailleColonnes(int32_t i) const
{
    // Tested before the check so that asking for the neighbour of column 10 gives 0 instead of an
    // error; a negative index still raises one.
    if (i > Maximum)
        return 0;
    verifierCellule(i, 0);
    return m_colonnes[i];
}

void WebAdvancedTab::SetTailleColonnes(int32_t i, double val)
{
    // The same limit as in reading: a resize that also writes column 11 has no effect there.
    if (i > Maximum)
        return;
    verifierCellule(i, 0);
    m_colonnes[i] = val;
}

void WebAdvancedTab::SetTailleLignes(int32_t i, double val)
{
    if (i > Maximum)
        return;
    verifierCellule(i, 0);
    m_lignes[i] = val;
}

double WebAdvancedTab::GetTailleLignes(int32_t i) const
{
    if (i > Maximum)
        return 0;
    verifierCellule(i, 0);
    return m_lignes[i];
}

QString WebAdvancedTab::GetMatrices(int32_t l, int32_t c) const
{
    verifierCellule(l, c);
    return m_matrice[l][c];
}

void WebAdvancedTab::SetMatrices(int32_t l, int32_t c, const QString& val)
{
    verifierCellule(l, c);
    m_matrice[l][c] = val;
}

void WebAdvancedTab::InitMatrice(int32_t nblignes, int32_t nbcolonnes)
{
    // Sizes outside the grid are refused before anything changes.
    if (nblignes < 1 || nblignes > Maximum || nbcolonnes < 1 || nbcolonnes > Maximum)
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
    nbli = nblignes;
    nbcol = nbcolonnes;
    // Cells outside the new size are emptied too, so a smaller grid keeps no entries from a larger
    // one. For 2 rows and 4 columns, the sizes below become 50 and 25.
    for (int32_t l = 0; l <= Maximum; ++l)
        for (int32_t c = 0; c <= Maximum; ++c)
            m_matrice[l][c] = (l >= 1 && l <= nbli && c >= 1 && c <= nbcol) ? EntreeCellule::Nouvelle : QString();
    for (int32_t i = 0; i <= Maximum; ++i) {
        m_colonnes[i] = i >= 1 && i <= nbcol ? 100.0 / nbcol : 0.0;
        m_lignes[i] = i >= 1 && i <= nbli ? 100.0 / nbli : 0.0;
        for (int32_t j = 0; j <= Maximum; ++j)
            m_selection[i][j] = false;
    }
    // Must be set before InitMatriceSel, which raises an error while there is no grid.
    m_grille = true;
    InitMatriceSel();
}

bool WebAdvancedTab::GetMatricesSel(int32_t l, int32_t c) const
{
    verifierCellule(l, c);
    return m_selection[l][c];
}

void WebAdvancedTab::SetMatricesSel(int32_t l, int32_t c, bool val)
{
    verifierCellule(l, c);
    m_selection[l][c] = val;
}

void WebAdvancedTab::InitMatriceSel()
{
    if (!m_grille)
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
    // Clears the flags inside the current grid only; the selection rectangle in lseldeb to cselfin
    // is left as it is.
    for (int32_t l = 1; l <= nbli; ++l)
        for (int32_t c = 1; c <= nbcol; ++c)
            m_selection[l][c] = false;
}

bool WebAdvancedTab::estOuvertAuDessus(int32_t numero) const
{
    // The table's own number counts as well, so a cell naming its own table is caught.
    return numero == num || m_ancetres.contains(numero);
}

std::shared_ptr<WebAdvancedTab> WebAdvancedTab::sousTableauLu(int32_t numero, int32_t l, int32_t c,
                                                              const QString& cheminprojet, SousTableauxLus& lus) const
{
    // Tested first, because a table still being read is not in `lus` yet. If table 5 holds 7 and 7
    // names 5, the ancestors of 7 are [5] and that cell gets no sub-table.
    if (estOuvertAuDessus(numero))
        return nullptr;
    if (std::shared_ptr<WebAdvancedTab> deja = lus.value(numero))
        return deja;
    auto sous = std::make_shared<WebAdvancedTab>();
    // Ancestors and web connection are set before charger, which does not take them as arguments
    // and opens the deeper sub-tables itself.
    sous->m_ancetres = m_ancetres;
    sous->m_ancetres.append(num);
    sous->ConnexionAdvancedTabWeb = ConnexionAdvancedTabWeb;
    sous->charger(numero, ConnexionAdvancedTab, l, c, cheminprojet, lus);
    // Recorded only once fully read, so an error raised by charger leaves no half-read table for
    // other cells to share.
    lus.insert(numero, sous);
    return sous;
}
