// The image map: its areas stored in MapImg and read back, the files its areas link to, the map
// editor through its seam, and the map block of the site and of the preview.
#include "tests/cells/image/ProjetImage.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/GestionCriteres.h"
#include "cells/image/CollectionMap.h"
#include "cells/image/EditeurMap.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/ui/Navigateur.h"
#include "tests/support/NavigateurDeTest.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// The number of the row every fixture inserts first. It comes back in two visible places the tests
// compare literally: the block's name, map12, and the prefix of files taken into the project, as
// in 12_doc.pdf. Changing it means changing those strings as well.
constexpr int Image = 12;

// The first picture of a page as the browser has it: its width once loaded (0 when it could not
// be), then the last two steps of the address it resolved.
const QString ImageDeLaPage = QStringLiteral(
    "var i = document.images[0]; i.naturalWidth + '|' + "
    "decodeURIComponent(new URL(i.src).pathname.split('/').slice(-2).join('/'))");

class CollectionMapTest : public ::testing::Test
{
protected:
    // The flag MustBeExported is stored as -1, which counts as yes: CarteHtmlTest expects Exporter
    // to answer true for it, and false once the column is set to 0.
    void SetUp() override
    {
        projet.Con().Execute(QStringLiteral("insert into Image (numimage, nomimage, fichierimage, autrelien, "
                                            "MustBeExported) values (?, 'Plan', 'img12.png', 'map', -1)"),
                             {Image});
    }

    // Returns the area held by the collection itself, not a copy, so a caller can go on with it:
    // polygons get their further points through the reference, and LinkWindows is set on it
    // directly. The defaults -1 for page and ligne stand for an area with no page or line behind
    // it.
    Map& zone(CollectionMap& carte, const char* forme, int x, int y, int largeur, int hauteur, const QString& typelien,
              const QString& lien, int page = -1, int ligne = -1, const QString& libelle = QStringLiteral("Défaut"))
    {
        return carte.Add(-1, x, y, largeur, hauteur, libelle, lien, 255, QString::fromLatin1(forme), false, false,
                         typelien, page, ligne, Image, false);
    }
    // The last argument, false, makes Ouvrir read the rows without going through the map editor.
    // With no rows in MapImg the result is an empty collection without a selection; with rows it
    // is a fresh reading of them, which the extreme-size test relies on.
    CollectionMap nouvelle()
    {
        CollectionMap carte;
        carte.Ouvrir(Image, &projet.Con(), QString(), false);
        return carte;
    }
    // One string per row, its columns joined by | in the order of the select. Sorting by NumMap
    // gives the order in which the areas were first saved, so expected lists can follow the order
    // of the calls to zone.
    QStringList lignes()
    {
        return projet.Lignes(QStringLiteral("select TypeMap, Ox, Oy, Largeur, Hauteur, Rayon, libelle, typelien, LienHREF, "
                                            "numpage, numLienLigne, ListePoints from MapImg order by NumMap"));
    }

    ProjetImage projet;
    ScopedMessageRecorder messages;
};

// An editor without a window. Ouvrir first lets action change the collection, as a user would,
// then gives back reponse, as if the user had accepted or cancelled. Since the changes come before
// the answer, a refusal can be tested with changes already made.
class EditeurDeTest : public EditeurMap
{
public:
    bool reponse = true;
    int appels = 0;
    std::function<void(CollectionMap&)> action;
    bool Ouvrir(CollectionMap& carte) override
    {
        ++appels;
        // The first use of an empty std::function would throw, so a test that sets no action still
        // gets a plain answer.
        if (action)
            action(carte);
        return reponse;
    }
};

