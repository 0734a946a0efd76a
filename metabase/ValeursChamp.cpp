/*
 * Stores and reads a field's values as one Valeur row each, with two small helpers for padding and
 * file extensions.
 */
#include "metabase/ValeursChamp.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

void ValeursChamp::AjouteValeur(const QString& valeur, int32_t NumChamp, Connexion& con)
{
    con.Execute(QStringLiteral("insert into Valeur (CodeValeur,NumChamp) values (?, ?)"), {valeur, NumChamp});
}

QStringList ValeursChamp::Valeurs(int32_t NumChamp, Connexion& con)
{
    QStringList valeurs;
    Recordset rs;
    rs.Open(QStringLiteral("select CodeValeur from Valeur where NumChamp = ? order by NumValeur"), &con,
            Recordset::LectureSeule, {NumChamp});
    for (; !rs.Eof(); rs.MoveNext())
        valeurs << rs.Texte("CodeValeur");
    return valeurs;
}

QString ValeursChamp::GenSpace(int nombre)
{
    // The count is clamped because a QString size must not be negative.
    return QString(qMax(nombre, 0), QLatin1Char(' '));
}

bool ValeursChamp::ExtensionValide(const QString& extension)
{
    // The dot is not part of the extension: "jpg" passes, "jpeg" and ".jpg" do not.
    return extension.size() == 3;
}
