// The set-up of a dynamic site's database end to end: the files go by FTP into the folder that
// PHP's web server serves, the scripts run over HTTP against a MariaDB of the suite's own. A set-up
// killed or cut off at any step leaves nothing that a visitor can read, and the next one removes
// what it left.
#include "studio/publishing/Mod_MySQL.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/project/ConfigMySQL.h"
#include "studio/publishing/TransfertSite.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/studio/publishing/VezuzIdeDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/VariableDeTest.h"
#include "tests/support/ServeurApacheDeTest.h"
#include "webutils/IndexVide.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ctime>
#include <memory>
#include <utility>
#include <signal.h>
#include <unistd.h>
#include <utime.h>

namespace {

const QString kBasePubliee = QStringLiteral("publication");
const QString kLoginPublie = QStringLiteral("publieur");
const QString kMotDePassePublie = QStringLiteral("m0t'de\\passe$X");
const QString kRecuperation = QStringLiteral("Récupération des informations sur le site");
const QString kTerminee = QStringLiteral("Mise à jour de la base de données terminée");
// A customer's address, in the studio's members and in a designed table's record.
const QString kCourriel = QStringLiteral("client@exemple.fr");
// The step at which the child set-up kills itself (0: none).
const char* const kArretMiseEnPlace = "ORVANE_TEST_ARRET_MISE_EN_PLACE";

// A client logged in to the test's FTP server, standing in the folder "site".
void connecter(ObjetFtp& client, int port)
{
    client.remotehost = QStringLiteral("127.0.0.1");
    client.remoteport = port;
    client.username = ServeurFtpDeTest::Utilisateur;
    client.password = ServeurFtpDeTest::MotDePasse;
    client.service = QString::fromLatin1(ObjetFtp::ServicePassif);
    ASSERT_EQ(client.Connecter(), 0);
    ASSERT_TRUE(client.SetDir(QStringLiteral("site")));
}

// Members of the studio, a customer among them.
void membres(VezuzIdeDeTest& vezuzIde)
{
    vezuzIde.Sql(QStringLiteral("insert into Groupe (numGroupe, NomGroupe) values (1, 'Clients')"));
    vezuzIde.Sql(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                "values (1, ?, '$argon2id$v=19$m=65536,t=4,p=1$YWJj$ZGVm', 1)"),
                 {kCourriel});
}

// A project's designed table 1 holding a customer's record, as the data-table designer leaves it.
class TablesConcuesDeTest
{
public:
    TablesConcuesDeTest()
    {
        m_con.Open(Chemin(), true);
        for (const char* sql :
             {"CREATE TABLE [Table] (NumTable INTEGER)", "CREATE TABLE Critere (NumCritere INTEGER, CodeCritereSQL VARCHAR(255))",
              "CREATE TABLE Champs (NumChamp INTEGER, NumTable INTEGER, NumCritere INTEGER, Position INTEGER)",
              "CREATE TABLE Produits (NumTable INTEGER, NomTable VARCHAR(255), NumPage INTEGER, NumLigne INTEGER)",
              "CREATE TABLE Table1 (num INTEGER PRIMARY KEY, numUtilisateur INTEGER, Courriel VARCHAR(255))",
              "INSERT INTO [Table] (NumTable) VALUES (1)", "INSERT INTO Critere VALUES (1, 'Courriel')",
              "INSERT INTO Champs VALUES (1, 1, 1, 0)"})
            m_con.Execute(QString::fromLatin1(sql));
        m_con.Execute(QStringLiteral("INSERT INTO Table1 VALUES (1, -1, ?)"), {kCourriel});
    }

    QString Chemin() const { return m_dossier.filePath(QStringLiteral("projet.mdb")); }
    Connexion& Con() { return m_con; }

private:
    QTemporaryDir m_dossier;
    Connexion m_con;
};