TEST_F(CollectionMapTest, AreasGoToTheTableAndComeBackInNumberOrder)
{
    // Page 3 has to exist before the areas are read back: the second area links to it, and the
    // deletion further down shows what reading does once it is gone.
    projet.Page(3, QStringLiteral("Produits"));
    ProjetImage::Image(projet.Site(QStringLiteral("plan du site.png")), 40, 30);
    CollectionMap carte = nouvelle();
    EXPECT_EQ(carte.Count(), 0);
    EXPECT_EQ(carte.IdMapSelected, -1);
    zone(carte, "cercle", 50, 60, 25, 0, QString(), QStringLiteral("www.exemple.fr"));
    zone(carte, "rectangle", 10, 20, 30, 40, QStringLiteral("Produits"), QString(), 3, 7, QStringLiteral("Catalogue"));
    Map& poly = zone(carte, "polygone", 1, 2, 0, 0, QStringLiteral("IMG"), projet.Site(QStringLiteral("plan du site.png")));
    // A new polygon starts with its origin twice, here 1,2;1,2. SetLastPoint overwrites the second
    // copy with 3,4, AddPoint appends a further point, and the next SetLastPoint makes that one
    // 5,6. The stored list is therefore 1,2;3,4;5,6; with nothing left over from the start.
    poly.SetLastPoint(3, 4);
    poly.AddPoint();
    poly.SetLastPoint(5, 6);
    zone(carte, "polygone", 8, 9, 0, 0, QString(), QStringLiteral("//cdn.exemple.fr"));
    carte.Item(4).Polygone.emplace(); // a polygon with no point
    carte.Enregistrer();

    // The chosen file is taken into donnees under the image's number, and marked as new.
    EXPECT_EQ(lignes(), (QStringList{"cercle|50|60|25|0|25|Défaut||http://www.exemple.fr|-1|-1| ",
                                     "rectangle|10|20|30|40|30|Catalogue|Produits||3|7| ",
                                     "polygone|1|2|0|0|0|Défaut|IMG|12_plan_du_site.png|-1|-1|1,2;3,4;5,6;",
                                     "polygone|8|9|0|0|0|Défaut||//cdn.exemple.fr|-1|-1|"}));
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("12_plan_du_site.png"))));
    EXPECT_TRUE(QFileInfo::exists(projet.Temp(QStringLiteral("new_12_plan_du_site.png"))));
    // Saving also changes the collection in memory: the full path given to zone has been replaced
    // by the stored name, with the image's number in front and the spaces turned into underscores.
    // A later save thus starts from a file already in the project.
    EXPECT_EQ(carte.Item(3).LienHREF, QStringLiteral("12_plan_du_site.png"));

    CollectionMap relue;
    // The third argument is a label to select by. "Défaut" is the default of zone, so areas 1, 3
    // and 4 bear it and area 2, named "Catalogue", does not.
    relue.Ouvrir(Image, &projet.Con(), QStringLiteral("Défaut"), false);
    ASSERT_EQ(relue.Count(), 4);
    EXPECT_EQ(relue.Item(1).Rayon, 25);
    EXPECT_EQ(relue.Item(1).Largeur, 25);
    EXPECT_EQ(relue.Item(3).Points().ListePoints(), QStringLiteral("1,2;3,4;5,6;"));
    // Area 4 was stored with an empty point list. Reading gives it back the two starting points at
    // its origin, 8,9, so a polygon that has been read can be extended like a new one.
    EXPECT_EQ(relue.Item(4).Points().ListePoints(), QStringLiteral("8,9;8,9;"));
    // Three areas bear the label: all are marked, the last one read is the selection.
    EXPECT_TRUE(relue.Item(1).Sel);
    EXPECT_FALSE(relue.Item(2).Sel);
    EXPECT_EQ(relue.IdMapSelected, 4);
    // IdMapSelected is a position counted from 1 and MapSelected points into the same collection.
    // The two must name the same area; a label that nothing bears leaves the position at -1, as
    // the next reading shows.
    EXPECT_EQ(relue.MapSelected, &relue.Item(4));

    // A page that is gone turns its areas into addresses when they are read.
    projet.Con().Execute(QStringLiteral("delete from Page where NumPage = 3"));
    // Opening the same collection again replaces its areas rather than adding to them: position 2
    // now holds the freshly read area, whose link type is empty and whose page is -1.
    relue.Ouvrir(Image, &projet.Con(), QStringLiteral("aucune"), false);
    EXPECT_EQ(relue.Item(2).typelien, QString());
    EXPECT_EQ(relue.Item(2).numpage, -1);
    EXPECT_EQ(relue.IdMapSelected, -1);

    // A broken point list stops the reading with an error.
    projet.Con().Execute(QStringLiteral("update MapImg set ListePoints = '1,2;3' where TypeMap = 'polygone'"));
    // In 1,2;3 the second point has an abscissa and no ordinate. The reading throws instead of
    // keeping the points it could make out.
    EXPECT_THROW(relue.Ouvrir(Image, &projet.Con(), QString(), false), Erreur);
}

