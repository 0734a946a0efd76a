#pragma once

#include "platform/base/Raccord.h"

#include <QString>

// Where the dial-up's progress is told: the status line of the transfer window
// (frmDefilement::Suivi, which the program installs). With none installed the texts go nowhere.
class SuiviNumerotation : public Raccord<SuiviNumerotation>
{
public:
    virtual ~SuiviNumerotation() = default;

    // Writes the text; en erreur shows it bold and red, else in normal weight and black.
    virtual void Afficher(const QString& texte, bool enErreur) = 0;
    // Back to normal weight and black, the text kept.
    virtual void Normal() = 0;
    virtual void Masquer() = 0;
};
