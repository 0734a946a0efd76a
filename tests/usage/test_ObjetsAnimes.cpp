// The news box, the sitemap and the slideshow as a new user adds them on the real display:
// "&Ajouter" puts each on a new line of the home page. The news box gets two items, one linked to
// a page of the site, one to a file chosen outside the project; the sitemap its indent; the
// slideshow a folder of three real pictures, one removed. Each is previewed in the object manager
// and validated; the project is saved (the linked file and the pictures brought into donnees) and
// another process reads the rows back; the site generated in each mode holds the three blocks,
// the linked file and the pictures.
#include "cells/diaporama/ui/WebDiaporamaCtr.h"
#include "cells/news/ui/ControleNewsEditeur.h"
#include "cells/news/ui/WebNewsCtr.h"
#include "cells/news/ui/frmLienNews.h"
#include "cells/plansite/ui/ControlePlanSiteEditeur.h"
#include "cells/plansite/ui/WebPlanSiteCtr.h"
#include "cells/ui/ChoixPageLigne.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
const QString EnfantAnimes = QStringLiteral("ObjetsAnimesEnfant.EcritLesObjetsEnregistres");

// The kinds' places in the insert dialog.
constexpr int GenreNews = 8, GenrePlanSite = 10, GenreDiaporama = 11;

