#pragma once

#include <QStyle>
#include <QString>

class QToolButton;
class QWidget;

// A picture used as a button at the foot of a dialog: the picture `fichier` of bmp/fenetres,
// or the style's picture when the program folder has none.
QToolButton* BoutonDialogue(const char* nom, const char* fichier, QStyle::StandardPixmap secours, const QString& bulle,
                            QWidget* parent);
