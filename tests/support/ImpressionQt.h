#pragma once

#include <QByteArray>
#include <QString>
#include <QStringBuilder>
#include <QStringList>
#include <ostream>

// How GoogleTest shows Qt texts in its failure messages: as quoted UTF-8, not as raw bytes.
// The fixtures of this folder include this header; a test that includes none of them includes it
// itself, before its first assertion on a Qt text.
void PrintTo(const QString& texte, std::ostream* os);
void PrintTo(const QStringList& textes, std::ostream* os);
void PrintTo(const QByteArray& octets, std::ostream* os);

// A sum of texts compared before it became a text shows as the text it makes.
template<typename A, typename B>
void PrintTo(const QStringBuilder<A, B>& somme, std::ostream* os)
{
    PrintTo(typename QConcatenable<QStringBuilder<A, B>>::ConvertTo(somme), os);
}
