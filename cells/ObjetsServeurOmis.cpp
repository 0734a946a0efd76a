/*
 * Each instance becomes the thread's current one and remembers the one before, which its
 * destructor puts back; the static Omettre notes kinds in the current one only. Instances must
 * therefore end in reverse order of creation, on their own thread.
 */
#include "cells/ObjetsServeurOmis.h"

#include "cells/RegistreObjets.h"

namespace {

thread_local ObjetsServeurOmis* courant = nullptr;

} // namespace

ObjetsServeurOmis::ObjetsServeurOmis()
    : m_precedent(courant)
{
    courant = this;
}

ObjetsServeurOmis::~ObjetsServeurOmis()
{
    courant = m_precedent;
}

bool ObjetsServeurOmis::Omettre(const DescriptionType* description, bool statique)
{
    if (!description || !description->serveurSeulement || !statique)
        return false;
    // With no instance alive, the object is still left out, only not noted.
    if (courant && !courant->m_types.contains(description->type))
        courant->m_types << description->type;
    return true;
}

QStringList ObjetsServeurOmis::Libelles() const
{
    QStringList libelles;
    for (const QString& type : m_types)
        libelles << RegistreObjets::Libelle(type);
    return libelles;
}