QString BaseDuProjetAnime(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// The other process: the saved project opened again, the three objects' rows written out.
class ObjetsAnimesEnfant : public EnfantDeTest
{
};

TEST_F(ObjetsAnimesEnfant, EcritLesObjetsEnregistres)
{
    Connexion con;
    con.Open(BaseDuProjetAnime(fichier));
    FichierTexte::Ecrire(
        sortie,
        (LignesDe(con, QStringLiteral("select NomNews from News"))
         + LignesDe(con, QString::fromUtf8("select LibelléChamp, NumLien from News_Champ order by PositionNews"))
         + LignesDe(con, QStringLiteral("select nomPlansite, optDecal, DecalPourcent from PlanSite"))
         + LignesDe(con, QStringLiteral("select NomDiaporama from Diaporama"))
         + LignesDe(con, QStringLiteral("select count(*) from Imagesdiapo")))
            .join(QLatin1Char('\n')));
}

class ObjetsAnimesTest : public StudioReelTest
{
protected:
    // A news item added and titled, its link chosen in the link editor by `lien`.
    void Actualite(WebNewsCtr& n, const QString& titre, const std::function<void(frmLienNews&)>& lien,
                   QStringList& problemes)
    {
        const int avant = n.GrilleChamps->topLevelItemCount();
        EcranReel::CliquerSouris(n.cmdNouveau);
        if (!EcranReel::Attendre([&] { return n.GrilleChamps->topLevelItemCount() == avant + 1; }))
            problemes << QStringLiteral("no item added");
        if (!Taper(n.TextLibelle, titre))
            problemes << QStringLiteral("item title not typed: ") + titre;
        QuandFenetreModale<frmLienNews>([&](frmLienNews& l) {
            if (!EcranReel::AttendreActive(&l))
                problemes << QStringLiteral("the link editor is not active");
            AuditDisposition audit(QStringLiteral("frmLienNews"));
            audit.Verifier(&l);
            problemes << audit.Defauts();
            lien(l);
            Etape(QStringLiteral("lien-") + titre);
            if (!EcranReel::CliquerPourFermer(&l, l.cmdOK))
                problemes << QStringLiteral("the link editor did not take the click");
        });
        EcranReel::CliquerSouris(n.cmdlien);
    }
};

TEST_F(ObjetsAnimesTest, ANewsBoxASitemapAndASlideshowAreAddedEditedSavedPreviewedAndGenerated)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList problemes;
    struct {
        QString news, plan, diaporama;
    } apercu;

    // Files from outside the project: a price list and three shop-window pictures.
    const QString tarifs = maison.filePath(QStringLiteral("tarifs.pdf"));
    FichierTexte::EcrireOctets(tarifs, "%PDF-1.4\n% tarifs\n");
    const QString vitrine = DossierDePhotos(QStringLiteral("vitrine"));
    ASSERT_FALSE(HasFailure());

    // The news box: named, an item linked to "Page 1", another to the price list.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreNews, [&](frmTessera& t) {
        WebNewsCtr* n = Editeur<ControleNewsEditeur>(t, problemes);
        if (!n)
            return;
        if (!Taper(n->TextNom, QStringLiteral("Actualités")))
            problemes << QStringLiteral("news box name not typed");
        Actualite(*n, QStringLiteral("Horaires"), [&](frmLienNews& l) {
            EcranReel::CliquerSouris(l.OptionPage, QPoint(6, l.OptionPage->height() / 2));
            if (!Choisir(l.FramePage->typelien, QStringLiteral("Accueil")))
                problemes << QStringLiteral("category not chosen");
            const QList<QListWidgetItem*> pages = l.FramePage->listelien->findItems(QStringLiteral("Page 1"), Qt::MatchExactly);
            if (pages.isEmpty()) {
                problemes << QStringLiteral("\"Page 1\" not listed");
                return;
            }
            EcranReel::CliquerElement(l.FramePage->listelien, pages.first());
            if (!EcranReel::Attendre([&] { return l.FramePage->listelien->currentItem() == pages.first(); }))
                problemes << QStringLiteral("\"Page 1\" not chosen");
        }, problemes);
        Actualite(*n, QStringLiteral("Tarifs"), [&](frmLienNews& l) {
            EcranReel::CliquerSouris(l.OptionFichier, QPoint(6, l.OptionFichier->height() / 2));
            messages.Chemins << tarifs;
            EcranReel::CliquerSouris(l.cmdFichier);
            if (!EcranReel::Attendre([&] { return !l.TextFichier->text().isEmpty(); }))
                problemes << QStringLiteral("file not chosen");
        }, problemes);
        Etape(QStringLiteral("news"));
        apercu.news = ApercuGestionnaire(t, QStringLiteral("news"),
                             QStringLiteral("(function() { var h = document.documentElement.innerHTML;"
                                            " return h.indexOf('Horaires') >= 0 && h.indexOf('Tarifs') >= 0 ? 'deux' : ''; })()"),
                             problemes);
        ValiderGestionnaire(t, problemes);
    });

    // The sitemap: named, its categories indented by a third.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenrePlanSite, [&](frmTessera& t) {
        WebPlanSiteCtr* p = Editeur<ControlePlanSiteEditeur>(t, problemes);
        if (!p)
            return;
        if (!Taper(p->nomPlansite, QStringLiteral("Plan du site")))
            problemes << QStringLiteral("sitemap name not typed");
        if (!p->optplansite[1]->isChecked())
            EcranReel::CliquerSouris(p->optplansite[1], QPoint(6, p->optplansite[1]->height() / 2));
        // The indent slider moved three steps from the keyboard.
        EcranReel::CliquerSouris(p->Pourcentage, QPoint(4, p->Pourcentage->height() / 2));
        for (int i = 0; i < 3; ++i)
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Right")});
        if (!EcranReel::Attendre([&] { return p->ValPourcent->text() == QStringLiteral("30"); }))
            problemes << QStringLiteral("indent not set: ") + p->ValPourcent->text();
        Etape(QStringLiteral("plan"));
        apercu.plan = ApercuGestionnaire(t, QStringLiteral("plan"),
                             QStringLiteral("Array.from(document.links).map(function(a) { return a.textContent.trim(); })"
                                            ".filter(function(t) { return t === 'Page 1'; }).join(',')"),
                             problemes);
        ValiderGestionnaire(t, problemes);
    });

    // The slideshow: named, the pictures of a folder added, the second removed.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreDiaporama, [&](frmTessera& t) {
        WebDiaporamaCtr* d = DiaporamaDuDossier(t, QStringLiteral("Vitrine"), vitrine, problemes);
        if (!d)
            return;
        if (d->GrilleImages->topLevelItemCount() == 3) {
            QTreeWidgetItem* deuxieme = d->GrilleImages->topLevelItem(1);
            EcranReel::CliquerElement(d->GrilleImages, deuxieme);
            EcranReel::Attendre([&] { return d->cmdSupprimer->isEnabled(); });
            messages.Reponses << vbYes;
            EcranReel::CliquerSouris(d->cmdSupprimer);
            if (!EcranReel::Attendre([&] { return d->GrilleImages->topLevelItemCount() == 2; }))
                problemes << QStringLiteral("picture not removed");
        }
        Etape(QStringLiteral("diaporama"));
        apercu.diaporama = ApercuGestionnaire(t, QStringLiteral("diaporama"),
                                  QStringLiteral("(function() { var i = Array.from(document.images).filter(function(x) {"
                                                 " return x.complete && x.naturalWidth > 0; }); return i.length ? 'image' : ''; })()"),
                                  problemes);
        ValiderGestionnaire(t, problemes);
    });
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(apercu.news, QStringLiteral("deux"));
    EXPECT_EQ(apercu.plan, QStringLiteral("Page 1"));
    EXPECT_EQ(apercu.diaporama, QStringLiteral("image"));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select TypeObjetCase from [Case] where TypeObjetCase in "
                                              "('News', 'PlanSite', 'Diaporama') order by TypeObjetCase")),
              (QStringList{"Diaporama", "News", "PlanSite"}));

    // Saved from the keyboard: the linked file and the pictures are brought into donnees;
    // another process reads the rows.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString lienFichier =
        LignesDe(*f.con, QString::fromUtf8("select NumLien from News_Champ where LibelléChamp = 'Tarifs'")).value(0);
    const QString donnees = QFileInfo(fichier).path() + QStringLiteral("/donnees/");
    EXPECT_TRUE(QFileInfo::exists(donnees + lienFichier + QStringLiteral("_tarifs.pdf")))
        << qPrintable(QDir(donnees).entryList(QDir::Files).join(u' '));
    const QString sortie = maison.filePath(QStringLiteral("animes.txt"));
    ProcessusEnfant enfant(EnfantAnimes, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    const QStringList lu = FichierTexte::Lire(sortie).split(u'\n');
    ASSERT_EQ(lu.size(), 6) << qPrintable(lu.join(u'\n'));
    EXPECT_EQ(lu[0], QStringLiteral("Actualités"));
    EXPECT_TRUE(lu[1].startsWith(QStringLiteral("Horaires|")) && !lu[1].endsWith(QStringLiteral("|-1"))) << qPrintable(lu[1]);
    EXPECT_EQ(lu[2], QStringLiteral("Tarifs|") + lienFichier);
    EXPECT_EQ(lu[3], QStringLiteral("Plan du site|True|30"));
    EXPECT_EQ(lu[4], QStringLiteral("Vitrine"));
    EXPECT_EQ(lu[5], QStringLiteral("2"));

    // Each mode shows the three blocks and holds the linked file and the pictures.
    ServirDansChaqueMode([&](const QString& adresse, const QString& accueil) {
        EXPECT_EQ(VerifierSite({QStringLiteral("http"), adresse, accueil}), QStringList());
        ClientHttpDeTest visiteur;
        const QString page = visiteur.Lire(adresse + accueil).Texte();
        for (const QString& attendu : {QStringLiteral("Horaires"), QStringLiteral("Tarifs"), QStringLiteral("Page 1"),
                                       QStringLiteral("tabImg")})
            EXPECT_TRUE(page.contains(attendu)) << qPrintable(attendu + QLatin1Char('\n') + page.left(3000));
        EXPECT_EQ(visiteur.Lire(adresse + QStringLiteral("autres/") + lienFichier + QStringLiteral("_tarifs.pdf")).statut, 200);
        EXPECT_GE(QDir(Export() + QStringLiteral("/img")).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 2);
    });
}
} // namespace
