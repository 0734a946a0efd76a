/*
 * Keeps the folders of a free code, finds them by scanning for their number and works out new
 * numbers. Add raises a suffix mark that Remove leaves alone and Clear resets, and NouveauNumero
 * counts on from it. SousRepertoires follows the parent links downwards.
 */
#include "cells/codelibre/ListRep.h"

#include <algorithm>
#include <memory>

RepertoireFichier& ListRep::Add(const QString& numrep, const QString& nomrep, const QString& parent,
                                int32_t numobjetlibre, const QString& sKey)
{
    auto rep = std::make_unique<RepertoireFichier>();
    rep->numrep = numrep;
    rep->nomrep = nomrep;
    rep->parent = parent;
    rep->numobjetlibre = numobjetlibre;
    // Once 5_3 has been added and removed, the mark is still 3 and NouveauNumero(5) gives 5_4.
    m_plusGrandSuffixe = std::max(m_plusGrandSuffixe, RepertoireFichier::Suffixe(numrep));
    return Ajouter(std::move(rep), sKey);
}

void ListRep::Clear()
{
    CollectionPointeurs<RepertoireFichier>::Clear();
    m_plusGrandSuffixe = 1;
}

RepertoireFichier* ListRep::Trouver(const QString& numrep)
{
    const int position = Position(numrep);
    return position > 0 ? &Item(position) : nullptr;
}

const RepertoireFichier* ListRep::Trouver(const QString& numrep) const
{
    const int position = Position(numrep);
    return position > 0 ? &Item(position) : nullptr;
}

int ListRep::Position(const QString& numrep) const
{
    if (numrep.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i)
        if (Item(i).numrep == numrep)
            return i;
    return 0;
}

QString ListRep::NouveauNumero(int32_t numobjlibre) const
{
    int32_t plusGrand = m_plusGrandSuffixe;
    // numrep is a public field, so a number changed after Add is seen only by this scan.
    for (const RepertoireFichier& rep : *this)
        plusGrand = std::max(plusGrand, RepertoireFichier::Suffixe(rep.numrep));
    return QString::number(numobjlibre) + QLatin1Char('_') + QString::number(plusGrand + 1);
}

QList<QString> ListRep::SousRepertoires(const QString& numrep) const
{
    QList<QString> trouves;
    QList<QString> aVoir{numrep};
    while (!aVoir.isEmpty()) {
        const QString courant = aVoir.takeFirst();
        for (const RepertoireFichier& rep : *this) {
            // Skipping numbers already found, and numrep itself, ends the walk even when parents
            // form a loop. With 5_3 under 5_2 and 5_4 under 5_3, asking for 5_2 gives 5_3, then
            // 5_4.
            if (rep.EstRacine() || rep.parent != courant || rep.numrep == numrep || trouves.contains(rep.numrep))
                continue;
            trouves.append(rep.numrep);
            aVoir.append(rep.numrep);
        }
    }
    return trouves;
}
