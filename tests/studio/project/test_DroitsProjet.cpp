// The databases of a project and the folders that hold its data are the user's alone, whatever
// the umask: when the project is made, while a database writes its journal, and once an older
// project (made open to all) has been opened and compacted; its data files are mended once.
#include "studio/project/DroitsProjet.h"

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/commandes/PreparationBases.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/AppelsSystemeDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The usual umask, which leaves new files readable by all, for the length of a test.
class UmaskUsuel
{
public:
    UmaskUsuel() : m_ancien(::umask(022)) {}
    ~UmaskUsuel() { ::umask(m_ancien); }

private:
    mode_t m_ancien;
};

// The permission bits of a path, -1 when it does not exist.
int modeDe(const QString& chemin)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return -1;
    return int(etat.st_mode & 07777);
}

// When a path's mode or content last changed, to the nanosecond; 0 when it does not exist.
qint64 changementDe(const QString& chemin)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return 0;
    return qint64(etat.st_ctim.tv_sec) * 1000000000 + etat.st_ctim.tv_nsec;
}

struct ModeAttendu {
    const char* chemin; // in the project folder
    int mode;
};

// Every path of the table has its mode.
void verifierModes(const QString& dossierProjet, std::initializer_list<ModeAttendu> attendus)
{
    for (const ModeAttendu& attendu : attendus) {
        const QString chemin = dossierProjet + QLatin1Char('/') + QString::fromUtf8(attendu.chemin);
        EXPECT_EQ(modeDe(chemin), attendu.mode) << attendu.chemin;
    }
}

TEST(DroitsProjet, ANewProjectsDatabasesAndDataAreTheUsersAlone)
{
    UmaskUsuel umask;
    ProgrammeCreation programme;
    ScopedMessageRecorder messages;
    CreationProjet creation;
    QString nom = QStringLiteral("Membres");
    ASSERT_TRUE(creation.CreerProjet(nom, programme.Projets()));
    ASSERT_FALSE(creation.Terminer().isEmpty());
    const QString dossier = programme.Projets(QStringLiteral("Membres"));
    verifierModes(dossier, {{"Database", 0700},
                            {"donnees", 0700},
                            {"Database/Membres.mdb", 0600},
                            {"Database/VezuzIde.mdb", 0600}});

    // A write in a transaction: the journal holds rows of the database, and is as private.
    for (const char* base : {"Database/Membres.mdb", "Database/VezuzIde.mdb"}) {
        SCOPED_TRACE(base);
        const QString chemin = dossier + QLatin1Char('/') + QString::fromUtf8(base);
        Connexion con;
        con.Open(chemin);
        con.BeginTrans();
        con.Execute(QStringLiteral("INSERT INTO Utilisateur (numUtilisateur, Nomutilisateur) VALUES (99, 'membre')"));
        EXPECT_EQ(modeDe(chemin + QStringLiteral("-journal")), 0600);
        con.RollbackTrans();
    }
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST(DroitsProjet, AProjectOpenToAllBecomesTheUsersAloneWhenOpenedAndStaysSoWhenCompacted)
{
    UmaskUsuel umask;
    ProjetStudioDeTest projet;
    projet.CreerVezuzIde();
    projet.Con().Close();
    // As an older studio left it.
    const QString vezuzIde = projet.filePath(QStringLiteral("Database/VezuzIde.mdb"));
    for (const QString& base : {projet.Base(), vezuzIde})
        ASSERT_TRUE(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    for (const QString& dossier : {projet.DossierBase(), projet.Donnees()})
        ASSERT_TRUE(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                       | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QString image = projet.Donnees(QStringLiteral("logo.jpg"));
    ASSERT_TRUE(QFile(image).open(QIODevice::WriteOnly));

    // The opening's steps on the databases, in its order.
    ScopedMessageRecorder messages;
    PreparationBases::PreparerVezuzIde(projet.path())->RollbackTrans();
    PreparationBases::CompacterBaseProjet(projet.Base());
    PreparationBases::LibererFichiersProjet(projet.path());
    const std::initializer_list<ModeAttendu> prives = {{"Database", 0700},
                                                       {"donnees", 0700},
                                                       {"Database/Projet.mdb", 0600},
                                                       {"Database/VezuzIde.mdb", 0600}};
    verifierModes(projet.path(), prives);
    // The site's own files keep theirs: the folder keeps them from others.
    EXPECT_EQ(modeDe(image), 0644);

    // Compacted again at the next opening, rewritten by a transaction: still private.
    PreparationBases::CompacterBaseProjet(projet.Base());
    {
        Connexion con;
        con.Open(projet.Base());
        con.BeginTrans();
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (3, 'Membres')"));
        con.CommitTrans();
    }
    verifierModes(projet.path(), prives);
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST(DroitsProjet, DataFilesAreMendedOnceThenLeftUnvisitedByLaterOpenings)
{
    UmaskUsuel umask;
    ProjetStudioDeTest projet;
    projet.Con().Close();
    // A data folder open to others, a picture read-only, as a copy from a read-only disc leaves them.
    ASSERT_TRUE(QFile::setPermissions(projet.Donnees(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                            | QFile::ExeOther));
    const QStringList fichiers = {projet.Donnees(QStringLiteral("logo.jpg")), projet.Donnees(QStringLiteral("page1.rtf"))};
    for (const QString& fichier : fichiers)
        FichierTexte::Ecrire(fichier, QStringLiteral("x"));
    ASSERT_TRUE(QFile::setPermissions(fichiers[0], QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    ScopedMessageRecorder messages;
    PreparationBases::LibererFichiersProjet(projet.path());
    verifierModes(projet.path(), {{"donnees", 0700}, {"donnees/logo.jpg", 0644}, {"donnees/page1.rtf", 0644}});

    // The next openings find the folder private: its files are neither listed nor touched.
    QList<qint64> changements;
    for (const QString& fichier : fichiers)
        changements << changementDe(fichier);
    AppelsSystemeDeTest appels;
    PreparationBases::LibererFichiersProjet(projet.path());
    const QStringList listes = appels.Listes();
    EXPECT_TRUE(std::none_of(listes.cbegin(), listes.cend(),
                             [](const QString& dossier) { return dossier.endsWith(QStringLiteral("/donnees")); }))
        << qPrintable(listes.join(QLatin1Char('\n')));
    for (qsizetype i = 0; i < fichiers.size(); ++i)
        EXPECT_EQ(changementDe(fichiers[i]), changements[i]) << qPrintable(fichiers[i]);
    verifierModes(projet.path(), {{"donnees", 0700}, {"donnees/logo.jpg", 0644}});
    EXPECT_EQ(messages.Textes(), QStringList());
}

} // namespace
