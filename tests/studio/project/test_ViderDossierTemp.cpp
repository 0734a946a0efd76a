// The working-copy folder donnees/temp emptied when a project opens or is left: put back when
// the work is abandoned, only emptied after a save.
#include "studio/project/ViderDossierTemp.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Fills a data folder and its temp subfolder with files whose prefixes tell what happened to the
// originals, runs the emptying, then reads both folders back. When work is abandoned, copie_ and
// sup_ files return under the name that follows the prefix, a new_ file causes the created file to
// be deleted, and a plain name is copied back as it is. When work is kept, temp is emptied and the
// data folder is not touched. The flag passed to the functions is true for kept work.
class ViderDossierTempTest : public ::testing::Test
{
protected:
    // A fatal assertion in SetUp keeps the test body from running without its temp folder.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(projet.Donnees(QStringLiteral("temp")))); }

    void ecrire(const QString& relatif, const QString& texte)
    {
        FichierTexte::Ecrire(projet.Donnees(relatif), texte);
    }
    QString lire(const QString& nom) { return FichierTexte::Lire(projet.Donnees(nom)); }
    bool existe(const QString& nom) { return QFileInfo::exists(projet.Donnees(nom)); }
    // Hidden files are listed too, so a leftover dot file would make the comparisons with an empty
    // list fail.
    QStringList temp() { return QDir(projet.Donnees(QStringLiteral("temp"))).entryList(QDir::Files | QDir::Hidden); }

    // The data folder after a replaced picture, an added one, a file put aside under its own
    // name, and the short names that read as plain copies.
    void travailNonEnregistre()
    {
        ecrire(QStringLiteral("ciel.jpg"), QStringLiteral("nouveau ciel"));
        ecrire(QStringLiteral("temp/copie_ciel.jpg"), QStringLiteral("ancien ciel"));
        ecrire(QStringLiteral("ajout.png"), QStringLiteral("ajouté"));
        ecrire(QStringLiteral("temp/new_ajout.png"), QStringLiteral("ajouté"));
        ecrire(QStringLiteral("temp/12.html"), QStringLiteral("texte supprimé"));
        // Exactly six characters, with nothing after the prefix: taken as a marker it would name
        // no file, so it counts as a plain copy.
        ecrire(QStringLiteral("temp/copie_"), QStringLiteral("six"));
        ecrire(QStringLiteral("ab"), QStringLiteral("a b"));
        // Also six characters. Read as a marker it would delete ab; read as a plain name it leaves
        // ab alone and is itself copied to the data folder.
        ecrire(QStringLiteral("temp/new_ab"), QStringLiteral("marque courte"));
        // Read-only, to check that such a file is still copied back and still removed from temp.
        QFile::setPermissions(projet.Donnees(QStringLiteral("temp/12.html")), QFileDevice::ReadOwner);
    }

    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.base = false}};
};

TEST_F(ViderDossierTempTest, AbandonedWorkPutsTheDataFolderBackThenEmptiesTemp)
{
    travailNonEnregistre();
    ViderDossierTemp(false);

    EXPECT_EQ(lire(QStringLiteral("ciel.jpg")), QStringLiteral("ancien ciel"));
    EXPECT_FALSE(existe(QStringLiteral("ajout.png")));
    EXPECT_EQ(lire(QStringLiteral("12.html")), QStringLiteral("texte supprimé"));
    // Names of 6 characters or fewer are copies under their own names.
    EXPECT_EQ(lire(QStringLiteral("copie_")), QStringLiteral("six"));
    EXPECT_EQ(lire(QStringLiteral("new_ab")), QStringLiteral("marque courte"));
    EXPECT_EQ(lire(QStringLiteral("ab")), QStringLiteral("a b"));
    EXPECT_EQ(temp(), QStringList());
    EXPECT_TRUE(QFileInfo(projet.Donnees(QStringLiteral("temp"))).isDir());
}

TEST_F(ViderDossierTempTest, AfterASaveTempIsEmptiedAndTheDataFolderLeftAlone)
{
    travailNonEnregistre();
    // The other entry point, with the flag set: the same starting files as in the previous test
    // must now leave ciel.jpg and ajout.png in their new state.
    NettoyerFichiersTemp(true);

    EXPECT_EQ(lire(QStringLiteral("ciel.jpg")), QStringLiteral("nouveau ciel"));
    EXPECT_EQ(lire(QStringLiteral("ajout.png")), QStringLiteral("ajouté"));
    // Files set aside in temp are dropped after a save, so a deleted text does not come back.
    EXPECT_FALSE(existe(QStringLiteral("12.html")));
    EXPECT_FALSE(existe(QStringLiteral("copie_")));
    EXPECT_EQ(temp(), QStringList());
}

