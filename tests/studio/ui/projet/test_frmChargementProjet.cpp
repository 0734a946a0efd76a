// The loading and transfer windows: the steps, the bar and the comment as a project opens, the
// editor's page written into the studio's private temporary folder only, the editor itself read
// where the program has it.
#include "studio/ui/projet/frmChargementProjet.h"
#include "studio/ui/publication/frmDefilement.h"

#include "cells/GestionnaireObjets.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/publishing/SuiviNumerotation.h"
#include "studio/publishing/TestsConnexion.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "cells/tableauavance/FenetresTableauAvance.h"
#include "studio/ui/principal/EditeurTableauAvance.h"
#include "tests/studio/publishing/RasDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// "1100": steps 0 and 1 done, 2 and 3 to come.
QString etapes(const frmChargementProjet& f)
{
    QString resultat;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NE(f.Picture1[k]->isVisibleTo(&f), f.Picture2[k]->isVisibleTo(&f)) << k;
        resultat += f.Picture1[k]->isVisibleTo(&f) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return resultat;
}

class LoadingWindow : public ::testing::Test
{
protected:
    DossierDeTest m_programme{DossierDeTest::Programme}; // no cfg/fckeditor unless a test writes it
    QWidget m_principale;
};

} // namespace

TEST_F(LoadingWindow, StepsBarAndCommentFollowTheProjectOpening)
{
    frmChargementProjet f(&m_principale);
    EXPECT_EQ(f.parentWidget(), &m_principale); // kept above the main window, not above all
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);

    struct Pas {
        std::function<void()> appel;
        const char* commentaire;
        const char* faites;
        int barre;
    };
    const QList<Pas> pas = {
        {[&] { f.Ouvrir(); }, "", "0000", 0},
        {[&] { f.Affiche(0); }, "Chargement du projet", "1000", 1},
        {[&] { f.AffichePartiel(QStringLiteral("ouverture du projet...")); }, "Chargement du projet ouverture du projet...", "1000", 1},
        {[&] { f.AffichePartiel(QStringLiteral("options de génération...")); }, "Chargement du projet options de génération...", "1000", 1},
        {[&] { f.Affiche(1); }, "Ouverture de la base", "1100", 2},
        {[&] { f.AffichePartiel(QStringLiteral("mise à jour des styles...")); }, "Ouverture de la base mise à jour des styles...", "1100", 2},
        {[&] { f.Affiche(2); }, "Paramètres utilisateur", "1110", 3},
        {[&] { f.Affiche(3); }, "Chargement de l'interface", "1111", 4},
        {[&] { f.AffichePartiel(QStringLiteral("terminé avec succès")); }, "Chargement de l'interface terminé avec succès", "1111", 4},
        // Beyond the last step: every step done, the text and the full bar as they were.
        {[&] { f.Affiche(4); }, "Chargement de l'interface terminé avec succès", "1111", 4},
        {[&] { f.AffichePartiel(QStringLiteral("encore")); }, "Chargement de l'interface terminé avec succès encore", "1111", 4},
        {[&] { f.hide(); }, "Chargement de l'interface terminé avec succès encore", "1111", 4},
        // A second opening: steps to come and an empty bar, the last comment until step 0.
        {[&] { f.Ouvrir(); }, "Chargement de l'interface terminé avec succès encore", "0000", 0},
        {[&] { f.Affiche(1); }, "Ouverture de la base", "1100", 1}, // step 0 skipped
    };
    int i = 0;
    for (const Pas& p : pas) {
        p.appel();
        EXPECT_EQ(f.Comment->text(), QString::fromUtf8(p.commentaire)) << "step " << i;
        EXPECT_EQ(etapes(f), QLatin1String(p.faites)) << "step " << i;
        EXPECT_EQ(f.ProgressBar1->value(), p.barre) << "step " << i;
        EXPECT_EQ(f.ProgressBar1->maximum(), 4);
        ++i;
    }
    EXPECT_EQ(f.fckEditor, nullptr); // no editor folder: nothing loaded
    EXPECT_FALSE(QFileInfo::exists(frmChargementProjet::DossierEditeur()));
}

