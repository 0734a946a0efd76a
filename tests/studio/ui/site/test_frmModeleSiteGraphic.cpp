// The graphic-model chooser on program and user folders holding real models and thumbnails.
#include "studio/ui/site/frmModeleSiteGraphic.h"

#include "studio/site/WebSite.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/VariableDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// PNG is lossless and the image has a single opaque colour, so tests can compare exact pixels
// after the file has been read and drawn.
QByteArray png(int largeur, int hauteur, QColor couleur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

class ModeleSiteGraphicTest : public ::testing::Test
{
protected:
    // Each entry covers one case of the listing: an extension in capitals, a category without
    // models, a model lying outside any category, and a category that exists only in the user
    // folder. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        // Colours are given with and without "#", and both forms must be understood. SetUp writes
        // no a.jpg, so the model's image path has to be built without that file.
        ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("ModSiteGraphics/Bleu/a.ovg"),
                                       "NAME:a\r\nMODELENAME:a.jpg\r\nMODELEMINNAME:a_min.png\r\n"
                                       "bgcolorHOR:#336699\r\nbgcolorVERT:ff0000\r\nbgcolorSITE:#00FF00\r\n"));
        ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("ModSiteGraphics/Bleu/a_min.png"), png(200, 100, Qt::red)));
        ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("ModSiteGraphics/Bleu/B.OVG"), "NAME:b\r\n"));
        ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("ModSiteGraphics/Vide/notes.txt"), "x"));
        ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("ModSiteGraphics/perdu.ovg"), "NAME:perdu\r\n"));
        const QString utilisateur = QStringLiteral("Orvane Studio/ModSiteGraphics/Vert/");
        QDir(m_donnees.path()).mkpath(utilisateur);
        QFile ovg(m_donnees.filePath(utilisateur + QStringLiteral("c.ovg")));
        ASSERT_TRUE(ovg.open(QIODevice::WriteOnly));
        ovg.write("MODELEMINNAME:c_min.png\r\nbgcolorSITE:0000FF\r\n");
        ovg.close();
        QFile vignette(m_donnees.filePath(utilisateur + QStringLiteral("c_min.png")));
        ASSERT_TRUE(vignette.open(QIODevice::WriteOnly));
        // At 600 pixels wide this thumbnail exceeds the 513-pixel preview, unlike the 200 x 100
        // one of a.ovg.
        vignette.write(png(600, 400, Qt::blue));
        vignette.close();
        // With these positions the category menu takes the horizontal colour of the model and the
        // page menu the vertical one, as the OK test checks.
        m_site.PositionMenuCategories = 0;
        m_site.PositionMenuPages = 2;
    }

    // Searches at every depth and returns the first exact match, so names in the test tree should
    // stay unique; null when nothing matches.
    QTreeWidgetItem* Noeud(QTreeWidget* arbre, const QString& texte)
    {
        const auto trouves = arbre->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }
    // Emits the click signal directly, so it works on a window that is not shown and does not
    // change the tree's current item. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    void Cliquer(frmModeleSiteGraphic& fenetre, const QString& texte)
    {
        QTreeWidgetItem* noeud = Noeud(fenetre.TreeViewBouton, texte);
        ASSERT_NE(noeud, nullptr) << texte.toStdString();
        emit fenetre.TreeViewBouton->itemClicked(noeud, 0);
    }
    QColor Pixel(frmModeleSiteGraphic& fenetre, int x, int y)
    {
        return fenetre.PictureBouton->pixmap().toImage().pixelColor(x, y);
    }

    DossierDeTest m_programme{DossierDeTest::Programme};
    QTemporaryDir m_donnees;
    // Initialised from m_donnees.path(), so it must stay declared after m_donnees. It is also
    // destroyed before it, while the folder still exists.
    VariableDeTest m_xdg{"XDG_DATA_HOME", m_donnees.path()};
    WebSite m_site;
    FichierOvg m_fovg;
};

} // namespace

TEST_F(ModeleSiteGraphicTest, ListsCategoriesOfBothFolders)
{
    frmModeleSiteGraphic fenetre;
    fenetre.ChargerArbre();
    ASSERT_EQ(fenetre.TreeViewBouton->topLevelItemCount(), 1);
    QTreeWidgetItem* racine = fenetre.TreeViewBouton->topLevelItem(0);
    EXPECT_EQ(racine->text(0), QStringLiteral("Modèles graphiques"));
    QStringList lignes;
    for (int i = 0; i < racine->childCount(); ++i) {
        QStringList modeles;
        for (int j = 0; j < racine->child(i)->childCount(); ++j)
            modeles << racine->child(i)->child(j)->text(0);
        lignes << racine->child(i)->text(0) + QStringLiteral(": ") + modeles.join(QLatin1Char(','));
    }
    // B.OVG comes before a.ovg because capitals sort before small letters. The empty category is
    // listed, perdu.ovg is not, and the user folder's category comes after those of the program
    // folder.
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("Bleu: B.OVG,a.ovg"), QStringLiteral("Vide: "),
                                   QStringLiteral("Vert: c.ovg")}));
}

