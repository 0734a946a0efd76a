// The loading window "Chargement des objets" offscreen over the real loader on a project made by
// the project creation: the steps it shows while the tree fills, its timer, and a failed load.
#include "cells/Tessera.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/arbres/PolitiqueArbre.h"
#include "cells/ui/Frm_DefilChargeObjet.h"
#include "tests/cells/arbres/ProjetArbres.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FenetreChargement : public ProjetArbres
{
protected:
    // Notes the label's text each time the tree gains a node: the steps as the user sees them
    // while the nodes come.
    void suivreEtiquette(const Frm_DefilChargeObjet& fenetre)
    {
        ModeleArbre::Observateur o;
        o.ajoute = [this, &fenetre](const NoeudArbre&) {
            const QString texte = fenetre.Label1->text();
            if (etiquettes.isEmpty() || etiquettes.last() != texte)
                etiquettes << texte;
        };
        modele.SetObservateur(o);
    }
    // The message of a database failure on `table`, as the window shows it.
    static QString messageTableAbsente(const QString& table, const QString& requete)
    {
        return QStringLiteral("3078: Le moteur de base de données ne peut pas trouver la table ou la requête. "
                              "(no such table: ")
               + table + QStringLiteral(") [") + requete + QLatin1Char(']');
    }

    ModeleArbre modele;
    Tessera tessera; // the cell the window is given
    QStringList etiquettes;
    ScopedMessageRecorder messages;
};

TEST_F(FenetreChargement, OuvrirChargeApresLeTimerEtSeCache)
{
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    Frm_DefilChargeObjet fenetre;
    suivreEtiquette(fenetre);
    bool vue = false;
    QuandFenetreModale<Frm_DefilChargeObjet>([&](Frm_DefilChargeObjet& f) {
        vue = true;
        EXPECT_EQ(f.windowTitle(), "Chargement des objets");
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 400);
        EXPECT_EQ(modele.Taille(), 0); // nothing before the timer's tick
        // No close box: Escape does not end the load.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
    });
    QElapsedTimer duree;
    duree.start();
    fenetre.Ouvrir(chargeur, tessera, 4);
    EXPECT_GE(duree.elapsed(), 380); // a coarse timer may fire up to 5% early
    EXPECT_TRUE(vue);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_FALSE(fenetre.Timer1->isActive());
    EXPECT_EQ(etiquettes, (QStringList{"Chargement des objets", "Objets non référencés", "Objets du catalogue",
                                       "Page courante", "Objets contenus dans les pages"}));
    // The bar ends on the last of the three pages.
    EXPECT_EQ(fenetre.ProgressCharge->minimum(), 0);
    EXPECT_EQ(fenetre.ProgressCharge->maximum(), 3);
    EXPECT_EQ(fenetre.ProgressCharge->value(), 2);
    EXPECT_EQ(modele.Racines(), (QStringList{"autres", "catal", "page_10", "page_11", "page_12"}));
    EXPECT_EQ(modele.Selection(), "case_1000_Image_1");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(FenetreChargement, Ouvrir2RemplitLArbreDeSonAppelant)
{
    // The picker's own tree, for a cell on no line: the roots only, nothing selected.
    contexte.numligne = -1;
    ModeleArbre arbreChoix;
    ChargeurArbre chargeur(arbreChoix, contexte, PolitiqueArbre::ObjetsExistants());
    Frm_DefilChargeObjet fenetre;
    bool vue = false;
    QuandFenetreModale<Frm_DefilChargeObjet>([&](Frm_DefilChargeObjet& f) {
        vue = true;
        EXPECT_EQ(f.Label1->text(), "Chargement des objets");
    });
    fenetre.Ouvrir2(chargeur, tessera, -1);
    EXPECT_TRUE(vue);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(arbreChoix.Racines(), (QStringList{"autres", "page_10", "page_11", "page_12"}));
    EXPECT_EQ(arbreChoix.Selection(), "");
    EXPECT_EQ(fenetre.Label1->text(), "Objets contenus dans les pages");
}

TEST_F(FenetreChargement, UnChargementEnEchecSeFermeSurSonErreur)
{
    sql("DROP TABLE Categorie");
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    Frm_DefilChargeObjet fenetre;
    fenetre.Ouvrir(chargeur, tessera, 4);
    EXPECT_FALSE(fenetre.isVisible());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte,
              messageTableAbsente("Categorie",
                                  "SELECT Page.NumPage, Page.NomPage FROM Categorie INNER JOIN Page ON "
                                  "Categorie.LibelleCategorie = Page.TypePage ORDER BY Categorie.PositionCategorie, "
                                  "Page.PositionPage"));
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // What the load had added stays; the pointer is back.
    EXPECT_EQ(modele.Racines(), (QStringList{"autres", "catal", "page_10"}));
    EXPECT_EQ(modele.Enfants("page_10").size(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FenetreChargement, RafraichissementPartielMontreSesEtapes)
{
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    chargeur.ChargerArbreInitial();
    cellule(1005, 100, "Texte", 3);
    Frm_DefilChargeObjet fenetre;
    suivreEtiquette(fenetre);
    fenetre.RefreshListeObjetPartiel(chargeur, tessera);
    EXPECT_FALSE(fenetre.isVisible());
    // The catalogue built again, the placed text, then the page 13 above the last page root.
    EXPECT_EQ(etiquettes,
              (QStringList{"Objets non référencés", "Page courante", "Vérification du contenu des pages"}));
    EXPECT_TRUE(modele.Contient("case_1005_Texte_3"));
    EXPECT_EQ(fenetre.ProgressCharge->maximum(), 1);
    EXPECT_EQ(fenetre.ProgressCharge->value(), 0);
    EXPECT_TRUE(messages.Messages.isEmpty());

    // A failure is shown and ends the refresh: the catalogue root stays out.
    sql("DROP TABLE Ligne");
    fenetre.RefreshListeObjetPartiel(chargeur, tessera);
    EXPECT_FALSE(fenetre.isVisible());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte,
              messageTableAbsente("Ligne", "SELECT NumPage FROM Ligne WHERE NumLigne = ?"));
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    EXPECT_FALSE(modele.Contient("catal"));
    EXPECT_TRUE(modele.Contient("page_13"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
