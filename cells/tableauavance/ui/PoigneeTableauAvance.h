#pragma once

#include <QLabel>

// A resize handle of the advanced-table editor, in its strip under or beside the canvas. It keeps
// the mouse from press to release; while dragged it can be blanked, still taking the moves.
class PoigneeTableauAvance : public QLabel
{
    Q_OBJECT

public:
    PoigneeTableauAvance(const QPixmap& image, Qt::CursorShape pointeur, QWidget* parent);

    // The handle's place in its strip, in pixels (a half-pixel place is kept for the hit test).
    double Position = 0;
    // Shown and not blanked by a drag.
    bool Affichee() const { return isVisible() && !m_effacee; }
    void Effacer(bool effacee);

signals:
    // Positions in pixels from the handle's top-left corner.
    void Appui(Qt::MouseButton bouton, double x, double y);
    void Deplacement(Qt::MouseButtons boutons, double x, double y);
    void Relachement(Qt::MouseButton bouton, double x, double y);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    bool m_effacee = false;
};
