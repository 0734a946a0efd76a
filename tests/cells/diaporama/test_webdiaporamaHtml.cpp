// The slideshow's block: the template's markers filled for manual and automatic mode, the
// picture statements of the preview (local file addresses) and of the export (../img/, the
// pictures copied into the site), captions escaped, a missing template, the size figure, the
// export flag of the slides, and the shipped template parsed by html5lib.
#include "platform/files/AdresseLocale.h"
#include "tests/cells/diaporama/ProjetDiaporamaDeTest.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"

#include <gtest/gtest.h>

namespace {

// Every marker once, and one in lower case that stays.
const QByteArray Modele = "[<NAME>|<TABIMG>|<NUMDIAPO>|<AFFICHAUTO>|<BOUTONS>|<TIMEAUTO>|<numdiapo>]";

// Builds the button row expected in manual mode. The number goes into both handler names, so "7"
// gives precedente7() and suivante7(). The three values are passed in one arg call, which
// substitutes them in a single pass, so a percent sign followed by a digit in a caption would stay
// as it is.
QString boutons(const QString& n, const QString& prec, const QString& suiv)
{
    return QStringLiteral("<tr><td align=\"center\"><input type=\"button\" name=\"précédent\" value=\"%2\" "
                          "onclick=\"precedente%1()\" style=\"cursor:hand\"><input type=\"button\" name=\"suivant\" "
                          "value=\"%3\" onclick=\"suivante%1()\" style=\"cursor:hand\"></td></tr>")
        .arg(n, prec, suiv);
}

// Members are built in declaration order, and the initializer of pose depends on it: it needs both
// the temporary folder and the environment variable to exist already. The variable is also
// destroyed before the folder it points to.
class DiaporamaHtml : public ::testing::Test
{
protected:
    // Writes the short template where the slideshow looks for it under the program folder. The
    // local QFile closes when the method returns, which flushes the content before the test body
    // reads it.
    void SetUp() override
    {
        QFile f(programme.filePath(QStringLiteral("Scripts/diaporama.src")));
        QDir().mkpath(programme.filePath(QStringLiteral("Scripts")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Modele);
    }

    // The slideshow works on the project's connection, so it must not outlive the fixture. A test
    // inserts its rows before calling this.
    webdiaporama ouvert(int32_t num)
    {
        webdiaporama d;
        d.Ouvrir(num, &projet.Con());
        return d;
    }

    ScopedMessageRecorder messages;
    ProjetDiaporamaDeTest projet;
    QTemporaryDir programme;
    VariableDeTest variable{"ORVANE_PROGRAM_DIR"};
    // Exists only for its initializer, which points the program folder at the temporary one during
    // construction, ahead of SetUp and of the test body.
    bool pose = [this] {
        variable.Set(programme.path());
        return true;
    }();
};

TEST_F(DiaporamaHtml, ModesFillTheMarkers)
{
    struct Cas {
        const char* quoi;
        int32_t temps;
        QString prec, suiv;
        QString attendu;
    };
    // Seconds become milliseconds: 5 gives 5000, and 3000000 gives 3000000000, above the
    // 2147483647 a signed 32-bit integer can hold. In captions the ampersand and the double quote
    // are escaped while angle brackets stay. A caption equal to the interval marker comes out as
    // 0, because it is already in the text when that marker is replaced.
    const QList<Cas> cas{
        {"manual, no slide", 0, "Avant", "Après", "[diapo_7||7||" + boutons("7", "Avant", "Après") + "|0|<numdiapo>]"},
        {"automatic, 5 seconds", 5, "Avant", "Après", "[diapo_7||7|demarrerInterval7();||5000|<numdiapo>]"},
        {"captions escaped", 0, "a & \"b\"", "<c>", "[diapo_7||7||" + boutons("7", "a &amp; &quot;b&quot;", "<c>") + "|0|<numdiapo>]"},
        {"a caption holding the interval marker", 0, "<TIMEAUTO>", "s",
         "[diapo_7||7||" + boutons("7", "0", "s") + "|0|<numdiapo>]"},
        {"beyond the 32-bit milliseconds", 3000000, "a", "b", "[diapo_7||7|demarrerInterval7();||3000000000|<numdiapo>]"},
    };
    projet.Diaporama(7, QStringLiteral("Sept"), 0, {}, {}, {});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        webdiaporama d = ouvert(7);
        // The fields are set in memory and not saved, so the three results below must come from
        // the object and not from its row.
        d.TempsAffichage = c.temps;
        d.labelprec = c.prec;
        d.labelsuiv = c.suiv;
        EXPECT_EQ(d.Previsu(), c.attendu);
        EXPECT_EQ(d.Exporter(), c.attendu);
        EXPECT_EQ(d.TailleObjet(), c.attendu.size());
    }
}

TEST_F(DiaporamaHtml, ExportAddressesThePicturesInTheSiteAndCopiesThem)
{
    projet.Donnee(QStringLiteral("img12.jpg"), "douze");
    // The upper-case name is deliberate: the export must write both the address and the copied
    // file as img13.png, while the preview keeps the stored spelling.
    projet.Donnee(QStringLiteral("IMG13.PNG"), "treize");
    projet.Diaporama(5, QStringLiteral("Cinq"), 2, {1, 2}, {12, 13}, {"img12.jpg", "IMG13.PNG"});
    webdiaporama d = ouvert(5);
    EXPECT_EQ(d.Exporter(), "[diapo_5|tabImg5[0]=\"../img/img12.jpg\";tabImg5[1]=\"../img/img13.png\";|5|"
                            "demarrerInterval5();||2000|<numdiapo>]");
    EXPECT_EQ(ProjetDiaporamaDeTest::Octets(projet.Site(QStringLiteral("img/img12.jpg"))), "douze");
    EXPECT_EQ(ProjetDiaporamaDeTest::Octets(projet.Site(QStringLiteral("img/img13.png"))), "treize");

    // Preview: the stored pictures as local files.
    EXPECT_EQ(d.Previsu(), QStringLiteral("[diapo_5|tabImg5[0]=\"%1\";tabImg5[1]=\"%2\";|5|demarrerInterval5();||2000|"
                                          "<numdiapo>]")
                               .arg(AdresseLocale(projet.Donnees(QStringLiteral("img12.jpg"))),
                                    AdresseLocale(projet.Donnees(QStringLiteral("IMG13.PNG")))));
}

TEST_F(DiaporamaHtml, PreviewAddressesAPendingPictureWhereItWasChosen)
{
    projet.Diaporama(5, QStringLiteral("Cinq"), 0, {}, {}, {});
    webdiaporama d = ouvert(5);
    // Measured before the picture is added, so that the last check can show the size growing by
    // exactly the length of the one new statement.
    const int32_t taille = d.TailleObjet();
    // The two -1 stand for a slide and an image that have no stored number yet; the 5 is the
    // slideshow's.
    ImageDiapo& nouvelle = d.Images.Add(-1, 5, -1);
    nouvelle.cheminimage = projet.Photo(QStringLiteral("Mes \"photos\" <2>/a b.jpg"), 8, 8);
    const QString adresse = AdresseLocale(nouvelle.cheminimage);
    // Before the save too, as the object manager previews a slide just added in the editor.
    EXPECT_TRUE(d.Previsu().contains(QStringLiteral("tabImg5[0]=\"%1\";").arg(adresse))) << d.Previsu().toStdString();
    d.Enregistrer();
    // A raw double quote in the address would end the script string early, although the chosen
    // folder's name contains some.
    EXPECT_FALSE(adresse.contains(QLatin1Char('"')));
    const QString statement = QStringLiteral("tabImg5[0]=\"%1\";").arg(adresse);
    EXPECT_TRUE(d.Previsu().contains(statement)) << d.Previsu().toStdString();
    EXPECT_EQ(d.TailleObjet(), taille + statement.size());
}

TEST_F(DiaporamaHtml, ExportEscapesAStoredNameForTheScriptString)
{
    projet.Diaporama(5, QStringLiteral("Cinq"), 0, {1}, {12}, {"a\"b\\</script>.jpg"});
    // With the flag cleared the export has no picture to copy, which matters because no file of
    // this name was created.
    projet.Con().Execute(QStringLiteral("update Image set MustBeExported = false"));
    // Field 1 between the bars is the picture list. The quote and the backslash each gain a
    // backslash, and the opening angle bracket becomes \x3C, so that the name cannot close the
    // surrounding script element.
    EXPECT_EQ(ouvert(5).Exporter().section(QLatin1Char('|'), 1, 1),
              "tabImg5[0]=\"../img/a\\\"b\\\\\\x3C/script>.jpg\";");
}

TEST_F(DiaporamaHtml, AMissingTemplateGivesNothingAndCopiesNothing)
{
    projet.Donnee(QStringLiteral("img12.jpg"), "douze");
    projet.Diaporama(5, QStringLiteral("Cinq"), 0, {1}, {12}, {"img12.jpg"});
    // The picture file is present and the template removed, so the missing copy checked below can
    // only come from the missing template.
    QFile::remove(programme.filePath(QStringLiteral("Scripts/diaporama.src")));
    webdiaporama d = ouvert(5);
    EXPECT_EQ(d.Previsu(), QString());
    EXPECT_EQ(d.Exporter(), QString());
    EXPECT_EQ(d.TailleObjet(), 0);
    EXPECT_FALSE(QFileInfo::exists(projet.Site(QStringLiteral("img/img12.jpg"))));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(DiaporamaHtml, ExportFileFlagsEverySlidePicture)
{
    projet.Diaporama(5, QStringLiteral("Cinq"), 0, {1, 2}, {12, 13}, {"a.jpg", "b.jpg"});
    // Cleared first, so that a flag read as True afterwards was set by ExportFile.
    projet.Con().Execute(QStringLiteral("update Image set MustBeExported = false"));
    ouvert(5).ExportFile(false);
    // The image's save always sets its flag, so that the next export copies the picture again.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select MustBeExported from Image order by numimage")),
              (QStringList{"True", "True"}));
}

} // namespace

// The shipped template, filled, parses as a cell's content without error.
TEST(DiaporamaModeleLivre, TheBlockParsesInATableCell)
{
    ScopedMessageRecorder messages;
    ProjetDiaporamaDeTest projet;
    projet.Donnee(QStringLiteral("img12.jpg"), "douze");
    projet.Diaporama(5, QStringLiteral("Cinq"), 0, {1}, {12}, {"img12.jpg"});
    webdiaporama d;
    d.Ouvrir(5, &projet.Con());
    // 0 gives the buttons and 3 the timer, so both forms of the block are parsed.
    for (int32_t temps : {0, 3}) {
        d.TempsAffichage = temps;
        const QString chemin = projet.Site(QStringLiteral("bloc.html"));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.Exporter().toLatin1());
        // Closing flushes the block before the validator opens the file by its path. The next pass
        // truncates it and writes the other mode.
        f.close();
        EXPECT_EQ(Validateurs::ErreursHtml(chemin, QStringLiteral("td")), QStringList());
    }
}
