/*
 * Builds the studio's preview pages as text and writes some of them to temporary files.
 * ConstruirePage finds the page and category in the database, takes a site frame full of markers
 * and replaces these with the category menu, the body from GenererPage and the page menus. Apercu
 * writes the popup pages, then has CreateFileApercu write the main one, while PageDuLien turns a
 * clicked link into arguments for ConstruirePage and returns the text without a file. They share
 * ConnexionWebBrowser, which Apercu sets; while it is null, ConstruirePage returns an empty text
 * with ok false.
 */
#include "studio/preview/OrvaneBrowser.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/CadreIntro.h"
#include "studio/generation/CadrePopup.h"
#include "studio/pages/WebMenu.h"
#include "studio/pages/webpage.h"
#include "studio/preview/CadreApercu.h"
#include "studio/preview/CorpsApercu.h"
#include "studio/preview/LireParametreUrl.h"
#include "studio/preview/MenusPagesApercu.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// A top or bottom menu picture replaced by its generated variant ("_gen") when that exists.
void varianteGeneree(QString& image, const QString& donnees)
{
    if (image.isEmpty())
        return;
    const int point = image.lastIndexOf(QLatin1Char('.'));
    const QString extension = point < 0 ? QString() : image.mid(point + 1);
    const QString base = point < 0 ? image : image.left(point);
    // A name with a separator is a path and is tried where it stands; a bare name is looked up in
    // the data folder. "menus/haut.png" is tried as "menus/haut_gen.png", and the image keeps its
    // own name when that file does not exist.
    const QString candidat = Chemin::ContientSeparateur(image) ? base + QStringLiteral("_gen.") + extension
                                                                : Chemin::Resoudre(donnees, base + QStringLiteral("_gen.") + extension);
    if (!donnees.isEmpty() || Chemin::ContientSeparateur(image)) {
        if (Chemin::FichierExiste(candidat))
            image = candidat;
    }
}

} // namespace

bool OrvaneBrowser::DansDossierTemporaire(const QString& chemin)
{
    const QFileInfo fichier(Chemin::Normaliser(chemin));
    // The folders are compared in canonical form, so symbolic links or ".." in the path do not
    // upset the match. The file itself need not exist yet, a file in a subfolder is refused, and
    // so is a path that ends with a separator, its file name being empty.
    return !fichier.fileName().isEmpty()
        && QDir(fichier.absolutePath()).canonicalPath() == QDir(ProgramFolder::TempPath()).canonicalPath();
}

QString OrvaneBrowser::GenererPageErreur()
{
    return QStringLiteral("<table width =\"100%\" align=\"center\"><tr><td align=\"center\"><font size=+2>Visualisation "
                          "disponible uniquement sur le site réel (Lien données)</font></td></tr></table>");
}

QString OrvaneBrowser::GenererPage(webpage& page, int32_t numpage, int32_t spage, int32_t numProd, int32_t numligne)
{
    // A page that cannot be opened gives an empty body, and ConstruirePage still returns the frame
    // around it.
    if (!ConnexionWebBrowser || !page.Ouvrir(numpage, ConnexionWebBrowser, false))
        return QString();
    // Must be set before Generer runs, because the page's lines are built there.
    page.ConVezuzIde = ConVezuzIde;
    Q_UNUSED(numProd);
    return CorpsApercu::Generer(page, spage, numligne);
}

