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

private:
    QList<ChampTexte> m_champs;
};
