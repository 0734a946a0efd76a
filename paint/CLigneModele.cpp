/*
 * Makes the slot list on first read, so callers get no null list.
 */
#include "paint/CLigneModele.h"

#include "paint/ListeObjet.h"

std::shared_ptr<ListeObjet> CLigneModele::ListeObjet()
{
    if (!m_objets)
        m_objets = std::make_shared<::ListeObjet>();
    return m_objets;
}
