/*
 * Turns SQLite failures into Erreur objects that carry the numbers callers test. DepuisSqlite
 * reads the code and message, passes through an error that already holds a number, and otherwise
 * asks correspondance for a number and a French sentence. The remaining functions build fixed
 * errors or show a loader's error in a message box.
 */
#include "platform/db/ErreurBase.h"

#include "platform/messages/MessageService.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace ErreurBase {

namespace {

// description points at a string literal in UTF-8, so nothing is owned or freed.
struct Correspondance {
    long number;
    const char* description;
};

Correspondance correspondance(int extended, const QString& message)
{
    // The extended code is tried first because it tells apart constraints that share one primary
    // code: unique and not-null violations both have SQLITE_CONSTRAINT in their low byte.
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return {3022, "Les modifications apportées à la table n'ont pas été effectuées car elles "
                      "auraient créé des doublons dans l'index, la clé primaire ou la relation."};
    case SQLITE_CONSTRAINT_NOTNULL:
        return {3314, "Le champ ne peut pas contenir une valeur Null : une valeur est requise."};
    case SQLITE_CONSTRAINT_CHECK:
        return {3317, "Une ou plusieurs valeurs sont interdites par la règle de validation du champ."};
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return {3201, "L'enregistrement ne peut pas être ajouté, modifié ou supprimé : la relation "
                      "avec une table liée ne le permet pas."};
    case SQLITE_NOTADB:
        return {3343, "Format de base de données non reconnu."};
    case SQLITE_CANTOPEN:
        return {3024, "Impossible de trouver ou d'ouvrir le fichier de base de données."};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {3260, "La base de données est verrouillée par un autre utilisateur."};
    default:
        break;
    }
    // SQLite reports an unknown table, an unknown column and bad syntax under the same general
    // SQLITE_ERROR, so only the message text separates them.
    if (message.startsWith(QLatin1String("no such table")))
        return {3078, "Le moteur de base de données ne peut pas trouver la table ou la requête."};
    if (message.startsWith(QLatin1String("no such column")))
        return {3061, "Champ inconnu dans la requête."};
    if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("unrecognized token"))
        || message.startsWith(QLatin1String("incomplete input")))
        return {3075, "Erreur de syntaxe dans la requête."};
    // Other constraints land here: the low byte of an extended code is its primary code, e.g.
    // SQLITE_CONSTRAINT_TRIGGER is 1811 and 1811 & 0xff = 19, SQLITE_CONSTRAINT.
    if ((extended & 0xff) == SQLITE_CONSTRAINT)
        return {3317, "Une ou plusieurs valeurs sont interdites par une contrainte de la table."};
    return {3000, "Erreur de la base de données."};
}

} // namespace

Erreur DepuisSqlite(sqlite3* db, int code, const QString& sql)
{
    // The connection keeps only its latest error, so this must run before another SQLite call on
    // it. Without a connection, the code alone gives the generic text.
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    // The SQL functions of the program report their errors as "number: description".
    static const QRegularExpression ownError(QStringLiteral("^(\\d+): (.*)$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // "13: Texte" gives number 13 and description "Texte"; the SQL text is not appended then.
    const auto own = ownError.match(message);
    if (own.hasMatch())
        return Erreur(own.captured(1).toLong(), own.captured(2));
    const Correspondance c = correspondance(extended, message);
    QString description = QString::fromUtf8(c.description) + QStringLiteral(" (") + message + QLatin1Char(')');
    if (!sql.isEmpty())
        description += QStringLiteral(" [") + sql + QLatin1Char(']');
    return Erreur(c.number, description);
}

Erreur AucunEnregistrement()
{
    return Erreur(Erreur::AucunEnregistrement,
                  QStringLiteral("BOF ou EOF est égal à True, ou l'enregistrement actuel a été supprimé. "
                                 "Les opérations demandées nécessitent un enregistrement actuel."));
}

const QString MessageFormatIncorrect = QStringLiteral("Format de base de données incorrecte\r\nContactez Orvane-Atelier !");

void AfficherErreurChargement(const Erreur& erreur)
{
    MsgBox(erreur.Number() == Erreur::ElementIntrouvable ? MessageFormatIncorrect : erreur.Texte(), vbCritical,
           QStringLiteral("Erreur"));
}

Erreur LectureSeule()
{
    return Erreur(3027, QStringLiteral("Impossible de mettre à jour. Base de données ou objet en lecture seule."));
}

} // namespace ErreurBase
