// A site published again after a small change, as a new user does it on the real display, in each
// generation mode in turn (static, server-side includes, dynamic, then static again), each chosen
// from "Gestion Site" > "Mode de génération". In each mode: "Générer" (Ctrl+I, "Non" to the
// transfer) writes the whole site, "Transférer" (Ctrl+T) sends it to the FTP server (pyftpdlib);
// a line of text is then added to "Page 2" and Ctrl+I ("Générer", not forced, "Oui" to the
// transfer) publishes it. The FTP server's folder is served as hosts serve it: Apache as Debian
// sets it up (index.html named before index.php, .php run by mod_php over the site's MariaDB) and
// lighttpd running the server-side includes. The site's address gives, after the change, the
// very bytes it gave before, never a folder's empty guard page; the changed page shows its new
// text; and once a mode's site is sent, the server holds nothing of the former mode's beside it
// but the folders' guards and the visitors' files.
#include "studio/generation/GenerationSite.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ServeurApacheDeTest.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"
#include "webutils/IndexVide.h"

#include <QAction>
#include <QDir>

namespace
{
class RepublicationReelleTest : public StudioReelTest
{
protected:
    // The mode chosen from the menus "Gestion Site", "Mode de génération".
    void ChoisirMode(const char* entree)
    {
        frmPrincipal& f = Fenetre();
        QAction* mode = f.Menus.value(QString::fromLatin1(entree));
        ASSERT_TRUE(
            Menu({f.Menus.value(QStringLiteral("Gestion_Site")), f.Menus.value(QStringLiteral("mnu_mode")), mode}));
        ASSERT_TRUE(EcranReel::Attendre([&] { return mode->isChecked(); }));
    }

    // Ctrl+I: "Générer" what the studio marked, "Non" to the transfer; done once the window is
    // back.
    void GenererSansTransfert()
    {
        frmPrincipal& f = Fenetre();
        messages.Effacer();
        messages.Reponses << vbNo;
        ASSERT_TRUE(EcranReel::AttendreActive(&f));
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+i")});
        ASSERT_TRUE(EcranReel::Attendre(
            [&] {
                return messages.Textes().contains(GenerationSite::QuestionTransfert) && f.isEnabled()
                       && !f.HoteGenerationFenetre.GenerationEnCours() && !f.BarreDefilement->isVisible();
            },
            300000))
            << qPrintable(messages.Textes().join(u'|'));
        EXPECT_EQ(messages.Textes(), QStringList{GenerationSite::QuestionTransfert});
        Etape(QStringLiteral("genere"));
    }

    // The files on the server that are neither a folder's guard (its empty index page, its
    // .htaccess) nor the visitors' ones: those that a generation put there.
    static QStringList FichiersDuSite(const QString& www)
    {
        QStringList site;
        for (const auto& [fichier, octets] : contenuDossier(www).asKeyValueRange())
            if (!fichier.startsWith(QLatin1String("fichiers/")) && !fichier.endsWith(QLatin1String(".htaccess"))
                && !(fichier.endsWith(QLatin1String("index.html")) && octets == IndexVide::Octets))
                site << fichier;
        return site;
    }
};

TEST_F(RepublicationReelleTest, ASmallChangePublishedAgainKeepsTheHomePageAndANewModeLeavesNothingOfTheFormer)
{
    ServeursPublicationDeTest serveurs(QStringLiteral("fromagerie"), QStringLiteral("publieur"),
                                       QStringLiteral("secret"));
    ASSERT_TRUE(serveurs.Demarrent()) << qPrintable(serveurs.Erreur());
    const QString www = serveurs.Www();
    ASSERT_TRUE(QDir().mkpath(www));
    ServeurApacheDeTest apache(www, false, ServeurApacheDeTest::PHP::ModPhp);
    ASSERT_TRUE(apache.Demarre()) << qPrintable(apache.Erreur());
    ServeurLighttpdDeTest lighttpd(www);
    ASSERT_TRUE(lighttpd.Demarre()) << qPrintable(lighttpd.Erreur());
    ClientHttpDeTest visiteur;

    // A new project, its FTP account, the site's address and its database account set; its
    // "Page 2" is a page other than the home page.
    Ouvrir(CreerProjet(QStringLiteral("Fromagerie Martin")));
    frmPrincipal& f = Fenetre();
    serveurs.Renseigner(f.InfosProjet);
    ASSERT_NE(Noeud(QStringLiteral("Page 2")), nullptr);
    const QString page =
        QStringLiteral("pages/%1.").arg(CleArbre(frmPrincipal::CleNoeud(Noeud(QStringLiteral("Page 2")))).Numero());

    const struct {
        const char* entree;
        QString extension;
        bool ssi;
    } modes[] = {
        {"mnu_statique", QStringLiteral("html"), false},
        {"mnu_statique_ssl", QStringLiteral("shtml"), true},
        {"mnu_dynamique", QStringLiteral("php"), false},
        {"mnu_statique", QStringLiteral("html"), false},
    };
    int passage = 0;
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.entree);
        // Where a visitor reads the pages: lighttpd runs the server-side includes.
        const QString site = mode.ssi ? lighttpd.Adresse() : apache.Adresse();
        // What the site's address gives: Apache's index page (with server-side includes, the one
        // that leads to index.shtml), and lighttpd's, which names index.shtml first.
        QStringList adresses{apache.Adresse()};
        if (mode.ssi)
            adresses << lighttpd.Adresse();
        const auto accueil = [&] {
            QList<QByteArray> pages;
            for (const QString& adresse : adresses) {
                const auto reponse = visiteur.Lire(adresse);
                EXPECT_EQ(reponse.statut, 200) << qPrintable(adresse);
                pages << reponse.corps;
            }
            return pages;
        };

        ChoisirMode(mode.entree);
        ASSERT_FALSE(HasFatalFailure());
        GenererSansTransfert();
        ASSERT_FALSE(HasFatalFailure());
        // A run in another mode writes the whole site anew.
        const QStringList genere = contenuDossier(Export()).keys();
        ASSERT_TRUE(genere.contains(page + mode.extension)) << qPrintable(genere.join(u' '));
        Transferer();
        ASSERT_FALSE(HasFatalFailure());
        // Nothing of the former mode's is left beside this one's.
        QStringList restes = FichiersDuSite(www);
        restes.removeIf([&](const QString& fichier) { return genere.contains(fichier); });
        EXPECT_EQ(restes, QStringList());
        const QList<QByteArray> avant = accueil();
        for (const QByteArray& corps : avant) {
            EXPECT_FALSE(corps.isEmpty());
            EXPECT_NE(corps, QByteArray(IndexVide::Octets));
        }

        // A small change on a page other than the home page, published with Ctrl+I.
        const QString texte = QStringLiteral("Arrivage de tommes fermieres %1").arg(++passage);
        // The tree is built anew at each change of mode: the page's node is found again.
        LigneAvecTexte(texte, Noeud(QStringLiteral("Page 2")));
        ASSERT_FALSE(HasFatalFailure());
        Publier();
        ASSERT_FALSE(HasFatalFailure());
        const QList<QByteArray> apres = accueil();
        for (qsizetype i = 0; i < apres.size(); ++i)
            EXPECT_TRUE(apres.at(i) == avant.at(i)) << qPrintable(adresses.at(i)) << " now gives " << apres.at(i).size()
                                                    << " bytes: " << apres.at(i).left(160).constData();
        EXPECT_TRUE(visiteur.Lire(site + page + mode.extension).Texte().contains(texte));
    }
}
} // namespace
