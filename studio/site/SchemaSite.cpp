/*
 * Draws the small schematic of a site: a background, a band for each menu, sample cells with their
 * labels, and the word "Site". The load methods fill Buffer and Buffer2 beforehand; DessinerApercu
 * then picks the background, paints it on ApercuGeneral and draws the rest through Toile and
 * Cellules. Toile records each box and label in Parties and Libelles, which in turn steer the
 * placing of later labels, so the drawing order matters. m_fond keeps the background without menus
 * from one drawing to the next.
 */
#include "studio/site/SchemaSite.h"

#include "studio/site/PlacementLibelle.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/site/WebSite.h"
#include "webutils/CImageInfo.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {

// The values are those stored in the site record, so positions are compared with them directly.
enum PositionMenu { MenuHaut = 0, MenuDroite = 1, MenuGauche = 2 };

// Red is in the low byte and blue in the third: 0x0000FF is pure red. Higher bits are ignored.
QColor couleurRvb(int32_t valeur)
{
    return QColor(valeur & 0xFF, (valeur >> 8) & 0xFF, (valeur >> 16) & 0xFF);
}

// A position outside 0-2 is a menu switched off.
int position(int32_t valeur)
{
    return valeur >= MenuHaut && valeur <= MenuGauche ? valeur : -1;
}

// Fractional coordinates land on the nearest pixel.
int pixel(double valeur)
{
    // Halves go up on both sides of zero: 12.5 gives 13 and -0.5 gives 0.
    return int(std::floor(valeur + 0.5));
}

// The drawing vocabulary of the schematic, on the canvas: rectangles take both corners, as
// the canvas's filled boxes do, and text has a transparent background. Each box is kept as a part
// of the menu it belongs to, each label where it was drawn, so that later labels keep off them.
class Toile
{
public:
    // The painter stays open on the image as long as the Toile lives, so nothing else may paint on
    // or replace that image meanwhile. The two lists belong to the caller and are only added to.
    Toile(QImage& image, const QFont& police, QList<SchemaSite::Zone>& parties, QList<SchemaSite::Zone>& libelles)
        : m_peintre(&image), m_mesure(police), m_cadre(image.rect()), m_parties(parties), m_libelles(libelles)
    {
        // Must be the font m_mesure was built with, or labels would be placed by a size they do
        // not have.
        m_peintre.setFont(police);
    }

    // The menu part that the next boxes belong to.
    void partie(const QString& nom) { m_partie = nom; }

    void remplir(double x1, double y1, double x2, double y2, int32_t k)
    {
        const QRect r = rectangle(x1, y1, x2, y2);
        m_peintre.fillRect(r, couleurRvb(k));
        retenir(r);
    }

    // Drawn and kept as four strips one pixel thick, so the inside of the outline is neither
    // painted nor an obstacle for "Site".
    void contour(double x1, double y1, double x2, double y2, int32_t k)
    {
        const QRect r = rectangle(x1, y1, x2, y2);
        const QColor c = couleurRvb(k);
        for (const QRect& trait : {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                                   QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())}) {
            m_peintre.fillRect(trait, c);
            retenir(trait);
        }
    }

    // Both corners are painted, so a cell of l by h covers one pixel more each way: 50 by 20 fills
    // 51 by 21.
    void caseMenu(double l, double h, double x, double y, int32_t k) { remplir(x, y, x + l, y + h, k); }

    // The label goes where it was asked when it fits there: whole on the canvas, off the other
    // menu's cells and off the labels already drawn ("Site" also off every band). Otherwise at the
    // nearest place that fits, measured with the font it is drawn in.
    void libelle(const QString& texte, double x, double y, int32_t k)
    {
        const QSize taille(m_mesure.horizontalAdvance(texte), m_mesure.height());
        const bool site = texte == QLatin1String("Site");
        QList<QRect> obstacles;
        // A menu's label may lie on its own cell and on the bands; only the other menu's cell is
        // in its way. "Site" keeps off everything recorded.
        for (const SchemaSite::Zone& z : std::as_const(m_parties))
            if (site || (z.estCase && z.nom != texte))
                obstacles << z.rect;
        for (const SchemaSite::Zone& z : std::as_const(m_libelles))
            obstacles << z.rect;
        const QRect place = PlacementLibelle::Placer(taille, QPoint(pixel(x), pixel(y)), m_cadre, obstacles);

        m_peintre.setPen(couleurRvb(k));
        m_peintre.drawText(place, Qt::AlignLeft | Qt::AlignTop, texte);
        // Recorded after placing, so that a label is not its own obstacle. Between two labels it
        // is the later one that gives way.
        m_libelles << SchemaSite::Zone{texte, place, false};
    }

