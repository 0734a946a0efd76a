// The temporary files through which a file is replaced: each way of writing makes one of the one
// form, beside its target, that holds the new bytes until its rename; one left by a write killed
// there is recognised without doubt and removed, the users' files kept.
#include "platform/files/EcritureDifferee.h"
#include "platform/files/FichierProvisoire.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A write stopped between its temporary write and its rename, as a kill stops it.
struct Interruption {
};

class FichierProvisoireTest : public ::testing::Test
{
protected:
    ~FichierProvisoireTest() override { FichierTexte::TemoinAvantRenommage = nullptr; }

    QString chemin(const QString& nom) const { return dossier.filePath(nom); }
    QStringList fichiers(const QString& sousDossier = QString()) const
    {
        QStringList noms = QDir(chemin(sousDossier)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        noms.sort();
        return noms;
    }

    QTemporaryDir dossier;
};

TEST_F(FichierProvisoireTest, OnlyTheNamesOfTemporaryFilesHaveTheirForm)
{
    const QByteArray longNom = QByteArray(300, 'e') + ".html";
    // Two bytes a character from the second on: the cut falls inside one.
    const QByteArray accentue = "a" + QString(QChar(0xE9)).repeated(150).toUtf8() + ".html";
    for (const QByteArray& cible : {QByteArray("/projet/donnees/fla2.swf"), QByteArray("Orvane.ovx"), longNom, accentue}) {
        const QByteArray chemin = FichierProvisoire::NomPour(cible);
        const QByteArray nom = chemin.mid(chemin.lastIndexOf('/') + 1);
        SCOPED_TRACE(nom.toStdString());
        EXPECT_TRUE(FichierProvisoire::Est(QFile::decodeName(nom)));
        EXPECT_LE(nom.size(), 255);
        EXPECT_EQ(QString::fromUtf8(nom).toUtf8(), nom);
        EXPECT_NE(FichierProvisoire::NomPour(cible), FichierProvisoire::NomPour(cible));
    }
    EXPECT_TRUE(FichierProvisoire::NomPour("/projet/donnees/fla2.swf").startsWith("/projet/donnees/fla2.swf.~"));
    for (const char* nom : {"photo.2024.jpg", "fla2.swf.1xf2hbfv3ppw3", "Orvane.ovx.hGhpLB", "copie_1.html", "notes.ovxtmp",
                            ".~0123456789abcdef.ovxtmp", "a.~0123456789ABCDEF.ovxtmp", "a.~0123456789abcde.ovxtmp",
                            "a.~0123456789abcdefa.ovxtmp", "a.~0123456789abcdef.ovxtmp.jpg", "a-0123456789abcdef.ovxtmp"})
        EXPECT_FALSE(FichierProvisoire::Est(QString::fromLatin1(nom))) << nom;
}

// Each way of writing, seen at the moment between its temporary write and its rename, then
// stopped there: the target holds its former bytes, one temporary file of the form beside it
// the new ones; that file is what Retirer takes, and nothing else.
TEST_F(FichierProvisoireTest, AWriteStoppedBeforeItsRenameLeavesOneTemporaryFileThatRetirerRemoves)
{
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("site/temp")));
    EcrireOctets(chemin(QStringLiteral("source.png")), "nouveau");
    const struct {
        const char* nom;
        const char* cible;
        std::function<void(const QString& cible)> ecrire;
    } cas[] = {
        {"remplacement", "Projet.ovx", [](const QString& c) { FichierTexte::Remplacer(c, "nouveau"); }},
        {"remplacement privé", "Database/enregistrement.jnl",
         [](const QString& c) { FichierTexte::Remplacer(c, "nouveau", FichierTexte::Acces::Prive); }},
        {"remplacement différé", "site/fla2.swf",
         [this](const QString& c) {
             EcritureDifferee ecriture(chemin(QStringLiteral("site")));
             FichierTexte::Remplacer(c, "nouveau");
         }},
        {"copie", "site/temp/copie_img1.png",
         [this](const QString& c) { FichierTexte::CopierSur(chemin(QStringLiteral("source.png")), c); }},
        {"copie différée", "site/img1.png",
         [this](const QString& c) {
             EcritureDifferee ecriture(chemin(QStringLiteral("site")));
             FichierTexte::CopierSur(chemin(QStringLiteral("source.png")), c);
         }},
    };
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Database")));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString cible = chemin(QString::fromLatin1(c.cible));
        const QString sousDossier = QFileInfo(QString::fromLatin1(c.cible)).path();
        EcrireOctets(cible, "ancien");
        EcrireOctets(chemin(sousDossier + QStringLiteral("/photo.2024.jpg")), "photo");
        const QStringList avant = fichiers(sousDossier);

        QString vu;
        FichierTexte::TemoinAvantRenommage = [&](const QString& temporaire) {
            vu = temporaire;
            EXPECT_EQ(OctetsDe(cible), "ancien");
            throw Interruption();
        };
        EXPECT_THROW(c.ecrire(cible), Interruption);
        FichierTexte::TemoinAvantRenommage = nullptr;

        EXPECT_EQ(QFileInfo(vu).absolutePath(), QFileInfo(cible).absolutePath());
        EXPECT_TRUE(FichierProvisoire::Est(QFileInfo(vu).fileName())) << vu.toStdString();
        EXPECT_EQ(OctetsDe(vu), "nouveau");
        EXPECT_EQ(OctetsDe(cible), "ancien");
        QStringList attendus = QStringList(avant) << QFileInfo(vu).fileName();
        attendus.sort();
        EXPECT_EQ(fichiers(sousDossier), attendus);

        EXPECT_TRUE(FichierProvisoire::Retirer(QFileInfo(cible).absolutePath()));
        EXPECT_EQ(fichiers(sousDossier), avant);

        // Not stopped, the same write leaves its new bytes under the target's name alone.
        c.ecrire(cible);
        EXPECT_EQ(OctetsDe(cible), "nouveau");
        EXPECT_EQ(fichiers(sousDossier), avant);
    }
    // Retirer looks into its folder only.
    const QString dessous = QFile::decodeName(FichierProvisoire::NomPour(QFile::encodeName(chemin(QStringLiteral("site/temp/x")))));
    EcrireOctets(dessous, "x");
    EXPECT_TRUE(FichierProvisoire::Retirer(chemin(QStringLiteral("site"))));
    EXPECT_TRUE(QFileInfo::exists(dessous));
}

