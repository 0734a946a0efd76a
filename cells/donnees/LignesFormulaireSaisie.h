#pragma once

#include "cells/donnees/ContexteFormulaire.h"

#include <QString>

class ChampFormulaire;

// The rows of one table's block in the record input form: one row per field marked for the
// input, its label and its control. On the site the rows stand behind the visitor's right to add
// records to the table; a visitor without it reads that he may not, and the page's button is
// taken away ($boolboutonvalid false). A file field makes the form post its data as multipart.
class LignesFormulaireSaisie
{
public:
    explicit LignesFormulaireSaisie(const ContexteFormulaire& contexte) : m_contexte(contexte) {}
    QString Lignes() const;

private:
    QString ligne(const ChampFormulaire& champ) const;
    const ContexteFormulaire& m_contexte;
};
