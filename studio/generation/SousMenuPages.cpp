#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/generation/SousMenuPages.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

QString GenererSousMenuPages(int32_t numPageCourante, const QString& libelleCategorie, const QString&,
                                         Connexion& con, const QString& typeBouton, bool centrer, int32_t decalage,
                                         int32_t espacement, int32_t)
{
    const WebUtils outils;
    WebSite site;
    site.Ouvrir(con, false);
    QString x;
    if (const int32_t num = FeuilleStylesMenus::NumeroStyle(site.StylePages); num != 0 && num != -1) {
        WebStyle style;
        style.Ouvrir(num, &con);
        if (style.numstyle != -1)
            x = style.StyleName;
    }
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    const QString e = option == QLatin1String("Statique_ssl") ? QStringLiteral(".shtml")
        : option == QLatin1String("Dynamique")                 ? QStringLiteral(".php")
                                                               : QStringLiteral(".html");
    const QString couleur = QStringLiteral("<COULEURCASEMENUDETAIL>");

    Recordset pages;
    pages.Open(QStringLiteral("Select * from page where Typepage = ? and VisibleMenuPage = true order by positionpage"),
               &con, Recordset::LectureSeule, {libelleCategorie});
    if (pages.Eof())
        return QString();

    const auto cellule = [&]() -> QString {
        const int32_t num = pages.Entier("NumPage", 0);
        const QString n = QString::number(num);
        const bool courante = num == numPageCourante;
        if (typeBouton.isEmpty())
            return outils.CreerLigneMenu(TexteHtml::Echapper(pages.Texte("LibellePage"), TexteHtml::PageGeneree), n, e,
                                         couleur, QString(), courante ? x + QLatin1Char('2') : x);
        const QString titre = TexteHtml::Echapper(pages.Texte("NomPage"), TexteHtml::PageGeneree);
        // The current page is shown, not linked; the labels take the classes that the menus' style
        // sheet sets on the page buttons.
        const QString html = courante
            ? outils.CreerCaseMenuImg(titre, QStringLiteral("class=\"page_sel\""), n, e, couleur, e, QString(),
                                      QStringLiteral("page_sel"))
            : outils.CreerCaseMenuImg(titre, QStringLiteral("class=\"page\""), n, e, couleur, QString(), QString(),
                                      QStringLiteral("detail"));
        return html.endsWith(QLatin1String("</TD>")) ? html : html + QStringLiteral("</td>");
    };

    QString html = QStringLiteral("<table align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" >");
    if (site.PositionMenuCategories == 0) {
        html = QStringLiteral("<td>") + html + QStringLiteral("<tr>");
        for (; !pages.Eof(); pages.MoveNext())
            html += cellule();
    } else {
        if (centrer)
            html += QStringLiteral("<tr><td height=\"50%\"></td></tr>");
        if (decalage > 0)
            html += QStringLiteral("<tr><td height=\"") + QString::number(decalage) + QStringLiteral("\"></td></tr>");
        for (; !pages.Eof(); pages.MoveNext()) {
            const QString c = cellule();
            html += QStringLiteral("<tr>") + c + (c.endsWith(QLatin1String("</TR>")) ? QString() : QStringLiteral("</tr>"));
            if (espacement > 0)
                html += QStringLiteral("<tr><td height=\"") + QString::number(espacement) + QStringLiteral("\"></td></tr>");
        }
    }
    return html + QStringLiteral("</table>");
}
