/*
 * Sets up the shared box-and-slider dialog with the brightness texts, range and slider steps.
 */
#include "paint/ui/frmBrightness.h"

frmBrightness::frmBrightness(QWidget* parent)
    : DialogueBoite({QStringLiteral("Luminosité"), QStringLiteral("Luminosité"),
                     "valbrightness", "SlideBrightness", -255, 255, 0, 20, 1, 10, false},
                    0, 0, parent)
{
}
