/*
 * Serves the kind captions from one shared list and creates a field's value list only when
 * something first asks for it.
 */
#include "cells/formulaire/Champ.h"

#include "cells/formulaire/ColValeur.h"

Champ::Champ() = default;
Champ::~Champ() = default;

const QStringList& Champ::NomsTypes()
{
    // A caption's place is its TypeChamp code, so the order must follow the Type enum.
    static const QStringList noms{QStringLiteral("Champ de saisie"), QStringLiteral("Zone de commentaires"),
                                  QStringLiteral("Liste de choix"),  QStringLiteral("Cases à cocher"),
                                  QStringLiteral("Oui/Non"),         QStringLiteral("E-mail"),
                                  QStringLiteral("Fichier")};
    return noms;
}

::ColValeur& Champ::ColValeur()
{
    if (!m_valeurs)
        m_valeurs = std::make_shared<::ColValeur>();
    return *m_valeurs;
}

std::shared_ptr<::ColValeur> Champ::ColValeurPartagee()
{
    // Called for its side effect: the pointer returned below is then never null.
    ColValeur();
    return m_valeurs;
}

void Champ::SetColValeur(std::shared_ptr<::ColValeur> valeurs)
{
    m_valeurs = std::move(valeurs);
}
