// The editor controls reached through their registry, with the real text, image and table controls on a
// project made by the project creation.
#include "cells/Tessera.h"
#include "cells/TexteTableau.h"
#include "cells/image/WebImage.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableau/ui/ControleTableauEditeur.h"
#include "cells/tableau/ui/WebTableauCtr.h"
#include "cells/texte/WebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/RegistreControles.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(RegistreControles, ParGenre)
{
    // Each test registers the kinds itself, so neither depends on the other having run first.
    RegistreControles::EnregistrerControlesLivres();
    QWidget panneau;
    EXPECT_TRUE(RegistreControles::EstEnregistre("Texte"));
    EXPECT_TRUE(RegistreControles::EstEnregistre("Image"));
    EXPECT_TRUE(RegistreControles::EstEnregistre("Tableau"));
    EXPECT_TRUE(RegistreControles::EstEnregistre("ConfigObjet"));
    EXPECT_TRUE(RegistreControles::EstEnregistre("Flash"));
    EXPECT_FALSE(RegistreControles::EstEnregistre("Inconnu"));
    // An unknown kind gives a null pointer, not an exception, so a caller must test the result
    // before using it.
    EXPECT_EQ(RegistreControles::Creer("Inconnu", &panneau), nullptr);
    // Kinds are matched with their capitals: "Texte" is registered, "texte" is not.
    EXPECT_EQ(RegistreControles::Creer("texte", &panneau), nullptr);
    auto controle = RegistreControles::Creer("Image", &panneau);
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle->Widget()->parent(), &panneau);
}

TEST(RegistreControles, ProtocoleDesControlesLivres)
{
    ProjetStudioDeTest projet;
    // The image has an empty name and the text a filled one: the first is refused by Valider
    // further down, the second accepted.
    projet.Con().Execute("INSERT INTO Image (numimage, nomimage, fichierimage, NumLienPage) VALUES (1, '', 'a.jpg', -1)");
    projet.Con().Execute("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (1, 'Accueil', -1)");
    RegistreControles::EnregistrerControlesLivres();
    QWidget panneau;

    // Declared before its control, and so still alive while the control holds its address: Objet()
    // gives back this very object, not a copy.
    WebImage image;
    image.Ouvrir(1, &projet.Con());
    auto controleImage = RegistreControles::Creer("Image", &panneau);
    controleImage->Initialize(&projet.Con(), -1, nullptr);
    controleImage->Ouvrir(&image, nullptr);
    EXPECT_EQ(controleImage->Objet(), &image);
    // Opening an object leaves the control unmodified; the mark then holds what SetModifie puts
    // there.
    EXPECT_EQ(controleImage->Modifie(), 0);
    controleImage->SetModifie(1);
    EXPECT_EQ(controleImage->Modifie(), 1);
    EXPECT_FALSE(controleImage->MustGen());
    EXPECT_FALSE(controleImage->AvecPositionner());
    EXPECT_FALSE(controleImage->ModifierTableau());
    EXPECT_EQ(controleImage->Valider(), -2); // no name

    WebTexte texte;
    texte.Ouvrir(1, &projet.Con());
    auto controleTexte = RegistreControles::Creer("Texte", &panneau);
    controleTexte->Initialize(&projet.Con(), -1, nullptr);
    controleTexte->Ouvrir(&texte, nullptr);
    EXPECT_EQ(controleTexte->Objet(), &texte);
    EXPECT_TRUE(controleTexte->AvecPositionner());
    EXPECT_EQ(controleTexte->Valider(true), 0);
    // The name is emptied on the object, so the control is opened again to take it in before it
    // validates.
    texte.NomTexte.clear();
    controleTexte->Ouvrir(&texte, nullptr);
    EXPECT_EQ(controleTexte->Valider(), -2);

    // The table editor takes the manager's cell, and writes its grid into the table before the
    // manager validates.
    WebTableau tableau;
    // This table is not read from the database: its connection, name and content are set by hand
    // before the control opens it.
    tableau.ConnexionTableau = &projet.Con();
    tableau.NomTableau = "Grille";
    tableau.SetTabHtml(TexteTableau::ContenuParDefaut());
    Tessera cellule;
    auto controleTableau = RegistreControles::Creer("Tableau", &panneau);
    ASSERT_NE(controleTableau, nullptr);
    controleTableau->Initialize(&projet.Con(), -1, &cellule);
    controleTableau->Ouvrir(&tableau, nullptr);
    EXPECT_EQ(controleTableau->Objet(), &tableau);
    // The cast is to a reference, so a control of another class throws and fails the test instead
    // of giving a null pointer to follow.
    EXPECT_EQ(dynamic_cast<ControleTableauEditeur&>(*controleTableau).Controle()->casecour, &cellule);
    // A step as well as a check: it comes before the content is compared and before Valider, in
    // the order the manager uses. The image control answers false to the same call.
    EXPECT_TRUE(controleTableau->ModifierTableau());
    // An untouched grid gives 3 and 3, a star for each of three columns, then eight line breaks,
    // one fewer than 3 × 3.
    EXPECT_EQ(tableau.TabHtml(), "3\r\n3\r\n<largeurcolonnes>* * * \r\n" + QString("\r\n").repeated(8));
    EXPECT_EQ(controleTableau->Valider(true), 0);
    // Here the name is emptied in the editor's own box, not on the table, and Valider refuses it
    // without a new Ouvrir, with the same -2 as the image and the text.
    dynamic_cast<ControleTableauEditeur&>(*controleTableau).Controle()->NomTableau->clear();
    EXPECT_EQ(controleTableau->Valider(), -2);
}

} // namespace
