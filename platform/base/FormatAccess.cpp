/*
 * Turns a value into text according to a Basic format, either a named one or a pattern. Formater
 * resolves the names and uses genreFormat to tell date patterns from number patterns. A date
 * pattern is cut into tokens by lireFormatDate and written out by formaterDate. A number pattern
 * is split by sections, read into a SectionNombre and filled with rounded digits by
 * formaterNombre. Both readers rely on lireLitteral for quoted and escaped text. A value that does
 * not suit the format comes back as its plain text.
 */
#include "platform/base/FormatAccess.h"

#include "platform/base/Basic.h"
#include "platform/base/DateAccess.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace FormatAccess {

namespace {

// "General Number": a whole number without decimals, others as the language writes them.
QString nombreGeneral(double valeur)
{
    // Below this bound a double holds whole numbers exactly and the cast fits; larger values,
    // infinities and NaN go to CStr.
    if (std::trunc(valeur) == valeur && std::fabs(valeur) < 9.0e15)
        return QString::number(qlonglong(valeur));
    return Basic::CStr(QVariant(valeur));
}

// Fixes the language of month and day names, whatever the locale of the system.
QLocale localeFrancaise()
{
    return QLocale(QLocale::French, QLocale::France);
}

// Literal text of a format at i: a quoted text ("...", to the end when not closed) or an escaped
// character (\x; nothing when the format ends there). Moves i to its last character.
struct Litteral {
    bool lu = false;    // a literal stands at i
    bool texte = false; // and gives a text
    QString valeur;
};

// The caller's own ++i then steps past the literal. After an unclosed quote i equals the size of
// the format, so callers must take their character before this call and not read at i afterwards.
Litteral lireLitteral(const QString& format, qsizetype& i)
{
    if (format.at(i) == u'"') {
        const qsizetype fin = format.indexOf(u'"', i + 1);
        const qsizetype arret = fin < 0 ? format.size() : fin;
        Litteral l{true, true, format.mid(i + 1, arret - i - 1)};
        i = arret;
        return l;
    }
    if (format.at(i) == u'\\') {
        // A lone backslash at the end counts as read but gives no text, so callers skip it instead
        // of printing it.
        if (i + 1 >= format.size())
            return {true, false, QString()};
        return {true, true, QString(format.at(++i))};
    }
    return {};
}

QString deuxChiffres(int valeur)
{
    return QString::number(valeur).rightJustified(2, u'0');
}

struct JetonDate {
    QChar lettre;       // y, m, d, h, n, s, q, c, 'a' for AM/PM, or null for literal text
    int nombre = 0;     // how many times the letter is repeated
    QString litteral;   // literal text, or the AM/PM marker as written
    // Set by the second pass of lireFormatDate; it tells minutes from months for "m" and "mm".
    bool minute = false;
};

// Declared ahead because dateGenerale and formaterDate call each other.
QString formaterDate(const QDateTime& valeur, const QString& format);

// Leaves out the part that carries nothing: midnight shows the date alone, the origin day shows
// the time alone. Midnight on the origin day itself reads "30/12/1899", since the time is tested
// first. These patterns contain no "c", so the calls back and forth end.
QString dateGenerale(const QDateTime& valeur)
{
    if (valeur.time() == QTime(0, 0))
        return formaterDate(valeur, QStringLiteral("dd/mm/yyyy"));
    if (valeur.date() == DateAccess::Origine())
        return formaterDate(valeur, QStringLiteral("hh:nn:ss"));
    return formaterDate(valeur, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
}

// Works in two passes, because whether an "m" means month or minute depends on tokens that may
// follow it.
std::vector<JetonDate> lireFormatDate(const QString& format)
{
    std::vector<JetonDate> jetons;
    auto litteral = [&jetons](const QString& t) {
        if (jetons.empty() || !jetons.back().lettre.isNull() || !jetons.back().litteral.isNull())
            jetons.push_back({QChar(), 0, QString(), false});
        jetons.back().litteral.append(t);
    };
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (const Litteral l = lireLitteral(format, i); l.lu) {
            if (l.texte)
                litteral(l.valeur);
            continue;
        }
        // The markers are tested before the single letters, otherwise the "m" in "am/pm" would be
        // read as a month. The text is kept as typed, so its case survives into the result.
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            jetons.push_back({u'a', 5, format.mid(i, 5), false});
            i += 4;
            continue;
        }
        if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            jetons.push_back({u'a', 3, format.mid(i, 3), false});
            i += 2;
            continue;
        }
        const QChar lettre = c.toLower();
        if (QStringView(u"ymdhnsqc").contains(lettre)) {
            qsizetype fin = i;
            // A run counts as one token whatever its case: "YYyy" is y repeated four times.
            while (fin < format.size() && format.at(fin).toLower() == lettre)
                ++fin;
            jetons.push_back({lettre, int(fin - i), QString(), false});
            i = fin - 1;
            continue;
        }
        litteral(QString(c));
    }
    // "m" and "mm" next to an hour or a second are minutes.
    for (size_t i = 0; i < jetons.size(); ++i) {
        // Three or more letters ask for a month name, so they stay months even beside an hour.
        if (jetons[i].lettre != u'm' || jetons[i].nombre > 2)
            continue;
        // Looks back to the nearest token that is not literal text. In "dd/mm/yyyy hh:mm" the
        // first "mm" finds d and stays a month, the second finds h and becomes minutes.
        for (size_t j = i; j-- > 0;) {
            if (jetons[j].lettre.isNull())
                continue;
            jetons[i].minute = jetons[j].lettre == u'h';
            break;
        }
        // Looks ahead when nothing before settled it: in "mm:ss" the next letter is s, so "mm"
        // means minutes.
        for (size_t j = i + 1; j < jetons.size() && !jetons[i].minute; ++j) {
            if (jetons[j].lettre.isNull())
                continue;
            jetons[i].minute = jetons[j].lettre == u's';
            break;
        }
    }
    return jetons;
}

