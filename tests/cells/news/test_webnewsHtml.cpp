// The news ticker's block: the whole text for an empty box and for boxes of one and two items,
// the item lines, styles and their escaping, the start statement; every kind of item link in the
// preview and in each generation mode, with the popup pages of picture links and the linked files
// copied into the site; the generated page parsed by html5lib.
#include "tests/cells/news/ProjetNews.h"

#include "cells/GestionCriteres.h"
#include "platform/files/AdresseLocale.h"
#include "style/WebStyle.h"
#include "tests/studio/generation/Validateurs.h"

namespace {

// Adds a small site to the base fixture, whose SetUp has to run first because the rows go through
// its connection: three pages, a category, lines with page cuts, and a box without items. The
// tests fill that box in memory and read the block from Previsu, for the preview, or Exporter, for
// the site. The expected style rules come from WebStyle itself, so the tests check which rules are
// written and in what order rather than their wording.
class TickerNews : public ProjetNews
{
protected:
    void SetUp() override
    {
        ProjetNews::SetUp();
        con()->Execute("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, SystemCategorie) "
                       "VALUES (2, 'Produits', 1, 0)");
        Page(7, "Produits");
        Page(1, "Introduction");
        Page(8, "Sans categorie");
        for (const auto& [ligne, position, suite] : {std::tuple{40, 1, 0}, std::tuple{41, 2, -1}, std::tuple{42, 3, 0}})
            con()->Execute("INSERT INTO Ligne (numligne, numpage, PositionLigne, PageNext) VALUES (?, 7, ?, ?)",
                           {ligne, position, suite});
        // The only line of page 1 carries a cut too, but a link to it still leads to the first
        // part, index.html#43.
        con()->Execute("INSERT INTO Ligne (numligne, numpage, PositionLigne, PageNext) VALUES (43, 1, 1, -1)");
        boite.Ouvrir(NouvelleBoite(), con());
    }

    // The default rule of a text (false) or a title (true) under its default class name.
    QString RegleParDefaut(bool lien)
    {
        // Number -1 stands for no stored style and leaves the defaults. The kind and the class
        // name are set after Ouvrir and before GenererStyle, which writes the rule from the
        // object's state.
        WebStyle style;
        style.Ouvrir(-1, con());
        style.IsLink = lien;
        style.StyleName = lien ? "liendefaut" : "textedefaut";
        return style.GenererStyle(false);
    }
    // The rule of a stored style, written for a title or for a text. One style used for both gives
    // two rules, so the caller has to say which one it wants.
    QString Regle(int32_t numero, bool lien)
    {
        WebStyle style;
        style.Ouvrir(numero, con());
        style.IsLink = lien;
        return style.GenererStyle(false);
    }

    // Makes the box number 7, of 200 x 60 pixels and 3 seconds, and gives the lines of its
    // block from the style element to its frame, its messages apart.
    QStringList Boite7()
    {
        // The number becomes part of the script names, as in objscroll7_message, so a fixed 7 lets
        // the tests write out the expected text. The fields are changed in memory only, and a test
        // must call this before it asks for the block.
        boite.NumNews = 7;
        boite.Largeur = 200;
        boite.Hauteur = 60;
        boite.TempsAffichage = 3;
        // The inner frame is 8 pixels smaller than the box each way and starts 4 pixels from the
        // top and left: for 200 x 60 the page computes 192 x 52, which leaves a margin of 4 pixels
        // on each side. The empty entry stands for the blank line before the closing style tag.
        return {
            "<STYLE type=\"text/css\">",
            ".objscroll7 {font-size:14px;font-family:Verdana;color:#000000;}",
            RegleParDefaut(false),
            RegleParDefaut(true),
            "",
            "</style>",
            "<script language=\"JavaScript1.2\">",
            "objscroll7_largeur = 200;",
            "objscroll7_hauteur = 60;",
            "objscroll7_bgcolor = '';",
            "objscroll7_background = \"\";",
            "objscroll7_pause_seconde = 3;",
            "objscroll7_message = new Array;",
            "function d7(texte)",
            "{",
            "document.write(texte);",
            "}",
            "d7('<div id=objscroll7_relativ STYLE=\"position:relative;width:'+objscroll7_largeur+'px;height:'+objscroll7_hauteur+'px;background-color:'+objscroll7_bgcolor+';background-image:url('+objscroll7_background+')\">');",
            "d7('<div id=objscroll7_cadre STYLE=\"position:absolute;width:'+(objscroll7_largeur-8)+'px;height:'+(objscroll7_hauteur-8)+'px;top:4px;left:4px;clip:rect(0px '+(objscroll7_largeur-8)+'px '+(objscroll7_hauteur-8)+'px 0px)\">');",
        };
    }

