#pragma once

#include <QString>

// Draws the line editor's pictures in bmp/canevas/: the canvas background (fond.png, the
// 5400 × 1500-twip canvas at 15 twips a pixel), one 48 × 48 thumbnail per object kind
// (objet1.png to objet14.png, in the canvas's kind order) and the hand pointer (main.png,
// 32 × 32, its hot spot at 12, 2).
class DessinCanevasLigne
{
public:
    // Writes every picture below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
