#include "paint/ui/frmCadre.h"

#include <QSlider>

frmCadre::frmCadre(QWidget* parent)
    : DialogueBoite({QStringLiteral("Cadre"), QStringLiteral("Epaisseur"), "Cadre", "SlideCadre", 0, 0, 0, 20, 5, 5,
                     true},
                    -1, std::nullopt, parent)
{
}

int16_t frmCadre::Ouvrir(int16_t limite)
{
    Preparer(limite);
    exec();
    return Resultat();
}

void frmCadre::Preparer(int16_t limite)
{
    Curseur->setMaximum(limite);
}
