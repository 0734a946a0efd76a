#pragma once

#include "cells/donnees/ContexteFormulaire.h"

#include <QString>
#include <cstdint>
#include <memory>

class Recordset;
class WebLigne;

// One table's block in the modification interface: the table's records, each shown through its
// own line or through the table's model line and followed by the links "Modifier" and
// "Supprimer" to the object's page ProdMod<number>.php (Numtable, NumProd, Action 0 or 1).
//
// On the site the links stand behind the visitor's rights on the table, read for each record
// (every record, his own records, those of his group's members), and the records not deleted
// are cut into pages: page Indice starts at position (Indice - 1) x size + 1, a bar of page links
// above and below. <NBLIGNEPAGES> (the size), <STYLELIENLPAGES> (the bar's class) and
// <FICHCOURANT> (the bar's address) are left for the object's page. Without a model line the
// site shows no record.
// The preview shows up to five records with their own line and five through the model line.
class ListeModifications
{
public:
    explicit ListeModifications(const ContexteFormulaire& contexte);
    QString Lignes() const;

private:
    QString site() const;
    QString apercu() const;
    // The "Modifier" and "Supprimer" links of the current record, each behind the rights.
    QString liensProteges() const;
    QString barrePages() const;
    // The records with a line of their own, each through its line, chosen by the line's number.
    QString aiguillage(const QString& liens) const;
    // The lines of the rows of Produits that match `condition` for the table.
    void produits(Recordset& rs, const QString& condition) const;
    // The table's model line, opened; null when it has none or its line is gone.
    std::unique_ptr<WebLigne> modele() const;

    const ContexteFormulaire& m_contexte;
    QString m_objet; // the object's number, in decimal
    QString m_table; // the table's number, in decimal
};