class MiseEnPlaceMySQLTest : public ::testing::Test
{
protected:
    // One database server for the suite: making it takes seconds.
    static void SetUpTestSuite()
    {
        s_mariadb = std::make_unique<ServeurMariaDbDeTest>(kBasePubliee, kLoginPublie, kMotDePassePublie);
    }
    static void TearDownTestSuite() { s_mariadb.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_mariadb->Demarre()) << s_mariadb->Erreur().toStdString();
        s_mariadb->Sql(QStringLiteral("DROP DATABASE IF EXISTS publication; CREATE DATABASE publication;"));
        ASSERT_TRUE(m_ftp.Demarre()) << m_ftp.Erreur().toStdString();
        ASSERT_TRUE(m_http.Demarre()) << m_http.Erreur().toStdString();
        ASSERT_TRUE(QDir(m_racine.path()).mkpath(QStringLiteral("site")));
        connecter(m_client, m_ftp.Port());
        m_dossierSite = m_client.RepertoireCourant();
    }

    ResultatMiseEnPlace Publier(const QString& motDePasse = kMotDePassePublie, const QString& adresse = QString())
    {
        return Publier(m_client, motDePasse, adresse);
    }
    ResultatMiseEnPlace Publier(ObjetFtp& client, const QString& motDePasse = kMotDePassePublie,
                                const QString& adresse = QString())
    {
        m_etapes.clear();
        return Mod_MySQL::MiseEnPlaceMySQL(client, s_mariadb->Serveur(), kBasePubliee, kLoginPublie, motDePasse,
                                           adresse.isEmpty() ? Site() : adresse, m_vezuzIde.Con(), m_conProjet,
                                           [this](const QString& texte) { m_etapes << texte; });
    }

    QString Site() const { return QStringLiteral("http://127.0.0.1:%1/site/").arg(m_http.Port()); }
    // A page of the site that reads the base through include/class_db.php, and whether it works.
    void EcrirePageDeLaBase()
    {
        FichierTexte::EcrireOctets(m_racine.filePath(QStringLiteral("site/page.php")),
                                   "<?php require __DIR__ . '/include/class_db.php';\n"
                                   "echo ovx_base()->ligne('SELECT ? AS un', [1])['un'];\n");
    }
    bool PageDeLaBaseFonctionne(ClientHttpDeTest& visiteur) const
    {
        const auto page = visiteur.Lire(m_http.Adresse() + QStringLiteral("site/page.php"));
        return page.statut == 200 && page.corps == "1";
    }
    // The rows of the site's base as the client prints them, a tab between columns.
    QString Base(const QString& sql) { return s_mariadb->Sql(QStringLiteral("USE publication; ") + sql); }
    // The files of mysql/ but the empty index.html that keeps it from listings, which stays.
    QStringList FichiersMysql() const
    {
        QStringList fichiers = QDir(m_racine.filePath(QStringLiteral("site/mysql"))).entryList(QDir::Files | QDir::Hidden);
        if (fichiers.removeAll(QStringLiteral("index.html")) > 0) {
            EXPECT_EQ(FichierTexte::LireOctets(m_racine.filePath(QStringLiteral("site/mysql/index.html"))), IndexVide::Octets);
        }
        return fichiers;
    }
    // The files served whose bytes hold `texte`, relative to the site.
    QStringList Contenant(const QString& texte) const
    {
        QStringList fichiers;
        const QString site = m_racine.filePath(QStringLiteral("site"));
        for (QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString chemin = it.next();
            if (FichierTexte::LireOctets(chemin).contains(texte.toUtf8()))
                fichiers << QDir(site).relativeFilePath(chemin);
        }
        return fichiers;
    }
    // The files of the site whose request by a visitor answers anything, relative to the site;
    // the empty index.html of its folders, there to be read, left out, cut short or not.
    QStringList Lisibles() const
    {
        QStringList fichiers;
        const QString site = m_racine.filePath(QStringLiteral("site"));
        for (QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString chemin = it.next();
            const QString relatif = QDir(site).relativeFilePath(chemin);
            if (QByteArray(IndexVide::Octets).startsWith(FichierTexte::LireOctets(chemin)))
                continue;
            if (!Mod_MySQL::LireURL(Site() + relatif).isEmpty())
                fichiers << relatif;
        }
        return fichiers;
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> s_mariadb;
    QTemporaryDir m_racine;
    ServeurFtpDeTest m_ftp{m_racine.path()};
    ServeurPhpDeTest m_http{m_racine.path()};
    ObjetFtp m_client;
    QString m_dossierSite;
    VezuzIdeDeTest m_vezuzIde;
    Connexion* m_conProjet = nullptr; // no designed tables unless a test gives a project
    QStringList m_etapes;
};

} // namespace

