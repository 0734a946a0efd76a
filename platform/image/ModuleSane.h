#pragma once

#include "platform/image/Numerisation.h"

// What the module orvane_sane (ModuleSane.cpp, with SANE) does for Numerisation, which loads it at
// its first call (ModuleDiffere) and tells what each function does.
class ModuleSane
{
public:
    static constexpr const char* Nom = "sane";
    // extern "C" ModuleSane& orvane_module_sane(): the module's one object.
    static constexpr const char* Entree = "orvane_module_sane";

    virtual QList<Numerisation::Appareil> Appareils() = 0;
    virtual QImage Acquerir(const QString& appareil, QString* erreur) = 0;

protected:
    ~ModuleSane() = default;
};
