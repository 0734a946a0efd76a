// The intro page's frame for the generated site and the preview: markers, the two meta orders,
// the head text, the missing template, the shipped template as sound HTML.
#include "studio/generation/CadreIntro.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/project/InfoProjet.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"

namespace {

// Checks the frame that CadreIntro puts around the intro page, for the generated site and for the
// preview. The fixture fixes the title, colour and keywords, and each test compares the exported
// text. The first test works on a private template holding only markers, which it later deletes;
// the other exports from the shipped template, puts a body in and has the result validated.
class CadreIntroTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        site.TitreSite = QStringLiteral("Été & co");
        // The red component sits in the low byte, so 0x0000FF is written as #FF0000.
        site.CouleurBody = 0x0000FF;
        site.header.clear();
        site.MotsCles = QStringLiteral("cles");
    }
    InfoProjet projet;
};

TEST_F(CadreIntroTest, MarkersAndMetas)
{
    // <AUTRE> is not a marker the export knows, and has to come through unchanged.
    programmePrive("cfg/main_intro.sps", "<COULEURBODY>|<PAGES>|<TITRESITE>|<META_OV>|<AUTRE>", {"cfg/styles.css"});

    const QString genere = CadreIntro::Exporter(site, projet, false);
    const QString previsu = CadreIntro::Exporter(site, projet, true);
    EXPECT_TRUE(genere.startsWith("#FF0000|\r\n*CORPS*\r\n|Été &amp; co|<meta name=\"GENERATOR\"")) << genere.toStdString();
    EXPECT_TRUE(genere.endsWith("|<AUTRE>"));
    // One meta per entry from index 3 on: entry 0 is the colour, 1 the body marker, 2 the title
    // with the GENERATOR meta. Keywords and content type then swap places between the two modes.
    const QStringList g = genere.split("\r\n");
    const QStringList p = previsu.split("\r\n");
    ASSERT_EQ(g.size(), p.size());
    EXPECT_TRUE(g[3].startsWith("<meta name=\"KEYWORDS\" content=\"cles\"")) << g[3].toStdString();
    EXPECT_TRUE(g[4].startsWith("<meta http-equiv=\"Content-Type\""));
    EXPECT_EQ(g[3], p[4]);
    EXPECT_EQ(g[4], p[3]);
    EXPECT_TRUE(QFile::exists(Chemin::Joindre(ProgramFolder::TempPath(), "styles.css")));

    // A head text of the site's own replaces the generated metas except GENERATOR, which is why
    // the keywords disappear below.
    site.header = QStringLiteral("<meta name=\"x\" content=\"y\">");
    EXPECT_TRUE(CadreIntro::Exporter(site, projet, false).contains(
        "<meta name=\"GENERATOR\" content=\"ORVANE STUDIO\" />\r\n<meta name=\"x\" content=\"y\">\r\n|<AUTRE>"));
    // Only the preview is expected to show this version, with its quotes escaped.
    projet.VersionBase = QStringLiteral("3.01 \"b\"");
    EXPECT_TRUE(CadreIntro::Exporter(site, projet, true).contains(
        "|<meta name=\"GENERATOR\" content=\"ORVANE STUDIO 3.01 &quot;b&quot;\" /><meta name=\"x\" content=\"y\">|"));
    EXPECT_FALSE(CadreIntro::Exporter(site, projet, false).contains("cles"));
    EXPECT_TRUE(messages.Textes().isEmpty());

    // No message was pending just before, so the single one counted below comes from this export.
    QFile::remove(programme.filePath("cfg/main_intro.sps"));
    EXPECT_EQ(CadreIntro::Exporter(site, projet, false), QString());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Fichier Absent"));
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Erreur de fichier"));
}

TEST_F(CadreIntroTest, TheShippedTemplateIsSoundHtml)
{
    QString cadre = CadreIntro::Exporter(site, projet, false);
    // A bare row is valid only inside a table, so the template itself must supply the table around
    // the marker.
    cadre.replace("*CORPS*", "<tr><td>Bienvenue</td></tr>");
    const QString fichier = genere("default.html");
    FichierTexte::Ecrire(fichier, cadre);
    EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList());
}

} // namespace
