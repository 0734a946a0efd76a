// The page line record: creation, loading, saving with the renumbering of the page, size and the
// row copy into another project database, all checked in real SQLite project databases.
#include "cells/ChoixCorrectionLargeur.h"
#include "tests/support/BaseDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "cells/WebLigne.h"

#include <gtest/gtest.h>

namespace {

QStringList tablesLigne()
{
    return {QStringLiteral("Style"), QStringLiteral("Page"), QStringLiteral("Ligne"), QStringLiteral("Case")};
}

class WebLigneTest : public ::testing::Test
{
protected:
    BaseDeTest base{tablesLigne()};
    Connexion vezuzide; // stands for the VezuzIde connection; never opened by these members

    void AjouterPage(int32_t numpage, const QString& nom)
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage) VALUES (?, ?)"), {numpage, nom});
    }
    // Gives back the highest numligne in the table, which is the new line as long as numbers grow
    // with each insert. Without a name the line is called after its position, L3 for 3, so its old
    // place can still be read after a renumbering.
    int32_t AjouterLigne(int32_t numpage, int32_t position, const QString& nom = QString())
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne) VALUES (?, ?, ?)"),
                           {nom.isEmpty() ? QStringLiteral("L%1").arg(position) : nom, numpage, position});
        return base.Lignes(QStringLiteral("SELECT max(numligne) FROM Ligne")).first().toInt();
    }
    // Each row comes as name|position. Lines that share a position are put in numligne order, so a
    // duplicate still gives a stable list for the comparison.
    QStringList Positions(int32_t numpage)
    {
        return base.Lignes(QStringLiteral("SELECT nomligne, PositionLigne FROM Ligne WHERE numpage = ? "
                                          "ORDER BY PositionLigne, numligne"),
                           {numpage});
    }
};

// Expected rows are one text with the values joined by |, in exactly this column order; adding or
// moving a column here means changing each of those texts. numligne is left out because it is the
// parameter.
const QString ColonnesLigne = QStringLiteral(
    "SELECT nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, LargeurTitre, "
    "CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, TypeHauteur, TitreLigne "
    "FROM Ligne WHERE numligne = ?");

// The new position is the highest on the page plus one, and it goes into the name after the page's
// name: highest 5 on Contact gives "Contact 6". A $ before the page's name is dropped, and a line
// of page -1 is named after Produits.
TEST_F(WebLigneTest, InitialiserAddsTheLineAfterTheHighestPositionOfItsPage)
{
    AjouterPage(5, QStringLiteral("$Accueil"));
    AjouterPage(6, QStringLiteral("Contact"));
    // Position 9 is higher than the others used here, so a search that forgot the page would give
    // 10.
    AjouterLigne(7, 9); // another page

    const struct {
        int32_t numpage;
        QList<int32_t> positions; // lines already on the page
        int32_t position;
        QString nom;
    } cas[] = {
        {5, {}, 1, QStringLiteral("Accueil 1")},
        {5, {1, 2}, 3, QStringLiteral("Accueil 3")},
        {6, {1, 2, 5}, 6, QStringLiteral("Contact 6")}, // a gap: never before the last line
        {6, {1, 2, 4}, 5, QStringLiteral("Contact 5")}, // counting would give 4, twice
        {-1, {1}, 2, QStringLiteral("Produits 2")},     // lines of no page
        {8, {}, 1, QStringLiteral(" 1")},               // no Page row: an empty name
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        // Page 7 is spared so that its line can be checked after the last case; the rest goes, so
        // each case starts with just the positions it lists.
        base.Con().Execute(QStringLiteral("DELETE FROM Ligne WHERE numpage <> 7"));
        for (int32_t position : c.positions)
            AjouterLigne(c.numpage, position);

        WebLigne ligne;
        const int32_t numligne = ligne.Initialiser(c.numpage, &base.Con(), &vezuzide);
        EXPECT_EQ(numligne, ligne.numligne);
        EXPECT_EQ(ligne.PositionLigne, c.position);
        EXPECT_EQ(ligne.nomligne, c.nom);
        EXPECT_TRUE(ligne.Modifie);
        EXPECT_EQ(ligne.ConnexionLigne, &base.Con());
        EXPECT_EQ(ligne.ConnexionLigneObjet, &vezuzide);
        // The row is in the database as soon as Initialiser returns, without a call of
        // Enregistrer. Its starting values differ from those Ouvrir puts in for empty columns:
        // LEFT and % here, CENTER and pixels there.
        EXPECT_EQ(base.Lignes(ColonnesLigne, {numligne}),
                  QStringList{QStringLiteral("%1|%2|%3|-1|LEFT|LEFT|50|16777215|0|0|False|-1|%|")
                                  .arg(c.nom)
                                  .arg(c.numpage)
                                  .arg(c.position)});
    }
    EXPECT_EQ(Positions(7), QStringList{QStringLiteral("L9|9")});
}

