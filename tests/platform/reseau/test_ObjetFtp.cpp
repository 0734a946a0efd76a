// The FTP client against a real server on 127.0.0.1 (pyftpdlib), in passive and active mode:
// folders, uploads, deletions and downloads.
#include "platform/reseau/ObjetFtp.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeursDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Content of a file, or the marker "<absent>" when it cannot be opened, so that a missing file is
// not mistaken for an empty one.
QByteArray lire(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

// Googletest builds a new fixture for each test, so each one starts with its own server, an empty
// remote folder and an empty local one.
class ObjetFtpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on against a
        // server that did not start.
        ASSERT_TRUE(m_serveur.Demarre()) << m_serveur.Erreur().toStdString();
    }

    // A client for the server's account, in passive or active mode.
    void Configurer(ObjetFtp& ftp, bool passif = true)
    {
        ftp.remotehost = QStringLiteral("127.0.0.1");
        ftp.remoteport = m_serveur.Port();
        ftp.username = ServeurFtpDeTest::Utilisateur;
        ftp.password = ServeurFtpDeTest::MotDePasse;
        // The mode travels as a text in service, converted from one of the two constants of the
        // client.
        ftp.service = QString::fromLatin1(passif ? ObjetFtp::ServicePassif : ObjetFtp::ServiceActif);
    }

    // Writes a file to send in the local folder and returns its path. The same name used again
    // replaces the content. The QFile is closed, and so flushed, when the function returns, before
    // the caller sends it.
    QString Local(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = m_local.filePath(nom);
        QFile fichier(chemin);
        fichier.open(QIODevice::WriteOnly);
        fichier.write(octets);
        return chemin;
    }

    // Keep this order: the server is built from the path of m_distant, so the folder must come
    // first. Destruction runs the other way, and the server goes before its folder is removed.
    QTemporaryDir m_distant;
    QTemporaryDir m_local;
    ServeurFtpDeTest m_serveur{m_distant.path()};
};

} // namespace

TEST_F(ObjetFtpTest, ConnectsWithTheAccountAndRefusesAnyOther)
{
    // Each row changes one thing from the good account, so a refusal has a single cause.
    struct Cas {
        const char* nom;
        QString hote;
        QString utilisateur;
        QString motDePasse;
        int32_t attendu;
    } const cas[] = {
        {"good account", QStringLiteral("127.0.0.1"), ServeurFtpDeTest::Utilisateur, ServeurFtpDeTest::MotDePasse, 0},
        {"wrong password", QStringLiteral("127.0.0.1"), ServeurFtpDeTest::Utilisateur, QStringLiteral("faux"),
         ObjetFtp::ErreurConnexion},
        {"unknown user", QStringLiteral("127.0.0.1"), QStringLiteral("autre"), ServeurFtpDeTest::MotDePasse,
         ObjetFtp::ErreurConnexion},
        {"empty host", QString(), ServeurFtpDeTest::Utilisateur, ServeurFtpDeTest::MotDePasse, ObjetFtp::ErreurConnexion},
    };
    for (const Cas& c : cas) {
        ObjetFtp ftp;
        Configurer(ftp);
        // Set after Configurer, which would otherwise overwrite the values of the row.
        ftp.remotehost = c.hote;
        ftp.username = c.utilisateur;
        ftp.password = c.motDePasse;
        EXPECT_EQ(ftp.Connecter(), c.attendu) << c.nom;
        EXPECT_EQ(ftp.Connecte(), c.attendu == 0) << c.nom;
        // A command succeeds exactly when the connection did; without one it returns false.
        EXPECT_EQ(ftp.SetDir(QStringLiteral("/")), c.attendu == 0) << c.nom;
    }

    // 70000 is above 65535, the highest TCP port. Cut to 16 bits it would become 4464, so the
    // client has to report an error and not try another port.
    for (const int port : {ServeursDeTest::PortLibre(), 70000}) {
        ObjetFtp ailleurs;
        Configurer(ailleurs);
        ailleurs.remoteport = port;
        EXPECT_EQ(ailleurs.Connecter(), ObjetFtp::ErreurConnexion) << port;
    }
}

