// The FTP test against a real server on 127.0.0.1, and the modem dial through a fake.
#include "studio/publishing/TestsConnexion.h"

#include "platform/files/Settings.h"
#include "platform/reseau/ObjetFtp.h"
#include "tests/studio/publishing/RasDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ServeurFtpDeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own FTP server, whose root is a temporary folder. m_serveur reads the path of
// m_distant in its initializer, so m_distant must stay declared before it; members are destroyed
// in reverse order, so the server goes before the folder it serves.
class TestFtpTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on against a
    // server that did not start.
    void SetUp() override
    {
        ASSERT_TRUE(m_serveur.Demarre()) << m_serveur.Erreur().toStdString();
        QDir(m_distant.path()).mkpath(QStringLiteral("site"));
        // A static of TestsConnexion, not a setting of this fixture: the value still holds after
        // the test has ended.
        TestsConnexion::IntervalleSondage = 1;
    }

    // Gives a fresh copy of an account that logs in, for a test to change one field of it. The
    // remote folder, the passive box and the modem fields keep the defaults of
    // ParametresConnexion. The port is text, as typed, which is what lets a case below hold one
    // that is not a number.
    ParametresConnexion Compte() const
    {
        ParametresConnexion p;
        p.adresseFtp = QStringLiteral("127.0.0.1");
        p.portFtp = QString::number(m_serveur.Port());
        p.login = ServeurFtpDeTest::Utilisateur;
        p.motDePasse = ServeurFtpDeTest::MotDePasse;
        return p;
    }

    DossierDeTest m_config{DossierDeTest::Config};
    QTemporaryDir m_distant;
    ServeurFtpDeTest m_serveur{m_distant.path()};
    ScopedMessageRecorder m_messages;
};

} // namespace

// Every case starts from the good account and changes at most one field, so a failing case points
// to that field.
TEST_F(TestFtpTest, LogsInWithTheAccountAsTyped)
{
    struct Cas {
        const char* nom;
        // A plain function pointer: the lambdas of the table convert to it only because they
        // capture nothing.
        void (*changer)(ParametresConnexion&);
        bool attendu;
    } const cas[] = {
        {"host alone", [](ParametresConnexion&) {}, true},
        {"ftp://", [](ParametresConnexion& p) { p.adresseFtp.prepend(QStringLiteral("ftp://")); }, true},
        {"ftp:/", [](ParametresConnexion& p) { p.adresseFtp.prepend(QStringLiteral("ftp:/")); }, true},
        {"ftp:", [](ParametresConnexion& p) { p.adresseFtp.prepend(QStringLiteral("ftp:")); }, true},
        {"active", [](ParametresConnexion& p) { p.passifCoche = false; }, true},
        {"passive", [](ParametresConnexion& p) { p.passifCoche = true; }, true},
        {"wrong password", [](ParametresConnexion& p) { p.motDePasse = QStringLiteral("faux"); }, false},
        {"unknown user", [](ParametresConnexion& p) { p.login = QStringLiteral("personne"); }, false},
        {"empty host", [](ParametresConnexion& p) { p.adresseFtp.clear(); }, false},
        {"port not a number", [](ParametresConnexion& p) { p.portFtp = QStringLiteral("2l"); }, false},
    };
    for (const Cas& c : cas) {
        ParametresConnexion p = Compte();
        c.changer(p);
        EXPECT_EQ(TestsConnexion::TestFtp(p), c.attendu) << c.nom;
    }
    // Checked once for all the cases: a refused account is told by the result alone, without a
    // message.
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}

TEST_F(TestFtpTest, TakesThePassiveModeFromTheBox)
{
    for (const bool passif : {true, false}) {
        m_serveur.Journal();
        // The journal keeps growing over both passes. Without this mark the passive commands of
        // the first pass would still be found in the second, where they must be absent.
        const qsizetype debut = m_serveur.Journal().size();
        ParametresConnexion p = Compte();
        p.passifCoche = passif;
        ASSERT_TRUE(TestsConnexion::TestFtp(p));
        const QString journal = m_serveur.Journal().mid(debut);
        // A client may use the extended command or the older one, so either counts. Each pair must
        // be present in its own mode and absent in the other: with the box unticked, neither EPSV
        // nor PASV may appear.
        EXPECT_EQ(journal.contains(QStringLiteral("<- EPSV")) || journal.contains(QStringLiteral("<- PASV")), passif);
        EXPECT_EQ(journal.contains(QStringLiteral("<- EPRT")) || journal.contains(QStringLiteral("<- PORT")), !passif);
    }
}

