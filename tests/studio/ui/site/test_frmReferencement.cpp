// The referencing dialog: the mode it opens in, the thirteen header lines it proposes (bytes),
// what validation writes into the site record and the project file, and cancel.
#include "studio/ui/site/frmReferencement.h"

#include "studio/project/InfoProjet.h"
#include "studio/site/EnteteReferencement.h"
#include "studio/site/WebSite.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The line break inside the description is kept as it is, while quotes, ampersands and angle
// brackets are escaped. That makes fourteen line ends for thirteen tags. Tags without a value,
// such as PUBLISHER, are still written.
const QString Treize = QStringLiteral(
    "<meta name=\"KEYWORDS\" content=\"vélo, &quot;rando&quot; &amp; co\">\r\n"
    "<meta name=\"DESCRIPTION\" content=\"Ligne 1\r\nLigne &lt;2&gt;\">\r\n"
    "<meta name=\"PUBLISHER\" content=\"\">\r\n"
    "<meta name=\"REPLY-TO\" content=\"contact@exemple.fr\">\r\n"
    "<meta name=\"CATEGORY\" content=\"FAMILY, INTERNET\">\r\n"
    "<meta name=\"ROBOTS\" content=\"INDEX, FOLLOW\">\r\n"
    "<meta name=\"DISTRIBUTION\" content=\"GLOBAL\">\r\n"
    "<meta name=\"REVISIT-AFTER\" content=\"15 DAY\">\r\n"
    "<meta name=\"AUTHOR\" LANG=\"FR\" content=\"TEST\">\r\n"
    "<meta name=\"COPYRIGHT\" content=\"© Marie\">\r\n"
    "<meta name=\"GENERATOR\" content=\"ORVANE STUDIO\">\r\n"
    "<meta name=\"ABSTRACT\" content=\"\">\r\n"
    "<meta name=\"IDENTIFIER-URL\" content=\"http://exemple.fr/?a=1&amp;b=2\">\r\n");

class ReferencementTest : public ::testing::Test
{
protected:
    // These are the values from which Treize is derived. FtpServeur is not touched by any test
    // action: it is there to show that rewriting the project file keeps the other entries.
    ReferencementTest()
    {
        site.MotsCles = QStringLiteral("vélo, \"rando\" & co");
        site.Description = QStringLiteral("Ligne 1\r\nLigne <2>");
        projet.EmailReponse = QStringLiteral("contact@exemple.fr");
        projet.Copyright = QStringLiteral("© Marie");
        projet.AdresseSite = QStringLiteral("http://exemple.fr/?a=1&b=2");
        projet.FtpServeur = QStringLiteral("ftp.exemple.fr");
    }
    // The temporary folder starts empty and the fixture does not create this file, so it first
    // appears when a dialog is validated.
    QString fichier() const { return dossier.filePath(QStringLiteral("Mon site.ovx")); }