TEST_F(ObjetFtpTest, WalksFoldersSendsAndDeletesFiles)
{
    for (const bool passif : {true, false}) {
        SCOPED_TRACE(passif ? "passive" : "active");
        // The second mode creates the same folders again, so the first one's must go.
        // removeRecursively also deletes the root the server shares, hence the mkpath that
        // follows.
        QDir(m_distant.path()).removeRecursively();
        QDir().mkpath(m_distant.path());
        ObjetFtp ftp;
        Configurer(ftp, passif);
        ASSERT_EQ(ftp.Connecter(), 0);
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/"));

        EXPECT_FALSE(ftp.SetDir(QStringLiteral("absent")));
        // A refused change of folder leaves the current one as it was.
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/"));
        EXPECT_TRUE(ftp.CreateDir(QStringLiteral("site web")));
        EXPECT_FALSE(ftp.CreateDir(QStringLiteral("site web"))); // already there
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("site web")));
        EXPECT_TRUE(ftp.CreateDir(QStringLiteral("mysql")));
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("mysql")));
        // The names were given relative to the current folder; the answer is the full path from
        // the root, with its space intact.
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/site web/mysql"));

        // 1000 bytes, a block and a part; an empty file gives an empty remote file.
        QByteArray octets;
        // The values run from 0 to 250 and start again, so byte 251 is 0 and byte 999 is 246. As
        // 251 does not divide the block size, a block shifted or sent twice would show in the
        // comparison.
        for (int i = 0; i < 1000; ++i)
            octets.append(static_cast<char>(i % 251));
        EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("a.bin"), octets), QStringLiteral("a.bin")));
        EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("vide"), {}), QStringLiteral("vide.txt")));
        // The local file does not exist, so there is nothing to send and the call returns false.
        EXPECT_FALSE(ftp.EnvoyerFichier(m_local.filePath(QStringLiteral("absent")), QStringLiteral("b.bin")));
        EXPECT_EQ(lire(m_distant.filePath(QStringLiteral("site web/mysql/a.bin"))), octets);
        // An empty array and not "<absent>": the remote file was created even though no byte was
        // sent.
        EXPECT_EQ(lire(m_distant.filePath(QStringLiteral("site web/mysql/vide.txt"))), QByteArray());

        ASSERT_TRUE(ftp.SetDir(QStringLiteral("..")));
        EXPECT_EQ(ftp.RepertoireCourant(), QStringLiteral("/site web"));
        // The path is relative to "/site web", one level above the file. The second deletion fails
        // because the first one worked.
        EXPECT_TRUE(ftp.SupprimerFichier(QStringLiteral("mysql/vide.txt")));
        EXPECT_FALSE(ftp.SupprimerFichier(QStringLiteral("mysql/vide.txt")));
        EXPECT_FALSE(QFile::exists(m_distant.filePath(QStringLiteral("site web/mysql/vide.txt"))));
        ftp.Deconnecter();
        // After Deconnecter the client does not reconnect by itself: the command just fails.
        EXPECT_FALSE(ftp.SetDir(QStringLiteral("/")));
    }
    // Each mode opened its data connections its own way.
    const QString journal = m_serveur.Journal();
    // The journal marks a received command with "<-". The extended or the older command will do in
    // either mode; read after the loop, the journal holds both passes.
    EXPECT_TRUE(journal.contains(QStringLiteral("<- EPSV")) || journal.contains(QStringLiteral("<- PASV")));
    EXPECT_TRUE(journal.contains(QStringLiteral("<- EPRT")) || journal.contains(QStringLiteral("<- PORT")));
    // The password was sent at each login, yet the journal must not hold it.
    EXPECT_FALSE(journal.contains(ServeurFtpDeTest::MotDePasse));
}

TEST_F(ObjetFtpTest, SendsAsciiWithTheServersLineEnds)
{
    ObjetFtp ftp;
    Configurer(ftp);
    ftp.TypeTransfert = ObjetFtp::TypeAscii;
    ASSERT_EQ(ftp.Connecter(), 0);
    EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("t.txt"), "a\r\nb\r\n"), QStringLiteral("t.txt")));
    // The type command is what is checked here, not the line ends of the stored file.
    EXPECT_TRUE(m_serveur.Journal().contains(QStringLiteral("<- TYPE A")));
}

