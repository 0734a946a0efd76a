// The transfer's register of the records' files in the site's "fichiers": the name each file
// goes under, so that none goes over a file the studio did not send, and what it keeps across
// transfers, for each site.
#include "studio/publishing/RegistreEnvoisFichiers.h"

#include "platform/files/FichierTexte.h"
#include "platform/reseau/ObjetFtp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSite = QStringLiteral("ftp://ovx@127.0.0.1:2121/www");

TEST(RegistreEnvoisFichiers, AFileGoesUnderAFreeNameWhenTheServerHoldsAnotherOne)
{
    RegistreEnvoisFichiers registre;
    const QSet<QString> distants{"comte.png", "comte_1.png", "brie.png"};
    // Free on the server: its own name.
    EXPECT_EQ(registre.Attribuer("tomme.jpg", distants, {"tomme.jpg"}), "tomme.jpg");
    // A visitor's file of that name, and another after it: the first name free on the server
    // and in the outbox.
    EXPECT_EQ(registre.Attribuer("comte.png", distants, {"comte.png", "comte_2.png"}), "comte_3.png");
    // Without an extension.
    EXPECT_EQ(registre.Attribuer("lisezmoi", {"lisezmoi"}, {"lisezmoi"}), "lisezmoi_1");
    EXPECT_EQ(registre.Noms(), (QHash<QString, QString>{{"comte.png", "comte_3.png"}, {"lisezmoi", "lisezmoi_1"}}));
    EXPECT_EQ(registre.NomSurLeServeur("comte.png"), "comte_3.png");
    EXPECT_EQ(registre.NomSurLeServeur("brie.png"), "brie.png");

    // Sent, the file goes over its own copy on the next transfer.
    EXPECT_TRUE(registre.NoterEnvoi("comte_3.png"));
    EXPECT_FALSE(registre.NoterEnvoi("brie.png"));
    EXPECT_TRUE(registre.Envoye("comte_3.png"));
    EXPECT_EQ(registre.Attribuer("comte.png", distants + QSet<QString>{"comte_3.png"}, {"comte.png"}), "comte_3.png");
    // Reserved but not sent (a transfer cut off), a name taken since by a visitor is left to him.
    EXPECT_EQ(registre.Attribuer("tomme.jpg", {"tomme.jpg"}, {"tomme.jpg"}), "tomme_1.jpg");
    // A name of the studio's own is never given to another of its files.
    EXPECT_EQ(registre.Attribuer("comte_3.png", {}, {"comte_3.png"}), "comte_3_1.png");
}

// The site names visitors' uploads "<base>_<16 hexadecimal digits>.<extension>": the studio gives
// none of its files such a name, even when the file is named so in the project or was sent so
// by an earlier version, whatever the server's listing shows.
TEST(RegistreEnvoisFichiers, NoFileOfTheStudioTakesANameOfAVisitorsForm)
{
    const struct {
        const char* nom;
        bool visiteur;
    } formes[] = {
        {"tomme_0123456789abcdef.png", true},
        {"zz_morbi_fedcba9876543210.jpeg", true},
        {"mon_imag_0123456789ABCDEF.JPG", true},
        {"_0123456789abcdef.pdf", true},
        {"tomme.png", false},
        {"tomme_1.png", false},
        {"tomme_0123456789abcde.png", false}, // 15 digits
        {"tomme_0123456789abcdef0.png", false}, // 17 digits
        {"tomme0123456789abcdef.png", false},
        {"tomme_0123456789abcdeg.png", false},
        {"tomme_0123456789abcdef", false}, // no extension
        {"tomme_0123456789abcdef.ovxenvoi.png", false},
        {"tomme_0123456789abcdef_1.png", false},
    };
    for (const auto& f : formes)
        EXPECT_EQ(RegistreEnvoisFichiers::NomDeVisiteur(QString::fromLatin1(f.nom)), f.visiteur) << f.nom;

    RegistreEnvoisFichiers registre;
    // Free on the server, and still not taken: a visitor's upload may get that name at any time.
    EXPECT_EQ(registre.Attribuer("tomme_0123456789abcdef.png", {}, {"tomme_0123456789abcdef.png"}),
              "tomme_0123456789abcdef_1.png");
    EXPECT_EQ(registre.Attribuer("brie_0123456789abcdef.png", {"brie_0123456789abcdef_1.png"},
                                 {"brie_0123456789abcdef.png"}),
              "brie_0123456789abcdef_2.png");

    // Sent under that name by an earlier version: named again.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("envois.txt");
    FichierTexte::EcrireOctets(chemin, "envoye\tcomte_0123456789abcdef.png\tcomte_0123456789abcdef.png\t"
                                           + kSite.toUtf8() + '\n');
    RegistreEnvoisFichiers relu = RegistreEnvoisFichiers::Lire(chemin, kSite);
    EXPECT_TRUE(relu.Envoye("comte_0123456789abcdef.png"));
    EXPECT_EQ(relu.Attribuer("comte_0123456789abcdef.png", {"comte_0123456789abcdef.png"}, {"comte_0123456789abcdef.png"}),
              "comte_0123456789abcdef_1.png");
}

