#pragma once

#include "platform/base/Raccord.h"

// The studio's busy count, held while a long-lived window is shown; nothing is counted while
// none is installed.
class OccupationStudio : public Raccord<OccupationStudio>
{
public:
    virtual ~OccupationStudio() = default;
    virtual void Entrer() = 0;
    virtual void Sortir() = 0;

    // Holds the count for the life of a scope.
    class Tenue
    {
    public:
        Tenue() : m_occupation(Courant())
        {
            if (m_occupation)
                m_occupation->Entrer();
        }
        ~Tenue()
        {
            if (m_occupation)
                m_occupation->Sortir();
        }
        Tenue(const Tenue&) = delete;
        Tenue& operator=(const Tenue&) = delete;

    private:
        OccupationStudio* m_occupation;
    };
};
