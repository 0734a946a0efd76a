/*
 * Checks the formatting of numbers, dates and texts by patterns and by named formats such as
 * "Standard" or "Short Date". Each test is a table of value, pattern and expected text handed to
 * verifier(). A value that cannot be read as the pattern requires comes back as its own text.
 */
#include "platform/base/FormatAccess.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

struct Cas {
    QVariant valeur;
    QString format;
    QString attendu;
};

// Uses EXPECT, so one wrong row does not hide the others; the value and the format are printed to
// identify it.
void verifier(const std::vector<Cas>& cas)
{
    for (const Cas& c : cas)
        EXPECT_EQ(FormatAccess::Formater(c.valeur, c.format), c.attendu)
            << c.valeur.toString().toStdString() << " / " << c.format.toStdString();
}

TEST(FormatAccess, Numbers)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. 1.005 must give 1.01 although
    // its binary value lies just below, so rounding the raw double would not do. Sections split by
    // semicolons serve positive, negative and zero values; the negative one gets no minus sign of
    // its own, hence "(2)". -0.001 rounds to zero and loses its sign.
    verifier({
        {QVariant(3.14159), QStringLiteral("0.00"), QStringLiteral("3.14")},
        {QVariant(1.005), QStringLiteral("0.00"), QStringLiteral("1.01")},
        {QVariant(2.5), QStringLiteral("0"), QStringLiteral("3")},
        {QVariant(-2.5), QStringLiteral("0"), QStringLiteral("-3")},
        {QVariant(qlonglong(7)), QStringLiteral("000"), QStringLiteral("007")},
        {QVariant(0.5), QStringLiteral("#.##"), QStringLiteral(".5")},
        {QVariant(1234567.891), QStringLiteral("#,##0.00"), QStringLiteral("1,234,567.89")},
        {QVariant(0.256), QStringLiteral("0%"), QStringLiteral("26%")},
        {QVariant(qlonglong(-2)), QStringLiteral("0;(0)"), QStringLiteral("(2)")},
        {QVariant(qlonglong(0)), QStringLiteral("0;(0);\"zéro\""), QStringLiteral("zéro")},
        {QVariant(-0.001), QStringLiteral("0.00"), QStringLiteral("0.00")},
        {QVariant(qlonglong(5)), QStringLiteral("Fixed"), QStringLiteral("5.00")},
        {QVariant(1234.5), QStringLiteral("Standard"), QStringLiteral("1,234.50")},
        {QVariant(0.125), QStringLiteral("Percent"), QStringLiteral("12.50%")},
        {QVariant(2.50), QStringLiteral("General Number"), QStringLiteral("2.5")},
        {QVariant(QStringLiteral("12.5")), QStringLiteral("0.0"), QStringLiteral("12.5")},
        {QVariant(QStringLiteral("abc")), QStringLiteral("0.00"), QStringLiteral("abc")},
        {QVariant(qlonglong(12)), QStringLiteral(""), QStringLiteral("12")},
    });
}

TEST(FormatAccess, DatesAndTexts)
{
    // "mm" is the month, 12, on its own but the minutes, 05, right after the hours; "nn" is the
    // minutes in either place. AM/PM switches to the twelve-hour clock, so 14 becomes 2. "General
    // Date" leaves out the time when the value has none. A number counts days from 30 December
    // 1899, with the fraction as the time of day: 39082.5 is 31 December 2006 at noon.
    verifier({
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("yyyy"), QStringLiteral("2006")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("mm"), QStringLiteral("12")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("dd"), QStringLiteral("31")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("hh"), QStringLiteral("14")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("nn"), QStringLiteral("05")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("ss"), QStringLiteral("09")},
        {QVariant(QStringLiteral("2006-01-02 14:05:09")), QStringLiteral("dd/mm/yyyy"), QStringLiteral("02/01/2006")},
        {QVariant(QStringLiteral("2006-01-02 14:05:09")), QStringLiteral("d/m/yy"), QStringLiteral("2/1/06")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("hh:nn:ss"), QStringLiteral("14:05:09")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("hh:mm"), QStringLiteral("14:05")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("h:nn AM/PM"), QStringLiteral("2:05 PM")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("dddd d mmmm yyyy"), QStringLiteral("dimanche 31 décembre 2006")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("\"le \"d"), QStringLiteral("le 31")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("Short Date"), QStringLiteral("31/12/2006")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("Long Time"), QStringLiteral("14:05:09")},
        {QVariant(QStringLiteral("2006-12-31 14:05:09")), QStringLiteral("General Date"), QStringLiteral("31/12/2006 14:05:09")},
        {QVariant(QStringLiteral("2006-12-31")), QStringLiteral("General Date"), QStringLiteral("31/12/2006")},
        {QVariant(QStringLiteral("pas une date")), QStringLiteral("yyyy"), QStringLiteral("pas une date")},
        {QVariant(QStringLiteral("abc")), QStringLiteral(">"), QStringLiteral("ABC")},
        {QVariant(QStringLiteral("ABC")), QStringLiteral("<"), QStringLiteral("abc")},
        // A date value, and a serial number read as a date.
        {QVariant(QDateTime(QDate(2006, 12, 31), QTime(14, 5), Qt::UTC)), QStringLiteral("dd/mm/yyyy hh:nn"),
         QStringLiteral("31/12/2006 14:05")},
        {QVariant(39082.5), QStringLiteral("dd/mm/yyyy hh:nn"), QStringLiteral("31/12/2006 12:00")},
    });
}

} // namespace
