/*
 * Checks the acc_ functions, the ACCESS collation and the LIKE operator as SQL sees them. The
 * fixture registers them on a fresh SQLite connection, evaluates one expression at a time and
 * turns the result into a string that holds both storage class and value, so an integer 3 and a
 * text "3" never compare equal. Errors become strings too, and a refusal can sit in the same
 * tables of cases as a result.
 */
#include "platform/db/sql/FonctionsAccess.h"
#include "platform/base/TexteAccess.h"
#include "tests/support/ImpressionQt.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// A database file with the functions registered; each expression is evaluated by SQLite and
// its value shown with its storage class: "i:3", "f:2.5", "t:abc", "NULL", or "erreur:<message>".
class FonctionsAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        // sqlite3_open expects its path in UTF-8.
        const QByteArray chemin = m_dossier.filePath(QStringLiteral("fonctions.db")).toUtf8();
        ASSERT_EQ(sqlite3_open(chemin.constData(), &m_db), SQLITE_OK);
        // SQLite keeps functions and collations per connection, so this is needed after each open
        // and before the first expression is prepared.
        FonctionsAccess::Enregistrer(m_db);
    }

    // SQLite refuses to close a connection that still has statements, so `valeur` must finalize
    // each one it prepares. A null handle, left by a SetUp that stopped early, is harmless here.
    void TearDown() override { sqlite3_close(m_db); }

    // Evaluates one SQL expression and describes the outcome as text. Errors are read both when
    // preparing, for instance an unknown function, and when stepping, where a function that
    // refuses its arguments reports it.
    std::string valeur(const std::string& expression)
    {
        const std::string sql = "SELECT " + expression;
        sqlite3_stmt* requete = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &requete, nullptr) != SQLITE_OK)
            return "erreur:" + std::string(sqlite3_errmsg(m_db));
        std::string resultat;
        if (sqlite3_step(requete) != SQLITE_ROW) {
            // The message belongs to the connection and later calls may replace it, so it is
            // copied before the statement is finalized.
            resultat = "erreur:" + std::string(sqlite3_errmsg(m_db));
        } else {
            switch (sqlite3_column_type(requete, 0)) {
            case SQLITE_NULL:
                resultat = "NULL";
                break;
            case SQLITE_INTEGER:
                resultat = "i:" + std::to_string(sqlite3_column_int64(requete, 0));
                break;
            case SQLITE_FLOAT:
                // Fifteen significant digits hide the binary noise of a double, and the decimal
                // point does not depend on the locale: 2.5 gives "f:2.5".
                resultat = "f:" + QString::number(sqlite3_column_double(requete, 0), 'g', 15).toStdString();
                break;
            default:
                // SQLite owns this buffer and frees it with the statement, hence the copy into a
                // string first.
                resultat = "t:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(requete, 0)));
            }
        }
        sqlite3_finalize(requete);
        return resultat;
    }

    struct Cas {
        const char* expression;
        const char* attendu;
    };

    void verifier(std::initializer_list<Cas> cas)
    {
        // EXPECT rather than ASSERT, so one wrong case does not hide those after it; the
        // expression is printed to identify it.
        for (const Cas& c : cas)
            EXPECT_EQ(valeur(c.expression), c.attendu) << c.expression;
    }

    QTemporaryDir m_dossier;
    // Null until SetUp opens it, and closed in TearDown, before the temporary folder is destroyed.
    sqlite3* m_db = nullptr;
};

// Function errors arrive as "number: description", behind the "erreur:" that `valeur` puts in
// front.
const char* const NulIncorrect = "erreur:94: Utilisation incorrecte de Null";
const char* const ArgumentIncorrect = "erreur:5: Argument ou appel de procédure incorrect";

