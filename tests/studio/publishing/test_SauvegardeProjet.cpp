// The project's backup archive in the outbox: its entries as Python reads them, the databases
// in it, its name and mode, and what stays in the outbox.
#include "studio/publishing/SauvegardeProjet.h"
#include "studio/publishing/SiteEnvoye.h"
#include "studio/publishing/SuiviArchive.h"
#include "tests/studio/publishing/LectureZip.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/ImpressionQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class SuiviEnregistre : public SuiviArchive
{
public:
    void DefinirMaximum(double ko) override { maximum = ko; }
    void DefinirValeur(double ko) override
    {
        valeurs << ko;
        taillesArchive << QFileInfo(archive).size();
    }
    void DefinirLegende(const QString& texte) override { legendes << texte; }

    double maximum = -1;
    QList<double> valeurs;
    QStringList legendes;
    QString archive;              // its size is read at each step of the bar
    QList<qint64> taillesArchive;
};

// A database the studio holds open in WAL mode, its last rows still in the WAL file only: a
// copy of the database file alone would miss them.
class BaseOuverte
{
public:
    BaseOuverte(const QString& chemin, int lignes)
    {
        sqlite3_open(QFile::encodeName(chemin).constData(), &m_base);
        sqlite3_exec(m_base, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; create table Ligne(n integer)",
                     nullptr, nullptr, nullptr);
        for (int i = 0; i < lignes; ++i)
            sqlite3_exec(m_base, "insert into Ligne values (1)", nullptr, nullptr, nullptr);
    }
    ~BaseOuverte() { sqlite3_close(m_base); }

private:
    sqlite3* m_base = nullptr;
};

class SauvegardeProjetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projet = racine.filePath(QStringLiteral("Mon Projet"));
        boite = racine.filePath(QStringLiteral("export/_OrvaneTrans"));
        LectureZip::EcrireFichier(projet + QStringLiteral("/Database/ancienne.mdb-journal"), "journal");
        LectureZip::EcrireFichier(projet + QStringLiteral("/donnees/a.txt"), "texte a");
        LectureZip::EcrireFichier(projet + QStringLiteral("/donnees/b.png"), QByteArray(3000, '\x89'));
        LectureZip::EcrireFichier(projet + QStringLiteral("/donnees/temp/copie_1.obj"), "profond");
        LectureZip::EcrireFichier(projet + QStringLiteral("/donnees/.cache"), "cache");
        ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), projet + QStringLiteral("/donnees/lien.txt")));
        LectureZip::EcrireFichier(projet + QStringLiteral("/Mon Projet.ovx"), "fichier projet");
        LectureZip::EcrireFichier(projet + QStringLiteral("/Ancien.OVX"), "ancien projet");
        LectureZip::EcrireFichier(projet + QStringLiteral("/notes.txt"), "notes");
        LectureZip::EcrireFichier(boite + QStringLiteral("/index.html"), "<html>en attente</html>");
        LectureZip::EcrireFichier(boite + QStringLiteral("/pages/p1.html"), "<html>p1</html>");
        LectureZip::EcrireFichier(boite + QStringLiteral("/zip/ancienne.zip"), "ancienne");
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir racine;
    QString projet;
    QString boite;
};

} // namespace