    // The box under test. Each test has its own fixture object, so items added in one test are not
    // seen in another.
    webnews boite;
};

// An empty box is an empty frame of its size: no layer names an item that is not there, and
// nothing is started.
TEST_F(TickerNews, AnEmptyBoxWritesItsFrameAndNothingToScroll)
{
    const QStringList tete = Boite7();
    // The closing statement ends both the frame and the outer block, which the last two lines of
    // the head opened.
    const QString attendu = (tete + QStringList{"d7('</div></div>');", "</script>"}).join("\r\n");
    EXPECT_EQ(boite.Previsu(), attendu);
    EXPECT_EQ(boite.Exporter(true), attendu);
    // The size is that of the whole block in characters, with the two of each line end included.
    EXPECT_EQ(boite.TailleObjet(), attendu.size());
    // The block of an empty box defines no start function, so a start statement would call
    // something that is not on the page.
    EXPECT_EQ(boite.OnLoad(), "");
}

// A box with items: its two layers, the first with the first item and the second with the
// second item, or empty when there is a single one; the animation's three functions.
TEST_F(TickerNews, ABoxWithItemsWritesItsLayersAndItsAnimation)
{
    const QStringList tete = Boite7();
    boite.ListNews().Add(-1, "Un", "", -1, -1, -1, 1);
    // The first span holds the title in an anchor and the second the comment in a font element.
    // Without a link the anchor has a class but no address.
    const QString un = "objscroll7_message[0]='<span><a class=\"liendefaut\">Un</font></a></SPAN><Br><span><font "
                       "class=\"textedefaut\"></font></span>';";
    const QString deux = "objscroll7_message[1]='<span><a class=\"liendefaut\">Deux</font></a></SPAN><Br><span><font "
                         "class=\"textedefaut\"></font></span>';";
    const QString couche1 = "d7('<div id=objscroll7er_1 style=\"position:absolute;width:'+(objscroll7_largeur-8)+'px;left:0px;top:0px;\" CLASS=objscroll7>'+objscroll7_message[0]+'</div>');";
    // The end of the second layer is left off because it depends on the number of items: one item
    // closes it empty, two items put message 1 into it.
    const QString couche2 = "d7('<div id=objscroll7er_2 style=\"position:absolute;width:'+(objscroll7_largeur-8)+'px;left:0px;top:'+objscroll7_hauteur+'px;\" CLASS=objscroll7>";
    // Two layers take turns. The start function fills the lower layer with the next message, going
    // back to 0 after the last: with two messages the next one is 1, then 0, then 1. After the
    // pause both layers rise by one pixel every 10 milliseconds until the lower one reaches the
    // top, and then the roles change. The distance between them is the larger of the box height
    // and the upper layer's height, so an item 90 pixels high in a box of 60 scrolls out fully.
    const QStringList animation = {
        "d7('</div></div>');",
        "objscroll7_mode =1;",
        "objscroll7_actuel = 0;",
        "function objscroll7_start()",
        "{",
        "if(objscroll7_mode == 1)",
        "{",
        "objscroll7er_haut = \"objscroll7er_1\";",
        "objscroll7er_bas = \"objscroll7er_2\";",
        "objscroll7_mode = 0;",
        "}",
        "else",
        "{",
        "objscroll7er_bas = \"objscroll7er_1\";",
        "objscroll7er_haut = \"objscroll7er_2\";",
        "objscroll7_mode = 1;",
        "}",
        "objscroll7_nb_message = objscroll7_message.length-1;",
        "if(objscroll7_actuel == objscroll7_nb_message)",
        "objscroll7_suivant = 0;",
        "else",
        "objscroll7_suivant = objscroll7_actuel+1;",
        "if(document.getElementById)",
        "document.getElementById(objscroll7er_bas).innerHTML = objscroll7_message[objscroll7_suivant];",
        "objscroll7_top = 0;",
        "if(document.getElementById)",
        "{",
        "document.getElementById(objscroll7er_bas).style.top = objscroll7_ecart()+'px';",
        "setTimeout(\"objscroll7_action()\",objscroll7_pause_seconde*1000)",
        "}",
        "}",
        "function objscroll7_ecart()",
        "{",
        "return Math.max(objscroll7_hauteur, document.getElementById(objscroll7er_haut).offsetHeight);",
        "}",
        "function objscroll7_action()",
        "{",
        "objscroll7_top -= 1;",
        "document.getElementById(objscroll7er_haut).style.top = objscroll7_top+'px';",
        "document.getElementById(objscroll7er_bas).style.top = (objscroll7_top+objscroll7_ecart())+'px';",
        "if((objscroll7_top+objscroll7_ecart()) > 0)",
        "setTimeout(\"objscroll7_action()\",10);",
        "else",
        "objscroll7_stop();",
        "}",
        "function objscroll7_stop()",
        "{",
        "objscroll7_actuel = objscroll7_suivant;",
        "objscroll7_start();",
        "}",
        "</script>",
    };
    // The messages stand between the head and the frame.
    const QStringList debut = tete.mid(0, tete.indexOf("objscroll7_message = new Array;") + 1);
    // The array line was kept in the first half by the +1, so the two halves joined give back the
    // whole head, whatever its length.
    const QStringList cadre = tete.mid(debut.size());
    // A single message is its own successor, and the start function writes it into the lower
    // layer, so that layer can begin empty.
    EXPECT_EQ(boite.Previsu(),
              (debut + QStringList{un} + cadre + QStringList{couche1, couche2 + "</div>');"} + animation).join("\r\n"));
    // With an item the start function exists, and the statement calls it under the name that
    // carries the box number.
    EXPECT_EQ(boite.OnLoad(), "objscroll7_start();");

    // The second item changes the block in two places: it adds a message line and fills the second
    // layer. The script itself does not depend on the number of items.
    boite.ListNews().Add(-1, "Deux", "", -1, -1, -1, 2);
    EXPECT_EQ(boite.Exporter(false), (debut + QStringList{un, deux} + cadre
                                      + QStringList{couche1, couche2 + "'+objscroll7_message[1]+'</div>');"} + animation)
                                         .join("\r\n"));
}

TEST_F(TickerNews, ItemLinesEscapeWhatWouldBreakTheScript)
{
    struct Cas {
        const char* quoi;
        QString titre, commentaire, ligne;
    };
    // The text goes into a script string between apostrophes. Apostrophes and backslashes
    // therefore get a backslash, and a line break is spelled out because a raw one would cut the
    // string. Every </ becomes <\/, as an HTML parser would otherwise end the script at </script>.
    // Double quotes can stay as they are.
    const Cas cas[] = {
        {"plain", "Soldes", "", "'<span><a class=\"liendefaut\">Soldes</font></a></SPAN><Br><span><font class=\"textedefaut\"></font></span>';"},
        {"apostrophes", "L'été", "C'est là", "'<span><a class=\"liendefaut\">L\\'été</font></a></SPAN><Br><span><font class=\"textedefaut\">C\\'est là</font></span>';"},
        {"two lines and a backslash", "a\\b", "un\r\ndeux", "'<span><a class=\"liendefaut\">a\\\\b</font></a></SPAN><Br><span><font class=\"textedefaut\">un\\r\\ndeux</font></span>';"},
        {"end of script", "</script>x", "<b>\"gras\"</b>", "'<span><a class=\"liendefaut\"><\\/script>x</font></a></SPAN><Br><span><font class=\"textedefaut\"><b>\"gras\"<\\/b></font></span>';"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The box is shared by the cases; without this, message 0 would still be that of the first
        // case.
        boite.ListNews().Clear();
        boite.ListNews().Add(-1, c.titre, c.commentaire, -1, -1, -1, 1);
        const QStringList lignes = boite.Previsu().split("\r\n");
        // The first layer also names message 0, but with a plus sign after it. The equals sign in
        // this prefix keeps that line out, so the filter finds the assignment alone.
        const QString prefixe = "objscroll" + QString::number(boite.NumNews) + "_message[0]=";
        const QStringList messages = lignes.filter(prefixe);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], prefixe + c.ligne);
        // Without links the preview and the site get the same block.
        EXPECT_EQ(boite.Exporter(false), boite.Previsu());
    }
}

