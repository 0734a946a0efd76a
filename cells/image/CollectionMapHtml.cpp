// The HTML map block of an image: for the generated site and for the studio's preview.
#include "cells/image/CollectionMap.h"

#include "cells/AdressePage.h"
#include "cells/DossiersProjet.h"
#include "cells/GestionCriteres.h"
#include "cells/image/OutilsImage.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>


namespace {

// What closes an area whose link cannot be resolved: the tag, without a link.
const QString SansLien = QStringLiteral(">");

} // namespace

// Builds only the start of an area tag, shape and coordinates, and leaves it open. Exporter and
// Previsu append the link and the closing ">", so each of their branches must add exactly one
// ending.
QString CollectionMap::BaliseZone(const Map& zone) const
{
    // The far corner of a rectangle is reckoned in 64 bits: the sizes come from the project's rows
    // as they are, and no stored width or height may overflow it.
    const qint64 x = zone.Origine.x;
    const qint64 y = zone.Origine.y;
    // For a circle the origin is the centre, followed by the radius.
    if (zone.TypeMap == QLatin1String("cercle"))
        return QStringLiteral("<area shape=\"circle\" coords=\"%1,%2,%3\"").arg(x).arg(y).arg(zone.Rayon);
    if (zone.TypeMap == QLatin1String("rectangle"))
        return QStringLiteral("<area shape=\"rect\" coords=\"%1,%2,%3,%4\"")
            .arg(x)
            .arg(y)
            .arg(x + zone.Largeur)
            .arg(y + zone.Hauteur);
    // The first point is written again after the last, so the outline closes even for a list that
    // is still open: (12,40), (88,40), (50,90) gives "12,40,88,40,50,90,12,40". An empty list
    // gives empty coords.
    if (zone.TypeMap == QLatin1String("polygone")) {
        QStringList coords;
        const CollectionPoint& points = zone.Points();
        for (const PointMap& p : points)
            coords << QString::number(p.x) << QString::number(p.y);
        if (points.Count() > 0)
            coords << QString::number(points.Item(1).x) << QString::number(points.Item(1).y);
        return QStringLiteral("<area shape=\"polygon\" coords=\"") + coords.join(QLatin1Char(',')) + QLatin1Char('"');
    }
    // A type other than these three gets a tag with neither shape nor coordinates, still open like
    // the others.
    return QStringLiteral("<area");
}

