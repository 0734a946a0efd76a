#pragma once

#include "cells/donnees/ChampServeur.h"

#include <QList>
#include <QString>

class Connexion;

// The PHP lines by which a data-table object's page checks the posted fields again before it
// uses them, as the form's script checks them in the browser: required fields, masks, file
// types, and record numbers of relations. Each refused value adds its message to $erreurs; the
// page stores nothing when $erreurs holds one.
class ControlesServeur
{
public:
    // `avecRequis`: the form checks required fields (input and modification, not search).
    static QString Lignes(const QList<ChampServeur>& champs, Connexion* con, bool avecRequis);

    // The extensions a file field takes, in lower case: the pictures' for type 8, the field's
    // Valeur rows for type 9 (none: any file the server does not run).
    static QStringList Extensions(const ChampServeur& champ, Connexion* con);
};
