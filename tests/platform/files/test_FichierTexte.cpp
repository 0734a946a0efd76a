/*
 * Checks how text becomes Windows-1252 bytes and back, how it is split into lines, and how files
 * are replaced whole, moved or refused. The conversion tests work in memory; the others share a
 * fixture with a new temporary folder for each test, so no file passes from one to the next. Inode
 * numbers serve as evidence: a changed number means that a new file took the name, an unchanged
 * one that the file was left alone or moved. Failures are judged by the number and text of the
 * Erreur thrown.
 */
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/Fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FichierTexteTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    QByteArray bytesOf(const QString& name) const { return OctetsDe(path(name)); }
    void writeBytes(const QString& name, const QByteArray& bytes) const { EcrireOctets(path(name), bytes); }

    // Deleted with its contents when the fixture is destroyed, at the end of each test.
    QTemporaryDir dir;
};

TEST(Windows1252Test, CharactersBecomeTheirCodePageBytes)
{
    const struct {
        QString texte;
        QByteArray octets;
    } cas[] = {
        {QStringLiteral("é"), QByteArray("\xE9")},
        {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("Œuvre ’ “x” …"), QByteArray("\x8Cuvre \x92 \x93x\x94 \x85")},
        {QStringLiteral("a\r\nb"), QByteArray("a\r\nb")},
        {QStringLiteral("ł"), QByteArray("?")}, // not in the code page
        {QStringLiteral("x😀y"), QByteArray("x?y")}, // one character outside the BMP, one '?'
    };
    for (const auto& c : cas) {
        EXPECT_EQ(FichierTexte::Encoder(c.texte), c.octets) << qPrintable(c.texte);
        // A '?' in the expected bytes marks a character lost in encoding, so that text cannot be
        // got back; the other cases must make the round trip.
        if (!c.octets.contains('?')) {
            EXPECT_EQ(FichierTexte::Decoder(c.octets), c.texte);
        }
    }
}

TEST(Windows1252Test, EveryByteReadsAndWritesBackUnchanged)
{
    // Windows-1252 gives no character to five bytes: 81, 8D, 8F, 90 and 9D in hexadecimal.
    // Decoding must still turn them into something that encodes back to the same byte, or a file
    // read and saved would change.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(FichierTexte::Encoder(FichierTexte::Decoder(all)), all);
}

TEST(LignesTest, CrLfLfAndCrEachEndALine)
{
    // A line end closes a line and does not open another: "a\rb\r" gives two lines, not three, and
    // an empty text none. CR LF counts as one end but LF CR as two, so "a\n\rb" has an empty line
    // in its middle.
    const struct {
        QString texte;
        QStringList lignes;
    } cas[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"  \r\n", {"  "}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FichierTexte::Lignes(c.texte), c.lignes) << qPrintable(c.texte);
}

TEST_F(FichierTexteTest, WritesExactWindows1252Bytes)
{
    FichierTexte::Ecrire(path("prix.txt"), QStringLiteral("Prix : 5 €\r\nÉté\r\n"));
    // The raw bytes are compared before reading back, since an encoding error made the same way in
    // both directions would cancel out in Lire. The euro sign is one byte here, where UTF-8 takes
    // three.
    EXPECT_EQ(bytesOf("prix.txt"), QByteArray("Prix : 5 \x80\r\n\xC9t\xE9\r\n"));
    EXPECT_EQ(FichierTexte::Lire(path("prix.txt")), QStringLiteral("Prix : 5 €\r\nÉté\r\n"));
    EXPECT_EQ(FichierTexte::LireLignes(path("prix.txt")), QStringList({"Prix : 5 €", "Été"}));
}

TEST_F(FichierTexteTest, ReplacesTheFileWholeThroughARename)
{
    writeBytes("projet.txt", "ancien contenu");
    // A second name for the same file shows whether the file was rewritten in place.
    ASSERT_EQ(::link(qPrintable(path("projet.txt")), qPrintable(path("lien.txt"))), 0);
    struct stat before {};
    ASSERT_EQ(::stat(qPrintable(path("projet.txt")), &before), 0);

    FichierTexte::Ecrire(path("projet.txt"), QStringLiteral("nouveau"));

    struct stat after {};
    ASSERT_EQ(::stat(qPrintable(path("projet.txt")), &after), 0);
    EXPECT_EQ(bytesOf("projet.txt"), "nouveau");
    // A new file took the name: the old one was never truncated and rewritten in place.
    EXPECT_NE(before.st_ino, after.st_ino);
    // The second name still leads to the old inode and its old bytes; a rewrite in place would
    // show "nouveau" here too.
    EXPECT_EQ(bytesOf("lien.txt"), "ancien contenu");
    // Hidden files are listed as well, so that a temporary file left behind shows even if its name
    // begins with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"lien.txt", "projet.txt"}));
}

TEST_F(FichierTexteTest, EcrireSiDifferentLeavesAFileHoldingTheSameBytesUntouched)
{
    // Tells which file stands behind a name; a failed stat gives 0.
    const auto inode = [this](const char* nom) {
        struct stat etat {};
        return ::stat(qPrintable(path(nom)), &etat) == 0 ? etat.st_ino : ino_t(0);
    };
    writeBytes("styles.css", "p { color: #CC6600; }");
    const ino_t avant = inode("styles.css");

    FichierTexte::EcrireSiDifferent(path("styles.css"), QStringLiteral("p { color: #CC6600; }"));
    EXPECT_EQ(inode("styles.css"), avant) << "the same text was written again";

    // One digit changes and the length does not, so comparing sizes alone would miss it.
    FichierTexte::EcrireSiDifferent(path("styles.css"), QStringLiteral("p { color: #CC6601; }"));
    EXPECT_NE(inode("styles.css"), avant);
    EXPECT_EQ(bytesOf("styles.css"), "p { color: #CC6601; }");

    // With no former file to compare, the text is simply written, in the same encoding.
    FichierTexte::EcrireSiDifferent(path("nouveau.css"), QStringLiteral("é"));
    EXPECT_EQ(bytesOf("nouveau.css"), "\xE9");
}

