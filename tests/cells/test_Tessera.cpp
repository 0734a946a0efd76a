// The cell record: creation, loading, saving with the renumbering of its line, size.
#include "cells/Tessera.h"

#include "cells/ChoixObjet.h"
#include "cells/GestionnaireObjets.h"
#include "tests/support/MessageRecorder.h"
#include "tests/cells/ObjetsDeTest.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The object manager window as the cell sees it; what the user does is a function of the test.
class GestionnaireDeTest : public GestionnaireObjets
{
public:
    // No test hands the window to a cell. Declaring a GestionnaireDeTest is enough for the cell's
    // calls to arrive here, and this member, built on the window itself, makes that link.
    Portee portee{*this};

    // The call is logged before the user's function runs, because that function may change the
    // cell: annuleNouvelle sets numcase to -1, and the log must still show the number the window
    // was opened with. The bool prints as 0 or 1.
    void Ouvrir(Tessera& instance, bool modification, int32_t TypePage, int32_t numpage) override
    {
        Appels << QStringLiteral("Ouvrir %1 %2 %3 case=%4").arg(modification).arg(TypePage).arg(numpage).arg(instance.numcase);
        // With no function set, the window closes without doing anything. The test is needed
        // because calling an empty std::function throws.
        if (Utilisateur)
            Utilisateur(instance);
    }
    void DechargeArbres() override { Appels << QStringLiteral("DechargeArbres"); }

    QStringList Appels;
    std::function<void(Tessera&)> Utilisateur;
};

// The window confirming object `numero` of kind `type` with size `taille`.
std::function<void(Tessera&)> confirme(const QString& type, int32_t numero, int32_t taille)
{
    // The capture by value copies the string that `type` refers to, so the function can be kept in
    // Utilisateur and run after the caller's temporaries are gone.
    return [=](Tessera& cellule) {
        cellule.TypeObjetCase = type;
        cellule.NumObjetCase = numero;
        // Ouvrir lowers Modifie, so a window that confirms has to raise it again itself.
        cellule.Modifie = true;
        cellule.TailleObj = taille;
        // The first argument asks for TailleObj to be written too, the second for an equal share
        // of the line's width. Here the size is stored and the width stays as the cell has it.
        cellule.Enregistrer(true, false);
    };
}

// The window cancelled on a cell that had no object: it deletes the cell.
void annuleNouvelle(Tessera& cellule)
{
    cellule.NumObjetCase = -1;
    cellule.TypeObjetCase.clear();
    // The row is deleted while numcase still names it. Setting numcase to -1 first would make the
    // DELETE match nothing and leave the new row behind. Initialiser then hands that -1 to its
    // caller.
    cellule.ConnexionCase->Execute(QStringLiteral("DELETE FROM Case WHERE numcase = ?"), {cellule.numcase});
    cellule.numcase = -1;
}

class ChoixDeTest : public ChoixObjet
{
public:
    Portee portee{*this};
    // Lu keeps what the cell held when the chooser opened. The answer is not returned: it stays in
    // type and num, where BoiteType and BoiteNum give it out afterwards.
    void Ouvrir(Tessera& instance, bool flag) override
    {
        Lu = QStringLiteral("%1 %2 %3 %4 %5").arg(instance.TypeObjetCase).arg(instance.NumObjetCase).arg(instance.numligne).arg(instance.TypePage).arg(flag);
        if (Choix.first.isEmpty()) {
            // Both answers are emptied because the object serves several openings. Without this, a
            // cancelled opening would still give the kind and number chosen the time before.
            type.clear();
            num.clear();
        } else {
            type = Choix.first;
            num = Choix.second;
        }
    }
    QString BoiteType() const override { return type; }
    QString BoiteNum() const override { return num; }

    QPair<QString, QString> Choix;
    QString Lu;
    QString type, num;
};

// Every test gets its own instance and so its own project database. Cells made in one test don't
// count in the numbering of another.
class TesseraStockage : public ::testing::Test
{
protected:
    // A row comes back as one string with its columns joined by "|", and NULL or empty text leaves
    // nothing between the bars. Sorting by numcase gives the cells in the order they were created,
    // whatever their positions have become.
    QStringList cases(const QString& colonnes = QStringLiteral("numcase, PositionCase"))
    {
        return base.Lignes(QStringLiteral("SELECT %1 FROM Case ORDER BY numcase").arg(colonnes));
    }
    // The Tessera is dropped on return but its row stays, which is all the tests need from a
    // neighbouring cell.
    int32_t nouvelle(int32_t ligne)
    {
        Tessera cellule;
        return cellule.Initialiser(ligne, &base.Con(), nullptr, false);
    }

