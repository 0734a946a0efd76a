/*
 * Prints Qt values between quotes for test failures; a list of a and b comes out as {"a", "b"}, an
 * empty one as {}.
 */
#include "tests/support/ImpressionQt.h"

void PrintTo(const QString& texte, std::ostream* os)
{
    *os << '"' << texte.toStdString() << '"';
}

void PrintTo(const QStringList& textes, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < textes.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(textes.at(i), os);
    }
    *os << '}';
}

void PrintTo(const QByteArray& octets, std::ostream* os)
{
    *os << '"' << octets.toStdString() << '"';
}
