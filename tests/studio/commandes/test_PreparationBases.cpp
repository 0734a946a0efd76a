// The preparation of a project's databases while it opens: VezuzIde made or upgraded, the
// project database compacted, files freed, and the data of older projects brought up to date in
// one transaction, on real projects made by the creation path.
#include "studio/commandes/PreparationBases.h"

#include "cells/ObjetsTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/ScriptSchema.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/LignesSqlite.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Runs the steps of PreparationBases on temporary projects and compares the rows, files, versions
// and transactions they leave. AncienProjet sets up the state an older version left behind, and
// one group of tests upgrades its data from several versions, through a failure and in a full
// opening. Another group takes the other steps one at a time: creating VezuzIde, compacting,
// freeing files, upgrading the schema. Expected versions are read from the scripts themselves, not
// written here. The schema step comes before the data step, and the old version is kept aside
// first because the schema step replaces it.
QString versionScript(const QString& script)
{
    return ScriptSchema::Lire(ProgramFolder::Fichier(script)).Version;
}

// An older project: a site with its flags off, an intro page typed the old way with three lines
// of a page cut every two, a text tied to a criteria table, and its VezuzIde in its transaction.
struct AncienProjet
{
    AncienProjet()
    {
        // VezuzIde is opened inside a transaction, as PreparerVezuzIde hands it over; the tests
        // check that the upgrade leaves that transaction open.
        projet.CreerVezuzIde();
        vezuzIde.Open(projet.filePath(QStringLiteral("Database/VezuzIde.mdb")));
        vezuzIde.BeginTrans();
        Connexion& con = projet.Con();
        con.Execute(QStringLiteral("INSERT INTO Site (NumSite, TitreSite, GenAuto, LockPicture) VALUES (0, 'Site', 0, 0)"));
        // At two lines per page, the three lines inserted next split after position 2, so the
        // upgrade from before 2.05 has to mark the third one in PageNext.
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, MaxLignePage) VALUES (5, 'Bienvenue', 'Intro', 2)"));
        for (int position = 1; position <= 3; ++position)
            con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne) VALUES (?, 5, ?)"),
                        {QStringLiteral("L%1").arg(position), position});
        con.Execute(QStringLiteral("UPDATE Ligne SET PageNext = Null")); // made before the column
        // MustBeExported starts at 0 so that the model step can be seen to turn it on, while the 5
        // in NumTableCritere must survive the upgrade.
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, NumTableCritere, MustBeExported) "
                                   "VALUES (1, 'Texte', 'x', 5, 0)"));
    }

    // The project file as the older version left it, and the record after the schema upgrade.
    InfoProjet FichierAncien(const QString& ancienne)
    {
        InfoProjet info;
        info.VersionBase = ancienne;
        info.Verrou = QStringLiteral("Machine:poste IP:127.0.0.1");
        EcrireFichierProjet(fichier, info);
        // Set only after the file is written: the file holds the old version while the record
        // already holds the script's, the state between the schema upgrade and the data upgrade.
        info.VersionBase = versionScript(QStringLiteral("\\cfg\\OrvaneBase.dat"));
        return info;
    }

    int Compter(const QString& table)
    {
        return projet.Lignes(QStringLiteral("SELECT count(*) FROM ") + table).value(0).toInt();
    }

    bool MettreAJour(const QString& ancienne, InfoProjet& info)
    {
        // The old version is passed apart from info, whose VersionBase already holds the new one.
        // The callback keeps the status texts in their order.
        return PreparationBases::MettreAJourDonneesProjet(projet.Con(), &vezuzIde, ancienne, info, fichier,
                                                          [this](const QString& texte) { statuts << texte; });
    }

    ProjetStudioDeTest projet;
    Connexion vezuzIde;
    // Initialised from projet, so it must stay declared after it.
    const QString fichier = projet.filePath(QStringLiteral("Projet.ovx"));
    QStringList statuts;
};

class DonneesProjetTest : public ::testing::Test
{
protected:
    void SetUp() override { EnregistrerObjetsTessera(); }

