/*
 * Builds the category menu as one string of table markup, for the dynamic site, the static sites
 * or the studio's preview. The three public writers set the page extension, pack their arguments
 * into one parameter set and meet in generer, which fills the style class or picture folder, opens
 * the category rows and hands them to the vertical or horizontal builder. Each row is turned into
 * an entry by lireEntree and into markup by cellule. The extension, class and folder travel
 * through members, so they must be set before any row is built. In the preview each step runs
 * guarded, so a failure costs only that step's output.
 */
#include "studio/pages/MenuCategoriesHtml.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Essayer.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "studio/pages/AccueilsCategories.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

namespace {

// The menu type is compared with these two texts exactly, case included.
const QString Texte = QStringLiteral("Texte");
const QString Bouton = QStringLiteral("Bouton");
// Exported cells and separators carry this marker; the preview's buttons and separators carry the
// other one, while its text links use this one too.
const QString CouleurCase = QStringLiteral("<COULEURCASEMENUCATEG>");
const QString CouleurMenu = QStringLiteral("<COULEURMENUCATEG>");

// The height is a text so that callers can pass either a share such as "50%" or a plain number
// such as "12".
QString ligneEspace(const QString& hauteur)
{
    return QStringLiteral("<tr><td height=\"") + hauteur + QStringLiteral("\"></td></tr>");
}

// Category 7 gives "*SOUS_DETAIL_COLONNE7*", the place where that category's pages go.
QString marqueurPages(int32_t numCategorie)
{
    return QStringLiteral("*SOUS_DETAIL_COLONNE") + QString::number(numCategorie) + QLatin1Char('*');
}

// Runs one step of the fragment. The preview passes over a step that fails so that it always
// shows something; the exported menus let the error reach the generation driver.
template<typename Etape>
void executer(bool tolerant, Etape&& etape)
{
    // A swallowed error leaves no trace, so a step reports success only through the variables it
    // captures. Steps should therefore build their text apart and append it last, or a failure
    // would leave half a row in the fragment.
    if (tolerant)
        Essayer(etape);
    else
        etape();
}

} // namespace

MenuCategoriesHtml::MenuCategoriesHtml(Connexion& connexion) : m_connexion(connexion) {}

// The extension is set before generer because lireEntree reads it from the member. Any orientation
// other than exactly "Horizontal" gives the vertical layout, and the int16_t flags count as set
// when non-zero. The parameter set is filled by position: exchanging the two heights would compile
// without a warning and swap the top offset with the gap between entries.
QString MenuCategoriesHtml::Exporter(const QString& Orientation, const QString& TypeMenu,
                                     int32_t NumCategorieCourante, int16_t CenterMenuRubrique,
                                     int32_t DecalHauteurRubrique, int32_t HauteurRubrique, int32_t /*CompCateg*/,
                                     int32_t /*Reserve*/, int16_t menugroupe, const QString& imghautmenu,
                                     const QString& imgbasmenu, int16_t allvisible)
{
    m_extensionPage = QStringLiteral(".php");
    return generer(Variante::Dynamique,
                   {Orientation == QLatin1String("Horizontal"), TypeMenu, NumCategorieCourante, CenterMenuRubrique != 0,
                    DecalHauteurRubrique, HauteurRubrique, menugroupe != 0, imghautmenu, imgbasmenu, allvisible != 0});
}

QString MenuCategoriesHtml::ExporterStatique(const QString& Orientation, const QString& TypeMenu,
                                             int32_t NumCategorieCourante, int16_t CenterMenuRubrique,
                                             int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                                             int32_t /*CompCateg*/, int32_t /*Reserve*/, int16_t menugroupe,
                                             const QString& imghautmenu, const QString& imgbasmenu,
                                             int16_t allvisible)
{
    // The setting is read again on each call. Without one the default "Statique" applies, and
    // every value but "Statique_ssl" gives ".html".
    const QString option =
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
    m_extensionPage = option == QLatin1String("Statique_ssl") ? QStringLiteral(".shtml") : QStringLiteral(".html");
    return generer(Variante::Statique,
                   {Orientation == QLatin1String("Horizontal"), TypeMenu, NumCategorieCourante, CenterMenuRubrique != 0,
                    DecalHauteurRubrique, HauteurRubrique, menugroupe != 0, imghautmenu, imgbasmenu, allvisible != 0});
}

