/*
 * Applies the naming, deletion and style-copying rules common to page objects, as free functions
 * that keep no state and work on the connection they are given. Deleting an object's cells runs in
 * three steps: list the lines concerned, delete the cells, then renumber what remains and mark the
 * pages. Copying a style first looks for an equal one in the destination and adds a row only when
 * none is found.
 */
#include "cells/NomsObjets.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"


namespace NomsObjets {

QString NomUnique(Connexion& connexion, const QString& table, const QString& colonneNumero,
                  const QString& colonneNom, const QString& nom, int32_t numero)
{
    if (nom.isEmpty())
        return nom;
    // The name typed by the user is bound, never pasted into the SQL text.
    Recordset rs;
    // Table and column names cannot be bound as parameters, so they are pasted in and must come
    // from the program itself. The object's own number is left out of the count, so saving it
    // again under its present name adds no suffix.
    rs.Open(QStringLiteral("select count(%1) as cpte FROM %2 where %3 = ? AND %1 <> ?")
                .arg(colonneNumero, table, colonneNom),
            &connexion, Recordset::LectureSeule, {nom, numero});
    const int32_t homonymes = rs.Eof() ? 0 : rs.Entier("cpte", 0);
    // With two other objects named "Menu", the count is 2 and the result is "Menu_3".
    if (homonymes > 0)
        return nom + QLatin1Char('_') + QString::number(homonymes + 1);
    return nom;
}

QString NomCopie(const QString& nomSource, int32_t numeroCopie)
{
    const QString suffixe = QLatin1Char('_') + QString::number(numeroCopie);
    // The prefix is not repeated on a copy of a copy: "Logo" copied as number 12 gives "Copie de
    // Logo_12", and that one copied as 15 gives "Copie de Logo_12_15". The test is case-sensitive.
    if (nomSource.startsWith(QStringLiteral("Copie de")))
        return nomSource + suffixe;
    return QStringLiteral("Copie de ") + nomSource + suffixe;
}

QString NomCopieTo(const QString& nomSource, int32_t numeroCopie)
{
    return nomSource + QLatin1Char('_') + QString::number(numeroCopie);
}

namespace {

// Goes with parametresCases: both test the spared cell against -1 in the same way, so the number
// and order of the placeholders match the values bound.
QString critereCases(int32_t numcaseEpargnee)
{
    QString critere = QStringLiteral(" where TypeObjetCase = ? and NumObjetCase = ?");
    if (numcaseEpargnee != -1)
        critere += QStringLiteral(" and numcase <> ?");
    return critere;
}

QVariantList parametresCases(const QString& type, int32_t numero, int32_t numcaseEpargnee)
{
    QVariantList parametres{type, numero};
    if (numcaseEpargnee != -1)
        parametres << numcaseEpargnee;
    return parametres;
}

} // namespace

QList<int32_t> LignesMontrantObjet(Connexion& connexion, const QString& type, int32_t numero, int32_t numcaseEpargnee)
{
    QList<int32_t> lignes;
    Recordset rs;
    rs.Open(QStringLiteral("Select distinct numligne from Case") + critereCases(numcaseEpargnee), &connexion,
            Recordset::LectureSeule, parametresCases(type, numero, numcaseEpargnee));
    // A cell attached to no line has nothing to renumber and is skipped.
    for (; !rs.Eof(); rs.MoveNext())
        if (!Basic::IsNull(rs["numligne"]))
            lignes << Basic::CLng(rs["numligne"]);
    return lignes;
}

void ReordonnerLignes(Connexion& connexion, const QList<int32_t>& lignes)
{
    for (const int32_t ligne : lignes) {
        Recordset rs;
        // Ordering by numcase as well settles cells that share a position, so the result does not
        // depend on chance.
        rs.Open(QStringLiteral("Select * from Case where NumLigne = ? Order By PositionCase, numcase"), &connexion,
                Recordset::MiseAJour, {ligne});
        int16_t position = 1;
        for (; !rs.Eof(); rs.MoveNext()) {
            // Only rows whose place is missing or wrong are written. Positions 1, 3, 3 become 1,
            // 2, 3 with a single update, that of the second cell.
            if (Basic::IsNull(rs["PositionCase"]) || Basic::CInt(rs["PositionCase"]) != position) {
                rs["PositionCase"] = position;
                rs.Update();
            }
            ++position;
        }
        rs.Close();
        // Done even when no position changed: losing its last cell shifts nothing in a line, yet
        // the page looks different.
        connexion.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage IN "
                                         "(SELECT numpage FROM Ligne WHERE numligne = ?)"),
                          {ligne});
    }
}

