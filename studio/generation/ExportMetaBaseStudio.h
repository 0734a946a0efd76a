#pragma once

#include "metabase/WebMetaBase.h"
#include "studio/generation/ExportMetaBase.h"

// The generation's export through the data-table designer's entry class: one object keeps the
// MySQL values that Ouvrir gives for the cells' scripts of the run.
class ExportMetaBaseStudio : public ExportMetaBase
{
public:
    void Ouvrir(Connexion* con, Connexion* conobjweb, const QString& fichier, const QString& serveur,
                const QString& base, const QString& login, const QString& password, bool display) override;
    QString ObjetDynamique(int32_t numCaseCour, QString& tpe, int32_t NumPageCour, Connexion* con,
                           Connexion* convezuzide) override;
    void GenereLigneProduits(Connexion* con, Connexion* convezuzide, const QString& dossier) override;

private:
    WebMetaBase m_metaBase;
};