QString MenuCategoriesHtml::Previsu(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                                    int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                                    int32_t /*CompCateg*/, int16_t menugroupe, const QString& imghautmenu,
                                    const QString& imgbasmenu, int16_t allvisible)
{
    // Preview links name categories, not pages, so an extension left by an earlier export on the
    // same object is dropped.
    m_extensionPage.clear();
    return generer(Variante::Apercu,
                   {Orientation == QLatin1String("Horizontal"), TypeMenu, NumCategorieCourante, CenterMenuRubrique != 0,
                    DecalHauteurRubrique, HauteurRubrique, menugroupe != 0, imghautmenu, imgbasmenu, allvisible != 0});
}

QString MenuCategoriesHtml::generer(Variante variante, const Parametres& p)
{
    const bool tolerant = variante == Variante::Apercu;
    // Both members are emptied first so that one object can serve several calls: a preview whose
    // folder lookup fails then works with an empty folder, not with that of the call before.
    m_classeLien.clear();
    m_dossierImages.clear();
    if (variante == Variante::Apercu) {
        executer(tolerant, [&] {
            m_dossierImages = FichiersTemporairesObjet::DossierDonnees(QString());
        });
    } else {
        // A site without a categories style, or with one that no longer exists, gives an empty class.
        WebSite site;
        site.Ouvrir(m_connexion, false);
        WebStyle style;
        // A StyleCategories text that is empty or not a number converts to 0, and the style is
        // then looked up under 0.
        style.Ouvrir(site.StyleCategories.toInt(), &m_connexion);
        m_classeLien = style.StyleName;
    }

    Recordset categories;
    executer(tolerant, [&] {
        // Only categories flagged for the site menu are read, and this ordering is the order of
        // the entries. If the preview fails here, the recordset stays closed and the builders
        // return the frame without entries.
        categories.Open(QStringLiteral("Select * From Categorie where MenuSiteCategorie=1 ORDER BY PositionCategorie"),
                        &m_connexion);
    });
    return p.horizontal ? genererHorizontal(variante, p, categories) : genererVertical(variante, p, categories);
}

