#pragma once

#include <QString>

// How the MySQL set-up of a dynamic site ended, as the transfer reports it.
struct ResultatMiseEnPlace
{
    enum Etat {
        Faite, // the tables are up to date
        TestEchoue, // the set-up scripts could not reach the database
        MiseAJourEchouee, // the database was reached, the update failed
    };
    Etat etat = Faite;
    QString cause; // what failed: the server's answer, or the step that could not run

    bool Reussie() const { return etat == Faite; }
};
