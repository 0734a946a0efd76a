// The site layout schematic, read by its pixels: bands, borders, sample cells and labels on a
// 300 × 206 canvas, over a plain canvas, a graphic-model picture kept scaled, or a template
// thumbnail tinted once and mirrored for a menu on the right.
#include "platform/files/FichierTexte.h"
#include "studio/site/SchemaSite.h"
#include "studio/site/WebSite.h"
#include "tests/support/VariableDeTest.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Site colours are 0x00BBGGRR.
QRgb rgb(int32_t c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

constexpr int32_t Blanc = 0xFFFFFF;
constexpr int32_t BandeRubriques = 0x0000FF; // red
constexpr int32_t BandePages = 0x00FF00; // green
constexpr int32_t CaseRubriques = 0xFF0000; // blue
constexpr int32_t CasePages = 0x00FFFF; // yellow
constexpr int32_t LienRubriques = 0x800080;
constexpr int32_t LienPages = 0x008080;
constexpr int32_t Bordure = 0x404000;

WebSite site(int32_t categories, int32_t tailleCategories, int32_t pages, int32_t taillePages, int32_t bordure = 0)
{
    WebSite s;
    s.PositionMenuCategories = categories;
    s.TailleMenuCategories = tailleCategories;
    s.PositionMenuPages = pages;
    s.TailleMenuPages = taillePages;
    s.CouleurMenuCategories = BandeRubriques;
    s.CouleurMenuPages = BandePages;
    s.CouleurCaseMenuCategories = CaseRubriques;
    s.CouleurCaseMenuPages = CasePages;
    s.CouleurLienMenuCategories = LienRubriques;
    s.CouleurLienMenuPages = LienPages;
    s.BordureSite = bordure;
    s.BordureCouleurSite = Bordure;
    return s;
}

// The leftmost column holding the colour between two rows, -1 when none does.
int plusAGauche(const QImage& image, int32_t couleur, int y0, int y1)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
            if (image.pixel(x, y) == rgb(couleur))
                return x;
    return -1;
}

int compter(const QImage& image, int32_t couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == rgb(couleur);
    return n;
}

QImage dessiner(const WebSite& s, int menugroupe = 0)
{
    SchemaSite schema;
    schema.DessinerApercu(s, menugroupe);
    return schema.ApercuGeneral;
}

} // namespace

TEST(SchemaSite, PlainBandsAreScaledToTheCanvasWidth)
{
    // Categories at the top, 40 px: 40 × 300 / 768 = 15.6, drawn 16 high. Pages at the left,
    // 100 px: 100 × 300 / 1024 = 29.3, drawn 29 wide.
    const QImage apercu = dessiner(site(0, 40, 2, 100));
    ASSERT_EQ(apercu.size(), QSize(300, 206));
    EXPECT_EQ(apercu.pixel(250, 16), rgb(BandeRubriques));
    EXPECT_EQ(apercu.pixel(250, 17), rgb(Blanc));
    EXPECT_EQ(apercu.pixel(29, 60), rgb(BandePages));
    EXPECT_EQ(apercu.pixel(30, 60), rgb(Blanc));
    // The category band covers the page band where they cross.
    EXPECT_EQ(apercu.pixel(10, 5), rgb(BandeRubriques));

    // The category cell stands 50 px wide from (300 + 29) / 2 - 25 = 139.5, on the band.
    EXPECT_EQ(apercu.pixel(139, 1), rgb(BandeRubriques));
    EXPECT_EQ(apercu.pixel(140, 1), rgb(CaseRubriques));
    EXPECT_EQ(apercu.pixel(190, 1), rgb(CaseRubriques));
    EXPECT_EQ(apercu.pixel(191, 1), rgb(BandeRubriques));
    // The page cell fills the left band from the middle height down 20 px.
    EXPECT_EQ(apercu.pixel(28, 122), rgb(CasePages));
    EXPECT_EQ(apercu.pixel(28, 124), rgb(BandePages));
    // "Site" in black from the middle.
    const int site = plusAGauche(apercu, 0, 103, 118);
    EXPECT_GE(site, 125);
    EXPECT_LE(site, 128);
}