TEST_F(ObjetFtpTest, RefusesNamesThatWouldAddCommands)
{
    ObjetFtp ftp;
    Configurer(ftp);
    ASSERT_EQ(ftp.Connecter(), 0);
    // The local file exists, so a failed upload below can only come from the remote name.
    Local(QStringLiteral("x"), "x");
    // A line end closes an FTP command, so "a\r\nDELE b" would be read as one command on "a"
    // followed by a deletion of "b". A lone line feed and an empty name are refused as well.
    for (const QString& nom : {QStringLiteral("a\r\nDELE b"), QStringLiteral("a\nRMD /"), QString()}) {
        EXPECT_FALSE(ftp.CreateDir(nom));
        EXPECT_FALSE(ftp.SupprimerFichier(nom));
        EXPECT_FALSE(ftp.SetDir(nom));
        EXPECT_FALSE(ftp.EnvoyerFichier(m_local.filePath(QStringLiteral("x")), nom));
    }
    // The refusal has to come before anything is sent: the second half of the name never reached
    // the server as a command.
    EXPECT_FALSE(m_serveur.Journal().contains(QStringLiteral("<- DELE b")));
}

namespace {

// 2048 bytes: two blocks of 1024, all byte values.
QByteArray octets2048()
{
    QByteArray octets;
    // 7 and 256 share no factor, so each run of 256 bytes holds every value once, in a mixed
    // order: i = 37 gives 259 % 256 = 3. Line-end bytes are among them, so a text conversion would
    // show.
    for (int i = 0; i < 2048; ++i)
        octets.append(static_cast<char>((i * 7) % 256));
    return octets;
}

// Writes a file, creating its folders and replacing earlier content; some tests use it for local
// files too. ASSERT_TRUE needs a void function and leaves only this helper, not the test that
// calls it.
void ecrireDistant(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

} // namespace

// The size asked in a folder ("%20" read as a space), then the file fetched whole into the local
// folder with its progress; nothing written for a missing file or a name outside the folder.
TEST_F(ObjetFtpTest, FetchesAFileOfTheSizeTheServerTells)
{
    const QByteArray octets = octets2048();
    ecrireDistant(m_distant.filePath(QStringLiteral("mes images/fleur.gif")), octets);
    ecrireDistant(m_distant.filePath(QStringLiteral("racine.gif")), "GIF89a");

    // A missing file or folder is told as size 0, not as a separate error; that size is then
    // passed on to the download.
    struct Cas {
        const char* nom;
        QString dossier;
        QString fichier;
        int64_t taille;
        QByteArray attendu; // "<absent>": no local file
    } const cas[] = {
        {"in a folder", QStringLiteral("mes%20images/"), QStringLiteral("fleur.gif"), 2048, octets},
        {"at the root", QString(), QStringLiteral("racine.gif"), 6, "GIF89a"},
        {"missing", QStringLiteral("mes%20images/"), QStringLiteral("absente.gif"), 0, "<absent>"},
        {"missing folder", QStringLiteral("ailleurs/"), QStringLiteral("fleur.gif"), 0, "<absent>"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir local;
        ObjetFtp ftp;
        Configurer(ftp);
        ASSERT_EQ(ftp.Connecter(), 0);
        // The order matters: the folder is given to this call alone, and the download below names
        // just the file, so it relies on where this one left the client.
        EXPECT_EQ(ftp.TailleFichier(c.dossier, c.fichier), c.taille);
        QList<int64_t> progres;
        const QString chemin = ftp.TelechargerFichier(c.fichier, c.taille, local.path(),
                                                      [&](int64_t recu, int64_t total) {
                                                          // The total given to the callback is the size passed
                                                          // in, the same at each step.
                                                          EXPECT_EQ(total, c.taille);
                                                          progres << recu;
                                                      });
        const bool present = c.attendu != "<absent>";
        EXPECT_EQ(chemin, present ? local.filePath(c.fichier) : QString());
        EXPECT_EQ(lire(local.filePath(c.fichier)), c.attendu);
        // Hidden files are counted too, so a temporary file left behind would fail the test.
        EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).size(), present ? 1 : 0);
        // With size 0 the callback is not called and the list stays empty; last() on an empty list
        // is not allowed.
        if (c.taille > 0)
            EXPECT_EQ(progres.last(), c.taille);
        // The callback gets the running total, not the size of each block, so the values cannot go
        // down.
        EXPECT_TRUE(std::is_sorted(progres.begin(), progres.end()));
    }
    // Downloads go in binary, whatever the type of the uploads.
    EXPECT_TRUE(m_serveur.Journal().contains(QStringLiteral("<- TYPE I")));