TEST_F(LoadingWindow, TheEditorPageIsWrittenIntoThePrivateTemporaryFolderOnly)
{
    QTemporaryDir partage;
    VariableDeTest tmpdir("TMPDIR", partage.path()); // the system's shared temporary folder
    ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("cfg/fckeditor/fckeditor.html"),
                                   "<html><script src=\"$OVX_EDITEUR$ckeditor/ckeditor.js\"></script>$OVX_CONTENT$</html>"));
    ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("cfg/fckeditor/editor/images/valider.gif"), "GIF89a"));

    frmChargementProjet f(&m_principale);
    f.Ouvrir();
    const QString dossier = frmChargementProjet::DossierEditeur();
    EXPECT_EQ(QFileInfo(dossier).path(), ProgramFolder::TempPath());
    // The page, with an empty body, names the editor where the program has it.
    const QByteArray editeur = QUrl::fromLocalFile(m_programme.filePath("cfg/fckeditor/")).toEncoded();
    EXPECT_EQ(OctetsDe(dossier + "/fckeditor.html"),
              "<html><script src=\"" + editeur + "ckeditor/ckeditor.js\"></script>\"\"</html>\r\n");
    EXPECT_EQ(QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"fckeditor.html"});
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/fckeditor"));
    EXPECT_FALSE(QFileInfo::exists(QDir(partage.path()).filePath("fckeditor")));
    ASSERT_NE(f.fckEditor, nullptr);
    EXPECT_EQ(f.fckEditor->url(), QUrl::fromLocalFile(dossier + "/fckeditor.html"));
    EXPECT_FALSE(f.fckEditor->isVisible() && f.rect().intersects(f.fckEditor->geometry()));

    // A second opening writes the page of the template as it is now.
    ASSERT_TRUE(m_programme.Ecrire(QStringLiteral("cfg/fckeditor/fckeditor.html"), "<html>nouvel editeur</html>"));
    f.Ouvrir();
    EXPECT_EQ(OctetsDe(dossier + "/fckeditor.html"), QByteArray("<html>nouvel editeur</html>\r\n"));
}

