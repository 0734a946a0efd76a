// The preview window on a real project in the embedded browser: links of every kind followed,
// back, forward and home, outside links left alone, no file written, pictures, printing, the
// source view, hover pictures and layout.
#include "studio/ui/apercu/frmBrowser.h"

#include "platform/files/AdresseLocale.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "studio/ui/apercu/CodeSource.h"
#include "studio/ui/apercu/VueApercu.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QLabel>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

// Fixture with a small project of two categories and four pages, and a window that is built but
// shows nothing until a test calls ouvrir or Preparer. A typical test opens a page, runs an action
// inside charger, then reads the result with titre, adresse or js.
class frmBrowserTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // Existing rows go first so that the fixed numbers inserted below, which the tests write
        // into their links, cannot clash with them.
        con.Execute(QStringLiteral("DELETE FROM Page"));
        con.Execute(QStringLiteral("DELETE FROM Categorie"));
        for (const auto& [num, nom] : QList<QPair<int, QString>>{{0, "Accueil"}, {2, "Produits"}})
            con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                       "MenuSiteCategorie) VALUES (?, ?, ?, True)"),
                        {num, nom, num + 1});
        const QList<std::tuple<int, QString, QString>> pages{
            {10, "$Accueil", "Accueil"}, {11, "Tarifs", "Accueil"}, {20, "$Produits", "Produits"}, {21, "Catalogue", "Produits"}};
        // The position comes from the last digit: pages 10 and 20 get 1, pages 11 and 21 get 2.
        // TypePage holds the category's name, not its number, and the title "Titre " + nom is the
        // text that titre() is compared with.
        for (const auto& [num, nom, categorie] : pages)
            con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, VisibleMenuPage, "
                                       "PagePopup, TitrePage, StyleTitrePage, StyleLien, CouleurPageUse, imgsuiv) VALUES "
                                       "(?, ?, ?, ?, ?, True, False, ?, -1, -1, False, 'Suiv.png')"),
                        {num, nom, nom, categorie, num % 10 + 1, QString(QStringLiteral("Titre ") + nom)});
        // Page 11 cut in two; page 21 tall enough to scroll to its last line.
        for (int position : {1, 2})
            ligne(11, position, position == 2, 20);
        // Eight lines of 300 pixels make about 2400 pixels, far more than the 700 pixel window
        // opened by ouvrir, so reaching the last line requires a scroll.
        for (int position = 1; position <= 8; ++position)
            ligne(21, position, false, 300);
        image(donnees("Suiv.png"), 20, 10);
        site.PositionMenuCategories = 1;
        site.PositionMenuPages = 0;
        site.TypBoutonDetail.clear();
        site.Enregistrer();
    }

    // Adds one line to a page; coupure fills PageNext, which cuts the page into sub-pages. The
    // result is the highest NumLigne in the table, so it is the new line's number as long as
    // numbers grow.
    int ligne(int page, int position, bool coupure, int hauteur)
    {
        con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, SpacePrec, PageNext, "
                                   "HauteurLigne, TypeHauteur) VALUES ('L', ?, ?, -1, 0, ?, ?, 'pixels')"),
                    {page, position, coupure, hauteur});
        return projet.Lignes(QStringLiteral("SELECT max(NumLigne) FROM Ligne")).value(0).toInt();
    }

    // Runs the action and waits for the view's next load; its result.
    bool charger(const std::function<void()>& action)
    {
        // The result is false both when the load fails and when no load ends within 30 seconds.
        // The action must therefore start a load of the main page, not just change something
        // inside it.
        QSignalSpy fin(fenetre.brwWebBrowser, &QWebEngineView::loadFinished);
        action();
        return fin.wait(30000) && fin.first().first().toBool();
    }

    // Results come back as text, so a number is compared as "20" and a boolean as "true". When no
    // reply comes, the placeholder text matches no expected value and the comparison fails with a
    // readable message.
    QString js(const QString& script)
    {
        const auto reponse = ReponseScript(fenetre.brwWebBrowser->page(), script);
        return reponse ? reponse->toString() : QStringLiteral("<pas de réponse>");
    }

    // Clicks the element with the mouse, as the user does: a navigation that the user started
    // keeps its place in the history.
    void cliquer(const QString& selecteur)
    {
        // The element is scrolled into view before it is measured, because the rectangle is
        // relative to the visible area, as the mouse position must be. The point lies 2 pixels
        // inside the left edge at mid-height: left 10, top 100 and height 20 give "12,110".
        const QStringList point = js(QStringLiteral("(function() { var e = document.querySelector('%1'); e.scrollIntoView();"
                                                    "var r = e.getBoundingClientRect();"
                                                    "return Math.round(r.left + 2) + ',' + Math.round(r.top + r.height / 2); })()")
                                         .arg(selecteur))
                                      .split(',');
        // When the selector matches nothing, the script fails and the reply holds no comma, so the
        // split gives one part. The assertion leaves only this helper: the charger call around it
        // then waits in vain and returns false.
        ASSERT_EQ(point.size(), 2) << selecteur.toStdString();
        // The web view draws its page in a child widget that takes the input, and this child is
        // its focus proxy. A click sent to the view itself would not reach the page.
        QTest::mouseClick(fenetre.brwWebBrowser->focusProxy(), Qt::LeftButton, {}, QPoint(point[0].toInt(), point[1].toInt()));
    }

    // A link as the page objects write them, added to the page and clicked.
    void cliquerNouveauLien(const QString& href)
    {
        // The link becomes the first child of the body, at the top of the page. A relative href is
        // resolved against the address of the page shown. The final 0 gives the script a plain
        // value to return instead of a DOM node.
        js(QStringLiteral("var a = document.createElement('a'); a.id = 'ajoute'; a.href = '%1'; a.textContent = 'lien';"
                          "document.body.insertBefore(a, document.body.firstChild); 0")
               .arg(href));
        cliquer(QStringLiteral("#ajoute"));
    }

    // The pages write their titles with non-breaking spaces, which textContent returns as U+00A0;
    // they become plain spaces so that the tests can compare with ordinary strings.
    QString titre() { return js(QStringLiteral("document.querySelector('font').textContent.replace(/\\u00a0/g, ' ')")); }
    QString adresse() const { return fenetre.brwWebBrowser->url().toString(); }

    // Sorted because QDirIterator promises no order, and two lists of the same folder must compare
    // equal. The lists hold paths, not contents.
    static QStringList fichiers(const QString& dossier)
    {
        QStringList liste;
        for (QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            liste << it.next();
        liste.sort();
        return liste;
    }
    QStringList tousLesFichiers() const
    {
        return fichiers(projet.path()) + fichiers(generation.path()) + fichiers(ProgramFolder::Path())
            + fichiers(ProgramFolder::TempPath());
    }

    // Opens the window on the builder's preview of a page, as the builder's own call does.
    void ouvrir(int32_t page, int32_t categorie)
    {
        // Apercu writes the page to a file and returns its path, which Preparer then loads. A test
        // that checks that nothing is written must list the files after this call. The fixed
        // window size gives clicks and scrolling a known visible area.
        chemin = builder.Apercu(page, categorie, con, 0, QString(), false, -1);
        fenetre.resize(900, 700);
        fenetre.show();
        ASSERT_TRUE(charger([&] { fenetre.Preparer(chemin, builder); }));
    }

    // Declared before the window, which receives it through Preparer: members are destroyed in
    // reverse order, so the builder outlives the window that uses it.
    OrvaneBrowser builder;
    QString chemin;
    frmBrowser fenetre;
};