TEST_F(SauvegardeProjetTest, ArchivesTheProjectIntoTheOutboxZipFolder)
{
    BaseOuverte projetBase(projet + QStringLiteral("/Database/Mon Projet.mdb"), 40);
    BaseOuverte vezuz(projet + QStringLiteral("/Database/VezuzIde.mdb"), 7);
    SuiviEnregistre suivi;
    const QString nom = SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet);
    suivi.archive = boite + QStringLiteral("/zip/") + nom;

    ASSERT_EQ(SauvegardeProjet::GenererArchive(projet, boite, QStringLiteral("Mon site"), &suivi), 1);

    // Beside the archive, the folder's guards (served, in the transfer's tests).
    EXPECT_EQ(QDir(boite + QStringLiteral("/zip")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".htaccess", nom, "index.html"}));
    const QString archive = boite + QStringLiteral("/zip/") + nom;
    EXPECT_EQ(ModeDe(archive), 0600u);
    // The pages awaiting transfer are still there.
    EXPECT_TRUE(QFile::exists(boite + QStringLiteral("/index.html")));
    EXPECT_TRUE(QFile::exists(boite + QStringLiteral("/pages/p1.html")));

    const LectureZip lu = LectureZip::Lire(archive);
    ASSERT_TRUE(lu.lue) << lu.erreur.toStdString();
    EXPECT_EQ(lu.noms(), (QStringList{"Mon Projet/Database/Mon Projet.mdb", "Mon Projet/Database/VezuzIde.mdb",
                                      "Mon Projet/donnees/a.txt", "Mon Projet/donnees/b.png", "Mon Projet/Ancien.OVX",
                                      "Mon Projet/Mon Projet.ovx"}));
    for (const LectureZip::Entree& e : lu.entrees)
        EXPECT_EQ(e.methode, 8) << e.nom.toStdString();
    EXPECT_EQ(lu.entrees[0].integrite, "ok");
    EXPECT_EQ(lu.entrees[0].lignesParTable, (QJsonObject{{"Ligne", 40}}));
    EXPECT_EQ(lu.entrees[1].integrite, "ok");
    EXPECT_EQ(lu.entrees[1].lignesParTable, (QJsonObject{{"Ligne", 7}}));
    // Rollback-journal copies: bytes 18 and 19 of the header say 1, not WAL.
    EXPECT_EQ(lu.entrees[0].octets.mid(18, 2), QByteArray("\x01\x01", 2));
    EXPECT_EQ(lu.entrees[3].octets, QByteArray(3000, '\x89'));
    EXPECT_EQ(lu.entrees[5].octets, "fichier projet");

    // Four files in the first-level folders, and the project file.
    EXPECT_EQ(suivi.legendes, QStringList{"Génération du fichier zip : 5 fichiers à compresser"});
    ASSERT_EQ(suivi.valeurs.size(), 5);
    EXPECT_EQ(suivi.valeurs.first(), 0);
    EXPECT_DOUBLE_EQ(suivi.valeurs.last(), suivi.maximum);
    EXPECT_GT(suivi.maximum, 2.9);
    // The archive is written once, with every file, not again after each: while the bar moves,
    // nothing of it is on disk yet.
    EXPECT_EQ(suivi.taillesArchive, QList<qint64>(5, 0));
}

// The name holds the title, made safe for a file name, and a part the published site does not
// give away; the same project always gets the same name.
TEST_F(SauvegardeProjetTest, TheArchiveNameCannotBeGuessedFromTheTitle)
{
    const struct {
        const char* titre;
        const char* debut;
    } cas[] = {
        {"Mon site", "Mon_site_"},
        {"Été à Paris", "Été_à_Paris_"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j_"},
        {"../..", ".._.._"},
        {"", "_"},
    };
    const QRegularExpression forme(QStringLiteral("^(.*_)[0-9a-f]{16}\\.zip$"));
    for (const auto& c : cas) {
        const QString nom = SauvegardeProjet::NomArchive(QString::fromUtf8(c.titre), projet);
        const QRegularExpressionMatch m = forme.match(nom);
        ASSERT_TRUE(m.hasMatch()) << nom.toStdString();
        EXPECT_EQ(m.captured(1), QString::fromUtf8(c.debut));
    }
    QString titreAvecFinDeLigne = QStringLiteral("a\r\nb");
    titreAvecFinDeLigne.append(QChar(0));
    EXPECT_TRUE(SauvegardeProjet::NomArchive(titreAvecFinDeLigne, projet).startsWith(QStringLiteral("a__b__")));

    const QString nom = SauvegardeProjet::NomArchive(QStringLiteral("Site"), projet);
    EXPECT_EQ(SauvegardeProjet::NomArchive(QStringLiteral("Site"), projet + QStringLiteral("/")), nom);
    EXPECT_NE(SauvegardeProjet::NomArchive(QStringLiteral("Site"), racine.filePath(QStringLiteral("Autre"))), nom);
    // Another user (another key) gets another name for the same project.
    DossierDeTest autreUtilisateur(DossierDeTest::Config);
    EXPECT_NE(SauvegardeProjet::NomArchive(QStringLiteral("Site"), projet), nom);
}

// On the server the archive takes a name drawn afresh each time, which still tells its project
// from another's of the same title.
TEST_F(SauvegardeProjetTest, EachBackupSentGetsAFreshNameOfItsProject)
{
    const QString nom = SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet);
    const QString premier = SauvegardeProjet::NomImprevisible(nom);
    const QString second = SauvegardeProjet::NomImprevisible(premier);
    const QRegularExpression forme(QStringLiteral("^Mon_site_[0-9a-f]{16}_[0-9a-f]{32}\\.zip$"));
    for (const QString& n : {premier, second}) {
        EXPECT_TRUE(forme.match(n).hasMatch()) << n.toStdString();
        EXPECT_EQ(SauvegardeProjet::ProjetDe(n), SauvegardeProjet::ProjetDe(nom));
    }
    EXPECT_NE(premier, second);
    EXPECT_EQ(SauvegardeProjet::ProjetDe(nom) + QStringLiteral(".zip"), nom);
    EXPECT_NE(SauvegardeProjet::ProjetDe(SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), racine.filePath(QStringLiteral("Autre")))),
              SauvegardeProjet::ProjetDe(nom));
}

