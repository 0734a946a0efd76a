/*
 * Writes the page menus of a preview as HTML tables, reading the pages from the database on each
 * call. Ligne lays out one category as a row and Colonne as a column, and both leave out the
 * entries when menugroupe is set. Groupes works on a text that is already built, replacing one
 * mark per category with that category's pages. The three share the same query, link form and
 * choice between buttons and plain cells, so a change to one of these shows in every menu.
 */
#include "studio/preview/MenusPagesApercu.h"

#include "platform/db/Recordset.h"
#include "studio/pages/ReglesPanneauPage.h"
#include "studio/preview/CadreApercu.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"

namespace {

// One menu entry as read from the database. The label is raw text, and whoever writes it into a
// cell must escape it.
struct Entree
{
    int32_t page;
    int32_t categorie;
    QString libelle;
};

// The listed pages of a category. A page not labelled yet (a new one) is shown by its name, as its
// panel shows it.
QList<Entree> pages(Connexion& con, const QString& categorie)
{
    QList<Entree> liste;
    Recordset rs;
    // Pages refer to their category by label, so the join is what supplies the number the links
    // need. PositionPage sets the order of the menu, and pages not marked visible are left out
    // here, before any layout.
    rs.Open(QStringLiteral("SELECT Page.NumPage AS NumPage, NumCategorie, NomPage, LibellePage FROM Page, Categorie "
                           "WHERE TypePage = Categorie.LibelleCategorie AND TypePage = ? AND VisibleMenuPage = true "
                           "ORDER BY PositionPage"),
            &con, Recordset::LectureSeule, {categorie});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString libelle = rs.Texte("LibellePage");
        // Only the fallback name loses its dollar here. A label keeps its own, which buttons
        // remove later and plain cells show.
        liste.append({rs.Entier("NumPage", 0), rs.Entier("NumCategorie", 0),
                      libelle.isEmpty() ? ReglesPanneauPage::SansDollar(rs.Texte("NomPage")) : libelle});
    }
    return liste;
}

// Removes a single leading dollar: "$Accueil" gives "Accueil" and "$$A" gives "$A". The result is
// already escaped and must not be escaped again.
QString sansDollar(const QString& texte)
{
    return TexteHtml::Echapper(texte.startsWith(QLatin1Char('$')) ? texte.mid(1) : texte, TexteHtml::PageGeneree);
}

} // namespace

// The choice between buttons and plain cells is made once, here, from TypBoutonDetail; a later
// change to the site's value does not reach this object.
MenusPagesApercu::MenusPagesApercu(const WebSite& site, Connexion& con, int32_t pageCourante, const QString& donnees)
    : m_site(site)
    , m_con(con)
    , m_courante(pageCourante)
    , m_donnees(donnees)
    , m_boutons(!site.TypBoutonDetail.isEmpty())
{
}

// The ampersand is escaped because this is a finished attribute; the browser turns it back, so
// page 12 of category 3 is followed as "page=12&nomcateg=3". There is no spage, for which
// LireParametreUrl then answers "-2".
QString MenusPagesApercu::lien(int32_t page, int32_t categorie) const
{
    return QStringLiteral("href=\"page=") + QString::number(page) + QStringLiteral("&amp;nomcateg=")
        + QString::number(categorie) + QLatin1Char('"');
}

// Fills the picture mark with the project's "pages_fond" file, which takes the extension of the
// chosen picture: "bleu.v2.png" gives "pages_fond.png". Without a picture the text comes back
// unchanged.
QString MenusPagesApercu::fondPages(QString menu) const
{
    if (!m_site.ImageFondPages.isEmpty()) {
        const int point = m_site.ImageFondPages.lastIndexOf(QLatin1Char('.'));
        const QString extension = point < 0 ? m_site.ImageFondPages : m_site.ImageFondPages.mid(point);
        menu.replace(QStringLiteral("<IMGFONDPAGES>"),
                     TexteHtml::Echapper(CadreApercu::AdresseDonnees(QStringLiteral("pages_fond") + extension),
                                         TexteHtml::PageGeneree));
    }
    return menu;
}