// The steps form one history and depend on their order: temp.html, the sub-page, page=10, self=2,
// then the line of page 21. In PictureAssistant, 0 goes back, 1 goes home, 2 goes forward, 3
// prints, 4 shows the source and 5 closes.
TEST_F(frmBrowserTest, FollowsLinksGoesBackForwardAndHomeWritingNothing)
{
    ouvrir(11, 0);
    // Taken after ouvrir, whose preview file is expected; from here on, following links must add
    // or remove nothing.
    const QStringList avant = tousLesFichiers();
    EXPECT_EQ(adresse(), "ovxapercu://apercu/temp.html");
    EXPECT_EQ(titre(), "Titre Tarifs");
    // The project's picture through its file URL.
    EXPECT_EQ(js(QStringLiteral("document.querySelector('img[src^=\"file:\"]').naturalWidth")), "20");

    // The last line of page 21 serves as the target. Its number is read from the table rather than
    // assumed, then placed after the # as the name to scroll to.
    const int derniere = projet.Lignes(QStringLiteral("SELECT max(NumLigne) FROM Ligne WHERE NumPage = 21")).value(0).toInt();
    const QString ancre = QStringLiteral("page=21&nomcateg=2&spage=0&ligne=.html#%1").arg(derniere);
    struct Lien
    {
        std::function<void()> clic;
        QString adresse, script, valeur;
    };
    const QString titreJs = QStringLiteral("document.querySelector('font').textContent.replace(/\\u00a0/g, ' ')");
    // Each click is made on the page opened by the entry before it, so entries cannot be reordered
    // freely: the first needs page 11 cut in two, and it leads to the sub-page whose menu holds
    // the page=10 link.
    const QList<Lien> liens{
        {[&] { cliquer("a[href$=\"&spage=1\"]"); }, "ovxapercu://apercu/page=11&nomcateg=0&spage=1", // sub-page
         "document.querySelector('a[href$=\"&spage=0\"]').textContent", "Page précédente"},
        {[&] { cliquer("a[href^=\"page=10\"]"); }, "ovxapercu://apercu/page=10&nomcateg=0", titreJs, "Titre $Accueil"}, // page menu
        {[&] { cliquer("a[href=\"self=2\"]"); }, "ovxapercu://apercu/self=2", titreJs, "Titre $Produits"}, // category menu
        {[&] { cliquerNouveauLien(ancre); }, "ovxapercu://apercu/" + ancre, titreJs, "Titre Catalogue"}, // a line of an object
    };
    for (const Lien& lien : liens) {
        ASSERT_TRUE(charger(lien.clic)) << lien.adresse.toStdString();
        EXPECT_EQ(adresse(), lien.adresse);
        EXPECT_EQ(js(lien.script), lien.valeur);
    }
    // The element named after the line must be at or below the top of the visible area, with 2
    // pixels allowed for rounding, and the page must really have scrolled. Checking the position
    // alone would also pass on a page that never moved.
    EXPECT_EQ(js(QStringLiteral("document.getElementsByName('%1')[0].getBoundingClientRect().top > -2 && window.scrollY > 0")
                     .arg(derniere)),
              "true");
    // No line of page 21 has a break, so even with spage=0 in the address there must be no link to
    // a previous sub-page.
    EXPECT_EQ(js(QStringLiteral("document.body.textContent.includes('Page précédente')")), "false");

    // Going back twice leaves the line of page 21 for self=2, then page=10. Going forward returns
    // to self=2, and home opens self=0, the page of category 0.
    ASSERT_TRUE(charger([&] { QTest::mouseClick(fenetre.PictureAssistant[0], Qt::LeftButton); }));
    EXPECT_EQ(titre(), "Titre $Produits");
    ASSERT_TRUE(charger([&] { QTest::mouseClick(fenetre.PictureAssistant[0], Qt::LeftButton); }));
    EXPECT_EQ(titre(), "Titre $Accueil");
    ASSERT_TRUE(charger([&] { QTest::mouseClick(fenetre.PictureAssistant[2], Qt::LeftButton); }));
    EXPECT_EQ(adresse(), "ovxapercu://apercu/self=2");
    ASSERT_TRUE(charger([&] { QTest::mouseClick(fenetre.PictureAssistant[1], Qt::LeftButton); }));
    EXPECT_EQ(adresse(), "ovxapercu://apercu/self=0");
    EXPECT_EQ(titre(), "Titre $Accueil");

    // An outside address holding "page=" is left to the browser (here it cannot connect).
    EXPECT_FALSE(charger([&] { cliquerNouveauLien("http://127.0.0.1:9/page=21&nomcateg=2"); }));
    EXPECT_EQ(adresse(), "http://127.0.0.1:9/page=21&nomcateg=2");
    // ... and has no source to show.
    fenetre.VoirSource();
    // An assertion rather than an expectation, because the next lines read the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, frmBrowser::MessageSansSource);
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);

    EXPECT_EQ(tousLesFichiers(), avant);
}

