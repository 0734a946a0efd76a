/*
 * Gives DialogueBoite the texts, control names and bounds of the tolerance box.
 */
#include "paint/ui/frmTolerance.h"

frmTolerance::frmTolerance(QWidget* parent)
    : DialogueBoite({QStringLiteral("Tolérance"), QStringLiteral("Tolérance"),
                     "valtol", "SlideTol", 0, 255, 0, 10, 1, 10, false},
                    -1, 0, parent)
{
}