// Sets a table of entry cells inside a full-width outer table. The inner table is opened and
// closed under the same condition, so a category without visible pages still gives balanced
// markup.
QString MenusPagesApercu::Ligne(const QString& categorie) const
{
    QString menu = m_site.PositionMenuPages != 0
        ? QStringLiteral("<table background=\"<IMGFONDPAGES>\" align=\"center\" width=\"100%\" border=\"0\" ><tr><td "
                         "align=\"center\" width=\"100%\" height=\"100%\">")
        : QStringLiteral("<table align=\"center\" width=\"100%\" height=\"100%\" border=\"0\"><tr><td align=\"center\" "
                         "width=\"100%\">");
    // Grouped pages are placed by Groupes, so this menu is the empty text and no query is made.
    if (m_site.menugroupe)
        return QString();
    const QList<Entree> liste = pages(m_con, categorie);
    if (!liste.isEmpty())
        menu += QStringLiteral("<table align=\"center\" height=\"100%\" id=\"menupage\"><tr>");
    // The cells have a colour only when there is no menu picture, since they would otherwise cover
    // it.
    const QString b = m_site.ImageFondPages.isEmpty()
        ? QStringLiteral("bgcolor=\"") + WebStyle::ColorToHexa(m_site.CouleurCaseMenuPages) + QLatin1Char('"')
        : QString();
    for (int i = 0; i < liste.size(); ++i) {
        const Entree& e = liste.at(i);
        const bool courante = e.page == m_courante;
        // Both forms stop inside the link's opening tag, which the shared code below completes
        // with the address. The current page is marked on cell and link with buttons, on the link
        // alone without them.
        if (m_boutons)
            menu += courante ? QStringLiteral("<td align=\"center\" valign=\"middle\" class=\"page_sel\"><a class=\"page_sel\" ")
                             : QStringLiteral("<td align=\"center\" valign=\"middle\" class=\"page\"><a class=\"detail\" ");
        else
            menu += QStringLiteral("<td valign=\"middle\" ") + b
                + (courante ? QStringLiteral("><a class=\"detail2\" ") : QStringLiteral("><a class=\"detail\" "));
        menu += lien(e.page, e.categorie) + QStringLiteral(" target=\"_self\">")
            + (m_boutons ? sansDollar(e.libelle) : TexteHtml::Echapper(e.libelle, TexteHtml::PageGeneree))
            + QStringLiteral("</a></td>");
        // Separators stand between entries only, so three pages give two. The SEPARATEUR mark
        // stays in the text returned.
        if (i + 1 < liste.size())
            menu += m_site.ImageFondPages.isEmpty()
                ? QStringLiteral("<td valign=\"middle\" class=\"sep\" bgcolor=\"") + WebStyle::ColorToHexa(m_site.CouleurMenuPages)
                    + QStringLiteral("\"><a class=\"detail\"><SEPARATEUR></a></td>")
                : QStringLiteral("<td valign=\"middle\" class=\"sep\"><a class=\"detail\"><SEPARATEUR></a></td>");
    }
    if (!liste.isEmpty())
        menu += QStringLiteral("</tr></table>");
    return fondPages(menu + QStringLiteral("</td></tr></table>"));
}

// Gives one table row per page. Unlike Ligne, it returns a table even when the pages are grouped,
// with just the closing filler row in it, so the column keeps its width.
QString MenusPagesApercu::Colonne(const QString& categorie) const
{
    QString menu = QStringLiteral("<table width=\"") + QString::number(m_site.TailleMenuPages)
        + QStringLiteral("\" background=\"<IMGFONDPAGES>\" align=\"center\" border=\"0\" bgcolor=\"")
        + WebStyle::ColorToHexa(m_site.CouleurMenuPages) + QStringLiteral("\" cellpadding=\"0\" cellspacing=\"0\" id=\"menupage\">");
    if (!m_site.menugroupe) {
        const QList<Entree> liste = pages(m_con, categorie);
        // Centring works by sharing out the height: the entries ask for 1, and a 50% row above and
        // another below take the rest. Without centring, one 100% row at the end pushes the
        // entries to the top.
        const QString h = m_site.CenterMenuPage && !liste.isEmpty() ? QStringLiteral("height=\"1\"") : QString();
        const QString b = m_site.ImageFondPages.isEmpty()
            ? QStringLiteral(" bgcolor=\"") + WebStyle::ColorToHexa(m_site.CouleurCaseMenuPages) + QLatin1Char('"')
            : QString();
        if (!liste.isEmpty()) {
            if (m_site.CenterMenuPage)
                menu += QStringLiteral("<tr><td height=\"50%\"></td></tr>");
            if (m_site.DecalHauteurPage > 0)
                menu += QStringLiteral("<tr><td height=\"") + QString::number(m_site.DecalHauteurPage) + QStringLiteral("\"></td></tr>");
        }
        for (const Entree& e : liste) {
            const bool courante = e.page == m_courante;
            if (m_boutons)
                menu += (courante ? QStringLiteral("<tr><td align=\"center\" valign=\"middle\" class=\"page_sel\" ")
                                  : QStringLiteral("<tr><td align=\"center\" valign=\"middle\" class=\"page\" "))
                    + h + (courante ? QStringLiteral("><a class=\"page_sel\" ") : QStringLiteral("><a class=\"detail\" "))
                    + lien(e.page, e.categorie) + QStringLiteral(" target=\"_self\">") + sansDollar(e.libelle)
                    + QStringLiteral("</a></td></tr>");
            else
                menu += QStringLiteral("<tr><td align=\"center\" valign=\"middle\" ") + h + b + QStringLiteral(" > ")
                    + (courante ? QStringLiteral("<a class=\"detail2\" ") : QStringLiteral("<a class=\"detail\" "))
                    + lien(e.page, e.categorie) + QStringLiteral(" target=\"_self\">")
                    + TexteHtml::Echapper(e.libelle, TexteHtml::PageGeneree)
                    + QStringLiteral("</a></td></tr>");
            // The spacer follows every entry, the last one included: three pages with a
            // HauteurPage of 5 add 15 pixels. A value below 1 adds no row.
            if (m_site.HauteurPage >= 1)
                menu += QStringLiteral("<tr><td height=\"") + QString::number(m_site.HauteurPage) + QStringLiteral("\"></td></tr>");
        }
    }
    // Also closes the table, so it is written whether or not there are entries.
    menu += m_site.CenterMenuPage ? QStringLiteral("<tr><td height=\"50%\"><br/></td></tr></table>")
                                  : QStringLiteral("<tr><td height=\"100%\"><br/></td></tr></table>");
    return fondPages(menu);
}

