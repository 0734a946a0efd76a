// Copy of a cell in its project, transfer into another project, deletion, used files.
#include "cells/Tessera.h"

#include "tests/cells/ObjetsDeTest.h"

#include <gtest/gtest.h>

namespace {

class TesseraCopie : public ::testing::Test
{
protected:
    TesseraCopie()
    {
        // This makes `projet` the open project, the one that receives transfers. The project must
        // be open before any body file is written into it.
        projet.Ouvrir();
        projet.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, ModifPage) VALUES "
                                            "(1, 'Accueil', False), (2, 'Contact', False), (3, 'Autre', False)"));
        projet.Con().Execute(QStringLiteral("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES "
                                            "(10, 1, 1), (20, 2, 1), (30, 3, 1)"));
    }

    // A saved cell of line `ligne` showing object `numero` of kind `type`.
    Tessera cellule(int32_t ligne, const QString& type, int32_t numero, int16_t position)
    {
        Tessera c;
        // Initialiser places the cell at the end of its line. The position asked for replaces that
        // before the save, which also renumbers the neighbours, so callers create cells in
        // increasing position.
        c.Initialiser(ligne, &projet.Con(), nullptr, false);
        c.TypeObjetCase = type;
        c.NumObjetCase = numero;
        c.PositionCase = position;
        c.LargeurCase = 30;
        c.AlignCase = QStringLiteral("LEFT");
        c.AlignObjCase = QStringLiteral("RIGHT");
        c.AlignVertCase = QStringLiteral("TOP");
        c.CouleurFondCase = 255;
        c.TailleObj = 500;
        c.Enregistrer();
        // The cell is read back from its row, so the tests start from what was stored and from a
        // cell with Modifie lowered, not from the values just set by hand.
        Tessera relue;
        relue.Ouvrir(c.numcase, &projet.Con(), nullptr, false);
        return relue;
    }

    // The number is known only after the INSERT, as the highest in the table, and the body file is
    // named after it: the first text gets 1.html. MustBeExported starts as False so that a copy's
    // True stands out.
    int32_t texte(ProjetDeTest& p, const QString& nom, const QString& corps)
    {
        p.Con().Execute(QStringLiteral("INSERT INTO Texte (NomTexte, MustBeExported) VALUES (?, False)"), {nom});
        const int32_t numero = Basic::CLng(p.Lignes(QStringLiteral("SELECT max(NumTexte) FROM Texte")).first());
        ecrireFichier(p.Fichier(QString::number(numero) + QStringLiteral(".html")), corps);
        return numero;
    }

    // The database is a parameter because a test may hold two projects. Rows come in the order of
    // display, so a wrong position shows as a wrong order or number.
    QStringList cases(BaseDeTest& b, int32_t ligne)
    {
        return b.Lignes(QStringLiteral("SELECT TypeObjetCase, NumObjetCase, PositionCase FROM Case WHERE numligne = ? "
                                       "ORDER BY PositionCase"),
                        {ligne});
    }

    // The kinds and the settings are built before the project, and all three before the
    // constructor body runs, which needs them to open it and fill its tables.
    ConfigurationDeTest configuration;
    KindsDeTest kinds;
    ProjetDeTest projet{tablesCellules()};
};

} // namespace

// With false, the copy is a second cell showing the same text: Texte still has one row, and the
// two cells stand at positions 1 and 2.
TEST_F(TesseraCopie, CopyShowingTheSameObjectCreatesNone)
{
    const int32_t numero = texte(projet, QStringLiteral("Accueil"), QStringLiteral("Bonjour"));
    Tessera source = cellule(10, QStringLiteral("Texte"), numero, 1);
    std::unique_ptr<Tessera> copie = source.Copier(false);
    EXPECT_EQ(copie->NumObjetCase, numero);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Texte")), QStringList{"1"});
    EXPECT_EQ(cases(projet, 10), (QStringList{QStringLiteral("Texte|%1|1").arg(numero), QStringLiteral("Texte|%1|2").arg(numero)}));
}