// With the program's own editor: an opening writes the one page and copies nothing of the
// editor's files, and the editor starts from where the program has it.
TEST(LoadingWindowEditor, AnOpeningCopiesNothingAndTheEditorStarts)
{
    QWidget principale;
    const QString dossier = frmChargementProjet::DossierEditeur();
    QDir(dossier).removeRecursively();
    frmChargementProjet f(&principale);
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        f.Ouvrir();
        QStringList ecrits;
        for (QDirIterator it(ProgramFolder::TempPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            if (const QString fichier = it.next(); fichier.startsWith(dossier + "/"))
                ecrits << fichier;
        EXPECT_EQ(ecrits, QStringList{dossier + "/fckeditor.html"}) << "opening " << ouverture;
    }
    ASSERT_NE(f.fckEditor, nullptr);
    EXPECT_TRUE(EditeurTextePret(f.fckEditor)) << "CKEditor did not start (package ckeditor, cfg/fckeditor/ckeditor)";
    // Its plug-in, beside the editor's folder, is loaded too.
    EXPECT_TRUE(ResultatScript(f.fckEditor, "!!CKEDITOR.plugins.get('ovxlienpage')").toBool());
}

TEST(TransferWindow, StartsWithEmptyHiddenTextsAndClearsTheCancelFlagWhenItGoes)
{
    QWidget principale;
    bool annule = true;
    {
        frmDefilement f(&principale);
        f.BoolAnnulTransfert = &annule;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transfert en cours . . ."));
        EXPECT_EQ(f.Frame1->title(), QStringLiteral("Fichier en cours"));
        EXPECT_EQ(f.encours->text(), QString());
        EXPECT_EQ(f.total->text(), QString());
        f.show();
        EXPECT_FALSE(f.total->isVisible());
        EXPECT_FALSE(f.Progressupload->isVisible());
        EXPECT_FALSE(f.Progressuploadfile->isVisible());
        EXPECT_EQ(f.parentWidget(), &principale);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(annule);
    }
    EXPECT_FALSE(annule);
}

namespace {

frmDefilement* fenetreTransfert()
{
    return qobject_cast<frmDefilement*>(RegistreFenetres::Fenetres(QStringLiteral("frmDefilement")).value(0));
}

} // namespace

// The program sends the dial-up's progress to the transfer window; gone, it leaves its seams to
// none.
TEST(TransferWindow, IsWhereTheProgramsDialTellsItsProgress)
{
    DossierDeTest config(DossierDeTest::Config);
    ScopedMessageRecorder messages;
    {
        ProgrammeStudio programme(*qApp);
        EXPECT_EQ(SuiviNumerotation::Courant(), frmDefilement::Suivi());
        EXPECT_NE(EditeurCategorie::Courant(), nullptr);
    }
    EXPECT_EQ(SuiviNumerotation::Courant(), nullptr);
    EXPECT_EQ(EditeurCategorie::Courant(), nullptr);
    EXPECT_EQ(GestionnaireObjets::Courant(), nullptr);
}

// The program edits advanced tables through the main window's one table object, and opens the
// table's editor and size dialog from the model; gone, it leaves both seams to none.
TEST(AdvancedTableWindows, AreInstalledByTheProgramOverTheMainWindowsTable)
{
    DossierDeTest config(DossierDeTest::Config);
    ScopedMessageRecorder messages;
    {
        ProgrammeStudio programme(*qApp);
        EXPECT_NE(EditeurTableauAvance::Courant(), nullptr);
        EXPECT_NE(FenetresTableauAvance::Courant(), nullptr);
        EXPECT_NE(programme.Fenetre().tabprinc, nullptr);
    }
    EXPECT_EQ(EditeurTableauAvance::Courant(), nullptr);
    EXPECT_EQ(FenetresTableauAvance::Courant(), nullptr);
}

// The dial loads the window at its first text without showing it; a failure is bold and red and
// hides the window, a connection is written back in normal weight and black.
TEST(TransferWindow, ShowsTheDialsProgressInItsStatusLine)
{
    ScopedMessageRecorder messages;
    SuiviNumerotation::Portee suivi(*frmDefilement::Suivi());
    TestsConnexion::IntervalleSondage = 1;
    const struct {
        const char* nom;
        QList<ModRas::Statut> statuts;
        bool montree; // shown by a transfer before the dial
        bool connecte;
        const char* texte;
        bool gras;
        Qt::GlobalColor couleur;
        bool visible;
        QStringList messages;
    } cas[] = {
        {"connected", {{true, 0, 2}, {true, 0, ModRas::EtatConnecte}}, false, true, "Connecté", false, Qt::black,
         false, {}},
        {"failed", {{true, 0, 2}, {true, 691, 5}}, true, false, "Erreur de connexion", true, Qt::red, false,
         {QStringLiteral("La connexion a échoué !")}},
        {"connected after a failure, shown", {{true, 0, ModRas::EtatConnecte}}, true, true, "Connecté", false,
         Qt::black, true, {}},
    };
    EXPECT_EQ(fenetreTransfert(), nullptr);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Effacer();
        if (c.montree)
            fenetreTransfert()->show();
        RasDeTest ras;
        for (const ModRas::Statut& statut : c.statuts)
            ras.statuts << statut;
        ModRas::Portee portee(ras);
        EXPECT_EQ(TestsConnexion::ConnexionModem(QStringLiteral("monfai"), QStringLiteral("jean"), QStringLiteral("pw")),
                  c.connecte);
        ASSERT_EQ(RegistreFenetres::Fenetres(QStringLiteral("frmDefilement")).size(), 1);
        frmDefilement* f = fenetreTransfert();
        EXPECT_EQ(f->encours->text(), QString::fromUtf8(c.texte));
        EXPECT_EQ(f->encours->font().bold(), c.gras);
        EXPECT_EQ(f->encours->palette().color(QPalette::WindowText), QColor(c.couleur));
        EXPECT_EQ(f->isVisible(), c.visible);
        EXPECT_EQ(messages.Textes(), c.messages);
    }
    RegistreFenetres::Liberer();
}
