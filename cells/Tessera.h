#pragma once

#include "cells/ObjetPage.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class Connexion;
class Recordset;

// A cell of a page line: one row of table Case hosting one page object, named by its kind string
// (TypeObjetCase) and number (NumObjetCase, -1 for an empty cell). Every load, export, preview,
// size, copy and deletion of the object goes through the cell, which turns the kind string into
// an object through RegistreObjets. A kind string outside the thirteen makes an empty cell.
class Tessera
{
public:
    // The columns of Case.
    int32_t numcase = 0;
    int32_t numligne = 0;
    QString NomCase;
    int16_t PositionCase = 0;
    QString TypeObjetCase;
    int32_t NumObjetCase = 0;
    int16_t LargeurCase = 0;     // percent of the line
    QString AlignCase;           // place in the line: LEFT, CENTER, RIGHT, NOJUSTIFY
    QString AlignObjCase;        // object in the cell: LEFT, CENTER, RIGHT
    QString AlignVertCase;       // TOP, MIDDLE, BOTTOM
    int32_t CouleurFondCase = 0; // 0x00BBGGRR, -1 for none
    int32_t TailleObj = 0;

    Connexion* ConnexionCase = nullptr;    // project database
    Connexion* ConnexionCaseWeb = nullptr; // VezuzIde database
    bool Modifie = false;
    int16_t TypePage = 0; // data-table number of a product page, -1 otherwise

    // Empties the object manager's trees (after a project has been opened).
    QVariant DechargeArbres();

    // Creates the cell's row at the end of line `numligne` ("Objet k+1") and, with visu, lets the
    // user pick its object in the object manager. Returns numcase, -1 when the user cancelled.
    int32_t Initialiser(int32_t numligne, Connexion* connect, Connexion* conweb, bool visu = true,
                        int32_t TypePage = -1);
    // Loads cell `numcase`; with Display opens the object manager on it. Returns numcase when
    // Modifie is true at the end, -1 when not, 0 after a trapped error (shown to the user).
    int32_t Ouvrir(int32_t numcase, Connexion* connect, Connexion* conweb, bool Display, int32_t TypePage = -1,
                   int32_t numpage = -1);
    // Loads the cell from the current row of a query that gives the Case columns (its line's cells
    // read at once), as Ouvrir without Display.
    int32_t Ouvrir(const Recordset& rs, Connexion* connect, Connexion* conweb);
    int32_t TailleObjet();
    // Writes the row and renumbers the line's other cells around PositionCase. Always false.
    bool Enregistrer(bool settaille = true, bool setlarg = false);
    // Adds a copy of the row to line NouveauNumLigne of another database. Always false.
    bool EnregistrerSous(Connexion* conSous, int32_t NouveauNumLigne);

    // The cell's td element for the generated site (errors reach the caller).
    // The MySQL values, Statique and numpage of `parametres` go to the object as far as its kind
    // takes them; the cell gives its own line number.
    QString Exporter(const ParametresExport& parametres);
    // The cell's td element for the preview; ignores every error. When `obj` is empty, the object
    // opened is handed back in it (but an advanced table); when it holds one, it is used as is.
    QString Previsu(std::unique_ptr<ObjetPage>& obj, int32_t NumProd = -1);
    QString Previsu(int32_t NumProd = -1);
    QString OnLoad();

    // A new cell right after this one on its line, showing a copy of the object (clone) or the
    // same object. Stored before it is returned.
    std::unique_ptr<Tessera> Copier(bool clone = true);
    // A copy in the project open on `concour` of this cell of another project, whose folder is
    // cheminprojet; its object is copied into that project, or the copy is left empty when the
    // object cannot be brought over.
    std::unique_ptr<Tessera> CopierTo(const QString& cheminprojet, Connexion* concour);
    // Deletes the cell's row; the object goes too only while it is named "NouveauModèle".
    void supprimer();
    QString ObjUsed();
    // Lets the user choose an existing object; num -1 and str empty when no choice was made.
    QVariant OuvrirChoixObjet(int32_t& num, QString& str);

private:
    // The columns of the current row of a Case query.
    void lireLigne(const Recordset& rs);
    std::unique_ptr<ObjetPage> ouvrirObjet(const QString& cheminprojet = QString()) const;
    std::unique_ptr<Tessera> nouvelleCopie(Connexion* connexion) const;
    void ajouterEtEnregistrer(Tessera& copie, Connexion* connexion) const;
    QString baliseOuvrante() const;
};