// Goes through the areas in list order and chooses each link from typelien: empty for a typed
// address, "IMG" for a picture in a popup page, "FICH" for a file, anything else for a page.
// Besides returning the block it writes the popup pages and copies linked files as it goes.
QString CollectionMap::Exporter(bool Statique, bool& MustBeExported)
{
    // Either folder may come back empty. The copy or the popup page is then skipped, but the link
    // is still written.
    const QString autres = DossiersProjet::DossierSite(QStringLiteral("autres"));
    const QString pages = DossiersProjet::DossierSite(QStringLiteral("pages"));
    const AdressePage::Mode mode = AdressePage::ModeGeneration(Statique);
    WebUtils utils;

    {
        Recordset image;
        image.Open(QStringLiteral("Select Mustbeexported from Image where numimage = ?"), ConMap,
                   Recordset::LectureSeule, {numimage});
        // When the image has no row, MustBeExported keeps the value the caller passed in.
        if (!image.Eof())
            MustBeExported = Basic::CBool(image.Field("MustBeExported"));
    }

    QString bloc = QStringLiteral("<map name=\"map%1\">").arg(numimage);
    for (const auto& zone : m_maps) {
        bloc += BaliseZone(*zone);
        const QString source = DossiersProjet::FichierDonnees(zone->LienHREF);
        // The lower-case name serves for both the copied file and its address, so the two agree on
        // a server where case matters.
        const QString minuscule = zone->LienHREF.toLower();
        // An "IMG" or "FICH" area whose file is absent matches none of the linked cases and ends
        // in the last branch, without a link.
        const bool fichierPresent = !source.isEmpty() && QFileInfo(source).isFile();
        if (zone->typelien.isEmpty()) {
            bloc += QStringLiteral(" href = \"") + TexteHtml::Echapper(zone->LienHREF) + QStringLiteral("\" > ");
        } else if (zone->typelien == QLatin1String("IMG") && fichierPresent) {
            // The picture's size is read from the source file because the popup page is built with
            // it.
            CImageInfo info;
            info.ReadImageInfo(source);
            if (MustBeExported && !autres.isEmpty())
                FichierTexte::CopierSur(source, Chemin::Joindre(autres, minuscule));
            // The popup page is named after NumMap, so areas need distinct numbers to have
            // distinct pages: area 7 gets spreview_map_7.html.
            const QString nomPopup = QStringLiteral("spreview_map_%1.html").arg(zone->NumMap);
            if (!pages.isEmpty()) {
                // The popup page is written in the pages folder, hence the step up to reach
                // autres.
                const QString balise = QStringLiteral("<img border=\"0\" src= \"../autres/")
                    + TexteHtml::Echapper(minuscule)
                                       + QStringLiteral("\"/>");
                FichierTexte::Ecrire(Chemin::Joindre(pages, nomPopup),
                                     OutilsImage::PagePopupSite(balise, info.Width(), info.Height()));
            }
            bloc += QStringLiteral(" href=\"./") + utils.ChangeSlash(nomPopup) + QStringLiteral("\" target=\"_blank\">");
        } else if (zone->typelien == QLatin1String("FICH") && fichierPresent) {
            // The same copy rule as for a picture, but the link goes straight to the file, with no
            // popup page between.
            if (MustBeExported && !autres.isEmpty())
                FichierTexte::CopierSur(source, Chemin::Joindre(autres, minuscule));
            bloc += QStringLiteral(" href=\"../autres/") + TexteHtml::Echapper(minuscule)
                + QStringLiteral("\" target=\"_blank\">");
        } else if (zone->typelien != QLatin1String("IMG") && zone->typelien != QLatin1String("FICH")
                   && zone->numpage != -1) {
            const QString cible = zone->LinkWindows ? QStringLiteral("_blank") : QStringLiteral("_self");
            Recordset page;
            page.Open(QStringLiteral("select typepage from page where numpage = ?"), ConMap, Recordset::LectureSeule,
                      {zone->numpage});
            // A page with no row counts as an ordinary page.
            const bool intro = !page.Eof() && page.Field("typepage").toString() == QLatin1String("Introduction");
            page.Close();
            Recordset lignes;
            lignes.Open(QStringLiteral("Select count(*) as NbLigne from ligne where numpage = ?"), ConMap,
                        Recordset::LectureSeule, {zone->numpage});
            // A count query returns one row even when nothing matches, so the field is read
            // without testing Eof.
            const bool avecLignes = Basic::CLng(lignes.Field("NbLigne")) > 0;
            lignes.Close();
            QString adresse;
            QString cibleLien = cible;
            // A page without lines has no address of its own to build: the introduction leads to
            // the site's index, any other page to the non_dispo page with the extension of the
            // current mode.
            if (!avecLignes) {
                if (intro)
                    adresse = Statique ? QStringLiteral("../index.html") : QStringLiteral("../index.php");
                else
                    adresse = QStringLiteral("non_dispo") + AdressePage::Extension(mode);
                // In dynamic mode these two targets stay in the same window, even when LinkWindows
                // asked for a new one.
                if (!Statique)
                    cibleLien = QStringLiteral("_self");
            } else {
                // Dynamic generation writes sub-pages as files of their own too: the suffix stays.
                adresse = AdressePage::Construire(mode, intro, zone->numpage,
                                                  AdressePage::SousPage(zone->numpage, zone->numligne, *ConMap),
                                                  zone->numligne);
            }
            bloc += QStringLiteral(" href=\"") + adresse + QStringLiteral("\" target=\"") + cibleLien
                    + QStringLiteral("\">");
        } else {
            // Reached by a picture or file link whose file is absent, and by a page link whose
            // numpage is -1.
            bloc += SansLien;
        }
    }
    return bloc + QStringLiteral("</map>");
}

