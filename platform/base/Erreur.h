#pragma once

#include <QString>
#include <exception>

// The one error type of the program: a number and a description, as Basic's error object.
// Routines that catch every error catch it at their boundary; others let it pass to the caller.
class Erreur : public std::exception
{
public:
    // Numbers that callers test.
    enum Numero : long {
        ArgumentIncorrect = 5,
        Depassement = 6,
        IndiceHorsLimites = 9,
        TypeIncompatible = 13,
        ChargementBibliotheque = 48,
        FichierIntrouvable = 53,
        FichierExistant = 58,
        CheminIntrouvable = 76,
        UtilisationNull = 94,
        CleDejaAssociee = 457,
        AucunEnregistrement = 3021,
        ChampTropPetit = 3163,
        BaseExistante = 3204,
        ElementIntrouvable = 3265,
    };

    Erreur(long number, const QString& description);

    long Number() const { return m_number; }
    const QString& Description() const { return m_description; }

    // "number: description", the form in which errors are shown.
    QString Texte() const;

    const char* what() const noexcept override { return m_what.constData(); }

    // An error of Basic itself with its usual French description; `objet` (the path or the name
    // concerned) follows it where given: "Fichier introuvable : /a/b.txt".
    static Erreur Standard(Numero numero, const QString& objet = QString());

private:
    long m_number;
    QString m_description;
    QByteArray m_what;
};
