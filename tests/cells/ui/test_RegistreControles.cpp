// The editor controls reached through their registry, with the real text and image controls on a
// project made by the project creation.
#include "cells/image/WebImage.h"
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
    RegistreControles::EnregistrerControlesLivres();
    QWidget panneau;
    EXPECT_TRUE(RegistreControles::EstEnregistre("Texte"));
    EXPECT_TRUE(RegistreControles::EstEnregistre("Image"));
    EXPECT_FALSE(RegistreControles::EstEnregistre("Flash"));
    EXPECT_EQ(RegistreControles::Creer("Flash", &panneau), nullptr);
    EXPECT_EQ(RegistreControles::Creer("texte", &panneau), nullptr);
    auto controle = RegistreControles::Creer("Image", &panneau);
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle->Widget()->parent(), &panneau);
}

TEST(RegistreControles, ProtocoleDesControlesLivres)
{
    ProjetStudioDeTest projet;
    projet.Con().Execute("INSERT INTO Image (numimage, nomimage, fichierimage, NumLienPage) VALUES (1, '', 'a.jpg', -1)");
    projet.Con().Execute("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (1, 'Accueil', -1)");
    RegistreControles::EnregistrerControlesLivres();
    QWidget panneau;

    WebImage image;
    image.Ouvrir(1, &projet.Con());
    auto controleImage = RegistreControles::Creer("Image", &panneau);
    controleImage->Initialize(&projet.Con(), -1, nullptr);
    controleImage->Ouvrir(&image, nullptr);
    EXPECT_EQ(controleImage->Objet(), &image);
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
    texte.NomTexte.clear();
    controleTexte->Ouvrir(&texte, nullptr);
    EXPECT_EQ(controleTexte->Valider(), -2);
}

} // namespace
