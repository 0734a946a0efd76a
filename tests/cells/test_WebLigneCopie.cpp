// A page line with its cells as a whole: copies in the project, transfer into another project
// database with the objects' files, deletion, the files used and the neighbouring lines.
#include "tests/cells/ObjetsDeTest.h"
#include "cells/WebLigne.h"

#include <gtest/gtest.h>

namespace {

// A project folder open in the studio, with the helpers that fill it.
class Projet : public ProjetDeTest
{
public:
    // Produits is set up beside the cell tables, but Contenu() below walks tablesCellules() alone,
    // so a change in Produits would not show in its snapshots.
    Projet() : ProjetDeTest(tablesCellules() + QStringList{QStringLiteral("Produits")}) {}

    void AjouterPage(int32_t numpage, const QString& nom)
    {
        Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage) VALUES (?, ?)"), {numpage, nom});
    }
    // The row is written without numligne; the database assigns it and max(numligne) reads it
    // back, which holds as long as the newest line bears the highest number. Tests also count on
    // numbers that follow each other: source + 1 is the line added after the source.
    int32_t AjouterLigne(int32_t numpage, int32_t position, const QString& nom)
    {
        // The title, height and spacing values are plain defaults. PageSource() overrides them one
        // by one so that a copied field can be told from a default one. The bound values follow
        // the column list (name, page, position), not the order of the parameters.
        Con().Execute(QStringLiteral(
                          "INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, "
                          "LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, "
                          "TypeHauteur, TitreLigne) VALUES (?, ?, ?, -1, 'LEFT', 'LEFT', 50, 16777215, 0, 0, 0, -1, '%', '')"),
                      {nom, numpage, position});
        return Lignes(QStringLiteral("SELECT max(numligne) FROM Ligne")).first().toInt();
    }
    // The cell's name is made from its position, so "Objet 2" shows where a cell came from even
    // after its object has been cloned or dropped. An empty type with number -1 makes an empty
    // cell.
    void AjouterCase(int32_t numligne, int position, const QString& type, int32_t num, int largeur = 30)
    {
        // TailleObj is set to 999 so that a copy can be told from its source: the cells written by
        // CopierTo are expected with 0 there. The brackets around Case are needed because it is an
        // SQL keyword.
        Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
                                     "LargeurCase, AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 'LEFT', 'RIGHT', 'TOP', 255, 999)"),
                      {numligne, QStringLiteral("Objet %1").arg(position), position, type, num, largeur});
    }
    void AjouterObjet(const QString& type, int32_t numero, const QString& nom)
    {
        // The registry gives the table and the names of its number and name columns, so one helper
        // serves all kinds. The pointer is used at once: type must be a kind the registry
        // describes.
        const DescriptionType* description = RegistreObjets::Description(type);
        Con().Execute(QStringLiteral("INSERT INTO [%1] (%2, %3) VALUES (?, ?)")
                          .arg(description->table, description->colonneNumero, description->colonneNom),
                      {numero, nom});
    }
    // Gives one "name|position" string per line. The second sort key, numligne, keeps the result
    // stable if two lines ever share a position.
    QStringList Positions(int32_t numpage)
    {
        return Lignes(QStringLiteral("SELECT nomligne, PositionLigne FROM Ligne WHERE numpage = ? "
                                     "ORDER BY PositionLigne, numligne"),
                      {numpage});
    }
    // The cells of a line in position order: position, kind, object, width, alignments, colour.
    QStringList Cases(int32_t numligne)
    {
        // Fields are joined with a bar, and an empty kind leaves nothing between two bars: the
        // empty third cell of PageSource() starts "3||-1|Objet 3".
        return Lignes(QStringLiteral("SELECT PositionCase, TypeObjetCase, NumObjetCase, NomCase, LargeurCase, AlignCase, "
                                     "AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj FROM [Case] "
                                     "WHERE numligne = ? ORDER BY PositionCase"),
                      {numligne});
    }
    // Everything the database holds, to see that a member leaves it untouched.
    QStringList Contenu()
    {
        // Each table's name goes in before its rows, so a row that moved from one table to another
        // would change the list. Files on disk are not part of it; tests that care about them read
        // them separately.
        QStringList contenu;
        for (const QString& table : tablesCellules())
            contenu << table << Lignes(QStringLiteral("SELECT * FROM [%1]").arg(table));
        return contenu;
    }
};

