/*
 * Makes captions and recolours boxes for panels laid out by hand, without a layout: the caller
 * gives each geometry in its parent's coordinates.
 */
#include "studio/ui/principal/PlacementControles.h"

#include <QLabel>
#include <QPalette>

namespace PlacementControles {

QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& place)
{
    auto* l = new QLabel(texte, parent);
    l->setGeometry(place);
    return l;
}

void Peindre(QWidget* boite, const QColor& texte, const QColor& fond)
{
    // Works on a copy of the box's palette, so the roles left alone stay as they were when it is
    // set back.
    QPalette p = boite->palette();
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (texte.isValid())
            p.setColor(groupe, QPalette::Text, texte);
        if (fond.isValid())
            p.setColor(groupe, QPalette::Base, fond);
    }
    boite->setPalette(p);
}

} // namespace PlacementControles
