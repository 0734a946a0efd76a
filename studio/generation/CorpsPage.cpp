/*
 * Builds the table rows and closing script of one sub-page. Construire does the layout and asks
 * the Rendu callbacks for what depends on the destination: the HTML of a line, the address of a
 * sub-page and the address of a picture. Exporter supplies the callbacks for the generated site,
 * where a line is either put straight into the page or written to its own file and included. The
 * page's line table is loaded at the start of Construire and emptied again on return, while the
 * list of sub-page starts remains for SousPageExiste.
 */
#include "studio/generation/CorpsPage.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/GardePiece.h"
#include "cells/ParametresExport.h"
#include "cells/WebLigne.h"
#include "studio/pages/LignesDePage.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/generation/GardeMembres.h"
#include "studio/generation/ReglesFond.h"
#include "studio/pages/webpage.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QDir>

#include <memory>
#include <vector>

namespace {

// The class of a style, or `defaut` when there is no such style.
QString classeStyle(int32_t num, Connexion* con, const QString& defaut)
{
    // Both -1 and 0 stand for no style and cost no database read. A numstyle of -1 after Ouvrir is
    // likewise taken as no style found.
    if (num == -1 || num == 0)
        return defaut;
    WebStyle style;
    style.Ouvrir(num, con);
    return style.numstyle == -1 ? defaut : style.StyleName;
}

// The folders the export writes into; empty when a setting names none.
struct Dossiers
{
    QString donnees;
    QString img;
    QString lignes;

    Dossiers()
        : donnees(FichiersTemporairesObjet::DossierDonnees())
    {
        const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
        // When the storage setting is empty or names no folder, img and lignes stay empty, and the
        // users of those paths test for that.
        if (stockage.isEmpty() || !QFileInfo(Chemin::Normaliser(stockage)).isDir())
            return;
        img = Chemin::Resoudre(stockage, QStringLiteral("img"));
        lignes = Chemin::Resoudre(Chemin::Resoudre(stockage, QStringLiteral("pages")), QStringLiteral("lignes"));
        QDir().mkpath(img);
    }

    bool existe(const QString& nom) const
    {
        // A name holding a path separator is refused, so a picture is only looked for directly in
        // the data folder.
        return !donnees.isEmpty() && !nom.isEmpty() && !Chemin::ContientSeparateur(nom)
            && Chemin::FichierExiste(Chemin::Resoudre(donnees, nom));
    }

