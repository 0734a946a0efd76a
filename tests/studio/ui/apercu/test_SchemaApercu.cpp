// The preview scheme in the embedded browser, on a real project: a page built from its link,
// followed links, a temporary-folder file, the project's pictures through file URLs, and
// no file written anywhere.
#include "studio/ui/apercu/SchemaApercu.h"

#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"
#include "studio/preview/OrvaneBrowser.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/support/NavigateurDeTest.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class SchemaApercuTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        rubriques({"Accueil"});
        ajouterPage({10, "$Accueil", "$Accueil", "Accueil", 1});
        ajouterPage({11, "Tarifs", "Tarifs", "Accueil", 2});
        con.Execute(QStringLiteral("UPDATE Page SET imgsuiv = 'Suiv.png'"));
        // Page 11 cut in two, its next link a picture of the project.
        for (int position : {1, 2})
            con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, SpacePrec, PageNext, "
                                       "HauteurLigne, TypeHauteur) VALUES ('L', 11, ?, -1, 0, ?, -1, 'pixels')"),
                        {position, position == 2});
        image(donnees("Suiv.png"), 20, 10);
        site.PositionMenuCategories = 1;
        site.PositionMenuPages = 0;
        site.TypBoutonDetail.clear();
        site.Enregistrer();
        builder.ConnexionWebBrowser = &con;
        Navigateur::InstallerSchema(Navigateur::SchemaApercu, &schema);
        vue.reset(Navigateur::NouvelleVue(nullptr));
    }

    void TearDown() override
    {
        vue.reset();
        Navigateur::RetirerSchema(Navigateur::SchemaApercu);
    }

    bool attendreChargement(const std::function<void()>& action)
    {
        QSignalSpy fin(vue.get(), &QWebEngineView::loadFinished);
        action();
        return fin.wait(30000) && fin.first().first().toBool();
    }

    QString js(const QString& script)
    {
        const auto reponse = ReponseScript(vue->page(), script);
        return reponse ? reponse->toString() : QStringLiteral("<pas de réponse>");
    }

    QString titre() { return js(QStringLiteral("document.querySelector('font').textContent.replace(/\\u00a0/g, ' ')")); }

    static QStringList fichiers(const QString& dossier)
    {
        QStringList liste;
        for (QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            liste << it.next();
        liste.sort();
        return liste;
    }

    OrvaneBrowser builder;
    SchemaApercu schema{builder};
    std::unique_ptr<QWebEngineView> vue;
};

TEST_F(SchemaApercuTest, LinksAreBuiltInMemoryAndFollowed)
{
    const QStringList avant = fichiers(projet.path()) + fichiers(generation.path()) + fichiers(ProgramFolder::Path());
    ASSERT_TRUE(attendreChargement([&] { vue->load(SchemaApercu::Adresse("page=11&nomcateg=1")); }));
    EXPECT_EQ(titre(), "Titre Tarifs");
    EXPECT_TRUE(schema.DernierePage().contains("Titre&nbsp;Tarifs"));
    // The project's picture, through its file URL.
    EXPECT_EQ(js(QStringLiteral("document.querySelector('img[src^=\"file:\"]').naturalWidth")), "20");

    // The sub-page link, then the page menu's link.
    ASSERT_TRUE(attendreChargement([&] { js(QStringLiteral("document.querySelector('a[href$=\"&spage=1\"]').click()")); }));
    EXPECT_EQ(vue->url().toString(), "ovxapercu://apercu/page=11&nomcateg=1&spage=1");
    EXPECT_EQ(js(QStringLiteral("document.querySelector('a[href$=\"&spage=0\"]').textContent")), "Page précédente");
    ASSERT_TRUE(attendreChargement([&] { js(QStringLiteral("document.querySelector('a[href^=\"page=10\"]').click()")); }));
    EXPECT_EQ(titre(), "Titre $Accueil");
    // The category menu's link.
    ASSERT_TRUE(attendreChargement([&] { js(QStringLiteral("document.querySelector('a[href=\"self=1\"]').click()")); }));
    EXPECT_EQ(vue->url().toString(), "ovxapercu://apercu/self=1");
    EXPECT_EQ(titre(), "Titre $Accueil");

    // What names no page is not found.
    EXPECT_FALSE(attendreChargement([&] { vue->load(SchemaApercu::Adresse("spage=1")); }));
    EXPECT_EQ(fichiers(projet.path()) + fichiers(generation.path()) + fichiers(ProgramFolder::Path()), avant);
}

TEST_F(SchemaApercuTest, TemporaryFolderFilesAreRead)
{
    int32_t num = 11;
    const QString chemin = builder.Apercu(num, 1, con, 0, QString(), false, -1);
    ASSERT_TRUE(attendreChargement([&] { vue->load(SchemaApercu::Adresse("temp.html")); }));
    EXPECT_EQ(titre(), "Titre Tarifs");
    EXPECT_EQ(schema.DernierFichier(), chemin);
    EXPECT_TRUE(schema.DernierePage().isEmpty());
    // A name that climbs out of the folder reads only its last part, here no file and no page.
    EXPECT_FALSE(attendreChargement([&] { vue->load(QUrl(QStringLiteral("ovxapercu://apercu/..%2F..%2Fetc%2Fpasswd"))); }));
}

} // namespace
