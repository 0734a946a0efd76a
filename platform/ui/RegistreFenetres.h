#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The secondary windows of the studio by name: how to build each one, and the ones built. A
// window declares itself once, at start, in its own source file, and its constructor adds each
// instance; the entry goes when the window is destroyed. The caption dump walks them.
//   const bool declare = RegistreFenetres::Declarer("frmBrowser", [] { return new frmBrowser; });
//   frmBrowser::frmBrowser() { RegistreFenetres::Ajouter("frmBrowser", this); ... }
namespace RegistreFenetres {

using Fabrique = std::function<QWidget*()>;

// Declares how to build the window `nom` (a later declaration of the name replaces it).
bool Declarer(const QString& nom, Fabrique fabrique);
// The declared names, sorted.
QStringList Noms();

// Records a window just built, which takes the name as its object name when it has none; it
// leaves the registry when destroyed.
void Ajouter(const QString& nom, QWidget* fenetre);
// The loaded windows of that name, oldest first.
QList<QWidget*> Fenetres(const QString& nom);
// Every loaded window, in the order they were built.
QList<QWidget*> Fenetres();

// The oldest loaded window of that name, built through its declaration when none is loaded;
// nullptr for a name never declared. A window built here has no owner: it stays loaded until
// Liberer() or the end of the application's event loop.
QWidget* Charger(const QString& nom);
// Destroys the windows that Charger() built.
void Liberer();

} // namespace RegistreFenetres
