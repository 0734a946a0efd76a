#pragma once

// A frame test: a generation project with the plain site (siteSimple), the project settings the
// frame reads, and the frame template `cheminModele` (below the program folder) that `modele`
// installs with the shipped files `livres`.
//   class CadreXTest : public CadreDeTest { protected: CadreXTest() : CadreDeTest("cfg/x.sps", {...}) {} };
#include "studio/project/InfoProjet.h"
#include "tests/studio/generation/ProjetGeneration.h"

#include <functional>

class CadreDeTest : public ProjetGeneration
{
protected:
    CadreDeTest(const QString& cheminModele, const QStringList& livres) : m_cheminModele(cheminModele), m_livres(livres)
    {
    }

    void SetUp() override
    {
        ProjetGeneration::SetUp();
        siteSimple();
    }

    // A private program folder holding `texte` as the frame template, the shipped files and a
    // data folder.
    void modele(const QString& texte)
    {
        programmePrive(m_cheminModele, texte, m_livres);
        QDir(programme.path()).mkpath(QStringLiteral("data"));
    }

    // The private program folder without the frame template.
    void sansModele()
    {
        modele(QString());
        QFile::remove(programme.filePath(m_cheminModele));
    }

    // One layout of the menus and the frame expected for it.
    struct CasPosition
    {
        int categ, pages;
        QString attendu;
    };
    // Sets each case's menu positions and compares the frame made then with the expected one.
    void verifierPositions(const QList<CasPosition>& cas, const std::function<QString()>& cadre)
    {
        for (const CasPosition& c : cas) {
            site.PositionMenuCategories = c.categ;
            site.PositionMenuPages = c.pages;
            EXPECT_EQ(cadre(), c.attendu) << c.categ << "/" << c.pages;
        }
    }

    // The menu positions (categories, pages) under which the shipped frame is checked whole.
    inline static const QList<QPair<int, int>> PositionsCompletes{{0, 1}, {0, 2}, {1, 2}, {2, 0}, {0, 0}, {-1, -1}};

    // The project settings the frame reads (the generation project's folders stay `ProjetGeneration::projet`).
    InfoProjet projet;

private:
    QString m_cheminModele;
    QStringList m_livres;
};
