/*
 * Sets up the shared box-and-slider dialog with the fade's texts and range.
 */
#include "paint/ui/frmFade.h"

frmFade::frmFade(QWidget* parent)
    : DialogueBoite({QStringLiteral("Dégradé"), QStringLiteral("Nuancer les couleurs"),
                     "Fade", "SlideFade", 0, 255, 0, 20, 5, 5, true},
                    -1, std::nullopt, parent)
{
}
