#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QtMath>

// Twips, the unit the windows and the line canvas were designed in: 15 to a pixel, as a screen
// of 96 dots per inch shows them.
namespace Twips {

inline constexpr int ParPixel = 15;

// Whole pixels, the fraction dropped: the places and sizes of the windows' fixed layouts.
constexpr int EnPixels(int twips)
{
    return twips / ParPixel;
}
constexpr QRect EnPixels(int x, int y, int largeur, int hauteur)
{
    return QRect(EnPixels(x), EnPixels(y), EnPixels(largeur), EnPixels(hauteur));
}
constexpr QRect EnPixels(const QRect& twips)
{
    return EnPixels(twips.x(), twips.y(), twips.width(), twips.height());
}

// The nearest whole pixel.
constexpr int EnPixelsArrondis(double twips)
{
    return qRound(twips / ParPixel);
}
inline QRect EnPixelsArrondis(const QRectF& twips)
{
    return QRect(EnPixelsArrondis(twips.x()), EnPixelsArrondis(twips.y()), EnPixelsArrondis(twips.width()),
                 EnPixelsArrondis(twips.height()));
}

// Exact, for the canvas that draws and hit-tests at fractions of a pixel.
constexpr double EnPixelsExacts(double twips)
{
    return twips / ParPixel;
}
inline QPointF EnPixelsExacts(const QPointF& twips)
{
    return twips / double(ParPixel);
}
inline QRectF EnPixelsExacts(const QRectF& twips)
{
    return QRectF(EnPixelsExacts(twips.topLeft()), twips.size() / double(ParPixel));
}

constexpr int EnTwips(int pixels)
{
    return pixels * ParPixel;
}
constexpr double EnTwips(double pixels)
{
    return pixels * ParPixel;
}
inline QPointF EnTwips(const QPointF& pixels)
{
    return pixels * double(ParPixel);
}

} // namespace Twips
