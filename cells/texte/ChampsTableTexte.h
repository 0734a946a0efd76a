#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

class Connexion;

// One field of a designed data table as a bound text shows it.
struct ChampTexte {
    int32_t numchamp = -1;
    int32_t numcritere = -1;
    QString colonne; // codecritereSQL: the column of the physical table
    int16_t type = 0; // NumTypeData
    QVariant numdatapres; // the field whose value labels a file link; Null when none is set
};

// The table and column a relation field shows.
struct RelationChamp {
    bool trouvee = false;
    int32_t table = -1;
    QString colonne;
};

// What a relation-list field lists: the records of `table` whose `colonneRetour` holds the
// master's number, each shown by text `modele`.
struct ListeChamp {
    bool trouvee = false;
    int32_t table = -1;
    QString colonneRetour;
    int32_t modele = -1;
    bool modifier = false;
    bool supprimer = false;
    int32_t styleLien = -1;
};

// The fields of designed table `numtab` that have a criterion, in the order the database gives
// them, found by column name without regard to case. Read once: the texts' fills and scripts
// look them up many times.
class ChampsTableTexte
{
public:
    ChampsTableTexte(Connexion* con, int32_t numtab);

    const QList<ChampTexte>& Champs() const { return m_champs; }
    // The field of that column, or null.
    const ChampTexte* Trouver(const QString& colonne) const;
    // The column of field `numchamp` of any table, empty when no such field has a criterion.
    static QString ColonneDuChamp(Connexion* con, const QVariant& numchamp);
    // The field of criterion `numcritere` in table `numtab`, -1 when none.
    static int32_t NumChamp(Connexion* con, int32_t numcritere, int32_t numtab);
    // The first Relation row of field `numchamp`, with its arrival field's column.
    static RelationChamp Relation(Connexion* con, int32_t numchamp);
    // The first ListeDe row of field `numchamp`, with its arrival field's column.
    static ListeChamp Liste(Connexion* con, int32_t numchamp);

private:
    QList<ChampTexte> m_champs;
};
