#pragma once

#include "cells/ObjetGenre.h"
#include "cells/codelibre/ListFichiers.h"
#include "cells/codelibre/ListRep.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The free code: HTML or script typed by the user and placed into a page unchanged, with files
// (pictures, scripts, style sheets) arranged in folders. The code lives in donnees/<N>.obj, the
// object in a row of ObjetLibre, its files in Fichiers (stored in donnees as "obj" + N + "_" +
// name) and its folders in RepFichiers. The code refers to a file by the marker "<fi" + its
// number + ">", which Exporter turns into the file's address in the site and Previsu into its
// address on this computer.
class WebObjLibre : public ObjetGenre<WebObjLibre>
{
public:
    static const QString Type; // "ObjetLibre"

    QString NomLibre;
    int32_t NumObjLibre = 0;
    QString codebody;
    // The code, as read from and written to the code file.
    QString codesrc;
    Connexion* ConnexionLibre = nullptr;

    // The two collections, created on first use and owned by the object.
    class ListRep& ListRep();
    class ListFichiers& ListFichiers();
    void SetListRep(std::unique_ptr<class ListRep> liste);
    void SetListFichiers(std::unique_ptr<class ListFichiers> liste);

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<WebObjLibre> Membres{
        &WebObjLibre::NumObjLibre, &WebObjLibre::NomLibre, &WebObjLibre::ConnexionLibre};

    // A new object "Nouveau": its row, its root folder row and a code file holding CR LF.
    // Returns its number. Errors reach the caller.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads object `num` with its files and folders (both lists emptied first). `chemsrc` is the
    // folder of the project whose donnees holds the code, empty for the open one. Failures are
    // passed over; an object without folder row gets its root row written.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Writes the code file, the attached files (new ones copied into donnees, removed ones set
    // aside in temp as "sup_" copies), the folders and the row. Errors reach the caller.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // Deletes the row and the cells showing the object (all but `numcase` when not -1); the code
    // file is set aside in temp under its own name.
    void supprimer(int32_t numcase = -1) override;
    // True when the stored row, code file, folders and files equal the object in memory.
    bool VerifModif() override;
    bool VerifFichiers();
    bool VerifRepFichiers();

    // --- Page text ------------------------------------------------------------------------------
    // Publishes the attached files under <site>/objets/obj<N>/ (folder and file names in lower
    // case) and returns the code with each marker replaced by "../objets/obj<N>/..." .
    QString Exporter(const ParametresExport& parametres) override;
    QString Exporter();
    // The code in memory (the code file when it is empty) with each marker replaced by the
    // address of the file on this computer.
    QString Previsu(const ParametresPrevisu& parametres) override;
    QString Previsu();
    // The length of Previsu's text.
    int32_t TailleObjet() override;
    // The site path of folder `rep` ("/objets/obj<N>/" for the root, then each folder's name and
    // "/"), empty when the number names no folder of the list or the way to the root is broken.
    QString getFullPath(const QString& rep) const;

    // --- Editing helpers ------------------------------------------------------------------------
    // The number a file added now gets and keeps: one more than the largest numfichier of the
    // table and of the list.
    int32_t NumeroNouveauFichier() const;
    // Removes folder `numrep` and its sub-folders; their files move to the root folder. The root
    // itself is never removed. False when there is no such folder.
    bool SupprimerRepertoire(const QString& numrep);
    // The root folder's number, N + "_1".
    QString NumRacine() const;
    // The code file <N>.obj in the donnees folder of `cheminprojet` (the open project when empty).
    QString FichierCode(const QString& cheminprojet = QString()) const;
    // The name file `chemin` (a source path) is stored under for file number `numfichier`:
    // "obj" + N + "_" + name, or "obj" + N + "_" + numfichier + "_" + name when another file row
    // of the project already holds the first.
    QString NomStocke(const QString& chemin, int32_t numfichier) const;

    // The code with each file's marker replaced: by the file address on this computer (local),
    // or by its reference from the site's pages.
    QString RemplacerMarqueurs(const QString& code, bool local) const;

private:
    friend class ObjetGenre<WebObjLibre>;
    // Code, folders, files and body into a copy just created, then saves it. In a transfer the
    // code and stored files are read from `cheminprojet`/donnees (the open project's when empty).
    void CopierContenu(WebObjLibre& copie, const DestinationCopie& vers);
    // The code to publish or preview: the code file when it holds text, else codesrc.
    QString codeAPublier() const;
    // The folder a file is published in: its folder's site path, the root's when that is gone.
    QString cheminPublie(const Fichiers& fichier) const;
    // The name a file is published under, in lower case.
    QString nomPublie(const Fichiers& fichier) const;

    std::unique_ptr<class ListRep> m_listRep;
    std::unique_ptr<class ListFichiers> m_listFichiers;
    // The project folder Ouvrir was given (empty: the open project).
    QString m_cheminProjet;
};