    // A name that would leave the local folder, or none, fetches nothing.
    ObjetFtp ftp;
    Configurer(ftp);
    ftp.TypeTransfert = ObjetFtp::TypeAscii;
    ASSERT_EQ(ftp.Connecter(), 0);
    QTemporaryDir local;
    // "mes images/fleur.gif" exists on the server with 2048 bytes, so its name alone explains the
    // refusal. The backslash counts as a separator too.
    for (const QString& nom : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("mes images/fleur.gif"),
                               QStringLiteral("..\\racine.gif")}) {
        EXPECT_EQ(ftp.TailleFichier(QString(), nom), 0) << nom.toStdString();
        // A size other than 0 is passed so that the refusal cannot come from the rule for empty
        // sizes.
        EXPECT_EQ(ftp.TelechargerFichier(nom, 2048, local.path()), QString()) << nom.toStdString();
    }
    EXPECT_TRUE(QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// A size of 0 fetches nothing: the local path when the remote file is there, empty or not, and
// no local file written nor an earlier one touched; empty when there is no such file.
TEST_F(ObjetFtpTest, ASizeOfZeroReadsAndWritesNothing)
{
    ecrireDistant(m_distant.filePath(QStringLiteral("fleur.gif")), octets2048());
    ecrireDistant(m_distant.filePath(QStringLiteral("vide.gif")), {});
    ecrireDistant(m_distant.filePath(QStringLiteral("garde.gif")), "distant");
    QDir(m_distant.path()).mkpath(QStringLiteral("dossier"));
    QTemporaryDir local;
    // An earlier local copy with other content: it must survive the call for the remote file of
    // the same name.
    ecrireDistant(local.filePath(QStringLiteral("garde.gif")), "local");

    // The expected result is whether a file of that name is on the server: its size plays no part,
    // and a folder does not count as a file.
    struct Cas {
        const char* fichier;
        bool trouve;
    } const cas[] = {
        {"fleur.gif", true}, {"vide.gif", true}, {"garde.gif", true}, {"absente.gif", false}, {"dossier", false},
    };
    ObjetFtp ftp;
    Configurer(ftp);
    ASSERT_EQ(ftp.Connecter(), 0);
    // The journal keeps growing, so its length now marks where the lines of this test begin.
    const qsizetype debut = m_serveur.Journal().size();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        const QString nom = QString::fromLatin1(c.fichier);
        bool progres = false;
        EXPECT_EQ(ftp.TelechargerFichier(nom, 0, local.path(), [&](int64_t, int64_t) { progres = true; }),
                  c.trouve ? local.filePath(nom) : QString());
        EXPECT_FALSE(progres);
    }
    // The path returned for fleur.gif and vide.gif names files that were not created; garde.gif is
    // the one written above.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("garde.gif")});
    EXPECT_EQ(lire(local.filePath(QStringLiteral("garde.gif"))), "local");
    // No download command was sent at all: the presence of the file was found out some other way.
    EXPECT_FALSE(m_serveur.Journal().mid(debut).contains(QStringLiteral("RETR")));
    // The connection still serves a download after.
    const QString fleur = local.filePath(QStringLiteral("fleur.gif"));
    EXPECT_EQ(ftp.TelechargerFichier(QStringLiteral("fleur.gif"), 2048, local.path()), fleur);
    EXPECT_EQ(lire(fleur), octets2048());
}

