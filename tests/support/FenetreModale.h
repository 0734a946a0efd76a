#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `action` once on the modal window of type Fenetre as soon as it shows, from the event loop
// that the window's exec() runs; call it just before the code that opens the window:
//   QuandFenetreModale<QColorDialog>([](QColorDialog& dialogue) { dialogue.accept(); });
//   PaletteCouleur::ChoixCouleur(0);
template<typename Fenetre = QWidget>
void QuandFenetreModale(std::function<void(Fenetre&)> action)
{
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action = std::move(action)] {
        auto* fenetre = qobject_cast<Fenetre*>(QApplication::activeModalWidget());
        if (!fenetre || !fenetre->isVisible())
            return; // not open yet
        minuterie->stop();
        minuterie->deleteLater();
        action(*fenetre);
    });
    minuterie->start();
}
