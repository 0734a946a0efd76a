/*
 * Walks the Table rows of one data object and keeps each number that is also in the chosen list,
 * so the rows set the order and an object without tables gives an empty list.
 */
#include "cells/donnees/TablesChoisies.h"

#include "cells/donnees/webConfigObjet.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"

QList<int32_t> TablesChoisies::DuDesign(int32_t numobjet, const QList<int32_t>& choisies, Connexion* con)
{
    QList<int32_t> tables;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from [Table] where numobjet = ?"), con, Recordset::LectureSeule, {numobjet});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t numtable = Basic::CLng(rs.Field("numtable"));
        if (webConfigObjet::EstDansCollection(numtable, &choisies))
            tables << numtable;
    }
    return tables;
}
