#pragma once

#include "platform/base/Raccord.h"

#include <QString>

// The image library window (frmImgLib): shows the library's index page and gives back the
// picture the user clicked, as a local path with every escape decoded; empty when none.
class BibliothequeImages : public Raccord<BibliothequeImages>
{
public:
    virtual ~BibliothequeImages() = default;
    virtual QString Display(const QString& dossier) = 0;
};
