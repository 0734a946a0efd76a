// The graphic-model download against an FTP server and an update script on 127.0.0.1, with the
// dial-up through a fake.
#include "studio/commandes/MiseAJourModelesGraphiques.h"

#include "platform/files/Settings.h"
#include "studio/project/ParametresStudio.h"
#include "studio/publishing/TestsConnexion.h"
#include "tests/studio/publishing/RasDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// What the window would show.
class SuiviMiseAJourDeTest : public MiseAJourModelesGraphiques::Suivi
{
public:
    QStringList etats;
    QStringList fichiers;
    // Stays at -1 until the bars are shown, so a run that never shows them can be told from one
    // with a total of 0.
    int64_t totalMaximum = -1;
    int64_t dernierTotal = 0;
    int arretApres = -1; // stops the run after that many files shown

    void Etat(const QString& texte) override { etats << texte; }
    void FichierCourant(const QString& nom) override
    {
        if (!nom.isEmpty())
            fichiers << nom;
    }
    void Barres(bool visibles, int64_t maximum) override
    {
        // A call that hides the bars leaves the last maximum in place, so it can still be checked
        // once the run is over.
        if (visibles)
            totalMaximum = maximum;
    }
    void Progression(int64_t, int64_t, int64_t total) override { dernierTotal = total; }
    // With arretApres at 1, this answers false until the first file name arrives and true from
    // then on; the default of -1 never stops the run.
    bool Arrete() override { return arretApres >= 0 && fichiers.size() >= arretApres; }
};

bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// Gives a marker text for a file that cannot be opened, so that a missing file is not taken for an
// empty one.
QByteArray lire(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

// Joins a local FTP server that serves m_distant, a local PHP server that serves m_web, and
// temporary config, program and data folders. Tests put remote files in place with Distant, start
// a run with Executer, then compare what m_suivi recorded and what landed under Utilisateur.
class MiseAJourModelesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ftp.Demarre()) << m_ftp.Erreur().toStdString();
        ASSERT_TRUE(m_http.Demarre()) << m_http.Erreur().toStdString();
        Repondre("127.0.0.1");
        ParametresStudio::SetAdresseSiteWeb(QStringLiteral("127.0.0.1:%1").arg(m_http.Port()));
        MiseAJourModelesGraphiques::SetUtilisateurFtp(ServeurFtpDeTest::Utilisateur);
        MiseAJourModelesGraphiques::SetMotDePasseFtp(ServeurFtpDeTest::MotDePasse);
        MiseAJourModelesGraphiques::SetPortFtp(m_ftp.Port());
        // Keeps the wait between two polls short, so that the tests do not sit idle.
        TestsConnexion::IntervalleSondage = 1;
    }

    // The update script answers this text.
    void Repondre(const QByteArray& reponse)
    {
        // Base64 carries the answer into the PHP source byte for byte, so quotes, backslashes or
        // line ends in it need no escaping.
        ASSERT_TRUE(ecrire(m_web.filePath(QStringLiteral("ov_update.php")),
                           "<?php echo base64_decode('" + reponse.toBase64() + "');"));
    }
    void Distant(const QString& relatif, const QByteArray& octets) { ASSERT_TRUE(ecrire(m_distant.filePath(relatif), octets)); }
    QString Utilisateur(const QString& relatif) const
    {
        // The place under the temporary data folder where downloaded models are expected;
        // m_xdgDonnees points XDG_DATA_HOME there.
        return m_donnees.path() + QStringLiteral("/Orvane Studio/ModSiteGraphics/") + relatif;
    }
    MiseAJourModelesGraphiques::Issue Executer()
    {
        MiseAJourModelesGraphiques miseAJour(m_suivi);
        const auto issue = miseAJour.Executer();
        m_modeles = miseAJour.ModelesManquants;
        return issue;
    }
    // Whether the account logged on since the last call.
    bool Connecte()
    {
        // The journal grows over the whole test, so only a rise since the stored count means a new
        // login. Calling this once before a run and dropping the result sets the starting point:
        // with 2 logins before and 3 after, the second call gives true.
        const qsizetype connexions = m_ftp.Journal().count(QStringLiteral("USER"));
        const bool nouvelle = connexions > m_connexions;
        m_connexions = connexions;
        return nouvelle;
    }

    DossierDeTest m_config{DossierDeTest::Config};
    DossierDeTest m_programme{DossierDeTest::Programme};
    QTemporaryDir m_donnees;
    // Needs the path of m_donnees, so it has to stay below it; the two servers depend on m_distant
    // and m_web in the same way. Members are built in declaration order and destroyed in reverse.
    VariableDeTest m_xdgDonnees{"XDG_DATA_HOME", m_donnees.path()};
    QTemporaryDir m_distant;
    QTemporaryDir m_web;
    ServeurFtpDeTest m_ftp{m_distant.path()};
    ServeurPhpDeTest m_http{m_web.path()};
    ScopedMessageRecorder m_messages;
    SuiviMiseAJourDeTest m_suivi;
    int m_modeles = 0;
    qsizetype m_connexions = 0;
};