TEST_F(TickerNews, EachStyleIsWrittenOnceInTheOrderItemsUseIt)
{
    Style(5, "Gros titre", "Verdana", 12, 255);
    Style(6, "Petit", "Arial", 8, 0);
    Style(9, "Bleu", "Tahoma", 9, 16711680);
    ListNews& items = boite.ListNews();
    // The two style numbers are the title's and then the text's. The texts use 6, 6, 5 and the
    // titles 9, none, 6, so the expected order is text rules 6, 5 and the default, then title
    // rules 9, 6 and the default. The default closes its group even though the second title uses
    // it before style 6 appears.
    items.Add(-1, "a", "x", 9, 6, -1, 1);
    items.Add(-1, "b", "y", -1, 6, -1, 2);
    items.Add(-1, "c", "z", 6, 5, -1, 3);
    const QString bloc = boite.Previsu();
    const QString n = QString::number(boite.NumNews);
    const QString debut = "<STYLE type=\"text/css\">\r\n.objscroll" + n
                          + " {font-size:14px;font-family:Verdana;color:#000000;}\r\n"
                          + QStringList({Regle(6, false), Regle(5, false), RegleParDefaut(false), Regle(9, true),
                                         Regle(6, true), RegleParDefaut(true)})
                                .join("\r\n")
                          + "\r\n\r\n</style>\r\n";
    EXPECT_TRUE(bloc.startsWith(debut)) << bloc.left(debut.size() + 100).toStdString();
    const QString o = "objscroll" + n + "_message";
    EXPECT_TRUE(bloc.contains(o + "[0]='<span><a class=\"Bleu\">a</font></a></SPAN><Br><span><font class=\"Petit\">x</font></span>';"));
    EXPECT_TRUE(bloc.contains(o + "[1]='<span><a class=\"liendefaut\">b</font></a></SPAN><Br><span><font class=\"Petit\">y</font></span>';"));
    // The class name comes from the style's label with the space turned into an underscore, since
    // a class attribute would read Gros titre as two classes. The rule and the items must use the
    // same name.
    EXPECT_TRUE(bloc.contains(o + "[2]='<span><a class=\"Petit\">c</font></a></SPAN><Br><span><font class=\"Gros_titre\">z</font></span>';"));
}

