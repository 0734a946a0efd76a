#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QWidget>

// The advanced-table editor's canvas: a picture that keeps what was drawn on it (nothing is
// redrawn when the window is covered), lines and boxes placed in the canvas's logical units
// (795 x 397 over its 797 x 400 pixels), pictures copied in pixels at the same numbers; above the
// picture, the hatched selection shape and the two guide lines of a handle drag. Mouse positions
// are handed on in logical units.
class CanevasTableauAvance : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LargeurPixels = 797;
    static constexpr int HauteurPixels = 400;
    static constexpr double LargeurUnites = 795;
    static constexpr double HauteurUnites = 397;

    explicit CanevasTableauAvance(QWidget* parent = nullptr);

    // The picture as drawn so far.
    const QImage& Image() const { return m_image; }
    // Copies `image` with its top-left corner at (x, y) pixels, replacing what was there; with a
    // size, only that much of it.
    void CopierImage(const QImage& image, int x, int y, int largeur = -1, int hauteur = -1);
    // A box from (x1, y1) to (x2, y2), in units: filled, or its outline in the current width.
    void Boite(double x1, double y1, double x2, double y2, const QColor& couleur, bool pleine);
    int EpaisseurTrait = 1;

    // The selection shape, in units.
    QRectF FormeSel;
    bool FormeSelVisible = false;
    // The guide of a column drag (a vertical line at xGuide from yDebutGuide to yFinGuide) and of a
    // row drag (horizontal at yGuide from xDebutGuide to xFinGuide), in units.
    double xGuide = 0, yDebutGuide = 0, yFinGuide = 0;
    double yGuide = 0, xDebutGuide = 0, xFinGuide = 0;
    bool GuideColonneVisible = false;
    bool GuideLigneVisible = false;

    // A canvas position in pixels as a position in units, and back.
    static QPointF EnUnites(const QPointF& pixels);
    static QPointF EnPixels(const QPointF& unites);

signals:
    void Appui(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, double x, double y);
    void Deplacement(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, double x, double y);
    void Relachement(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, double x, double y);
    void DoubleClic();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    // The second press of a double click is no press: only the double click and its release.
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    QImage m_image;
};
