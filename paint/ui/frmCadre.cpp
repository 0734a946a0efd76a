/*
 * Sets up the box-and-slider dialog for a width whose upper limit is set just before it runs.
 */
#include "paint/ui/frmCadre.h"

#include <QSlider>
#include <algorithm>

frmCadre::frmCadre(QWidget* parent)
    : DialogueBoite({QStringLiteral("Cadre"), QStringLiteral("Épaisseur"), "Cadre", "SlideCadre", 0, 0, 0, 20, 5, 5,
                     true},
                    -1, std::nullopt, parent)
{
}

int16_t frmCadre::Ouvrir(int32_t limite)
{
    Preparer(limite);
    exec();
    return Resultat();
}

void frmCadre::Preparer(int32_t limite)
{
    // A negative limit becomes 0.
    Curseur->setMaximum(std::clamp(limite, 0, 32767));
}
