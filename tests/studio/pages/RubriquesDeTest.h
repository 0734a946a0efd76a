#pragma once

#include "platform/db/Connexion.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QString>
#include <gtest/gtest.h>

// A real project database emptied of its categories and pages, and the rows the category tests
// put back: categories without access control, pages open to all in their category.
class RubriquesDeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        con.Execute(QStringLiteral("DELETE FROM Categorie"));
        con.Execute(QStringLiteral("DELETE FROM Page"));
    }

    void categorie(int numero, const QString& libelle, int position, bool visible = true)
    {
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, "
                                   "MenuSiteCategorie, ControleAccesCategorie) VALUES (?, ?, ?, ?, 0)"),
                    {numero, libelle, position, visible ? -1 : 0});
    }
    // The page's position is its number.
    void page(int numero, const QString& nom, const QString& type)
    {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage, AccesPage) "
                                   "VALUES (?, ?, ?, ?, 0)"),
                    {numero, nom, type, numero});
    }

    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();
};
