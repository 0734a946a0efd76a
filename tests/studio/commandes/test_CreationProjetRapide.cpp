// The quick project creation, on real folders and databases.
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/commandes/CreationProjet.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Each case builds its own CreationProjet, so the fixture holds none. Databases are read by path,
// since the quick creation does not leave one open, and the settings are compared before and
// after.
class CreationProjetRapideTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The full creation would replace these with "Statique" and the project's folder, so a
        // quick creation that touched either one would be noticed.
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("PHP"));
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), QStringLiteral("/ailleurs/"));
    }

    // The settings a creation must leave as they were.
    static QStringList reglages()
    {
        // The fallback "absent" makes EcranDem change visibly if a creation saves it, even with an
        // empty value.
        return {Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen")),
                Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde")),
                Settings::GetRegistre(QStringLiteral("EcranDem"), QStringLiteral("absent")),
                Settings::GetSetting(QStringLiteral("RecentFiles"), QStringLiteral("File1"), QStringLiteral("absent"))};
    }

    // Opens a new connection for each query, so the rows come from the file as the creation left
    // it, and the connection ends with the call.
    QStringList lignes(const QString& base, const QString& sql)
    {
        Connexion con;
        con.Open(base);
        return LignesDe(con, sql);
    }

    ProgrammeCreation programme;
    ScopedMessageRecorder messages;
};

TEST_F(CreationProjetRapideTest, MakesTheSmallProjectWithoutOpeningIt)
{
    // Taken before the creation, to be compared once it is done.
    const QStringList avant = reglages();
    CreationProjet creation;
    QString nom = QStringLiteral("L'école");
    ASSERT_TRUE(creation.CreerProjetRapide(nom, programme.Projets(), QStringLiteral("Standard"), 0));
    EXPECT_EQ(nom, QStringLiteral("L_école"));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(creation.CheminResultat(), programme.Projets(QStringLiteral("L_école/L_école.ovx")));
    // No VezuzIde database, though the program folder has its script.
    EXPECT_EQ(programme.Contenu(),
              (QStringList{"L_école", "L_école/Database", "L_école/Database/L_école.mdb", "L_école/L_école.ovx",
                           "L_école/Site Export", "L_école/donnees"}));
    // value(17) gives an empty string when the file is too short, so a truncated file fails the
    // comparison without reading out of range.
    EXPECT_EQ(FichierTexte::Lignes(FichierTexte::Lire(creation.CheminResultat())).value(17), programme.Version());
    EXPECT_EQ(reglages(), avant);

    const QString base = programme.Projets(QStringLiteral("L_école/Database/L_école.mdb"));
    // Contacts exists only in the quick project and takes number 2. Accueil has position -1 here,
    // where the full creation gives it 1.
    EXPECT_EQ(lignes(base, QStringLiteral("select NumCategorie, Libellecategorie, positioncategorie, MenuSiteCategorie, "
                                          "SystemCategorie, TypeCategorie, StyleTexteAccesCategorie, "
                                          "CouleurFondAccesCategorie, StyleInputBoutonCategorie, numobjet "
                                          "from Categorie order by NumCategorie")),
              (QStringList{"0|Accueil|-1|True|False|Standard|-1|16777215|-1|-1",
                           "1|Autres pages|-1|False|True|Standard|-1|16777215|-1|-1",
                           "2|Contacts|2|True|False|Standard|-1|16777215|-1|-1"}));
    // Each category has a single page, named '$' and the category's label, except "Autres pages",
    // whose page is $NonDispo. The ordinary pages "Page 1" to "Page 3" are not made.
    EXPECT_EQ(lignes(base, QStringLiteral("select numpage, NomPage, TypePage, TitrePage, MaxLignePage, ModifPage, "
                                          "aligntitrepage, CouleurFondTitrePage, CouleurFondPage, StyleTitrePage, "
                                          "StyleLien, PositionPage, ReferentPage from Page order by numpage")),
              (QStringList{"0|$Accueil|Accueil|Null|5|True|LEFT|16777215|16777215|0|0|1|-1",
                           "1|$NonDispo|Autres pages|Non Disponible|5|True|LEFT|16777215|16777215|0|0|1|-1",
                           "2|$Contacts|Contacts|Null|5|True|LEFT|16777215|16777215|0|0|1|-1"}));
    // The two styles differ in link colour here, whereas in the full project both have 16777215.
    EXPECT_EQ(lignes(base, QStringLiteral("select NumStyle, StyleLabel, LinkFontColorStyle from Style order by NumStyle")),
              (QStringList{"1|Rubriques|16777215", "2|Pages|15593945"}));
    // The three bars in a row are two column marks around a Separateur that is itself '|', without
    // the spaces it has in the full project.
    EXPECT_EQ(lignes(base, QStringLiteral("select TitreSite, Separateur, NumStyleCategorieS, NumStylePages, "
                                          "PositionBoutonCategories, PositionBoutonPages, GenAuto, LockPicture from Site")),
              QStringList{"L_école|||1|2|0|0|False|False"});
    EXPECT_EQ(lignes(base, QStringLiteral("select NumType, LibelleType, ObjetType from Type order by NumType")),
              (QStringList{"0|Standard|0", "1|Standard|1"}));
    EXPECT_EQ(lignes(base, QStringLiteral("select count(*) from Objet")), QStringList{"0"});
    // The default model and theme tables stay empty.
    for (const char* table : {"ModelePage", "ModeleRubrique", "ThemeSite", "ModeleSite"})
        EXPECT_EQ(lignes(base, QStringLiteral("select count(*) from ") + QLatin1String(table)), QStringList{"0"}) << table;
}