TEST_F(ViderDossierTempTest, AReadOnlyCreatedFileStaysAndTheOthersAreStillHandled)
{
    ecrire(QStringLiteral("garde.gif"), QStringLiteral("protégé"));
    QFile::setPermissions(projet.Donnees(QStringLiteral("garde.gif")), QFileDevice::ReadOwner);
    // The marker is empty because its name alone designates the file to delete.
    ecrire(QStringLiteral("temp/new_garde.gif"), QString());
    ecrire(QStringLiteral("temp/new_absent.gif"), QString()); // created, then gone already
    // Nothing named perdu.gif exists in the data folder, so this checks a restore without a file
    // to replace, in the same run as a deletion that fails.
    ecrire(QStringLiteral("temp/copie_perdu.gif"), QStringLiteral("revient"));
    ViderDossierTemp(false);
    EXPECT_EQ(lire(QStringLiteral("garde.gif")), QStringLiteral("protégé"));
    EXPECT_EQ(lire(QStringLiteral("perdu.gif")), QStringLiteral("revient"));
    // The marker of the file that could not be deleted leaves temp as well, so it is not tried
    // again at the next emptying.
    EXPECT_EQ(temp(), QStringList());
}

TEST_F(ViderDossierTempTest, ARemovedAttachedFileComesBackUnderItsStoredNameOnlyWhenWorkIsAbandoned)
{
    for (const bool garder : {false, true}) {
        SCOPED_TRACE(garder);
        // The first pass brings this file back; without the removal, the second pass would find it
        // there and could not show that kept work restores nothing.
        QFile::remove(projet.Donnees(QStringLiteral("obj7_logo.png")));
        ecrire(QStringLiteral("temp/sup_obj7_logo.png"), QStringLiteral("logo"));
        ViderDossierTemp(garder);
        // With garder false the file returns, sup_obj7_logo.png losing its first four characters;
        // with garder true it stays deleted.
        EXPECT_EQ(existe(QStringLiteral("obj7_logo.png")), !garder);
        EXPECT_FALSE(existe(QStringLiteral("sup_obj7_logo.png")));
        EXPECT_EQ(temp(), QStringList());
    }
    EXPECT_FALSE(existe(QStringLiteral("obj7_logo.png")));
}

TEST_F(ViderDossierTempTest, FoldersAreFoundWhateverTheirCaseAndNothingHappensWithoutAProject)
{
    // Made without a data folder, so that the capitalised Donnees/Temp created next is the one to
    // be found.
    ProjetStudioDeTest autre{ProjetStudioDeTest::Reglages{.base = false, .donnees = false}};
    ASSERT_TRUE(QDir().mkpath(autre.filePath(QStringLiteral("Donnees/Temp"))));
    FichierTexte::Ecrire(autre.filePath(QStringLiteral("Donnees/Temp/copie_a.txt")), QStringLiteral("avant"));
    FichierTexte::Ecrire(autre.filePath(QStringLiteral("Donnees/a.txt")), QStringLiteral("après"));
    // This variant is given the project folder, whereas ViderDossierTemp finds it through the
    // settings.
    ViderDossierTempProjet(autre.path(), false);
    EXPECT_EQ(FichierTexte::Lire(autre.filePath(QStringLiteral("Donnees/a.txt"))), QStringLiteral("avant"));
    EXPECT_FALSE(QFileInfo::exists(autre.filePath(QStringLiteral("Donnees/Temp/copie_a.txt"))));

    // No project folder set: no folder is looked for, not even a relative one.
    ecrire(QStringLiteral("temp/copie_x.txt"), QStringLiteral("x"));
    // This setting holds the current project folder; once it is gone, ViderDossierTemp has no
    // project to work on.
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
    ViderDossierTemp(false);
    // The copy still waiting in temp shows that the call went no further.
    EXPECT_EQ(temp(), QStringList{"copie_x.txt"});
}

} // namespace
