/*
 * Builds a page model's thumbnail on a private canvas, then copies it into the caller's picture.
 * CreateGraphicModele clears the canvas, lays down the frame, writes the name and hands each
 * visible line to dessinerLigne, which turns percent widths into pixel boxes and free space into
 * shifts. The canvas and the two alignment offsets are members shared by these steps; the offsets
 * are reset for each thumbnail but carry over from line to line. Each step opens its own painter
 * on the canvas and ends it before the next.
 */
#include "paint/DessinModele.h"

#include "paint/CLigneModele.h"
#include "paint/ListeLigne.h"
#include "paint/ListeObjet.h"
#include "paint/cModele.h"
#include "paint/mHLSRGB.h"
#include "platform/base/Basic.h"
#include "platform/image/OrvaneImageLib.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <limits>

namespace {

constexpr int HautBande = 36;
constexpr int PasBandes = 40;
constexpr int PremiereBande = 12;
constexpr int LargeurLigne = 120; // pixels for 100 percent
constexpr int LongueurNom = 20;
// 9 points are 12 pixels, whatever the screen.
constexpr int PointsParMetre96 = 3780;

QImage canevasVide()
{
    QImage image(DessinModele::Largeur, DessinModele::Hauteur, QImage::Format_RGB32);
    image.setDotsPerMeterX(PointsParMetre96);
    image.setDotsPerMeterY(PointsParMetre96);
    return image;
}

} // namespace

int DessinModele::IndiceIcone(const QString& typeObjet)
{
    static const QHash<QString, int> indices{
        {QStringLiteral("Image"), 0},  {QStringLiteral("Compteur"), 1},  {QStringLiteral("Recherche"), 3},
        {QStringLiteral("Tableau"), 4}, {QStringLiteral("Libre"), 4},    {QStringLiteral("ObjetLibre"), 4},
        {QStringLiteral("Texte"), 5},  {QStringLiteral("News"), 6},      {QStringLiteral("Flash"), 7},
        {QStringLiteral("Email"), 8},  {QStringLiteral("Tableau avancé"), 9},
    };
    return indices.value(typeObjet, IconeImage);
}

int DessinModele::LargeurBoite(int32_t largeur)
{
    // A slot of 3 percent or less would have no width: it stays visible as a 1-pixel slot. A
    // width from a model file past any line's is kept within an int; it reaches past the canvas.
    const double pixels = double(largeur) * LargeurLigne / 100.0 - 4;
    // 50 percent gives 56 pixels; the 4 taken off come back as the gap that dessinerLigne puts
    // before each box, so the slot spans 60 in all.
    return Basic::CLng(qBound(1.0, pixels, double(std::numeric_limits<int32_t>::max())));
}

DessinModele::DessinModele(QImage cadre, QVector<QImage> icones, QFont police)
    : m_cadre(std::move(cadre)), m_icones(std::move(icones)), m_police(std::move(police)), m_canevas(canevasVide())
{
    m_vide = QImage(TailleIcone, TailleIcone, QImage::Format_RGB32);
    m_vide.fill(Qt::white);
}

const QImage& DessinModele::icone(const QString& typeObjet) const
{
    const int indice = IndiceIcone(typeObjet);
    // The caller may pass fewer icons than NombreIcones or leave null ones; both cases fall to the
    // white square.
    if (indice < m_icones.size() && !m_icones.at(indice).isNull())
        return m_icones.at(indice);
    return m_vide;
}

void DessinModele::CreateGraphicModele(QImage& cible, cModele& modele, int16_t x, int16_t y, int16_t premiereLigne)
{
    m_canevas = canevasVide();
    m_canevas.fill(Qt::white);
    {
        // The block ends this painter before dessinerNom opens its own, since an image takes one
        // active painter at a time.
        QPainter p(&m_canevas);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_cadre);
    }
    m_avance = 0;
    m_reste = 0;
    dessinerNom(modele.NomModele);

    std::shared_ptr<ListeLigne> lignes = modele.ListeLigne();
    int bande = PremiereBande;
    for (int l = qMax<int>(1, premiereLigne); l <= lignes->Count() && l < premiereLigne + 3; ++l) {
        dessinerLigne(*lignes->Item(l), bande);
        bande += PasBandes;
    }

    QPainter p(&cible);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, m_canevas);
}