TEST_F(TesseraCopie, CopyRowHoldsTheSourceLayoutAndNoSize)
{
    projet.Con().Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage) VALUES (4, 'Logo')"));
    Tessera source = cellule(10, QStringLiteral("Image"), 4, 1);
    // The new label is set in memory and not saved, yet the copy's row has it. Copier therefore
    // takes the label from the properties of the source and not from its row.
    source.NomCase = QStringLiteral("L'image");
    std::unique_ptr<Tessera> copie = source.Copier();
    EXPECT_GT(copie->numcase, source.numcase);
    EXPECT_EQ(copie->ConnexionCase, &projet.Con());
    EXPECT_EQ(copie->ConnexionCaseWeb, nullptr);
    EXPECT_EQ(copie->TypePage, 0);
    EXPECT_FALSE(copie->Modifie);
    EXPECT_EQ(copie->TailleObj, 0);
    // The object number is left out of the comparison: Copier() without an argument also clones
    // the image, so the number is no longer 4.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numligne, NomCase, PositionCase, TypeObjetCase, LargeurCase, AlignCase, "
                                           "AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj FROM Case "
                                           "WHERE numcase = ?"),
                            {copie->numcase}),
              QStringList{"10|L'image|2|Image|30|LEFT|RIGHT|TOP|255|0"});
}

// A clone is a new row of the object's own table, named from the source and its own number, and
// marked for export. The search box 6, "Chercher", gives number 7 named "Copie de Chercher_7". The
// source cell goes on showing the old object.
TEST_F(TesseraCopie, CloneMakesANewObjectOfEveryKindThatShowsOne)
{
    struct Cas {
        QString type;
        int32_t numero; // the source's object
    };
    projet.Con().Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage) VALUES (4, 'Logo')"));
    projet.Con().Execute(QStringLiteral("INSERT INTO Recherche (Numrecherche, nomrecherche) VALUES (6, 'Chercher')"));
    projet.Con().Execute(QStringLiteral("INSERT INTO Compteur (NumCompteur, NomCompteur) VALUES (3, 'Visites')"));
    projet.Con().Execute(QStringLiteral("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet) VALUES (8, 'Fiche')"));
    const Cas cas[] = {
        {QStringLiteral("Image"), 4},
        {QStringLiteral("Recherche"), 6},
        {QStringLiteral("Compteur"), 3},
        {QStringLiteral("ConfigObjet"), 8},
    };
    int16_t position = 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        // The description gives the table and the columns of the kind, so the same checks serve
        // four tables whose columns have different names.
        const DescriptionType* d = RegistreObjets::Description(c.type);
        Tessera source = cellule(20, c.type, c.numero, position);
        std::unique_ptr<Tessera> copie = source.Copier();
        EXPECT_NE(copie->NumObjetCase, c.numero);
        EXPECT_EQ(source.NumObjetCase, c.numero);
        const QString nom = projet.Lignes(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(d->colonneNom, d->table, d->colonneNumero).arg(c.numero)).first();
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT %1, MustBeExported FROM %2 WHERE %3 = ?")
                                    .arg(d->colonneNom, d->table, d->colonneNumero),
                                {copie->NumObjetCase}),
                  QStringList{QStringLiteral("Copie de %1_%2|True").arg(nom).arg(copie->NumObjetCase)});
        position += 2;
    }
    // A search box is numbered as the highest plus one.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Numrecherche FROM Recherche ORDER BY 1")), (QStringList{"6", "7"}));
}

// A clone is asked for, but there is no object to clone: one cell is empty and the other has a
// kind that is not registered. The row is copied with its number as it is, and no object is
// opened.
TEST_F(TesseraCopie, CopyOfAnEmptyCellOrOfAnUnknownKindKeepsTheNumber)
{
    Tessera vide = cellule(10, QString(), -1, 1);
    EXPECT_EQ(vide.Copier(true)->NumObjetCase, -1);
    // Position 3 is the first free place, since the empty cell and its copy hold 1 and 2.
    Tessera inconnue = cellule(10, QStringLiteral("TexteAvance"), 5, 3);
    EXPECT_EQ(inconnue.Copier(true)->NumObjetCase, 5);
    EXPECT_TRUE(ObjetDeTest::Journal().isEmpty());
}

// The copy takes position 2, right after its source at 1, and the cells that stood at 2 and 3 move
// to 3 and 4. Texts 21 and 22 need no rows because neither of those cells is copied.
TEST_F(TesseraCopie, CopyStandsRightAfterItsSource)
{
    Tessera premiere = cellule(10, QString(), -1, 1);
    cellule(10, QStringLiteral("Texte"), 21, 2);
    cellule(10, QStringLiteral("Texte"), 22, 3);
    premiere.NumObjetCase = -1;
    premiere.Copier();
    EXPECT_EQ(cases(projet, 10), (QStringList{"|-1|1", "|-1|2", "Texte|21|3", "Texte|22|4"}));
}

