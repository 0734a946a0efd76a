// The quick project dialog driven offscreen, making real projects in a private folder.
#include "studio/ui/projet/FrmCreationProjet.h"

#include "cells/ui/frmRepertoire.h"
#include "platform/db/Connexion.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/project/CodageTexte.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Drives the quick project dialog inside a private program folder. The fixture first writes a
// coded list of page types, which the dialog reads while it is being built. Scenarios then run
// through ouvrir, acting on the window while it is modal, and lignes reads the created database
// back through a connection of its own. The recorder collects the messages shown on the way, so a
// test can compare them once the window has closed.
class FrmCreationProjetTest : public ::testing::Test
{
protected:
    // Gives each test a sound list to start from; the page-type test then overwrites or removes
    // this file case by case.
    void SetUp() override { ecrireTypes({"Standard", "Produits", "Agenda"}); }

    // The page-type list of the program folder, coded as the program codes it.
    void ecrireTypes(const QStringList& types)
    {
        // The key must be set before any line is coded.
        CodageTexte codage;
        codage.DefinirCle(CodageTexte::CleProgramme);
        QByteArray octets;
        // Lines are coded one by one and closed with CR LF. An empty list therefore writes an
        // existing file of zero bytes, which is a different case from no file.
        for (const QString& type : types)
            octets += codage.CoderLigne(type, false).toLatin1() + "\r\n";
        programme.Ecrire(QStringLiteral("cfg/TypePage.sps"), octets);
    }

    // Runs the dialog; `scenario` acts on it once shown and, unless it closed it, the window is
    // cancelled so that the test goes on.
    QString ouvrir(FrmCreationProjet& fenetre, const std::function<void(FrmCreationProjet&)>& scenario)
    {
        // Registered before Ouvrir is called, because Ouvrir does not return until the window
        // closes and nothing could act on it afterwards.
        QuandFenetreModale<FrmCreationProjet>([scenario](FrmCreationProjet& f) {
            scenario(f);
            if (f.isVisible())
                f.cmdAnnuler->click();
        });
        return fenetre.Ouvrir();
    }

    // The database lies at <nom>/Database/<nom>.mdb, so nom must be the cleaned project name, such
    // as L_école, not the one typed. Rows come back as text with a bar between the columns.
    QStringList lignes(const QString& nom, const QString& sql)
    {
        Connexion con;
        con.Open(programme.Projets(nom + QStringLiteral("/Database/") + nom + QStringLiteral(".mdb")));
        return LignesDe(con, sql);
    }

    // Declared first, so the folder exists before the recorder and before any dialog built in a
    // test, and outlives them.
    ProgrammeCreation programme;
    ScopedMessageRecorder messages;
};

