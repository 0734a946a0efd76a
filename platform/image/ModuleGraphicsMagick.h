#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// What the module orvane_graphicsmagick (ModuleGraphicsMagick.cpp, with GraphicsMagick and its
// codecs) does for ImageGraphicsMagick, which loads it at its first call (ModuleDiffere) and
// tells what each function does.
class ModuleGraphicsMagick
{
public:
    static constexpr const char* Nom = "graphicsmagick";
    // extern "C" ModuleGraphicsMagick& orvane_module_graphicsmagick(): the module's one object.
    static constexpr const char* Entree = "orvane_module_graphicsmagick";

    virtual QImage Lire(const QString& chemin, QByteArray* format) = 0;
    virtual QSize Taille(const QString& chemin) = 0;
    virtual bool PeutEcrire(const QByteArray& format) = 0;
    virtual QByteArray Encoder(const QImage& image, const QByteArray& format, bool entrelace, bool tramage) = 0;

protected:
    ~ModuleGraphicsMagick() = default;
};