QString formaterDate(const QDateTime& valeur, const QString& format)
{
    const QDate date = valeur.date();
    const QTime heure = valeur.time();
    const std::vector<JetonDate> jetons = lireFormatDate(format);
    // The marker usually stands after the hour, so the tokens are searched for it before anything
    // is written.
    bool douzeHeures = false;
    for (const JetonDate& j : jetons)
        douzeHeures = douzeHeures || j.lettre == u'a';
    const QLocale francais = localeFrancaise();
    QString resultat;
    for (const JetonDate& j : jetons) {
        const int n = j.nombre;
        switch (j.lettre.unicode()) {
        // For 4 February 2024, "y" gives the day of the year, 35; "yy" gives 24; "yyy" joins the
        // two as 2435; four or more give 2024.
        case u'y':
            if (n == 1)
                resultat += QString::number(date.dayOfYear());
            else if (n == 2)
                resultat += deuxChiffres(date.year() % 100);
            else if (n == 3)
                resultat += deuxChiffres(date.year() % 100) + QString::number(date.dayOfYear());
            else
                resultat += QString::number(date.year()).rightJustified(4, u'0');
            break;
        case u'm':
            if (j.minute)
                resultat += n == 1 ? QString::number(heure.minute()) : deuxChiffres(heure.minute());
            else if (n == 1)
                resultat += QString::number(date.month());
            else if (n == 2)
                resultat += deuxChiffres(date.month());
            else
                resultat += francais.monthName(date.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        // One or two letters give the day number, three or four its French name, five the short
        // date and six or more the long date. The last two call back with fixed patterns of at
        // most four d, so the recursion stops.
        case u'd':
            if (n == 1)
                resultat += QString::number(date.day());
            else if (n == 2)
                resultat += deuxChiffres(date.day());
            else if (n <= 4)
                resultat += francais.dayName(date.dayOfWeek(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            else if (n == 5)
                resultat += formaterDate(valeur, QStringLiteral("dd/mm/yyyy"));
            else
                resultat += formaterDate(valeur, QStringLiteral("dddd d mmmm yyyy"));
            break;
        case u'h': {
            int h = heure.hour();
            // On a twelve-hour clock, hours 0 and 12 both read 12, and 15 reads 3.
            if (douzeHeures)
                h = h % 12 == 0 ? 12 : h % 12;
            resultat += n == 1 ? QString::number(h) : deuxChiffres(h);
            break;
        }
        case u'n':
            resultat += n == 1 ? QString::number(heure.minute()) : deuxChiffres(heure.minute());
            break;
        case u's':
            resultat += n == 1 ? QString::number(heure.second()) : deuxChiffres(heure.second());
            break;
        case u'q':
            // Whole division groups the months by three: March gives 2 / 3 + 1 = 1, November 10 /
            // 3 + 1 = 4.
            resultat += QString::number((date.month() - 1) / 3 + 1);
            break;
        case u'c':
            resultat += dateGenerale(valeur);
            break;
        case u'a': {
            // "AM/PM", "am/pm", "A/P": the half of the marker for the hour, written as given.
            const QStringList moities = j.litteral.split(u'/');
            resultat += heure.hour() < 12 ? moities.value(0) : moities.value(1);
            break;
        }
        // Literal tokens have a null letter and end up here.
        default:
            resultat += j.litteral;
        }
    }
    return resultat;
}

// Rounds half away from zero on the value as written with 15 significant digits, so that
// 1.005 with two decimals gives 1.01 as people expect.
QString chiffresArrondis(double valeur, int decimales)
{
    // Returns the digits of the scaled value without a point; the caller puts it back. 1.005 * 100
    // comes out just under 100.5, the 15-digit text restores 100.5, and rounding gives "101".
    // Digits past the fifteenth become zeros.
    const double echelle = std::pow(10.0, decimales);
    const double corrige = QString::number(valeur * echelle, 'g', 15).toDouble();
    return QString::number(std::round(corrige), 'f', 0);
}

// One section of a number pattern, taken apart. "#,##0.0#" gives chiffresEntiers 1, decimalesMin
// 1, decimalesMax 2, with point and milliers set.
struct SectionNombre {
    QString prefixe;
    QString suffixe;
    int chiffresEntiers = 0; // '0' before the point
    int decimalesMin = 0;    // '0' after the point
    int decimalesMax = 0;    // '0' and '#' after the point
    bool point = false;
    bool milliers = false;
    bool pourcent = false;
};

// Reads in three stages: before, inside and after the digits. The first literal behind the digits
// closes the number for good, so in "0-0" the second 0 is plain text and the suffix is "-0".
SectionNombre lireSectionNombre(const QString& section)
{
    SectionNombre s;
    bool dansNombre = false;
    bool apresNombre = false;
    auto litteral = [&](const QString& t) {
        (dansNombre || apresNombre ? s.suffixe : s.prefixe) += t;
        if (dansNombre) {
            dansNombre = false;
            apresNombre = true;
        }
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (const Litteral l = lireLitteral(section, i); l.lu) {
            if (l.texte)
                litteral(l.valeur);
        } else if (!apresNombre && (c == u'0' || c == u'#')) {
            dansNombre = true;
            if (s.point) {
                ++s.decimalesMax;
                // A '0' also makes the '#' places before it compulsory: "0.0#0" needs three
                // decimals, "0.0##" one.
                if (c == u'0')
                    s.decimalesMin = s.decimalesMax;
            } else if (c == u'0') {
                ++s.chiffresEntiers;
            }
        } else if (!apresNombre && c == u'.' && !s.point) {
            dansNombre = true;
            // A comma among the placeholders turns on grouping wherever it stands; one ahead of
            // them is text.
            s.point = true;
        } else if (dansNombre && c == u',') {
            s.milliers = true;
        } else {
            // The sign both scales the value and stays visible as text. A quoted or escaped % was
            // taken as a literal above and does not scale.
            if (c == u'%')
                s.pourcent = true;
            litteral(QString(c));
        }
    }
    return s;
}

// Splits at semicolons outside quotes. Quotes and backslashes stay in the pieces, because
// lireLitteral needs them later. The last piece is added even when empty, so the list has at least
// one entry.
QStringList sections(const QString& format)
{
    QStringList resultat;
    QString courante;
    bool guillemets = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"')
            guillemets = !guillemets;
        if (c == u'\\' && i + 1 < format.size()) {
            courante += c;
            courante += format.at(++i);
            continue;
        }
        if (c == u';' && !guillemets) {
            resultat << courante;
            courante.clear();
            continue;
        }
        courante += c;
    }
    resultat << courante;
    return resultat;
}

// The sections serve positive, negative and zero values in that order; a missing or empty one
// falls back to the first. The choice rests on the value before rounding.
QString formaterNombre(double valeur, const QString& format)
{
    const QStringList parties = sections(format);
    QString section = parties.at(0);
    bool signe = valeur < 0;
    if (valeur < 0 && parties.size() > 1 && !parties.at(1).isEmpty()) {
        section = parties.at(1);
        // A negative section shows the sign in its own way: -5 under "0;(0)" gives "(5)".
        signe = false;
    } else if (valeur == 0 && parties.size() > 2 && !parties.at(2).isEmpty()) {
        section = parties.at(2);
    }
    const SectionNombre s = lireSectionNombre(section);
    double absolu = std::fabs(valeur);
    // Scaling comes before rounding: 0.1234 under "0.0%" becomes 12.34, then "12.3%".
    if (s.pourcent)
        absolu *= 100;
    QString chiffres = chiffresArrondis(absolu, s.decimalesMax);
    // Makes sure one whole digit remains to the left: 0.05 with two decimals gives "5", padded to
    // "005", which splits into "0" and "05".
    if (chiffres.size() <= s.decimalesMax)
        chiffres = chiffres.rightJustified(s.decimalesMax + 1, u'0');
    QString entiers = chiffres.left(chiffres.size() - s.decimalesMax);
    QString decimales = chiffres.right(s.decimalesMax);
    const bool nul = std::all_of(chiffres.cbegin(), chiffres.cend(), [](QChar c) { return c == u'0'; });
    while (decimales.size() > s.decimalesMin && decimales.endsWith(u'0'))
        decimales.chop(1);
    while (entiers.size() > 1 && entiers.startsWith(u'0'))
        entiers.remove(0, 1);
    // Without a '0' before the point a zero whole part disappears: 0.5 under "#.00" gives ".50".
    if (entiers == QLatin1String("0") && s.chiffresEntiers == 0)
        entiers.clear();
    // Padding precedes grouping, so the added zeros are grouped too: 12 under "0,000" gives
    // "0,012".
    entiers = entiers.rightJustified(s.chiffresEntiers, u'0');
    if (s.milliers)
        for (qsizetype i = entiers.size() - 3; i > 0; i -= 3)
            entiers.insert(i, u',');
    QString resultat = s.prefixe + entiers;
    // The point stays even when no decimals are left: 3 under "0.##" gives "3.".
    if (s.point)
        resultat += u'.' + decimales;
    resultat += s.suffixe;
    // The minus goes ahead of the prefix, and is dropped when the rounded digits are all zero:
    // -0.001 under "0.00" reads "0.00".
    return (signe && !nul ? QStringLiteral("-") : QString()) + resultat;
}

enum class GenreFormat { Nombre, Date, Texte };

// One unquoted 0 or # settles for a number, even after date letters; a date letter decides only
// when the scan finds neither.
GenreFormat genreFormat(const QString& format)
{
    bool date = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (lireLitteral(format, i).lu) {
            continue;
        } else if (c == u'0' || c == u'#') {
            return GenreFormat::Nombre;
        } else if (QStringView(u"ymdhnsqc").contains(c.toLower())) {
            date = true;
        }
    }
    return date ? GenreFormat::Date : GenreFormat::Texte;
}

} // namespace