// The last two arguments arrive as StyleTitre 12 and CouleurFondTitreLigne 255, in place of the -1
// and 16777215 that the short call gives.
TEST_F(WebLigneTest, InitialiserTakesTheTitleStyleAndColourGiven)
{
    AjouterPage(2, QStringLiteral("Page"));
    WebLigne ligne;
    const int32_t numligne = ligne.Initialiser(2, &base.Con(), &vezuzide, false, 4, 12, 255);
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT StyleTitre, CouleurFondTitreLigne, TitreLigne FROM Ligne "
                                         "WHERE numligne = ?"),
                          {numligne}),
              QStringList{QStringLiteral("12|255|")});
}

TEST_F(WebLigneTest, OuvrirReadsEveryColumnAndReplacesTheEmptyOnes)
{
    base.Con().Execute(QStringLiteral(
        "INSERT INTO Ligne (numligne, nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, "
        "LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, TypeHauteur, "
        "TitreLigne) VALUES (4, 'Bandeau', 3, 2, 7, 'RIGHT', 'LEFT', 80, 255, 1, 12, -1, 40, '%', 'Le titre')"));
    // Only the line and page numbers are filled; the page number has to be, since an empty one
    // stops the read.
    base.Con().Execute(QStringLiteral(
        "INSERT INTO Ligne (numligne, nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, AlignTexteTitre, "
        "LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, PageNext, HauteurLigne, TypeHauteur, "
        "TitreLigne) VALUES (5, NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    ScopedMessageRecorder messages;

    WebLigne ligne;
    // Set first, so the check after Ouvrir proves that loading resets it.
    ligne.Modifie = true;
    // Ouvrir answers -1 when the read was not stopped and 0 when it was. A number without a row
    // also gives -1, so the answer does not tell that a line was found.
    ASSERT_EQ(ligne.Ouvrir(4, &base.Con(), &vezuzide, true, 3), -1);
    EXPECT_FALSE(ligne.Modifie);
    EXPECT_EQ(ligne.numligne, 4);
    EXPECT_EQ(ligne.nomligne, "Bandeau");
    EXPECT_EQ(ligne.numpage, 3);
    EXPECT_EQ(ligne.PositionLigne, 2);
    EXPECT_EQ(ligne.StyleTitre, 7);
    EXPECT_EQ(ligne.AlignTitre, "RIGHT");
    EXPECT_EQ(ligne.AlignTexteTitre, "LEFT");
    EXPECT_EQ(ligne.LargeurTitre, 80);
    EXPECT_EQ(ligne.CouleurFondTitreLigne, 255);
    EXPECT_EQ(ligne.ModeleContenuLigne, 1);
    EXPECT_EQ(ligne.SpacePrec, 12);
    EXPECT_TRUE(ligne.PageNext);
    EXPECT_EQ(ligne.HauteurLigne, 40);
    EXPECT_EQ(ligne.TypeHauteur, "%");
    EXPECT_EQ(ligne.TitreLigne, "Le titre");

    // Empty columns: the values of an unset line, and the name the object held.
    ASSERT_EQ(ligne.Ouvrir(5, &base.Con(), &vezuzide, false), -1);
    EXPECT_EQ(ligne.numligne, 5);
    EXPECT_EQ(ligne.nomligne, "Bandeau");
    EXPECT_EQ(ligne.PositionLigne, 1);
    EXPECT_EQ(ligne.StyleTitre, -1);
    EXPECT_EQ(ligne.AlignTitre, "CENTER");
    EXPECT_EQ(ligne.AlignTexteTitre, "CENTER");
    EXPECT_EQ(ligne.LargeurTitre, 50);
    EXPECT_EQ(ligne.CouleurFondTitreLigne, 16777215);
    EXPECT_EQ(ligne.ModeleContenuLigne, 0);
    EXPECT_EQ(ligne.SpacePrec, 0);
    EXPECT_FALSE(ligne.PageNext);
    EXPECT_EQ(ligne.HauteurLigne, -1);
    EXPECT_EQ(ligne.TypeHauteur, "pixels");
    EXPECT_EQ(ligne.TitreLigne, "");
    EXPECT_TRUE(messages.Messages.isEmpty());

    // A number without a row: nothing changes, numligne included.
    ASSERT_EQ(ligne.Ouvrir(99, &base.Con(), &vezuzide, false), -1);
    EXPECT_EQ(ligne.numligne, 5);
    EXPECT_EQ(ligne.TypeHauteur, "pixels");
}

// The columns are read in turn straight into the fields, and a stop does not undo the ones already
// done. The object is then part new, part old, and numligne still names the line before.
TEST_F(WebLigneTest, OuvrirShowsWhatStopsTheReadAndKeepsWhatItRead)
{
    base.Con().Execute(QStringLiteral("INSERT INTO Ligne (numligne, nomligne, numpage, PositionLigne, "
                                      "CouleurFondTitreLigne, TitreLigne) VALUES (4, 'Sans page', NULL, 3, 255, 'T')"));
    ScopedMessageRecorder messages;
    WebLigne ligne;
    ligne.TitreLigne = QStringLiteral("avant");
    ligne.numligne = 1;
    EXPECT_EQ(ligne.Ouvrir(4, &base.Con(), &vezuzide, false), 0);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "94: Utilisation incorrecte de Null");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, int(vbCritical));
    // Read before the empty page number, and not after it.
    EXPECT_EQ(ligne.CouleurFondTitreLigne, 255);
    EXPECT_EQ(ligne.PositionLigne, 3);
    EXPECT_EQ(ligne.nomligne, "Sans page");
    EXPECT_EQ(ligne.TitreLigne, "avant");
    EXPECT_EQ(ligne.numligne, 1);

    // A column missing from the table.
    messages.Effacer();
    // With the page number filled, the read gets past the first stop and reaches the missing
    // column.
    base.Con().Execute(QStringLiteral("UPDATE Ligne SET numpage = 2"));
    base.Con().Execute(QStringLiteral("ALTER TABLE Ligne DROP COLUMN TypeHauteur"));
    base.Con().SchemaModifie();
    EXPECT_EQ(ligne.Ouvrir(4, &base.Con(), &vezuzide, false), 0);
    EXPECT_EQ(messages.Textes(), QStringList{"Format de base de données incorrecte\r\nContactez Orvane-Atelier !"});
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, int(vbCritical));
    EXPECT_EQ(ligne.HauteurLigne, -1); // read just before the missing column
}

