#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The data-table designer's export as the generation uses it: the MySQL values kept for the
// scripts it writes, the server script of the object of one cell, and the files of the
// catalogue lines. None installed: only a search box's cell has a script, asked of the box
// itself, and no catalogue line has a file.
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
    // The catalogue lines' files under `dossier`'s pages/lignes, once per dynamic generation:
    // no page holds those lines, so no page writes them.
    virtual void GenereLigneProduits(Connexion* con, Connexion* convezuzide, const QString& dossier) = 0;
};