int SupprimerCasesObjet(Connexion& connexion, const QString& type, int32_t numero, int32_t numcaseEpargnee)
{
    // The lines must be listed before the delete; afterwards the cells that lead to them are gone.
    const QList<int32_t> lignes = LignesMontrantObjet(connexion, type, numero, numcaseEpargnee);
    const int supprimees = connexion.Execute(QStringLiteral("Delete * from Case") + critereCases(numcaseEpargnee),
                                             parametresCases(type, numero, numcaseEpargnee));
    // The lines that lost cells close their ranks, and their pages are generated again.
    ReordonnerLignes(connexion, lignes);
    return supprimees;
}

namespace {

bool memesValeurs(const QVariant& a, const QVariant& b)
{
    // Null equals only null, so a null and an empty text count as different. Other values are
    // compared as text, which lets the same value match when the two databases return it under
    // different types.
    if (Basic::IsNull(a) || Basic::IsNull(b))
        return Basic::IsNull(a) && Basic::IsNull(b);
    return Basic::CStr(a) == Basic::CStr(b);
}

} // namespace

int32_t CopierStyleVers(Connexion& source, int32_t numStyle, Connexion& destination)
{
    if (numStyle == 0 || numStyle == -1)
        return numStyle;
    Recordset style;
    style.Open(QStringLiteral("Select * from Style where NumStyle = ?"), &source, Recordset::LectureSeule,
               {numStyle});
    if (style.Eof())
        return -1;

    // The number is left out because it is specific to each database: comparing it would hide
    // equal styles, and copying it could clash with a style already there.
    QStringList colonnes;
    for (int i = 0; i < style.FieldCount(); ++i)
        if (style.FieldName(i).compare(QLatin1String("NumStyle"), Qt::CaseInsensitive) != 0)
            colonnes << style.FieldName(i);
    const QStringList colonnesDestination = destination.Colonnes(QStringLiteral("Style"));
    const auto dansDestination = [&](const QString& colonne) {
        return colonnesDestination.contains(colonne, Qt::CaseInsensitive);
    };

    // A style the destination already has serves as it is: copying cells one by one must not
    // pile up twins of the same style.
    Recordset existants;
    existants.Open(QStringLiteral("Select * from Style order by NumStyle"), &destination);
    for (; !existants.Eof(); existants.MoveNext()) {
        bool egal = true;
        for (const QString& colonne : colonnes) {
            if (!dansDestination(colonne) || !memesValeurs(style.Field(colonne), existants.Field(colonne))) {
                egal = false;
                break;
            }
        }
        // Styles are read in ascending number, so among several equal ones the lowest number is
        // returned.
        if (egal)
            return Basic::CLng(existants["NumStyle"]);
    }
    existants.Close();

    const int32_t nouveau = ProchainNumero(&destination, QStringLiteral("Style"), QStringLiteral("NumStyle"));
    Recordset ajout;
    // Selects no existing row; the set only serves to add the new one.
    ajout.Open(QStringLiteral("Select * from Style where NumStyle = -1"), &destination, Recordset::MiseAJour);
    ajout.AddNew();
    ajout["NumStyle"] = nouveau;
    // Source columns the destination lacks are left out, as the two projects' Style tables may not
    // have the same columns.
    for (const QString& colonne : colonnes)
        if (dansDestination(colonne))
            ajout[colonne] = style.Field(colonne);
    ajout.Update();
    return nouveau;
}

} // namespace NomsObjets