// A link meant for a new window, as the page objects write them (a popup page of the private
// temporary folder by its file URL, a page by its preview link) or a script's window.open: the
// window shows its page, the popup page through the preview scheme.
TEST_F(frmBrowserTest, PopupLinksShowTheirPageInTheWindow)
{
    // Inserted before ouvrir, since the popup's own file must exist once the preview of page 10
    // has been made; the assertion on spage_12.html below depends on it.
    con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, VisibleMenuPage, "
                               "PagePopup, TitrePage, StyleTitrePage, StyleLien, CouleurPageUse) VALUES "
                               "(12, 'Fenetre', 'Fenetre', 'Accueil', 3, False, True, 'Titre Fenetre', -1, -1, False)"));
    ouvrir(10, 0);
    const QString popup = AdresseLocale(ProgramFolder::TempPath() + QStringLiteral("/spage_12.html"));
    ASSERT_TRUE(QFileInfo::exists(QUrl(popup).toLocalFile()));
    const QString texteJs = QStringLiteral("document.body.textContent.replace(/\\u00a0/g, ' ').includes('%1')");
    // Returns an action to run later inside charger. The href is captured by copy because the
    // outer parameter is gone by the time the action runs.
    const auto lienNouvelleFenetre = [&](const QString& href) {
        return [this, href] {
            js(QStringLiteral("var a = document.createElement('a'); a.id = 'fenetre'; a.href = '%1'; a.target = '_blank';"
                              "a.textContent = 'popup'; document.body.insertBefore(a, document.body.firstChild); 0")
                   .arg(href));
            cliquer(QStringLiteral("#fenetre"));
        };
    };
    // The popup's file URL is expected to turn into the same file name under the preview scheme,
    // so the address shown differs from the one in the link. The last case opens it from a script,
    // without a click.
    const struct {
        const char* cas;
        std::function<void()> action;
        QString adresse, texte;
    } cas[] = {
        {"popup page", lienNouvelleFenetre(popup), "ovxapercu://apercu/spage_12.html", "Titre Fenetre"},
        {"preview link", lienNouvelleFenetre("page=11&nomcateg=0"), "ovxapercu://apercu/page=11&nomcateg=0", "Titre Tarifs"},
        {"window.open", [&] { js(QStringLiteral("window.open('%1', 'pop', 'width=300,height=200'); 0").arg(popup)); },
         "ovxapercu://apercu/spage_12.html", "Titre Fenetre"},
    };
    for (const auto& c : cas) {
        // Each case starts again from page 10. Otherwise the second would begin on the popup page
        // left by the first, and the title check would fail.
        ASSERT_TRUE(charger([&] { fenetre.Preparer(chemin, builder); })) << c.cas;
        ASSERT_EQ(titre(), "Titre $Accueil") << c.cas;
        ASSERT_TRUE(charger(c.action)) << c.cas;
        EXPECT_EQ(adresse(), c.adresse) << c.cas;
        EXPECT_EQ(js(texteJs.arg(c.texte)), "true") << c.cas;
    }
    // The popup page's source is the temporary-folder file.
    QString source;
    // The last case of the loop leaves the popup page in the window, and that is the page whose
    // source is read here.
    ASSERT_TRUE(fenetre.brwWebBrowser->Source(source));
    EXPECT_EQ(source, contenu(QUrl(popup).toLocalFile()));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

