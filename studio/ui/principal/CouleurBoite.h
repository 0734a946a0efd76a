#pragma once

#include "platform/ui/PaletteCouleur.h"

#include <QLineEdit>
#include <cstdint>

// A text box that shows a colour as its back colour (0x00BBGGRR; -1, no colour, shows white).
namespace CouleurBoite {

inline void Definir(QLineEdit* boite, int32_t couleur)
{
    boite->setProperty("BackColor", couleur);
    const QColor c = PaletteCouleur::VersQColor(couleur == -1 ? 0xFFFFFF : couleur);
    boite->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(c.name()));
}

inline int32_t Lire(const QLineEdit* boite)
{
    const QVariant v = boite->property("BackColor");
    return v.isValid() ? v.toInt() : 0xFFFFFF;
}

} // namespace CouleurBoite
