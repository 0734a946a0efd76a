#pragma once

#include <QImage>
#include <QWidget>

class CollectionMap;
class EditionSourisMap;
class ImageVueMap;
class Map;
class QCheckBox;
class QScrollBar;
class QTimer;

// The map editor's picture view (picScrollBox): the picture box sPic with the areas drawn on it,
// the two scroll bars shown when the picture needs them with the corner box between them, the
// optional grid, and the timer that makes the drag outline blink and paces the auto-scroll.
class VueImageMap : public QWidget
{
    Q_OBJECT

public:
    VueImageMap(EditionSourisMap& souris, QWidget* parent = nullptr);

    // Reads the picture into the box and keeps it as ImageOrigine: a PNG through the image
    // library at the size its header gives, any other file through QImage. A file that cannot be
    // read leaves an empty picture.
    void ChargerImage(const QString& chemin);
    // The bare picture, the grid when it is on, then every area of the map in order, the
    // selected one also with its marks; the drag outline is hidden.
    void Redessiner();
    // One area drawn over what the box shows.
    void Dessiner(const Map& zone, bool selection);
    // Which bars the picture needs, their ranges and places, the corner box, the picture centred
    // in a direction that does not scroll.
    void Disposer();
    // The picture's pointer and feedback after the mouse editing acted.
    void Synchroniser();

    // A check box as a Boolean: checked only (greyed is false).
    static bool LireCoche(const QCheckBox* coche);
    static void EcrireCoche(QCheckBox* coche, bool valeur);

    CollectionMap* ColMap = nullptr;
    QImage ImageOrigine;
    bool BesoinDefilH = false;
    bool BesoinDefilV = false;

    ImageVueMap* sPic = nullptr;
    QScrollBar* hscScroll = nullptr;
    QScrollBar* vscScroll = nullptr;
    QWidget* Coin = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    EditionSourisMap& m_souris;
};
