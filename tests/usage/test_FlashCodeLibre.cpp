// A Flash animation and a free code as a new user adds them on the real display: "&Ajouter" puts
// each on a new line of the home page. The animation file is chosen through the editor's file
// button, with its size, class identifier and background colour; the free code is typed, a picture
// is attached into a new folder and its marker inserted through "Insérer un fichier", the
// "Vérifier" tab colours the code and the preview shows the picture. The project is saved (the
// animation, the picture and the code in donnees), another process reads the rows back, and the
// site generated in each mode holds the animation's mark-up and the code pointing at the picture.
#include "cells/codelibre/ui/ControleObjetLibreEditeur.h"
#include "cells/codelibre/ui/WebObjetLibre.h"
#include "cells/codelibre/ui/frm_newrep.h"
#include "cells/codelibre/ui/frmaddfichier.h"
#include "cells/flash/ui/ControleFlashEditeur.h"
#include "cells/flash/ui/WebFlashCtr.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace
{
const QString EnfantFlashLibre = QStringLiteral("FlashCodeLibreEnfant.EcritLesObjetsEnregistres");

// The kinds' places in the insert dialog.
constexpr int GenreFlash = 5, GenreObjetLibre = 7;

const QString ClasseFlash = QStringLiteral("D27CDB6E-AE6D-11cf-96B8-444553540000");
// Red, as the studio stores colours (0x00BBGGRR).
constexpr int32_t Rouge = 0x0000FF;

// The other process: the saved project opened again, the two objects' rows written out.
class FlashCodeLibreEnfant : public EnfantDeTest
{
};

TEST_F(FlashCodeLibreEnfant, EcritLesObjetsEnregistres)
{
    Connexion con;
    con.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
             + QStringLiteral(".mdb"));
    FichierTexte::Ecrire(
        sortie,
        (LignesDe(con, QStringLiteral("select NomFlash, IdentifFlash, LargeurFlash, HauteurFlash, QualiteFlash, "
                                      "CouleurFondFlash, ClassIdFlash, ChemFichierFlash from Flash"))
         + LignesDe(con, QStringLiteral("select NomLibre, codebody from ObjetLibre"))
         + LignesDe(con, QStringLiteral("select NomFichier, CheminFichier, RepDest from Fichiers"))
         + LignesDe(con, QStringLiteral("select NumRep, Nomrep, parent from RepFichiers order by NumRep")))
            .join(QLatin1Char('\n')));
}

class FlashCodeLibreTest : public StudioReelTest
{
protected:
    // Shows tab `index` of the free-code editor by a click on its tab.
    static bool Onglet(QTabWidget* onglets, int index)
    {
        QTabBar* barre = onglets->tabBar();
        EcranReel::CliquerSouris(barre, barre->tabRect(index).center());
        return EcranReel::Attendre([&] { return onglets->currentIndex() == index; });
    }

    // A modal dialog of the free-code editor: active, its layout audited, then `action`.
    template <typename D>
    void Dialogue(const QString& nom, QStringList& problemes, const std::function<void(D&)>& action)
    {
        QuandFenetreModale<D>([=, this, &problemes](D& d) {
            if (!EcranReel::AttendreActive(&d))
                problemes << nom + QStringLiteral(" is not active");
            Auditer(&d, nom, problemes);
            action(d);
            Etape(nom);
        });
    }

    // The window's layout audited as it shows now.
    static void Auditer(QWidget* fenetre, const QString& nom, QStringList& problemes)
    {
        AuditDisposition audit(nom);
        audit.Verifier(fenetre);
        problemes << audit.Defauts();
    }

    // The colour of the character just after the first `texte` of the view, null when absent.
    static QColor CouleurDe(QTextEdit* vue, const QString& texte)
    {
        const int position = int(vue->toPlainText().indexOf(texte, 0, Qt::CaseInsensitive));
        if (position < 0)
            return QColor();
        QTextCursor curseur(vue->document());
        curseur.setPosition(position + 2);
        return curseur.charFormat().foreground().color();
    }
};

