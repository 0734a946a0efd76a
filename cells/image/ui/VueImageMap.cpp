/*
 * Displays a picture with its grid and map areas in a fixed viewport, with scroll bars when it
 * does not fit. Loading fills ImageOrigine, the copy without drawings, and each full redraw starts
 * from it and puts the result in the picture box. The mouse editing object is shared with that
 * box: the box feeds it events, and this view then reads back its pointer and selection. Loading
 * changes the box's size but not its place or the bars, so Disposer has to follow it.
 */
#include "cells/image/ui/VueImageMap.h"

#include "cells/image/CollectionMap.h"
#include "cells/image/EditionSourisMap.h"
#include "cells/image/ui/ImageVueMap.h"
#include "cells/image/ui/SurfaceMapPeintre.h"
#include "platform/base/Erreur.h"
#include "platform/image/OrvaneImageLib.h"
#include "webutils/CImageInfo.h"

#include <QCheckBox>
#include <QImageReader>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {

// The viewport as designed (8220 x 7365 twips) and the bars' thickness (255 twips).
constexpr int LargeurVue = 548;
constexpr int HauteurVue = 491;
constexpr int EpaisseurBarre = 17;

} // namespace

VueImageMap::VueImageMap(EditionSourisMap& souris, QWidget* parent) : QWidget(parent), m_souris(souris)
{
    setObjectName(QStringLiteral("picScrollBox"));
    setFixedSize(LargeurVue, HauteurVue);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(fond);

    sPic = new ImageVueMap(souris, this);
    hscScroll = new QScrollBar(Qt::Horizontal, this);
    hscScroll->setObjectName(QStringLiteral("hscScroll"));
    hscScroll->setFixedHeight(EpaisseurBarre);
    vscScroll = new QScrollBar(Qt::Vertical, this);
    vscScroll->setObjectName(QStringLiteral("vscScroll"));
    vscScroll->setFixedWidth(EpaisseurBarre);
    Coin = new QWidget(this);
    Coin->setObjectName(QStringLiteral("Coin"));
    Coin->setAutoFillBackground(true);
    // Hidden until Disposer finds that they are needed.
    for (QWidget* controle : {static_cast<QWidget*>(hscScroll), static_cast<QWidget*>(vscScroll), Coin})
        controle->hide();

    // The bars' values are the pixels scrolled; the picture follows the thumb as it is dragged.
    connect(hscScroll, &QScrollBar::valueChanged, this, [this](int valeur) { sPic->move(-valeur, sPic->y()); });
    connect(vscScroll, &QScrollBar::valueChanged, this, [this](int valeur) { sPic->move(sPic->x(), -valeur); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Read before Tic, so that a selection Tic switches off still gets the repaint that erases
        // it.
        const bool visible = m_souris.ShapeSelVisible;
        m_souris.Tic();
        if (visible)
            sPic->update();
    });
    connect(sPic, &ImageVueMap::Souris, this, &VueImageMap::Synchroniser);
}

void VueImageMap::ChargerImage(const QString& chemin)
{
    QImage image;
    try {
        // Only the last three characters of the path choose the PNG branch, in either case; other
        // files are recognised by their content.
        if (chemin.right(3).toLower() == QLatin1String("png")) {
            // The box takes the header's size, then the library draws the file into it.
            CImageInfo entete;
            entete.ReadImageInfo(chemin);
            // A header without a positive size leaves the image null, as a failed load does.
            if (entete.Width() > 0 && entete.Height() > 0) {
                image = QImage(entete.Width(), entete.Height(), QImage::Format_RGB32);
                image.fill(Qt::white);
                OrvaneImageLib::OvxLoadFileToPicture(image, chemin, OrvaneImageLib::TypePng, entete.Depth());
            }
        } else {
            QImageReader lecteur(chemin);
            lecteur.setDecideFormatFromContent(true);
            image = lecteur.read();
        }
    } catch (const Erreur&) {
        image = QImage();
    }
    // One format for all sources: QPainter cannot draw on an indexed image, which a GIF may give.
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_RGB32);
    // Both images share their pixels until one is painted on; QImage then detaches it, so
    // ImageOrigine stays free of drawings.
    ImageOrigine = image;
    sPic->Image = image;
    sPic->Ajuster();
    sPic->update();
}

