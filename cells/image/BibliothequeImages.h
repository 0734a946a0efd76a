#pragma once

#include "platform/base/Raccord.h"

#include <QString>

// The image library window (frmImgLib): shows the library's index page and gives back the
// address of the picture the user clicked, empty when none.
class BibliothequeImages : public Raccord<BibliothequeImages>
{
public:
    virtual ~BibliothequeImages() = default;
    virtual QString Display(const QString& dossier) = 0;
};