// Follows the same order of cases as Exporter, so a change to one usually concerns the other. Here
// the links point to local files or to "page=..." addresses, popup pages go to the temporary
// folder, and no linked file is copied.
QString CollectionMap::Previsu()
{
    WebUtils utils;
    const QString temp = GestionCriteres::RepertoireTemp();
    QString bloc = QStringLiteral("<map name=\"map%1\">").arg(numimage);
    for (const auto& zone : m_maps) {
        bloc += BaliseZone(*zone);
        const QString source = DossiersProjet::FichierDonnees(zone->LienHREF);
        const bool fichierPresent = !source.isEmpty() && QFileInfo(source).isFile();
        if (zone->typelien.isEmpty()) {
            bloc += QStringLiteral(" href = \"") + TexteHtml::Echapper(zone->LienHREF) + QStringLiteral("\" > ");
        } else if (zone->typelien == QLatin1String("IMG") && fichierPresent) {
            CImageInfo info;
            info.ReadImageInfo(source);
            // The full path is kept, since it is both where the page is written and what the link
            // must open.
            const QString popup = Chemin::Joindre(temp, QStringLiteral("spreview_map_%1.html").arg(zone->NumMap));
            const QString balise = QStringLiteral("<img border=\"0\" src= \"") + TexteHtml::Echapper(AdresseLocale(source))
                                   + QStringLiteral("\"/>");
            FichierTexte::Ecrire(popup, OutilsImage::PagePopupSite(balise, info.Width(), info.Height()));
            bloc += QStringLiteral(" href=\"") + TexteHtml::Echapper(AdresseLocale(popup))
                    + QStringLiteral("\" target=\"_blank\">");
        } else if (zone->typelien == QLatin1String("FICH") && fichierPresent) {
            bloc += QStringLiteral(" href=\"") + TexteHtml::Echapper(AdresseLocale(source))
                    + QStringLiteral("\" target=\"_blank\">");
        } else if (zone->typelien != QLatin1String("IMG") && zone->typelien != QLatin1String("FICH")
                   && zone->numpage != -1) {
            Recordset categorie;
            categorie.Open(QStringLiteral("Select * from categorie where libellecategorie = ?"), ConMap,
                           Recordset::LectureSeule, {zone->typelien});
            // For a page link typelien holds the category's label. Without a matching category
            // there is no number to put in the address, so the tag is closed here and the rest of
            // the branch skipped.
            if (categorie.Eof()) {
                bloc += SansLien;
                continue;
            }
            const int32_t numCategorie = Basic::CLng(categorie.Field("NumCategorie"));
            Recordset page;
            page.Open(QStringLiteral("select pagepopup from page where numpage = ?"), ConMap, Recordset::LectureSeule,
                      {zone->numpage});
            // A null Pagepopup counts as false, and so does a page that has no row.
            const bool popup = !page.Eof() && Basic::CBool(Basic::Nz(page.Field("Pagepopup"), false));
            if (popup)
                bloc += QStringLiteral(" href=\"")
                        + TexteHtml::Echapper(AdresseLocale(Chemin::Joindre(temp, QStringLiteral("spage_%1.html")
                                                                                            .arg(zone->numpage))))
                        + QStringLiteral("\" target=\"_blank\">");
            else if (zone->numligne == -1)
                bloc += QStringLiteral(" href=\"page=%1&nomcateg=%2\">").arg(zone->numpage).arg(numCategorie);
            else
                bloc += QStringLiteral(" href=\"page=%1&nomcateg=%2&spage=%3&ligne=.html#%4\">")
                            .arg(zone->numpage)
                            .arg(numCategorie)
                            .arg(utils.IndiceLienPage(zone->numpage, zone->numligne, *ConMap))
                            .arg(zone->numligne);
        } else {
            bloc += SansLien;
        }
    }
    return bloc + QStringLiteral("</map>");
}
