/*
 * Writes the rows of designed tables and groupings into the project database and reads back a
 * table's default catalogue line. Both writers take the same path: an empty name, or one that
 * another row bears, returns a refusal before any insert or update here; otherwise number -1
 * inserts a row, another number updates that row, and the number comes back in the result. A
 * table's write goes on to its row in Produits. The writers show no message for a refusal: the
 * caller hands it to MontrerRefus.
 */
#include "metabase/EnregistrementType.h"

#include "metabase/NomSQL.h"
#include "metabase/SchemaConcepteur.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"

#include <QVariantList>

QString EnregistrementType::TexteSansLigneModele()
{
    return QStringLiteral("(Aucune ligne modèle sélectionnée)");
}

// Starts from "none chosen" and replaces it only as far as the reads succeed. A table not written
// yet (-1) is not looked up, and a line number whose row is gone from Ligne also ends as -1 with
// the placeholder text.
EnregistrementType::LigneModele EnregistrementType::LireLigneModele(Connexion& con, int32_t numTable)
{
    LigneModele ligne;
    ligne.Nom = TexteSansLigneModele();
    if (numTable == -1)
        return ligne;
    const int32_t numLigne =
        SchemaConcepteur::PremierEntier(con, QStringLiteral("Select NumLigneModele from [Table] where NumTable = ?"),
                                        {numTable}, -1);
    if (numLigne == -1)
        return ligne;
    // The removed state is handed back under its own number, -2, but with the placeholder text, so
    // that a caller can tell it from "none chosen". It names no row of Ligne, hence the return
    // before that query.
    if (numLigne == SansCatalogue) {
        ligne.Numero = numLigne;
        return ligne;
    }
    Recordset rs;
    rs.Open(QStringLiteral("select nomligne from Ligne where numligne = ?"), &con, Recordset::LectureSeule, {numLigne});
    if (!rs.Eof()) {
        ligne.Numero = numLigne;
        ligne.Nom = rs.Texte("nomligne");
    }
    return ligne;
}

// The grouping name counts only for a new table: both updates leave NumGroupement as it is, so a
// rename never moves a table to another grouping.
EnregistrementType::Resultat EnregistrementType::EnregistreTable(Connexion& con, const QString& nomGroupement,
                                                                 const QString& nom, int32_t numTable,
                                                                 int32_t ligneModele, bool avecCodeSQL)
{
    Resultat resultat;
    if (nom.isEmpty()) {
        resultat.refus = Refus::NomVide;
        return resultat;
    }
    // A grouping name that is not found gives number 0, not a refusal.
    const int32_t numGroupement = SchemaConcepteur::PremierEntier(
        con, QStringLiteral("select NumGroupement from Groupement where CodeGroupement = ?"), {nomGroupement}, 0);
    const int32_t numObjet = SchemaConcepteur::NumeroObjetProduits(con);
    // The row being renamed does not count against its own name.
    if (SchemaConcepteur::PremierEntier(
            con, QStringLiteral("select count(*) as cpte from [Table] where CodeTable = ? and NumTable <> ?"),
            {nom, numTable})
        > 0) {
        resultat.refus = Refus::NomPris;
        return resultat;
    }
    if (numTable == -1) {
        // Without avecCodeSQL the identifier is written as null, to be filled by a later save that
        // asks for it.
        con.Execute(QStringLiteral("insert into [Table] (NumObjet, CodeTable, CodeTableSQL, NumGroupement, "
                                   "NumLigneModele) values (?, ?, ?, ?, ?)"),
                    {numObjet, nom, avecCodeSQL ? QVariant(NomSQL(nom)) : QVariant(), numGroupement, ligneModele});
        // The new number is read back as the highest one, so no other insert into [Table] may come
        // between these two statements.
        numTable =
            SchemaConcepteur::PremierEntier(con, QStringLiteral("select Max(NumTable) as cpte from [Table]"), {}, 1);
        con.Execute(QStringLiteral("insert into Champs (NumCritere, NumTable, VisibleChamp, Position, NumTypeData) "
                                   "values (-1, ?, 0, -1, 1)"),
                    {numTable});
    } else if (avecCodeSQL) {
        con.Execute(QStringLiteral("Update [Table] set CodeTable = ?, CodeTableSQL = ?, NumLigneModele = ? "
                                   "where NumTable = ?"),
                    {nom, NomSQL(nom), ligneModele, numTable});
    } else {
        // CodeTableSQL keeps its former value here, even when the name changes.
        con.Execute(QStringLiteral("Update [Table] set CodeTable = ?, NumLigneModele = ? where NumTable = ?"),
                    {nom, ligneModele, numTable});
    }
    resultat.Numero = numTable;

    // The table's one catalogue row. Without a model line chosen it keeps the line it shows (the
    // default line the design's application made): the catalogues and search results show the
    // records through it.
    const QString table = SchemaConcepteur::NomTable(numTable);
    // Both branches yield the number of catalogue rows the table has: a negative line only counts
    // them, a real line updates them and takes the rows changed.
    const int32_t rangees =
        ligneModele < 0
            ? SchemaConcepteur::PremierEntier(
                  con, QStringLiteral("select count(*) from Produits where NumTable = -1 and NomTable = ?"), {table}, 0)
            : con.Execute(QStringLiteral("update Produits set NumLigne = ? where NumTable = -1 and NomTable = ?"),
                          {ligneModele, table});
    if (rangees == 0)
        con.Execute(QStringLiteral("Insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (-1, ?, -1, ?)"),
                    {table, qMax(ligneModele, -1)});
    return resultat;
}