    ScopedMessageRecorder messages;
};

TEST_F(DonneesProjetTest, TheVersionStepsBelowTheOldVersionRunAndTheFileCarriesTheNewOne)
{
    // Each flag says whether the step runs for that version. The comparison is strict and numeric:
    // 3.15 no longer runs the step below 3.15 but still runs the one below 3.158. An empty or
    // unreadable version counts as 0, so all the steps run for it.
    struct Cas {
        const char* ancienne;
        bool modeles; // below 2.068
        bool pages; // below 2.05
        bool site; // below 2.5
        bool intro; // below 3.15
        bool accueil; // below 3.158
        bool donnees = true; // below 4.08: the data types and input masks
    } const cas[] = {
        {"", true, true, true, true, true},      {"2.04", true, true, true, true, true},
        {"2.06", true, false, true, true, true},  {"2.068", false, false, true, true, true},
        {"3.15", false, false, false, false, true}, {"3.158", false, false, false, false, false},
        {"4.07", false, false, false, false, false}, {"4.08", false, false, false, false, false, false},
        {"n/a", true, true, true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ancienne);
        // A new project for each version, since a run leaves rows that would hide what the next
        // one does.
        AncienProjet ancien;
        ProjetStudioDeTest& projet = ancien.projet;
        const QString ancienne = QString::fromLatin1(c.ancienne);
        InfoProjet info = ancien.FichierAncien(ancienne);
        ASSERT_TRUE(ancien.MettreAJour(ancienne, info));

        EXPECT_EQ(ancien.Compter(QStringLiteral("ModelePage")), c.modeles ? 11 : 0);
        EXPECT_EQ(ancien.Compter(QStringLiteral("ThemeSite")), c.modeles ? 16 : 0);
        EXPECT_EQ(ancien.Compter(QStringLiteral("TypeData")), c.donnees ? 9 : 0);
        EXPECT_EQ(ancien.Compter(QStringLiteral("TypeControle")), c.donnees ? 4 : 0);
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT MustBeExported, NumTableCritere FROM Texte")),
                  QStringList{c.modeles ? "True|5" : "False|5"}); // the criteria table is never untied
        // Positions 1 and 2 fill the first page of two lines, so the page change falls on position
        // 3. Without the step the column keeps the Null written by AncienProjet.
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT PageNext FROM Ligne ORDER BY PositionLigne")),
                  c.pages ? QStringList({"False", "False", "True"}) : QStringList({"Null", "Null", "Null"}));
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT GenAuto, LockPicture FROM Site")),
                  QStringList{c.site ? "True|True" : "False|False"});
        EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT TypePage FROM Page WHERE NumPage = 5")),
                  QStringList{c.intro ? "Introduction" : "Intro"});
        EXPECT_EQ(projet.Lignes(QStringLiteral(
                      "SELECT NumCategorie, LibelleCategorie, PositionCategorie, StyleTexteAccesCategorie, "
                      "CouleurFondAccesCategorie, StyleInputBoutonCategorie, NumObjet, SystemCategorie "
                      "FROM Categorie WHERE NumCategorie = -1")),
                  c.intro ? QStringList{"-1|Introduction|-1|-1|16777215|-1|-1|True"} : QStringList());
        // This step adds category 0 and page 0 for the home page; no row at all is expected once
        // the version has reached 3.158.
        EXPECT_EQ(projet.Lignes(QStringLiteral(
                      "SELECT NumCategorie, Libellecategorie, positioncategorie, MenuSiteCategorie, SystemCategorie, "
                      "TypeCategorie, StyleTexteAccesCategorie, CouleurFondAccesCategorie, StyleInputBoutonCategorie, "
                      "url, numobjet FROM Categorie WHERE NumCategorie = 0")),
                  c.accueil ? QStringList{"0|Accueil|1|True|False|Standard|-1|16777215|-1||-1"} : QStringList());
        EXPECT_EQ(projet.Lignes(QStringLiteral(
                      "SELECT numpage, NomPage, TypePage, MaxLignePage, ModifPage, aligntitrepage, CouleurFondTitrePage, "
                      "CouleurFondPage, StyleTitrePage, StyleLien, PositionPage, ReferentPage, ExportBouton "
                      "FROM Page WHERE NumPage = 0")),
                  c.accueil ? QStringList{"0|$Accueil|Accueil|5|True|LEFT|16777215|16777215|0|0|1|-1|True"}
                            : QStringList());
        // Only the steps below 2.068 and below 2.05 report a status, so 2.06 expects the first two
        // texts and 3.15 none.
        QStringList attendus;
        if (c.modeles)
            attendus << "mise à jour des modèles..." << "mise à jour des objets...";
        if (c.pages)
            attendus << "mise à jour des pages..." << "mise à jour des styles...";
        EXPECT_EQ(ancien.statuts, attendus);

        // Line 18 now carries the script's version; the rest of the file is as it was.
        const InfoProjet relu = LireFichierProjet(ancien.fichier);
        EXPECT_EQ(relu.VersionBase, versionScript(QStringLiteral("\\cfg\\OrvaneBase.dat")));
        EXPECT_EQ(relu.Verrou, QStringLiteral("Machine:poste IP:127.0.0.1"));
        EXPECT_EQ(projet.Con().NiveauTransaction(), 0); // committed: no transaction left open
        EXPECT_EQ(ancien.vezuzIde.NiveauTransaction(), 1);
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(DonneesProjetTest, RowsAlreadyThereAreNotAddedTwice)
{
    {
        AncienProjet ancien;
        // Category 0 is recognised by its number, whatever its label, and the intro category by
        // its label, whatever its number: 7 here instead of -1.
        ancien.projet.Con().Execute(
            QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (0, 'Maison'), (7, 'Introduction')"));
        // 3.1 lies below 3.15 and 3.158 but above 2.5, so only the intro, home and data type steps
        // run.
        InfoProjet info = ancien.FichierAncien(QStringLiteral("3.1"));
        ASSERT_TRUE(ancien.MettreAJour(QStringLiteral("3.1"), info));
        // Category "Introduction" and category 0 were there: only page 0 is added.
        EXPECT_EQ(ancien.projet.Lignes(QStringLiteral("SELECT NumCategorie, Libellecategorie FROM Categorie ORDER BY NumCategorie")),
                  (QStringList{"0|Maison", "7|Introduction"}));
        EXPECT_EQ(ancien.projet.Lignes(QStringLiteral("SELECT NomPage FROM Page WHERE NumPage = 0")), QStringList{"$Accueil"});
    }
    // No page typed "Introduction": no intro category either.
    AncienProjet ancien;
    // With the Intro page gone, the intro step has nothing to convert and adds no category -1; the
    // home step still adds category 0.
    ancien.projet.Con().Execute(QStringLiteral("DELETE FROM Page"));
    InfoProjet info = ancien.FichierAncien(QStringLiteral("3.1"));
    ASSERT_TRUE(ancien.MettreAJour(QStringLiteral("3.1"), info));
    EXPECT_EQ(ancien.projet.Lignes(QStringLiteral("SELECT NumCategorie FROM Categorie")), QStringList{"0"});
}

TEST_F(DonneesProjetTest, AFailingStepUndoesTheWholeUpgradeAndTheNextOpeningTriesAgain)
{
    AncienProjet ancien;
    ProjetStudioDeTest& projet = ancien.projet;
    Connexion& vezuzIde = ancien.vezuzIde;
    const QString& fichier = ancien.fichier;
    // The site step, after the models were written and the text converted, meets no Site table.
    projet.Con().Execute(QStringLiteral("ALTER TABLE Site RENAME TO SiteAbsent"));
    // Written in the transaction already open on VezuzIde: it must outlive the failure, so undoing
    // the upgrade may not roll back that transaction.
    vezuzIde.Execute(QStringLiteral("INSERT INTO MotCle (NumMotCle, NomMotCle) VALUES (1, 'avant')"));
    const QByteArray corpsRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                                "\\viewkind4\\uc1\\pard\\fs20 ancien corps\\par\r\n}\r\n";
    // Named after the text's number 1, this is the body that the upgrade converts to 1.html.
    FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("1.rtf")), corpsRtf);
    InfoProjet info = ancien.FichierAncien(QStringLiteral("2.06"));
    // At 2.06 the model step runs first and the site step then fails, so there is already work to
    // undo.
    EXPECT_FALSE(ancien.MettreAJour(QStringLiteral("2.06"), info));
    // The text's row is as it was: so is its old body, which the next opening converts.
    ASSERT_TRUE(QFileInfo::exists(projet.Donnees(QStringLiteral("1.rtf"))));
    EXPECT_EQ(FichierTexte::LireOctets(projet.Donnees(QStringLiteral("1.rtf"))), corpsRtf);

    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].texte.startsWith(QStringLiteral("La mise à jour des données du projet a échoué :\r\n")))
        << messages.Messages[0].texte.toStdString();
    EXPECT_TRUE(messages.Messages[0].texte.endsWith(
        QStringLiteral("Rien n'a été modifié ; elle sera reprise à la prochaine ouverture du projet.")));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    EXPECT_EQ(ancien.Compter(QStringLiteral("ModelePage")), 0);
    EXPECT_EQ(ancien.Compter(QStringLiteral("ThemeSite")), 0);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT TypePage FROM Page")), QStringList{"Intro"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT MustBeExported FROM Texte")), QStringList{"False"});
    // Line 18 and the record keep the old version; both transactions are as they were.
    EXPECT_EQ(info.VersionBase, QStringLiteral("2.06"));
    EXPECT_EQ(LireFichierProjet(fichier).VersionBase, QStringLiteral("2.06"));
    EXPECT_EQ(projet.Con().NiveauTransaction(), 0);
    EXPECT_EQ(vezuzIde.NiveauTransaction(), 1);
    EXPECT_EQ(LignesDe(vezuzIde, QStringLiteral("SELECT NomMotCle FROM MotCle")), QStringList{"avant"});

    projet.Con().Execute(QStringLiteral("ALTER TABLE SiteAbsent RENAME TO Site"));
    messages.Effacer();
    // The failure put the old version back into the record, so the new one is set again, as the
    // schema upgrade would do on the next opening.
    info.VersionBase = versionScript(QStringLiteral("\\cfg\\OrvaneBase.dat"));
    EXPECT_TRUE(ancien.MettreAJour(QStringLiteral("2.06"), info));
    EXPECT_EQ(ancien.Compter(QStringLiteral("ModelePage")), 11);
    EXPECT_EQ(LireFichierProjet(fichier).VersionBase, info.VersionBase);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
    // The old body goes only once the upgrade has succeeded; its text is then in the HTML file.
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("1.rtf"))));
    EXPECT_TRUE(FichierTexte::Lire(projet.Donnees(QStringLiteral("1.html"))).contains(QStringLiteral("ancien corps")));
}

