#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// Alignment values of the HTML ("LEFT", "CENTER", "RIGHT", "TOP", "MIDDLE", "BOTTOM") as the user
// reads them: the lists show French words and keep the value, unchanged, as each item's data.
//   ListeAlignements::Remplir(liste, {"LEFT", "CENTER", "RIGHT"}); // « À gauche », « Centré »...
//   ListeAlignements::Choisir(liste, "CENTER");
//   const QString valeur = ListeAlignements::Valeur(liste); // "CENTER"
namespace ListeAlignements {

// The words for a value; the value itself when it has none.
QString Libelle(const QString& valeur);
void Remplir(QComboBox* liste, const QStringList& valeurs);
// Selects the item of that value; nothing when there is none.
void Choisir(QComboBox* liste, const QString& valeur);
// The value of the selected item; empty when none is selected.
QString Valeur(const QComboBox* liste);

} // namespace ListeAlignements
