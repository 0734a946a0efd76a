/*
 * Sets up the shared box-and-slider dialog with the blur's texts and range.
 */
#include "paint/ui/frmBlur.h"

frmBlur::frmBlur(QWidget* parent)
    : DialogueBoite({QStringLiteral("Flou"), QStringLiteral("Flou"),
                     "valblur", "SlideBlur", -255, 255, 0, 15, 1, 15, false},
                    0, 0, parent)
{
}
