// The folder property page of the counter's editor: it shows the first selected control's
// folder when that folder exists, a change of folder marks it changed, and applying gives the
// control the folder with its separator.
#include "cells/compteur/ui/PropertyWebCompteur.h"
#include "cells/compteur/ui/WebCompteurCtr.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PropertyWebCompteur, ShowsAppliesAndMarksTheFolder)
{
    QTemporaryDir racine;
    ASSERT_TRUE(QDir(racine.path()).mkpath(QStringLiteral("Compteurs/Lcd")));
    const QString jeux = racine.filePath(QStringLiteral("Compteurs"));

    PropertyWebCompteur page;
    EXPECT_EQ(page.windowTitle(), "Propriétés de WebCompteur");
    EXPECT_EQ(page.lblRepertoire->text(), "Répertoire :");

    WebCompteurCtr premier;
    WebCompteurCtr second;
    premier.SetRepertoire(jeux + QLatin1Char('/'));
    second.SetRepertoire(racine.path() + QLatin1Char('/'));
    page.SelectionChanged({&premier, &second});
    EXPECT_EQ(page.Dossier(), jeux);
    EXPECT_FALSE(page.Changed());

    page.AllerA(jeux + QStringLiteral("/Lcd"));
    EXPECT_TRUE(page.Changed());
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(premier.Repertoire(), jeux + QStringLiteral("/Lcd/"));
    EXPECT_EQ(second.Repertoire(), racine.path() + QLatin1Char('/'));

    // A folder that does not exist leaves the list where it was.
    WebCompteurCtr perdu;
    perdu.SetRepertoire(racine.filePath(QStringLiteral("absent/")));
    page.SelectionChanged({&perdu});
    EXPECT_EQ(page.Dossier(), jeux + QStringLiteral("/Lcd"));
    page.ApplyChanges();
    EXPECT_EQ(perdu.Repertoire(), jeux + QStringLiteral("/Lcd/"));
}

} // namespace