// Names are compared trimmed and in lower case, so the table keys must be lower case. A custom
// pattern is used as given, with its spaces and capitals.
QString Formater(const QVariant& valeur, const QString& format)
{
    const QString nom = format.trimmed().toLower();
    if (nom.isEmpty())
        return Basic::CStr(valeur);

    static const QHash<QString, QString> formatsNombre = {
        {QStringLiteral("fixed"), QStringLiteral("0.00")},
        {QStringLiteral("standard"), QStringLiteral("#,##0.00")},
        {QStringLiteral("percent"), QStringLiteral("0.00%")},
    };
    static const QHash<QString, QString> formatsDate = {
        {QStringLiteral("short date"), QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("long date"), QStringLiteral("dddd d mmmm yyyy")},
        {QStringLiteral("long time"), QStringLiteral("hh:nn:ss")},
        {QStringLiteral("short time"), QStringLiteral("hh:nn")},
    };

    if (nom == QLatin1String(">"))
        return Basic::CStr(valeur).toUpper();
    if (nom == QLatin1String("<"))
        return Basic::CStr(valeur).toLower();
    if (nom == QLatin1String("@"))
        return Basic::CStr(valeur);

    // Named number formats are ruled out before genreFormat is asked, since letters such as the
    // "s", "n" and "d" of "standard" would pass for date letters.
    const bool formatDate = nom == QLatin1String("general date") || formatsDate.contains(nom)
                            || (!formatsNombre.contains(nom) && nom != QLatin1String("general number")
                                && genreFormat(format) == GenreFormat::Date);
    if (formatDate) {
        // A value that is not a date is shown as it is.
        QDateTime date;
        if (!DateAccess::Lire(valeur, &date))
            return Basic::CStr(valeur);
        if (nom == QLatin1String("general date"))
            return dateGenerale(date);
        // Falls back to the caller's own pattern when the name is not in the table.
        return formaterDate(date, formatsDate.value(nom, format));
    }

    double nombreLu = 0;
    if (Basic::EstNombre(valeur)) {
        nombreLu = valeur.toDouble();
    } else {
        bool ok = false;
        nombreLu = Basic::CStr(valeur).trimmed().toDouble(&ok);
        QDateTime date;
        // Text that is no number but reads as a date is formatted as its serial: "02/01/1900"
        // under "0" gives "3".
        if (!ok && DateAccess::Lire(valeur, &date)) {
            nombreLu = DateAccess::EnSerie(date);
            ok = true;
        }
        // Null and other text end here, so Null gives an empty text.
        if (!ok)
            return Basic::CStr(valeur);
    }
    if (nom == QLatin1String("general number"))
        return nombreGeneral(nombreLu);
    if (formatsNombre.contains(nom))
        return formaterNombre(nombreLu, formatsNombre.value(nom));
    // Date patterns have already returned, so what fails this test has no placeholder for a
    // number.
    if (genreFormat(format) == GenreFormat::Nombre)
        return formaterNombre(nombreLu, format);
    // A format without placeholders shows its literal text.
    return formaterDate(QDateTime(), format);
}


} // namespace FormatAccess
