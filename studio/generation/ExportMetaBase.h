#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The data-table designer's export as the generation uses it: the MySQL values kept for the
// scripts it writes, and the server script of the object of one cell. None installed: no cell
// has a script.
class ExportMetaBase : public Raccord<ExportMetaBase>
{
public:
    virtual ~ExportMetaBase() = default;

    virtual void Ouvrir(Connexion* con, Connexion* conobjweb, const QString& fichier, const QString& serveur,
                        const QString& base, const QString& login, const QString& password, bool display) = 0;
    // The script of the cell's object, or the empty text; tpe receives the script's name
    // ("rech" for a search box).
    virtual QString ObjetDynamique(int32_t numCaseCour, QString& tpe, int32_t NumPageCour, Connexion* con,
                                   Connexion* convezuzide) = 0;
};
