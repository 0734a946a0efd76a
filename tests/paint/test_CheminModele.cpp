// Where a stored button model is looked for: the user's own models in the user's data folder,
// the others in the program folder.
#include "paint/CheminModele.h"
#include "tests/support/VariableDeTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CasChemin
{
    const char* stocke;
    // Kept as plain text because the temporary folder's name is known only at run time.
    const char* attendu; // "~" stands for the user's data folder
    bool personnalise;
};

TEST(CheminModele, StoredModelsResolveToTheUsersOrTheProgramsFolder)
{
    QTemporaryDir dossier;
    // Set before the calls below, since the expected personal paths lie under this temporary
    // folder, whatever account runs the test.
    VariableDeTest donnees("XDG_DATA_HOME", dossier.path());
    // The folder name matches whatever its case and comes out as "Personnalises", but it must
    // match whole and stand under modeles: "PersonnalisesBis" and "images" stay with the program.
    const CasChemin cas[] = {
        {"\\modeles\\Rectangles\\rect05.png", "/prog/modeles/Rectangles/rect05.png", false},
        {"/modeles/Ovales/ov03.png", "/prog/modeles/Ovales/ov03.png", false},
        {"\\modeles\\Personnalises\\moi.png", "~/modeles/Personnalises/moi.png", true},
        {"\\modeles\\personnalises\\sous\\moi.png", "~/modeles/Personnalises/sous/moi.png", true},
        {"\\modeles\\PersonnalisesBis\\x.png", "/prog/modeles/PersonnalisesBis/x.png", false},
        {"\\images\\Personnalises\\x.png", "/prog/images/Personnalises/x.png", false},
    };
    const QString utilisateur = dossier.path() + QStringLiteral("/Orvane Studio");
    for (const CasChemin& c : cas) {
        QString attendu = QString::fromUtf8(c.attendu);
        attendu.replace(QLatin1Char('~'), utilisateur);
        // The program folder ends in a slash and the stored path begins with a separator, yet the
        // result has one slash between them.
        EXPECT_EQ(CheminModele::Fichier(QString::fromUtf8(c.stocke), QStringLiteral("/prog/")), attendu) << c.stocke;
        EXPECT_EQ(CheminModele::EstPersonnalise(QString::fromUtf8(c.stocke)), c.personnalise) << c.stocke;
    }
    EXPECT_EQ(CheminModele::DossierPersonnalises(), utilisateur + QStringLiteral("/modeles/Personnalises"));
}

} // namespace
