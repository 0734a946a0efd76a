/*
 * Gives a SQLite connection the functions, the LIKE operator and the text collation that the
 * program's SQL expects. Enregistrer hands each row of Definitions to SQLite as the user data of
 * one shared callback, appeler, which turns the SQLite values into QVariants, calls the row's
 * function and writes its result back. The functions report bad input by throwing Erreur, which
 * protege turns into the statement's error. Date results leave as text in one format, and truth
 * values as -1 and 0. Between calls only the compiled LIKE pattern is kept, and SQLite holds it.
 */
#include "platform/db/sql/FonctionsAccess.h"

#include "platform/base/Basic.h"
#include "platform/base/DateAccess.h"
#include "platform/base/Erreur.h"
#include "platform/base/FormatAccess.h"
#include "platform/base/TexteAccess.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <limits>
#include <cstring>
#include <new>

namespace FonctionsAccess {

namespace {

// ---------------------------------------------------------------------------------------------
// Values

const QString FormatDateStockee = QStringLiteral("yyyy-MM-dd HH:mm:ss");


bool estNul(const QVariant& valeur)
{
    return Basic::IsNull(valeur);
}

// Returned rather than thrown, so that the caller writes the throw.
Erreur nulIncorrect()
{
    return Erreur(94, QStringLiteral("Utilisation incorrecte de Null"));
}

// Conversions raise on Null, as in the language the SQL comes from.
const QVariant& nonNul(const QVariant& valeur)
{
    // The result refers to the argument itself, so it must not outlive it.
    if (estNul(valeur))
        throw nulIncorrect();
    return valeur;
}

// Makes no Null test of its own: callers test first or pass the value through nonNul.
QString texte(const QVariant& valeur)
{
    return Basic::CStr(valeur);
}

qint64 entierLong(const QVariant& valeur)
{
    return Basic::CLng(nonNul(valeur));
}

double nombre(const QVariant& valeur)
{
    return Basic::CDbl(nonNul(valeur));
}

// A whole double is returned as an integer so that SQLite shows 3 and not 3.0.
QVariant resultatNumerique(double valeur)
{
    // Below 9.0e15 a double holds every whole number exactly and the cast to 64 bits cannot
    // overflow. So 3.0 becomes 3, while 2.5 and 1e300 stay doubles.
    if (std::trunc(valeur) == valeur && std::fabs(valeur) < 9.0e15)
        return QVariant(qlonglong(valeur));
    return QVariant(valeur);
}

// Truth as the program's language reads it: nonzero is true, Null is false.
bool vrai(const QVariant& valeur)
{
    // The Null test comes first, so CBool is not reached with a Null.
    return !estNul(valeur) && Basic::CBool(valeur);
}

// True is -1, not SQLite's 1, so SQL that compares a result with 1 does not find it.
QVariant booleen(bool valeur)
{
    return QVariant(qlonglong(valeur ? -1 : 0));
}

// ---------------------------------------------------------------------------------------------
// Dates

QDateTime enDate(const QVariant& valeur)
{
    // Null raises error 94 and a value that cannot be read as a date raises a type error.
    // Functions that answer Null for a Null date therefore test it before calling this.
    QDateTime resultat;
    if (!DateAccess::Lire(nonNul(valeur), &resultat))
        throw Erreur::Standard(Erreur::TypeIncompatible);
    return resultat;
}

QDateTime maintenant()
{
    // The clock is read once, so that date and time belong to the same instant even around
    // midnight. Milliseconds are dropped, since the stored format has no place for them.
    const QDateTime local = QDateTime::currentDateTime();
    const QTime heure = local.time();
    return DateAccess::Moment(local.date(), QTime(heure.hour(), heure.minute(), heure.second()));
}

// The last check on a computed date: years 100 to 9999 pass, and an invalid date, which Qt gives
// when a calculation leaves its range, is refused too.
QDateTime verifierAnnee(const QDateTime& valeur)
{
    if (!valeur.isValid() || valeur.date().year() < 100 || valeur.date().year() > 9999)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    return valeur;
}

// 1 for Sunday ... 7 for Saturday, counted from the given first day (1 = Sunday).
int jourSemaine(QDate date, int premierJour)
{
    if (premierJour == 0)
        premierJour = 2; // the system's first day: Monday in France
    if (premierJour < 1 || premierJour > 7)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    // Qt counts Monday as 1 and Sunday as 7; the remainder moves Sunday to 1 and Monday to 2. A
    // Wednesday is thus 4, and counted from Monday (2) it gives (4 - 2 + 7) % 7 + 1 = 3. Adding 7
    // keeps the left side of the remainder from being negative.
    const int depuisDimanche = date.dayOfWeek() % 7 + 1;
    return (depuisDimanche - premierJour + 7) % 7 + 1;
}

// ---------------------------------------------------------------------------------------------
// Searching text without regard to case, with positions in the original text

struct TexteReplie {
    QString plie;
    std::vector<qsizetype> origine; // for each folded character, its index in the original
};

// Folds letter by letter, each letter with the combining accents that follow it, so that a
// match starts and ends on whole letters of the original.
TexteReplie replierAvecPositions(QStringView texte)
{
    TexteReplie resultat;
    resultat.plie.reserve(texte.size());
    resultat.origine.reserve(size_t(texte.size()));
    for (qsizetype i = 0; i < texte.size();) {
        // A surrogate pair is taken as one letter, so it is not cut in two before folding.
        qsizetype fin = i + ((texte[i].isHighSurrogate() && i + 1 < texte.size()) ? 2 : 1);
        while (fin < texte.size() && texte[fin].isMark())
            ++fin;
        // Folding may change the number of characters; each character produced gets the index
        // where its letter starts.
        for (QChar c : TexteAccess::Replier(texte.mid(i, fin - i))) {
            resultat.plie.append(c);
            resultat.origine.push_back(i);
        }
        i = fin;
    }
    return resultat;
}

// Position -1 means not found, whatever longueur says: the search with regard to case fills in the
// length of the target even then.
struct Occurrence {
    qsizetype position = -1;
    qsizetype longueur = 0;
};

// The first occurrence of cible in texte at or after index depuis.
Occurrence chercher(QStringView texte, QStringView cible, qsizetype depuis, bool sansCasse)
{
    if (!sansCasse) {
        return {texte.indexOf(cible, depuis, Qt::CaseSensitive), cible.size()};
    }
    // The folded indexes count from depuis, which is why it is added back at the end. Searching
    // "abc" in "abc ABC" from 4 folds only "ABC", finds 0, and returns position 4 and length 3.
    const QStringView reste = texte.mid(depuis);
    const TexteReplie plie = replierAvecPositions(reste);
    const QString ciblePliee = TexteAccess::Replier(cible);
    const qsizetype trouve = plie.plie.indexOf(ciblePliee);
    // A target that folds to nothing matches at the starting point with length 0.
    if (trouve < 0 || ciblePliee.isEmpty())
        return {trouve < 0 ? -1 : depuis, 0};
    const qsizetype debut = plie.origine[size_t(trouve)];
    const qsizetype dernier = trouve + ciblePliee.size();
    // The match ends where the next folded letter starts.
    const qsizetype fin = dernier < qsizetype(plie.origine.size()) ? plie.origine[size_t(dernier)] : reste.size();
    return {depuis + debut, fin - debut};
}

// ---------------------------------------------------------------------------------------------
// Windows-1252, the character set of Asc and Chr

constexpr std::array<char16_t, 32> Cp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Expects a code from 0 to 255, which both callers check. Codes 0x80 to 0x9F go through the table,
// at index code - 0x80; the others equal their Unicode value.
QChar depuisCp1252(int code)
{
    if (code >= 0x80 && code < 0xA0)
        return QChar(Cp1252Haut[size_t(code - 0x80)]);
    return QChar(char16_t(code));
}

// The reverse of depuisCp1252. Characters outside the direct ranges are looked up in the table,
// and one that is not there becomes a question mark instead of an error.
int versCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (size_t i = 0; i < Cp1252Haut.size(); ++i)
        if (Cp1252Haut[i] == u)
            return int(0x80 + i);
    return '?';
}

// ---------------------------------------------------------------------------------------------
// The functions

using Arguments = QVariantList;

// a & b & c: Null counts as an empty text; the result is Null only when every operand is.
QVariant fnConcat(const Arguments& a)
{
    QString resultat;
    bool toutNul = true;
    for (const QVariant& valeur : a) {
        if (estNul(valeur))
            continue;
        toutNul = false;
        resultat += texte(valeur);
    }
    return toutNul ? QVariant() : QVariant(resultat);
}

QVariant fnIif(const Arguments& a)
{
    // SQLite computes the arguments before the call, so both branches have been evaluated and an
    // error in the one not chosen still fails the statement. A Null condition takes the second
    // branch.
    return vrai(a[0]) ? a[1] : a[2];
}

QVariant fnMid(const Arguments& a)
{
    // A Null text gives Null before the other arguments are looked at; with a real text, a Null
    // start or length raises an error.
    if (estNul(a[0]))
        return {};
    const qint64 debut = entierLong(a[1]);
    if (debut < 1)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    const QString t = texte(a[0]);
    qint64 longueur = t.size();
    if (a.size() > 2) {
        longueur = entierLong(a[2]);
        if (longueur < 0)
            throw Erreur::Standard(Erreur::ArgumentIncorrect);
    }
    if (debut > t.size())
        return QString(QStringLiteral(""));
    // Positions count from 1: ("Bonjour", 4, 3) becomes mid(3, 3) and gives "jou". A length
    // running past the end is cut to the text.
    return t.mid(qsizetype(debut - 1), qsizetype(qMin<qint64>(longueur, t.size())));
}

QVariant fnLeft(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    const qint64 n = entierLong(a[1]);
    if (n < 0)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    // The count is capped before it is narrowed; asking for more than the text holds returns all
    // of it.
    return texte(a[0]).left(qsizetype(qMin<qint64>(n, std::numeric_limits<int>::max())));
}

QVariant fnRight(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    const qint64 n = entierLong(a[1]);
    if (n < 0)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    return texte(a[0]).right(qsizetype(qMin<qint64>(n, std::numeric_limits<int>::max())));
}

QVariant fnLen(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    // Counts UTF-16 units of the text form, so a number is measured by its digits and a character
    // outside the basic plane counts as two.
    return qlonglong(texte(a[0]).size());
}

QVariant fnUcase(const Arguments& a)
{
    return estNul(a[0]) ? QVariant() : QVariant(texte(a[0]).toUpper());
}

QVariant fnLcase(const Arguments& a)
{
    return estNul(a[0]) ? QVariant() : QVariant(texte(a[0]).toLower());
}

QVariant fnTrim(const Arguments& a)
{
    return estNul(a[0]) ? QVariant() : QVariant(Basic::Trim(texte(a[0])));
}

QVariant fnLtrim(const Arguments& a)
{
    return estNul(a[0]) ? QVariant() : QVariant(Basic::LTrim(texte(a[0])));
}

QVariant fnRtrim(const Arguments& a)
{
    return estNul(a[0]) ? QVariant() : QVariant(Basic::RTrim(texte(a[0])));
}

QVariant fnNow(const Arguments&)
{
    return TexteDate(maintenant());
}

QVariant fnDate(const Arguments&)
{
    // Today at midnight: the time part is written out as 00:00:00, in the same format as other
    // dates.
    return TexteDate(DateAccess::Moment(maintenant().date(), QTime(0, 0)));
}

QVariant fnTime(const Arguments&)
{
    // A time alone is stored as that time on the origin day of DateAccess.
    return TexteDate(DateAccess::Moment(DateAccess::Origine(), maintenant().time()));
}

// The part to extract is a template argument, so each instance is an ordinary function that fits
// the Fonction type and can stand in Definitions.
template<int (*Partie)(const QDateTime&)>
QVariant fnPartieDate(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    return qlonglong(Partie(enDate(a[0])));
}

int annee(const QDateTime& d) { return d.date().year(); }
int mois(const QDateTime& d) { return d.date().month(); }
int jour(const QDateTime& d) { return d.date().day(); }
int heure(const QDateTime& d) { return d.time().hour(); }
int minute(const QDateTime& d) { return d.time().minute(); }
int seconde(const QDateTime& d) { return d.time().second(); }

QVariant fnWeekday(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    // Without a second argument the week starts on Sunday; an explicit 0 means Monday, through
    // jourSemaine.
    const int premier = a.size() > 1 ? int(entierLong(a[1])) : 1;
    return qlonglong(jourSemaine(enDate(a[0]).date(), premier));
}

QVariant fnFormat(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    // A Null format counts as no format.
    return FormatAccess::Formater(a[0], a.size() > 1 && !estNul(a[1]) ? texte(a[1]) : QString());
}

QVariant fnVal(const Arguments& a)
{
    // A number is returned untouched; only other values go through their text form.
    if (Basic::EstNombre(nonNul(a[0])))
        return a[0];
    return Basic::Val(texte(a[0]));
}

QVariant fnCstr(const Arguments& a)
{
    return texte(nonNul(a[0]));
}

QVariant fnClng(const Arguments& a)
{
    return qlonglong(Basic::CLng(nonNul(a[0])));
}

QVariant fnCint(const Arguments& a)
{
    return qlonglong(Basic::CInt(nonNul(a[0])));
}

QVariant fnCdbl(const Arguments& a)
{
    return Basic::CDbl(nonNul(a[0]));
}

QVariant fnCbool(const Arguments& a)
{
    return booleen(Basic::CBool(nonNul(a[0])));
}

// InStr(texte, cible), InStr(debut, texte, cible), InStr(debut, texte, cible, comparaison):
// 1-based position or 0; the comparison is without regard to case unless 0 (binary) is given.
QVariant fnInstr(const Arguments& a)
{
    const bool avecDebut = a.size() > 2;
    // The start is checked before the texts, so a bad or Null start raises an error even when a
    // text is Null.
    const qint64 debut = avecDebut ? entierLong(a[0]) : 1;
    if (debut < 1)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    const QVariant& dans = a[avecDebut ? 1 : 0];
    const QVariant& cible = a[avecDebut ? 2 : 1];
    const bool sansCasse = a.size() < 4 || entierLong(a[3]) != 0;
    if (estNul(dans) || estNul(cible))
        return {};
    const QString t = texte(dans);
    const QString c = texte(cible);
    // Tested before the empty target: an empty target in an empty text gives 0, while in a longer
    // text it is found at the start position.
    if (debut > t.size())
        return qlonglong(0);
    if (c.isEmpty())
        return qlonglong(debut);
    const Occurrence o = chercher(t, c, qsizetype(debut - 1), sansCasse);
    // InStr(3, "abcabc", "B") searches from index 2, gets the absolute index 4 and returns 5. A
    // failed search gives -1 and thus 0.
    return qlonglong(o.position + 1);
}

QVariant fnNz(const Arguments& a)
{
    if (!estNul(a[0]))
        return a[0];
    // The replacement is returned as it is, so it may itself be Null; without one, the result is
    // an empty text.
    return a.size() > 1 ? a[1] : QVariant(QString(QStringLiteral("")));
}

QVariant fnStr(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    const double d = nombre(a[0]);
    const QString t = texte(resultatNumerique(d));
    // The space stands where a minus sign would be: 3.0 gives " 3" and -3 gives "-3".
    return d >= 0 ? u' ' + t : t;
}

QVariant fnInt(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    // Integers arrive from lireValeur as LongLong and are returned directly; a trip through double
    // would lose digits of very large ones.
    if (a[0].typeId() == QMetaType::LongLong)
        return a[0];
    // Rounds down, so -2.5 gives -3, where fnFix cuts towards zero and gives -2.
    return resultatNumerique(std::floor(nombre(a[0])));
}

QVariant fnFix(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    if (a[0].typeId() == QMetaType::LongLong)
        return a[0];
    return resultatNumerique(std::trunc(nombre(a[0])));
}

qsizetype longueurDemandee(const QVariant& valeur)
{
    const qint64 n = entierLong(valeur);
    if (n < 0)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    // Refuses more than ten million characters before anything is allocated, so one SQL call
    // cannot claim an unbounded amount of memory.
    if (n > 10'000'000)
        throw Erreur(7, QStringLiteral("Mémoire insuffisante"));
    return qsizetype(n);
}

QVariant fnSpace(const Arguments& a)
{
    if (estNul(a[0]))
        return {};
    return QString(longueurDemandee(a[0]), u' ');
}

QVariant fnString(const Arguments& a)
{
    if (estNul(a[0]) || estNul(a[1]))
        return {};
    const qsizetype n = longueurDemandee(a[0]);
    QChar c;
    // A number is taken as a character code and anything else gives the first character of its
    // text: (3, 65) and (3, "Abc") both give "AAA".
    if (Basic::EstNombre(a[1])) {
        const qint64 code = entierLong(a[1]);
        if (code < 0 || code > 255)
            throw Erreur::Standard(Erreur::ArgumentIncorrect);
        c = depuisCp1252(int(code));
    } else {
        const QString t = texte(a[1]);
        if (t.isEmpty())
            throw Erreur::Standard(Erreur::ArgumentIncorrect);
        c = t.at(0);
    }
    return QString(n, c);
}

QVariant fnIsnull(const Arguments& a)
{
    return booleen(estNul(a[0]));
}

QVariant fnAsc(const Arguments& a)
{
    const QString t = texte(nonNul(a[0]));
    if (t.isEmpty())
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    return qlonglong(versCp1252(t.at(0)));
}

QVariant fnChr(const Arguments& a)
{
    const qint64 code = entierLong(a[0]);
    if (code < 0 || code > 255)
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    return QString(depuisCp1252(int(code)));
}

// Replace without regard to case, as the SQL the program writes expects.
QVariant fnReplace(const Arguments& a)
{
    // Null in any argument raises an error here, unlike in the text functions above, which pass
    // Null on.
    const QString t = texte(nonNul(a[0]));
    const QString cible = texte(nonNul(a[1]));
    const QString par = texte(nonNul(a[2]));
    if (cible.isEmpty())
        return t;
    QString resultat;
    qsizetype depuis = 0;
    while (depuis < t.size()) {
        const Occurrence o = chercher(t, cible, depuis, true);
        if (o.position < 0)
            break;
        // Copies what lies between two matches from the original text, so its case and accents are
        // kept. With "aXbx", target "x" and replacement "-", the result grows to "a-" and then
        // "a-b-". Inserted text is not searched again.
        resultat += QStringView(t).mid(depuis, o.position - depuis);
        resultat += par;
        // chercher can return length 0 when a match ends inside the characters folded from one
        // letter; moving on by at least one keeps the loop from running forever.
        depuis = o.position + qMax<qsizetype>(o.longueur, 1);
    }
    resultat += QStringView(t).mid(depuis);
    return resultat;
}

QString intervalle(const QVariant& valeur)
{
    // Spaces and case are ignored, so " YYYY " is read as yyyy.
    return texte(nonNul(valeur)).trimmed().toLower();
}

// Keeps a count of units within what a date can move, so that the result is out of range and
// not a wrapped integer.
qint64 borne(qint64 valeur, qint64 limite)
{
    return qBound(-limite, valeur, limite);
}

QVariant fnDateadd(const Arguments& a)
{
    const QString quoi = intervalle(a[0]);
    const qint64 n = entierLong(a[1]);
    // Tested after the interval and the count: a Null there raises an error, a Null date gives
    // Null.
    if (estNul(a[2]))
        return {};
    const QDateTime d = enDate(a[2]);
    QDateTime r;
    // Qt keeps the day within the month when it adds months or years: 31 January 2023 plus one "m"
    // is 28 February 2023. The intervals "d", "y" and "w" all add plain days.
    if (quoi == QLatin1String("yyyy"))
        r = d.addYears(int(borne(n, 20000)));
    else if (quoi == QLatin1String("q"))
        r = d.addMonths(int(borne(n * 3, 80000)));
    else if (quoi == QLatin1String("m"))
        r = d.addMonths(int(borne(n, 240000)));
    else if (quoi == QLatin1String("d") || quoi == QLatin1String("y") || quoi == QLatin1String("w"))
        r = d.addDays(borne(n, 8000000));
    else if (quoi == QLatin1String("ww"))
        r = d.addDays(borne(n * 7, 8000000));
    else if (quoi == QLatin1String("h"))
        r = d.addSecs(borne(n * 3600, 1'000'000'000'000LL));
    else if (quoi == QLatin1String("n"))
        r = d.addSecs(borne(n * 60, 1'000'000'000'000LL));
    else if (quoi == QLatin1String("s"))
        r = d.addSecs(n);
    else
        throw Erreur::Standard(Erreur::ArgumentIncorrect);
    return TexteDate(verifierAnnee(r));
}

// DateDiff counts the boundaries crossed between the two moments (a day for "d", an hour for
// "h" ...), as the language the SQL comes from does.
QVariant fnDatediff(const Arguments& a)
{
    const QString quoi = intervalle(a[0]);
    // A Null date gives Null even when the interval is unknown, since the interval is compared
    // only further down.
    if (estNul(a[1]) || estNul(a[2]))
        return {};
    const QDateTime d1 = enDate(a[1]);
    const QDateTime d2 = enDate(a[2]);
    const qint64 jours = d1.date().daysTo(d2.date());
    // Each finer count builds on the coarser one and adds the difference of clock fields. From
    // 10:59 to 11:00 the same day, heures is 1 and minutes is 60 + 0 - 59 = 1.
    const qint64 heures = jours * 24 + d2.time().hour() - d1.time().hour();
    const qint64 minutes = heures * 60 + d2.time().minute() - d1.time().minute();
    const int y1 = d1.date().year(), y2 = d2.date().year();
    const int m1 = d1.date().month(), m2 = d2.date().month();
    if (quoi == QLatin1String("yyyy"))
        return qlonglong(y2 - y1);
    // Quarters are numbered from year 0. December 2023 is 2023 * 4 + 3 = 8095 and January 2024 is
    // 8096, so one boundary is crossed.
    if (quoi == QLatin1String("q"))
        return qlonglong((y2 * 4 + (m2 - 1) / 3) - (y1 * 4 + (m1 - 1) / 3));
    if (quoi == QLatin1String("m"))
        return qlonglong((y2 * 12 + m2) - (y1 * 12 + m1));
    if (quoi == QLatin1String("d") || quoi == QLatin1String("y"))
        return qlonglong(jours);
    // Full seven-day spans, cut towards zero, where "ww" counts the week starts crossed.
    if (quoi == QLatin1String("w"))
        return qlonglong(jours / 7);
    if (quoi == QLatin1String("ww")) {
        const int premier = a.size() > 3 ? int(entierLong(a[3])) : 1;
        // Both dates move back to the first day of their week, so the gap is a multiple of 7. From
        // a Saturday to the next day, with weeks starting on Sunday, the starts are 7 days apart
        // and the result is 1.
        const QDate debut1 = d1.date().addDays(1 - jourSemaine(d1.date(), premier));
        const QDate debut2 = d2.date().addDays(1 - jourSemaine(d2.date(), premier));
        return qlonglong(debut1.daysTo(debut2) / 7);
    }
    if (quoi == QLatin1String("h"))
        return qlonglong(heures);
    if (quoi == QLatin1String("n"))
        return qlonglong(minutes);
    if (quoi == QLatin1String("s"))
        return qlonglong(minutes * 60 + d2.time().second() - d1.time().second());
    throw Erreur::Standard(Erreur::ArgumentIncorrect);
}

// ---------------------------------------------------------------------------------------------
// Registration

using Fonction = QVariant (*)(const Arguments&);

// One SQL function with one number of arguments. SQLite checks that number before calling, so a
// function may index its arguments up to it without testing; -1 accepts any number.
struct Definition {
    const char* nom;
    int arguments;
    bool deterministe;
    Fonction fonction;
};

// SQLite keeps pointers to these rows, so the array has to stay in place as long as any connection
// uses them. A function with optional arguments needs one row for each count it accepts. The clock
// functions are not deterministic, because SQLite may reuse the result of a deterministic one.
const Definition Definitions[] = {
    {"acc_concat", -1, true, fnConcat},
    {"acc_iif", 3, true, fnIif},
    {"acc_mid", 2, true, fnMid},
    {"acc_mid", 3, true, fnMid},
    {"acc_left", 2, true, fnLeft},
    {"acc_right", 2, true, fnRight},
    {"acc_len", 1, true, fnLen},
    {"acc_ucase", 1, true, fnUcase},
    {"acc_lcase", 1, true, fnLcase},
    {"acc_trim", 1, true, fnTrim},
    {"acc_ltrim", 1, true, fnLtrim},
    {"acc_rtrim", 1, true, fnRtrim},
    {"acc_now", 0, false, fnNow},
    {"acc_date", 0, false, fnDate},
    {"acc_time", 0, false, fnTime},
    {"acc_year", 1, true, fnPartieDate<annee>},
    {"acc_month", 1, true, fnPartieDate<mois>},
    {"acc_day", 1, true, fnPartieDate<jour>},
    {"acc_hour", 1, true, fnPartieDate<heure>},
    {"acc_minute", 1, true, fnPartieDate<minute>},
    {"acc_second", 1, true, fnPartieDate<seconde>},
    {"acc_weekday", 1, true, fnWeekday},
    {"acc_weekday", 2, true, fnWeekday},
    {"acc_format", 1, true, fnFormat},
    {"acc_format", 2, true, fnFormat},
    {"acc_val", 1, true, fnVal},
    {"acc_cstr", 1, true, fnCstr},
    {"acc_clng", 1, true, fnClng},
    {"acc_cint", 1, true, fnCint},
    {"acc_cdbl", 1, true, fnCdbl},
    {"acc_cbool", 1, true, fnCbool},
    {"acc_instr", 2, true, fnInstr},
    {"acc_instr", 3, true, fnInstr},
    {"acc_instr", 4, true, fnInstr},
    {"acc_nz", 1, true, fnNz},
    {"acc_nz", 2, true, fnNz},
    {"acc_str", 1, true, fnStr},
    {"acc_int", 1, true, fnInt},
    {"acc_fix", 1, true, fnFix},
    {"acc_space", 1, true, fnSpace},
    {"acc_string", 2, true, fnString},
    {"acc_isnull", 1, true, fnIsnull},
    {"acc_asc", 1, true, fnAsc},
    {"acc_chr", 1, true, fnChr},
    {"acc_replace", 3, true, fnReplace},
    {"acc_dateadd", 3, true, fnDateadd},
    {"acc_datediff", 3, true, fnDatediff},
    {"acc_datediff", 4, true, fnDatediff},
};

QString lireTexte(sqlite3_value* valeur)
{
    // The text has to be fetched before its size: sqlite3_value_text may convert the value to
    // UTF-8, and sqlite3_value_bytes then measures that form.
    const auto* octets = reinterpret_cast<const char*>(sqlite3_value_text(valeur));
    return QString::fromUtf8(octets, sqlite3_value_bytes(valeur));
}

QVariant lireValeur(sqlite3_value* valeur)
{
    switch (sqlite3_value_type(valeur)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(valeur)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(valeur));
    case SQLITE_TEXT:
        return QVariant(lireTexte(valeur));
    case SQLITE_BLOB: {
        const auto* octets = static_cast<const char*>(sqlite3_value_blob(valeur));
        // The bytes are copied, as SQLite's buffer may vanish after the call.
        return QVariant(QByteArray(octets, sqlite3_value_bytes(valeur)));
    }
    default:
        return {};
    }
}