TEST_F(CollectionMapTest, RemovedAreasLoseTheirRowsAndSetTheirFilesAside)
{
    // Three files with three fates. ancien.pdf has no other user and moves from donnees to the
    // temporary folder, nouveau.pdf has a new_ companion there and stays in donnees, and
    // partage.png stays because image 30 still uses it.
    for (const char* nom : {"ancien.pdf", "nouveau.pdf", "partage.png"})
        ProjetImage::Fichier(projet.Donnees(QString::fromLatin1(nom)), "contenu");
    ProjetImage::Fichier(projet.Temp(QStringLiteral("new_nouveau.pdf")), "contenu");
    // Another image still shows partage.png.
    projet.Con().Execute(QStringLiteral("insert into Image (numimage, nomimage, fichierimage) values (30, 'Autre', 'partage.png')"));
    CollectionMap carte = nouvelle();
    zone(carte, "rectangle", 0, 0, 5, 5, QStringLiteral("FICH"), QStringLiteral("ancien.pdf"));
    zone(carte, "rectangle", 0, 0, 5, 5, QStringLiteral("FICH"), QStringLiteral("nouveau.pdf"));
    zone(carte, "rectangle", 0, 0, 5, 5, QStringLiteral("IMG"), QStringLiteral("partage.png"));
    zone(carte, "cercle", 9, 9, 4, 0, QString(), QStringLiteral("contact@exemple.fr"));
    carte.Enregistrer();
    EXPECT_EQ(carte.Item(4).LienHREF, QStringLiteral("mailto:contact@exemple.fr"));
    // The numbers are kept now because they show later which row survived: a number is compared,
    // not a position, so an area that was deleted and inserted again under another number would
    // fail the test.
    const QStringList avant = projet.Lignes(QStringLiteral("select NumMap from MapImg order by NumMap"));
    ASSERT_EQ(avant.size(), 4);

    // An address saved twice is not changed again.
    carte.Enregistrer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select LienHREF from MapImg where TypeMap = 'cercle'")),
              QStringList{"mailto:contact@exemple.fr"});

    // Positions close up after a removal, so removing position 1 three times takes away the first,
    // second and third areas. The mail address, fourth at the start, is the one left, hence
    // avant[3] below.
    carte.Remove(1);
    carte.Remove(1);
    carte.Remove(1);
    carte.Enregistrer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumMap from MapImg")), QStringList{avant[3]});
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("ancien.pdf"))));
    // The content is read from the temporary folder, which proves that the file was moved there
    // whole and not merely deleted from donnees.
    EXPECT_EQ(ProjetImage::Lire(projet.Temp(QStringLiteral("ancien.pdf"))), QStringLiteral("contenu"));
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("nouveau.pdf"))));
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("partage.png"))));

    // The collection is now empty. Saving it must still delete the last row, although there is no
    // area left to write.
    carte.Remove(1);
    carte.Enregistrer();
    EXPECT_TRUE(projet.Lignes(QStringLiteral("select NumMap from MapImg")).isEmpty());
}

// After a save: an area's document chosen again under the same name, and a new area given
// another document of that name. Each area links its own file, and the work left unsaved gives
// the saved document back.
TEST_F(CollectionMapTest, ChosenFilesGoNeitherOverTheSavedOneNorOverEachOther)
{
    // Two files with the same last name in different folders. Both would become 12_doc.pdf for
    // this image, a name the project also holds already; the one-letter contents tell afterwards
    // which file ended up where.
    const QString a = projet.Site(QStringLiteral("a/doc.pdf"));
    const QString b = projet.Site(QStringLiteral("b/doc.pdf"));
    ProjetImage::Fichier(a, "a");
    ProjetImage::Fichier(b, "b");
    const QString sauve = QStringLiteral("12_doc.pdf");
    ProjetImage::Fichier(projet.Donnees(sauve), "sauve");
    CollectionMap carte = nouvelle();
    zone(carte, "rectangle", 0, 0, 5, 5, QStringLiteral("FICH"), sauve);
    carte.Enregistrer();
    // This fixes the state that Restaurer has to give back at the end: 12_doc.pdf with the content
    // "sauve", and no second document. It must come after the first save and before the new files
    // are chosen.
    ASSERT_TRUE(FichiersTemporairesObjet::Vider());

    // The area goes from the stored name to a full path, as when a user picks a file again. It
    // gets the same stored name back, now with the content "a", while the other area's file has to
    // find a different name.
    carte.Item(1).LienHREF = a;
    zone(carte, "rectangle", 6, 6, 5, 5, QStringLiteral("FICH"), b);
    carte.Enregistrer();
    // The second name is read from the area rather than written out: the test asks that it differ
    // from the first and leads to the right content, not how it is built.
    const QString second = carte.Item(2).LienHREF;
    EXPECT_EQ(carte.Item(1).LienHREF, sauve);
    EXPECT_NE(second, sauve);
    EXPECT_EQ(ProjetImage::Lire(projet.Donnees(sauve)), QStringLiteral("a"));
    EXPECT_EQ(ProjetImage::Lire(projet.Donnees(second)), QStringLiteral("b"));

    // Undoing has two sides: the overwritten document gets its old content back, and the file that
    // had no earlier version disappears from donnees.
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(ProjetImage::Lire(projet.Donnees(sauve)), QStringLiteral("sauve"));
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(second)));
}

