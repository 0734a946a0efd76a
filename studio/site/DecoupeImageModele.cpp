/*
 * Prepares and runs the cutting of one full-page model picture into a site's background pictures.
 * Preparer comes first: it fills an Arguments with paths, sizes and positions, and writes the
 * matching slice names and background position into the WebSite in memory. Decouper then passes
 * that Arguments to the image library unchanged. Neither method saves the site record.
 */
#include "studio/site/DecoupeImageModele.h"

#include "platform/image/ComposeursModele.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/site/PositionsMenus.h"
#include "studio/site/WebSite.h"
#include "webutils/CImageInfo.h"

#include <QFileInfo>

namespace {

// The extension's type code, compared as written: "JPG" or "jpeg" have none.
int32_t typeDe(const QString& extension)
{
    if (extension == QLatin1String("jpg"))
        return OrvaneImageLib::TypeJpeg;
    if (extension == QLatin1String("gif"))
        return OrvaneImageLib::TypeGif;
    if (extension == QLatin1String("png"))
        return OrvaneImageLib::TypePng;
    return OrvaneImageLib::TypeAutre;
}

} // namespace

DecoupeImageModele::Arguments DecoupeImageModele::Preparer(WebSite& site, const QString& extension,
                                                           const QString& donnees, const QString& chemin,
                                                           bool categories, bool pages, int32_t listeCategories,
                                                           int32_t listePages)
{
    Arguments a;
    a.Extension = extension;
    a.Donnees = donnees;
    a.Chemin = chemin;
    a.Type = typeDe(extension);
    // A stored position of -1 falls back on the one given by the list; the site's own value is
    // left as it is.
    a.PositionCategories = site.PositionMenuCategories == -1 ? listeCategories : site.PositionMenuCategories;
    a.PositionPages = site.PositionMenuPages == -1 ? listePages : site.PositionMenuPages;
    // A missing picture raises nothing here: its width and height just stay 0.
    if (QFileInfo(chemin).isFile()) {
        CImageInfo entete;
        entete.ReadImageInfo(chemin);
        a.Largeur = entete.Width();
        a.Hauteur = entete.Height();
    }

    const QString point = QStringLiteral(".") + extension;
    site.ImageFondSite = QStringLiteral("image_fond") + point;
    a.FondSite = donnees + site.ImageFondSite;

    // An absent menu loses its picture name in the site, and its output path and size stay unset
    // in the arguments.
    const auto menu = [&](bool present, int32_t position, int32_t taille, QString& propriete, QString& sortie,
                          const QString& radical) {
        if (!present) {
            propriete.clear();
            return;
        }
        propriete = radical + point;
        sortie = donnees + propriete;
        (position == 0 ? a.Haut : a.Cote) = taille;
    };
    // Categories go before pages because a later size overwrites an earlier one: with both menus
    // at position 0 and sizes 80 and 40, Haut ends at 40, Cote stays 0 and no corner picture is
    // named.
    menu(categories, a.PositionCategories, site.TailleMenuCategories, site.ImageFondCateg, a.BandeCategories,
         QStringLiteral("categ_fond"));
    menu(pages, a.PositionPages, site.TailleMenuPages, site.ImageFondPages, a.BandePages, QStringLiteral("pages_fond"));

    if (a.Haut > 0 && a.Cote > 0) {
        site.LogoSite = QStringLiteral("angle") + point;
        a.Angle = donnees + site.LogoSite;
    }

    // The record's own positions: a menu switched off stands nowhere.
    site.BackgroundPosition =
        PositionsMenus::PositionFondPourMenus(site.PositionMenuCategories, site.PositionMenuPages);
    // This reads the value assigned just above, so it has to come after it.
    a.Droite = site.BackgroundPosition == QLatin1String("right top") ? -1 : 0;
    return a;
}

void DecoupeImageModele::Decouper(const Arguments& a)
{
    OrvaneImageLib::OvxAllInWonderModele(a.Chemin, a.Type, a.Type, a.Cote, a.Haut, a.Largeur, a.Hauteur,
                                         a.PositionCategories, a.PositionPages, a.Cote, a.Haut, a.FondSite, a.Angle,
                                         a.BandeCategories, a.BandePages, 0, 0, 0, 0, a.Droite);
}
