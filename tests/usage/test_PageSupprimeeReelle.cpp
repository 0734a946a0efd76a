// A page deleted from the site tree on the real display. Shown in the preview pane, it gives its
// place at once to the next page of its category, in the panels and in the pane, whose menu no
// longer lists it, while the categories stay open as they were. After the site was published:
// "Générer" writes the other pages of its category without it, and "Transférer" takes its file
// off the FTP server (pyftpdlib), leaving a visitor's upload and the host's own files as they were;
// a removal the server refuses is told, and done by the next "Transférer".
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWebEngineView>
#include <memory>

namespace
{
class PageSupprimeeReelleTest : public StudioReelTest
{
protected:
    // "&Transférer" from the menu; done once the window is back and the outbox empty.
    void Transferer()
    {
        frmPrincipal& f = Fenetre();
        messages.Effacer();
        ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("Gestion_Site")), f.Menus.value(QStringLiteral("Transfert"))}));
        ASSERT_TRUE(EcranReel::Attendre(
            [&] {
                return f.isEnabled() && !f.BarreDefilement->isVisible()
                       && !QDirIterator(Export(), QDir::Files, QDirIterator::Subdirectories).hasNext();
            },
            120000))
            << qPrintable(messages.Textes().join(u'|'));
        Etape(QStringLiteral("transfere"));
    }

    // The server's files whose bytes name `nom` ("3.html").
    static QStringList LiensVers(const QString& www, const QString& nom)
    {
        const QRegularExpression lien(QStringLiteral("(?<![\\w.])(?<!lignes/)") + QRegularExpression::escape(nom));
        QStringList fichiers;
        for (QDirIterator it(www, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString chemin = it.next();
            if (lien.match(QString::fromLatin1(FichierTexte::LireOctets(chemin))).hasMatch())
                fichiers << QDir(www).relativeFilePath(chemin);
        }
        return fichiers;
    }
};

TEST_F(PageSupprimeeReelleTest, TheNextPageTakesTheDeletedPagesPlaceInThePreviewAndTheTree)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    // A second category, open in the tree with its first page.
    const QString rubrique = QStringLiteral("Nos pains");
    AjouterRubrique(rubrique);
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(CleArbre::DeCategorie(rubrique)), f.MenuArbre.value(QStringLiteral("ajouter_page"))));
    ASSERT_TRUE(EcranReel::Attendre([&] {
        QTreeWidgetItem* noeud = f.NoeudParCle(CleArbre::DeCategorie(rubrique));
        return noeud && noeud->childCount() == 1 && noeud->isExpanded();
    }));
    // Each page titled by its number, so that the pane tells which one it shows.
    f.con->Execute(QStringLiteral("update Page set TitrePage = 'Titre ' & NumPage"));
    const QString page2 = LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = 'Page 2'")).value(0);
    const QString page3 = LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = 'Page 3'")).value(0);
    ASSERT_FALSE(page2.isEmpty());
    ASSERT_FALSE(page3.isEmpty());
    const QString accueil = CleArbre::DeCategorie(QStringLiteral("Accueil"));
    Cliquer(f.NoeudParCle(accueil));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.NoeudParCle(CleArbre::DePage(page2.toInt())) != nullptr; }));
    Cliquer(f.NoeudParCle(CleArbre::DePage(page2.toInt())));
    // What the pane shows, blanks folded; empty while it loads.
    auto volet = [&] {
        return ResultatScript(f.BrowserPage, QStringLiteral("document.readyState == 'complete' && document.body ? "
                                                            "document.body.innerText.replace(/\\s+/g, ' ') : ''"))
            .toString();
    };
    ASSERT_TRUE(EcranReel::Attendre([&] { return volet().contains(QStringLiteral("Titre ") + page2); })) << qPrintable(volet());
    ASSERT_TRUE(volet().contains(QStringLiteral("Page 2")));
    Etape(QStringLiteral("page-montree"));

    messages.Effacer();
    messages.Reponses << vbYes;
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(CleArbre::DePage(page2.toInt())), f.MenuArbre.value(QStringLiteral("supprime_page"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.NoeudParCle(CleArbre::DePage(page2.toInt())) == nullptr; }))
        << qPrintable(messages.Textes().join(u'|'));
    // At once: no other click.
    EXPECT_TRUE(EcranReel::Attendre([&] {
        const QString texte = volet();
        return texte.contains(QStringLiteral("Titre ") + page3) && !texte.contains(QStringLiteral("Page 2"));
    })) << qPrintable(volet());
    Etape(QStringLiteral("page-supprimee"));
    const QString suivante = CleArbre::DePage(page3.toInt());
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), suivante);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.TreeGeneral->currentItem()), suivante);
    ASSERT_NE(f.NoeudParCle(accueil), nullptr);
    EXPECT_TRUE(f.NoeudParCle(accueil)->isExpanded());
    ASSERT_NE(f.NoeudParCle(CleArbre::DeCategorie(rubrique)), nullptr);
    EXPECT_TRUE(f.NoeudParCle(CleArbre::DeCategorie(rubrique))->isExpanded());
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Êtes-vous sûr de vouloir supprimer cette page ?")});
}

