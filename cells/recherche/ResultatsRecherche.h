#pragma once

#include <QString>
#include <cstdint>

// The results page of a search box in a dynamic site. The search box's script leaves two places
// to its page: its own address ("rech.asp") and the row that leads back to the search
// ("<LIENRETOUR>"). Both the search box and the data-table designer fill them here.
namespace ResultatsRecherche {

// The results page's file: "rech" followed by the number of the page that holds the box.
QString NomPage(int32_t numpage);

// The row under the results that goes back to page `numpage`, its link of class "Rech"
// followed by the box's link style.
QString LienRetour(int32_t numpage, int32_t styleLien);

// The script with every "rech.asp" naming the results page and every "<LIENRETOUR>" holding
// the row back.
QString Completer(const QString& script, int32_t numpage, int32_t styleLien);

} // namespace ResultatsRecherche
