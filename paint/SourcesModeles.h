#pragma once

#include <QList>
#include <QString>
#include <memory>

class Connexion;

// Where the page-template chooser takes its models from: the page-model library of the program
// folder and the projects registered in the table ProjetModele of the current project. A
// source's database is <folder>/database/<name>.mdb, found without regard to case; sources are
// opened by path and never written.
namespace SourcesModeles {

inline const QString NomBibliotheque = QStringLiteral("Modeles de pages");
inline const QString MessageDejaAjoute = QStringLiteral("Attention, ce projet a déjà été ajouté");
inline const QString TitreAjout = QStringLiteral("Ajout d'un projet OV");

struct Projet {
    QString nom;
    QString chemin;
};

// The library's folder: the program folder followed by "Modeles de pages/".
QString DossierBibliotheque(const QString& dossierProgramme);
QString Base(const QString& dossier, const QString& nom);
// A connection of its own on the source's database, refusing every write. Raises Erreur when
// the file does not exist or is no database.
std::unique_ptr<Connexion> Ouvrir(const QString& dossier, const QString& nom);

// The registered projects, in the table's order.
QList<Projet> Enregistres(Connexion& con);
// The name and folder of a project file: "/sites/demo/demo.old.ovx" is "demo" in "/sites/demo".
Projet DepuisFichier(const QString& fichier);
// Registers the project; false, with nothing written, when a project of that name (without
// regard to case) is registered already.
bool Enregistrer(Connexion& con, const Projet& projet);

} // namespace SourcesModeles
