#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

class ChampFormulaire;
class webConfigObjet;

// What the rows of one table's block in the data-table object's forms are written with: the
// object, the mode (the site's page or the studio's preview), the table and the labels' style.
struct ContexteFormulaire {
    webConfigObjet& objet;
    bool PourExport = false;
    int32_t numtable = 0;
    QString classe; // the labels' style class in the site's page
    // The values of the table's list fields, by field number, read once per table.
    QHash<int32_t, QStringList> valeurs;

    // A field's label: the font of the labels' style and the field's label.
    QString Etiquette(const ChampFormulaire& champ) const;
    // A text of the design (label, list value) as the page holds it: the preview shows it as
    // stored, the site's page escaped, as it is PHP.
    QString Texte(const QString& texte) const;
    // The field's input name, as the page holds it.
    QString Nom(const ChampFormulaire& champ) const;
};