QString MenuCategoriesHtml::genererVertical(Variante variante, const Parametres& p, Recordset& categories)
{
    const bool tolerant = variante == Variante::Apercu;
    QString html;
    switch (variante) {
    case Variante::Dynamique:
        html = QStringLiteral("<table height = \"100%\" align=\"center\" width=<TAILLEMENUCATEG> border=\"0\" "
                              "cellspacing=\"0\" cellpadding=\"0\">");
        break;
    case Variante::Statique:
        html = QStringLiteral("<table align=\"center\" width=<TAILLEMENUCATEG> border=\"0\" cellspacing=\"0\" "
                              "cellpadding=\"0\" id=\"menucateg\">");
        break;
    case Variante::Apercu:
        html = QStringLiteral("<table align=\"center\" width=\"<TAILLEMENUCATEG>\" border=\"0\" cellspacing=\"0\" "
                              "cellpadding=\"0\" id=\"menucateg\">");
        break;
    }
    html += Crlf + QStringLiteral("<LOGO>");
    // Centring puts one "50%" row above the entries and another below them at the end. Without it,
    // a single "100%" row at the bottom takes the spare height and keeps the entries at the top.
    if (p.centre)
        html += ligneEspace(QStringLiteral("50%"));
    if (p.decalage > 0)
        html += ligneEspace(QString::number(p.decalage));

    bool suite = categories.EstOuvert();
    while (suite && !categories.Eof()) {
        // The upper picture, the entry and the lower picture are three separate steps, so in the
        // preview a picture that fails does not take the entry with it.
        executer(tolerant, [&] {
            html += lignesImage(variante, p.imghautmenu, categories, "imghautmenu", "../img/imghm_site_gen.");
        });
        executer(tolerant, [&] {
            Entree entree;
            // This return leaves only the lambda: an exported category without a home page gets no
            // entry, but its pictures and spacer row are still written.
            if (!lireEntree(variante, p, categories, entree))
                return;
            QString ligne = QStringLiteral("<tr>") + cellule(variante, p, entree);
            // In the vertical layout the pages marker sits inside the entry's own cell, under the
            // label. The horizontal layout has no marker per entry, but one row for the current
            // category below them all.
            if (porteMarqueur(variante, p, entree))
                ligne += QStringLiteral("<br/>") + marqueurPages(entree.num);
            html += ligne + QStringLiteral("</td></tr>");
        });
        executer(tolerant, [&] {
            html += lignesImage(variante, p.imgbasmenu, categories, "imgbasmenu", "../img/imgbm_site_gen.");
        });
        if (p.hauteur > 0)
            html += ligneEspace(QString::number(p.hauteur));
        // Cleared before the move and set again only after it succeeds. In the preview a failing
        // MoveNext is swallowed, and without this the loop would stay on the same row forever.
        suite = false;
        executer(tolerant, [&] {
            categories.MoveNext();
            suite = true;
        });
    }

    html += p.centre ? QStringLiteral("<tr><td height=\"50%\"></td></tr></table>")
                     : QStringLiteral("<tr><td height=\"100%\"><br/></td></tr></table>");
    return html + Crlf;
}

QString MenuCategoriesHtml::genererHorizontal(Variante variante, const Parametres& p, Recordset& categories)
{
    const bool tolerant = variante == Variante::Apercu;
    QString html = variante == Variante::Statique
        ? QStringLiteral("<table width=\"100%\" align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>")
        : QStringLiteral("<table background=\"<IMGFONDCATEG>\" width=\"100%\" align=\"center\" border=\"0\" "
                         "cellpadding=\"0\" cellspacing=\"0\"><tr>");
    html += Crlf
        + QStringLiteral("<LOGO><td align=\"center\" class=\"MENUHAUT\" height=\"<TAILLEMENUCATEG>\"><table "
                         "align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" id=\"menucateg\"><tr>");

    // Stays 0 when the preview cannot count the rows. The test on the rank then never holds, and
    // the entries are written without separators.
    int nombre = 0;
    executer(tolerant, [&] {
        if (categories.EstOuvert())
            nombre = categories.RecordCount();
    });

    // The counter counts category rows, entry or not: a row without a home page at the end still
    // leaves a separator after the last entry shown.
    int rang = 0;
    bool suite = categories.EstOuvert();
    while (suite && !categories.Eof()) {
        // Counted before the entry is read, so that skipped and failed rows keep the rank in step
        // with the record count. With 3 rows, separators can follow ranks 1 and 2 but not rank 3.
        ++rang;
        executer(tolerant, [&] {
            Entree entree;
            if (!lireEntree(variante, p, categories, entree))
                return;
            // Cell and separator are gathered here and appended together at the end of the step,
            // so a failure in the preview adds neither.
            QString cases = cellule(variante, p, entree);
            if (variante == Variante::Apercu && p.TypeMenu == Bouton)
                cases += QStringLiteral("</td>");
            // Text links and buttons alike, in the preview as on the site: the studio shows the
            // menu that is published.
            if (rang < nombre)
                cases += separateur(variante) + Crlf;
            html += cases;
        });
        if (variante == Variante::Dynamique && p.hauteur > 0)
            html += ligneEspace(QString::number(p.hauteur));
        // Same guard as in the vertical loop: a move that fails in the preview ends the loop
        // instead of repeating the row.
        suite = false;
        executer(tolerant, [&] {
            categories.MoveNext();
            suite = true;
        });
    }

    // Every variant closes the same tags: the generated dynamic pages parse as the static ones.
    if (p.menugroupe)
        html += QStringLiteral("</tr><tr>") + marqueurPages(p.courante) + QStringLiteral("</tr></table></td></tr>") + Crlf;
    else
        html += QStringLiteral("</tr></table></td></tr>") + Crlf + QStringLiteral("</table>") + Crlf;
    return html;
}

