#pragma once

#include "metabase/ControleSaisie.h"
#include "metabase/TableSaisie.h"

#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// The record-entry form of one designed table, built from its field definitions without any
// window: one row per field in Position order (caption and control chosen by the data type),
// the descriptors that loading and validation walk, the items of the value and relation lists,
// the defaults of a new record, and the sizes of the frame and the window. Sizes are twips.
class FormulaireSaisie
{
public:
    // The sizes of the window's template controls.
    static constexpr int32_t LargeurLegende = 3120;
    static constexpr int32_t HauteurControle = 315;
    static constexpr int32_t LargeurTexte = 2595; // text box and drop-down list
    static constexpr int32_t LargeurCase = 3450;  // Oui/Non check box
    static constexpr int32_t LargeurListe = 2535;
    static constexpr int32_t HauteurListe = 840;
    static constexpr int32_t LargeurBouton = 2655; // object and file buttons
    static constexpr int32_t CoteImage = 450;      // the validate and cancel pictures
    static constexpr int32_t HautPremiereLigne = 200;
    static constexpr int32_t Ecart = 60;

    TableSaisie Table;
    // One per field, as Table.DescChamps (without its last, empty entry).
    QVector<ControleSaisie> Controles;
    // False when the table has no field: the window is then not shown.
    bool ChampsDefinis = false;

    int32_t HauteurCadre = 0;
    int32_t LargeurCadre = 0;
    int32_t HautBoutons = 0;    // top of the validate and cancel pictures
    int32_t HauteurFenetre = 0;
    // Elements made in each caption group (the hidden templates not counted).
    int16_t NbLabelTexte = 0;
    int16_t NbLabelCombo = 0;

    // The edited table's entry: its [Table] row, which must name an object kind of Objet. With
    // none (or a text that is not a table number) shows "Vous n'avez pas défini de découpage pour
    // vos pages!" and returns false, leaving `tables` as it was.
    static bool OuvrirFrame(Connexion& con, const QString& nobj, QVector<TableSaisie>& tables);

    // Builds the rows of the table Table.NumTable on `con`; a table without fields shows "Pas de
    // champs définis pour ce type de produit!" and leaves ChampsDefinis false. The sizes are set
    // in both cases. A failing query reaches the caller.
    void Affiche(Connexion& con);

    // The frame's left edge, centred in a window of that width.
    double GaucheCadre(int32_t largeurFenetre) const;

    // The entry descriptor of row k (k from 0 to NbChamps - 1).
    const DescChamp& Desc(int k) const { return Table.DescChamps.at(k); }
};
