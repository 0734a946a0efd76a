// Templates kept in memory must never hide a change: a file rewritten, in place or through a
// rename, even with its size and modification time given back, is read anew, as is one rewritten
// within the same second; errors are FichierTexte's.
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/TextesEnMemoire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

namespace {

class TextesEnMemoireTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // Rewrites the file's bytes in place (same inode), then gives it that modification time.
    void ecrireEnPlace(const QString& chemin, const QByteArray& octets, time_t date) const
    {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_EQ(fichier.write(octets), octets.size());
        fichier.close();
        const struct timespec dates[2] = {{date, 0}, {date, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), dates, 0), 0);
    }

    QTemporaryDir dir;
};

TEST_F(TextesEnMemoireTest, AChangedFileIsReadAgainEvenWithItsSizeAndDate)
{
    const QString chemin = path("modele.sps");
    const time_t ancienne = time(nullptr) - 60;
    ecrireEnPlace(chemin, "<NUMFORM> \xe9t\xe9", ancienne);
    EXPECT_EQ(TextesEnMemoire::Lire(chemin), QStringLiteral("<NUMFORM> été"));
    EXPECT_EQ(TextesEnMemoire::Lire(chemin), QStringLiteral("<NUMFORM> été"));
    // The same size and modification time.
    ecrireEnPlace(chemin, "<NUMFORM> hiv", ancienne);
    EXPECT_EQ(TextesEnMemoire::Lire(chemin), QStringLiteral("<NUMFORM> hiv"));
    // Replaced through a rename, as the program writes files.
    FichierTexte::Ecrire(chemin, QStringLiteral("<NUMFORM> printemps"));
    EXPECT_EQ(TextesEnMemoire::Lire(chemin), QStringLiteral("<NUMFORM> printemps"));
    // Just written, then rewritten within the same second: the first reading was not kept.
    const time_t maintenant = time(nullptr);
    ecrireEnPlace(chemin, "<NUMFORM> automne!", maintenant);
    EXPECT_EQ(TextesEnMemoire::Lire(chemin), QStringLiteral("<NUMFORM> automne!"));
    ecrireEnPlace(chemin, "<NUMFORM> automne?", maintenant);
    EXPECT_EQ(TextesEnMemoire::Lire(chemin), QStringLiteral("<NUMFORM> automne?"));
}

TEST_F(TextesEnMemoireTest, FailuresAreThoseOfFichierTexte)
{
    QDir(dir.path()).mkdir(QStringLiteral("dossier"));
    for (const auto& [chemin, numero] : {std::pair{path("absent.sps"), 53L}, std::pair{path("dossier"), 75L}}) {
        try {
            TextesEnMemoire::Lire(chemin);
            ADD_FAILURE() << "no error for " << qPrintable(chemin);
        } catch (const Erreur& e) {
            EXPECT_EQ(e.Number(), numero) << qPrintable(chemin);
        }
    }
}

} // namespace
