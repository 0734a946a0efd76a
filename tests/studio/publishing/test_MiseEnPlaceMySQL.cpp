// The set-up of a dynamic site's database end to end: the files go by FTP into the folder that
// PHP's web server serves, the scripts run over HTTP against a MariaDB of the suite's own.
#include "studio/publishing/Mod_MySQL.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/reseau/ObjetFtp.h"
#include "tests/studio/publishing/VezuzIdeDeTest.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ctime>
#include <memory>
#include <utime.h>

namespace {

const QString kBasePubliee = QStringLiteral("publication");
const QString kLoginPublie = QStringLiteral("publieur");
const QString kMotDePassePublie = QStringLiteral("m0t'de\\passe$X");
const QString kRecuperation = QStringLiteral("Récupération des informations sur le site");
const QString kTerminee = QStringLiteral("Mise à jour de la base de données terminée");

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
        m_client.remotehost = QStringLiteral("127.0.0.1");
        m_client.remoteport = m_ftp.Port();
        m_client.username = ServeurFtpDeTest::Utilisateur;
        m_client.password = ServeurFtpDeTest::MotDePasse;
        m_client.service = QString::fromLatin1(ObjetFtp::ServicePassif);
        ASSERT_EQ(m_client.Connecter(), 0);
        ASSERT_TRUE(m_client.SetDir(QStringLiteral("site")));
        m_dossierSite = m_client.RepertoireCourant();
    }

    ResultatMiseEnPlace Publier(const QString& motDePasse = kMotDePassePublie, const QString& adresse = QString())
    {
        m_etapes.clear();
        return Mod_MySQL::MiseEnPlaceMySQL(m_client, s_mariadb->Serveur(), kBasePubliee, kLoginPublie, motDePasse,
                                           adresse.isEmpty() ? Site() : adresse, m_vezuzIde.Con(), m_conProjet,
                                           [this](const QString& texte) { m_etapes << texte; });
    }

    QString Site() const { return QStringLiteral("http://127.0.0.1:%1/site/").arg(m_http.Port()); }
    // The rows of the site's base as the client prints them, a tab between columns.
    QString Base(const QString& sql) { return s_mariadb->Sql(QStringLiteral("USE publication; ") + sql); }
    QStringList FichiersMysql() const
    {
        return QDir(m_racine.filePath(QStringLiteral("site/mysql"))).entryList(QDir::Files | QDir::Hidden);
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

// The scripts answer nothing, and run nothing, without the run's token; with it they work.
TEST_F(MiseEnPlaceMySQLTest, ScriptsAnswerNothingWithoutTheToken)
{
    const QString jeton = Mod_MySQL::NouveauJeton();
    QDir(m_racine.path()).mkpath(QStringLiteral("site/mysql"));
    QDir(m_racine.path()).mkpath(QStringLiteral("site/include"));
    const auto installer = [this](const QString& source, const QString& relatif) {
        ASSERT_TRUE(FichierTexte::CopierSur(source, m_racine.filePath(QStringLiteral("site/") + relatif))) << relatif.toStdString();
    };
    for (const char* script : {"fonctions.php", "test_connexion.php", "data_retrieve.php", "base_update.php",
                               "create_tables.sql"})
        installer(ProgramFolder::Fichier(QStringLiteral("\\cfg\\") + QLatin1String(script)),
                  QStringLiteral("mysql/") + QLatin1String(script));
    installer(Mod_MySQL::EcrireJeton(jeton), QStringLiteral("mysql/jeton.php"));
    // A minute old, as the server's opcode cache takes a file in once it is a few seconds old.
    const auto vieillir = [this](const QString& relatif, int secondes) {
        const struct utimbuf date {::time(nullptr) - secondes, ::time(nullptr) - secondes};
        ASSERT_EQ(::utime(QFile::encodeName(m_racine.filePath(QStringLiteral("site/") + relatif)).constData(), &date), 0);
    };
    vieillir(QStringLiteral("mysql/jeton.php"), 60);
    installer(ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\class_db.php")), QStringLiteral("include/class_db.php"));
    Mod_MySQL::EcrireConfigPHP(m_racine.filePath(QStringLiteral("site/include/config_db.php")), s_mariadb->Serveur(),
                               kBasePubliee, kLoginPublie, kMotDePassePublie);
    FichierTexte::EcrireOctets(m_racine.filePath(QStringLiteral("site/mysql/data_update.sql")),
                               "insert into compteur set numcompteur=77, valcompteur =1;\r\n");
    ASSERT_TRUE(s_mariadb->Script("USE publication;\n" + FichierTexte::LireOctets(m_racine.filePath(
                                                             QStringLiteral("site/mysql/create_tables.sql")))))
        << s_mariadb->Erreur().toStdString();

    const QString faux = QString(jeton).replace(0, 1, jeton.startsWith(QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0"));
    const QString requetes[] = {
        QStringLiteral("test_connexion.php"),
        QStringLiteral("test_connexion.php?jeton=") + faux,
        QStringLiteral("test_connexion.php?jeton[]=") + jeton,
        QStringLiteral("data_retrieve.php?jeton="),
        QStringLiteral("base_update.php?command=./data_update.sql"),
        QStringLiteral("base_update.php?command=./data_update.sql&jeton=") + jeton.left(63),
        QStringLiteral("base_update.php?command=../include/config_db.php&jeton=") + jeton,
        QStringLiteral("base_update.php?command=data_update.sql&jeton=") + jeton,
        QStringLiteral("fonctions.php?jeton=") + jeton,
        QStringLiteral("jeton.php"),
    };
    for (const QString& requete : requetes)
        EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/") + requete), QString()) << requete.toStdString();
    EXPECT_EQ(Base(QStringLiteral("SELECT count(*) FROM compteur")), QStringLiteral("0\n"));

    const QString avecJeton = QStringLiteral("?jeton=") + jeton;
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php") + avecJeton),
              QStringLiteral("ORVANE_CONNEXION_OK"));
    // The next run's token at once: the server's opcode cache must not keep this one alive.
    const QString suivant = Mod_MySQL::NouveauJeton();
    installer(Mod_MySQL::EcrireJeton(suivant), QStringLiteral("mysql/jeton.php"));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php?jeton=") + suivant),
              QStringLiteral("ORVANE_CONNEXION_OK"));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php") + avecJeton), QString());
    installer(Mod_MySQL::EcrireJeton(jeton), QStringLiteral("mysql/jeton.php"));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/base_update.php") + avecJeton
                                 + QStringLiteral("&command=./data_update.sql")),
              QStringLiteral("OK"));
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/data_retrieve.php") + avecJeton), QStringLiteral("77=1;"));

    // A token left behind by a run cut off an hour ago opens nothing.
    vieillir(QStringLiteral("mysql/jeton.php"), 3700);
    EXPECT_EQ(Mod_MySQL::LireURL(Site() + QStringLiteral("mysql/test_connexion.php") + avecJeton), QString());
}
