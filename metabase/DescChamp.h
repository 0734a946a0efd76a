#pragma once

#include <QString>
#include <cstdint>

// What the record-entry window keeps of one entry field: which element of which control group
// shows it, its column in the physical table and the check of its value. An entry that no field
// filled keeps these empty values.
struct DescChamp
{
    int16_t IndexControle = 0; // element of the group that TypeChamp selects
    int16_t TypeChamp = 0;     // data type 2 to 9; 0 for a field that got no control
    QString CodeSQL;           // the field's column in Table<NumTable>
    QString Masque;            // Texte: its input mask; Fichier autre: its file patterns
    int16_t NumChamp = 0;      // the field's row of Champs
    QString Libelle;           // the field's criterion as the form names it
    bool Requis = false;       // "Champ obligatoire": the record is refused without a value
    bool PlusieursLignes = false; // Texte presented as a text area (ZoneModele, not textModele)
};
