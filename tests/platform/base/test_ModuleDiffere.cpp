// The platform's modules (GraphicsMagick's codecs, SANE): loaded at their first use, not with
// every program, and an error that says so when one cannot be loaded.
#include "platform/base/Erreur.h"
#include "platform/base/ModuleDiffere.h"
#include "platform/image/Numerisation.h"
#include "platform/image/OrvaneImageLib.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/NumeriseurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// qRgb sets the alpha to 255, the form QImage::pixel gives back for an opaque picture, so the
// colours can be compared with plain equality after the trip through PCX and PNG.
const QRgb Rouge = qRgb(220, 20, 30);
const QRgb Bleu = qRgb(20, 40, 200);
// Test filter handed to the child process. Its prefix has to follow the name of the fixture below,
// or the child finds no test to run.
const char* const Enfant = "ModuleDiffereEnfant.*";

// Whether this process has mapped a library whose file name holds `nom`.
QString charge(const char* nom)
{
    QFile cartes(QStringLiteral("/proc/self/maps"));
    // An unreadable map gives a third word, neither "oui" nor "non", so the comparison of the
    // journal fails instead of taking it for an unloaded library.
    if (!cartes.open(QIODevice::ReadOnly))
        return QStringLiteral("illisible");
    // A substring search, so a version suffix after the name does not matter. The platform's own
    // liborvane_sane.so does not contain "libsane" and is not mistaken for SANE.
    return cartes.readAll().contains(nom) ? QStringLiteral("oui") : QStringLiteral("non");
}

QString etat(const QString& moment)
{
    return QStringLiteral("%1 : GraphicsMagick %2, SANE %3\n")
        .arg(moment, charge("libGraphicsMagick"), charge("libsane"));
}

// Runs the action and hands back the Erreur it throws. Without a throw the result has number 0 and
// an empty description, which the description checks reject; another type of exception passes
// through to GoogleTest.
Erreur erreurDe(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Erreur& erreur) {
        return erreur;
    }
    return Erreur(0, QString());
}

// Run by the test below in a process of its own, so that nothing else has loaded a picture
// before: `fichier` is a folder holding source.pcx, a picture that Qt cannot read.
class ModuleDiffereEnfant : public EnfantDeTest
{
};

TEST_F(ModuleDiffereEnfant, LoadsEachModuleAtItsFirstUse)
{
    // Taken before any picture call, since a library once mapped would hide what the first use
    // does.
    QString journal = etat(QStringLiteral("au départ"));

    const QDir dossier(fichier);
    OrvaneImageLib::OvxRedimFromFile(dossier.filePath(QStringLiteral("source.pcx")),
                                     dossier.filePath(QStringLiteral("sortie.png")), OrvaneImageLib::TypeAutre,
                                     OrvaneImageLib::TypePng, 50);
    // Qt reads the PNG itself. The source is 40 x 20 and the 50 passed above brings it to 20 x 10.
    const QImage lue(dossier.filePath(QStringLiteral("sortie.png")));
    ASSERT_EQ(lue.size(), QSize(20, 10));
    // Columns 0 and 19 are far from the seam at column 10, where resizing may blend the two
    // colours.
    EXPECT_EQ(lue.pixel(0, 5), Rouge);
    EXPECT_EQ(lue.pixel(19, 5), Bleu);
    journal += etat(QStringLiteral("après une image"));

    ActiverNumeriseurDeTest();
    EXPECT_EQ(Numerisation::Appareils().size(), 2);
    journal += etat(QStringLiteral("après le numériseur"));

    // Written last: a failed ASSERT above leaves the body early, so no journal appears.
    QFile sortieEnfant(sortie);
    ASSERT_TRUE(sortieEnfant.open(QIODevice::WriteOnly));
    sortieEnfant.write(journal.toUtf8());
}

TEST(ModuleDiffere, AProgramLoadsGraphicsMagickAndSaneOnlyWhenItUsesThem)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 20 ? Rouge : Bleu);
    OrvaneImageLib::OvxSaveImage(image, dossier.filePath(QStringLiteral("source.pcx")), OrvaneImageLib::TypeAutre,
                                 0, 0, -1, -1, -1);
    // The save call's outcome is not looked at, so the file itself is checked before the child
    // depends on it.
    ASSERT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("source.pcx"))));

    const QString sortie = dossier.filePath(QStringLiteral("journal.txt"));
    ProcessusEnfant enfant(QString::fromLatin1(Enfant), dossier.path(), sortie);
    const bool fini = enfant.Attendre(sortie);
    // The exit code means something only once the process has ended, hence the wait without limit.
    enfant.processus.waitForFinished(-1);
    ASSERT_TRUE(fini) << enfant.processus.readAll().toStdString();
    EXPECT_EQ(enfant.processus.exitCode(), 0) << enfant.processus.readAll().toStdString();
    QFile journal(sortie);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    // The middle line shows that a picture does not bring SANE in with it.
    EXPECT_EQ(QString::fromUtf8(journal.readAll()),
              "au départ : GraphicsMagick non, SANE non\n"
              "après une image : GraphicsMagick oui, SANE non\n"
              "après le numériseur : GraphicsMagick oui, SANE oui\n");
}

TEST(ModuleDiffere, AModuleThatCannotBeLoadedRaisesTheLoadingError)
{
    const Erreur absent = erreurDe([] { ModuleDiffere::Entree(QStringLiteral("absent"), "orvane_module_absent"); });
    EXPECT_EQ(absent.Number(), Erreur::ChargementBibliotheque);
    EXPECT_TRUE(absent.Description().startsWith("Erreur de chargement de la bibliothèque : ")) << absent.Description().toStdString();
    EXPECT_TRUE(absent.Description().contains(QDir(ModuleDiffere::Dossier()).filePath("liborvane_absent.so")))
        << absent.Description().toStdString();

    // The module is there, the entry is not.
    const Erreur entree = erreurDe([] { ModuleDiffere::Entree(QStringLiteral("sane"), "orvane_module_absente"); });
    // Both failures share this number, so the description has to name what was missing.
    EXPECT_EQ(entree.Number(), Erreur::ChargementBibliotheque);
    EXPECT_TRUE(entree.Description().contains("orvane_module_absente")) << entree.Description().toStdString();
}

} // namespace