// Changes `texte` in place, so the category menu with its marks must already be in it. Categories
// without a mark are passed over before their pages are read, while one that has a mark but no
// visible page gets an empty table.
void MenusPagesApercu::Groupes(QString& texte) const
{
    Recordset categories;
    categories.Open(QStringLiteral("SELECT NumCategorie, LibelleCategorie FROM Categorie WHERE MenuSiteCategorie = true"),
                    &m_con, Recordset::LectureSeule);
    // The direction follows the category menu here, not the page menu: 0 is a row, anything else a
    // column.
    const bool vertical = m_site.PositionMenuCategories != 0;
    for (; !categories.Eof(); categories.MoveNext()) {
        // The closing star makes the mark exact: without it, category 1 would also match the start
        // of the mark of category 12.
        const QString marque =
            QStringLiteral("*SOUS_DETAIL_COLONNE") + QString::number(categories.Entier("NumCategorie", 0)) + QLatin1Char('*');
        if (!texte.contains(marque))
            continue;
        QString menu = vertical
            ? QStringLiteral("<table align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" id=\"menupage\">")
            : QStringLiteral("<td><table align=\"center\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr valign=\"middle\" id=\"menupage\">");
        const QList<Entree> liste = pages(m_con, categories.Texte("LibelleCategorie"));
        const QString h = m_site.CenterMenuPage && !liste.isEmpty() ? QStringLiteral("height=\"1\"") : QString();
        const QString b = m_site.ImageFondPages.isEmpty()
            ? QStringLiteral(" bgcolor=\"") + WebStyle::ColorToHexa(m_site.CouleurCaseMenuPages) + QLatin1Char('"')
            : QString();
        if (!liste.isEmpty() && m_site.DecalHauteurPage > 0 && vertical)
            menu += QStringLiteral("<tr><td height=\"") + QString::number(m_site.DecalHauteurPage) + QStringLiteral("\"></td></tr>");
        for (const Entree& e : liste) {
            const bool courante = e.page == m_courante;
            // This class is for the link, and the next one for the cell, where only buttons use
            // it. The current page is thus "page_sel" on both with buttons, and "detail2" on the
            // link alone without them.
            const QString classe = courante ? (m_boutons ? QStringLiteral("page_sel") : QStringLiteral("detail2"))
                                            : QStringLiteral("detail");
            const QString classeBouton =
                courante ? QStringLiteral(" class=\"page_sel\"") : QStringLiteral(" class=\"page\"");
            // The piece ends with the cell's closing tag, so the branches below only open the
            // cell, and the vertical one also closes its row.
            const QString a = QStringLiteral("<a class=\"") + classe + QStringLiteral("\" ") + lien(e.page, e.categorie)
                + QStringLiteral(" target=\"_self\">")
                + (m_boutons ? sansDollar(e.libelle) : TexteHtml::Echapper(e.libelle, TexteHtml::PageGeneree))
                + QStringLiteral("</a></td>");
            if (vertical) {
                // Both sides are turned into QString because, with Qt's string builder enabled,
                // two different concatenations have different types that the conditional operator
                // cannot join.
                menu += (m_boutons ? QString(QStringLiteral("<tr><td align=\"center\" valign=\"middle\"") + classeBouton + QLatin1Char(' ')
                                             + h + QLatin1Char('>'))
                                   : QString(QStringLiteral("<tr><td align=\"center\" valign=\"middle\" ") + h + b
                                             + QStringLiteral(" > ")))
                    + a + QStringLiteral("</tr>");
                if (m_site.HauteurPage > 0)
                    menu += QStringLiteral("<tr><td height=\"") + QString::number(m_site.HauteurPage) + QStringLiteral("\"></td></tr>");
            } else {
                menu += (m_boutons ? QStringLiteral("<td align=\"center\" valign=\"middle\"") + classeBouton + QLatin1Char(' ') + h + QLatin1Char('>')
                                   : QStringLiteral("<td align=\"center\" valign=\"middle\">"))
                    + a;
            }
        }
        if (vertical) {
            texte.replace(marque, menu + QStringLiteral("</table>"));
        } else {
            if (!m_boutons)
                menu += QStringLiteral("</tr>");
            // The mark is replaced together with the tags around it, which closes the category
            // table and opens a new row for the pages. The match is on the exact text: if the
            // markup around the mark changes elsewhere, nothing is replaced and the mark stays
            // visible.
            texte.replace(QStringLiteral("<tr>") + marque + QStringLiteral("</tr></table></td></tr>"),
                          QStringLiteral("</table></td></tr><tr>") + menu + QStringLiteral("</tr></table></td></tr></table>"));
        }
    }
}
