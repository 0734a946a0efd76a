// The built-in page models and category models.
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "studio/site/ModelesIntegres.h"
#include "platform/files/ProgramFolder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Runs the two fill functions for the built-in models on a test project's database, then reads the
// five tables back as text and compares them with fixed rows and counts. Lignes returns one string
// per row with the columns joined by "|", so numbers are compared as text too. The database tests
// share the fixture's project and connection, and each starts from a fixture of its own. The last
// test uses no database: it goes through the page model table and opens each thumbnail it names in
// the program folder.
class ModelesIntegresTest : public ::testing::Test
{
protected:
    // The argument is pasted after "from" as it stands, so a caller can add a where clause to the
    // table name. With an empty list, value(0) gives an empty string, which matches no expected
    // count.
    QString compte(const QString& table) { return projet.Lignes(QStringLiteral("select count(*) from ") + table).value(0); }

    // Every row of the five tables, in key order.
    QStringList contenu()
    {
        QStringList tout;
        // SQL promises no row order without "order by", so two identical contents could otherwise
        // compare as different.
        tout << projet.Lignes(QStringLiteral("select * from ModelePage order by NumModele"))
             << projet.Lignes(QStringLiteral("select * from ModeleLigne order by NumLigne"))
             << projet.Lignes(QStringLiteral("select * from ModeleObjet order by NumObjet"))
             << projet.Lignes(QStringLiteral("select * from ModeleRubrique order by NumModeleRubrique"))
             << projet.Lignes(QStringLiteral("select * from ItemModeleRubrique order by NumItemModeleRubrique"));
        return tout;
    }

    void initialiser()
    {
        InitModelesPage(con);
        InitModelesRubrique(con);
    }

    // Must stay declared before con: members are initialised in declaration order, and con's
    // initialiser calls projet.Con().
    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();
};

TEST_F(ModelesIntegresTest, LesCinqTablesTiennentExactementLesLignesIntegrees)
{
    // Rows already there, some with the numbers the built-in rows take.
    con.Execute(QStringLiteral("insert into ModelePage (NumModele, NomModele) values (1, 'Ancien'), (50, 'Perso')"));
    con.Execute(QStringLiteral("insert into ModeleLigne (NumLigne, NumModele) values (5, 50)"));
    con.Execute(QStringLiteral("insert into ModeleObjet (NumObjet, NumLigne) values (6, 5)"));
    con.Execute(QStringLiteral("insert into ModeleRubrique values (9, 'Boutique')"));
    // Number 1 is also taken by a built-in item ("Présentation" of model 2), so the old row has to
    // go before the new one can stand alone.
    con.Execute(QStringLiteral("insert into ItemModeleRubrique values (1, 'Panier', 9)"));

    initialiser();

    const struct {
        const char* table;
        const char* lignes;
    } attendus[] = {{"ModelePage", "11"}, {"ModeleLigne", "26"}, {"ModeleObjet", "41"},
                    {"ModeleRubrique", "8"}, {"ItemModeleRubrique", "37"}};
    for (const auto& a : attendus)
        EXPECT_EQ(compte(QString::fromUtf8(a.table)), QString::fromUtf8(a.lignes)) << a.table;
    // The timeout reads 30 once both calls have completed. A call that throws midway leaves 15, as
    // the missing-table test checks.
    EXPECT_EQ(con.CommandTimeout, 30);

    // No line 5, no slot 6: the numbers are fixed values, not counters.
    EXPECT_EQ(compte(QStringLiteral("ModeleLigne where NumLigne = 5")), QStringLiteral("0"));
    EXPECT_EQ(compte(QStringLiteral("ModeleObjet where NumObjet = 6")), QStringLiteral("0"));
    // 26 lines with a highest number of 27, and 41 slots with a highest of 42, leave one number
    // unused in each table: 5 and 6.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select (select max(NumLigne) from ModeleLigne), "
                                           "(select max(NumObjet) from ModeleObjet)")),
              QStringList{QStringLiteral("27|42")});
}

TEST_F(ModelesIntegresTest, DeuxPassagesDonnentLesMemesLignes)
{
    initialiser();
    const QStringList premier = contenu();
    // 123 rows in all. Without this check, two runs that inserted nothing would compare as equal.
    ASSERT_EQ(premier.size(), 11 + 26 + 41 + 8 + 37);

    initialiser();
    EXPECT_EQ(contenu(), premier);
}