    // Members are built in this order and destroyed in reverse, so the settings and the kinds are
    // there before the project database and outlive it.
    ConfigurationDeTest configuration;
    KindsDeTest kinds;
    ProjetDeTest base{tablesCellules()};
};

} // namespace

TEST_F(TesseraStockage, NewCellsAreNumberedAfterTheOthersOfTheirLine)
{
    Tessera premiere;
    const int32_t numero = premiere.Initialiser(4, &base.Con(), nullptr, false);
    EXPECT_GT(numero, 0);
    EXPECT_EQ(premiere.numcase, numero);
    EXPECT_EQ(premiere.NomCase, "Objet 1");
    EXPECT_EQ(premiere.PositionCase, 1);
    EXPECT_EQ(premiere.NumObjetCase, -1);
    EXPECT_EQ(premiere.LargeurCase, 100);
    EXPECT_EQ(premiere.CouleurFondCase, -1);
    EXPECT_EQ(premiere.AlignCase, "CENTER");
    EXPECT_EQ(premiere.AlignObjCase, "CENTER");
    EXPECT_EQ(premiere.AlignVertCase, "MIDDLE");
    EXPECT_TRUE(premiere.Modifie);
    // Until it is saved the row holds only these four columns and the table's defaults.
    EXPECT_EQ(cases(QStringLiteral("numligne, NomCase, NumObjetCase, TypeObjetCase, PositionCase, LargeurCase, "
                                   "AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj")),
              QStringList{"4|Objet 1|-1||1|100|CENTER|CENTER|MIDDLE|-1|0"});

    nouvelle(4);
    nouvelle(5);
    Tessera troisieme;
    troisieme.Initialiser(4, &base.Con(), nullptr, false);
    EXPECT_EQ(troisieme.NomCase, "Objet 3");
    EXPECT_EQ(troisieme.PositionCase, 3);
}

// The window opens inside Initialiser, when the row already exists: the log shows its number, and
// confirming updates that row instead of adding one.
TEST_F(TesseraStockage, CreationShowsTheObjectManagerWhichMayConfirmOrCancel)
{
    GestionnaireDeTest gestionnaire;
    gestionnaire.Utilisateur = confirme(QStringLiteral("Image"), 12, 3400);
    Tessera cellule;
    const int32_t numero = cellule.Initialiser(4, &base.Con(), nullptr, true, 7);
    // The 0 says that the cell is new and not being modified, 7 is the page type passed on, and -1
    // is the page number when the caller gives none.
    EXPECT_EQ(gestionnaire.Appels, QStringList{QStringLiteral("Ouvrir 0 7 -1 case=%1").arg(numero)});
    EXPECT_EQ(cases(QStringLiteral("numcase, TypeObjetCase, NumObjetCase, TailleObj, PositionCase")),
              QStringList{QStringLiteral("%1|Image|12|3400|1").arg(numero)});

    gestionnaire.Utilisateur = annuleNouvelle;
    Tessera annulee;
    // The window deleted the new row and set numcase to -1, and that is the result. The one row
    // left is the cell confirmed before.
    EXPECT_EQ(annulee.Initialiser(4, &base.Con(), nullptr, true), -1);
    EXPECT_EQ(cases().size(), 1);
}

// Display is asked for but no window exists. Initialiser then behaves as if it had not been asked,
// and DechargeArbres returns an invalid QVariant instead of failing.
TEST_F(TesseraStockage, WithoutAnObjectManagerTheCellStaysAsCreated)
{
    Tessera cellule;
    const int32_t numero = cellule.Initialiser(4, &base.Con(), nullptr, true);
    EXPECT_EQ(cellule.numcase, numero);
    EXPECT_EQ(cases().size(), 1);
    EXPECT_EQ(cellule.DechargeArbres(), QVariant());
}

