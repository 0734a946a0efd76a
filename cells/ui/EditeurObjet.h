#pragma once

#include <cstdint>
#include <functional>

class Connexion;
class Tessera;
class ValidationTessera;

// The editor widget of one kind of page object `O`, as the object manager reaches it through its
// editor control (AdaptateurEditeur). Every kind's editor implements it; what a kind's editor
// has no use for keeps the default here.
template <class O>
class EditeurObjet
{
public:
    virtual ~EditeurObjet() = default;

    // Prepares the next Ouvrir: the project connection, the window's page and the cell; each
    // editor keeps what it uses.
    virtual void Initialize(Connexion* con, int32_t numpage = -1, Tessera* cellule = nullptr)
    {
        (void)con;
        (void)numpage;
        (void)cellule;
    }
    // Keeps `objet` (not owned) and fills the fields from it. `hote`: the window whose
    // validation the editor may press itself.
    virtual void Ouvrir(O* objet, ValidationTessera* hote = nullptr) = 0;
    // Completes the object from the fields: 0 when accepted, else the kind's error code.
    // ModeApercu: the object is completed for a preview, not for saving.
    virtual int16_t Valider(bool ModeApercu = false) = 0;

    // 0: the object exists and is edited in place; 1: it is new, not yet saved. Written by the
    // host only.
    virtual int16_t Modifie() const { return m_modifie; }
    virtual void setModifie(int16_t valeur) { m_modifie = valeur; }

    // Offers the buttons that open a window of its own only when that window is installed.
    virtual void OffrirFenetresInstallees() {}
    // Brings into the object what the user changed in an editor kept apart, then runs `suite`.
    virtual void LireEdition(std::function<void()> suite) { suite(); }
    // True when something the object's row does not hold changed, so that it is saved anyway.
    virtual bool MustGen() const { return false; }
    // True when the editor takes the preview tab's layout (Positionner).
    virtual bool AvecPositionner() const { return false; }
    // Mode 1: laid out beside the preview at width `largeur` (twips); 0: normal.
    virtual void Positionner(int16_t mode, int32_t largeur)
    {
        (void)mode;
        (void)largeur;
    }

protected:
    int16_t m_modifie = 0;
};