// The first publication makes and fills the tables; the second brings the studio's changes
// without losing what visitors did meanwhile.
TEST_F(MiseEnPlaceMySQLTest, PublishesTheStudiosRowsAndKeepsTheVisitors)
{
    const QString nomDifficile = QStringLiteral("O'Brien\\$é");
    m_vezuzIde.Sql(QStringLiteral("insert into Compteur (NumCompteur, valcompteur) values (1, 5), (2, 0)"));
    m_vezuzIde.Sql(QStringLiteral("insert into MotCle (NumMotCle, NomMotCle) values (1, 'accueil')"));
    m_vezuzIde.Sql(QStringLiteral("insert into MotCleCorrespondance (NumMotCle, Type, NumPage, NumLigne, NomPage, "
                                  "NomLigne, cpte) values (1, 0, 4, 2, 'Accueil', 'Bienvenue', 1)"));
    m_vezuzIde.Sql(QStringLiteral("insert into Groupe (numGroupe, NomGroupe) values (1, 'Administrateur'), "
                                  "(2, 'Clients ''fidèles''')"));
    m_vezuzIde.Sql(QStringLiteral("insert into GroupeCateg (numCateg, numGroupe) values (0, 1), (0, 2), (3, 2)"));
    m_vezuzIde.Sql(QStringLiteral("insert into DroitTable (NomTable, NumGroupe, Droits) values ('Table1', 2, '110')"));
    m_vezuzIde.Sql(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                  "values (1, 'admin', '$argon2id$v=19$m=65536,t=4,p=1$YWJj$ZGVm', 1), (2, ?, 'x\\y', 2)"),
                   {nomDifficile});

    ResultatMiseEnPlace resultat = Publier();
    ASSERT_TRUE(resultat.Reussie()) << resultat.cause.toStdString();
    EXPECT_EQ(m_etapes, (QStringList{kRecuperation, kTerminee}));
    EXPECT_EQ(m_client.RepertoireCourant(), m_dossierSite);
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM compteur ORDER BY 1")), QStringLiteral("1\t5\n2\t0\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM motcle")), QStringLiteral("1\taccueil\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM motclecorrespondance")), QStringLiteral("1\t0\t4\t2\t1\tAccueil\tBienvenue\n"));
    EXPECT_EQ(Base(QStringLiteral("SET NAMES utf8mb4; SELECT * FROM groupe ORDER BY 1")),
              QStringLiteral("1\tAdministrateur\n2\tClients 'fidèles'\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT numCateg, numGroupe FROM groupecateg ORDER BY 2, 1")),
              QStringLiteral("0\t1\n0\t2\n3\t2\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM droittable")), QStringLiteral("2\tTable1\t110\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT numUtilisateur, HEX(Nomutilisateur), HEX(CodeAcces), numGroupe FROM "
                                  "utilisateur ORDER BY 1")),
              QStringLiteral("1\t%1\t%2\t1\n2\t%3\t%4\t2\n")
                  .arg(QString::fromLatin1(QByteArray("admin").toHex().toUpper()),
                       QString::fromLatin1(QByteArray("$argon2id$v=19$m=65536,t=4,p=1$YWJj$ZGVm").toHex().toUpper()),
                       QString::fromLatin1(nomDifficile.toUtf8().toHex().toUpper()),
                       QString::fromLatin1(QByteArray("x\\y").toHex().toUpper())));

    // Nothing of the run stays in mysql/; the account is in the site's one private file, which
    // prints nothing (the password's end is written there as it is, its quote escaped).
    EXPECT_EQ(FichiersMysql(), QStringList());
    EXPECT_EQ(Contenant(QStringLiteral("passe$X")), QStringList{QStringLiteral("include/config_db.php")});
    EXPECT_TRUE(QFile::exists(m_racine.filePath(QStringLiteral("site/include/class_db.php"))));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("include/config_db.php")), QString());

    // Visitors: a hit on counter 1, a counter of the site's own, a member entered on the site.
    Base(QStringLiteral("UPDATE compteur SET ValCompteur = ValCompteur + 1 WHERE Numcompteur = 1; "
                        "INSERT INTO compteur VALUES (8, 3); INSERT INTO utilisateur VALUES (50, 'visiteur', '', 2);"));
    // The studio: a member and a group withdrawn, a group renamed, a member added.
    m_vezuzIde.Sql(QStringLiteral("delete from Utilisateur where numUtilisateur = 2"));
    m_vezuzIde.Sql(QStringLiteral("delete from Groupe where numGroupe = 2"));
    m_vezuzIde.Sql(QStringLiteral("delete from GroupeCateg where numGroupe = 2"));
    m_vezuzIde.Sql(QStringLiteral("delete from DroitTable where NumGroupe = 2"));
    m_vezuzIde.Sql(QStringLiteral("update Groupe set NomGroupe = 'Admins' where numGroupe = 1"));
    m_vezuzIde.Sql(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                  "values (3, 'nouveau', '', 1)"));

    resultat = Publier();
    ASSERT_TRUE(resultat.Reussie()) << resultat.cause.toStdString();
    EXPECT_EQ(m_vezuzIde.Lignes(QStringLiteral("select NumCompteur, valcompteur from Compteur order by 1")),
              (QStringList{QStringLiteral("1|6"), QStringLiteral("2|0")}));
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM compteur ORDER BY 1")), QStringLiteral("1\t6\n2\t0\n8\t3\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT numUtilisateur, Nomutilisateur FROM utilisateur ORDER BY 1")),
              QStringLiteral("1\tadmin\n3\tnouveau\n50\tvisiteur\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM groupe")), QStringLiteral("1\tAdmins\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT numCateg, numGroupe FROM groupecateg")), QStringLiteral("0\t1\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM droittable")), QString());
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM motcle")), QStringLiteral("1\taccueil\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT count(*) FROM motclecorrespondance")), QStringLiteral("1\n"));
    EXPECT_EQ(FichiersMysql(), QStringList());
    EXPECT_EQ(m_client.RepertoireCourant(), m_dossierSite);
}

// Each set-up sends the site's account file under a temporary mark of its own, which no earlier
// run gave away.
TEST_F(MiseEnPlaceMySQLTest, EachRunMarksItsTemporaryNamesAfresh)
{
    const QRegularExpression envoi(QStringLiteral("<- STOR (?:\\S*/)?config_db\\.([0-9a-f]{32})\\.ovxenvoi\\.php$"),
                                   QRegularExpression::MultilineOption);
    QStringList marques;
    for (int i = 0; i < 2; ++i) {
        const qsizetype debut = m_ftp.Journal().size();
        ASSERT_TRUE(Publier().Reussie());
        const QRegularExpressionMatch m = envoi.match(m_ftp.Journal().mid(debut));
        ASSERT_TRUE(m.hasMatch()) << m_ftp.Journal().mid(debut).toStdString();
        EXPECT_FALSE(marques.contains(m.captured(1))) << m.captured(1).toStdString();
        marques << m.captured(1);
    }
}

// An account whose name and password hold accents, as the host's panel makes it (in UTF-8): the
// scripts log in with it and the set-up goes through.
TEST_F(MiseEnPlaceMySQLTest, LogsInWithAnAccentedAccount)
{
    const QString login = QStringLiteral("gérant");
    const QString motDePasse = QStringLiteral("crème");
    s_mariadb->Sql(QStringLiteral("SET NAMES utf8mb4; CREATE OR REPLACE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'; "
                                  "GRANT ALL ON publication.* TO '%1'@'127.0.0.1';")
                       .arg(login, motDePasse));
    m_vezuzIde.Sql(QStringLiteral("insert into Compteur (NumCompteur, valcompteur) values (1, 5)"));
    const ResultatMiseEnPlace resultat =
        Mod_MySQL::MiseEnPlaceMySQL(m_client, s_mariadb->Serveur(), kBasePubliee, login, motDePasse, Site(),
                                    m_vezuzIde.Con(), nullptr, [this](const QString& texte) { m_etapes << texte; });
    ASSERT_TRUE(resultat.Reussie()) << resultat.cause.toStdString();
    EXPECT_EQ(m_etapes, (QStringList{kRecuperation, kTerminee}));
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM compteur")), QStringLiteral("1\t5\n"));
    EXPECT_EQ(FichiersMysql(), QStringList());
}

