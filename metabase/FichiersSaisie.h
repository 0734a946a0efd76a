#pragma once

#include <QString>

// The files that the record-entry window's file fields name: copied into the project's data
// folder, where every record and object of the project keeps its files by bare name.
namespace FichiersSaisie {

// The chooser's filters: pictures, and the patterns of a "Fichier autre" field ("*.pdf;*.doc").
QString FiltreImage();
QString FiltreAutre(const QString& motifs);

// Copies `source` into `dossier` and returns the name it bears there: its own name, or, when a
// different file already bears it, the first of name_2.ext, name_3.ext, ... that is free or
// holds the same bytes. A file already in the folder, or the same bytes under that name, is not
// copied again; `copie` tells whether this call wrote the file, marked new in the folder's temp
// so that work left unsaved takes it away again. A missing folder or a failed copy raises Erreur.
QString Copier(const QString& source, const QString& dossier, bool* copie = nullptr);

} // namespace FichiersSaisie
