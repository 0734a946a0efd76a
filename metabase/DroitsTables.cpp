/*
 * Reads and changes which groups hold rights on which designed tables, and maintains the groups
 * and their members. Rights rows name their table by the text SchemaConcepteur::NomTable builds
 * from its number, so every query on them goes through that function. Accorder creates a row,
 * Modifier changes its code and Retirer deletes it. No method opens a transaction, so those that
 * run several statements depend on the caller's to keep them together.
 */
#include "metabase/DroitsTables.h"

#include "metabase/SchemaConcepteur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"

#include <QVariantList>
#include <algorithm>

QList<DroitsTables::Groupe> DroitsTables::Groupes(Connexion& con)
{
    QList<Groupe> groupes;
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Groupe"), &con);
    for (; !rs.Eof(); rs.MoveNext())
        groupes.append({rs.Entier("numGroupe", 0), rs.Texte("NomGroupe"), {}});
    rs.Close();
    // The groups are read to the end and their recordset closed first; then one query per group
    // fetches its members.
    for (Groupe& groupe : groupes) {
        Recordset membres;
        membres.Open(QStringLiteral("Select * From Utilisateur Where NumGroupe = ?"), &con, Recordset::LectureSeule,
                     {groupe.numero});
        for (; !membres.Eof(); membres.MoveNext())
            groupe.utilisateurs.append({membres.Entier("numUtilisateur", 0), membres.Texte("Nomutilisateur")});
    }
    return groupes;
}

QList<DroitsTables::Groupe> DroitsTables::GroupesAutorises(Connexion& con, int32_t numTable)
{
    QList<Groupe> groupes;
    Recordset rs;
    // The join drops rights rows whose group no longer exists, while EstAutorise and SansDroits
    // count DroitTable rows alone and would still see them.
    rs.Open(QStringLiteral("Select Groupe.numGroupe, Groupe.NomGroupe from Groupe, DroitTable "
                           "where DroitTable.numGroupe = Groupe.numGroupe and DroitTable.nomtable = ?"),
            &con, Recordset::LectureSeule, {SchemaConcepteur::NomTable(numTable)});
    for (; !rs.Eof(); rs.MoveNext())
        groupes.append({rs.Entier("numGroupe", 0), rs.Texte("NomGroupe"), {}});
    return groupes;
}

bool DroitsTables::EstAutorise(Connexion& con, int32_t numTable, int32_t numGroupe)
{
    return SchemaConcepteur::PremierEntier(
               con, QStringLiteral("select count(*) as Cpte from DroitTable where nomtable = ? and numgroupe = ?"),
               {SchemaConcepteur::NomTable(numTable), numGroupe})
        != 0;
}

bool DroitsTables::SansDroits(Connexion& con, int32_t numTable)
{
    return SchemaConcepteur::PremierEntier(con, QStringLiteral("select count(*) as Cpte from DroitTable where nomtable = ?"),
                                           {SchemaConcepteur::NomTable(numTable)})
        == 0;
}

bool DroitsTables::Accorder(Connexion& con, int32_t numTable, int32_t numGroupe, const QString& code)
{
    // The check before the insert keeps one row per table and group. A group that already has a
    // code keeps it; changing it is the work of Modifier.
    if (code == CodeAnnule || EstAutorise(con, numTable, numGroupe))
        return false;
    con.Execute(QStringLiteral("insert into DroitTable (NomTable, numGroupe, droits) values (?, ?, ?)"),
                {SchemaConcepteur::NomTable(numTable), numGroupe, code});
    return true;
}

void DroitsTables::Retirer(Connexion& con, int32_t numTable, int32_t numGroupe)
{
    // Taking away a table's last row makes SansDroits true, which opens the table to every visitor
    // instead of closing it.
    con.Execute(QStringLiteral("Delete * from DroitTable where nomtable = ? and numgroupe = ?"),
                {SchemaConcepteur::NomTable(numTable), numGroupe});
}

QString DroitsTables::Code(Connexion& con, int32_t numTable, int32_t numGroupe)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from droitTable where nomtable = ? and NumGroupe = ?"), &con,
            Recordset::LectureSeule, {SchemaConcepteur::NomTable(numTable), numGroupe});
    // No row and a Null code differ: the first gives an empty text, meaning no right was granted,
    // the second a granted right that allows nothing yet.
    if (rs.Eof())
        return QString();
    const QVariant droits = rs.Field("droits");
    return droits.isNull() ? CodeInitial : droits.toString();
}

bool DroitsTables::Modifier(Connexion& con, int32_t numTable, int32_t numGroupe, const QString& code)
{
    // The cancel answer is stopped here so that it never overwrites the code in place.
    if (code == CodeAnnule)
        return false;
    return con.Execute(QStringLiteral("Update DroitTable set droits = ? where nomtable = ? and NumGroupe = ?"),
                       {code, SchemaConcepteur::NomTable(numTable), numGroupe})
        > 0;
}

void DroitsTables::RetirerTable(Connexion& con, int32_t numTable)
{
    con.Execute(QStringLiteral("Delete * from DroitTable where nomtable = ?"), {SchemaConcepteur::NomTable(numTable)});
}

int32_t DroitsTables::AjouterGroupe(Connexion& con, const QString& nom)
{
    // Groups are numbered from 1, also after rows numbered 0 or below.
    const int32_t numero = std::max(1, ProchainNumero(&con, QStringLiteral("groupe"), QStringLiteral("numgroupe")));
    con.Execute(QStringLiteral("insert into Groupe (NomGroupe, numGroupe) values (?, ?)"), {nom, numero});
    return numero;
}

void DroitsTables::SupprimerGroupe(Connexion& con, int32_t numGroupe)
{
    // Everything filed under the number must go, because numbers come back: with groups 1 to 5,
    // deleting 5 makes the next new group 5 again, and rows left behind would pass to it.
    con.Execute(QStringLiteral("Delete * from utilisateur where numgroupe = ?"), {numGroupe});
    con.Execute(QStringLiteral("Delete * from groupecateg where numgroupe = ?"), {numGroupe});
    con.Execute(QStringLiteral("Delete * from groupe where numgroupe = ?"), {numGroupe});
    con.Execute(QStringLiteral("Delete * from DroitTable where numgroupe = ?"), {numGroupe});
}

bool DroitsTables::SupprimerUtilisateur(Connexion& con, int32_t numUtilisateur, int32_t numGroupe)
{
    // The group number serves only for this check; the deletion below picks the member by its own
    // number.
    if (SchemaConcepteur::PremierEntier(con, QStringLiteral("Select count(*) as nb from groupe where numgroupe = ?"),
                                        {numGroupe})
        == 0)
        return false;
    con.Execute(QStringLiteral("Delete * from utilisateur where numutilisateur = ?"), {numUtilisateur});
    return true;
}
