#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The dial-up connections of the computer: the entries that can be dialled, their saved account,
// the connection of an entry, dialling and hanging up. The studio uses the pppd peers (RasPppd);
// a test installs its own.
class ModRas : public Raccord<ModRas>
{
public:
    using Handle = int64_t; // 0: none

    struct ParametresEntree {
        QString utilisateur;
        QString motDePasse; // empty when none is saved
    };

    // What the status of a dialled connection says.
    struct Statut {
        bool lu = true; // false: the status cannot be had (the dial is gone)
        int32_t erreur = 0; // 0 or EnCours: no error
        int32_t etat = 0;
    };
    static constexpr int32_t EnCours = 600;
    static constexpr int32_t EtatConnecte = 8192;
    static constexpr int32_t EtatDeconnecte = 8193;
    static constexpr const char* SuffixeConnecte = " (Connected)";

    virtual ~ModRas() = default;

    // The entries' names, in order.
    virtual QStringList Entrees() = 0;
    virtual std::optional<ParametresEntree> LireParametresEntree(const QString& entree) = 0;
    // The active connection of the entry (its name compared trimmed, without regard to case).
    virtual Handle ConnexionActive(const QString& entree) = 0;
    // Starts a dial; 0 when none could be started.
    virtual Handle Numeroter(const QString& entree, const QString& utilisateur, const QString& motDePasse) = 0;
    virtual Statut StatutConnexion(Handle handle) = 0;
    // The last error of the entry list or of a dial, as a code for MessageErreurRas.
    int32_t DerniereErreur = 0;

    // Hangs up and waits, at most DelaiRaccrochage ms, for the connection to be gone; clears the
    // handle and returns true once it is. On time-out shows "La deconnexion prend trop de
    // temps" and returns false.
    bool Raccrocher(Handle& handle);
    int DelaiRaccrochage = 30000;

    // The text of an error code.
    virtual QString MessageErreurRas(int32_t code);

    // The installed dial-up service, else the pppd one.
    static ModRas& Actif();

protected:
    // Asks the connection to end; false when that cannot be asked.
    virtual bool Deconnecter(Handle handle) = 0;
};
