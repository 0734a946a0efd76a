#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <utility>

class QLabel;
class QWidget;

// The edit panels place their controls by hand, at fixed places in their frames, under the
// names the commands find them by.
namespace PlacementControles {

// A control of type T in parent, named nom, at place; arguments, when given, go before the parent
// in T's constructor.
template <typename T, typename... Arguments>
T* Controle(QWidget* parent, const char* nom, const QRect& place, Arguments&&... arguments)
{
    auto* c = new T(std::forward<Arguments>(arguments)..., parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(place);
    return c;
}

// A caption at place.
QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& place);

// A box's text and background colours, greyed or not; an invalid colour keeps the one it had.
void Peindre(QWidget* boite, const QColor& texte, const QColor& fond);

} // namespace PlacementControles
