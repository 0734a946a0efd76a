#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

class Connexion;
class Recordset;

// One designed field as the data-table object's PHP pages handle it: the column it fills, the
// name its form control posts under, and what the server checks of the posted value.
struct ChampServeur {
    int32_t numchamp = -1;
    int32_t numtable = -1;
    QString code;    // CodeCritereSQL: the column
    QString libelle; // CodeCritere: the label shown to visitors
    int16_t type = 0;
    int16_t presentation = 0; // Null reads as 0
    int32_t taille = 25;
    int16_t usage = 2; // checkchamp
    bool requis = false;
    int32_t controle = -1; // TypeControle row of the mask, -1 none

    // The posted name: the table number and the code folded of its accents.
    QString Nom() const;
    // The column in the site's SQL, between backticks.
    QString Colonne() const;
    // PHP expressions: the name as a literal, and the posted value read by name.
    QString NomPhp() const;
    QString RequetePhp() const;
    bool EstFichier() const;

    // The fields of a table joined to their criteria, those `condition` keeps (it follows "and"
    // and may end with an order), in the order the query gives them.
    static QList<ChampServeur> Lire(const QString& condition, Connexion* con, const QVariantList& valeurs);
    // A row of the query Lire makes.
    static ChampServeur DeLigne(const Recordset& rs);
};