private:
    // Accepts the corners in any order; each is rounded before they are compared, and both belong
    // to the rectangle.
    static QRect rectangle(double x1, double y1, double x2, double y2)
    {
        const int gauche = std::min(pixel(x1), pixel(x2));
        const int droite = std::max(pixel(x1), pixel(x2));
        const int haut = std::min(pixel(y1), pixel(y2));
        const int bas = std::max(pixel(y1), pixel(y2));
        return QRect(QPoint(gauche, haut), QPoint(droite, bas));
    }

    void retenir(const QRect& r)
    {
        // Borders start at -1, outside the canvas: only the visible part is kept, and a box wholly
        // outside leaves no zone.
        const QRect visible = r & m_cadre;
        // Cells carry the same names as the label texts, which lets libelle recognise a label's
        // own cell. The bands use other names and so are not cells.
        const bool estCase = m_partie == QLatin1String("Rubriques") || m_partie == QLatin1String("Pages");
        if (!visible.isEmpty() && !m_partie.isEmpty())
            m_parties << SchemaSite::Zone{m_partie, visible, estCase};
    }

    QPainter m_peintre;
    QFontMetrics m_mesure;
    QRect m_cadre;
    QList<SchemaSite::Zone>& m_parties;
    QList<SchemaSite::Zone>& m_libelles;
    // Stays in force until the next call of partie; while it is empty, boxes are painted but not
    // recorded.
    QString m_partie;
};

// The sample cells and labels, as the two menus stand and whether they are grouped. Grouped
// cells are both drawn before their labels, which are then placed off the other cell.
class Cellules
{
public:
    Cellules(Toile& toile, const WebSite& site, double W, double H, double C, double P)
        : t(toile), s(site), W(W), H(H), C(C), P(P)
    {
    }

    // Chooses the cells from the two positions, where -1 is a menu switched off. When both
    // positions are equal, only the category cell is drawn. Grouping matters only when both menus
    // are on and their positions differ.
    void dessiner(int categories, int pages, bool groupe)
    {
        const bool differents = categories != pages;
        switch (categories) {
        case MenuHaut:
            if (pages == MenuDroite && !groupe) {
                // Centres the 50-wide cell in the width that the page band leaves free: with W 300
                // and P 60 on the right it starts at 95, and with the band on the left at 155.
                R1((W - P) / 2 - 25);
                Q5();
            } else if (pages == MenuGauche && !groupe) {
                R1((W + P) / 2 - 25);
                Q3();
            } else if (differents && pages != -1) {
                // Reached only for grouped menus with the page menu on a side, since the ungrouped
                // cases are taken above.
                GT();
            } else {
                R1(W / 2 - 25);
            }
            break;
        case MenuDroite:
            if (pages == MenuDroite || pages == -1)
                R3();
            else if (groupe)
                GR();
            else if (pages == MenuGauche) {
                Q3();
                R3();
            } else {
                Q2();
                R4();
            }
            break;
        case MenuGauche:
            if (pages == MenuGauche || pages == -1)
                R2();
            else if (groupe)
                GL();
            else if (pages == MenuDroite) {
                R2();
                Q4();
            } else {
                Q1();
                R5();
            }
            break;
        // The category menu is off, so at most the page cell is drawn.
        default:
            if (pages == MenuHaut)
                Q1();
            else if (pages == MenuDroite)
                Q4();
            else if (pages == MenuGauche)
                Q3();
            break;
        }
    }

private:
    static double auMoins(double x, double borne) { return x < borne ? borne : x; }
    // Moves a label left when fewer than largeur pixels remain before the right edge: with W 300,
    // an x of 280 and a width of 50 gives 250.
    double versLaGauche(double x, double largeur) const { return W - x < largeur ? W - largeur : x; }

    // The sample cells that the next boxes draw.
    void rubriques() { t.partie(QStringLiteral("Rubriques")); }
    void pages() { t.partie(QStringLiteral("Pages")); }
    void rubrique(double x, double y) { t.libelle(QStringLiteral("Rubriques"), x, y, s.CouleurLienMenuCategories); }
    void page(double x, double y) { t.libelle(QStringLiteral("Pages"), x, y, s.CouleurLienMenuPages); }

