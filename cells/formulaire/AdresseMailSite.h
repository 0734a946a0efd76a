#pragma once

#include "platform/base/Raccord.h"

#include <QString>

// The site's own e-mail address, kept with the open project's settings: a new e-mail form sends
// to it, and so does a form whose recipient is left empty. The studio installs its open project;
// with none installed there is no address.
class AdresseMailSite : public Raccord<AdresseMailSite>
{
public:
    virtual ~AdresseMailSite() = default;
    virtual QString Adresse() const = 0;

    // The installed project's address, without surrounding blanks; empty with none.
    static QString Courante() { return Courant() ? Courant()->Adresse().trimmed() : QString(); }
};
