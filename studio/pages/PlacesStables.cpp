#include "studio/pages/PlacesStables.h"

#include "platform/db/Recordset.h"

namespace {

thread_local PlacesStables* t_placesStables = nullptr;

} // namespace

PlacesStables::PlacesStables() : m_precedentes(t_placesStables)
{
    t_placesStables = this;
}

PlacesStables::~PlacesStables()
{
    t_placesStables = m_precedentes;
}

PlacesStables* PlacesStables::Courantes()
{
    return t_placesStables;
}

void PlacesStables::NoterLue(int32_t numpage, int32_t position, const QString& categorie)
{
    m_lues.insert(numpage, {position, categorie});
}

bool PlacesStables::NumerotationInutile(Connexion* connexion, int32_t numpage, int32_t position,
                                        const QString& categorie)
{
    const auto lue = m_lues.constFind(numpage);
    if (lue != m_lues.constEnd() && lue->position == position && lue->categorie == categorie
        && enOrdre(connexion, categorie))
        return true;
    // The page moves: what was found of the categories no longer holds.
    m_enOrdre.clear();
    m_lues.remove(numpage);
    return false;
}

bool PlacesStables::enOrdre(Connexion* connexion, const QString& categorie)
{
    const QString cle = QString::number(quintptr(connexion)) + QLatin1Char('|') + categorie.toCaseFolded();
    const auto trouve = m_enOrdre.constFind(cle);
    if (trouve != m_enOrdre.constEnd())
        return trouve.value();
    // The pages the numbering takes, in its order.
    Recordset rs;
    rs.Open(QStringLiteral("Select PositionPage from Page where TypePage = ? and PositionPage > 0 Order By Positionpage"),
            connexion, Recordset::LectureSeule, {categorie});
    bool suite = true;
    for (int32_t attendue = 1; suite && !rs.Eof(); ++attendue, rs.MoveNext())
        suite = rs.Entier("PositionPage", 0) == attendue;
    m_enOrdre.insert(cle, suite);
    return suite;
}