void resultatTexte(sqlite3_context* contexte, const QString& valeur)
{
    // utf8 dies with this function, hence SQLITE_TRANSIENT, which makes SQLite take its own copy.
    const QByteArray utf8 = valeur.toUtf8();
    // A null pointer would make the result Null: an empty text stays an empty text.
    sqlite3_result_text(contexte, utf8.isNull() ? "" : utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void ecrireResultat(sqlite3_context* contexte, const QVariant& valeur)
{
    if (estNul(valeur)) {
        sqlite3_result_null(contexte);
        return;
    }
    // Bool is written as -1 or 0, like booleen. Types not listed, QString among them, go out as
    // text.
    switch (valeur.typeId()) {
    case QMetaType::Bool:
        sqlite3_result_int64(contexte, valeur.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        sqlite3_result_int64(contexte, valeur.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(contexte, valeur.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray octets = valeur.toByteArray();
        sqlite3_result_blob(contexte, octets.constData(), int(octets.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime:
        resultatTexte(contexte, TexteDate(valeur.toDateTime()));
        break;
    default:
        resultatTexte(contexte, valeur.toString());
    }
}

// Errors never leave through SQLite's C frames: they become the statement's error, in the
// "number: description" form that shows them.
void signalerErreur(sqlite3_context* contexte, const Erreur& erreur)
{
    const QByteArray message = erreur.Texte().toUtf8();
    sqlite3_result_error(contexte, message.constData(), int(message.size()));
}

template<typename Action>
void protege(sqlite3_context* contexte, Action action)
{
    // bad_alloc is itself a std::exception, so it must be caught before the general case to be
    // reported as lack of memory.
    try {
        action();
    } catch (const Erreur& erreur) {
        signalerErreur(contexte, erreur);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(contexte);
    } catch (const std::exception& e) {
        sqlite3_result_error(contexte, e.what(), -1);
    }
}

void appeler(sqlite3_context* contexte, int nombreArguments, sqlite3_value** valeurs)
{
    protege(contexte, [&] {
        // The user data is the row of Definitions given at registration; it tells which function
        // this call is for.
        const auto* definition = static_cast<const Definition*>(sqlite3_user_data(contexte));
        Arguments arguments;
        arguments.reserve(nombreArguments);
        for (int i = 0; i < nombreArguments; ++i)
            arguments.append(lireValeur(valeurs[i]));
        ecrireResultat(contexte, definition->fonction(arguments));
    });
}

// like(motif, texte [, echappement]): SQLite gives the pattern first.
struct MotifCompile {
    TexteAccess::Motif motif;
    QChar echappement;
};

void comme(sqlite3_context* contexte, int nombreArguments, sqlite3_value** valeurs)
{
    protege(contexte, [&] {
        // Null in the pattern, the text or the escape makes the comparison Null, as in standard
        // SQL.
        for (int i = 0; i < nombreArguments; ++i) {
            if (sqlite3_value_type(valeurs[i]) == SQLITE_NULL) {
                sqlite3_result_null(contexte);
                return;
            }
        }
        QChar echappement;
        if (nombreArguments > 2) {
            const QString e = lireTexte(valeurs[2]);
            if (e.size() != 1)
                throw Erreur(Erreur::ArgumentIncorrect,
                             QStringLiteral("Le caractère d'échappement de LIKE doit être un seul caractère"));
            echappement = e.at(0);
        }
        // The pattern is read once per statement when it is a constant.
        auto* compile = static_cast<MotifCompile*>(sqlite3_get_auxdata(contexte, 0));
        // SQLite drops the saved object when the pattern changes, but it is attached to argument 0
        // alone, so a change of escape character has to be detected here.
        if (compile == nullptr || compile->echappement != echappement) {
            compile = new MotifCompile{TexteAccess::Motif(lireTexte(valeurs[0]), echappement), echappement};
            sqlite3_set_auxdata(contexte, 0, compile, [](void* p) { delete static_cast<MotifCompile*>(p); });
            // Ownership passed to SQLite in the call above, which may already have deleted the
            // object. It is read back, and the pointer from new is not used again.
            compile = static_cast<MotifCompile*>(sqlite3_get_auxdata(contexte, 0));
            if (compile == nullptr)
                throw std::bad_alloc();
        }
        // Gives 1 or 0, as SQLite's own LIKE does, and not the -1 of booleen.
        sqlite3_result_int(contexte, compile->motif.Correspond(lireTexte(valeurs[1])) ? 1 : 0);
    });
}

// The ACCESS collation, on UTF-8 as stored.
int collationAccess(void*, int longueurA, const void* a, int longueurB, const void* b)
{
    try {
        return TexteAccess::ComparerUtf8(static_cast<const char*>(a), longueurA, static_cast<const char*>(b), longueurB);
    } catch (...) {
        // A collation cannot report an error; without memory, keep the byte order.
        const int commun = qMin(longueurA, longueurB);
        // The common length is compared first and the shorter text comes first on a tie: "ab"
        // against "abc" gives 0 from memcmp, then -1.
        const int octets = std::memcmp(a, b, size_t(commun));
        return octets != 0 ? (octets > 0) - (octets < 0) : (longueurA > longueurB) - (longueurA < longueurB);
    }
}

// The message belongs to the latest call on db, so this has to run directly after the call it
// checks.
void verifier(sqlite3* db, int code, const char* quoi)
{
    if (code != SQLITE_OK)
        throw Erreur(code, QStringLiteral("Impossible d'enregistrer %1 : %2")
                               .arg(QLatin1String(quoi), QString::fromUtf8(sqlite3_errmsg(db))));
}

} // namespace

// The fields run from year to second with fixed widths, so for four-digit years comparing the
// texts also compares the moments. An invalid moment gives an empty text.
QString TexteDate(const QDateTime& moment)
{
    return moment.toString(FormatDateStockee);
}

// Registration holds for this one connection, so each connection needs its own call. The first
// failure raises an error and leaves the earlier registrations in place.
void Enregistrer(sqlite3* db)
{
    verifier(db, sqlite3_create_collation_v2(db, "ACCESS", SQLITE_UTF8, nullptr, collationAccess, nullptr),
             "la collation ACCESS");
    // Registering "like" with two and three arguments replaces the function behind the LIKE
    // operator, without and with ESCAPE.
    for (int arguments : {2, 3})
        verifier(db, sqlite3_create_function_v2(db, "like", arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                                nullptr, comme, nullptr, nullptr, nullptr),
                 "like");
    for (const Definition& d : Definitions) {
        // Innocuous: no function touches anything but its arguments, so views and constraints
        // may use them even where the schema is not trusted.
        const int options = SQLITE_UTF8 | SQLITE_INNOCUOUS | (d.deterministe ? SQLITE_DETERMINISTIC : 0);
        // The const_cast only satisfies the void* parameter; appeler reads the row back as const.
        verifier(db, sqlite3_create_function_v2(db, d.nom, d.arguments, options, const_cast<Definition*>(&d),
                                                appeler, nullptr, nullptr, nullptr),
                 d.nom);
    }
}

} // namespace FonctionsAccess
