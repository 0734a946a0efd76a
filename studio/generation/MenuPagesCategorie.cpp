/*
 * Prepares a category's page menu once, then assembles it for any current page. The constructor
 * reads the site, the style and the generation option, and turns them into an opening, two forms
 * of each cell, a separator and an ending. Pour only joins these strings, picking the current form
 * for the matching page. The size, colour and separator markers left in the strings are for the
 * caller to fill.
 */
#include "studio/generation/MenuPagesCategorie.h"

#include "platform/files/Settings.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/generation/ReglesFond.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <algorithm>

namespace {

const QString Couleur = QStringLiteral("<COULEURCASEMENUDETAIL>");

QString classeStyle(Connexion& con, const QString& numero)
{
    // What is not a number reads as no style.
    const int32_t num = FeuilleStylesMenus::NumeroStyle(numero);
    // Both 0 and -1 stand for no style, so the database is not asked.
    if (num == 0 || num == -1)
        return QString();
    WebStyle style;
    style.Ouvrir(num, &con);
    return style.numstyle == -1 ? QString() : style.StyleName;
}

QString libelle(const QString& texte)
{
    // One leading '$' is dropped before escaping: "$Accueil" gives "Accueil", "$$A" gives "$A".
    return TexteHtml::Echapper(texte.startsWith(QLatin1Char('$')) ? texte.mid(1) : texte, TexteHtml::PageGeneree);
}

} // namespace

MenuPagesCategorie::MenuPagesCategorie(const QString& categorie, const Reglages& m, Connexion& con)
    : MenuPagesCategorie(PagesDesMenus::Lire(con, categorie), m, con)
{
}

