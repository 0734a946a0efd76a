// The search box's texts on a real new project: the keyword form of a generated page, the
// preview's form, and the results script made from the program folder's template.
#include "tests/cells/recherche/ProjetRecherche.h"

#include "cells/ParametresExport.h"
#include "cells/RegistreObjets.h"
#include "cells/recherche/ResultatsRecherche.h"
#include "platform/files/ProgramFolder.h"

#include <QFile>

namespace {

// Checks the texts the search box generates, mostly by comparing them whole, so a change of
// spacing, quoting or attribute order fails. Exporter and Previsu build the keyword form from the
// box's own settings. ExporterASP puts a style block in front of the program folder's template and
// fills the template's markers, so a test that uses its own template installs it before the call.
// apresStyle and styleDe cut that output in two, which lets each test look at one half. The last
// test goes through ResultatsRecherche with the template already in the folder.
class WebRechercheHtmlTest : public ProjetRecherche
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the insert below needs the project's
        // database.
        ProjetRecherche::SetUp();
        // Colours are integers with red in the low byte: 16711680 is 0xFF0000 and comes out as
        // #0000FF, while 255 comes out as #FF0000 for the hovered link.
        sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                           "FontBoldStyle, IsLink, LinkFontColorStyle, LinkFontUnderlineStyle) "
                           "values (5, 'Liens bleus', 'Verdana', 12, 16711680, True, True, 255, True)"));
    }
    // The script of a box after its style block.
    static QString apresStyle(const QString& script)
    {
        // The 8 added to the position is the length of the closing style tag. A script without a
        // style block is returned whole.
        const qsizetype fin = script.indexOf(QStringLiteral("</style>"));
        return fin < 0 ? script : script.mid(fin + 8);
    }
    static QString styleDe(const QString& script)
    {
        // Without a block the result is empty, so a comparison with an expected block fails
        // instead of matching template text.
        const qsizetype fin = script.indexOf(QStringLiteral("</style>"));
        return fin < 0 ? QString() : script.left(fin + 8);
    }
};

TEST_F(WebRechercheHtmlTest, TheFormPostsTheKeywordsToThePagesResultsScript)
{
    struct Cas {
        int32_t page;
        int16_t epaisseur;
        int32_t couleur;
        const char* bouton;
        const char* attendu;
    };
    // The page number goes straight into the address, sign included: 12 gives rech12.php and -1
    // gives rech-1.php. The colour is written from its low byte up, so 0x336699 becomes #996633.
    const Cas cas[] = {
        {12, 0, 0, "Envoyer",
         "<form name=\"form1\" target=\"_top\" action=\"rech12.php\" method=post><table border=0 cellpadding=4 "
         "cellspacing=4 bgcolor=#000000><tr><td><input type=\"text\" name=\"MotsCles\" size=20></td><td><input "
         "type=submit name=\"Rechercher\" value=\"Envoyer\"></td></tr></table></FORM>"},
        // The category access page's box; red, green and blue read from the low byte up.
        {-1, 10, 0x336699, "Go",
         "<form name=\"form1\" target=\"_top\" action=\"rech-1.php\" method=post><table border=10 cellpadding=4 "
         "cellspacing=4 bgcolor=#996633><tr><td><input type=\"text\" name=\"MotsCles\" size=20></td><td><input "
         "type=submit name=\"Rechercher\" value=\"Go\"></td></tr></table></FORM>"},
        // A stored caption stays inside its attribute; apostrophes are left.
        {3, 1, 0xFFFFFF, "Dis \"<b>oui</b>\" & l'été",
         "<form name=\"form1\" target=\"_top\" action=\"rech3.php\" method=post><table border=1 cellpadding=4 "
         "cellspacing=4 bgcolor=#FFFFFF><tr><td><input type=\"text\" name=\"MotsCles\" size=20></td><td><input "
         "type=submit name=\"Rechercher\" value=\"Dis &quot;&lt;b&gt;oui&lt;/b&gt;&quot; &amp; l'été\"></td></tr>"
         "</table></FORM>"},
    };
    for (const Cas& c : cas) {
        // The style and the link reference are set too, but do not appear in the expected form:
        // they matter to the results script only.
        WebRecherche r = boite([&](WebRecherche& b) {
            b.Epaisseur = c.epaisseur;
            b.CouleurFond = c.couleur;
            b.TexteBouton = QString::fromUtf8(c.bouton);
            b.StyleLien = 5;
            b.Reference = -1;
        });
        ParametresExport p;
        p.numpage = c.page;
        // The page number is added to a failure message to tell which case broke.
        EXPECT_EQ(r.Exporter(p), QString::fromUtf8(c.attendu)) << c.page;
    }
}