TEST_F(FonctionsAccessTest, NullPropagatesThroughTextFunctionsAndNzReplacesIt)
{
    // Null is let through as the text to work on but refused as a position: acc_mid(NULL, 1) is
    // NULL, while acc_mid('abc', NULL) is an error. True is -1, and acc_nz without a replacement
    // gives an empty text.
    verifier({
        {"acc_len(NULL)", "NULL"},
        {"acc_mid(NULL, 1)", "NULL"},
        {"acc_left(NULL, 2)", "NULL"},
        {"acc_right(NULL, 2)", "NULL"},
        {"acc_ucase(NULL)", "NULL"},
        {"acc_trim(NULL)", "NULL"},
        {"acc_instr('abc', NULL)", "NULL"},
        {"acc_year(NULL)", "NULL"},
        {"acc_format(NULL, '0.00')", "NULL"},
        {"acc_dateadd('d', 1, NULL)", "NULL"},
        {"acc_int(NULL)", "NULL"},
        {"acc_str(NULL)", "NULL"},
        {"acc_nz(NULL)", "t:"},
        {"acc_nz(NULL, 0)", "i:0"},
        {"acc_nz('x', 'y')", "t:x"},
        {"acc_isnull(NULL)", "i:-1"},
        {"acc_isnull('')", "i:0"},
        // Conversions refuse Null as the language does.
        {"acc_clng(NULL)", NulIncorrect},
        {"acc_cstr(NULL)", NulIncorrect},
        {"acc_val(NULL)", NulIncorrect},
        {"acc_mid('abc', NULL)", NulIncorrect},
    });
}

TEST_F(FonctionsAccessTest, ConcatTreatsNullAsEmptyUnlessEveryOperandIsNull)
{
    // An empty text counts as a value, so '' with NULL gives '' and not NULL. Numbers join in
    // their shortest form: 4.0 becomes "4".
    verifier({
        {"acc_concat('a', NULL, 'b')", "t:ab"},
        {"acc_concat(NULL, NULL)", "NULL"},
        {"acc_concat('', NULL)", "t:"},
        {"acc_concat('n°', 3, ' ', 2.5, ' ', 4.0)", "t:n°3 2.5 4"},
    });
}

TEST_F(FonctionsAccessTest, IifReadsTruthAsNonzeroAndNullAsFalse)
{
    // 0.5 counts as true, so the condition is not first rounded or cut to an integer. The text
    // 'True' is understood, but 'oui' is a type mismatch.
    verifier({
        {"acc_iif(-1, 'a', 'b')", "t:a"},
        {"acc_iif(1, 'a', 'b')", "t:a"},
        {"acc_iif(0, 'a', 'b')", "t:b"},
        {"acc_iif(NULL, 'a', 'b')", "t:b"},
        {"acc_iif('True', 'a', 'b')", "t:a"},
        {"acc_iif(0.5, 1, 2)", "i:1"},
        {"acc_iif('oui', 1, 2)", "erreur:13: Incompatibilité de type"},
    });
}

TEST_F(FonctionsAccessTest, MidLeftRightStayInsideTheText)
{
    // Positions start at 1 and count characters, not UTF-8 bytes: 'été' takes five bytes and has
    // length 3. Going past the end shortens the result or empties it, whereas a start of 0 or a
    // negative length is an error.
    verifier({
        {"acc_mid('Bonjour', 4)", "t:jour"},
        {"acc_mid('Bonjour', 4, 2)", "t:jo"},
        {"acc_mid('abc', 2, 100)", "t:bc"},
        {"acc_mid('abc', 4)", "t:"},
        {"acc_mid('abc', 10, 2)", "t:"},
        {"acc_mid('été', 2, 1)", "t:t"},
        {"acc_mid(12345, 2, 2)", "t:23"},
        {"acc_mid('abc', 0)", ArgumentIncorrect},
        {"acc_mid('abc', 1, -1)", ArgumentIncorrect},
        {"acc_left('abc', 5)", "t:abc"},
        {"acc_left('été', 1)", "t:é"},
        {"acc_left('abc', 0)", "t:"},
        {"acc_left('abc', -1)", ArgumentIncorrect},
        {"acc_right('abc', 2)", "t:bc"},
        {"acc_right('abc', 9)", "t:abc"},
        {"acc_len('été')", "i:3"},
        {"acc_len(123)", "i:3"},
        {"acc_len('')", "i:0"},
    });
}

