#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <type_traits>

// Runs `action` once on the modal window of type Fenetre as soon as it shows, from the event loop
// that the window's exec() runs; call it just before the code that opens the window. The action
// takes the window by reference or by pointer:
//   QuandFenetreModale<QColorDialog>([](QColorDialog& dialogue) { dialogue.accept(); });
//   PaletteCouleur::ChoixCouleur(0);
template<typename Fenetre = QWidget, typename Action>
void QuandFenetreModale(Action action)
{
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action = std::move(action)]() mutable {
        auto* fenetre = qobject_cast<Fenetre*>(QApplication::activeModalWidget());
        if (!fenetre || !fenetre->isVisible())
            return; // not open yet
        minuterie->stop();
        minuterie->deleteLater();
        if constexpr (std::is_invocable_v<Action&, Fenetre*>)
            action(fenetre);
        else
            action(*fenetre);
    });
    minuterie->start();
}
