/*
 * Converts values and texts by Basic's rules. The numeric conversions first turn a variant into a
 * double, then round and check it against the target type, and throw an Erreur for a null, an
 * unreadable text or a number out of range. CStr gives empty text for a null, and Val reads as
 * much of a text as it can, giving 0 rather than throwing.
 */
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace Basic {

namespace {

// Round half to even, as Basic's CInt and CLng do (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double arrondiPair(double value)
{
    // NaN compares false with everything, so it would pass both range tests in arrondiDansLimites
    // and reach the cast.
    if (std::isnan(value))
        throw Erreur::Standard(Erreur::Depassement);
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

template<typename T>
T arrondiDansLimites(double value)
{
    const double r = arrondiPair(value);
    // The range is tested after rounding: for int16_t, 32767.4 becomes 32767 and passes, while
    // 32767.5 becomes 32768 and throws.
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        throw Erreur::Standard(Erreur::Depassement);
    return static_cast<T>(r);
}

// A text as a number, the way Basic's conversions read it: blanks around, '.' or ',' as the
// decimal point (French settings write ','), "True"/"Vrai" and "False"/"Faux" as -1 and 0.
double nombreDepuisTexte(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("vrai"), Qt::CaseInsensitive) == 0)
        return -1;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("faux"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    // The text is tried as it stands, then with commas as points: "1,5" gives 1.5, but "1.234,5"
    // becomes "1.234.5" and is refused.
    double d = t.toDouble(&ok);
    if (!ok) {
        QString c = t;
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        d = c.toDouble(&ok);
    }
    // "&HFF" gives 255. This comes last since no such text reads as a decimal number.
    if (!ok && t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const qlonglong h = t.mid(2).toLongLong(&ok, 16);
        d = double(h);
    }
    // Empty or blank text ends here too: it is an error, not 0.
    if (!ok)
        throw Erreur::Standard(Erreur::TypeIncompatible);
    return d;
}

double enNombre(const QVariant& value)
{
    // Tested before the type, because a null variant can still carry one and would otherwise be
    // read as a value such as 0.
    if (IsNull(value))
        throw Erreur::Standard(Erreur::UtilisationNull);
    switch (value.typeId()) {
    // The numbers a database gives, read without the variant's generic conversion.
    case QMetaType::Int:
        return value.value<int>();
    case QMetaType::LongLong:
        return double(value.value<qlonglong>());
    case QMetaType::Double:
        return value.value<double>();
    case QMetaType::Bool:
        // True is -1 as in Basic, so CLng gives -1 and CByte throws, having no negative values.
        return value.toBool() ? -1 : 0;
    case QMetaType::QString:
        return nombreDepuisTexte(value.toString());
    case QMetaType::QByteArray:
        return nombreDepuisTexte(QString::fromUtf8(value.toByteArray()));
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        // Basic's date serial: days since 30 December 1899.
        const QDateTime dt = value.toDateTime();
        const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
        // The time of day is the fraction: 31 December 1899 at noon gives 1.5.
        return double(origin.msecsTo(dt)) / 86400000.0;
    }
    default: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        // Types not listed above depend on Qt's own conversion, and one it refuses is a type
        // error.
        if (!ok)
            throw Erreur::Standard(Erreur::TypeIncompatible);
        return d;
    }
    }
}

} // namespace

int16_t CInt(double value) { return arrondiDansLimites<int16_t>(value); }
int32_t CLng(double value) { return arrondiDansLimites<int32_t>(value); }
uint8_t CByte(double value) { return arrondiDansLimites<uint8_t>(value); }

// The variant forms share the rounding and limits of the double forms, so the text "2,5" gives 2.
int16_t CInt(const QVariant& value) { return CInt(enNombre(value)); }
int32_t CLng(const QVariant& value) { return CLng(enNombre(value)); }
uint8_t CByte(const QVariant& value) { return CByte(enNombre(value)); }
double CDbl(const QVariant& value) { return enNombre(value); }
// No rounding here: 0.4 is true although CLng would make it 0.
bool CBool(const QVariant& value) { return enNombre(value) != 0; }