// Saving gives the line the position it asks for and numbers the page's other lines around it. L5
// moves from 5 to 2, so L2, L3 and L4 go up by one and L6 keeps 6.
TEST_F(WebLigneTest, EnregistrerWritesTheFieldsAndRenumbersThePageAroundTheLine)
{
    QList<int32_t> lignes;
    for (int position = 1; position <= 6; ++position)
        lignes << AjouterLigne(3, position);
    AjouterLigne(4, 7, QStringLiteral("Autre page"));

    WebLigne ligne;
    ASSERT_EQ(ligne.Ouvrir(lignes[4], &base.Con(), &vezuzide, false), -1);
    ligne.PositionLigne = 2;
    ligne.nomligne = QStringLiteral("L'entête");
    ligne.TitreLigne = QStringLiteral("Titre");
    ligne.StyleTitre = 8;
    ligne.AlignTitre = QStringLiteral("RIGHT");
    ligne.AlignTexteTitre = QStringLiteral("CENTER");
    ligne.LargeurTitre = 70;
    ligne.CouleurFondTitreLigne = 65280;
    ligne.ModeleContenuLigne = 2;
    ligne.SpacePrec = 10;
    ligne.PageNext = true;
    ligne.HauteurLigne = 120;
    ligne.TypeHauteur = QStringLiteral("pixels");
    // The answer is false although the row is written, so false is no sign of a failed save.
    EXPECT_FALSE(ligne.Enregistrer());

    EXPECT_EQ(base.Lignes(ColonnesLigne, {lignes[4]}),
              QStringList{"L'entête|3|2|8|RIGHT|CENTER|70|65280|2|10|True|120|pixels|Titre"});
    EXPECT_EQ(Positions(3), (QStringList{"L1|1", "L'entête|2", "L2|3", "L3|4", "L4|5", "L6|6"}));
    EXPECT_EQ(Positions(4), QStringList{"Autre page|7"});

    // Moved to another page at a place past its end: the page's lines take 1..n, the line keeps it.
    ligne.numpage = 4;
    ligne.PositionLigne = 9;
    ligne.Enregistrer();
    // The page the line left is not renumbered by this save: the gap at 2 stays.
    EXPECT_EQ(Positions(3), (QStringList{"L1|1", "L2|3", "L3|4", "L4|5", "L6|6"}));
    EXPECT_EQ(Positions(4), (QStringList{"Autre page|1", "L'entête|9"}));
}