TEST_F(CollectionMapTest, TheMapEditorIsReachedThroughItsSeam)
{
    // This collection has not been opened before, unlike those made by nouvelle. The true passed
    // to Ouvrir asks for the editor, and the answer is false while none is installed.
    CollectionMap carte;
    // With no editor installed the command does nothing.
    EXPECT_FALSE(carte.Ouvrir(Image, &projet.Con(), QString(), true));

    EditeurDeTest editeur;
    // Declared after the editor, so it is destroyed before it: the seam lets go of the editor
    // while that object still exists. Swapping the two declarations would reverse this.
    EditeurMap::Portee portee(editeur);
    editeur.action = [this](CollectionMap& c) {
        zone(c, "rectangle", 1, 1, 10, 10, QString(), QStringLiteral("http://a.fr"));
    };
    // The action adds an area and the editor then answers false. Ouvrir passes the refusal on and
    // no row is written, although the collection was changed.
    editeur.reponse = false;
    EXPECT_FALSE(carte.Ouvrir(Image, &projet.Con(), QString(), true));
    EXPECT_TRUE(lignes().isEmpty());
    editeur.reponse = true;
    // The same collection is opened a second time. The area from the refused attempt must not
    // remain in it, otherwise two rows would be stored instead of one.
    EXPECT_TRUE(carte.Ouvrir(Image, &projet.Con(), QString(), true));
    EXPECT_EQ(lignes(), QStringList{"rectangle|1|1|10|10|10|Défaut||http://a.fr|-1|-1| "});
    // Three calls to Ouvrir, two of which reached this editor: the first came before it was
    // installed.
    EXPECT_EQ(editeur.appels, 2);
}

// The map blocks in every mode.
class CarteHtmlTest : public CollectionMapTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because it inserts the image row whose number and export
        // flag all the map blocks depend on.
        CollectionMapTest::SetUp();
        projet.Page(12, QStringLiteral("Produits"));
        projet.Page(1, QStringLiteral("Introduction"));
        projet.Page(20, QStringLiteral("Produits")); // no lines
        projet.Page(21, QStringLiteral("Introduction"), QStringLiteral("Vide"));
        projet.Page(8, QStringLiteral("Produits"), QStringLiteral("Fenetre"), true);
        // The preview names a page's category by its number, found through the label. Only
        // "Produits" gets one, so areas linked to "Introduction" have a link on the site and none
        // in the preview.
        projet.Categorie(3, QStringLiteral("Produits"));
        projet.Ligne(44, 12, 1);
        projet.Ligne(45, 12, 2, true); // starts the second sub-page
        projet.Ligne(2, 1, 1);
        projet.Ligne(80, 8, 1);
        // The size matters: the popup page asks for a window of 850 by 680, that is 50 more than
        // the width and 80 more than the height. The capital letters and the apostrophe test the
        // name, which becomes grand'vue.png on the site.
        ProjetImage::Image(projet.Donnees(QStringLiteral("Grand'Vue.png")), 800, 600);
        ProjetImage::Fichier(projet.Donnees(QStringLiteral("Tarifs.PDF")), "pdf");
    }
    // Ten areas in a fixed order. The tests take the picture area by its position, 2, and compare
    // the others in sequence, so an area inserted here shifts the expected lists. The final save
    // is needed too: it gives the areas the numbers used in the names of the popup pages.
    void remplir(CollectionMap& carte)
    {
        zone(carte, "cercle", 50, 60, 25, 0, QString(), QStringLiteral("http://a.fr/?x=1&y=\"2\""));
        zone(carte, "rectangle", 10, 20, 30, 40, QStringLiteral("IMG"), QStringLiteral("Grand'Vue.png"));
        Map& poly = zone(carte, "polygone", 1, 2, 0, 0, QStringLiteral("FICH"), QStringLiteral("Tarifs.PDF"));
        poly.SetLastPoint(3, 4);
        poly.AddPoint();
        poly.SetLastPoint(5, 6);
        zone(carte, "rectangle", 0, 0, 1, 1, QStringLiteral("IMG"), QStringLiteral("absente.png"));
        zone(carte, "rectangle", 0, 0, 1, 1, QStringLiteral("Produits"), QString(), 12, 45);
        zone(carte, "rectangle", 0, 0, 1, 1, QStringLiteral("Produits"), QString(), 12, -1).LinkWindows = true;
        zone(carte, "rectangle", 0, 0, 1, 1, QStringLiteral("Introduction"), QString(), 1, 2);
        zone(carte, "rectangle", 0, 0, 1, 1, QStringLiteral("Produits"), QString(), 20, 3);
        zone(carte, "rectangle", 0, 0, 1, 1, QStringLiteral("Introduction"), QString(), 21, -1);
        zone(carte, "rectangle", 0, 0, 1, 1, QStringLiteral("Produits"), QString(), 8, 80);
        carte.Enregistrer();
    }
    // The cut falls before each area, so the first piece is the opening map tag and is dropped,
    // while the last piece keeps the closing one. An expected list must therefore end with </map>.
    QStringList zones(const QString& bloc)
    {
        QStringList liste = bloc.split(QStringLiteral("<area "));
        liste.removeFirst();
        return liste;
    }
};

