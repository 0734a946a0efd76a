#pragma once

#include "cells/ParametresExport.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// What a cell hands to an object's Previsu.
struct ParametresPrevisu {
    int32_t numligne = -1;
    int32_t numproduit = -1;
    int32_t taille = -1; // the advanced table's argument
};

// The content of one cell of a page line: a text, an image, a table, a search box... Every kind
// implements this one interface and is created by kind name through RegistreObjets. An object
// lives for one operation: created, opened (or initialised), used, released; it keeps only the
// connections it was given and re-reads its row at each Ouvrir.
//
// Arguments that only some kinds take are passed to every kind: a kind ignores what it does not
// use (the VezuzIde connection, the source project folder, the MySQL values...).
class ObjetPage
{
public:
    virtual ~ObjetPage() = default;

    // The kind string stored in Case.TypeObjetCase ("Texte", "Image", ...).
    virtual QString TypeObjet() const = 0;

    // Number and name, whatever the kind's own columns are called (NumTexte / NomTexte...).
    virtual int32_t Numero() const = 0;
    // Sets the number without reading anything (the text's TailleObjet works on the number only).
    virtual void SetNumero(int32_t numero) = 0;
    virtual QString Nom() const = 0;
    virtual void SetNom(const QString& nom) = 0;

    // The project database connection, and the VezuzIde one for the kinds that take it.
    virtual Connexion* ConnexionObjet() const = 0;
    virtual Connexion* ConnexionObjetWeb() const { return nullptr; }

    // Creates a new object (its row, and its file in donnees for the kinds that keep one) and
    // returns its number; -1 when the kind's own dialog was cancelled. Errors reach the caller.
    virtual int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) = 0;

    // Loads object `num`. `chemsrc`: another project folder whose donnees holds the object's
    // files, empty for the current project (setting "sauvegarde"). Returns false when a trapped
    // load error left the object partly read; a number with no row returns true and leaves the
    // properties as they were.
    virtual bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr,
                        const QString& chemsrc = QString()) = 0;

    // Writes the object back to its row and files. copy_file / new_file protect the kind's own
    // file in donnees/temp first (FichiersTemporairesObjet). Errors reach the caller.
    virtual bool Enregistrer(bool copy_file = false, bool new_file = false) = 0;

    // The object's HTML for a generated page, and for the studio's preview.
    virtual QString Exporter(const ParametresExport& parametres) = 0;
    virtual QString Previsu(const ParametresPrevisu& parametres) = 0;

    // True when every compared column of the stored row still equals the object's property,
    // false when one differs or the row is gone.
    virtual bool VerifModif() = 0;

    // Deletes the object's row, its child rows and files, then the cells that show it, all but
    // cell `numcase` when it is not -1 (NomsObjets::SupprimerCasesObjet does the cells).
    virtual void supprimer(int32_t numcase = -1) = 0;

    // A new object in the same database, same settings and files, named by NomsObjets::NomCopie,
    // MustBeExported set, saved. `nomimg` is the image's argument.
    virtual std::unique_ptr<ObjetPage> Copie(const QString& nomimg = QString()) = 0;

    // The same into the project open on `concour`: files are read from cheminprojet/donnees and
    // written to the open project's donnees; rows the object refers to in the source project
    // (styles, data-table objects) are copied into `concour` or the reference is cleared.
    // Null for a kind that offers no transfer.
    virtual std::unique_ptr<ObjetPage> CopieTo(Connexion* concour, const QString& cheminprojet = QString(),
                                               const QString& nomimg = QString())
    {
        (void)concour;
        (void)cheminprojet;
        (void)nomimg;
        return nullptr;
    }

    // Size in bytes or characters as the kind measures it.
    virtual int32_t TailleObjet() { return 0; }
    // The project files the object uses, each lower-cased and followed by "\r\n".
    virtual QString ObjUsed() { return QString(); }
    // JavaScript statements to run once the page has loaded.
    virtual QString OnLoad() { return QString(); }
    // Brings the outside files the object points at (chosen in its editor, not copied yet) into
    // the project's donnees; nothing for the kinds that take none. Called by the project save.
    virtual void Sauvegarder() {}
    // Sets the export flag of the objects this one holds (a slideshow's pictures, the objects of
    // an advanced table's cells) and saves them; nothing for the other kinds.
    virtual void MarquerFichiersExport(bool Valeur) { (void)Valeur; }
    // The server script of the object's own page in a dynamic site (a search box's results, a
    // data-table object's forms); empty for the kinds that have none.
    virtual QString ExporterASP(const ParametresExport& parametres)
    {
        (void)parametres;
        return QString();
    }

    // The object's files must be written again at the next generation.
    bool MustBeExported = false;
    // Set by the kind's editor when the user changes the object.
    bool Modif = false;
};
