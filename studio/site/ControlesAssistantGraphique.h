#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// The graphic wizard's controls that its picture work reads and writes. The window implements
// it; tests put a plain recorder in its place.
class ControlesAssistantGraphique
{
public:
    enum class Champ {
        imgmodele, // the model picture's path, locked
        largeur, // the picture's width, read-only
        hauteur,
        Taille, // its file size, with its unit ("412 Ko", "1,6 Mo")
        x, // the cut point
        y,
        nommodele, // the template's and the theme's names
        nomtheme,
    };

    virtual ~ControlesAssistantGraphique() = default;

    virtual QString Texte(Champ champ) const = 0;
    // Writing `x` or `y` raises the window's change event, as typing would.
    virtual void DefinirTexte(Champ champ, const QString& texte) = 0;
    virtual void ActiverChampImage(bool actif) = 0; // `imgmodele`
    virtual void ActiverRetouche(bool actif) = 0; // `cmdimgmodele`
    virtual void MontrerAvertissement(bool visible) = 0; // `labelwarning`

    // The layout preview `ApercuGeneral` (300 by 206 pixels): its picture, and whether it shows.
    virtual void AfficherApercu(const QImage& apercu) = 0;
    virtual void MontrerApercu(bool visible) = 0;

    // The index each position list shows ("Haut", "Droite", "Gauche"). Setting one runs that
    // list's selection handler, as a click would.
    virtual int32_t PositionListeCategories() const = 0;
    virtual int32_t PositionListePages() const = 0;
    virtual void DefinirPositionListeCategories(int32_t position) = 0;
    virtual void DefinirPositionListePages(int32_t position) = 0;

    // Hands control to the window system once, so that queued input and repaints run.
    virtual void LaisserPasserEvenements() = 0;
    // The hourglass pointer, or the normal one.
    virtual void Sablier(bool actif) = 0;
};
