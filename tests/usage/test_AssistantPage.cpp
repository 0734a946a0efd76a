// A page made from a model of the program's page library, as a user makes it on the real display:
// "Assistant de création d'une page" from a category's context menu, the new page named, a
// category of the library opened in the page-template chooser and a model clicked among its
// thumbnails; the new page's line, cells and objects (with the picture's file) saved and read back
// by another process; then a static site whose pages parse and find every file they name, and the
// site served in each mode.
#include "cells/DossiersProjet.h"
#include "paint/CListeModele.h"
#include "paint/SourcesModeles.h"
#include "paint/listemodele.h"
#include "paint/ui/frmModelePage.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/site/frmChoixNouvellePage.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>

namespace
{
const QString EnfantPage = QStringLiteral("AssistantPageEnfant.EcritLaPageEnregistree");
const QString NomPage = QStringLiteral("Nos spécialités");

QString BaseDuProjet(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// The cells of the page named NomPage, each with its object's picture file when it is a picture.
const QString SqlCases = QStringLiteral(
    "select l.PositionLigne, c.PositionCase, c.TypeObjetCase, c.LargeurCase, c.AlignCase, "
    "(select i.fichierimage from Image i where c.TypeObjetCase = 'Image' and i.numimage = c.NumObjetCase) "
    "from [Case] c join Ligne l on l.numligne = c.numligne join Page p on p.numpage = l.numpage "
    "where p.NomPage = ? order by l.PositionLigne, c.PositionCase");

class AssistantPageEnfant : public EnfantDeTest
{
};

TEST_F(AssistantPageEnfant, EcritLaPageEnregistree)
{
    Connexion con;
    con.Open(BaseDuProjet(fichier));
    FichierTexte::Ecrire(sortie, LignesDe(con, SqlCases, {NomPage}).join(QLatin1Char('\n')));
}

class AssistantPageTest : public StudioReelTest
{
};

TEST_F(AssistantPageTest, APageMadeFromALibraryModelIsSavedAndGenerated)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    // A category of the user's pages: "Accueil" has no context menu.
    QTreeWidgetItem* categorie = nullptr;
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i && !categorie; ++i)
        if (frmPrincipal::CleNoeud(*i).startsWith(QLatin1String("ty")) && (*i)->text(0) != QLatin1String("Accueil"))
            categorie = *i;
    ASSERT_NE(categorie, nullptr);
    const QString nomCategorie = frmPrincipal::CleNoeud(categorie).mid(2);

