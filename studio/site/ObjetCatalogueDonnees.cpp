/*
 * Makes a catalogue's data-table object: initialised first, then named and saved, with the number
 * from Initialiser returned to the caller.
 */
#include "studio/site/ObjetCatalogueDonnees.h"

#include "cells/donnees/webConfigObjet.h"

int32_t ObjetCatalogueDonnees::Creer(int32_t numObjet, Connexion* con, Connexion* conVezuzIde, const QString& type,
                                     const QString& nom)
{
    webConfigObjet objet;
    const int32_t numero = objet.Initialiser(numObjet, con, conVezuzIde, type);
    objet.NomConfigObjet = nom;
    objet.Enregistrer();
    return numero;
}