// A file is kept only when all its bytes came: neither a file that changed size since it was
// asked nor a broken transfer leaves a file, and an earlier copy stays as it was.
TEST_F(ObjetFtpTest, KeepsNoFileOfATransferCutShort)
{
    const QByteArray octets = octets2048();
    ecrireDistant(m_distant.filePath(QStringLiteral("fleur.gif")), octets);
    QTemporaryDir local;
    // The earlier copy that each failed download below must leave alone.
    ecrireDistant(local.filePath(QStringLiteral("fleur.gif")), "ancienne");

    // The file is shorter, then longer, than the size told.
    for (const QByteArray& autre : {octets.left(1500), QByteArray(octets + octets)}) {
        ObjetFtp ftp;
        Configurer(ftp);
        ASSERT_EQ(ftp.Connecter(), 0);
        const int64_t taille = ftp.TailleFichier(QString(), QStringLiteral("fleur.gif"));
        EXPECT_EQ(taille, 2048);
        // The remote file changes between the size being told and the download: 1500 bytes, then
        // 4096, where 2048 are expected.
        ecrireDistant(m_distant.filePath(QStringLiteral("fleur.gif")), autre);
        EXPECT_EQ(ftp.TelechargerFichier(QStringLiteral("fleur.gif"), taille, local.path()), QString());
        // Put back so that the next round, and the cut transfer after the loop, are told 2048
        // again.
        ecrireDistant(m_distant.filePath(QStringLiteral("fleur.gif")), octets);
    }

    // The data connection closes after 1000 bytes.
    ServeurFtpDeTest coupe(m_distant.path(), 1000);
    ASSERT_TRUE(coupe.Demarre()) << coupe.Erreur().toStdString();
    ObjetFtp ftp;
    Configurer(ftp);
    // This second server shares the remote folder; only the port sends the client to it instead of
    // the fixture's.
    ftp.remoteport = coupe.Port();
    ASSERT_EQ(ftp.Connecter(), 0);
    const int64_t taille = ftp.TailleFichier(QString(), QStringLiteral("fleur.gif"));
    ASSERT_EQ(taille, 2048);
    int64_t recu = 0;
    EXPECT_EQ(ftp.TelechargerFichier(QStringLiteral("fleur.gif"), taille, local.path(),
                                     [&](int64_t octetsRecus, int64_t) { recu = octetsRecus; }),
              QString());
    // The callback saw the 1000 bytes arrive, so the transfer did start; the empty path comes from
    // 1000 being less than 2048.
    EXPECT_EQ(recu, 1000);

    EXPECT_EQ(lire(local.filePath(QStringLiteral("fleur.gif"))), QByteArray("ancienne"));
    // A partial file under another name, hidden or not, would appear in this list.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fleur.gif")});
}

// ASCII is for text: a picture sent while the ASCII type is chosen keeps every byte, its line-end
// bytes included, while a page goes in the ASCII type.
TEST_F(ObjetFtpTest, SendsPicturesInBinaryWhateverTheTypeChosen)
{
    // The length is given because the text holds zero bytes, at which a plain C string would stop.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Six bytes 300 times make 1800, 1816 with the header, so the data spans more than one block
    // of 1024. Line ends in both orders would be altered by an ASCII transfer.
    png += QByteArray("\r\n\n\r\0\xff", 6).repeated(300);
    const QString page = Local(QStringLiteral("index.html"), "<p>a</p>\r\n");
    ObjetFtp ftp;
    Configurer(ftp);
    ftp.TypeTransfert = ObjetFtp::TypeAscii;
    ASSERT_EQ(ftp.Connecter(), 0);
    // The local file is called "source" each time, so the remote name is what varies: upper case
    // counts as lower case, and a name without extension goes in binary.
    for (const char* nom : {"image.png", "IMAGE.PNG", "archive.zip", "sans_extension"}) {
        m_serveur.Journal();
        // Marks the start of this upload in the journal, so that the commands of earlier ones are
        // not searched.
        const qsizetype debut = m_serveur.Journal().size();
        ASSERT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("source"), png), QString::fromLatin1(nom)));
        EXPECT_EQ(lire(m_distant.filePath(QString::fromLatin1(nom))), png) << nom;
        EXPECT_FALSE(m_serveur.Journal().mid(debut).contains(QStringLiteral("<- TYPE A"))) << nom;
    }
    const qsizetype debut = m_serveur.Journal().size();
    ASSERT_TRUE(ftp.EnvoyerFichier(page, QStringLiteral("index.html")));
    EXPECT_TRUE(m_serveur.Journal().mid(debut).contains(QStringLiteral("<- TYPE A")));
}