TEST(SchemaSite, LabelsOfNarrowMenusAreKeptOnTheCanvas)
{
    struct Cas
    {
        const char* nom;
        int32_t categories, tailleCategories, pages, taillePages;
        int32_t lien;
        int y; // the label's top
        int x; // where the label starts
    };
    const Cas cas[] = {
        {"left categories, narrow: pushed to the edge", 2, 10, -1, 0, LienRubriques, 99, 0},
        {"left categories, wide: centred on the band", 2, 200, -1, 0, LienRubriques, 99, 14},
        {"right categories, narrow: whole against the edge", 1, 10, -1, 0, LienRubriques, 103, 245},
        {"right categories, wide: centred on the band", 1, 200, -1, 0, LienRubriques, 103, 236},
        {"right pages, narrow: whole against the edge", -1, 0, 1, 10, LienPages, 101, 268},
        {"left pages, narrow: pushed to the edge", -1, 0, 2, 10, LienPages, 103, 0},
        {"left pages, wide: centred on the band", -1, 0, 2, 300, LienPages, 103, 29},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QImage apercu = dessiner(site(c.categories, c.tailleCategories, c.pages, c.taillePages));
        const int x = plusAGauche(apercu, c.lien, c.y, c.y + 14);
        EXPECT_GE(x, c.x);
        EXPECT_LE(x, c.x + 3);
        EXPECT_EQ(plusAGauche(apercu, c.lien, 0, c.y - 1), -1) << "nothing of the label above its top";
    }
}

// Whatever the menus and the font, each label is drawn whole on the canvas; a cell's label keeps
// off the other menu's cells and off the other labels, and "Site" off every band, border and cell.
TEST(SchemaSite, LabelsFitOnTheCanvasOffThePartsTheyDoNotName)
{
    const QFont police = SchemaSite().Police;
    QFont grande = police;
    grande.setPixelSize(qRound(police.pixelSize() * 1.5));
    const QRect toile(0, 0, SchemaSite::Largeur, SchemaSite::Hauteur);
    for (const QFont& f : {police, grande}) {
        for (int categories : {-1, 0, 1, 2}) {
            for (int pages : {-1, 0, 1, 2}) {
                for (int taille : {10, 150}) {
                    for (int groupe : {0, 1}) {
                        SCOPED_TRACE(testing::Message() << "font " << f.pixelSize() << " px, categories " << categories
                                                        << ", pages " << pages << ", size " << taille
                                                        << ", grouped " << groupe);
                        SchemaSite schema;
                        schema.Police = f;
                        schema.DessinerApercu(site(categories, taille, pages, taille, 2), groupe);
                        ASSERT_FALSE(schema.Libelles.isEmpty());
                        for (const SchemaSite::Zone& libelle : std::as_const(schema.Libelles)) {
                            SCOPED_TRACE(libelle.nom.toStdString());
                            EXPECT_TRUE(toile.contains(libelle.rect)) << "cut at the canvas's edge";
                            const bool site = libelle.nom == QLatin1String("Site");
                            for (const SchemaSite::Zone& partie : std::as_const(schema.Parties))
                                if (site || (partie.estCase && partie.nom != libelle.nom))
                                    EXPECT_FALSE(libelle.rect.intersects(partie.rect)) << "over " << partie.nom.toStdString();
                            for (const SchemaSite::Zone& autre : std::as_const(schema.Libelles))
                                if (&autre != &libelle)
                                    EXPECT_FALSE(libelle.rect.intersects(autre.rect)) << "over " << autre.nom.toStdString();
                        }
                    }
                }
            }
        }
    }
}

TEST(SchemaSite, BothMenusOffShowOnlyTheWordSite)
{
    const QImage apercu = dessiner(site(-1, 100, -1, 100, 3));
    const int noirs = compter(apercu, 0);
    EXPECT_GT(noirs, 10);
    EXPECT_EQ(compter(apercu, Blanc) + noirs, 300 * 206);
}