    // A page picture into img under its lower-cased name, when it exists.
    void copier(const QString& nom) const
    {
        // A picture that is missing, or has nowhere to go, is skipped without an error.
        if (img.isEmpty() || !existe(nom))
            return;
        FichierTexte::Remplacer(Chemin::Joindre(img, ReglesFond::NomImg(nom)),
                                FichierTexte::LireOctets(Chemin::Resoudre(donnees, nom)));
    }
};

QString sansEspaces(const QString& texte)
{
    // Call this on text already escaped: the other way round, the ampersand of each "&nbsp;" would
    // be escaped and shown as text.
    return QString(texte).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

} // namespace

QString CorpsPage::NomSousPage(int32_t numpage, int32_t k, const QString& extension)
{
    // Sub-page 0 has no suffix: page 12 gives "12.html" for k = 0 and "12_2.html" for k = 2.
    return QString::number(numpage) + (k == 0 ? QString() : QLatin1Char('_') + QString::number(k)) + extension;
}

bool CorpsPage::SousPageExiste(const webpage& page, int32_t spage)
{
    // The count comes from this list and not from NbLignes, which Construire sets back to 0. An
    // empty list refuses no sub-page.
    const QList<int32_t>& debuts = page.DebutsSousPages;
    if (debuts.isEmpty())
        return true;
    // As Exporter decides: the list ends with the line count plus one.
    const int32_t n = debuts.last() - 1;
    const int32_t debut = spage == 0 ? 0 : debuts.value(spage - 1);
    return spage >= 0 && spage < debuts.size() && debut <= n - 1;
}

QString CorpsPage::ClasseTitre(const webpage& page)
{
    return classeStyle(page.StyleTitrePage, page.ConnexionPage, QString());
}

QString CorpsPage::ClasseLien(const webpage& page)
{
    // Links without a style of their own take the plain default style.
    return classeStyle(page.StyleLien, page.ConnexionPage, QStringLiteral("normal"));
}

CorpsPage::Texte CorpsPage::Construire(webpage& page, int32_t spage, const Rendu& rendu)
{
    // Runs one step. In tolerant mode a failure ends that step alone and the values set before it
    // stand; otherwise the error leaves Construire.
    const auto etape = [&rendu](const auto& faire) {
        if (rendu.tolerant)
            Essayer(faire);
        else
            faire();
    };
    // Called on both return paths so the page object does not keep its lines; the sub-page starts
    // are left in place.
    const auto fin = [&page]() {
        page.TabLignes.clear();
        page.NbLignes = 0;
    };

    // Comes first because the line count, the line table and the sub-page starts are all read
    // below.
    etape([&] { page.ChargerLignes(); });
    const int32_t n = page.NbLignes;
    const auto debut = [&page](int32_t j) { return j == 0 ? 0 : page.DebutsSousPages.value(j - 1); };
    const int32_t s = debut(spage);
    const bool montrerVide = rendu.pageVide && n == 0 && spage == 0;
    if (spage < 0 || spage >= page.DebutsSousPages.size() || (s > n - 1 && !montrerVide)) {
        fin();
        return {};
    }

    // Both classes have a usable value before the database is asked, so a failed read in tolerant
    // mode still gives valid markup.
    QString classeTitre;
    QString classeLien = QStringLiteral("normal");
    etape([&] { classeTitre = ClasseTitre(page); });
    etape([&] { classeLien = ClasseLien(page); });

    Texte corps;
    QString& texte = corps.rangees;
    // The title belongs to the first sub-page only, and a page without a title gets no row for it.
    if (spage == 0 && !page.TitrePage.isEmpty()) {
        texte = QStringLiteral("<tr><td align=\"") + TexteHtml::Echapper(page.AlignTitre, TexteHtml::PageGeneree) + QLatin1Char('"')
            + (page.CouleurTitreUse
                   ? QStringLiteral(" bgcolor=\"") + WebStyle::ColorToHexa(page.CouleurFondTitrePage) + QLatin1Char('"')
                   : QString())
            + QStringLiteral("><font class=\"") + TexteHtml::Echapper(classeTitre, TexteHtml::PageGeneree) + QStringLiteral("\">")
            + sansEspaces(TexteHtml::Echapper(page.TitrePage, TexteHtml::PageGeneree)) + QStringLiteral("</font></td></tr>");
    }

    // The page's lines read at once; without them each line is opened on its own.
    std::unique_ptr<LignesDePage> lues;
    etape([&] { lues = std::make_unique<LignesDePage>(page); });
    int32_t pourcentage = 0;
    // The load scripts of this sub-page's lines only: a script of a line shown on another
    // sub-page would call a function this one does not define and stop the others.
    QString chargement;
    const int32_t derniere = std::min(debut(spage + 1), n);
    for (int32_t i = s; i < derniere; ++i) {
        // Each line is a step of its own, so in tolerant mode one failing line does not stop those
        // after it.
        etape([&] {
            WebLigne seule;
            const int32_t numligne = page.TabLignes.at(i).numligne;
            // The single line is opened only when the joint reading failed; otherwise the object
            // belongs to lues, which must outlive the loop.
            if (!lues)
                seule.Ouvrir(numligne, page.ConnexionPage, page.ConVezuzIde);
            WebLigne& ligne = lues ? lues->Ligne(i, numligne) : seule;
            texte += rendu.ligne(ligne, i);
            if (ligne.TypeHauteur == QLatin1String("%") && ligne.HauteurLigne > 0)
                pourcentage += ligne.HauteurLigne;
            chargement += ligne.OnLoad();
        });
    }
    // The filler row takes the height the percentage lines leave: 30 and 50 give 20, a total of
    // 120 gives 0 and not a negative height, and no percentage line gives 100.
    const QString hauteur = QString::number(pourcentage == 0 ? 100 : std::max(0, 100 - pourcentage));

    // Previous and next pictures: the page's own, else the site's. Only a page cut into sub-pages
    // shows them: the site's row is read for those alone.
    const bool sousPages = page.DebutsSousPages.size() >= 2;
    QString etiquettePrec;
    QString etiquetteSuiv;
    if (sousPages) {
        WebSite site;
        // The site is read only if the page lacks one of its two pictures. This read is guarded
        // even outside tolerant mode, since the captions can stand in for the pictures.
        if (page.imgprec.isEmpty() || page.imgsuiv.isEmpty())
            Essayer([&] { site.Ouvrir(*page.ConnexionPage, false); });
        // A link shows its picture only if the callback gives an address; with no picture name, an
        // empty address or a failed tolerant step, it shows the caption.
        const auto etiquette = [&](const QString& image, const QString& legende) {
            QString adresse;
            if (!image.isEmpty())
                etape([&] { adresse = rendu.image(image); });
            return adresse.isEmpty() ? legende
                                     : QStringLiteral("<img border=\"0\" src=\"") + TexteHtml::Echapper(adresse, TexteHtml::PageGeneree)
                    + QStringLiteral("\"/>");
        };
        etiquettePrec =
            etiquette(page.imgprec.isEmpty() ? site.imgprec : page.imgprec, QStringLiteral("Page précédente"));
        etiquetteSuiv = etiquette(page.imgsuiv.isEmpty() ? site.imgsuiv : page.imgsuiv, QStringLiteral("Page suivante"));
    }

    // The label is put in unescaped because it may already be an img tag; the address is escaped
    // here.
    const auto lien = [&](int32_t j, const QString& etiquette) -> QString {
        QString adresse;
        etape([&] { adresse = rendu.sousPage(j); });
        return QStringLiteral("&nbsp;<a class=\"") + classeLien + QStringLiteral("\" href=\"")
            + TexteHtml::Echapper(adresse, TexteHtml::PageGeneree) + QStringLiteral("\" target=\"_self\">") + etiquette + QStringLiteral("</a>");
    };
    const QString cellule = QStringLiteral("<tr><td height=\"") + hauteur + QStringLiteral("%\"");
    if (!sousPages) {
        texte += cellule + QStringLiteral(" width=\"100%\">&nbsp;</td></tr>");
    } else if (spage == 0) {
        texte += cellule + QStringLiteral(" align=\"right\" width=\"100%\">") + lien(1, etiquetteSuiv)
            + QStringLiteral("&nbsp;</td></tr>");
    } else if (debut(spage + 1) <= n - 1) {
        texte += cellule
            + QStringLiteral(" align=\"center\" width=\"100%\"><table width=\"100%\"><tr><td align=\"left\" "
                             "width=\"50%\">")
            + lien(spage - 1, etiquettePrec) + QStringLiteral("</td><td align=\"right\" width=\"50%\">")
            + lien(spage + 1, etiquetteSuiv) + QStringLiteral("</td></tr></table></td></tr>");
    } else {
        texte += cellule + QStringLiteral(" width=\"100%\" align=\"left\">") + lien(spage - 1, etiquettePrec)
            + QStringLiteral("</td></tr>");
    }

    // startanim is defined even when no line has a load script, so the onload assignment always
    // finds it.
    corps.script = Crlf + QStringLiteral("<script language=\"JavaScript1.2\">function startanim() {") + chargement + Crlf
        + QStringLiteral("}") + Crlf + QStringLiteral("window.onload = startanim;");
    // Both branches close the script tag. The resize call stands outside startanim, so it runs as
    // the script is read and not at the load event.
    corps.script += page.PagePopup && rendu.redimensionner
        ? QStringLiteral("redimform(this,") + QString::number(page.PageWidth) + QLatin1Char(',')
            + QString::number(page.PageHeight) + QStringLiteral(");</script>")
        : QStringLiteral("</script>");
    fin();
    return corps;
}

QString CorpsPage::Exporter(webpage& page, int32_t spage, bool statique, const InfoProjet& projet)
{
    const Dossiers dossiers;
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    const bool ssi = option == QLatin1String("Statique_ssl");
    const QString extension = ssi ? QStringLiteral(".shtml") : QStringLiteral(".html");
    // Plain static pages hold their lines' HTML directly; in the other cases each line goes to a
    // file and the page holds only an include.
    const bool inclusions = !statique || ssi;

    ParametresExport parametres;
    parametres.mysql_serveur = projet.MysqlServeur;
    parametres.mysql_base = projet.MysqlBase;
    parametres.mysql_login = projet.MysqlLogin;
    parametres.Statique = statique;
    parametres.numpage = page.numpage;
    QString classeLien; // read at the first line that links with the page's link style
    bool dossierLignes = false;

    Rendu rendu;
    rendu.ligne = [&](WebLigne& ligne, int32_t) {
        // The folder is made at the first line that needs it, once per export, so a sub-page that
        // does not exist creates nothing. Without a storage folder the line fails here, before it
        // is exported.
        if (inclusions && !dossierLignes) {
            if (dossiers.lignes.isEmpty())
                throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("lignes"));
            QDir().mkpath(dossiers.lignes);
            dossierLignes = true;
        }
        QString html = ligne.Exporter(parametres);
        const QString marque = QStringLiteral("<$LIEN$>");
        if (html.contains(marque)) {
            // The value is stored with its quotes, so it is never empty once read and the style is
            // looked up at most once per export.
            if (classeLien.isEmpty())
                classeLien = QLatin1Char('"') + ClasseLien(page) + QLatin1Char('"');
            html.replace(marque, classeLien);
        }
        if (!inclusions)
            return html;
        // The page's member category is passed on only for dynamic pages; static ones pass -1.
        const int32_t membres = statique ? -1 : page.CategorieMembres;
        // The same line number and page kind go to NomLigne and EcrireLigne, so that the include
        // names the file just written. They must change together.
        const QString nom = GardePiece::NomLigne(ligne.numligne, !statique);
        GardeMembres::EcrireLigne(dossiers.lignes, ligne.numligne, !statique, membres,
                                  TexteHtml::ReferencesHorsPage(html));
        return ssi ? QString(QStringLiteral("<!--#include virtual=\"./lignes/") + nom + QStringLiteral("\" -->"))
                   : QString(QStringLiteral("<?php INCLUDE_ONCE \"./lignes/") + nom + QStringLiteral("\"; ?>"));
    };
    // Links between sub-pages follow the kind of page: ".html" or ".shtml" for static ones, ".php"
    // for dynamic ones.
    const QString extensionLiens = statique ? extension : QStringLiteral(".php");
    rendu.sousPage = [&](int32_t k) { return NomSousPage(page.numpage, k, extensionLiens); };
    rendu.image = [&](const QString& nom) {
        // A picture absent from the data folder gives an empty address, which makes Construire
        // fall back to the caption instead of a broken image.
        return dossiers.existe(nom) ? QStringLiteral("../img/") + ReglesFond::NomImg(nom) : QString();
    };

    const Texte corps = Construire(page, spage, rendu);
    // An empty body means the sub-page does not exist; returning here also skips the picture
    // copies.
    if (corps.vide())
        return QString();
    // The page's own pictures go with its pages; the site's are exported with the site.
    for (const QString& image : {page.imgprec, page.imgsuiv, page.imgfond}) {
        if (!image.isEmpty())
            dossiers.copier(image);
    }
    return corps.rangees + corps.script;
}
