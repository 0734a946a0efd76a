/*
 * Reads the pages flagged for the menus and turns each row into a PageDeMenu, either for one
 * category or for all of them in a single query grouped by category.
 */
#include "studio/generation/PagesDesMenus.h"

#include "platform/base/TexteAccess.h"
#include "platform/db/Recordset.h"

namespace {

PageDeMenu page(const Recordset& rs)
{
    return {rs.Entier("NumPage", 0), rs.Texte("LibellePage"), rs.Texte("NomPage")};
}

} // namespace

QVector<PageDeMenu> PagesDesMenus::Lire(Connexion& con, const QString& categorie)
{
    QVector<PageDeMenu> pages;
    Recordset rs;
    rs.Open(QStringLiteral("Select NumPage, LibellePage, NomPage from page where Typepage = ? and VisibleMenuPage = true "
                           "order by positionpage"),
            &con, Recordset::LectureSeule, {categorie});
    for (; !rs.Eof(); rs.MoveNext())
        pages.append(page(rs));
    return pages;
}

QHash<QString, QVector<PageDeMenu>> PagesDesMenus::LireToutes(Connexion& con)
{
    QHash<QString, QVector<PageDeMenu>> categories;
    Recordset rs;
    // The rows come in position order over the whole table, so appending each one to its
    // category's list leaves that list in position order too. Pages without a category are left
    // out by the query.
    rs.Open(QStringLiteral("Select NumPage, LibellePage, NomPage, TypePage from page where Typepage is not null and "
                           "VisibleMenuPage = true order by positionpage"),
            &con, Recordset::LectureSeule);
    for (; !rs.Eof(); rs.MoveNext())
        categories[TexteAccess::Replier(rs.Texte("TypePage"))].append(page(rs));
    return categories;
}
