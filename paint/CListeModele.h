#pragma once

#include <memory>

class listemodele;

// Holds the model list of the category on display.
class CListeModele
{
public:
    // The list; an empty one is made on the first read when none was set.
    std::shared_ptr<::listemodele> listemodele();
    void Setlistemodele(std::shared_ptr<::listemodele> liste) { m_modeles = std::move(liste); }

    // Empties the list and, last to first, every line list its models reach and every object
    // list of those lines, also where a loaded model still shares them.
    void Clear();

private:
    std::shared_ptr<::listemodele> m_modeles;
};
