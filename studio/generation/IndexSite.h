#pragma once

#include "studio/generation/IndexRecherche.h"

#include <QString>
#include <cstdint>

class Connexion;

// Rebuilds the search index of the dynamic site (tables MotCle and MotCleCorrespondance of
// VezuzIde) from the texts, picture descriptions and tables of every line, as far as the
// placed search boxes ask for them. No search box placed: the index is left as it is.
void IndexerSite(Connexion& con, Connexion& conVezuzIde);
// Adds the words of one text to an index being built (type 0 picture description, 1 text,
// 3 table).
void IndexerTexte(const QString& texte, int32_t type, int32_t numPage, int32_t numLigne, const QString& nomPage,
                  const QString& nomLigne, IndexRecherche& index);
// The stop words of the program folder's cfg/nmotscles.sps; false when the file is missing.
bool ChargeMotsVides(IndexRecherche::MotsVides& mots);
