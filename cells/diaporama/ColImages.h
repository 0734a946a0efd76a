#pragma once

#include "cells/diaporama/ImageDiapo.h"
#include "platform/base/Collection.h"

// The slides of a slideshow in display order, reached by their 1-based position.
class ColImages : public Collection<ImageDiapo>
{
public:
    // Appends a new slide with these numbers, every other field at its start value.
    ImageDiapo& Add(int32_t num, int32_t numdiaporama, int32_t numimage, const QString& sKey = QString())
    {
        ImageDiapo diapo;
        diapo.num = num;
        diapo.numdiaporama = numdiaporama;
        diapo.numimage = numimage;
        Collection<ImageDiapo>::Add(std::move(diapo), sKey);
        return Item(Count());
    }
};
