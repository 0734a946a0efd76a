/*
 * Runs the drag as a small state machine. Initialise gives it the bar and host; MouseDown asks the
 * host through DoSplit and, if allowed, sets m_glisse; MouseMove and MouseUp do nothing without
 * it. Positions stay in twips and become pixels when the bar is moved. Both widgets are held by
 * QPointer, so one destroyed by its owner reads as null.
 */
#include "studio/ui/principal/cSplitter.h"

#include <QApplication>
#include <QFrame>
#include <QWidget>
#include <cmath>

cSplitter::cSplitter(QObject* parent) : QObject(parent)
{
}

cSplitter::~cSplitter()
{
    m_glisse = false;
    // The override cursor belongs to the whole application, so a splitter destroyed during a drag
    // has to take its own back.
    if (m_pointeurPose)
        QApplication::restoreOverrideCursor();
    m_barre = nullptr;
    m_hote = nullptr;
}

void cSplitter::setOrientation(int32_t eOrientation)
{
    m_orientation = eOrientation;
    if (m_barre)
        m_barre->setCursor(horizontale() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void cSplitter::Initialise(QWidget* picSplitter, QWidget* frmParent)
{
    m_barre = picSplitter;
    m_hote = frmParent;
    if (auto* cadre = qobject_cast<QFrame*>(picSplitter))
        cadre->setFrameShape(QFrame::NoFrame);
    picSplitter->lower();
    picSplitter->setCursor(horizontale() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    picSplitter->setVisible(true);
}

int32_t cSplitter::limite() const
{
    if (!m_hote)
        return 0;
    const QRect interieur = m_hote->contentsRect();
    // With a host 400 pixels high inside, 15 twips per pixel and a border of 300, the limit is 400
    // * 15 - 300 = 5700 twips.
    return (horizontale() ? interieur.height() : interieur.width()) * TwipsParPixel - m_borderSize;
}

void cSplitter::placer(double position)
{
    const int pixels = int(std::lround(position / TwipsParPixel));
    if (horizontale())
        m_barre->move(m_barre->x(), pixels);
    else
        m_barre->move(pixels, m_barre->y());
}

// The pointer shown wherever the mouse is while the bar is dragged.
void cSplitter::pointeurEcran(Qt::CursorShape forme)
{
    // Override cursors stack up; changing the one already set keeps a single entry, which a single
    // restore removes.
    if (m_pointeurPose)
        QApplication::changeOverrideCursor(QCursor(forme));
    else
        QApplication::setOverrideCursor(QCursor(forme));
    m_pointeurPose = true;
}

void cSplitter::MouseDown(float position)
{
    // The host answers by writing to bSplit during the emit; with no host connected it stays true
    // and the drag may start.
    bool bSplit = true;
    emit DoSplit(bSplit);
    if (!bSplit || !m_barre)
        return;
    m_glisse = true;
    m_depart = int32_t(std::nearbyint(position)); // halves to the even neighbour

    QPalette couleurs = m_barre->palette();
    couleurs.setColor(QPalette::Window, QApplication::palette().color(QPalette::Dark));
    m_barre->setPalette(couleurs);
    m_barre->setAutoFillBackground(true);
    m_barre->raise();
    if (auto* cadre = qobject_cast<QFrame*>(m_barre.data()))
        cadre->setFrameShape(QFrame::Box);
    if (horizontale())
        m_barre->resize(m_barre->width(), 4);
    else
        m_barre->resize(4, m_barre->height());
    m_barre->grabMouse();
}

void cSplitter::MouseMove(float position)
{
    if (!m_glisse || !m_barre)
        return;
    // Both bounds are excluded here: with a border of 300, a position of exactly 300 shows the
    // forbidden pointer and leaves the bar where it was.
    if (m_borderSize < position && position < limite()) {
        pointeurEcran(horizontale() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
        placer(position);
    } else {
        pointeurEcran(Qt::ForbiddenCursor);
    }
}

bool cSplitter::MouseUp(float& position)
{
    if (!m_glisse || !m_barre)
        return false;
    m_barre->releaseMouse();
    QPalette couleurs = m_barre->palette();
    couleurs.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    m_barre->setPalette(couleurs);
    if (auto* cadre = qobject_cast<QFrame*>(m_barre.data()))
        cadre->setFrameShape(QFrame::NoFrame);

    // A release outside the borders counts as one on the nearest border: with a limit of 5700,
    // 6000 becomes 5700.
    if (position < m_borderSize)
        position = float(m_borderSize);
    else if (position > limite())
        position = float(limite());
    position -= float(m_depart);
    placer(position);
    m_barre->lower();

    // Cleared before SplitComplete, so the host's handler finds no drag running and the normal
    // pointer back.
    m_glisse = false;
    if (m_pointeurPose) {
        QApplication::restoreOverrideCursor();
        m_pointeurPose = false;
    }
    emit SplitComplete();
    return true;
}
