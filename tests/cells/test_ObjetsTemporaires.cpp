// The working copies of the objects' files in donnees/temp, on real files.
#include "cells/FichiersTemporairesObjet.h"
#include "cells/MemoireDossierDonnees.h"

#include "tests/cells/ObjetsDeTest.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each test gets its own project folder, and the "sauvegarde" setting makes it the open project.
// The fixture creates donnees but not donnees/temp, so tests can check whether the code makes that
// folder. The setting is written in the constructor body, after both members are built, since it
// needs the path of m_projet.
class ObjetsTemporaires : public ::testing::Test
{
protected:
    ObjetsTemporaires()
    {
        QDir().mkpath(donnees());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), m_projet.path());
    }

    QString donnees() const { return m_projet.path() + QStringLiteral("/donnees"); }
    QString fichier(const QString& nom) const { return donnees() + QLatin1Char('/') + nom; }
    // Without a name this gives the folder with no final "/", the form DossierTemp() is compared
    // with.
    QString temp(const QString& nom = QString()) const
    {
        return donnees() + QStringLiteral("/temp") + (nom.isEmpty() ? QString() : QLatin1Char('/') + nom);
    }
    // Subfolders are not listed. A missing folder also gives an empty list, so an empty result
    // alone does not prove that temp exists; where that matters, the test checks it separately.
    QStringList contenuTemp() const { return QDir(temp()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name); }

    ConfigurationDeTest m_configuration;
    QTemporaryDir m_projet;
};

} // namespace

TEST_F(ObjetsTemporaires, FoldersAreThoseOfTheOpenProjectWhateverTheirCase)
{
    EXPECT_EQ(FichiersTemporairesObjet::DossierProjet(), m_projet.path());
    EXPECT_EQ(FichiersTemporairesObjet::DossierDonnees(), donnees());
    EXPECT_EQ(FichiersTemporairesObjet::DossierTemp(), temp());

    QTemporaryDir autre;
    // The folders are created with capitals, and the path returned must carry the spelling found
    // on disk. Passing the project path looks up that project without touching the setting.
    QDir().mkpath(autre.path() + QStringLiteral("/Donnees/Temp"));
    EXPECT_EQ(FichiersTemporairesObjet::DossierTemp(autre.path()), autre.path() + QStringLiteral("/Donnees/Temp"));
}

TEST_F(ObjetsTemporaires, AMemoryScopeFindsTheOpenProjectsFolderOnceAndOtherProjectsAsAlways)
{
    QTemporaryDir autre;
    QDir().mkpath(autre.path() + QStringLiteral("/Donnees"));
    {
        // The memory lasts as long as this object. The setting is changed below while it is alive,
        // yet the open project's folder stays the one found first; an explicit path is still
        // looked up on its own. Once the block ends, the setting is read again and gives the other
        // project.
        const MemoireDossierDonnees memoire;
        EXPECT_EQ(FichiersTemporairesObjet::DossierDonnees(), donnees());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), autre.path());
        {
            // An inner scope keeps what the outer one found, and leaves it in place when it ends.
            const MemoireDossierDonnees interieure;
            EXPECT_EQ(FichiersTemporairesObjet::DossierDonnees(), donnees());
        }
        EXPECT_EQ(FichiersTemporairesObjet::DossierDonnees(), donnees());
        EXPECT_EQ(FichiersTemporairesObjet::DossierDonnees(autre.path()), autre.path() + QStringLiteral("/Donnees"));
    }
    EXPECT_EQ(FichiersTemporairesObjet::DossierDonnees(), autre.path() + QStringLiteral("/Donnees"));
}

TEST_F(ObjetsTemporaires, NoProjectOpenMeansNoFolderAndNothingTouched)
{
    // A QDir built on an empty path stands for the current directory, so the missing project has
    // to be noticed before files are emptied or restored. Having nothing to do counts as success
    // for both calls.
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
    EXPECT_EQ(FichiersTemporairesObjet::DossierDonnees(), QString());
    EXPECT_EQ(FichiersTemporairesObjet::DossierTemp(), QString());
    // Never the current folder.
    EXPECT_TRUE(FichiersTemporairesObjet::Vider());
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
}

TEST_F(ObjetsTemporaires, ProtectKeepsTheContentOfTheLastSave)
{
    ecrireFichier(fichier(QStringLiteral("3.html")), QStringLiteral("v1"));
    // The first flag asks for a "copie_" of the present content, the second for a "new_" mark. The
    // call must come before the file is written, because it takes whatever is on disk at that
    // moment.
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("3.html")), true, false);
    EXPECT_EQ(contenuTemp(), QStringList{"copie_3.html"});
    EXPECT_EQ(lireFichier(temp(QStringLiteral("copie_3.html"))), "v1");

    // A second change before the project is saved must not lose v1.
    ecrireFichier(fichier(QStringLiteral("3.html")), QStringLiteral("v2"));
    // The disk now holds v2, but copie_3.html is already there and is left as it is. Overwriting
    // it would make a later restore return v2, which was never saved.
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("3.html")), true, false);
    EXPECT_EQ(lireFichier(temp(QStringLiteral("copie_3.html"))), "v1");
}

