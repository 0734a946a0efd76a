/*
 * Cuts a picture into the pieces of a page (background, corner, two bands) and composes tinted
 * previews. OvxAllInWonder tints a template and cuts it through GabaritModele;
 * OvxAllInWonderModele cuts a user's picture through DecoupePerso, untinted. Both gather their
 * pieces as Sortie records and write them in one last step. OvxMiniAllInWonder draws up to two
 * tinted thumbnails into a picture in memory. An empty output path means that the piece is not
 * wanted.
 */
#include "platform/image/ComposeursModele.h"

#include "platform/base/Erreur.h"
#include "platform/image/MemoireModeles.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/image/TeinteModele.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <vector>

namespace OrvaneImageLib {

namespace {

// Position 1 is the right side and 2 the left, as DecoupePerso::Bande cuts them; other values are
// handled as a band along the top.
bool estLaterale(int32_t position)
{
    return position == 1 || position == 2;
}

QImage lireFichier(const QString& chemin, int32_t type)
{
    QImage image;
    OvxLoadFileToPicture(image, chemin, type, 0);
    return image;
}

// A template picture or mask as the tint reads it: the file's own format (a grey stays a grey,
// which the tint reads without converting it), a picture with transparency premultiplied as a
// picture box holds it.
QImage lireGris(const QString& chemin, int32_t type)
{
    const QImage image = LireFichierImage(chemin, type);
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

// The part of the picture in the zone, stretched to the size when that differs.
QImage morceau(const QImage& image, const QRect& zone, const QSize& taille)
{
    // A zone that sticks out is first cut to the picture, and what remains is stretched to the
    // full size asked. A zone wholly outside, or without a surface, raises the error.
    const QRect dedans = zone.intersected(image.rect());
    if (dedans.isEmpty() || taille.isEmpty())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    // The slice reads the picture's own pixels where it needs no stretching: a camera's picture
    // is not copied again before its slices are written. The picture outlives its slices.
    QImage piece = image.depth() == 32 ? QImage(image.constScanLine(dedans.y()) + dedans.x() * 4, dedans.width(),
                                                dedans.height(), image.bytesPerLine(), image.format())
                                       : image.copy(dedans);
    // Scaling makes a picture with pixels of its own; a 32-bit slice left at its size still points
    // into the source.
    if (piece.size() != taille)
        piece = piece.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return piece;
}

// The template's own layout, read from its corner and page area.
class GabaritModele
{
public:
    // Brings the layout inside the picture. The corner is clamped, and a right or bottom limit
    // that does not lie beyond it gives way to the picture's edge: in a width of 200 with ox 30,
    // dx 180 stays and leaves a page area of 150, while dx 20 becomes 200. A menu size of zero or
    // less takes the corner's.
    GabaritModele(const QSize& taille, int32_t ox, int32_t oy, int32_t dx, int32_t dy, int32_t largeur, int32_t hauteur)
        : m_l(taille.width())
        , m_h(taille.height())
        , m_ox(std::clamp(ox, 0, m_l))
        , m_oy(std::clamp(oy, 0, m_h))
        , m_dx(dx > m_ox ? std::min(dx, m_l) : m_l)
        , m_dy(dy > m_oy ? std::min(dy, m_h) : m_h)
        , m_largeur(largeur > 0 ? largeur : m_ox)
        , m_hauteur(hauteur > 0 ? hauteur : m_oy)
    {
    }

    QImage FondSite(const QImage& image) const
    {
        // A corner on the far edge leaves this zone empty, which morceau refuses.
        const QRect zone(m_ox, m_oy, m_dx - m_ox, m_dy - m_oy);
        return morceau(image, zone, zone.size());
    }

    QImage Angle(const QImage& image) const
    {
        if (m_ox < 1 || m_oy < 1)
            throw Erreur::Standard(Erreur::ArgumentIncorrect);
        // The corner is stretched to the menu's size: 30 by 20 pixels become 150 by 80 for a menu
        // of those dimensions.
        return morceau(image, QRect(0, 0, m_ox, m_oy), QSize(m_largeur, m_hauteur));
    }

    // Both side positions read the template's left edge, so a right band faces the other way only
    // if the caller asks for a mirror. The thickness is stretched and the length kept: in a
    // template of 200 by 400 with a corner of 30 by 20, a menu width of 150 turns the 30 by 380
    // zone into 150 by 380.
    QImage Bande(const QImage& image, int32_t position) const
    {
        if (estLaterale(position)) {
            // Without a side band of its own, the template gives the left edge at the menu's width.
            const int epaisseur = m_ox > 0 ? m_ox : std::min(m_largeur, m_l);
            const QRect zone(0, m_oy, epaisseur, m_h - m_oy);
            return morceau(image, zone, QSize(m_largeur, zone.height()));
        }
        // The same fallback for the top: without a top band, the zone is as deep as the menu,
        // within the picture's height.
        const int epaisseur = m_oy > 0 ? m_oy : std::min(m_hauteur, m_h);
        const QRect zone(m_ox, 0, m_l - m_ox, epaisseur);
        return morceau(image, zone, QSize(zone.width(), m_hauteur));
    }

private:
    // Fields are initialised in this order, whatever the constructor's list says: the picture's
    // size must come before the corner, and the corner before the limits and menu sizes computed
    // from it.
    int m_l, m_h;
    int m_ox, m_oy, m_dx, m_dy;
    int m_largeur, m_hauteur;
};

// The user's picture of a whole page, cut along its menus.
class DecoupePerso
{
public:
    // The left column is served first and the right one gets what remains, so they never overlap.
    // In a width of 100 with cote 60, both together take 60 and 40, and the background is left
    // with no width.
    DecoupePerso(const QSize& taille, int32_t cote, int32_t haut, bool gauche, bool droite)
        : m_l(taille.width()), m_h(taille.height())
    {
        const int c = std::max(cote, 0);
        m_gauche = gauche ? std::min(c, m_l) : 0;
        m_droite = droite ? std::min(c, m_l - m_gauche) : 0;
        m_haut = std::clamp(haut, 0, m_h);
    }

    QRect FondSite() const { return QRect(m_gauche, m_haut, m_l - m_gauche - m_droite, m_h - m_haut); }

    // With two columns the caller's side decides; with one, the corner follows that column
    // whatever is asked. Without a top band or a column the zone is empty, and morceau raises the
    // error.
    QRect Angle(bool aDroite) const
    {
        if (m_haut == 0)
            return {};
        if (m_droite > 0 && (aDroite || m_gauche == 0))
            return QRect(m_l - m_droite, 0, m_droite, m_haut);
        return QRect(0, 0, m_gauche, m_haut);
    }

    // Side bands start under the top band, which itself runs between the columns, so no band
    // covers a corner. With two columns, the corner that Angle does not give belongs to no piece.
    QRect Bande(int32_t position) const
    {
        if (position == 1)
            return QRect(m_l - m_droite, m_haut, m_droite, m_h - m_haut);
        if (position == 2)
            return QRect(0, m_haut, m_gauche, m_h - m_haut);
        return QRect(m_gauche, 0, m_l - m_gauche - m_droite, m_haut);
    }

private:
    int m_l, m_h;
    int m_gauche = 0, m_droite = 0, m_haut = 0;
};

struct Sortie
{
    QString chemin;
    QImage image;
};

// Every piece is made before any is written: a piece that cannot be made leaves the files as
// they were. The pieces of a template are flat tints, which have a quicker writer of their own.
void ecrireSorties(const std::vector<Sortie>& sorties, int32_t type, bool aplat)
{
    for (const Sortie& s : sorties) {
        if (aplat)
            EnregistrerImageAplat(s.image, s.chemin, type);
        else
            OvxSaveImage(s.image, s.chemin, type, 0, 0, -1, -1, -1);
    }
}

} // namespace

void OvxAllInWonder(const QString& modele, const QString& masque, int32_t typeModele, int32_t typeMasque,
                    int32_t typeSortie, int32_t ox, int32_t oy, int32_t dx, int32_t dy, int32_t positionCategories,
                    int32_t positionPages, int32_t largeur, int32_t hauteur, const QString& fondSite,
                    const QString& angle, const QString& bandeCategories, const QString& bandePages,
                    int32_t rougeTeinte, int32_t vertTeinte, int32_t bleuTeinte, int32_t rougePage,
                    int32_t vertPage, int32_t bleuPage, int32_t miroirFond, int32_t miroirAngle,
                    int32_t miroirCategories, int32_t miroirPages)
{
    // Tested before a file is read, so a call that wants nothing does not touch the template.
    if (fondSite.isEmpty() && angle.isEmpty() && bandeCategories.isEmpty() && bandePages.isEmpty())
        return;
    const TeinteModele teinte(TeinteModele::Couleur(rougeTeinte, vertTeinte, bleuTeinte),
                              TeinteModele::Couleur(rougePage, vertPage, bleuPage));
    const QImage poids = masque.isEmpty() ? QImage() : MemoireModeles::Lire(masque, typeMasque, lireGris);
    const QImage image = teinte.Appliquer(MemoireModeles::Lire(modele, typeModele, lireGris), poids);
    const GabaritModele gabarit(image.size(), ox, oy, dx, dy, largeur, hauteur);

    std::vector<Sortie> sorties;
    // The cut runs only for a piece with a path: one that the layout cannot give raises no error
    // when nobody wants it. The mirror swaps left and right after the stretching.
    const auto ajouter = [&](const QString& chemin, int32_t miroir, auto&& faire) {
        if (chemin.isEmpty())
            return;
        QImage piece = faire();
        if (miroir != 0)
            piece = piece.mirrored(true, false);
        sorties.push_back({chemin, piece});
    };
    ajouter(fondSite, miroirFond, [&] { return gabarit.FondSite(image); });
    ajouter(angle, miroirAngle, [&] { return gabarit.Angle(image); });
    ajouter(bandeCategories, miroirCategories, [&] { return gabarit.Bande(image, positionCategories); });
    ajouter(bandePages, miroirPages, [&] { return gabarit.Bande(image, positionPages); });
    ecrireSorties(sorties, typeSortie, true);
}

void OvxMiniAllInWonder(QImage& picture, const QString& miniature1, const QString& miniature2, int32_t typeMiniature1,
                        int32_t typeMiniature2, const QString& masque1, const QString& masque2, int32_t typeMasque1,
                        int32_t typeMasque2, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rougeTeinte,
                        int32_t vertTeinte, int32_t bleuTeinte, int32_t rougePage, int32_t vertPage,
                        int32_t bleuPage, int32_t nombre)
{
    const QRgb page = TeinteModele::Couleur(rougePage, vertPage, bleuPage);
    const TeinteModele teinte(TeinteModele::Couleur(rougeTeinte, vertTeinte, bleuTeinte), page);

    struct Case
    {
        QPoint point;
        QImage image;
    };
    // The tinted thumbnails wait here because a null picture gets its size from all of them.
    std::vector<Case> cases;
    const auto ajouter = [&](const QString& miniature, int32_t typeMiniature, const QString& masque,
                             int32_t typeMasque, QPoint point) {
        if (miniature.isEmpty())
            return;
        const QImage poids = masque.isEmpty() ? QImage() : lireGris(masque, typeMasque);
        cases.push_back({point, teinte.Appliquer(lireGris(miniature, typeMiniature), poids)});
    };
    // A count of 1 takes the first thumbnail, 2 or more takes both. An empty path drops its
    // thumbnail without moving the other.
    if (nombre >= 1)
        ajouter(miniature1, typeMiniature1, masque1, typeMasque1, QPoint(x1, y1));
    if (nombre >= 2)
        ajouter(miniature2, typeMiniature2, masque2, typeMasque2, QPoint(x2, y2));

    if (picture.isNull()) {
        // A box without a size takes the size that shows every thumbnail.
        QRect tout;
        for (const Case& c : cases)
            tout |= QRect(c.point, c.image.size());
        // QRect's right and bottom are the last pixels inside, hence the 1 added: a thumbnail 50
        // wide at x 10 ends at 59 and needs a width of 60. With no thumbnail they are -1, and the
        // picture becomes 1 by 1.
        picture = QImage(std::max(1, tout.right() + 1), std::max(1, tout.bottom() + 1), QImage::Format_RGB32);
    } else if (picture.depth() < 16) {
        // QPainter cannot draw on a picture with indexed colours.
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    // Covers whatever the picture held. A picture that came with a size keeps it, and a thumbnail
    // is clipped at its edges.
    picture.fill(page);
    QPainter peintre(&picture);
    for (const Case& c : cases)
        peintre.drawImage(c.point, c.image);
}

void OvxAllInWonderModele(const QString& image, int32_t typeImage, int32_t typeSortie, int32_t cote, int32_t haut,
                          int32_t /*largeur*/, int32_t /*hauteur*/, int32_t positionCategories, int32_t positionPages,
                          int32_t coteTranche, int32_t hautTranche, const QString& fondSite, const QString& angle,
                          const QString& bandeCategories, const QString& bandePages, int32_t /*reserve1*/,
                          int32_t /*reserve2*/, int32_t /*reserve3*/, int32_t /*reserve4*/, int32_t droite)
{
    if (fondSite.isEmpty() && angle.isEmpty() && bandeCategories.isEmpty() && bandePages.isEmpty())
        return;
    // Must live until the pieces are written, since unstretched slices can read its pixels
    // directly.
    const QImage source = lireFichier(image, typeImage);

    // A side column stands where a present band says, else where the caller says.
    const auto bandeA = [&](int32_t position) {
        // A band without an output path makes no column, even when its position names a side.
        return (!bandeCategories.isEmpty() && positionCategories == position)
            || (!bandePages.isEmpty() && positionPages == position);
    };
    bool gauche = cote > 0 && bandeA(2);
    bool aDroite = cote > 0 && bandeA(1);
    // With no side band wanted, the column is still set aside on the side that droite gives, so
    // the background and corner are cut around it.
    if (cote > 0 && !gauche && !aDroite)
        (droite != 0 ? aDroite : gauche) = true;
    const DecoupePerso decoupe(source.size(), cote, haut, gauche, aDroite);

    const auto bande = [&](int32_t position) {
        const QRect zone = decoupe.Bande(position);
        // The caller's slice size changes the thickness alone: a column of 150 by 500 with
        // coteTranche 120 is written as 120 by 500. Zero or less keeps the cut size.
        QSize taille = zone.size();
        if (estLaterale(position) && coteTranche > 0)
            taille.setWidth(coteTranche);
        else if (!estLaterale(position) && hautTranche > 0)
            taille.setHeight(hautTranche);
        return morceau(source, zone, taille);
    };
    std::vector<Sortie> sorties;
    if (!fondSite.isEmpty())
        sorties.push_back({fondSite, morceau(source, decoupe.FondSite(), decoupe.FondSite().size())});
    if (!angle.isEmpty())
        sorties.push_back({angle, morceau(source, decoupe.Angle(droite != 0), decoupe.Angle(droite != 0).size())});
    // A side band wanted with a cote of zero has no width: morceau raises the error here, before a
    // file is written.
    if (!bandeCategories.isEmpty())
        sorties.push_back({bandeCategories, bande(positionCategories)});
    if (!bandePages.isEmpty())
        sorties.push_back({bandePages, bande(positionPages)});
    ecrireSorties(sorties, typeSortie, false);
}

} // namespace OrvaneImageLib
