#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;
class ListeLigne;

// One page model in memory: its number and name, the connection it was read from and its lines.
// It is read from the template tables of a project (Ouvrir) or from a real page (OuvrirPage).
class cModele
{
public:
    int32_t NumModele = 0;
    QString NomModele;
    QString FichierImage;
    // Not owned: the connection the model was read from.
    Connexion* ConnexionModele = nullptr;
    // 1-based number of the first line a thumbnail shows.
    int32_t PosLigneCourant = 0;
    int32_t numpage = 0;

    // The lines; an empty list is made on the first read when none was set.
    std::shared_ptr<::ListeLigne> ListeLigne();
    // Replaces the list held (the previous one is released, not emptied).
    void SetListeLigne(std::shared_ptr<::ListeLigne> liste) { m_lignes = std::move(liste); }

    // Reads template model `num` (ModelePage, ModeleLigne, ModeleObjet). With no such model,
    // NumModele becomes -1 and the name and lines of an earlier read stay. Database errors pass
    // to the caller; the lines read before one stay in the new list.
    void Ouvrir(Connexion& scon, int32_t num);
    // Reads page `num` (Page, Ligne, Case) the same way: every line 100 wide and 100 high, a
    // leading "$" of the name dropped, a cell without colour white.
    void OuvrirPage(Connexion& scon, int32_t num);

private:
    std::shared_ptr<::ListeLigne> m_lignes;
};
