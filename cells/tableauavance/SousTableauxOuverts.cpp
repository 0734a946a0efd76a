/*
 * Opens the table in a local object and copies out its direct sub-tables' numbers, since the
 * opened tree is released on return.
 */
#include "cells/tableauavance/SousTableauxOuverts.h"

#include "cells/tableauavance/WebAdvancedTab.h"

QList<int32_t> SousTableauxOuverts::SousTableaux(Connexion& connexion, int32_t numero)
{
    WebAdvancedTab tableau;
    tableau.Ouvrir(numero, &connexion, 0, 0, false, false, QString());
    QList<int32_t> numeros;
    for (const std::shared_ptr<WebAdvancedTab>& sous : tableau.colsoustab)
        numeros.append(sous->num);
    return numeros;
}
