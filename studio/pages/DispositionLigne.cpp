/*
 * Disposer walks the cells of a line from left to right and gives each one its rectangle, its
 * thumbnail and the stretch of line it takes up, sharing out the free width by alignment. The
 * other functions convert between percentages and twips and build or take apart the tooltip text
 * of an object.
 */
#include "studio/pages/DispositionLigne.h"

#include "cells/StructLigneGraphique.h"
#include "platform/base/Basic.h"

#include <QHash>

namespace DispositionLigne {

int32_t ArrondiCinq(int32_t pourcent)
{
    // Only a remainder of 4 goes up: 34 gives 35, while 33 gives 30.
    const int32_t reste = pourcent % 5;
    return reste == 4 ? pourcent - reste + 5 : pourcent - reste;
}

int32_t LargeurTwips(int32_t pourcent)
{
    return Basic::CLng(double(pourcent) * LargeurLigne / 100);
}

int32_t PourcentDeLargeur(double largeur, bool plafond)
{
    int32_t p = ArrondiCinq(Basic::CLng((largeur * 100 + 50) / LargeurLigne));
    if (plafond && p > 100)
        p = 100;
    return p;
}

QVector<Place> Disposer(const StructLigneGraphique& g, const QVector<double>& hauts)
{
    QVector<Place> places;
    const double d = g.ValTot;
    // X is the running left edge of the cells and xEspace that of the stretches; A is the free
    // width after a cell and B the free width before it.
    double X = GaucheLigne;
    double xEspace = GaucheLigne;
    double A = 0;
    double B = 0;
    bool hautConnu = false;
    double hautPrecedent = 0;
    for (int32_t p = 1; p <= g.nbObj; ++p) {
        // p is the place in the line and k the object's index in the list; a position without an
        // object is skipped.
        const int16_t k = g.RechercheObjetParPosition(p);
        if (k < 1)
            continue;
        const StructObjet& o = g.ListeObj.Item(k);
        Place place;
        place.index = o.IndexObj;
        const double W = LargeurTwips(o.Largeur);
        const double largeurVignette = W <= TailleVignette ? W : TailleVignette;
        const double decalage = g.PositionObjetCase(o.AlignObjCase, int32_t(W), int32_t(largeurVignette));

        // A full line has no free width to share out.
        if (g.LargeurTotale >= 100) {
            A = 0;
        } else if (g.max == 3 && g.nbObj == 3) {
            // The whole free width goes to one end of the line: after object 3 for LEFT, otherwise
            // before object 1.
            if (o.AlignCase == QLatin1String("LEFT")) {
                A = k == 3 ? d : 0;
            } else if (k == 1) {
                X += d;
                A = 0;
            }
        } else if (g.max == 3) {
            if (k == 1) {
                // Here the object's alignment inside its cell decides, not the cell's own: the
                // free width goes after, before, or half on each side.
                if (o.AlignObjCase == QLatin1String("LEFT")) {
                    A = d;
                } else if (o.AlignObjCase == QLatin1String("RIGHT")) {
                    X += d;
                    A = 0;
                } else if (o.AlignObjCase == QLatin1String("CENTER")) {
                    X += d / 2;
                    A = d / 2;
                }
            } else {
                A = 0;
            }
        } else if (g.max == 4) {
            if (o.AlignCase == QLatin1String("LEFT")) {
                A = k == 4 ? d : 0;
            } else {
                if (k == 1)
                    X += d;
                A = 0;
            }
        } else {
            // Each justified cell owns 2 * d of free width. With d at 300, LEFT puts 600 after the
            // cell, CENTER 300 on each side and RIGHT 600 before it. An alignment not listed keeps
            // the A and B of the cell before.
            if (o.AlignCase == QLatin1String("LEFT")) {
                B = 0;
                A = 2 * d;
            } else if (o.AlignCase == QLatin1String("CENTER")) {
                B = d;
                A = d;
            } else if (o.AlignCase == QLatin1String("RIGHT")) {
                B = 2 * d;
                A = 0;
            } else if (o.AlignCase == QLatin1String("NOJUSTIFY")) {
                B = 0;
                A = 0;
            }
            if (B > 0)
                X += B;
        }

        place.cellule = QRectF(X, HautCase, W, HauteurCase);
        // Without a known vertical alignment, the thumbnail takes the top of the previous one; the
        // first cell placed takes it from hauts by object index, or 0 when hauts has no such
        // entry.
        double haut;
        if (o.AlignObjVertical == QLatin1String("MIDDLE"))
            haut = HauteurCase / 2.0 - TailleVignette / 2.0;
        else if (o.AlignObjVertical == QLatin1String("TOP"))
            haut = 60;
        else if (o.AlignObjVertical == QLatin1String("BOTTOM"))
            haut = HauteurCase + 50 - TailleVignette;
        else
            haut = hautConnu ? hautPrecedent : hauts.value(o.IndexObj, 0);
        hautConnu = true;
        hautPrecedent = haut;
        place.vignette = QRectF(X + decalage, haut, largeurVignette, TailleVignette);

        const double gaucheEspace = xEspace;
        // The stretch starts where the previous one ended and covers the free width on both sides.
        // From 0, a centred cell of 2000 with d at 300 stands at 300 and its stretch runs to 2600.
        // Only the stretch's edge is rounded; X keeps its fraction.
        xEspace = Basic::CLng(X + W + A);
        place.espace = QRectF(gaucheEspace, HautEspace, xEspace - gaucheEspace, HauteurCase);
        X = X + W + A;
        places.append(place);
    }
    return places;
}

namespace {

const QHash<QString, int>& vignettes()
{
    static const QHash<QString, int> table{
        {QStringLiteral("Image"), 1},       {QStringLiteral("Compteur"), 2},
        {QStringLiteral("Recherche"), 3},   {QStringLiteral("ConfigObjet"), 4},
        {QStringLiteral("Tableau"), 5},     {QStringLiteral("Tableau avancé"), 6},
        {QStringLiteral("Texte"), 7},       {QStringLiteral("TexteAvance"), 8},
        {QStringLiteral("Flash"), 9},       {QStringLiteral("Email"), 10},
        {QStringLiteral("ObjetLibre"), 11}, {QStringLiteral("News"), 12},
        {QStringLiteral("PlanSite"), 13},   {QStringLiteral("Diaporama"), 14},
    };
    return table;
}

} // namespace

int IndexVignette(const QString& type)
{
    // Numbers start at 1, so 0 means an unknown type, which TypeAvecNom relies on.
    return vignettes().value(type, 0);
}

bool TypeAvecNom(const QString& type)
{
    return IndexVignette(type) > 0 && type != QLatin1String("TexteAvance");
}

QString Bulle(const QString& type, const QString& nom, const QString& largeurStockee)
{
    return QLatin1Char('(') + type + QStringLiteral(") ") + nom + QStringLiteral(" (") + largeurStockee
        + QStringLiteral("%)");
}

QString NomDeBulle(const QString& bulle)
{
    // The last parenthesis opens the width, so a name may hold its own: "(Image) logo (2) (50%)"
    // gives "(Image) logo (2) ", with the type and the final space kept.
    const int parenthese = bulle.lastIndexOf(QLatin1Char('('));
    return parenthese < 0 ? QString() : bulle.left(parenthese);
}

QString BulleAvecLargeur(const QString& bulle, int32_t largeur)
{
    const int parenthese = bulle.lastIndexOf(QLatin1Char('('));
    if (parenthese < 0)
        return bulle;
    // The cut text still ends with its space, so "(Image) logo (50%)" with 30 becomes "(Image)
    // logo (30%)".
    return bulle.left(parenthese) + QLatin1Char('(') + QString::number(largeur) + QStringLiteral("%)");
}

} // namespace DispositionLigne