TEST_F(ModelesIntegresTest, ModelesDePages)
{
    initialiser();

    EXPECT_EQ(projet.Lignes(QStringLiteral("select * from ModelePage where NumModele in (1, 8, 11) order by NumModele")),
              (QStringList{"1|Standard|standard.bmp|1", "8|Catalogue_alt|catalogue_alt.bmp|8",
                           "11|Vierge|vierge.bmp|11"}));

    // Lines: "Accueil" starts at position 2, "Vierge" has none, "Ludique" is 500 high.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumLigne, Largeur, Hauteur, PositionLigne from ModeleLigne "
                                           "where NumModele = 3 order by PositionLigne")),
              (QStringList{"6|100|100|2", "7|100|100|3"}));
    EXPECT_EQ(compte(QStringLiteral("ModeleLigne where NumModele = 11")), QStringLiteral("0"));
    // "distinct" folds the lines of model 10 into one row only if they all have the same height.
    // The count below checks the other models for 100.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select distinct Hauteur from ModeleLigne where NumModele = 10")),
              QStringList{QStringLiteral("500")});
    EXPECT_EQ(compte(QStringLiteral("ModeleLigne where NumModele <> 10 and Hauteur <> 100")), QStringLiteral("0"));

    // Slots: "Catalogue_alt" puts the picture first in its middle line; three pictures in the
    // last line of "Ludique".
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumObjet, TypeObjet, Largeur, PositionObjet from ModeleObjet "
                                           "where NumLigne = 20 order by PositionObjet")),
              (QStringList{"30|Image|50|1", "31|Texte|50|2"}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumObjet, TypeObjet, Largeur, PositionObjet from ModeleObjet "
                                           "where NumLigne = 27 order by PositionObjet")),
              (QStringList{"40|Image|33|1", "41|Image|33|2", "42|Image|33|3"}));
    // 41 is the size of the whole table, so this holds for every slot and not just some of them.
    EXPECT_EQ(compte(QStringLiteral("ModeleObjet where Align = 'CENTER' and Valign = 'MIDDLE'")),
              QStringLiteral("41"));

    // Every slot belongs to a line of a model, and no line is wider than the page (the two
    // lines of "Accueil" hold a single slot of 45).
    EXPECT_EQ(compte(QStringLiteral("ModeleObjet where NumLigne not in (select NumLigne from ModeleLigne)")),
              QStringLiteral("0"));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select distinct sum(Largeur) as total from ModeleObjet group by NumLigne "
                                           "order by total")),
              (QStringList{"45", "80", "90", "99", "100"}));
}

TEST_F(ModelesIntegresTest, ModelesDeRubriques)
{
    initialiser();

    EXPECT_EQ(projet.Lignes(QStringLiteral("select * from ModeleRubrique order by NumModeleRubrique")),
              (QStringList{"1|Standard", "2|Entreprise", "3|École", "4|Mairie", "5|Agence immobilière", "6|Hôtel",
                           "7|Association", "8|Site personnel"}));
    // With no items, model 1 is also absent from the grouped counts at the end, which start at 2.
    EXPECT_EQ(compte(QStringLiteral("ItemModeleRubrique where NumModeleRubrique = 1")), QStringLiteral("0"));

    // Items come in their number order, which is the order a new site's categories are made in.
    const struct {
        int modele;
        // Item numbers run on from one model to the next: model 5 ends at 21 and model 6 starts at
        // 22.
        QStringList items;
    } cas[] = {
        {2, {"1|Présentation", "2|Nos produits", "3|Nos services", "4|Nous contacter"}},
        {5, {"17|Présentation", "18|Ventes", "19|Locations", "20|Plan d'accès", "21|Contacts"}},
        {6, {"22|Hébergement", "23|Restauration", "24|Réservation", "25|Plan d'accès", "26|Contacts"}},
        {8, {"33|CV", "34|Photos", "35|Mes passions", "36|E-mail", "37|Mes liens"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(projet.Lignes(QStringLiteral("select NumItemModeleRubrique, NomItemModeleRubrique from ItemModeleRubrique "
                                               "where NumModeleRubrique = %1 order by NumItemModeleRubrique")
                             .arg(c.modele)),
                  c.items)
            << c.modele;
    // The counts add up to the 37 items of the table: 4 + 6 + 6 + 5 + 5 + 6 + 5.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumModeleRubrique, count(*) from ItemModeleRubrique "
                                           "group by NumModeleRubrique order by NumModeleRubrique")),
              (QStringList{"2|4", "3|6", "4|6", "5|5", "6|5", "7|6", "8|5"}));
}

TEST_F(ModelesIntegresTest, UneTableManquanteArreteLOperationLaOuElleEnEst)
{
    // Fills the tables first, so that the zero counts below prove the deletes ran.
    InitModelesPage(con);
    con.Execute(QStringLiteral("drop table ModeleObjet"));
    con.SchemaModifie();

    EXPECT_THROW(InitModelesPage(con), Erreur);
    // The first two deletes stay done; the third one failed, and nothing was inserted.
    EXPECT_EQ(compte(QStringLiteral("ModelePage")), QStringLiteral("0"));
    EXPECT_EQ(compte(QStringLiteral("ModeleLigne")), QStringLiteral("0"));
    // The exception leaves before the timeout is set to 30, so a caller that catches it goes on
    // with 15 on this connection.
    EXPECT_EQ(con.CommandTimeout, 15);

    // The category models do not depend on the page models.
    InitModelesRubrique(con);
    EXPECT_EQ(compte(QStringLiteral("ItemModeleRubrique")), QStringLiteral("37"));
}

// The thumbnails the page models name are pictures of the program folder's modeles folder.
TEST(VignettesDesModelesDePages, ChaqueVignetteNommeeExiste)
{
    for (const ModelePageIntegre& modele : ModelesPageIntegres) {
        const QString nom = QString::fromUtf8(modele.FichierImageModele);
        SCOPED_TRACE(nom.toStdString());
        const QString fichier = Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("\\modeles\\") + nom);
        // An ASSERT ends the whole test, so the first missing file also stops the check of the
        // thumbnails after it.
        ASSERT_TRUE(QFileInfo(fichier).isFile());
        QImageReader lecteur(fichier);
        // Asked before read(), because the reader's answer depends on an image still being there
        // to read.
        EXPECT_EQ(lecteur.format(), QByteArray("bmp"));
        const QImage image = lecteur.read();
        // A null image is 0 by 0 and would pass both size limits below.
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(image.width(), 128);
        EXPECT_LE(image.height(), 128);
    }
}

} // namespace
