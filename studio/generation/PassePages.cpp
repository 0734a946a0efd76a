/*
 * Writes the pages of the generated site one category at a time: Categorie() prepares the
 * category's two frames, site and popup, and Pages() then writes the marked pages of that category
 * into them. A frame is a text with markers; a page's content goes in at <PAGES>, then come the
 * menus, the colours and, last, the page's number and file name. A dynamic page becomes a .php
 * frame and a separate _inc.php body for each sub-page, plus the scripts its cells ask for; a
 * static page holds its body itself. Page lists and menus are read at first use and kept by the
 * object, so a pass doesn't see later changes to them. cadreSite and cadrePopup must be set before
 * Categorie() is called.
 */
#include "studio/generation/PassePages.h"

#include "cells/GardePiece.h"
#include "cells/ParametresExport.h"
#include "cells/recherche/ResultatsRecherche.h"
#include "platform/base/TexteAccess.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "studio/generation/CorpsPage.h"
#include "studio/generation/ExportMetaBase.h"
#include "studio/generation/GardeMembres.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/generation/Marqueurs.h"
#include "studio/generation/ReglesFond.h"
#include "studio/generation/SuiviGeneration.h"
#include "studio/pages/WebCategorie.h"
#include "studio/pages/WebMenu.h"
#include "studio/pages/webpage.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"

#include <QFile>

namespace {

// Compared exactly with the page's TypePage: pages of this type get no page menu, only the
// background or nothing in its place.
const QString AutresPages = QStringLiteral("Autres pages");
// The NomPage of the page whose file is called non_dispo instead of bearing its number.
const QString NonDispo = QStringLiteral("$NonDispo");
// Closes the table that DebutTable() opens, so no other </table> may follow it.
const QString LigneVide = QStringLiteral("<tr><td height=\"100%\"></td></tr></table>");
// The word that the site keeps for the visitor in his session (a record he added), said once at
// the top of the next page's content; any page of a dynamic site may be the one he is sent to.
const QString AnnonceVisiteur = QStringLiteral("<?php echo ovx_annonce(); ?>");

// The yes/no settings handed to WebMenu are int16_t values, -1 for yes and 0 for no.
int16_t ouiNon(bool valeur)
{
    return valeur ? -1 : 0;
}

QString directivePhp(const QString& fichier)
{
    // PageAccueil::Rebaser finds the included file by the word INCLUDE_ONCE followed by a quoted
    // path. Written in another form, the path would not be rebased when the home page is made from
    // page 0.
    return QStringLiteral("<?php INCLUDE_ONCE \"") + fichier + QStringLiteral("\"; ?>");
}

QString redimension(const webpage& page)
{
    return QStringLiteral("<script language=\"JavaScript1.2\">redimform(this,") + QString::number(page.PageWidth)
        + QLatin1Char(',') + QString::number(page.PageHeight) + QStringLiteral(");</script>");
}

// A script name of the designer as a file name of the pages folder; empty when it is not one.
QString nomScript(const QString& nom)
{
    // A separator or ".." in the name could put the file outside the pages folder. The empty
    // result makes scripts() skip the script, while "modliste3" gives "modliste3.php".
    if (nom.isEmpty() || Chemin::ContientSeparateur(nom) || nom.contains(QStringLiteral("..")))
        return QString();
    return nom + QStringLiteral(".php");
}

// Whether the text holds a place of a page menu, "MENUDETAILHOR" or "MENUDETAILVERT".
bool contientPlaceMenu(const TexteEnMorceaux& texte)
{
    return texte.Contient(QStringLiteral("MENUDETAILHOR")) || texte.Contient(QStringLiteral("MENUDETAILVERT"));
}

// The frame's own markers: the number of the page it shows and the file its forms post to.
void marqueursCadre(TexteEnMorceaux& texte, int32_t num, const QString& fichier)
{
    // Called once content and menus are in place, so that the markers they bring are filled along
    // with the frame's own.
    texte.RemplacerMarqueurs({{QLatin1StringView("<ACTION>"), fichier},
                              {QLatin1StringView("<PAGECOURANT>"), QString::number(num)}});
}

// A page of the pass opened on the project, its export shown in the progress window.
void ouvrirPage(webpage& page, int32_t numero, Connexion& con, Connexion* conVezuzIde)
{
    page.Ouvrir(numero, &con, false);
    page.ConVezuzIde = conVezuzIde;
    // Without a progress window Courant() is null, and the page is opened silently.
    if (SuiviGeneration* suivi = SuiviGeneration::Courant())
        suivi->AfficheGeneration(5, QStringLiteral("Exportation des pages en cours..."),
                                 GenerationSite::DetailPage(page.NomPage));
}

} // namespace

