// The pictures a site layout is made of, composed from a small template picture and its mask
// (tinted pieces, mirrored for the right-top layout, stretched to the menu sizes), drawn as the
// chooser's thumbnails, and cut from a user's own page picture; read back from the files.
#include "platform/base/Erreur.h"
#include "platform/image/ComposeursModele.h"
#include "platform/image/OrvaneImageLib.h"
#include "tests/support/ImpressionQt.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace OrvaneImageLib;

namespace {

// Tint and page colour of every case, and what the template's greys and mask weights give.
constexpr int32_t Teinte[3] = {200, 100, 50};
// Differs from the tint in all three channels, so a pixel blended the wrong way round cannot pass
// for the right one.
constexpr int32_t Page[3] = {10, 20, 30};
const QRgb PleineTeinte = qRgb(200, 100, 50); // grey 255 under a white mask
// The tint is scaled by grey / 255: 200 × 128 / 255 = 100.4, which gives 100; green and blue come
// to 50 and 25 in the same way.
const QRgb DemiTeinte = qRgb(100, 50, 25);    // grey 128 under a white mask
const QRgb CouleurPage = qRgb(10, 20, 30);    // any grey under a black mask
// Per channel, tint × 102/255 + page × 153/255: 80 + 6 = 86 for red, 40 + 12 = 52 for green, 20 +
// 18 = 38 for blue.
const QRgb Melange = qRgb(86, 52, 38);        // grey 255 under a mask of 102: 102/255 of the tint
const QRgb Noir = qRgb(0, 0, 0);              // grey 0 under a white mask

// A template 20 × 12 with its corner (0, 0)-(6, 4) and its page area (6, 4)-(18, 10):
//  - corner: grey 255, mask white;
//  - top band: grey 128, mask white, its first column grey 0 (it shows which end is which);
//  - side band: grey 255, mask black;
//  - page area: grey 255, mask 102, its first column under a black mask;
//  - right of dx and below dy: grey 0 under white, which no piece may hold.
constexpr int Ox = 6, Oy = 4, Dx = 18, Dy = 10;

// Both pictures are reallocated, so whatever the caller passed in is replaced. The branches are
// tried in order, and the first that matches decides the pixel: (6, 0) is the black column that
// opens the top band, (6, 4) the black-masked column that opens the page area, and (7, 4) an
// ordinary page pixel with mask 102.
void peindre(QImage& gris, QImage& masque)
{
    gris = QImage(20, 12, QImage::Format_Grayscale8);
    masque = QImage(20, 12, QImage::Format_Grayscale8);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            // These defaults are what the corner keeps, since no branch below matches x < Ox with
            // y < Oy. Each branch changes only one of the two values.
            int g = 255, m = 255;
            if (y < Oy && x >= Ox)
                g = x == Ox ? 0 : 128;
            else if (y >= Oy && x < Ox)
                m = 0;
            else if (y >= Oy && (x >= Dx || y >= Dy))
                g = 0;
            else if (y >= Oy)
                m = x == Ox ? 0 : 102;
            gris.setPixel(x, y, qRgb(g, g, g));
            masque.setPixel(x, y, qRgb(m, m, m));
        }
    }
}

// A pixel the test expects in a written piece.
struct Point
{
    // Counted from the top left of the written piece, not of the template, and after any mirroring
    // or stretching.
    int x, y;
    QRgb couleur;
};

// Each test gets a fresh fixture, hence its own folder with a newly painted template and mask.
// Within one test the folder is shared, so a test that loops over cases must delete the pieces of
// the previous case itself.
class ComposeursModeleTest : public ::testing::Test
{
protected:
    // PNG is lossless, so the greys and mask weights the routines read are exactly those painted,
    // and the expected colours can be compared without tolerance.
    void SetUp() override
    {
        QImage gris, masque;
        peindre(gris, masque);
        ASSERT_TRUE(gris.save(chemin(QStringLiteral("modele.png")), "PNG"));
        ASSERT_TRUE(masque.save(chemin(QStringLiteral("modele_mask.png")), "PNG"));
    }

    QString chemin(const QString& nom) const { return dir.filePath(nom); }

    // Converting to RGB32 makes each pixel opaque, so it compares directly with a qRgb value
    // whatever format the file was stored in. A missing or unreadable file gives a null picture,
    // which the callers' size checks catch.
    QImage relire(const QString& nom) const
    {
        QImageReader lecteur(chemin(nom));
        return lecteur.read().convertToFormat(QImage::Format_RGB32);
    }

