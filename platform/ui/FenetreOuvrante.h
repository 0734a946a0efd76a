#pragma once

class QString;
class QWidget;

// The window that a new dialog belongs to: the modal window the user works in when one is up,
// else the active window. On a real display the active window may for a moment be another one
// (the focus on the main window, a window being re-created); a dialog given that one as parent
// would be stacked and blocked apart from the modal window that opened it.
QWidget* FenetreOuvrante();

// Places `fenetre` over the middle of the window that opens it (FenetreOuvrante), for a dialog
// kept from one opening to the next without an owner of its own.
void CentrerSurFenetreOuvrante(QWidget& fenetre);

// A window kept in its place from one opening to the next, and from one session to the next:
// RetenirPlace saves where `fenetre` stands under the name `nom` (in the user's settings), and
// PlacerCommeAvant puts it back there before it shows. A window never placed yet, or whose
// place no screen shows any more, is left where its opening puts it.
void RetenirPlace(const QWidget& fenetre, const QString& nom);
void PlacerCommeAvant(QWidget& fenetre, const QString& nom);
