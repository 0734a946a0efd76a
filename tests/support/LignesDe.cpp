/*
 * Runs a query through a read-only Recordset and flattens its rows to text.
 */
#include "tests/support/LignesDe.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

QStringList LignesDe(Connexion& connexion, const QString& sql, const QVariantList& parametres)
{
    QStringList lignes;
    Recordset rs;
    rs.Open(sql, &connexion, Recordset::LectureSeule, parametres);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valeurs;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QVariant valeur = rs.Field(i);
            // Null is told apart before the conversion, so it gets its own word.
            valeurs << (Basic::IsNull(valeur) ? QStringLiteral("Null") : Basic::CStr(valeur));
        }
        // A '|' inside a value is not escaped and looks like a column break.
        lignes << valeurs.join(QLatin1Char('|'));
    }
    return lignes;
}
