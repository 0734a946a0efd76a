#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// A schema script read into its statements. The script is plain Windows-1252 text: the first line
// is the schema version; then table, index, reference and view blocks and removals, recognised by
// the beginning of the lower-cased line. Lines that match nothing are skipped; the end of the file
// closes an open block, which is then built from what was read. Reading never fails on the text
// itself: whether a statement makes sense is for the one who builds it.
class ScriptSchema
{
public:
    // One "begin column" block, with its settings as written.
    struct Colonne {
        QString Nom;
        QString Table;
        QString NomParametre; // "name": accepted, no effect
        QString Libelle;      // "label": accepted, no effect
        QString TypeDonnee;   // "datatype", as written
        int32_t Longueur = 0;
        bool Obligatoire = false;
        QString ValeurMin;
        QString ValeurMax;
        QString ListeValeurs;
        QString RegleServeur;
        QString ValeurDefaut;
        QString Format;       // accepted, no effect
        int32_t Ordinal = 0;  // the column's place in its block unless the script gives a number
        int Ligne = 0;        // the "begin column" line

        // True when the script gives any piece of a validation rule.
        bool AUneRegle() const;
    };

    struct ChampIndex {
        QString Nom;
        bool Descendant = false;
    };

    struct Index {
        QString Nom;
        QString Table;
        bool Unique = false;
        bool Cluster = false;
        bool Primaire = false;
        bool Etrangere = false;
        QList<ChampIndex> Champs;
    };

    struct Jointure {
        QString ColonnePrimaire;
        QString ColonneEtrangere;
    };

    struct Relation {
        QString Nom;
        QString TablePrimaire;
        QString TableEtrangere;
        bool CascadeMiseAJour = false;
        bool CascadeSuppression = false;
        QList<Jointure> Jointures;
    };

    enum class Genre { SupprimerTable, Table, SupprimerIndex, Index, Relation, SupprimerVue, Vue };

    // One statement; only the members of its kind are filled.
    struct Instruction {
        Genre Type = Genre::Table;
        int Ligne = 0;            // the line that begins it, the version line being line 1
        QString Nom;              // table, index, relation or view name
        QString Table;            // the table of a removed index
        QList<Colonne> Colonnes;  // table block
        Index BlocIndex;          // index block
        Relation BlocRelation;    // reference block
        QString TexteVue;         // view block
    };

    QString Version; // the first line, as stored
    QList<Instruction> Instructions;

    // Reads a script file (Windows-1252). A missing file raises Erreur 53.
    static ScriptSchema Lire(const QString& chemin);
    static ScriptSchema Analyser(const QStringList& lignes);
};
