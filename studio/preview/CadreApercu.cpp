/*
 * Fills the marks of an HTML template one after the other with the site's menus, colours, pictures
 * and head tags. The order counts, because the menu steps insert cells that hold marks themselves,
 * such as IMGFONDCATEG, which later replacements fill or empty. Both menus look for the same
 * MENUHAUT mark when they stand at the top, and the category menu is served first. The text stays
 * in one string throughout, and some marks are left in it on purpose for the caller.
 */
#include "studio/preview/CadreApercu.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/CadreSite.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/generation/ReglesFond.h"
#include "studio/generation/RemplissageCadre.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QUrl>

namespace {

// Gives a whole background attribute, or the empty text without a logo, so a caller can add it to
// a cell without testing. The address is escaped because it stands between quotes in the markup.
QString attributLogo(const WebSite& site)
{
    if (site.LogoSite.isEmpty())
        return QString();
    return QStringLiteral("background=\"")
        + TexteHtml::Echapper(CadreApercu::AdresseDonnees(site.LogoSite), TexteHtml::PageGeneree)
        + QLatin1Char('"');
}

// The project keeps the category menu's picture as "categ_fond" with the chosen file's extension.
QString fondCategories(const WebSite& site)
{
    // Only the last dot counts: "ete.v2.jpg" gives "categ_fond.jpg". A value without a dot is
    // appended whole.
    const int point = site.ImageFondCateg.lastIndexOf(QLatin1Char('.'));
    const QString extension = point < 0 ? site.ImageFondCateg : site.ImageFondCateg.mid(point);
    return CadreApercu::AdresseDonnees(QStringLiteral("categ_fond") + extension);
}

// The corner cell that goes with a menu placed at the top. It takes the menu's own height so that
// both fit one row, and `logo` is a ready attribute, not an address.
QString coin(const QString& hauteur, const QString& teinte, const QString& logo)
{
    return QStringLiteral("<td height=\"") + hauteur + QStringLiteral("\" bgcolor=\"") + teinte + QStringLiteral("\" ")
        + logo + QStringLiteral("> </td>");
}

// Position 0 puts the menu in the top row, 1 and 2 in a column, and another value leaves the frame
// untouched. The MENUCATEGSITE mark goes in with the cell, whichever form is chosen.
void menuCategories(QString& cadre, const WebSite& site)
{
    const QString h = QString::number(site.TailleMenuCategories);
    const QString c = WebStyle::ColorToHexa(site.CouleurMenuCategories);
    const int32_t position = site.PositionMenuCategories;
    if (position == 0) {
        QString menu;
        // The picture counts only when TypBouton is empty. It is then set on the cell itself,
        // except with the page menu in position 1, where the cell takes the MENUCATEGVERT class
        // instead. All other cases get the plain background colour.
        if (site.TypBouton.isEmpty() && !site.ImageFondCateg.isEmpty() && site.PositionMenuPages != 1)
            menu = QStringLiteral("<td background=\"<IMGFONDCATEG>\" valign=\"middle\" height=\"") + h
                + QStringLiteral("\"><MENUCATEGSITE></td>");
        else if (site.TypBouton.isEmpty() && !site.ImageFondCateg.isEmpty())
            menu = QStringLiteral("<td class=\"MENUCATEGVERT\" valign=\"middle\" height=\"") + h
                + QStringLiteral("\"><MENUCATEGSITE></td>");
        else
            menu = QStringLiteral("<td  valign=\"middle\" height=\"") + h + QStringLiteral("\" bgcolor=\"") + c
                + QStringLiteral("\" ><MENUCATEGSITE></td>");
        cadre.replace(QStringLiteral("<MENUHAUT>"),
                      RemplissageCadre::Rangee(site.PositionMenuPages, menu, coin(h, c, attributLogo(site))));
    } else if (position == 1 || position == 2) {
        RemplissageCadre::PlacerColonne(cadre, QStringLiteral("MENUCATEGVERT"), position, site.CenterMenuRubrique, h,
                                        c, QStringLiteral("<MENUCATEGSITE>"));
    } else {
        return;
    }
    // Must come after the insertions above, since the mark may have arrived with the menu's cell.
    if (!site.ImageFondCateg.isEmpty())
        cadre.replace(QStringLiteral("<IMGFONDCATEG>"),
                      TexteHtml::Echapper(fondCategories(site), TexteHtml::PageGeneree));
}

// Runs on the frame menuCategories has already changed, so a top menu is placed only where that
// step left or put back a MENUHAUT mark. The mark written in the cell differs between row and
// column, which tells the caller which kind of menu to supply.
void menuPages(QString& cadre, const WebSite& site)
{
    const QString h = QString::number(site.TailleMenuPages);
    const int32_t position = site.PositionMenuPages;
    if (position == 0) {
        const QString logo = attributLogo(site);
        const QString menu = QStringLiteral("<td class=\"MENUHAUT\" align=\"center\" valign=\"middle\" height=\"") + h
            + QStringLiteral("\">") + Crlf + QStringLiteral("*DETAIL_LIGNE*") + Crlf + QStringLiteral("</td>");
        // The corner has the page menu's height but the category menu's colour.
        const QString coinLogo = coin(h, WebStyle::ColorToHexa(site.CouleurMenuCategories),
                                      logo.isEmpty() ? QString() : QLatin1Char(' ') + logo);
        cadre.replace(QStringLiteral("<MENUHAUT>"), RemplissageCadre::Rangee(site.PositionMenuCategories, menu, coinLogo));
    } else if (position == 1 || position == 2) {
        RemplissageCadre::PlacerColonne(cadre, QStringLiteral("MENUPAGESVERT"), position, site.CenterMenuPage, h,
                                        WebStyle::ColorToHexa(site.CouleurMenuPages),
                                        Crlf + QStringLiteral("*DETAIL_COLONNE*") + Crlf);
    }
}

} // namespace

