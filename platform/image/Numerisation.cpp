#include "platform/image/Numerisation.h"

#include "platform/base/ModuleDiffere.h"
#include "platform/image/ModuleSane.h"
#include "platform/messages/MessageService.h"

namespace Numerisation {

namespace {

// Loaded at the first call; a module that failed to load is tried again at the next.
ModuleSane& module()
{
    static ModuleSane& charge = ModuleDiffere::Objet<ModuleSane>(QLatin1String(ModuleSane::Nom), ModuleSane::Entree);
    return charge;
}

} // namespace

QList<Appareil> Appareils()
{
    return module().Appareils();
}

QImage Acquerir(const QString& appareil, QString* erreur)
{
    return module().Acquerir(appareil, erreur);
}

QImage Scanner(const QString& appareil)
{
    QImage image = Acquerir(appareil);
    if (image.isNull())
        MsgBox(MessageEchec, vbCritical);
    return image;
}

} // namespace Numerisation
