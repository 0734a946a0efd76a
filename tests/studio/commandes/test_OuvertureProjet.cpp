// The opening of a project as a service, on projects made by the creation path: what it reports
// in which order, what it hands over, and what it gives back on each way it ends.
#include "studio/commandes/OuvertureProjet.h"

#include "platform/db/Connexion.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/project/GestionUtilisateurs.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/ParametresStudio.h"
#include "studio/project/VerrouProjet.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opens real projects through OuvertureProjet and checks the reports, the lock in the project file
// and the settings at each way out. SuiviDeTest records the stages in one journal and reads the
// lock at the moment the project is taken. The fixture creates a project and rewrites its lock,
// then each test calls Ouvrir and compares the outcome, in two of them also after the opening has
// been destroyed.
class SuiviDeTest final : public SuiviOuverture
{
public:
    QStringList journal;
    void Etape(int32_t etape) override { journal << QStringLiteral("étape %1").arg(etape); }
    void Operation(const QString& texte) override { journal << texte; }
    void ProjetPris(const OuvertureProjet& ouverture) override
    {
        journal << QStringLiteral("pris ") + ouverture.Mode();
        // Taken with its lock written and its generation mode in the settings.
        verrouPris = LireVerrou(ouverture.FichierProjet());
    }
    static QString LireVerrou(const QString& fichier)
    {
        // The generation mode is saved before the project file is read and put back after it, so
        // that looking at the lock leaves the setting as the tests will check it.
        const QString mode = ParametresStudio::OptionGen();
        const QString verrou = LireFichierProjet(fichier).Verrou;
        ParametresStudio::SetOptionGen(mode);
        return verrou;
    }
    QString verrouPris;
};

// Cancels the login.
class IdentificationAnnulee final : public DialogueIdentification
{
public:
    void Ouvrir(OrvaneUser& user, int32_t) override { user.numUSER = OrvaneUser::Annule; }
};

