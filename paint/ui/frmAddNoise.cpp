/*
 * Sets up the shared percentage dialog with the noise command's texts.
 */
#include "paint/ui/frmAddNoise.h"

frmAddNoise::frmAddNoise(QWidget* parent)
    : DialoguePourcentage(QStringLiteral("Ajout de bruit sur l'image"), QStringLiteral("Poucentage"), 0, parent)
{
}
