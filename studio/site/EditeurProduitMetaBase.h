#pragma once

#include "studio/site/EditeurProduit.h"

// The product command's editor: the designer's record-entry window, opened through WebMetaBase
// on the data table's number ("Table12" gives "12"). An error of its opening is shown, titled
// "Erreur", and the command ends.
class EditeurProduitMetaBase : public EditeurProduit
{
public:
    void Ouvrir(Connexion& con, Connexion* conVezuzIde, int32_t numero, const QString& table) override;

    // The designed table's number as text, from its physical name.
    static QString NumeroTable(const QString& table);
};
