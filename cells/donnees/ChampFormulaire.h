#pragma once

#include "cells/TablesDonnees.h"

#include <QList>
#include <QString>
#include <cstdint>

class Connexion;

// One field of a designed table as the data-table object's forms show it: its type and
// presentation, its label and the name of its input.
class ChampFormulaire
{
public:
    int32_t numchamp = 0;
    int16_t NumTypeData = 0;
    int32_t numdatapres = 0; // an empty presentation counts as the first
    QString taillechamp;     // as stored, empty when none
    QString CodeCritere;     // the label shown to the visitor
    QString CodeCritereSQL;  // the column of the table

    // The input's name in every form, check and script of the object: the table's number
    // followed by the column with its small accented letters folded (12 and Prénom: 12Prenom).
    QString NomSaisie(int32_t numtable) const;

    // The fields of table `numtable` shown where `usage` says, and those shown in both forms, in
    // their designed order.
    static QList<ChampFormulaire> Lister(Connexion* con, int32_t numtable, TablesDonnees::UsageChamp usage);
};