// A set-up that cannot reach the database stops after the test, changes nothing, and leaves
// nothing in mysql/.
TEST_F(MiseEnPlaceMySQLTest, StopsWhenTheDatabaseCannotBeReached)
{
    struct Cas {
        const char* nom;
        QString motDePasse;
        QString adresse;
        QString cause;
    } const cas[] = {
        {"wrong password", QStringLiteral("faux"), QString(),
         QStringLiteral("test_connexion.php a répondu : ORVANE_CONNEXION_ECHEC")},
        {"no web server", kMotDePassePublie, QStringLiteral("http://127.0.0.1:1/site/"),
         QStringLiteral("test_connexion.php n'a rien répondu")},
    };
    m_vezuzIde.Sql(QStringLiteral("insert into Compteur (NumCompteur, valcompteur) values (1, 5)"));
    for (const Cas& c : cas) {
        const ResultatMiseEnPlace resultat = Publier(c.motDePasse, c.adresse);
        EXPECT_EQ(resultat.etat, ResultatMiseEnPlace::TestEchoue) << c.nom;
        EXPECT_EQ(resultat.cause, c.cause) << c.nom;
        EXPECT_EQ(m_etapes, QStringList()) << c.nom;
        EXPECT_EQ(Base(QStringLiteral("SHOW TABLES")), QString()) << c.nom;
        EXPECT_EQ(FichiersMysql(), QStringList()) << c.nom;
        EXPECT_EQ(m_client.RepertoireCourant(), m_dossierSite) << c.nom;
    }
}

// An update the base refuses is undone whole and reported with the server's answer.
TEST_F(MiseEnPlaceMySQLTest, ReportsARefusedUpdateAndKeepsTheTablesAsTheyWere)
{
    m_vezuzIde.Sql(QStringLiteral("insert into Groupe (numGroupe, NomGroupe) values (1, 'Admin')"));
    m_vezuzIde.Sql(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                  "values (1, 'admin', '', 1)"));
    ASSERT_TRUE(Publier().Reussie());

    // The group renamed and the member withdrawn go through before a new member's name, longer
    // than the column, is refused.
    m_vezuzIde.Sql(QStringLiteral("update Groupe set NomGroupe = 'Admins'"));
    m_vezuzIde.Sql(QStringLiteral("delete from Utilisateur"));
    m_vezuzIde.Sql(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                  "values (2, ?, '', 1)"),
                   {QString(300, QLatin1Char('a'))});
    const ResultatMiseEnPlace resultat = Publier();
    EXPECT_EQ(resultat.etat, ResultatMiseEnPlace::MiseAJourEchouee);
    EXPECT_EQ(resultat.cause, QStringLiteral("base_update.php a répondu : ERREUR : instruction 7 de data_update.sql "
                                             "refusée par la base (erreur 1406)"));
    EXPECT_EQ(m_etapes, QStringList{kRecuperation});
    EXPECT_EQ(Base(QStringLiteral("SELECT * FROM groupe")), QStringLiteral("1\tAdmin\n"));
    EXPECT_EQ(Base(QStringLiteral("SELECT numUtilisateur FROM utilisateur")), QStringLiteral("1\n"));
    EXPECT_EQ(FichiersMysql(), QStringList());
}

