// A picture replaced under the name the previews already showed, as a user meets it on the real
// display: a red picture added to a line and the project saved (the picture is now the project's
// own donnees/img1.png), the page previewed; then, in the object manager, the picture replaced in
// one of the ways that keep its file name (retouched and saved over it, a picture too large
// reduced, a BMP turned into PNG). Every preview shows the new picture at once, read from the
// display: the object manager's preview tab, the main window's preview pane by itself and with
// the page selected again, the preview window, and again after the project is saved.
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/frmReduireImage.h"
#include "cells/ui/frmTessera.h"
#include "paint/ui/frmPrinc.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <functional>

namespace
{
const QString Rouge = QStringLiteral("200,30,30");

// The colour the display shows at the centre of the first picture of the page `vue` shows, as
// "r,g,b"; empty while none is loaded.
QString CouleurAffichee(QWebEngineView* vue)
{
    const QStringList point =
        ResultatScript(vue, QStringLiteral("(function() { var i = document.images[0];"
                                           " if (!i || !i.complete || !i.naturalWidth) return '';"
                                           " var r = i.getBoundingClientRect();"
                                           " return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()"))
            .toString()
            .split(u',');
    if (point.size() != 2)
        return QString();
    QGuiApplication::sync();
    const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QColor c = ecran.pixelColor(vue->mapToGlobal(QPoint(point[0].toInt(), point[1].toInt())));
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// What `vue` shows once it shows `attendue`, or what it shows last.
QString CouleurAttendue(QWebEngineView* vue, const QString& attendue)
{
    QString couleur;
    EcranReel::Attendre([&] { return (couleur = CouleurAffichee(vue)) == attendue; });
    return couleur;
}

// A way to replace the picture from the image object's editor, in the open object manager, with
// the colour the new picture has.
struct Remplacement
{
    const char* nom;
    QString couleur;
    // Replaces the picture; `fichier` is the file a dialog wrote it to, when it says one.
    std::function<void(class ImageRemplaceeTest&, WebImageCtr&, QStringList& problemes, QString& fichier)> faire;
};

class ImageRemplaceeTest : public StudioReelTest, public ::testing::WithParamInterface<Remplacement>
{
public:
    // A picture of `couleur` in the user's folder.
    QString Dessin(const QString& nom, QSize taille, QColor couleur, const char* format = nullptr)
    {
        const QString chemin = maison.filePath(nom);
        QImage dessin(taille, QImage::Format_RGB32);
        dessin.fill(couleur);
        EXPECT_TRUE(dessin.save(chemin, format));
        return chemin;
    }

    // The next message box answered `reponse`.
    void Repondre(int reponse) { messages.Reponses << reponse; }

    // « Parcourir » of the image object's editor, the file chosen being `chemin`.
    void Parcourir(WebImageCtr& image, const QString& chemin)
    {
        messages.Chemins << chemin;
        EcranReel::CliquerSouris(image.ChercherFichier);
    }

protected:
    // The preview tab of the object manager, clicked; the colour of its picture.
    static QString OngletApercu(frmTessera& t, const QString& attendue)
    {
        EcranReel::CliquerSouris(t.TabFonction, t.TabFonction->tabRect(1).center());
        return CouleurAttendue(t.brwWebBrowser, attendue);
    }

    // The page clicked in the tree; the colour of the picture in the main window's preview pane.
    QString VoletApercu(const QString& attendue)
    {
        Cliquer(PremierNoeud(QStringLiteral("pa")));
        return CouleurAttendue(Fenetre().BrowserPage, attendue);
    }

    // The preview window opened from the tool bar; the colour of its picture.
    QString FenetreApercu(const QString& attendue)
    {
        QString couleur;
        QuandFenetreModale<frmBrowser>([&](frmBrowser& apercu) {
            couleur = CouleurAttendue(apercu.brwWebBrowser, attendue);
            apercu.close();
        });
        EcranReel::CliquerSouris(Fenetre().PictureToolBar.value(3));
        EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; });
        return couleur;
    }
};

