// The advanced table's layout file and storage: reading and writing the file, creation with and
// without the size dialog, opening, saving with the contents list and the working copies,
// deletion, and the start-up statements of the news boxes it holds.
#include "tests/cells/tableauavance/ProjetTableauAvance.h"

#include "cells/Tessera.h"

#include <QLocale>

namespace {

// The user's number settings for the life of a test.
class SeparateurDeTest
{
public:
    // The initialiser copies the default locale before the body replaces it, so the destructor can
    // put back exactly what was there. Declare it before the code that formats or reads sizes,
    // because its effect lasts to the end of the enclosing block.
    explicit SeparateurDeTest(QLocale::Language langue) : m_avant(QLocale()) { QLocale::setDefault(QLocale(langue)); }
    ~SeparateurDeTest() { QLocale::setDefault(m_avant); }

private:
    QLocale m_avant;
};

// The first two lines are the column count and the row count, then come the sizes and one line per
// cell, row by row. The first cell's ";1;2;" makes it span 1 row and 2 columns, so position (1, 2)
// has no line of its own and a 2 x 2 grid needs only three cell lines.
const QStringList ExempleMiseEnPage{"2",
                                    "2",
                                    "<colonnes>50;50;",
                                    "<lignes>50;50;",
                                    "rien,middle,center,#######;1;2;",
                                    "<type>Image<num>12,top,left,#######",
                                    "rien,middle,center,#C6C6C6"};

class WebAdvancedTabStockage : public ProjetTableauAvance
{
};

} // namespace

TEST_F(WebAdvancedTabStockage, TheLayoutFileReadsAndWritesBackByteForByte)
{
    for (const QLocale::Language langue : {QLocale::French, QLocale::English}) {
        SCOPED_TRACE(QLocale::languageToString(langue).toStdString());
        SeparateurDeTest separateur(langue);
        // Each language starts from an empty AdvancedTab, so the second pass can set up table 3
        // again under the same number.
        con().Execute(QStringLiteral("DELETE FROM AdvancedTab"));
        tableau(3, ExempleMiseEnPage);

        WebAdvancedTab t = ouvrir(3);
        EXPECT_EQ(t.TabHtml, QString::fromLatin1(texte(ExempleMiseEnPage)));
        // A covered position reads as "<join>row;column" of the cell that owns the block: (1, 2)
        // points back to (1, 1). The four positions are filled again from three cell lines.
        EXPECT_EQ(lireGrille(t), (QStringList{"rien,middle,center,#######;1;2; | <join>1;1",
                                             "<type>Image<num>12,top,left,####### | rien,middle,center,#C6C6C6"}));
        EXPECT_EQ(taillesColonnes(t), (QList<double>{50, 50}));
        EXPECT_EQ(taillesLignes(t), (QList<double>{50, 50}));
        t.Enregistrer();
        EXPECT_EQ(octets(fichier(3)), texte(ExempleMiseEnPage));

        // Sizes with decimals go out with the user's separator and come back as whole numbers.
        t.SetTailleColonnes(1, 100.0 / 3);
        // 100 / 3 and 66.5 are chosen to show two things: a long fraction is written with 15
        // significant digits, and reading drops the fraction instead of rounding, so 66.5 comes
        // back as 66, not 67.
        t.SetTailleColonnes(2, 66.5);
        t.Enregistrer();
        const QString sep = QLocale().decimalPoint();
        // Splitting on CR leaves the LF at the head of the next piece, hence the "\n" expected
        // before "<colonnes>". Index 2 is the third line, the column sizes; in French it is
        // "33,3333333333333;66,5;".
        EXPECT_EQ(octets(fichier(3)).split('\r').value(2), "\n<colonnes>33" + sep.toLatin1() + "3333333333333;66"
                                                                   + sep.toLatin1() + "5;");
        EXPECT_EQ(taillesColonnes(ouvrir(3)), (QList<double>{33, 66}));
    }
}

