#pragma once

#include "studio/project/InfoProjet.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;
class OrvaneUser;
class OuvertureProjet;

// What an opening shows while it runs. The main window implements it with its loading window.
class SuiviOuverture
{
public:
    virtual ~SuiviOuverture() = default;
    // The loading window's stage: 0 opening, 1 connecting, 2 identifying, 3 loading.
    virtual void Etape(int32_t etape) = 0;
    // The operation in progress.
    virtual void Operation(const QString& texte) = 0;
    // The lock is the studio's and VezuzIde.mdb ready: the window shows the project as its own.
    virtual void ProjetPris(const OuvertureProjet& ouverture) = 0;
};

// The opening of a project file, up to a project that the window can load: its lock taken
// (asking when another machine holds it), VezuzIde.mdb prepared, its database compacted and
// upgraded, its files made writable, its connection open, its data brought up to date after an
// upgrade, the user identified, a transaction begun and the working copies of an interrupted
// session put back, or those of a save killed after its commit dropped (a save left unfinished is
// said to the user). The project's messages go through MsgBox. What the opening has not handed
// over is undone when it goes: the connections closed (VezuzIde.mdb committed), the lock it took
// given back and the generation-mode setting as it was.
class OuvertureProjet
{
public:
    enum class Issue {
        BaseIntrouvable, // no database beside the project file: nothing was done, Message() tells it
        Ouverte, // the connections and the user are the caller's to take
        Refusee, // another machine's lock was kept: nothing was said nor changed
        Echouee, // Message() tells why
        Abandonnee, // the identification was cancelled: the studio quits
    };

    OuvertureProjet(const QString& dossier, const QString& fichier);
    ~OuvertureProjet();
    OuvertureProjet(const OuvertureProjet&) = delete;
    OuvertureProjet& operator=(const OuvertureProjet&) = delete;

    Issue Ouvrir(SuiviOuverture& suivi);

    // "Problème lors de l'ouverture du projet" followed by why.
    QString Message() const;
    // Whether the project reached the window (SuiviOuverture::ProjetPris) before the opening ended.
    bool Pris() const { return m_pris; }

    QString Dossier() const { return m_dossier; }
    QString FichierProjet() const { return m_fichierProjet; }
    QString Base() const { return m_base; }
    // The project record, upgraded as the opening goes.
    const InfoProjet& Projet() const { return m_projet; }
    // The generation mode of the project file.
    QString Mode() const { return m_mode; }

    // An opened project's connections and user, handed over once.
    std::unique_ptr<Connexion> PrendreConnexion();
    std::unique_ptr<Connexion> PrendreVezuzIde();
    std::unique_ptr<OrvaneUser> PrendreUtilisateur();

private:
    // False when the user leaves the lock to the other machine.
    bool verrouiller();
    bool preparer(SuiviOuverture& suivi);
    bool identifier(SuiviOuverture& suivi);
    void rendre();

    QString m_dossier;
    QString m_fichierProjet;
    QString m_base;
    QString m_nomProjet;
    InfoProjet m_projet;
    QString m_mode;
    QString m_modeAvant;
    QString m_verrouInitial;
    bool m_verrouEcrit = false;
    bool m_pris = false;
    bool m_ouverte = false;
    QString m_cause;
    std::unique_ptr<Connexion> m_con;
    std::unique_ptr<Connexion> m_vezuzIde;
    std::unique_ptr<OrvaneUser> m_utilisateur;
};
