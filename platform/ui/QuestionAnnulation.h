#pragma once

#include <QString>

// The question a window asks before a cancel drops the user's edits: "Êtes-vous sûr de vouloir
// quitter sans enregistrer ?" under the window's title, with Yes and No; true on Yes.
bool QuitterSansEnregistrer(const QString& titre);