// The scripts answer nothing, and run nothing, without the run's name and token; with them they
// work. The run's files print nothing when requested.
TEST_F(MiseEnPlaceMySQLTest, ScriptsAnswerNothingWithoutTheToken)
{
    const Mod_MySQL::Envoi envoi = Mod_MySQL::Envoi::Nouveau();
    QDir(m_racine.path()).mkpath(QStringLiteral("site/mysql"));
    QDir(m_racine.path()).mkpath(QStringLiteral("site/include"));
    const auto installer = [this](const QString& source, const QString& relatif) {
        ASSERT_TRUE(FichierTexte::CopierSur(source, m_racine.filePath(QStringLiteral("site/") + relatif))) << relatif.toStdString();
    };
    for (const char* script : {"fonctions.php", "test_connexion.php", "data_retrieve.php", "base_update.php"})
        installer(ProgramFolder::Fichier(QStringLiteral("\\cfg\\") + QLatin1String(script)),
                  QStringLiteral("mysql/") + QLatin1String(script));
    const auto installerJeton = [&installer](const Mod_MySQL::Envoi& e) {
        installer(Mod_MySQL::EcrireDonnees(e.Nom(QStringLiteral("jeton")), e.jeton.toLatin1()),
                  QStringLiteral("mysql/") + e.Nom(QStringLiteral("jeton")));
    };
    installerJeton(envoi);
    // A minute old, as the server's opcode cache takes a file in once it is a few seconds old.
    const auto vieillir = [this](const QString& relatif, int secondes) {
        const struct utimbuf date {::time(nullptr) - secondes, ::time(nullptr) - secondes};
        ASSERT_EQ(::utime(QFile::encodeName(m_racine.filePath(QStringLiteral("site/") + relatif)).constData(), &date), 0);
    };
    vieillir(QStringLiteral("mysql/") + envoi.Nom(QStringLiteral("jeton")), 60);
    installer(ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\class_db.php")), QStringLiteral("include/class_db.php"));
    ConfigMySQL::Ecrire(m_racine.filePath(QStringLiteral("site/include/config_db.php")), s_mariadb->Serveur(),
                        kBasePubliee, kLoginPublie, kMotDePassePublie);
    installer(Mod_MySQL::EcrireDonnees(envoi.Nom(QStringLiteral("data_update")),
                                       "insert into compteur set numcompteur=77, valcompteur =1;\r\n"),
              QStringLiteral("mysql/") + envoi.Nom(QStringLiteral("data_update")));
    ASSERT_TRUE(s_mariadb->Script("USE publication;\n" + FichierTexte::LireOctets(ProgramFolder::Fichier(
                                                             QStringLiteral("\\cfg\\create_tables.sql")))))
        << s_mariadb->Erreur().toStdString();

    const QString jeton = envoi.jeton;
    const QString faux = QString(jeton).replace(0, 1, jeton.startsWith(QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0"));
    const QString autre = Mod_MySQL::Envoi::Nouveau().numero;
    const QString nommee = QStringLiteral("envoi=") + envoi.numero;
    const QString requetes[] = {
        QStringLiteral("test_connexion.php"),
        QStringLiteral("test_connexion.php?jeton=") + jeton,
        QStringLiteral("test_connexion.php?%1&jeton=%2").arg(nommee, faux),
        QStringLiteral("test_connexion.php?%1&jeton[]=%2").arg(nommee, jeton),
        QStringLiteral("test_connexion.php?envoi=%1&jeton=%2").arg(autre, jeton),
        QStringLiteral("test_connexion.php?envoi=%1.php&jeton=%2").arg(envoi.numero, jeton),
        QStringLiteral("data_retrieve.php?%1&jeton=").arg(nommee),
        QStringLiteral("base_update.php?command=./data_update.sql&") + nommee,
        QStringLiteral("base_update.php?command=./data_update.sql&%1&jeton=%2").arg(nommee, jeton.left(63)),
        QStringLiteral("base_update.php?command=../include/config_db.php&") + envoi.Requete(),
        QStringLiteral("base_update.php?command=data_update.sql&") + envoi.Requete(),
        QStringLiteral("fonctions.php?") + envoi.Requete(),
        envoi.Nom(QStringLiteral("jeton")),
        envoi.Nom(QStringLiteral("data_update")),
    };
    for (const QString& requete : requetes)
        EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/") + requete), QString()) << requete.toStdString();
    EXPECT_EQ(Base(QStringLiteral("SELECT count(*) FROM compteur")), QStringLiteral("0\n"));

    const QString avecJeton = QLatin1Char('?') + envoi.Requete();
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php") + avecJeton),
              QStringLiteral("ORVANE_CONNEXION_OK"));
    // The next run's token at once; this run's token goes with its file.
    const Mod_MySQL::Envoi suivant = Mod_MySQL::Envoi::Nouveau();
    installerJeton(suivant);
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php?") + suivant.Requete()),
              QStringLiteral("ORVANE_CONNEXION_OK"));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/base_update.php") + avecJeton
                                 + QStringLiteral("&command=./data_update.sql")),
              QStringLiteral("OK"));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/data_retrieve.php") + avecJeton), QStringLiteral("77=1;"));
    // Another run's data are not this run's.
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/base_update.php?command=./data_update.sql&")
                                 + suivant.Requete()),
              QStringLiteral("ERREUR : data_update.sql absent du serveur"));
    ASSERT_TRUE(QFile::remove(m_racine.filePath(QStringLiteral("site/mysql/") + envoi.Nom(QStringLiteral("jeton")))));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php") + avecJeton), QString());

    // A token left behind by a run cut off an hour ago opens nothing.
    vieillir(QStringLiteral("mysql/") + suivant.Nom(QStringLiteral("jeton")), 3700);
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php?") + suivant.Requete()), QString());
}

// Before it sends anything, a set-up deletes what earlier ones left in mysql/: the files that
// earlier versions sent under fixed names, and those of a run cut off. Other files stay.
TEST_F(MiseEnPlaceMySQLTest, RemovesWhatEarlierRunsLeftBeforeSendingAnything)
{
    const QDir mysql(m_racine.filePath(QStringLiteral("site/mysql")));
    ASSERT_TRUE(mysql.mkpath(QStringLiteral("photos")));
    const Mod_MySQL::Envoi coupe = Mod_MySQL::Envoi::Nouveau();
    QStringList restes{QStringLiteral("config.php"), QStringLiteral("jeton.php"), QStringLiteral("fonctions.php"),
                       QStringLiteral("test_connexion.php"), QStringLiteral("data_retrieve.php"),
                       QStringLiteral("base_update.php"), QStringLiteral("create_tables.sql"),
                       QStringLiteral("data_update.sql"), QStringLiteral("tables_site.sql")};
    for (const char* base : {"jeton", "config", "create_tables", "data_update", "tables_site"})
        restes << coupe.Nom(QLatin1String(base));
    const QStringList autres{QStringLiteral("data_update.sql.bak"), QStringLiteral("jeton_1.php"), QStringLiteral("notes.txt")};

    // Servers with a machine listing and servers with a plain list of names alike.
    ServeurFtpDeTest sansMlsd(m_racine.path(), QStringList{QStringLiteral("--sans-mlsd")});
    ASSERT_TRUE(sansMlsd.Demarre()) << sansMlsd.Erreur().toStdString();
    ObjetFtp clientSansMlsd;
    connecter(clientSansMlsd, sansMlsd.Port());
    for (auto [serveur, client] : {std::pair{&m_ftp, &m_client}, std::pair{&sansMlsd, &clientSansMlsd}}) {
        for (const QString& nom : restes + autres)
            FichierTexte::EcrireOctets(mysql.filePath(nom), kCourriel.toUtf8());
        const ResultatMiseEnPlace resultat = Publier(*client);
        ASSERT_TRUE(resultat.Reussie()) << resultat.cause.toStdString();
        EXPECT_EQ(FichiersMysql(), autres);
        EXPECT_TRUE(mysql.exists(QStringLiteral("photos")));
        // Every one of them went before the first file was sent.
        const QString journal = serveur->Journal();
        const qsizetype premierEnvoi = journal.indexOf(QStringLiteral("STOR "));
        ASSERT_GE(premierEnvoi, 0);
        for (const QString& nom : restes) {
            const qsizetype suppression = journal.indexOf(QStringLiteral("DELE /site/mysql/") + nom);
            EXPECT_GE(suppression, 0) << nom.toStdString();
            EXPECT_LT(suppression, premierEnvoi) << nom.toStdString();
        }
    }
}

