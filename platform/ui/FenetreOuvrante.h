#pragma once

class QWidget;

// The window that a new dialog belongs to: the modal window the user works in when one is up,
// else the active window. On a real display the active window may for a moment be another one
// (the focus on the main window, a window being re-created); a dialog given that one as parent
// would be stacked and blocked apart from the modal window that opened it.
QWidget* FenetreOuvrante();

// Places `fenetre` over the middle of the window that opens it (FenetreOuvrante), for a dialog
// kept from one opening to the next without an owner of its own.
void CentrerSurFenetreOuvrante(QWidget& fenetre);
