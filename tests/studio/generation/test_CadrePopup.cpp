// The frame of popup pages: markers, the td.BG rule in both forms, and the shipped template
// filled is sound HTML.
#include "studio/generation/CadrePopup.h"

#include "platform/files/FichierTexte.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"

#include <QUrl>

namespace {

// Checks the frame that CadrePopup builds for popup pages, in its generated and preview forms. The
// fixture gives the site known texts and colours and no picture at all; each test then sets the
// template or the pictures it needs and compares the export. The frame keeps its <PAGES> marker
// for the caller to fill, as the last test does before validating the HTML.
class CadrePopupTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        site.TitreSite = QStringLiteral("Titre & co");
        site.MotsCles = QStringLiteral("a \"b\"");
        site.Description = QStringLiteral("Desc");
        site.Separateur = QStringLiteral(" - ");
        site.CouleurFondSite = 0xFFFFFF;
        site.CouleurBody = 0x00FF00;
        // This text in place of a file name stands for no picture, so the td.BG rule gets a colour
        // alone.
        site.ImageFondSite = QStringLiteral("Pas d'image");
        site.ImageExtFondSite.clear();
        site.BackgroundPosition.clear();
        site.BackgroundRepeat.clear();
        site.BackgroundAttachment.clear();
    }
    void modele(const QString& texte) { programmePrive(QStringLiteral("cfg/main_popup.sps"), texte); }

};

TEST_F(CadrePopupTest, Markers)
{
    modele(QStringLiteral("<IMAGEFONDSITE>|<SEPARATEUR>|<TITRESITE>|<COULEURFONDSITE>|<COULEURBODY>|<MOTSCLES>|"
                          "<DESCRIPTION>|<STYLEMENUS>|<PAGES>"));
    // The first field is empty because <IMAGEFONDSITE> shows ImageExtFondSite; ImageFondSite goes
    // into the td.BG rule instead.
    EXPECT_EQ(CadrePopup::Exporter(site, false),
              "| - |Titre &amp; co|#FFFFFF|#00FF00|a &quot;b&quot;|Desc|td.BG {\r\nbackground-color: #FFFFFF;\r\n}\r\n|<PAGES>");
    // The img folder has to be there even when the site names no picture.
    EXPECT_TRUE(QDir(genere("img")).exists());

    // Mixed case on purpose: generated links are lower-cased, while the preview points at the
    // project's own files with their names as they are.
    site.ImageFondSite = QStringLiteral("Fond.JPG");
    site.ImageExtFondSite = QStringLiteral("Autour.png");
    site.BackgroundRepeat = QStringLiteral("repeat-y");
    EXPECT_EQ(CadrePopup::Exporter(site, false),
              "../img/autour.png| - |Titre &amp; co|#FFFFFF|#00FF00|a &quot;b&quot;|Desc|td.BG {\r\n"
              "background-image: url('../img/fond.jpg');\r\nbackground-repeat: repeat-y;\r\n"
              "background-color: #FFFFFF;\r\n}\r\n|<PAGES>");
    const QString url = QUrl::fromLocalFile(donnees("Fond.JPG")).toString(QUrl::FullyEncoded);
    const QString previsu = CadrePopup::Exporter(site, true);
    EXPECT_TRUE(previsu.startsWith(QUrl::fromLocalFile(donnees("Autour.png")).toString(QUrl::FullyEncoded) + "|"))
        << previsu.toStdString();
    EXPECT_TRUE(previsu.contains("background-image: url('" + url + "');")) << previsu.toStdString();
}

TEST_F(CadrePopupTest, AMissingTemplateGivesNothing)
{
    modele(QString());
    // Unlike the intro frame, a missing popup template gives an empty text without any message.
    QFile::remove(programme.filePath(QStringLiteral("cfg/main_popup.sps")));
    EXPECT_EQ(CadrePopup::Exporter(site, false), QString());
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(CadrePopupTest, TheShippedTemplateFilledIsSoundHtml)
{
    // The pictures are only named, not created: this test looks at the markup, not at the files.
    site.ImageFondSite = QStringLiteral("Fond.JPG");
    site.ImageExtFondSite = QStringLiteral("Autour.png");
    QString cadre = CadrePopup::Exporter(site, false);
    // The load script of a popup page's body calls this function, so the frame has to define it.
    EXPECT_TRUE(cadre.contains("function redimform(win, w, h)"));
    cadre.replace("<PAGES>", "<table><tr><td>Corps</td></tr></table>");
    const QString fichier = genere("popup.html");
    FichierTexte::Ecrire(fichier, cadre);
    EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList());
}

} // namespace
