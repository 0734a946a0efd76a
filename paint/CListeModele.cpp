/*
 * Hands out the model list, made when none is held, and empties the whole tree from its leaves up,
 * slots before lines before models.
 */
#include "paint/CListeModele.h"

#include "paint/ListeLigne.h"
#include "paint/ListeObjet.h"
#include "paint/listemodele.h"

std::shared_ptr<listemodele> CListeModele::listemodele()
{
    if (!m_modeles)
        m_modeles = std::make_shared<::listemodele>();
    return m_modeles;
}

void CListeModele::Clear()
{
    std::shared_ptr<::listemodele> modeles = listemodele();
    // Counting down keeps the indexes still to visit valid as Remove shortens the list.
    for (int n = modeles->Count(); n >= 1; --n) {
        std::shared_ptr<::ListeLigne> lignes = modeles->Item(n)->ListeLigne();
        for (int l = lignes->Count(); l >= 1; --l) {
            std::shared_ptr<::ListeObjet> objets = lignes->Item(l)->ListeObjet();
            for (int o = objets->Count(); o >= 1; --o)
                objets->Remove(o);
            lignes->Remove(l);
        }
        modeles->Remove(n);
    }
}