// The fixture holds no project: the tests create their own, because a transfer needs two of them
// and one test needs a fresh one for each case.
class WebLigneCopieTest : public ::testing::Test
{
protected:
    ConfigurationDeTest configuration;
    KindsDeTest kinds;
    Connexion vezuzide;

    // The line works through the address of the project's connection, so the project must outlive
    // it; tests declare the project first for that reason. The helper returns a value, which rules
    // out the ASSERT macros, hence EXPECT: after a failed opening the test still goes on.
    WebLigne Ouvrir(Projet& projet, int32_t numligne)
    {
        WebLigne ligne;
        EXPECT_EQ(ligne.Ouvrir(numligne, &projet.Con(), &vezuzide, false), -1);
        return ligne;
    }

    // Page 3 of a project: lines L1 to L4, L2 with a title, a style and three cells: a text, an
    // image and an empty cell.
    int32_t PageSource(Projet& projet)
    {
        projet.AjouterPage(3, QStringLiteral("$Accueil"));
        // The index is the position less one, so lignes[1] is L2, the line that gets the title and
        // the cells and whose number is returned.
        QList<int32_t> lignes;
        for (int position = 1; position <= 4; ++position)
            lignes << projet.AjouterLigne(3, position, QStringLiteral("L%1").arg(position));
        // Every value here differs from the default AjouterLigne() wrote, so a field forgotten by
        // a copy shows up in the comparison. For example the title width goes from 50 to 70 and
        // the height unit from % to pixels.
        projet.Con().Execute(QStringLiteral(
                                 "UPDATE Ligne SET TitreLigne = 'Titre', StyleTitre = 3, AlignTitre = 'RIGHT', "
                                 "AlignTexteTitre = 'CENTER', LargeurTitre = 70, CouleurFondTitreLigne = 255, "
                                 "ModeleContenuLigne = 2, SpacePrec = 10, PageNext = -1, HauteurLigne = 120, "
                                 "TypeHauteur = 'pixels' WHERE numligne = ?"),
                             {lignes[1]});
        projet.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                            "FontColorStyle) VALUES (3, 'Titre de ligne', 'Verdana', 14, 255)"));
        // The text is number 4 and the image number 2, so the two cannot be confused in the
        // results: a clone in the same project gets 5 for the text and 3 for the image.
        projet.AjouterObjet(QStringLiteral("Texte"), 4, QStringLiteral("Bienvenue"));
        // A text's body lives outside the database, in a file named after the text's number. A
        // copy that only duplicated the row would lose it.
        ecrireFichier(projet.Fichier(QStringLiteral("4.html")), QStringLiteral("Bonjour"));
        projet.AjouterObjet(QStringLiteral("Image"), 2, QStringLiteral("Photo"));
        // Written last to first: the position decides the order.
        projet.AjouterCase(lignes[1], 3, QString(), -1, 40);
        projet.AjouterCase(lignes[1], 2, QStringLiteral("Image"), 2, 20);
        projet.AjouterCase(lignes[1], 1, QStringLiteral("Texte"), 4, 40);
        return lignes[1];
    }
};

// The expected strings follow this column order, so adding or moving a column means changing them
// all. numligne is left out since the copy gets a new one.
const QString ColonnesLigneCopiee = QStringLiteral(
    "SELECT nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, LargeurTitre, "
    "CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, TypeHauteur, TitreLigne "
    "FROM Ligne WHERE numligne = ?");

TEST_F(WebLigneCopieTest, CopierPutsTheCopyRightAfterTheLine)
{
    Projet projet;
    projet.Ouvrir();
    const int32_t source = PageSource(projet);
    WebLigne ligne = Ouvrir(projet, source);

    // No page is given, so the copy stays on the source's page and takes the position just after
    // it.
    std::unique_ptr<WebLigne> copie = ligne.Copier(WebLigne::SansContenu);

    EXPECT_EQ(copie->ConnexionLigne, &projet.Con());
    // The source was opened with a second connection, vezuzide; the copy is expected without it.
    EXPECT_EQ(copie->ConnexionLigneObjet, nullptr);
    // All fields are taken over except the name, the position and ModeleContenuLigne, which goes
    // from 2 back to 0. PageNext was stored as -1 and reads back as True.
    EXPECT_EQ(projet.Lignes(ColonnesLigneCopiee, {copie->numligne}),
              QStringList{"Copie de L2|3|3|3|RIGHT|CENTER|70|255|0|10|True|120|pixels|Titre"});
    // The copy takes position 3, so L3 moves from 3 to 4 and L4 from 4 to 5.
    EXPECT_EQ(projet.Positions(3), (QStringList{"L1|1", "L2|2", "Copie de L2|3", "L3|4", "L4|5"}));
    // No content: the line row only.
    EXPECT_EQ(projet.Cases(copie->numligne), QStringList());
    EXPECT_EQ(projet.Cases(source).size(), 3);
}

