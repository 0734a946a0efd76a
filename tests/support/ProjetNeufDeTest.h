#pragma once

#include "platform/db/Connexion.h"
#include "studio/commandes/CreationProjet.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"

#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

// What the studio's model tests on a real new project stand on: a private configuration and
// program folder, the message recorder, and the project "Mon site" made by the creation code,
// its database open on con().
//   class XTest : public ProjetNeufDeTest {};
//   TEST_F(XTest, Y) { sql("UPDATE Page SET ..."); EXPECT_EQ(lignes("SELECT ..."), ...); }
class ProjetNeufDeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString nom = QStringLiteral("Mon site");
        ASSERT_TRUE(creation.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
    }

    Connexion& con() { return creation.Con(); }
    void sql(const QString& texte, const QVariantList& valeurs = {}) { con().Execute(texte, valeurs); }
    // The rows of a query on the project, as LignesDe writes them.
    QStringList lignes(const QString& texte) { return LignesDe(con(), texte); }

    ProgrammeCreation programme;
    ScopedMessageRecorder messages;
    CreationProjet creation;
};