TEST_F(WebRechercheHtmlTest, ThePreviewPostsToOneAddressWhateverThePage)
{
    WebRecherche r = boite([](WebRecherche& b) { b.TexteBouton = QStringLiteral("Chercher"); });
    // Differs from the exported form in more than the address: the text field is called nom
    // instead of MotsCles, and the button's name is lower case and unquoted. The two texts cannot
    // be swapped.
    const QString attendu = QStringLiteral(
        "<form name=\"form1\" target=\"_top\" action=\"rech.php\" method=post><table border=0 cellpadding=4 "
        "cellspacing=4 bgcolor=#000000><tr><td><input type=\"text\" name=\"nom\" size=20></td><td><input "
        "type=submit name=rechercher value=\"Chercher\"></td></tr></table></FORM>");
    EXPECT_EQ(r.Previsu(ParametresPrevisu{}), attendu);
    ParametresPrevisu ailleurs;
    // A different line number must leave the preview exactly as it was.
    ailleurs.numligne = 40;
    EXPECT_EQ(r.Previsu(ailleurs), attendu);
}

TEST_F(WebRechercheHtmlTest, TheResultsStyleBlockDefinesTheLinkAndTextClassesOfTheBoxStyle)
{
    // A template without markers, so whatever else appears in the script comes from the box.
    installerModele("<p>modele</p>");
    WebRecherche avecStyle = boite([](WebRecherche& b) { b.StyleLien = 5; });
    // The style number is part of the class names, Rech5 for links and Rechf5 for plain text, so
    // it must agree with the classes used in the result rows. The normal state takes the font
    // columns and the hovered link takes the Link columns; the hover rule for plain text stays
    // empty.
    EXPECT_EQ(styleDe(avecStyle.ExporterASP(QString(), QString(), QString(), QString())),
              QStringLiteral("<style>A.Rech5{font-family:Verdana, sans-serif;font-size:12pt;color:#0000FF;font-weight:bold;"
                             "font-style:normal; text-decoration:none;}\r\nA.Rech5:hover {color:#FF0000;"
                             "font-weight:normal;font-style:normal; text-decoration:underline;}\r\n"
                             "FONT.Rechf5{font-family:Verdana, sans-serif;font-size:12pt;color:#0000FF;font-weight:bold;"
                             "font-style:normal; text-decoration:none;}\r\nFONT.Rechf5:hover {}\r\n</style>"));
    // Without a style the default look, still a link rule for the result links.
    WebRecherche sansStyle = boite([](WebRecherche& b) { b.StyleLien = -1; });
    // With -1 the number still goes into the class names, giving Rech-1 and Rechf-1, so the result
    // rows keep a rule to refer to.
    const QString defaut = sansStyle.ExporterASP(QString(), QString(), QString(), QString());
    EXPECT_TRUE(defaut.startsWith(QStringLiteral("<style>A.Rech-1{font-family:Arial"))) << defaut.toStdString();
    EXPECT_TRUE(defaut.contains(QStringLiteral("\r\nFONT.Rechf-1{font-family:Arial"))) << defaut.toStdString();
    // The template follows the closing style tag directly, with no line break between them.
    EXPECT_EQ(apresStyle(defaut), QStringLiteral("<p>modele</p>"));
}

TEST_F(WebRechercheHtmlTest, TheResultRowLinksThePageNameToThePageOrToTheLine)
{
    // The first marker becomes the row of a result, the second the row shown when nothing matches.
    installerModele("<table><RESULTRECHASP><PASRESULTRECHASP></table>");
    // Ends inside the address of the third link, just after .php, because that is where the two
    // cases differ. The first two links lead to the page in both cases.
    const QString debut = QStringLiteral(
        "<table><tr><td><a class=\"Rech5\" href=\"<?php echo ovx_html($fields['numpage']); ?>.php\"><b><?php echo "
        "(int)$num; ?></b></a></td><td><a class=\"Rech5\" href=\"<?php echo ovx_html($fields['numpage']); ?>.php\">"
        "<?php echo ovx_html($fields['nommotcle']); ?></a></td><td><a class=\"Rech5\" href=\"<?php echo "
        "ovx_html($fields['numpage']); ?>.php");
    // The "nothing found" row spans three columns to match the three cells of a result row, and
    // uses the plain text class instead of the link one.
    const QString fin = QStringLiteral(
        "\"><?php echo ovx_html($fields['nompage']); ?></a></td></tr><tr><td align = center colspan=3><font "
        "class=\"Rechf5\">Aucun élément correspondant à votre recherche</Font></td></tr></table>");
    struct Cas {
        int16_t reference;
        QString lien;
    };
    // With -1 nothing follows the page address. With 0 the third link gains a # and the line
    // number, so it opens the page at that line.
    for (const Cas& c : {Cas{-1, QString()}, Cas{0, QStringLiteral("#<?php echo ovx_html($fields['numligne']); ?>")}}) {
        WebRecherche r = boite([&](WebRecherche& b) {
            b.StyleLien = 5;
            b.Reference = c.reference;
        });
        EXPECT_EQ(apresStyle(r.ExporterASP(QString(), QString(), QString(), QString())), debut + c.lien + fin)
            << c.reference;
    }
}

