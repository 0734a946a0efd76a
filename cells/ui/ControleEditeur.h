#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class Connexion;
class ObjetPage;
class QWidget;
class Tessera;
class ValidationTessera;

// What the object manager asks of the editor control of one kind of page object. For one object
// the window calls Initialize, the object's own Ouvrir, SetModifie (only for a new object) and the
// control's Ouvrir; when it saves: ModifierTableau, Modifie, Valider, Objet and MustGen.
class ControleEditeur
{
public:
    virtual ~ControleEditeur() = default;

    // The widget the window shows in its editor panel; owned by the control's parent.
    virtual QWidget* Widget() = 0;

    // Prepares the next Ouvrir: the project connection, the window's page and the cell.
    virtual void Initialize(Connexion* con, int32_t numpage, Tessera* cellule) = 0;
    // Keeps `objet` (the window's edit instance of the kind, not owned) and fills the fields from
    // it. `hote`: the window whose validation the control may press itself.
    virtual void Ouvrir(ObjetPage* objet, ValidationTessera* hote) = 0;
    // Completes the object from the fields: 0 when accepted, else the kind's error code.
    // ModeApercu: the object is completed for a preview, not for saving.
    virtual int16_t Valider(bool ModeApercu = false) = 0;

    // 0: the object exists and is edited in place; 1: it is new, not yet saved through the
    // control; any other value leaves it unsaved. Written by the window only.
    virtual int16_t Modifie() const = 0;
    virtual void SetModifie(int16_t valeur) = 0;
    // The object the control edits (the one given to Ouvrir).
    virtual ObjetPage* Objet() const = 0;

    // Optional members; the defaults are those of a control that lacks them.
    // Called once by the object manager when it makes the control: the buttons that open a
    // window of its own (the image library, the map editor) are offered only when that window is
    // installed in the program.
    virtual void OffrirFenetresInstallees() {}
    // Writes the grid of a table editor into its object (true when it has such a grid).
    virtual bool ModifierTableau() { return false; }
    // True when something the object's row does not hold changed (an image map), so that the
    // window saves the object even when its row is unchanged.
    virtual bool MustGen() const { return false; }
    // Brings into the object what the user changed in an editor that keeps it apart (the text's
    // page), then runs `suite`, at once or when that editor answers.
    virtual void LireEdition(std::function<void()> suite) { suite(); }
    // True when the control takes the preview tab's layout.
    virtual bool AvecPositionner() const { return false; }
    // Mode 1: the control laid out beside the preview at width `largeur` (twips); 0: normal.
    virtual void Positionner(int16_t mode, int32_t largeur)
    {
        (void)mode;
        (void)largeur;
    }
};
