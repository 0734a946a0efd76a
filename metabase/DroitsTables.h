#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class Connexion;

// The generated site's member groups, their members and the rights of each group on the designed
// tables, all in the VezuzIde database, on the connection given (the changes belong to its open
// transaction). A right is one DroitTable row per table ("Table" + NumTable) and group holding a
// three-character code: creation ("1" or "0"), then modification and deletion, each "0" none,
// "1" every record, "2" the member's own records, "3" the records of the member's group.
class DroitsTables
{
public:
    // Where a grant starts from, and the rights dialog's answer when cancelled (never stored).
    static inline const QString CodeInitial = QStringLiteral("000");
    static inline const QString CodeAnnule = QStringLiteral("-1-1-1");

    struct Utilisateur {
        int32_t numero = 0;
        QString nom;
    };
    struct Groupe {
        int32_t numero = 0;
        QString nom;
        QList<Utilisateur> utilisateurs;
    };


    // Every group in table order, each with its members in table order.
    static QList<Groupe> Groupes(Connexion& con);
    // The groups holding a right on the table, as the join reads them (no members).
    static QList<Groupe> GroupesAutorises(Connexion& con, int32_t numTable);

    // Gives the group the code on the table. Refused (false, nothing written) when the group
    // already holds a row on it or the code is the cancel answer.
    static bool Accorder(Connexion& con, int32_t numTable, int32_t numGroupe, const QString& code);
    static bool EstAutorise(Connexion& con, int32_t numTable, int32_t numGroupe);
    // Whether the table holds no right at all: the site then lets every visitor create, change
    // and delete its records.
    static bool SansDroits(Connexion& con, int32_t numTable);
    static void Retirer(Connexion& con, int32_t numTable, int32_t numGroupe);
    // The group's code on the table, "000" for a Null one; empty when the group holds no row.
    static QString Code(Connexion& con, int32_t numTable, int32_t numGroupe);
    // Stores a new code in the group's row; false, nothing written, for the cancel answer or
    // when the row is gone.
    static bool Modifier(Connexion& con, int32_t numTable, int32_t numGroupe, const QString& code);
    // Every group's rights on the table, when the table itself goes.
    static void RetirerTable(Connexion& con, int32_t numTable);

    // A new group named `nom` (names may repeat); its number is the highest plus 1, 1 for the
    // first. Returns the number.
    static int32_t AjouterGroupe(Connexion& con, const QString& nom);
    // The group with its members, its categories and its rights on every table.
    static void SupprimerGroupe(Connexion& con, int32_t numGroupe);
    // Deletes the member of the group; nothing, and false, when the group row is gone.
    static bool SupprimerUtilisateur(Connexion& con, int32_t numUtilisateur, int32_t numGroupe);
};
