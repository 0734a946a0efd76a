// Loads the first level of the existing-objects tree and then every page of a project of 500
// pages and 5,000 cells (texts, images and tables), then runs the same queries through the
// database layer alone, reading the same columns, and prints how many times slower the tree load
// is (goal: at most 3; exits 1 when it is missed).
#include "bench/EnvironnementBench.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/arbres/PolitiqueArbre.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Categories = 10;
constexpr int Pages = 500;
constexpr int LignesParPage = 5;
constexpr int CasesParLigne = 2;

void projet(Connexion& con)
{
    con.BeginTrans();
    for (int c = 1; c <= Categories; ++c)
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie) "
                                   "VALUES (?, ?, ?)"),
                    {c, QStringLiteral("Rubrique %1").arg(c), c});
    int numLigne = 0;
    int numCase = 0;
    for (int p = 1; p <= Pages; ++p) {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage) VALUES (?, ?, ?, ?)"),
                    {p, QStringLiteral("Page %1").arg(p), QStringLiteral("Rubrique %1").arg(1 + p % Categories), p});
        for (int l = 0; l < LignesParPage; ++l) {
            ++numLigne;
            con.Execute(QStringLiteral("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (?, ?, ?)"),
                        {numLigne, p, l + 1});
            for (int c = 0; c < CasesParLigne; ++c) {
                ++numCase;
                const int genre = numCase % 3;
                if (genre == 0)
                    con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere, TexteBrut) "
                                               "VALUES (?, ?, -1, 'un texte')"),
                                {numCase, QStringLiteral("Texte %1").arg(numCase)});
                else if (genre == 1)
                    con.Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, descriptifimage) VALUES (?, ?, '')"),
                                {numCase, QStringLiteral("Image %1").arg(numCase)});
                else
                    con.Execute(QStringLiteral("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (?, ?, '')"),
                                {numCase, QStringLiteral("Tableau %1").arg(numCase)});
                const char* type = genre == 0 ? "Texte" : genre == 1 ? "Image" : "Tableau";
                con.Execute(QStringLiteral("INSERT INTO [Case] (numcase, numligne, PositionCase, TypeObjetCase, "
                                           "NumObjetCase) VALUES (?, ?, ?, ?, ?)"),
                            {numCase, numLigne, c + 1, QString::fromLatin1(type), numCase});
            }
        }
    }
    con.CommitTrans();
}

// The tree's queries, run through the database layer only.
qint64 requetesSeules(Connexion& con, int numligne)
{
    QElapsedTimer chrono;
    chrono.start();
    std::vector<int> pages = ProjetBench::LirePagesDuPremierNiveau(con, numligne);
    ProjetBench::LireObjetsDesPages(con, pages);
    return chrono.nsecsElapsed();
}

qint64 arbre(Connexion& con, const QString& donnees, int numligne, int& noeuds)
{
    QElapsedTimer chrono;
    chrono.start();
    ModeleArbre modele;
    ContexteArbres contexte;
    contexte.connexion = &con;
    contexte.dossierDonnees = donnees;
    contexte.numligne = numligne;
    contexte.numcase = 1;
    contexte.TypeObjetCase = QStringLiteral("Image");
    contexte.NumObjetCase = 1;
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    chargeur.ChargerArbreInitial();
    for (const QString& racine : modele.Racines())
        if (racine.startsWith(QLatin1String("page_")))
            chargeur.Charger(racine);
    noeuds = modele.Taille();
    return chrono.nsecsElapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    projet(con);

    // Best of three runs each, after one run of each to warm the statement cache.
    int noeuds = 0;
    arbre(con, dossier.path(), 1, noeuds);
    requetesSeules(con, 1);
    qint64 tempsArbre = -1;
    qint64 tempsRequetes = -1;
    for (int essai = 0; essai < 3; ++essai) {
        const qint64 a = arbre(con, dossier.path(), 1, noeuds);
        const qint64 r = requetesSeules(con, 1);
        tempsArbre = tempsArbre < 0 ? a : std::min(tempsArbre, a);
        tempsRequetes = tempsRequetes < 0 ? r : std::min(tempsRequetes, r);
    }
    std::printf("existing-objects tree: %d pages, %d cells, %d nodes, %.1f ms\n", Pages,
                Pages * LignesParPage * CasesParLigne, noeuds, tempsArbre / 1e6);
    std::printf("same queries through the database layer: %.1f ms\n", tempsRequetes / 1e6);
    Objectifs objectifs;
    objectifs.AuPlus("existing-objects tree / its queries", double(tempsArbre) / double(tempsRequetes), 3);
    return objectifs.CodeDeSortie();
}
