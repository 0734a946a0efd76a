/*
 * Forwards picture reading, size queries and encoding to the GraphicsMagick module, which is
 * obtained through ModuleDiffere on first use. An empty format or a null image to encode is
 * answered here, without loading the module.
 */
#include "platform/image/ImageGraphicsMagick.h"

#include "platform/base/ModuleDiffere.h"
#include "platform/image/ModuleGraphicsMagick.h"

namespace {

// Loaded at the first call; a module that failed to load is tried again at the next.
ModuleGraphicsMagick& module()
{
    // An exception leaving this initialiser leaves the static unset, so the next call runs it
    // again.
    static ModuleGraphicsMagick& charge = ModuleDiffere::Objet<ModuleGraphicsMagick>(
        QLatin1String(ModuleGraphicsMagick::Nom), ModuleGraphicsMagick::Entree);
    return charge;
}

} // namespace

QImage ImageGraphicsMagick::Lire(const QString& chemin, QByteArray* format)
{
    return module().Lire(chemin, format);
}

QSize ImageGraphicsMagick::Taille(const QString& chemin)
{
    return module().Taille(chemin);
}

bool ImageGraphicsMagick::PeutEcrire(const QByteArray& format)
{
    return !format.isEmpty() && module().PeutEcrire(format);
}

QByteArray ImageGraphicsMagick::Encoder(const QImage& image, const QByteArray& format, bool entrelace, bool tramage)
{
    return image.isNull() ? QByteArray() : module().Encoder(image, format, entrelace, tramage);
}
