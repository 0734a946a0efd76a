#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The editor of one record ("product") of a designed data table, as the product command opens
// it: the record's number and the data table's name ("Table" followed by its number). It works
// on the connection it is given. None installed: the command does nothing.
class EditeurProduit : public Raccord<EditeurProduit>
{
public:
    virtual ~EditeurProduit() = default;

    virtual void Ouvrir(Connexion& con, int32_t numero, const QString& table) = 0;
};
