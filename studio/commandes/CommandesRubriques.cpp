/*
 * Keeps the records that go with a site category: its access rights by group, its home page and
 * the generation marks. Rights are rows of GroupeCateg pairing a category with a group, written by
 * DroitsAdministrateurs, removed by SupprimerDroits and read through the user's group by
 * CategoriesPermises. The functions share no state but the database, and rights are keyed by
 * category number, which NumeroCategorie finds from a label.
 */
#include "studio/commandes/CommandesRubriques.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/pages/webpage.h"

#include <QVector>

void CommandesRubriques::DroitsAdministrateurs(Connexion& con)
{
    // Both lists are read in full and their recordsets closed before the first insert.
    QVector<int32_t> groupes, categories;
    {
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Groupe where AdminGroupe=True"), &con);
        for (; !rs.Eof(); rs.MoveNext())
            groupes << rs.Entier("NumGroupe", 0);
    }
    if (groupes.isEmpty())
        return;
    {
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Categorie"), &con);
        for (; !rs.Eof(); rs.MoveNext())
            categories << rs.Entier("NumCategorie", 0);
    }
    for (int32_t groupe : groupes) {
        for (int32_t categorie : categories) {
            Recordset droit;
            // Each pair is looked up before it is inserted, so a repeated call adds only missing
            // rights: 2 groups and 5 categories make 10 lookups and at most 10 inserts.
            droit.Open(QStringLiteral("select * from GroupeCateg where NumCateg = ? and NumGroupe = ?"), &con,
                       Recordset::LectureSeule, {categorie, groupe});
            if (droit.Eof())
                con.Execute(QStringLiteral("insert into GroupeCateg (numCateg, numGroupe) values (?, ?)"), {categorie, groupe});
        }
    }
}

bool CommandesRubriques::CreerPageAccueil(Connexion& con, webpage& page, const QString& libelle)
{
    {
        Recordset rs;
        // The "$" name is what marks a home page, so an existing one stops the creation before
        // anything is written.
        rs.Open(QStringLiteral("Select * from page where nompage = ?"), &con, Recordset::LectureSeule,
                {QString(QStringLiteral("$") + libelle)});
        if (!rs.Eof())
            return false;
    }
    page.Initialiser(libelle, &con, false, -1, QStringLiteral("Standard"));
    page.SpecifiquePage = QStringLiteral("Standard");
    page.NomPage = QStringLiteral("$") + libelle;
    page.VisibleMenuPage = false;
    bool bouton = true;
    page.Enregistrer(bouton);
    return true;
}

void CommandesRubriques::SupprimerDroits(Connexion& con, int32_t numCategorie)
{
    con.Execute(QStringLiteral("delete from GroupeCateg where numCateg = ?"), {numCategorie});
}

int32_t CommandesRubriques::NumeroCategorie(Connexion& con, const QString& libelle)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from categorie where libellecategorie = ?"), &con, Recordset::LectureSeule, {libelle});
    // -1 stands for an unknown label.
    return rs.Eof() ? -1 : rs.Entier("NumCategorie", -1);
}

void CommandesRubriques::MarquerToutesPages(Connexion& con)
{
    con.Execute(QStringLiteral("Update Page set Modifpage = true"));
}

QStringList CommandesRubriques::CategoriesPermises(Connexion& con, int32_t numUtilisateur)
{
    QStringList libelles;
    Recordset rs;
    // Goes from the user to his group, then to the group's rights and their categories. An unknown
    // user, or a group without rights, gives an empty list.
    rs.Open(QStringLiteral("SELECT Categorie.LibelleCategorie FROM (Categorie INNER JOIN GroupeCateg ON "
                           "Categorie.NumCategorie = GroupeCateg.NumCateg) INNER JOIN Utilisateur ON "
                           "GroupeCateg.NumGroupe = Utilisateur.NumGroupe WHERE Utilisateur.numutilisateur = ?"),
            &con, Recordset::LectureSeule, {numUtilisateur});
    for (; !rs.Eof(); rs.MoveNext())
        libelles << rs.Texte("LibelleCategorie");
    return libelles;
}