using Issue = MiseAJourModelesGraphiques::Issue;

} // namespace

TEST_F(MiseAJourModelesTest, FetchesAMissingModelWithItsPictures)
{
    Distant(QStringLiteral("Bleu/a.ovg"), "NAME:a\r\nMODELENAME:a.jpg\r\n");
    Distant(QStringLiteral("Bleu/a.jpg"), QByteArray(5000, 'j'));
    Distant(QStringLiteral("Bleu/a_min.png"), QByteArray(300, 'p'));

    EXPECT_EQ(Executer(), Issue::Termine);
    EXPECT_EQ(m_suivi.etats,
              (QStringList{QStringLiteral("Connexion en cours..."),
                           QStringLiteral("Connexion établie, recherche de nouveaux modèles..."),
                           QStringLiteral("Mise à jour disponible,1 modèle à télécharger..."),
                           QStringLiteral("Téléchargement en cours...(1 / 1)"),
                           QStringLiteral("Téléchargement terminé avec succès")}));
    EXPECT_EQ(m_suivi.totalMaximum, 5000 + 300 + 26);
    EXPECT_EQ(m_suivi.dernierTotal, 5000 + 300 + 26);
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/a.ovg"))), QByteArray("NAME:a\r\nMODELENAME:a.jpg\r\n"));
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/a.jpg"))), QByteArray(5000, 'j'));
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/a_min.png"))), QByteArray(300, 'p'));
    EXPECT_TRUE(m_messages.Textes().isEmpty());
}

TEST_F(MiseAJourModelesTest, CountsModelsAndKeepsWhatEitherFolderHolds)
{
    Distant(QStringLiteral("Bleu/a.ovg"), "NAME:a\r\n");
    Distant(QStringLiteral("Bleu/b.ovg"), "NAME:b\r\n");
    Distant(QStringLiteral("Bleu/c.ovg"), "NAME:c distant\r\n");
    Distant(QStringLiteral("Vert/d.ovg"), "NAME:d\r\n");
    Distant(QStringLiteral("Vert/d.gif"), "GIF");
    // Present in the program folder, so it is not fetched into the user's folder: the check below
    // finds no copy there.
    ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("ModSiteGraphics/Bleu/a.ovg"), "NAME:a programme\r\n"));
    // The user's own copy differs from the remote one, which shows that an existing file is not
    // overwritten.
    ASSERT_TRUE(ecrire(Utilisateur(QStringLiteral("Bleu/c.ovg")), "NAME:c local\r\n"));

    EXPECT_EQ(Executer(), Issue::Termine);
    // Only b.ovg and d.ovg are missing. The picture d.gif is fetched too but is not counted as a
    // model.
    EXPECT_EQ(m_modeles, 2);
    EXPECT_TRUE(m_suivi.etats.contains(QStringLiteral("Mise à jour disponible,2 modèles à télécharger...")));
    EXPECT_TRUE(m_suivi.etats.contains(QStringLiteral("Téléchargement en cours...(2 / 2)")));
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/a.ovg"))), QByteArray("<absent>"));
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/b.ovg"))), QByteArray("NAME:b\r\n"));
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/c.ovg"))), QByteArray("NAME:c local\r\n"));
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Vert/d.gif"))), QByteArray("GIF"));

    // A second run finds nothing more.
    m_suivi.etats.clear();
    EXPECT_EQ(Executer(), Issue::AucuneMiseAJour);
    EXPECT_EQ(m_suivi.etats.last(), QStringLiteral("Aucune mise à jour disponible actuellement"));
}

