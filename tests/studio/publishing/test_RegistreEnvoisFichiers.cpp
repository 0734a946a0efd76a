// The transfer's register of the records' files in the site's "fichiers": the name each file
// goes under, so that none goes over a file the studio did not send, and what it keeps across
// transfers.
#include "studio/publishing/RegistreEnvoisFichiers.h"

#include "platform/files/FichierTexte.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

TEST(RegistreEnvoisFichiers, WhatItKeepsOutlivesTheTransfer)
{
    QTemporaryDir dossier;
    const QString generation = dossier.filePath("_OrvaneTrans");
    EXPECT_EQ(RegistreEnvoisFichiers::Chemin(generation + "/"), dossier.filePath("_OrvaneTrans_envois.txt"));
    RegistreEnvoisFichiers registre;
    registre.Attribuer("comté.png", {"comté.png"}, {"comté.png"});
    registre.Attribuer("brie.png", {}, {"brie.png"});
    registre.NoterEnvoi("brie.png");
    registre.Ecrire(RegistreEnvoisFichiers::Chemin(generation));
    EXPECT_EQ(FichierTexte::LireOctets(RegistreEnvoisFichiers::Chemin(generation)),
              QByteArray("envoye\tbrie.png\tbrie.png\nreserve\tcomt\xc3\xa9_1.png\tcomt\xc3\xa9.png\n"));

    const RegistreEnvoisFichiers relu = RegistreEnvoisFichiers::Lire(RegistreEnvoisFichiers::Chemin(generation));
    EXPECT_TRUE(relu.Envoye("brie.png"));
    EXPECT_FALSE(relu.Envoye("comté_1.png"));
    EXPECT_EQ(relu.Noms(), (QHash<QString, QString>{{"comté.png", "comté_1.png"}}));
    // A missing register is empty.
    EXPECT_TRUE(RegistreEnvoisFichiers::Lire(dossier.filePath("absent.txt")).Noms().isEmpty());
}

} // namespace
