#pragma once

#include "cells/donnees/ChampServeur.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class webConfigObjet;

// The PHP of the modification page of a data-table object: on first display the form of one
// record with its stored values, when the form comes back the update of the record, marked
// 'Modifier', then the list window reloaded. Two switches on the chosen table, each with one
// case per chosen table: $nomType on display, $NumTableSel on update ("[Table" + number + "]").
//
// The page around (ProdModASP.sps) has checked the table, the record numbers, the visitor's
// right and the session token before it runs the text, and given $NumProdCourant, $nomType,
// $NumProd, $Action, $NumTable, $NumTableSel and $numprodprec; it starts $debstr, $valeurs
// and $erreurs empty.
class ScriptModificationServeur
{
public:
    // `classe`: the CSS class of the labels.
    ScriptModificationServeur(webConfigObjet& objet, const QString& classe);

    // Reads the options on the object (lines per page, link style, redirect page) and sets its
    // UploadFichier when a chosen table has a file field.
    QString Texte();

private:
    QString Affichage(int32_t numtable);
    QString Formulaire(int32_t numtable);
    QString Fragment(const ChampServeur& champ);
    QString LignesValeurs(const ChampServeur& champ, bool radio, bool blancFinal);
    QString BlocRelation(const ChampServeur& champ);
    QString MiseAJour(int32_t numtable);

    webConfigObjet& m_objet;
    const QString m_classe;
    // The values of the list fields of the table whose form is being written.
    QHash<int32_t, QStringList> m_valeurs;
};
