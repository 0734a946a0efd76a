#pragma once

#include <cstdint>
#include <memory>

class ListeObjet;

// One line of a page model: its width and height, and its object slots.
class CLigneModele
{
public:
    int32_t largeur = 0;
    int32_t hauteur = 0;

    // The slots; an empty list is made on the first read when none was set.
    std::shared_ptr<::ListeObjet> ListeObjet();
    // Replaces the list held (the previous one is released, not emptied).
    void SetListeObjet(std::shared_ptr<::ListeObjet> liste) { m_objets = std::move(liste); }

private:
    std::shared_ptr<::ListeObjet> m_objets;
};