// The place the object asks for is kept free: with PositionLigne 1 the two lines left take 2 and
// 3, from 5 and 9. The save does not put the missing row back.
TEST_F(WebLigneTest, EnregistrerOfALineWhoseRowIsGoneStillRenumbersItsPage)
{
    const int32_t premiere = AjouterLigne(3, 2);
    AjouterLigne(3, 5);
    AjouterLigne(3, 9);
    WebLigne ligne;
    ligne.Ouvrir(premiere, &base.Con(), &vezuzide, false);
    base.Con().Execute(QStringLiteral("DELETE FROM Ligne WHERE numligne = ?"), {premiere});
    ligne.PositionLigne = 1;
    ligne.Enregistrer();
    EXPECT_EQ(Positions(3), (QStringList{"L5|2", "L9|3"}));
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT count(*) FROM Ligne")), QStringList{"2"});
}

// Only the stored sizes of this line's cells count, and an empty one adds nothing: 1200 + 345 =
// 1545, without the 5000 of the next line.
TEST_F(WebLigneTest, TailleObjectAddsTheStoredSizesOfTheCells)
{
    const int32_t numligne = AjouterLigne(3, 1);
    WebLigne ligne;
    ligne.Ouvrir(numligne, &base.Con(), &vezuzide, false);
    EXPECT_EQ(ligne.TailleObject(), 0);

    for (const QVariant& taille : {QVariant(1200), QVariant(), QVariant(345)})
        base.Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, TailleObj) VALUES (?, ?)"), {numligne, taille});
    base.Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, TailleObj) VALUES (?, 5000)"), {numligne + 1});
    EXPECT_EQ(ligne.TailleObject(), 1545);

    // In SQL the sum over nothing but nulls is null, which must still come out as 0.
    base.Con().Execute(QStringLiteral("UPDATE [Case] SET TailleObj = NULL"));
    EXPECT_EQ(ligne.TailleObject(), 0);
}