TEST_F(ObjetsTemporaires, ProtectMarksNewFilesAndIgnoresMissingOnesForCopies)
{
    // With the copy flag, a file that does not exist has no content to keep: the call passes
    // without an error and leaves no trace in temp.
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("absent.tab")), true, false);
    EXPECT_EQ(contenuTemp(), QStringList{});

    ecrireFichier(fichier(QStringLiteral("5.tab")), QStringLiteral("cellules"));
    // 5.tab exists, so its mark carries its content; 6.tab does not exist yet and gets an empty
    // mark under its future name.
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("5.tab")), false, true);
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("6.tab")), false, true);
    EXPECT_EQ(contenuTemp(), (QStringList{"new_5.tab", "new_6.tab"}));
    EXPECT_EQ(lireFichier(temp(QStringLiteral("new_5.tab"))), "cellules");
    EXPECT_EQ(lireFichier(temp(QStringLiteral("new_6.tab"))), "");

    // Neither flag: nothing at all, not even the folder.
    QDir(temp()).removeRecursively();
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("5.tab")), false, false);
    EXPECT_FALSE(QFileInfo::exists(temp()));
}

TEST_F(ObjetsTemporaires, ProtectInAMissingDataFolderRaisesPathNotFound)
{
    // The error is caught by hand because its number matters as well as its type. FAIL() leaves
    // the test if the call returns normally.
    try {
        FichiersTemporairesObjet::Proteger(m_projet.path() + QStringLiteral("/absent/1.html"), true, false);
        FAIL() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), 76);
    }
}

TEST_F(ObjetsTemporaires, RestoreUndoesTheFilesOfUnsavedWork)
{
    // Saved state: 1.html "ancien", 2.html "garde".
    ecrireFichier(fichier(QStringLiteral("1.html")), QStringLiteral("ancien"));
    ecrireFichier(fichier(QStringLiteral("2.html")), QStringLiteral("garde"));
    // Unsaved work: 1.html changed, 7.html and 8.tab created, 8.tab changed again.
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("1.html")), true, false);
    ecrireFichier(fichier(QStringLiteral("1.html")), QStringLiteral("nouveau"));
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("7.html")), false, true);
    ecrireFichier(fichier(QStringLiteral("7.html")), QStringLiteral("créé"));
    ecrireFichier(fichier(QStringLiteral("8.tab")), QStringLiteral("a"));
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("8.tab")), false, true);
    // 8.tab is already marked new when it is protected as a changed file. The new mark has to
    // decide at the restore: bringing "a" back would leave a file that the last save did not have.
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("8.tab")), true, false);
    ecrireFichier(fichier(QStringLiteral("8.tab")), QStringLiteral("b"));

    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());

    EXPECT_EQ(lireFichier(fichier(QStringLiteral("1.html"))), "ancien");
    EXPECT_EQ(lireFichier(fichier(QStringLiteral("2.html"))), "garde");
    EXPECT_FALSE(QFileInfo::exists(fichier(QStringLiteral("7.html"))));
    EXPECT_FALSE(QFileInfo::exists(fichier(QStringLiteral("8.tab")))) << "made since the save: gone";
    // The folder itself remains, only its content is gone.
    EXPECT_TRUE(QFileInfo(temp()).isDir());
    EXPECT_EQ(contenuTemp(), QStringList{});
    // The full listing also shows that no file came back under a prefixed name.
    EXPECT_EQ(QDir(donnees()).entryList(QDir::Files, QDir::Name), (QStringList{"1.html", "2.html"}));
}

// A file of the last save taken away by unsaved work, its content kept in temp ("copie_" or
// "sup_"), then written again by a writer that takes it for new: the restore gives the saved file
// back instead of deleting it.
TEST_F(ObjetsTemporaires, AFileOfTheLastSaveWrittenAgainIsNeverTakenForNew)
{
    const struct {
        const char* nom;
        std::function<void(const QString&)> oter;
    } cas[] = {
        {"remplacé puis supprimé",
         [](const QString& f) {
             FichiersTemporairesObjet::ProtegerRemplacement(f);
             QFile::remove(f);
         }},
        {"mis de côté", [this](const QString& f) {
             QDir().mkpath(temp());
             QFile::rename(f, temp(QStringLiteral("sup_") + QFileInfo(f).fileName()));
         }},
    };
    // Both cases use the same project and the same file name. The restore that ends the first one
    // empties temp, so the second starts without leftovers.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString f = fichier(QStringLiteral("4_plan.pdf"));
        ecrireFichier(f, QStringLiteral("sauvé"));
        c.oter(f);
        // At this point the file is absent from donnees, just as a new one would be. What tells
        // them apart is the kept content in temp: a "new_" mark here would make the restore delete
        // a file that belongs to the last save.
        FichiersTemporairesObjet::Proteger(f, false, true);
        ecrireFichier(f, QStringLiteral("écrit depuis"));
        EXPECT_FALSE(contenuTemp().contains(QStringLiteral("new_4_plan.pdf")));
        EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
        EXPECT_EQ(lireFichier(f), "sauvé");
    }
}

