#pragma once

#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"

#include <QLineEdit>
#include <QPixmap>
#include <QStyle>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

// What the windows share: their picture buttons, their named boxes, the row of buttons at a
// dialog's foot, and how a command started from them reports an error.
namespace OutilsFenetre {

// A square tool button showing one of the style's standard pictures, with its tooltip.
QToolButton* BoutonImage(const char* nom, QStyle::StandardPixmap image, const QString& bulle, QWidget* parent);

// The picture `fichier` of the program's bmp/fenetres folder; null when the folder has none.
QPixmap ImageFenetre(const QString& fichier);

// A picture used as a button at the foot of a dialog: the picture `fichier` of bmp/fenetres,
// or the style's picture when the program folder has none.
QToolButton* BoutonDialogue(const char* nom, const char* fichier, QStyle::StandardPixmap secours, const QString& bulle,
                            QWidget* parent);

// A one-line box named nom; a password box hides what is typed.
QLineEdit* Champ(const char* nom, QWidget* parent, QLineEdit::EchoMode mode = QLineEdit::Normal);

// A label named nom showing texte.
QLabel* Etiquette(const char* nom, const QString& texte, QWidget* parent);

// The buttons, in that order, pushed to the right of a row.
QHBoxLayout* RangeeBoutons(std::initializer_list<QWidget*> boutons);

// A dialog's foot: its OK picture (ok.png) and its cancel picture (annuler.png) on the right,
// made into valider and annuler.
QHBoxLayout* PiedDialogue(QWidget* parent, QToolButton*& valider, QToolButton*& annuler,
                          const char* nomValider = "CommandValider", const char* nomAnnuler = "CommandAnnuler",
                          const QString& bulleValider = QStringLiteral("Valider"));
// The same foot drawn with the style's OK and cancel pictures (BoutonImage), the buttons named
// as the user dialogs name them.
QHBoxLayout* PiedDialogueStyle(QWidget* parent, QToolButton*& valider, QToolButton*& annuler,
                               const char* nomValider = "CmdValider", const char* nomAnnuler = "CmdAnnuler");

// Widens the window, when needed, so that the window manager draws its whole title: the title
// is centred in the title bar, with the window's icon on one side and its buttons on the other.
// A window laid out in a vertical box keeps the width through its layout; call again when the
// title changes.
void LargeurPourTitre(QWidget* fenetre);

// Runs a command of the window. A database or file error must not go through the event loop:
// the user reads it and the window stays usable.
template<typename Action>
void Executer(Action action)
{
    try {
        action();
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
}

} // namespace OutilsFenetre