TEST_F(MiseAJourModelesTest, PicturesAloneAndEmptyFolders)
{
    // A picture without any .ovg file still makes an update, announced with 0 models.
    Distant(QStringLiteral("Bleu/a.jpg"), "JPG");
    QDir(m_distant.path()).mkpath(QStringLiteral("Nouveau"));

    EXPECT_EQ(Executer(), Issue::Termine);
    EXPECT_TRUE(m_suivi.etats.contains(QStringLiteral("Mise à jour disponible,0 modèle à télécharger...")));
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/a.jpg"))), QByteArray("JPG"));
    EXPECT_TRUE(QFileInfo(Utilisateur(QStringLiteral("Nouveau"))).isDir());
}

TEST_F(MiseAJourModelesTest, NoHostNoLogin)
{
    // Each answer of the script is taken as a host name. The first three are refused before any
    // login; the last is accepted once its line end is trimmed, and the run then finds an empty
    // server.
    struct Cas {
        const char* reponse;
        bool connecte;
    } const cas[] = {
        {"", false},
        {"127.0.0.1; rm -rf /", false},
        {"ftp://127.0.0.1", false},
        {"127.0.0.1\r\n", true}, // trimmed
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse);
        Repondre(c.reponse);
        m_suivi.etats.clear();
        // Drops the logins of the earlier rounds, so the next call tells about this run alone.
        Connecte();
        const Issue issue = Executer();
        EXPECT_EQ(Connecte(), c.connecte);
        if (!c.connecte) {
            EXPECT_EQ(issue, Issue::ServeurInjoignable);
            EXPECT_EQ(m_suivi.etats,
                      QStringList{QStringLiteral("Impossible de se connecter au serveur Web d'Orvane Studio")});
        } else {
            EXPECT_EQ(issue, Issue::AucuneMiseAJour);
        }
    }
}

TEST_F(MiseAJourModelesTest, HostileNamesAreSkipped)
{
    // On Linux a backslash is an ordinary character in a file name, so this makes a single file in
    // Bleu whose name reads like a path where backslashes separate folders.
    Distant(QStringLiteral("Bleu/a\\..\\..\\x.ovg"), "X");
    Distant(QStringLiteral("Bleu/b.ovg"), "NAME:b\r\n");

    EXPECT_EQ(Executer(), Issue::Termine);
    EXPECT_EQ(m_suivi.fichiers, QStringList{QStringLiteral("b.ovg")});
    EXPECT_EQ(QDir(Utilisateur(QStringLiteral("Bleu"))).entryList(QDir::Files), QStringList{QStringLiteral("b.ovg")});
    EXPECT_FALSE(QFileInfo::exists(m_donnees.filePath(QStringLiteral("x.ovg"))));
}

TEST_F(MiseAJourModelesTest, ClosingTheWindowStopsTheRun)
{
    Distant(QStringLiteral("Bleu/a.ovg"), "A");
    Distant(QStringLiteral("Bleu/b.ovg"), "B");
    Distant(QStringLiteral("Bleu/c.ovg"), "C");
    // The stop is asked for as soon as the first of three names has been shown; the two others
    // must never be started.
    m_suivi.arretApres = 1;

    EXPECT_EQ(Executer(), Issue::Arretee);
    EXPECT_EQ(m_suivi.fichiers.size(), 1);
    EXPECT_FALSE(m_suivi.etats.contains(QStringLiteral("Téléchargement terminé avec succès")));
}