// The folder as typed, validated or not; the fonts file is sent there and deleted.
TEST_F(TestFtpTest, SendsTheFontsFileIntoTheTypedFolder)
{
    ParametresConnexion p = Compte();
    // Typed without a slash, the folder is still entered by its absolute path, /site. The line end
    // in the text searched for makes sure that the path stops there.
    p.repertoireSaisi = QStringLiteral("site");
    ASSERT_TRUE(TestsConnexion::TestFtp(p));
    QString journal = m_serveur.Journal();
    EXPECT_TRUE(journal.contains(QStringLiteral("<- CWD /site\n"))) << journal.toStdString();
    EXPECT_TRUE(journal.contains(QStringLiteral("<- STOR Fonts.sps")));
    EXPECT_TRUE(journal.contains(QStringLiteral("<- DELE /site/Fonts.sps")));
    // The journal only shows that the deletion was asked for; the disk shows that it took place.
    EXPECT_FALSE(QFile::exists(m_distant.filePath(QStringLiteral("site/Fonts.sps"))));

    // With no folder typed, the file goes to the root, so the path to delete loses its /site part.
    // The journal is cut at its former length, or the commands of the first test would be found
    // again.
    p.repertoireSaisi.clear();
    const qsizetype debut = journal.size();
    ASSERT_TRUE(TestsConnexion::TestFtp(p));
    journal = m_serveur.Journal().mid(debut);
    EXPECT_FALSE(journal.contains(QStringLiteral("CWD /site")));
    EXPECT_TRUE(journal.contains(QStringLiteral("<- DELE /Fonts.sps"))) << journal.toStdString();

    // Without the file the login alone decides.
    DossierDeTest programme(DossierDeTest::Programme);
    // The DossierDeTest just declared stands in for the program folder until the end of the test.
    // The absence of STOR shows that the sending is skipped, not tried and ignored.
    const qsizetype avant = m_serveur.Journal().size();
    EXPECT_TRUE(TestsConnexion::TestFtp(p));
    EXPECT_FALSE(m_serveur.Journal().mid(avant).contains(QStringLiteral("STOR")));
}

// The provider setting is what makes TestFtp dial before it logs in. The same account is tried
// with a modem that refuses and then with one that connects, so only the fake's state explains the
// two results.
TEST_F(TestFtpTest, DialsTheModemFirstWhenTheStudioConnectsByModem)
{
    RasDeTest ras;
    ModRas::Portee portee(ras);
    Settings::SaveSetting(QStringLiteral("provider"), QStringLiteral("type"), QStringLiteral("True"));
    ParametresConnexion p = Compte();
    p.entreeModem = QStringLiteral("monfai");
    p.loginModem = QStringLiteral("jean");
    p.motDePasseModem = QStringLiteral("pw");

    // A modem that cannot be set up: the message, and no connection to the server.
    ras.numerotationPossible = false;
    // Only what follows this mark is searched: without USER in it, no login was tried after the
    // modem had failed.
    const qsizetype debut = m_serveur.Journal().size();
    EXPECT_FALSE(TestsConnexion::TestFtp(p));
    EXPECT_EQ(m_messages.Textes(), QStringList{QStringLiteral("Impossible d'initialiser le modem !")});
    EXPECT_FALSE(m_serveur.Journal().mid(debut).contains(QStringLiteral("USER")));

    // A dial that connects: the test goes on to the server.
    m_messages.Effacer();
    // The message list was emptied just above because the check at the end wants no message from
    // this second dial.
    ras.numerotationPossible = true;
    // A single connected status is enough to end the dial with success.
    ras.statuts << ModRas::Statut{true, 0, ModRas::EtatConnecte};
    EXPECT_TRUE(TestsConnexion::TestFtp(p));
    EXPECT_TRUE(ras.appels.contains(QStringLiteral("numeroter monfai jean pw")));
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}

namespace {

// What one dial leaves behind, held by value so that it can be read once the recorders of
// numeroter are gone.
struct Numerotation {
    bool resultat;
    QStringList suivi;
    QList<MessageRecorder::Message> messages;
};

// Runs one dial with the fake modem and new recorders in place, and takes them away on return, so
// a test may call it twice with two fakes. The caller queues the statuses beforehand and keeps the
// fake, whose calls can be read afterwards.
Numerotation numeroter(RasDeTest& ras)
{
    ModRas::Portee portee(ras);
    SuiviDeTest suivi;
    SuiviNumerotation::Portee porteeSuivi(suivi);
    ScopedMessageRecorder messages;
    TestsConnexion::IntervalleSondage = 1;
    const bool resultat = TestsConnexion::ConnexionModem(QStringLiteral("monfai"), QStringLiteral("jean"), QStringLiteral("pw"));
    return {resultat, suivi.lignes, messages.Messages};
}

} // namespace

