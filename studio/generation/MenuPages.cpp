#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/generation/OrvaneFonc.h"
#include "studio/generation/ReglesFond.h"
#include "studio/generation/TexteHtml.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/WebUtils.h"

namespace {

const QString Couleur = QStringLiteral("<COULEURCASEMENUDETAIL>");

enum class Operation { Dynamique, Statique };

struct Menu
{
    Operation operation;
    int32_t courante;
    QString orientation;
    QString typeBouton;
    bool centrer;
    int32_t decalage;
    int32_t espacement;
    bool groupe;
};

QString classeStyle(Connexion& con, const QString& numero)
{
    // What is not a number reads as no style.
    const int32_t num = FeuilleStylesMenus::NumeroStyle(numero);
    if (num == 0 || num == -1)
        return QString();
    WebStyle style;
    style.Ouvrir(num, &con);
    return style.numstyle == -1 ? QString() : style.StyleName;
}

QString libelle(const QString& texte)
{
    return TexteHtml::Echapper(texte.startsWith(QLatin1Char('$')) ? texte.mid(1) : texte);
}

QString generer(const Menu& m, const QString& categorie, Connexion& con)
{
    const WebUtils outils;
    WebSite site;
    site.Ouvrir(con, false);
    const QString x = classeStyle(con, site.StylePages);
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    const bool statique = m.operation == Operation::Statique;
    const QString e = option == QLatin1String("Statique_ssl") ? QStringLiteral(".shtml")
        : option == QLatin1String("Dynamique") && !statique  ? QStringLiteral(".php")
                                                             : QStringLiteral(".html");
    const QString b = statique ? e : QStringLiteral(".php");

    Recordset pages;
    pages.Open(QStringLiteral("Select * from page where Typepage = ? and VisibleMenuPage = true order by positionpage"),
               &con, Recordset::LectureSeule, {categorie});
    int32_t nombre = 0;
    for (; !pages.Eof(); pages.MoveNext())
        ++nombre;
    if (nombre > 0)
        pages.MoveFirst();

    const bool horizontal = m.orientation == QLatin1String("HOR");
    QString html;
    QString attributCellule;
    if (statique && m.groupe) {
        html = QStringLiteral("<table height=\"100%\" width=\"<TAILLEHT>\" background=\"<IMGFONDPAGES>\" "
                              "class=\"MENUHAUT\"  align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" >");
        attributCellule = QStringLiteral(" class=\"MENUHAUT\" ");
    } else if (statique && site.PositionMenuPages == 0) {
        html = QStringLiteral("<table width=\"<TAILLEHT>\" height=\"<TAILLELG>\" align=\"center\" border=\"0\" "
                              "cellpadding=\"0\" cellspacing=\"0\" >");
        attributCellule = QStringLiteral(" class=\"MENUHAUT\" ");
    } else {
        html = QStringLiteral("<table width=\"<TAILLEHT>\" background=\"<IMGFONDPAGES>\" height=\"<TAILLELG>\" "
                              "align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                              "bgcolor=\"<COULEURMENUDETAIL>\"")
            + (statique ? QStringLiteral("  id=\"menupage\">") : QStringLiteral(">"));
    }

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
        if (courante && !titre.isEmpty()) {
            const QString classe = statique || !horizontal ? QStringLiteral("page_sel") : QStringLiteral("LienMenu");
            return outils.CreerCaseMenuImg(titre, QString(), n, b, Couleur, QString(), QString(), classe);
        }
        return outils.CreerCaseMenuImg(titre, QString(), n, b, Couleur, QString(), QString(), horizontal ? QString() : x);
    };

    if (horizontal) {
        html += QStringLiteral("<tr><td align=\"center\"") + (statique ? attributCellule : QString())
            + QStringLiteral("><table align=\"center\" height=\"100%\" border=\"0\" id=\"menupage\"><tr>");
        html.replace(QStringLiteral("<TAILLELG>"), QStringLiteral("<TAILLEMENUDETAIL>"));
        html.replace(QStringLiteral("<TAILLEHT>"), QStringLiteral("100%"));
        if (statique && m.groupe) {
            html += QStringLiteral("<td></td>");
        } else {
            for (int32_t compteur = 1; !pages.Eof(); pages.MoveNext(), ++compteur) {
                const int32_t num = pages.Entier("NumPage", 0);
                html += cellule(num, libelle(pages.Texte("LibellePage")), num == m.courante);
                if (compteur < nombre)
                    html += outils.CreerCaseMenu(QStringLiteral("<SEPARATEUR>"), QString(), QString(), Couleur,
                                                 QString(), x, 0, false);
            }
        }
        html += statique ? QStringLiteral("</tr></table></td></tr>") : QStringLiteral("</td></tr></table></td></tr>");
    } else if (m.orientation == QLatin1String("VERT")) {
        html.replace(QStringLiteral("<TAILLELG>"), QStringLiteral("100%"));
        html.replace(QStringLiteral("<TAILLEHT>"), QStringLiteral("<TAILLEMENUDETAIL>"));
        if (m.centrer)
            html += QStringLiteral("<tr><td height=\"50%\"></td></tr>");
        if (m.decalage > 0)
            html += QStringLiteral("<tr><td height=\"") + QString::number(m.decalage) + QStringLiteral("\"></td></tr>");
        if (!(statique && m.groupe)) {
            for (; !pages.Eof(); pages.MoveNext()) {
                const int32_t num = pages.Entier("NumPage", 0);
                const QString c = cellule(num, libelle(pages.Texte("LibellePage")), num == m.courante);
                // The empty cell of a text column closes its own row.
                html += QStringLiteral("<tr>") + c
                    + (c.endsWith(QLatin1String("</TR>")) ? QString() : QStringLiteral("</tr>"));
                if (m.espacement > 0)
                    html += QStringLiteral("<tr><td height=\"") + QString::number(m.espacement)
                        + QStringLiteral("\"></td></tr>");
            }
            html += m.centrer ? QStringLiteral("<tr><td height=\"50%\"></td></tr>")
                              : QStringLiteral("<tr><td height=\"100%\"></td></tr>");
        }
    }
    html += QStringLiteral("</table>");
    // No picture: no background attribute.
    if (ReglesFond::ImageDefinie(site.ImageFondPages))
        html.replace(QStringLiteral("<IMGFONDPAGES>"), QStringLiteral("../img/") + ReglesFond::NomImgFondPages(site));
    else
        html.replace(QStringLiteral(" background=\"<IMGFONDPAGES>\""), QString());
    return html;
}

} // namespace

QString OrvaneFonc::GenererMenuPagesDynamique(int32_t numPageCourante, const QString& libelleCategorie,
                                              const QString& orientation, Connexion& con, const QString& typeBouton,
                                              bool centrer, int32_t decalage, int32_t espacement, int32_t)
{
    return generer({Operation::Dynamique, numPageCourante, orientation, typeBouton, centrer, decalage, espacement, false},
                   libelleCategorie, con);
}

QString OrvaneFonc::GenererMenuPagesStatique(int32_t numPageCourante, const QString& libelleCategorie,
                                             const QString& orientation, Connexion& con, const QString& typeBouton,
                                             bool centrer, int32_t decalage, int32_t espacement, int32_t,
                                             bool menuGroupe)
{
    return generer({Operation::Statique, numPageCourante, orientation, typeBouton, centrer, decalage, espacement,
                    menuGroupe},
                   libelleCategorie, con);
}
