/*
 * Converts between column types and the type names used in SQLite declarations, and gives the size
 * of a type. DepuisDeclaration reads back the names that Declaration writes, so a type survives
 * being stored in a schema. Reading tries exact names, then VARCHAR with a length, then parts of
 * names.
 */
#include "platform/db/TypeChamp.h"

#include <QRegularExpression>

namespace TypesChamp {

QString Declaration(TypeChamp type, int taille)
{
    switch (type) {
    case TypeChamp::OuiNon: return QStringLiteral("BOOLEAN");
    case TypeChamp::Octet: return QStringLiteral("TINYINT");
    case TypeChamp::Entier: return QStringLiteral("SMALLINT");
    case TypeChamp::EntierLong: return QStringLiteral("INTEGER");
    case TypeChamp::Monetaire: return QStringLiteral("CURRENCY");
    case TypeChamp::Simple: return QStringLiteral("FLOAT");
    case TypeChamp::Double: return QStringLiteral("DOUBLE");
    case TypeChamp::DateHeure: return QStringLiteral("DATETIME");
    case TypeChamp::Texte:
        return QStringLiteral("VARCHAR(%1)").arg(taille > 0 ? taille : TailleTexteParDefaut);
    case TypeChamp::Ole: return QStringLiteral("BLOB");
    case TypeChamp::Memo: return QStringLiteral("LONGTEXT");
    case TypeChamp::Inconnu: break;
    }
    // Inconnu gives an empty text, which DefinitionColonne::ToSql takes as a column without a
    // declared type.
    return QString();
}

TypeChamp DepuisDeclaration(const QString& declaration, int* taille)
{
    const QString d = declaration.trimmed().toUpper();
    if (taille)
        *taille = 0;
    // Exact names come first because the later tests look for parts: TINYINT and SMALLINT contain
    // INT and would otherwise become EntierLong, and FLOAT would become Double.
    if (d == QLatin1String("BOOLEAN")) return TypeChamp::OuiNon;
    if (d == QLatin1String("TINYINT")) return TypeChamp::Octet;
    if (d == QLatin1String("SMALLINT")) return TypeChamp::Entier;
    if (d == QLatin1String("INTEGER") || d == QLatin1String("INT")) return TypeChamp::EntierLong;
    if (d == QLatin1String("CURRENCY")) return TypeChamp::Monetaire;
    if (d == QLatin1String("FLOAT")) return TypeChamp::Simple;
    if (d == QLatin1String("DOUBLE")) return TypeChamp::Double;
    if (d == QLatin1String("DATETIME")) return TypeChamp::DateHeure;
    if (d == QLatin1String("BLOB")) return TypeChamp::Ole;
    if (d == QLatin1String("LONGTEXT")) return TypeChamp::Memo;
    static const QRegularExpression varchar(QStringLiteral("^VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto m = varchar.match(d);
    if (m.hasMatch()) {
        // VARCHAR(0) gives 0, as does a number too large for an int; TailleTexte then reads it as
        // the default length.
        if (taille)
            *taille = m.captured(1).toInt();
        return TypeChamp::Texte;
    }
    // SQLite's affinity rules, for declarations written by hand.
    if (d.contains(QLatin1String("INT"))) return TypeChamp::EntierLong;
    // A VARCHAR without a length in parentheses did not match the pattern and ends here as Memo;
    // BIGINT was already taken as EntierLong by the test before.
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("CLOB")) || d.contains(QLatin1String("TEXT")))
        return TypeChamp::Memo;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB")))
        return TypeChamp::Double;
    return TypeChamp::Inconnu;
}

int Taille(TypeChamp type, int tailleTexte)
{
    switch (type) {
    case TypeChamp::OuiNon: return 1;
    case TypeChamp::Octet: return 1;
    case TypeChamp::Entier: return 2;
    case TypeChamp::EntierLong: return 4;
    case TypeChamp::Monetaire: return 8;
    case TypeChamp::Simple: return 4;
    case TypeChamp::Double: return 8;
    case TypeChamp::DateHeure: return 8;
    // Only a text depends on the second argument: 50 gives 50, while 0 or less gives 255.
    case TypeChamp::Texte: return tailleTexte > 0 ? tailleTexte : TailleTexteParDefaut;
    case TypeChamp::Ole:
    case TypeChamp::Memo:
    case TypeChamp::Inconnu: break;
    }
    return 0;
}

} // namespace TypesChamp
