/*
 * Applies the rule of an unused object in two ways: as queries that list all candidates of a kind,
 * and as a check of a single object. The database knows cells, advanced tables and slides, but
 * markers inside tables exist only in content files. ObjetsDansTableaux gathers those, and its
 * list is passed to EstNonReference. Rows from the queries have not been compared with that list,
 * so the caller has to do it.
 */
#include "cells/arbres/ObjetsNonReferences.h"

#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/LecteurObjets.h"
#include "cells/arbres/MarqueursTableau.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

namespace ObjetsNonReferences {

QString Requete(const QString& type)
{
    const GenreArbre* genre = GenresArbre::ParType(type);
    if (!genre)
        return QString();
    // A Null in a NOT IN list would hide every row: the sub-queries leave Nulls out.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 NOT IN (SELECT NumObjetCase FROM Case WHERE "
                                 "TypeObjetCase = ? AND NumObjetCase IS NOT NULL) AND %2 NOT IN (SELECT NumObjet "
                                 "FROM ListObjetsTabAv WHERE TypeObjet = ? AND NumObjet IS NOT NULL)")
                      .arg(genre->table, genre->colonneNumero);
    // The slide condition adds no placeholder, so the kind is bound twice for images as well. It
    // must come before ORDER BY, which is therefore appended last.
    if (type == QLatin1String("Image"))
        sql += QStringLiteral(" AND numimage NOT IN (SELECT numimage FROM Imagesdiapo WHERE numimage IS NOT NULL)");
    return sql + QStringLiteral(" ORDER BY ") + genre->colonneNom;
}

QString RequeteSansCellule(const QString& type)
{
    const GenreArbre* genre = GenresArbre::ParType(type);
    if (!genre)
        return QString();
    return QStringLiteral("SELECT * FROM %1 WHERE %2 NOT IN (SELECT NumObjetCase FROM Case WHERE TypeObjetCase = ? "
                          "AND NumObjetCase IS NOT NULL) ORDER BY %3")
        .arg(genre->table, genre->colonneNumero, genre->colonneNom);
}

bool EstNonReference(Connexion& connexion, const QString& type, int32_t numero, const QStringList& dansTableaux)
{
    const GenreArbre* genre = GenresArbre::ParType(type);
    // The list is tested before any query is run. The name must be built exactly as
    // ObjetsDansTableaux does, for example "Image_12".
    if (!genre || dansTableaux.contains(QString(type + QLatin1Char('_') + QString::number(numero))))
        return false;
    Recordset rs;
    // Both counts come back as one sum, so a single use in either table is enough to refuse.
    rs.Open(QStringLiteral("SELECT (SELECT count(*) FROM Case WHERE TypeObjetCase = ? AND NumObjetCase = ?) "
                           "+ (SELECT count(*) FROM ListObjetsTabAv WHERE TypeObjet = ? AND NumObjet = ?) AS n"),
            &connexion, Recordset::LectureSeule, {type, numero, type, numero});
    if (rs.Entier("n", 0) > 0)
        return false;
    if (type == QLatin1String("Image")) {
        Recordset diapo;
        diapo.Open(QStringLiteral("SELECT count(*) AS n FROM Imagesdiapo WHERE numimage = ?"), &connexion,
                   Recordset::LectureSeule, {numero});
        if (diapo.Entier("n", 0) > 0)
            return false;
    }
    return true;
}

// Opens one file per table of the project; taking the result as a parameter lets EstNonReference
// reuse one reading for many objects. Objects held several times are listed several times.
QStringList ObjetsDansTableaux(Connexion& connexion, const QString& dossierDonnees)
{
    QStringList objets;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT NumTableau FROM Tableau"), &connexion, Recordset::LectureSeule);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString texte = LecteurObjets::TexteTableau(dossierDonnees, rs.Entier("NumTableau", 0));
        for (const MarqueurObjet& m : MarqueursTableau(texte))
            objets << m.type + QLatin1Char('_') + QString::number(m.numero);
    }
    return objets;
}

} // namespace ObjetsNonReferences
