/*
 * Paints the tree icons and the editor's button in memory and writes them as GIF files. dessiner
 * gives a drawing function a transparent canvas, and ecrireGif encodes the image through
 * ImageGraphicsMagick and stores the bytes. Generer sends the icons through a local lambda that
 * also counts them, and handles the button apart because its size and folder differ. A failed
 * encoding or write throws and stops the run.
 */
#include "tools/generateur/DessinIconesTexte.h"

#include "platform/image/ImageGraphicsMagick.h"
#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <stdexcept>

namespace {

constexpr int Cote = 18; // tree icons are square
const QColor Trait(128, 128, 128);

void ecrireGif(const QImage& image, const QString& chemin)
{
    // The files go to two different folders, so the parent is created for each file.
    QDir().mkpath(QFileInfo(chemin).path());
    const QByteArray octets = ImageGraphicsMagick::Encoder(image, "gif", false, false);
    QFile fichier(chemin);
    // The tests run from left to right: an empty encoding is caught before the file is opened, and
    // so before an existing file is truncated. A short write counts as a failure too.
    if (octets.isEmpty() || !fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || fichier.write(octets) != octets.size())
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

QImage dessiner(int largeur, int hauteur, const std::function<void(QPainter&)>& dessin)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Antialiasing is left off so that the dotted lines and the small box stay sharp; drawings
    // with slanted edges turn it on themselves.
    dessin(p);
    return image;
}

// The dotted tree lines: from the top to the middle, on to the bottom when `suite`, and to the
// right edge when `branche`.
void lignes(QPainter& p, bool suite, bool branche)
{
    p.setPen(QPen(Trait, 1, Qt::DotLine));
    const int m = Cote / 2;
    // With Cote 18 the middle is 9. The long line aims at 18, one past the last row, so it reaches
    // the edge and meets the icon below without a gap.
    p.drawLine(m, 0, m, suite ? Cote : m);
    if (branche)
        p.drawLine(m, m, Cote, m);
}

void boiteMoins(QPainter& p)
{
    const int m = Cote / 2;
    p.setPen(QPen(Trait, 1));
    // The white fill hides the dotted lines that pass behind the box, so lignes has to be called
    // before this function.
    p.setBrush(Qt::white);
    p.drawRect(m - 4, m - 4, 8, 8);
    p.setPen(QPen(Qt::black, 1));
    // From 7 to 11, inside a box that goes from 5 to 13.
    p.drawLine(m - 2, m, m + 2, m);
}

void dossier(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forme;
    forme.moveTo(1.5, 4.5);
    forme.lineTo(6.5, 4.5);
    forme.lineTo(8.5, 6.5);
    forme.lineTo(16.5, 6.5);
    forme.lineTo(16.5, 15.5);
    forme.lineTo(1.5, 15.5);
    forme.closeSubpath();
    // The gradient runs from 4 to 16, just around the folder's own 4.5 to 15.5, so nearly the full
    // range of colours shows.
    QLinearGradient g(0, 4, 0, 16);
    g.setColorAt(0, QColor(255, 226, 120));
    g.setColorAt(1, QColor(228, 174, 40));
    p.setPen(QPen(QColor(160, 110, 20), 1));
    p.setBrush(g);
    p.drawPath(forme);
}

} // namespace

int DessinIconesTexte::Generer(const QString& ressources)
{
    const QDir racine(ressources);
    const QString icones = racine.filePath(QStringLiteral("treeicons/"));
    int ecrits = 0;
    // `nom` already carries its extension, unlike the keys of the PNG generators.
    const auto icone = [&](const char* nom, const std::function<void(QPainter&)>& dessin) {
        ecrireGif(dessiner(Cote, Cote, dessin), icones + QLatin1String(nom));
        ++ecrits;
    };

    icone("folder_home.gif", [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath toit;
        toit.moveTo(2, 9);
        toit.lineTo(9, 2);
        toit.lineTo(16, 9);
        toit.closeSubpath();
        p.setPen(QPen(QColor(120, 30, 20), 1));
        p.setBrush(QColor(200, 60, 40));
        p.drawPath(toit);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(245, 235, 210));
        // The walls start just under the roof's base at 9, and the door is painted over them down
        // to the same bottom, 15.5.
        p.drawRect(QRectF(4.5, 9.5, 9, 6));
        p.setBrush(QColor(110, 70, 30));
        p.drawRect(QRectF(8, 11.5, 2.5, 4));
    });
    icone("folder.gif", dossier);
    icone("minus.gif", [](QPainter& p) {
        lignes(p, false, true);
        boiteMoins(p);
    });
    icone("minusbottom.gif", [](QPainter& p) {
        lignes(p, true, true);
        boiteMoins(p);
    });
    icone("line.gif", [](QPainter& p) { lignes(p, true, false); });
    // Nothing is drawn, which leaves a fully transparent icon of the same size as the others.
    icone("empty.gif", [](QPainter&) {});
    icone("join.gif", [](QPainter& p) { lignes(p, false, true); });
    icone("joinbottom.gif", [](QPainter& p) { lignes(p, true, true); });

    // The validation button of the editor page.
    ecrireGif(dessiner(96, 26,
                       [](QPainter& p) {
                           p.setRenderHint(QPainter::Antialiasing);
                           QLinearGradient g(0, 0, 0, 26);
                           g.setColorAt(0, QColor(120, 196, 110));
                           g.setColorAt(1, QColor(52, 130, 50));
                           p.setPen(QPen(QColor(30, 90, 30), 1));
                           p.setBrush(g);
                           p.drawRoundedRect(QRectF(0.5, 0.5, 95, 25), 5, 5);
                           p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                           QPainterPath coche;
                           coche.moveTo(9, 13);
                           coche.lineTo(13, 18);
                           coche.lineTo(21, 7);
                           // drawPath also fills open paths, so with the green gradient still set
                           // the inside of the tick would be painted.
                           p.setBrush(Qt::NoBrush);
                           p.drawPath(coche);
                           p.setFont(PoliceDessin::Police(13, true));
                           // The text is centred between 26 and 92, to the right of the tick,
                           // which ends at 21.
                           PoliceDessin::Ecrire(p, QRectF(26, 0, 66, 26), Qt::AlignCenter, QStringLiteral("Valider"));
                       }),
              racine.filePath(QStringLiteral("cfg/fckeditor/editor/images/valider.gif")));
    // The button does not pass through `icone`, so it is added by hand: 8 + 1 = 9.
    return ecrits + 1;
}