QString OrvaneBrowser::ConstruirePage(int32_t& numpage, int32_t numcateg, int32_t spage, int32_t numProd,
                                      const QString& code, int32_t numligne, bool* ok)
{
    if (ok)
        *ok = false;
    if (!ConnexionWebBrowser)
        return QString();
    Connexion& con = *ConnexionWebBrowser;
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();

    QString libelle;
    {
        Recordset categ;
        categ.Open(QStringLiteral("Select LibelleCategorie from Categorie where NumCategorie = ?"), &con,
                   Recordset::LectureSeule, {numcateg});
        // An unknown category leaves the label empty; the build goes on.
        if (!categ.Eof())
            libelle = categ.Texte("LibelleCategorie");
    }
    QString typePage;
    {
        Recordset page;
        // The home page of a category is the page named "$" plus its label: for "Produits", the
        // page "$Produits".
        if (numpage == -1)
            page.Open(QStringLiteral("SELECT NumPage, TypePage FROM Page WHERE NomPage = ?"), &con, Recordset::LectureSeule,
                      {QString(QStringLiteral("$") + libelle)});
        else
            page.Open(QStringLiteral("SELECT NumPage, TypePage FROM Page WHERE NumPage = ?"), &con, Recordset::LectureSeule,
                      {numpage});
        if (!page.Eof()) {
            // Written through the reference, so that the body, the menus and the caller all get
            // the real number instead of -1. Without a matching row numpage keeps the value it
            // came with.
            numpage = page.Entier("NumPage", numpage);
            typePage = page.Texte("TypePage");
        }
    }
    {
        Recordset site;
        site.Open(QStringLiteral("Select NumSite from Site"), &con, Recordset::LectureSeule);
        // Tested before the site is loaded; ok is still false here, which keeps CreateFileApercu
        // from writing a file.
        if (site.Eof()) {
            MsgBox(QStringLiteral("Veuillez dans un premier temps définir l'interface de votre site !"), vbInformation,
                   QStringLiteral("Aperçu impossible"));
            return QString();
        }
    }
    WebSite site;
    site.Ouvrir(con, false);
    // Either sign is enough for the intro frame: the type of the page found, or the code "pi" from
    // the caller.
    QString x = typePage == QLatin1String("Introduction") || code == QLatin1String("pi")
                    ? CadreIntro::Exporter(site, Projet, true)
                    : CadreApercu::Generer(site, Projet);

    // 0 draws the category menu horizontally, 1 and 2 vertically. With another value the three
    // markers of this block are not replaced here.
    const int32_t position = site.PositionMenuCategories;
    if (position >= 0 && position <= 2) {
        WebMenu menu;
        menu.ConnectionMenu = site.ConSite ? site.ConSite : &con;
        const QString genre = site.TypBouton.isEmpty() ? QStringLiteral("Texte") : QStringLiteral("Bouton");
        QString categories;
        if (position == 0) {
            categories = menu.Previsu(QStringLiteral("Horizontal"), genre, numcateg, 0, 0, 0, site.CompCateg,
                                      site.menugroupe, QString(), QString(), 0);
        } else {
            // Changes only this function's own WebSite object, and must come before Previsu, which
            // receives both names.
            varianteGeneree(site.imghautmenu, donnees);
            varianteGeneree(site.imgbasmenu, donnees);
            categories = menu.Previsu(QStringLiteral("Vertical"), genre, numcateg, site.CenterMenuRubrique,
                                      site.DecalHauteurRubrique, site.HauteurRubrique, site.CompCateg, site.menugroupe,
                                      site.imghautmenu, site.imgbasmenu, site.allvisible);
        }
        x.replace(QStringLiteral("<MENUCATEGSITE>"), categories);
        QString fond;
        if (!site.ImageFondCateg.isEmpty()) {
            // Only the extension of the stored name is kept, dot included: "fond.jpg" becomes
            // "categ_fond.jpg". A name without a dot is appended whole.
            const int point = site.ImageFondCateg.lastIndexOf(QLatin1Char('.'));
            fond = TexteHtml::Echapper(CadreApercu::AdresseDonnees(
                QStringLiteral("categ_fond")
                    + (point < 0 ? site.ImageFondCateg : site.ImageFondCateg.mid(point))),
                TexteHtml::PageGeneree);
        }
        x.replace(QStringLiteral("<IMGFONDCATEG>"), fond);
        x.replace(QStringLiteral("<LOGO>"), QString());
    }

    x.replace(QStringLiteral("<TAILLEMENUCATEG>"), QString::number(site.TailleMenuCategories));
    x.replace(QStringLiteral("<COULEURMENUCATEG>"), WebStyle::ColorToHexa(site.CouleurMenuCategories));
    x.replace(QStringLiteral("<TAILLEMENUDETAIL>"), QString::number(site.TailleMenuPages));
    x.replace(QStringLiteral("<COULEURMENUDETAIL>"), WebStyle::ColorToHexa(site.CouleurMenuPages));
    // A background image takes the place of the cell colour, which is then left empty.
    x.replace(QStringLiteral("<COULEURCASEMENUCATEG>"),
              site.ImageFondCateg.isEmpty() ? WebStyle::ColorToHexa(site.CouleurCaseMenuCategories) : QString());
    x.replace(QStringLiteral("<COULEURCASEMENUDETAIL>"), WebStyle::ColorToHexa(site.CouleurCaseMenuPages));

    webpage page;
    // Inserted after the size and colour markers are replaced, so the same words inside a page's
    // body are left alone. numpage is the resolved number by now.
    x.replace(QStringLiteral("*CORPS*"), GenererPage(page, numpage, spage, numProd, numligne));

    const MenusPagesApercu menus(site, con, numpage, donnees);
    // The menu is built only when the frame has a place for it, which spares the work otherwise.
    if (x.contains(QStringLiteral("*DETAIL_LIGNE*")))
        x.replace(QStringLiteral("*DETAIL_LIGNE*"), menus.Ligne(libelle));
    if (x.contains(QStringLiteral("*DETAIL_COLONNE*")))
        x.replace(QStringLiteral("*DETAIL_COLONNE*"), menus.Colonne(libelle));
    // Fills the lists that the category menu left in the text, so it must run after
    // <MENUCATEGSITE> has been replaced.
    menus.Groupes(x);

    x.replace(QStringLiteral("<IMGFONDPAGES>"), QString());
    x.replace(QStringLiteral("*DETAIL_LIGNE*"), QString());
    x.replace(QStringLiteral("*DETAIL_COLONNE*"), QString());
    // Escaping comes first: done after, it would turn the "&" of "&nbsp;" into text. " | " ends as
    // "&nbsp;|&nbsp;".
    x.replace(QStringLiteral("<SEPARATEUR>"),
              TexteHtml::Echapper(site.Separateur, TexteHtml::PageGeneree)
                  .replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    // Set only here, so that an early return or an exception leaves it false.
    if (ok)
        *ok = true;
    return x;
}

bool OrvaneBrowser::CreateFileApercu(int32_t& numpage, int32_t numcateg, const QString& chemin, int32_t spage,
                                     int32_t numProd, int32_t cible, const QString& code, int32_t numligne)
{
    Q_UNUSED(cible);
    // Refused before anything is built, so a wrong path costs no query and shows no message.
    if (!DansDossierTemporaire(chemin))
        return false;
    bool ok = false;
    const QString texte = ConstruirePage(numpage, numcateg, spage, numProd, code, numligne, &ok);
    if (!ok)
        return false;
    FichierTexte::Ecrire(chemin, TexteHtml::ReferencesHorsPage(texte));
    return true;
}

QString OrvaneBrowser::Apercu(int32_t& numpage, int32_t numcateg, Connexion& con, int32_t spage, const QString& code,
                              bool afficher, int32_t numligne)
{
    const QString dossier = ProgramFolder::TempPath();
    // Stays set after the return, because links followed later come back through PageDuLien and
    // query it. The connection must therefore outlive the use of the preview.
    ConnexionWebBrowser = &con;
    WebSite site;
    site.Ouvrir(con, false);
    const QString cadrePopup = code == QLatin1String("pi") ? QString() : CadrePopup::Exporter(site, true);

    Recordset popups;
    // The join keeps only the popup pages whose type is the label of an existing category.
    popups.Open(QStringLiteral("select numpage, numcategorie from page, categorie where "
                               "categorie.libellecategorie = page.typepage and PagePopup = true"),
                &con, Recordset::LectureSeule);
    for (; !popups.Eof(); popups.MoveNext()) {
        const int32_t num = popups.Entier("numpage", 0);
        webpage page;
        // One page that cannot be opened is skipped without stopping the others.
        if (!page.Ouvrir(num, &con, false))
            continue;
        page.ConVezuzIde = ConVezuzIde;
        // The page's own table, closed here: the body that follows closes only the one it opens.
        const QString table = page.CouleurPageUse
            ? QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" bgcolor=\"")
                + WebStyle::ColorToHexa(page.CouleurFondPage) + QStringLiteral("\">")
            : QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">");
        const QString corps = table + QStringLiteral("<tr><td>") + CorpsApercu::Generer(page, 0, -1) + QStringLiteral("</td></tr></table>");
        // The frame is generated once, before the loop; each popup fills its own copy.
        QString texte = cadrePopup;
        texte.replace(QStringLiteral("<PAGES>"), corps);
        FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("spage_") + QString::number(num) + QStringLiteral(".html")),
                             TexteHtml::ReferencesHorsPage(texte) + Crlf);
    }

    // Written after the popup pages, so that they are already in place when the window shows this
    // one.
    const QString chemin = Chemin::Joindre(dossier, QStringLiteral("temp.html"));
    const bool ecrit = CreateFileApercu(numpage, numcateg, chemin, spage, -1, 0, code, numligne);
    if (afficher && ecrit)
        Ouvrir(chemin);
    // When shown, the file lasts only until Ouvrir returns, so a window must have read it by then.
    // With afficher false it stays for the caller, who gets its path either way.
    if (afficher && QFile::exists(chemin))
        QFile::remove(chemin);
    return chemin;
}