TEST(SchemaSite, MenusSharingAPositionShowTheCategoryBandOverThePageBand)
{
    // Pages 200 px at the top (59 high), categories 40 px at the top (16 high).
    const QImage apercu = dessiner(site(0, 40, 0, 200));
    EXPECT_EQ(apercu.pixel(250, 10), rgb(BandeRubriques));
    EXPECT_EQ(apercu.pixel(250, 30), rgb(BandePages));
    EXPECT_EQ(apercu.pixel(250, 60), rgb(Blanc));
    // One cell, the category one, in the middle; no page cell and no page label.
    EXPECT_EQ(apercu.pixel(125, 1), rgb(CaseRubriques));
    EXPECT_EQ(apercu.pixel(124, 1), rgb(BandeRubriques));
    EXPECT_EQ(compter(apercu, CasePages), 0);
    EXPECT_EQ(compter(apercu, LienPages), 0);
}

TEST(SchemaSite, GroupedMenusDrawThePageCellInsideTheCategoryMenu)
{
    const WebSite s = site(0, 40, 1, 100); // categories at the top, pages at the right (29 wide)

    const QImage separes = dessiner(s, 0);
    // Not grouped: the page cell stands on the right band, 18 px from the middle height.
    EXPECT_EQ(separes.pixel(298, 120), rgb(CasePages));
    EXPECT_GT(compter(separes, LienPages), 0);

    for (int groupe : {1, 2}) {
        SCOPED_TRACE(groupe);
        const QImage groupes = dessiner(s, groupe);
        // Grouped: under the category cell at x0 = 300 - (300 - 29) / 2 - 25 = 139.5, 20 px high.
        EXPECT_EQ(groupes.pixel(188, 34), rgb(CasePages));
        EXPECT_EQ(groupes.pixel(188, 38), rgb(Blanc));
        EXPECT_EQ(groupes.pixel(298, 120), rgb(BandePages));
        // Both labels in the category menu's link colour.
        EXPECT_EQ(compter(groupes, LienPages), 0);
        EXPECT_GT(plusAGauche(groupes, LienRubriques, 22, 36), 0);
    }
}

TEST(SchemaSite, BordersLeaveALineAlongTheInnerEdgeOfEachBand)
{
    const QImage avec = dessiner(site(0, 40, 2, 100, 2));
    EXPECT_EQ(avec.pixel(250, 16), rgb(BandeRubriques));
    EXPECT_EQ(avec.pixel(250, 17), rgb(Bordure));
    EXPECT_EQ(avec.pixel(250, 18), rgb(Blanc));
    EXPECT_EQ(avec.pixel(29, 100), rgb(BandePages));
    EXPECT_EQ(avec.pixel(30, 100), rgb(Bordure));
    EXPECT_EQ(avec.pixel(31, 100), rgb(Blanc));

    const QImage sans = dessiner(site(0, 40, 2, 100, 0));
    EXPECT_EQ(compter(sans, Bordure), 0);
}