// The host's connection is dereferenced here, so it must exist before the pass is built. meta may
// be null: scripts() then writes results pages for search boxes and no other script.
PassePages::PassePages(HoteGeneration& hote, const WebSite& site, int32_t mode, const QString& dossierPages,
                       ExportMetaBase* meta)
    : m_hote(hote), m_con(*hote.con()), m_site(site), m_mode(mode), m_pages(dossierPages), m_meta(meta)
{
}

QString PassePages::EnTeteHttp()
{
    // PHP would announce its default UTF-8 over pages written in Windows-1252: the page is sent
    // with the character set that its head declares.
    return QStringLiteral("header('Content-Type: text/html; charset=iso-8859-1');");
}

// Belongs at the very start of a frame. Text placed before ob_start() would not be held by this
// buffer, and PHP can't send a header or the session cookie once output has left.
QString PassePages::Prologue(int32_t numCategorie)
{
    // The buffer lets the members' login send its session cookie from inside the page; the
    // session starts as every page of the site starts it (ovx_session of class_db.php).
    return QStringLiteral("<?php ob_start();") + Crlf + QStringLiteral("INCLUDE_ONCE \"../include/class_db.php\";") + Crlf
        + QStringLiteral("ovx_session();") + Crlf + EnTeteHttp() + Crlf + QStringLiteral("$NumCategCourant=")
        + QString::number(numCategorie) + QStringLiteral("; ?>") + Crlf;
}

// Gives only the opening tag; the caller adds the rows and the closing </table>. img is the path
// from the written file to the picture folder, with its final slash.
QString PassePages::DebutTable(const webpage& page, const QString& img)
{
    // Each form ends so that either '>' or another attribute can follow: the coloured one with its
    // closing quote, the plain one with a space.
    QString debut = page.CouleurPageUse
        ? QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" bgcolor=\"")
            + WebStyle::ColorToHexa(page.CouleurFondPage) + QLatin1Char('"')
        : QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" ");
    if (page.imgfond.isEmpty())
        return debut + QLatin1Char('>');
    // "Répétée" tiles the picture.
    return debut + QStringLiteral(" BACKGROUND=\"") + img + ReglesFond::NomImg(Chemin::NomFichier(page.imgfond))
        + QLatin1Char('"')
        + (page.ImgFondRepeat ? QStringLiteral(" style=\"background-repeat:repeat;\">")
                              : QStringLiteral(" style=\"background-repeat:no-repeat;\">"));
}

// Builds the frames that Pages() will use, so it must run first for the same category: they stay
// in the members until the next call replaces them.
void PassePages::Categorie(const Recordset& categorie, WebMenu& menu)
{
    const int32_t num = categorie.Entier("NumCategorie", 0);
    const WebSite& s = m_site;
    // Starts again from cadreSite, because the previous category's frame already has its markers
    // filled.
    m_cadreCategorie = TexteEnMorceaux(cadreSite);
    const int32_t position = s.PositionMenuCategories;
    // Position 0 is a row, 1 and 2 are columns. Centring, offset and height only count for a
    // column: with HauteurRubrique at 30, position 1 passes 30 and position 0 passes 0. Another
    // position leaves <MENUCATEGSITE>, <IMGFONDCATEG> and <LOGO> in the frame.
    if (position >= 0 && position <= 2) {
        const QString type = s.TypBouton.isEmpty() ? QStringLiteral("Texte") : QStringLiteral("Bouton");
        const bool haut = position == 0;
        const QString orientation = haut ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
        const int16_t centre = haut ? 0 : ouiNon(s.CenterMenuRubrique);
        const int32_t decalage = haut ? 0 : s.DecalHauteurRubrique;
        const int32_t hauteur = haut ? 0 : s.HauteurRubrique;
        const QString html = m_mode == GenerationSite::Dynamique
            ? menu.Exporter(orientation, type, num, centre, decalage, hauteur, s.CompCateg, 1, ouiNon(s.menugroupe),
                            s.imghautmenu, s.imgbasmenu, ouiNon(s.allvisible))
            : menu.ExporterStatique(orientation, type, num, centre, decalage, hauteur, s.CompCateg, 1,
                                    ouiNon(s.menugroupe), s.imghautmenu, s.imgbasmenu, ouiNon(s.allvisible));
        // The menu, a piece of its own, is put between two tags of the frame.
        m_cadreCategorie = m_cadreCategorie.Inserer(QStringLiteral("<MENUCATEGSITE>"), TexteEnMorceaux(html));
        // The marker is replaced even without a picture, by an empty text, so that it doesn't
        // remain in the pages.
        m_cadreCategorie.Remplacer(QStringLiteral("<IMGFONDCATEG>"),
                                   s.ImageFondCateg.isEmpty() ? QString()
                                                              : QStringLiteral("../img/") + ReglesFond::NomImgFondCateg(s));
        m_cadreCategorie.Retirer(QStringLiteral("<LOGO>"));
    }
    // The popup frame gets no category menu and none of the replacements below; marqueursPages()
    // fills its page menu markers when a page is written.
    m_cadrePopupCategorie = TexteEnMorceaux(cadrePopup);
    if (m_mode == GenerationSite::Dynamique) {
        // The prologue is put in front of the frame, since its PHP code has to run before the
        // first HTML is sent.
        TexteEnMorceaux cadre(Prologue(num));
        cadre.Ajouter(m_cadreCategorie);
        m_cadreCategorie = cadre;
        m_cadrePopupCategorie = TexteEnMorceaux(Prologue(num) + cadrePopup);
    }
    // These values are the same for the whole category, so they are filled once in the frame
    // rather than on each page. Markers that arrive later with the page menus are left to
    // marqueursPages().
    m_cadreCategorie.Remplacer(QStringLiteral("<TAILLEMENUCATEG>"), QString::number(s.TailleMenuCategories));
    m_cadreCategorie.Remplacer(QStringLiteral("<COULEURMENUCATEG>"), WebStyle::ColorToHexa(s.CouleurMenuCategories));
    m_cadreCategorie.Remplacer(QStringLiteral("<TAILLEMENUDETAIL>"), QString::number(s.TailleMenuPages));
    m_cadreCategorie.Remplacer(QStringLiteral("<COULEURMENUDETAIL>"), WebStyle::ColorToHexa(s.CouleurMenuPages));
    // A background picture and a cell colour exclude each other: with ImageFondCateg set, the
    // colour is left empty.
    m_cadreCategorie.Remplacer(QStringLiteral("<COULEURCASEMENUCATEG>"),
                               s.ImageFondCateg.isEmpty() ? WebStyle::ColorToHexa(s.CouleurCaseMenuCategories) : QString());
    m_cadreCategorie.Remplacer(QStringLiteral("<COULEURCASEMENUDETAIL>"), WebStyle::ColorToHexa(s.CouleurCaseMenuPages));
}