    // The files the routines wrote: all but the template and the user's pictures.
    QStringList fichiersEcrits() const
    {
        // Sorted by name, so a list of expected names has to be sorted too before the two are
        // compared.
        QStringList noms = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        for (const char* source : {"modele.png", "modele_mask.png", "perso.png", "perso.jpeg"})
            noms.removeAll(QLatin1String(source));
        return noms;
    }

    // Calls the routine on the fixture's template with the common tint and page colour. The names
    // in sorties follow the order of QuatreSorties, and there must be four of them, since they are
    // indexed 0 to 3. One miroir value serves all four mirror arguments. Passing 0 for ox stands
    // for a template without a corner or side band.
    void composer(int32_t categories, int32_t pages, int32_t largeur, int32_t hauteur, int32_t miroir,
                  const QStringList& sorties, int32_t ox = Ox, int32_t oy = Oy)
    {
        // An empty name must stay an empty string, which is how a piece is declined; joined to the
        // folder it would become a real path.
        const auto sortie = [&](int i) { return sorties[i].isEmpty() ? QString() : chemin(sorties[i]); };
        OvxAllInWonder(chemin(QStringLiteral("modele.png")), chemin(QStringLiteral("modele_mask.png")), TypePng,
                       TypePng, TypePng, ox, oy, Dx, Dy, categories, pages, largeur, hauteur, sortie(0), sortie(1),
                       sortie(2), sortie(3), Teinte[0], Teinte[1], Teinte[2], Page[0], Page[1], Page[2], miroir,
                       miroir, miroir, miroir);
    }

    // Runs the call and hands back the error it threw. When nothing is thrown the result carries
    // number 0, so a test expecting 5 or 53 fails on the comparison. Exceptions of another type
    // pass through and fail the test.
    static Erreur erreurDe(const std::function<void()>& appel)
    {
        try {
            appel();
        } catch (const Erreur& erreur) {
            return erreur;
        }
        return Erreur(0, QStringLiteral("aucune erreur"));
    }

    // Deletes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;
};

// The order is that of the routine's four output arguments: site background, corner, categories
// band, pages band. The region test relies on it to turn a file name into an argument position.
const QStringList QuatreSorties = {QStringLiteral("image_fond.png"), QStringLiteral("angle.png"),
                                   QStringLiteral("categ_fond.png"), QStringLiteral("pages_fond.png")};

} // namespace