TEST_F(TesseraStockage, OpenReadsTheRow)
{
    base.Con().Execute(QStringLiteral(
        "INSERT INTO Case (numcase, numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, LargeurCase, "
        "AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj) VALUES "
        "(9, 4, 'L''accueil', 2, 'Texte', 12, 40, 'RIGHT', 'LEFT', 'TOP', 255, 1234), "
        "(10, 4, 'Vide', 3, '', -1, 60, 'LEFT', NULL, 'BOTTOM', -1, NULL), "
        "(11, 4, 'Chaîne vide', 4, '', -1, 60, 'LEFT', '', 'BOTTOM', -1, 5)"));
    // This connection is never opened. The cell merely stores its address, which is compared
    // below.
    Connexion web;
    Tessera cellule;
    EXPECT_EQ(cellule.Ouvrir(9, &base.Con(), &web, false), -1) << "not changed, without display";
    EXPECT_EQ(cellule.ConnexionCase, &base.Con());
    EXPECT_EQ(cellule.ConnexionCaseWeb, &web);
    EXPECT_FALSE(cellule.Modifie);
    EXPECT_EQ(cellule.numcase, 9);
    EXPECT_EQ(cellule.numligne, 4);
    EXPECT_EQ(cellule.NomCase, "L'accueil");
    EXPECT_EQ(cellule.PositionCase, 2);
    EXPECT_EQ(cellule.TypeObjetCase, "Texte");
    EXPECT_EQ(cellule.NumObjetCase, 12);
    EXPECT_EQ(cellule.LargeurCase, 40);
    EXPECT_EQ(cellule.AlignCase, "RIGHT");
    EXPECT_EQ(cellule.AlignObjCase, "LEFT");
    EXPECT_EQ(cellule.AlignVertCase, "TOP");
    EXPECT_EQ(cellule.CouleurFondCase, 255);
    EXPECT_EQ(cellule.TailleObj, 1234);

    // An empty object alignment reads CENTER and an empty size 0; the cell is reused as it is.
    cellule.Ouvrir(10, &base.Con(), &web, false);
    EXPECT_EQ(cellule.AlignObjCase, "CENTER");
    EXPECT_EQ(cellule.TailleObj, 0);
    EXPECT_EQ(cellule.NomCase, "Vide");
    cellule.Ouvrir(11, &base.Con(), &web, false);
    EXPECT_EQ(cellule.AlignObjCase, "CENTER");
}

// A missing row is not an error: no message is shown and the result is -1. A successful opening
// without display gives -1 as well, so a caller can't tell the two apart by the result.
TEST_F(TesseraStockage, OpenOfAMissingRowChangesNothingButConnectionsAndState)
{
    Tessera cellule;
    cellule.NomCase = QStringLiteral("garde");
    cellule.numcase = 3;
    cellule.Modifie = true;
    ScopedMessageRecorder messages;
    EXPECT_EQ(cellule.Ouvrir(77, &base.Con(), nullptr, false), -1);
    EXPECT_EQ(cellule.numcase, 3);
    EXPECT_EQ(cellule.NomCase, "garde");
    EXPECT_FALSE(cellule.Modifie);
    EXPECT_EQ(cellule.ConnexionCase, &base.Con());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// The result depends on what happened in the window. The same cell gives -1 when the window just
// closes and its number when the object is confirmed.
TEST_F(TesseraStockage, OpenWithDisplayReturnsTheCellOnlyWhenConfirmed)
{
    const int32_t numero = nouvelle(4);
    GestionnaireDeTest gestionnaire;
    Tessera cellule;
    EXPECT_EQ(cellule.Ouvrir(numero, &base.Con(), nullptr, true, 3, 8), -1) << "closed without confirming";
    EXPECT_EQ(gestionnaire.Appels, QStringList{QStringLiteral("Ouvrir 1 3 8 case=%1").arg(numero)});
    gestionnaire.Utilisateur = confirme(QStringLiteral("News"), 7, 10);
    EXPECT_EQ(cellule.Ouvrir(numero, &base.Con(), nullptr, true), numero);
}

// A failed reading is caught inside Ouvrir, shown in one message box and reported as 0, which
// differs from the -1 of an unconfirmed or missing cell. Fields read before the failure keep their
// new values.
TEST_F(TesseraStockage, OpenTrapsAndShowsErrors)
{
    // A Case table without its TailleObj column: the database format is wrong.
    BaseDeTest ancienne;
    // CASE is a keyword of SQL, so the table name is quoted here.
    ancienne.Con().Execute(QStringLiteral("CREATE TABLE \"Case\" (numcase INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "numligne INTEGER, NomCase VARCHAR(255), PositionCase SMALLINT, "
                                          "TypeObjetCase VARCHAR(50), NumObjetCase INTEGER, LargeurCase SMALLINT, "
                                          "AlignCase VARCHAR(50), AlignObjCase VARCHAR(50), AlignVertCase VARCHAR(50), "
                                          "CouleurFondCase INTEGER)"));
    ancienne.Con().SchemaModifie();
    ancienne.Con().Execute(QStringLiteral("INSERT INTO Case (numcase, numligne, NomCase, NumObjetCase, TypeObjetCase) "
                                          "VALUES (1, 4, 'Ancienne', 3, 'Texte')"));
    {
        // This recorder lives in its own block, so it is gone before the next one starts and each
        // counts the message of a single opening.
        ScopedMessageRecorder messages;
        Tessera cellule;
        EXPECT_EQ(cellule.Ouvrir(1, &ancienne.Con(), nullptr, false), 0);
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, "Format de base de données incorrecte\r\nContactez Orvane-Atelier !");
        EXPECT_EQ(messages.Messages[0].titre, "Erreur");
        EXPECT_EQ(messages.Messages[0].icone, vbCritical);
        // What was read before the failure stays.
        EXPECT_EQ(cellule.NomCase, "Ancienne");
        EXPECT_EQ(cellule.TypeObjetCase, "Texte");
    }
    // An empty line number is an error too, shown with its number.
    base.Con().Execute(QStringLiteral("INSERT INTO Case (numcase, NomCase, NumObjetCase) VALUES (5, 'Orpheline', 2)"));
    ScopedMessageRecorder messages;
    Tessera cellule;
    // numligne was left out of the INSERT and is NULL. This error shows its own number and text,
    // unlike the fixed sentence for a missing column.
    EXPECT_EQ(cellule.Ouvrir(5, &base.Con(), nullptr, false), 0);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].texte.startsWith(QStringLiteral("94: "))) << messages.Messages[0].texte.toStdString();
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    // The name is set although the line number failed, so NomCase is read before numligne.
    // Changing the order of reading would break this.
    EXPECT_EQ(cellule.NomCase, "Orpheline");
}

