/*
 * Builds the program's error objects. The constructor prepares the text for what() once, and
 * Standard looks up the French description for a number and passes it to that constructor.
 */
#include "platform/base/Erreur.h"

// Texte() reads the number and the description while m_what is being initialised, so both must
// stay declared before m_what in the class. Storing the UTF-8 bytes keeps the pointer returned by
// what() valid as long as the object lives.
Erreur::Erreur(long number, const QString& description)
    : m_number(number), m_description(description), m_what(Texte().toUtf8())
{
}

QString Erreur::Texte() const
{
    return QString::number(m_number) + QStringLiteral(": ") + m_description;
}

Erreur Erreur::Standard(Numero numero, const QString& objet)
{
    QString description;
    switch (numero) {
    case ArgumentIncorrect:
        description = QStringLiteral("Argument ou appel de procédure incorrect");
        break;
    case Depassement:
        description = QStringLiteral("Dépassement de capacité");
        break;
    case IndiceHorsLimites:
        description = QStringLiteral("L'indice n'appartient pas à la sélection");
        break;
    case TypeIncompatible:
        description = QStringLiteral("Incompatibilité de type");
        break;
    case ChargementBibliotheque:
        description = QStringLiteral("Erreur de chargement de la bibliothèque");
        break;
    case FichierIntrouvable:
        description = QStringLiteral("Fichier introuvable");
        break;
    case FichierExistant:
        description = QStringLiteral("Ce fichier existe déjà");
        break;
    case CheminIntrouvable:
        description = QStringLiteral("Chemin d'accès introuvable");
        break;
    case UtilisationNull:
        description = QStringLiteral("Utilisation incorrecte de Null");
        break;
    case CleDejaAssociee:
        description = QStringLiteral("Cette clé est déjà associée à un élément de cette collection");
        break;
    case ElementIntrouvable:
        description = QStringLiteral("Élément introuvable dans cette collection");
        break;
    // Numbers without a case above, such as AucunEnregistrement (3021), keep their number but get
    // this general description.
    default:
        description = QStringLiteral("Erreur définie par l'application ou par l'objet");
        break;
    }
    if (!objet.isEmpty())
        description += QStringLiteral(" : ") + objet;
    return Erreur(numero, description);
}