void DessinModele::dessinerNom(const QString& nom)
{
    QPainter p(&m_canevas);
    p.setFont(m_police);
    const int32_t gris = mHLSRGB::CouleurRGB(108, 108, 108);
    p.setPen(QColor(mHLSRGB::RougeCouleur(gris), mHLSRGB::VertCouleur(gris), mHLSRGB::BleuCouleur(gris)));
    const QFontMetrics mesures(m_police, &m_canevas);
    const int h = mesures.height();
    // Text is placed by its top left corner.
    auto ecrire = [&](double gauche, double haut, const QString& texte) {
        // drawText wants the baseline, hence the ascent.
        p.drawText(QPointF(gauche, haut + mesures.ascent()), texte);
    };
    auto centre = [&](const QString& texte) { return (Largeur - mesures.horizontalAdvance(texte)) / 2.0; };
    if (nom.size() <= LongueurNom) {
        double gauche = centre(nom);
        if (gauche < 0)
            gauche = 2;
        ecrire(gauche, Hauteur - 2 * h + 4, nom);
        return;
    }
    // A name of 45 characters shows its first 20, then the next 20 followed by two dots.
    const QString debut = nom.left(LongueurNom);
    QString suite = nom.mid(LongueurNom);
    if (suite.size() > LongueurNom)
        suite = suite.left(LongueurNom) + QStringLiteral("..");
    ecrire(centre(debut), Hauteur - 3 * h + 4, debut);
    ecrire(centre(suite), Hauteur - 2 * h + 4, suite);
}

void DessinModele::dessinerLigne(const CLigneModele& ligne, int y)
{
    // ListeObjet() may create the list and so is not const, though the line is only read here.
    std::shared_ptr<ListeObjet> objets = const_cast<CLigneModele&>(ligne).ListeObjet();
    const int n = objets->Count();
    // Widths come from the model file: their sum is taken beyond an int's range.
    qint64 total = 0;
    int justifies = 1;
    for (const auto& objet : *objets) {
        total += objet->largeur;
        if (n >= 2 && objet->Align != QLatin1String("NOJUSTIFY"))
            ++justifies;
    }
    const bool ecart = total < 100;
    double g = 0;
    int c = 0;
    if (ecart) {
        const double reste = double(100 - total);
        // justifies starts at 1, so justifies - 1 is the number of slots sharing the space, each
        // with two sides. Two LEFT slots of 30 percent leave 40, so g is 40 / 4 = 10 percent,
        // turned into 12 pixels below.
        g = justifies == 1 ? reste / 2.0 : reste / ((justifies - 1) * 2.0);
        // A gap wider than the canvas shows the same as any wider one: the slots it pushes lie
        // past the canvas.
        g = qMin(g * LargeurLigne / 100.0, double(Largeur));
    }

    QPainter p(&m_canevas);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    qint64 x = 2; // grows past the canvas with extreme widths; nothing is drawn there
    for (const auto& objet : *objets) {
        const QImage& image = icone(objet->TypeObjet);
        x += 4;
        const int boite = LargeurBoite(objet->largeur);
        if (ecart) {
            const QString& align = objet->Align;
            if (align == QLatin1String("LEFT")) {
                m_avance = 0;
                m_reste = Basic::CLng(2 * g);
            } else if (align == QLatin1String("CENTER")) {
                m_avance = Basic::CLng(g);
                m_reste = Basic::CLng(g);
            } else if (align == QLatin1String("RIGHT")) {
                m_avance = Basic::CLng(2 * g);
                m_reste = 0;
            } else if (align == QLatin1String("NOJUSTIFY")) {
                m_avance = 0;
                m_reste = 0;
            }
            // c is the space left over on the right of the slot before. In the example above the
            // first slot leaves m_reste = 24, so the second starts 24 pixels further on.
            const int decalage = m_avance + c;
            if (decalage > 0)
                x += decalage;
            c = m_reste;
        }
        // A slot past the canvas only moves the pen on.
        if (x < Largeur && boite < image.width()) {
            QImage reduite(boite, boite, QImage::Format_RGB32);
            OrvaneImageLib::OvxRedim(reduite, image);
            p.drawImage(int(x), y + Basic::CLng((HautBande - boite) / 2.0), reduite);
        } else if (x < Largeur) {
            p.drawImage(int(x), y + (HautBande - image.height()) / 2, image);
        }
        x += boite;
    }
}