// Fills the entry from the current row. The number, title and selection are already written when
// it returns false, so the caller must then discard the entry.
bool MenuCategoriesHtml::lireEntree(Variante variante, const Parametres& p, const Recordset& categorie,
                                    Entree& entree)
{
    entree.num = categorie.Entier("NumCategorie", 0);
    // The raw label is kept beside the escaped title because the home page is looked up by it: a
    // label such as "A & B" would not be found in its escaped form.
    const QString libelle = categorie.Texte("Libellecategorie");
    entree.titre = TexteHtml::Echapper(libelle);
    entree.selectionnee = entree.num == p.courante;

    // The exported menus link a category to its home page ("$" and the label) and leave out a
    // category that has none, even one with an outside address.
    QString numPage;
    if (variante != Variante::Apercu) {
        // Uses the current shared lookup when there is one, and otherwise reads the home page from
        // the database for this label alone.
        AccueilsCategories* accueils = AccueilsCategories::Courants();
        const std::optional<int32_t> accueil =
            accueils ? accueils->Accueil(m_connexion, libelle) : AccueilsCategories::Lire(m_connexion, libelle);
        if (!accueil)
            return false;
        numPage = QString::number(*accueil);
    }

    const QString url = categorie.Texte("url");
    // An outside address takes precedence over the home page, but in an export it is reached only
    // once a home page has been found.
    if (!url.isEmpty()) {
        entree.lien = TexteHtml::Echapper(url);
        // The text starts with a quote that ends the link's attribute and leaves the target's
        // value open, so it only makes sense written directly after the link.
        entree.typelien = QStringLiteral("\" target=\"")
            + (categorie.OuiNon("urltarget", false) ? QStringLiteral("_BLANK") : QStringLiteral("_SELF"));
    } else if (variante == Variante::Apercu) {
        // Link and typelien are two halves of one address. Category 7 gives "self=" and "7" in the
        // preview; home page 12 gives "12" and ".php" in the dynamic menu.
        entree.lien = QStringLiteral("self=");
        entree.typelien = QString::number(entree.num);
    } else {
        entree.lien = numPage;
        entree.typelien = m_extensionPage;
    }
    return true;
}

// Chooses the cell generator by menu type and gives it the marks of the current category. Exported
// text links pass a selection flag and an empty typeSelect. The preview's text links leave the
// flag false and pass the current category's number, which can be matched with the typelien that
// holds the entry's own number.
QString MenuCategoriesHtml::cellule(Variante variante, const Parametres& p, const Entree& entree) const
{
    const WebUtils outils;
    const QString courante = QString::number(p.courante);
    if (p.TypeMenu == Texte) {
        QString typeSelect;
        int32_t hauteur = 0;
        bool marquerSelection = false;
        switch (variante) {
        case Variante::Dynamique:
            // The current category is known by its number, as in the static menus: the links name
            // home pages, and a page number equal to the category's would mark the wrong entry.
            hauteur = p.horizontal ? p.hauteur : 0;
            marquerSelection = entree.selectionnee;
            break;
        case Variante::Apercu:
            typeSelect = courante;
            hauteur = p.horizontal ? p.hauteur : 0;
            break;
        case Variante::Statique:
            // As in the dynamic menus: a home page numbered as the current category is not it.
            marquerSelection = entree.selectionnee;
            break;
        }
        // The preview has no style class loaded, as generer reads the site's style only for
        // exports, so it names a fixed class.
        const QString classe = variante == Variante::Apercu ? QStringLiteral("LienMenu") : m_classeLien;
        return outils.CreerCaseMenu(entree.titre, entree.lien, entree.typelien, CouleurCase, typeSelect, classe, hauteur,
                                    marquerSelection);
    }
    if (p.TypeMenu == Bouton) {
        const bool apercuVertical = variante == Variante::Apercu && !p.horizontal;
        const QString couleur = variante == Variante::Apercu ? CouleurMenu : CouleurCase;
        const QString typeSelect = apercuVertical ? QStringLiteral("-1") : QString();
        // The labels take the classes that the menus' style sheet gives the button labels: the
        // selected look on the selected button, the plain one on the others.
        if (entree.selectionnee)
            return outils.CreerCaseMenuImg(entree.titre, QStringLiteral("class=\"categ_sel\""), entree.lien,
                                           entree.typelien, couleur, typeSelect, QString(),
                                           QStringLiteral("LienMenu2"));
        // An unselected button also receives a name of its own, such as "categ_7"; the selected
        // one gets an empty text in that place.
        return outils.CreerCaseMenuImg(entree.titre, QStringLiteral("class=\"categ\""), entree.lien, entree.typelien,
                                       couleur, typeSelect, QStringLiteral("categ_") + QString::number(entree.num),
                                       QStringLiteral("LienMenu"));
    }
    return {};
}

