/*
 * Gives DialogueBoite the texts, control names and bounds of the angle box.
 */
#include "paint/ui/frmRotation.h"

frmRotation::frmRotation(QWidget* parent)
    : DialogueBoite({QStringLiteral("Rotation de l'image"), QStringLiteral("Angle en °"),
                     "valrotation", "SlideRotation", -180, 180, 0, 45, 1, 45, false},
                    0, 0, parent)
{
}
