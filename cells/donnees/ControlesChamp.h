#pragma once

#include "cells/donnees/ContexteFormulaire.h"

#include <QString>

class ChampFormulaire;

// The controls that the search and input forms write after a field's label; each piece starts
// by closing the label and its cell. The lists end with the caller's closing tag.
class ControlesChamp
{
public:
    explicit ControlesChamp(const ContexteFormulaire& contexte) : m_contexte(contexte) {}

    QString ZoneTexte(const ChampFormulaire& champ) const;
    QString ZoneMultiligne(const ChampFormulaire& champ) const;
    // A box whose value is "1" when ticked.
    QString CaseACocher(const ChampFormulaire& champ) const;
    QString Fichier(const ChampFormulaire& champ) const;
    // The opening of a drop-down list, its tag ended by `fin`.
    QString DebutListe(const ChampFormulaire& champ, const QString& fin) const;
    // The opening of a list box of the field's size.
    QString DebutListeSimple(const ChampFormulaire& champ) const;
    // The opening of the table that holds radio buttons.
    QString DebutRadios() const;
    // The field's allowed values, in the order the database gives them: as options, as radio rows.
    QString OptionsValeurs(const ChampFormulaire& champ) const;
    QString RadiosValeurs(const ChampFormulaire& champ) const;

private:
    const ContexteFormulaire& m_contexte;
};
