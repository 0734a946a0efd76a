/*
 * Produces the HTML of a text for the preview inside the editor. Previsu neutralises the body's
 * directives, picks the record to show, then loads each link row into the object's own link
 * members, where lienPrevisu reads them to build the attribute that replaces the placeholder.
 * Field markers are filled last, if a fill is installed. Most steps run in their own Essayer, so a
 * failing link or query still leaves a text to display. The link members are borrowed during this
 * work and put back at the end.
 */
#include "cells/texte/WebTexte.h"

#include "cells/AdressePage.h"
#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/GestionCriteres.h"
#include "cells/TablesDonnees.h"
#include "cells/texte/OutilsTexte.h"
#include "cells/texte/RemplissageCriteres.h"
#include "platform/base/Basic.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>

using namespace OutilsTexte;

namespace {

// Writes a page that shows one image and resizes its own window around it. A 400 by 300 image asks
// for 450 by 350, which the script then limits to the screen size less 50. The caller supplies the
// closing markup in fin.
QString pagePopup(const QString& image, const QString& adresse, const QString& fin)
{
    CImageInfo info;
    info.ReadImageInfo(image);
    return QStringLiteral("<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0>"
                          "<img border=\"0\" src= \"")
           + TexteHtml::Echapper(adresse, TexteHtml::Adresse)
           + QStringLiteral("\"/><script language=\"javascript\">function redimform(f, w, h)   {if "
                            "(w>screen.width-50) w=screen.width-50; if (h>screen.height-50) h=screen.height-50;  "
                            "f.resizeTo(w,h); f.moveTo((screen.width-w)/2,(screen.height-h)/2);}redimform(this,")
           + QString::number(info.Width() + 50) + QLatin1Char(',') + QString::number(info.Height() + 50) + fin;
}

// A page that shows the record its link names (its Produits row holds -1) shows, when it is
// previewed alone, the table's first record; a catalogue's model line, which every record
// shows, keeps the column names. -1 when there is none.
int32_t enregistrementDeLaPage(Connexion& con, int32_t numligne, int32_t table)
{
    Recordset rs;
    // Both values come from subqueries, so one row is returned even when the tables are empty;
    // with no record in the table, Premier falls back to -1.
    rs.Open(QStringLiteral("select (select count(*) from Produits where NumLigne = ?) as ModeleCatalogue, "
                           "(select min(num) from [") + TablesDonnees::NomTable(table) + QStringLiteral("]) as Premier"),
            &con, Recordset::LectureSeule, {numligne});
    if (rs.Eof() || rs.Entier("ModeleCatalogue", 0) > 0)
        return -1;
    return rs.Entier("Premier", -1);
}

} // namespace

QString WebTexte::Previsu(const ParametresPrevisu& p)
{
    return Previsu(p.numligne, p.numproduit);
}

QString WebTexte::Previsu(int32_t numligne, int32_t numproduit)
{
    // The loop below overwrites these members with each link row and then empties them, so the
    // caller's values are kept aside.
    const int32_t gardeLien = numlien;
    const int32_t gardeLigne = numLienLigne;
    const QString gardeChemin = CheminAutreLien;
    const QString gardeFichier = FileAutreLien;
    const QString gardeAdresse = autrelien;
    m_ligneCourante = numligne;

    // Shown as the site shows it: the body's server directives as text.
    QString corps = sansDirectives(ContenuRTF);
    ReplaceAccent(corps);
    int32_t enregistrement = -1;
    if (NumTableCritere >= 0) {
        // The record given by the caller wins: with numproduit 7 no search is made. With -1 the
        // line is searched, and if that fails or finds nothing, the first record of the table is
        // tried. It can still be -1 when the fill receives it.
        enregistrement = numproduit;
        if (numproduit == -1)
            Essayer([&] { enregistrement = GestionCriteres::RechercheNumTable(*ConnexionTexte, numligne); });
        if (enregistrement == -1)
            Essayer([&] { enregistrement = enregistrementDeLaPage(*ConnexionTexte, numligne, NumTableCritere); });
    }

    QList<int32_t> numeros;
    Essayer([&] { Liens().LireNumeros(false, numeros); });
    for (const int32_t n : numeros) {
        Essayer([&] {
            Recordset rs;
            rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), ConnexionTexte, Recordset::LectureSeule,
                    {n});
            if (!rs.Eof())
                LiensObjet::Lire(rs, *this);
        });
        // A row whose placeholder has left the body is Enregistrer's to remove.
        if (contientLien(corps, n)) {
            // A link that cannot be made loses its address rather than keep a placeholder.
            QString remplacement;
            Essayer([&] { remplacement = lienPrevisu(numligne, numproduit, n); });
            corps.replace(attributLien(n), remplacement);
        }
        // Cleared so that the values of one link cannot pass to the next.
        viderChampsLien();
    }

    // With no fill installed the markers are shown as typed.
    RemplissageCriteres* remplissage = RemplissageCriteres::Courant();
    if (NumTableCritere >= 0 && remplissage) {
        Essayer([&] { RemplacerValParNumCritereChaine(corps); });
        // If the fill throws, the assignment does not take place: corps keeps its text and the
        // step after it still runs.
        Essayer([&] { corps = remplissage->RemplacerValeurCritere(*this, corps, NumTableCritere, enregistrement); });
        Essayer([&] { RemplacerNumParValCritereChaine(corps); });
    }

    numlien = gardeLien;
    numLienLigne = gardeLigne;
    CheminAutreLien = gardeChemin;
    FileAutreLien = gardeFichier;
    autrelien = gardeAdresse;
    return corps;
}

