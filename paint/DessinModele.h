#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QVector>
#include <cstdint>

class cModele;

// Draws the thumbnail of a page model: a 130 x 160 picture made of the frame picture, the
// model's name near the bottom and up to three of its lines, each object slot shown by the
// 24 x 24 icon of its kind, spaced and shifted as the page spaces and aligns its cells. 100
// percent of a line is 120 pixels; each line is a band of 36 pixels, the bands 40 pixels apart
// from y = 12.
class DessinModele
{
public:
    static constexpr int Largeur = 130;
    static constexpr int Hauteur = 160;
    static constexpr int TailleIcone = 24;
    // Icon indexes of the kinds; a kind not listed takes the image icon.
    static constexpr int IconeImage = 0;
    static int IndiceIcone(const QString& typeObjet);
    static constexpr int NombreIcones = 10;

    // `icones` is addressed by index (IndiceIcone); missing ones are drawn as empty squares.
    DessinModele(QImage cadre, QVector<QImage> icones, QFont police);

    // Draws `modele` from its line `premiereLigne` (1-based) and copies the thumbnail into
    // `cible` with its top left corner at (x, y). Lines past the model's last draw nothing.
    void CreateGraphicModele(QImage& cible, cModele& modele, int16_t x, int16_t y, int16_t premiereLigne);

    // The last thumbnail drawn.
    const QImage& Canevas() const { return m_canevas; }
    // The slot box's width in pixels for a slot of `largeur` percent: at least 1.
    static int LargeurBoite(int32_t largeur);

private:
    void dessinerNom(const QString& nom);
    void dessinerLigne(const class CLigneModele& ligne, int y);
    const QImage& icone(const QString& typeObjet) const;

    QImage m_cadre;
    QVector<QImage> m_icones;
    QImage m_vide;
    QFont m_police;
    QImage m_canevas;
    // An alignment not known reuses the offsets of the slot before in the same thumbnail.
    int m_avance = 0;
    int m_reste = 0;
};