TEST_F(DonneesProjetTest, TheOpeningStepsBringAProjectOfAnOlderVersionUpToDate)
{
    // A project made by an older version, with its older schema, its file at version 2.04.
    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.base = false}};
    {
        // The older schema is in force only in this block: when ancien goes, the usual program
        // folder is back, and the steps below find the current script.
        DossierDeTest ancien(DossierDeTest::Programme);
        // The project tests' schema of that version.
        const QDir tests = QFileInfo(QStringLiteral(__FILE__)).dir();
        ASSERT_TRUE(ancien.Copier(tests.filePath(QStringLiteral("../project/fixtures/ancien/OrvaneBase.dat")),
                                  QStringLiteral("cfg/OrvaneBase.dat")));
        // projet was made without a database, so it is created here, from the older script.
        projet.Creer(QStringLiteral("\\cfg\\OrvaneBase.dat"));
    }
    projet.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, MaxLignePage) VALUES (3, 'Bienvenue', 'Intro', 5)"));
    // The steps open the database by its path, so this connection is closed before they start.
    projet.Con().Close();
    const QString fichier = projet.filePath(QStringLiteral("Projet.ovx"));
    InfoProjet ecrit;
    ecrit.VersionBase = QStringLiteral("2.04");
    EcrireFichierProjet(fichier, ecrit);

    // The steps in the order of the opening.
    InfoProjet info = LireFichierProjet(fichier);
    std::unique_ptr<Connexion> vezuzIde = PreparationBases::PreparerVezuzIde(projet.path());
    ASSERT_TRUE(vezuzIde);
    PreparationBases::CompacterBaseProjet(projet.Base());
    // Copied before the schema upgrade, which puts the script's version into info. Read
    // afterwards, it would no longer tell the data steps which version the project started from.
    const QString ancienne = info.VersionBase;
    const bool structure = PreparationBases::MettreAJourStructure(projet.Base(), ProjetStudioDeTest::Nom, info);
    PreparationBases::LibererFichiersProjet(projet.path());
    std::unique_ptr<Connexion> con = PreparationBases::OuvrirConnexionAccess(projet.Base());
    ASSERT_TRUE(structure);
    ASSERT_TRUE(PreparationBases::MettreAJourDonneesProjet(*con, vezuzIde.get(), ancienne, info, fichier));

    EXPECT_EQ(LireFichierProjet(fichier).VersionBase, versionScript(QStringLiteral("\\cfg\\OrvaneBase.dat")));
    EXPECT_EQ(LignesDe(*con, QStringLiteral("SELECT count(*) FROM ModelePage")), QStringList{"11"});
    // Version 2.04 is below all the limits, so both system categories and the home page are added,
    // and page 3 gets its new type.
    EXPECT_EQ(LignesDe(*con, QStringLiteral("SELECT NumCategorie, Libellecategorie FROM Categorie ORDER BY NumCategorie")),
              (QStringList{"-1|Introduction", "0|Accueil"}));
    EXPECT_EQ(LignesDe(*con, QStringLiteral("SELECT NumPage, TypePage FROM Page ORDER BY NumPage")),
              (QStringList{"0|Accueil", "3|Introduction"}));
    EXPECT_TRUE(con->EstTable(QStringLiteral("Utilisateur")));
    EXPECT_EQ(con->NiveauTransaction(), 0);
    EXPECT_EQ(vezuzIde->NiveauTransaction(), 1);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

