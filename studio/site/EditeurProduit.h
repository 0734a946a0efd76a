#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The editor of one record ("product") of a designed data table, as the product command opens
// it: the record's number and the data table's name ("Table" followed by its number). It works
// on the project connection it is given, and opens on the VezuzIde connection what needs it.
// None installed: the command does nothing.
class EditeurProduit : public Raccord<EditeurProduit>
{
public:
    virtual ~EditeurProduit() = default;

    virtual void Ouvrir(Connexion& con, Connexion* conVezuzIde, int32_t numero, const QString& table) = 0;
};