TEST_F(FonctionsAccessTest, CaseAndTrimFunctions)
{
    // acc_string repeats the first character of its text, so 'xyz' gives "xxx"; a number is taken
    // as a character code, 65 being A. An empty text has nothing to repeat and is refused.
    verifier({
        {"acc_ucase('été')", "t:ÉTÉ"},
        {"acc_lcase('ÉcOLE')", "t:école"},
        {"acc_trim('  a b  ')", "t:a b"},
        {"acc_ltrim('  a ')", "t:a "},
        {"acc_rtrim('  a ')", "t:  a"},
        // Only spaces are trimmed.
        {"acc_trim(char(9) || 'a ')", "t:\ta"},
        {"acc_space(3)", "t:   "},
        {"acc_space(-1)", ArgumentIncorrect},
        {"acc_string(3, 'xyz')", "t:xxx"},
        {"acc_string(2, 65)", "t:AA"},
        {"acc_string(NULL, 'a')", "NULL"},
        {"acc_string(2, '')", ArgumentIncorrect},
    });
}

TEST_F(FonctionsAccessTest, InStrIgnoresCaseButNotAccentsUnlessBinaryIsAsked)
{
    // Results count from 1 at the beginning of the text, even with a later start: from 3 in
    // 'abcabc', b is found at 5. In 'cafe' plus the combining accent plus 'x', the mark takes
    // place 5, so x is at 6; a plain e does not match the accented one. A last argument of 0
    // compares exactly, 1 ignores case.
    verifier({
        {"acc_instr('Bonjour', 'JOUR')", "i:4"},
        {"acc_instr('Un été', 'ÉTÉ')", "i:4"},
        {"acc_instr('Un été', 'ETE')", "i:0"},
        {"acc_instr('Un e' || char(769) || 'te' || char(769), 'ÉTÉ')", "i:4"},
        {"acc_instr('abcabc', 'x')", "i:0"},
        {"acc_instr(3, 'abcabc', 'b')", "i:5"},
        {"acc_instr(2, 'abc', '')", "i:2"},
        {"acc_instr(4, 'abc', 'a')", "i:0"},
        {"acc_instr(1, 'aA', 'A', 0)", "i:2"},
        {"acc_instr(1, 'aA', 'A', 1)", "i:1"},
        // An accent written as a separate mark keeps the positions of the original text.
        {"acc_instr('cafe' || char(769) || 'x', 'X')", "i:6"},
        {"acc_instr('cafe' || char(769) || 'x', 'É')", "i:4"},
        {"acc_instr('cafe' || char(769) || 'x', 'e')", "i:0"},
        {"acc_instr(0, 'abc', 'a')", ArgumentIncorrect},
    });
}

TEST_F(FonctionsAccessTest, ReplaceIgnoresCase)
{
    // The replacement goes in as written, without taking on the case of what it replaces. An empty
    // search text changes nothing, and a Null text is an error here, unlike in acc_mid or
    // acc_trim.
    verifier({
        {"acc_replace('Le CHAT et le chat', 'chat', 'chien')", "t:Le chien et le chien"},
        {"acc_replace('aaa', 'a', 'bb')", "t:bbbbbb"},
        {"acc_replace('abc', '', 'x')", "t:abc"},
        {"acc_replace('Été', 'é', 'a')", "t:ata"},
        {"acc_replace('Été', 'e', 'a')", "t:Été"},
        {"acc_replace(NULL, 'a', 'b')", NulIncorrect},
    });
}