// One link row, the anchor attributes the preview and the site get for it.
struct CasLien {
    const char* quoi;
    // A page of -1 means that the link names no page, and -2 is the link that goes back in the
    // browser's history.
    int32_t page = -1;
    int32_t ligne = -1;
    QString adresse, fichier;
    // True asks for a new window (_blank), false for the same one (_self). On the site the link
    // back ignores this choice and stays in the same window.
    bool fenetre = true;
    QString previsu;  // %D: the project's donnees folder as a file address
    QString statique; // the three generation modes
    // For a case without a page, an empty text here or in dynamique means that the static text is
    // expected again. For a case with a page, empty means that no link is expected, as for page
    // 99, which does not exist.
    QString ssi;
    QString dynamique;
};

TEST_F(TickerNews, EveryKindOfLinkInThePreviewAndEachMode)
{
    const QString donnees = AdresseLocale(projet->Donnees());
    const CasLien cas[] = {
        {"web address", -1, -1, "http://exemple.fr/?a=1&b='x'", "", true,
         "href=\"http://exemple.fr/?a=1&b=\\'x\\'\" target=\"_blank\" ",
         "href=\"http://exemple.fr/?a=1&b=\\'x\\'\" target=\"_blank\"", "", ""},
        {"double quote and backslash", -1, -1, "http://e.fr/\"x\\y", "", false,
         "href=\"http://e.fr/&quot;x\\\\y\" target=\"_self\" ", "href=\"http://e.fr/&quot;x\\\\y\" target=\"_self\"", "", ""},
        {"forum", -1, -1, "forum", "", false, "href=\"forum\" target=\"_self\" ",
         "href=\"./forum/default.php\" target=\"_self\"", "", ""},
        {"Forum is an address", -1, -1, "Forum", "", true, "href=\"Forum\" target=\"_blank\" ",
         "href=\"Forum\" target=\"_blank\"", "", ""},
        {"address before file", -1, -1, "http://a.fr", "3_plan.pdf", true, "href=\"http://a.fr\" target=\"_blank\" ",
         "href=\"http://a.fr\" target=\"_blank\"", "", ""},
        {"file", -1, -1, "", "3_Tarif.PDF", true, " href=\"%D/3_Tarif.PDF\" target=\"_blank\"",
         "href=\"../autres/3_tarif.pdf\" target=\"_blank\"", "", ""},
        {"jpeg is a plain file", -1, -1, "", "photo.jpeg", false, " href=\"%D/photo.jpeg\" target=\"_self\"",
         "href=\"../autres/photo.jpeg\" target=\"_self\"", "", ""},
        {"file named outside donnees", -1, -1, "", "..\\..\\secret.pdf", true, " href=\"\" target=\"_blank\"",
         "href=\"../autres/secret.pdf\" target=\"_blank\"", "", ""},
        {"page", 7, -1, "", "", true, "href=\"page=7&nomcateg=2&spage=0&starget=1\" target=\"_blank\"",
         "href=\"7.html\" target=\"_blank\"", "href=\"7.shtml\" target=\"_blank\"", "href=\"7.php\" target=\"_blank\""},
        {"line in the first part", 7, 40, "", "", false,
         "href=\"page=7&nomcateg=2&spage=0&starget=0&ligne=.html#40\" target=\"_self\"",
         "href=\"7.html#40\" target=\"_self\"", "href=\"7.shtml#40\" target=\"_self\"", "href=\"7.php#40\" target=\"_self\""},
        {"line after a cut", 7, 42, "", "", true,
         "href=\"page=7&nomcateg=2&spage=1&starget=1&ligne=.html#42\" target=\"_blank\"",
         "href=\"7_1.html#42\" target=\"_blank\"", "href=\"7_1.shtml#42\" target=\"_blank\"",
         "href=\"7_1.php#42\" target=\"_blank\""},
        {"home page line", 1, 43, "", "", true, "",
         "href=\"../index.html#43\" target=\"_blank\"", "href=\"../index.shtml#43\" target=\"_blank\"",
         "href=\"../index.php#43\" target=\"_blank\""},
        {"page without category", 8, -1, "", "", true, "", "href=\"8.html\" target=\"_blank\"",
         "href=\"8.shtml\" target=\"_blank\"", "href=\"8.php\" target=\"_blank\""},
        {"page gone", 99, -1, "", "", true, "", "", "", ""},
        {"back", -2, -1, "", "", true, "href=\"javascript:history.back()\" target=\"_blank\"",
         "href=\"javascript:history.back()\" target=\"_self\"", "", ""},
        {"nothing", -1, -1, "", "", true, "", "", "", ""},
    };
    for (const CasLien& c : cas) {
        SCOPED_TRACE(c.quoi);
        QString previsu = c.previsu;
        // Only the preview texts contain %D: the site's addresses are relative and do not depend
        // on the project folder.
        previsu.replace("%D", donnees);
        EXPECT_EQ(boite.GenererLienPrevisu(12, c.page, c.fenetre, c.adresse, c.fichier, "", c.ligne), previsu);
        const QString ssi = c.ssi.isEmpty() && c.page < 0 ? c.statique : c.ssi;
        const QString dynamique = c.dynamique.isEmpty() && c.page < 0 ? c.statique : c.dynamique;
        // The mode depends on two inputs. With the last argument true, OptionGen chooses between
        // .html and .shtml. With false the pages are .php, even though the option still says
        // Statique.
        for (const auto& [option, statique, attendu] :
             {std::tuple{"Statique", true, c.statique}, std::tuple{"Statique_ssl", true, ssi},
              std::tuple{"Statique", false, dynamique}}) {
            SCOPED_TRACE(option);
            Settings::SaveSetting("Generation", "OptionGen", QString::fromUtf8(option));
            EXPECT_EQ(boite.GenererLienExport(12, c.page, c.fenetre, c.adresse, c.fichier, "", c.ligne, statique),
                      attendu);
        }
    }
}

