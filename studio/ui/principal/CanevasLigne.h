#pragma once

#include <QFrame>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVector>
#include <cstdint>

// The line editor's canvas (FrameCaseGraphique(0)): it draws, in twips shown at 15 a pixel, the
// line's cell shapes Cases(1..4), the spaces round them Espaces(1..4) and the object thumbnails
// pivobj(1..4) with their tool tips. Index 0 of each exists and is never drawn. The canvas keeps
// no rule of its own: the window places and fills the shapes, and hears the mouse and the keys
// through the signals below (the pointer engine works on press, move and release).
class CanevasLigne : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Nombre = 5; // indexes 0 to 4

    // Pointer values as the window names them.
    enum Pointeur { Defaut = 0, QuatreDirections = 5, RedimensionHorizontal = 9, Sablier = 11, Deplacement = 15, Main = 99 };

    // A cell shape: solid in `couleur` (0x00BBGGRR), or a black diagonal hatch for -1; the
    // selection draws its dotted border.
    struct Forme
    {
        bool visible = false;
        QRectF rect;
        int32_t couleur = -1;
        bool bordure = false;
    };
    // A thumbnail: picture `image` of the kind list (0: none), stretched to its rectangle.
    struct Vignette
    {
        bool visible = false;
        QRectF rect;
        int image = 0;
        QString bulle;
    };

    explicit CanevasLigne(QWidget* parent = nullptr);

    Forme& Cases(int i) { return m_cases[i]; }
    Forme& Espaces(int i) { return m_espaces[i]; }
    Vignette& pivobj(int i) { return m_vignettes[i]; }
    const Forme& Cases(int i) const { return m_cases[i]; }
    const Forme& Espaces(int i) const { return m_espaces[i]; }
    const Vignette& pivobj(int i) const { return m_vignettes[i]; }

    // Puts cell shape i or thumbnail i in front of the other shapes of its kind.
    void CaseAuPremierPlan(int i);
    void VignetteAuPremierPlan(int i);

    // The thumbnail in front at a point in twips, 0 for none.
    int VignetteSous(const QPointF& twips) const;
    // The mouse pointer over the canvas (the values above).
    int MousePointer() const { return m_pointeur; }
    void SetMousePointer(int valeur);

    // The picture of each kind, 1 to 14.
    const QPixmap& ImageType(int image) const;

signals:
    // A press on the canvas: `vignette` the thumbnail under it (1 to 4), 0 on the canvas.
    void Pression(int vignette, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF twips);
    void Mouvement(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, QPointF twips);
    void Relachement(int vignette, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF twips);
    // A left press and release on the same thumbnail.
    void ClicVignette(int vignette);
    void DoubleClicVignette(int vignette);
    // A double click beside every thumbnail.
    void DoubleClicCanevas();
    // Keys with the Basic shift state: 1 Shift, 2 Ctrl, 4 Alt, added.
    void ToucheEnfoncee(int touche, int majuscule);
    void ToucheRelachee(int touche, int majuscule);
    // The canvas moved or changed size in its frame.
    void Deplace();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    static int EtatMajuscule(Qt::KeyboardModifiers touches);

    Forme m_cases[Nombre];
    Forme m_espaces[Nombre];
    Vignette m_vignettes[Nombre];
    QVector<int> m_ordreCases{1, 2, 3, 4};     // back to front
    QVector<int> m_ordreVignettes{1, 2, 3, 4}; // back to front
    int m_pointeur = Defaut;
    int m_vignettePressee = 0;
    QPixmap m_fond;
    QVector<QPixmap> m_images; // 0 to 14
};