class OuvertureProjetTest : public ::testing::Test
{
protected:
    QString Creer(const QString& nom)
    {
        CreationProjet creation;
        QString n = nom;
        // EXPECT rather than ASSERT, since a GoogleTest ASSERT needs a function that returns void.
        EXPECT_TRUE(creation.CreerProjet(n, projets.path()));
        return creation.Terminer();
    }
    static void EcrireVerrou(const QString& fichier, const QString& verrou)
    {
        // Reads the whole record and changes only the lock, so the other fields are written back
        // as they were read.
        InfoProjet info = LireFichierProjet(fichier);
        info.Verrou = verrou;
        EcrireFichierProjet(fichier, info);
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir projets;
    ScopedMessageRecorder messages;
};

TEST_F(OuvertureProjetTest, ReportsItsStagesAndHandsTheProjectOver)
{
    const QString fichier = Creer(QStringLiteral("Service"));
    EcrireVerrou(fichier, QString());
    SuiviDeTest suivi;
    {
        OuvertureProjet ouverture(QFileInfo(fichier).path(), QFileInfo(fichier).fileName());
        ASSERT_EQ(ouverture.Ouvrir(suivi), OuvertureProjet::Issue::Ouverte);
        // Built after Ouvrir, because it uses the mode of the opened project. The project is taken
        // after the connection stage starts and before the compaction.
        const QStringList attendu{"étape 0", "ouverture du projet...", "options de génération...", "étape 1",
                                  "connexion en cours...", "pris " + ouverture.Mode(),
                                  "Compactage de la base de données en cours...", "validation de la structure...",
                                  "permissions des fichiers...", "ouverture des connexions...", "étape 2"};
        EXPECT_EQ(suivi.journal, attendu);
        EXPECT_EQ(suivi.verrouPris, VerrouProjet::Texte());
        const std::unique_ptr<Connexion> con = ouverture.PrendreConnexion();
        const std::unique_ptr<Connexion> vezuzIde = ouverture.PrendreVezuzIde();
        const std::unique_ptr<OrvaneUser> utilisateur = ouverture.PrendreUtilisateur();
        ASSERT_TRUE(con && vezuzIde && utilisateur);
        // Both connections are handed over with one transaction open, which passes to their new
        // owner.
        EXPECT_EQ(con->NiveauTransaction(), 1);
        EXPECT_EQ(vezuzIde->NiveauTransaction(), 1);
        EXPECT_EQ(utilisateur->NomUser, QStringLiteral("Administrateur"));
        EXPECT_EQ(ouverture.Projet().Verrou, VerrouProjet::Texte());
        EXPECT_TRUE(QFileInfo(QFileInfo(fichier).path() + QStringLiteral("/donnees/temp")).isDir());
    }
    // Handed over, the lock stays the studio's when the opening goes.
    EXPECT_EQ(SuiviDeTest::LireVerrou(fichier), VerrouProjet::Texte());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(OuvertureProjetTest, EachWayOutGivesBackWhatItTook)
{
    const QString fichier = Creer(QStringLiteral("Retour"));
    {
        Connexion c;
        c.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/Retour.mdb"));
        // Adds a user besides the administrator for the case that cancels the login. The block
        // closes this connection before any opening starts.
        c.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe, admingroupe) VALUES (1, 'Rédacteurs', 0)"));
        GestionUtilisateurs::CreerUtilisateur(c, 1, QStringLiteral("Rédacteur"), QStringLiteral("passe"));
    }
    const QString autre = QStringLiteral("Machine:ailleurs IP:10.1.2.3");
    // No to the question refuses the project before it is taken; Yes takes it, and the cancelled
    // login then gives it up.
    const struct {
        const char* nom;
        int reponse; // to the question of another machine's lock
        OuvertureProjet::Issue issue;
        bool pris;
    } cas[] = {
        {"another machine's lock kept", vbNo, OuvertureProjet::Issue::Refusee, false},
        {"lock taken over, login cancelled", vbYes, OuvertureProjet::Issue::Abandonnee, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireVerrou(fichier, autre);
        // Values that the refused opening must leave in the settings; they are set again in each
        // round, so neither case depends on what the other left.
        ParametresStudio::SetOptionGen(QStringLiteral("Statique_ssl"));
        ParametresStudio::SetSauvegarde(QStringLiteral("/avant"));
        messages.Effacer();
        messages.Reponses << c.reponse;
        IdentificationAnnulee dialogue;
        DialogueIdentification::Portee portee(dialogue);
        SuiviDeTest suivi;
        {
            // The inner block destroys the opening before the lock is read, so the check below
            // sees what remains after it has gone.
            OuvertureProjet ouverture(QFileInfo(fichier).path(), QFileInfo(fichier).fileName());
            EXPECT_EQ(ouverture.Ouvrir(suivi), c.issue);
            EXPECT_EQ(ouverture.Pris(), c.pris);
        }
        EXPECT_EQ(messages.Textes(),
                  QStringList{QStringLiteral("Impossible d'ouvrir le projet ! Projet ouvert ou mal fermé par ") + autre +
                              QStringLiteral("\r\nDésirez-vous continuer ?")});
        // The other machine's lock is back either way.
        EXPECT_EQ(SuiviDeTest::LireVerrou(fichier), autre);
        // Refused: the settings are those from before. Cancelled at login: the project had been
        // taken under the studio's lock, and the last stage was already reported.
        if (!c.pris) {
            EXPECT_EQ(ParametresStudio::OptionGen(), QStringLiteral("Statique_ssl"));
            EXPECT_EQ(ParametresStudio::Sauvegarde(), QStringLiteral("/avant"));
        } else {
            EXPECT_EQ(suivi.verrouPris, VerrouProjet::Texte());
            EXPECT_TRUE(suivi.journal.contains(QStringLiteral("étape 2")));
        }
    }
}

TEST_F(OuvertureProjetTest, AMissingDatabaseIsToldAndNothingIsTouched)
{
    const QString fichier = Creer(QStringLiteral("SansBase"));
    // Only the database goes; the project file stays, so its lock can still be read.
    QFile::remove(QFileInfo(fichier).path() + QStringLiteral("/Database/SansBase.mdb"));
    EcrireVerrou(fichier, QString());
    ParametresStudio::SetOptionGen(QStringLiteral("Dynamique"));
    SuiviDeTest suivi;
    OuvertureProjet ouverture(QFileInfo(fichier).path(), QFileInfo(fichier).fileName());
    EXPECT_EQ(ouverture.Ouvrir(suivi), OuvertureProjet::Issue::BaseIntrouvable);
    EXPECT_TRUE(ouverture.Message().startsWith(QStringLiteral("Problème lors de l'ouverture du projet\r\n")));
    EXPECT_TRUE(ouverture.Message().contains(QStringLiteral("SansBase.mdb")));
    // The database is found missing before the first stage is reported, so the journal stays empty
    // and the lock is left as it was.
    EXPECT_TRUE(suivi.journal.isEmpty());
    EXPECT_EQ(SuiviDeTest::LireVerrou(fichier), QString());
    EXPECT_EQ(ParametresStudio::OptionGen(), QStringLiteral("Dynamique"));
}

} // namespace
