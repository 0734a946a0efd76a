/*
 * Every method turns its request into SQL on the connection handed to the constructor, except
 * MarquerPages, which works on the project connection passed to it. Nothing is kept between calls:
 * each question reads the tables again and each change goes straight to them. Methods that answer
 * false do so after a reading, before writing anything.
 */
#include "studio/pages/AccesRubrique.h"

#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"

#include <algorithm>

// The query must name its count column Cpte, the name read here; a result without a row counts as
// 0.
int AccesRubrique::compter(const QString& sql, const QVariantList& valeurs)
{
    Recordset rs;
    rs.Open(sql, &m_con, Recordset::LectureSeule, valeurs);
    return rs.Eof() ? 0 : rs.Entier("Cpte", 0);
}

QList<AccesRubrique::Groupe> AccesRubrique::Groupes()
{
    QList<Groupe> groupes;
    {
        // The block ends this recordset before the loop below opens one for each group.
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Groupe"), &m_con);
        for (; !rs.Eof(); rs.MoveNext())
            groupes.append({rs.Entier("numGroupe", 0), rs.Texte("NomGroupe"), {}});
    }
    // Taken by reference, so the members land in the list that is returned.
    for (Groupe& groupe : groupes) {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Utilisateur Where NumGroupe = ?"), &m_con, Recordset::LectureSeule,
                {groupe.numero});
        for (; !rs.Eof(); rs.MoveNext())
            groupe.membres.append({rs.Entier("numUtilisateur", 0), rs.Texte("Nomutilisateur")});
    }
    return groupes;
}

QList<AccesRubrique::Groupe> AccesRubrique::GroupesAutorises(int32_t numCategorie)
{
    QList<Groupe> groupes;
    Recordset rs;
    // The join drops a grant whose group row no longer exists.
    rs.Open(QStringLiteral("Select Groupe.numGroupe, Groupe.NomGroupe from Groupe, GroupeCateg "
                           "where GroupeCateg.numcateg = ? And Groupecateg.numGroupe = Groupe.numGroupe"),
            &m_con, Recordset::LectureSeule, {numCategorie});
    for (; !rs.Eof(); rs.MoveNext())
        groupes.append({rs.Entier("numGroupe", 0), rs.Texte("NomGroupe"), {}});
    return groupes;
}

int32_t AccesRubrique::AjouterGroupe(const QString& nom)
{
    // Groups are numbered from 1, also after rows numbered 0 or below.
    const int32_t numero = std::max(1, ProchainNumero(&m_con, QStringLiteral("groupe"), QStringLiteral("numgroupe")));
    m_con.Execute(QStringLiteral("Insert into Groupe (numGroupe, NomGroupe) values (?, ?)"), {numero, nom});
    return numero;
}

void AccesRubrique::SupprimerGroupe(int32_t numGroupe)
{
    // Rows that refer to the group go before the group itself, so no step leaves members, grants
    // or rights pointing to a group already gone.
    m_con.Execute(QStringLiteral("Delete * from utilisateur where numgroupe = ?"), {numGroupe});
    m_con.Execute(QStringLiteral("Delete * from groupecateg where numgroupe = ?"), {numGroupe});
    m_con.Execute(QStringLiteral("Delete * from DroitTable where numgroupe = ?"), {numGroupe});
    m_con.Execute(QStringLiteral("Delete * from groupe where numgroupe = ?"), {numGroupe});
}

bool AccesRubrique::SupprimerMembre(int32_t numUtilisateur, int32_t numGroupe)
{
    {
        Recordset rs;
        rs.Open(QStringLiteral("Select * from groupe where numgroupe = ?"), &m_con, Recordset::LectureSeule,
                {numGroupe});
        if (rs.Eof())
            return false;
    }
    // The deletion goes by the member's number alone; numGroupe serves only the check above. True
    // therefore tells that the group was there, not that a row was deleted.
    m_con.Execute(QStringLiteral("Delete * from utilisateur where numutilisateur = ?"), {numUtilisateur});
    return true;
}

bool AccesRubrique::Autoriser(int32_t numCategorie, int32_t numGroupe)
{
    // Counting first keeps a category and group pair from being written twice.
    if (compter(QStringLiteral("select count(*) as Cpte from groupecateg where Numcateg = ? and numgroupe = ?"),
                {numCategorie, numGroupe})
        != 0)
        return false;
    m_con.Execute(QStringLiteral("Insert into GroupeCateg (numCateg, numGroupe) values (?, ?)"),
                  {numCategorie, numGroupe});
    return true;
}

void AccesRubrique::Retirer(int32_t numCategorie, int32_t numGroupe)
{
    m_con.Execute(QStringLiteral("Delete * from GroupeCateg where numcateg = ? and numgroupe = ?"),
                  {numCategorie, numGroupe});
}

void AccesRubrique::RetirerTout(int32_t numCategorie)
{
    m_con.Execute(QStringLiteral("Delete * from GroupeCateg where numcateg = ?"), {numCategorie});
}

int AccesRubrique::NombreAutorisations(int32_t numCategorie)
{
    return compter(QStringLiteral("Select count(*) as Cpte from GroupeCateg where numcateg = ?"), {numCategorie});
}

void AccesRubrique::MarquerPages(Connexion& projet, const QString& libelle, bool acces)
{
    const int valeur = acces ? 1 : 0;
    // Must run before the second update, since it compares the old flag with the new one. With
    // acces true, pages holding 0 or null are marked and a page holding 1 is not; after the second
    // update all would hold 1 and none would be marked. Null has its own test because in SQL null
    // <> 1 is not true.
    projet.Execute(QStringLiteral("Update Page set ModifPage = True where TypePage = ? and "
                                  "(AccesPage is null or AccesPage <> ?)"),
                   {libelle, valeur});
    projet.Execute(QStringLiteral("Update Page set AccesPage = ? where TypePage = ?"), {valeur, libelle});
}