// A comma or a leading letter makes the whole text unreadable and gives 0, not the part before it:
// "3,15" is 0, not 3. As 0 lies below each limit, such a project goes through all the data steps.
TEST(PreparationBases, VersionsReadAsNumbers)
{
    EXPECT_DOUBLE_EQ(PreparationBases::VersionNumerique(QStringLiteral("2.068")), 2.068);
    EXPECT_DOUBLE_EQ(PreparationBases::VersionNumerique(QStringLiteral("3.158")), 3.158);
    EXPECT_DOUBLE_EQ(PreparationBases::VersionNumerique(QStringLiteral("4")), 4.0);
    EXPECT_DOUBLE_EQ(PreparationBases::VersionNumerique(QString()), 0.0);
    EXPECT_DOUBLE_EQ(PreparationBases::VersionNumerique(QStringLiteral("3,15")), 0.0);
    EXPECT_DOUBLE_EQ(PreparationBases::VersionNumerique(QStringLiteral("v3")), 0.0);
}

class PreparationBasesTest : public ::testing::Test
{
protected:
    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
};

TEST_F(PreparationBasesTest, AMissingVezuzIdeIsCreatedAndKeepsItsOwnVersion)
{
    const QString chemin = projet.filePath(QStringLiteral("Database/VezuzIde.mdb"));
    {
        std::unique_ptr<Connexion> con = PreparationBases::PreparerVezuzIde(projet.path());
        ASSERT_TRUE(con);
        EXPECT_EQ(con->NiveauTransaction(), 1);
        EXPECT_TRUE(con->EstTable(QStringLiteral("Utilisateur")));
        EXPECT_TRUE(con->EstTable(QStringLiteral("Groupe")));
        con->RollbackTrans();
    }
    const QString version = versionScript(QStringLiteral("\\VezuzIde\\VezuzIde.dat"));
    // The version last applied can be read back from the settings, by the path of the database and
    // the name VezuzIde.
    EXPECT_EQ(Settings::SchemaVersion(chemin, QStringLiteral("VezuzIde")), version);

    // Up to date: the script does not run again (a table dropped since stays dropped).
    {
        Connexion con;
        con.Open(chemin);
        // The missing table serves as a marker: it can come back only if the script is run again.
        con.Execute(QStringLiteral("DROP TABLE MotCle"));
    }
    {
        std::unique_ptr<Connexion> con = PreparationBases::PreparerVezuzIde(projet.path());
        EXPECT_FALSE(con->EstTable(QStringLiteral("MotCle")));
        con->RollbackTrans();
    }
    // Another version applied last: the script runs and brings the table back.
    Settings::SaveSchemaVersion(chemin, QStringLiteral("VezuzIde"), QStringLiteral("4.01"));
    {
        std::unique_ptr<Connexion> con = PreparationBases::PreparerVezuzIde(projet.path());
        EXPECT_TRUE(con->EstTable(QStringLiteral("MotCle")));
        con->RollbackTrans();
    }
    EXPECT_EQ(Settings::SchemaVersion(chemin, QStringLiteral("VezuzIde")), version);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(PreparationBasesTest, WithoutAVezuzIdeScriptThereIsNoVezuzIdeConnection)
{
    // An empty program folder stands in for the usual one until the test ends, so the script
    // cannot be found.
    DossierDeTest programme(DossierDeTest::Programme);
    // The caller gets a null pointer, and no empty database file is left behind.
    EXPECT_EQ(PreparationBases::PreparerVezuzIde(projet.path()), nullptr);
    EXPECT_FALSE(QFileInfo::exists(projet.filePath(QStringLiteral("Database/VezuzIde.mdb"))));
}

TEST_F(PreparationBasesTest, CompactionShrinksTheDatabaseInPlaceAndLeavesACopyLyingThereAlone)
{
    Connexion& con = projet.Con();
    // One transaction for the 2000 rows, since SQLite would otherwise commit each insert by
    // itself, which is slow.
    con.BeginTrans();
    for (int i = 0; i < 2000; ++i)
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut) VALUES (?, 'T', ?)"),
                    {i, QString(200, QLatin1Char('x'))});
    con.CommitTrans();
    // By default, deleting rows does not shrink an SQLite file: the freed pages stay in it until
    // it is rewritten. Row 0 is the only one left.
    con.Execute(QStringLiteral("DELETE FROM Texte WHERE NumTexte > 0"));
    con.Close();
    // A file that already bears the name db_temp.mdb beside the database must be left as it is;
    // its size is compared with avant after the compaction.
    ASSERT_TRUE(FichierTexte::CopierSur(projet.Base(), projet.filePath(QStringLiteral("Database/db_temp.mdb"))));
    const qint64 avant = QFileInfo(projet.Base()).size();

    PreparationBases::CompacterBaseProjet(projet.Base());
    EXPECT_LT(QFileInfo(projet.Base()).size(), avant / 2);
    EXPECT_EQ(QFileInfo(projet.filePath(QStringLiteral("Database/db_temp.mdb"))).size(), avant);
    con.Open(projet.Base());
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumTexte FROM Texte")), QStringList{"0"});
    // The rewritten file has to be sound as well as small; integrity_check answers a single ok
    // when it finds no error.
    EXPECT_EQ(LignesSqlite(con, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});

    // A file that is no database is left as it is.
    const QString faux = projet.filePath(QStringLiteral("Database/Faux.mdb"));
    QFile(faux).open(QIODevice::WriteOnly);
    FichierTexte::Ecrire(faux, QStringLiteral("pas une base"));
    PreparationBases::CompacterBaseProjet(faux);
    EXPECT_EQ(FichierTexte::Lire(faux), QStringLiteral("pas une base"));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// Rewriting the file at every opening costs time on a large project: a database with little free