// Returns the whole attribute text, target included, for the link now held in the members, so it
// must be called between the reading of the row and viderChampsLien. The first case that applies
// wins: typed address, image, other file, back link, then page.
QString WebTexte::lienPrevisu(int32_t numligne, int32_t numproduit, int32_t lien)
{
    const QString projet = FichiersTemporairesObjet::DossierProjet();
    if (!projet.isEmpty())
        DossiersProjet::CreerDossier(projet);
    const QString t = LinkWindows ? QStringLiteral("_blank") : QStringLiteral("_self");
    const QString w = LinkWindows ? QStringLiteral("1") : QStringLiteral("0");
    const QString tlp = TexteLienPage;

    if (!autrelien.isEmpty())
        return QStringLiteral("href=\"") + TexteHtml::Echapper(autrelien, TexteHtml::Adresse)
            + QStringLiteral("\" target=\"") + t
               + QStringLiteral("\" ") + tlp;
    if (!FileAutreLien.isEmpty() && estImage(FileAutreLien)) {
        // The text and link numbers keep popups apart: link 5 of text 12 gives
        // spreview_txt12_5.html.
        const QString popup = GestionCriteres::RepertoireTemp() + QStringLiteral("spreview_txt")
                              + QString::number(NumTexte) + QLatin1Char('_') + QString::number(lien)
                              + QStringLiteral(".html");
        QString page;
        // Sauvegarder clears the source path when it processes a link. While the path is set the
        // image is read from there, afterwards from the data folder.
        if (!CheminAutreLien.isEmpty()) {
            const QString source = Chemin::Normaliser(CheminAutreLien);
            if (QFileInfo(source).isFile())
                page = pagePopup(source, AdresseLocale(source), QStringLiteral(");</script></body></html>"));
        } else if (!Chemin::ContientSeparateur(FileAutreLien)) {
            const QString image = Chemin::Resoudre(DossiersProjet::DossierDonneesExige(), FileAutreLien);
            if (QFileInfo(image).isFile())
                page = pagePopup(image, AdresseLocale(image), QStringLiteral(");</script></a></body></html>"));
        }
        // Written even when no image was found, so the link opens an empty page instead of a
        // missing file.
        FichierTexte::Ecrire(popup, page);
        return QStringLiteral("href=\"") + AdresseLocale(popup) + QStringLiteral("\" target=\"_blank\" ");
    }
    if (!FileAutreLien.isEmpty() && !CheminAutreLien.isEmpty())
        return QStringLiteral("href=\"") + TexteHtml::Echapper(AdresseLocale(CheminAutreLien), TexteHtml::Adresse)
            + QStringLiteral("\" target=\"")
               + t + QStringLiteral("\" ") + tlp;
    if (!FileAutreLien.isEmpty())
        return QStringLiteral("href=\"")
            + TexteHtml::Echapper(AdresseLocale(Chemin::Joindre(DossiersProjet::DossierDonneesExige(), FileAutreLien)), TexteHtml::Adresse)
               + QStringLiteral("\" target=\"") + t + QLatin1Char('"') + tlp;
    if (numlien == -2)
        return QStringLiteral("href=\"javascript:history.back()\" target=\"") + t + QLatin1Char('"') + tlp;
    // An empty result removes the attribute altogether, where the export leaves an empty address.
    if (numlien < 0)
        return QString();

    // A page of the site: the query string that the preview windows read.
    const int32_t page = numlien;
    const int32_t ligne = numLienLigne;
    const QString produitDonne =
        numproduit == -1 ? QString() : QStringLiteral("&NumProdCourant=") + QString::number(numproduit);
    QString s;
    // Without a line, the given record is passed on. With one, the target page decides: its own
    // record, the given one, or none.
    if (numligne == -1) {
        s = produitDonne;
    } else {
        const AdressePage::EnregistrementLie lie = AdressePage::Enregistrement(page, numligne, *ConnexionTexte);
        if (lie.sorte == AdressePage::EnregistrementLie::Propre)
            s = QStringLiteral("&NumProdCourant=") + QString::number(lie.numero);
        else if (lie.sorte == AdressePage::EnregistrementLie::Courant)
            s = produitDonne;
    }
    Recordset rs;
    // The join also drops a page whose type matches no category; like a deleted page, it leaves
    // the link without an address.
    rs.Open(QStringLiteral("Select * From Page,categorie where typepage = categorie.libellecategorie and NumPage = ?"),
            ConnexionTexte, Recordset::LectureSeule, {page});
    if (rs.Eof())
        return QString();
    // Such a page is reached by its file in the temporary folder, so neither the record nor the
    // window choice is passed.
    if (rs.OuiNon("PagePopup", false))
        return QStringLiteral("href=\"") + AdresseLocale(GestionCriteres::RepertoireTemp() + QStringLiteral("spage_")
                                                         + QString::number(page) + QStringLiteral(".html"))
               + QStringLiteral("\" target=\"_self\"") + tlp;
    const QString categorie = QString::number(rs.Entier("numCategorie", 0));
    // The target stays _self, as the window choice travels in starget. Page 4 of category 2, same
    // window, record 7, gives page=4&nomcateg=2&spage=0&starget=0&NumProdCourant=7.
    if (ligne == -1)
        return QStringLiteral("href=\"page=") + QString::number(page) + QStringLiteral("&nomcateg=") + categorie
               + QStringLiteral("&spage=0&starget=") + w + s + QStringLiteral("\" target=\"_self\"") + tlp;
    const int32_t k = WebUtils().IndiceLienPage(page, ligne, *ConnexionTexte);
    return QStringLiteral("href=\"page=") + QString::number(page) + QStringLiteral("&nomcateg=") + categorie
           + QStringLiteral("&spage=") + QString::number(k) + QStringLiteral("&starget=") + w + s
           + QStringLiteral("&ligne=.html#") + QString::number(ligne) + QStringLiteral("\" target=\"_self\"") + tlp;
}