    struct {
        QStringList problemes;
        QString modele, nombreLignes;
        bool valide = false;
    } vu;
    QuandFenetreModale<frmChoixNouvellePage>([&](frmChoixNouvellePage& d) {
        if (!EcranReel::AttendreActive(&d))
            vu.problemes << QStringLiteral("the page name dialog is not active");
        if (!Taper(d.nom_page, NomPage))
            vu.problemes << QStringLiteral("the page name was not typed");
        Etape(QStringLiteral("nom-de-page"));
        if (!EcranReel::CliquerPourFermer(&d, d.cmdsuivant))
            vu.problemes << QStringLiteral("the page name dialog stayed open");
    });
    QuandFenetreModale<frmModelePage>([&](frmModelePage& m) {
        if (!EcranReel::AttendreActive(&m))
            vu.problemes << QStringLiteral("the chooser is not active");
        Etape(QStringLiteral("choix-modele"));
        AuditDisposition audit(QStringLiteral("frmModelePage"));
        audit.Verifier(&m);
        vu.problemes << audit.Defauts();

        // The library's category "Présentation" clicked in the tree.
        QTreeWidgetItem* presentation = nullptr;
        for (QTreeWidgetItemIterator i(m.TreeViewBouton); *i; ++i)
            if ((*i)->text(0) == QStringLiteral("Présentation") && (*i)->parent()
                && (*i)->parent()->text(0) == frmModelePage::NomBibliotheque)
                presentation = *i;
        if (!presentation) {
            vu.problemes << QStringLiteral("no library category in the tree");
            m.CmdAnnuler_Click();
            return;
        }
        EcranReel::CliquerElement(m.TreeViewBouton, presentation);
        if (!EcranReel::Attendre([&] { return !m.EnChargement() && m.NombreModeles() > 0; }))
            vu.problemes << QStringLiteral("the category shows no model");
        Etape(QStringLiteral("categorie"));

        // The thumbnail of "Texte et image" pointed at and clicked.
        int indice = -1;
        for (int n = 1; n <= m.Liste().listemodele()->Count(); ++n)
            if (m.Liste().listemodele()->Item(n)->NomModele == QStringLiteral("Texte et image"))
                indice = n - 1;
        if (indice < 0) {
            vu.problemes << QStringLiteral("no model \"Texte et image\"");
            m.CmdAnnuler_Click();
            return;
        }
        const QPoint vignette(5 + (indice % frmModelePage::ColonnesGrille) * frmModelePage::PasX
                                  + frmModelePage::PasX / 2,
                              (indice / frmModelePage::ColonnesGrille) * frmModelePage::PasY
                                  + frmModelePage::PasY / 2);
        m.picScrollBox->ensureVisible(vignette.x(), vignette.y());
        EcranReel::DeplacerSouris(m.PictureBouton, vignette);
        EcranReel::CliquerSouris(m.PictureBouton, vignette);
        if (!EcranReel::Attendre([&] { return m.IndiceSelectionne() == indice; }))
            vu.problemes << QStringLiteral("the model was not selected");
        vu.modele = m.NomModele->text();
        vu.nombreLignes = m.NbLigne->text();
        Etape(QStringLiteral("modele-choisi"));
        vu.valide = EcranReel::CliquerPourFermer(&m, m.CommandValider);
        if (!vu.valide) {
            vu.problemes << QStringLiteral("the chooser stayed open");
            m.CmdAnnuler_Click();
        }
    });
    ASSERT_TRUE(MenuArbre(categorie, f.MenuArbre.value(QStringLiteral("assistant_page"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }));
    // The main window's preview loads the new page in its turn: its title and the model's text,
    // then its picture (below, once its name is known).
    QString apercu;
    (void)EcranReel::Attendre(
        [&] {
            apercu = ResultatScript(f.BrowserPage, QStringLiteral("document.readyState + '|' + "
                                                                  "document.body.innerText.replace(/\\s+/g, ' ')"))
                         .toString();
            return apercu.startsWith(QLatin1String("complete|")) && apercu.contains(NomPage);
        },
        30000);
    Etape(QStringLiteral("page-creee"));
    EXPECT_TRUE(apercu.startsWith(QStringLiteral("complete|"))) << qPrintable(apercu);
    EXPECT_TRUE(apercu.contains(NomPage) && apercu.contains(QStringLiteral("Votre texte ici"))) << qPrintable(apercu);
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_TRUE(vu.valide);
    EXPECT_EQ(vu.modele, QStringLiteral("Texte et image"));
    EXPECT_EQ(vu.nombreLignes, QStringLiteral("1"));
    EXPECT_EQ(messages.Textes(), QStringList());

    // The preview shows the model's picture, loaded.
    const QString imageApercu = LignesDe(*f.con, SqlCases, {NomPage}).value(1).section(u'|', 5).toLower();
    EXPECT_EQ(ResultatScript(f.BrowserPage,
                             QStringLiteral("Array.from(document.images).filter(function(i) { return i.complete && "
                                            "i.naturalWidth > 0 && decodeURIComponent(i.src).toLowerCase()"
                                            ".endsWith('/%1'); }).length")
                                 .arg(imageApercu))
                  .toInt(),
              1)
        << qPrintable(imageApercu);

    // The new page stands in the category, selected in the tree.
    const QStringList pages =
        LignesDe(*f.con, QStringLiteral("select NumPage, TypePage from Page where NomPage = ?"), {NomPage});
    ASSERT_EQ(pages.size(), 1) << qPrintable(pages.join(u' '));
    const QString numpage = pages.value(0).section(u'|', 0, 0);
    EXPECT_EQ(pages.value(0).section(u'|', 1), nomCategorie);
    ASSERT_NE(f.NodeSel, nullptr);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa") + numpage);

    // Saved from the keyboard; another process reads the page's line, cells and objects.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("page.txt"));
    ProcessusEnfant enfant(EnfantPage, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    const QStringList cases = FichierTexte::Lire(sortie).split(u'\n');
    ASSERT_EQ(cases.size(), 2) << qPrintable(cases.join(u' '));
    EXPECT_EQ(cases[0], QStringLiteral("1|1|Texte|60|LEFT|Null"));
    const QString imageCase = cases[1];
    EXPECT_TRUE(imageCase.startsWith(QStringLiteral("1|2|Image|40|RIGHT|"))) << qPrintable(imageCase);
    // The model's picture is copied into the project: the same bytes as the library's.
    const QString nomImage = imageCase.section(u'|', 5);
    ASSERT_FALSE(nomImage.isEmpty());
    QFile copie(DossiersProjet::FichierDonnees(nomImage));
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly)) << qPrintable(copie.fileName());
    QFile original(SourcesModeles::DossierBibliotheque(ProgramFolder::Path())
                   + QStringLiteral("donnees/ModObjet_1.gif"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << qPrintable(original.fileName());
    EXPECT_EQ(copie.readAll(), original.readAll());

    // The static site: the new page written, every page parsing and finding what it names.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QFileInfo::exists(Export() + QStringLiteral("/pages/") + numpage + QStringLiteral(".html")))
        << qPrintable(Export());
    EXPECT_TRUE(QFileInfo::exists(Export() + QStringLiteral("/img/") + nomImage.toLower())) << qPrintable(Export());
    EXPECT_EQ(VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")}), QStringList())
        << qPrintable(Export());

    // Served as a host serves it, in each mode: the home page and the new page, their pictures.
    ServirDansChaqueMode([&](const QString& adresse, const QString& accueil) {
        const QString page = QStringLiteral("pages/%1.%2").arg(numpage, QFileInfo(accueil).suffix());
        EXPECT_EQ(VerifierSite({QStringLiteral("http"), adresse, accueil, page}), QStringList()) << qPrintable(adresse);
    });
}
} // namespace
