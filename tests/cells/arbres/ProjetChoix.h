#pragma once

// A project made by the project creation, with what the object picker's tree meets: a home page
// and an error page, a product page holding the calling cell with an advanced table and a news
// box beside it, a catalogue line, plain and advanced texts, tables whose content files hold one
// image twice, table 12 inside table 2, markers in capitals and a news marker, and objects of
// every kind that no cell shows, a "Catalogue produits" one among them.

#include "cells/arbres/ModeleArbre.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QStringList>
#include <QVariantList>

class ProjetChoix
{
public:
    ProjetChoix()
    {
        sql("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie) VALUES (1, 'Accueil', 1)");
        sql("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie) VALUES (2, 'Produits', 2)");
        page(20, "$Accueil", "Accueil", 1);
        page(21, "$NonDispo", "Accueil", 2);
        page(22, "Boutique", "Produits", 1);
        page(23, "Contacts", "Produits", 2);
        for (auto [ligne, numpage] : {std::pair{100, 22}, {101, 20}, {102, -1}, {103, 21}, {104, 23}})
            sql("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (?, ?, 1)", {ligne, numpage});

        objet("Image (numimage, nomimage)", {{1, "Logo"}, {2, "Bandeau"}, {3, "Fond"}, {4, "Vignette"},
              {5, "Affiche"}, {6, "Photo"}});
        texte(1, "Bienvenue", -1);
        texte(2, "Fiche", 4);
        texte(3, "Notes", -1);
        texte(4, "Autre fiche", 8);
        texte(5, "Fiche libre", 4);
        texte(6, "Hors table", 8);
        texte(7, "Texte catalogue", 9);
        // Table 1: capitals, a news box, an advanced text, a search box that no cell shows.
        tableau(1, "Grille", "2\r\n2\r\n<largeurcolonnes>50,50\r\n"
                             "<TYPE>=Image <NUM>=4 <nom>=Vignette\r\n"
                             "<type>=News <num>=1 <nom>=Actus\r\n"
                             "<type>=Texte <num>=2 <nom>=Fiche\r\n"
                             "<type>=Recherche <num>=2 <nom>=Recherche B");
        // Table 2 holds image 4 too, and table 12, which holds a counter.
        tableau(2, "Tarifs", "2\r\n1\r\n<type>=Image <num>=4 <nom>=Vignette\r\n"
                             "<type>=Tableau <num>=12 <nom>=Sous-table");
        tableau(3, "Catalogue imbriquant", "1\r\n1\r\n<type>=Tableau <num>=5 <nom>=Horaires");
        // Tables 4 and 5 have no content file: browsing them reads nothing and makes none.
        tableau(4, "Catalogue simple", "");
        tableau(5, "Horaires", "");
        tableau(12, "Sous-table", "1\r\n1\r\n<type>=Compteur <num>=1 <nom>=Visites");
        objet("Recherche (Numrecherche, nomrecherche)", {{1, "Chercher"}, {2, "Recherche B"}, {3, "Zone"}});
        objet("Compteur (NumCompteur, NomCompteur)", {{1, "Visites"}, {2, "Clics"}});
        objet("Flash (NumFlash, NomFlash)", {{1, "Anim"}, {2, "Intro"}});
        objet("EMAIL (NumEmail, NomEmail)", {{1, "Contact"}, {2, "Formulaire"}});
        objet("News (NumNews, NomNews)", {{1, "Actus"}, {2, "Breves"}});
        objet("ObjetLibre (NumObjLibre, NomLibre)", {{1, "Code"}});
        objet("PlanSite (numPlanSite, nomPlansite)", {{1, "Plan"}});
        objet("Diaporama (numdiaporama, NomDiaporama)", {{1, "Vacances"}, {2, "Atelier"}});
        objet("AdvancedTab (num, nom)", {{1, "Avance"}, {2, "Avance libre"}});
        sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (1, 'Liste', 'Catalogue produits')");
        sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (2, 'Chercher produits', "
            "'Recherche produits')");
        sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (3, 'Saisie', 'Saisie produits')");
        sql("INSERT INTO ConfigObjet (NumConfigObjet, NomConfigObjet, typeobjet) VALUES (4, 'Vitrine', 'Catalogue produits')");
        // Image 5 is used by an advanced table only: the picker still offers it.
        sql("INSERT INTO ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) VALUES (1, 'Image', 5)");

        // The product page of the calling cell.
        cellule(1000, 100, "Image", 1);
        cellule(1001, 100, "Tableau", 1);
        cellule(1002, 100, "Tableau avancé", 1);
        cellule(1003, 100, "Texte", 1);
        cellule(1004, 100, "News", 2);
        cellule(1005, 100, "Texte", 4);
        // The home page.
        cellule(1010, 101, "Image", 1);
        cellule(1011, 101, "Texte", 2);
        cellule(1012, 101, "Recherche", 1);
        cellule(1013, 101, "Image", 2);
        cellule(1014, 101, "ConfigObjet", 3);
        // The error page.
        cellule(1030, 103, "Image", 2);
        cellule(1031, 103, "ConfigObjet", 1);
        cellule(1032, 103, "Diaporama", 2);
        // Contacts.
        cellule(1041, 104, "Email", 2);
        cellule(1042, 104, "Tableau", 5);
        cellule(1043, 104, "Tableau", 12);
        // The catalogue line.
        cellule(1020, 102, "Flash", 1);
        cellule(1021, 102, "Texte", 7);
        cellule(1022, 102, "Tableau", 3);
        cellule(1023, 102, "Tableau", 4);
        cellule(1024, 102, "ConfigObjet", 4);
        cellule(1025, 102, "Image", 4);

    }

    struct Ligne {
        int numero;
        const char* nom;
    };
    // Rows of one kind: "Table (number column, name column)".
    void objet(const char* table, std::initializer_list<Ligne> lignes)
    {
        for (const Ligne& l : lignes)
            sql(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(QString::fromUtf8(table)),
                {l.numero, QString::fromUtf8(l.nom)});
    }
    void sql(const QString& requete, const QVariantList& valeurs = {}) { projet.Con().Execute(requete, valeurs); }
    void page(int numero, const QString& nom, const QString& type, int position)
    {
        sql("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage) VALUES (?, ?, ?, ?)", {numero, nom, type, position});
    }
    void texte(int numero, const QString& nom, int critere)
    {
        sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere, TexteBrut) VALUES (?, ?, ?, '')",
            {numero, nom, critere});
    }
    // A table row and its content file, the row's search text taken from the contents as a save
    // stores it; no file for empty contents.
    void tableau(int numero, const QString& nom, const QString& contenu)
    {
        sql("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (?, ?, ?)", {numero, nom, contenu.mid(1)});
        if (!contenu.isEmpty())
            FichierTexte::Ecrire(projet.Donnees(QString::number(numero) + ".tab"), contenu);
    }
    void cellule(int numcase, int ligne, const QString& type, int numero)
    {
        sql("INSERT INTO Case (numcase, numligne, PositionCase, TypeObjetCase, NumObjetCase) VALUES (?, ?, 1, ?, ?)",
            {numcase, ligne, type, numero});
    }

    // "key text icon" of each child of a node, in order.
    static QStringList Enfants(const ModeleArbre& modele, const QString& cle)
    {
        QStringList lignes;
        for (const QString& enfant : modele.Enfants(cle)) {
            const NoeudArbre* n = modele.Noeud(enfant);
            lignes << enfant + " | " + n->texte + " | " + n->icone;
        }
        return lignes;
    }

    ProjetStudioDeTest projet;
};
