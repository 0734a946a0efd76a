#pragma once

#include "paint/CobjetModele.h"
#include "paint/ListeRecords.h"

// The object slots of one line, in position order.
class ListeObjet : public ListeRecords<CobjetModele>
{
public:
    std::shared_ptr<CobjetModele> Add(const QString& TypeObjet, int32_t largeur, const QString& Align,
                                      const QString& VAlign, const QString& AlignObjet, int32_t CouleurFondCase,
                                      const QString& sKey = QString());
};