TEST_F(ObjetsTemporaires, RestorePutsARemovedFileBackUnderTheNameWithoutItsPrefix)
{
    QDir().mkpath(temp());
    // Only the leading "sup_" is taken off. The other underscore belongs to the name, so the file
    // returns as obj4_logo.png.
    ecrireFichier(temp(QStringLiteral("sup_obj4_logo.png")), QStringLiteral("logo"));
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(lireFichier(fichier(QStringLiteral("obj4_logo.png"))), "logo");
    EXPECT_FALSE(QFileInfo::exists(fichier(QStringLiteral("sup_obj4_logo.png"))));
    EXPECT_EQ(contenuTemp(), QStringList{});
}

TEST_F(ObjetsTemporaires, RestoreFindsFilesWhateverTheCaseOfTheirNames)
{
    // The names in temp differ in case from those in donnees, prefixes included. The restore must
    // write into the existing Logo.HTML instead of adding a second logo.html beside it, and must
    // recognise Neuf.tab as the file to delete.
    ecrireFichier(fichier(QStringLiteral("Logo.HTML")), QStringLiteral("changé"));
    ecrireFichier(temp(QStringLiteral("Copie_logo.html")), QStringLiteral("avant"));
    ecrireFichier(fichier(QStringLiteral("Neuf.tab")), QStringLiteral("x"));
    ecrireFichier(temp(QStringLiteral("NEW_neuf.tab")), QStringLiteral("x"));

    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(QDir(donnees()).entryList(QDir::Files, QDir::Name), QStringList{"Logo.HTML"});
    EXPECT_EQ(lireFichier(fichier(QStringLiteral("Logo.HTML"))), "avant");
}

TEST_F(ObjetsTemporaires, SaveEmptiesTheFolderAndKeepsTheFiles)
{
    ecrireFichier(fichier(QStringLiteral("1.html")), QStringLiteral("v1"));
    FichiersTemporairesObjet::Proteger(fichier(QStringLiteral("1.html")), true, true);
    // Nested folders have to go too, so the emptying must be recursive. The check below lists
    // folders as well as files, which contenuTemp() would not show.
    QDir().mkpath(temp(QStringLiteral("sous/dossier")));
    ecrireFichier(fichier(QStringLiteral("1.html")), QStringLiteral("v2"));

    EXPECT_TRUE(FichiersTemporairesObjet::Vider());
    EXPECT_EQ(QDir(temp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_EQ(lireFichier(fichier(QStringLiteral("1.html"))), "v2");
    // After the save, nothing is left to undo.
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(lireFichier(fichier(QStringLiteral("1.html"))), "v2");
}

TEST_F(ObjetsTemporaires, AnObjectSaveProtectsItsFileThroughTheRules)
{
    KindsDeTest kinds;
    BaseDeTest base(tablesCellules());
    // A new text: its body file is marked new, with nothing of it to keep; cancelling the work
    // removes it again.
    TexteDeTest texte;
    const int32_t numero = texte.Initialiser(&base.Con());
    texte.Corps = QStringLiteral("premier jet");
    texte.Enregistrer(true, false);
    const QString corps = fichier(QString::number(numero) + QStringLiteral(".html"));
    EXPECT_EQ(lireFichier(corps), "premier jet");
    EXPECT_EQ(contenuTemp(), QStringList{QStringLiteral("new_%1.html").arg(numero)});
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_FALSE(QFileInfo::exists(corps));

    // A saved text changed twice: the restore gives the saved body back.
    TexteDeTest garde;
    const int32_t autre = garde.Initialiser(&base.Con());
    garde.Corps = QStringLiteral("enregistré");
    garde.Enregistrer();
    // Emptying temp is what a project save does, so from here on "enregistré" is the saved body.
    // The first draft puts it in temp, and the second must not replace it with "brouillon 1".
    FichiersTemporairesObjet::Vider();
    garde.Corps = QStringLiteral("brouillon 1");
    garde.Enregistrer(true, false);
    garde.Corps = QStringLiteral("brouillon 2");
    garde.Enregistrer(true, false);
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(lireFichier(fichier(QString::number(autre) + QStringLiteral(".html"))), "enregistré");
}