    // R1 to R5 draw the category cell and its label, Q1 to Q5 the page ones, and GT, GL and GR
    // both, stacked. Each names its part before drawing, since the box is recorded under the
    // current name.
    void R1(double x0)
    {
        rubriques();
        t.caseMenu(50, C, x0, 0, s.CouleurCaseMenuCategories);
        rubrique(x0, C / 2 - 4);
    }
    // The label is centred on the band for an assumed width of 50, but does not start before the
    // edge: a C of 40 would give -5 and becomes 0.
    void R2()
    {
        rubriques();
        t.caseMenu(C, 20, 0, H / 2 - 4, s.CouleurCaseMenuCategories);
        rubrique(auMoins(C / 2 - 25, 0), H / 2 - 4);
    }
    // Centred in the same way from the right edge; for a C under 50 the label starts at W - 50.
    void R3()
    {
        rubriques();
        t.caseMenu(C, 20, W - C, H / 2, s.CouleurCaseMenuCategories);
        rubrique(versLaGauche(W - C / 2 - 25, 50), H / 2);
    }
    // The same cell as R3, but its label starts at the band's left edge instead of being centred.
    void R4()
    {
        rubriques();
        t.caseMenu(C, 20, W - C, H / 2, s.CouleurCaseMenuCategories);
        rubrique(versLaGauche(W - C, 50), H / 2);
    }
    void R5()
    {
        // The middle of the height left under a page menu at the top: with H 200 and P 40, 120.
        const double Y = (H - P) / 2 + P;
        rubriques();
        t.caseMenu(C, 20, 0, Y - 4, s.CouleurCaseMenuCategories);
        rubrique(0, Y - 2);
    }
    void Q1()
    {
        pages();
        t.caseMenu(30, P, W / 2 - 15, 0, s.CouleurCaseMenuPages);
        page(W / 2 - 15, P / 2 - 4);
    }
    void Q2()
    {
        pages();
        t.caseMenu(50, P, W / 2 - 25, 0, s.CouleurCaseMenuPages);
        page(W / 2 - 25, P / 2 - 4);
    }
    void Q3()
    {
        pages();
        t.remplir(0, H / 2, P, H / 2 + 20, s.CouleurCaseMenuPages);
        double x = P / 2 - 15;
        // True exactly when P is under 30, which is when x would be negative: a P of 20 gives -5,
        // and -5 + 20 is under 30.
        if (x + P < 30)
            x = 0;
        page(x, H / 2);
    }
    void Q4()
    {
        pages();
        t.caseMenu(P, 20, W - P, H / 2 - 4, s.CouleurCaseMenuPages);
        page(versLaGauche(W - P / 2 - 15, 30), H / 2 - 2);
    }
    void Q5()
    {
        pages();
        t.remplir(W - P, H / 2, W, H / 2 + 18, s.CouleurCaseMenuPages);
        page(versLaGauche(W - P / 2 - 15, 30), H / 2);
    }
    void GT()
    {
        // Equals (W + P) / 2 - 25, the start R1 is given when the page menu is on the left.
        const double x0 = W - (W - P) / 2 - 25;
        rubriques();
        t.caseMenu(50, C, x0, 0, s.CouleurCaseMenuCategories);
        pages();
        t.caseMenu(50, 20, x0, C, s.CouleurCaseMenuPages);
        t.libelle(QStringLiteral("Rubriques"), x0, C / 2 - 4, s.CouleurLienMenuCategories);
        t.libelle(QStringLiteral("Pages"), x0, C + 6, s.CouleurLienMenuCategories);
    }
    // Stacks the page cell 20 below the category cell, both C wide, in the height left under a top
    // band of P. Each label starts 2 below the top of its cell.
    void GL()
    {
        const double Y = (H - P) / 2 + P;
        rubriques();
        t.caseMenu(C, 20, 0, Y - 4, s.CouleurCaseMenuCategories);
        pages();
        t.caseMenu(C, 20, 0, Y + 16, s.CouleurCaseMenuPages);
        rubrique(0, Y - 2);
        page(0, Y + 18);
    }
    // The right-hand stack starts at mid-height, with both cells as wide as the category band.
    void GR()
    {
        rubriques();
        t.caseMenu(C, 20, W - C, H / 2, s.CouleurCaseMenuCategories);
        pages();
        t.caseMenu(C, 20, W - C, H / 2 + 20, s.CouleurCaseMenuPages);
        rubrique(versLaGauche(W - C, 50), H / 2);
        page(W - C, H / 2 + 20);
    }

    Toile& t;
    const WebSite& s;
    // The canvas width and height, then the thickness of the category band and of the page band.
    const double W, H, C, P;
};

