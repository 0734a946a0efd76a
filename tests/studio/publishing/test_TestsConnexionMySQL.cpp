// The MySQL test end to end: the scripts go by FTP into the folder that PHP's web server serves,
// and the server's test script reaches a MariaDB of the test's own.
#include "studio/publishing/TestsConnexion.h"

#include "platform/files/FichierTexte.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kBase = QStringLiteral("site_base");
const QString kLogin = QStringLiteral("site_login");
const QString kMotDePasse = QStringLiteral("p'ass\\word");

class TestMySQLTest : public ::testing::Test
{
protected:
    // One database server for the suite: making it takes seconds.
    static void SetUpTestSuite() { s_mariadb = std::make_unique<ServeurMariaDbDeTest>(kBase, kLogin, kMotDePasse); }
    static void TearDownTestSuite() { s_mariadb.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_mariadb->Demarre()) << s_mariadb->Erreur().toStdString();
        ASSERT_TRUE(m_ftp.Demarre()) << m_ftp.Erreur().toStdString();
        ASSERT_TRUE(m_http.Demarre()) << m_http.Erreur().toStdString();
        QDir(m_racine.path()).mkpath(QStringLiteral("site"));
    }

    // The account of the servers as typed, the site in the remote folder "site".
    ParametresConnexion Compte() const
    {
        ParametresConnexion p;
        p.adresseFtp = QStringLiteral("ftp://127.0.0.1");
        p.portFtp = QString::number(m_ftp.Port());
        p.login = ServeurFtpDeTest::Utilisateur;
        p.motDePasse = ServeurFtpDeTest::MotDePasse;
        p.repertoireSaisi = QStringLiteral("site");
        p.passifCoche = true;
        p.mysqlServeur = s_mariadb->Serveur();
        p.mysqlBase = kBase;
        p.mysqlLogin = kLogin;
        p.mysqlMotDePasse = kMotDePasse;
        return p;
    }

    QString Site() const { return QStringLiteral("HTTP://127.0.0.1:%1/site").arg(m_http.Port()); }
    bool Distant(const QString& relatif) const { return QFile::exists(m_racine.filePath(relatif)); }
    QStringList Fichiers(const QString& dossier) const
    {
        return QDir(m_racine.filePath(dossier)).entryList(QDir::Files | QDir::Hidden);
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> s_mariadb;
    DossierDeTest m_config{DossierDeTest::Config};
    QTemporaryDir m_racine;
    ServeurFtpDeTest m_ftp{m_racine.path()};
    ServeurPhpDeTest m_http{m_racine.path()};
    ScopedMessageRecorder m_messages;
};

} // namespace

