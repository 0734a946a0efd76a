// Which files of a site its pages register takes for gone, by their names alone: a page's frames,
// bodies, sub-pages and search results, a line's piece, and every name that only looks like one.

#include "platform/files/FichierTexte.h"
#include "studio/generation/FichiersDesPages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* chemin;
    bool retire;
};

TEST(FichiersDesPages, TakesForGoneTheFilesOfPagesAndLinesTheLastGenerationNoLongerHadByTheirNamesAlone)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString generation = dossier.filePath(QStringLiteral("_OrvaneTrans"));
    // Pages 5 and 7 (5 with the files its last generation wrote), line 7, pieces in PHP; page 12
    // and line 12 are gone.
    FichierTexte::Remplacer(FichiersDesPages::Chemin(generation),
                            "pages 5 7\nlignes 7\npieces php\nfichiers 5 pages/5.html pages/5_1_inc.html\n");
    const Cas cas[] = {
        {"pages/12.php", true},          {"pages/12_inc.php", true},    {"pages/12_1.html", true},
        {"pages/12_1_inc.shtml", true},  {"pages/rech12.php", true},    {"pages/lignes/12.php", true},
        {"pages/lignes/7.html", true},   {"pages/5_1.html", true},      {"pages/5.html", false},
        {"pages/5_1_inc.html", false},   {"pages/7_3.php", false},      {"pages/rech7.php", false},
        {"pages/lignes/7.php", false},   {"pages/012.php", false},      {"pages/12_inc_1.php", false},
        {"pages/12_.php", false},        {"pages/_1.php", false},       {"pages/12.htm", false},
        {"pages/12.inc.php", false},     {"pages/rech.php", false},     {"pages/rech12.html", false},
        {"pages/rech012.php", false},    {"pages/lignes/012.php", false}, {"pages/lignes/12.shtml", false},
        {"pages/99999999999.php", false}, {"pages/sous/12.php", false}, {"img/12.php", false},
        {"12.php", false},               {"pages/12.PHP", false},
    };
    QStringList chemins, attendus;
    for (const Cas& c : cas) {
        chemins << QString::fromLatin1(c.chemin);
        if (c.retire)
            attendus << QString::fromLatin1(c.chemin);
    }
    EXPECT_EQ(FichiersDesPages::Retires(generation, chemins), attendus);
}

TEST(FichiersDesPages, ARegisterCutShortTakesNothingForGone)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString generation = dossier.filePath(QStringLiteral("_OrvaneTrans"));
    FichierTexte::Remplacer(FichiersDesPages::Chemin(generation), "pages 5 7\n");
    EXPECT_TRUE(FichiersDesPages::Retires(generation, {QStringLiteral("pages/12.php")}).isEmpty());
}

} // namespace