// Writes the marked pages of one category into the frames Categorie() built last. The marked pages
// are read at the first call, so a page marked afterwards is not seen by this object.
void PassePages::Pages(const Recordset& categorie)
{
    if (!m_aGenerer) {
        // Every category's pages marked for generation, in one reading of the pages: read a
        // category at a time, the table is read whole for each category.
        m_aGenerer = std::make_unique<QHash<QString, QVector<PageAGenerer>>>();
        Recordset pages;
        pages.Open(QStringLiteral("Select NumPage, TypePage, AccesPage from page where modifpage = true and typepage is "
                                  "not null order by PositionPage"),
                   &m_con, Recordset::LectureSeule);
        // Keyed by the folded label, as is the lookup below, so that a page still finds its
        // category when TypePage and Libellecategorie differ only in what the folding evens out.
        // Appending keeps the PositionPage order within each category.
        for (; !pages.Eof(); pages.MoveNext())
            (*m_aGenerer)[TexteAccess::Replier(pages.Texte("TypePage"))].append(
                {pages.Entier("NumPage", 0), pages.Texte("TypePage"), pages.Entier("AccesPage", 0)});
    }
    // A category without marked pages gets an empty list: the bars are reset and nothing is
    // written.
    const QVector<PageAGenerer> pages = m_aGenerer->value(TexteAccess::Replier(categorie.Texte("Libellecategorie")));
    const int32_t nombre = int32_t(pages.size());
    // The host's page count changes only when there are pages to write; otherwise the earlier
    // count stays and serves as the bar's range. The range is at least 1. With 12 pages the bar
    // goes from 0 to 12, moving on before each page is written.
    if (nombre > 0)
        m_hote.Definirnbpage(nombre);
    const int32_t maximum = m_hote.nbpage() > 0 ? m_hote.nbpage() : 1;
    m_hote.BarreDefilement(true, maximum, 0);
    m_hote.BarreStatut(false);
    int32_t valeur = 0;
    for (const PageAGenerer& page : pages) {
        m_hote.BarreDefilement(true, maximum, ++valeur);
        if (m_mode == GenerationSite::Dynamique)
            pageDynamique(categorie, page);
        else
            pageStatique(categorie, page);
    }
}

// Frames, bodies and scripts are written through here, which also records their path from the
// site's root: "12.php" is noted as "pages/12.php". A file written another way would be absent
// from fichiersEcrits.
void PassePages::ecrire(const QString& nom, const QString& texte)
{
    FichierTexte::Ecrire(Chemin::Joindre(m_pages, nom), texte + Crlf);
    fichiersEcrits << QStringLiteral("pages/") + nom;
}

