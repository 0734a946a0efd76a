#pragma once

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>

// Button models for tests, with exact pixels: a model of one grey level (its shape given by a
// mask, or by its own transparency), and what GraphicsMagick's command says of a written file.
namespace ModelesBoutonsDeTest {

// A model largeur × hauteur of grey level `gris` (opaque) at `chemin`; with `masque` its mask
// beside it in mask/<name>_mask.png: white but for a black bottom-left pixel.
inline bool EcrireModele(const QString& chemin, int gris, bool masque = true, int largeur = 8, int hauteur = 4)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QImage modele(largeur, hauteur, QImage::Format_ARGB32);
    modele.fill(QColor(gris, gris, gris));
    if (!modele.save(chemin, "PNG"))
        return false;
    if (!masque)
        return true;
    const QFileInfo fichier(chemin);
    const QString dossier = fichier.path() + QStringLiteral("/mask/");
    QDir().mkpath(dossier);
    QImage forme(largeur, hauteur, QImage::Format_RGB32);
    forme.fill(Qt::white);
    forme.setPixel(0, hauteur - 1, qRgb(0, 0, 0));
    return forme.save(dossier + fichier.completeBaseName() + QStringLiteral("_mask.png"), "PNG");
}

// "<width>x<height> <format>" as `gm identify` reads the file, or the command's complaint.
inline QString IdentiteGm(const QString& chemin)
{
    QProcess gm;
    gm.start(QStringLiteral("gm"), {QStringLiteral("identify"), QStringLiteral("-format"), QStringLiteral("%wx%h %m"), chemin});
    gm.waitForFinished(30000);
    return QString::fromUtf8(gm.readAllStandardOutput() + gm.readAllStandardError()).trimmed();
}

} // namespace ModelesBoutonsDeTest