// A file sent under a temporary name takes its own name, over an earlier copy, also on a server
// that refuses to rename over a file; a missing file renames nothing. There, a copy that a break
// left aside while its file was missing stays until the new file holds the name.
TEST_F(ObjetFtpTest, RenamesAFileOverAnother)
{
    // The first pass uses a server that renames over a file, the second one that refuses to, so
    // the client has to move the old file aside first.
    for (const QStringList& pannes : {QStringList(), QStringList{QStringLiteral("--sans-remplacement")}}) {
        SCOPED_TRACE(pannes.join(' ').toStdString());
        // Both servers use the same remote folder, so the files of the first pass must go before
        // the second.
        QDir(m_distant.filePath(QStringLiteral("site"))).removeRecursively();
        ServeurFtpDeTest serveur(m_distant.path(), pannes);
        ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
        ecrireDistant(m_distant.filePath(QStringLiteral("site/page.html")), "ancienne");
        ObjetFtp ftp;
        Configurer(ftp);
        ftp.remoteport = serveur.Port();
        ASSERT_EQ(ftp.Connecter(), 0);
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("site")));
        ASSERT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("p"), "nouvelle"), QStringLiteral("page.html.envoi")));
        EXPECT_TRUE(ftp.Renommer(QStringLiteral("page.html.envoi"), QStringLiteral("page.html")));
        EXPECT_EQ(lire(m_distant.filePath(QStringLiteral("site/page.html"))), QByteArray("nouvelle"));
        // Neither the temporary name nor a copy moved aside is left once the rename is done.
        EXPECT_EQ(QDir(m_distant.filePath(QStringLiteral("site"))).entryList(QDir::Files),
                  QStringList{QStringLiteral("page.html")});

        // The source does not exist, and the target must still be in place: a failed rename may
        // not cost the file it was to replace.
        EXPECT_FALSE(ftp.Renommer(QStringLiteral("absent.html"), QStringLiteral("page.html")));
        EXPECT_EQ(lire(m_distant.filePath(QStringLiteral("site/page.html"))), QByteArray("nouvelle"));
        EXPECT_FALSE(ftp.Renommer(QStringLiteral("page.html"), QStringLiteral("a\r\nDELE page.html")));
        EXPECT_TRUE(QFile::exists(m_distant.filePath(QStringLiteral("site/page.html"))));

        // Recreates by hand the state after a break: the old file lies under its set-aside name
        // and page.html is missing.
        ASSERT_TRUE(QFile::rename(m_distant.filePath(QStringLiteral("site/page.html")),
                                  m_distant.filePath(QStringLiteral("site/") + ObjetFtp::NomDeCote(QStringLiteral("page.html")))));
        // With a fourth argument the upload goes to the temporary name, then takes the final one
        // in the same call.
        ASSERT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("p"), "troisième"), QStringLiteral("page.html.envoi"),
                                       {}, QStringLiteral("page.html")));
        EXPECT_EQ(lire(m_distant.filePath(QStringLiteral("site/page.html"))), QByteArray("troisième"));
    }
    // The mark goes before the extension, so the set-aside file is still a .php. The single dot of
    // ".htaccess" is at the front and does not begin an extension, so there the mark goes at the
    // end.
    EXPECT_EQ(ObjetFtp::NomDeCote(QStringLiteral("config_db.php")), QStringLiteral("config_db.ovxancien.php"));
    EXPECT_EQ(ObjetFtp::NomDeCote(QStringLiteral(".htaccess")), QStringLiteral(".htaccess.ovxancien"));
}

TEST_F(ObjetFtpTest, ListsTheCurrentFolderInBothModes)
{
    QDir(m_distant.path()).mkpath(QStringLiteral("Bleu/Profond"));
    QFile fichier(m_distant.filePath(QStringLiteral("Bleu/a b.ovg")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(QByteArray(1234, 'x'));
    // Closed before the listing, so that the 1234 bytes are on disk when the server reads the
    // size.
    fichier.close();
    for (const bool passif : {true, false}) {
        SCOPED_TRACE(passif ? "passive" : "active");
        ObjetFtp ftp;
        Configurer(ftp, passif);
        ASSERT_EQ(ftp.Connecter(), 0);
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("Bleu")));
        // Starts as false, so ListerDossier itself has to set it to true.
        bool ok = false;
        QList<ObjetFtp::Entree> entrees = ftp.ListerDossier(&ok);
        ASSERT_TRUE(ok);
        // The order of a listing is not relied on. The comparison goes by character code, where
        // capitals come first: "Profond" before "a b.ovg".
        std::sort(entrees.begin(), entrees.end(),
                  [](const ObjetFtp::Entree& a, const ObjetFtp::Entree& b) { return a.nom < b.nom; });
        // Just the folder and the file: the entries "." and ".." do not appear.
        ASSERT_EQ(entrees.size(), 2);
        EXPECT_EQ(entrees[0].nom, QStringLiteral("Profond"));
        EXPECT_TRUE(entrees[0].dossier);
        EXPECT_EQ(entrees[1].nom, QStringLiteral("a b.ovg"));
        EXPECT_FALSE(entrees[1].dossier);
        EXPECT_EQ(entrees[1].taille, 1234);
    }
    ObjetFtp horsLigne;
    bool ok = true;
    EXPECT_TRUE(horsLigne.ListerDossier(&ok).isEmpty());
    // An empty list alone could mean an empty folder; the flag, true before the call, tells the
    // failure apart.
    EXPECT_FALSE(ok);
}