// A project folder whose name holds "#" and "?": the pictures that the preview names from it
// show (here the category menu's top picture, once per category).
TEST_F(frmBrowserTest, PicturesOfAProjectFolderNamedWithHashAndQuestionMarkShow)
{
    // In a URL, an unescaped # starts the fragment and an unescaped ? starts the query, so a path
    // pasted in as it stands would be cut short and the picture would not load.
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("Site #2 ?"));
    ASSERT_TRUE(QDir().mkpath(dossier + QStringLiteral("/donnees")));
    image(dossier + QStringLiteral("/donnees/haut.png"), 33, 7);
    // The picture exists only in this folder, so the preview must find it through this setting.
    // Both the setting and the site record are saved before ouvrir builds the page.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier + QLatin1Char('/'));
    site.imghautmenu = QStringLiteral("haut.png");
    site.Enregistrer();
    ouvrir(11, 0);
    // A picture that fails to load has a natural width of 0, so the result would be "0,0" instead
    // of the 33 pixel width once for each of the two categories.
    EXPECT_EQ(js(QStringLiteral("Array.from(document.querySelectorAll('#menucateg img')).map(i => i.naturalWidth).join(',')")),
              "33,33");
}

TEST_F(frmBrowserTest, ShowsTheSourceOfThePageShown)
{
    ouvrir(11, 0);
    QStringList vus;
    // The handler is registered before the click because the source window is modal: the click
    // does not return until the handler has accepted the window.
    const auto voir = [&] {
        QuandFenetreModale<CodeSource>([&](CodeSource& source) {
            vus << source.rchVisible->toPlainText();
            EXPECT_TRUE(source.rchVisible->isReadOnly());
            EXPECT_EQ(source.rchVisible->palette().color(QPalette::Base), QColor(192, 192, 192));
            EXPECT_EQ(source.rchVisible->geometry(), source.rect());
            source.accept();
        });
        QTest::mouseClick(fenetre.PictureAssistant[4], Qt::LeftButton);
    };
    // The temporary-folder file, a page built from its link, the same page back from history.
    voir();
    ASSERT_TRUE(charger([&] { cliquer("a[href=\"self=2\"]"); }));
    voir();
    ASSERT_TRUE(charger([&] { fenetre.Precedent(); }));
    voir();
    // Checked before indexing; a source window that never opened would leave fewer than three
    // texts.
    ASSERT_EQ(vus.size(), 3);
    // This is the raw markup, so the non-breaking space is still written as an entity, unlike in
    // titre().
    EXPECT_TRUE(vus[0].contains("Titre&nbsp;Tarifs")) << vus[0].toStdString();
    EXPECT_TRUE(vus[1].contains("Titre&nbsp;$Produits"));
    EXPECT_TRUE(vus[1].contains("<HTML"));
    // After going back, the source must be that of the page shown, not of $Produits, the last page
    // built.
    EXPECT_EQ(vus[2], vus[0]);
    EXPECT_TRUE(messages.Textes().isEmpty());
}

