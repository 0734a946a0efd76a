#pragma once

#include <QImage>
#include <QLine>
#include <QList>
#include <QRect>
#include <QWidget>

// The editor's view: the real-size picture drawn at the zoom factor, with the selection
// rectangle and the guide lines of the cut mode over it. The picture is scaled while painting,
// only where the view shows, so a large picture at a high zoom costs no scaled copy.
class VueImageEditeur : public QWidget
{
    Q_OBJECT

public:
    explicit VueImageEditeur(QWidget* parent = nullptr);

    void Montrer(const QImage* image, double facteur, QSize taille);
    void PlacerLignes(const QList<QLine>& blanches, const QList<QLine>& noires);
    // The rectangle in view pixels; an empty one hides it. `enCours` draws it while dragged.
    void PlacerSelection(const QRect& rectangle, bool enCours);
    QRect Selection() const { return m_selection; }

signals:
    void Appui(QPointF position, Qt::MouseButton bouton);
    void Deplacement(QPointF position, Qt::MouseButtons boutons);
    void Relache(QPointF position, Qt::MouseButton bouton);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    const QImage* m_image = nullptr;
    double m_facteur = 1.0;
    QList<QLine> m_blanches;
    QList<QLine> m_noires;
    QRect m_selection;
    bool m_selectionEnCours = false;
};