TEST(MiseAJourModelesNoms, HostsAndFileNames)
{
    EXPECT_TRUE(MiseAJourModelesGraphiques::HoteValide(QStringLiteral("ftp.exemple.test")));
    EXPECT_TRUE(MiseAJourModelesGraphiques::HoteValide(QStringLiteral("127.0.0.1")));
    EXPECT_FALSE(MiseAJourModelesGraphiques::HoteValide(QStringLiteral("-x.test")));
    EXPECT_FALSE(MiseAJourModelesGraphiques::HoteValide(QStringLiteral("a b")));
    EXPECT_FALSE(MiseAJourModelesGraphiques::HoteValide(QString()));
    for (const char* nom : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(MiseAJourModelesGraphiques::NomSur(QString::fromUtf8(nom))) << nom;
    EXPECT_TRUE(MiseAJourModelesGraphiques::NomSur(QStringLiteral("a b.ovg")));
}

// The maker's account is a setting: the shipped one until the user sets another, its password
// never in clear in the file.
TEST(MiseAJourModelesCompte, IsReadFromTheSettingsWithThePasswordEncrypted)
{
    // A config folder of its own, so no earlier setting hides the defaults read next.
    DossierDeTest config(DossierDeTest::Config);
    EXPECT_EQ(MiseAJourModelesGraphiques::UtilisateurFtp(), QStringLiteral("user_ov"));
    EXPECT_EQ(MiseAJourModelesGraphiques::MotDePasseFtp(), QStringLiteral("*kiwa_pe7*"));
    EXPECT_EQ(MiseAJourModelesGraphiques::PortFtp(), 21);

    MiseAJourModelesGraphiques::SetMotDePasseFtp(QStringLiteral("s3cret modèles"));
    EXPECT_EQ(MiseAJourModelesGraphiques::MotDePasseFtp(), QStringLiteral("s3cret modèles"));
    // Looks in the settings file itself, since reading through the getter would give the decrypted
    // text. Only the unaccented start is searched for, so the encoding of the accented letter does
    // not matter.
    QFile fichier(Settings::ApplicationFile());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_FALSE(fichier.readAll().contains("s3cret"));
}

class MiseAJourModemTest : public MiseAJourModelesTest
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only this override, so the base has to be called for the servers and
        // settings to be set up.
        MiseAJourModelesTest::SetUp();
        ParametresStudio::SetConnexionModem(true);
        ParametresStudio::SetFournisseur(QStringLiteral("fai"));
    }
};