TEST_F(TesseraStockage, SaveWritesTheRowWithWidthAndSizeRules)
{
    nouvelle(4);
    nouvelle(4);
    Tessera cellule;
    cellule.Initialiser(4, &base.Con(), nullptr, false);
    cellule.TypeObjetCase = QStringLiteral("Image");
    cellule.NumObjetCase = 3;
    cellule.AlignCase = QStringLiteral("LEFT");
    cellule.AlignObjCase = QStringLiteral("RIGHT");
    cellule.AlignVertCase = QStringLiteral("BOTTOM");
    cellule.CouleurFondCase = 16777215;
    cellule.NomCase = QStringLiteral("L'image d'accueil");
    cellule.TailleObj = 2048;

    // An equal share of a line of three cells: 100 / 3, read back as 33; the property is kept.
    EXPECT_FALSE(cellule.Enregistrer(false, true));
    // The share goes into the row alone. The property still holds 100, which is why the later save
    // without sharing writes 100 and not 33.
    EXPECT_EQ(cellule.LargeurCase, 100);
    const QString colonnes = QStringLiteral("NomCase, TypeObjetCase, NumObjetCase, LargeurCase, AlignCase, "
                                            "AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj, PositionCase");
    // The size in the row is 0 although TailleObj holds 2048, because the first argument was
    // false.
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT %1 FROM Case WHERE numcase = ?").arg(colonnes), {cellule.numcase}),
              QStringList{"L'image d'accueil|Image|3|33|LEFT|RIGHT|BOTTOM|16777215|0|3"});
    Tessera relue;
    relue.Ouvrir(cellule.numcase, &base.Con(), nullptr, false);
    EXPECT_EQ(relue.LargeurCase, 33);
    EXPECT_EQ(relue.NomCase, "L'image d'accueil");

    // Saved again and again, the label with its apostrophes stays as it is.
    relue.Enregistrer();
    relue.Enregistrer();
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NomCase, LargeurCase, TailleObj FROM Case WHERE numcase = ?"),
                          {cellule.numcase}),
              QStringList{"L'image d'accueil|33|0"});
    // With the arguments reversed, the row takes both properties as they are: width 100 and size
    // 2048.
    cellule.Enregistrer(true, false);
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT LargeurCase, TailleObj FROM Case WHERE numcase = ?"), {cellule.numcase}),
              QStringList{"100|2048"});
}

