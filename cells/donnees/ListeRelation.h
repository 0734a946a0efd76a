#pragma once

#include "cells/donnees/ContexteFormulaire.h"

#include <QString>
#include <cstdint>

class ChampFormulaire;

// The entries of a relation field's list in the search and input forms: the records of the
// related table, each offered by its number and shown by the related field's value. The site's
// page reads them at each request (records neither the template nor deleted, in the order of the
// shown value, those without one left out); the preview reads every record of the project now.
class ListeRelation
{
public:
    enum Entree {
        Option,             // an option of a list
        OptionPreselection, // the same, selected when the session holds the record for its table
        Radio,              // a radio button row named as the field
    };

    // Reads the relation that starts from the field: its first row gives the related table and
    // the shown column.
    ListeRelation(const ContexteFormulaire& contexte, const ChampFormulaire& champ);

    // Nothing when the field has no relation.
    QString Entrees(Entree entree) const;

    bool Existe() const { return m_existe; }
    int32_t TableArrivee() const { return m_table; }
    const QString& Colonne() const { return m_colonne; }

private:
    QString entreesPhp(Entree entree) const;
    QString entreesApercu(Entree entree) const;

    const ContexteFormulaire& m_contexte;
    QString m_nom; // the field's input name, as the page holds it
    bool m_existe = false;
    int32_t m_table = 0;
    QString m_colonne;
};
