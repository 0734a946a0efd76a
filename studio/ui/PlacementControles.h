#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The edit panels place their controls by hand, at fixed places in their frames, under the
// names the commands find them by.
namespace PlacementControles {

// A control of type T in parent, named nom, at place.
template <typename T>
T* Controle(QWidget* parent, const char* nom, const QRect& place)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(place);
    return c;
}

// A caption at place.
QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& place);

// A box's text and background colours, greyed or not; an invalid colour keeps the one it had.
void Peindre(QWidget* boite, const QColor& texte, const QColor& fond);

} // namespace PlacementControles