TEST_F(ModeleSiteGraphicTest, ShowsThumbnailsThatFitCentred)
{
    frmModeleSiteGraphic fenetre;
    fenetre.ChargerArbre();
    Cliquer(fenetre, QStringLiteral("a.ovg"));
    const int t = frmModeleSiteGraphic::TaillePreview;
    // 200 x 100 centred in 513: columns 156 to 355, rows 206 to 305 (halves to even).
    EXPECT_EQ(Pixel(fenetre, 156, 206), QColor(Qt::red));
    // The last column is 156 + 200 - 1 = 355 and the last row 206 + 100 - 1 = 305. The two white
    // checks that follow are one pixel outside the image.
    EXPECT_EQ(Pixel(fenetre, 355, 305), QColor(Qt::red));
    EXPECT_EQ(Pixel(fenetre, 155, 206), QColor(Qt::white));
    EXPECT_EQ(Pixel(fenetre, 356, 306), QColor(Qt::white));

    // Too large for the preview: left blank, the model still taken.
    Cliquer(fenetre, QStringLiteral("c.ovg"));
    EXPECT_EQ(Pixel(fenetre, t / 2, t / 2), QColor(Qt::white));
    EXPECT_TRUE(fenetre.ModeleAffiche());
    EXPECT_EQ(fenetre.Modele().bgcolorsite, QStringLiteral("0000FF"));

    // A category keeps the model shown.
    Cliquer(fenetre, QStringLiteral("Bleu"));
    EXPECT_EQ(fenetre.Modele().bgcolorsite, QStringLiteral("0000FF"));
}

TEST_F(ModeleSiteGraphicTest, OkTakesTheModelShownOnly)
{
    frmModeleSiteGraphic fenetre;
    // Starts as true so that the check after Ouvrir also fails if the action never runs. Inside,
    // it becomes false only if the window is still visible after OK was clicked with no model.
    bool okSansModele = true;
    QuandFenetreModale<frmModeleSiteGraphic>([&](frmModeleSiteGraphic& f) {
        f.CommandValider->click();
        okSansModele = !f.isVisible();
        Cliquer(f, QStringLiteral("a.ovg"));
        f.CommandValider->click();
    });
    ASSERT_TRUE(fenetre.Ouvrir(m_site, m_fovg));
    EXPECT_FALSE(okSansModele);
    // The file says only a.jpg; the result is the full path in the folder of the .ovg.
    EXPECT_EQ(m_fovg.modelename, m_programme.filePath(QStringLiteral("ModSiteGraphics/Bleu/a.jpg")));
    // #336699 becomes 0x996633, and ff0000 becomes 0x0000FF, as red is the low byte.
    EXPECT_EQ(m_site.CouleurMenuCategories, 0x996633);
    EXPECT_EQ(m_site.CouleurMenuPages, 0x0000FF);
    EXPECT_EQ(m_site.CouleurBody, 0x00FF00);

    // The next opening starts afresh: cancel changes nothing.
    WebSite avant = m_site;
    // The same window object is opened again, and the action must be set up anew for each opening.
    // Here c.ovg is clicked and then cancelled, so its colour 0000FF must not reach the site.
    QuandFenetreModale<frmModeleSiteGraphic>([&](frmModeleSiteGraphic& f) {
        Cliquer(f, QStringLiteral("c.ovg"));
        f.CmdAnnuler->click();
    });
    EXPECT_FALSE(fenetre.Ouvrir(m_site, m_fovg));
    EXPECT_EQ(m_site.CouleurBody, avant.CouleurBody);
    EXPECT_EQ(m_fovg.modelename, m_programme.filePath(QStringLiteral("ModSiteGraphics/Bleu/a.jpg")));
}

TEST_F(ModeleSiteGraphicTest, DoubleClickOnThePreviewTakesTheModel)
{
    frmModeleSiteGraphic fenetre;
    QuandFenetreModale<frmModeleSiteGraphic>([&](frmModeleSiteGraphic& f) {
        QTest::mouseDClick(f.PictureBouton, Qt::LeftButton);
        const bool ouverte = f.isVisible();
        Cliquer(f, QStringLiteral("c.ovg"));
        // The second double click is sent only if the first, made with no model, left the window
        // open. Had it closed, c.ovg would not be taken and the colour check at the end would
        // fail.
        if (ouverte)
            QTest::mouseDClick(f.PictureBouton, Qt::LeftButton);
    });
    ASSERT_TRUE(fenetre.Ouvrir(m_site, m_fovg));
    EXPECT_EQ(m_site.CouleurBody, 0xFF0000);
}

TEST_F(ModeleSiteGraphicTest, LayoutHoldsTogether)
{
    frmModeleSiteGraphic fenetre;
    fenetre.ChargerArbre();
    fenetre.show();
    // The audit measures the window once it is really on screen, when the layouts have given the
    // controls their final geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    AuditDisposition audit(QStringLiteral("frmModeleSiteGraphic"));
    audit.Verifier(&fenetre);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}