TEST_F(TickerNews, AFileStillOutsideIsPreviewedFromWhereItLies)
{
    QTemporaryDir dehors;
    // The file is not created: the preview builds the address from the path alone. The path also
    // takes precedence over the project folder, where a file of that name would otherwise be
    // looked for.
    const QString chemin = dehors.filePath("a b.pdf");
    EXPECT_EQ(boite.GenererLienPrevisu(12, -1, true, "", "a b.pdf", chemin, -1),
              " href=\"" + AdresseLocale(chemin) + "\" target=\"_blank\" ");
    // An outside path alone makes no link.
    EXPECT_EQ(boite.GenererLienPrevisu(12, -1, true, "", "", chemin, -1), "");
}

TEST_F(TickerNews, LinkedFilesReachTheSiteWhileTheBoxIsToBeExported)
{
    Ecrire(projet->Donnees("3_Tarif.PDF"), "tarifs");
    // The copy is in lower case like the address written in the link; on a file system that minds
    // case, a copy named 3_Tarif.PDF would not be found.
    const QString copie = stockage.filePath("autres/3_tarif.pdf");
    // The order of the calls matters. The first two must copy nothing, which can be seen only
    // while the site has no copy yet, so the call that does copy comes last.
    boite.MustBeExported = false;
    boite.GenererLienExport(12, -1, true, "", "3_Tarif.PDF", "", -1, true);
    EXPECT_FALSE(QFileInfo::exists(copie));
    // Still outside the project: nothing to copy yet.
    boite.MustBeExported = true;
    // The outside path is the sixth argument. While it is filled, the file is not copied to the
    // site, even though one of that name already lies in the project folder.
    boite.GenererLienExport(12, -1, true, "", "3_Tarif.PDF", "C:\\Docs\\Tarif.PDF", -1, true);
    EXPECT_FALSE(QFileInfo::exists(copie));
    // A web address with a file: the address wins, the file is copied all the same.
    EXPECT_EQ(boite.GenererLienExport(12, -1, true, "http://a.fr", "3_Tarif.PDF", "", -1, true),
              "href=\"http://a.fr\" target=\"_blank\"");
    EXPECT_EQ(Lire(copie), "tarifs");
}