// The menu of category typePage with page num as the current one. The menu object is built once
// for each distinct key and reused; Pour() gives the text for one page.
QString PassePages::menuPages(int32_t num, const QString& typePage, const MenuPagesCategorie::Reglages& r) const
{
    // The settings other than these are the site's, the same for the whole pass.
    const QString cle = typePage + QLatin1Char('|') + r.orientation + QLatin1Char('|')
        + QString::number(static_cast<int>(r.operation)) + QString::number(r.centrer) + QString::number(r.groupe)
        + QLatin1Char('|') + QString::number(r.espacement);
    // A new key gives a null entry, filled just below. If building the menu throws, the entry
    // stays null and the next call tries again.
    auto& menu = m_menus[cle];
    if (!menu)
        menu = std::make_unique<MenuPagesCategorie>(pagesDuMenu(typePage), r, m_con);
    return menu->Pour(num);
}

// The lists are read for all categories at the first call and not changed afterwards, so the
// returned reference holds as long as this object does.
const QVector<PageDeMenu>& PassePages::pagesDuMenu(const QString& libelle) const
{
    if (!m_pagesDesMenus)
        m_pagesDesMenus = std::make_unique<QHash<QString, QVector<PageDeMenu>>>(PagesDesMenus::LireToutes(m_con));
    // A category with no page in its menus is absent from the hash. This shared empty list answers
    // for it, since a reference to a temporary would dangle.
    static const QVector<PageDeMenu> aucune;
    const auto pages = m_pagesDesMenus->constFind(TexteAccess::Replier(libelle));
    return pages == m_pagesDesMenus->constEnd() ? aucune : *pages;
}

const QVector<std::pair<int32_t, QString>>& PassePages::categoriesMenu() const
{
    if (!m_categoriesMenu) {
        m_categoriesMenu = std::make_unique<QVector<std::pair<int32_t, QString>>>();
        Recordset categories;
        // No order is asked for: sousMenus() places each sub-menu by the category number in its
        // marker, not by its rank.
        categories.Open(QStringLiteral("SELECT NumCategorie, Libellecategorie FROM Categorie WHERE MenuSiteCategorie=true"),
                        &m_con);
        for (; !categories.Eof(); categories.MoveNext())
            m_categoriesMenu->append({categories.Entier("NumCategorie", 0), categories.Texte("Libellecategorie")});
    }
    return *m_categoriesMenu;
}

// The pages of each category under its entry of a grouped category menu.
void PassePages::sousMenus(TexteEnMorceaux& texte, int32_t num) const
{
    // Spares the reading of categories and pages when the frame has no grouped menu.
    if (!texte.Contient(QStringLiteral("*SOUS_DETAIL_COLONNE")))
        return;
    const WebSite& s = m_site;
    for (const auto& [numCategorie, libelle] : categoriesMenu()) {
        // The closing star keeps one number from matching the start of another:
        // "*SOUS_DETAIL_COLONNE1*" is not found in "*SOUS_DETAIL_COLONNE12*".
        const QString marque = QStringLiteral("*SOUS_DETAIL_COLONNE") + QString::number(numCategorie) + QLatin1Char('*');
        if (!texte.Contient(marque))
            continue;
        // One sub-menu object is kept for each category and serves all the pages of the pass; only
        // the current page given to Pour() changes.
        auto& sousMenu = m_sousMenus[numCategorie];
        if (!sousMenu)
            sousMenu = std::make_unique<SousMenuPagesCategorie>(pagesDuMenu(libelle), m_con, s.TypBoutonDetail,
                                                                s.CenterMenuPage, s.DecalHauteurPage, s.HauteurPage);
        texte.Remplacer(marque, sousMenu->Pour(num));
    }
}

// Fills the markers whose values come from the site and not from the page. It has to run after the
// menus are inserted, because their markup can bring these markers too.
void PassePages::marqueursPages(TexteEnMorceaux& texte, bool sansImageFond) const
{
    const WebSite& s = m_site;
    // HTML merges runs of spaces, so a separator " | " is written "&nbsp;|&nbsp;". When
    // sansImageFond is false, the last entry has an empty name and <IMGFONDPAGES> stays in the
    // text.
    texte.RemplacerMarqueurs(
        {{QLatin1StringView("<COULEURBORDURESITE>"), WebStyle::ColorToHexa(s.BordureCouleurSite)},
                {QLatin1StringView("<TAILLEMENUDETAIL>"), QString::number(s.TailleMenuPages)},
                {QLatin1StringView("<COULEURMENUDETAIL>"), WebStyle::ColorToHexa(s.CouleurMenuPages)},
                {QLatin1StringView("<COULEURCASEMENUDETAIL>"),
                 s.ImageFondPages.isEmpty() ? WebStyle::ColorToHexa(s.CouleurCaseMenuPages) : QString()},
                {QLatin1StringView("<SEPARATEUR>"), QString(s.Separateur).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))},
                // Last: a marker no other one starts like, kept unless asked.
                {sansImageFond ? QLatin1StringView("<IMGFONDPAGES>") : QLatin1StringView(), QString()}});
}

