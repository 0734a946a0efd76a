#pragma once

#include <QString>

// A part of the platform built as a library of its own, a module, with the outside libraries that
// it alone needs, loaded at its first use rather than with every program: GraphicsMagick's codecs
// and SANE would have each program map and bind some fifty libraries that only the picture
// formats Qt lacks and the scanner use. The modules lie beside the platform library, in the build
// tree and once installed.
namespace ModuleDiffere {

// The folder of the platform library, where its modules lie.
QString Dossier();

// The function `entree` (declared extern "C") of the module `nom`, liborvane_<nom>.so, loaded at
// the first call and kept until the process ends. A module or an entry that cannot be loaded
// raises Erreur ChargementBibliotheque with what the loader said, as a missing library would.
void* Entree(const QString& nom, const char* entree);

// The object that the module's entry `entree`, a function without arguments, gives: the module's
// implementation of `Interface`.
template <class Interface>
Interface& Objet(const QString& nom, const char* entree)
{
    using Fabrique = Interface& (*)();
    return reinterpret_cast<Fabrique>(Entree(nom, entree))();
}

} // namespace ModuleDiffere
