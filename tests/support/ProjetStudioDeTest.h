#pragma once

#include "platform/db/Connexion.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/LignesDe.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <optional>

// A studio project in a temporary folder that goes with the object, made as the studio makes
// one: the folders Database and donnees, the user's settings in a configuration folder of their
// own ($XDG_CONFIG_HOME) with the project folder as the save folder (the open project), and
// Database/Projet.mdb created by the real creation path (CreerBase) from the program folder's
// schema script, open on Con().
//   ProjetStudioDeTest projet;
//   projet.Con().Execute("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (1, 'Accueil')");
//   EXPECT_EQ(projet.Lignes("SELECT NumCategorie, Libellecategorie FROM Categorie"), QStringList{"1|Accueil"});
// The libraries under the studio have their own, lighter project of hand-made tables
// (ProjetDeTest in tests/cells/ObjetsDeTest.h, on BaseDeTest).
class ProjetStudioDeTest
{
public:
    static const QString Nom; // "Projet"
    static const QString ScriptProjet; // "\cfg\OrvaneBase.dat"
    static const QString ScriptVezuzIde; // "\VezuzIde\VezuzIde.dat"

    struct Reglages
    {
        bool base = true; // false: the folders only; Creer() makes the database
        bool donnees = true; // false: no donnees folder
        // false: another project beside the open one; the user's settings are left as they are.
        bool courant = true;
    };

    ProjetStudioDeTest() : ProjetStudioDeTest(Reglages{}) {}
    explicit ProjetStudioDeTest(const Reglages& reglages);

    // Creates Database/Projet.mdb from a schema script of the program folder, then opens it.
    void Creer(const QString& script = ScriptProjet);
    // Creates Database/VezuzIde.mdb from the shipped script, as a studio installation has it.
    void CreerVezuzIde();

    Connexion& Con() { return m_connexion; }
    // The project folder, and a path in it, as QTemporaryDir names them.
    QString path() const { return m_dossier.path(); }
    QString filePath(const QString& relatif) const { return m_dossier.filePath(relatif); }
    QString DossierBase() const; // Database
    QString Base() const; // Database/Projet.mdb
    QString Donnees(const QString& nom = QString()) const; // donnees/<nom>

    // The rows of an Access SQL query on Con(), as LignesDe() (tests/support/LignesDe.h) writes them:
    // Null reads "Null", yes/no values "True"/"False".
    QStringList Lignes(const QString& sql, const QVariantList& parametres = {});

private:
    std::optional<DossierDeTest> m_config;
    QTemporaryDir m_dossier;
    Connexion m_connexion;
};