// groupes is true for a page and false for the frame of a script. On a site with grouped menus, a
// page's row menu is not built and its place is left to fondMenusDynamique(), while the column
// menu is still built. Sub-menus go in before marqueursPages(), so their markers are filled as
// well.
void PassePages::menusDynamiques(TexteEnMorceaux& texte, int32_t num, const QString& typePage, bool groupes,
                                 bool centrer) const
{
    const WebSite& s = m_site;
    const auto menu = [&](const char* orientation) {
        return menuPages(num, typePage,
                         {MenuPagesCategorie::Operation::Dynamique, QString::fromLatin1(orientation), s.TypBoutonDetail, centrer,
                          s.DecalHauteurPage, s.HauteurPage, false});
    };
    // A menu is built only for a place the frame has.
    if ((!groupes || !s.menugroupe) && texte.Contient(QStringLiteral("MENUDETAILHOR")))
        texte.Remplacer(QStringLiteral("MENUDETAILHOR"), menu("HOR"));
    if (texte.Contient(QStringLiteral("MENUDETAILVERT")))
        texte.Remplacer(QStringLiteral("MENUDETAILVERT"), menu("VERT"));
    if (groupes)
        sousMenus(texte, num);
    marqueursPages(texte);
}

// Settles the menu places that menusDynamiques() left: both on "Autres pages", the row on a site
// with grouped menus. With a page menu picture the place gets a table showing it, without one it
// is removed. Run before the menus, it would take their places.
void PassePages::fondMenusDynamique(TexteEnMorceaux& texte) const
{
    const WebSite& s = m_site;
    if (s.ImageFondPages.isEmpty()) {
        texte.Retirer(QStringLiteral("MENUDETAILHOR"));
        texte.Retirer(QStringLiteral("MENUDETAILVERT"));
        return;
    }
    // The background attribute is left open here; each variant below starts with the quote that
    // closes it.
    const QString debut = QStringLiteral("<table background=\"../img/") + ReglesFond::NomImgFondPages(s);
    const QString taille = QString::number(s.TailleMenuPages);
    const QString fin = QStringLiteral(" cellpadding=\"0\" cellspacing=\"0\"><tr><td><br/></td></tr></table>");
    // TailleMenuPages is the row's height and the column's width. With 150, the row gets height
    // 150 and width 100%, the column width 150 and height 100%; with 0, both fill their cell.
    const bool t = s.TailleMenuPages > 0;
    texte.Remplacer(QStringLiteral("MENUDETAILHOR"),
                    debut + (t ? QStringLiteral("\" height=\"") + taille + QStringLiteral("\" width=\"100%\"")
                               : QStringLiteral("\" width=\"100%\" height=\"100%\""))
                        + fin);
    texte.Remplacer(QStringLiteral("MENUDETAILVERT"),
                    debut + (t ? QStringLiteral("\" width=\"") + taille + QStringLiteral("\" height=\"100%\"")
                               : QStringLiteral("\" width=\"100%\" height=\"100%\""))
                        + fin);
    texte.Retirer(QStringLiteral("<IMGFONDPAGES>"));
}

