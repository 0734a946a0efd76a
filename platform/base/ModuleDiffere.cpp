#include "platform/base/ModuleDiffere.h"

#include "platform/base/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <dlfcn.h>

namespace {

// A function of this library, whose address tells the loader which file holds it.
void repereDuModule() {}

} // namespace

QString ModuleDiffere::Dossier()
{
    Dl_info infos{};
    if (::dladdr(reinterpret_cast<void*>(&repereDuModule), &infos) == 0 || !infos.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(infos.dli_fname)).absolutePath();
}

void* ModuleDiffere::Entree(const QString& nom, const char* entree)
{
    // Kept loaded: what a module made (its library's own state, the objects it gave) outlives
    // the call. The loader counts the loads, so a second call finds the module loaded.
    const QString fichier = QDir(Dossier()).filePath(QStringLiteral("liborvane_%1.so").arg(nom));
    QLibrary module(fichier);
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load())
        throw Erreur::Standard(Erreur::ChargementBibliotheque, module.errorString());
    if (QFunctionPointer fonction = module.resolve(entree))
        return reinterpret_cast<void*>(fonction);
    throw Erreur::Standard(Erreur::ChargementBibliotheque,
                           QStringLiteral("%1 n'a pas de fonction %2").arg(fichier, QLatin1String(entree)));
}
