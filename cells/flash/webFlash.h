#pragma once

#include "cells/ObjetGenre.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// A Flash animation shown in a cell: one row of table Flash. The animation chosen in the editor
// stays where it lies (ChemFichierFlash) until the project is saved; Sauvegarder then copies it
// into donnees as "fla" + number + "." + extension, the name IdentifFlash keeps. Generation
// copies that file into the site's autres folder under its lower-case name and writes the
// object/embed mark-up. Colours are 0x00BBGGRR; -1 is transparent.
class webFlash : public ObjetGenre<webFlash>
{
public:
    static const QString Type; // "Flash"

    int32_t NumFlash = 0;
    int32_t HauteurFlash = 0;
    int32_t LargeurFlash = 0;
    QString ChemFichierFlash;
    bool BoucleFlash = false;
    QString QualiteFlash;
    int32_t CouleurFondFlash = 0;
    QString NomFlash;
    Connexion* ConFlash = nullptr;
    QString IdentifFlash;
    QString ClassIdFlash;
    int32_t Modifie = 0; // kept for the host, read by nothing here

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<webFlash> Membres{
        &webFlash::NumFlash, &webFlash::NomFlash, &webFlash::ConFlash};

    // Adds a row with the creation values (no file, transparent, "Haute", class id "-1") and
    // reads its number and name back. Errors reach the caller.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads row `num`, a Null column taking its default; a missing column is shown and gives
    // false. A number with no row changes nothing.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Writes the properties into row NumFlash with MustBeExported set; nothing when it is gone.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    void EnregistrerSous(Connexion* conSous) { (void)conSous; }
    // Brings the pending animation into donnees and saves the row. The user may retry or cancel
    // when the file cannot be found; a failed copy leaves the row and the pending path alone.
    void Sauvegarder() override;
    bool VerifModif() override;
    void supprimer(int32_t numcase = -1) override;

    // The generated page's mark-up; copies the project file into the site's autres folder while
    // MustBeExported. A missing project copy raises.
    QString Exporter(const ParametresExport& parametres) override;
    QString Exporter(bool Statique);
    // The studio's mark-up, pointing at the pending file or at the project copy.
    QString Previsu(const ParametresPrevisu& parametres) override;
    QString Previsu();
    // Bytes of the pending file, else of the project copy; 0 when there is none.
    int32_t TailleObjet() override;

private:
    friend class ObjetGenre<webFlash>;
    // A copy gets a file of its own in donnees (and its new_ working copy), read from the
    // project's donnees, or in a transfer from where a pending choice lies, else from
    // cheminprojet/donnees. Failing steps are skipped.
    void CopierContenu(webFlash& copie, const DestinationCopie& vers);
    // The file a copy takes its own from; empty when there is none.
    QString fichierACopier(const DestinationCopie& vers) const;

    void lireLigne(int32_t num);
};