TEST_F(TesseraCopie, TransferCopiesTheObjectAndItsFilesIntoTheOpenProject)
{
    // The source project holds the cell; the open project (setting sauvegarde) receives it.
    ProjetDeTest source{tablesCellules()};
    const int32_t ancien = texte(source, QStringLiteral("Présentation"), QStringLiteral("<b>Bienvenue</b>"));
    source.Con().Execute(QStringLiteral("UPDATE Texte SET FileAutreLien = 'Tarifs.PDF' WHERE NumTexte = ?"), {ancien});
    // Two texts already in the open project make the next number there 3. The source project has a
    // single text, so a 3 can come only from the receiving side.
    texte(projet, QStringLiteral("Déjà là"), QStringLiteral("x"));
    texte(projet, QStringLiteral("Déjà là 2"), QStringLiteral("y"));
    Tessera cell;
    cell.Initialiser(55, &source.Con(), nullptr, false);
    cell.TypeObjetCase = QStringLiteral("Texte");
    cell.NumObjetCase = ancien;
    cell.PositionCase = 1;
    cell.Enregistrer();

    // The folder says where the files of the source are, and the connection says where the copy
    // goes. The object is read with the first and created with the second.
    std::unique_ptr<Tessera> copie = cell.CopierTo(source.Dossier(), &projet.Con());
    ASSERT_EQ(copie->NumObjetCase, 3);
    EXPECT_EQ(copie->ConnexionCase, &projet.Con());
    // The object is opened with the folder of its own project. Without it, the body would be
    // looked for in the open project, where the same number may be another text.
    EXPECT_EQ(ObjetDeTest::Journal().first(), QStringLiteral("Ouvrir Texte %1 dossier=%2").arg(ancien).arg(source.Dossier()));
    // The name gets the new number but not the "Copie de" of a copy made inside one project. The
    // linked file name comes across unchanged.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumTexte, NomTexte, FileAutreLien, MustBeExported FROM Texte WHERE NumTexte = 3")),
              QStringList{"3|Présentation_3|Tarifs.PDF|True"});
    EXPECT_EQ(lireFichier(projet.Fichier(QStringLiteral("3.html"))), "<b>Bienvenue</b>");
    // The line number 55 is carried over as it is, and the copy stands one place after its source,
    // at 2, even though the receiving line was empty.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numligne, TypeObjetCase, NumObjetCase, PositionCase, TailleObj FROM Case")),
              QStringList{"55|Texte|3|2|0"});
    // The source project is untouched.
    EXPECT_EQ(source.Lignes(QStringLiteral("SELECT count(*) FROM Case")), QStringList{"1"});
    EXPECT_EQ(source.Lignes(QStringLiteral("SELECT count(*) FROM Texte")), QStringList{"1"});
    EXPECT_EQ(lireFichier(source.Fichier(QString::number(ancien) + QStringLiteral(".html"))), "<b>Bienvenue</b>");
    // The new body file is marked as made since the last save of the open project.
    EXPECT_TRUE(QFileInfo::exists(projet.Fichier(QStringLiteral("temp/new_3.html"))));
}

// A number means nothing outside its own project: ConfigObjet 4 is "Fiche" in the source and
// "Autre" in the open project. When the object can't be transferred, kind and number are both
// emptied, so the cell does not show a stranger.
TEST_F(TesseraCopie, TransferNeverLeavesANumberOfTheSourceProject)
{
    ProjetDeTest source{tablesCellules()};
    source.Con().Execute(QStringLiteral("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet) VALUES (4, 'Fiche')"));
    source.Con().Execute(QStringLiteral("INSERT INTO Flash (NumFlash, NomFlash) VALUES (9, 'Intro')"));
    // In the open project, number 4 is another data-table object.
    projet.Con().Execute(QStringLiteral("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet) VALUES (4, 'Autre')"));

    struct Cas {
        QString type;
        int32_t numero;
        QString attendu; // kind and number of the copy
    };
    const Cas cas[] = {
        {QStringLiteral("ConfigObjet"), 4, "|-1"},    // offers no transfer: the cell arrives empty
        {QStringLiteral("Flash"), 9, "Flash|1"},     // copied
        {QStringLiteral("TexteAvance"), 6, "TexteAvance|6"}, // no kind: the row only
        {QString(), -1, "|-1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        Tessera cell;
        cell.Initialiser(55, &source.Con(), nullptr, false);
        cell.TypeObjetCase = c.type;
        cell.NumObjetCase = c.numero;
        // The source cell is saved before the transfer, as its kind and number were set after
        // Initialiser had created the row.
        cell.Enregistrer();
        std::unique_ptr<Tessera> copie = cell.CopierTo(source.Dossier(), &projet.Con());
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = ?"),
                                {copie->numcase}),
                  QStringList{c.attendu});
    }
    // The open project had no Flash, so the copy is number 1 and its name ends with that number,
    // not with the 9 of the source.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumFlash, NomFlash FROM Flash")), QStringList{"1|Intro_1"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM ConfigObjet")), QStringList{"1"});
}

