// The category commands of the main window on a real new project, the properties dialog a fake:
// rows of Categorie, Page and GroupeCateg, refusals and questions with their exact texts, the
// user's rights read again and the tree rebuilt.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/WebCategorie.h"
#include "studio/project/OrvaneUser.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QTabBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The properties dialog: names the category as told, or is cancelled.
class EditeurCategorieNote final : public EditeurCategorie
{
public:
    QString Libelle;
    bool Annuler = false;
    // The return value means cancelled, not accepted: true comes back when Annuler is set, and
    // Modif is given the same value. A cancelled call leaves Libellecategorie as it was; otherwise
    // the label is replaced by Libelle, which stays set for the next call too.
    bool Ouvrir(WebCategorie& categorie, bool, Connexion*) override
    {
        if (!Annuler)
            categorie.Libellecategorie = Libelle;
        categorie.Modif = Annuler;
        return Annuler;
    }
};

class RubriquesTest : public FenetreArbreDeTest
{
protected:
    // Declared before portee, which is built from it: members are destroyed in reverse order, so
    // the fake outlives the scope that refers to it.
    EditeurCategorieNote editeur;
    EditeurCategorie::Portee portee{editeur};
};

TEST_F(RubriquesTest, AddingACategoryMakesItsHomePageAndTheAdministratorsRights)
{
    // Groups 1 and 2 are administrators and group 3 is not, so group 3 must be absent from the
    // rights read below.
    f.con->Execute(QStringLiteral("insert into Groupe (NumGroupe, AdminGroupe) values (1, True), (2, True), (3, False)"));
    // Group 1 already holds category 0, so adding the missing rights must not write that pair a
    // second time.
    f.con->Execute(QStringLiteral("insert into GroupeCateg (numGroupe, numCateg) values (1, 0)"));
    // The apostrophe is deliberate: pasted unescaped into an SQL literal, this label would end the
    // string early.
    editeur.Libelle = QStringLiteral("L'atelier");
    f.AjouterRubrique();
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(lignes(QStringLiteral("select NumCategorie, LibelleCategorie from Categorie order by NumCategorie")),
              (QStringList{"0|Accueil", "1|Autres pages", "2|L'atelier"}));
    // The home page's name is "$" followed by the label, while TypePage holds the label itself,
    // which is what ties the page to its category.
    EXPECT_EQ(lignes(QStringLiteral("select NomPage, TypePage, VisibleMenuPage, SpecifiquePage from Page where NumPage = 5")),
              QStringList{"$L'atelier|L'atelier|False|Standard"});
    // Two administrator groups, three categories: six rows, each once.
    EXPECT_EQ(lignes(QStringLiteral("select numGroupe, numCateg from GroupeCateg order by numGroupe, numCateg")),
              (QStringList{"1|0", "1|1", "1|2", "2|0", "2|1", "2|2"}));
    // Tree keys are built from the data: "ty" and the label for a category, "pa", the page number
    // and "$" for this home page.
    EXPECT_NE(f.NoeudParCle(QStringLiteral("tyL'atelier")), nullptr);
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa5$"))->text(0), QStringLiteral("L'atelier (Page d'accueil) *"));
    EXPECT_TRUE(utilisateur.VerifCateg(QStringLiteral("L'atelier")));
    EXPECT_FALSE(f.sauve);

    // A namesake is refused and leaves no row behind; a cancelled dialog neither.
    f.sauve = true;
    // Libelle is still "L'atelier", so this second call meets the row made by the first. The flag
    // was set to true just before, so that the check at the end can show neither the refusal nor
    // the cancelling marks the project as changed.
    f.AjouterRubrique();
    EXPECT_EQ(messages.Textes(), QStringList{"Impossible de modifier ! Menu déjà existant"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    editeur.Annuler = true;
    f.AjouterRubrique();
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Categorie")), QStringList{"3"});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where NomPage like '$L%'")), QStringList{"1"});
    EXPECT_TRUE(f.sauve);
}

TEST_F(RubriquesTest, DeletingACategoryAsksThenRemovesItsPagesAndRights)
{
    editeur.Libelle = QStringLiteral("Blog");
    f.AjouterRubrique();
    // Blog is the first category added after 0 and 1, so it has number 2. The right on it must go
    // with it, while the right on category 0 must survive.
    f.con->Execute(QStringLiteral("insert into GroupeCateg (numGroupe, numCateg) values (4, 2), (4, 0)"));
    // Every page starts unmarked, so the single value True read after the deletion proves that all
    // the remaining pages were marked by it.
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    choisir(QStringLiteral("tyBlog"));
    // The answer is queued before the command, since the question is asked and answered inside the
    // call.
    messages.Reponses << vbNo;
    f.SupprimerRubrique();
    // An assertion that stops the test, because the lines below index the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Êtes-vous sûr de vouloir supprimer cette catégorie ?\nAttention ! "
                                                         "Cette action entraîne la suppression des pages associées"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Suppression d'une catégorie"));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Categorie where LibelleCategorie = 'Blog'")), QStringList{"1"});

    messages.Reponses << vbYes;
    // Blog is not chosen again: the refused deletion has to leave it selected in the tree.
    f.SupprimerRubrique();
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Categorie where LibelleCategorie = 'Blog'")), QStringList{"0"});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where TypePage = 'Blog'")), QStringList{"0"});
    EXPECT_EQ(lignes(QStringLiteral("select numGroupe, numCateg from GroupeCateg")), QStringList{"4|0"});
    EXPECT_EQ(lignes(QStringLiteral("select distinct ModifPage from Page")), QStringList{"True"});
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("tyBlog")), nullptr);
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 0);
    EXPECT_FALSE(utilisateur.CollectionCateg->contains(QStringLiteral("Blog")));
}

TEST_F(RubriquesTest, RenamingACategoryMovesItsPagesAndTheTreeFollows)
{
    choisir(QStringLiteral("tyAccueil"));
    editeur.Libelle = QStringLiteral("Maison");
    f.ModifierRubrique();
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    // Pages refer to their category by label, so a rename has to rewrite TypePage on each of the
    // four pages of Accueil.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where TypePage = 'Maison'")), QStringList{"4"});
    EXPECT_NE(f.NoeudParCle(QStringLiteral("tyMaison")), nullptr);
    EXPECT_TRUE(utilisateur.CollectionCateg->contains(QStringLiteral("Maison")));

    // The category manager is for administrators only.
    utilisateur.Administrateur = false;
    f.modif_categ_Click();
    // No message came before this one, as checked after the rename, so the list holds the refusal
    // alone.
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier les catégories du site"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));
}

} // namespace
