/*
 * Turns the percent widths of one line's cells into canvas units and tells which cell or edge a
 * point falls on. Ouvrir sets the count nbObj, the editor then fills ListeObj and max, and only
 * after that can the width sums, CalculEcart and the searches give meaningful results. The hit
 * tests and PositionObjetCase use nothing but their arguments and constants, so they work without
 * an opened line.
 */
#include "cells/StructLigneGraphique.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "cells/WebLigne.h"

#include <cstdlib>

int16_t StructLigneGraphique::Ouvrir(Connexion& conn, int32_t numligneLigne, int32_t SpacePrecLigne)
{
    // Zeroed before the query, so a query that throws leaves a count of 0 and the loops below do
    // nothing, while numligne and the rest keep their former values.
    nbObj = 0;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Count(Case.NumCase) AS CompteDeNumCase FROM [Case] where Case.NumLigne = ?"), &conn,
            Recordset::LectureSeule, {numligneLigne});
    if (!rs.Eof())
        nbObj = rs.Entier("CompteDeNumCase", 0);
    numligne = numligneLigne;
    IndexLigne = 1;
    Position = 1;
    Hauteur = 1450;
    SpacePrec = SpacePrecLigne;
    return 0;
}

int16_t StructLigneGraphique::Ouvrir(Connexion& conn, const WebLigne& objli)
{
    return Ouvrir(conn, objli.numligne, objli.SpacePrec);
}

int32_t StructLigneGraphique::SommeTailleDispo(int16_t /*id*/) const
{
    int32_t libre = 100;
    for (int i = 1; i <= nbObj; ++i)
        libre -= ListeObj.Item(i).Largeur;
    // Widths of 30 and 20 leave 50 %, which gives 50 * 5320 / 100 = 2660 units.
    return Basic::CLng(double(libre) * LargeurCanevas / 100);
}

int16_t StructLigneGraphique::PositionObjetCase(const QString& align, int32_t temp, int32_t largtemp) const
{
    // With a cell of 1000 and an object of 400, "CENTER" gives 300 and "RIGHT" 600; any other text
    // gives 0, as does an object wider than its cell.
    double decalage = 0;
    if (align == QLatin1String("CENTER"))
        decalage = Basic::CLng(double(temp) / 2 - double(largtemp) / 2);
    else if (align == QLatin1String("RIGHT"))
        decalage = double(temp) - double(largtemp);
    return Basic::CInt(decalage < 0 ? 0 : decalage);
}

int16_t StructLigneGraphique::RechercheObjetCase(int32_t lleft, int32_t lwidth, int32_t ltop, int32_t lheight,
                                                 int16_t x, int16_t y) const
{
    // The sums are made in 64 bits because left plus width could overflow an int32_t.
    const bool dedans = lleft <= x && x <= qint64(lleft) + lwidth && ltop <= y && y <= qint64(ltop) + lheight;
    return dedans ? 0 : -1;
}

int16_t StructLigneGraphique::RechercheBord(int32_t lleft, int32_t lwidth, int32_t ltop, int32_t lheight, int16_t x,
                                            int16_t y) const
{
    if (x <= 0 || y <= 0)
        return -1;
    const bool hauteurDedans = ltop <= y && y <= qint64(ltop) + lheight;
    if (!hauteurDedans)
        return -1;
    // Tested before the left edge, so on a very narrow cell a point close to both edges counts as
    // the right one. The comparison is strict: 59 units away matches, 60 does not.
    if (std::llabs(qint64(x) - (qint64(lleft) + lwidth)) < ToleranceBord)
        return 2;
    if (std::llabs(qint64(x) - lleft) < ToleranceBord)
        return 3;
    return -1;
}

void StructLigneGraphique::CalculEcart(int32_t tot)
{
    if (tot > 100) {
        for (int i = 1; i <= nbObj; ++i) {
            StructObjet& objet = ListeObj.Item(i);
            // With tot 120, a width of 60 becomes 50. Each width is rounded on its own, so the new
            // widths may not add up to exactly 100.
            objet.Largeur = Basic::CLng(double(objet.Largeur) * 100 / tot);
        }
        LargeurTotale = 100;
    } else {
        LargeurTotale = tot;
    }

    int32_t justifies = 0;
    for (int i = 1; i <= nbObj; ++i)
        if (ListeObj.Item(i).AlignCase != QLatin1String("NOJUSTIFY"))
            ++justifies;

    const double libre = 100.0 - tot;
    // A full line has to be caught first: with tot above 100, libre is negative and must not reach
    // the formulas below.
    if (LargeurTotale >= 100)
        ValTot = LargeurCanevas;
    else if (max > 2 && justifies == max)
        ValTot = Basic::CLng(libre * LargeurCanevas / 100);
    else if (max > 2)
        ValTot = Basic::CLng(double(Basic::CLng(libre * LargeurCanevas / (justifies - max))) / 100);
    else if (justifies == 1)
        ValTot = Basic::CLng(libre * (LargeurCanevas / 2) / 100);
    else if (justifies == 0)
        ValTot = 0;
    else
        ValTot = Basic::CLng(double(Basic::CLng(libre * LargeurCanevas / (2 * justifies))) / 100);
}

int16_t StructLigneGraphique::RechercheObjetParPosition(int32_t id) const
{
    for (int i = 1; i <= nbObj; ++i)
        if (ListeObj.Item(i).Position == id)
            return Basic::CInt(i);
    return -1;
}

int16_t StructLigneGraphique::RechercheObjetParIndexGlobale(int32_t id) const
{
    for (int i = 1; i <= nbObj; ++i)
        if (ListeObj.Item(i).IndexObjGlobale == id)
            return Basic::CInt(i);
    return -1;
}

int16_t StructLigneGraphique::RechercheLigneParObjet(int32_t id) const
{
    return RechercheObjetParIndexGlobale(id) == -1 ? -1 : 1;
}

void StructLigneGraphique::CalculPositionObjet(int16_t /*nbObjets*/, const StructObjet& /*objcour*/) const {}
