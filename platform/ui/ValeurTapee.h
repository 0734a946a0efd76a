#pragma once

#include "platform/base/NombreTexte.h"

#include <QLineEdit>
#include <QObject>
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

// Whether `fenetre`, a window of the class Fenetre, is still whole. A window's QWidget destructor
// moves the focus out of its boxes once the window's own part and members are gone: the window
// is then a mere QWidget and fails the cast, so what leaving a box does is not done on it.
template <class Fenetre>
bool FenetreEntiere(const QObject* fenetre)
{
    return dynamic_cast<const Fenetre*>(fenetre) != nullptr;
}

// Runs `prendre` when the user is done with `boite` (Enter, or the box left), while `fenetre`,
// whose state `prendre` works on, is whole.
template <class Fenetre, class Prise>
void RelierValeurTapee(QLineEdit* boite, Fenetre* fenetre, Prise prendre)
{
    const QObject* objet = fenetre;
    QObject::connect(boite, &QLineEdit::editingFinished, fenetre, [objet, prendre] {
        if (FenetreEntiere<Fenetre>(objet))
            prendre();
    });
}
