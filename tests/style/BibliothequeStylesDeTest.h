#pragma once

#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"

#include <QList>

// The style library of the tests: each opening takes the next scripted choice (-1, a cancel,
// when none) and notes whether link styles were asked.
class BibliothequeStylesDeTest : public BibliothequeStyles
{
public:
    void Ouvrir(CollectionStyle& collection) override
    {
        liens << collection.IsLink;
        collection.numstyle = int16_t(choix.isEmpty() ? -1 : choix.takeFirst());
    }
    QList<int> choix;
    QList<bool> liens;
};