// Without a project folder the zip folder is still made afresh, and nothing else is touched.
TEST_F(SauvegardeProjetTest, NoArchiveWithoutTheProjectFolder)
{
    SuiviEnregistre suivi;
    EXPECT_EQ(SauvegardeProjet::GenererArchive(racine.filePath(QStringLiteral("absent")), boite, QStringLiteral("S"), &suivi), 0);
    EXPECT_EQ(QDir(boite + QStringLiteral("/zip")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_TRUE(QFile::exists(boite + QStringLiteral("/index.html")));
    EXPECT_TRUE(suivi.legendes.isEmpty());
}

// An outbox whose export root is missing, empty or relative is not made anywhere.
TEST_F(SauvegardeProjetTest, NoOutboxOutsideAnExistingExportRoot)
{
    const QString sansRacine = racine.filePath(QStringLiteral("absent/_OrvaneTrans"));
    EXPECT_EQ(SauvegardeProjet::GenererArchive(projet, sansRacine, QStringLiteral("S")), 0);
    EXPECT_FALSE(QFileInfo::exists(racine.filePath(QStringLiteral("absent"))));
    EXPECT_EQ(SauvegardeProjet::GenererArchive(projet, QString(), QStringLiteral("S")), 0);
    EXPECT_EQ(SauvegardeProjet::GenererArchive(projet, QStringLiteral("_OrvaneTrans"), QStringLiteral("S")), 0);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("_OrvaneTrans")));
}

// When the export root is the project folder, the outbox's pages and those of the site as sent
// beside it are not archived with it, and a zip folder that is a link is replaced, not emptied
// through.
TEST_F(SauvegardeProjetTest, TheOutboxInsideTheProjectIsLeftOut)
{
    const QString dedans = projet + QStringLiteral("/_OrvaneTrans");
    LectureZip::EcrireFichier(dedans + QStringLiteral("/index.html"), "page");
    LectureZip::EcrireFichier(SiteEnvoye::Dossier(dedans) + QStringLiteral("/index.html"), "page envoyée");
    const QString ailleurs = racine.filePath(QStringLiteral("ailleurs"));
    LectureZip::EcrireFichier(ailleurs + QStringLiteral("/garde.txt"), "garde");
    ASSERT_TRUE(QFile::link(ailleurs, dedans + QStringLiteral("/zip")));

    ASSERT_EQ(SauvegardeProjet::GenererArchive(projet, dedans, QStringLiteral("S")), 1);
    EXPECT_TRUE(QFile::exists(ailleurs + QStringLiteral("/garde.txt")));
    EXPECT_FALSE(QFileInfo(dedans + QStringLiteral("/zip")).isSymLink());
    const LectureZip lu =
        LectureZip::Lire(dedans + QStringLiteral("/zip/") + SauvegardeProjet::NomArchive(QStringLiteral("S"), projet));
    ASSERT_TRUE(lu.lue) << lu.erreur.toStdString();
    EXPECT_EQ(lu.noms(), (QStringList{"Mon Projet/donnees/a.txt", "Mon Projet/donnees/b.png", "Mon Projet/Ancien.OVX",
                                      "Mon Projet/Mon Projet.ovx"}));
}
