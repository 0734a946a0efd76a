#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

// The main window's report of a generation: the progress window's title (by operation code),
// operation and label, and the main window's progress bar. None installed: nothing is shown.
class SuiviGeneration : public Raccord<SuiviGeneration>
{
public:
    virtual ~SuiviGeneration() = default;
    // 2 styles, 3 frames, 4 categories, 5 pages, 6 "Création de l'index de recherche"; other
    // codes keep the title. Lets pending window events run.
    virtual void AfficheGeneration(int32_t operation, const QString& traitement, const QString& label) = 0;
    virtual void Barre(bool visible, double maximum, double valeur) = 0;
    // The progress window of a whole generation run: shown at its start, closed at its end.
    virtual void OuvrirFenetre() {}
    virtual void FermerFenetre() {}
};
