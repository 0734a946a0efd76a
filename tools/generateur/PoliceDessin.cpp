/*
 * Supplies the caption font and draws text only once each character is known to have a glyph. Both
 * checks throw, so a caption that fails is not painted at all.
 */
#include "tools/generateur/PoliceDessin.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <stdexcept>

const QString PoliceDessin::Famille = QStringLiteral("DejaVu Sans");

QFont PoliceDessin::Police(int taillePixels, bool gras)
{
    // Qt answers any family with a substitute: the installed families and the one matched tell.
    if (!QFontDatabase::families().contains(Famille))
        throw std::runtime_error("font \"DejaVu Sans\" not found: install fonts-dejavu-core");
    QFont police(Famille);
    police.setPixelSize(taillePixels);
    police.setBold(gras);
    // The family may be listed and the request still resolve to another font, so the match itself
    // is compared too.
    if (QFontInfo(police).family() != Famille)
        throw std::runtime_error(QString("font \"DejaVu Sans\" asked, \"" + QFontInfo(police).family() + "\" given")
                                     .toStdString());
    return police;
}

QString PoliceDessin::Manquants(const QFont& police, const QString& texte)
{
    const QRawFont brute = QRawFont::fromFont(police);
    QString manquants;
    for (const QChar c : texte) {
        // Each missing character is reported once, however often it occurs.
        if (c.isSpace() || manquants.contains(c))
            continue;
        // With an invalid raw font, all characters except blanks count as missing.
        if (!brute.isValid() || !brute.supportsCharacter(c))
            manquants += c;
    }
    return manquants;
}

void PoliceDessin::Ecrire(QPainter& p, const QRectF& zone, int alignement, const QString& texte)
{
    // The check uses the painter's current font, so the caller must set it first.
    const QString manquants = Manquants(p.font(), texte);
    if (!manquants.isEmpty())
        throw std::runtime_error(QString("no glyph in \"" + p.font().family() + "\" for \"" + manquants + "\" of \"" + texte
                                  + "\"")
                                     .toStdString());
    p.drawText(zone, alignement, texte);
}
