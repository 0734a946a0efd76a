#pragma once

#include "platform/base/NombreTexte.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <optional>

// A number typed into `boite`, beside `controle` (a slider or up-down arrows), handed to the
// control as when it is moved: its own handler then shows and stores it. The box shows the
// number followed by `unite` ("40 %"), which may be typed or not; beyond the control's ends, its
// end. Typing that changes nothing, or where nothing may be changed, shows the control's value
// back.
template <class Controle>
void PrendreValeurTapee(QLineEdit* boite, Controle* controle, bool modifiable, const QString& unite = QString())
{
    QString texte = boite->text();
    if (!unite.trimmed().isEmpty())
        texte.remove(unite.trimmed());
    const std::optional<double> lu = NombreTexte::Lire(texte);
    const int valeur = lu ? std::clamp(int(std::lround(*lu)), controle->minimum(), controle->maximum())
                          : controle->value();
    if (modifiable && valeur != controle->value())
        controle->setValue(valeur);
    else
        boite->setText(QString::number(controle->value()) + unite);
}