// Success and failure alike leave the test scripts on the server, behind the folder's empty
// index.html, but never the account nor the token; what an earlier set-up cut off left in mysql/ goes first. A failure says the database
// server's reason, never the password, and how a port is written.
TEST_F(TestMySQLTest, AnswersFromTheDatabaseAndTakesConfigBack)
{
    const QString port = QStringLiteral("\nUn port autre que 3306 s'écrit après le nom du serveur : hôte:port (par "
                                        "exemple sql.exemple.fr:3307).");
    const QString echec = QStringLiteral("La connexion à la base MySQL a échoué.\nRéponse du serveur : ");
    struct Cas {
        const char* nom;
        QString motDePasse;
        QString base;
        QString serveur; // empty: the test's server
        bool attendu;
        QString message; // empty: none
    } const cas[] = {
        {"right account", kMotDePasse, kBase, QString(), true, QString()},
        {"wrong password", QStringLiteral("faux"), kBase, QString(), false,
         echec + QStringLiteral("1045 : Access denied for user 'site_login'@'127.0.0.1' (using password: YES)") + port},
        {"unknown base", kMotDePasse, QStringLiteral("autre"), QString(), false,
         echec + QStringLiteral("1044 : Access denied for user 'site_login'@'127.0.0.1' to database 'autre'") + port},
        {"closed port", kMotDePasse, kBase, QStringLiteral("127.0.0.1:1"), false,
         echec + QStringLiteral("2002 : Connection refused") + port},
    };
    const QStringList scripts{QStringLiteral("data_retrieve.php"), QStringLiteral("fonctions.php"),
                              QStringLiteral("index.html"), QStringLiteral("test_connexion.php")};
    for (const Cas& c : cas) {
        QDir(m_racine.path()).mkpath(QStringLiteral("site/mysql"));
        for (const char* reste : {"site/mysql/config.php", "site/mysql/data_update.sql",
                                  "site/mysql/tables_site_0123456789abcdef0123456789abcdef.php"})
            FichierTexte::EcrireOctets(m_racine.filePath(QLatin1String(reste)), "client@exemple.fr");
        ParametresConnexion p = Compte();
        p.mysqlMotDePasse = c.motDePasse;
        p.mysqlBase = c.base;
        if (!c.serveur.isEmpty())
            p.mysqlServeur = c.serveur;
        QString site = Site();
        m_messages.Effacer();
        EXPECT_EQ(TestsConnexion::TestMySQL(p, site), c.attendu) << c.nom;
        EXPECT_EQ(m_messages.Textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.nom;
        if (!c.message.isEmpty())
            EXPECT_EQ(m_messages.Messages.last().icone, vbExclamation) << c.nom;
        EXPECT_EQ(site, QStringLiteral("http://127.0.0.1:%1/site/").arg(m_http.Port())) << c.nom;
        EXPECT_EQ(Fichiers(QStringLiteral("site/mysql")), scripts) << c.nom;
        EXPECT_EQ(Fichiers(QStringLiteral("site")), QStringList()) << c.nom;
    }
    EXPECT_FALSE(m_ftp.Journal().contains(kMotDePasse));
}

// The reason as the test script's answer gives it: shortened, the password masked should the
// server quote it, and a site that answers nothing said so.
TEST(TexteEchecMySQL, GivesTheServersReasonWithoutThePassword)
{
    const QString debut = QStringLiteral("La connexion à la base MySQL a échoué.\nRéponse du serveur : ");
    const QString port = QStringLiteral("\nUn port autre que 3306 s'écrit après le nom du serveur : hôte:port (par "
                                        "exemple sql.exemple.fr:3307).");
    const struct {
        QString reponse;
        QString raison;
    } cas[] = {
        {QStringLiteral("ORVANE_CONNEXION_ECHEC\n2005 : Unknown server host 'sql.exemple' (-2)"),
         QStringLiteral("2005 : Unknown server host 'sql.exemple' (-2)")},
        {QStringLiteral("ORVANE_CONNEXION_ECHEC\n1045 : refus de secret42 ici"), QStringLiteral("1045 : refus de ******** ici")},
        {QStringLiteral("ORVANE_CONNEXION_ECHEC"), QStringLiteral("aucun détail")},
        {QString(), QStringLiteral("aucune, le site n'a pas répondu")},
        {QStringLiteral("<html>\n<body>404 Not Found</body>\n</html>"), QStringLiteral("<html> <body>404 Not Found</body> </html>")},
        {QString(400, u'x'), QString(300, u'x') + QStringLiteral("...")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TestsConnexion::TexteEchecMySQL(c.reponse, QStringLiteral("secret42")), debut + c.raison + port)
            << qPrintable(c.reponse);
}

// An account whose name and password hold accents, made in UTF-8 as the host's panel makes it.
TEST_F(TestMySQLTest, AnswersForAnAccentedAccount)
{
    s_mariadb->Sql(QStringLiteral("SET NAMES utf8mb4; CREATE OR REPLACE USER 'gérant'@'127.0.0.1' IDENTIFIED BY "
                                  "'crème'; GRANT ALL ON %1.* TO 'gérant'@'127.0.0.1';")
                       .arg(kBase));
    ParametresConnexion p = Compte();
    p.mysqlLogin = QStringLiteral("gérant");
    p.mysqlMotDePasse = QStringLiteral("crème");
    QString site = Site();
    EXPECT_TRUE(TestsConnexion::TestMySQL(p, site));
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}

TEST_F(TestMySQLTest, StopsOnMissingValuesAndAWrongFtpAccount)
{
    // No server or no base: failure, without a word.
    for (auto vider : {&ParametresConnexion::mysqlServeur, &ParametresConnexion::mysqlBase}) {
        ParametresConnexion p = Compte();
        p.*vider = QString();
        QString site = Site();
        EXPECT_FALSE(TestsConnexion::TestMySQL(p, site));
        EXPECT_EQ(site, Site());
    }
    EXPECT_TRUE(m_messages.Textes().isEmpty());

    // No site address.
    QString vide;
    EXPECT_FALSE(TestsConnexion::TestMySQL(Compte(), vide));
    EXPECT_EQ(m_messages.Textes(),
              QStringList{QStringLiteral("Veuillez définir l'adresse de votre site Internet\n-> Site -> Adresse du site")});
    EXPECT_EQ(m_messages.Messages.last().icone, vbInformation);

    // A wrong FTP account: the address stays as typed.
    m_messages.Effacer();
    ParametresConnexion p = Compte();
    p.motDePasse = QStringLiteral("faux");
    QString site = Site();
    EXPECT_FALSE(TestsConnexion::TestMySQL(p, site));
    EXPECT_EQ(site, Site());
    EXPECT_EQ(m_messages.Textes(),
              QStringList{QStringLiteral("Problème de connexion ftp, veuillez bien renseigner votre compte ftp")});
    EXPECT_FALSE(Distant(QStringLiteral("site/mysql")));
}

// A remote folder that does not exist: told, and the test goes on in the login folder.
TEST_F(TestMySQLTest, GoesOnFromTheLoginFolderWhenTheRemoteFolderIsWrong)
{
    ParametresConnexion p = Compte();
    p.repertoireSaisi = QStringLiteral("absent");
    QString site = QStringLiteral("127.0.0.1:%1").arg(m_http.Port());
    EXPECT_TRUE(TestsConnexion::TestMySQL(p, site));
    EXPECT_EQ(m_messages.Textes(),
              QStringList{QStringLiteral("Votre connexion ftp fonctionne bien, mais le répertoire «\u00a0absent\u00a0» n'existe pas "
                                         "sur le serveur FTP\nVérifiez le répertoire dans l'onglet Transfert")});
    EXPECT_EQ(Fichiers(QStringLiteral("mysql")),
              (QStringList{QStringLiteral("data_retrieve.php"), QStringLiteral("fonctions.php"),
                           QStringLiteral("index.html"), QStringLiteral("test_connexion.php")}));
}
