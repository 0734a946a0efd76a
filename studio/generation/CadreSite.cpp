/*
 * Turns the main template into the frame shared by the generated pages, in one string that each
 * step rewrites. Exporter loads the template, copies pictures, lets menuCategories and menuPages
 * replace their layout markers, then fills in the colours, texts and metas. The background rules
 * are made midway but used only near the end, when the menu style sheet is generated with them.
 * The menus must be placed before the leftover menu markers are cleared. Metas and SourceLogo are
 * also open to other callers, and the intro frame uses Metas.
 */
#include "studio/generation/CadreSite.h"

#include "platform/base/Essayer.h"
#include "platform/files/ProgramFolder.h"
#include "studio/generation/ExportImagesSite.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/generation/ReglesFond.h"
#include "studio/generation/RemplissageCadre.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

namespace {

// The background attribute of the logo cell, nothing without a logo.
QString attributLogo(const WebSite& site)
{
    // The result is a whole attribute, name and quotes included, or nothing, so it can be set
    // straight into a cell tag.
    if (!ReglesFond::ImageDefinie(site.LogoSite))
        return QString();
    return QStringLiteral("background=\"../img/")
        + TexteHtml::Echapper(ReglesFond::NomImg(site.LogoSite), TexteHtml::PageGeneree)
        + QLatin1Char('"');
}

void menuCategories(QString& cadre, const WebSite& site)
{
    const QString tmc = QString::number(site.TailleMenuCategories);
    const QString cmc = WebStyle::ColorToHexa(site.CouleurMenuCategories);
    const int32_t position = site.PositionMenuCategories;
    // Positions 1 and 2 make a column and 0 a row at the top. Another value returns early and
    // leaves the category markers, the background one included, untouched by this function.
    if (position == 1 || position == 2) {
        RemplissageCadre::PlacerColonne(cadre, QStringLiteral("MENUCATEGVERT"), position, false, tmc, cmc,
                                        QStringLiteral("<MENUCATEGSITE>"));
    } else if (position == 0) {
        // A cell colour would paint over a background lying behind the cell, so bgcolor is left
        // out when there is a category background picture and no button model.
        const bool sansCouleur = site.TypBouton.isEmpty() && ReglesFond::ImageDefinie(site.ImageFondCateg);
        const QString cellule = sansCouleur
            ? QString(QStringLiteral("<td valign=\"middle\" height=\"") + tmc + QStringLiteral("\"><MENUCATEGSITE></td>"))
            : QString(QStringLiteral("<td valign=\"middle\" height=\"") + tmc + QStringLiteral("\" bgcolor=\"") + cmc
                      + QStringLiteral("\" ><MENUCATEGSITE></td>"));
        const QString logo = QStringLiteral("<td height=\"") + tmc + QStringLiteral("\" bgcolor=\"") + cmc
            + QStringLiteral("\" ") + attributLogo(site) + QStringLiteral("> </td>");
        // Rangee is given the position of the other menu, the pages, along with the two cells;
        // menuPages does the reverse. Both functions replace the same "<MENUHAUT>" marker, and the
        // categories come first.
        cadre.replace(QStringLiteral("<MENUHAUT>"), RemplissageCadre::Rangee(site.PositionMenuPages, cellule, logo));
    } else {
        return;
    }
    // Only position 2 of the category menu removes the logo marker; the page menu has no such
    // step.
    if (position == 2)
        cadre.replace(QStringLiteral("<LOGO>"), QString());
    if (ReglesFond::ImageDefinie(site.ImageFondCateg))
        cadre.replace(QStringLiteral("<IMGFONDCATEG>"), QStringLiteral("../img/") + ReglesFond::NomImgFondCateg(site));
}

void menuPages(QString& cadre, const WebSite& site)
{
    const QString tmp = QString::number(site.TailleMenuPages);
    const int32_t position = site.PositionMenuPages;
    if (position == 1 || position == 2) {
        // "MENUDETAILVERT" stands on its own line without angle brackets, and "MENUDETAILHOR" does
        // the same in the row below. They are texts the generation driver looks for, so their
        // spelling must not change.
        RemplissageCadre::PlacerColonne(cadre, QStringLiteral("MENUPAGESVERT"), position, false, tmp,
                                        WebStyle::ColorToHexa(site.CouleurMenuPages),
                                        Crlf + QStringLiteral("MENUDETAILVERT") + Crlf);
    } else if (position == 0) {
        const QString logoAttr = attributLogo(site);
        const QString cellule = QStringLiteral("<td align=\"center\" valign=\"middle\" height=\"") + tmp
            + QStringLiteral("\">") + Crlf + QStringLiteral("MENUDETAILHOR") + Crlf + QStringLiteral("</td>");
        // The logo cell beside the page menu takes the category menu's colour, not the page
        // menu's.
        const QString logo = QStringLiteral("<td height=\"") + tmp + QStringLiteral("\" bgcolor=\"")
            + WebStyle::ColorToHexa(site.CouleurMenuCategories) + QStringLiteral("\" ")
            + (logoAttr.isEmpty() ? QString() : QLatin1Char(' ') + logoAttr) + QLatin1Char('>') + Crlf
            + QStringLiteral("</td>");
        cadre.replace(QStringLiteral("<MENUHAUT>"),
                      RemplissageCadre::Rangee(site.PositionMenuCategories, cellule, logo));
    }
}

} // namespace