TEST(SchemaSite, AGraphicModelPictureIsReadOnceAndScaledToTheCanvas)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("modele.png"));
    QImage modele(600, 412, QImage::Format_RGB32); // twice the canvas: menu sizes are halved
    modele.fill(QColor(0, 200, 200));
    ASSERT_TRUE(modele.save(chemin, "PNG"));

    WebSite s = site(0, 40, 2, 60);
    s.imgmodele = chemin;
    SchemaSite schema;
    schema.ChargerImageModele(s);
    schema.DessinerApercu(s, 0);
    const QRgb cyan = qRgb(0, 200, 200);
    EXPECT_EQ(schema.ApercuGeneral.pixel(200, 150), cyan);
    EXPECT_EQ(schema.ApercuGeneral.pixel(250, 20), rgb(Blanc)); // categories 40 / 2 = 20 high
    EXPECT_EQ(schema.ApercuGeneral.pixel(250, 21), cyan);
    EXPECT_EQ(schema.ApercuGeneral.pixel(30, 150), rgb(Blanc)); // pages 60 / 2 = 30 wide
    EXPECT_EQ(schema.ApercuGeneral.pixel(31, 150), cyan);

    // Another picture under the same name: a redraw (a slider moving) neither reads nor scales
    // it, and keeps the sizes read with the first.
    QImage autre(100, 100, QImage::Format_RGB32);
    autre.fill(Qt::red);
    ASSERT_TRUE(autre.save(chemin, "PNG"));
    s.TailleMenuCategories = 60;
    schema.DessinerApercu(s, 0);
    EXPECT_EQ(schema.ApercuGeneral.pixel(200, 150), cyan);
    EXPECT_EQ(schema.ApercuGeneral.pixel(250, 30), rgb(Blanc));
    EXPECT_EQ(schema.ApercuGeneral.pixel(250, 31), cyan);
}

TEST(SchemaSite, TheTemplateThumbnailIsCopiedOnceAndMirroredForARightMenu)
{
    QTemporaryDir programme;
    VariableDeTest variable("ORVANE_PROGRAM_DIR", programme.path());
    QDir(programme.path()).mkpath(QStringLiteral("ModSite/Essai"));
    // Left half white, right half black greys; the mask tints everything.
    QImage miniature(280, 210, QImage::Format_RGB32);
    for (int x = 0; x < 280; ++x)
        for (int y = 0; y < 210; ++y)
            miniature.setPixel(x, y, x < 140 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(miniature.save(programme.filePath(QStringLiteral("ModSite/Essai/miniature.png")), "PNG"));
    QImage masque(280, 210, QImage::Format_RGB32);
    masque.fill(Qt::white);
    ASSERT_TRUE(masque.save(programme.filePath(QStringLiteral("ModSite/Essai/miniature_mask.png")), "PNG"));

    WebSite s = site(0, 40, 1, 100); // pages on the right
    s.ModeleSite = QStringLiteral("Essai");
    s.CouleurPerso = 0x3020C0; // tint: red C0, green 20, blue 30
    s.CouleurFondSite = 0x000000;
    SchemaSite schema;
    schema.ChargeMiniatureModele(s);
    EXPECT_EQ(schema.EtatMiniature, -1);
    ASSERT_EQ(schema.Buffer.size(), QSize(280, 210));
    EXPECT_EQ(schema.Buffer.pixel(10, 200), qRgb(0xC0, 0x20, 0x30));
    EXPECT_EQ(schema.Buffer2.pixel(10, 200), qRgb(0, 0, 0)); // mirrored

    schema.DessinerApercu(s, 0);
    EXPECT_EQ(schema.EtatMiniature, 1);
    EXPECT_EQ(schema.ApercuGeneral.pixel(10, 200), qRgb(0, 0, 0));
    EXPECT_EQ(schema.ApercuGeneral.pixel(270, 200), qRgb(0xC0, 0x20, 0x30));
    EXPECT_EQ(schema.ApercuGeneral.pixel(290, 200), rgb(Blanc)); // past the thumbnail
    // Template mode draws no band over the thumbnail.
    EXPECT_EQ(compter(schema.ApercuGeneral, BandeRubriques), 0);

    // With the menus where they were, a redraw does not copy the thumbnail again.
    schema.Buffer2.fill(Qt::magenta);
    schema.DessinerApercu(s, 0);
    EXPECT_EQ(schema.ApercuGeneral.pixel(10, 200), qRgb(0, 0, 0));

    // No menu on the right any more: the plain thumbnail.
    s.PositionMenuPages = 2;
    schema.DessinerApercu(s, 0);
    EXPECT_EQ(schema.EtatMiniature, 2);
    EXPECT_EQ(schema.ApercuGeneral.pixel(270, 200), qRgb(0, 0, 0));
    EXPECT_EQ(schema.ApercuGeneral.pixel(100, 200), qRgb(0xC0, 0x20, 0x30));
}