// A band along the menu's side (plain and template modes), over its border line.
void bande(Toile& t, int position, double W, double S, int32_t bordure, int32_t couleurBordure, bool remplie,
           int32_t k)
{
    // The border goes first and one pixel beyond the band; a filled band then covers all of it but
    // that edge.
    const bool avecBordure = bordure > 0;
    switch (position) {
    case MenuGauche:
        if (avecBordure)
            t.remplir(-1, -1, S + 1, W + 1, couleurBordure);
        if (remplie)
            t.remplir(0, 0, S, W, k);
        break;
    case MenuDroite:
        if (avecBordure)
            t.remplir(W - S - 1, -1, W + 1, W + 1, couleurBordure);
        if (remplie)
            t.remplir(W - S, 0, W, W, k);
        break;
    case MenuHaut:
        if (avecBordure)
            t.contour(-1, -1, W + 1, S + 1, couleurBordure);
        if (remplie)
            t.remplir(0, 0, W, S, k);
        break;
    default:
        break;
    }
}

constexpr int32_t BlancSchema = 0xFFFFFF;
constexpr int32_t Noir = 0;

} // namespace

SchemaSite::SchemaSite()
    : ApercuGeneral(Largeur, Hauteur, QImage::Format_RGB32)
    , Buffer(Largeur, Hauteur, QImage::Format_RGB32)
    , Buffer2(Largeur, Hauteur, QImage::Format_RGB32)
{
    // All three start in the window colour, so a picture that fails to load leaves a plain
    // background.
    ApercuGeneral.fill(couleurRvb(CouleurFenetre));
    Buffer.fill(couleurRvb(CouleurFenetre));
    Buffer2.fill(couleurRvb(CouleurFenetre));
    Police = QFont(QStringLiteral("DejaVu Sans"));
    Police.setPixelSize(11);
    Police.setStyleStrategy(QFont::NoAntialias); // labels keep their exact colour
}

// A name with a separator is taken as a complete path; a bare name is looked up in the objects'
// data folder.
QString SchemaSite::CheminImageModele(const QString& imgmodele)
{
    if (Chemin::ContientSeparateur(imgmodele))
        return imgmodele;
    return Chemin::Resoudre(FichiersTemporairesObjet::DossierDonnees(), imgmodele);
}