QString CadreSite::SourceLogo()
{
    // Uses the same NomImg naming as the other picture references, so the frame names the file
    // under its img name.
    return QStringLiteral("../img/") + ReglesFond::NomImg(ExportImagesSite::LogoOrvane);
}

QString CadreSite::Metas(const WebSite& site, const InfoProjet& projet)
{
    // The site's own header is returned as it is, with no line break added at its end, whereas the
    // standard lines below each end with one.
    if (!site.header.isEmpty())
        return QStringLiteral("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO\" />") + Crlf + site.header;
    // Only the value is escaped; the name is put in as given and must be a plain literal.
    const auto meta = [](const char* nom, const QString& valeur) -> QString {
        return QStringLiteral("<meta name=\"") + QLatin1String(nom) + QStringLiteral("\" content=\"")
            + TexteHtml::Echapper(valeur, TexteHtml::PageGeneree) + QStringLiteral("\" />") + Crlf;
    };
    // The order of the first three lines matters: CadreIntro::Exporter splits this text at the
    // line breaks and swaps the second and third lines by index.
    return meta("GENERATOR", QStringLiteral("ORVANE STUDIO V3.5"))
        + QLatin1String(TexteHtml::MetaCharset) + Crlf
        + meta("KEYWORDS", site.MotsCles) + meta("DESCRIPTION", site.Description) + meta("PUBLISHER", QString())
        + meta("REPLY-TO", projet.EmailReponse) + meta("CATEGORY", QStringLiteral("FAMILY, INTERNET"))
        + meta("ROBOTS", QStringLiteral("INDEX, FOLLOW")) + meta("DISTRIBUTION", QStringLiteral("GLOBAL"))
        + meta("REVISIT-AFTER", QStringLiteral("15 DAY")) + meta("COPYRIGHT", projet.Copyright)
        + meta("IDENTIFIER-URL", projet.AdresseSite);
}

QString CadreSite::Exporter(const WebSite& site, const InfoProjet& projet)
{
    QString cadre;
    // A failed read leaves the frame empty; the replacements below then find nothing, while the
    // copies and the style sheet still go ahead.
    Essayer([&] {
        cadre = RemplissageCadre::LireModele(ProgramFolder::Fichier(QStringLiteral("\\cfg\\main_haut.sps")));
    });

    ExportImagesSite images(site);
    images.CopierBoutons();
    images.CopierFonds();
    images.CopierLogo();
    images.CopierLogoOrvane();

    menuCategories(cadre, site);
    menuPages(cadre, site);

    // The rules are kept aside here and handed to the style sheet at "<LINKSTYLE>".
    const QString regles = ReglesFond::Generer(site, ReglesFond::Variante::Generation);
    images.CopierImagesSite();
    // The marker is replaced even without an outer picture, by the empty text, so it does not stay
    // in the page.
    RemplissageCadre::ImageFondSite(
        cadre, ReglesFond::ImageDefinie(site.ImageExtFondSite)
                   ? ReglesFond::ChaineCss(QStringLiteral("../img/") + ReglesFond::NomImg(site.ImageExtFondSite))
                   : QString());
    images.CopierImagesMenu();

    cadre.replace(QStringLiteral("<SEPARATEUR>"), site.Separateur);
    // Must stay after menuCategories and menuPages, which still look for the menu markers.
    RemplissageCadre::ViderMarquesMenus(cadre);

    cadre.replace(QStringLiteral("<SOURCELOGO>"), SourceLogo());
    cadre.replace(QStringLiteral("<TITRESITE>"), TexteHtml::Echapper(site.TitreSite, TexteHtml::PageGeneree));
    cadre.replace(QStringLiteral("<COULEURFONDSITE>"), WebStyle::ColorToHexa(site.CouleurFondSite));
    cadre.replace(QStringLiteral("<COULEURBODY>"), WebStyle::ColorToHexa(site.CouleurBody));
    cadre.replace(QStringLiteral("<META_OV>"), Metas(site, projet));

    // With a category background picture the cell colour is passed as empty text, since a colour
    // would cover the picture.
    RemplissageCadre::DimensionsEtCouleurs(
        cadre, site,
        ReglesFond::ImageDefinie(site.ImageFondCateg) ? QString() : WebStyle::ColorToHexa(site.CouleurCaseMenuCategories));

    // Generer does two jobs here: it writes the menu style sheet with the rules made above and
    // returns the link that goes into the frame.
    cadre.replace(QStringLiteral("<LINKSTYLE>"), FeuilleStylesMenus::Generer(site, false, regles));
    cadre.replace(QStringLiteral("<COULEURLIENCATEG>"), WebStyle::ColorToHexa(site.CouleurLienMenuCategories));
    cadre.replace(QStringLiteral("<COULEURLIENDETAIL>"), WebStyle::ColorToHexa(site.CouleurLienMenuPages));
    return cadre;
}
