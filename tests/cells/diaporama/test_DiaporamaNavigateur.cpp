// The generated slideshow run in the browser (Qt WebEngine offscreen): a page of the site with
// the block in a cell, its pictures copied into the site's img folder. The buttons step through
// the pictures and wrap at both ends; the automatic mode changes the picture by itself.
#include "tests/cells/diaporama/ProjetDiaporamaDeTest.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigateurDeTest.h"

#include <QSignalSpy>
#include <QWebEngineView>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

namespace {

// Each test starts with slideshow 6 stored with three slides, numbered 1 to 3, showing images 20
// to 22.
class DiaporamaNavigateur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStringList fichiers;
        for (int i = 0; i < 3; ++i) {
            const QString nom = QStringLiteral("img%1.png").arg(20 + i);
            // The widths differ (10, 11 and 12), so the width the browser reports tells which
            // picture it really loaded.
            QImage image(10 + i, 10, QImage::Format_RGB32);
            image.fill(Qt::red);
            // QImage::save does not create folders, so donnees has to exist before the first
            // picture is written.
            QDir().mkpath(projet.Donnees());
            image.save(projet.Donnees(nom), "PNG");
            fichiers << nom;
        }
        projet.Diaporama(6, QStringLiteral("Six"), 0, {1, 2, 3}, {20, 21, 22}, fichiers);
    }

    // The site's page holding slideshow 6 exported with that display time.
    QString page(int32_t temps)
    {
        webdiaporama d;
        d.Ouvrir(6, &projet.Con());
        // Set after Ouvrir, which would overwrite it with the stored 0. Nothing is saved: the
        // export uses the value held by the object.
        d.TempsAffichage = temps;
        // The declared charset must match the toLatin1 below, or the accented button name
        // "précédent" would not be found by the script.
        const QString html = QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"iso-8859-1\"><title>t</title>"
                                            "</head><body><table><tr><td>")
                             + d.Exporter() + QStringLiteral("</td></tr></table></body></html>");
        // The block addresses its pictures as ../img/, so the page must sit one folder below the
        // site's root for them to load.
        QDir().mkpath(projet.Site(QStringLiteral("pages")));
        const QString chemin = projet.Site(QStringLiteral("pages/diaporama.html"));
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(html.toLatin1());
        return chemin;
    }

    ScopedMessageRecorder messages;
    ProjetDiaporamaDeTest projet;
};

TEST_F(DiaporamaNavigateur, TheButtonsStepThroughThePicturesAndWrap)
{
    const QString chemin = page(0);
    EXPECT_EQ(Validateurs::ErreursHtml(chemin), QStringList());
    // Starting on 20, two clicks forward give 21 and 22, and the third wraps to 20. Four clicks
    // back then give 22 (wrapping the other way), 21, 20 and 22. The width is read before any
    // click, so it is the first picture's 10, which also proves that the copied file loads.
    const QString script = QStringLiteral(
        "(function() { var img = document.getElementById('diapo_6'); var vu = [img.getAttribute('src')];"
        "var largeur = img.naturalWidth;"
        "function clic(nom) { document.getElementsByName(nom)[0].click(); vu.push(img.getAttribute('src')); }"
        "clic('suivant'); clic('suivant');"
        "var deux = img.getAttribute('src') == tabImg6[2];"
        "clic('suivant'); clic('précédent'); clic('précédent'); clic('précédent'); clic('précédent');"
        "return deux + '|' + vu.join(',') + '|' + largeur; })()");
    EXPECT_EQ(DansLeFichier(chemin, script),
              "true|../img/img20.png,../img/img21.png,../img/img22.png,../img/img20.png,../img/img22.png,"
              "../img/img21.png,../img/img20.png,../img/img22.png|10");
}

TEST_F(DiaporamaNavigateur, TheAutomaticModeChangesThePictureAfterItsInterval)
{
    // A display time of 1 selects the automatic mode, where 0 gives the buttons.
    const QString chemin = page(1);
    QWebEngineView vue;
    // The spy is connected before the load starts, so the signal cannot be missed.
    QSignalSpy charge(vue.page(), &QWebEnginePage::loadFinished);
    vue.load(QUrl::fromLocalFile(chemin));
    ASSERT_TRUE(charge.wait(60000));
    // Reads the attribute rather than the src property, which the browser would turn into an
    // absolute address.
    const QString src = QStringLiteral("document.getElementById('diapo_6').getAttribute('src')");
    EXPECT_EQ(ResultatScript(&vue, src).toString(), "../img/img20.png");
    // No buttons in automatic mode.
    EXPECT_EQ(ResultatScript(&vue, QStringLiteral("document.getElementsByName('suivant').length")).toInt(), 0);
    // Each wait runs the script again until the expected picture shows, for at most 5 seconds.
    // Taken in this order, the three waits check the sequence 21, 22 and the wrap to 20.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ResultatScript(&vue, src).toString() == "../img/img21.png"; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ResultatScript(&vue, src).toString() == "../img/img22.png"; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ResultatScript(&vue, src).toString() == "../img/img20.png"; }, 5000));
}

} // namespace