// space is left as it is, to the byte; one that deletions have left largely free is compacted.
TEST_F(PreparationBasesTest, CompactionRewritesOnlyADatabaseThatDeletionsLeftLargelyFree)
{
    Connexion& con = projet.Con();
    con.BeginTrans();
    // 400 rows of 2000 characters, about 800,000 characters in all. Deleting the last 10 frees
    // some 2.5 percent, too little to be worth a rewrite.
    for (int i = 1; i <= 400; ++i)
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut) VALUES (?, 'T', ?)"),
                    {i, QString(2000, QLatin1Char('x'))});
    con.CommitTrans();
    con.Execute(QStringLiteral("DELETE FROM Texte WHERE NumTexte > 390"));
    con.Close();
    QFile base(projet.Base());
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    // The whole content is kept, as an equal size alone would not show that the file was left
    // untouched.
    const QByteArray avant = base.readAll();
    base.close();

    PreparationBases::CompacterBaseProjet(projet.Base());
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    EXPECT_EQ(base.readAll(), avant);
    base.close();

    con.Open(projet.Base());
    // Leaves 10 of the 390 rows, so nearly all of the file is free space and the next call has to
    // compact it.
    con.Execute(QStringLiteral("DELETE FROM Texte WHERE NumTexte > 10"));
    con.Close();
    PreparationBases::CompacterBaseProjet(projet.Base());
    EXPECT_LT(QFileInfo(projet.Base()).size(), avant.size() * 3 / 4);
}

