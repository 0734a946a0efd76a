/*
 * Checks the encryption of stored texts under a key that belongs to one user, and the hashing of
 * passwords. The key is a file in the configuration folder, so a test plays another user by
 * pointing the environment at another folder. The prefix "ovx1:" tells encrypted texts from clear
 * ones. A text that cannot be opened comes back empty with its flag false, while a damaged key
 * file throws an Erreur.
 */
#include "platform/base/Erreur.h"
#include "platform/files/Secrets.h"
#include "tests/support/Fichiers.h"
#include "tests/support/DossierDeTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SecretsTest : public ::testing::Test
{
protected:
    // Only the environment changes: the next call to Secrets has to look for its key in the new
    // folder.
    static void useConfig(const QString& dossier) { qputenv(DossierDeTest::Config, dossier.toUtf8()); }

    DossierDeTest config{DossierDeTest::Config};
};

TEST_F(SecretsTest, EncryptedTextsComeBackAndHideTheClearText)
{
    // The samples hold characters that Windows-1252 lacks, a comma, a line end and a long run of
    // one letter; the stored form must stay on one line whatever the text contains.
    const QString cas[] = {
        QStringLiteral("tulce"),
        QStringLiteral("mot de passe é€ ł 😀"),
        QStringLiteral("a,b\r\nc"),
        QString(300, QLatin1Char('x')),
    };
    for (const QString& clair : cas) {
        const QString stocke = Secrets::Chiffrer(clair);
        EXPECT_TRUE(stocke.startsWith(QStringLiteral("ovx1:"))) << qPrintable(stocke);
        EXPECT_FALSE(stocke.contains(clair));
        EXPECT_FALSE(stocke.contains(QLatin1Char('\n')));
        EXPECT_NE(Secrets::Chiffrer(clair), stocke); // a fresh nonce each time
        // Starts at the opposite of the value expected, so that a call which left it alone would
        // fail the check.
        bool ok = false;
        EXPECT_EQ(Secrets::Dechiffrer(stocke, &ok), clair);
        EXPECT_TRUE(ok);
    }
}

TEST_F(SecretsTest, EmptyAndClearTextsPassThrough)
{
    EXPECT_EQ(Secrets::Chiffrer(QString()), QString());
    bool ok = false;
    // Without the prefix a text counts as clear and is returned as it is, with success, so values
    // stored unencrypted can still be read.
    EXPECT_EQ(Secrets::Dechiffrer(QStringLiteral("ancien en clair"), &ok), "ancien en clair");
    EXPECT_TRUE(ok);
}

TEST_F(SecretsTest, AnotherUsersKeyOrADamagedTextOpensNothing)
{
    const QString stocke = Secrets::Chiffrer(QStringLiteral("secret"));
    QString damaged = stocke;
    // The prefix takes five characters, so index 20 is the base64 character at offset 15: six bits
    // each, it holds bits 90 to 95, in byte 11 of the data. Choosing between A and B makes sure
    // the character really changes.
    damaged[20] = damaged.at(20) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A'); // inside the nonce
    // The other cases are text that is not base64, three bytes, too few to hold a nonce, and
    // nothing after the prefix.
    const QString cas[] = {damaged, QStringLiteral("ovx1:pas du base64 !"), QStringLiteral("ovx1:AAAA"), QStringLiteral("ovx1:")};
    for (const QString& texte : cas) {
        bool ok = true;
        EXPECT_EQ(Secrets::Dechiffrer(texte, &ok), QString()) << qPrintable(texte);
        EXPECT_FALSE(ok) << qPrintable(texte);
    }

    QTemporaryDir otherUser;
    useConfig(otherUser.path());
    bool ok = true;
    EXPECT_EQ(Secrets::Dechiffrer(stocke, &ok), QString());
    EXPECT_FALSE(ok);

    // Back in the first folder the text opens again: the failed attempt neither spoiled the first
    // key nor left another in use.
    useConfig(config.path());
    EXPECT_EQ(Secrets::Dechiffrer(stocke, &ok), "secret");
    EXPECT_TRUE(ok);
}

TEST_F(SecretsTest, TheKeyIsMadeOnceAndPrivate)
{
    const QString stocke = Secrets::Chiffrer(QStringLiteral("x"));
    const QString keyFile = config.path() + QStringLiteral("/Orvane Studio/secrets.key");
    EXPECT_EQ(Secrets::FichierCle(), keyFile);
    QFile file(keyFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray key = file.readAll();
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(ModeDe(keyFile), 0600u);
    Secrets::Chiffrer(QStringLiteral("y"));
    file.seek(0);
    EXPECT_EQ(file.readAll(), key);
    EXPECT_EQ(QDir(config.path() + QStringLiteral("/Orvane Studio")).entryList(QDir::Files), QStringList({"secrets.key"}));
}

TEST_F(SecretsTest, ADamagedKeyIsReportedAndNotReplaced)
{
    QTemporaryDir damaged;
    QDir(damaged.path()).mkpath(QStringLiteral("Orvane Studio"));
    const QString keyFile = damaged.path() + QStringLiteral("/Orvane Studio/secrets.key");
    QFile file(keyFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Five bytes, where a key has 32.
    file.write("court");
    file.close();
    useConfig(damaged.path());
    try {
        Secrets::Chiffrer(QStringLiteral("x"));
        ADD_FAILURE() << "no error for a damaged key";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 75);
        EXPECT_TRUE(e.Description().contains(keyFile));
    }
    // A new key written over the bad one would end any chance of restoring it, and with it the
    // texts it encrypted; the file must keep its bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "court");
}

TEST_F(SecretsTest, PasswordHashesAreArgon2idAndVerify)
{
    // In the prefix checked below, m is the memory in KiB (19456 is 19 MiB), t the number of
    // passes and p the parallel lanes.
    const QString hache = Secrets::HacherMotDePasse(QStringLiteral("motdepasse é"));
    // A cost that a small host bears for a burst of logins.
    EXPECT_TRUE(hache.startsWith(QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$"))) << qPrintable(hache);
    EXPECT_FALSE(hache.contains(QStringLiteral("motdepasse")));
    EXPECT_NE(Secrets::HacherMotDePasse(QStringLiteral("motdepasse é")), hache); // salted
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("motdepasse é"), hache));
    EXPECT_FALSE(Secrets::VerifierMotDePasse(QStringLiteral("motdepasse e"), hache));
    // A clear password stored in place of a hash does not match even itself, and two empty texts
    // do not match either.
    EXPECT_FALSE(Secrets::VerifierMotDePasse(QStringLiteral("motdepasse é"), QStringLiteral("motdepasse é")));
    EXPECT_FALSE(Secrets::VerifierMotDePasse(QString(), QString()));
    // A hash made at the former cost still verifies.
    const QString ancien = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$cS5hQ2o5OTdwRDhPTFE5Sw$"
                                          "4ZPpkOXZiwgY3rVjFu9An9ocIXlvUFs9LmAQdpSE1PU");
    // The cost and the salt are read from the hash itself, here 64 MiB, so a new cost for new
    // hashes leaves the stored ones usable.
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("ancien é"), ancien));
    EXPECT_FALSE(Secrets::VerifierMotDePasse(QStringLiteral("ancien e"), ancien));
}

} // namespace
