/*
 * Shows text as an underlined link and emits clic() on a left-button release.
 */
#include "studio/ui/principal/LienTache.h"

#include <QMouseEvent>

LienTache::LienTache(const QString& texte, QWidget* parent) : QLabel(texte, parent)
{
    QFont police = font();
    police.setUnderline(true);
    setFont(police);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("LienTache { color: #1a3c8c; } LienTache:disabled { color: #9a9a9a; }"));
}

void LienTache::mouseReleaseEvent(QMouseEvent* evenement)
{
    // A press dragged off the label and released outside it emits nothing.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clic();
    QLabel::mouseReleaseEvent(evenement);
}
