#pragma once

#include <QLatin1StringView>
#include <QString>
#include <initializer_list>

// The markers of the page frames ("<SEPARATEUR>", "<ACTION>"...) filled in a page's text in one
// reading of it: a page of tens of kilobytes is otherwise read again for every marker.
namespace Marqueurs {

struct Valeur {
    QLatin1StringView marqueur; // starts with '<'; an empty one is left out
    QString texte;
};

// Replaces every marker by its text, the first listed winning where two start at one place. A
// text put in is not read again: a marker that it holds stays. False when the text held none.
bool Remplacer(QString& texte, std::initializer_list<Valeur> valeurs);

} // namespace Marqueurs
