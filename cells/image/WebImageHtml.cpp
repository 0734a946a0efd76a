// The image's HTML: the fragment of a generated page (Exporter) and of the preview (Previsu).
#include "cells/image/WebImage.h"

#include "cells/AdressePage.h"
#include "cells/DossiersProjet.h"
#include "cells/GestionCriteres.h"
#include "cells/image/CollectionMap.h"
#include "cells/image/OutilsImage.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "style/WebStyle.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>

using TexteHtml::ChaineScript;

namespace {

// Leaves a table, a row and a cell open. balisePhoto closes the cell and the row; Exporter and
// Previsu close the table after the description's row.
const QString DebutFragment = QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td>");
// Ends with the bracket that closes the tag, so it has to come last, after the class attribute.
const QString LienRetour = QStringLiteral("href=\"javascript:history.back()\" target=\"_self\">");

// The close of what a description's opening (a link or a paragraph) left open.
QString fermer(const QString& ouverture)
{
    // The first characters of the opening decide: a paragraph gets its own end tag, and any other
    // non-empty opening is taken for a link. An empty opening must give an empty close, or the
    // fragment would hold an end tag without a start.
    if (ouverture.isEmpty())
        return QString();
    return ouverture.startsWith(QLatin1String("<p")) ? QStringLiteral("</p>") : QStringLiteral("</a>");
}

bool fichierPresent(const QString& chemin)
{
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

// The enlarged picture: the one chosen on disk while it is pending, else the stored one.
QString grandeImage(const WebImage& image)
{
    // Makes no check that the file exists; callers pass the result to fichierPresent before they
    // read its size.
    return image.CheminGrandeImage.isEmpty() ? DossiersProjet::FichierDonnees(image.GrandeImage)
                                             : Chemin::Normaliser(image.CheminGrandeImage);
}

// The opening of the picture's link to the address typed for it (`classe`: the link's class
// attribute), else of the link back to the previous page, with the description as its text;
// empty when the picture has neither.
QString lienAdresseOuRetour(const WebImage& image, const QString& classe, const QString& cible)
{
    // Any kind of link would pass this test. Exporter and Previsu therefore call this last, after
    // page links and the kinds that have their own branch.
    if (!image.autrelien.isEmpty())
        return QStringLiteral("<a class=") + classe + QStringLiteral(" href=\"")
            + TexteHtml::Echapper(image.GrandeImage)
               + QStringLiteral("\" target=\"") + cible + QStringLiteral("\">");
    // The description becomes part of the link's text here, ahead of the picture, and is also
    // written in its own row below.
    if (image.numlienimage == -2)
        return QStringLiteral("<a class=\"LienTexte\" ") + LienRetour + image.descriptifimage;
    return QString();
}

// The picture's tag at `src` (already an attribute value), the link closed when one is open, and
// the end of the picture's row.
QString balisePhoto(const WebImage& image, const QString& src, bool ouvert)
{
    QString balise = QStringLiteral("<img alt=\"\" src=\"") + src + QLatin1Char('"');
    // The name must agree with the map that CollectionMap writes ahead of the picture; image 7
    // asks for map7.
    if (image.autrelien == QLatin1String("map"))
        balise += QStringLiteral(" ismap usemap=\"#map%1\"").arg(image.numimage);
    // Only 0 by 0 counts as an unknown size, and the browser then uses the picture's own. If one
    // of the two is set, both attributes are written.
    if (image.largeurimage != 0 || image.hauteurimage != 0)
        balise += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(image.largeurimage).arg(image.hauteurimage);
    balise += QStringLiteral(" border=\"0\" title=\"") + TexteHtml::Echapper(image.descriptifimage)
        + QStringLiteral("\"/>");
    // The flag has to tell whether the caller really wrote a link: a wrong value leaves one open
    // or closes one that was never opened.
    if (ouvert)
        balise += QStringLiteral("</a>");
    return balise + QStringLiteral("</td></tr>");
}

} // namespace

bool WebImage::LienOuvert() const
{
    return numlienimage >= 0 || numlienimage == -2
           || (numlienimage == -1 && !autrelien.isEmpty() && autrelien != QLatin1String("map"));
}

// Asks AdressePage which record the line hands on. Its own record gives a fixed number on both
// sides. The current record is known on the site only when the page runs, so PHP is written there,
// while the preview takes it from m_produitPrevisu, which Previsu sets beforehand.
QString WebImage::ProduitCourant(int32_t numligne, bool site)
{
    const AdressePage::EnregistrementLie lie = AdressePage::Enregistrement(numlienimage, numligne, *ConnexionImage);
    // On the site this is the start of the query; in the preview it follows parameters already in
    // the address. Record 5 gives ?NumProdCourant=5 or &NumProdCourant=5.
    const QString prefixe = site ? QStringLiteral("?NumProdCourant=") : QStringLiteral("&NumProdCourant=");
    switch (lie.sorte) {
    case AdressePage::EnregistrementLie::Propre:
        return prefixe + QString::number(lie.numero);
    case AdressePage::EnregistrementLie::Courant:
        if (site)
            return prefixe + AdressePage::EnregistrementCourantPhp();
        // -1 means the preview shows the line for no record, so there is nothing to hand on.
        return m_produitPrevisu == -1 ? QString() : prefixe + QString::number(m_produitPrevisu);
    case AdressePage::EnregistrementLie::Aucun:
        break;
    }
    return QString();
}

QString WebImage::LienPageSite(bool Statique, int32_t numligne, bool description)
{
    // The description's link ignores LinkWindows and stays in the same window; only the picture's
    // link can open a new one.
    const QString cible = description || !LinkWindows ? QStringLiteral("_self") : QStringLiteral("_blank");
    bool intro = false;
    if (!description) {
        Recordset page;
        page.Open(QStringLiteral("select typepage from page where numpage = ?"), ConnexionImage,
                  Recordset::LectureSeule, {numlienimage});
        // Looked up for the picture's link only. A page number without a row counts as an ordinary
        // page.
        intro = !page.Eof() && page.Field("typepage").toString() == QLatin1String("Introduction");
    }
    // A static page cannot work out a record when it is shown, so its address carries none and
    // ProduitCourant is not asked.
    const QString produit = Statique ? QString() : ProduitCourant(numligne, true);
    const int32_t k = Basic::CInt(double(AdressePage::SousPage(numlienimage, numLienLigne, *ConnexionImage)));
    return QStringLiteral("<a class=<$LIEN$> href=\"")
           + AdressePage::Construire(AdressePage::ModeGeneration(Statique), intro, numlienimage, k, numLienLigne, produit)
           + QStringLiteral("\" target=\"") + cible + QStringLiteral("\">");
}

// Writes the page that the picture's link opens, spreview_7.html for image 7. The size is measured
// on the stored file, but the tag points at the copy ExporterFichier puts into img, as seen from
// the pages folder.
void WebImage::EcrirePopupSite()
{
    const QString pages = DossiersProjet::DossierSite(QStringLiteral("pages"));
    if (pages.isEmpty())
        return;
    const QString popup = Chemin::Joindre(pages, QStringLiteral("spreview_%1.html").arg(numimage));
    const QString grande = DossiersProjet::FichierDonnees(GrandeImage);
    QString contenu;
    if (fichierPresent(grande)) {
        CImageInfo info;
        info.ReadImageInfo(grande);
        const QString balise = QStringLiteral("<img alt=\"\" border=\"0\" src= \"../img/")
                               + TexteHtml::Echapper(GrandeImage.toLower()) + QStringLiteral("\"/>");
        contenu = OutilsImage::PagePopupSite(balise, info.Width(), info.Height());
    }
    // Written even when the picture is missing, then with empty content: the link still finds a
    // page, and a popup from an earlier export does not go on showing an old picture.
    FichierTexte::Ecrire(popup, contenu);
}

// The order of the tests is the order of precedence: a page link wins, then the return link, and
// autrelien decides only when numlienimage is -1. An empty result means no tag at all, which
// fermer matches by closing nothing; an image without any link gets a paragraph.
QString WebImage::LienDescriptionSite(bool Statique, int32_t numligne)
{
    if (numlienimage >= 0)
        return LienPageSite(Statique, numligne, true);
    if (numlienimage < -1)
        return QStringLiteral("<a class=<$LIEN$> ") + LienRetour;
    if (autrelien == QLatin1String("agrandie")) {
        const QString grande = grandeImage(*this);
        // openwin needs the width and height, so a picture that is missing or has no usable size
        // leaves the description as plain text.
        if (!fichierPresent(grande))
            return QString();
        CImageInfo info;
        info.ReadImageInfo(grande);
        if (info.Width() <= 0 || info.Height() <= 0)
            return QString();
        // Two layers of quoting: ChaineScript for the name inside the script's string, then
        // Echapper for the whole call inside the attribute. They cannot change places, because the
        // browser decodes the attribute before it runs the script.
        return QStringLiteral("<a class=<$LIEN$> href= # onclick=\"")
               + TexteHtml::Echapper(QStringLiteral("openwin ('../img/") + ChaineScript(GrandeImage.toLower())
                          + QStringLiteral("',%1,%2)").arg(info.Width()).arg(info.Height()))
               + QStringLiteral("\">");
    }
    // With a map the areas carry the links, so the description has neither link nor paragraph.
    if (autrelien == QLatin1String("map"))
        return QString();
    if (autrelien == QLatin1String("file"))
        return QStringLiteral("<a class=<$LIEN$> href= \"../autres/") + TexteHtml::Echapper(GrandeImage.toLower())
               + QStringLiteral("\">");
    if (autrelien == QLatin1String("forum"))
        return QStringLiteral("<a class=<$LIEN$> href=\"./forum/default.php\" target=\"_self\">");
    if (!autrelien.isEmpty())
        return QStringLiteral("<a class=<$LIEN$> href=\"") + TexteHtml::Echapper(GrandeImage.toLower())
               + QStringLiteral("\" target=\"_blank\">");
    return QStringLiteral("<p class=normal>");
}

// Copies the files, then builds the table in order: the picture's link, the picture, the
// description with a link of its own. Whatever is opened ahead of the picture has to be reported
// in ouvert, since balisePhoto closes it.
QString WebImage::Exporter(bool Statique, int32_t numligne)
{
    const QString cible = LinkWindows ? QStringLiteral("_blank") : QStringLiteral("_self");
    QString fragment = DebutFragment;
    try {
        ExporterFichier();
    } catch (const Erreur&) {
        // The fragment is written even when a file could not be copied.
    }

    bool ouvert = false;
    // Tests for a page only. The return link, -2, is reached in the last branch, and only when
    // autrelien is empty.
    if (numlienimage >= 0) {
        fragment += LienPageSite(Statique, numligne, false);
        ouvert = true;
    } else if (autrelien == QLatin1String("agrandie")) {
        try {
            EcrirePopupSite();
        } catch (const Erreur&) {
            // The link stays even when its popup page could not be written.
        }
        fragment += QStringLiteral("<a class=<$LIEN$> href=\"./")
                    + WebUtils().ChangeSlash(QStringLiteral("spreview_%1.html").arg(numimage))
                    + QStringLiteral("\" target=\"_blank\">");
        ouvert = true;
    } else if (autrelien == QLatin1String("map")) {
        CollectionMap carte;
        carte.Ouvrir(numimage, ConnexionImage, QString(), false);
        // A local copy is handed over, so the object's own flag stays as it is whatever the map's
        // export does with it.
        bool exporter = MustBeExported;
        fragment += carte.Exporter(Statique, exporter);
    } else if (autrelien == QLatin1String("file")) {
        fragment += QStringLiteral("<a class=<$LIEN$> href= \"../autres/") + TexteHtml::Echapper(GrandeImage.toLower())
                    + QStringLiteral("\">");
        ouvert = true;
    } else if (autrelien == QLatin1String("forum")) {
        fragment += QStringLiteral("<a class=<$LIEN$> href=\"./forum/default.php\" target=\"") + cible
                    + QStringLiteral("\">");
        ouvert = true;
    } else {
        const QString lien = lienAdresseOuRetour(*this, QStringLiteral("<$LIEN$>"), cible);
        fragment += lien;
        // The returned text decides: an image with neither address nor return link gives an empty
        // one, and nothing is then closed after the picture.
        ouvert = !lien.isEmpty();
    }

    fragment += balisePhoto(*this, QStringLiteral("../img/") + TexteHtml::Echapper(nomimage.toLower()), ouvert);

    if (!descriptifimage.isEmpty()) {
        fragment += QStringLiteral("<tr><td width=\"100%\" align=\"center\">");
        QString ouverture;
        try {
            ouverture = LienDescriptionSite(Statique, numligne);
        } catch (const Erreur&) {
            // The error is absorbed for an enlarged picture without a page link; for every other
            // kind it goes on to the caller.
            if (numlienimage >= 0 || autrelien != QLatin1String("agrandie"))
                throw;
            // A missing enlarged picture leaves the description without its link.
        }
        fragment += ouverture;
        if (AfficheDescriptif)
            fragment += descriptifimage;
        fragment += fermer(ouverture);
        fragment += QStringLiteral("</td></tr>");
    }
    return fragment + QStringLiteral("</table>");
}

// --- Preview ---------------------------------------------------------------------------------

QString WebImage::LienPagePrevisu(int32_t numligne, bool description)
{
    // The address takes one of two shapes. A popup page or a new window gets the local file
    // spage_<n>.html in the temporary folder; a link that stays in the same window gets a
    // parameter address with page, category and sub-page.
    const QString cible = description || !LinkWindows ? QStringLiteral("_self") : QStringLiteral("_blank");
    const QString produit = ProduitCourant(numligne, false);
    Recordset categorie;
    categorie.Open(QStringLiteral("Select * from categorie where libellecategorie = ?"), ConnexionImage,
                   Recordset::LectureSeule, {TypeLienimage});
    // TypeLienimage is the label read from the linked page at loading. If no category bears it, no
    // address can be built, and the empty result tells the callers that no link was opened.
    if (categorie.Eof())
        return QString();
    const int32_t c = Basic::CLng(categorie.Field("numCategorie"));
    const QString temp = GestionCriteres::RepertoireTemp();
    if (!description) {
        Recordset page;
        page.Open(QStringLiteral("select pagepopup from page where numpage = ?"), ConnexionImage,
                  Recordset::LectureSeule, {numlienimage});
        // Tested for the picture only; the description's link to a popup page goes on to the
        // ordinary forms below. A null Pagepopup counts as no popup.
        if (!page.Eof() && Basic::CBool(Basic::Nz(page.Field("Pagepopup"), false)))
            return QStringLiteral("<a class=\"lien\" href=\"")
                   + TexteHtml::Echapper(AdresseLocale(Chemin::Joindre(temp, QStringLiteral("spage_%1.html").arg(numlienimage))))
                   + QStringLiteral("\" target=\"") + cible + QStringLiteral("\">");
    }
    const QString alt = description ? QString() : QStringLiteral(" alt=\"\"");
    if (numLienLigne != -1) {
        const int32_t k = WebUtils().IndiceLienPage(numlienimage, numLienLigne, *ConnexionImage);
        return QStringLiteral("<a class=\"lien\" href=\"page=%1&nomcateg=%2&spage=%3%4&ligne=.html#%5\"")
                   .arg(numlienimage)
                   .arg(c)
                   .arg(k)
                   .arg(produit)
                   .arg(numLienLigne)
               + alt + QStringLiteral(" target=\"") + cible + QStringLiteral("\">");
    }
    // Reached only without a target line, and never for a description, whose target is always the
    // same window.
    if (cible == QLatin1String("_blank"))
        return QStringLiteral("<a class=\"lien\" href=\"")
               + TexteHtml::Echapper(AdresseLocale(Chemin::Joindre(temp, QStringLiteral("spage_%1.html").arg(numlienimage))))
               + QStringLiteral("\" alt=\"\" target=\"_blank\"> ");
    return QStringLiteral("<a class=\"lien\" href=\"page=%1&nomcateg=%2&spage=0%3\"").arg(numlienimage).arg(c).arg(produit)
           + alt + QStringLiteral(" target=\"_self\">");
}

// Differs from the site's popup in two ways: a picture still pending is shown from where it is,
// and the tag holds its full local address, as nothing is copied for the preview.
void WebImage::EcrirePopupPrevisu()
{
    const QString popup = Chemin::Joindre(GestionCriteres::RepertoireTemp(), QStringLiteral("spreview_%1.html").arg(numimage));
    const QString grande = grandeImage(*this);
    QString contenu;
    if (fichierPresent(grande)) {
        CImageInfo info;
        info.ReadImageInfo(grande);
        // The script asks for the picture's size plus 50 pixels each way, limits it to the screen
        // less 50, then centres the window. A picture of 800 by 600 asks for 850 by 650; on a
        // screen of 800 by 600 it gets 750 by 550.
        contenu = QStringLiteral("<html><body><a href=\"javascript:window.close()\"><img border=\"0\" alt=\"\" src= \"")
                  + TexteHtml::Echapper(AdresseLocale(grande))
                  + QStringLiteral("\"/></a><script language=\"javascript\">function redimform(f, w, h)   {if "
                                   "(w>screen.width-50) w=screen.width-50; if (h>screen.height-50) "
                                   "h=screen.height-50;  f.resizeTo(w,h); "
                                   "f.moveTo((screen.width-w)/2,(screen.height-h)/2);}redimform(this,")
                  + QString::number(info.Width() + 50) + QLatin1Char(',') + QString::number(info.Height() + 50)
                  + QStringLiteral(");</script></body></html>");
    }
    // As on the site, a missing picture still gives a page, an empty one, which replaces any
    // earlier popup of this image.
    FichierTexte::Ecrire(popup, contenu);
}

// Follows the same precedence as LienDescriptionSite, with local file addresses in place of the
// site's folders.
QString WebImage::LienDescriptionPrevisu(int32_t numligne)
{
    if (numlienimage >= 0)
        return LienPagePrevisu(numligne, true);
    if (numlienimage < -1)
        return QStringLiteral("<a class=\"lien\" ") + LienRetour;
    if (autrelien == QLatin1String("agrandie")) {
        const QString grande = grandeImage(*this);
        if (!fichierPresent(grande))
            return QString();
        // The size is not tested here as it is for the site, so a picture that cannot be measured
        // still gets its link.
        CImageInfo info;
        info.ReadImageInfo(grande);
        return QStringLiteral("<a class=\"lien\" href=\"")
               + TexteHtml::Echapper(QStringLiteral("javascript:openwin ('") + ChaineScript(AdresseLocale(grande))
                          + QStringLiteral("',%1,%2)").arg(info.Width()).arg(info.Height()))
               + QStringLiteral("\">");
    }
    if (autrelien == QLatin1String("map"))
        return QString();
    // While the document is pending its chosen path is used, as the data folder does not hold it
    // yet.
    if (autrelien == QLatin1String("file"))
        return QStringLiteral("<a class=\"lien\" href= \"")
               + TexteHtml::Echapper(AdresseLocale(CheminGrandeImage.isEmpty() ? DossiersProjet::FichierDonnees(GrandeImage)
                                                                                 : CheminGrandeImage))
               + QStringLiteral("\">");
    if (!autrelien.isEmpty())
        return QStringLiteral("<a class=\"lien\" href=\"") + TexteHtml::Echapper(GrandeImage)
            + QStringLiteral("\" target=\"_blank\">");
    return QStringLiteral("<p class=normal>");
}

QString WebImage::Previsu(int32_t numligne, int32_t numproduit)
{
    // Must be set before any link is built: ProduitCourant reads the record from this member and
    // does not receive it as a parameter.
    m_produitPrevisu = numproduit;
    const QString cible = LinkWindows ? QStringLiteral("_blank") : QStringLiteral("_self");
    QString fragment = DebutFragment;
    bool ouvert = false;
    if (numlienimage >= 0) {
        const QString lien = LienPagePrevisu(numligne, false);
        fragment += lien;
        // Unlike LienPageSite, LienPagePrevisu can return nothing, so the text decides and not
        // numlienimage; a fixed true would close a link that was never opened.
        ouvert = !lien.isEmpty();
    } else if (autrelien == QLatin1String("agrandie")) {
        // Not caught here as it is in Exporter: a popup that cannot be written ends the preview
        // with the error.
        EcrirePopupPrevisu();
        fragment += QStringLiteral("<a href=\"")
                    + TexteHtml::Echapper(AdresseLocale(
                        Chemin::Joindre(GestionCriteres::RepertoireTemp(), QStringLiteral("spreview_%1.html").arg(numimage))))
                    + QStringLiteral("\" target=\"_blank\">");
        ouvert = true;
    } else if (autrelien == QLatin1String("map")) {
        CollectionMap carte;
        carte.Ouvrir(numimage, ConnexionImage, QString(), false);
        fragment += carte.Previsu();
    } else if (autrelien == QLatin1String("file")) {
        if (!CheminGrandeImage.isEmpty())
            fragment += QStringLiteral("<a href= \"") + TexteHtml::Echapper(AdresseLocale(CheminGrandeImage))
                        + QStringLiteral("\" >");
        else
            fragment += QStringLiteral("<a href= \"")
                        + TexteHtml::Echapper(AdresseLocale(DossiersProjet::FichierDonnees(GrandeImage)))
                        + QStringLiteral("\">");
        ouvert = true;
    } else {
        const QString lien = lienAdresseOuRetour(*this, QStringLiteral("\"lien\""), cible);
        fragment += lien;
        ouvert = !lien.isEmpty();
    }

    // A pending picture is shown from its chosen path, so the preview is right before the project
    // is saved.
    const QString image = cheminimage.isEmpty() ? Chemin::Joindre(DossiersProjet::DossierDonnees(), nomimage) : cheminimage;
    fragment += balisePhoto(*this, TexteHtml::Echapper(AdresseLocale(image)), ouvert);

    QString style;
    if (!descriptifimage.isEmpty()) {
        fragment += QStringLiteral("<tr><td width=\"100%\" align=\"center\">");
        const QString ouverture = LienDescriptionPrevisu(numligne);
        fragment += ouverture;
        if (AfficheDescriptif) {
            // -1 leaves the description bare. Otherwise the style is renamed after the image,
            // liendesc7 for image 7, so that images on the same page do not share a class. The
            // name is set before GenererStyle so that the generated rule and the font tag agree.
            if (StyleDescriptif != -1) {
                WebStyle webStyle;
                webStyle.Ouvrir(StyleDescriptif, ConnexionImage);
                webStyle.IsLink = false;
                webStyle.StyleName = QStringLiteral("liendesc%1").arg(numimage);
                style = webStyle.GenererStyle(false);
                fragment += QStringLiteral("<font class=\"") + webStyle.StyleName + QStringLiteral("\">")
                            + descriptifimage + QStringLiteral("</font>");
            } else {
                fragment += descriptifimage;
            }
        }
        fragment += fermer(ouverture);
        fragment += QStringLiteral("</td></tr>");
    }
    fragment += QStringLiteral("</table>");
    // The rules go ahead of the finished table, and only when a style was generated; without one
    // the fragment starts with the table itself.
    if (!style.isEmpty())
        fragment = QStringLiteral("<style>") + style + QStringLiteral("\r\n</style>") + fragment;
    return fragment;
}