// The expected sizes come from the template's limits: the page area is 18 - 6 by 10 - 4, so 12 ×
// 6; the corner 6 × 4; the top band 20 - 6 = 14 long; the side band 12 - 4 = 8 long. The marker
// columns at x = 6 show whether a piece was cut at the right place and whether it was mirrored.
TEST_F(ComposeursModeleTest, EachPieceOfTheTemplateIsTintedFromItsRegion)
{
    struct Piece
    {
        const char* fichier;
        QSize taille;
        std::vector<Point> points;
    };
    const struct Cas
    {
        const char* cas;
        // In these cases a menu position of 0 is the top, 1 the right and 2 the left. largeur is
        // the thickness wanted for a side menu, hauteur that of a top menu.
        int32_t categories, pages, largeur, hauteur, miroir;
        // Also decides what is asked for: a piece left out of this list is not requested, and its
        // file must not appear.
        std::vector<Piece> pieces;
    } cas[] = {
        {"categories at the top, pages at the left, the template's own sizes",
         0, 2, Ox, Oy, 0,
         {{"image_fond.png", {12, 6}, {{0, 0, CouleurPage}, {1, 0, Melange}, {11, 5, Melange}}},
          {"angle.png", {6, 4}, {{0, 0, PleineTeinte}, {5, 3, PleineTeinte}}},
          {"categ_fond.png", {14, 4}, {{0, 0, Noir}, {1, 0, DemiTeinte}, {13, 3, DemiTeinte}}},
          {"pages_fond.png", {6, 8}, {{0, 0, CouleurPage}, {5, 7, CouleurPage}}}}},
        {"pages at the top, categories at the left: the bands follow the positions",
         2, 0, Ox, Oy, 0,
         {{"categ_fond.png", {6, 8}, {{0, 0, CouleurPage}}},
          {"pages_fond.png", {14, 4}, {{0, 0, Noir}, {13, 0, DemiTeinte}}}}},
        {"categories on the right, pages at the top: every piece mirrored",
         1, 0, Ox, Oy, -1,
         {{"image_fond.png", {12, 6}, {{11, 0, CouleurPage}, {10, 0, Melange}, {0, 5, Melange}}},
          {"angle.png", {6, 4}, {{0, 0, PleineTeinte}}},
          {"categ_fond.png", {6, 8}, {{0, 0, CouleurPage}}},
          {"pages_fond.png", {14, 4}, {{13, 0, Noir}, {12, 0, DemiTeinte}, {0, 3, DemiTeinte}}}}},
        {"menus larger than the template's bands: stretched across, kept along",
         0, 2, 10, 8, 0,
         {{"image_fond.png", {12, 6}, {{0, 0, CouleurPage}, {1, 0, Melange}}},
          {"angle.png", {10, 8}, {{0, 0, PleineTeinte}, {9, 7, PleineTeinte}}},
          {"categ_fond.png", {14, 8}, {{0, 0, Noir}, {0, 7, Noir}, {6, 4, DemiTeinte}}},
          {"pages_fond.png", {10, 8}, {{0, 0, CouleurPage}, {9, 7, CouleurPage}}}}},
    };
    // Mirroring moves a piece's first column to its end: the page area's black-masked column goes
    // from x = 0 to x = 11, and the top band's black one from 0 to 13. In the stretched case only
    // the thickness changes: the top band goes from 14 × 4 to 14 × 8, the side band from 6 × 8 to
    // 10 × 8.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        // The folder outlives the case, so a piece left by the previous one would otherwise be
        // counted as written by this one.
        for (const QString& nom : fichiersEcrits())
            QFile::remove(chemin(nom));
        // Four empty entries first, because composer reads all four positions; the wanted pieces
        // then fill their own.
        QStringList sorties = {QString(), QString(), QString(), QString()};
        for (const Piece& p : c.pieces)
            sorties[QuatreSorties.indexOf(QLatin1String(p.fichier))] = QLatin1String(p.fichier);
        composer(c.categories, c.pages, c.largeur, c.hauteur, c.miroir, sorties);

        QStringList attendus;
        for (const Piece& p : c.pieces)
            attendus << QLatin1String(p.fichier);
        attendus.sort();
        // The whole list is compared, so an unrequested file fails the case as much as a missing
        // one.
        EXPECT_EQ(fichiersEcrits(), attendus);
        for (const Piece& p : c.pieces) {
            SCOPED_TRACE(p.fichier);
            EXPECT_EQ(QImageReader(chemin(QLatin1String(p.fichier))).format(), QByteArray("png"));
            const QImage image = relire(QLatin1String(p.fichier));
            // Fatal on purpose: the pixel reads below need a picture of this size, or they would
            // fall outside it.
            ASSERT_EQ(image.size(), p.taille);
            for (const Point& point : p.points)
                EXPECT_EQ(image.pixel(point.x, point.y), point.couleur) << point.x << "," << point.y;
        }
    }
}

// Composes twice from the same paths with different contents in between. A copy of either picture
// kept from the first call would show in the second call's pixels.
TEST_F(ComposeursModeleTest, ATemplateChangedSinceItWasLastComposedIsReadAgain)
{
    composer(0, 2, Ox, Oy, 0, QuatreSorties);
    // These two checks establish the starting colours, without which the later ones would not
    // prove a change.
    ASSERT_EQ(relire(QStringLiteral("angle.png")).pixel(0, 0), PleineTeinte);
    ASSERT_EQ(relire(QStringLiteral("image_fond.png")).pixel(1, 0), Melange);

    // The same names and sizes, other pixels: the corner at grey 128, the page area under white.
    QImage gris, masque;
    // Called here only to allocate the two 20 × 12 pictures; the fills then overwrite every pixel.
    // On an 8-bit grey picture, fill takes the raw byte.
    peindre(gris, masque);
    gris.fill(128);
    masque.fill(255);
    ASSERT_TRUE(gris.save(chemin(QStringLiteral("modele.png")), "PNG"));
    ASSERT_TRUE(masque.save(chemin(QStringLiteral("modele_mask.png")), "PNG"));
    composer(0, 2, Ox, Oy, 0, QuatreSorties);
    EXPECT_EQ(relire(QStringLiteral("angle.png")).pixel(0, 0), DemiTeinte);
    // This pixel depends on both files. The old mask of 102 with the new grey would give a red of
    // 40 + 6 = 46, and the old grey under the new mask 200; only two fresh readings give 100.
    EXPECT_EQ(relire(QStringLiteral("image_fond.png")).pixel(1, 0), DemiTeinte);
}