TEST_F(CreationProjetRapideTest, AnotherPageTypeAddsItsTypeAndObjectRows)
{
    // The type's number is the position plus 2: position 1 gives row 3 and position 2 gives row 4.
    // The apostrophe in "Agenda d'été" must reach the tables unchanged, unlike one in a project
    // name, so the value has to be quoted properly in the SQL.
    const struct {
        const char* type;
        int position;
        QStringList types;
        QStringList objets;
    } cas[] = {
        {"Produits", 1, {"0|Standard|0", "1|Standard|1", "3|Produits|1"}, {"Produits"}},
        {"Agenda d'été", 2, {"0|Standard|0", "1|Standard|1", "4|Agenda d'été|1"}, {"Agenda d'été"}},
    };
    // Gives each case its own project, "Projet 1" and then "Projet 2", because an existing folder
    // is refused.
    int numero = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.type);
        CreationProjet creation;
        QString nom = QStringLiteral("Projet %1").arg(++numero);
        ASSERT_TRUE(creation.CreerProjetRapide(nom, programme.Projets(), QString::fromUtf8(c.type), c.position));
        const QString base = programme.Projets(nom + QStringLiteral("/Database/") + nom + QStringLiteral(".mdb"));
        EXPECT_EQ(lignes(base, QStringLiteral("select NumType, LibelleType, ObjetType from Type order by NumType")), c.types);
        EXPECT_EQ(lignes(base, QStringLiteral("select CodeObjet from Objet")), c.objets);
    }
}

TEST_F(CreationProjetRapideTest, RefusalsMakeNothing)
{
    // Made before the loop, so that the last case meets an existing project.
    ASSERT_TRUE(QDir().mkpath(programme.Projets(QStringLiteral("Existant"))));
    // The wording differs from that of the full creation, which speaks of "répertoire incorrect",
    // so the two texts are not interchangeable.
    const QString saisie = QStringLiteral("Pas de nom de projet ou de chemin\r\nVérifiez vos saisies !");
    // The cleaned name is written back in refused cases too: " .. " loses its spaces and dots and
    // comes back empty, while "Site" with an empty folder comes back unchanged.
    const struct {
        const char* nom;
        QString chemin;
        const char* nomNettoye;
        QString message;
        const char* titre;
    } cas[] = {
        {"", programme.Projets(), "", saisie, "Attention"},
        {"Site", QString(), "Site", saisie, "Attention"},
        {"vezuzide", programme.Projets(), "vezuzide", saisie, "Attention"},
        {" .. ", programme.Projets(), "", saisie, "Attention"},
        {"Existant", programme.Projets(), "Existant", QStringLiteral("Le projet existe déjà !"), "Erreur"},
    };
    const QStringList avant = reglages();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Effacer();
        CreationProjet creation;
        QString nom = QString::fromUtf8(c.nom);
        EXPECT_FALSE(creation.CreerProjetRapide(nom, c.chemin, QStringLiteral("Standard"), 0));
        EXPECT_EQ(nom, QString::fromUtf8(c.nomNettoye));
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, c.message);
        EXPECT_EQ(messages.Messages[0].titre, QString::fromUtf8(c.titre));
        EXPECT_TRUE(creation.CheminResultat().isEmpty());
    }
    // Checked once for all the cases: only the folder made by the test itself may exist.
    EXPECT_EQ(programme.Contenu(), QStringList{"Existant"});
    EXPECT_EQ(reglages(), avant);
}

TEST_F(CreationProjetRapideTest, AFailureAfterTheChecksLeavesNothingBehind)
{
    const QStringList avant = reglages();
    const struct {
        const char* nom;
        // Sets up the fault as well as returning the folder, so it must run just before its own
        // case and not when the table is built.
        std::function<QString()> preparer; // gives the parent folder
    } cas[] = {
        // The parent folder is not made for the quick project.
        {"missing parent", [this] { return programme.Projets(QStringLiteral("absent")); }},
        // A schema script that cannot be read stops the database.
        {"no schema", [this] {
             // The script is not put back afterwards, so this case has to stay last; any case
             // after it would fail for want of the schema.
             QFile::remove(ProgramFolder::Fichier(QStringLiteral("\\cfg\\OrvaneBase.dat")));
             return programme.Projets();
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Effacer();
        const QString parent = c.preparer();
        CreationProjet creation;
        QString nom = QStringLiteral("Site");
        EXPECT_FALSE(creation.CreerProjetRapide(nom, parent, QStringLiteral("Standard"), 0));
        // Exactly one message is expected, which is stricter than the failure test of the full
        // creation, where others may come first.
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_TRUE(messages.Messages[0].texte.startsWith(CreationProjet::MessageEchec + QStringLiteral("\r\n")))
            << messages.Messages[0].texte.toStdString();
        EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
        EXPECT_TRUE(creation.CheminResultat().isEmpty());
        EXPECT_FALSE(creation.Cree());
        // For the missing parent, this also shows that the folder "absent" was not made on the
        // way.
        EXPECT_TRUE(programme.Contenu().isEmpty()) << programme.Contenu().join(u' ').toStdString();
    }
    EXPECT_EQ(reglages(), avant);
}

} // namespace