// Draws in one of three modes: a model picture when imgmodele is set, even if a template is set
// too; otherwise the template's thumbnail; otherwise plain bands. Pictures are not loaded here, so
// ChargerImageModele or ChargeMiniatureModele must have run for the first two.
void SchemaSite::DessinerApercu(const WebSite& site, int menugroupe)
{
    const double W = Largeur;
    const double H = Hauteur;
    const bool modeleGraphique = !site.imgmodele.isEmpty();
    const bool gabarit = !modeleGraphique && !site.ModeleSite.isEmpty();

    if (modeleGraphique) {
        m_fond = Buffer;
        // A copy, so that the menus drawn on it do not mark Buffer.
        ApercuGeneral = Buffer.copy(0, 0, Largeur, Hauteur);
    } else if (gabarit) {
        // Starting from the kept background removes the previous drawing's cells;
        // VerifPositionPicture copies a thumbnail only when the side changes.
        ApercuGeneral = m_fond.isNull() ? QImage(Largeur, Hauteur, QImage::Format_RGB32) : m_fond;
        if (m_fond.isNull())
            ApercuGeneral.fill(couleurRvb(CouleurFenetre));
        // Must come before the Toile is made, because it opens its own painter on ApercuGeneral.
        VerifPositionPicture(site);
    } else {
        m_fond = QImage();
        ApercuGeneral = QImage(Largeur, Hauteur, QImage::Format_RGB32);
        ApercuGeneral.fill(couleurRvb(CouleurFenetre));
    }

    const int categories = position(site.PositionMenuCategories);
    const int pages = position(site.PositionMenuPages);
    // Scales the stored sizes to the canvas, with a different base for each menu: a category size
    // of 96 (96 / 768) and a page size of 128 (128 / 1024) each give an eighth of W.
    double C = Basic::CLng(double(Basic::CLng(double(site.TailleMenuCategories) * W)) / 768.0);
    double P = Basic::CLng(double(Basic::CLng(double(site.TailleMenuPages) * W)) / 1024.0);

    // Zones of an earlier drawing would otherwise push the new labels aside.
    Parties.clear();
    Libelles.clear();
    Toile toile(ApercuGeneral, Police, Parties, Libelles);
    if (!modeleGraphique) {
        // Over a template the bands are not filled, so that the thumbnail stays visible.
        const bool remplie = !gabarit;
        // The page band comes first, so the category band covers it where they cross.
        toile.partie(QStringLiteral("Menu des pages"));
        bande(toile, pages, W, P, site.BordureSite, site.BordureCouleurSite, remplie, site.CouleurMenuPages);
        toile.partie(QStringLiteral("Menu des rubriques"));
        bande(toile, categories, W, C, site.BordureSite, site.BordureCouleurSite, remplie,
              site.CouleurMenuCategories);
    } else {
        const QSize taille = tailleModele(site);
        // How many picture pixels one canvas pixel stands for; a picture of unknown size counts as
        // 1.
        const double rW = taille.width() == 0 ? 1.0 : taille.width() / W;
        // Unlike rW this is rounded to a whole number, which gives 0 for a picture much lower than
        // the canvas; the test below then avoids a division by zero.
        double rH = Basic::CLng(taille.height() / H);
        if (rH == 0)
            rH = 1;
        // Replaces the thickness computed above. A menu at the top is scaled by height and one on
        // a side by width: with a picture twice as wide as the canvas, a side menu of 100 becomes
        // 50.
        C = Basic::CLng(site.TailleMenuCategories / (categories == MenuHaut ? rH : rW));
        P = Basic::CLng(site.TailleMenuPages / (pages == MenuHaut ? rH : rW));

        const bool avecBordure = site.BordureSite > 0;
        const int32_t kb = site.BordureCouleurSite;
        toile.partie(QStringLiteral("Menu des pages"));
        switch (pages) {
        case MenuGauche:
            if (avecBordure)
                toile.remplir(-1, -1, P + 1, W + 1, kb);
            toile.remplir(0, 0, P, W, BlancSchema);
            break;
        case MenuDroite:
            if (avecBordure)
                toile.remplir(W - P - 1, -1, W + 1, W + 1, kb);
            toile.remplir(W - P, 0, W, W, BlancSchema);
            break;
        case MenuHaut:
            if (avecBordure)
                toile.contour(-1, C + 1, W + 1, P + 1, kb);
            toile.remplir(0, P, W, P, BlancSchema);
            break;
        default:
            break;
        }
        toile.partie(QStringLiteral("Menu des rubriques"));
        switch (categories) {
        case MenuGauche:
            toile.remplir(C, 0, C, W, BlancSchema);
            break;
        case MenuDroite:
            if (avecBordure)
                toile.remplir(W - C - 2, -1, W + 1, W + 1, kb);
            toile.remplir(W - C, 0, W - C, W, BlancSchema);
            break;
        case MenuHaut:
            if (avecBordure)
                toile.contour(-1, -1, W + 1, C + 1, kb);
            toile.remplir(0, 0, W, C, BlancSchema);
            break;
        default:
            break;
        }
    }

    // Drawn after the bands, to lie on top of them. Grouping arrives as a number, and only 1 and 2
    // mean grouped.
    Cellules(toile, site, W, H, C, P).dessiner(categories, pages, menugroupe == 1 || menugroupe == 2);
    // Comes last so that every band, cell and label is already known as an obstacle.
    toile.libelle(QStringLiteral("Site"), W / 2 - 25, H / 2, Noir);
}

// Puts the thumbnail on the side the menus need: the mirrored Buffer2 as soon as one menu is on
// the right, otherwise Buffer. EtatMiniature holds what was last copied, 1 for Buffer2, 2 for
// Buffer and -1 for nothing since loading, so an unchanged side copies nothing.
void SchemaSite::VerifPositionPicture(const WebSite& site)
{
    const bool aDroite = site.PositionMenuCategories == MenuDroite || site.PositionMenuPages == MenuDroite;
    if (aDroite && (EtatMiniature == 2 || EtatMiniature == -1)) {
        EtatMiniature = 1;
        copierSurApercu(Buffer2);
    } else if (!aDroite && (EtatMiniature == 1 || EtatMiniature == -1)) {
        EtatMiniature = 2;
        copierSurApercu(Buffer);
    }
}

void SchemaSite::copierSurApercu(const QImage& source)
{
    {
        // The inner block ends the painter before the image is copied into m_fond.
        QPainter peintre(&ApercuGeneral);
        peintre.drawImage(0, 0, source);
    }
    // Taken before any menu is drawn; later painting on ApercuGeneral detaches it from this copy.
    m_fond = ApercuGeneral;
}