// A replacement writes where a link points, as the file it stands for; a copy replaces the name
// it is given, a link or a read-only file included, and takes the source's permissions; a
// missing source leaves the destination as it was.
TEST_F(FichierProvisoireTest, ReplacementsFollowLinksAndCopiesReplaceTheNameGiven)
{
    EcrireOctets(chemin(QStringLiteral("vrai.css")), "ancien");
    ASSERT_TRUE(QFile::link(chemin(QStringLiteral("vrai.css")), chemin(QStringLiteral("lien.css"))));
    FichierTexte::Remplacer(chemin(QStringLiteral("lien.css")), "nouveau");
    EXPECT_TRUE(QFileInfo(chemin(QStringLiteral("lien.css"))).isSymLink());
    EXPECT_EQ(OctetsDe(chemin(QStringLiteral("vrai.css"))), "nouveau");

    EcrireOctets(chemin(QStringLiteral("source.png")), "copie");
    QFile::setPermissions(chemin(QStringLiteral("source.png")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EcrireOctets(chemin(QStringLiteral("lecture_seule.png")), "ancien");
    QFile::setPermissions(chemin(QStringLiteral("lecture_seule.png")), QFile::ReadOwner);
    for (const char* destination : {"lien.css", "lecture_seule.png", "nouvelle.png"}) {
        const QString cible = chemin(QString::fromLatin1(destination));
        EXPECT_TRUE(FichierTexte::CopierSur(chemin(QStringLiteral("source.png")), cible)) << destination;
        EXPECT_FALSE(QFileInfo(cible).isSymLink()) << destination;
        EXPECT_EQ(OctetsDe(cible), "copie") << destination;
        EXPECT_EQ(ModeDe(cible), 0640u) << destination;
        EXPECT_FALSE(FichierTexte::CopierSur(chemin(QStringLiteral("absente.png")), cible)) << destination;
        EXPECT_EQ(OctetsDe(cible), "copie") << destination;
    }
    EXPECT_EQ(OctetsDe(chemin(QStringLiteral("vrai.css"))), "nouveau");
    EXPECT_EQ(fichiers(), QStringList({"lecture_seule.png", "lien.css", "nouvelle.png", "source.png", "vrai.css"}));
}

} // namespace