TEST(ConnexionModem, FollowsTheDialUntilItIsConnected)
{
    RasDeTest ras;
    // Six statuses give five state lines and the closing "normal": 4098 and 12345 leave a single
    // "Inconnu" between them. EnCours in the second place is not an error, and a disconnected
    // state is reported without ending the dial, since later statuses are still read.
    ras.statuts << ModRas::Statut{true, 0, 0} << ModRas::Statut{true, ModRas::EnCours, 5}
                << ModRas::Statut{true, 0, ModRas::EtatDeconnecte} << ModRas::Statut{true, 0, 4098}
                << ModRas::Statut{true, 0, 12345} << ModRas::Statut{true, 0, ModRas::EtatConnecte};
    const Numerotation n = numeroter(ras);
    EXPECT_TRUE(n.resultat);
    EXPECT_EQ(n.suivi, (QStringList{QStringLiteral("Tentative d'ouverture du port"), QStringLiteral("Authentification..."),
                                    QStringLiteral("Appel annulé"), QStringLiteral("Inconnu"), QStringLiteral("Connecté"),
                                    QStringLiteral("normal")}));
    EXPECT_TRUE(n.messages.isEmpty());
}

TEST(ConnexionModem, HangsUpAnEarlierConnectionBeforeDialling)
{
    RasDeTest ras;
    ras.actif = 3;
    ras.statuts << ModRas::Statut{true, 0, ModRas::EtatConnecte};
    EXPECT_TRUE(numeroter(ras).resultat);
    // The order matters: the active connection is looked up by the entry's name, hung up by its
    // number, 3, and only then is the new call made. Calls after the third are not compared.
    EXPECT_EQ(ras.appels.mid(0, 3), (QStringList{QStringLiteral("active monfai"), QStringLiteral("raccrocher 3"),
                                                QStringLiteral("numeroter monfai jean pw")}));
}

// A dial that fails is a failure of the test, told once by the poll and once by the dial.
TEST(ConnexionModem, FailsWhenTheDialFails)
{
    RasDeTest ras;
    // The first status is an ordinary step; the second holds 691 where the others hold 0 or
    // EnCours, and that alone makes it a failure, since state 5 is also met in a dial that
    // succeeds.
    ras.statuts << ModRas::Statut{true, 0, 2} << ModRas::Statut{true, 691, 5};
    const Numerotation n = numeroter(ras);
    EXPECT_FALSE(n.resultat);
    // A failed dial ends with "masquer", where a successful one ends with "normal".
    EXPECT_EQ(n.suivi, (QStringList{QStringLiteral("Connection au modem"),
                                    QStringLiteral("!Call To RasGetErrorString Failed. Error Retrieving The Error String!!!"),
                                    QStringLiteral("!Erreur de connexion"), QStringLiteral("masquer")}));
    // Two error lines in the progress, but a single message box for the user.
    ASSERT_EQ(n.messages.size(), 1);
    EXPECT_EQ(n.messages[0].texte, QStringLiteral("La connexion a échoué !"));
    EXPECT_EQ(n.messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(n.messages[0].icone, vbCritical);
    EXPECT_EQ(ras.DerniereErreur, 0); // the status read that failed last
    // The failed call is hung up too, under its own number, 7.
    EXPECT_TRUE(ras.appels.contains(QStringLiteral("raccrocher 7")));

    // No status is queued here: the dial stops before there is any to read. The message has a
    // title of its own, unlike that of a call which fails on the way.
    RasDeTest sansModem;
    sansModem.numerotationPossible = false;
    const Numerotation m = numeroter(sansModem);
    EXPECT_FALSE(m.resultat);
    ASSERT_EQ(m.messages.size(), 1);
    EXPECT_EQ(m.messages[0].texte, QStringLiteral("Impossible d'initialiser le modem !"));
    EXPECT_EQ(m.messages[0].titre, QStringLiteral("Erreur de connexion avec le modem"));
    EXPECT_EQ(m.messages[0].icone, vbCritical);
}

TEST(ConnexionModem, GivesUpADialThatNeverEnds)
{
    RasDeTest ras;
    // The only status queued neither connects nor fails, so nothing but the time limit can end
    // this dial.
    ras.statuts << ModRas::Statut{true, 0, 2};
    TestsConnexion::DelaiNumerotation = 200;
    const Numerotation n = numeroter(ras);
    // The limit is static, so it is put back at once, before the checks: the ASSERT below leaves
    // the test when it fails, and the later dials would then run with 200.
    TestsConnexion::DelaiNumerotation = 120000;
    EXPECT_FALSE(n.resultat);
    EXPECT_TRUE(ras.appels.contains(QStringLiteral("raccrocher 7")));
    ASSERT_EQ(n.messages.size(), 1);
    EXPECT_EQ(n.messages[0].texte, QStringLiteral("La connexion a échoué !"));
}