// The first call names a template that does not exist. The same absent file raises error 53 as
// soon as one piece is wanted, so returning quietly here shows that the outputs are looked at
// before the inputs.
TEST_F(ComposeursModeleTest, OnlyTheWantedPiecesAreWritten)
{
    // Nothing wanted: not even the template is read.
    OvxAllInWonder(chemin(QStringLiteral("absent.png")), chemin(QStringLiteral("absent_mask.png")), TypePng, TypePng,
                   TypePng, Ox, Oy, Dx, Dy, 0, 2, Ox, Oy, QString(), QString(), QString(), QString(), 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 0);
    EXPECT_TRUE(fichiersEcrits().isEmpty());

    // Only the third position is filled, so the band must land in that file without its neighbours
    // being made.
    composer(0, 2, Ox, Oy, 0, {QString(), QString(), QStringLiteral("categ_fond.png"), QString()});
    EXPECT_EQ(fichiersEcrits(), QStringList{QStringLiteral("categ_fond.png")});
}

// With ox = 0 and a menu 3 wide, the piece covers columns 0 to 2 and rows 4 to 11 of the template,
// hence 3 × 8. Those columns lie under the black mask, so both opposite corners show the page
// colour.
TEST_F(ComposeursModeleTest, ATemplateWithoutABandOfThatSideGivesItsEdgeAtTheMenuSize)
{
    // No corner and no side band: a page menu put at the left takes the picture's left edge
    // below the top band, as wide as the menu.
    composer(0, 2, 3, Oy, 0, {QString(), QString(), QString(), QStringLiteral("pages_fond.png")}, 0, Oy);
    const QImage bande = relire(QStringLiteral("pages_fond.png"));
    ASSERT_EQ(bande.size(), QSize(3, 8));
    EXPECT_EQ(bande.pixel(0, 0), CouleurPage);
    EXPECT_EQ(bande.pixel(2, 7), CouleurPage);
}

// A failure must not leave half a layout behind. The background comes first among the outputs and
// could be made on its own, so its absence shows that the pieces are all checked before the first
// one is saved.
TEST_F(ComposeursModeleTest, APieceThatCannotBeMadeLeavesEveryFileAsItWas)
{
    // A corner asked of a template that has none, with the site background: neither is written.
    const Erreur erreur = erreurDe([&] { composer(0, 2, Ox, Oy, 0, QuatreSorties, 0, Oy); });
    EXPECT_EQ(erreur.Number(), 5);
    EXPECT_TRUE(fichiersEcrits().isEmpty());

    // Here only the template is missing; its mask exists. The error is the file-not-found number
    // 53, distinct from the 5 given for an impossible piece.
    EXPECT_EQ(erreurDe([&] {
                  OvxAllInWonder(chemin(QStringLiteral("absent.png")), chemin(QStringLiteral("modele_mask.png")),
                                 TypePng, TypePng, TypePng, Ox, Oy, Dx, Dy, 0, 2, Ox, Oy,
                                 chemin(QStringLiteral("image_fond.png")), QString(), QString(), QString(), 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0);
              }).Number(),
              53);
    EXPECT_TRUE(fichiersEcrits().isEmpty());
}

