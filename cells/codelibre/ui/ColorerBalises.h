#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "webutils/ConvertisseurRtfVue.h"

// The look the verification view gives to one tag or server block of a free code.
struct StyleBalise
{
    QColor couleur;
    bool gras = false;
    bool italique = false;
};

// One styled stretch of the text: characters debut to fin inclusive (0-based).
struct SpanBalise
{
    qsizetype debut = 0;
    qsizetype fin = 0;
    StyleBalise style;
};

// Colours the tags of a piece of HTML by their name, and "<%" ... "%>" server blocks, as looks
// that the view's writer lays over the text it writes. The scan stops at a "<" that no ">"
// closes, and at a "<%" that no "%>" closes: what follows keeps the look it had.
namespace ColorerBalises {

// The look of a tag named `nom` (upper case, without "<", "/" or attributes).
StyleBalise StylePourNom(const QString& nom);
StyleBalise StyleBlocServeur();
// The spans of `texte`, in order.
QList<SpanBalise> Spans(const QString& texte);
// The spans of `texte` as looks to lay over it: colour, weight and slant set, the rest kept.
QList<ConvertisseurRtfVue::Retouche> Retouches(const QString& texte);

} // namespace ColorerBalises
