#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class Connexion;
class OrvaneUser;

// The login dialog of a project opening: shows itself once for the user (erreur non-zero: the
// previous attempt failed) and leaves the outcome in it (OrvaneUser::Identifier). The studio
// installs frmVerifUser.
class DialogueIdentification : public Raccord<DialogueIdentification>
{
public:
    virtual ~DialogueIdentification() = default;
    virtual void Ouvrir(OrvaneUser& user, int32_t erreur) = 0;
};

// Who works on the open project and what the person may change: the categories granted to the
// user's group (by label) and the administrator flag. One per opened project.
class OrvaneUser
{
public:
    // Special user numbers.
    static constexpr int32_t NonIdentifie = -1;
    static constexpr int32_t Annule = -2;
    static constexpr int32_t Invite = 0;
    static constexpr int32_t AdministrateurIntegre = 1;

    bool Administrateur = false;
    std::optional<QStringList> CollectionCateg; // none until Ouvrir or TouteCateg fills it
    Connexion* ConnectionUser = nullptr; // not owned: the project connection
    QString NomUser;
    int32_t numUSER = 0;

    // An administrator allowed in every category, for a project without users.
    void TouteCateg();
    // Keeps the connection; true when the project has at least one user.
    bool VerifUser(Connexion& con);
    // True for an administrator, or when the label is one of the granted categories (exactly,
    // with case).
    bool VerifCateg(const QString& chaineVerif) const;

    // Checks a name and a password against the project's users: the rows of that name (as the
    // database compares names) whose group is granted at least one existing category; the first
    // whose stored access code matches the password gives the user. Access codes are Argon2id
    // hashes; a code kept in clear by an older project is compared exactly and, when it matches,
    // replaced by its hash. No match: numUSER becomes -1. A missing column shows the database
    // format message; any other database failure leaves numUSER as it was.
    void Ouvrir(const QString& nom, const QString& CodeAcces, Connexion* con);

    // What the login dialog's answer makes of the user: a guest when the box is ticked (whatever
    // closed the dialog), the built-in administrator for its name and password, else the
    // project's users, unless the dialog was cancelled (numUSER -2).
    void Identifier(bool invite, const QString& nom, const QString& passe);

    // The login of a project opening, on the project connection: without users an administrator
    // in every category; otherwise the dialog until it gives a user, the guest or a cancel. False
    // when cancelled (the studio then quits); with no dialog installed a project with users counts
    // as cancelled.
    bool Identification(Connexion& con);

    // The built-in administrator login, from the settings "Utilisateurs"/"NomIntegre" and
    // "MotDePasseIntegre" (a clear text, or an Argon2id hash); by default "orvane" and "vigor71".
    static bool EstConnexionIntegree(const QString& nom, const QString& passe);
    // True when an access code is a stored hash rather than a password kept in clear.
    static bool EstEmpreinte(const QString& codeAcces);
    // The check of a typed password against a stored access code, hash or clear.
    static bool VerifierCode(const QString& passe, const QString& codeAcces);
};
