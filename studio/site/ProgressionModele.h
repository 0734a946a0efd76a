#pragma once

#include <QString>
#include <cstdint>

// What the template apply reports of its steps; the template chooser shows it under its strip.
class ProgressionModele
{
public:
    virtual ~ProgressionModele() = default;

    // A run of `max` steps starts under the caption `titre`.
    virtual void OuvrirProgress(const QString& titre, int32_t max) = 0;
    // One step done; a non-empty `titre` replaces the caption.
    virtual void AfficheProgress(const QString& titre) = 0;
    virtual void FermerProgress() = 0;
};
