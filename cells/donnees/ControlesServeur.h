#pragma once

#include "cells/donnees/ChampServeur.h"

#include <QList>
#include <QString>

class Connexion;

// The PHP lines by which a data-table object's page checks the posted fields again before it
// uses them, as the form's script checks them in the browser: required fields, lengths, masks,
// files that did not arrive whole, file types, and record numbers of relations. Each refused
// value adds its message to $erreurs; the page stores nothing when $erreurs holds one.
class ControlesServeur
{
public:
    // The most characters that the forms' text controls take (their maxlength).
    static constexpr int LongueurSaisie = 255;

    // `avecRequis`: the page stores the values (input and modification, not search), so it
    // checks required fields and lengths.
    static QString Lignes(const QList<ChampServeur>& champs, Connexion* con, bool avecRequis);

    // The extensions a file field takes, in lower case: the pictures' for type 8, the field's
    // Valeur rows for type 9 (none: the site's ordinary kinds, named in its class_db.php).
    static QStringList Extensions(const ChampServeur& champ, Connexion* con);
};