// The copy takes over the title, SpacePrec, PageNext and the cells' objects and widths. Title
// style and ModeleContenuLigne go back to -1 and 0, and the cells' object alignments to CENTER and
// MIDDLE with a stored size of 0.
TEST_F(WebLigneTest, EnregistrerSousCopiesTheRowAndItsCellsIntoAnotherDatabase)
{
    AjouterPage(3, QStringLiteral("Source"));
    WebLigne ligne;
    const int32_t source = ligne.Initialiser(3, &base.Con(), &vezuzide);
    ligne.TitreLigne = QStringLiteral("Titre");
    ligne.StyleTitre = 6;
    ligne.ModeleContenuLigne = 2;
    ligne.SpacePrec = 4;
    ligne.PageNext = true;
    ligne.Enregistrer();
    base.Con().Execute(QStringLiteral(
        "INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, LargeurCase, AlignCase, "
        "AlignObjCase, AlignVertCase, CouleurFondCase, TailleObj) VALUES "
        "(?, 'Objet 1', 1, 'Texte', 12, 60, 'LEFT', 'RIGHT', 'TOP', 255, 900), "
        "(?, 'Objet 2', 2, '', -1, 40, 'NOJUSTIFY', 'LEFT', 'BOTTOM', -1, 0)"),
        {source, source});
    const QStringList sourceAvant = base.Lignes(QStringLiteral("SELECT * FROM Ligne")) +
                                    base.Lignes(QStringLiteral("SELECT * FROM [Case]"));

    BaseDeTest autre(tablesLigne());
    autre.Con().Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne) VALUES ('Déjà là', 8, 1)"));
    EXPECT_FALSE(ligne.EnregistrerSous(&autre.Con(), 8));

    // The object now carries the copy's number, while its connection is still the source's.
    EXPECT_EQ(ligne.numligne, 2);
    EXPECT_EQ(ligne.ConnexionLigne, &base.Con());
    EXPECT_EQ(autre.Lignes(ColonnesLigne, {2}), QStringList{"Source 1|8|1|-1|LEFT|LEFT|50|16777215|0|4|True|-1|%|Titre"});
    EXPECT_EQ(autre.Lignes(QStringLiteral("SELECT numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
                                          "LargeurCase, AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase, "
                                          "TailleObj FROM [Case] ORDER BY PositionCase")),
              (QStringList{"2|Objet 1|1|Texte|12|60|LEFT|CENTER|MIDDLE|255|0",
                           "2|Objet 2|2||-1|40|NOJUSTIFY|CENTER|MIDDLE|-1|0"}));
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT * FROM Ligne")) + base.Lignes(QStringLiteral("SELECT * FROM [Case]")),
              sourceAvant);
}

// Two cells of 100 each make 200, so each is brought to 50; the neighbouring line has the same
// widths and must keep them.
TEST_F(WebLigneTest, VerifLargeurCasesCorrectsTheWidthsOfThisLineOnly)
{
    const int32_t numligne = AjouterLigne(3, 1);
    for (int32_t ligneCase : {numligne, numligne, numligne + 1, numligne + 1})
        base.Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, LargeurCase) VALUES (?, 100)"), {ligneCase});
    WebLigne ligne;
    ligne.Ouvrir(numligne, &base.Con(), &vezuzide, false);
    struct ChoixCompte : ChoixCorrectionLargeur {
        int questions = 0;
        // The comma makes the count run first, then 3 is returned as the answer.
        int16_t Choisir(const QString&) override { return ++questions, 3; }
    } choix;
    // Puts choix in place for this scope. choix is declared before it and so destroyed after it,
    // which means it is still there when the scope ends.
    ChoixCorrectionLargeur::Portee portee(choix);
    ligne.VerifLargeurCases(QStringLiteral("ajouté"), 2);
    EXPECT_EQ(choix.questions, 0);
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT numligne, LargeurCase FROM [Case] ORDER BY numcase")),
              (QStringList{QStringLiteral("%1|50").arg(numligne), QStringLiteral("%1|50").arg(numligne),
                           QStringLiteral("%1|100").arg(numligne + 1), QStringLiteral("%1|100").arg(numligne + 1)}));
}

} // namespace
