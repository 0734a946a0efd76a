#pragma once

// The main window's property panels on a real new project, as the site tree drives them: a page
// node fills the page panel, a line node the line panel (as the line editor's opening does), and
// every preview rebuild asked for is counted.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/db/Connexion.h"
#include "studio/pages/webpage.h"
#include "studio/ui/principal/PanneauxEdition.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

class PanneauxNotes final : public PanneauxEdition
{
public:
    int Apercus = 0;
    void ChargerProprietesPage(frmPrincipal& fenetre) override { fenetre.ChargerProprietesPage(); }
    void OuvrirLigne(frmPrincipal& fenetre, WebLigne&, bool, int32_t) override { fenetre.ChargerProprietesLigne(); }
    void RafraichirApercu(frmPrincipal&, bool) override { ++Apercus; }
};

// The style library answering as scripted: the style chosen, -1 for a cancel.
class BibliothequeNotee final : public BibliothequeStyles
{
public:
    int32_t Choix = -1;
    int Appels = 0;
    bool Liens = false;
    void Ouvrir(CollectionStyle& collection) override
    {
        ++Appels;
        Liens = collection.IsLink;
        collection.numstyle = static_cast<int16_t>(Choix);
    }
};

class FenetrePanneauxTest : public FenetreArbreDeTest
{
protected:
    FenetrePanneauxTest() : FenetreArbreDeTest(&sansModification) {}

    // The new project as saved and generated: no page waits for generation.
    static void sansModification(Connexion& con) { con.Execute(QStringLiteral("update Page set ModifPage = False")); }

    // Every column of the rows that the panels write, to show that nothing else changed.
    QStringList tout() { return lignes(QStringLiteral("select * from Page order by NumPage")) + lignes(QStringLiteral("select * from Ligne order by NumLigne")); }
    // The panels follow the node click.
    void choisir(const QString& cle) { cliquer(cle); }
    QString texteNoeud(const QString& cle) const
    {
        const QTreeWidgetItem* noeud = f.NoeudParCle(cle);
        return noeud ? noeud->text(0) : QStringLiteral("<absent>");
    }
    // The flags of the work: pages waiting for generation and the saved flag.
    QStringList modifiees() { return lignes(QStringLiteral("select NumPage from Page where ModifPage = True order by NumPage")); }
    // Starts the work again from a saved, generated state.
    void remettre()
    {
        sansModification(*f.con);
        f.sauve = true;
    }

    PanneauxNotes panneaux;
    PanneauxEdition::Portee porteePanneaux{panneaux};
    BibliothequeNotee bibliotheque;
    BibliothequeStyles::Portee porteeBibliotheque{bibliotheque};
};
