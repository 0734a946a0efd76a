/*
 * Reads a page's lines with one query, then serves them by rank, opening a line on its own when
 * the rank no longer holds the expected number.
 */
#include "studio/pages/LignesDePage.h"

#include "platform/db/Recordset.h"
#include "studio/pages/webpage.h"

LignesDePage::LignesDePage(webpage& page) : m_page(page)
{
    Recordset lignes;
    lignes.Open(QStringLiteral("Select * from Ligne where Numpage = ? ORDER BY PositionLigne"), page.ConnexionPage,
                Recordset::LectureSeule, {page.numpage});
    for (; !lignes.Eof(); lignes.MoveNext()) {
        m_lues.push_back(std::make_unique<WebLigne>());
        m_lues.back()->Ouvrir(lignes, page.ConnexionPage, page.ConVezuzIde);
    }
}

WebLigne& LignesDePage::Ligne(int32_t rang, int32_t numligne)
{
    if (rang >= 0 && rang < int32_t(m_lues.size()) && m_lues[size_t(rang)]->numligne == numligne)
        return *m_lues[size_t(rang)];
    // Replaces the line opened by the previous fallback, so a reference returned by that call is
    // no longer valid.
    m_autre = std::make_unique<WebLigne>();
    m_autre->Ouvrir(numligne, m_page.ConnexionPage, m_page.ConVezuzIde);
    return *m_autre;
}