// Writes the scripts asked for by the page's cells, each in its own file. cadre must still hold
// <PAGES>, where the script goes. categorieMembres is -1 for a page open to all, else the number
// of the category whose members may see it.
void PassePages::scripts(int32_t num, const TexteEnMorceaux& cadre, bool avecLignes, int32_t categorieMembres)
{
    Recordset cases;
    cases.Open(QStringLiteral("select Case.NumCase, Case.TypeObjetCase, Case.NumObjetCase, ligne.NumLigne, Numpage "
                              "from ligne, case where case.numligne=ligne.numligne and ligne.numpage = ?"),
               &m_con, Recordset::LectureSeule, {num});
    for (; !cases.Eof(); cases.MoveNext()) {
        QString nom;
        QString script;
        // With an exporter, the cell's script comes back as the result and its name through nom. A
        // cell for which script or name stays empty is skipped further down.
        if (m_meta) {
            script = m_meta->ObjetDynamique(cases.Entier("NumCase", 0), nom, num, &m_con, m_hote.ConVezuzIde());
        } else if (cases.Texte("TypeObjetCase") == QLatin1String("Recherche")) {
            // Without the designer's export a search box still has its results page. As there,
            // the password stays out of the script: the site connects through class_db.php.
            const InfoProjet& projet = m_hote.Projet();
            ParametresExport parametres;
            parametres.mysql_serveur = projet.MysqlServeur;
            parametres.mysql_base = projet.MysqlBase;
            parametres.mysql_login = projet.MysqlLogin;
            parametres.numpage = num;
            // No value means that there is no results page to write: script stays empty and the
            // cell is skipped.
            const std::optional<QString> resultats =
                ResultatsRecherche::Script(cases.Entier("NumObjetCase", 0), &m_con, parametres);
            if (resultats) {
                script = *resultats;
                nom = QStringLiteral("rech");
            }
        }
        // The scripts written without a frame don't go through marqueursCadre(), so their page
        // number has to be filled here.
        if (avecLignes)
            script.replace(QStringLiteral("<PAGECOURANT>"), QString::number(num));
        // The name "rech" takes the page's number, so that results pages of different pages don't
        // overwrite one another: on page 12 it is rech12.php. Other names must pass nomScript().
        const QString fichier =
            nom == QLatin1String("rech") ? QStringLiteral("rech") + QString::number(num) + QStringLiteral(".php") : nomScript(nom);
        if (script.isEmpty() || fichier.isEmpty())
            continue;
        const QString minuscule = nom.toLower();
        if (minuscule.startsWith(QLatin1String("modliste")) || minuscule.startsWith(QLatin1String("prodmod"))) {
            // Written without a frame: a members-only page's script guards itself.
            ecrire(fichier, categorieMembres == -1 ? script : GardeMembres::Code(categorieMembres, 1) + script);
            continue;
        }
        // Inserer gives a new text and leaves cadre as it was, ready for the next script.
        TexteEnMorceaux texte = cadre.Inserer(QStringLiteral("<PAGES>"), TexteEnMorceaux(script));
        Recordset page;
        page.Open(QStringLiteral("Select TypePage from Page where NumPage = ?"), &m_con, Recordset::LectureSeule, {num});
        menusDynamiques(texte, num, page.Texte("TypePage"), false, m_site.PositionMenuPages != 0);
        // <ACTION> gets the script's own file, not the page's, so the frame's forms post back to
        // the script.
        marqueursCadre(texte, num, fichier);
        ecrire(fichier, texte.Texte());
    }
}

