/*
 * Lists the types a criterion can propose, reads one criterion's settings and saves a criterion
 * under a checked name. Saving turns the name into an identifier with NomSQL, and the tests on
 * reserved names, length and duplicates bear on that identifier, not on the text typed. Each
 * refusal shows one message and returns before the Critere recordset is opened. When an existing
 * criterion changes, its former identifier is set aside before the new one replaces it.
 */
#include "metabase/EnregistrementCritere.h"

#include "metabase/ColonnesSite.h"
#include "metabase/NomSQL.h"
#include "metabase/SchemaConcepteur.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"

#include <QVariantList>

QVector<ListesConcepteur::Entree> EnregistrementCritere::Types(Connexion& con)
{
    QVector<ListesConcepteur::Entree> types;
    Recordset rs;
    rs.Open(QStringLiteral("select * from TypeData where NumTypeData > 1 order by NumTypeData"), &con);
    for (; !rs.Eof(); rs.MoveNext())
        types.append({rs.Texte("CodeTypeData"), rs.Entier("NumTypeData", -1)});
    return types;
}

EnregistrementCritere::Proposition EnregistrementCritere::LireCritere(Connexion& con, int32_t numCritere)
{
    Proposition proposition;
    Recordset rs;
    rs.Open(QStringLiteral("select TypeCritere, CheckCritere from Critere where NumCritere = ?"), &con,
            Recordset::LectureSeule, {numCritere});
    // The defaults go back with Trouve false. Type alone cannot tell a missing criterion from one
    // without a type, since both give -1.
    if (rs.Eof())
        return proposition;
    proposition.Trouve = true;
    proposition.Type = rs.Entier("TypeCritere", -1);
    proposition.Usage = rs.Entier("CheckCritere", 2);
    return proposition;
}

int32_t EnregistrementCritere::EnregistreCritere(Connexion& con, const QString& nomGroupement, const QString& nom,
                                                 int32_t numCritere, int32_t type, int usage)
{
    // Tested on the name as typed, before NomSQL makes the identifier from it.
    if (nom.contains(QLatin1Char('.')) || nom.contains(QLatin1Char(',')) || nom.contains(QLatin1Char('!'))) {
        MsgBox(QStringLiteral("Veuillez vérifier la syntaxe du nom de votre critère.\r\n"
                              "Les caractères . , ! ne sont pas autorisés"),
               vbExclamation);
        return -1;
    }
    if (nom.isEmpty()) {
        MsgBox(QStringLiteral("Veuillez saisir un nom de critère."), vbExclamation);
        return -1;
    }
    const QString code = NomSQL(nom);
    // The identifier names the criterion's column in the site's tables too.
    if (ColonnesSite::EstFixe(code)) {
        MsgBox(QStringLiteral("Attention, ce nom de critère est réservé au site, veuillez en choisir un autre."),
               vbExclamation, QStringLiteral("Attention"));
        return -1;
    }
    if (ColonnesSite::EstTropLong(code)) {
        MsgBox(QStringLiteral("Veuillez raccourcir le nom de votre critère.\r\n"
                              "Il ne doit pas dépasser %1 caractères.")
                   .arg(ColonnesSite::LongueurMaximum),
               vbExclamation);
        return -1;
    }
    const int32_t numObjet =
        SchemaConcepteur::NumeroObjetProduits(con);
    // The grouping's number limits the duplicate test below: the same identifier may exist in two
    // different groupings.
    const int32_t numGroupement = SchemaConcepteur::PremierEntier(
        con, QStringLiteral("select NumGroupement from Groupement where CodeGroupement = ?"), {nomGroupement}, 0);
    // Identifiers are compared, so names that differ only by accents, blanks or quotes clash;
    // the criterion being changed does not clash with itself.
    if (SchemaConcepteur::PremierEntier(con,
                                        QStringLiteral("select count(*) as cpte from Critere where CodeCritereSQL = ? "
                                                       "and NumGroupement = ? and NumCritere <> ?"),
                                        {code, numGroupement, numCritere})
        > 0) {
        MsgBox(QStringLiteral("Attention, ce nom de critère est déjà utilisé, veuillez en choisir un autre."),
               vbExclamation, QStringLiteral("Attention"));
        return -1;
    }

    Recordset rs;
    // A new criterion takes its object and grouping here; a change leaves both columns as they
    // are, even if another grouping was named.
    if (numCritere == -1) {
        rs.Open(QStringLiteral("select * from Critere where NumCritere = -1"), &con, Recordset::MiseAJour);
        rs.AddNew();
        rs["NumObjet"] = numObjet;
        rs["NumGroupement"] = numGroupement;
    } else {
        rs.Open(QStringLiteral("select * from Critere where NumCritere = ?"), &con, Recordset::MiseAJour, {numCritere});
        // A criterion deleted meanwhile is not created again: its number goes back with nothing
        // written.
        if (rs.Eof())
            return numCritere;
        // The columns keep the identifier of the last application until the next one, however
        // many times the name changes meanwhile.
        const QVariant ancien = rs.Field("AncienCodeCritere");
        if (Basic::IsNull(ancien) || ancien.toString().isEmpty())
            rs["AncienCodeCritere"] = rs.Field("CodeCritereSQL");
    }
    // Must follow the saving of the former identifier, which would otherwise be lost. If "Prix" is
    // in use and the criterion becomes "Cout", then "Tarif", AncienCodeCritere receives "Prix" at
    // the first change and keeps it at the second. It is filled even when only the type or use
    // changes, and then equals CodeCritereSQL.
    rs["CodeCritere"] = nom;
    rs["CodeCritereSQL"] = code;
    rs["TypeCritere"] = type;
    rs["CheckCritere"] = usage;
    rs.Update();
    // Read after Update, so that a new criterion returns the number it was given.
    const int32_t numero = rs.Entier("NumCritere", -1);
    rs.Close();
    return numero;
}