// The other cells are taken in order of position and numbered from 1, skipping the saved cell's
// place. With others at 3, 1 and 7 and the saved cell at 9, they become 2, 1 and 3. The saved cell
// keeps 9: it is not pulled back to 4.
TEST_F(TesseraStockage, SaveRenumbersTheOtherCellsOfItsLine)
{
    struct Cas {
        const char* nom;
        QList<int> autres;  // positions of the other cells, in numcase order
        int position;       // the saved cell's
        QStringList attendu; // the others' positions afterwards, in numcase order
    };
    const Cas cas[] = {
        {"gap kept for the saved cell", {1, 2, 4}, 2, {"1", "3", "4"}},
        {"position past the end", {3, 1, 7}, 9, {"2", "1", "3"}},
        {"first place", {1, 2, 3}, 1, {"2", "3", "4"}},
        {"duplicates", {2, 2, 2}, 2, {"1", "3", "4"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Every case starts from an empty table. The new numcase values may differ from one case
        // to the next, but the comparison relies on their order alone.
        base.Con().Execute(QStringLiteral("DELETE FROM Case"));
        for (int position : c.autres)
            base.Con().Execute(QStringLiteral("INSERT INTO Case (numligne, PositionCase, NumObjetCase) VALUES (4, ?, -1)"),
                               {position});
        // A cell of another line is not touched.
        base.Con().Execute(QStringLiteral("INSERT INTO Case (numligne, PositionCase, NumObjetCase) VALUES (5, 8, -1)"));
        Tessera cellule;
        cellule.Initialiser(4, &base.Con(), nullptr, false);
        // Initialiser has already given the cell a position at the end of its line; the case
        // replaces it before the save.
        cellule.PositionCase = int16_t(c.position);
        cellule.Enregistrer();
        QStringList attendu = c.attendu;
        attendu << QStringLiteral("8") << QString::number(c.position);
        EXPECT_EQ(cases(QStringLiteral("PositionCase")), attendu);
    }
}

// The fields are filled by hand, so no row 99 exists. The UPDATE matches nothing and adds nothing,
// yet place 1 is still kept free: the cells at 5 and 6 become 2 and 3.
TEST_F(TesseraStockage, SaveOfAMissingRowWritesNothingButStillRenumbers)
{
    base.Con().Execute(QStringLiteral("INSERT INTO Case (numcase, numligne, PositionCase, NumObjetCase) VALUES "
                                      "(1, 4, 5, -1), (2, 4, 6, -1)"));
    Tessera fantome;
    fantome.numcase = 99;
    fantome.numligne = 4;
    fantome.PositionCase = 1;
    fantome.ConnexionCase = &base.Con();
    EXPECT_FALSE(fantome.Enregistrer());
    EXPECT_EQ(cases(), (QStringList{"1|2", "2|3"}));
}

TEST_F(TesseraStockage, SaveAsCopiesTheRowIntoAnotherDatabase)
{
    ProjetDeTest autre{tablesCellules()};
    base.Con().Execute(QStringLiteral(
        "INSERT INTO Case (numcase, numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, LargeurCase, "
        "AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj) VALUES "
        "(9, 4, 'Objet 2', 2, 'Texte', 12, 40, 'RIGHT', 'LEFT', 'TOP', 255, 1234)"));
    Tessera cellule;
    cellule.Ouvrir(9, &base.Con(), nullptr, false);
    EXPECT_FALSE(cellule.EnregistrerSous(&autre.Con(), 31));
    EXPECT_EQ(cellule.numcase, 9);
    // The vertical alignment, the object alignment and the size take the table's defaults.
    EXPECT_EQ(autre.Lignes(QStringLiteral("SELECT numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
                                          "LargeurCase, AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase, "
                                          "TailleObj FROM Case")),
              QStringList{"31|Objet 2|2|Texte|12|40|RIGHT|CENTER|MIDDLE|255|0"});
}

TEST_F(TesseraStockage, SizeByKind)
{
    base.Ouvrir();
    // The text has 14 characters and the expected size is 14, one for each, though "à" takes two
    // bytes in UTF-8. No row is inserted in Texte: the file alone is measured.
    ecrireFichier(base.Fichier(QStringLiteral("12.html")), QStringLiteral("Bonjour à tous"));
    base.Con().Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage) VALUES (5, 'Logo')"));
    base.Con().Execute(QStringLiteral("INSERT INTO Tableau (NumTableau, NomTableau) VALUES (2, 'Tarifs')"));
    base.Con().Execute(QStringLiteral("INSERT INTO AdvancedTab (num, nom) VALUES (1, 'Grille')"));
    base.Con().Execute(QStringLiteral("INSERT INTO EMAIL (NumEmail, NomEmail) VALUES (3, 'Contact')"));
    // The test objects give 40 plus their number as their size, hence 45 for image 5, 42 for table
    // 2 and 41 for advanced table 1. Recherche and Compteur have fixed sizes and need no row. The
    // kind must match to the accent: "Tableau avance" gives 0.
    struct Cas {
        QString type;
        int32_t numero;
        int32_t taille;
        bool ouvert; // the object was opened to measure it
    };
    const Cas cas[] = {
        {QStringLiteral("Texte"), 12, 14, false},   // its body file, not opened
        {QStringLiteral("Texte"), 13, 0, false},    // no body file
        {QStringLiteral("Image"), 5, 45, true},     // the object's own size
        {QStringLiteral("Tableau"), 2, 42, true},
        {QStringLiteral("Tableau avancé"), 1, 41, true},
        {QStringLiteral("Recherche"), 4, 300, false},
        {QStringLiteral("Compteur"), 4, 700, false},
        {QStringLiteral("Email"), 3, 24, true},     // length of its preview "{Email 3 L=-1 N=-1 T=-1}"
        {QStringLiteral("Flash"), 3, 0, false},
        {QStringLiteral("Diaporama"), 3, 0, false},
        {QStringLiteral("TexteAvance"), 3, 0, false},
        {QStringLiteral("Tableau avance"), 3, 0, false},
        {QString(), 3, 0, false},
        {QStringLiteral("Image"), 0, 0, false},     // number 0: nothing asked
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString(c.type + QLatin1Char(' ') + QString::number(c.numero)).toStdString());
        // The journal is shared by all test objects. It is emptied in each pass so that an entry
        // can come only from the cell measured now.
        ObjetDeTest::Journal().clear();
        Tessera cellule;
        // Connection, kind and number are enough to measure an object; the cell has no row of its
        // own.
        cellule.ConnexionCase = &base.Con();
        cellule.TypeObjetCase = c.type;
        cellule.NumObjetCase = c.numero;
        EXPECT_EQ(cellule.TailleObjet(), c.taille);
        EXPECT_EQ(!ObjetDeTest::Journal().isEmpty(), c.ouvert) << ObjetDeTest::Journal().join(';').toStdString();
    }
}