void OrvaneBrowser::Ouvrir(const QString& chemin)
{
    if (Fenetre* fenetre = Fenetre::Courant())
        fenetre->Ouvrir(chemin, *this);
}

QString OrvaneBrowser::PageDuLien(const QString& lien, bool* ok)
{
    if (ok)
        *ok = false;
    const QString url = QUrl::fromPercentEncoding(lien.toUtf8());
    // Reads one number from the link. "-2" is taken as the sign of an absent parameter, and
    // present reports only that: "12#" reads as 12, while "abc" gives the default with present
    // still true.
    const auto lire = [&url](const char* nom, int32_t defaut, bool* present = nullptr) {
        QString valeur = LireParametreUrl(url, QLatin1String(nom));
        if (present)
            *present = valeur != QLatin1String("-2");
        if (valeur == QLatin1String("-2"))
            return defaut;
        valeur.remove(QLatin1Char('#'));
        bool nombre = false;
        const int32_t n = valeur.toInt(&nombre);
        return nombre ? n : defaut;
    };
    bool self = false;
    // Read first, so "self" wins over "page" and "nomcateg" when a link has them together. The
    // page number -1 then asks ConstruirePage for the category's home page.
    const int32_t categorieSelf = lire("self", 0, &self);
    if (self) {
        int32_t page = -1;
        return ConstruirePage(page, categorieSelf, 0, -1, QStringLiteral("pa"), -1, ok);
    }
    bool avecPage = false;
    bool avecCategorie = false;
    int32_t page = lire("page", -1, &avecPage);
    int32_t categorie = lire("nomcateg", 0, &avecCategorie);
    // ok is still false here: the link names nothing to build.
    if (!avecPage && !avecCategorie)
        return QString();
    if (!avecPage)
        page = -1;
    else if (!avecCategorie && ConnexionWebBrowser) {
        // A page's type is the label of its category, which gives the category back from the page
        // number alone. Without a match it stays 0.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT NumCategorie FROM Categorie, Page WHERE Categorie.LibelleCategorie = Page.TypePage "
                               "AND Page.NumPage = ?"),
                ConnexionWebBrowser, Recordset::LectureSeule, {page});
        if (!rs.Eof())
            categorie = rs.Entier("NumCategorie", 0);
    }
    // "spage" counts only beside "page"; a home page reached through its category starts at
    // sub-page 0.
    return ConstruirePage(page, categorie, avecPage ? lire("spage", 0) : 0, lire("NumProdCourant", -1), QStringLiteral("pa"),
                          -1, ok);
}
