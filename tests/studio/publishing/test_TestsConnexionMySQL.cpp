// The MySQL test end to end: the scripts go by FTP into the folder that PHP's web server serves,
// and the server's test script reaches a MariaDB of the test's own.
#include "studio/publishing/TestsConnexion.h"

#include "studio/publishing/EchecTestMySQL.h"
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

// These three values both create the database account and fill in the form, so the two sides agree
// by construction.
const QString kBase = QStringLiteral("site_base");
const QString kLogin = QStringLiteral("site_login");
// The text is p'ass\word. A quote and a backslash are special inside PHP and SQL strings, so the
// password only works if it is escaped wherever it is written into a script.
const QString kMotDePasse = QStringLiteral("p'ass\\word");

// The FTP server and the web server share one root, m_racine: a script sent by FTP can be run over
// HTTP at once. The root must stay declared before both, as their initializers read its path.
// These three are new for each test, while the database server and whatever is changed in it last
// for the whole suite.
class TestMySQLTest : public ::testing::Test
{
protected:
    // One database server for the suite: making it takes seconds.
    static void SetUpTestSuite() { s_mariadb = std::make_unique<ServeurMariaDbDeTest>(kBase, kLogin, kMotDePasse); }
    // Ends the server with the suite; left to the static pointer, it would live until the program
    // exits.
    static void TearDownTestSuite() { s_mariadb.reset(); }

    void SetUp() override
    {
        // The database server is made once, but its start is checked here in each test, where a
        // failure stops that test with the server's own error.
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

    // Written with capitals and without a final slash, so that a rewritten address differs from
    // it. TestMySQL takes the address by reference: finding Site() unchanged afterwards shows that
    // it stopped before the rewriting.
    QString Site() const { return QStringLiteral("HTTP://127.0.0.1:%1/site").arg(m_http.Port()); }
    bool Distant(const QString& relatif) const { return QFile::exists(m_racine.filePath(relatif)); }
    // Hidden files are asked for because QDir leaves them out by default, and a leftover starting
    // with a dot would go unseen. Subfolders are not listed. The names come sorted, so they can be
    // compared with a fixed list.
    QStringList Fichiers(const QString& dossier) const
    {
        return QDir(m_racine.filePath(dossier)).entryList(QDir::Files | QDir::Hidden);
    }

    // Inline, so that the class holds its definition as well; static, because SetUpTestSuite runs
    // before any object of the fixture exists.
    static inline std::unique_ptr<ServeurMariaDbDeTest> s_mariadb;
    DossierDeTest m_config{DossierDeTest::Config};
    QTemporaryDir m_racine;
    ServeurFtpDeTest m_ftp{m_racine.path()};
    ServeurPhpDeTest m_http{m_racine.path()};
    ScopedMessageRecorder m_messages;
};

} // namespace