TEST_F(FonctionsAccessTest, NumericConversionsRoundHalfToEvenAndCheckRange)
{
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 32767.4 fits and 32767.5, rounded to 32768, overflows. For -2.5, acc_int goes
    // down to -3 while acc_fix cuts to -2. acc_str keeps a leading space where a minus sign would
    // stand.
    verifier({
        {"acc_cint(2.5)", "i:2"},
        {"acc_cint(3.5)", "i:4"},
        {"acc_cint(-2.5)", "i:-2"},
        {"acc_cint('2.5')", "i:2"},
        {"acc_cint(32767.4)", "i:32767"},
        {"acc_cint(32767.5)", "erreur:6: Dépassement de capacité"},
        {"acc_clng(2147483647.5)", "erreur:6: Dépassement de capacité"},
        {"acc_clng(-0.5)", "i:0"},
        {"acc_clng('abc')", "erreur:13: Incompatibilité de type"},
        {"acc_cdbl('1.5')", "f:1.5"},
        {"acc_cbool(5)", "i:-1"},
        {"acc_cbool(0)", "i:0"},
        {"acc_cstr(12)", "t:12"},
        {"acc_cstr(2.5)", "t:2.5"},
        {"acc_int(-2.5)", "i:-3"},
        {"acc_int(2.7)", "i:2"},
        {"acc_int('3.9')", "i:3"},
        {"acc_fix(-2.5)", "i:-2"},
        {"acc_fix(2.7)", "i:2"},
        {"acc_str(5)", "t: 5"},
        {"acc_str(-5)", "t:-5"},
        {"acc_str(2.5)", "t: 2.5"},
    });
}

TEST_F(FonctionsAccessTest, ValReadsTheNumberAtTheStart)
{
    // Spaces between digits are skipped, so '1 2 3' is 123, and reading stops at the first
    // character that cannot continue the number. Text gives a real, 0 when nothing is readable,
    // while a value that is already a number keeps its storage class.
    verifier({
        {"acc_val('  12.5abc')", "f:12.5"},
        {"acc_val('1 2 3')", "f:123"},
        {"acc_val('abc')", "f:0"},
        {"acc_val('&H1F')", "f:31"},
        {"acc_val('-3e2x')", "f:-300"},
        {"acc_val(7)", "i:7"},
    });
}

TEST_F(FonctionsAccessTest, AscAndChrUseWindows1252)
{
    // The euro sign tells this code page from Unicode and Latin-1: it is 128 here but U+20AC in
    // Unicode. Codes stop at 255, so 256 is refused.
    verifier({
        {"acc_asc('A')", "i:65"},
        {"acc_asc('é')", "i:233"},
        {"acc_asc('€')", "i:128"},
        {"acc_asc('')", ArgumentIncorrect},
        {"acc_chr(233)", "t:é"},
        {"acc_chr(128)", "t:€"},
        {"acc_chr(256)", ArgumentIncorrect},
    });
}

TEST_F(FonctionsAccessTest, DatePartsReadTheStoredFormAndFrenchDates)
{
    // A number counts days from 1899-12-30, its fraction being the time: 39082.5 is noon on
    // 2006-12-31. That day is a Sunday, numbered 1 by default and 7 when the last argument, 2,
    // makes the week start on Monday.
    verifier({
        {"acc_year('2006-12-31 23:59:58')", "i:2006"},
        {"acc_month('2006-12-31 23:59:58')", "i:12"},
        {"acc_day('2006-12-31 23:59:58')", "i:31"},
        {"acc_hour('2006-12-31 23:59:58')", "i:23"},
        {"acc_minute('2006-12-31 23:59:58')", "i:59"},
        {"acc_second('2006-12-31 23:59:58')", "i:58"},
        {"acc_year('2006-12-31')", "i:2006"},
        {"acc_month('31/12/2006')", "i:12"},
        {"acc_hour('10:30')", "i:10"},
        {"acc_year(39082.5)", "i:2006"},
        {"acc_hour(39082.5)", "i:12"},
        {"acc_year('pas une date')", "erreur:13: Incompatibilité de type"},
        {"acc_month('2006-13-01')", "erreur:13: Incompatibilité de type"},
        {"acc_weekday('2006-12-31')", "i:1"},
        {"acc_weekday('2007-01-01')", "i:2"},
        {"acc_weekday('2006-12-31', 2)", "i:7"},
    });
}

