#pragma once

#include <QStyle>
#include <QString>

class QHBoxLayout;
class QToolButton;
class QWidget;

// A picture used as a button at the foot of a dialog: the picture `fichier` of bmp/fenetres,
// or the style's picture when the program folder has none.
QToolButton* BoutonDialogue(const char* nom, const char* fichier, QStyle::StandardPixmap secours, const QString& bulle,
                            QWidget* parent);

// A dialog's foot: its OK picture (ok.png) and its cancel picture (annuler.png) on the right,
// made into valider and annuler.
QHBoxLayout* PiedDialogue(QWidget* parent, QToolButton*& valider, QToolButton*& annuler,
                          const char* nomValider = "CommandValider", const char* nomAnnuler = "CommandAnnuler",
                          const QString& bulleValider = QStringLiteral("Valider"));
