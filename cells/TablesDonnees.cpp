/*
 * Builds the table and form-field names of the designed tables and reads the values their list and
 * file fields accept. The readers go through Valeur in NumValeur order, and ExtensionsChamp passes
 * what ValeursChamp returns through ExtensionFichier. Nothing is cached: each call queries the
 * connection again.
 */
#include "cells/TablesDonnees.h"

#include "platform/db/Recordset.h"
#include "webutils/WebUtils.h"

QString TablesDonnees::NomTable(int32_t numTable)
{
    return QStringLiteral("Table") + QString::number(numTable);
}

QString TablesDonnees::NomChampFormulaire(int32_t numTable, const QString& codeCritereSql)
{
    return QString::number(numTable) + WebUtils::SupprimeAccents(codeCritereSql);
}

QStringList TablesDonnees::ValeursChamp(Connexion* con, int32_t numchamp)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select CodeValeur from Valeur where NumChamp = ? order by NumValeur"), con,
            Recordset::LectureSeule, {numchamp});
    QStringList valeurs;
    for (; !rs.Eof(); rs.MoveNext())
        valeurs.append(rs.Texte("CodeValeur"));
    return valeurs;
}

QHash<int32_t, QStringList> TablesDonnees::ValeursTable(Connexion* con, int32_t numTable)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select Valeur.NumChamp, CodeValeur from Valeur, Champs where Valeur.NumChamp = Champs.NumChamp "
                           "and Champs.NumTable = ? order by NumValeur"),
            con, Recordset::LectureSeule, {numTable});
    QHash<int32_t, QStringList> valeurs;
    // Rows of different fields come mixed, but appending in NumValeur order keeps each field's
    // list in order. A field without values gets no entry in the hash.
    for (; !rs.Eof(); rs.MoveNext())
        valeurs[rs.Entier("NumChamp", -1)].append(rs.Texte("CodeValeur"));
    return valeurs;
}

QString TablesDonnees::ExtensionFichier(const QString& saisie)
{
    QString extension = saisie.trimmed();
    // Trimming again after each dot lets a text such as ". .PDF" still end as "pdf"; a text of
    // dots alone ends empty.
    while (extension.startsWith(QLatin1Char('.')))
        extension = extension.mid(1).trimmed();
    return extension.toLower();
}

QStringList TablesDonnees::ExtensionsChamp(Connexion* con, int32_t numchamp)
{
    QStringList extensions;
    for (const QString& valeur : ValeursChamp(con, numchamp)) {
        const QString extension = ExtensionFichier(valeur);
        if (!extension.isEmpty())
            extensions << extension;
    }
    return extensions;
}