TEST_F(CarteHtmlTest, SiteBlockInTheThreeModes)
{
    CollectionMap carte = nouvelle();
    bool aExporter = true;
    EXPECT_EQ(carte.Exporter(true, aExporter), QStringLiteral("<map name=\"map12\"></map>"));
    remplir(carte);
    const int numImg = carte.Item(2).NumMap;

    struct Mode {
        const char* option;
        bool statique;
        QStringList pages;
    };
    // The first four areas read the same in all modes, as they lead to no page of the site. The
    // rectangle's second corner is origin plus size, 10+30 and 20+40. The polygon repeats its
    // first point, 1,2, to close, although the stored list does not. The missing picture leaves an
    // area without href.
    const QStringList communs{
        "shape=\"circle\" coords=\"50,60,25\" href = \"http://a.fr/?x=1&amp;y=&quot;2&quot;\" > ",
        QStringLiteral("shape=\"rect\" coords=\"10,20,40,60\" href=\"./spreview_map_%1.html\" target=\"_blank\">").arg(numImg),
        "shape=\"polygon\" coords=\"1,2,3,4,5,6,1,2\" href=\"../autres/tarifs.pdf\" target=\"_blank\">",
        "shape=\"rect\" coords=\"0,0,1,1\">"};
    for (const Mode& mode :
         {Mode{"Statique", true,
               {"12_1.html#45\" target=\"_self\">", "12.html\" target=\"_blank\">", "../index.html#2\" target=\"_self\">",
                "non_dispo.html\" target=\"_self\">", "../index.html\" target=\"_self\">", "8.html#80\" target=\"_self\">"}},
          Mode{"Statique_ssl", true,
               {"12_1.shtml#45\" target=\"_self\">", "12.shtml\" target=\"_blank\">", "../index.shtml#2\" target=\"_self\">",
                "non_dispo.shtml\" target=\"_self\">", "../index.html\" target=\"_self\">", "8.shtml#80\" target=\"_self\">"}},
          Mode{"Dynamique", false,
               {"12_1.php#45\" target=\"_self\">", "12.php\" target=\"_blank\">", "../index.php#2\" target=\"_self\">",
                "non_dispo.php\" target=\"_self\">", "../index.php\" target=\"_self\">", "8.php#80\" target=\"_self\">"}}}) {
        // Exporter looks at this setting as well as at its first argument, so it has to be stored
        // before the call. Here it decides the extension: html, shtml or php.
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QString::fromLatin1(mode.option));
        bool exporter = false; // the image's stored flag wins
        const QString bloc = carte.Exporter(mode.statique, exporter);
        EXPECT_TRUE(exporter);
        EXPECT_TRUE(bloc.startsWith(QLatin1String("<map name=\"map12\"><area ")));
        EXPECT_TRUE(bloc.endsWith(QLatin1String("</map>")));
        QStringList attendu = communs;
        for (const QString& page : mode.pages)
            attendu << QStringLiteral("shape=\"rect\" coords=\"0,0,1,1\" href=\"") + page;
        // Matches the closing tag that zones leaves on the last piece.
        attendu.last() += QStringLiteral("</map>");
        EXPECT_EQ(zones(bloc), attendu) << mode.option;
    }

    // The linked files go to autres; the popup page sizes its window to the picture.
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("autres/tarifs.pdf"))));
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("autres/grand'vue.png"))));
    EXPECT_EQ(ProjetImage::Lire(projet.Site(QStringLiteral("pages/spreview_map_%1.html").arg(numImg))),
              QStringLiteral("<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0><img border=\"0\" "
                             "src= \"../autres/grand'vue.png\"/><script language=\"javascript\">function "
                             "redimform(f, w, h)   {if (w>screen.width-50) w=screen.width-50; if (h>screen.height-50) "
                             "h=screen.height-50; f.resizeTo(w,h);f.moveTo((screen.width-w)/2,(screen.height-h)/2);}"
                             "redimform(this,850,680);</script></body></html>"));
    // The browser finds the picture whose name holds an apostrophe.
    EXPECT_EQ(DansLeFichier(projet.Site(QStringLiteral("pages/spreview_map_%1.html").arg(numImg)), ImageDeLaPage),
              QStringLiteral("800|autres/grand'vue.png"));

    // Not to be exported: no copy, the popup page is still written.
    projet.Con().Execute(QStringLiteral("update Image set MustBeExported = 0"));
    // The three modes have already filled this folder and written the popup page. Both are removed
    // so that what exists after the next call can only come from that call.
    QDir(projet.Site(QStringLiteral("autres"))).removeRecursively();
    QFile::remove(projet.Site(QStringLiteral("pages/spreview_map_%1.html").arg(numImg)));
    bool exporter = true;
    carte.Exporter(true, exporter);
    EXPECT_FALSE(exporter);
    // QDir::isEmpty also holds for a folder that does not exist, so the check passes whether or
    // not autres was created again.
    EXPECT_TRUE(QDir(projet.Site(QStringLiteral("autres"))).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(projet.Site(QStringLiteral("pages/spreview_map_%1.html").arg(numImg))));
}

