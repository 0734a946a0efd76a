#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <cstdint>

class Connexion;

// The studio's users, their groups and the categories granted to each group, as the options
// dialog manages them, on the connection given (its changes belong to that connection's open
// transaction). The rules kept: the last administrators' group can be neither deleted (while
// other groups exist) nor made ordinary, the last user of an administrators' group cannot be
// deleted, an administrators' group holds a right on every category, and a group keeps at least
// one right. Refusals and questions go through the message service. Passwords are stored as
// Argon2id hashes.
class GestionUtilisateurs
{
public:
    struct Utilisateur {
        int32_t numero = 0;
        QString nom;
    };
    struct Groupe {
        int32_t numero = 0;
        QString nom;
        bool admin = false;
        QList<Utilisateur> utilisateurs;
    };
    struct Categorie {
        int32_t numero = 0;
        QString libelle;
    };

    enum class Suppression {
        Supprime, // the group is gone
        DernierSupprime, // it was the only group: the project has none left
        Refuse, // the last administrators' group
        Annule, // the user answered No
    };

    explicit GestionUtilisateurs(Connexion& con) : m_con(con) {}

    // Every group in table order, each with its users in table order.
    QList<Groupe> Groupes();
    bool EstAdmin(int32_t groupe);

    // The categories the group may change; an administrators' group is first granted every
    // category it lacks.
    QList<Categorie> CategoriesGroupe(int32_t groupe);

    // Asks for a name ("Création de groupe") and adds an ordinary group with a right on category 0.
    // The new number, or -1 when no name was given.
    int32_t AjouterGroupe();

    // Deletes a user unless the user is the last one of an administrators' group (refused with a
    // message). False when nothing was deleted.
    bool SupprimerUtilisateur(int32_t numUtilisateur, int32_t numGroupe);

    // Deletes a group with its users and rights, after a question.
    Suppression SupprimerGroupe(int32_t numGroupe);

    // Creates, after a question, the administrators' group 1 "Administrateur" with the
    // administrator "Admin", whose password is the setting "Utilisateurs"/"MotDePasseAdministrateur"
    // ("burex" by default), and grants it every category no group holds. False when declined.
    bool CreerGroupeAdmin();
    static QString MotDePasseAdministrateur();

    // Makes a group an administrators' group or an ordinary one (which keeps only its category-0
    // right). The last administrators' group stays one, with a message. Returns the flag as it
    // now is.
    bool ChangerAdmin(int32_t groupe, bool admin);

    // Removes a right of a group that holds `droits` rights; refused, with a message, for the last
    // one. True when removed.
    bool SupprimerCategorie(int32_t groupe, int32_t categorie, int droits);

    // The user dialog's writes: a new user (number: the highest plus 1, 1 for the first) and a
    // new password. Both store the password's hash.
    static int32_t CreerUtilisateur(Connexion& con, int32_t groupe, const QString& nom, const QString& motDePasse);
    static void ChangerMotDePasse(Connexion& con, int32_t numUtilisateur, const QString& motDePasse);
    // The name of a user, empty when there is none of that number.
    static QString NomUtilisateur(Connexion& con, int32_t numUtilisateur);

    // The category chooser: the categories a group has no right on, and the rights it grants.
    static QList<Categorie> CategoriesDisponibles(Connexion& con, int32_t groupe);
    static void AccorderCategories(Connexion& con, int32_t groupe, const QList<int32_t>& categories);

private:
    int compter(const QString& sql, const QVariantList& valeurs = {});
    void supprimerGroupe(int32_t groupe);

    Connexion& m_con;
};
