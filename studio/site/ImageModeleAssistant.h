#pragma once

#include "studio/site/ControlesAssistantGraphique.h"
#include "studio/site/DecoupeImageModele.h"
#include "webutils/CImageInfo.h"

#include <QImage>
#include <QString>
#include <cstdint>

class WebSite;

// The graphic wizard's work on the site's own model picture: taking a picture in, measuring it,
// the layout preview, the cut point, swapping the two menus and cutting the picture into the
// site's background slices. It edits the wizard's site record in place; files in the data folder
// are written at once.
class ImageModeleAssistant
{
public:
    // `occupe` is the window's busy flag, shared: the work sets it where the window must ignore
    // its own control changes. `donnees` is the project's data folder, ending with a separator.
    ImageModeleAssistant(WebSite& site, ControlesAssistantGraphique& controles, bool& occupe, const QString& donnees);

    // Takes the picture `nom` (empty: the user cancelled) as the site's model picture. The user's
    // file is never renamed, so `nom` comes back as given.
    void ChargerImagePerso(QString& nom);
    // Keeps a copy under "temp/copie_" of each site picture as last stored.
    void CopierImagesSite(QString& dossier);
    void AfficherInfosImage();
    void ChargerImageApercu(QString& ext, QString& dossier);
    void DessinerApercu();
    void AfficherPointCoupe();
    void LirePointCoupe();
    void EchangerMenus();
    void DecouperImageModele(QString& ext, QString& dossier, QString& image);

    // The work of a tick of the cut-point timer: the window restarts its 800 ms single-shot
    // timer on each change of `x` or `y` while `occupe` is clear, and calls this when it fires.
    void TicPointCoupe();

    int32_t DernierX() const { return m_dernierX; }
    int32_t DernierY() const { return m_dernierY; }
    // The preview as last drawn.
    const QImage& Apercu() const { return m_apercu; }
    // What the image library was last asked to cut.
    const DecoupeImageModele::Arguments& DerniereDecoupe() const { return m_decoupe; }

    static constexpr int32_t LargeurApercu = 300;
    static constexpr int32_t HauteurApercu = 206;

private:
    // A picture named by the record or a field: a bare name lies in the data folder, a path is
    // taken as it stands.
    QString fichier(const QString& nom) const;
    // donnees/temp, made when missing.
    QString dossierTemp() const;
    // The first copy of a file about to change, as "temp/copie_" + its file name; later calls keep it.
    void garderCopie(const QString& chemin) const;
    // The work's own writes of `x` and `y`, which must not restart the window's timer.
    void ecrireChampCoupe(ControlesAssistantGraphique::Champ champ, const QString& texte);
    // A menu's size at its position read from the cut point; a field that holds no number leaves it.
    void lireTailleMenu(int32_t position, int32_t& taille) const;
    void echecApercu();

    WebSite& m_site;
    ControlesAssistantGraphique& m_controles;
    bool& m_occupe;
    QString m_donnees;
    CImageInfo m_lecteur; // the header of the picture read last
    QImage m_propre; // the clean scaled picture the preview starts from
    QImage m_apercu;
    int32_t m_dernierX = 0;
    int32_t m_dernierY = 0;
    DecoupeImageModele::Arguments m_decoupe;
};
