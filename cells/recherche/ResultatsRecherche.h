#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class Connexion;
struct ParametresExport;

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

// The results page of search box `numero` for page `parametres.numpage`, ready to be written as
// NomPage: the box's ExporterASP, completed. Both the designer's export and the generation
// without it ask here. Nothing when no kind "Recherche" is registered.
std::optional<QString> Script(int32_t numero, Connexion* con, const ParametresExport& parametres);

} // namespace ResultatsRecherche
