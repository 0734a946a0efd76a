// The journal that makes one unit of a save's commit and the working copies of donnees/temp: a
// project reopened after a studio was killed finds the data files as the database has them,
// whether the commit was made or not.
#include "studio/project/JournalEnregistrement.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/PreparationBases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A write stopped between its temporary write and its rename, as a kill stops it: its temporary
// file stays beside its target.
void ArreterAvantRenommage(const std::function<void()>& ecrire)
{
    struct Arret {
    };
    FichierTexte::TemoinAvantRenommage = [](const QString&) { throw Arret(); };
    try {
        ecrire();
        ADD_FAILURE() << "the write was not stopped";
    } catch (const Arret&) {
    }
    FichierTexte::TemoinAvantRenommage = nullptr;
}

QStringList FichiersDe(const QString& dossier)
{
    QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
    noms.sort();
    return noms;
}

enum class Interruption {
    AvantJournal, // killed before the save began
    AvantCommit, // the journal written and the transaction stamped, the commit never made
    ApresCommit, // committed, the working copies not yet dropped
};

TEST(JournalEnregistrement, TheOpeningAfterAKillFindsTheDataFilesAsTheDatabaseHasThem)
{
    struct Cas {
        const char* nom;
        Interruption interruption;
        bool valide; // the database holds the save
        JournalEnregistrement::Reprise reprise; // what the opening says it did
    } const cas[] = {
        {"avant le journal", Interruption::AvantJournal, false, JournalEnregistrement::Reprise::Aucune},
        {"avant le commit", Interruption::AvantCommit, false, JournalEnregistrement::Reprise::Annulee},
        {"après le commit", Interruption::ApresCommit, true, JournalEnregistrement::Reprise::Terminee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProjetStudioDeTest projet;
        ScopedMessageRecorder messages;
        Connexion& con = projet.Con();
        const QString journal = projet.filePath(QStringLiteral("Database/enregistrement.jnl"));
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, TexteBrut) VALUES (1, 'ancien')"));
        FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("1.html")), "ancien");
        // A picture of the user's and a note whose names hold dots, and the folders as saved.
        FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("photo.2024.jpg")), "photo");
        FichierTexte::EcrireOctets(projet.filePath(QStringLiteral("notes.2024.txt")), "notes");
        const QStringList dossierProjet = FichiersDe(projet.path());
        const QStringList dossierBase = FichiersDe(projet.DossierBase());

        // The work since the save: text 1 changed, text 2 made, their working copies kept.
        ASSERT_TRUE(QDir().mkpath(projet.Donnees(QStringLiteral("temp"))));
        con.BeginTrans();
        con.Execute(QStringLiteral("UPDATE Texte SET TexteBrut = 'nouveau' WHERE NumTexte = 1"));
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, TexteBrut) VALUES (2, 'créé')"));
        FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("temp/copie_1.html")), "ancien");
        FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("1.html")), "nouveau");
        FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("temp/new_2.html")), "");
        FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("2.html")), "créé");

        JournalEnregistrement enregistrement(projet.path());
        switch (c.interruption) {
        case Interruption::AvantJournal:
            con.RollbackTrans();
            break;
        case Interruption::AvantCommit:
            enregistrement.Preparer(con);
            EXPECT_TRUE(QFileInfo::exists(journal));
            con.RollbackTrans();
            break;
        case Interruption::ApresCommit:
            enregistrement.Preparer(con);
            con.CommitTrans();
            break;
        }
        // Writes killed before their rename where a save writes: the project file, the journal,
        // a data file and the copy of one in temp (never to be put back as a data file).
        ArreterAvantRenommage([&] { FichierTexte::Remplacer(projet.filePath(QStringLiteral("Projet.ovx")), "projet"); });
        ArreterAvantRenommage([&] { FichierTexte::Remplacer(journal + QStringLiteral(".suivant"), "1\n"); });
        ArreterAvantRenommage([&] { FichierTexte::Remplacer(projet.Donnees(QStringLiteral("1.html")), "plus récent"); });
        ArreterAvantRenommage([&] {
            FichierTexte::CopierSur(projet.Donnees(QStringLiteral("2.html")), projet.Donnees(QStringLiteral("temp/copie_2.html")));
        });
        // The opening compacts the database before it reads the journal.
        con.Close();
        PreparationBases::CompacterBaseProjet(projet.Base());
        con.Open(projet.Base());

        EXPECT_EQ(JournalEnregistrement::Reprendre(projet.path(), con), c.reprise);

        const QStringList fichiers = QDir(projet.Donnees()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        if (c.valide) {
            EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumTexte, TexteBrut FROM Texte ORDER BY NumTexte")),
                      (QStringList{"1|nouveau", "2|créé"}));
            EXPECT_EQ(fichiers, (QStringList{"1.html", "2.html"}));
            EXPECT_EQ(FichierTexte::LireOctets(projet.Donnees(QStringLiteral("1.html"))), QByteArray("nouveau"));
        } else {
            EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumTexte, TexteBrut FROM Texte ORDER BY NumTexte")),
                      QStringList{"1|ancien"});
            EXPECT_EQ(fichiers, QStringList{"1.html"});
            EXPECT_EQ(FichierTexte::LireOctets(projet.Donnees(QStringLiteral("1.html"))), QByteArray("ancien"));
        }
        EXPECT_EQ(QDir(projet.Donnees(QStringLiteral("temp"))).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_EQ(messages.Textes(), QStringList());
        // No temporary file is left, whatever became of the save, and the users' files stay.
        EXPECT_EQ(FichiersDe(projet.Donnees()), QStringList(fichiers) << QStringLiteral("photo.2024.jpg"));
        EXPECT_EQ(FichiersDe(projet.path()), dossierProjet);
        EXPECT_EQ(FichiersDe(projet.DossierBase()), dossierBase);
    }
}

// A save that completes leaves no journal and no working copy, and a second save after it
// stamps the database anew: a journal of the first can never pass for the second.
TEST(JournalEnregistrement, ASaveCompletedLeavesNothingAndEachSaveHasItsOwnStamp)
{
    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();
    const QString journal = projet.filePath(QStringLiteral("Database/enregistrement.jnl"));
    QStringList etapes;
    FichiersTemporairesObjet::Temoin = [&](const char* etape) { etapes << QString::fromUtf8(etape); };
    QByteArray premier;
    for (int fois = 0; fois < 2; ++fois) {
        ASSERT_TRUE(QDir().mkpath(projet.Donnees(QStringLiteral("temp"))));
        FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("temp/copie_1.html")), "ancien");
        con.BeginTrans();
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, TexteBrut) VALUES (?, 'x')"), {fois + 1});
        JournalEnregistrement enregistrement(projet.path());
        enregistrement.Preparer(con);
        const QByteArray marque = FichierTexte::LireOctets(journal);
        EXPECT_NE(marque, premier);
        premier = marque;
        con.CommitTrans();
        enregistrement.Terminer();
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_EQ(QDir(projet.Donnees(QStringLiteral("temp"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    FichiersTemporairesObjet::Temoin = nullptr;
    const QStringList une = {"journal écrit", "transaction marquée", "copie supprimée", "copies supprimées", "journal retiré"};
    EXPECT_EQ(etapes, une + une);
}

} // namespace