// Prints into a PDF file instead of asking for a printer.
class ImprimantePdf : public frmBrowser::ChoixImprimante
{
public:
    explicit ImprimantePdf(QString fichier) : m_fichier(std::move(fichier)) {}
    // Returning true stands for a confirmed choice. The parent widget is left unnamed because no
    // dialog is opened.
    bool Choisir(QPrinter& imprimante, QWidget*) override
    {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(m_fichier);
        return true;
    }

private:
    QString m_fichier;
};

TEST_F(frmBrowserTest, PrintsTheShownPageOnly)
{
    QTemporaryDir sortie;
    ImprimantePdf pdf(sortie.filePath("page.pdf"));
    // Declared after pdf and so destroyed before it: the chooser in use never outlives the object
    // it refers to.
    frmBrowser::ChoixImprimante::Portee portee(pdf);

    // Nothing has been loaded yet, so printing must only give the message and leave no file
    // behind.
    fenetre.Imprimer();
    EXPECT_EQ(messages.Textes(), QStringList{frmBrowser::MessageImpressionIndisponible});
    EXPECT_FALSE(QFile::exists(sortie.filePath("page.pdf")));

    // Cleared so that the last check covers only messages from the real print.
    messages.Effacer();
    ouvrir(11, 0);
    // Printing ends after the click has returned, so the test waits for the signal, whose argument
    // tells whether it succeeded. The spy is in place before the click so that the signal cannot
    // be missed.
    QSignalSpy fin(&fenetre, &frmBrowser::ImpressionTerminee);
    QTest::mouseClick(fenetre.PictureAssistant[3], Qt::LeftButton);
    ASSERT_TRUE(fin.wait(60000));
    EXPECT_TRUE(fin.first().first().toBool());
    // A PDF file starts with these characters, which shows that a document was written and not
    // just an empty file.
    EXPECT_TRUE(contenu(sortie.filePath("page.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(frmBrowserTest, ThePanePutsTheProjectConnectionOnTheBuilderFirst)
{
    // The builder holds no connection: the window's view cannot build, the pane's can.
    struct Cas
    {
        VueApercu::Mode mode;
        bool chargee;
    };
    for (const Cas& cas : {Cas{VueApercu::Mode::Fenetre, false}, Cas{VueApercu::Mode::Volet, true}}) {
        // A fresh builder for each mode, so a connection set in one case cannot make the other
        // succeed. It is declared before the view that uses it and so outlives it.
        OrvaneBrowser sansConnexion;
        VueApercu vue(nullptr, cas.mode);
        // Set in both modes, which leaves the mode as the only difference between the two cases.
        vue.ConnexionProjet = &con;
        vue.Utiliser(sansConnexion);
        vue.resize(600, 400);
        vue.show();
        QSignalSpy fin(&vue, &QWebEngineView::loadFinished);
        vue.Afficher(QStringLiteral("page=21&nomcateg=2"));
        ASSERT_TRUE(fin.wait(30000));
        EXPECT_EQ(fin.first().first().toBool(), cas.chargee);
        EXPECT_EQ(sansConnexion.ConnexionWebBrowser, cas.chargee ? &con : nullptr);
        QString texte;
        // When the load failed, Source must return false and the text stays without the page's
        // title.
        EXPECT_EQ(vue.Source(texte), cas.chargee);
        EXPECT_EQ(texte.contains("Titre&nbsp;Catalogue"), cas.chargee);
    }
}

// The pane leaves the builder alone for the browser's error pages and the empty address: only
// a preview link gets the project connection.
TEST_F(frmBrowserTest, ThePaneIgnoresErrorPagesAndTheEmptyAddress)
{
    // The second address is the first with "&dnserror" added: it still looks like a link to page
    // 21, yet it must not give the builder a connection.
    const struct {
        const char* adresse;
        bool connexion;
    } cas[] = {
        {"ovxapercu://apercu/page=21&nomcateg=2", true},
        {"ovxapercu://apercu/page=21&nomcateg=2&dnserror", false},
        {"http:///", false},
    };
    for (const auto& c : cas) {
        OrvaneBrowser sansConnexion;
        VueApercu vue(nullptr, VueApercu::Mode::Volet);
        vue.ConnexionProjet = &con;
        vue.Utiliser(sansConnexion);
        vue.resize(600, 400);
        vue.show();
        QSignalSpy fin(&vue, &QWebEngineView::loadFinished);
        vue.load(QUrl(QString::fromLatin1(c.adresse)));
        // The result is not checked, because an ignored address may never report the end of a
        // load. Those cases wait at most 3 seconds before the state is read, while the real link
        // gets 30.
        fin.wait(c.connexion ? 30000 : 3000);
        EXPECT_EQ(sansConnexion.ConnexionWebBrowser, c.connexion ? &con : nullptr) << c.adresse;
        EXPECT_EQ(vue.PageChargee(), c.connexion) << c.adresse;
    }
}

TEST(frmBrowser, HoverPicturesAndLayout)
{
    frmBrowser fenetre;
    fenetre.resize(1000, 700);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_EQ(fenetre.windowTitle(), "Visualisation des pages");

    // The browser under the buttons, the five centred buttons two widths apart, close on the right.
    EXPECT_EQ(fenetre.brwWebBrowser->geometry(), QRect(0, 39, 1000, 700 - 3 - 39));
    // Five buttons of 37 pixels with gaps of the same width span 9 x 37 = 333 pixels. In a width
    // of 1000 they start at (1000 - 333) / 2 = 333, rounded down, and follow every 74 pixels. The
    // close button keeps 7 pixels from the right edge, at 956.
    const int gauches[frmBrowser::Boutons] = {333, 407, 481, 555, 629, 1000 - 37 - 7};
    for (int i = 0; i < frmBrowser::Boutons; ++i)
        EXPECT_EQ(fenetre.PictureAssistant[i]->geometry(), QRect(gauches[i], 1, 37, 36)) << i;
    // The new geometry is read straight after the resize, without running the event loop, so the
    // layout must follow at once: the browser becomes 600 by 358 and the close button moves to
    // 556.
    fenetre.resize(600, 400);
    EXPECT_EQ(fenetre.brwWebBrowser->geometry(), QRect(0, 39, 600, 400 - 3 - 39));
    EXPECT_EQ(fenetre.PictureAssistant[5]->x(), 600 - 37 - 7);

    // Converted to images because QPixmap has no equality operator, while QImage compares pixels.
    const auto montre = [&](int i) { return fenetre.PictureAssistant[i]->pixmap().toImage(); };
    for (int i = 0; i < frmBrowser::Boutons; ++i) {
        EXPECT_EQ(fenetre.Image(i, false).size(), QSize(37, 36)) << i;
        EXPECT_NE(fenetre.Image(i, true).toImage(), fenetre.Image(i, false).toImage()) << i;
        EXPECT_EQ(montre(i), fenetre.Image(i, false).toImage()) << i;
    }
    EXPECT_EQ(fenetre.Survole(), -1);
    QTest::mouseMove(fenetre.PictureAssistant[1]);
    EXPECT_EQ(fenetre.Survole(), 1);
    EXPECT_EQ(montre(1), fenetre.Image(1, true).toImage());
    // Moves straight from one button to another: the first must return to its normal picture as
    // the second lights up, so at most one is lit.
    QTest::mouseMove(fenetre.PictureAssistant[3]);
    EXPECT_EQ(fenetre.Survole(), 3);
    EXPECT_EQ(montre(1), fenetre.Image(1, false).toImage());
    EXPECT_EQ(montre(3), fenetre.Image(3, true).toImage());
    // Over the window itself: no button lit.
    QTest::mouseMove(&fenetre, QPoint(5, 20));
    EXPECT_EQ(fenetre.Survole(), -1);
    EXPECT_EQ(montre(3), fenetre.Image(3, false).toImage());

    QTest::mouseClick(fenetre.PictureAssistant[5], Qt::LeftButton);
    EXPECT_FALSE(fenetre.isVisible());
}

TEST(frmBrowser, TheBuilderOpensItModalAndMaximised)
{
    OrvaneBrowser builder;
    OrvaneBrowser::Fenetre::Portee portee(*frmBrowser::Raccordement());
    // Shows that the handler ran. Without this flag, the test would pass with none of the checks
    // inside the handler made if the window never opened.
    bool vue = false;
    QuandFenetreModale<frmBrowser>([&](frmBrowser& fenetre) {
        vue = true;
        EXPECT_TRUE(fenetre.isModal());
        EXPECT_TRUE(fenetre.isMaximized());
        EXPECT_EQ(fenetre.brwWebBrowser->Builder(), &builder);
        // Closing the window ends its modal loop; only then does Ouvrir below return.
        QTest::mouseClick(fenetre.PictureAssistant[5], Qt::LeftButton);
    });
    builder.Ouvrir(QString());
    EXPECT_TRUE(vue);
}

TEST(CodeSource, EmptyFileShowsAnEmptyGreyBoxFillingTheWindow)
{
    QTemporaryDir dossier;
    const QString vide = dossier.filePath("vide.html");
    FichierTexte::Ecrire(vide, QString());
    CodeSource source;
    // Queued before Ouvrir, which blocks while the window is open; the checks run from the event
    // loop of that call.
    QTimer::singleShot(0, &source, [&] {
        EXPECT_EQ(source.windowTitle(), "Code Source");
        EXPECT_TRUE(source.rchVisible->toPlainText().isEmpty());
        for (const QSize taille : {QSize(300, 200), QSize(1200, 900)}) {
            // The window state is cleared first so that the size set next is really applied, even
            // if the window was opened maximised. One small and one large size show that the text
            // box both shrinks and grows with the window.
            source.setWindowState(Qt::WindowNoState);
            source.resize(taille);
            EXPECT_EQ(source.rchVisible->geometry(), QRect(QPoint(0, 0), taille));
        }
        source.accept();
    });
    source.Ouvrir(vide);
    // The path must still be readable after the window has closed.
    EXPECT_EQ(source.Chemin(), vide);
}

} // namespace
