#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

// Conversions that behave as Basic's: whole numbers round half to even, and a value out of the
// target's range raises Erreur 6 (overflow); a Null raises 94, a text that is not a number 13.
namespace Basic {

int16_t CInt(double value);
int32_t CLng(double value);
uint8_t CByte(double value);

int16_t CInt(const QVariant& value);
int32_t CLng(const QVariant& value);
uint8_t CByte(const QVariant& value);
double CDbl(const QVariant& value);
bool CBool(const QVariant& value);
// Null becomes an empty text; booleans read "Vrai"/"Faux" in Basic's French locale, but the
// program only ever writes them as -1/0 or "True"/"False", so CStr gives "True"/"False".
QString CStr(const QVariant& value);

// Val: the number at the start of a text (blanks ignored, '.' as decimal point, &H hexadecimal),
// 0 when there is none. Never fails.
double Val(const QString& text);

// Trim, LTrim, RTrim: spaces only are removed; tabs and line ends are text.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// True when the value is Null (an invalid QVariant), the database's and Basic's missing value.
inline bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

// True when the value holds a number (not a text that reads as one).
inline bool EstNombre(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Double || type == QMetaType::Int;
}

// A Null-safe read: the value, or the fallback when it is Null.
QVariant Nz(const QVariant& value, const QVariant& fallback);

} // namespace Basic
