// The sitemap's HTML: the categories of the site's menu as rows of links, each optionally
// followed by a nested table of its visible pages, for the preview and for the generated site.
#include "cells/plansite/webplansite.h"

#include "cells/AdressePage.h"
#include "cells/GardePiece.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

namespace {

// The start of a link in a style: the default link class when no style is chosen.
QString debutLien(int32_t numero, const WebStyle& style)
{
    return QStringLiteral("<a class=\"")
        + (numero == -1 ? QStringLiteral("liendefaut") : TexteHtml::Echapper(style.StyleName))
           + QStringLiteral("\"");
}

QString cible(const QString& adresse)
{
    return QStringLiteral(" href=\"") + adresse + QStringLiteral("\" target=\"_self\"");
}

const QString TableInterieure = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">");

} // namespace

int32_t webplansite::TailleObjet()
{
    return int32_t(Previsu().length());
}

QString webplansite::Previsu(const ParametresPrevisu& parametres)
{
    (void)parametres;
    return Previsu();
}

QString webplansite::Previsu()
{
    return fragment(false, false);
}

QString webplansite::Exporter(bool Statique)
{
    return fragment(true, Statique);
}

QString webplansite::fragment(bool pourExport, bool Statique)
{
    // The preview goes on past a failing step, leaving its text out; the export stops.
    const auto etape = [pourExport](auto&& faire) {
        if (pourExport)
            faire();
        else
            Essayer(faire);
    };
    const AdressePage::Mode mode = pourExport ? AdressePage::ModeGeneration(Statique) : AdressePage::Statique;
    const auto adressePage = [mode](int32_t numPage) {
        return AdressePage::Construire(mode, false, numPage, 0, -1);
    };

    // Opened even for -1: the default style still writes its CSS text.
    WebStyle styleRubrique;
    WebStyle stylePage;
    styleRubrique.Ouvrir(StyleRubrique, ConnexionPlanSite);
    stylePage.Ouvrir(StylePage, ConnexionPlanSite);
    const QString lienRubrique = debutLien(StyleRubrique, styleRubrique);
    const QString lienPage = debutLien(StylePage, stylePage);

    QString texte = QStringLiteral("<style>") + styleRubrique.GenererStyle(false) + stylePage.GenererStyle(false)
                    + QStringLiteral("</style>") + TableInterieure;

    // A dynamic site lists a members-only page (of a members-only category, marked for it) only to
    // the visitors that page lets in; the static modes cannot tell them apart.
    const bool dynamique = pourExport && !Statique;
    const auto reserve = [dynamique](bool membres, int32_t numCategorie, const QString& html,
                                     const QString& autrement = QString()) {
        return dynamique && membres ? GardePiece::PourMembres(numCategorie, html, autrement) : html;
    };

    const auto pagesDe = [&](int32_t numCategorie, const QString& libelle, bool categorieMembres) {
        Recordset pages;
        // The label is bound: an apostrophe in it stays part of the value.
        pages.Open(QStringLiteral("Select * from page where typepage = ? and VisibleMenuPage=true and "
                                  "left$(NomPage,1) <> '$' order by positionpage"),
                   ConnexionPlanSite, Recordset::LectureSeule, {libelle});
        while (!pages.Eof()) {
            const int32_t numPage = pages.Entier("NumPage", 0);
            QString rangee = optDecal ? QStringLiteral("<tr><td width=\"") + QString::number(DecalPourcent)
                                            + QStringLiteral("%\"></td><td>")
                                      : QStringLiteral("<tr><td>");
            rangee += lienPage
                      + (pourExport ? cible(adressePage(numPage))
                                    : cible(QStringLiteral("page=%1&nomcateg=%2&spage=0")
                                                .arg(numPage)
                                                .arg(numCategorie)))
                      + QStringLiteral(">") + TexteHtml::Echapper(pages.Texte("NomPage"))
                      + QStringLiteral("</a></td></tr>");
            texte += reserve(categorieMembres && pages.Entier("AccesPage", 0) == 1, numCategorie, rangee);
            pages.MoveNext();
        }
    };

    const auto rubrique = [&](const Recordset& categories) {
        const int32_t numCategorie = categories.Entier("NumCategorie", 0);
        const QString libelle = categories.Texte("LibelleCategorie");
        const bool categorieMembres = categories.OuiNon("ControleAccesCategorie", false);
        QString lien;
        bool accueilMembres = false;
        if (!pourExport)
            // The preview windows read these addresses as they stand, as every object writes them.
            lien = cible(QStringLiteral("nomcateg=%1&spage=0").arg(numCategorie));
        else {
            // The category's home page, the page named "$..."; a category without one keeps
            // its label, unlinked.
            Recordset accueil;
            accueil.Open(QStringLiteral("Select * from page where typepage = ? and left$(Nompage,1) = '$'"),
                         ConnexionPlanSite, Recordset::LectureSeule, {libelle});
            if (!accueil.Eof()) {
                lien = cible(adressePage(accueil.Entier("NumPage", 0)));
                accueilMembres = categorieMembres && accueil.Entier("AccesPage", 0) == 1;
            }
        }
        texte += QStringLiteral("<tr><td align=\"left\" ");
        texte += couleurRubrique != -1
                     ? QStringLiteral("bgcolor=\"") + WebUtils().ColorToHexa(couleurRubrique) + QStringLiteral("\">")
                     : QStringLiteral(">");
        // The category's name stays, as its menu shows it; the link to a members-only home page
        // is for the members it lets in.
        const QString nom = QStringLiteral(">") + TexteHtml::Echapper(libelle) + QStringLiteral("</a></td></tr>");
        texte += reserve(accueilMembres, numCategorie, lienRubrique + lien + nom, lienRubrique + nom);
        if (optPages) {
            texte += QStringLiteral("<tr><td>") + TableInterieure;
            etape([&] { pagesDe(numCategorie, libelle, categorieMembres); });
            texte += QStringLiteral("</table></td></tr>");
        }
        texte += QStringLiteral("<tr><td>&nbsp;</td></tr>");
    };

    etape([&] {
        Recordset categories;
        categories.Open(QStringLiteral("Select * from Categorie where SystemCategorie=0 and MenuSiteCategorie=true "
                                       "order by PositionCategorie"),
                        ConnexionPlanSite, Recordset::LectureSeule);
        while (!categories.Eof()) {
            etape([&] { rubrique(categories); });
            categories.MoveNext();
        }
    });
    texte += QStringLiteral("</table>");
    return texte;
}