// Rows of MapImg are read as stored: sizes at the ends of their range still give the far corner
// of the rectangle, in the site and in the preview alike.
TEST_F(CarteHtmlTest, RectanglesOfExtremeSizesKeepTheirFarCorner)
{
    // The sums pass the 32-bit range: 10 + 2147483647 is 2147483657, and -10 - 2147483648 is
    // -2147483658. A corner computed in 32 bits would wrap round and change sign.
    const struct {
        int x, y;
        qint64 largeur, hauteur;
        const char* coords;
    } cas[] = {
        {10, 20, INT32_MAX, INT32_MAX, "10,20,2147483657,2147483667"},
        {-10, -20, INT32_MIN, INT32_MIN, "-10,-20,-2147483658,-2147483668"},
        {0, 0, INT32_MAX, INT32_MIN, "0,0,2147483647,-2147483648"},
    };
    for (const auto& c : cas) {
        // The update below has no condition, so the table must hold just the row of the current
        // case.
        projet.Con().Execute(QStringLiteral("delete from MapImg"));
        CollectionMap carte = nouvelle();
        // A picture that does not exist gives an area without a link. The expected text then holds
        // nothing but the coordinates, and the same string serves for the site and the preview.
        zone(carte, "rectangle", c.x, c.y, 1, 1, QStringLiteral("IMG"), QStringLiteral("absente.png"));
        carte.Enregistrer();
        projet.Con().Execute(QStringLiteral("update MapImg set Largeur = ?, Hauteur = ?"), {c.largeur, c.hauteur});
        CollectionMap relue = nouvelle();
        bool exporter = true;
        const QString attendu = QStringLiteral("<map name=\"map12\"><area shape=\"rect\" coords=\"%1\">"
                                               "</map>").arg(QLatin1String(c.coords));
        EXPECT_EQ(relue.Exporter(true, exporter), attendu);
        EXPECT_EQ(relue.Previsu(), attendu);
    }
}

