#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The data-table object that a catalogue command places in its new cell: a new object of the
// given type over data object `numObjet` (-1 for none), with the defaults of a new object and
// the given name, stored; returns its number. None installed: the catalogue commands are
// disabled.
class ObjetCatalogue : public Raccord<ObjetCatalogue>
{
public:
    virtual ~ObjetCatalogue() = default;

    virtual int32_t Creer(int32_t numObjet, Connexion* con, Connexion* conVezuzIde, const QString& type,
                          const QString& nom) = 0;
};