// A link cut in the middle of any file the set-up sends leaves nothing that a visitor can read,
// the customers' records included: no listing of a folder names a script, where Apache lists
// those without an index page, and no script under its own name is cut short, which PHP would
// answer with a parse error naming the server's folders. The next set-up removes what is left.
TEST_F(MiseEnPlaceMySQLTest, ALinkCutDuringAnUploadLeavesNothingReadable)
{
    membres(m_vezuzIde);
    TablesConcuesDeTest tables;
    m_conProjet = &tables.Con();
    ServeurApacheDeTest apache(m_racine.path(), false);
    ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
    ServeurPhpDeTest affichant(m_racine.path(), {QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                                                 QStringLiteral("-d"), QStringLiteral("error_reporting=-1")});
    ASSERT_TRUE(affichant.Demarre()) << affichant.Erreur().toStdString();
    ClientHttpDeTest visiteur;
    // In a script's opening comment, and further, in its code; a file shorter arrives whole.
    for (const qint64 octets : {70, 450}) {
        int coupures = 0;
        for (int envoi = 1; envoi <= 13; ++envoi) {
            const std::string ou = "cut in file " + std::to_string(envoi) + " after " + std::to_string(octets);
            // A first set-up each time: the site has neither folder yet.
            for (const char* dossier : {"site/mysql", "site/include"})
                QDir(m_racine.filePath(QLatin1String(dossier))).removeRecursively();
            // The server stops dead once the envoi-th file has received its bytes.
            ServeurFtpDeTest coupe(m_racine.path(), -1, envoi, octets);
            ASSERT_TRUE(coupe.Demarre()) << coupe.Erreur().toStdString();
            ObjetFtp client;
            connecter(client, coupe.Port());
            const ResultatMiseEnPlace resultat = Publier(client);
            if (resultat.Reussie())
                continue; // past the last file sent, or a file shorter
            ++coupures;
            EXPECT_TRUE(resultat.cause.startsWith(QStringLiteral("Le fichier «\u00a0"))) << resultat.cause.toStdString();
            EXPECT_EQ(Lisibles(), QStringList()) << ou;
            for (const char* dossier : {"site/mysql/", "site/include/"})
                EXPECT_FALSE(visiteur.Lire(apache.Adresse() + QLatin1String(dossier)).corps.contains(".php"))
                    << dossier << ' ' << ou;
            for (const char* script : {"fonctions.php", "test_connexion.php", "data_retrieve.php", "base_update.php"}) {
                const auto reponse = visiteur.Lire(affichant.Adresse() + QStringLiteral("site/mysql/") + QLatin1String(script));
                EXPECT_FALSE(reponse.corps.contains(m_racine.path().toUtf8())) << script << ' ' << ou;
            }

            const ResultatMiseEnPlace suivante = Publier();
            ASSERT_TRUE(suivante.Reussie()) << suivante.cause.toStdString();
            EXPECT_EQ(FichiersMysql(), QStringList()) << ou;
        }
        // The index.html of mysql/ and include/, include/config_db.php, include/class_db.php, the
        // token, three scripts, create_tables, base_update.php, the studio's rows and the designed
        // tables.
        if (octets == 70) {
            EXPECT_EQ(coupures, 12);
        }
    }
    EXPECT_EQ(Base(QStringLiteral("SELECT Courriel FROM Table1")), kCourriel + QLatin1Char('\n'));
}