TEST_F(TickerNews, PictureLinksOpenTheirPopupPage)
{
    // The size of the picture, 37 by 23, comes back in the openwin call, so the popup's dimensions
    // are read from the file itself.
    Image(projet->Donnees("Vue_Mer.JPG"), 37, 23);
    const QString n = QString::number(boite.NumNews);
    // The page's name joins the box number and the link number, 12 here, so two picture links of a
    // box do not overwrite each other's page.
    const QString nom = "spreview_news" + n + "_12.html";
    const QString popupSite = stockage.filePath("pages/" + nom);

    boite.MustBeExported = true;
    // The apostrophes around the page's address already carry their backslash, because this text
    // is placed inside the message string between apostrophes.
    EXPECT_EQ(boite.GenererLienExport(12, -1, true, "", "Vue_Mer.JPG", "", -1, true),
              "href=\"#\" onclick=\"openwin (\\'./" + nom + "\\',37,23)\"");
    EXPECT_EQ(Lire(popupSite), "<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0><a href=\"javascript:"
                               "window.close()\"><img border=\"0\" src= \"../autres/vue_mer.jpg\"/></a></body></html>");
    // The picture reaches the site with its content unchanged; only its name is put in lower case,
    // to match the address in the popup page.
    EXPECT_EQ(Lire(stockage.filePath("autres/vue_mer.jpg")), Lire(projet->Donnees("Vue_Mer.JPG")));

    // The preview's page lies in the temporary folder and shows the picture from the project.
    const QString popupApercu = GestionCriteres::RepertoireTemp() + nom;
    EXPECT_EQ(boite.GenererLienPrevisu(12, -1, true, "", "Vue_Mer.JPG", "", -1),
              " href=\"#\" onclick=\"openwin (\\'" + AdresseLocale(popupApercu) + "\\',37,23)\"");
    EXPECT_EQ(Lire(popupApercu), "<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0><a href=\"javascript:"
                                 "window.close()\"><img border=\"0\" src= \"" + AdresseLocale(projet->Donnees("Vue_Mer.JPG"))
                                     + "\"/></a></body></html>");

    // A missing picture: size 0 by 0 and an empty page; an apostrophe stays a valid attribute.
    EXPECT_EQ(boite.GenererLienExport(13, -1, false, "", "plan.GIF", "", -1, true),
              "href=\"#\" onclick=\"openwin (\\'./spreview_news" + n + "_13.html\\',0,0)\"");
    EXPECT_EQ(Lire(stockage.filePath("pages/spreview_news" + n + "_13.html")), "");
    // The name holds an apostrophe and double quotes. The address in the popup page stands between
    // double quotes, so those in the name must become &quot;, otherwise the attribute would end in
    // the middle of the name.
    Image(projet->Donnees("l'été \"vue\".png"), 5, 6);
    boite.GenererLienExport(14, -1, false, "", "l'été \"vue\".png", "", -1, true);
    EXPECT_EQ(Lire(stockage.filePath("pages/spreview_news" + n + "_14.html")),
              "<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0><a href=\"javascript:window.close()\">"
              "<img border=\"0\" src= \"../autres/l'été &quot;vue&quot;.png\"/></a></body></html>");
}

