#pragma once

#include <QString>

class cModeleSite;

// Reads a site model's description (dossier ends with a separator, fichier is "desc.mod") into
// the model: geometry, menu positions, button models and weights, then the backgrounds the model
// gives. Button models that the program folder does not hold are dropped. A missing file
// changes nothing.
void ChargeModeleSite(cModeleSite& modele, const QString& dossier, const QString& fichier);
