/*
 * Builds and reads tables through WebAdvancedTab's own setters and getters, without touching a
 * database or a layout file. remplirGrille comes first, because its InitMatrice call gives the
 * table the dimensions that the loops of the other helpers rely on. Table rows and columns count
 * from 1 while the Qt lists count from 0, hence the "- 1" in the list accesses.
 */
#pragma once

// An advanced table in memory for the editing tests: its grid given row by row, cells separated
// by " | ", and read back the same way.

#include "cells/tableauavance/WebAdvancedTab.h"

#include <QList>
#include <QStringList>

inline void remplirGrille(WebAdvancedTab& t, const QStringList& rangs)
{
    // The first row alone sets the width: a shorter row is padded with empty strings by value(),
    // and cells beyond that width are dropped.
    const int32_t colonnes = int32_t(rangs.value(0).split(QStringLiteral(" | ")).size());
    t.InitMatrice(int32_t(rangs.size()), colonnes);
    for (int32_t l = 1; l <= t.nbli; ++l) {
        const QStringList cellules = rangs[l - 1].split(QStringLiteral(" | "));
        for (int32_t c = 1; c <= t.nbcol; ++c)
            t.SetMatrices(l, c, cellules.value(c - 1));
    }
}

inline QStringList lireGrille(const WebAdvancedTab& t)
{
    QStringList rangs;
    for (int32_t l = 1; l <= t.nbli; ++l) {
        QStringList cellules;
        for (int32_t c = 1; c <= t.nbcol; ++c)
            cellules << t.GetMatrices(l, c);
        rangs << cellules.join(QStringLiteral(" | "));
    }
    return rangs;
}

inline void selectionner(WebAdvancedTab& t, int32_t l1, int32_t c1, int32_t l2, int32_t c2)
{
    // The corners must come in order, top-left then bottom-right, or the loops mark nothing.
    t.lseldeb = l1;
    t.cseldeb = c1;
    t.lselfin = l2;
    t.cselfin = c2;
    t.InitMatriceSel();
    for (int32_t l = l1; l <= l2; ++l)
        for (int32_t c = c1; c <= c2; ++c)
            t.SetMatricesSel(l, c, true);
}

inline QList<double> taillesColonnes(const WebAdvancedTab& t)
{
    QList<double> tailles;
    for (int32_t c = 1; c <= t.nbcol; ++c)
        tailles << t.GetTailleColonnes(c);
    return tailles;
}

inline QList<double> taillesLignes(const WebAdvancedTab& t)
{
    QList<double> tailles;
    for (int32_t l = 1; l <= t.nbli; ++l)
        tailles << t.GetTailleLignes(l);
    return tailles;
}

inline void fixerColonnes(WebAdvancedTab& t, const QList<double>& tailles)
{
    // The list's length drives the loop, so a shorter list leaves the remaining columns as they
    // were.
    for (int32_t c = 1; c <= int32_t(tailles.size()); ++c)
        t.SetTailleColonnes(c, tailles[c - 1]);
}

inline void fixerLignes(WebAdvancedTab& t, const QList<double>& tailles)
{
    for (int32_t l = 1; l <= int32_t(tailles.size()); ++l)
        t.SetTailleLignes(l, tailles[l - 1]);
}