TEST_F(FichierTexteTest, RemplacerTakesTheNameEvenOfAReadOnlyFileAndLeavesNoTemporary)
{
    writeBytes("image.png", "ancien");
    QFile::setPermissions(path("image.png"), QFile::ReadOwner);
    // A rename needs write permission on the folder, not on the file it replaces, so the read-only
    // target does not stop it.
    FichierTexte::Remplacer(path("image.png"), "nouveau");
    EXPECT_EQ(bytesOf("image.png"), "nouveau");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"image.png"}));
    FichierTexte::SynchroniserDossier(dir.path());
    try {
        FichierTexte::Remplacer(path("absent/image.png"), "x");
        ADD_FAILURE() << "no error";
    } catch (const Erreur& e) {
        // The missing folder gives 75 here, where Ecrire gives 76 for the same cause; the message
        // names the target asked for, not a temporary file.
        EXPECT_EQ(e.Number(), 75);
        EXPECT_EQ(e.Description(), QStringLiteral("Erreur d'accès au chemin/fichier : ") + path("absent/image.png"));
    }
}

TEST_F(FichierTexteTest, PrivateFilesAreReadableByTheUserOnly)
{
    writeBytes("secret.txt", "ancien");
    QFile::setPermissions(path("secret.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // One file exists with read rights for group and others, the second is new: private access
    // must give 0600 to both, not carry over the rights of the file replaced.
    FichierTexte::Ecrire(path("secret.txt"), QStringLiteral("x"), FichierTexte::Acces::Prive);
    FichierTexte::Ecrire(path("nouveau.txt"), QStringLiteral("x"), FichierTexte::Acces::Prive);
    for (const char* name : {"secret.txt", "nouveau.txt"})
        EXPECT_EQ(ModeDe(path(QString::fromLatin1(name))), 0600u) << name;
}

// A move takes the file itself (its inode) over the destination in one rename, making a missing
// folder; a source that is not there leaves the destination as it was.
TEST_F(FichierTexteTest, DeplacerSurMovesTheFileItselfOverTheDestination)
{
    const auto inode = [this](const QString& nom) {
        struct stat etat {};
        return ::stat(qPrintable(path(nom)), &etat) == 0 ? etat.st_ino : ino_t(0);
    };
    for (const char* dossier : {"envoye", "boite"})
        QDir(dir.path()).mkdir(QLatin1String(dossier));
    writeBytes("envoye/ancien.html", "copie d'avant");
    // The first case replaces a file, the second needs the folder envoye/pages, which does not
    // exist yet. The source is written again for each, as the move before took it away.
    const struct {
        const char* source;
        const char* destination;
    } cas[] = {{"boite/page.html", "envoye/ancien.html"}, {"boite/page.html", "envoye/pages/neuf.html"}};
    for (const auto& c : cas) {
        writeBytes(c.source, "page envoyée");
        const ino_t avant = inode(c.source);
        EXPECT_TRUE(FichierTexte::DeplacerSur(path(c.source), path(c.destination))) << c.destination;
        EXPECT_FALSE(QFile::exists(path(c.source)));
        EXPECT_EQ(bytesOf(c.destination), "page envoyée");
        EXPECT_EQ(inode(c.destination), avant) << c.destination;
    }
    EXPECT_FALSE(FichierTexte::DeplacerSur(path("boite/absente.html"), path("envoye/ancien.html")));
    // Here the destination's folder is missing too. It must not be made for a move that cannot
    // take place.
    EXPECT_FALSE(FichierTexte::DeplacerSur(path("boite/absente.html"), path("autre/absente.html")));
    EXPECT_EQ(bytesOf("envoye/ancien.html"), "page envoyée");
    EXPECT_FALSE(QFileInfo::exists(path("autre")));
}

TEST_F(FichierTexteTest, FailuresRaiseTheirNumberWithThePath)
{
    QDir(dir.path()).mkdir(QStringLiteral("dossier"));
    // 53 is a missing file in a folder that exists, 76 a missing folder, 75 a path that is itself
    // a folder. Writing has no case for 53, since a missing file is then created.
    const struct {
        QString chemin;
        bool ecriture;
        long numero;
    } cas[] = {
        {path("absent.txt"), false, 53},
        {path("absent/fichier.txt"), false, 76},
        {path("dossier"), false, 75},
        {path("absent/fichier.txt"), true, 76},
        {path("dossier"), true, 75},
    };
    for (const auto& c : cas) {
        try {
            if (c.ecriture)
                FichierTexte::Ecrire(c.chemin, QStringLiteral("x"));
            else
                FichierTexte::Lire(c.chemin);
            ADD_FAILURE() << "no error for " << qPrintable(c.chemin);
        } catch (const Erreur& e) {
            EXPECT_EQ(e.Number(), c.numero) << qPrintable(c.chemin);
            EXPECT_TRUE(e.Description().contains(c.chemin)) << qPrintable(e.Description());
        }
    }
    // The table has already shown that this read throws; only the exact wording is left to check.
    try {
        FichierTexte::Lire(path("dossier"));
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Description(), QStringLiteral("Erreur d'accès au chemin/fichier : ") + path("dossier"));
    }
}

} // namespace