TEST_P(ImageRemplaceeTest, EveryPreviewShowsTheNewPictureAtOnce)
{
    const Remplacement& remplacement = GetParam();
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    const QString rouge = Dessin(QStringLiteral("vitrine.png"), QSize(120, 80), QColor(200, 30, 30));

    QStringList problemes;
    Ajouter(GenreImage, [&](frmTessera& t) {
        WebImageCtr* image = Editeur<ControleImageEditeur>(t, problemes);
        if (!image)
            return;
        Parcourir(*image, rouge);
        EcranReel::Attendre([&] { return !image->nomimage->text().isEmpty(); });
        ValiderGestionnaire(t, problemes);
    });
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; }));
    ASSERT_EQ(VoletApercu(Rouge), Rouge);

    Cliquer(PremierNoeud(QStringLiteral("li")));
    ContenuLigne();
    QString avant, apres, nom, fichier;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        WebImageCtr* image = Editeur<ControleImageEditeur>(t, problemes);
        if (!image)
            return;
        avant = OngletApercu(t, Rouge);
        t.SelectionnerOnglet(0);
        remplacement.faire(*this, *image, problemes, fichier);
        EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &t && !image->nomimage->text().isEmpty(); });
        nom = image->nomimage->text();
        apres = OngletApercu(t, remplacement.couleur);
        ValiderGestionnaire(t, problemes);
    });
    const std::optional<QPoint> cellule = PremiereCase();
    ASSERT_TRUE(cellule);
    EcranReel::CliquerSouris(f.Canevas(), *cellule);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.CommandModifier->isEnabled(); }));
    EcranReel::CliquerSouris(f.CommandModifier);
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    Etape(QStringLiteral("remplacee"));

    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(nom, QStringLiteral("img1.png"));
    if (!fichier.isEmpty()) {
        EXPECT_TRUE(fichier.endsWith(QStringLiteral("/donnees/img1.png"))) << qPrintable(fichier);
    }
    EXPECT_EQ(avant, Rouge);
    EXPECT_EQ(apres, remplacement.couleur);
    EXPECT_EQ(CouleurAttendue(f.BrowserPage, remplacement.couleur), remplacement.couleur);
    EXPECT_EQ(VoletApercu(remplacement.couleur), remplacement.couleur);
    EXPECT_EQ(FenetreApercu(remplacement.couleur), remplacement.couleur);
    f.sauve = false;
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; }));
    EXPECT_EQ(VoletApercu(remplacement.couleur), remplacement.couleur);
    EXPECT_EQ(FenetreApercu(remplacement.couleur), remplacement.couleur);
}

// « Retoucher l'image »: the negative, saved over the picture's file, the editor left.
void Retoucher(ImageRemplaceeTest& test, WebImageCtr& image, QStringList& problemes, QString& fichier)
{
    QuandFenetreModale<frmPrinc>([&](frmPrinc& p) {
        EcranReel::AttendreActive(&p);
        fichier = p.Modele().nom;
        p.Action(QStringLiteral("negatif"))->trigger();
        EcranReel::Attendre([&] { return p.Modele().NumHistorique == 1; });
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
        if (!EcranReel::Attendre([&] { return p.Modele().ImageEnregistree; }))
            problemes << QStringLiteral("the picture was not saved");
        test.Repondre(vbYes);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
        if (!EcranReel::Attendre([&] { return !p.isVisible(); }))
            p.CmdAnnuler_Click();
    });
    EcranReel::CliquerSouris(image.CmdRetouche);
}

// A picture too large chosen with « Parcourir », the reduction accepted and validated.
void Reduire(ImageRemplaceeTest& test, WebImageCtr& image, QStringList&, QString&)
{
    const QString grande = test.Dessin(QStringLiteral("grande.png"), QSize(6000, 4000), QColor(30, 200, 30));
    test.Repondre(vbYes);
    // The reduction dialog has no meta-object of its own: found by its type.
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie] {
        auto* reduction = dynamic_cast<frmReduireImage*>(QApplication::activeModalWidget());
        if (!reduction || !reduction->isVisible())
            return;
        minuterie->stop();
        minuterie->deleteLater();
        EcranReel::AttendreActive(reduction);
        EcranReel::CliquerPourFermer(reduction, reduction->cmdValider);
    });
    minuterie->start();
    test.Parcourir(image, grande);
}

// A BMP chosen with « Parcourir », which the object keeps as PNG under the former name.
void ChoisirUnBmp(ImageRemplaceeTest& test, WebImageCtr& image, QStringList&, QString&)
{
    test.Parcourir(image, test.Dessin(QStringLiteral("vert.bmp"), QSize(120, 80), QColor(30, 200, 30), "BMP"));
}

INSTANTIATE_TEST_SUITE_P(Facons, ImageRemplaceeTest,
                         ::testing::Values(Remplacement{"Retouchee", QStringLiteral("55,225,225"), Retoucher},
                                           Remplacement{"Reduite", QStringLiteral("30,200,30"), Reduire},
                                           Remplacement{"Bmp", QStringLiteral("30,200,30"), ChoisirUnBmp}),
                         [](const ::testing::TestParamInfo<Remplacement>& info) { return info.param.nom; });
} // namespace