TEST_F(FrmCreationProjetTest, ThePageTypeListFillsTheListOrStopsTheCreation)
{
    const QString manquant = QStringLiteral(
        "Attention, un fichier de configuration du programme est manquant, veuillez réinstaller le programme.");
    const QString altere = QStringLiteral(
        "Attention, un fichier de configuration du programme est altéré, veuillez réinstaller le programme.");
    // One row per state of the file. The altered list is coded correctly but puts Produits before
    // Standard, and it is refused. The empty file gives no message and leaves the button enabled
    // over an empty list.
    const struct {
        const char* nom;
        std::optional<QStringList> types; // none: no file
        QStringList liste;
        bool creer;
        QStringList messages;
    } cas[] = {
        {"sound", QStringList{"Standard", "Produits", "Agenda"}, {"Standard", "Produits", "Agenda"}, true, {}},
        {"missing", std::nullopt, {}, false, {manquant}},
        {"altered", QStringList{"Produits", "Standard"}, {}, false, {altere}},
        {"empty", QStringList{}, {}, true, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The recorder lives as long as the test, so without this the messages of the previous
        // case would be counted again.
        messages.Effacer();
        if (c.types) {
            ecrireTypes(*c.types);
        } else {
            // SetUp and the previous case both left a file here, so the missing case has to remove
            // it.
            QFile::remove(ProgramFolder::Fichier(QStringLiteral("\\cfg\\TypePage.sps")));
        }
        // The file must be in its final state by now: the constructor reads it, and the list is
        // checked below without the window ever being opened.
        FrmCreationProjet fenetre;
        QStringList liste;
        for (int i = 0; i < fenetre.ListType->count(); ++i)
            liste << fenetre.ListType->item(i)->text();
        EXPECT_EQ(liste, c.liste);
        EXPECT_EQ(fenetre.CommandCreer->isEnabled(), c.creer);
        EXPECT_EQ(messages.Textes(), c.messages);
        for (const MessageRecorder::Message& message : messages.Messages)
            EXPECT_EQ(message.icone, vbExclamation);
        // Row 0 means the first type is preselected; -1 is what Qt gives for a list without a
        // current row.
        EXPECT_EQ(fenetre.ListType->currentRow(), c.liste.isEmpty() ? -1 : 0);
    }
}

TEST_F(FrmCreationProjetTest, CreatesTheProjectWithTheChosenTypeAndReturnsItsFile)
{
    FrmCreationProjet fenetre;
    const QString fichier = ouvrir(fenetre, [this](FrmCreationProjet& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Création de projet"));
        // The layout is audited while the window is shown, before the scenario changes anything in
        // it.
        AuditDisposition audit(QStringLiteral("FrmCreationProjet"));
        audit.Verifier(&f);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();

        f.NomProjet->setText(QStringLiteral("L'école"));
        // The chooser opens inside the click on the folder button, which returns after the chooser
        // has closed, so its handler has to be waiting beforehand.
        QuandFenetreModale<frmRepertoire>([this](frmRepertoire& choix) {
            // A failed ASSERT leaves this lambda only, not the test.
            ASSERT_TRUE(choix.AllerA(programme.Projets()));
            choix.CommandValider->click();
        });
        f.PictureToolBar0->click();
        // Both paths are cleaned, so a trailing slash or a doubled separator does not count as a
        // difference.
        EXPECT_EQ(QDir::cleanPath(f.CheminCreation->text()), QDir::cleanPath(programme.Projets()));
        // Row 2 is Agenda in the list written by SetUp; the database checks below depend on that
        // choice.
        f.ListType->setCurrentRow(2);
        // The whole creation runs inside this click and the window closes itself, so ouvrir has
        // nothing left to cancel.
        f.CommandCreer->click();
        EXPECT_FALSE(f.isVisible());
    });
    // The apostrophe becomes an underscore in both the folder and the file: L'école gives
    // L_école/L_école.ovx.
    EXPECT_EQ(fichier, programme.Projets(QStringLiteral("L_école/L_école.ovx")));
    // An ASSERT, since the next lines index the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Création terminée !"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Fin du processus"));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    // The chosen type is stored under number 4 although it stood on row 2 of the list: the number
    // is not the row.
    EXPECT_EQ(lignes(QStringLiteral("L_école"), QStringLiteral("select NumType, LibelleType, ObjetType from Type order by NumType")),
              (QStringList{"0|Standard|0", "1|Standard|1", "4|Agenda|1"}));
    EXPECT_EQ(lignes(QStringLiteral("L_école"), QStringLiteral("select CodeObjet from Objet")), QStringList{"Agenda"});
    // The first bar is the value of Separateur and the second is the one put between columns,
    // hence two bars before the title.
    EXPECT_EQ(lignes(QStringLiteral("L_école"), QStringLiteral("select Separateur, TitreSite from Site")),
              QStringList{"||L_école"});
}

TEST_F(FrmCreationProjetTest, RefusalsKeepTheWindowOpenAndCancelReturnsNothing)
{
    // The folder exists under the cleaned name while the scenario types the apostrophe, so the
    // refusal is found only if the name is cleaned before the check.
    ASSERT_TRUE(QDir().mkpath(programme.Projets(QStringLiteral("L_école"))));
    FrmCreationProjet fenetre;
    const QString fichier = ouvrir(fenetre, [this](FrmCreationProjet& f) {
        // No folder yet.
        f.NomProjet->setText(QStringLiteral("L'école"));
        f.CommandCreer->click();
        EXPECT_TRUE(f.isVisible());
        // A cancelled chooser empties the folder.
        f.CheminCreation->setText(QStringLiteral("/tmp"));
        // Cancelling is not neutral: the path typed just before is lost, not kept.
        QuandFenetreModale<frmRepertoire>([](frmRepertoire& choix) { choix.CommandAnnuler->click(); });
        f.PictureToolBar0->click();
        EXPECT_EQ(f.CheminCreation->text(), QString());
        // The project exists under the cleaned name, which the box then shows.
        f.CheminCreation->setText(programme.Projets());
        f.CommandCreer->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.NomProjet->text(), QStringLiteral("L_école"));
        // Closes the window through its own button, so the empty result below comes from a real
        // cancel.
        f.cmdAnnuler->click();
    });
    EXPECT_EQ(fichier, QString());
    // Two refusals, two messages, in that order; the cancelled chooser adds none.
    EXPECT_EQ(messages.Textes(), (QStringList{QStringLiteral("Pas de nom de projet ou de chemin\r\nVérifiez vos saisies !"),
                                              QStringLiteral("Le projet existe déjà !")}));
    EXPECT_EQ(messages.Messages.value(0).titre, QStringLiteral("Attention"));
    EXPECT_EQ(messages.Messages.value(1).titre, QStringLiteral("Erreur"));
    // Just the folder made by hand is there: neither refused attempt wrote anything beside it.
    EXPECT_EQ(programme.Contenu(), QStringList{"L_école"});
}

TEST_F(FrmCreationProjetTest, TheFolderButtonShowsItsHoverPictureUnderThePointer)
{
    FrmCreationProjet fenetre;
    EXPECT_FALSE(fenetre.Survole());
    // Copied before the pointer enters, because the button's icon is replaced on hover.
    const QIcon normale = fenetre.PictureToolBar0->icon();
    QEvent entree(QEvent::Enter);
    // sendEvent delivers the event at once, so the hover can be tested without showing the window
    // or moving a real pointer.
    QApplication::sendEvent(fenetre.PictureToolBar0, &entree);
    EXPECT_TRUE(fenetre.Survole());
    // Icons have no equality operator; a different cache key shows that another icon was set.
    EXPECT_NE(fenetre.PictureToolBar0->icon().cacheKey(), normale.cacheKey());
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(fenetre.PictureToolBar0, &sortie);
    EXPECT_FALSE(fenetre.Survole());
    EXPECT_TRUE(RegistreFenetres::Noms().contains(QStringLiteral("FrmCreationProjet")));
}

} // namespace
