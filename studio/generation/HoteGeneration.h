#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;
struct InfoProjet;

// What the generation commands need of the main window: the open project (its two connections,
// its record and file), the generation mode, the saved state and the save command, the counts
// of pages, the progress and status bars, the line editor's drag timer, the running flag and the
// transfer command. The main window implements it; tests install a fake over real databases.
// None installed: the commands do nothing.
class HoteGeneration : public Raccord<HoteGeneration>
{
public:
    virtual ~HoteGeneration() = default;

    virtual Connexion* con() = 0;
    virtual Connexion* ConVezuzIde() = 0;
    virtual InfoProjet& Projet() = 0;
    virtual QString CheminFichierProjet() const = 0;

    // "Statique", "Statique_ssl" or "Dynamique".
    virtual QString OptionsGener() const = 0;
    virtual void DefinirOptionsGener(const QString& option) = 0;

    // False while the project has unsaved changes.
    virtual bool sauve() const = 0;
    virtual void DefinirSauve(bool sauve) = 0;
    // The save command: commits the project's work and sets the time-out back to 30 seconds.
    virtual void Enregistrer_Click() = 0;

    // Pages awaiting export, counted when the site tree was loaded; pages of the current pass.
    virtual int32_t NbExport() const = 0;
    virtual void Definirnbpage(int32_t nbpage) = 0;
    virtual int32_t nbpage() const = 0;

    // The progress bar (BarreDefilement) and the status bar (BarreStatut).
    virtual void BarreDefilement(bool visible, int32_t maximum, int32_t valeur) = 0;
    virtual void BarreStatut(bool visible) = 0;
    // The hourglass on the main window.
    virtual void Sablier(bool actif) = 0;
    // The line editor's 10 ms drag timer (tmrcursor).
    virtual void ArreterMinuterieLigne() = 0;

    virtual bool GenerationEnCours() const = 0;
    virtual void DefinirGenerationEnCours(bool enCours) = 0;

    // The transfer command; returns when the transfer has ended.
    virtual void Transfert_Click() = 0;

    // The check marks of the submenu "Mode de génération": the entry of that mode ("Dynamique",
    // "Statique" or "Statique_ssl") ticked, the others not; and the hidden entry
    // "Administration du forum".
    virtual void CocherModeGeneration(const QString& mode) = 0;
    virtual void ActiverAdministrationForum() = 0;
};