TEST(RegistreEnvoisFichiers, WhatItKeepsOutlivesTheTransferForEachSite)
{
    QTemporaryDir dossier;
    const QString generation = dossier.filePath("_OrvaneTrans");
    const QString chemin = RegistreEnvoisFichiers::Chemin(generation);
    EXPECT_EQ(RegistreEnvoisFichiers::Chemin(generation + "/"), dossier.filePath("_OrvaneTrans_envois.txt"));
    const QString essai = QStringLiteral("ftp://ovx@127.0.0.1:2121/essai");
    RegistreEnvoisFichiers registre = RegistreEnvoisFichiers::Lire(chemin, essai);
    registre.Attribuer("comté.png", {"comté.png"}, {"comté.png"});
    registre.Attribuer("brie.png", {}, {"brie.png"});
    registre.NoterEnvoi("brie.png");
    registre.Ecrire(chemin);
    EXPECT_EQ(FichierTexte::LireOctets(chemin),
              QByteArray("envoye\tbrie.png\tbrie.png\tftp://ovx@127.0.0.1:2121/essai\n"
                         "reserve\tcomt\xc3\xa9_1.png\tcomt\xc3\xa9.png\tftp://ovx@127.0.0.1:2121/essai\n"));

    const RegistreEnvoisFichiers relu = RegistreEnvoisFichiers::Lire(chemin, essai);
    EXPECT_TRUE(relu.Envoye("brie.png"));
    EXPECT_FALSE(relu.Envoye("comté_1.png"));
    EXPECT_EQ(relu.Noms(), (QHash<QString, QString>{{"comté.png", "comté_1.png"}}));

    // Another site holds none of them: a visitor's brie.png there stays his.
    RegistreEnvoisFichiers www = RegistreEnvoisFichiers::Lire(chemin, kSite);
    EXPECT_FALSE(www.Envoye("brie.png"));
    EXPECT_TRUE(www.Noms().isEmpty());
    EXPECT_EQ(www.Attribuer("brie.png", {"brie.png"}, {"brie.png"}), "brie_1.png");
    www.NoterEnvoi("brie_1.png");
    www.Ecrire(chemin);
    // Each site keeps its own.
    EXPECT_TRUE(RegistreEnvoisFichiers::Lire(chemin, essai).Envoye("brie.png"));
    EXPECT_EQ(RegistreEnvoisFichiers::Lire(chemin, essai).NomSurLeServeur("brie.png"), "brie.png");
    EXPECT_EQ(RegistreEnvoisFichiers::Lire(chemin, kSite).NomSurLeServeur("brie.png"), "brie_1.png");

    // A missing register is empty.
    EXPECT_TRUE(RegistreEnvoisFichiers::Lire(dossier.filePath("absent.txt"), kSite).Noms().isEmpty());
}

// A register of an earlier version tells no site: the first site that reads it takes its names,
// as reserved and never as sent, so that a file they name on the server is not replaced; written
// again, they belong to that site alone.
TEST(RegistreEnvoisFichiers, ARegisterWithoutSitesGivesItsNamesButNoFile)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("envois.txt");
    FichierTexte::EcrireOctets(chemin, "envoye\tbrie.png\tbrie.png\nenvoye\tcomte_1.png\tcomte.png\n");
    RegistreEnvoisFichiers registre = RegistreEnvoisFichiers::Lire(chemin, kSite);
    EXPECT_FALSE(registre.Envoye("brie.png"));
    EXPECT_FALSE(registre.Envoye("comte_1.png"));
    // The records keep the names the files were given.
    EXPECT_EQ(registre.Noms(), (QHash<QString, QString>{{"comte.png", "comte_1.png"}}));
    // On the server, such a file is left where it is; a name still free is kept.
    EXPECT_EQ(registre.Attribuer("brie.png", {"brie.png", "comte.png"}, {"brie.png", "comte.png"}), "brie_1.png");
    EXPECT_EQ(registre.Attribuer("comte.png", {"brie.png", "comte.png"}, {"brie_1.png", "comte.png"}), "comte_1.png");
    registre.Ecrire(chemin);
    EXPECT_EQ(FichierTexte::LireOctets(chemin),
              QByteArray("reserve\tbrie_1.png\tbrie.png\tftp://ovx@127.0.0.1:2121/www\n"
                         "reserve\tcomte_1.png\tcomte.png\tftp://ovx@127.0.0.1:2121/www\n"));
    EXPECT_TRUE(RegistreEnvoisFichiers::Lire(chemin, QStringLiteral("ftp://ovx@127.0.0.1:2121/essai")).Noms().isEmpty());
}

TEST(RegistreEnvoisFichiers, ASiteIsItsAccountHostPortAndFolder)
{
    ObjetFtp ftp;
    ftp.username = QStringLiteral("m@rie\tdupont");
    ftp.password = QStringLiteral("secret");
    ftp.remotehost = QStringLiteral(" FTP.Exemple.fr ");
    ftp.remoteport = 2121;
    // No tab nor line break of its parts reaches the register's lines; no password either.
    EXPECT_EQ(RegistreEnvoisFichiers::Destination(ftp), "ftp://m%40rie%09dupont@ftp.exemple.fr:2121/");
}

} // namespace