TEST_F(WebLigneCopieTest, CopierKeepsClonesOrLeavesTheContent)
{
    const struct {
        int32_t res;
        QStringList cases; // position, kind, object, name
        // The whole Texte and Image tables after the copy, not just the rows the copy uses: a
        // clone made by mistake would add a row here.
        QStringList textes;
        QStringList images;
        QString corpsCopie; // body of text 5, when one is made
    } cas[] = {
        {WebLigne::GarderContenu,
         {"1|Texte|4|Objet 1", "2|Image|2|Objet 2", "3||-1|Objet 3"},
         {"4|Bienvenue"},
         {"2|Photo"},
         "<absent>"},
        {7, // any other value keeps the content
         {"1|Texte|4|Objet 1", "2|Image|2|Objet 2", "3||-1|Objet 3"},
         {"4|Bienvenue"},
         {"2|Photo"},
         "<absent>"},
        {WebLigne::ClonerContenu,
         {"1|Texte|5|Objet 1", "2|Image|3|Objet 2", "3||-1|Objet 3"},
         {"4|Bienvenue", "5|Copie de Bienvenue_5"},
         {"2|Photo", "3|Copie de Photo_3"},
         "Bonjour"},
        {WebLigne::SansContenu, {}, {"4|Bienvenue"}, {"2|Photo"}, "<absent>"},
    };
    // Each case starts from a new project; with a shared one, the second clone would get other
    // numbers than 5 and 3.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.res);
        Projet projet;
        projet.Ouvrir();
        const int32_t source = PageSource(projet);
        projet.AjouterPage(6, QStringLiteral("Autre"));
        // source + 1 is L3. Its three image cells are there to show that copying the cells of L2
        // does not reach into the line with the next number.
        for (int position = 1; position <= 3; ++position)
            projet.AjouterCase(source + 1, position, QStringLiteral("Image"), 2);
        WebLigne ligne = Ouvrir(projet, source);

        // The copy goes to page 6, which has no lines, so page 3 must come out with its four
        // positions unchanged.
        std::unique_ptr<WebLigne> copie = ligne.Copier(c.res, 6);

        QStringList cases;
        // The query returns five fields but the section keeps the first four, dropping the width:
        // "1|Texte|4|Objet 1|40" becomes "1|Texte|4|Objet 1".
        for (const QString& cellule : projet.Lignes(QStringLiteral("SELECT PositionCase, TypeObjetCase, NumObjetCase, "
                                                                   "NomCase, LargeurCase FROM [Case] WHERE numligne = ? "
                                                                   "ORDER BY PositionCase"),
                                                    {copie->numligne}))
            cases << cellule.section(QLatin1Char('|'), 0, 3);
        EXPECT_EQ(cases, c.cases);
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumTexte, NomTexte FROM Texte ORDER BY NumTexte")), c.textes);
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numimage, nomimage FROM Image ORDER BY numimage")), c.images);
        // Cloning text 4 must also write 5.html with the same body. In the other cases no text 5
        // exists, and the missing file reads as "<absent>".
        EXPECT_EQ(lireFichier(projet.Fichier(QStringLiteral("5.html"))), c.corpsCopie);
        // The source line and the next one keep their cells, in their places.
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT PositionCase, TypeObjetCase, NumObjetCase FROM [Case] "
                                               "WHERE numligne = ? ORDER BY PositionCase"),
                                {source}),
                  (QStringList{"1|Texte|4", "2|Image|2", "3||-1"}));
        EXPECT_EQ(projet.Cases(source + 1).size(), 3);
        EXPECT_EQ(projet.Positions(3), (QStringList{"L1|1", "L2|2", "L3|3", "L4|4"}));
    }
}

