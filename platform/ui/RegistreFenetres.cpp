#include "platform/ui/RegistreFenetres.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace RegistreFenetres {
namespace {

struct Etat
{
    QHash<QString, Fabrique> fabriques;
    QList<QPair<QString, QPointer<QWidget>>> fenetres;
    QList<QPointer<QWidget>> construites; // by Charger()
    bool liberationPrevue = false;
};

// Built at first use: the windows declare themselves from their files' static initialisers.
Etat& etat()
{
    static Etat e;
    return e;
}

} // namespace

bool Declarer(const QString& nom, Fabrique fabrique)
{
    etat().fabriques.insert(nom, std::move(fabrique));
    return true;
}

QStringList Noms()
{
    QStringList noms = etat().fabriques.keys();
    noms.sort();
    return noms;
}

void Ajouter(const QString& nom, QWidget* fenetre)
{
    // The caption files name a window by its object name.
    if (fenetre->objectName().isEmpty())
        fenetre->setObjectName(nom);
    etat().fenetres.append({nom, QPointer<QWidget>(fenetre)});
}

QList<QWidget*> Fenetres(const QString& nom)
{
    QList<QWidget*> liste;
    auto& fenetres = etat().fenetres;
    // Destroyed windows leave as they are met.
    fenetres.removeIf([](const auto& entree) { return entree.second.isNull(); });
    for (const auto& [n, fenetre] : fenetres)
        if (n == nom)
            liste << fenetre.data();
    return liste;
}

QList<QWidget*> Fenetres()
{
    QList<QWidget*> liste;
    auto& fenetres = etat().fenetres;
    fenetres.removeIf([](const auto& entree) { return entree.second.isNull(); });
    for (const auto& entree : fenetres)
        liste << entree.second.data();
    return liste;
}

QWidget* Charger(const QString& nom)
{
    if (const QList<QWidget*> chargees = Fenetres(nom); !chargees.isEmpty())
        return chargees.first();
    const auto fabrique = etat().fabriques.constFind(nom);
    if (fabrique == etat().fabriques.constEnd())
        return nullptr;
    QWidget* fenetre = (*fabrique)();
    etat().construites << QPointer<QWidget>(fenetre);
    // Windows go before the application does, and with it their browser pages.
    if (!etat().liberationPrevue && QCoreApplication::instance()) {
        etat().liberationPrevue = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { Liberer(); });
    }
    return fenetre;
}

void Liberer()
{
    const QList<QPointer<QWidget>> construites = std::exchange(etat().construites, {});
    for (const QPointer<QWidget>& fenetre : construites)
        delete fenetre.data();
}

} // namespace RegistreFenetres