TEST_F(CarteHtmlTest, PreviewBlock)
{
    CollectionMap carte = nouvelle();
    remplir(carte);
    const int numImg = carte.Item(2).NumMap;
    const QString temp = GestionCriteres::RepertoireTemp();
    const QString bloc = carte.Previsu();
    const QString popup = Chemin::Joindre(temp, QStringLiteral("spreview_map_%1.html").arg(numImg));
    // Builds the address the preview is expected to write for a file on disk: a file URL with its
    // special characters encoded.
    const auto local = [](const QString& chemin) { return QUrl::fromLocalFile(chemin).toString(QUrl::FullyEncoded); };
    const QString donnees = local(projet.Donnees()) + QLatin1Char('/');
    EXPECT_EQ(zones(bloc),
              (QStringList{"shape=\"circle\" coords=\"50,60,25\" href = \"http://a.fr/?x=1&amp;y=&quot;2&quot;\" > ",
                           QStringLiteral("shape=\"rect\" coords=\"10,20,40,60\" href=\"%1\" target=\"_blank\">")
                               .arg(local(popup)),
                           QStringLiteral("shape=\"polygon\" coords=\"1,2,3,4,5,6,1,2\" href=\"%1Tarifs.PDF\" target=\"_blank\">")
                               .arg(donnees),
                           "shape=\"rect\" coords=\"0,0,1,1\">",
                           "shape=\"rect\" coords=\"0,0,1,1\" href=\"page=12&nomcateg=3&spage=1&ligne=.html#45\">",
                           "shape=\"rect\" coords=\"0,0,1,1\" href=\"page=12&nomcateg=3\">",
                           // no category bears the label "Introduction"
                           "shape=\"rect\" coords=\"0,0,1,1\">", "shape=\"rect\" coords=\"0,0,1,1\" href=\"page=20&nomcateg=3&spage=0&ligne=.html#3\">",
                           "shape=\"rect\" coords=\"0,0,1,1\">",
                           QStringLiteral("shape=\"rect\" coords=\"0,0,1,1\" href=\"%1\" target=\"_blank\"></map>")
                               .arg(local(Chemin::Joindre(temp, QStringLiteral("spage_8.html"))))}));
    EXPECT_TRUE(ProjetImage::Lire(popup).contains(QStringLiteral("src= \"") + donnees + QStringLiteral("Grand'Vue.png\"/>")));
    EXPECT_TRUE(ProjetImage::Lire(popup).endsWith(QLatin1String("redimform(this,850,680);</script></body></html>")));
    // The preview copies nothing into the site.
    EXPECT_FALSE(QFileInfo::exists(projet.Site(QStringLiteral("autres/tarifs.pdf"))));
}

TEST_F(CarteHtmlTest, BrowserShowsOneAreaPerRow)
{
    CollectionMap carte = nouvelle();
    remplir(carte);
    bool exporter = true;
    // The paragraph after the map is a probe: if a quote or a tag of the block stayed open, the
    // browser would take the paragraph into it and the script below would answer "avale".
    const QString html = QStringLiteral("<html><body>") + carte.Exporter(true, exporter)
                         + QStringLiteral("<img src=\"x.png\" usemap=\"#map12\"><p id=\"apres\">fin</p></body></html>");
    QWebEngineView* vue = Navigateur::NouvelleVue(nullptr);
    // The spy must be connected before setHtml, or a load that finishes early would go unseen. For
    // the same reason the count is looked at before waiting.
    QSignalSpy chargee(vue, &QWebEngineView::loadFinished);
    vue->setHtml(html);
    ASSERT_TRUE(chargee.count() > 0 || chargee.wait(60000)) << "the page never loaded";
    // Three answers in one string: areas that are direct children of the map, areas with a link
    // anywhere, and whether the paragraph survived.
    const auto lu = ReponseScript(
        vue->page(), QStringLiteral("[document.querySelectorAll('map[name=map12] > area').length,"
                                    " document.querySelectorAll('area[href]').length,"
                                    " document.getElementById('apres') ? 'fin' : 'avale'].join('|')"));
    ASSERT_TRUE(lu) << "no answer from the page";
    // Ten areas, nine with a link (the missing picture has none), and nothing swallowed.
    EXPECT_EQ(lu->toString(), QStringLiteral("%1|9|fin").arg(projet.Lignes(QStringLiteral("select count(*) from MapImg"))[0]));
    delete vue;
}

} // namespace