// News remains a known kind when its class is removed from the registry, so the cell arrives
// empty. A name that is no kind at all, such as TexteAvance, keeps its number instead.
TEST_F(TesseraCopie, TransferOfAKindWhoseClassIsNotBuiltArrivesEmpty)
{
    ProjetDeTest source{tablesCellules()};
    RegistreObjets::Retirer(QStringLiteral("News"));
    Tessera cell;
    cell.Initialiser(55, &source.Con(), nullptr, false);
    cell.TypeObjetCase = QStringLiteral("News");
    cell.NumObjetCase = 3;
    cell.Enregistrer();
    std::unique_ptr<Tessera> copie = cell.CopierTo(source.Dossier(), &projet.Con());
    EXPECT_EQ(copie->NumObjetCase, -1);
    EXPECT_EQ(copie->TypeObjetCase, "");
}

namespace {

// Text 7 shown on pages 1 (twice) and 2; the first cell of page 1 is the one removed.
class TesseraSuppression : public TesseraCopie
{
protected:
    void montrer(const QString& nom, const QString& type = QStringLiteral("Texte"))
    {
        const DescriptionType* d = RegistreObjets::Description(type);
        projet.Con().Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (7, ?)").arg(d->table, d->colonneNumero, d->colonneNom),
                             {nom});
        // A text also has a body file, written here so that the test can see it deleted along with
        // the row.
        if (type == QLatin1String("Texte"))
            ecrireFichier(projet.Fichier(QStringLiteral("7.html")), QStringLiteral("corps"));
        retiree = cellule(10, type, 7, 1);
        cellule(10, QStringLiteral("Image"), 3, 2);
        cellule(10, type, 7, 3);
        cellule(10, QStringLiteral("Image"), 4, 4);
        cellule(20, QStringLiteral("Image"), 5, 1);
        cellule(20, type, 7, 2);
        cellule(30, QStringLiteral("Image"), 6, 1);
    }
    QStringList toutes()
    {
        return projet.Lignes(QStringLiteral("SELECT numligne, TypeObjetCase, NumObjetCase, PositionCase FROM Case "
                                            "ORDER BY numligne, PositionCase"));
    }
    QStringList pages() { return projet.Lignes(QStringLiteral("SELECT NumPage, ModifPage FROM Page ORDER BY NumPage")); }

    Tessera retiree;
};

} // namespace

TEST_F(TesseraSuppression, APlaceholderObjectGoesWithEveryCellThatShowsIt)
{
    montrer(QStringLiteral("NouveauModèle"));
    retiree.supprimer();
    EXPECT_EQ(retiree.numcase, -1);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Texte")), QStringList{"0"});
    EXPECT_FALSE(QFileInfo::exists(projet.Fichier(QStringLiteral("7.html"))));
    // The lines close their ranks and the pages that lost cells are generated again.
    EXPECT_EQ(toutes(), (QStringList{"10|Image|3|1", "10|Image|4|2", "20|Image|5|1", "30|Image|6|1"}));
    EXPECT_EQ(pages(), (QStringList{"1|True", "2|True", "3|False"}));
}

// The name has to match exactly: a small letter, a missing accent or a space at the end is enough
// to keep the object. Then one row is deleted and nothing else changes. The line keeps its gap,
// with positions 2, 3 and 4, and no page is marked.
TEST_F(TesseraSuppression, AnyOtherNameKeepsTheObjectAndTheOtherCells)
{
    for (const char* nom : {"Accueil", "nouveaumodèle", "NouveauModele", "NouveauModèle "}) {
        SCOPED_TRACE(nom);
        // montrer inserts text 7 again in each pass, so the text and the cells of the pass before
        // must go first.
        projet.Con().Execute(QStringLiteral("DELETE FROM Case"));
        projet.Con().Execute(QStringLiteral("DELETE FROM Texte"));
        montrer(QString::fromUtf8(nom));
        retiree.supprimer();
        EXPECT_EQ(retiree.numcase, -1);
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumTexte, NomTexte FROM Texte")), QStringList{QStringLiteral("7|") + QString::fromUtf8(nom)});
        EXPECT_EQ(toutes(), (QStringList{"10|Image|3|2", "10|Texte|7|3", "10|Image|4|4", "20|Image|5|1", "20|Texte|7|2",
                                         "30|Image|6|1"}));
        EXPECT_EQ(pages(), (QStringList{"1|False", "2|False", "3|False"}));
    }
}