TEST_F(WebLigneCopieTest, CopierToAPageGoesAfterItsLastLine)
{
    Projet projet;
    projet.Ouvrir();
    const int32_t source = PageSource(projet);
    // Page 4 starts with a gap, positions 1 and 3. The copy goes after the highest, at 4; then P3
    // moves down to 2 while the copy stays at 4, which leaves a new gap at 3.
    projet.AjouterLigne(4, 1, QStringLiteral("P1"));
    projet.AjouterLigne(4, 3, QStringLiteral("P3"));
    const int32_t derniere = projet.Lignes(QStringLiteral("SELECT numligne FROM Ligne WHERE nomligne = 'L4'")).first().toInt();

    const struct {
        int32_t depuis;
        int32_t page;
        QStringList positions;
    } cas[] = {
        // The page's lines close ranks around the copy, which keeps its place.
        {source, 4, {"P1|1", "P3|2", "Copie de L2|4"}},
        {source, 9, {"Copie de L2|1"}},
        // The line's own page: after its last line, that line too.
        {derniere, 3, {"L1|1", "L2|2", "L3|3", "L4|4", "Copie de L4|5"}},
    };
    // The cases share one project, which works because each copies to a different page: a copy
    // made by one case does not shift the positions expected by the next.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.page);
        WebLigne ligne = Ouvrir(projet, c.depuis);
        std::unique_ptr<WebLigne> copie = ligne.Copier(WebLigne::SansContenu, c.page);
        EXPECT_EQ(copie->numpage, c.page);
        EXPECT_EQ(projet.Positions(c.page), c.positions);
    }
}

