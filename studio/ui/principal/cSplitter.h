#pragma once

#include "platform/base/Twips.h"

#include <QObject>
#include <QPointer>
#include <cstdint>

class QWidget;

// Turns a borderless widget placed on a window into a bar that the user drags to share the
// window between two panes. The host forwards the bar's mouse events with the pointer's position
// along the bar's axis, in twips; the bar keeps BorderSize twips from each end of the window,
// shows the drag, and tells the host when a drag starts (DoSplit, which the host may refuse)
// and when it ends (SplitComplete).
class cSplitter : public QObject
{
    Q_OBJECT

public:
    explicit cSplitter(QObject* parent = nullptr);
    ~cSplitter() override;

    // 1: a horizontal bar moving up and down; any other value: a vertical bar moving left and
    // right.
    int32_t Orientation() const { return m_orientation; }
    void setOrientation(int32_t eOrientation);
    int32_t BorderSize() const { return m_borderSize; }
    void setBorderSize(int32_t lSize) { m_borderSize = lSize; }

    void Initialise(QWidget* picSplitter, QWidget* frmParent);

    void MouseDown(float position);
    void MouseMove(float position);
    // Ends a drag: `position` becomes the distance moved from the mouse-down position (after
    // keeping it inside the borders). False, with `position` untouched, when no drag runs.
    bool MouseUp(float& position);

    // Twips per screen pixel; positions and sizes given in twips are shown at this scale.
    int TwipsParPixel = Twips::ParPixel;

signals:
    // Raised at mouse-down with bSplit true; set it to false to refuse the drag.
    void DoSplit(bool& bSplit);
    void SplitComplete();

private:
    bool horizontale() const { return m_orientation == 1; }
    int32_t limite() const; // inner height or width of the host, in twips, less the border
    void placer(double position);
    void pointeurEcran(Qt::CursorShape forme);

    QPointer<QWidget> m_barre;
    QPointer<QWidget> m_hote;
    bool m_glisse = false;
    int32_t m_depart = 0;
    int32_t m_borderSize = 0;
    int32_t m_orientation = 2;
    bool m_pointeurPose = false;
};