// The URL is percent-encoded, so "mon logo.gif" ends as "mon%20logo.gif". It is not escaped for
// HTML: an ampersand in the name stays bare, and a caller writing an attribute must escape it.
QString CadreApercu::AdresseDonnees(const QString& nom)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return QString();
    return QUrl::fromLocalFile(Chemin::Resoudre(donnees, nom)).toString(QUrl::FullyEncoded);
}

QString CadreApercu::Metas(const WebSite& site, const InfoProjet& projet)
{
    if (site.header.isEmpty())
        return CadreSite::Metas(site, projet);
    // The version is plain text and is escaped, while the site's head text is markup and goes in
    // as it stands.
    return QStringLiteral("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO ")
        + TexteHtml::Echapper(projet.VersionBase, TexteHtml::PageGeneree)
        + QStringLiteral("\" />") + site.header;
}

QString CadreApercu::Generer(const WebSite& site, const InfoProjet& projet)
{
    const QString modele = ProgramFolder::Fichier(QStringLiteral("\\cfg\\main_haut_preview.sps"));
    if (!Chemin::FichierExiste(modele)) {
        MsgBox(QStringLiteral("Erreur de fichier"), vbCritical, QStringLiteral("Fichier Absent"));
        return QString();
    }
    QString cadre;
    // A failed read gives the same empty text as an absent template, but without the message box
    // above.
    if (!Essayer([&] { cadre = RemplissageCadre::LireModele(modele); }))
        return QString();

    cadre.replace(QStringLiteral("<COULEURBODY>"), WebStyle::ColorToHexa(site.CouleurBody));
    cadre.replace(QStringLiteral("<PAGES>"), Crlf + QStringLiteral("*CORPS*") + Crlf);
    menuCategories(cadre, site);
    menuPages(cadre, site);
    // Comes after both menus, because a mark emptied earlier could no longer receive its menu.
    RemplissageCadre::ViderMarquesMenus(cadre);

    // Escaping also keeps a title or description that contains the text of a mark from being
    // filled by the replacements that follow.
    cadre.replace(QStringLiteral("<TITRESITE>"), TexteHtml::Echapper(site.TitreSite, TexteHtml::PageGeneree));
    cadre.replace(QStringLiteral("<MOTSCLES>"), TexteHtml::Echapper(site.MotsCles, TexteHtml::PageGeneree));
    cadre.replace(QStringLiteral("<DESCRIPTION>"), TexteHtml::Echapper(site.Description, TexteHtml::PageGeneree));
    // This address goes into a style rule, hence ChaineCss and not the HTML escaping used for
    // attributes.
    cadre.replace(QStringLiteral("<IMAGEFONDSITE>"),
                  ReglesFond::ImageDefinie(site.ImageExtFondSite)
                      ? ReglesFond::ChaineCss(AdresseDonnees(site.ImageExtFondSite))
                      : QString());
    // The cell colour is passed only when there is no category picture, as a coloured cell would
    // hide it.
    RemplissageCadre::DimensionsEtCouleurs(
        cadre, site, site.ImageFondCateg.isEmpty() ? WebStyle::ColorToHexa(site.CouleurCaseMenuCategories) : QString());
    // Empties the marks menuCategories did not fill, either for want of a picture or because the
    // position is outside 0 to 2.
    cadre.replace(QStringLiteral("<IMGFONDCATEG>"), QString());
    cadre.replace(QStringLiteral("<SOURCELOGO>"),
                  TexteHtml::Echapper(QUrl::fromLocalFile(ProgramFolder::Fichier(QStringLiteral("\\data\\logoOrvane.gif")))
                                          .toString(QUrl::FullyEncoded),
                                      TexteHtml::PageGeneree));
    cadre.replace(QStringLiteral("<COULEURLIENCATEG>"), WebStyle::ColorToHexa(site.CouleurLienMenuCategories));
    cadre.replace(QStringLiteral("<COULEURLIENDETAIL>"), WebStyle::ColorToHexa(site.CouleurLienMenuPages));
    // Placed near the end so that the replacements above do not reach into the site's own head
    // text.
    cadre.replace(QStringLiteral("<META_OV>"), Metas(site, projet));
    cadre.replace(QStringLiteral("<LINKSTYLE>"), TexteHtml::Echapper(FeuilleStylesMenus::Generer(site, true, QString()), TexteHtml::PageGeneree));
    return cadre;
}