TEST_F(WebAdvancedTabStockage, ReadingCases)
{
    struct Cas {
        const char* nom;
        QStringList fichier;
        QStringList grille;
        QList<double> largeurs;
        QList<double> hauteurs;
    };
    // In the first case there are 3 columns and 2 rows. The widths 20.7 and 30,2 are cut to 20 and
    // 30, and the fourth and fifth, 49 aside, show the surplus rule: 99 has no column and is
    // dropped. Only one height is given, so row 2 takes 100 / 2 = 50. The heights then add up to
    // 110: sizes are taken as read and not scaled back to 100.
    const Cas cas[] = {
        {"decimals after '.' or ',', surplus items ignored, missing ones 100 / n",
         {"3", "2", "<colonnes>20.7;30,2;49;99;", "<lignes>60;", "a", "b", "c", "d", "e", "f"},
         {"a | b | c", "d | e | f"}, {20, 30, 49}, {60, 50}},
        {"no size lines: the cells begin on line 3",
         {"2", "1", "a", "b"}, {"a | b"}, {50, 50}, {100}},
        {"an empty line is an empty entry",
         {"1", "3", "<colonnes>100;", "<lignes>30;30;40;", "a", "", "c"}, {"a", "", "c"}, {100}, {30, 30, 40}},
        {"a block of 2 rows: the cell below reads no line",
         {"2", "2", "<colonnes>50;50;", "<lignes>50;50;", "a", "b;2;1;", "c"},
         {"a | b;2;1;", "c | <join>1;2"}, {50, 50}, {50, 50}},
        {"a block reaching past the grid stays within it",
         {"2", "1", "<colonnes>50;50;", "<lignes>100;", "a;3;4;"}, {"a;3;4; | <join>1;1"}, {50, 50}, {100}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The cases share file 5 and each overwrites it, while a new object is built every time,
        // so no grid or size from one case can reach the next.
        ecrire(fichier(5), texte(c.fichier));
        WebAdvancedTab t;
        t.num = 5;
        t.ConnexionAdvancedTab = &con();
        t.OuvrirTableau();
        t.construireTableau();
        EXPECT_EQ(lireGrille(t), c.grille);
        EXPECT_EQ(taillesColonnes(t), c.largeurs);
        EXPECT_EQ(taillesLignes(t), c.hauteurs);
    }
    // A last line without CR LF is read whole.
    ecrire(fichier(5), "1\r\n1\r\n<colonnes>100;\r\n<lignes>100;\r\nrien,top,left,#######");
    // No connection is set on this object: a layout holding neither objects nor sub-tables is read
    // from the number and its file alone.
    WebAdvancedTab t;
    t.num = 5;
    t.OuvrirTableau();
    t.construireTableau();
    EXPECT_EQ(t.GetMatrices(1, 1), "rien,top,left,#######");
}

TEST_F(WebAdvancedTabStockage, InitialiserWithAndWithoutTheSizeDialog)
{
    // No dialog asked: one empty cell, the row named "Nouveau", the object's name left empty.
    WebAdvancedTab t;
    const int32_t numero = t.Initialiser(&con(), false);
    EXPECT_EQ(numero, t.num);
    EXPECT_EQ(t.nom, QString());
    EXPECT_EQ(t.bordercolor, "#C6C6C6");
    EXPECT_TRUE(t.Modif);
    // The stored border colour is Null although the object already shows "#C6C6C6". The grey is a
    // default held by the object, and reading a Null back gives the same grey.
    EXPECT_EQ(lignes("SELECT nom, Border, bgcolor, cellpadding, cellspacing, bordercolor, styletable, MustBeExported "
                     "FROM AdvancedTab"),
              QStringList{"Nouveau|0||0|0|Null|-1|True"});
    // One column and one row each take the full 100. The file closes with an additional CR LF
    // after the one that ends the last cell line.
    EXPECT_EQ(octets(fichier(numero)), "1\r\n1\r\n<colonnes>100;\r\n<lignes>100;\r\nrien,middle,center,#######\r\n\r\n");

    // Through the page-object interface the size dialog is asked; without one, or cancelled,
    // nothing is created.
    WebAdvancedTab sansDialogue;
    // The nullptr selects the overload that takes a second connection, not the one with the bool.
    // No dialog provider has been installed at this point, and the call answers -1 like a
    // cancelled dialog.
    EXPECT_EQ(sansDialogue.Initialiser(&con(), nullptr, -1), -1);
    FenetresTableauDeTest fenetres;
    // Declared after fenetres, so it is destroyed first, while the object it was given still
    // exists.
    FenetresTableauAvance::Portee portee(fenetres);
    fenetres.reponse = 0;
    WebAdvancedTab annule;
    annule.nom = QStringLiteral("Avant");
    EXPECT_EQ(annule.Initialiser(&con(), true), -1);
    // The journal shows what the dialog was offered: a 1 x 1 size and the name the object already
    // had. The single row counted next is the one created without the dialog at the start of the
    // test.
    EXPECT_EQ(fenetres.journal, QStringList{"taille 1x1 'Avant'"});
    EXPECT_EQ(lignes("SELECT count(*) FROM AdvancedTab"), QStringList{"1"});

    fenetres.reponse = 1;
    fenetres.lignes = 1;
    fenetres.colonnes = 3;
    // The locale is fixed because the expected file text holds decimal commas; under a locale with
    // a point the byte comparison would fail.
    SeparateurDeTest separateur(QLocale::French);
    WebAdvancedTab choisi;
    Connexion web;
    const int32_t troisColonnes = choisi.Initialiser(&con(), &web, -1);
    EXPECT_EQ(choisi.ConnexionAdvancedTabWeb, &web);
    EXPECT_EQ(choisi.nom, "Grille");
    EXPECT_EQ(lignes("SELECT nom FROM AdvancedTab WHERE num = ?", {troisColonnes}), QStringList{"Grille"});
    EXPECT_EQ(octets(fichier(troisColonnes)),
              "3\r\n1\r\n<colonnes>33,3333333333333;33,3333333333333;33,3333333333333;\r\n<lignes>100;\r\n"
              "rien,middle,center,#######\r\nrien,middle,center,#######\r\nrien,middle,center,#######\r\n\r\n");
    const WebAdvancedTab relu = ouvrir(troisColonnes);
    // Each stored 33,3333333333333 is cut to 33 on reading, so the three widths total 99. The
    // missing unit is not shared out again.
    EXPECT_EQ(taillesColonnes(relu), (QList<double>{33, 33, 33}));
    EXPECT_EQ(taillesLignes(relu), QList<double>{100});

    // A size the grid cannot hold is refused before anything is stored.
    fenetres.colonnes = 11;
    WebAdvancedTab tropLarge;
    // Eleven columns exceed the limit of 10 by one. The count stays at 2, the row made without the
    // dialog and the accepted "Grille", so the exception leaves no half-created table behind.
    EXPECT_THROW(tropLarge.Initialiser(&con(), true), Erreur);
    EXPECT_EQ(lignes("SELECT count(*) FROM AdvancedTab"), QStringList{"2"});
}

TEST_F(WebAdvancedTabStockage, OuvrirReadsTheRowAndShowsTheEditorWhenAsked)
{
    tableau(3, ExempleMiseEnPage);
    // There is no WHERE, which is fine only because table 3 is the single row here. The two Nulls
    // check the fallbacks: the name becomes empty, even though the object held "avant", and the
    // border colour becomes the default grey.
    con().Execute(QStringLiteral("UPDATE AdvancedTab SET nom = Null, bordercolor = Null, Border = 2, bgcolor = '#FFFFFF', "
                                 "cellpadding = 3, cellspacing = 4"));
    FenetresTableauDeTest fenetres;
    FenetresTableauAvance::Portee portee(fenetres);
    WebAdvancedTab t;
    t.nom = QStringLiteral("avant");
    t.Ouvrir(3, &con(), 5, 6, true, true);
    EXPECT_EQ(t.nom, QString());
    EXPECT_EQ(t.bordercolor, "#C6C6C6");
    EXPECT_EQ(t.Border, 2);
    EXPECT_EQ(t.bgcolor, "#FFFFFF");
    EXPECT_EQ(t.cellpadding, 3);
    EXPECT_EQ(t.cellspacing, 4);
    EXPECT_EQ(t.xdeb, 5);
    EXPECT_EQ(t.ydeb, 6);
    EXPECT_EQ(fenetres.journal, QStringList{"éditeur 3 new=1"});

    // Through the page-object interface: no editor, the VezuzIde connection kept.
    Connexion web;
    WebAdvancedTab objet;
    EXPECT_TRUE(objet.Ouvrir(3, &con(), &web));
    EXPECT_EQ(objet.ConnexionAdvancedTabWeb, &web);
    // The size is still 1 from the first opening, which shows that this overload added no editor
    // entry.
    EXPECT_EQ(fenetres.journal.size(), 1);
    // A number without a row keeps what the object had.
    objet.Ouvrir(99, &con(), &web);
    EXPECT_EQ(objet.num, 3);
    EXPECT_EQ(objet.Border, 2);
}

TEST_F(WebAdvancedTabStockage, EnregistrerRewritesTheContentsListAndKeepsTheFirstWorkingCopy)
{
    tableau(1, {"3", "1", "<colonnes>30;30;40;", "<lignes>100;", "<type>Image<num>4,middle,center,#######",
                "<tableau>2,middle,center,#######", "<type>Texte<num>5,middle,center,#######"});
    tableau(2, {"2", "1", "<colonnes>50;50;", "<lignes>100;", "<type>Flash<num>6,middle,center,#######;1;2;"});
    // A stale entry for an object that no cell holds. It must vanish on saving, which proves that
    // the list is rebuilt from the grid and not merely added to.
    con().Execute(QStringLiteral("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'News', 9)"));

    WebAdvancedTab t = ouvrir(1);
    // Image 4 now sits in both (1, 1) and (1, 3), and text 5 is no longer in the table. The list
    // below therefore has "1|Image|4" twice: one entry per cell, without merging duplicates.
    t.SetMatrices(1, 3, QStringLiteral("<type>Image<num>4,top,center,#######"));
    t.nom = QStringLiteral("Renommé");
    t.Enregistrer(true, false);
    // The sub-table gets no entry of its own under table 1. Its flash is listed under its own
    // number, 2, so saving the outer table also rewrites the lists of the tables inside it.
    EXPECT_EQ(lignes("SELECT NumTabAv, TypeObjet, NumObjet FROM ListObjetsTabAv ORDER BY NumTabAv, NumObjet"),
              (QStringList{"1|Image|4", "1|Image|4", "2|Flash|6"}));
    EXPECT_EQ(lignes("SELECT num, nom, MustBeExported, Modif FROM AdvancedTab ORDER BY num"),
              (QStringList{"1|Renommé|True|False", "2|Grille|True|False"}));
    // The files as they stood before the save, the sub-table's too.
    EXPECT_EQ(octets(temp("copie_1.tav")),
              texte({"3", "1", "<colonnes>30;30;40;", "<lignes>100;", "<type>Image<num>4,middle,center,#######",
                     "<tableau>2,middle,center,#######", "<type>Texte<num>5,middle,center,#######"}));
    EXPECT_TRUE(QFileInfo::exists(temp("copie_2.tav")));

    // A second save keeps the copy of the last project save.
    t.SetMatrices(1, 1, QStringLiteral("rien,middle,center,#######"));
    t.Enregistrer(true, false);
    // Index 4 is the fifth line, the cell (1, 1). The copy still holds the image while the live
    // file has the emptied cell, so the second save did not overwrite the copy.
    EXPECT_EQ(octets(temp("copie_1.tav")).split('\n').value(4), "<type>Image<num>4,middle,center,#######\r");
    EXPECT_EQ(octets(fichier(1)).split('\n').value(4), "rien,middle,center,#######\r");
    EXPECT_EQ(lignes("SELECT TypeObjet, NumObjet FROM ListObjetsTabAv WHERE NumTabAv = 1"), QStringList{"Image|4"});

    // A table whose row is gone still lists its objects, but writes neither row nor file.
    con().Execute(QStringLiteral("DELETE FROM AdvancedTab WHERE num = 1"));
    QFile::remove(fichier(1));
    t.Enregistrer(false, true);
    EXPECT_EQ(lignes("SELECT TypeObjet, NumObjet FROM ListObjetsTabAv WHERE NumTabAv = 1"), QStringList{"Image|4"});
    EXPECT_FALSE(QFileInfo::exists(fichier(1)));
    EXPECT_FALSE(QFileInfo::exists(temp("new_1.tav")));
}

TEST_F(WebAdvancedTabStockage, SupprimerKeepsTheFileForUndoUnlessTheTableIsNew)
{
    struct Cas {
        const char* nom;
        bool marque;
        // The cell to spare: -1 matches no cell, so all those showing the table go, while 7 keeps
        // that one row.
        int numcase;
        QStringList cellules;
    };
    for (const Cas& c : {Cas{"saved table, every cell", false, -1, {"9|Image"}},
                         Cas{"new table, cell 7 kept", true, 7, {"7|Tableau avancé", "9|Image"}}}) {
        SCOPED_TRACE(c.nom);
        con().Execute(QStringLiteral("DELETE FROM Case"));
        // Without this the files left in temp by the first case would still be there for the
        // second, whose check expects 3.tav to be absent.
        QDir(projet.Fichier(QStringLiteral("temp"))).removeRecursively();
        tableau(3, ExempleMiseEnPage);
        for (int numcase : {7, 8})
            con().Execute(QStringLiteral("INSERT INTO [Case] (NumCase, NumLigne, TypeObjetCase, NumObjetCase, PositionCase) "
                                         "VALUES (?, 1, 'Tableau avancé', 3, ?)"),
                          {numcase, numcase});
        // An image that carries the same number as the table. It must survive in both cases, since
        // a cell belongs to the table only when its kind and its number both match.
        con().Execute(QStringLiteral("INSERT INTO [Case] (NumCase, NumLigne, TypeObjetCase, NumObjetCase) VALUES (9, 1, 'Image', 3)"));
        WebAdvancedTab t = ouvrir(3);
        t.Enregistrer();
        if (c.marque)
            ecrire(temp("new_3.tav"), QByteArray());

        t.supprimer(c.numcase);
        EXPECT_EQ(lignes("SELECT count(*) FROM AdvancedTab"), QStringList{"0"});
        EXPECT_EQ(lignes("SELECT count(*) FROM ListObjetsTabAv"), QStringList{"0"});
        EXPECT_EQ(lignes("SELECT NumCase, TypeObjetCase FROM [Case] ORDER BY NumCase"), c.cellules);
        EXPECT_FALSE(QFileInfo::exists(fichier(3)));
        // For the saved table, temp/3.tav has the very bytes of the deleted layout. For the new
        // one there is nothing to return to, and "<absent>" is what the helper gives for a file
        // that does not exist.
        EXPECT_EQ(octets(temp("3.tav")), c.marque ? QByteArray("<absent>") : texte(ExempleMiseEnPage));
    }

    // A table whose file is already gone still loses its cells; temp is made when missing.
    QDir(projet.Fichier(QStringLiteral("temp"))).removeRecursively();
    con().Execute(QStringLiteral("INSERT INTO [Case] (NumCase, NumLigne, TypeObjetCase, NumObjetCase) VALUES (10, 2, 'Tableau avancé', 3)"));
    WebAdvancedTab sansFichier;
    sansFichier.num = 3;
    sansFichier.ConnexionAdvancedTab = &con();
    sansFichier.supprimer(-1);
    EXPECT_EQ(lignes("SELECT count(*) FROM [Case] WHERE NumCase = 10"), QStringList{"0"});
    EXPECT_TRUE(QFileInfo(projet.Fichier(QStringLiteral("temp"))).isDir());
}

TEST_F(WebAdvancedTabStockage, OnLoadCollectsTheNewsBoxesOfEveryDepth)
{
    objet(QStringLiteral("News"), 7);
    objet(QStringLiteral("News"), 8);
    tableau(1, {"3", "1", "<colonnes>30;30;40;", "<lignes>100;", "<type>News<num>7,middle,center,#######",
                "<tableau>2,middle,center,#######", "<type>Flash<num>1,middle,center,#######"});
    tableau(2, {"1", "2", "<colonnes>100;", "<lignes>50;50;", "<type>News<num>8,middle,center,#######;2;1;"});
    // Statements follow reading order, with a sub-table's own put where its cell stands: 7 from
    // the first cell, 8 from table 2 in the second. The flash adds nothing, and box 8 counts once
    // although its block covers two rows.
    EXPECT_EQ(ouvrir(1).OnLoad(), "objscroll7_start();objscroll8_start();");
    EXPECT_EQ(ouvrir(2).OnLoad(), "objscroll8_start();");

    // The cell of a page line reaches it by its kind.
    Tessera cellule;
    // The cell is given only a connection, a kind and a number, with no table opened beforehand,
    // and must give the same statements as the table opened directly.
    cellule.ConnexionCase = &con();
    cellule.TypeObjetCase = WebAdvancedTab::Type;
    cellule.NumObjetCase = 1;
    EXPECT_EQ(cellule.OnLoad(), "objscroll7_start();objscroll8_start();");
}