TEST_F(WebLigneCopieTest, CopierToBringsTheLineItsObjectsAndTheirFilesIntoAnotherProject)
{
    // The source project is not opened, only the destination is. The body files can therefore be
    // found only through the folder handed to CopierTo.
    Projet source;
    const int32_t numligne = PageSource(source);
    // An object that cannot leave its project: the cell arrives empty.
    source.AjouterObjet(QStringLiteral("ConfigObjet"), 1, QStringLiteral("Catalogue"));
    source.AjouterCase(numligne, 4, QStringLiteral("ConfigObjet"), 1);
    // Taken once the source is complete, since any row added later would make the final comparison
    // fail.
    const QStringList sourceAvant = source.Contenu();

    Projet destination;
    destination.Ouvrir();
    destination.AjouterPage(1, QStringLiteral("$Accueil"));
    destination.AjouterLigne(1, 1, QStringLiteral("Accueil 1"));
    destination.AjouterLigne(1, 2, QStringLiteral("Accueil 2"));
    // Number 3 is already in use here, so keeping StyleTitre = 3 would give the title a foreign
    // look. The font size and colour are left null and must still be null after the transfer.
    destination.Con().Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle) "
                                             "VALUES (3, 'Autre style', 'Arial')"));

    WebLigne ligne = Ouvrir(source, numligne);
    // The last argument is the start of the new name: "Accueil" becomes "Accueil 3", matching the
    // position after the two existing lines.
    std::unique_ptr<WebLigne> copie = ligne.CopierTo(1, source.Dossier(), &destination.Con(), QStringLiteral("Accueil"));

    EXPECT_EQ(copie->ConnexionLigne, &destination.Con());
    EXPECT_EQ(copie->ConnexionLigneObjet, nullptr);
    EXPECT_EQ(copie->nomligne, "Accueil 3");
    // The title style is copied: number 3 is another style in this project.
    EXPECT_EQ(destination.Lignes(ColonnesLigneCopiee, {copie->numligne}),
              QStringList{"Accueil 3|1|3|4|RIGHT|CENTER|70|255|0|10|True|120|pixels|Titre"});
    EXPECT_EQ(destination.Lignes(QStringLiteral("SELECT NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                                "FontColorStyle FROM Style ORDER BY NumStyle")),
              (QStringList{"3|Autre style|Arial|Null|Null", "4|Titre de ligne|Verdana|14|255"}));
    EXPECT_EQ(destination.Positions(1), (QStringList{"Accueil 1|1", "Accueil 2|2", "Accueil 3|3"}));

    // The objects are numbered afresh in the empty tables, so text 4 and image 2 both become 1.
    // The ConfigObjet cell keeps its name, width and alignments but loses its kind and number.
    EXPECT_EQ(destination.Cases(copie->numligne),
              (QStringList{"1|Texte|1|Objet 1|40|LEFT|RIGHT|TOP|255|0", "2|Image|1|Objet 2|20|LEFT|RIGHT|TOP|255|0",
                           "3||-1|Objet 3|40|LEFT|RIGHT|TOP|255|0", "4||-1|Objet 4|30|LEFT|RIGHT|TOP|255|0"}));
    // A transferred object keeps its name with the new number added, without the "Copie de" that a
    // clone within the project gets.
    EXPECT_EQ(destination.Lignes(QStringLiteral("SELECT NumTexte, NomTexte FROM Texte")), QStringList{"1|Bienvenue_1"});
    EXPECT_EQ(destination.Lignes(QStringLiteral("SELECT numimage, nomimage FROM Image")), QStringList{"1|Photo_1"});
    EXPECT_EQ(destination.Lignes(QStringLiteral("SELECT count(*) FROM ConfigObjet")), QStringList{"0"});
    // The text's body file, read from the source project's folder.
    EXPECT_EQ(lireFichier(destination.Fichier(QStringLiteral("1.html"))), "Bonjour");

    // The transfer only reads from the source. The snapshot proves it for the database, the next
    // check for the body file, which a move instead of a copy would have removed.
    EXPECT_EQ(source.Contenu(), sourceAvant);
    EXPECT_EQ(lireFichier(source.Fichier(QStringLiteral("4.html"))), "Bonjour");
}

TEST_F(WebLigneCopieTest, CopierToLeavesTheOtherLinesOfTheDestinationAlone)
{
    Projet source;
    PageSource(source);
    // A line of one cell.
    const int32_t numligne = source.Lignes(QStringLiteral("SELECT numligne FROM Ligne WHERE nomligne = 'L3'")).first().toInt();
    source.AjouterCase(numligne, 1, QString(), -1);
    Projet destination;
    destination.Ouvrir();
    // A line of the destination that bears the source line's number, with two cells.
    destination.Con().Execute(QStringLiteral("INSERT INTO Ligne (numligne, nomligne, numpage, PositionLigne) "
                                             "VALUES (?, 'Voisine', 8, 1)"),
                              {numligne});
    // Two cells here against one in the source: writing or clearing cells under the source's line
    // number instead of the copy's would change this count or these rows.
    destination.AjouterCase(numligne, 1, QString(), -1);
    destination.AjouterCase(numligne, 2, QString(), -1);
    const QStringList voisine = destination.Cases(numligne);

    WebLigne ligne = Ouvrir(source, numligne);
    // Without a name the copy keeps its own, L3, and goes after Voisine at position 2.
    std::unique_ptr<WebLigne> copie = ligne.CopierTo(8, source.Dossier(), &destination.Con());
    EXPECT_EQ(copie->nomligne, "L3");
    EXPECT_EQ(destination.Positions(8), (QStringList{"Voisine|1", "L3|2"}));
    EXPECT_EQ(destination.Cases(numligne), voisine);
    EXPECT_EQ(destination.Cases(copie->numligne).size(), 1);
}

TEST_F(WebLigneCopieTest, CopierToNoPageAndWithoutStyle)
{
    Projet source;
    source.AjouterPage(3, QStringLiteral("Page"));
    const int32_t numligne = source.AjouterLigne(3, 1, QStringLiteral("Seule"));
    Projet destination;
    destination.Ouvrir();
    WebLigne ligne = Ouvrir(source, numligne);
    // Page -1 means no page: the row is written with page 0 and position 0. A title style of -1
    // stays -1, and no row is added to Style.
    std::unique_ptr<WebLigne> copie = ligne.CopierTo(-1, source.Dossier(), &destination.Con());
    EXPECT_EQ(destination.Lignes(ColonnesLigneCopiee, {copie->numligne}),
              QStringList{"Seule|0|0|-1|LEFT|LEFT|50|16777215|0|0|False|-1|%|"});
    EXPECT_EQ(destination.Lignes(QStringLiteral("SELECT count(*) FROM Style")), QStringList{"0"});
}

TEST_F(WebLigneCopieTest, SupprimerDeletesTheLineWithItsCells)
{
    Projet projet;
    projet.Ouvrir();
    const int32_t numligne = PageSource(projet);
    // The text still bears the placeholder name: it goes, with every cell that shows it.
    projet.Con().Execute(QStringLiteral("UPDATE Texte SET NomTexte = 'NouveauModèle'"));
    // L3 shows the same text and image as the deleted line, which tells apart an object that is
    // deleted everywhere from one that is kept.
    projet.AjouterCase(numligne + 1, 1, QStringLiteral("Texte"), 4);
    projet.AjouterCase(numligne + 1, 2, QStringLiteral("Image"), 2);
    // A cell of line 0, which a line without a number must not touch.
    projet.AjouterCase(0, 1, QString(), -1);

    WebLigne ligne = Ouvrir(projet, numligne);
    ligne.supprimer();

    // The object marks itself as deleted with -1, which is what makes the second call further down
    // harmless.
    EXPECT_EQ(ligne.numligne, -1);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Ligne WHERE numligne = ?"), {numligne}),
              QStringList{"0"});
    EXPECT_EQ(projet.Cases(numligne), QStringList());
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Texte")), QStringList{"0"});
    EXPECT_EQ(lireFichier(projet.Fichier(QStringLiteral("4.html"))), "<absent>");
    // The image has a name of its own, so only its cell goes; the image itself stays for the other
    // lines that show it.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomImage FROM Image")), QStringList{"Photo"});
    // L3 loses its text cell at position 1, and its image cell moves from 2 to 1 to close the gap.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT PositionCase, TypeObjetCase FROM [Case] WHERE numligne = ?"),
                            {numligne + 1}),
              QStringList{"1|Image"});
    // The page's other lines keep their places until the page renumbers them.
    EXPECT_EQ(projet.Positions(3), (QStringList{"L1|1", "L3|3", "L4|4"}));

    const QStringList avant = projet.Contenu();
    ligne.supprimer();
    WebLigne sansNumero;
    // The connection is set so that it is the missing number, not a missing connection, that stops
    // the deletion.
    sansNumero.ConnexionLigne = &projet.Con();
    sansNumero.supprimer();
    EXPECT_EQ(sansNumero.numligne, 0);
    EXPECT_EQ(projet.Contenu(), avant);
}

