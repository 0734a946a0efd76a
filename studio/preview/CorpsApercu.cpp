/*
 * Joins a style block, a table tag and the rows built by CorpsPage::Construire, then puts the
 * returned script after the closed table. Generer adapts that builder to the preview through the
 * callbacks of Rendu, which draw a line, address a sub-page and find a picture. The style steps
 * run apart from each other, so a failure in one keeps the rules already gathered.
 */
#include "studio/preview/CorpsApercu.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/WebLigne.h"
#include "platform/base/Collection.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "studio/generation/CorpsPage.h"
#include "studio/pages/webpage.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QUrl>

#include <optional>

namespace {

QString adresse(const QString& chemin)
{
    return QUrl::fromLocalFile(Chemin::Normaliser(chemin)).toString(QUrl::FullyEncoded);
}

QString blocStyles(webpage& page)
{
    // One WebStyle serves all the rules. StyleName is set after each Ouvrir, so the class chosen
    // here is the one written.
    WebStyle style;
    // The page's title and links under the class names the site's style sheet gives them.
    QString texte = QStringLiteral("<STYLE>");
    Essayer([&] {
        const QString classe = CorpsPage::ClasseTitre(page);
        // Without a class name there is no title rule to write. The return leaves this step only,
        // and the link rule below still follows.
        if (classe.isEmpty())
            return;
        style.Ouvrir(page.StyleTitrePage, page.ConnexionPage);
        style.StyleName = classe;
        texte += style.GenererStyle(false) + Crlf;
    });
    Essayer([&] {
        const QString classe = CorpsPage::ClasseLien(page);
        style.Ouvrir(page.StyleLien, page.ConnexionPage);
        style.StyleName = classe;
        texte += style.GenererStyle(false) + Crlf;
    });
    // The lines' titles, as the lines' preview names them.
    Essayer([&] {
        // Keeps the class names already written, so a style shared by several lines appears once:
        // lines with styles 4, 7 and 4 give Style4 and Style7.
        Collection<QString> noms;
        Recordset lignes;
        lignes.Open(QStringLiteral("Select StyleTitre from Ligne where Numpage = ? ORDER BY PositionLigne"),
                    page.ConnexionPage, Recordset::LectureSeule, {page.numpage});
        for (; !lignes.Eof(); lignes.MoveNext()) {
            const int32_t num = lignes.Entier("StyleTitre", -1);
            // -1 means no title style. The loop still advances, as MoveNext stands in its header.
            if (num == -1)
                continue;
            style.Ouvrir(num, page.ConnexionPage);
            style.StyleName = QStringLiteral("Style") + QString::number(style.numstyle);
            if (webpage::VerifCollection(noms, style.StyleName))
                continue;
            noms.Add(style.StyleName, style.StyleName);
            texte += style.GenererStyle(false) + Crlf;
        }
    });
    return texte + QStringLiteral("a.LienTexte { text-decoration:none;} a.LienTexte:hover {text-decoration:none;}")
        + Crlf + QStringLiteral("</style>");
}

// The picture of a previous or next link, as a file URL; empty when the file is missing.
QString imageLien(const QString& donnees, const QString& nom)
{
    // A name with a separator is a path of its own and works without a project folder; a bare name
    // needs `donnees`.
    const QString chemin = Chemin::ContientSeparateur(nom) ? nom : Chemin::Resoudre(donnees, nom);
    if (donnees.isEmpty() && !Chemin::ContientSeparateur(nom))
        return QString();
    return Chemin::FichierExiste(chemin) ? adresse(chemin) : QString();
}

// The number of the page's category, for its preview links; 0 when its label matches none.
int32_t numeroCategorie(const webpage& page)
{
    // The page knows its category by label, so the number has to be looked up. A failed query also
    // leaves 0.
    int32_t categorie = 0;
    Essayer([&] {
        Recordset categ;
        categ.Open(QStringLiteral("Select NumCategorie from Categorie where libellecategorie = ?"), page.ConnexionPage,
                   Recordset::LectureSeule, {page.TypePage});
        if (!categ.Eof())
            categorie = categ.Entier("NumCategorie", 0);
    });
    return categorie;
}

} // namespace

// The ampersands are bare, so the text is not yet escaped for an attribute. LireParametreUrl finds
// each value by name, whatever the order.
QString CorpsApercu::Lien(int32_t numpage, int32_t numcateg, int32_t spage)
{
    return QStringLiteral("page=") + QString::number(numpage) + QStringLiteral("&nomcateg=") + QString::number(numcateg)
        + QStringLiteral("&spage=") + QString::number(spage);
}

QString CorpsApercu::Generer(webpage& page, int32_t spage, int32_t numli)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    QString texte = blocStyles(page);

    texte += QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" height=\"100%\" ");
    if (page.CouleurPageUse)
        texte += QStringLiteral("bgcolor=\"") + WebStyle::ColorToHexa(page.CouleurFondPage) + QStringLiteral("\" ");
    // Both branches close the table tag, so a new attribute must be added before this test.
    if (!page.imgfond.isEmpty() && !donnees.isEmpty())
        texte += QStringLiteral("background=\"")
            + TexteHtml::Echapper(adresse(Chemin::ContientSeparateur(page.imgfond) ? page.imgfond
                                                                                  : Chemin::Resoudre(donnees, page.imgfond)),
                                  TexteHtml::PageGeneree)
            + QStringLiteral("\">");
    else
        texte += QLatin1Char('>');

    // The site's body with the preview's lines, its links to the sub-pages and pictures read in
    // place. The site's popup window resizes itself; the preview's window is not that one.
    std::optional<int32_t> categorie;
    // The callbacks capture local variables by reference, so `rendu` must not be kept beyond this
    // call.
    CorpsPage::Rendu rendu;
    // `rang` is an index into TabLignes and must lie within it.
    rendu.ligne = [&](WebLigne& ligne, int32_t rang) { return ligne.Previsu(page.TabLignes.at(rang).NumProd, numli); };
    rendu.sousPage = [&](int32_t k) {
        // The category is looked up at the first sub-page link and kept for the next ones, even
        // when it is 0. A page without such links makes no query.
        if (!categorie)
            categorie = numeroCategorie(page);
        return Lien(page.numpage, *categorie, k);
    };
    rendu.image = [&](const QString& nom) { return imageLien(donnees, nom); };
    rendu.redimensionner = false;
    rendu.tolerant = true;
    rendu.pageVide = true;
    const CorpsPage::Texte corps = CorpsPage::Construire(page, spage, rendu);
    // Emptied only once the body is built, so that its entries do not stay in the caller's page
    // object.
    page.DebutsSousPages.clear();
    return texte + corps.rangees + QStringLiteral("</table>") + corps.script;
}