TEST_F(FlashCodeLibreTest, AnAnimationAndAFreeCodeAreAddedEditedSavedPreviewedAndGenerated)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList problemes;
    struct {
        QString flash, libre;
    } apercu;

    // Files from outside the project: an animation and a map picture, names in capitals.
    const QString animation = maison.filePath(QStringLiteral("Intro.SWF"));
    FichierTexte::EcrireOctets(animation, "FWS animation");
    const QString plan = maison.filePath(QStringLiteral("Plan.PNG"));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(plan, "PNG"));

    // The animation: named, its file chosen, sized, identified and given a red background.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreFlash, [&](frmTessera& t) {
        WebFlashCtr* c = Editeur<ControleFlashEditeur>(t, problemes);
        if (!c)
            return;
        if (!Taper(c->NomFlash, QStringLiteral("Intro")))
            problemes << QStringLiteral("animation name not typed");
        messages.Chemins << animation;
        EcranReel::CliquerSouris(c->ChercherFichier);
        if (!EcranReel::Attendre([&] { return c->IdentifFlash->text() == QStringLiteral("Intro.SWF"); }))
            problemes << QStringLiteral("animation file not chosen: ") + c->IdentifFlash->text();
        if (!Taper(c->LargeurFlash, QStringLiteral("300")) || !Taper(c->HauteurFlash, QStringLiteral("200")))
            problemes << QStringLiteral("size not typed");
        if (!Taper(c->ClassIdFlash, ClasseFlash))
            problemes << QStringLiteral("class identifier not typed");
        if (!Choisir(c->QualiteFlash, QStringLiteral("Haute")))
            problemes << QStringLiteral("quality not chosen");
        messages.Couleurs << Rouge;
        EcranReel::CliquerSouris(c->CheckTrans, QPoint(6, c->CheckTrans->height() / 2));
        if (!EcranReel::Attendre([&] { return c->CouleurBordure->text() == QStringLiteral("#FF0000"); }))
            problemes << QStringLiteral("background colour not chosen: ") + c->CouleurBordure->text();
        Etape(QStringLiteral("flash"));
        // No browser plays the animation; the preview holds its mark-up at its size.
        apercu.flash = ApercuGestionnaire(t, QStringLiteral("flash"),
                                          QStringLiteral("(function() { var o = document.querySelector('object');"
                                                         " return o ? o.getAttribute('width') + 'x' + o.getAttribute('height') : ''; })()"),
                                          problemes);
        ValiderGestionnaire(t, problemes);
    });

    // The free code: named, a folder "Cartes" made, the map attached into it, the code typed and
    // the map's marker inserted into its img tag.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    QString code;
    QColor couleurImg;
    Ajouter(GenreObjetLibre, [&](frmTessera& t) {
        WebObjetLibre* l = Editeur<ControleObjetLibreEditeur>(t, problemes);
        if (!l)
            return;
        if (!Taper(l->NomLibre, QStringLiteral("Plan d'accès")))
            problemes << QStringLiteral("free code name not typed");
        if (!Onglet(l->optionsonglets, 2))
            problemes << QStringLiteral("attached-files tab not shown");

        Dialogue<frm_newrep>(QStringLiteral("frm_newrep"), problemes, [&](frm_newrep& d) {
            EcranReel::Taper(QStringLiteral("Cartes"));
            if (!EcranReel::Attendre([&] { return d.nomrep->text() == QStringLiteral("Cartes"); }))
                problemes << QStringLiteral("folder name not typed");
            if (!EcranReel::CliquerPourFermer(&d, d.CommandValider))
                problemes << QStringLiteral("the folder dialog did not take the click");
        });
        EcranReel::CliquerSouris(l->cmd_add_rep);
        if (!EcranReel::Attendre([&] {
                return l->TreeFichier->topLevelItemCount() == 1 && l->TreeFichier->topLevelItem(0)->childCount() == 1;
            }))
            problemes << QStringLiteral("folder not made");

        EcranReel::CliquerSouris(l->cmdNouveau);
        if (!EcranReel::Attendre([&] { return l->GrilleFichiers->topLevelItemCount() == 1 && l->LibelleFichier->isEnabled(); },
                                 5000))
            problemes << QStringLiteral("no file added");
        if (!Taper(l->LibelleFichier, QStringLiteral("Plan")))
            problemes << QStringLiteral("file name not typed");
        messages.Chemins << plan;
        EcranReel::CliquerSouris(l->CommandRech);
        if (!EcranReel::Attendre([&] { return l->CheminFichier->text() == plan; }))
            problemes << QStringLiteral("file source not chosen");
        const QString dossierCartes = l->listrepfichier->itemText(1);
        if (!dossierCartes.endsWith(QStringLiteral("/Cartes/")) || !Choisir(l->listrepfichier, dossierCartes))
            problemes << QStringLiteral("folder not chosen: ") + dossierCartes;
        if (!EcranReel::Attendre([&] { return l->GrilleFichiers->topLevelItem(0)->text(2).endsWith(QStringLiteral("/Cartes/")); }))
            problemes << QStringLiteral("the grid does not show the folder");
        const QString marqueur = l->GrilleFichiers->topLevelItemCount() ? l->GrilleFichiers->topLevelItem(0)->text(0) : QString();
        Auditer(&t, QStringLiteral("frmTessera, fichiers attachés"), problemes);
        Etape(QStringLiteral("fichiers"));

        if (!Onglet(l->optionsonglets, 0))
            problemes << QStringLiteral("code tab not shown");
        // A new code holds one empty line: the code goes on the second.
        EcranReel::CliquerSouris(l->codertf);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+End")});
        EcranReel::Taper(QStringLiteral("<p>Plan du quartier</p><img alt=\"plan\" src=\"\">"));
        // The caret between the two quotes of src.
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Left"), QStringLiteral("Left")});
        Dialogue<frmaddfichier>(QStringLiteral("frmaddfichier"), problemes, [&](frmaddfichier& d) {
            QTreeWidgetItem* ligne = d.GrilleFichiers->topLevelItem(0);
            if (!ligne) {
                problemes << QStringLiteral("no file to insert");
                QTest::mouseClick(d.CommandAnnuler, Qt::LeftButton);
                return;
            }
            EcranReel::CliquerElement(d.GrilleFichiers, ligne);
            if (!EcranReel::Attendre([&] { return d.CommandValider->isEnabled(); }))
                problemes << QStringLiteral("file not chosen for insertion");
            if (!EcranReel::CliquerPourFermer(&d, d.CommandValider))
                problemes << QStringLiteral("the insertion dialog did not take the click");
        });
        EcranReel::CliquerSouris(l->addfichier);
        const QString attendu = QStringLiteral("\n<p>Plan du quartier</p><img alt=\"plan\" src=\"%1\">").arg(marqueur);
        if (!EcranReel::Attendre([&] { return l->codertf->toPlainText() == attendu; }))
            problemes << QStringLiteral("marker not inserted: ") + l->codertf->toPlainText();
        code = l->codertf->toPlainText();
        Auditer(&t, QStringLiteral("frmTessera, code source"), problemes);
        Etape(QStringLiteral("code"));

        if (!Onglet(l->optionsonglets, 1))
            problemes << QStringLiteral("verification tab not shown");
        EcranReel::Attendre([&] { return l->codeverif->toPlainText().contains(QStringLiteral("<img"), Qt::CaseInsensitive); });
        couleurImg = CouleurDe(l->codeverif, QStringLiteral("<img"));
        Etape(QStringLiteral("verifier"));

        apercu.libre = ApercuGestionnaire(t, QStringLiteral("libre"),
                                          QStringLiteral("(function() { var i = document.querySelector('img[alt=\"plan\"]');"
                                                         " return i && i.complete && i.naturalWidth > 0 ? i.naturalWidth + '' : ''; })()"),
                                          problemes);
        ValiderGestionnaire(t, problemes);
    });
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(apercu.flash, QStringLiteral("300x200"));
    EXPECT_EQ(apercu.libre, QStringLiteral("60"));
    EXPECT_EQ(couleurImg, QColor(255, 0, 255));
    EXPECT_EQ(messages.Textes(), QStringList());
    const QString numFlash =
        LignesDe(*f.con, QStringLiteral("select NumObjetCase from [Case] where TypeObjetCase = 'Flash'")).value(0);
    const QString numLibre =
        LignesDe(*f.con, QStringLiteral("select NumObjetCase from [Case] where TypeObjetCase = 'ObjetLibre'")).value(0);
    ASSERT_FALSE(numFlash.isEmpty());
    ASSERT_FALSE(numLibre.isEmpty());
    const QString numFichier = LignesDe(*f.con, QStringLiteral("select numfichier from Fichiers")).value(0);
    EXPECT_EQ(code, QStringLiteral("\n<p>Plan du quartier</p><img alt=\"plan\" src=\"<fi%1>\">").arg(numFichier));

    // Saved from the keyboard: the animation, the map and the code are in donnees; another
    // process reads the rows.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString donnees = QFileInfo(fichier).path() + QStringLiteral("/donnees/");
    const QString swf = QStringLiteral("fla%1.SWF").arg(numFlash);
    const QString stocke = QStringLiteral("obj%1_Plan.PNG").arg(numLibre);
    EXPECT_EQ(FichierTexte::LireOctets(donnees + swf), QByteArray("FWS animation"))
        << qPrintable(QDir(donnees).entryList(QDir::Files).join(u' '));
    EXPECT_EQ(QImage(donnees + stocke).size(), QSize(60, 40));
    EXPECT_EQ(FichierTexte::LireOctets(donnees + numLibre + QStringLiteral(".obj")),
              "\r\n<p>Plan du quartier</p><img alt=\"plan\" src=\"<fi" + numFichier.toLatin1() + ">\">\r\n");
    const QString sortie = maison.filePath(QStringLiteral("flashlibre.txt"));
    ProcessusEnfant enfant(EnfantFlashLibre, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    const QString racine = numLibre + QStringLiteral("_1"), cartes = numLibre + QStringLiteral("_2");
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'),
              (QStringList{QStringLiteral("Intro|%1|300|200|Haute|%2|%3|").arg(swf).arg(Rouge).arg(ClasseFlash),
                           QString::fromUtf8("Plan d'accès|"),
                           QStringLiteral("Plan|%1|%2").arg(stocke, cartes),
                           QStringLiteral("%1|/objets/obj%2/|%1").arg(racine, numLibre),
                           QStringLiteral("%1|Cartes|%2").arg(cartes, racine)}));

    // Each mode holds the animation's mark-up and the code pointing at the published map, from the
    // home page at the site's root.
    const QString publie = QStringLiteral("objets/obj%1/cartes/obj%1_plan.png").arg(numLibre);
    const QString anime = QStringLiteral("autres/fla%1.swf").arg(numFlash);
    ServirDansChaqueMode([&](const QString& adresse, const QString& accueil) {
        EXPECT_EQ(VerifierSite({QStringLiteral("http"), adresse, accueil}), QStringList());
        ClientHttpDeTest visiteur;
        const QString page = visiteur.Lire(adresse + accueil).Texte();
        for (const QString& attendu :
             {QStringLiteral("<param name=\"movie\" value=\"./%1\"/>").arg(anime), QStringLiteral("<embed src=\"./%1\"").arg(anime),
              QStringLiteral("<p>Plan du quartier</p><img alt=\"plan\" src=\"./%1\">").arg(publie)})
            EXPECT_TRUE(page.contains(attendu)) << qPrintable(attendu + QLatin1Char('\n') + page.right(3000));
        EXPECT_EQ(QImage(Export() + QLatin1Char('/') + publie).size(), QSize(60, 40));
        EXPECT_EQ(visiteur.Lire(adresse + publie).statut, 200);
        const auto fla = visiteur.Lire(adresse + anime);
        EXPECT_EQ(fla.statut, 200);
        EXPECT_EQ(fla.corps, QByteArray("FWS animation"));
    });
}
} // namespace