// Same order as for a table, without identifier or catalogue row. NumObjet is written only on
// insertion; a rename changes the name alone.
EnregistrementType::Resultat EnregistrementType::EnregistreGroupement(Connexion& con, const QString& nom,
                                                                      int32_t numGroupement)
{
    Resultat resultat;
    if (nom.isEmpty()) {
        resultat.refus = Refus::NomVide;
        return resultat;
    }
    const int32_t numObjet = SchemaConcepteur::NumeroObjetProduits(con);
    if (SchemaConcepteur::PremierEntier(
            con,
            QStringLiteral("select count(*) as cpte from Groupement where CodeGroupement = ? and NumGroupement <> ?"),
            {nom, numGroupement})
        > 0) {
        resultat.refus = Refus::NomPris;
        return resultat;
    }
    if (numGroupement == -1) {
        con.Execute(QStringLiteral("insert into Groupement (NumObjet, CodeGroupement) values (?, ?)"), {numObjet, nom});
        numGroupement = SchemaConcepteur::PremierEntier(
            con, QStringLiteral("select Max(NumGroupement) as cpte from Groupement"), {}, 1);
    } else {
        con.Execute(QStringLiteral("Update Groupement set CodeGroupement = ? where NumGroupement = ?"),
                    {nom, numGroupement});
    }
    resultat.Numero = numGroupement;
    return resultat;
}

// Aucun shows nothing, so a result can be passed on without a test. The flag only chooses between
// the two texts for a name already taken.
void EnregistrementType::MontrerRefus(Refus refus, bool groupement)
{
    switch (refus) {
    case Refus::Aucun:
        break;
    case Refus::NomVide:
        MsgBox(QStringLiteral("Le nom du Type doit être renseigné"), vbInformation, QStringLiteral("Champ vide"));
        break;
    case Refus::NomPris:
        MsgBox(groupement ? QStringLiteral("Attention, ce nom de groupement est déjà utilisé, veuillez en choisir un autre.")
                          : QStringLiteral("Attention, ce nom de type est déjà utilisé, veuillez en choisir un autre."),
               vbExclamation, QStringLiteral("Attention"));
        break;
    }
}
