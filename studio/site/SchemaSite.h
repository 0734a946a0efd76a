#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class WebSite;

// The schematic of the site frame that the appearance dialog shows beside its settings: the two
// menus as bands at their positions and sizes, one sample cell per menu, the word "Site", over the
// graphic-model picture, the template thumbnail or a plain canvas.
//
// The pictures behind the schematic are prepared once and kept: the model picture scaled to the
// canvas in Buffer (ChargerImageModele), or the tinted template thumbnail in Buffer and the same
// mirrored in Buffer2 (ChargeMiniatureModele). A redraw only copies them, never reads or scales a
// file again, so that dragging a slider stays smooth on a large model picture.
//
// Coordinates are pixels of a 300 × 206 canvas; the site record's sizes are scaled to it.
class SchemaSite
{
public:
    static constexpr int Largeur = 300;
    static constexpr int Hauteur = 206;

    // Which template thumbnail the canvas shows: 0 none yet, -1 both freshly built, 1 the mirrored
    // one, 2 the plain one.
    int32_t EtatMiniature = 0;

    QImage ApercuGeneral; // the canvas
    QImage Buffer; // the model picture scaled to the canvas, or the template thumbnail
    QImage Buffer2; // the template thumbnail mirrored, for a menu on the right

    // The canvas colour where no picture shows (0x00BBGGRR, as the site's colours).
    int32_t CouleurFenetre = 0xFFFFFF;

    // The font of the labels; they are placed by its measures.
    QFont Police;

    // A drawn part or label of the last drawing: nom is the label's text, or for a part the menu
    // it belongs to ("Rubriques" and "Pages" for the sample cells, which estCase marks).
    struct Zone
    {
        QString nom;
        QRect rect;
        bool estCase = false;
    };
    QList<Zone> Parties; // the bands, borders and cells, clipped to the canvas
    QList<Zone> Libelles; // where each label was drawn

    SchemaSite();

    // Redraws the whole canvas from the record; menugroupe is the state of the "Grouper les
    // menus" box (0 clear, 1 ticked, 2 grayed; ticked or grayed draws the grouped cells).
    void DessinerApercu(const WebSite& site, int menugroupe);

    // On a site with a template: shows the mirrored thumbnail when a menu stands on the right, the
    // plain one otherwise, copying a thumbnail only when the one to show changes.
    void VerifPositionPicture(const WebSite& site);

    // Reads the site's model picture once and keeps it scaled to the canvas in Buffer, with its
    // pixel size. A missing or unreadable file leaves Buffer as it was (and the size 0 × 0).
    void ChargerImageModele(const WebSite& site);

    // Builds the template thumbnail, tinted with the template colour over the page colour, into
    // Buffer and mirrored into Buffer2. Each step that fails is skipped.
    void ChargeMiniatureModele(const WebSite& site);

    // No model picture and no template: the canvas loses its background picture.
    void EffacerApercu();

    // The file of the site's model picture: itself when it is a path, else in the data folder.
    static QString CheminImageModele(const QString& imgmodele);

private:
    void copierSurApercu(const QImage& source);
    QSize tailleModele(const WebSite& site);

    QImage m_fond; // what a clearing of the canvas goes back to; null = the plain colour
    QString m_cheminModele; // the model picture whose size is known
    QSize m_tailleModele;
};
