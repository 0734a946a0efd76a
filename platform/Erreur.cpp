/*
 * Pairs an error number with its French description. The named functions build the usual errors,
 * so that callers need not repeat number and wording, and the constructor prepares the full text
 * once, as UTF-8 bytes.
 */
#include "Erreur.h"

// m_what is computed by Texte from the two other members, so both must stay declared before it in
// the class.
Erreur::Erreur(long number, const QString& description)
    : m_number(number), m_description(description), m_what(Texte().toUtf8())
{
}

QString Erreur::Texte() const
{
    return QString::number(m_number) + QStringLiteral(": ") + m_description;
}

Erreur Erreur::Overflow()
{
    return Erreur(Depassement, QStringLiteral("Dépassement de capacité"));
}

Erreur Erreur::SubscriptOutOfRange()
{
    return Erreur(IndiceHorsLimites, QStringLiteral("L'indice n'appartient pas à la sélection"));
}

Erreur Erreur::TypeMismatch()
{
    return Erreur(TypeIncompatible, QStringLiteral("Incompatibilité de type"));
}

Erreur Erreur::InvalidArgument()
{
    return Erreur(ArgumentIncorrect, QStringLiteral("Argument ou appel de procédure incorrect"));
}

Erreur Erreur::FileNotFound(const QString& path)
{
    return Erreur(FichierIntrouvable, QStringLiteral("Fichier introuvable : %1").arg(path));
}

Erreur Erreur::PathNotFound(const QString& path)
{
    return Erreur(CheminIntrouvable, QStringLiteral("Chemin d'accès introuvable : %1").arg(path));
}

Erreur Erreur::ItemNotFound(const QString& name)
{
    return Erreur(ElementIntrouvable,
                  QStringLiteral("Élément introuvable dans cette collection : %1").arg(name));
}