// The two arguments are outputs. They start as 99 and "x" to show that they are overwritten even
// when there is no chooser or no choice, with -1 and an empty string.
TEST_F(TesseraStockage, ChooserGivesTheKindAndNumberChosen)
{
    Tessera cellule;
    cellule.TypeObjetCase = QStringLiteral("Image");
    cellule.NumObjetCase = 4;
    cellule.numligne = 6;
    cellule.TypePage = -1;
    int32_t num = 99;
    QString str = QStringLiteral("x");
    // No chooser installed: no choice.
    EXPECT_EQ(cellule.OuvrirChoixObjet(num, str), QVariant());
    EXPECT_EQ(num, -1);
    EXPECT_EQ(str, "");

    ChoixDeTest choix;
    choix.Choix = {QStringLiteral("Texte"), QStringLiteral("17")};
    cellule.OuvrirChoixObjet(num, str);
    // The chooser received the current kind, number, line and page type, with its flag false, so
    // it can start from the object already shown.
    EXPECT_EQ(choix.Lu, "Image 4 6 -1 0");
    EXPECT_EQ(num, 17);
    EXPECT_EQ(str, "Texte");

    choix.Choix = {};
    cellule.OuvrirChoixObjet(num, str);
    EXPECT_EQ(num, -1);
    EXPECT_EQ(str, "");
}

// The call goes straight to the window, so a cell with neither a row nor a connection can make it.
TEST_F(TesseraStockage, UnloadTreesEmptiesTheObjectManager)
{
    GestionnaireDeTest gestionnaire;
    Tessera cellule;
    cellule.DechargeArbres();
    EXPECT_EQ(gestionnaire.Appels, QStringList{"DechargeArbres"});
}
