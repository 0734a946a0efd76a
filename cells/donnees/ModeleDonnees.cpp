/*
 * Holds a template text from the VezuzIde folder: Trouve checks that the file exists and tells the
 * user if not, Lire loads it, and Remplacer fills in every occurrence of a marker. Lire must come
 * first, since it overwrites earlier replacements.
 */
#include "cells/donnees/ModeleDonnees.h"

#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextesEnMemoire.h"
#include "platform/messages/MessageService.h"
#include "style/WebStyle.h"

ModeleDonnees::ModeleDonnees(const QString& nom)
    : m_chemin(Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("VezuzIde/") + nom))
{
}

bool ModeleDonnees::Trouve(const QString& messageAbsent) const
{
    if (Chemin::FichierExiste(m_chemin))
        return true;
    MsgBox(messageAbsent, vbExclamation, QStringLiteral("Fichier absent"));
    return false;
}

void ModeleDonnees::Lire()
{
    m_texte = TextesEnMemoire::Lire(m_chemin);
}

void ModeleDonnees::Remplacer(const QString& marqueur, const QString& valeur)
{
    m_texte.replace(marqueur, valeur);
}

QString ModeleDonnees::Couleur(int32_t couleur)
{
    // -1 means no colour and gives an empty string.
    return couleur == -1 ? QString() : WebStyle::ColorToHexa(couleur);
}