// Expected points are written as the thumbnail's position plus a template coordinate, so (5 + 7,
// 14 + 5) is template pixel (7, 5), in the page area under the mask of 102.
TEST_F(ComposeursModeleTest, ThumbnailsAreDrawnTintedOverThePageColourAtTheirPoints)
{
    // The thumbnail is the template itself: its corner pixel takes the full tint, its side band
    // the page colour.
    const QString miniature = chemin(QStringLiteral("modele.png"));
    const QString masque = chemin(QStringLiteral("modele_mask.png"));
    const struct
    {
        const char* cas;
        QString seconde;
        // How many thumbnails to draw. It can hide the second one even when a file is given for
        // it, while an empty path hides it even when the count is 2.
        int32_t nombre;
        bool secondeVisible;
    } cas[] = {
        {"two thumbnails", miniature, 2, true},
        {"one asked for", miniature, 1, false},
        {"the second has no file", QString(), 2, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Starts white, a colour no expected point has, so a place the routine failed to paint is
        // noticed.
        QImage boite(400, 60, QImage::Format_RGB32);
        boite.fill(Qt::white);
        OvxMiniAllInWonder(boite, miniature, c.seconde, TypePng, TypePng, masque, masque, TypePng, TypePng, 5, 14, 311,
                           14, Teinte[0], Teinte[1], Teinte[2], Page[0], Page[1], Page[2], c.nombre);
        ASSERT_EQ(boite.size(), QSize(400, 60));
        // Points just outside the first thumbnail, at (4, 14), (5, 13) and (25, 14), check that it
        // neither spills over nor shifts. At the second position the page colour is expected when
        // that thumbnail is hidden.
        const std::vector<Point> points = {
            {0, 0, CouleurPage},      {4, 14, CouleurPage},          {5, 13, CouleurPage},
            {5, 14, PleineTeinte},    {5 + Ox, 14, Noir},            {5, 14 + Oy, CouleurPage},
            {5 + 7, 14 + 5, Melange}, {5 + 19, 14 + 11, Noir},       {5 + 20, 14, CouleurPage},
            {399, 59, CouleurPage},   {311 + 5, 14 + 3, c.secondeVisible ? PleineTeinte : CouleurPage},
            {311 + Ox, 14, c.secondeVisible ? Noir : CouleurPage},
        };
        for (const Point& p : points)
            EXPECT_EQ(boite.pixel(p.x, p.y), p.couleur) << p.x << "," << p.y;
    }
}

namespace {

// A page picture whose every pixel tells where it lies: red 10 × x, green 20 × y.
QRgb teinteDe(int x, int y)
{
    // Over a 20 × 12 picture the largest values are 190 and 220, so no channel overflows and no
    // two pixels share a colour. One pixel is therefore enough to tell where a slice was cut.
    return qRgb(10 * x, 20 * y, 90);
}

QImage pagePerso()
{
    QImage image(20, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, teinteDe(x, y));
    return image;
}

} // namespace

// Slices keep their cut thickness here, coteTranche and hautTranche being equal to cote and haut,
// so each pixel can be traced to its source. Each rectangle is the zone of the 20 × 12 page that
// the file should hold.
TEST_F(ComposeursModeleTest, AUserPictureIsCutAlongItsMenus)
{
    const QString image = chemin(QStringLiteral("perso.png"));
    ASSERT_TRUE(pagePerso().save(image, "PNG"));
    // A default QRect is empty, which marks a piece that should not be written.
    const QRect Aucune;
    const struct Cas
    {
        const char* cas;
        int32_t categories, pages, cote, haut, coteTranche, hautTranche;
        bool bandeCategories, bandePages;
        // Sent as the last argument. With -1 the side column is taken from the right: the corner
        // starts at 20 - 6 = 14 and the background at 0.
        int32_t droite;
        // With menus on both sides, the background loses the column twice: 20 - 2 × 5 = 10 wide,
        // starting at x = 5. With both menus at the top, the two bands are the same 20 × 3 zone.
        QRect fond, angle, categ, pages_;
    } cas[] = {
        {"categories at the top, pages at the left", 0, 2, 6, 4, 6, 4, true, true, 0,
         {6, 4, 14, 8}, {0, 0, 6, 4}, {6, 0, 14, 4}, {0, 4, 6, 8}},
        {"categories at the top, pages on the right", 0, 1, 6, 4, 6, 4, true, true, -1,
         {0, 4, 14, 8}, {14, 0, 6, 4}, {0, 0, 14, 4}, {14, 4, 6, 8}},
        {"both at the top: the pages menu's height, no side", 0, 0, 0, 3, 0, 3, true, true, 0,
         {0, 3, 20, 9}, Aucune, {0, 0, 20, 3}, {0, 0, 20, 3}},
        {"categories at the left, pages on the right", 2, 1, 5, 0, 5, 0, true, true, 0,
         {5, 0, 10, 12}, Aucune, {0, 0, 5, 12}, {15, 0, 5, 12}},
        {"page menu off, its list showing the right: no column", 0, 1, 0, 4, 0, 4, true, false, 0,
         {0, 4, 20, 8}, Aucune, {0, 0, 20, 4}, Aucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        for (const QString& nom : fichiersEcrits())
            QFile::remove(chemin(nom));
        // Gives an empty path for a piece that is not wanted, which declines it.
        const auto sortie = [&](const char* nom, bool voulue) { return voulue ? chemin(QLatin1String(nom)) : QString(); };
        OvxAllInWonderModele(image, TypePng, TypePng, c.cote, c.haut, 20, 12, c.categories, c.pages, c.coteTranche,
                             c.hautTranche, chemin(QStringLiteral("image_fond.png")),
                             sortie("angle.png", !c.angle.isEmpty()), sortie("categ_fond.png", c.bandeCategories),
                             sortie("pages_fond.png", c.bandePages), 0, 0, 0, 0, c.droite);
        const std::pair<const char*, QRect> pieces[] = {
            {"image_fond.png", c.fond}, {"angle.png", c.angle}, {"categ_fond.png", c.categ}, {"pages_fond.png", c.pages_}};
        QStringList attendus;
        for (const auto& [nom, zone] : pieces) {
            if (zone.isEmpty())
                continue;
            SCOPED_TRACE(nom);
            attendus << QLatin1String(nom);
            const QImage piece = relire(QLatin1String(nom));
            ASSERT_EQ(piece.size(), zone.size());
            EXPECT_EQ(piece.pixel(0, 0), teinteDe(zone.left(), zone.top()));
            // QRect's right and bottom are the last pixels inside. For the zone (6, 4, 14, 8) they
            // are 19 and 11, so piece pixel (13, 7) must be (190, 220, 90). With the first pixel
            // this fixes both ends of the cut.
            EXPECT_EQ(piece.pixel(zone.width() - 1, zone.height() - 1), teinteDe(zone.right(), zone.bottom()));
        }
        attendus.sort();
        EXPECT_EQ(fichiersEcrits(), attendus);
    }
}

// The source stays a JPEG file throughout, so the png case needs a real re-encoding. JPEG does not
// keep exact colours, so formats and sizes are compared, not pixels.
TEST_F(ComposeursModeleTest, AUserPictureTakesTheTypeOfItsSlices)
{
    const QString image = chemin(QStringLiteral("perso.jpeg"));
    ASSERT_TRUE(pagePerso().save(image, "JPEG"));
    const struct
    {
        const char* extension;
        int32_t type;
        QByteArray format;
    } cas[] = {
        {"jpeg", TypeAutre, "jpeg"}, // no code for this spelling: the extension decides
        {"JPG", TypeAutre, "jpeg"},
        {"jpg", TypeJpeg, "jpeg"},
        {"png", TypePng, "png"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.extension);
        const QString fond = chemin(QStringLiteral("image_fond.") + QLatin1String(c.extension));
        const QString bande = chemin(QStringLiteral("categ_fond.") + QLatin1String(c.extension));
        // No side column, and a top band of 4: the band is 20 × 4 and the background the remaining
        // 20 × 8.
        OvxAllInWonderModele(image, c.type, c.type, 0, 4, 20, 12, 0, 2, 0, 4, fond, QString(), bande, QString(), 0, 0,
                             0, 0, 0);
        EXPECT_EQ(QImageReader(fond).format(), c.format);
        EXPECT_EQ(QImageReader(fond).size(), QSize(20, 8));
        EXPECT_EQ(QImageReader(bande).size(), QSize(20, 4));
    }
}

// The cut and the written thickness differ here. The top band is cut 14 × 4 and stretched to 14 ×
// 8, while the side band is cut 6 × 8 and narrowed to 3 × 8. The length along the menu stays the
// same in both.
TEST_F(ComposeursModeleTest, BandSlicesAreStretchedToTheirThickness)
{
    const QString image = chemin(QStringLiteral("perso.png"));
    ASSERT_TRUE(pagePerso().save(image, "PNG"));
    OvxAllInWonderModele(image, TypePng, TypePng, 6, 4, 20, 12, 0, 2, 3, 8, QString(), QString(),
                         chemin(QStringLiteral("categ_fond.png")), chemin(QStringLiteral("pages_fond.png")), 0, 0, 0,
                         0, 0);
    EXPECT_EQ(relire(QStringLiteral("categ_fond.png")).size(), QSize(14, 8));
    EXPECT_EQ(relire(QStringLiteral("pages_fond.png")).size(), QSize(3, 8));

    // A corner where no top band is: refused before anything is written.
    for (const QString& nom : fichiersEcrits())
        QFile::remove(chemin(nom));
    // Menus on the right and left with a top height of 0 leave no zone for a corner. The
    // background and the pages band are valid requests, yet neither may be written.
    EXPECT_EQ(erreurDe([&] {
                  OvxAllInWonderModele(image, TypePng, TypePng, 6, 0, 20, 12, 1, 2, 6, 0,
                                       chemin(QStringLiteral("image_fond.png")), chemin(QStringLiteral("angle.png")),
                                       QString(), chemin(QStringLiteral("pages_fond.png")), 0, 0, 0, 0, 0);
              }).Number(),
              5);
    EXPECT_TRUE(fichiersEcrits().isEmpty());
}
