#pragma once

#include <QFrame>
#include <QImage>

class EditionSourisMap;

// The map editor's picture box: the picture with the areas drawn into it, framed by a thin
// border, and over it the mouse editing's feedback (selection outline, rubber bands) in an
// inverting pen that never touches the picture. Its mouse events go to the mouse editing in
// picture pixels.
class ImageVueMap : public QFrame
{
    Q_OBJECT

public:
    ImageVueMap(EditionSourisMap& souris, QWidget* parent);

    // What the box shows and keeps between repaints; the box takes its size plus the border.
    QImage Image;
    void Ajuster();

signals:
    // After each mouse event, once the mouse editing has acted.
    void Souris();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF enPixels(const QMouseEvent* event) const;

    EditionSourisMap& m_souris;
};