TEST_F(WebRechercheHtmlTest, ConnectionMarkersBecomePhpLiteralsEverywhere)
{
    // The server marker appears twice to check that all its occurrences are filled. The last one,
    // with a capital, must stay because markers are matched by case.
    installerModele("$a = <serveur>; $b = <serveur>; $c = <base>; $d = <login>; $e = <password>; <Serveur>");
    WebRecherche r = boite([](WebRecherche&) {});
    // Values become single-quoted PHP strings: an apostrophe and a backslash each gain a backslash
    // in front. The double quote and the dollar sign stay as they are, since PHP does not expand
    // variables between single quotes.
    EXPECT_EQ(apresStyle(r.ExporterASP(QStringLiteral("db:3306"), QStringLiteral("site"), QStringLiteral("web"),
                                       QStringLiteral("mot'de\"pa$s\\e"))),
              QStringLiteral("$a = 'db:3306'; $b = 'db:3306'; $c = 'site'; $d = 'web'; $e = 'mot\\'de\"pa$s\\\\e'; "
                             "<Serveur>"));
}

TEST_F(WebRechercheHtmlTest, WithoutItsTemplateTheScriptIsEmptyAndTheUserIsTold)
{
    // Removed before the call, as the script is built from this file. The expected result is
    // wholly empty, without even the style block.
    QFile::remove(ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\RecherchePHP.sps")));
    WebRecherche r = boite([](WebRecherche&) {});
    EXPECT_EQ(r.ExporterASP(QStringLiteral("db"), QStringLiteral("site"), QStringLiteral("web"), QString()), QString());
    // Exactly one message must be shown; the test stops otherwise, before reading the first entry.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.at(0).texte, QStringLiteral("Fichier de script 'Recherche' absent\r\nContactez Orvane-Atelier"));
    EXPECT_EQ(messages.Messages.at(0).titre, QStringLiteral("Erreur"));
}

// The page the generation writes: the shipped template, its results page's own address and its
// way back to the page filled, no marker left, and the site's connection rather than a password.
TEST_F(WebRechercheHtmlTest, TheShippedTemplateGivesACompleteResultsPage)
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the loop runs. Script receives only a number and a connection, not the box itself.
    EnregistrementTemporaire genre(WebRecherche::Type, [] { return std::make_unique<WebRecherche>(); });
    WebRecherche r = boite([](WebRecherche& b) { b.StyleLien = 5; });
    // A page of the site, and the category access page.
    for (const int32_t numpage : {12, -1}) {
        // Adds the page number to any failure inside the loop, as the checks are the same for both
        // pages.
        SCOPED_TRACE(numpage);
        ParametresExport p;
        p.numpage = numpage;
        p.mysql_serveur = QStringLiteral("db");
        // An optional result, so it is tested before being dereferenced below.
        const std::optional<QString> page = ResultatsRecherche::Script(r.Numrecherche, &con(), p);
        ASSERT_TRUE(page);
        const QString n = QString::number(numpage);
        EXPECT_TRUE(page->contains(QStringLiteral("action=\"rech") + n + QStringLiteral(".php\""))) << page->toStdString();
        // The way back is a link to the page itself, 12.php or -1.php, in the link class of the
        // box's style.
        EXPECT_TRUE(page->contains(QStringLiteral("<a class=\"Rech5\" href=\"") + n
                                   + QStringLiteral(".php\">Nouvelle recherche</a>")));
        // The connection comes from a call to this function, so the server name set above must not
        // be needed to fill a marker.
        EXPECT_TRUE(page->contains(QStringLiteral("ovx_base()")));
        // Besides the unfilled markers, the list holds rech.asp, an address that must not remain
        // once the form posts to the numbered script.
        for (const char* reste : {"<RESULTRECHASP>", "<PASRESULTRECHASP>", "<LIENRETOUR>", "rech.asp", "<serveur>", "<password>"})
            EXPECT_FALSE(page->contains(QLatin1String(reste))) << reste;
    }
}

} // namespace
