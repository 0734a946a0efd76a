#pragma once

#include "platform/base/Raccord.h"

#include <QRect>

// What the project's models and dialogs need of the main window: the site tree's rebuild, the
// busy count that keeps the autosave waiting while a dialog or a long command runs, and where
// the loading window stands (the login dialog opens under it). The main window installs itself;
// with none installed these do nothing.
class ServicesPrincipal : public Raccord<ServicesPrincipal>
{
public:
    virtual ~ServicesPrincipal() = default;

    virtual void ChargerArbre() = 0;
    virtual void Occuper() = 0; // a dialog or a long command begins
    virtual void Liberer() = 0; // ... and ends
    // The loading window's frame on the screen; an empty rectangle when it is not shown.
    virtual QRect CadreChargement() const = 0;

    // Holds the busy count for its lifetime.
    class Occupation
    {
    public:
        Occupation() : m_services(Courant())
        {
            if (m_services)
                m_services->Occuper();
        }
        ~Occupation()
        {
            if (m_services)
                m_services->Liberer();
        }
        Occupation(const Occupation&) = delete;
        Occupation& operator=(const Occupation&) = delete;

    private:
        ServicesPrincipal* m_services;
    };
};