TEST_F(PageSupprimeeReelleTest, ADeletedPageLeavesTheMenusAndTheServer)
{
    QTemporaryDir racine;
    ServeurFtpDeTest ftp(racine.path());
    ASSERT_TRUE(ftp.Demarre()) << qPrintable(ftp.Erreur());
    const QString www = QDir(racine.path()).filePath(QStringLiteral("www"));
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    ServeursPublicationDeTest::RenseignerFtp(f.InfosProjet, ftp);
    const QString numero = LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = 'Page 2'")).value(0);
    ASSERT_FALSE(numero.isEmpty());
    const QString page = numero + QStringLiteral(".html");

    // Published once, whole.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    Transferer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QFileInfo::exists(QDir(www).filePath(QStringLiteral("pages/") + page)));
    ASSERT_FALSE(LiensVers(www, page).isEmpty());
    // A visitor's upload, and files the host put there, one named as a page of the studio.
    const QMap<QString, QByteArray> autres{{"fichiers/tomme_3f09c2a1b4d5e6f7.png", "photo de visiteur"},
                                           {"pages/99.html", "page de l'hébergeur"},
                                           {"statistiques/index.html", "hébergeur"}};
    for (const auto& [fichier, octets] : autres.asKeyValueRange()) {
        QDir().mkpath(QFileInfo(QDir(www).filePath(fichier)).path());
        FichierTexte::EcrireOctets(QDir(www).filePath(fichier), octets);
    }

    // "Supprimer la page" from its menu in the tree, confirmed.
    messages.Effacer();
    messages.Reponses << vbYes;
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(CleArbre::DePage(numero.toInt())), f.MenuArbre.value(QStringLiteral("supprime_page"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.NoeudParCle(CleArbre::DePage(numero.toInt())) == nullptr; }))
        << qPrintable(messages.Textes().join(u'|'));
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Êtes-vous sûr de vouloir supprimer cette page ?")});
    // It is a question, and shows as one.
    EXPECT_EQ(messages.Messages.value(0).icone, vbQuestion);

    // "Générer" alone, then "Transférer".
    Generer("mnu_statique", QStringLiteral("index.html"), false);
    ASSERT_FALSE(HasFatalFailure());
    Transferer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(messages.Textes().isEmpty());
    EXPECT_TRUE(messages.Textes().last().endsWith(QStringLiteral(" ; 1 fichier retiré du serveur.")))
        << qPrintable(messages.Textes().join(u'|'));
    EXPECT_FALSE(QFileInfo::exists(QDir(www).filePath(QStringLiteral("pages/") + page)));
    EXPECT_EQ(LiensVers(www, page), QStringList());
    for (const auto& [fichier, octets] : autres.asKeyValueRange())
        EXPECT_EQ(FichierTexte::LireOctets(QDir(www).filePath(fichier)), octets) << qPrintable(fichier);
}
} // namespace

namespace
{
// A removal the server refuses: the end of "Transférer" says the file could not be removed, and a
// second "Transférer", with nothing generated in between, takes it off the server once it allows.
TEST_F(PageSupprimeeReelleTest, ARefusedRemovalIsToldAndDoneByTheNextTransfer)
{
    QTemporaryDir racine;
    auto ftp = std::make_unique<ServeurFtpDeTest>(racine.path());
    ASSERT_TRUE(ftp->Demarre()) << qPrintable(ftp->Erreur());
    const QString port = QString::number(ftp->Port());
    const QString www = QDir(racine.path()).filePath(QStringLiteral("www"));
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    ServeursPublicationDeTest::RenseignerFtp(f.InfosProjet, *ftp);
    const QString numero = LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = 'Page 2'")).value(0);
    ASSERT_FALSE(numero.isEmpty());
    const QString page = QDir(www).filePath(QStringLiteral("pages/") + numero + QStringLiteral(".html"));
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    Transferer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QFileInfo::exists(page));

    messages.Effacer();
    messages.Reponses << vbYes;
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(CleArbre::DePage(numero.toInt())), f.MenuArbre.value(QStringLiteral("supprime_page"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.NoeudParCle(CleArbre::DePage(numero.toInt())) == nullptr; }))
        << qPrintable(messages.Textes().join(u'|'));
    Generer("mnu_statique", QStringLiteral("index.html"), false);
    ASSERT_FALSE(HasFatalFailure());
    ftp.reset(); // its port, for the same destination
    ftp = std::make_unique<ServeurFtpDeTest>(racine.path(), QStringList{"--sans-suppression", "--port", port});
    ASSERT_TRUE(ftp->Demarre()) << qPrintable(ftp->Erreur());
    Transferer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(messages.Textes().isEmpty());
    EXPECT_TRUE(messages.Textes().last().endsWith(QStringLiteral(" ; 1 fichier n'a pu être retiré du serveur.")))
        << qPrintable(messages.Textes().join(u'|'));
    EXPECT_TRUE(QFileInfo::exists(page));

    ftp.reset(); // its port, for the same destination
    ftp = std::make_unique<ServeurFtpDeTest>(racine.path(), QStringList{"--port", port});
    ASSERT_TRUE(ftp->Demarre()) << qPrintable(ftp->Erreur());
    Transferer();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(messages.Textes(), QStringList{"Transfert terminé : aucun fichier envoyé ; 1 fichier retiré du serveur."});
    EXPECT_FALSE(QFileInfo::exists(page));
}
} // namespace