TEST_F(PreparationBasesTest, ReadOnlyFilesOfDatabaseAndDonneesBecomeWritable)
{
    // A data folder open to others, as an older studio or a copy left it.
    ASSERT_TRUE(QFile::setPermissions(projet.Donnees(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                            | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QDir().mkpath(projet.Donnees(QStringLiteral("sous")));
    const QString fichiers[] = {projet.Base(), projet.Donnees(QStringLiteral("img1.gif")),
                                projet.Donnees(QStringLiteral("sous/garde.gif"))};
    // Missing files are written first, then all three are made read-only, so any write permission
    // seen later comes from the call under test.
    for (const QString& chemin : fichiers) {
        if (!QFileInfo::exists(chemin))
            FichierTexte::Ecrire(chemin, QStringLiteral("x"));
        QFile::setPermissions(chemin, QFileDevice::ReadOwner);
    }
    PreparationBases::LibererFichiersProjet(projet.path());
    EXPECT_TRUE(QFile::permissions(fichiers[0]) & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFile::permissions(fichiers[1]) & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::permissions(fichiers[2]) & QFileDevice::WriteOwner); // sub-folders are not visited
}

TEST_F(PreparationBasesTest, TheSchemaUpgradeRunsOnlyForAnotherVersion)
{
    // The upgrade works on the file by its path, so the fixture's connection is closed first.
    projet.Con().Close();
    InfoProjet info;
    info.VersionBase = versionScript(QStringLiteral("\\cfg\\OrvaneBase.dat"));
    // False means that no upgrade took place, which is the case when the record already holds the
    // script's version.
    EXPECT_FALSE(PreparationBases::MettreAJourStructure(projet.Base(), ProjetStudioDeTest::Nom, info));
    info.VersionBase = QStringLiteral("3.15");
    // True means that the script ran; the record then carries its version, which is why an opening
    // copies the old one beforehand.
    EXPECT_TRUE(PreparationBases::MettreAJourStructure(projet.Base(), ProjetStudioDeTest::Nom, info));
    EXPECT_EQ(info.VersionBase, versionScript(QStringLiteral("\\cfg\\OrvaneBase.dat")));
}

} // namespace