    // Sets up the action, then opens the dialog, which blocks until the action closes it. The
    // action is captured by reference, so it has to run before this function returns, and it must
    // end on OK or Cancel.
    bool ouvrir(frmReferencement& d, const std::function<void(frmReferencement&)>& action)
    {
        QuandFenetreModale<frmReferencement>([&](frmReferencement& f) { action(f); });
        return d.Ouvrir(site, projet, fichier());
    }
    // Static, so that the test lambdas can call it without capturing anything.
    static void cliquer(QAbstractButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir dossier;
    ScopedMessageRecorder messages;
    WebSite site;
    InfoProjet projet;
};

TEST(EnteteReferencement, ThirteenLinesWithTheValuesEscaped)
{
    const QString entete = EnteteReferencement::Generer({QStringLiteral("vélo, \"rando\" & co"),
                                                         QStringLiteral("Ligne 1\r\nLigne <2>"),
                                                         QStringLiteral("contact@exemple.fr"), QStringLiteral("© Marie"),
                                                         QStringLiteral("http://exemple.fr/?a=1&b=2")});
    EXPECT_EQ(entete.toUtf8(), Treize.toUtf8());
    // With every value empty there is no line break inside a value, so the count is exactly one
    // per tag.
    EXPECT_EQ(EnteteReferencement::Generer({}).count(QStringLiteral("\r\n")), 13);
}

TEST_F(ReferencementTest, ManualModeProposesTheStoredValuesAndValidationStoresEverything)
{
    // One window serves all three openings below, so they also show what it keeps from one to the
    // next: the mode, but not the cancelled text.
    frmReferencement d;
    EXPECT_TRUE(ouvrir(d, [](frmReferencement& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Référencement"));
        EXPECT_TRUE(f.modref[0]->isChecked());
        EXPECT_TRUE(f.frminfogen->isVisible());
        EXPECT_FALSE(f.framePerso->isVisible());
        EXPECT_EQ(f.TextMotcles->toPlainText(), QStringLiteral("vélo, \"rando\" & co"));
        EXPECT_EQ(f.site->text(), QStringLiteral("http://exemple.fr/?a=1&b=2"));
        EXPECT_EQ(f.Email->text(), QStringLiteral("contact@exemple.fr"));
        EXPECT_EQ(f.copyright->text(), QStringLiteral("© Marie"));
        // Typed values do not reach the proposed header.
        f.copyright->setText(QStringLiteral("© Paul"));
        f.TextMotcles->setPlainText(QStringLiteral("autre"));
        // Going to manual mode with an empty header box fills it from the stored values. The
        // header saved below therefore still says "© Marie", while "© Paul" is saved in the
        // project.
        cliquer(f.modref[1]);
        EXPECT_FALSE(f.frminfogen->isVisible());
        EXPECT_TRUE(f.framePerso->isVisible());
        cliquer(f.CommandValider);
    }));
    EXPECT_EQ(site.header.toUtf8(), Treize.toUtf8());
    EXPECT_EQ(site.MotsCles, QStringLiteral("autre"));
    // QPlainTextEdit gives its text back with \n only, so the \r\n has to be restored when the
    // fields are read. The header, which passes through the same kind of box, is compared byte for
    // byte above.
    EXPECT_EQ(site.Description, QStringLiteral("Ligne 1\r\nLigne <2>"));
    EXPECT_EQ(projet.Copyright, QStringLiteral("© Paul"));
    // The project file is written again at once, the other lines kept.
    const InfoProjet relu = LireFichierProjet(fichier());
    EXPECT_EQ(relu.Copyright, QStringLiteral("© Paul"));
    EXPECT_EQ(relu.AdresseSite, QStringLiteral("http://exemple.fr/?a=1&b=2"));
    EXPECT_EQ(relu.EmailReponse, QStringLiteral("contact@exemple.fr"));
    EXPECT_EQ(relu.FtpServeur, QStringLiteral("ftp.exemple.fr"));

    // Manual mode when the header box holds text keeps the text; the window shows the mode it
    // was left in.
    site.header = QStringLiteral("<meta name=\"x\">");
    EXPECT_FALSE(ouvrir(d, [](frmReferencement& f) {
        EXPECT_TRUE(f.modref[1]->isChecked());
        EXPECT_TRUE(f.framePerso->isVisible());
        // Going to standard mode and back must not replace the text: the standard tags are
        // proposed only for an empty box.
        cliquer(f.modref[0]);
        cliquer(f.modref[1]);
        EXPECT_EQ(f.header->toPlainText(), QStringLiteral("<meta name=\"x\">"));
        f.header->setPlainText(QStringLiteral("changé"));
        f.site->setText(QStringLiteral("changé"));
        cliquer(f.CommandAnnuler);
    }));
    // Cancel changes nothing.
    EXPECT_EQ(site.header, QStringLiteral("<meta name=\"x\">"));
    // The cancelled window had "changé" typed in both the header and the address. Neither the
    // objects in memory nor the project file may receive it.
    EXPECT_EQ(projet.AdresseSite, QStringLiteral("http://exemple.fr/?a=1&b=2"));
    EXPECT_EQ(LireFichierProjet(fichier()).Copyright, QStringLiteral("© Paul"));

    // Emptied and validated in standard mode: the standard tags again.
    EXPECT_TRUE(ouvrir(d, [](frmReferencement& f) {
        // The fields are filled again from the project at each opening, so the cancelled address
        // is gone.
        EXPECT_EQ(f.site->text(), QStringLiteral("http://exemple.fr/?a=1&b=2"));
        f.header->clear();
        cliquer(f.modref[0]);
        cliquer(f.CommandValider);
    }));
    // An empty header in the record stands for standard mode. The comparison with QString()
    // accepts a null or an empty string alike.
    EXPECT_EQ(site.header, QString());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ReferencementTest, ASiteWithAHeaderOpensInManualMode)
{
    site.header = QStringLiteral("<meta name=\"A\">\r\n<meta name=\"B\">\r\n");
    frmReferencement d;
    EXPECT_TRUE(ouvrir(d, [](frmReferencement& f) {
        EXPECT_TRUE(f.modref[1]->isChecked());
        EXPECT_FALSE(f.frminfogen->isVisible());
        EXPECT_TRUE(f.framePerso->isVisible());
        cliquer(f.CommandValider);
    }));
    // Validating without a change must give the same bytes, including the final line end, although
    // the text went through an edit box that works with \n.
    EXPECT_EQ(site.header, QStringLiteral("<meta name=\"A\">\r\n<meta name=\"B\">\r\n"));
}

} // namespace
