/*
 * Paints the pictures of a line canvas and writes them as PNG files in one folder: a ruled
 * background, numbered thumbnails and a hand pointer. The thumbnails come from a table whose order
 * gives the file numbers. Each painting function returns its own image, and Generer passes them to
 * enregistrer, where a failed save throws and ends the run.
 */
#include "tools/generateur/DessinCanevasLigne.h"

#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <stdexcept>

namespace {

const QColor Trait(45, 62, 80);

void enregistrer(const QImage& image, const QString& chemin)
{
    if (!image.save(chemin, "PNG"))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

// A light ruler of the line: a tick every 10 % of the 5320-twip line that starts at 40 twips.
QImage fond()
{
    QImage image(360, 100, QImage::Format_ARGB32);
    image.fill(QColor(250, 250, 252));
    QPainter p(&image);
    p.setPen(QPen(QColor(222, 226, 234), 1));
    p.drawRect(QRectF(0.5, 0.5, 358, 98));
    for (int k = 0; k <= 10; ++k) {
        // Twips to pixels: k = 0 gives 40 / 15 = 2.67, k = 5 gives 2700 / 15 = 180, the middle of
        // the picture, and k = 10 gives 5360 / 15 = 357.33.
        const double x = (40 + 532.0 * k) / 15.0;
        p.setPen(QPen(k % 5 == 0 ? QColor(190, 196, 210) : QColor(215, 220, 230), 1));
        // The ticks at 0, 50 and 100 % are 7 pixels tall, the others 4.
        p.drawLine(QPointF(x, 93), QPointF(x, k % 5 == 0 ? 86 : 89));
    }
    return image;
}

struct Genre
{
    QColor fond;
    const char* lettres;
};

// The kinds in the canvas's order: Image, Compteur, Recherche, ConfigObjet, Tableau, Tableau
// avancé, Texte, TexteAvance, Flash, Email, ObjetLibre, News, PlanSite, Diaporama.
const Genre Genres[14] = {
    {QColor(70, 130, 180), "Img"}, {QColor(120, 120, 40), "123"}, {QColor(200, 120, 30), "?"},
    {QColor(130, 80, 40), "DB"},   {QColor(60, 140, 90), "Tab"},  {QColor(30, 100, 60), "Tab+"},
    {QColor(60, 60, 60), "Txt"},   {QColor(150, 60, 140), "Txt+"}, {QColor(220, 70, 20), "F"},
    {QColor(180, 60, 60), "@"},    {QColor(90, 90, 150), "</>"}, {QColor(40, 110, 160), "News"},
    {QColor(100, 150, 60), "Plan"}, {QColor(190, 150, 30), "Dia"},
};

QImage vignette(const Genre& genre)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Trait, 1.5));
    p.setBrush(genre.fond);
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(8, 9), QPointF(40, 9));
    // Four-letter labels such as "Tab+" take the smaller size to stay within the plate. qstrlen
    // counts bytes, which equals letters here because the labels are plain ASCII.
    p.setFont(PoliceDessin::Police(qstrlen(genre.lettres) > 3 ? 11 : 15, true));
    p.setPen(Qt::white);
    // The box starts 2 pixels below the plate's top, so the label is centred at y = 25, a little
    // away from the highlight line.
    PoliceDessin::Ecrire(p, QRectF(2, 4, 44, 42), Qt::AlignCenter, QString::fromUtf8(genre.lettres));
    return image;
}

// A pointing hand whose finger tip is the hot spot (12, 2).
QImage main()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath main;
    main.moveTo(10, 4);
    // The curve doesn't reach its control point: it peaks at x = 12, y = 0.25 * 4 + 0.5 * 0.5 +
    // 0.25 * 4 = 2.25, which puts the finger tip on the hot spot.
    main.quadTo(12, 0.5, 14, 4);
    main.lineTo(14, 13);
    main.quadTo(16, 11, 18, 13);
    main.quadTo(20, 11, 22, 14);
    main.quadTo(24, 12.5, 26, 15);
    main.lineTo(26, 23);
    main.quadTo(25, 29, 19, 30);
    main.lineTo(14, 30);
    main.quadTo(9, 29, 6, 21);
    main.lineTo(4, 16);
    main.quadTo(5, 13.5, 8, 15.5);
    main.lineTo(10, 18);
    main.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(main);
    p.setPen(QPen(Qt::black, 0.8));
    for (double x : {18.0, 22.0})
        p.drawLine(QPointF(x, 14), QPointF(x, 19));
    return image;
}

} // namespace

int DessinCanevasLigne::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    dossier.mkpath(QStringLiteral("bmp/canevas"));
    const QString base = dossier.filePath(QStringLiteral("bmp/canevas/"));
    int ecrits = 0;
    enregistrer(fond(), base + QStringLiteral("fond.png"));
    ++ecrits;
    for (int i = 0; i < 14; ++i) {
        // The table counts from 0 and the files from 1: Genres[0] becomes objet1.png and
        // Genres[13] objet14.png.
        enregistrer(vignette(Genres[i]), base + QStringLiteral("objet%1.png").arg(i + 1));
        ++ecrits;
    }
    enregistrer(main(), base + QStringLiteral("main.png"));
    return ecrits + 1;
}
