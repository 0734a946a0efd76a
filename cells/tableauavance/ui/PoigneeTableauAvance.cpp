/*
 * Shows a draggable picture that starts hidden and reports mouse events as signals, with positions
 * relative to its own corner; moving it is left to the receiver.
 */
#include "cells/tableauavance/ui/PoigneeTableauAvance.h"

#include <QMouseEvent>

PoigneeTableauAvance::PoigneeTableauAvance(const QPixmap& image, Qt::CursorShape pointeur, QWidget* parent)
    : QLabel(parent)
{
    setPixmap(image);
    setFixedSize(image.size());
    setCursor(pointeur);
    hide();
}

// Only the painting stops: unlike a hidden widget, an erased handle still receives the mouse, so a
// drag can go on.
void PoigneeTableauAvance::Effacer(bool effacee)
{
    m_effacee = effacee;
    update();
}

void PoigneeTableauAvance::paintEvent(QPaintEvent* evenement)
{
    if (!m_effacee)
        QLabel::paintEvent(evenement);
}

void PoigneeTableauAvance::mousePressEvent(QMouseEvent* evenement)
{
    emit Appui(evenement->button(), evenement->position().x(), evenement->position().y());
}

void PoigneeTableauAvance::mouseMoveEvent(QMouseEvent* evenement)
{
    emit Deplacement(evenement->buttons(), evenement->position().x(), evenement->position().y());
}

void PoigneeTableauAvance::mouseReleaseEvent(QMouseEvent* evenement)
{
    emit Relachement(evenement->button(), evenement->position().x(), evenement->position().y());
}
