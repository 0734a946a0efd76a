#include "studio/pages/PlacesStables.h"

#include "platform/base/TexteAccess.h"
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
    const auto lues = m_enOrdre.constFind(connexion);
    if (lues != m_enOrdre.constEnd())
        return lues->value(TexteAccess::Replier(categorie), true);
    // Every category's numbering, found in one reading of the pages in the numbering's order: the
    // table read a category at a time is read whole for each category.
    QHash<QString, bool>& categories = m_enOrdre[connexion];
    QHash<QString, int32_t> attendues;
    Recordset rs;
    rs.Open(QStringLiteral("Select TypePage, PositionPage from Page where TypePage is not null and PositionPage > 0 "
                           "Order By Positionpage"),
            connexion, Recordset::LectureSeule);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString c = TexteAccess::Replier(rs.Texte("TypePage"));
        const int32_t attendue = ++attendues[c];
        auto suite = categories.find(c);
        if (suite == categories.end())
            suite = categories.insert(c, true);
        if (rs.Entier("PositionPage", 0) != attendue)
            suite.value() = false;
    }
    // A category without a numbered page is in order.
    return categories.value(TexteAccess::Replier(categorie), true);
}