TEST_F(MiseAJourModemTest, DialsFirstAndStopsWhenTheDialFails)
{
    // Three outcomes of dialling: connected, refused at once, and started but ending without a
    // connection. The last two give the same result but different messages.
    struct Cas {
        const char* nom;
        bool numerotation;
        ModRas::Statut statut;
        Issue issue;
        QStringList messages;
    } const cas[] = {
        {"connected", true, {true, 0, ModRas::EtatConnecte}, Issue::AucuneMiseAJour, {}},
        {"no dial", false, {}, Issue::NumerotationEchouee,
         {QStringLiteral("Impossible de se connecter ! Téléchargement impossible")}},
        {"dial fails", true, {false, 0, 0}, Issue::NumerotationEchouee, {QStringLiteral("La connexion a échoué !")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        RasDeTest ras;
        ras.entrees << QStringLiteral("fai");
        ras.numerotationPossible = c.numerotation;
        ras.statuts.enqueue(c.statut);
        ModRas::Portee portee(ras);
        m_messages.Effacer();
        Connecte();
        EXPECT_EQ(Executer(), c.issue);
        EXPECT_EQ(m_messages.Textes(), c.messages);
        EXPECT_TRUE(ras.appels.contains(QStringLiteral("numeroter fai  ")));
        // A failed dial must end the run before the FTP login.
        EXPECT_EQ(Connecte(), c.issue != Issue::NumerotationEchouee);
    }
}

TEST_F(MiseAJourModelesTest, AFileCutOffIsNotKeptNorCalledASuccess)
{
    Distant(QStringLiteral("Bleu/a.ovg"), QByteArray(5000, 'a'));
    Distant(QStringLiteral("Bleu/b.ovg"), QByteArray(5000, 'b'));
    // A second server over the same folder, which stops sending after 1000 bytes, so both
    // 5000-byte files arrive short. Only the port setting is changed to reach it.
    ServeurFtpDeTest coupe(m_distant.path(), 1000);
    ASSERT_TRUE(coupe.Demarre()) << coupe.Erreur().toStdString();
    MiseAJourModelesGraphiques::SetPortFtp(coupe.Port());

    EXPECT_EQ(Executer(), Issue::Incomplet);
    EXPECT_EQ(m_suivi.etats.last(), QStringLiteral("Téléchargement incomplet : des fichiers n'ont pas pu être reçus"));
    EXPECT_FALSE(m_suivi.etats.contains(QStringLiteral("Téléchargement terminé avec succès")));
    EXPECT_EQ(m_suivi.fichiers, (QStringList{QStringLiteral("a.ovg"), QStringLiteral("b.ovg")}));
    // Hidden entries are listed too, so a partial file left under a hidden name would be noticed.
    EXPECT_EQ(QDir(Utilisateur(QStringLiteral("Bleu"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A listing whose sizes cannot be true: two files of the largest size, whose sum would wrap
// round, and one below 0. The total stops at the largest size, the update is still announced,
// the file below 0 is left alone, and the files that do not come as listed are not kept.
TEST_F(MiseAJourModelesTest, SizesAListingCannotHoldDoNotWrapRound)
{
    Distant(QStringLiteral("Bleu/a.ovg"), "A");
    Distant(QStringLiteral("Bleu/b.ovg"), "B");
    Distant(QStringLiteral("Bleu/c.ovg"), "C");
    Distant(QStringLiteral("Bleu/d.jpg"), "JPG");
    const int64_t plus = std::numeric_limits<int64_t>::max();
    // Set before menteur is started, so that it lists these sizes. The text has %1 twice and arg
    // fills in both; d.jpg is not named and keeps its true size.
    VariableDeTest tailles("ORVANE_FTP_TAILLES",
                           QStringLiteral(R"({"a.ovg": %1, "b.ovg": %1, "c.ovg": -5})").arg(plus));
    ServeurFtpDeTest menteur(m_distant.path());
    ASSERT_TRUE(menteur.Demarre()) << menteur.Erreur().toStdString();
    MiseAJourModelesGraphiques::SetPortFtp(menteur.Port());

    EXPECT_EQ(Executer(), Issue::Incomplet);
    EXPECT_EQ(m_modeles, 2);
    EXPECT_TRUE(m_suivi.etats.contains(QStringLiteral("Mise à jour disponible,2 modèles à télécharger...")));
    // The largest size twice would wrap to -2 in 64 bits; the maximum must stay at the largest
    // size.
    EXPECT_EQ(m_suivi.totalMaximum, plus);
    EXPECT_GE(m_suivi.dernierTotal, 0);
    QStringList fichiers = m_suivi.fichiers;
    fichiers.sort();
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("a.ovg"), QStringLiteral("b.ovg"), QStringLiteral("d.jpg")}));
    // Only d.jpg came with the size it was listed with. a.ovg holds 1 byte against the largest
    // size, so it is dropped although its content was sent.
    EXPECT_EQ(QDir(Utilisateur(QStringLiteral("Bleu"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("d.jpg")});
    EXPECT_EQ(lire(Utilisateur(QStringLiteral("Bleu/d.jpg"))), QByteArray("JPG"));
}