// The rule applies to other kinds than text, here an advanced table, but not to a slideshow. That
// one loses the cell removed, and the object and its other two cells stay, whatever its name.
TEST_F(TesseraSuppression, AnyKindNamedAsPlaceholderGoesButTheSlideshow)
{
    montrer(QStringLiteral("NouveauModèle"), QStringLiteral("Tableau avancé"));
    retiree.supprimer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM AdvancedTab")), QStringList{"0"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Case WHERE NumObjetCase = 7")), QStringList{"0"});

    projet.Con().Execute(QStringLiteral("DELETE FROM Case"));
    montrer(QStringLiteral("NouveauModèle"), QStringLiteral("Diaporama"));
    // Deleting the advanced table may have left entries in the shared journal. It is emptied so
    // that the next check concerns the slideshow alone.
    ObjetDeTest::Journal().clear();
    retiree.supprimer();
    EXPECT_TRUE(ObjetDeTest::Journal().isEmpty()) << "the slideshow is not even opened";
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Diaporama")), QStringList{"1"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Case WHERE NumObjetCase = 7")), QStringList{"2"});
}

// The object has the placeholder name, so a deletion that went ahead would take the text and its
// other cells. It must stop as soon as the cell has no row in the database.
TEST_F(TesseraSuppression, NothingIsDeletedWithoutARow)
{
    montrer(QStringLiteral("NouveauModèle"));
    // Only kind and number set: numcase 0.
    Tessera nue;
    nue.ConnexionCase = &projet.Con();
    nue.TypeObjetCase = QStringLiteral("Texte");
    nue.NumObjetCase = 7;
    nue.supprimer();
    // A cell that never had a row keeps its 0. The -1 is for a cell that had a number, even when
    // its row turns out to be gone.
    EXPECT_EQ(nue.numcase, 0);
    // A row already gone.
    projet.Con().Execute(QStringLiteral("DELETE FROM Case WHERE numcase = ?"), {retiree.numcase});
    retiree.supprimer();
    EXPECT_EQ(retiree.numcase, -1);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Texte")), QStringList{"1"});
    // montrer made seven cells and the test removed one by hand, which leaves six. supprimer
    // itself removed none.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Case")), QStringList{"6"});
    // A second deletion does nothing.
    retiree.supprimer();
    EXPECT_EQ(retiree.numcase, -1);
}

// File names are given in lower case, "Tarifs.PDF" as "tarifs.pdf", and each ends with a line
// break, so the lists of several cells can simply be joined. Kinds that list no files, an unknown
// kind and number 0 give an empty string.
TEST_F(TesseraCopie, UsedFilesComeFromTheObjectsThatListThem)
{
    const int32_t numero = texte(projet, QStringLiteral("Tarifs"), QStringLiteral("corps"));
    projet.Con().Execute(QStringLiteral("UPDATE Texte SET FileAutreLien = 'Tarifs.PDF' WHERE NumTexte = ?"), {numero});
    struct Cas {
        QString type;
        int32_t numero;
        QString attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("Texte"), numero, "tarifs.pdf\r\n"},
        {QStringLiteral("Image"), 4, "image_0.dat\r\n"},
        {QStringLiteral("Recherche"), 4, "recherche_0.dat\r\n"},
        {QStringLiteral("Compteur"), 4, "compteur_0.dat\r\n"},
        {QStringLiteral("Email"), 4, ""},
        {QStringLiteral("News"), 4, ""},
        {QStringLiteral("Image"), 0, ""},
        {QStringLiteral("TexteAvance"), 4, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        Tessera cell;
        // The cell has no row: the list comes from the object, found by connection, kind and
        // number.
        cell.ConnexionCase = &projet.Con();
        cell.TypeObjetCase = c.type;
        cell.NumObjetCase = c.numero;
        EXPECT_EQ(cell.ObjUsed(), c.attendu);
    }
}
