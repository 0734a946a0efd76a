#pragma once

#include "cells/image/CImageInfo.h"
#include "studio/site/ControlesAssistantGraphique.h"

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

    // Takes the picture `nom` (empty: the user cancelled) as the site's model picture; `nom`
    // receives the new path when the file is renamed.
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

    static constexpr int32_t LargeurApercu = 300;
    static constexpr int32_t HauteurApercu = 206;

private:
    WebSite& m_site;
    ControlesAssistantGraphique& m_controles;
    bool& m_occupe;
    QString m_donnees;
    CImageInfo m_lecteur; // the header of the picture read last
    QImage m_image; // the picture at full size
    QImage m_propre; // the clean scaled picture the preview starts from
    QImage m_apercu;
    int32_t m_dernierX = 0;
    int32_t m_dernierY = 0;
};