// Loads the model picture into Buffer and remembers its path and real size for tailleModele. A
// missing file leaves Buffer as it was, with a size of 0 by 0.
void SchemaSite::ChargerImageModele(const WebSite& site)
{
    const QString chemin = CheminImageModele(site.imgmodele);
    m_cheminModele = chemin;
    m_tailleModele = QSize(0, 0);
    if (!QFileInfo(chemin).isFile())
        return;

    // Only the last three letters count, in any case: "jpg" is recognised, whereas a name ending
    // in ".jpeg" gives "peg" and is loaded as TypeAutre.
    const QString fin = site.imgmodele.right(3).toLower();
    const int32_t type = fin == QLatin1String("png")   ? OrvaneImageLib::TypePng
                         : fin == QLatin1String("gif") ? OrvaneImageLib::TypeGif
                         : fin == QLatin1String("jpg") ? OrvaneImageLib::TypeJpeg
                                                       : OrvaneImageLib::TypeAutre;
    CImageInfo entete;
    entete.ReadImageInfo(chemin);
    // Read from the file's header, because the menu scale needs the size before the picture is
    // fitted to the canvas.
    m_tailleModele = QSize(entete.Width(), entete.Height());
    try {
        QImage image;
        OrvaneImageLib::OvxLoadFileToPicture(image, chemin, type, 24);
        OrvaneImageLib::OvxRedim(Buffer, image);
    } catch (const Erreur&) {
        // An unreadable picture leaves the canvas's background as it was.
    }
}

// Reads the header again only when the path changes; a file replaced under the same path keeps its
// old size until ChargerImageModele runs.
QSize SchemaSite::tailleModele(const WebSite& site)
{
    const QString chemin = CheminImageModele(site.imgmodele);
    if (chemin != m_cheminModele) {
        m_cheminModele = chemin;
        CImageInfo entete;
        if (QFileInfo(chemin).isFile())
            entete.ReadImageInfo(chemin);
        m_tailleModele = QSize(entete.Width(), entete.Height());
    }
    return m_tailleModele;
}

// Fills Buffer with the template's thumbnail, tinted with the site's own colour and its background
// colour, and Buffer2 with its mirror image. Run it again after a change of template or of either
// colour.
void SchemaSite::ChargeMiniatureModele(const WebSite& site)
{
    const QString dossier = QStringLiteral("\\modsite\\") + site.ModeleSite + QLatin1Char('\\');
    const QString miniature = ProgramFolder::Fichier(dossier + QStringLiteral("miniature.png"));
    const QString masque = ProgramFolder::Fichier(dossier + QStringLiteral("miniature_mask.png"));
    const QString fichierMiniature = QFileInfo(miniature).isFile() ? miniature : QString();
    const QString fichierMasque = QFileInfo(masque).isFile() ? masque : QString();

    // The same byte order as in couleurRvb.
    const auto rouge = [](int32_t c) { return c & 0xFF; };
    const auto vert = [](int32_t c) { return (c >> 8) & 0xFF; };
    const auto bleu = [](int32_t c) { return (c >> 16) & 0xFF; };
    const int32_t teinte = site.CouleurPerso;
    const int32_t page = site.CouleurFondSite;
    const auto teinter = [&](QImage& boite) {
        OrvaneImageLib::OvxMiniAllInWonderSeul(boite, fichierMiniature, fichierMasque, OrvaneImageLib::TypePng,
                                               OrvaneImageLib::TypePng, rouge(teinte), vert(teinte), bleu(teinte),
                                               rouge(page), vert(page), bleu(page));
    };
    // Each buffer has its own try, so a failure on one does not stop the other.
    try {
        teinter(Buffer);
    } catch (const Erreur&) {
    }
    try {
        teinter(Buffer2);
        // Flipped left to right only. Being inside the try, it is skipped when the tinting fails,
        // so an old Buffer2 is not flipped a second time.
        Buffer2 = Buffer2.mirrored(true, false);
    } catch (const Erreur&) {
    }
    // Makes the next template drawing copy a thumbnail even if the side has not changed.
    EtatMiniature = -1;
}

// Drops the kept background as well, otherwise the next template drawing would start from it.
// EtatMiniature is untouched, so ChargeMiniatureModele must run before the thumbnail is wanted
// again.
void SchemaSite::EffacerApercu()
{
    m_fond = QImage();
    ApercuGeneral = QImage(Largeur, Hauteur, QImage::Format_RGB32);
    ApercuGeneral.fill(couleurRvb(CouleurFenetre));
}
