#pragma once

#include <QApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <type_traits>

// The kinds of modal window that a test has said it waits for and that have not shown yet, each
// by the timer that watches for it: a guard tells from them a window that nobody asked for.
inline QHash<const QTimer*, std::function<bool(QWidget*)>>& FenetresModalesAttendues()
{
    static QHash<const QTimer*, std::function<bool(QWidget*)>> attendues;
    return attendues;
}

// The property that marks a window that a test's action took in hand.
inline constexpr char FenetreModaleAttendue[] = "fenetreModaleAttendue";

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
    FenetresModalesAttendues().insert(minuterie, [](QWidget* w) { return qobject_cast<Fenetre*>(w) != nullptr; });
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action = std::move(action)]() mutable {
        auto* fenetre = qobject_cast<Fenetre*>(QApplication::activeModalWidget());
        if (!fenetre || !fenetre->isVisible())
            return; // not open yet
        minuterie->stop();
        minuterie->deleteLater();
        FenetresModalesAttendues().remove(minuterie);
        fenetre->setProperty(FenetreModaleAttendue, true);
        if constexpr (std::is_invocable_v<Action&, Fenetre*>)
            action(fenetre);
        else
            action(*fenetre);
    });
    minuterie->start();
}