// The connection serves only during construction; the object keeps strings, so Pour can be called
// without it.
MenuPagesCategorie::MenuPagesCategorie(const QVector<PageDeMenu>& pages, const Reglages& m, Connexion& con)
{
    const WebUtils outils;
    WebSite site;
    site.Ouvrir(con, false);
    const QString x = classeStyle(con, site.StylePages);
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    const bool statique = m.operation == Operation::Statique;
    // The ssl option wins for both operations. "Dynamique" gives .php only to a dynamic menu; a
    // static one built under that option still links to .html.
    const QString e = option == QLatin1String("Statique_ssl") ? QStringLiteral(".shtml")
        : option == QLatin1String("Dynamique") && !statique  ? QStringLiteral(".php")
                                                             : QStringLiteral(".html");
    // Buttons of a dynamic menu link to .php whatever the option, while plain cells follow e.
    // Under "Statique_ssl" a dynamic menu thus has .shtml plain links but .php buttons.
    const QString b = statique ? e : QStringLiteral(".php");

    const bool horizontal = m.orientation == QLatin1String("HOR");
    QString attributCellule;
    // The order of the tests matters: a grouped menu takes this opening whatever PositionMenuPages
    // holds. The second opening has no background marker, so the replacement at the end leaves it
    // as it is.
    if (statique && m.groupe) {
        m_debut = QStringLiteral("<table height=\"100%\" width=\"<TAILLEHT>\" background=\"<IMGFONDPAGES>\" "
                                 "class=\"MENUHAUT\"  align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" >");
        attributCellule = QStringLiteral(" class=\"MENUHAUT\" ");
    } else if (statique && site.PositionMenuPages == 0) {
        m_debut = QStringLiteral("<table width=\"<TAILLEHT>\" height=\"<TAILLELG>\" align=\"center\" border=\"0\" "
                                 "cellpadding=\"0\" cellspacing=\"0\" >");
        attributCellule = QStringLiteral(" class=\"MENUHAUT\" ");
    } else {
        m_debut = QStringLiteral("<table width=\"<TAILLEHT>\" background=\"<IMGFONDPAGES>\" height=\"<TAILLELG>\" "
                                 "align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                                 "bgcolor=\"<COULEURMENUDETAIL>\"")
            + (statique ? QStringLiteral("  id=\"menupage\">") : QStringLiteral(">"));
    }

    // Without a button type the cell is text. In a static row the current page gets "page_sel", in
    // a static column the style's name followed by 2, as "Menu" gives "Menu2". A dynamic column
    // passes the same arguments for both forms. A current button with an empty title takes the
    // plain form.
    const auto cellule = [&](int32_t num, const QString& titre, bool courante) -> QString {
        const QString n = QString::number(num);
        if (m.typeBouton.isEmpty()) {
            if (horizontal) {
                const QString classe = courante && statique ? QStringLiteral("page_sel") : x;
                return outils.CreerCaseMenu(titre, n, e, Couleur, QString(), classe, 0, courante);
            }
            const QString classe = courante && statique ? x + QLatin1Char('2') : x;
            return outils.CreerLigneMenu(titre, n, e, Couleur, QString(), classe);
        }
        // A button's label takes the class that the menus' style sheet sets on the page buttons.
        if (courante && !titre.isEmpty())
            return outils.CreerCaseMenuImg(titre, QStringLiteral("class=\"page_sel\""), n, b, Couleur, QString(), QString(),
                                           QStringLiteral("page_sel"));
        return outils.CreerCaseMenuImg(titre, QStringLiteral("class=\"page\""), n, b, Couleur, QString(), QString(),
                                       QStringLiteral("detail"));
    };
    // A column's cell with its row and the spacing row after it.
    const auto ligne = [&](const QString& c) {
        // A cell that already closes its row with "</TR>" must not be closed twice; the test is
        // case-sensitive.
        QString html = QStringLiteral("<tr>") + c + (c.endsWith(QLatin1String("</TR>")) ? QString() : QStringLiteral("</tr>"));
        if (m.espacement > 0)
            html += QStringLiteral("<tr><td height=\"") + QString::number(m.espacement) + QStringLiteral("\"></td></tr>");
        return html;
    };
    // The cells of the listed pages, in the category's order.
    const auto cellules = [&](bool enLigne) {
        for (const PageDeMenu& page : pages) {
            const QString titre = libelle(page.libelle);
            const QString simple = cellule(page.num, titre, false);
            const QString courante = cellule(page.num, titre, true);
            // Both forms are made now because the current page is known only when Pour is called.
            m_cellules.append(Cellule{page.num, enLigne ? simple : ligne(simple), enLigne ? courante : ligne(courante)});
        }
    };

    if (horizontal) {
        m_debut += QStringLiteral("<tr><td align=\"center\"") + (statique ? attributCellule : QString())
            + QStringLiteral("><table align=\"center\" height=\"100%\" border=\"0\" id=\"menupage\"><tr>");
        // In a row the caller's size is the height and the width fills the place; a column does
        // the reverse. The grouped opening has no "<TAILLELG>", so in a row its height stays 100%.
        m_debut.replace(QStringLiteral("<TAILLELG>"), QStringLiteral("<TAILLEMENUDETAIL>"));
        m_debut.replace(QStringLiteral("<TAILLEHT>"), QStringLiteral("100%"));
        if (statique && m.groupe) {
            m_debut += QStringLiteral("<td></td>");
        } else {
            cellules(true);
            m_separateur =
                outils.CreerCaseMenu(QStringLiteral("<SEPARATEUR>"), QString(), QString(), Couleur, QString(), x, 0, false);
        }
        // The dynamic cells leave the last one open for the end to close; with no page listed (all
        // hidden) there is none.
        m_fin = statique || m_cellules.isEmpty() ? QStringLiteral("</tr></table></td></tr>")
                                                 : QStringLiteral("</td></tr></table></td></tr>");
    } else if (m.orientation == QLatin1String("VERT")) {
        m_debut.replace(QStringLiteral("<TAILLELG>"), QStringLiteral("100%"));
        m_debut.replace(QStringLiteral("<TAILLEHT>"), QStringLiteral("<TAILLEMENUDETAIL>"));
        // Equal spacers above and below centre the column. Without centring, the single 100%
        // spacer after the cells pushes them to the top.
        if (m.centrer)
            m_debut += QStringLiteral("<tr><td height=\"50%\"></td></tr>");
        if (m.decalage > 0)
            m_debut += QStringLiteral("<tr><td height=\"") + QString::number(m.decalage) + QStringLiteral("\"></td></tr>");
        // A grouped column gets no cells and no lower spacer, so m_fin is still empty here.
        if (!(statique && m.groupe)) {
            cellules(false);
            m_fin = m.centrer ? QStringLiteral("<tr><td height=\"50%\"></td></tr>")
                              : QStringLiteral("<tr><td height=\"100%\"></td></tr>");
        }
    }
    // Appended for every orientation: one that is neither "HOR" nor "VERT" gives just the table's
    // opening and this closing, with no cells.
    m_fin += QStringLiteral("</table>");
    // The background is the menu's own, the same for every page: set once in its opening.
    if (ReglesFond::ImageDefinie(site.ImageFondPages))
        m_debut.replace(QStringLiteral("<IMGFONDPAGES>"), QStringLiteral("../img/") + ReglesFond::NomImgFondPages(site));
    else
        m_debut.replace(QStringLiteral(" background=\"<IMGFONDPAGES>\""), QString());
    // Three cells need two separators; the lower bound of 0 keeps an empty menu from subtracting
    // one.
    m_taille = m_debut.size() + m_fin.size() + m_separateur.size() * std::max<qsizetype>(0, m_cellules.size() - 1);
    // Each cell counts for its longer form although at most the current page uses it: three cells
    // of 100 or 120 characters reserve 360 where 320 are used.
    for (const Cellule& c : std::as_const(m_cellules))
        m_taille += std::max(c.simple.size(), c.courante.size());
}

QString MenuPagesCategorie::Pour(int32_t numPageCourante) const
{
    QString html;
    html.reserve(m_taille);
    html += m_debut;
    for (qsizetype k = 0; k < m_cellules.size(); ++k) {
        // In a column m_separateur is empty, so this adds nothing there; the spacing rows are
        // already part of the cells.
        if (k > 0)
            html += m_separateur;
        const Cellule& c = m_cellules.at(k);
        html += c.num == numPageCourante ? c.courante : c.simple;
    }
    html += m_fin;
    return html;
}