// Success and failure alike leave the test scripts on the server, behind the folder's empty
// index.html, but never the account nor the token; what an earlier set-up cut off left in mysql/
// goes first. A failure says in French what the database server refused and what to check, never
// the password.
TEST_F(TestMySQLTest, SaysWhatTheDatabaseServerRefusedAndTakesConfigBack)
{
    // The expected messages are built from these parts but compared whole, down to the
    // non-breaking spaces inside the quotation marks.
    const QString debut = QStringLiteral("La connexion à la base MySQL a échoué : ");
    const QString compte =
        QStringLiteral("\nVérifiez l'identifiant et le mot de passe MySQL que votre hébergeur vous a donnés.");
    const QString port = QStringLiteral("\nVérifiez le nom du serveur et son port : un port autre que 3306 s'écrit après "
                                        "le nom du serveur, hôte:port (par exemple sql.exemple.fr:3307).");
    struct Cas {
        const char* nom;
        QString login;
        QString motDePasse;
        QString base;
        QString serveur; // empty: the test's server
        bool attendu;
        QString message; // empty: none
    } const cas[] = {
        {"right account", kLogin, kMotDePasse, kBase, QString(), true, QString()},
        {"wrong password", kLogin, QStringLiteral("faux"), kBase, QString(), false,
         debut + QStringLiteral("le serveur a refusé l'identifiant «\u00a0site_login\u00a0» ou son mot de passe.") + compte},
        {"unknown login", QStringLiteral("inconnu"), kMotDePasse, kBase, QString(), false,
         debut + QStringLiteral("le serveur a refusé l'identifiant «\u00a0inconnu\u00a0» ou son mot de passe.") + compte},
        {"base of another account", kLogin, kMotDePasse, QStringLiteral("autre"), QString(), false,
         debut + QStringLiteral("l'identifiant «\u00a0site_login\u00a0» n'a pas accès à la base «\u00a0autre\u00a0».\nVérifiez le nom de la "
                                "base : c'est celui que votre hébergeur a donné à la base de ce compte.")},
        {"wrong port", kLogin, kMotDePasse, kBase, QStringLiteral("127.0.0.1:1"), false,
         debut + QStringLiteral("aucun serveur MySQL ne répond sur l'hôte «\u00a0127.0.0.1\u00a0» au port 1.") + port},
        {"unknown host", kLogin, kMotDePasse, kBase, QStringLiteral("sql.hote-inconnu.invalid:3306"), false,
         debut + QStringLiteral("l'hôte «\u00a0sql.hote-inconnu.invalid\u00a0» est introuvable.\nVérifiez le nom du serveur MySQL "
                                "que votre hébergeur vous a donné.")},
    };
    // In the order entryList gives. The comparison is exact, so config.php, data_update.sql or a
    // tables_ file still there would fail it.
    const QStringList scripts{QStringLiteral("data_retrieve.php"), QStringLiteral("fonctions.php"),
                              QStringLiteral("index.html"), QStringLiteral("test_connexion.php")};
    for (const Cas& c : cas) {
        // The leftovers are planted again in every round, since the previous round must have
        // removed them; mkpath also succeeds when the folder is already there.
        QDir(m_racine.path()).mkpath(QStringLiteral("site/mysql"));
        for (const char* reste : {"site/mysql/config.php", "site/mysql/data_update.sql",
                                  "site/mysql/tables_site_0123456789abcdef0123456789abcdef.php"})
            FichierTexte::EcrireOctets(m_racine.filePath(QLatin1String(reste)), "client@exemple.fr");
        ParametresConnexion p = Compte();
        p.mysqlLogin = c.login;
        p.mysqlMotDePasse = c.motDePasse;
        p.mysqlBase = c.base;
        if (!c.serveur.isEmpty())
            p.mysqlServeur = c.serveur;
        // Taken anew for each case, because the call rewrites it.
        QString site = Site();
        m_messages.Effacer();
        EXPECT_EQ(TestsConnexion::TestMySQL(p, site), c.attendu) << c.nom;
        // The whole list is compared: one message and no more on a failure, none at all on
        // success.
        EXPECT_EQ(m_messages.Textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.nom;
        if (!c.message.isEmpty())
            EXPECT_EQ(m_messages.Messages.last().icone, vbExclamation) << c.nom;
        EXPECT_EQ(site, QStringLiteral("http://127.0.0.1:%1/site/").arg(m_http.Port())) << c.nom;
        EXPECT_EQ(Fichiers(QStringLiteral("site/mysql")), scripts) << c.nom;
        // Nothing may stay beside the mysql folder either, which is itself not listed as it is no
        // file.
        EXPECT_EQ(Fichiers(QStringLiteral("site")), QStringList()) << c.nom;
    }
    // The journal covers all the rounds, so one check after the loop is enough.
    EXPECT_FALSE(m_ftp.Journal().contains(kMotDePasse));
}

// What the test script may answer besides the database server's refusals met above: a site that
// says nothing or answers another page, a refusal without its reason, and the refusals a host
// gives that a test server does not; an unknown refusal keeps the server's words, the password
// masked should they quote it.
TEST(EchecTestMySQL, SaysWhatFailedAndWhatToCheck)
{
    // In order: server with its port, base, login, password. The server is given as one text, yet
    // the messages below name its host and its port apart.
    const EchecTestMySQL::Compte compte{QStringLiteral("sql.exemple.fr:3307"), QStringLiteral("boutique"),
                                        QStringLiteral("gerant"), QStringLiteral("secret42")};
    const QString debut = QStringLiteral("La connexion à la base MySQL a échoué : ");
    const QString site = QStringLiteral("\nVérifiez l'adresse du site dans l'onglet Site.");
    const QString conseilCompte =
        QStringLiteral("\nVérifiez l'identifiant et le mot de passe MySQL que votre hébergeur vous a donnés.");
    // A reply of the test script starts with a marker line, followed by "number : text" when there
    // is a reason. Anything else counts as another page and is quoted: its line ends become
    // spaces, and 400 characters are cut to 300 and three dots. Known numbers get advice of their
    // own, such as 1049 for a missing base; 1227 is not among them, so its text is quoted, with
    // secret42 turned into ********.
    const struct {
        QString reponse;
        QString message;
    } cas[] = {
        {QString(), debut + QStringLiteral("le site n'a pas répondu au test.") + site},
        {QStringLiteral("<html>\n<body>404 Not Found</body>\n</html>"),
         debut + QStringLiteral("le site a répondu autrement que le script de test : «\u00a0<html> <body>404 Not "
                                "Found</body> </html>\u00a0».") + site
             + QStringLiteral(" Vérifiez aussi le répertoire dans l'onglet Transfert.")},
        {QString(400, u'x'),
         debut + QStringLiteral("le site a répondu autrement que le script de test : «\u00a0%1...\u00a0».").arg(QString(300, u'x'))
             + site + QStringLiteral(" Vérifiez aussi le répertoire dans l'onglet Transfert.")},
        {QStringLiteral("ORVANE_CONNEXION_ECHEC"), debut + QStringLiteral("le serveur n'a pas donné de raison.") + conseilCompte},
        {QStringLiteral("ORVANE_CONNEXION_ECHEC\n1049 : Unknown database 'boutique'"),
         debut + QStringLiteral("la base «\u00a0boutique\u00a0» n'existe pas sur le serveur.\nVérifiez le nom de la base : c'est "
                                "celui que votre hébergeur a donné à la base de ce compte.")},
        {QStringLiteral("ORVANE_CONNEXION_ECHEC\n1130 : Host '203.0.113.5' is not allowed to connect to this MariaDB server"),
         debut + QStringLiteral("le serveur n'accepte pas de connexion venant du site.\nDemandez à votre hébergeur "
                                "d'ouvrir la base au site, ou vérifiez le nom du serveur.")},
        {QStringLiteral("ORVANE_CONNEXION_ECHEC\n2002 : Connection timed out"),
         debut + QStringLiteral("aucun serveur MySQL ne répond sur l'hôte «\u00a0sql.exemple.fr\u00a0» au port 3307.\nVérifiez le "
                                "nom du serveur et son port : un port autre que 3306 s'écrit après le nom du serveur, "
                                "hôte:port (par exemple sql.exemple.fr:3307).")},
        {QStringLiteral("ORVANE_CONNEXION_ECHEC\n1227 : refus de secret42 ici"),
         debut + QStringLiteral("le serveur a répondu par l'erreur 1227 («\u00a0refus de ******** ici\u00a0»).") + conseilCompte},
    };
    // The reply is printed on a failure, as the cases have no name.
    for (const auto& c : cas)
        EXPECT_EQ(EchecTestMySQL::Message(c.reponse, compte), c.message) << qPrintable(c.reponse);
}

// An account whose name and password hold accents, made in UTF-8 as the host's panel makes it.
TEST_F(TestMySQLTest, AnswersForAnAccentedAccount)
{
    // The account stays in the server shared by the suite, so OR REPLACE lets the test be repeated
    // in it. SET NAMES makes the server read the accents of the statement as UTF-8; the GRANT is
    // needed because a new account has no access to the base.
    s_mariadb->Sql(QStringLiteral("SET NAMES utf8mb4; CREATE OR REPLACE USER 'gérant'@'127.0.0.1' IDENTIFIED BY "
                                  "'crème'; GRANT ALL ON %1.* TO 'gérant'@'127.0.0.1';")
                       .arg(kBase));
    ParametresConnexion p = Compte();
    // Only the database account changes; the FTP login and the site stay those of the other tests.
    p.mysqlLogin = QStringLiteral("gérant");
    p.mysqlMotDePasse = QStringLiteral("crème");
    QString site = Site();
    // Success needs the accents of both name and password to reach the database server intact,
    // through the script sent and PHP.
    EXPECT_TRUE(TestsConnexion::TestMySQL(p, site));
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}

TEST_F(TestMySQLTest, StopsOnMissingValuesAndAWrongFtpAccount)
{
    // No server or no base: failure, without a word.
    for (auto vider : {&ParametresConnexion::mysqlServeur, &ParametresConnexion::mysqlBase}) {
        ParametresConnexion p = Compte();
        // vider points to a member of ParametresConnexion, so the same lines empty the server in
        // the first pass and the base in the second.
        p.*vider = QString();
        QString site = Site();
        EXPECT_FALSE(TestsConnexion::TestMySQL(p, site));
        // An untouched address shows that the missing value was noticed before the address was put
        // in order.
        EXPECT_EQ(site, Site());
    }
    EXPECT_TRUE(m_messages.Textes().isEmpty());

    // No site address.
    QString vide;
    // A named variable is needed: the address is an in-out argument, to which a temporary could
    // not be bound.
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
    // The refusal comes before anything is made on the server, not even the folder for the
    // scripts.
    EXPECT_FALSE(Distant(QStringLiteral("site/mysql")));
}

// A remote folder that does not exist: told, and the test goes on in the login folder.
TEST_F(TestMySQLTest, GoesOnFromTheLoginFolderWhenTheRemoteFolderIsWrong)
{
    ParametresConnexion p = Compte();
    p.repertoireSaisi = QStringLiteral("absent");
    // The scripts go to the login folder, which is also the root of the web server, so the address
    // must have no /site for them to be found there. It also has no scheme, and the test must
    // succeed all the same.
    QString site = QStringLiteral("127.0.0.1:%1").arg(m_http.Port());
    EXPECT_TRUE(TestsConnexion::TestMySQL(p, site));
    // The message is a warning only: it comes along with a result of true.
    EXPECT_EQ(m_messages.Textes(),
              QStringList{QStringLiteral("Votre connexion ftp fonctionne bien, mais le répertoire «\u00a0absent\u00a0» n'existe pas "
                                         "sur le serveur FTP\nVérifiez le répertoire dans l'onglet Transfert")});
    // Read at the root and not under site: the whole set of scripts went to the login folder, and
    // the account file was removed from there too.
    EXPECT_EQ(Fichiers(QStringLiteral("mysql")),
              (QStringList{QStringLiteral("data_retrieve.php"), QStringLiteral("fonctions.php"),
                           QStringLiteral("index.html"), QStringLiteral("test_connexion.php")}));
}
