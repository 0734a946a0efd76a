/*
 * Reads the records of a designed table for display, takes a comparable copy of them, and keeps
 * Produits in step with them. In Produits a record's row holds its num in NumTable and the
 * physical table's name in NomTable; the row with NumTable -1 stands for the table itself and
 * carries its page. Charger, Empreinte and Lier first check that the physical table exists, while
 * Supprimer expects it to.
 */
#include "metabase/EnregistrementsTable.h"

#include "cells/TablesDonnees.h"
#include "metabase/EnregistrementSaisie.h"
#include "metabase/SchemaConcepteur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

namespace {

struct Colonne {
    QString nom; // the column of the physical table
    int16_t type = 0;
};

// Both "1" and "-1" read as yes; any other text, the empty one included, reads as no.
QString valeurMontree(const QString& texte, int16_t type)
{
    if (type == TablesDonnees::OuiNon)
        return texte == QLatin1String("1") || texte == QLatin1String("-1") ? QStringLiteral("Oui") : QStringLiteral("Non");
    return texte;
}

} // namespace

// The members are emptied first, so an object can be loaded again, and an unknown table number
// leaves them empty.
void EnregistrementsTable::Charger(Connexion& con, int32_t numTable)
{
    NomTable.clear();
    Colonnes.clear();
    Enregistrements.clear();
    {
        Recordset table;
        table.Open(QStringLiteral("Select CodeTable from [Table] where NumTable = ?"), &con, Recordset::LectureSeule,
                   {numTable});
        if (table.Eof())
            return;
        NomTable = table.Texte("CodeTable");
    }
    const QString physique = SchemaConcepteur::NomTable(numTable);
    const bool appliquee = con.EstTable(physique);
    const QStringList presentes = appliquee ? con.Colonnes(physique) : QStringList();

    QVector<Colonne> colonnes;
    Recordset champs;
    // The join drops a field whose NumCritere has no row in Critere.
    champs.Open(QStringLiteral("Select Critere.CodeCritere, Critere.CodeCritereSQL, Champs.NumTypeData from Champs, "
                               "Critere where Champs.NumCritere = Critere.NumCritere and Champs.NumTable = ? "
                               "and Champs.NumTypeData <> ? order by Champs.Position, Champs.NumChamp"),
                &con, Recordset::LectureSeule, {numTable, int(TablesDonnees::ListeDeRelation)});
    for (; !champs.Eof() && colonnes.size() < ColonnesMontrees; champs.MoveNext()) {
        Colonnes << champs.Texte("CodeCritere");
        const QString nom = champs.Texte("CodeCritereSQL");
        // A field without a column yet keeps its place under an empty name. Its values then read
        // as empty texts, and each record's values stay aligned with Colonnes.
        colonnes.append({presentes.contains(nom, Qt::CaseInsensitive) ? nom : QString(),
                         int16_t(champs.Entier("NumTypeData", 0))});
    }
    // The captions are already filled at this point, so a design not applied yet still shows its
    // columns.
    if (!appliquee)
        return;

    Recordset rs;
    rs.Open(QStringLiteral("Select * from %1 order by num").arg(EnregistrementSaisie::TablePhysique(numTable)), &con);
    for (; !rs.Eof(); rs.MoveNext()) {
        Enregistrement e;
        e.num = rs.Entier("num", 0);
        for (const Colonne& c : std::as_const(colonnes))
            e.valeurs << (c.nom.isEmpty() ? QString() : valeurMontree(rs.Texte(c.nom), c.type));
        Enregistrements.append(e);
    }
}

QStringList EnregistrementsTable::Empreinte(Connexion& con, int32_t numTable)
{
    QStringList lignes;
    if (!con.EstTable(SchemaConcepteur::NomTable(numTable)))
        return lignes;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from %1 order by num").arg(EnregistrementSaisie::TablePhysique(numTable)), &con);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valeurs;
        for (int i = 0; i < rs.FieldCount(); ++i)
            valeurs << rs.Field(i).toString();
        // The separator is a control character, so that values "ab", "c" and "a", "bc" give
        // different lines. Ordering by num lets two copies be compared line by line.
        lignes << valeurs.join(QChar(u'\x1f'));
    }
    return lignes;
}

void EnregistrementsTable::Lier(Connexion& con, int32_t numTable)
{
    const QString nom = SchemaConcepteur::NomTable(numTable);
    if (!con.EstTable(nom))
        return;
    int32_t page = -1;
    {
        Recordset catalogue;
        catalogue.Open(QStringLiteral("Select NumPage from Produits where NumTable = -1 and NomTable = ?"), &con,
                       Recordset::LectureSeule, {nom});
        if (!catalogue.Eof())
            page = catalogue.Entier("NumPage", -1);
    }
    // Records already named in Produits are left out, so a second call adds nothing. The
    // parameters follow the order of the marks: name and page for the new rows, then the name for
    // the subquery.
    con.Execute(QStringLiteral("Insert into Produits (NumTable, NomTable, NumPage, NumLigne) select num, ?, ?, -1 "
                               "from %1 where num not in (select NumTable from Produits where NomTable = ?)")
                    .arg(EnregistrementSaisie::TablePhysique(numTable)),
                {nom, page, nom});
}

void EnregistrementsTable::Supprimer(Connexion& con, int32_t numTable, int32_t num)
{
    const QString nom = SchemaConcepteur::NomTable(numTable);
    con.Execute(QStringLiteral("delete * from %1 where num = ?").arg(EnregistrementSaisie::TablePhysique(numTable)), {num});
    // Both conditions are needed: num 3 can exist in several tables, and the name alone would
    // match the rows of all this table's records.
    con.Execute(QStringLiteral("delete * from Produits where NumTable = ? AND NomTable = ?"), {num, nom});
}
