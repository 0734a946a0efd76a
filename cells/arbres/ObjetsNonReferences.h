#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;

// The one rule of an object that nothing uses: no cell shows it, no advanced table lists it
// (ListObjetsTabAv), no table holds its marker and, for an image, no slideshow has it as a slide
// (Imagesdiapo). The trees' "Non référencé" and the clean-up both follow it.
namespace ObjetsNonReferences {

// The query of the kind's rows that no cell, no advanced table and (images) no slide uses, in name
// order. Names come from the fixed kind table; the kind string is bound twice.
QString Requete(const QString& type);
// The query of the kind's rows that no cell shows, whatever else uses them, in name order; the
// kind string is bound once.
QString RequeteSansCellule(const QString& type);

// Checked afresh in the database; `dansTableaux` lists kind + "_" + number of the objects that
// table objects hold. An unknown kind is never unreferenced.
bool EstNonReference(Connexion& connexion, const QString& type, int32_t numero, const QStringList& dansTableaux);

// kind + "_" + number of every object that a table object of the project holds, read from the
// tables' content files in dossierDonnees.
QStringList ObjetsDansTableaux(Connexion& connexion, const QString& dossierDonnees);

} // namespace ObjetsNonReferences
