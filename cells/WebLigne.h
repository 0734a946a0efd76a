#pragma once

#include "cells/CorrectionLargeurCases.h"
#include "cells/ParametresExport.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;
class Recordset;

// One line of a page: one row of table Ligne. A page is a vertical stack of lines ordered by
// their 1-based PositionLigne; a line holds the cells (table Case, class Tessera) whose
// NumLigne is its numligne, an optional title row above them, an empty space before it, an
// optional height and a page-break flag.
//
// A line is filled by Initialiser (a new line) or Ouvrir (an existing one), changed through its
// members and written back at once with Enregistrer; every operation reads what it needs from
// the database again. The connections are not owned.
class WebLigne
{
public:
    // Stored members, each in the column of Ligne of the same name.
    QString TypeHauteur; // unit of HauteurLigne: "%" percent, anything else ("pixels") pixels
    int32_t HauteurLigne = 0; // -1: no set height
    bool PageNext = false; // the page is cut into a further sub-page before this line
    Connexion* ConnexionLigneObjet = nullptr; // the VezuzIde.mdb connection, handed to the cells
    int16_t SpacePrec = 0; // empty space above the line, in pixels
    int16_t ModeleContenuLigne = 0; // 0 an ordinary line; 1 a model without content; other: with
    int32_t StyleTitre = 0; // text style of the title (table Style); -1: none
    QString AlignTexteTitre; // "LEFT", "CENTER" or "RIGHT", inside the title box
    QString AlignTitre; // the title box in the line
    int16_t LargeurTitre = 0; // width of the title box, percent of the line
    bool Modifie = false; // not stored: set by Initialiser, cleared by Ouvrir, set by the editor
    Connexion* ConnexionLigne = nullptr; // the project database
    QString nomligne;
    int32_t PositionLigne = 0; // 1-based place in the page
    int32_t numpage = 0; // -1: a line of no page (made by the data-table designer)
    int32_t CouleurFondTitreLigne = 0; // 0x00BBGGRR
    QString TitreLigne; // empty: no title row
    int32_t numligne = 0; // the row's counter; -1 once deleted

    // --- Record and storage -------------------------------------------------------------------

    // Adds a new line at the end of page numpage (or of the lines of no page) and returns its
    // number. The position is the highest position of the page plus one, so a gap never gives two
    // lines the same place; the name is the page's name without a leading "$", a blank and the
    // position ("Produits" and the position for a line of no page). visu and TypePage have no
    // effect. Database errors reach the caller.
    int32_t Initialiser(int32_t numpage, Connexion* connect, Connexion* conObj, bool visu = true,
                        int32_t TypePage = -1, int32_t StyleTitre = -1, int32_t couleurfondtitre = 16777215);
    // Loads line numligne. Returns -1 when the read completed (a number without a row changes no
    // field), 0 after an error, which it shows in a message box. Display and TypePage have no effect.
    int32_t Ouvrir(int32_t numligne, Connexion* connect, Connexion* conObj, bool Display = false,
                   int32_t TypePage = 0);
    // Loads the line from the current row of a query that gives the Ligne columns (a page's lines
    // read at once), as Ouvrir does.
    int32_t Ouvrir(const Recordset& rs, Connexion* connect, Connexion* conObj);
    // The total of the stored object sizes (TailleObj) of the line's cells.
    int32_t TailleObject() const;
    // Writes the fields into the line's row (when it exists), then renumbers the page's other
    // lines 1, 2, 3 ... in their order, leaving PositionLigne to this line. Returns false.
    bool Enregistrer();
    // Copies the row and its cells' rows into another project database, on page NouveauNumPage;
    // the object then stands for the copy (its numligne), its connections unchanged. The cells
    // keep their object numbers. Returns false.
    bool EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage);

    // --- HTML (WebLigneHtml.cpp) --------------------------------------------------------------

    // The line's rows of a generated page: the space row, the title row, in the dynamic mode
    // (Statique false) the PHP statement that sets the record number of the line's data table,
    // then the row holding the cells and their spacer cells. The MySQL values, Statique and
    // numpage of `parametres` go unchanged to every cell.
    QString Exporter(const ParametresExport& parametres);
    // The same rows for the studio's page view. numli names the line shown in full while the
    // others are dimmed (0 or less: none is singled out); NumProd goes to every cell.
    QString Previsu(int32_t NumProd = -1, int32_t numli = 0);
    // The load statements of the line's cells, one after the other.
    QString OnLoad();
    // The title and layout fields as nine tab-terminated fields; reads no table.
    QString ExportLigne() const;
    // The number of the line's cells.
    int32_t NbObjetcontenu() const;

    // --- Copy, transfer, deletion (WebLigneCopie.cpp) ------------------------------------------

    // Content choices of Copier (any other value reads as GarderContenu).
    enum ChoixContenu : int32_t { GarderContenu = 0, ClonerContenu = 1, SansContenu = 2 };

    // A copy of the line named "Copie de " and the source's name: right after the line on its
    // page (num -1), or at the end of page num of the same project. res says what the copied
    // cells show: the same objects, copies of them, or no cell at all. The copy has ConnexionLigne
    // and no ConnexionLigneObjet.
    std::unique_ptr<WebLigne> Copier(int32_t res, int32_t num = -1);
    // A copy of this line (of the project in folder cheminprojet) at the end of page num of the
    // database open on concour, its cells showing copies of their objects made there. With a
    // libellepage the copy is named libellepage, a blank and its position. The title style is
    // found or copied in the destination, never left pointing at a row of the source.
    std::unique_ptr<WebLigne> CopierTo(int32_t num, const QString& cheminprojet, Connexion* concour,
                                       const QString& libellepage = QString());
    // Deletes the line's cells (their objects as the cell decides) and its row; numligne becomes
    // -1. A line whose numligne is 0 or less is left alone. The page's other lines keep their
    // positions until the page renumbers them.
    void supprimer();
    // The project files that the line's objects use, cell after cell.
    QString ObjUsed();
    // numligne of the line just before (after) this one on its page, from the PositionLigne and
    // numpage held; 0 when there is none.
    int32_t getLignePrec() const;
    int32_t getLigneSuiv() const;

    // --- Cell widths --------------------------------------------------------------------------

    // Brings the widths of the line's cells back to 100 % after cell numcasecour was added
    // ("ajouté") or given a new object ("modifié").
    void VerifLargeurCases(const QString& TypeObj, int32_t numcasecour = -1);

private:
    // The columns of the current row of a Ligne query, numligne aside.
    void lireLigne(const Recordset& rs);
    int32_t positionSuivante(Connexion* con, int32_t page) const;
    int32_t insererLigneVide(Connexion* con) const;
    void copierPresentation(const WebLigne& source);
    int32_t styleTitreDans(Connexion* concour) const;
    int32_t ligneVoisine(int32_t position) const;
    QString htmlLigne(bool previsu, const ParametresExport& parametres, int32_t NumProd, int32_t numli);
    QString ligneTitre(bool previsu) const;
    QString marqueEnregistrement() const;
};
