/*
 * Draws the canvas of a line and turns mouse and keyboard input into signals. Shapes are kept in
 * twips: painting converts them to pixels, and mouse positions are converted to twips before hit
 * tests and signals. Two order lists, for cases and for vignettes, decide what lies on top, and
 * VignetteSous reads the same list as paintEvent, so a click reaches the vignette seen in front.
 * Index 0 stands for no vignette.
 */
#include "studio/ui/principal/CanevasLigne.h"

#include "platform/base/Twips.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

QString imageCanevas(const QString& nom)
{
    return Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("bmp/canevas/") + nom);
}

} // namespace

CanevasLigne::CanevasLigne(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameCaseGraphique"));
    setProperty("index", 0);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    m_fond = QPixmap(imageCanevas(QStringLiteral("fond.png")));
    // Fifteen slots let an image number from 1 to 14 serve as the index; slot 0 stays a null
    // pixmap.
    m_images.resize(15);
    for (int i = 1; i <= 14; ++i)
        m_images[i] = QPixmap(imageCanevas(QStringLiteral("objet%1.png").arg(i)));
}

// Returns a reference, so an image number out of range gets a static empty pixmap rather than a
// temporary.
const QPixmap& CanevasLigne::ImageType(int image) const
{
    static const QPixmap aucune;
    return image >= 1 && image < m_images.size() ? m_images.at(image) : aucune;
}

void CanevasLigne::CaseAuPremierPlan(int i)
{
    // The last in the list is drawn last, hence on top. Bringing 1 forward in 1, 2, 3 gives 2, 3,
    // 1; removing it first keeps each index listed once.
    m_ordreCases.removeAll(i);
    m_ordreCases.append(i);
}

void CanevasLigne::VignetteAuPremierPlan(int i)
{
    m_ordreVignettes.removeAll(i);
    m_ordreVignettes.append(i);
}

int CanevasLigne::VignetteSous(const QPointF& twips) const
{
    // Searched from the end because the last vignette drawn covers the others.
    for (auto it = m_ordreVignettes.crbegin(); it != m_ordreVignettes.crend(); ++it) {
        const Vignette& v = m_vignettes[*it];
        if (v.visible && v.rect.contains(twips))
            return *it;
    }
    return 0;
}

void CanevasLigne::SetMousePointer(int valeur)
{
    m_pointeur = valeur;
    switch (valeur) {
    case QuatreDirections:
    case Deplacement:
        setCursor(Qt::SizeAllCursor);
        break;
    case RedimensionHorizontal:
        setCursor(Qt::SizeHorCursor);
        break;
    case Sablier:
        setCursor(Qt::WaitCursor);
        break;
    case Main: {
        const QPixmap main(imageCanevas(QStringLiteral("main.png")));
        // The picture's hot spot is at (12, 2); if the file cannot be loaded, the open hand
        // replaces it.
        setCursor(main.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(main, 12, 2));
        break;
    }
    default:
        unsetCursor();
        break;
    }
}

bool CanevasLigne::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* aide = static_cast<QHelpEvent*>(e);
        const int i = VignetteSous(Twips::EnTwips(aide->pos()));
        if (i > 0 && !m_vignettes[i].bulle.isEmpty())
            QToolTip::showText(aide->globalPos(), m_vignettes[i].bulle, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QFrame::event(e);
}

void CanevasLigne::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    if (!m_fond.isNull())
        p.drawPixmap(0, 0, m_fond);
    for (int i = 1; i < Nombre; ++i) {
        const Forme& espace = m_espaces[i];
        if (!espace.visible)
            continue;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xFF, 0xE0, 0xC0), 1, Qt::DotLine));
        // A one pixel pen paints one pixel past the right and bottom of a rectangle, so these two
        // sides are pulled in.
        p.drawRect(Twips::EnPixelsExacts(espace.rect).adjusted(0, 0, -1, -1));
    }
    for (int i : m_ordreCases) {
        const Forme& forme = m_cases[i];
        if (!forme.visible)
            continue;
        const QRectF r = Twips::EnPixelsExacts(forme.rect);
        // The value -1 asks for a hatched fill. Otherwise red is in the low byte and blue in the
        // third: 0xC0E0FF gives red 255, green 224, blue 192.
        if (forme.couleur == -1)
            p.fillRect(r, QBrush(Qt::black, Qt::FDiagPattern));
        else
            p.fillRect(r, QColor(forme.couleur & 0xFF, (forme.couleur >> 8) & 0xFF, (forme.couleur >> 16) & 0xFF));
        if (forme.bordure) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
            // Moving in by one pixel keeps the whole two pixel border inside the case.
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
    for (int i : m_ordreVignettes) {
        const Vignette& v = m_vignettes[i];
        if (v.visible && v.image > 0)
            p.drawPixmap(Twips::EnPixelsExacts(v.rect).toRect(), ImageType(v.image));
    }
}

// Adds 1 for Shift, 2 for Control and 4 for Alt, so Control with Alt gives 6.
int CanevasLigne::EtatMajuscule(Qt::KeyboardModifiers touches)
{
    return (touches.testFlag(Qt::ShiftModifier) ? 1 : 0) + (touches.testFlag(Qt::ControlModifier) ? 2 : 0)
        + (touches.testFlag(Qt::AltModifier) ? 4 : 0);
}

void CanevasLigne::mousePressEvent(QMouseEvent* e)
{
    const QPointF twips = Twips::EnTwips(e->position());
    const int i = VignetteSous(twips);
    // Remembered for the release, as a click counts only if it starts and ends on the same
    // vignette. A press of another button clears it.
    m_vignettePressee = e->button() == Qt::LeftButton ? i : 0;
    emit Pression(i, e->button(), e->modifiers(), twips);
}

void CanevasLigne::mouseMoveEvent(QMouseEvent* e)
{
    emit Mouvement(e->buttons(), e->modifiers(), Twips::EnTwips(e->position()));
}

void CanevasLigne::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF twips = Twips::EnTwips(e->position());
    // Found before Relachement is emitted, so a slot that moves vignettes does not change which
    // one was clicked.
    const int i = VignetteSous(twips);
    emit Relachement(i, e->button(), e->modifiers(), twips);
    const int pressee = m_vignettePressee;
    m_vignettePressee = 0;
    if (e->button() == Qt::LeftButton && pressee > 0 && pressee == i)
        emit ClicVignette(i);
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so
// m_vignettePressee stays 0 and the second release emits no further ClicVignette.
void CanevasLigne::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int i = VignetteSous(Twips::EnTwips(e->position()));
    if (i > 0)
        emit DoubleClicVignette(i);
    else
        emit DoubleClicCanevas();
}

void CanevasLigne::keyPressEvent(QKeyEvent* e)
{
    // The base class is not called, as it would ignore the key and let it go on to the parent.
    emit ToucheEnfoncee(e->key(), EtatMajuscule(e->modifiers()));
}

void CanevasLigne::keyReleaseEvent(QKeyEvent* e)
{
    emit ToucheRelachee(e->key(), EtatMajuscule(e->modifiers()));
}

void CanevasLigne::moveEvent(QMoveEvent* e)
{
    QFrame::moveEvent(e);
    // Emitted for moves and for resizes alike, so one connection is enough to follow the canvas's
    // geometry.
    emit Deplace();
}

void CanevasLigne::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    emit Deplace();
}
