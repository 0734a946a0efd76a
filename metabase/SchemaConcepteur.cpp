/*
 * Seeds and completes rows of the design tables, and offers a small reader for single numbers. The
 * seeding functions look at what the table holds before writing, so running them again on a filled
 * table changes nothing.
 */
#include "metabase/SchemaConcepteur.h"

#include "metabase/NomSQL.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

int32_t SchemaConcepteur::NumeroObjetProduits(Connexion& con)
{
    return PremierEntier(con, QStringLiteral("select NumObjet from Objet where CodeObjet = ?"),
                         {QStringLiteral("Produits")});
}

int32_t SchemaConcepteur::PremierEntier(Connexion& con, const QString& sql, const QVariantList& valeurs,
                                        int32_t defaut)
{
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule, valeurs);
    // Eof is tested first so that no column is read without a row. A value that is present but not
    // numeric gives 0 from toInt, not `defaut`.
    if (rs.Eof() || Basic::IsNull(rs.Field(0)))
        return defaut;
    return rs.Field(0).toInt();
}

void SchemaConcepteur::VerifierTypesDonnees(Connexion& con)
{
    Recordset types;
    types.Open(QStringLiteral("Select * from TypeData"), &con);
    const int lignes = types.RecordCount();
    types.Close();
    if (lignes >= 9)
        return;
    con.Execute(QStringLiteral("Delete * from typedata"));
    static const char* const noms[] = {"NumeroAuto",          "Texte",        "Liste déroulante",
                                       "Oui/Non",             "Relation",     "Objet Orvane Studio",
                                       "Liste de relation",   "Fichier image", "Fichier autre"};
    // The number is the place in the array plus one, so "Texte" is 2; reordering the names would
    // renumber the types. They are put between quotes in the SQL text, so a name added here must
    // not contain an apostrophe.
    for (int numero = 1; numero <= 9; ++numero)
        con.Execute(QStringLiteral("Insert into TypeData (NumTypeData,CodeTypeData) values (%1, '%2')")
                        .arg(numero)
                        .arg(QString::fromUtf8(noms[numero - 1])));
}

void SchemaConcepteur::CompleterCodesCriteres(Connexion& con)
{
    Recordset criteres;
    // Opened for update because the rows are changed in place. "Prénom client" gets
    // "Prenom_client"; an identifier already set is kept even if the name has changed since.
    criteres.Open(QStringLiteral("select * from Critere"), &con, Recordset::MiseAJour);
    for (; !criteres.Eof(); criteres.MoveNext()) {
        const QVariant code = criteres.Field("CodeCritereSQL");
        if (Basic::IsNull(code) || code.toString().isEmpty()) {
            criteres["CodeCritereSQL"] = NomSQL(criteres.Texte("CodeCritere"));
            criteres.Update();
        }
    }
}

void SchemaConcepteur::SemerTypesControle(Connexion& con)
{
    Recordset existants;
    existants.Open(QStringLiteral("select NumTypeControle from TypeControle"), &con);
    // A single row is enough to leave the table alone, so masks a user has removed do not come
    // back while another remains.
    if (!existants.Eof())
        return;
    existants.Close();
    static const char* const masques[][2] = {
        {"Code postal", "#####"}, {"Téléphone", "## ## ## ## ##"}, {"Date", "##/##/####"}, {"Heure", "##:##"}};
    for (const auto& masque : masques)
        con.Execute(QStringLiteral("insert into TypeControle (NomTypeControle, MasqueTypeControle) values (?, ?)"),
                    {QString::fromUtf8(masque[0]), QString::fromUtf8(masque[1])});
}
