/*
 * Fills a new project before each test, since the test framework builds a fresh fixture and calls
 * SetUp every time. The rows go in through small helpers, the contents of two tables go into
 * files, and the context is then pointed at the same database and folder. Tests build a tree from
 * that context and compare the lines that enfants returns. The numbers are tied together across
 * rows, table markers and context, so changing one means following it through the others.
 */
#pragma once

// A project made by the project creation, with objects of every kind placed as the object trees
// meet them: cells of pages and of the catalogue, tables holding markers, an advanced table's
// rows, a slide, objects that nothing uses, and cells whose object is gone.

#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/ModeleArbre.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <gtest/gtest.h>

class ProjetArbres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sql("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie) VALUES (1, 'Accueil', 1)");
        sql("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie) VALUES (2, 'Produits', 2)");
        // The pages are inserted out of order, Contacts before the home page, so a tree that
        // merely follows insertion order shows it. Page 13 names a category that has no row.
        page(12, "Contacts", "Produits", 1);
        page(10, "$Accueil", "Accueil", 1);
        page(11, "$NonDispo", "Accueil", 2);
        page(13, "Orpheline", "Inconnue", 1);
        for (auto [ligne, numpage] : {std::pair{100, 10}, {101, 12}, {102, -1}, {103, 13}, {104, 11}})
            sql("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (?, ?, 1)", {ligne, numpage});

        image(1, "Logo");
        image(2, "Photo");
        // No cell, table marker, slide or advanced table refers to image 3, so it stands for an
        // unused image; its description shares the word "chat" with the raw text of text 3.
        image(3, "Libre", "un chat noir");
        image(4, "DansTableau");
        image(5, "Diapo");
        image(6, "DansAvance");
        image(7, "Nouveau");
        texte(1, "Bienvenue", -1, "bonjour");
        // Texts 2 and 4 carry 4, the same value as contexte.TypePage below, while text 6 carries
        // 8. Text 2 is placed in a cell and text 4 nowhere, which gives a used and an unused case
        // for the same value.
        texte(2, "Avance", 4);
        texte(3, "Orphelin", -1, "Le chat dort");
        texte(4, "AvanceLibre", 4);
        texte(5, "CatTexte", 9);
        texte(6, "AutreAvance", 8);
        sql("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (1, 'Grille', '<type>=Image')");
        // Has a row but no cell, and its content file holds no marker.
        sql("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (2, 'Vide', '')");
        sql("INSERT INTO AdvancedTab (num, nom) VALUES (1, 'Avance1')");
        sql("INSERT INTO AdvancedTab (num, nom) VALUES (2, 'Avance2')");
        sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (1, 'Cat', 'Catalogue produits')");
        sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (2, 'Rech', 'Recherche produits')");
        sql("INSERT INTO Flash (NumFlash, NomFlash) VALUES (1, 'Anim')");
        sql("INSERT INTO Diaporama (numdiaporama, NomDiaporama) VALUES (1, 'Vacances')");
        // Image 5 is reached through this slide alone; no cell shows it.
        sql("INSERT INTO Imagesdiapo (num, numdiaporama, numimage, cheminimage) VALUES (1, 1, 5, 'diapo.jpg')");

        cellule(1000, 100, "Image", 1);
        cellule(1001, 100, "Image", 2);
        cellule(1002, 100, "Image", 2);
        cellule(1003, 100, "Texte", 1);
        cellule(1004, 100, "Image", 77); // the image is gone
        cellule(1010, 101, "Texte", 2);
        cellule(1011, 101, "Tableau", 1);
        cellule(1012, 101, "Tableau avancé", 1);
        cellule(1013, 101, "Tableau avancé", 1);
        cellule(1014, 101, "Texte", 6);   // bound to another data table
        cellule(1015, 101, "ConfigObjet", 1);
        cellule(1020, 102, "Flash", 1);
        cellule(1021, 102, "Texte", 5);
        cellule(1022, 102, "Diaporama", 1);
        // Image 7 is shown by two cells, one on the page of unknown category and one on $NonDispo,
        // and nowhere else.
        cellule(1030, 103, "Image", 7);
        cellule(1040, 104, "Image", 7);

        sql("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'Image', 6)");
        // Image 99 has no row, so this entry points to nothing. Image 6 is listed twice for the
        // same advanced table, and the next entry nests advanced table 2 in table 1.
        sql("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'Image', 99)");
        sql("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'Tableau avancé', 2)");
        sql("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'Image', 6)");
        sql("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'Texte', 2)");
        sql("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'Tableau', 1)");

        // Table 1: markers in capitals, two a line, "TexteAvance", the table itself, a gone image.
        FichierTexte::Ecrire(projet.Donnees("1.tab"),
                             "2\r\n3\r\n<largeurcolonnes>50,50\r\n"
                             "<TYPE>=Image <NUM>=4 <nom>=DansTableau\r\n"
                             "<type>=Texte <num>=1 <nom>=Bienvenue <type>=Image <num>=2\r\n"
                             "<type>=TexteAvance <num>=3 <nom>=x\r\n"
                             "<type>=Tableau <num>=1 <nom>=Grille\r\n"
                             "<type>=Image <num>=99 <nom>=perdue\r\n"
                             "<type>=Texte <num>=1 <nom>=Bienvenue");
        // A content file without the size lines or markers that table 1 has, for the reading of a
        // file that isn't in the expected form.
        FichierTexte::Ecrire(projet.Donnees("2.tab"), "pas un tableau");

        // The context keeps a pointer to the project's connection, not a connection of its own.
        contexte.connexion = &projet.Con();
        contexte.dossierDonnees = projet.Donnees();
        contexte.TypePage = 4;
        contexte.numligne = 100;
        contexte.numcase = 1000;
        contexte.TypeObjetCase = "Image";
        contexte.NumObjetCase = 1;
    }

    // The values are bound to the question marks in order; a statement with its values written in
    // has none and uses the empty list.
    void sql(const QString& requete, const QVariantList& valeurs = {}) { projet.Con().Execute(requete, valeurs); }
    void page(int numero, const QString& nom, const QString& type, int position)
    {
        sql("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage) VALUES (?, ?, ?, ?)", {numero, nom, type, position});
    }
    void image(int numero, const QString& nom, const QString& descriptif = QString())
    {
        sql("INSERT INTO Image (numimage, nomimage, descriptifimage) VALUES (?, ?, ?)", {numero, nom, descriptif});
    }
    void texte(int numero, const QString& nom, int critere, const QString& brut = QString())
    {
        sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere, TexteBrut) VALUES (?, ?, ?, ?)",
            {numero, nom, critere, brut});
    }
    // PositionCase is 1 for all these cells, so it can't tell the order of two cells on the same
    // line.
    void cellule(int numcase, int ligne, const QString& type, int numero)
    {
        sql("INSERT INTO Case (numcase, numligne, PositionCase, TypeObjetCase, NumObjetCase) VALUES (?, ?, 1, ?, ?)",
            {numcase, ligne, type, numero});
    }

    // "key text" of each child of a node.
    QStringList enfants(const ModeleArbre& modele, const QString& cle) const
    {
        QStringList lignes;
        // Keeps the order given by the model, so a comparison also checks the order of the
        // children. Their nodes are dereferenced directly: a listed key must have a node.
        for (const QString& enfant : modele.Enfants(cle))
            lignes << enfant + " " + modele.Noeud(enfant)->texte;
        return lignes;
    }

    // Declared before the context, so it is destroyed after it and the pointer held there stays
    // valid for the context's whole life.
    ProjetStudioDeTest projet;
    ContexteArbres contexte;
};
