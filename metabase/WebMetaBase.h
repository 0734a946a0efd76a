#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The data-table designer as the studio uses it: its window (Ouvrir with display on), the MySQL
// values kept for the server scripts of the dynamic cells (Ouvrir with display off, then
// ObjetDynamique for each cell), the record-entry window, the export database and the
// catalogue line files. One object per use; the connections stay the caller's.
class WebMetaBase
{
public:
    // The project connection last given to Ouvrir, for callers; nothing here reads it back.
    Connexion* ConnexionMetaBase = nullptr;
    QString mysql_serveur;
    QString mysql_base;
    QString mysql_login;
    QString mysql_password;

    // Keeps the project connection and the four MySQL values; with display on, opens the
    // designer window on both connections and the project file's name (name and three-letter
    // extension) and returns once it is closed: true when it was validated, the design then
    // applied to the project database.
    bool Ouvrir(Connexion* con, Connexion* conobjweb, const QString& fichier, const QString& serveur,
                const QString& base, const QString& login, const QString& password, bool display);

    // The record-entry window on designed table `nobj` (its number as text), record `numob`
    // (-1: a new one), over the project connection `scon`; table objects that its object fields
    // show open on the VezuzIde connection `conobjweb`. Returns once the window is closed; an
    // error of its opening reaches the caller.
    void OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon, Connexion* conobjweb = nullptr);

    // The export database: the data tables of the design in the SQLite file `chem` (created
    // when missing; only what a table lacks is added, no column is ever removed).
    void CreerBaseExportObjet(Connexion* con, const QString& chem);
    // Empties every data table of the export database `conObjet` and copies into it the
    // project's records, with their catalogue line and page, as "Ancien" rows of no user. The
    // files that picture and file fields name go from donnees to the generation's fichiers.
    void TransfertDonneesProduits(Connexion* conDep, Connexion* conObjet);

    // The file of every catalogue line (a line a Produits row names) under RepExport's
    // pages/lignes, made when missing, and the whole-page scripts of its cells under pages.
    // Raises Erreur 76 when RepExport is not a folder.
    void GenereLigneProduits(Connexion* mycon, Connexion* convezuzide, const QString& RepExport);

    // The server script of the object of cell numCaseCour on page NumPageCour, empty when it
    // needs none; `tpe` receives the script's page name ("ModListe", "RechCata", "SaisCata" or
    // "ProdMod" and a number; "rech" for a search box's results).
    QString ObjetDynamique(int32_t numCaseCour, QString& tpe, int32_t NumPageCour, Connexion* con,
                           Connexion* convezuzide);
};