// A link cut at any point of the upload of the site's include/config_db.php or
// include/class_db.php: whatever PHP displays of its errors, no answer of the site holds three
// bytes of the password in a row, and its pages work on the files the earlier set-up sent, then
// on those the next one sends, which leaves no temporary name.
TEST_F(MiseEnPlaceMySQLTest, ACutInTheSitesFilesShowsNoByteOfThePasswordAndKeepsThePagesWorking)
{
    const QString login = QStringLiteral("gardien");
    const QString motDePasse = QStringLiteral("S3cr3t'Qz%9!");
    const QByteArray secret = motDePasse.toUtf8();
    s_mariadb->Sql(QStringLiteral("CREATE OR REPLACE USER 'gardien'@'127.0.0.1' IDENTIFIED BY 'S3cr3t''Qz%9!'; "
                                  "GRANT ALL ON publication.* TO 'gardien'@'127.0.0.1';"));
    ServeurPhpDeTest affichant(m_racine.path(), {QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                                                 QStringLiteral("-d"), QStringLiteral("error_reporting=-1")});
    ASSERT_TRUE(affichant.Demarre()) << affichant.Erreur().toStdString();
    // A page of the site, reading the base through include/class_db.php.
    FichierTexte::EcrireOctets(m_racine.filePath(QStringLiteral("site/page.php")),
                               "<?php require __DIR__ . '/include/class_db.php';\n"
                               "echo ovx_base()->ligne('SELECT ? AS un', [1])['un'];\n");
    const auto publier = [&](ObjetFtp& client) {
        return Mod_MySQL::MiseEnPlaceMySQL(client, s_mariadb->Serveur(), kBasePubliee, login, motDePasse, Site(),
                                           m_vezuzIde.Con());
    };
    ClientHttpDeTest visiteur;
    const auto pagesFonctionnent = [&] {
        for (const ServeurPhpDeTest* php : {&affichant, &m_http}) {
            const auto page = visiteur.Lire(php->Adresse() + QStringLiteral("site/page.php"));
            if (page.statut != 200 || page.corps != "1")
                return false;
        }
        return true;
    };
    ASSERT_TRUE(publier(m_client).Reussie());
    ASSERT_TRUE(pagesFonctionnent());

    const struct {
        int envoi; // the upload cut, from the first of the set-up
        const char* nom;
        qsizetype taille;
        int pas;
    } cas[] = {
        {1, "config_db.php",
         ConfigMySQL::Texte(s_mariadb->Serveur(), kBasePubliee, login, motDePasse).toUtf8().size(), 16},
        // No secret in it: a few cuts tell whether the pages stay up.
        {2, "class_db.php", QFileInfo(ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\class_db.php"))).size(), 1024},
    };
    for (const auto& c : cas) {
        for (qsizetype octets = 0; octets < c.taille; octets += c.pas) {
            SCOPED_TRACE(std::string(c.nom) + " cut after " + std::to_string(octets));
            ServeurFtpDeTest coupe(m_racine.path(), -1, c.envoi, octets);
            ASSERT_TRUE(coupe.Demarre()) << coupe.Erreur().toStdString();
            ObjetFtp client;
            connecter(client, coupe.Port());
            const ResultatMiseEnPlace resultat = publier(client);
            ASSERT_EQ(resultat.cause, QStringLiteral("Le fichier «\u00a0%1\u00a0» n'a pas pu être envoyé sur le serveur FTP").arg(c.nom));
            // Every name the folder holds, the temporary ones as if a visitor knew them.
            QStringList urls = QDir(m_racine.filePath(QStringLiteral("site/include"))).entryList(QDir::Files);
            urls.replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("include/"));
            urls << QStringLiteral("page.php");
            for (const ServeurPhpDeTest* php : {&affichant, &m_http})
                for (const QString& url : urls)
                    EXPECT_EQ(MorceauDe(visiteur.Lire(php->Adresse() + QStringLiteral("site/") + url).corps, secret), QByteArray())
                        << url.toStdString();
            EXPECT_TRUE(pagesFonctionnent());
        }
        ASSERT_TRUE(publier(m_client).Reussie());
        EXPECT_TRUE(pagesFonctionnent());
        EXPECT_EQ(QDir(m_racine.filePath(QStringLiteral("site/include"))).entryList(QDir::Files),
                  (QStringList{"class_db.php", "config_db.php", "index.html"}));
    }
}

// On a server that refuses to rename over a file, the link breaks off at each step of the
// replacement of include/config_db.php: the pages read a whole account all along, no answer
// holds the password, and the next set-up leaves the two files alone in the folder.
TEST_F(MiseEnPlaceMySQLTest, AServerThatCannotRenameOverAFileNeverLeavesTheSiteWithoutItsAccount)
{
    EcrirePageDeLaBase();
    ClientHttpDeTest visiteur;
    const auto pageFonctionne = [&] { return PageDeLaBaseFonctionne(visiteur); };
    ASSERT_TRUE(Publier().Reussie());
    ASSERT_TRUE(pageFonctionne());
    // The renames of config_db.php: the one after its upload, refused, then those that put the
    // live file aside and the new one in its place.
    for (int renommage = 1; renommage <= 4; ++renommage) {
        SCOPED_TRACE(renommage);
        ServeurFtpDeTest coupe(m_racine.path(), {QStringLiteral("--sans-remplacement"), QStringLiteral("--meurt-au-renommage"),
                                                 QString::number(renommage)});
        ASSERT_TRUE(coupe.Demarre()) << coupe.Erreur().toStdString();
        ObjetFtp client;
        connecter(client, coupe.Port());
        EXPECT_EQ(Publier(client).cause, QStringLiteral("Le fichier «\u00a0config_db.php\u00a0» n'a pas pu être envoyé sur le serveur FTP"));
        EXPECT_TRUE(pageFonctionne());
        const QString site = m_racine.filePath(QStringLiteral("site"));
        for (QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString relatif = QDir(site).relativeFilePath(it.next());
            EXPECT_EQ(MorceauDe(visiteur.Lire(Site() + relatif).corps, kMotDePassePublie.toUtf8()), QByteArray()) << relatif.toStdString();
        }
    }
    ServeurFtpDeTest refusant(m_racine.path(), {QStringLiteral("--sans-remplacement")});
    ASSERT_TRUE(refusant.Demarre()) << refusant.Erreur().toStdString();
    ObjetFtp client;
    connecter(client, refusant.Port());
    ASSERT_EQ(Publier(client).cause, QString());
    EXPECT_TRUE(pageFonctionne());
    EXPECT_EQ(QDir(m_racine.filePath(QStringLiteral("site/include"))).entryList(QDir::Files),
              (QStringList{"class_db.php", "config_db.php", "index.html"}));
}

// On a server that refuses to rename over a file, the link breaks off at each step of the
// replacement of include/class_db.php, and the server refuses the next two logins: once it
// answers again, the live file has its name back before the set-up ends, and the site's pages
// work all along but for that while.
TEST_F(MiseEnPlaceMySQLTest, AFileSetAsideWhenTheLinkBreaksIsPutBackOnceTheServerAnswers)
{
    EcrirePageDeLaBase();
    ClientHttpDeTest visiteur;
    const auto pageFonctionne = [&] { return PageDeLaBaseFonctionne(visiteur); };
    ASSERT_TRUE(Publier().Reussie());
    ASSERT_TRUE(pageFonctionne());
    // config_db.php takes the first four renames; then those of class_db.php: after its upload
    // (refused), the two that set the live file aside, and the one that gives the new file its
    // name.
    for (int renommage = 5; renommage <= 8; ++renommage) {
        SCOPED_TRACE(renommage);
        ServeurFtpDeTest coupe(m_racine.path(), {QStringLiteral("--sans-remplacement"), QStringLiteral("--coupe-au-renommage"),
                                                 QString::number(renommage), QStringLiteral("2")});
        ASSERT_TRUE(coupe.Demarre()) << coupe.Erreur().toStdString();
        ObjetFtp client;
        connecter(client, coupe.Port());
        EXPECT_EQ(Publier(client).cause, QStringLiteral("Le fichier «\u00a0class_db.php\u00a0» n'a pas pu être envoyé sur le serveur FTP"));
        EXPECT_EQ(client.Absents(), QStringList());
        EXPECT_TRUE(pageFonctionne());
    }
    ASSERT_TRUE(Publier().Reussie());
    EXPECT_EQ(QDir(m_racine.filePath(QStringLiteral("site/include"))).entryList(QDir::Files),
              (QStringList{"class_db.php", "config_db.php", "index.html"}));
}

// The child: the set-up of the site its parent serves, killed at the step that the parent names;
// run to its end, it writes the steps it went through.
class MiseEnPlaceTueeEnfant : public EnfantDeTest
{
};

TEST_F(MiseEnPlaceTueeEnfant, MetLaBaseEnPlace)
{
    // The FTP port, the site's address, the database server and the designed tables' project.
    const QStringList valeurs = QString::fromUtf8(FichierTexte::LireOctets(fichier)).split(QLatin1Char('\n'));
    ASSERT_EQ(valeurs.size(), 4);
    ObjetFtp client;
    connecter(client, valeurs[0].toInt());
    VezuzIdeDeTest vezuzIde;
    membres(vezuzIde);
    Connexion projet;
    projet.Open(valeurs[3]);

    const int tuerA = qEnvironmentVariable(kArretMiseEnPlace).toInt();
    QStringList etapes;
    Mod_MySQL::Temoin = [&](const QString& etape) {
        etapes << etape;
        if (etapes.size() == tuerA)
            ::kill(::getpid(), SIGKILL);
    };
    const ResultatMiseEnPlace resultat = Mod_MySQL::MiseEnPlaceMySQL(client, valeurs[2], kBasePubliee, kLoginPublie,
                                                                     kMotDePassePublie, valeurs[1], vezuzIde.Con(), &projet);
    Mod_MySQL::Temoin = nullptr;
    ASSERT_TRUE(resultat.Reussie()) << resultat.cause.toStdString();
    FichierTexte::EcrireOctets(sortie, etapes.join(QLatin1Char('\n')).toUtf8());
}

// A studio killed before any file it sends, any request and the final deletions leaves nothing
// that a visitor can read; the next set-up completes and leaves nothing in mysql/.
TEST_F(MiseEnPlaceMySQLTest, AStudioKilledAtAnyStepLeavesNothingReadable)
{
    TablesConcuesDeTest tables;
    m_conProjet = &tables.Con();
    QTemporaryDir echanges;
    const QString parametres = echanges.filePath(QStringLiteral("parametres.txt"));
    const QString sortie = echanges.filePath(QStringLiteral("etapes.txt"));
    FichierTexte::EcrireOctets(parametres, QStringList{QString::number(m_ftp.Port()), Site(), s_mariadb->Serveur(),
                                                       tables.Chemin()}
                                               .join(QLatin1Char('\n'))
                                               .toUtf8());
    const auto lancer = [&](int tuerA) {
        VariableDeTest arret(kArretMiseEnPlace, QString::number(tuerA));
        ProcessusEnfant enfant(QStringLiteral("MiseEnPlaceTueeEnfant.MetLaBaseEnPlace"), parametres, sortie);
        EXPECT_TRUE(enfant.processus.waitForFinished(120000));
        EXPECT_EQ(enfant.processus.exitStatus(), tuerA == 0 ? QProcess::NormalExit : QProcess::CrashExit)
            << enfant.processus.readAll().toStdString();
    };

    lancer(0);
    QStringList etapes = QString::fromUtf8(FichierTexte::LireOctets(sortie)).split(QLatin1Char('\n'));
    ASSERT_EQ(FichiersMysql(), QStringList());
    static const QRegularExpression numero(QStringLiteral("_[0-9a-f]{32}\\.php$"));
    EXPECT_EQ(QStringList(etapes).replaceInStrings(numero, QStringLiteral("_N.php")),
              (QStringList{QStringLiteral("envoi mysql/index.html"), QStringLiteral("envoi include/index.html"),
                           QStringLiteral("envoi config_db.php"), QStringLiteral("envoi class_db.php"),
                           QStringLiteral("envoi jeton_N.php"), QStringLiteral("envoi fonctions.php"),
                           QStringLiteral("envoi test_connexion.php"), QStringLiteral("envoi data_retrieve.php"),
                           QStringLiteral("requête test_connexion.php"), QStringLiteral("requête data_retrieve.php"),
                           QStringLiteral("envoi create_tables_N.php"), QStringLiteral("envoi base_update.php"),
                           QStringLiteral("envoi data_update_N.php"), QStringLiteral("envoi tables_site_N.php"),
                           QStringLiteral("requête base_update.php?command=./create_tables.sql"),
                           QStringLiteral("requête base_update.php?command=./data_update.sql"),
                           QStringLiteral("requête base_update.php?command=./tables_site.sql"),
                           QStringLiteral("suppression")}));

    for (int etape = 1; etape <= etapes.size(); ++etape) {
        lancer(etape);
        const std::string ou = etapes[etape - 1].toStdString();
        // The token goes fifth: from then on the killed run leaves files behind.
        EXPECT_EQ(FichiersMysql().isEmpty(), etape <= 5) << ou;
        EXPECT_EQ(Lisibles(), QStringList()) << ou;
        const ResultatMiseEnPlace suivante = Publier();
        ASSERT_TRUE(suivante.Reussie()) << ou << ": " << suivante.cause.toStdString();
        EXPECT_EQ(FichiersMysql(), QStringList()) << ou;
    }
}
