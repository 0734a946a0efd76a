#pragma once

#include "cells/arbres/ObjetsEnTableaux.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;

// The state of the object manager window that the tree loaders read and fill: the cell's
// connections and object, the window's data-table number, and what one opening has loaded.
struct ContexteArbres {
    Connexion* connexion = nullptr;    // every query runs on it
    Connexion* connexionWeb = nullptr;
    QString dossierDonnees;            // the project's donnees folder, where table files live
    int32_t TypePage = -1;             // data table bound to the edited line, -1 for none
    int32_t numligne = -1;             // the cell's line, -1 for a cell on no line
    int32_t numcase = 0;
    QString TypeObjetCase;             // the object the cell shows now
    int32_t NumObjetCase = -1;
    bool ChoixAutreObjSel = false;     // "Choisir un autre objet" ticked

    // Branches read in this opening ("autre", "page_" + number).
    QSet<QString> NoeudsCharges;
    // kind + "_" + number of every object that a table object holds.
    ObjetsEnTableaux ObjetsDansTableaux;
    // The picker's: the cell's own table was found inside another table in this opening.
    bool TableauImbrique = false;

    bool DejaDansListe(const QString& cle) const { return NoeudsCharges.contains(cle); }
    bool DejaDansCollection(const QString& type, int32_t numero) const
    {
        return ObjetsDansTableaux.contains(type + QLatin1Char('_') + QString::number(numero));
    }
    bool EstObjetCourant(const QString& type, int32_t numero) const
    {
        return type == TypeObjetCase && numero == NumObjetCase;
    }
};
