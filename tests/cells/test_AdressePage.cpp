// Page addresses written by links of the generated pages.
#include "tests/support/BaseDeTest.h"
#include "cells/AdressePage.h"
#include "platform/files/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AdressePage, TableOfTargetsLinesAndModes)
{
    using M = AdressePage::Mode;
    const QString q = QStringLiteral("?NumProdCourant=3");
    const struct {
        M mode;
        bool accueil;
        int32_t page, k, ligne;
        // Carries its own question mark and is inserted as it stands; -1 in ligne means no line.
        QString suffixe;
        const char* attendu;
    } cas[] = {
        // home page: one file, k plays no part
        {M::Statique, true, 7, 0, -1, {}, "../index.html"},
        {M::StatiqueSsi, true, 7, 0, -1, {}, "../index.shtml"},
        {M::Dynamique, true, 7, 0, -1, {}, "../index.php"},
        {M::Dynamique, true, 7, 0, -1, q, "../index.php?NumProdCourant=3"},
        {M::Statique, true, 7, 2, 40, q, "../index.html#40"},
        {M::StatiqueSsi, true, 7, 1, 40, {}, "../index.shtml#40"},
        {M::Dynamique, true, 7, 1, 40, q, "../index.php?NumProdCourant=3#40"},
        // page P
        {M::Statique, false, 12, 0, -1, q, "12.html"},
        {M::StatiqueSsi, false, 12, 0, -1, {}, "12.shtml"},
        {M::Dynamique, false, 12, 0, -1, q, "12.php?NumProdCourant=3"},
        // page P, line L, in its first file (k 0) and in a later one (k 1)
        {M::Statique, false, 12, 0, 40, {}, "12.html#40"},
        {M::Statique, false, 12, 1, 40, {}, "12_1.html#40"},
        {M::StatiqueSsi, false, 12, 0, 40, q, "12.shtml#40"},
        {M::StatiqueSsi, false, 12, 1, 40, q, "12_1.shtml#40"},
        {M::Dynamique, false, 12, 0, 40, {}, "12.php#40"},
        {M::Dynamique, false, 12, 1, 40, q, "12_1.php?NumProdCourant=3#40"},
        // k without a line names no sub-page; a negative k is the page's own file
        {M::Statique, false, 12, 3, -1, {}, "12.html"},
        {M::Dynamique, false, 12, -1, 40, {}, "12.php#40"},
        // a line 0 is an anchor
        {M::Statique, false, 5, 0, 0, {}, "5.html#0"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(AdressePage::Construire(c.mode, c.accueil, c.page, c.k, c.ligne, c.suffixe).toStdString(),
                  c.attendu)
            << c.attendu;
}

TEST(AdressePage, ModeFromStatiqueAndOptionGen)
{
    // The variable must point to the empty directory before the first read, so that no stored
    // OptionGen is found and the saves below stay out of the user's own configuration.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    EXPECT_EQ(AdressePage::ModeGeneration(true), AdressePage::Statique); // no setting
    EXPECT_EQ(AdressePage::ModeGeneration(false), AdressePage::Dynamique);
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique_ssl"));
    EXPECT_EQ(AdressePage::ModeGeneration(true), AdressePage::StatiqueSsi);
    // The option refines static pages alone: a false argument gives Dynamique whatever is stored.
    EXPECT_EQ(AdressePage::ModeGeneration(false), AdressePage::Dynamique);
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Dynamique"));
    EXPECT_EQ(AdressePage::ModeGeneration(true), AdressePage::Statique);
    // The directory goes away with this test, so later tests must not inherit its path.
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(AdressePage, SousPageCountsPageBreaksUpToTheLine)
{
    BaseDeTest base({QStringLiteral("Ligne")});
    Connexion& con = base.Con();
    // Page 12: lines 30, 40 (starts a new file), 50 in that order.
    con.Execute(QStringLiteral("INSERT INTO Ligne (NumLigne, NumPage, PositionLigne, PageNext) VALUES (30, 12, 1, 0)"));
    con.Execute(QStringLiteral("INSERT INTO Ligne (NumLigne, NumPage, PositionLigne, PageNext) VALUES (40, 12, 2, -1)"));
    con.Execute(QStringLiteral("INSERT INTO Ligne (NumLigne, NumPage, PositionLigne, PageNext) VALUES (50, 12, 3, 0)"));
    EXPECT_EQ(AdressePage::SousPage(12, -1, con), 0);
    EXPECT_EQ(AdressePage::SousPage(12, 30, con), 0);
    EXPECT_EQ(AdressePage::SousPage(12, 40, con), 1);
    EXPECT_EQ(AdressePage::SousPage(12, 50, con), 1);
    // SousPage supplies the k that Construire turns into the _1 of the file name.
    EXPECT_EQ(AdressePage::Construire(AdressePage::Statique, false, 12, AdressePage::SousPage(12, 50, con), 50),
              QStringLiteral("12_1.html#50"));
}

} // namespace
