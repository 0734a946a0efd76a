#pragma once

#include "platform/db/Connexion.h"

// While a command, a dialog or a tree load runs, the connection's command time-out is 15 seconds
// instead of 30, and back to 30 however it ends. Nothing is done without a connection.
class DelaiCommande
{
public:
    explicit DelaiCommande(Connexion* con) : m_con(con)
    {
        if (m_con)
            m_con->SetCommandTimeout(15);
    }
    ~DelaiCommande()
    {
        if (m_con)
            m_con->SetCommandTimeout(30);
    }
    DelaiCommande(const DelaiCommande&) = delete;
    DelaiCommande& operator=(const DelaiCommande&) = delete;

private:
    Connexion* m_con;
};
