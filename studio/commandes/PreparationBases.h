#pragma once

#include <QString>
#include <functional>
#include <memory>

class Connexion;
struct InfoProjet;

// The preparation of a project's two databases while it opens, in the order the opening calls
// them: VezuzIde.mdb made or upgraded and connected with its transaction, the project database
// compacted, its schema upgraded, the files of Database and donnees made writable, the project
// connection opened, and after a schema upgrade the project's data brought up to date.
// `chem` is the project folder.
class PreparationBases
{
public:
    // Shows a status text of the data upgrade (the loading window's detail).
    using Statut = std::function<void(const QString&)>;

    static QString CheminVezuzIde(const QString& chem);

    // VezuzIde.mdb created from its script when missing, else upgraded when the script's version
    // line differs from the one last applied to this database (VezuzIde keeps its own version,
    // apart from the project's); then opened with a transaction begun. Nothing when the program
    // folder has no VezuzIde script. Failures of the script or the connection raise Erreur.
    static std::unique_ptr<Connexion> PreparerVezuzIde(const QString& chem);

    // Compacts the project database in place (SQLite's VACUUM, run before any connection holds a
    // transaction on it) when deletions have left a quarter of it or more free, or when a crash
    // left its journal beside it; any other database is left as it is. A failure leaves the file
    // as it was and is passed over.
    static void CompacterBaseProjet(const QString& cheminBase);

    // The schema upgrade of the project database: true when the script ran (the record then
    // holds the script's version). Failures raise Erreur with the database as it was.
    static bool MettreAJourStructure(const QString& cheminBase, const QString& nom, InfoProjet& projet);

    // Makes every file directly in Database readable and writable by its owner, and those of
    // donnees while that folder is not yet private (once it is, they were mended, or made by the
    // studio); then the databases and those two folders private to the user (DroitsProjet).
    static void LibererFichiersProjet(const QString& chem);

    // A new connection open on a database, with no transaction.
    static std::unique_ptr<Connexion> OuvrirConnexionAccess(const QString& chemin);

    // Brings the data of a project of an older version up to date, by the version steps below
    // the old version, in one transaction on `con` (and one on `conVezuzIde` within its own);
    // then writes the project file with the new version. When a step fails everything it wrote
    // is undone, the failure is reported, the record keeps the old version (so that the next
    // opening tries again) and false is returned; the project file is left as it was. The old
    // text bodies that the upgrade converted are deleted only once it is committed. A failure
    // to write the project file raises Erreur.
    static bool MettreAJourDonneesProjet(Connexion& con, Connexion* conVezuzIde, const QString& ancienneVersion,
                                         InfoProjet& projet, const QString& fichierProjet,
                                         const Statut& statut = {});

    // A version line read as a number with '.' as the decimal separator; 0 when empty or not a
    // number.
    static double VersionNumerique(const QString& version);
};