QString MenuCategoriesHtml::separateur(Variante variante) const
{
    const bool apercu = variante == Variante::Apercu;
    // The marker goes in as the title without escaping: turned into "&lt;SEPARATEUR&gt;" it could
    // no longer be found and replaced. The empty link and typelien give it no destination, and the
    // class is the one the text links use.
    return WebUtils().CreerCaseMenu(QStringLiteral("<SEPARATEUR>"), QString(), QString(),
                                    apercu ? CouleurMenu : CouleurCase, QString(),
                                    apercu ? QStringLiteral("LienMenu") : m_classeLien, 0, false);
}

bool MenuCategoriesHtml::porteMarqueur(Variante variante, const Parametres& p, const Entree& entree) const
{
    // In the preview's text menu allvisible covers the selected entry as well. Elsewhere the
    // selected entry depends on menugroupe alone: with allvisible set and menugroupe not, it
    // carries the marker in the preview's text menu but not in the exported one.
    if (variante == Variante::Apercu && p.TypeMenu == Texte)
        return p.allvisible || (entree.selectionnee && p.menugroupe);
    return entree.selectionnee ? p.menugroupe : p.allvisible;
}

QString MenuCategoriesHtml::lignesImage(Variante variante, const QString& parametre, const Recordset& categorie,
                                        const char* colonne, const char* prefixeExport) const
{
    const QString debut = QStringLiteral("<tr><td align=\"center\"><img alt=\"\" src=\"");
    const QString fin = QStringLiteral("\"/></td></tr>");
    // Exports take only the extension from the parameter: "haut.v2.gif" with the upper prefix
    // gives "../img/imghm_site_gen.gif". The category's own picture column is not read.
    if (variante != Variante::Apercu) {
        // The site's own menu pictures, as the generated site's img folder names them.
        if (parametre.isEmpty())
            return {};
        // From the last "." on; a name without one is taken whole.
        const QString extension = parametre.mid(parametre.lastIndexOf(QLatin1Char('.')) + 1);
        return debut + TexteHtml::Echapper(QLatin1String(prefixeExport) + extension) + fin;
    }

    // The preview shows the category's own picture, else the site's; an older database without
    // the column shows the site's.
    QString nom;
    // Guarded on its own, inside a step that is already guarded, so that a failed read leaves the
    // name empty and falls back to the site's picture instead of losing the whole row.
    Essayer([&] { nom = categorie.Texte(colonne); });
    if (nom.isEmpty())
        nom = parametre;
    if (nom.isEmpty())
        return {};
    // A name with a separator is used as a path as it stands; a bare name is looked for in the
    // project's data folder, which generer set for the preview.
    const QString chemin = Chemin::ContientSeparateur(nom) ? nom : Chemin::Joindre(m_dossierImages, nom);
    return debut + TexteHtml::Echapper(AdresseLocale(chemin)) + fin;
}
