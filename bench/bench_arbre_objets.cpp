// Loads the first level of the existing-objects tree and then every page of a project of 500
// pages and 5,000 cells (texts, images and tables), then runs the same queries through the
// database layer alone, reading the same columns, and prints how many times slower the tree load
// is, the two in turns by processor time (MesureEnTours) (goal: at most 3; exits 1 when it is missed).
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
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
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Categories = 10;
constexpr int Pages = 500;
constexpr int LignesParPage = 5;
constexpr int CasesParLigne = 2;

void projet(Connexion& con)
{
    // One transaction spans all 13,010 inserts (10 categories, 500 pages, 2,500 lines, 5,000
    // objects and 5,000 cells), so they are not committed row by row.
    con.BeginTrans();
    for (int c = 1; c <= Categories; ++c)
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie) "
                                   "VALUES (?, ?, ?)"),
                    {c, QStringLiteral("Rubrique %1").arg(c), c});
    int numLigne = 0;
    int numCase = 0;
    for (int p = 1; p <= Pages; ++p) {
        // TypePage holds the category's label, not its number, so it must be spelled exactly as
        // LibelleCategorie above. Page 9 goes to Rubrique 10 and page 10 to Rubrique 1; each
        // category gets 50 pages.
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage) VALUES (?, ?, ?, ?)"),
                    {p, QStringLiteral("Page %1").arg(p), QStringLiteral("Rubrique %1").arg(1 + p % Categories), p});
        for (int l = 0; l < LignesParPage; ++l) {
            ++numLigne;
            con.Execute(QStringLiteral("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (?, ?, ?)"),
                        {numLigne, p, l + 1});
            for (int c = 0; c < CasesParLigne; ++c) {
                ++numCase;
                // The cell's number picks the kind and also serves as the object's number: cell 1
                // shows Image 1, cell 2 Tableau 2, cell 3 Texte 3. Numbers within one kind
                // therefore have gaps, and no object is shown by two cells.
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
                // Case is an SQL keyword, hence the brackets around the table's name.
                con.Execute(QStringLiteral("INSERT INTO [Case] (numcase, numligne, PositionCase, TypeObjetCase, "
                                           "NumObjetCase) VALUES (?, ?, ?, ?, ?)"),
                            {numCase, numLigne, c + 1, QString::fromLatin1(type), numCase});
            }
        }
    }
    con.CommitTrans();
}

// The tree's queries, run through the database layer only.
void requetesSeules(Connexion& con, int numligne)
{
    // The page numbers found by the first-level queries decide which pages' objects are read next.
    std::vector<int> pages = ProjetBench::LirePagesDuPremierNiveau(con, numligne);
    ProjetBench::LireObjetsDesPages(con, pages);
}

// The tree and its loader after the first level and every page were loaded; left to the caller,
// their end no part of the measure.
struct Arbre {
    ModeleArbre modele;
    ContexteArbres contexte;
    // Declared last, so destroyed first, before the model and the context it was built with.
    std::unique_ptr<ChargeurArbre> chargeur;
};

std::unique_ptr<Arbre> arbre(Connexion& con, const QString& donnees, int numligne)
{
    // On the heap, the model and the context keep their addresses when the result is handed to the
    // caller.
    auto a = std::make_unique<Arbre>();
    a->contexte.connexion = &con;
    a->contexte.dossierDonnees = donnees;
    a->contexte.numligne = numligne;
    a->contexte.numcase = 1;
    a->contexte.TypeObjetCase = QStringLiteral("Image");
    a->contexte.NumObjetCase = 1;
    a->chargeur = std::make_unique<ChargeurArbre>(a->modele, a->contexte, PolitiqueArbre::ObjetsExistants());
    a->chargeur->ChargerArbreInitial();
    // Roots without the page_ prefix are not expanded here.
    for (const QString& racine : a->modele.Racines())
        if (racine.startsWith(QLatin1String("page_")))
            a->chargeur->Charger(racine);
    return a;
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    // Declared after the temporary folder, so it is destroyed before the folder holding its
    // database is removed.
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    projet(con);

    int noeuds = 0;
    std::unique_ptr<Arbre> charge;
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer({[&] { charge = arbre(con, dossier.path(), 1); }, {},
                                                                    [&] {
                                                                        // The count must be taken before the reset frees the
                                                                        // tree; the last turn's value is the one printed.
                                                                        noeuds = charge->modele.Taille();
                                                                        charge.reset();
                                                                    }},
                                                                   {[&] { requetesSeules(con, 1); }});
    std::printf("existing-objects tree: %d pages, %d cells, %d nodes\n", Pages, Pages * LignesParPage * CasesParLigne,
                noeuds);
    MesureEnTours::Afficher("tree load against the same queries through the database layer", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("existing-objects tree / its queries", mesure.rapport, 3);
    return objectifs.CodeDeSortie();
}
