#pragma once

#include <QString>
#include <QStringList>

class Connexion;
struct InfoProjet;

// What the site transfer needs of the window that starts it (the main window): the project's
// connections and record, the generation mode, the saved state and the save command, the window's
// enabling, the site tree's marks, the modem flags and what the generated site no longer has.
class HoteTransfert
{
public:
    virtual ~HoteTransfert() = default;

    virtual Connexion* con() = 0; // the project database; none: nothing cleared
    virtual Connexion* ConVezuzIde() = 0;
    virtual InfoProjet& InfosProjet() = 0;
    virtual QString OptionsGener() const = 0; // "Dynamique", "Statique" or "Statique_ssl"
    // The check marks of the mode menu: one of the static modes (plain or server-side
    // includes), or the dynamic one.
    virtual bool ModeStatiqueCoche() const = 0;
    virtual bool ModeDynamiqueCoche() const = 0;
    // False while the project holds work that is not saved (a deferred edit counts).
    virtual bool Sauve() = 0;
    virtual void MarquerNonSauve() = 0;
    // The save command, as the user gives it: the project's work committed with its files.
    virtual void Enregistrer() = 0;
    virtual void Activer(bool actif) = 0;
    // Clears the export flag of every page object of the project (MarquerObjetsExport).
    virtual void EffacerExportObjets() = 0;
    // Takes the " *" mark of pages to generate off the tree's nodes and reloads the tree.
    virtual void RetirerMarquesArbre() = 0;
    virtual void DefinirEtatModem(bool connecte, bool echec) = 0;
    // Of `envoyes`, files sent to the site or kept as sent, by their paths under its folder, those
    // that the site last generated into `dossierGeneration` no longer has: the transfer takes them
    // off the server and out of the site as sent. None by default.
    virtual QStringList FichiersRetires(const QString& /*dossierGeneration*/, const QStringList& /*envoyes*/) { return {}; }
};
