/*
 * Reads max(column) through a read-only Recordset and adds one; the names are checked before they
 * are joined into the SQL, and the values are bound. Nothing is reserved: the number is taken only
 * once the caller stores its row.
 */
#include "platform/db/ProchainNumero.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>

namespace {

const QString& nomDuSchema(const QString& nom)
{
    static const QRegularExpression simple(
        QStringLiteral("^(\\[[A-Za-z_][A-Za-z0-9_]*\\]|[A-Za-z_][A-Za-z0-9_]*)$"));
    if (!simple.match(nom).hasMatch())
        throw Erreur::Standard(Erreur::ArgumentIncorrect, nom);
    return nom;
}

} // namespace

int32_t ProchainNumero(Connexion* con, const QString& table, const QString& colonne, const QString& condition,
                       const QVariantList& valeurs, int32_t siVide)
{
    QString sql = QStringLiteral("select max(") + nomDuSchema(colonne) + QStringLiteral(") as plusgrand from ")
        + nomDuSchema(table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" where ") + condition;
    Recordset rs;
    rs.Open(sql, con, Recordset::LectureSeule, valeurs);
    if (rs.Eof())
        return siVide;
    const QVariant plusGrand = rs.Field("plusgrand");
    // max over no row still returns one row holding Null, which gives siVide; a largest value of
    // 41 gives 42.
    return Basic::IsNull(plusGrand) ? siVide : Basic::CLng(plusGrand) + 1;
}