TEST_F(FonctionsAccessTest, DateAddKeepsTheStoredForm)
{
    // The result has its time even when the input had none. Months and years stop at the last day
    // that exists: 31 January plus a month is 28 February. 'm' is months and 'n' minutes. Adding
    // 9000 years to 2007 would need a five-digit year and is refused.
    verifier({
        {"acc_dateadd('d', 1, '2006-12-31 10:00:00')", "t:2007-01-01 10:00:00"},
        {"acc_dateadd('d', -1, '2007-03-01')", "t:2007-02-28 00:00:00"},
        {"acc_dateadd('m', 1, '2007-01-31')", "t:2007-02-28 00:00:00"},
        {"acc_dateadd('yyyy', 1, '2008-02-29')", "t:2009-02-28 00:00:00"},
        {"acc_dateadd('h', 25, '2006-12-31 00:00:00')", "t:2007-01-01 01:00:00"},
        {"acc_dateadd('n', -30, '2007-01-01 00:10:00')", "t:2006-12-31 23:40:00"},
        {"acc_dateadd('s', 61, '2007-01-01 00:00:00')", "t:2007-01-01 00:01:01"},
        // Daylight saving never shifts the arithmetic (last Sunday of March 2007 in France).
        {"acc_dateadd('h', 24, '2007-03-24 12:00:00')", "t:2007-03-25 12:00:00"},
        {"acc_dateadd('x', 1, '2007-01-01')", ArgumentIncorrect},
        {"acc_dateadd('yyyy', 9000, '2007-01-01')", ArgumentIncorrect},
    });
}

TEST_F(FonctionsAccessTest, DateDiffCountsBoundariesCrossed)
{
    // What counts is the change of unit, not the time elapsed: two hours across midnight make 1
    // day, and two minutes from 10:59 to 11:01 make 1 hour. The result is negative when the second
    // date is the earlier one.
    verifier({
        {"acc_datediff('d', '2006-12-31 23:00:00', '2007-01-01 01:00:00')", "i:1"},
        {"acc_datediff('d', '2007-01-02', '2007-01-01')", "i:-1"},
        {"acc_datediff('h', '2006-12-31 10:59:00', '2006-12-31 11:01:00')", "i:1"},
        {"acc_datediff('n', '2006-12-31 10:59:59', '2006-12-31 11:00:00')", "i:1"},
        {"acc_datediff('s', '2006-12-31 23:59:59', '2007-01-01 00:00:01')", "i:2"},
        {"acc_datediff('m', '2006-12-31', '2007-01-01')", "i:1"},
        {"acc_datediff('yyyy', '2006-12-31', '2007-01-01')", "i:1"},
        {"acc_datediff('h', '2007-03-24 12:00:00', '2007-03-25 12:00:00')", "i:24"},
        {"acc_datediff('d', NULL, '2007-01-01')", "NULL"},
        {"acc_datediff('x', '2007-01-01', '2007-01-01')", ArgumentIncorrect},
    });
}

