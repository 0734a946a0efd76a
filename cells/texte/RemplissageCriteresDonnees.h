#pragma once

#include "cells/texte/RemplissageCriteres.h"

class Recordset;
struct ChampTexte;

// The preview of a bound text's fields: each numeric marker becomes what its field of the chosen
// record looks like in a browser (the value, "Oui"/"Non", the related record's value, the
// preview of the page object it names, the list of detail records, a picture, a file link),
// pictures and files addressed in the project's donnees folder. Without a record (-1) the
// markers show their column names. Values are shown as stored; the queries bind them.
class RemplissageCriteresDonnees : public RemplissageCriteres
{
public:
    QString RemplacerValeurCritere(WebTexte& texte, const QString& corps, int32_t numtable,
                                   int32_t numproduit) override;

private:
    // The text shown for `champ` of the record in `rs`, any type but the relation.
    QString texteAffiche(WebTexte& texte, const ChampTexte& champ, int32_t numtable, const Recordset& rs);
    QString relation(WebTexte& texte, const ChampTexte& champ, int32_t numtable, const QVariant& valeur, bool& trouve);
    QString objetPage(WebTexte& texte, const QVariant& valeur);
    QString listeDetail(WebTexte& texte, const ChampTexte& champ, int32_t numtable, const QVariant& numEnreg);
    QString lienFichier(WebTexte& texte, const ChampTexte& champ, const Recordset& rs, const QVariant& valeur);
};
