/*
 * Builds a real project on disk and attaches it to a main window for the tree tests. The base
 * fixture prepares the environment, and its Ouvrir creates the project, opens the database and
 * loads the user. The derived fixture calls it from its constructor, then builds the tree that its
 * helpers select and click in.
 */
#include "tests/support/ProjetArbreDeTest.h"

#include "platform/db/Connexion.h"
#include "tests/support/LignesDe.h"

#include <QFile>
#include <QTreeWidgetItem>

ProjetArbreDeTest::ProjetArbreDeTest()
{
    // The browser wants a runtime folder of its owner only.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    variableRuntime.Set(runtime.path());
}

void ProjetArbreDeTest::Ouvrir(frmPrincipal& fenetre, const Preparation& preparer)
{
    // FichierProjet and BaseProjet spell out this same name, so the three must change together.
    QString nom = QStringLiteral("Mon site");
    ASSERT_TRUE(creation.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
    creation.Terminer();
    fenetre.con = std::make_unique<Connexion>();
    fenetre.con->Open(BaseProjet());
    if (preparer)
        preparer(*fenetre.con);
    // The user borrows the connection that the window owns, so it must not be used through the
    // user once the window has gone.
    utilisateur.ConnectionUser = fenetre.con.get();
    utilisateur.TouteCateg();
    fenetre.DefinirUtilisateur(&utilisateur);
}

QString ProjetArbreDeTest::FichierProjet() const
{
    return programme.Projets(QStringLiteral("Mon site/Mon site.ovx"));
}

QString ProjetArbreDeTest::BaseProjet() const
{
    return programme.Projets(QStringLiteral("Mon site/Database/Mon site.mdb"));
}

FenetreArbreDeTest::FenetreArbreDeTest(const Preparation& preparer)
{
    Ouvrir(f, preparer);
    f.charge_tree();
}

QStringList FenetreArbreDeTest::lignes(const QString& sql, const QVariantList& valeurs)
{
    return LignesDe(*f.con, sql, valeurs);
}

void FenetreArbreDeTest::choisir(const QString& cle)
{
    // Assigned before the check: an unknown key clears the selection and fails the test.
    f.NodeSel = f.NoeudParCle(cle);
    ASSERT_NE(f.NodeSel, nullptr) << cle.toStdString();
}

void FenetreArbreDeTest::cliquer(const QString& cle)
{
    QTreeWidgetItem* noeud = f.NoeudParCle(cle);
    ASSERT_NE(noeud, nullptr) << cle.toStdString();
    // The handler is called directly, so no mouse event or change of current item comes first.
    f.TreeGeneral_NodeClick(noeud);
}

QString FenetreArbreDeTest::cleSel() const
{
    return frmPrincipal::CleNoeud(f.NodeSel);
}
