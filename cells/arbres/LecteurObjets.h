#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class Connexion;
class Recordset;
struct GenreArbre;

// What a tree shows of one object, read from its row.
struct InfoObjet {
    int32_t numero = 0;
    QString nom;
    int32_t numTableCritere = -1; // texts: -1 plain, else the data table of an advanced text
    QString texteBrut;            // texts and tables: one blank and the plain text
    QString descriptif;           // images
    QString typeConfig;           // data-table objects: the interface type
};

// Reads the objects that the trees list straight from their tables, one row per object, with the
// defaults the object classes give a Null column. Every kind is read this way, whether its class
// is built or not.
namespace LecteurObjets {

// The object of kind `type` and number `numero`; none when the kind is unknown or the row is gone.
std::optional<InfoObjet> Lire(Connexion& connexion, const QString& type, int32_t numero);
// The same from a row already read (a Recordset positioned on it).
InfoObjet DepuisLigne(const GenreArbre& genre, const Recordset& ligne);

// The text of table `numero`'s content file in the project's donnees folder (Windows-1252); empty
// when the file cannot be read. The file is never created here.
QString TexteTableau(const QString& dossierDonnees, int32_t numero);

} // namespace LecteurObjets