// Writes a page as pairs of files, one pair for each sub-page. Page 12 gives 12.php, which
// includes 12_inc.php, then 12_1.php with 12_1_inc.php, and so on up to the first sub-page that is
// missing or empty. Pairs left from a time when the page had more sub-pages are then deleted.
void PassePages::pageDynamique(const Recordset& categorie, const PageAGenerer& ligne)
{
    InfoProjet& projet = m_hote.Projet();
    const int32_t n = ligne.num;
    const QString& typePage = ligne.typePage;
    const QString num = QString::number(n);
    webpage page;
    ouvrirPage(page, n, m_con, m_hote.ConVezuzIde());

    // Both conditions count: a category with access control can also hold pages open to all, whose
    // AccesPage is not 1.
    const bool membres = categorie.OuiNon("ControleAccesCategorie", false) && ligne.acces == 1;
    // Every file written for a members-only page besides its frames is guarded: the bodies here,
    // the lines by the page's export, which reads the category from the page.
    page.CategorieMembres = membres ? categorie.Entier("NumCategorie", 0) : -1;
    const QString garde = GardePiece::Code() + (membres ? GardeMembres::Code(page.CategorieMembres, 1) : QString());
    TexteEnMorceaux cadre;
    if (membres) {
        WebCategorie acces;
        acces.Ouvrir(categorie.Entier("NumCategorie", 0), &m_con, false);
        QString code = acces.Exporter(projet, m_hote.ConVezuzIde());
        // Filled now because this frame also serves the sub-pages and the scripts. Left to
        // marqueursCadre(), <ACTION> would become their file; here the access form of page 12
        // posts to 12.php everywhere.
        code.replace(QStringLiteral("<ACTION>"), num + QStringLiteral(".php"));
        // A category without a text style leaves its marker: no class then.
        code.replace(QStringLiteral("<STYLETEXTE>"), QString());
        // The access code takes the place of <PAGES> and has to hold a <PAGES> of its own, where
        // ecrirePage() puts the content. A members-only page uses the site frame even when
        // PagePopup is set.
        cadre = m_cadreCategorie.Inserer(QStringLiteral("<PAGES>"), TexteEnMorceaux(code));
    } else {
        cadre = page.PagePopup ? m_cadrePopupCategorie : m_cadreCategorie;
    }

    // Writes frame `fichier` around `contenu`, and the body `corps` as `inclus`; the cells'
    // scripts go first on the page's first frame, told whether the page has lines.
    const auto ecrirePage = [&](const QString& contenu, const QString& fichier, const QString& inclus,
                                const QString& corps, bool premiere, bool avecLignes) {
        TexteEnMorceaux texte = cadre.Inserer(QStringLiteral("<PAGES>"), TexteEnMorceaux(contenu));
        if (typePage != AutresPages)
            menusDynamiques(texte, n, typePage, true, m_site.CenterMenuPage);
        // The category menu's markers are filled on every page, "Autres pages" included.
        marqueursPages(texte);
        // Has to follow the menus, as it fills or removes whatever menu places are left.
        fondMenusDynamique(texte);
        // scripts() reads the cells of all the page's lines, so one run with the first frame also
        // covers the sub-pages. It gets cadre, whose <PAGES> is still free, and not texte.
        if (premiere)
            scripts(n, cadre, avecLignes, page.CategorieMembres);
        marqueursCadre(texte, n, fichier);
        ecrire(fichier, texte.Texte());
        ecrire(inclus, garde + corps);
    };

    int32_t k = 1;
    for (;; ++k) {
        const QString debut = DebutTable(page, QStringLiteral("../img/"));
        // k counts from 1 and sub-pages from 0, hence k - 1. The first sub-page that is missing or
        // has an empty body ends the loop.
        const QString corps =
            CorpsPage::SousPageExiste(page, k - 1) ? CorpsPage::Exporter(page, k - 1, false, projet) : QString();
        if (corps.isEmpty()) {
            if (k == 1) {
                // A page without lines: one empty full-height row.
                const bool nonDispo = page.NomPage == NonDispo;
                // This frame includes no body, yet the body file is written with the guard alone,
                // so that lines from an earlier generation don't stay in it.
                ecrirePage(debut + AnnonceVisiteur
                               + (page.PagePopup ? QStringLiteral("<tr><td height=\"100%\">") + redimension(page)
                                                       + QStringLiteral("</td></tr></table>")
                                                 : LigneVide),
                           nonDispo ? QStringLiteral("non_dispo.php") : num + QStringLiteral(".php"),
                           nonDispo ? QStringLiteral("non_dispo_inc.php") : num + QStringLiteral("_inc.php"), QString(),
                           true, false);
                // The first frame has just been written, so the cleaning below must start at
                // sub-page 1, as it does after a page with one sub-page.
                k = 2;
            }
            break;
        }
        const QString s = QString::number(k - 1);
        const QString frame =
            k == 1 ? QString(num + QStringLiteral(".php")) : QString(num + QLatin1Char('_') + s + QStringLiteral(".php"));
        const QString inclus =
            k == 1 ? QString(num + QStringLiteral("_inc.php"))
                   : QString(num + QLatin1Char('_') + s + QStringLiteral("_inc.php"));
        const QString directive = directivePhp(k == 1 ? QStringLiteral("./") + inclus : inclus);
        // Only the frame takes the special name: non_dispo.php still includes the body under the
        // page's number.
        const bool nonDispo = typePage == AutresPages && page.NomPage == NonDispo;
        ecrirePage(debut + AnnonceVisiteur + directive + QStringLiteral("</table>"), nonDispo ? QStringLiteral("non_dispo.php") : frame,
                   inclus, corps, k == 1, true);
    }
    // Sub-pages the page no longer has.
    for (int32_t s = k - 1;; ++s) {
        // Numbering resumes where the loop stopped: a page with sub-pages 0 to 2 leaves k at 4, so
        // 12_3.php and 12_3_inc.php are the first looked for.
        const QString frame = Chemin::Joindre(m_pages, num + QLatin1Char('_') + QString::number(s) + QStringLiteral(".php"));
        const QString inclus =
            Chemin::Joindre(m_pages, num + QLatin1Char('_') + QString::number(s) + QStringLiteral("_inc.php"));
        if (s == 0)
            continue;
        // One file of the pair is enough to go on, so a body without its frame is removed too. The
        // first number with neither file ends the search, which relies on sub-pages being numbered
        // without gaps.
        if (!QFile::exists(frame) && !QFile::exists(inclus))
            break;
        QFile::remove(frame);
        QFile::remove(inclus);
    }
    bool bouton = page.ExportBouton;
    page.Enregistrer(bouton);
}

