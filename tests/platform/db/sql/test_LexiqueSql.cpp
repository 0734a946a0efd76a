/*
 * Checks how SQL text is cut into tokens under the Access and SQLite dialects. The tests flatten
 * tokens into readable "genre:text" strings through one helper, so a whole statement compares
 * against one list. That helper works on the cut without blanks and comments, while the last test
 * uses the full cut to show that nothing of the source is lost. Unfinished literals must surface
 * as an Erreur.
 */
#include "platform/db/sql/LexiqueSql.h"

#include "platform/base/Erreur.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The tokens as "genre:text", the text being the value where the token has one.
QStringList lire(const QString& sql, LexiqueSql::Dialecte dialecte)
{
    // Indexed by the numeric value of the token's genre, so the order here must follow the
    // enumeration; an entry out of place would mislabel tokens without failing to compile.
    static const char* const genres[] = {"espace", "commentaire", "mot", "nombre", "chaine",
                                         "nom",    "date",        "symbole", "identite"};
    QStringList out;
    for (const JetonSql& j : LexiqueSql::DecouperSansBlancs(sql, dialecte)) {
        // Null and empty differ here: a token with an empty but non-null value shows that value,
        // and a null one falls back to its raw text.
        QString texte = j.valeur.isNull() ? j.brut.toString() : j.valeur;
        if (j.dollar)
            texte += QLatin1Char('$');
        out << QString::fromLatin1(genres[int(j.genre)]) + QLatin1Char(':') + texte;
    }
    return out;
}

TEST(LexiqueSql, AccessDialect)
{
    EXPECT_EQ(lire(QStringLiteral("SELECT Left$([Nom Page], 2) FROM T WHERE a<>'l''été' AND d=#1/2/2006# & \"x\""),
                   LexiqueSql::Dialecte::Access),
              (QStringList{"mot:select", "mot:left$", "symbole:(", "nom:Nom Page", "symbole:,", "nombre:2",
                           "symbole:)", "mot:from", "mot:t", "mot:where", "mot:a", "symbole:<>", "chaine:l'été",
                           "mot:and", "mot:d", "symbole:=", "date:1/2/2006", "symbole:&", "chaine:x"}));
    // A sign is never part of these numbers: "--1" gives two minus symbols, then 1. Under the
    // SQLite dialect the same two dashes open a comment, as the next test shows.
    EXPECT_EQ(lire(QStringLiteral("x=.5e-3--1 @@IDENTITY"), LexiqueSql::Dialecte::Access),
              (QStringList{"mot:x", "symbole:=", "nombre:.5e-3", "symbole:-", "symbole:-", "nombre:1",
                           "identite:@@identity"}));
}

TEST(LexiqueSql, SqliteDialect)
{
    EXPECT_EQ(lire(QStringLiteral("CREATE TABLE \"a\"\"b\" (`c` TEXT DEFAULT ('x'), [d e] -- note\n, f$ /* c */)"),
                   LexiqueSql::Dialecte::Sqlite),
              (QStringList{"mot:create", "mot:table", "nom:a\"b", "symbole:(", "nom:c", "mot:text", "mot:default",
                           "symbole:(", "chaine:x", "symbole:)", "symbole:,", "nom:d e", "symbole:,", "mot:f$",
                           "symbole:)"}));
}

TEST(LexiqueSql, EveryCharacterBelongsToOneTokenAndUnterminatedPartsRaise3075)
{
    const QString sql = QStringLiteral("SELECT  a, 'b' FROM [T] WHERE x >= 1.5");
    QString recompose;
    // The raw texts are joined, with their quotes, brackets and the double blank after SELECT, so
    // a dropped or overlapping character breaks the equality.
    for (const JetonSql& j : LexiqueSql::Decouper(sql, LexiqueSql::Dialecte::Access))
        recompose += j.brut;
    EXPECT_EQ(recompose, sql);

    for (const char* texte : {"SELECT 'abc", "SELECT [abc", "WHERE d = #1/2/2006", "SELECT \"abc"}) {
        try {
            LexiqueSql::Decouper(QString::fromUtf8(texte), LexiqueSql::Dialecte::Access);
            ADD_FAILURE() << texte;
        } catch (const Erreur& e) {
            EXPECT_EQ(e.Number(), 3075) << texte;
        }
    }
    EXPECT_THROW(LexiqueSql::Decouper(u"SELECT /* x", LexiqueSql::Dialecte::Sqlite), Erreur);
}

} // namespace