TEST_F(FonctionsAccessTest, NowDateAndTimeAgreeWithTheStoredForm)
{
    // The leading "t:" checks the storage class too: the moment is text in the fixed-width stored
    // form, not a number.
    const QRegularExpression forme(QStringLiteral("^t:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    const QString maintenant = QString::fromStdString(valeur("acc_now()"));
    EXPECT_TRUE(forme.match(maintenant).hasMatch()) << maintenant.toStdString();
    const std::string aujourdhui = "t:" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    EXPECT_EQ(valeur("acc_date()"), aujourdhui + " 00:00:00");
    const QString heure = QString::fromStdString(valeur("acc_time()"));
    // A time alone is stored on 1899-12-30, day zero of the date numbers.
    EXPECT_TRUE(heure.startsWith(QLatin1String("t:1899-12-30 "))) << heure.toStdString();
    // Text comparison follows time order because the form has a fixed width with the year first,
    // and acc_date is midnight of the current day.
    EXPECT_EQ(valeur("acc_date() <= acc_now()"), "i:1");
}

// The Format engine itself is tested in platform/base; here, that SQL reaches it.
TEST_F(FonctionsAccessTest, FormatIsCalledFromSql)
{
    // Format rounds the half away from zero, 2.5 to 3, where acc_cint gives 2. Without a pattern
    // the value is simply turned into text.
    verifier({
        {"acc_format(2.5, '0')", "t:3"},
        {"acc_format('2006-12-31 14:05:09', 'dd/mm/yyyy')", "t:31/12/2006"},
        {"acc_format(12)", "t:12"},
    });
}

TEST_F(FonctionsAccessTest, ErrorsOfDatabaseFunctionsCarryTheirNumber)
{
    // The error reaches the caller of sqlite3_step as "number: description"; nothing is thrown
    // through SQLite.
    EXPECT_EQ(valeur("acc_cint(100000)"), "erreur:6: Dépassement de capacité");
    EXPECT_EQ(valeur("acc_len('a')"), "i:1"); // the connection is still usable
}

// The collation and LIKE, through SQL and directly.
TEST_F(FonctionsAccessTest, CollationIgnoresCaseButNotAccents)
{
    // Letters are compared first and accents only settle a tie: 'Ete' comes before 'été', yet
    // 'été' comes before 'Etre' because e precedes r. 'école' sorts before 'Zèbre', which plain
    // code order would reverse. An é written as e plus a combining mark equals the single
    // character.
    verifier({
        {"'ÉTÉ' = 'été' COLLATE ACCESS", "i:1"},
        {"'Ete' = 'été' COLLATE ACCESS", "i:0"},
        {"'Ete' < 'été' COLLATE ACCESS", "i:1"},
        {"'été' < 'Etre' COLLATE ACCESS", "i:1"},
        {"'école' < 'Zèbre' COLLATE ACCESS", "i:1"},
        {"'abc' < 'ABD' COLLATE ACCESS", "i:1"},
        {"'ab' < 'abc' COLLATE ACCESS", "i:1"},
        {"'e' || char(769) = 'é' COLLATE ACCESS", "i:1"},
        {"'ab' < 'ab' || char(769) COLLATE ACCESS", "i:1"},
        {"'œuvre' = 'ŒUVRE' COLLATE ACCESS", "i:1"},
        {"'a' = 'b' COLLATE ACCESS", "i:0"},
    });
}

TEST_F(FonctionsAccessTest, LikeIgnoresCaseButNotAccents)
{
    // `_` stands for exactly one character, so '_t' does not match 'été'. The '%abc%x' cases need
    // the search to resume after a first partial match. An escaped % or _ stands for itself, and
    // an escape of two characters is an error rather than being shortened.
    verifier({
        {"'Été indien' LIKE 'été%'", "i:1"},
        {"'Été indien' LIKE 'ete%'", "i:0"},
        {"'ÉTÉ' LIKE '_t_'", "i:1"},
        {"'été' LIKE '_t'", "i:0"},
        {"'abcabcx' LIKE '%abc%x'", "i:1"},
        {"'abcab' LIKE '%abc%x'", "i:0"},
        {"'' LIKE '%'", "i:1"},
        {"NULL LIKE '%'", "NULL"},
        {"'50%' LIKE '50\\%' ESCAPE '\\'", "i:1"},
        {"'500' LIKE '50\\%' ESCAPE '\\'", "i:0"},
        {"'a_b' LIKE 'a!_b' ESCAPE '!'", "i:1"},
        {"'axb' LIKE 'a!_b' ESCAPE '!'", "i:0"},
        {"'a' LIKE 'a' ESCAPE 'xy'", "erreur:5: Le caractère d'échappement de LIKE doit être un seul caractère"},
        {"123 LIKE '12%'", "i:1"},
    });
    // The same matcher called directly, text first and pattern second. Case is ignored in the
    // pattern as well, but its plain e does not match è.
    EXPECT_TRUE(TexteAccess::Semblable(u"Zèbre", u"z%E"));
    EXPECT_FALSE(TexteAccess::Semblable(u"Zèbre", u"ze%"));
    EXPECT_FALSE(TexteAccess::Semblable(u"Zèbre", u"z%x"));
}

} // namespace