// A server that lists only a folder's first names: a file the listing leaves out still steps aside
// for its successor where the server refuses to rename over a file; and where nothing may be
// replaced, the file of that name stays, listed or not, while a free name takes the new file.
TEST_F(ObjetFtpTest, ReplacesOrKeepsAFileTheListingLeavesOut)
{
    // Both servers cut their listings to two names; the second one also refuses to rename over a
    // file.
    for (const QStringList& pannes : {QStringList{QStringLiteral("--liste-max"), QStringLiteral("2")},
                                      QStringList{QStringLiteral("--liste-max"), QStringLiteral("2"),
                                                  QStringLiteral("--sans-remplacement")}}) {
        SCOPED_TRACE(pannes.join(' ').toStdString());
        const QString site = m_distant.filePath(QStringLiteral("site"));
        QDir(site).removeRecursively();
        // zz.html and the picture written next sort after the first two names, which puts them
        // beyond the cut.
        for (const char* nom : {"a.html", "b.html", "zz.html"})
            ecrireDistant(site + QLatin1Char('/') + QLatin1String(nom), "ancienne");
        ecrireDistant(site + QStringLiteral("/zz_morbier4.png"), "visiteur");
        ServeurFtpDeTest serveur(m_distant.path(), pannes);
        ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
        ObjetFtp ftp;
        Configurer(ftp);
        ftp.remoteport = serveur.Port();
        ASSERT_EQ(ftp.Connecter(), 0);
        ASSERT_TRUE(ftp.SetDir(QStringLiteral("site")));
        // Confirms the setup: if zz.html were listed here, the rest would not test what it is
        // meant to.
        ASSERT_EQ(ftp.ListerNoms(), (QStringList{"a.html", "b.html"}));

        // The client cannot conclude from the listing that zz.html is absent. Without the last
        // argument replacing is allowed, so the new file takes the name on both servers.
        EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("p"), "nouvelle"), QStringLiteral("zz.envoi.html"), {},
                                       QStringLiteral("zz.html")))
            << ftp.DernierRefus().toStdString();
        EXPECT_EQ(lire(site + QStringLiteral("/zz.html")), QByteArray("nouvelle"));

        // The last argument, false, forbids replacing: the call fails and the file already there
        // keeps its content, although no listing shows it.
        EXPECT_FALSE(ftp.EnvoyerFichier(Local(QStringLiteral("p"), "studio"), QStringLiteral("zz_morbier4.envoi.png"), {},
                                        QStringLiteral("zz_morbier4.png"), false));
        EXPECT_EQ(lire(site + QStringLiteral("/zz_morbier4.png")), QByteArray("visiteur"));
        EXPECT_TRUE(ftp.EnvoyerFichier(Local(QStringLiteral("p"), "studio"), QStringLiteral("zz_morbier4_1.envoi.png"), {},
                                       QStringLiteral("zz_morbier4_1.png"), false));
        EXPECT_EQ(lire(site + QStringLiteral("/zz_morbier4_1.png")), QByteArray("studio"));
        // The result is not checked: a refused upload may or may not leave its temporary file, and
        // the exact list below needs it gone.
        ftp.SupprimerFichier(QStringLiteral("zz_morbier4.envoi.png"));
        // The full list, read from disk and not through the server, shows that no temporary or
        // set-aside name is left.
        EXPECT_EQ(QDir(site).entryList(QDir::Files, QDir::Name),
                  (QStringList{"a.html", "b.html", "zz.html", "zz_morbier4.png", "zz_morbier4_1.png"}));
    }
}
