// The online backup of a project made by the studio's creation path, its databases held open
// by the studio meanwhile.
#include "studio/publishing/SauvegardeProjet.h"
#include "tests/studio/publishing/LectureZip.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QDir>
#include <QFileInfo>

// Archives a newly created project while its databases are still in use, then reads the zip back
// and checks each entry. The fixture keeps the creation object alive throughout, so the archive
// has to cope with open files.
class SauvegardeProjetNeufTest : public ProjetNeufDeTest
{
};

TEST_F(SauvegardeProjetNeufTest, TheDatabasesHeldOpenGoInWhole)
{
    const QString projet = creation.DossierProjet();
    const QString boite = programme.Projets(QStringLiteral("_OrvaneTrans"));
    ASSERT_EQ(SauvegardeProjet::GenererArchive(projet, boite, QStringLiteral("Mon site")), 1);

    const LectureZip lu =
        LectureZip::Lire(boite + QStringLiteral("/zip/") + SauvegardeProjet::NomArchive(QStringLiteral("Mon site"), projet));
    ASSERT_TRUE(lu.lue) << lu.erreur.toStdString();
    const QString dossier = QFileInfo(projet).fileName() + QLatin1Char('/');
    QStringList bases;
    for (const LectureZip::Entree& e : lu.entrees) {
        EXPECT_TRUE(e.nom.startsWith(dossier)) << e.nom.toStdString();
        // An entry with an integrity result is a database. Its name is kept without the project
        // folder, as in "Database/Mon site.mdb".
        if (!e.integrite.isEmpty()) {
            bases << e.nom.mid(dossier.size());
            EXPECT_EQ(e.integrite, "ok") << e.nom.toStdString();
            EXPECT_GT(e.lignesParTable.size(), 3) << e.nom.toStdString();
        }
    }
    // The comparison is exact and ordered: a third database, or the two stored in the other order,
    // would fail here.
    EXPECT_EQ(bases, (QStringList{"Database/Mon site.mdb", "Database/VezuzIde.mdb"})) << lu.noms().join(", ").toStdString();
    EXPECT_TRUE(lu.noms().contains(dossier + QStringLiteral("Mon site.ovx"))) << lu.noms().join(", ").toStdString();
}