void VueImageMap::Redessiner()
{
    QImage image = ImageOrigine;
    // A full redraw also drops the selection outline.
    m_souris.ShapeSelVisible = false;
    if (!image.isNull()) {
        QPainter peintre(&image);
        // The step must be positive or the loops below would not end. Lines start one step in: a
        // width of 100 with a step of 25 gives 25, 50 and 75. The grid comes first so that areas
        // lie over it.
        if (m_souris.GrilleActive && m_souris.PasGrille > 0) {
            peintre.setPen(QPen(Qt::black, 1));
            const int pas = m_souris.PasGrille;
            for (int x = pas; x < image.width(); x += pas)
                peintre.drawLine(x, 0, x, image.height() - 1);
            for (int y = pas; y < image.height(); y += pas)
                peintre.drawLine(0, y, image.width() - 1, y);
        }
        if (ColMap) {
            SurfaceMapPeintre surface(peintre);
            // IdMapSelected counts from 1, so 0 selects nothing. The selected area is drawn
            // normally, then again as selected.
            int position = 0;
            for (const auto& zone : *ColMap) {
                ++position;
                zone->Draw(surface, false);
                if (position == ColMap->IdMapSelected)
                    zone->Draw(surface, true);
            }
        }
    }
    sPic->Image = image;
    sPic->update();
}

// Adds one area to the picture already shown, without starting again from ImageOrigine; the
// drawing stays until the next Redessiner or load.
void VueImageMap::Dessiner(const Map& zone, bool selection)
{
    if (sPic->Image.isNull())
        return;
    QPainter peintre(&sPic->Image);
    SurfaceMapPeintre surface(peintre);
    zone.Draw(surface, selection);
    sPic->update();
}

void VueImageMap::Disposer()
{
    const int W = width();
    const int H = height();
    const int Pw = sPic->width();
    const int Ph = sPic->height();
    const int bv = vscScroll->width();
    const int bh = hscScroll->height();

    // A bar taken by one direction can make the other need its own.
    const bool estimeH = W <= Pw;
    // With a 548 x 491 view and a 540 x 600 box, the height needs a vertical bar; that leaves 548
    // - 17 = 531 for a width of 540, so the horizontal bar is needed too.
    const bool estimeV = H <= Ph;
    const int visibleL = estimeV ? W - bv : W;
    const int visibleH = estimeH ? H - bh : H;
    BesoinDefilH = visibleL <= Pw;
    BesoinDefilV = visibleH <= Ph;

    if (BesoinDefilH) {
        // An exact fit also counts as needing a bar, hence a maximum of at least 1. A smaller
        // range can clamp the old value, so the picture is placed from the value only after this.
        hscScroll->setRange(0, Pw - visibleL >= 1 ? Pw - visibleL : 1);
        hscScroll->setPageStep(visibleL > 0 ? visibleL : 1);
        hscScroll->setSingleStep(1);
        hscScroll->setGeometry(0, std::max(0, H - bh), BesoinDefilV ? std::max(0, W - bv) : W, bh);
        hscScroll->show();
    } else {
        hscScroll->hide();
    }
    if (BesoinDefilV) {
        vscScroll->setRange(0, Ph - visibleH >= 1 ? Ph - visibleH : 1);
        vscScroll->setPageStep(visibleH > 0 ? visibleH : 1);
        vscScroll->setSingleStep(1);
        vscScroll->setGeometry(std::max(0, W - bv), 0, bv, BesoinDefilH ? std::max(0, H - bh) : H);
        vscScroll->show();
    } else {
        vscScroll->hide();
    }
    // With both bars shown, each stops short of the other and Coin fills the square left between
    // them.
    if (BesoinDefilH && BesoinDefilV) {
        Coin->setGeometry(vscScroll->x(), hscScroll->y(), bv, bh);
        Coin->show();
        Coin->raise();
    } else {
        Coin->hide();
    }

    // A direction that scrolls keeps the place its bar's value gives; the other is centred.
    const int gauche = BesoinDefilH ? -hscScroll->value() : (W - Pw) / 2;
    // A hidden bar may still hold an old value, so it is ignored: a box 291 high in a view of 491
    // sits at 100.
    const int haut = BesoinDefilV ? -vscScroll->value() : (H - Ph) / 2;
    sPic->move(gauche, haut);
    hscScroll->raise();
    vscScroll->raise();
}

void VueImageMap::Synchroniser()
{
    // Indexed by PointeurSouris, which must be 0 to 8; the order of the entries is part of that
    // contract.
    static const Qt::CursorShape formes[] = {Qt::ArrowCursor,     Qt::CrossCursor,   Qt::SizeFDiagCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
                                             Qt::UpArrowCursor,   Qt::SizeAllCursor, Qt::ForbiddenCursor};
    sPic->setCursor(formes[m_souris.PointeurSouris]);
    sPic->update();
}

bool VueImageMap::LireCoche(const QCheckBox* coche)
{
    // A partially checked box reads as false.
    return coche->checkState() == Qt::Checked;
}

void VueImageMap::EcrireCoche(QCheckBox* coche, bool valeur)
{
    coche->setCheckState(valeur ? Qt::Checked : Qt::Unchecked);
}

void VueImageMap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manager places the children, so a new size has to go through Disposer.
    Disposer();
}
