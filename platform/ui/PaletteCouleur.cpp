/*
 * Hands the colour choice to the current message service and converts between packed colours and
 * QColor, red in the low byte.
 */
#include "platform/ui/PaletteCouleur.h"

#include "platform/messages/MessageService.h"

int32_t PaletteCouleur::ChoixCouleur(int32_t couleur, Connexion* connexion)
{
    Q_UNUSED(connexion)
    const int32_t choisie = MessageService::Actif().ChoisirCouleur(couleur);
    // Callers test -1 only: anything else must be a colour they can show.
    return choisie < 0 ? -1 : (choisie & 0xFFFFFF);
}

QColor PaletteCouleur::VersQColor(int32_t couleur)
{
    if (couleur < 0)
        return QColor();
    // 0x00FF8000 unpacks to red 0, green 128, blue 255; bits above the third byte are ignored.
    return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

int32_t PaletteCouleur::DepuisQColor(const QColor& couleur)
{
    if (!couleur.isValid())
        return -1;
    return int32_t(couleur.red() | (couleur.green() << 8) | (couleur.blue() << 16));
}