// sousPage is true for any page with a body, the first one included, and false only for a page
// without lines. It decides whether <IMGFONDPAGES> is removed on a category's page and whether the
// background tables take the full height.
void PassePages::menusStatiques(TexteEnMorceaux& texte, int32_t num, const QString& typePage, bool sousPage) const
{
    const WebSite& s = m_site;
    // Looked up once, so that a frame without menu places skips the later searches and builds no
    // menu.
    const bool places = contientPlaceMenu(texte);
    bool sansImageFond = false;
    if (typePage != AutresPages) {
        // A menu is built only for a place the frame has.
        if (places && texte.Contient(QStringLiteral("MENUDETAILHOR")))
            texte.Remplacer(QStringLiteral("MENUDETAILHOR"),
                          menuPages(num, typePage,
                                    {MenuPagesCategorie::Operation::Statique, QStringLiteral("HOR"), s.TypBoutonDetail,
                                     s.CenterMenuPage, s.DecalHauteurPage, 0, s.menugroupe}));
        if (places && texte.Contient(QStringLiteral("MENUDETAILVERT")))
            texte.Remplacer(QStringLiteral("MENUDETAILVERT"),
                          menuPages(num, typePage,
                                    {MenuPagesCategorie::Operation::Statique, QStringLiteral("VERT"), s.TypBoutonDetail,
                                     s.CenterMenuPage, s.DecalHauteurPage, s.HauteurPage, s.menugroupe}));
        // Before marqueursPages(), so that markers in the sub-menus are filled with the rest.
        sousMenus(texte, num);
        sansImageFond = sousPage;
    } else if (!s.ImageFondPages.isEmpty()) {
        // As in fondMenusDynamique(), the quote of the background attribute is closed by what
        // follows.
        const QString debut = QStringLiteral("<table background=\"../img/") + ReglesFond::NomImgFondPages(s);
        const QString hauteur = sousPage ? QString() : QStringLiteral(" height=\"100%\"");
        const QString fin = QStringLiteral(" cellpadding=\"0\" cellspacing=\"0\"><tr><td><br/></td></tr></table>");
        const QString horizontal = debut + QStringLiteral("\" width=\"100%\"") + hauteur + fin;
        if (places) {
            texte.Remplacer(QStringLiteral("MENUDETAILHOR"), horizontal);
            // With TailleMenuPages at 150, the column is 150 wide, with height 100% only on a page
            // without lines. With 0 it gets the same table as the row.
            texte.Remplacer(QStringLiteral("MENUDETAILVERT"),
                          s.TailleMenuPages > 0
                              ? debut + QStringLiteral("\" width=\"") + QString::number(s.TailleMenuPages) + QLatin1Char('"')
                                  + hauteur + fin
                              : horizontal);
        }
        sansImageFond = true;
    }
    marqueursPages(texte, sansImageFond);
    // Places of menus the frame has no menu for.
    if (places && contientPlaceMenu(texte)) {
        // Reached by "Autres pages" on a site without a page menu picture: the other cases have
        // already replaced both places.
        texte.Retirer(QStringLiteral("MENUDETAILHOR"));
        texte.Retirer(QStringLiteral("MENUDETAILVERT"));
    }
}

// Writes a page as one file for each sub-page, body included: 12.html, 12_1.html, 12_2.html, or
// the same names in .shtml for server-side includes. No script is written for the cells.
void PassePages::pageStatique(const Recordset& categorie, const PageAGenerer& ligne)
{
    InfoProjet& projet = m_hote.Projet();
    const QString extension = m_mode == GenerationSite::StatiqueSsi ? QStringLiteral(".shtml") : QStringLiteral(".html");
    const int32_t n = ligne.num;
    const QString num = QString::number(n);
    const QString& typePage = ligne.typePage;
    webpage page;
    ouvrirPage(page, n, m_con, m_hote.ConVezuzIde());
    // The flag is raised here and not lowered, so after the pass it tells whether at least one
    // members-only page was written in a static mode.
    if (categorie.OuiNon("ControleAccesCategorie", false) && ligne.acces == 1)
        pagesMembresStatiques = true;
    const bool nonDispo = page.NomPage == NonDispo;
    const TexteEnMorceaux& cadre = page.PagePopup ? m_cadrePopupCategorie : m_cadreCategorie;

    for (int32_t k = 1;; ++k) {
        const QString debut = DebutTable(page, QStringLiteral("../img/"));
        const QString corps =
            CorpsPage::SousPageExiste(page, k - 1) ? CorpsPage::Exporter(page, k - 1, true, projet) : QString();
        // An empty first sub-page still gives a file, with one full-height row, and ends the loop
        // after it is written. An empty later one ends the loop without a file.
        const bool fermeture = corps.isEmpty();
        if (fermeture && k > 1)
            break;
        // A server-side include page holds its body as a static page does: its lines are
        // included from the page itself, as servers include only one level by default.
        QString fichier;
        if (nonDispo)
            fichier = QStringLiteral("non_dispo") + extension;
        else if (k == 1)
            fichier = num + extension;
        else
            fichier = num + QLatin1Char('_') + QString::number(k - 1) + extension;
        const QString contenu = fermeture
            ? debut + LigneVide + (page.PagePopup ? redimension(page) : QString())
            : debut + corps + QStringLiteral("</table>");
        // cadre is a reference to the category's frame; Inserer gives a new text, so the shared
        // frame stays clean for the next page.
        TexteEnMorceaux texte = cadre.Inserer(QStringLiteral("<PAGES>"), TexteEnMorceaux(contenu));
        menusStatiques(texte, n, typePage, !fermeture);
        marqueursCadre(texte, n, fichier);
        ecrire(fichier, texte.Texte());
        if (fermeture)
            break;
    }
    bool bouton = page.ExportBouton;
    page.Enregistrer(bouton);
}
