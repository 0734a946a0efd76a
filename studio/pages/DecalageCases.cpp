/*
 * Depart fixes the steps of one swap, and the other methods derive the pointer, positions and
 * alignment from them.
 */
#include "studio/pages/DecalageCases.h"

#include "platform/base/Basic.h"
#include "platform/base/Twips.h"
#include "studio/pages/AlignementsCase.h"

DecalageCases DecalageCases::Depart(bool versGauche, int32_t largeurVoisin, int32_t largeurSelection, int32_t ecartX)
{
    const double signe = versGauche ? -1 : 1;
    DecalageCases d;
    // Going left past a neighbour of 2000 with a selection of 1000 gives -500 and -250; taking off
    // -250 moves the neighbour right.
    d.SensDecalage = Basic::CLng(signe * largeurVoisin / 4);
    d.PasDecalageVoisin = Basic::CLng(signe * largeurSelection / 4);
    d.PasDecalage = ecartX;
    return d;
}

int32_t DecalageCases::XPendant(int32_t x) const
{
    return Basic::CLng(Twips::EnPixelsExacts(SensDecalage) + x);
}

void DecalageCases::Echanger(int32_t& positionSelection, int32_t& positionVoisin) const
{
    // The sign of the step is the only record of the direction.
    if (SensDecalage < 0) {
        ++positionVoisin;
        --positionSelection;
    } else {
        --positionVoisin;
        ++positionSelection;
    }
}

QString DecalageCases::AlignApres(const QString& alignCase, int32_t largeurTotale)
{
    if (100 - largeurTotale <= AlignementsCase::LibreMinimum)
        return alignCase;
    return alignCase == QLatin1String("RIGHT") ? QStringLiteral("LEFT") : QStringLiteral("RIGHT");
}
