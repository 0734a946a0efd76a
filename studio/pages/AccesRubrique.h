#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class Connexion;

// The members of the generated site and the categories they may enter, as the category dialog
// manages them in VezuzIde.mdb: groups (Groupe), their members (Utilisateur, passwords kept by
// the member dialog as hashes), the groups allowed into a category (GroupeCateg) and a group's
// rights on the designed data tables (DroitTable). Each change is written at once on the
// connection given. Values reach the database bound, never spliced into the statement.
class AccesRubrique
{
public:
    struct Membre {
        int32_t numero = 0;
        QString nom;
    };
    struct Groupe {
        int32_t numero = 0;
        QString nom;
        QList<Membre> membres; // empty in the list of allowed groups
    };

    explicit AccesRubrique(Connexion& vezuzIde) : m_con(vezuzIde) {}

    // Every group in table order, each with its members in table order.
    QList<Groupe> Groupes();
    // The groups allowed into the category, without their members.
    QList<Groupe> GroupesAutorises(int32_t numCategorie);

    // A new group named `nom`: its number is the highest one plus 1, 1 for the first. Names
    // need not be unique.
    int32_t AjouterGroupe(const QString& nom);
    // The group goes with its members, its grants on every category and its table rights.
    void SupprimerGroupe(int32_t numGroupe);
    // Deletes the member while its group exists; false when the group is gone (nothing deleted).
    bool SupprimerMembre(int32_t numUtilisateur, int32_t numGroupe);

    // Allows the group into the category; false, with nothing written, when it is already.
    bool Autoriser(int32_t numCategorie, int32_t numGroupe);
    void Retirer(int32_t numCategorie, int32_t numGroupe);
    void RetirerTout(int32_t numCategorie);
    int NombreAutorisations(int32_t numCategorie);

    // On the project database: every page of the category labelled `libelle` goes behind its
    // access page (true) or out of it. The pages whose flag changes are marked to be written
    // again, as the next generation writes only the pages marked.
    static void MarquerPages(Connexion& projet, const QString& libelle, bool acces);

private:
    int compter(const QString& sql, const QVariantList& valeurs);

    Connexion& m_con;
};