TEST_F(TickerNews, TheTickerReadsItsLinkRows)
{
    // The empty QVariant stores Null as the window choice. The link goes through its row this
    // time: the item holds just the number, and the block has to read the page and the window from
    // Liens, for the site as for the preview.
    const int32_t page = LienNews(boite.NumNews, 7, -1, "", "", "", QVariant());
    boite.ListNews().Add(-1, "a", "", -1, -1, page, 1);
    boite.ListNews().Add(-1, "b", "", -1, -1, 999, 2);
    const QString o = "objscroll" + QString::number(boite.NumNews) + "_message";
    // A Null window choice opens a new window; a number naming no row gives no link.
    EXPECT_TRUE(boite.Exporter(false).contains(o + "[0]='<span><a class=\"liendefaut\"href=\"7.php\" target=\"_blank\">a<"));
    EXPECT_TRUE(boite.Previsu().contains(
        o + "[0]='<span><a class=\"liendefaut\"href=\"page=7&nomcateg=2&spage=0&starget=1\" target=\"_blank\">a<"));
    EXPECT_TRUE(boite.Previsu().contains(o + "[1]='<span><a class=\"liendefaut\">b<"));
}

TEST_F(TickerNews, TheGeneratedPageParses)
{
    // The picture must exist so that its link gets a real size and a filled popup page.
    Image(projet->Donnees("vue.png"), 10, 10);
    boite.MustBeExported = true;
    const QStringList titres = {"Plan", "Photo", "Retour", "Adresse"};
    // One link of each main kind: a line after a page cut, a picture, the way back, and an address
    // with an ampersand and double quotes. The list runs in step with titres, so the two must keep
    // the same length.
    const QList<int32_t> liens = {LienNews(boite.NumNews, 7, 42), LienNews(boite.NumNews, -1, -1, "", "vue.png"),
                                  LienNews(boite.NumNews, -2), LienNews(boite.NumNews, -1, -1, "http://a.fr/?x=1&y=\"2\"")};
    // Each comment adds an apostrophe, a closing tag and a line break, the texts that need
    // escaping in the script. Positions start at 1 while the lists start at 0, hence i + 1.
    for (int i = 0; i < titres.size(); ++i)
        boite.ListNews().Add(-1, titres[i], "L'article <b>" + titres[i] + "</b>\r\nsuite", -1, -1, liens[i], i + 1);
    const QString fichier = stockage.filePath("pages/news.html");
    // The block is only a fragment, so it is set in a minimal page with a doctype and a title;
    // without the doctype the parser would report an error that has nothing to do with the ticker.
    FichierTexte::Ecrire(fichier, "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
                                      + boite.Exporter(true) + "\r\n</body></html>");
    // Comparing with an empty list instead of checking a count makes a failure show the parser's
    // own messages.
    EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList());
}

} // namespace
