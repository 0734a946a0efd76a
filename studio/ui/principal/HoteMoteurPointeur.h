#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

class StructLigneGraphique;

// The line editor's state that the pointer engine shares with the window, by reference: the
// selection, the loading flags, the Shift key, the pending saves and the pointer positions.
struct EtatPointeurLigne
{
    int32_t& ObjetSelectionne;   // 1 to 4, -1 none
    int32_t& ObjetClique;        // the object hit by the last press on the canvas, -1 none
    int16_t& ObjetEnDeplacement; // the neighbour of a swap
    bool& IgnorerClic;
    bool& ToucheMajuscule;
    bool& ChargementEnCours;
    bool& ChargementLigne;
    bool& LigneAEnregistrer;     // save the line at the next idle tick
    bool& RecentrerSouris;       // an alignment changed at this tick
    bool& SourisRecentree;       // an object moved in its cell; saved when the pointer leaves the cells
    int32_t& CompteurDecalage;   // 0 when no swap runs
    QPoint& PositionSouris;      // pixels on the screen, read at each tick
    QPoint& PositionSourisPrecedente; // the drag's reference point
    int32_t& EcartSourisX;       // reference minus pointer, pixels
    int32_t& EcartSourisY;
};

// What the line canvas's pointer engine reads and changes around it: the canvas's shapes
// (twips, indexes 1 to 4 as the line's objects), its pointer, the line's geometry, the
// current-object panel and the window's routines. The main window implements it over its
// canvas; tests over plain values.
class HoteMoteurPointeur
{
public:
    // The canvas pointer, which carries the mode of a press. Defaut reads as the arrow.
    enum class Pointeur { Defaut, Fleche, EstOuest, Deplacement, Main };

    virtual ~HoteMoteurPointeur() = default;

    // ---- window
    virtual bool FenetreActive() const = 0;
    virtual bool NoeudSelectionne() const = 0;
    virtual QPoint OrigineCanevas() const = 0; // the canvas's top-left corner on the screen, pixels
    virtual void PositionnerPointeurEcran(const QPoint& ecran) = 0;
    virtual void TraiterEvenements() = 0;

    // ---- canvas
    virtual Pointeur PointeurCanevas() const = 0;
    virtual void DefinirPointeurCanevas(Pointeur pointeur) = 0;
    virtual QRect Case(int index) const = 0;
    virtual void DefinirCase(int index, int32_t gauche, int32_t largeur) = 0;
    virtual bool CaseSelectionnee(int index) const = 0; // drawn with the dotted border
    virtual void BordureCase(int index, bool pointillee) = 0;
    virtual QRect Vignette(int index) const = 0;
    virtual void PlacerVignette(int index, int32_t gauche, int32_t haut) = 0;
    virtual void MasquerVignette(int index) = 0;
    virtual QString InfoBulle(int index) const = 0;
    virtual void MasquerEspaces(int dernier) = 0;  // visible spaces 0 (1) to `dernier` hidden
    virtual void AfficherEspaces(int dernier) = 0; // hidden spaces 1 to `dernier` shown

    // ---- the line editor's geometry
    virtual StructLigneGraphique& Geometrie() = 0;

    // ---- the current-object panel and the object buttons
    virtual void ActiverCommandesObjet(bool actif) = 0; // "&Supprimer", "&Copier", "&Modifier", "&Déplacer"
    virtual void AfficherNomObjet(const QString& nom) = 0;  // TextObjSel
    virtual void AfficherPourcent(const QString& texte) = 0; // Pourcent
    virtual QString PosObjSel() const = 0;
    virtual void DefinirPosObjSel(const QString& texte) = 0;
    virtual QString PosCaseSel() const = 0;
    virtual void DefinirPosCaseSel(const QString& texte) = 0;
    // ComboPositionCase: "1" to `nombre`, item `index` selected (-1: none).
    virtual void RemplirPositions(int nombre, int index) = 0;
    // TextCouleurFondCase and "Fond transparent" for a cell colour (-1: none).
    virtual void AfficherCouleurCase(int32_t couleur) = 0;
    virtual int NombreCasesLigne() = 0; // the edited line's Case rows

    // ---- the window's routines
    virtual void EnregistrerLigne() = 0;
    virtual void RafraichirApercuPointeur() = 0;
    virtual void EtatEditeurLigne(int etat) = 0;
};
