/*
 * Prepares a category's sub-menu once, then assembles it for any page. The constructor does all
 * the reading and stores the opening, two finished forms of each page's cell and the closing; Pour
 * only joins them. A change to the site, the style or the generation mode after construction
 * therefore does not show until a new object is made.
 */
#include "studio/generation/SousMenuPagesCategorie.h"

#include "platform/files/Settings.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

SousMenuPagesCategorie::SousMenuPagesCategorie(const QString& libelleCategorie, Connexion& con,
                                               const QString& typeBouton, bool centrer, int32_t decalage,
                                               int32_t espacement)
    : SousMenuPagesCategorie(PagesDesMenus::Lire(con, libelleCategorie), con, typeBouton, centrer, decalage, espacement)
{
}

SousMenuPagesCategorie::SousMenuPagesCategorie(const QVector<PageDeMenu>& pages, Connexion& con,
                                               const QString& typeBouton, bool centrer, int32_t decalage,
                                               int32_t espacement)
{
    // Leaving the cells empty is what makes Pour return the empty text; the site and style are not
    // read either.
    if (pages.isEmpty())
        return;
    const WebUtils outils;
    WebSite site;
    site.Ouvrir(con, false);
    QString x;
    // The numbers 0 and -1 mean that no style is to be opened, and a numstyle of -1 after opening
    // means that none was loaded; in these cases the name stays empty.
    if (const int32_t num = FeuilleStylesMenus::NumeroStyle(site.StylePages); num != 0 && num != -1) {
        WebStyle style;
        style.Ouvrir(num, &con);
        if (style.numstyle != -1)
            x = style.StyleName;
    }
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    // Any setting other than the two named modes gives ".html", in line with the default
    // "Statique". The links must carry the extension of the mode in force.
    const QString e = option == QLatin1String("Statique_ssl") ? QStringLiteral(".shtml")
        : option == QLatin1String("Dynamique")                 ? QStringLiteral(".php")
                                                               : QStringLiteral(".html");
    const QString couleur = QStringLiteral("<COULEURCASEMENUDETAIL>");

    const auto cellule = [&](const PageDeMenu& page, bool courante) -> QString {
        const QString n = QString::number(page.num);
        // Without a button type the cell shows the page's label in the menu style: with a style
        // named "Menu", a plain page takes "Menu" and the current one "Menu2". With a button type
        // it uses the page's name and fixed classes instead.
        if (typeBouton.isEmpty())
            return outils.CreerLigneMenu(TexteHtml::Echapper(page.libelle, TexteHtml::PageGeneree), n, e, couleur,
                                         QString(), courante ? x + QLatin1Char('2') : x);
        const QString titre = TexteHtml::Echapper(page.nom, TexteHtml::PageGeneree);
        // The current page is shown, not linked; the labels take the classes that the menus' style
        // sheet sets on the page buttons.
        const QString html = courante
            ? outils.CreerCaseMenuImg(titre, QStringLiteral("class=\"page_sel\""), n, e, couleur, e, QString(),
                                      QStringLiteral("page_sel"))
            : outils.CreerCaseMenuImg(titre, QStringLiteral("class=\"page\""), n, e, couleur, QString(), QString(),
                                      QStringLiteral("detail"));
        // The comparison is case-sensitive: only a closing tag in capitals counts as present.
        return html.endsWith(QLatin1String("</TD>")) ? html : html + QStringLiteral("</td>");
    };
    const bool enLigne = site.PositionMenuCategories == 0;
    // A column's cell with its row and the spacing row after it.
    const auto ligne = [&](const QString& c) {
        // The row is closed only if the cell does not already end with "</TR>". The spacing row
        // follows each page, the last one included.
        QString html = QStringLiteral("<tr>") + c + (c.endsWith(QLatin1String("</TR>")) ? QString() : QStringLiteral("</tr>"));
        if (espacement > 0)
            html += QStringLiteral("<tr><td height=\"") + QString::number(espacement) + QStringLiteral("\"></td></tr>");
        return html;
    };

    m_debut = QStringLiteral("<table align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" >");
    if (enLigne) {
        m_debut = QStringLiteral("<td>") + m_debut + QStringLiteral("<tr>");
    } else {
        // Centring and offset apply to a column only. The half-height row comes first, then the
        // offset: an offset of 10 adds a row 10 high above the first page.
        if (centrer)
            m_debut += QStringLiteral("<tr><td height=\"50%\"></td></tr>");
        if (decalage > 0)
            m_debut += QStringLiteral("<tr><td height=\"") + QString::number(decalage) + QStringLiteral("\"></td></tr>");
    }
    for (const PageDeMenu& page : pages) {
        const QString simple = cellule(page, false);
        // Both forms are made now because the current page is known only when Pour is called.
        const QString courante = cellule(page, true);
        m_cellules.append({page.num, enLigne ? simple : ligne(simple), enLigne ? courante : ligne(courante)});
    }
    m_fin = QStringLiteral("</table>");
}

// Changes nothing in the object, so it can be called for page after page in any order.
QString SousMenuPagesCategorie::Pour(int32_t numPageCourante) const
{
    if (m_cellules.isEmpty())
        return QString();
    QString html = m_debut;
    for (const Cellule& c : m_cellules)
        html += c.num == numPageCourante ? c.courante : c.simple;
    return html + m_fin;
}
