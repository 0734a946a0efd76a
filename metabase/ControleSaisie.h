#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// One row of the record-entry form, as the layout made it for a field and the record loader
// filled it: the control's group and element, its caption, its top, and what it shows. The
// window makes its widgets from these; validation reads the widgets back.
struct ControleSaisie
{
    int16_t TypeChamp = 0;     // data type 2 to 9; 0 for a field that got no control
    int16_t IndexControle = 0; // element of the control's group (textModele, ComboModele, ...)
    int16_t IndexLegende = 0;  // element of LabelTexte or LabelCombo; 0 for a check box
    QString Legende;           // the criterion's name: the caption, or the check box's own text
    int32_t Haut = 0;          // top in the frame, twips
    QString Tag;               // drop-down lists: NumChamp + "c"; choice buttons: the value
    QString Texte;             // text box: its text; choice button: its caption
    QStringList Elements;      // drop-down and relation items; relation-list lines
    QList<int32_t> Donnees;    // Relation: the target row's num of each item
    int Selection = -1;        // drop-down lists: the selected item, -1 for none
    bool Coche = false;        // Oui/Non
    bool PlusieursLignes = false; // Texte presented as a text area: an element of ZoneModele
};
