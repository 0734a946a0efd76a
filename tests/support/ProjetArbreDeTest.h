#pragma once

#include "studio/commandes/CreationProjet.h"
#include "studio/project/OrvaneUser.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/studio/ui/principal/CommandesStructureVides.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>
#include <functional>

// What the main window's tree tests stand on: a private configuration, runtime and program
// folder, the message recorder, structure commands that do nothing, and a new project
// "Mon site" made by the creation code, opened on a window's connection with a user allowed in
// every category.
//   class ArbreTest : public ProjetArbreDeTest {};
//   TEST_F(ArbreTest, X) { frmPrincipal f; Ouvrir(f); f.charge_tree(); ... }
class ProjetArbreDeTest : public ::testing::Test
{
protected:
    // What a test puts in the new project once it is open: rows of its own, flags.
    using Preparation = std::function<void(Connexion&)>;

    ProjetArbreDeTest();

    // Creates the project and opens its database on `fenetre`'s connection; `preparer` runs on
    // it before the user reads its categories.
    void Ouvrir(frmPrincipal& fenetre, const Preparation& preparer = {});
    // The project file and database made by Ouvrir.
    QString FichierProjet() const;
    QString BaseProjet() const;

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    ScopedMessageRecorder messages;
    CommandesVides commandes;
    CommandesStructure::Portee structure{commandes};
    ProgrammeCreation programme;
    CreationProjet creation;
    OrvaneUser utilisateur;
};

// The same with the fixture's own main window `f` open on the project and its tree built.
//   class CopieTest : public FenetreArbreDeTest { CopieTest() : FenetreArbreDeTest(&produits) {} };
//   with `static void produits(Connexion& con)` adding the test's rows.
class FenetreArbreDeTest : public ProjetArbreDeTest
{
protected:
    // `preparer` as for Ouvrir: what the project holds when the tree is built.
    explicit FenetreArbreDeTest(const Preparation& preparer = {});

    // The rows of a query on the project, as LignesDe writes them.
    QStringList lignes(const QString& sql, const QVariantList& valeurs = {});
    // Makes the node of that key the one commands act on, without the node click.
    void choisir(const QString& cle);
    // Runs the node click on the node of that key.
    void cliquer(const QString& cle);
    QString cleSel() const;

    frmPrincipal f;
};