QString CStr(const QVariant& value)
{
    if (IsNull(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Fifteen significant digits hide binary residue: 0.1 + 0.2 reads 0.3.
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly midnight is taken as no time, and only the date is written.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return value.toString();
    }
}

namespace {

// Removes only the plain space; tabs and line feeds stay, unlike with QString::trimmed. In a text
// of spaces alone the first active loop uses up everything and the result is empty.
QString sansEspaces(const QString& texte, bool gauche, bool droite)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (gauche && debut < fin && texte.at(debut) == u' ')
        ++debut;
    while (droite && fin > debut && texte.at(fin - 1) == u' ')
        --fin;
    return texte.mid(debut, fin - debut);
}

} // namespace

QString Trim(const QString& text)
{
    return sansEspaces(text, true, true);
}

QString LTrim(const QString& text)
{
    return sansEspaces(text, true, false);
}

QString RTrim(const QString& text)
{
    return sansEspaces(text, false, true);
}

double Val(const QString& text)
{
    // Basic's Val skips every blank, tab and line feed, reads an optional sign, digits and one
    // '.', then an optional exponent; &H and &O prefixes read hexadecimal and octal.
    QString s;
    s.reserve(text.size());
    // Blanks go even between digits, so "1 234" reads as 1234.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s.append(c);
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const int base = s.at(1).toUpper() == QLatin1Char('H') ? 16 : 8;
        int end = 2;
        while (end < s.size()) {
            const int digit = s.at(end).isDigit() ? s.at(end).digitValue()
                                                  : (s.at(end).toLower().unicode() - 'a' + 10);
            // Reading stops at the first character outside the base: "&HFG" gives 15 and "&O18"
            // gives 1. With no digit after the prefix, the conversion below fails and the result
            // is 0.
            if (digit < 0 || digit >= base || (digit > 9 && !s.at(end).isLetter()))
                break;
            ++end;
        }
        bool ok = false;
        const qlonglong v = s.mid(2, end - 2).toLongLong(&ok, base);
        return ok ? double(v) : 0;
    }
    int i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    const int digitsStart = i;
    bool point = false;
    // A second point ends the number: "1.2.3" gives 1.2.
    while (i < s.size() && (s.at(i).isDigit() || (!point && s.at(i) == QLatin1Char('.')))) {
        if (s.at(i) == QLatin1Char('.'))
            point = true;
        ++i;
    }
    if (i == digitsStart)
        return 0;
    int end = i;
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E')
                         || s.at(i) == QLatin1Char('d') || s.at(i) == QLatin1Char('D'))) {
        int j = i + 1;
        if (j < s.size() && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
            ++j;
        const int expDigits = j;
        while (j < s.size() && s.at(j).isDigit())
            ++j;
        // The exponent counts only if a digit follows it: "5 EUR", joined to "5EUR" above, stays 5
        // instead of failing as a broken exponent.
        if (j > expDigits)
            end = j;
    }
    // A whole number of plain digits, the usual case (sizes, positions), is exact as a double up
    // to fifteen digits: read without converting the text.
    if (!point && end == i && end - digitsStart <= 15) {
        double entier = 0;
        bool simple = true;
        for (int k = digitsStart; simple && k < end; ++k) {
            const char16_t c = s.at(k).unicode();
            simple = c >= u'0' && c <= u'9';
            entier = entier * 10 + (c - u'0');
        }
        if (simple)
            return digitsStart > 0 && s.at(0) == QLatin1Char('-') ? -entier : entier;
    }
    QString number = s.left(end);
    number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double d = number.toDouble(&ok);
    // A lone point, or an exponent too large for a double, fails to convert and gives 0.
    return ok ? d : 0;
}

// Lets callers replace a null beforehand, since the numeric conversions throw on one.
QVariant Nz(const QVariant& value, const QVariant& fallback)
{
    return IsNull(value) ? fallback : value;
}

} // namespace Basic