TEST_F(WebLigneCopieTest, ObjUsedListsTheFilesCellAfterCell)
{
    Projet projet;
    projet.Ouvrir();
    const int32_t numligne = PageSource(projet);
    projet.Con().Execute(QStringLiteral("UPDATE Texte SET FileAutreLien = 'Tarifs.PDF', CheminAutreLien = ''"));
    // Names come out in lower case, each ended by a line break, in cell order: the text's linked
    // file, then the image's. The empty third cell adds nothing.
    EXPECT_EQ(Ouvrir(projet, numligne).ObjUsed(), "tarifs.pdf\r\nimage_2.dat\r\n");
    EXPECT_EQ(Ouvrir(projet, numligne + 1).ObjUsed(), "");
}

TEST_F(WebLigneCopieTest, NeighboursOnTheSamePage)
{
    Projet projet;
    QList<int32_t> lignes;
    for (int position = 1; position <= 3; ++position)
        lignes << projet.AjouterLigne(3, position, QStringLiteral("L%1").arg(position));
    // These lines sit at positions that would be picked if the page were ignored: 4 comes right
    // after L3, which must report no next line.
    projet.AjouterLigne(4, 2, QStringLiteral("Ailleurs"));
    projet.AjouterLigne(4, 4, QStringLiteral("Ailleurs"));

    const struct {
        int rang;
        // Neighbours are given as line numbers, with 0 when the line is the first or the last of
        // its page.
        int32_t precedente;
        int32_t suivante;
    } cas[] = {
        {0, 0, lignes[1]},
        {1, lignes[0], lignes[2]},
        {2, lignes[1], 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.rang);
        WebLigne ligne = Ouvrir(projet, lignes[c.rang]);
        EXPECT_EQ(ligne.getLignePrec(), c.precedente);
        EXPECT_EQ(ligne.getLigneSuiv(), c.suivante);
    }
}

} // namespace
