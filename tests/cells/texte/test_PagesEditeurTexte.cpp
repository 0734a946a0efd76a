// The pages of the text editor made from their templates: the tree of pages of the link page,
// the body given to the editor page.
#include "tests/cells/texte/ProjetTexte.h"
#include "cells/texte/PagesEditeurTexte.h"

namespace {

// The first cell is left open, because the root icon and the site title come right after it.
const QString DebutPages = "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><td align=\"left\" nowrap "
                      "valign=\"top\">";
// OVXPATH stays as a marker in the tree and becomes a real address in RemplirPageLiens. The space
// is left out between two icons that must touch.
QString icone(const char* nom, bool espace = true)
{
    return QStringLiteral("<img border=\"0\" align=\"absbottom\" src=\"OVXPATH/treeicons/%1\">").arg(nom)
           + (espace ? "&nbsp;" : "");
}
// The name goes in as given, so callers pass it already escaped and without its leading "$". The
// first icon is line.gif under a category that has others after it, empty.gif under the last one.
QString page(const char* ligne, const char* branche, int numero, const char* nom)
{
    return "<tr><td>" + icone(ligne, false) + icone(branche)
           + QStringLiteral("<a href=\"#\" onclick=\"returnDocId(%1)\">%2</a></td></tr>").arg(numero).arg(nom);
}

TEST_F(ProjetTexte, ArbreDesPages)
{
    // Emptying the three tables makes the expected text depend only on the rows inserted below.
    con()->Execute("DELETE FROM Categorie");
    con()->Execute("DELETE FROM Page");
    con()->Execute("DELETE FROM Site");
    // No site row, no category.
    EXPECT_EQ(PagesEditeurTexte::ArbrePages(*con()), DebutPages + icone("folder_home.gif") + "</td></tr></table>");

    con()->Execute("INSERT INTO Site (TitreSite) VALUES ('Mon <site>')");
    const auto categorie = [&](int n, const QString& libelle, int position, bool systeme = false) {
        con()->Execute("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, SystemCategorie) "
                       "VALUES (?, ?, ?, ?)",
                       {n, libelle, position, systeme ? -1 : 0});
    };
    const auto unePage = [&](int n, const QString& nom, const QString& type, int position) {
        con()->Execute("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage) VALUES (?, ?, ?, ?)",
                       {n, nom, type, position});
    };
    // A system category: neither it nor its page 10 appears in the expected tree.
    categorie(1, "Introduction", 0, true);
    categorie(2, "L'offre", 2);
    // Position 1 puts this category before number 2, whose position is 2: the order follows
    // positions, not numbers.
    categorie(3, "Vide", 1);
    categorie(4, "Fin", 3);
    unePage(10, "$Accueil", "Introduction", 1);
    // A page belongs to the category whose label equals its type. Page 12 has position 1, so it
    // comes before this one.
    unePage(11, "Tarifs <b>", "L'offre", 2);
    unePage(12, "$Accueil", "L'offre", 1);
    unePage(13, "Plan", "Fin", 1);
    unePage(14, "Contact", "Fin", 2);

    EXPECT_EQ(PagesEditeurTexte::ArbrePages(*con()),
              DebutPages + icone("folder_home.gif") + "Mon &lt;site&gt;</td></tr>"
                  // a category without pages: its own row only
                  + "<tr><td>" + icone("minusbottom.gif") + icone("folder.gif") + "Vide"
                  // an apostrophe in the label still finds its pages
                  + "<tr><td>" + icone("minusbottom.gif") + icone("folder.gif") + "L'offre"
                  + page("line.gif", "joinbottom.gif", 12, "Accueil") + page("line.gif", "join.gif", 11, "Tarifs &lt;b&gt;")
                  // the last category
                  + "<tr><td>" + icone("minus.gif") + icone("folder.gif") + "Fin"
                  + page("empty.gif", "joinbottom.gif", 13, "Plan") + page("empty.gif", "join.gif", 14, "Contact")
                  + "</table>");

    // The markers inside the inserted tree are replaced as well as the one in the template. In the
    // address the space becomes %20 and "&" becomes &amp;, while the apostrophe stays.
    const QString lien = PagesEditeurTexte::RemplirPageLiens("<p>OVXTREELINK</p><i>OVXPATH</i>", con(), "/opt/O'v & x");
    EXPECT_TRUE(lien.startsWith("<p>" + DebutPages + "<img border=\"0\" align=\"absbottom\" "
                                "src=\"file:///opt/O'v%20&amp;%20x/treeicons/folder_home.gif\">"))
        << lien.toStdString();
    EXPECT_TRUE(lien.endsWith("</table></p><i>file:///opt/O'v%20&amp;%20x</i>"));
    con()->Execute("DROP TABLE Categorie");
    con()->SchemaModifie();
    // With Categorie gone there is no tree to insert, so its marker stays as it was, yet the path
    // is still filled in.
    EXPECT_EQ(PagesEditeurTexte::RemplirPageLiens("OVXTREELINK OVXPATH", con(), "/p"), "OVXTREELINK file:///p");
}

TEST(PagesEditeurTexte, LeCorpsEstUnLitteralQuiNeFermeRien)
{
    const QString page = PagesEditeurTexte::RemplirPageEditeur(
        "v = $OVX_CONTENT$; h = $OVX_WIDTH$; <img src=\"$PATH_IMG$\"><script src=\"$OVX_EDITEUR$ckeditor.js\">",
        "</script><script>alert(\"x\\y')</script>\r\né\u2028", 370, "file:///t/a&b.gif", "file:///o&p/");
    EXPECT_EQ(page, "v = \"\\u003c/script\\u003e\\u003cscript\\u003ealert(\\\"x\\\\y\\u0027)\\u003c/script\\u003e"
                    "\\u000d\\u000a\\u00e9\\u2028\"; h = 370; <img src=\"file:///t/a&amp;b.gif\">"
                    "<script src=\"file:///o&amp;p/ckeditor.js\">");
}

} // namespace
