#pragma once

#include "cells/ObjetsTessera.h"
#include "cells/texte/WebTexte.h"
#include "tests/metabase/TableConcueDeTest.h"

#include <QString>
#include <cstdint>

// A new project whose text shows "Produits", a designed table with a field of each kind: Prix
// (text), Actif (yes/no), Photo (picture), Notice (file labelled by Prix), Marque (relation to
// "Marques", shown by Nom), Objet (page object) and Avis (the records of "Avis" whose Produit
// holds the product's number, each shown by a template text on Commentaire). The physical
// tables are in the project, as the designer makes them.
class ChampsTexteDeTest : public TableConcueDeTest
{
protected:
    void SetUp() override
    {
        TableConcueDeTest::SetUp();
        // A record may name a page object, which the text's export creates by its kind.
        EnregistrerObjetsTessera();
        marques = table(QStringLiteral("Marques"));
        nom = champ(marques, QStringLiteral("Nom"), 2, 0);
        produits = table(QStringLiteral("Produits"));
        prix = champ(produits, QStringLiteral("Prix"), 2, 0);
        actif = champ(produits, QStringLiteral("Actif"), 4, 1);
        photo = champ(produits, QStringLiteral("Photo"), 8, 2);
        notice = champ(produits, QStringLiteral("Notice"), 9, 3);
        marque = champ(produits, QStringLiteral("Marque"), 5, 4);
        objet = champ(produits, QStringLiteral("Objet"), 6, 5);
        avis = champ(produits, QStringLiteral("Avis"), 7, 6);
        tableAvis = table(QStringLiteral("Avis"));
        produit = champ(tableAvis, QStringLiteral("Produit"), 2, 0);
        commentaire = champ(tableAvis, QStringLiteral("Commentaire"), 2, 1);
        sql("update Champs set NumDataPres = ? where NumChamp = ?", {prix, notice});
        relation(produits, marque, marques, nom);
        listeDe(avis, tableAvis, produit, commentaire);
        physique(marques);
        physique(produits);
        physique(tableAvis);
        modeleAvis = texte(tableAvis, QStringLiteral("<p>&lt;Commentaire&gt;</p>"));
        sql("update ListeDe set NumTexteAvance = ?, ModifPossibleListeDe = 1, SuppPossibleListeDe = 1", {modeleAvis});
    }

    // A saved text bound to `numTable` (-1: none) with that body; its number.
    int32_t texte(int32_t numTable, const QString& corps)
    {
        WebTexte t;
        const int32_t numero = t.Initialiser(&con());
        t.NumTableCritere = numTable;
        t.ContenuRTF = corps;
        t.Enregistrer();
        return numero;
    }

    // The numeric marker of a field, as a previewed or exported body holds it.
    QString marqueur(int32_t numChamp)
    {
        return QStringLiteral("&lt;cri_") + lignes(QStringLiteral("select NumCritere from Champs where NumChamp = %1").arg(numChamp)).value(0)
               + QStringLiteral("&gt;");
    }

public:
    // The numbers of the design, for the tests' tables of cases.
    int32_t marques = 0, nom = 0, produits = 0, prix = 0, actif = 0, photo = 0, notice = 0, marque = 0, objet = 0,
            avis = 0, tableAvis = 0, produit = 0, commentaire = 0, modeleAvis = 0;
};
