/*
 * Paints a borrowed picture at a zoom factor, with guide lines and a selection rectangle over it,
 * and turns mouse events into signals. The setters store their data and ask for a repaint, and
 * paintEvent draws from that stored state. The picture is held by pointer, not copied, so it must
 * stay alive until Montrer replaces it.
 */
#include "paint/ui/VueImageEditeur.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

VueImageEditeur::VueImageEditeur(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sPic"));
    setMouseTracking(true);
    // paintEvent fills the exposed area itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VueImageEditeur::Montrer(const QImage* image, double facteur, QSize taille)
{
    m_image = image;
    m_facteur = facteur;
    // An empty size becomes 1 x 1.
    setFixedSize(taille.expandedTo(QSize(1, 1)));
    update();
}

void VueImageEditeur::PlacerLignes(const QList<QLine>& blanches, const QList<QLine>& noires)
{
    m_blanches = blanches;
    m_noires = noires;
    update();
}

void VueImageEditeur::PlacerSelection(const QRect& rectangle, bool enCours)
{
    m_selection = rectangle;
    m_selectionEnCours = enCours;
    update();
}

void VueImageEditeur::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    const QRect zone = evenement->rect();
    peintre.fillRect(zone, palette().window());
    if (m_image && !m_image->isNull()) {
        // Only the exposed part of the picture is scaled.
        const QRectF source(zone.x() / m_facteur, zone.y() / m_facteur, zone.width() / m_facteur,
                            zone.height() / m_facteur);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform, m_facteur < 1.0);
        // At a factor of 2, an exposed zone at x 100, 50 wide, is read from x 50, 25 wide.
        peintre.drawImage(QRectF(zone), *m_image, source);
    }
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre.setPen(QPen(Qt::white, 1));
    peintre.drawLines(m_blanches);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.drawLines(m_noires);
    if (!m_selection.isEmpty()) {
        // Dashed while dragged, solid once released.
        QPen pen(m_selectionEnCours ? Qt::black : Qt::blue, 1, m_selectionEnCours ? Qt::DashLine : Qt::SolidLine);
        peintre.setPen(pen);
        peintre.setBrush(Qt::NoBrush);
        // A 1-pixel pen draws one pixel beyond the width and height; the shrink keeps the outline
        // inside the selection.
        peintre.drawRect(m_selection.adjusted(0, 0, -1, -1));
    }
}

void VueImageEditeur::mousePressEvent(QMouseEvent* evenement)
{
    emit Appui(evenement->position(), evenement->button());
}

void VueImageEditeur::mouseMoveEvent(QMouseEvent* evenement)
{
    emit Deplacement(evenement->position(), evenement->buttons());
}

void VueImageEditeur::mouseReleaseEvent(QMouseEvent* evenement)
{
    emit Relache(evenement->position(), evenement->button());
}
