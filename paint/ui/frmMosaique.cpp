/*
 * Configures the shared value dialog for a mosaic size from 1 to 40.
 */
#include "paint/ui/frmMosaique.h"

frmMosaique::frmMosaique(QWidget* parent)
    : DialogueBoite({QStringLiteral("Mosaique"), QStringLiteral(""),
                     "valmosaique", "SlideMosaique", 1, 40, 1, 5, 1, 5, false},
                    0, 1, parent)
{
}
