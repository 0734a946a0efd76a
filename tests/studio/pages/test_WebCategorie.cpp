// The category record on a real project database: creation, saving (label uniqueness, pages and
// home page following a new label, button pictures) and deletion with its pages.
#include "studio/pages/WebCategorie.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Connexion.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/WebMenu.h"
#include "tests/studio/pages/RubriquesDeTest.h"
#include "tests/support/Fichiers.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The properties dialog, scripted: renames the record (when asked) and confirms or cancels.
class EditeurScripte : public EditeurCategorie
{
public:
    // Returns true when the dialog is cancelled, not when it is confirmed. Initialiser turns that
    // true into -1.
    bool Ouvrir(WebCategorie& categorie, bool modification, Connexion*) override
    {
        // Kept so that a test can check whether the record was opened as a creation or as a
        // modification.
        modifications << modification;
        // An empty libelle leaves the label that the record already has.
        if (!libelle.isEmpty())
            categorie.Libellecategorie = libelle;
        return annuler;
    }
    QString libelle;
    bool annuler = false;
    QList<bool> modifications;
};

// The base class supplies the project, its connection con and the helpers that insert categories
// and pages.
class WebCategorieTest : public RubriquesDeTest
{
protected:
    QString donnees(const QString& nom) const { return projet.filePath(QStringLiteral("donnees/") + nom); }
};

} // namespace

// The number follows the highest one, 7, and gives 8. The position is 6, one after the 5 of
// Nouveau, so the 9 of Autres pages does not count. Nouveau is taken, so the label becomes
// Nouveau_2.
TEST_F(WebCategorieTest, CreationTakesHighestNumberAndPositionAndAFreeLabel)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(2, QStringLiteral("Nouveau"), 5); // a category never renamed
    categorie(7, QStringLiteral("Autres pages"), 9);

    WebCategorie cat;
    // With false no dialog is involved, and the return value is the number of the row just
    // inserted.
    EXPECT_EQ(cat.Initialiser(&con, false), 8);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumCategorie, Libellecategorie, positioncategorie, urltarget, "
                                           "MenuSiteCategorie, numobjet, CouleurFondAccesCategorie FROM Categorie "
                                           "WHERE NumCategorie = 8")),
              QStringList{QStringLiteral("8|Nouveau_2|6|False|True|-1|16777215")});

    // An empty table starts at 1.
    con.Execute(QStringLiteral("DELETE FROM Categorie"));
    WebCategorie premiere;
    EXPECT_EQ(premiere.Initialiser(&con, false), 1);
    EXPECT_EQ(premiere.positioncategorie, 1);
    EXPECT_EQ(premiere.Libellecategorie, "Nouveau");
}

// The existing category Nouveau and its pages are the trap: pages are tied to a category by label,
// so a new row sharing that label would take them along when it is removed.
TEST_F(WebCategorieTest, CancelledCreationRemovesOnlyTheNewRow)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(2, QStringLiteral("Nouveau"), 2);
    page(1, QStringLiteral("$Nouveau"), QStringLiteral("Nouveau"));
    page(2, QStringLiteral("Tarifs"), QStringLiteral("Nouveau"));

    EditeurScripte editeur;
    editeur.annuler = true;
    // While this object lives, the scripted editor answers in place of the real dialog.
    EditeurCategorie::Portee scope(editeur);
    WebCategorie cat;
    // -1 reports the cancellation, but the inserted row is still there until AnnulerCreation or
    // Supprimer removes it.
    EXPECT_EQ(cat.Initialiser(&con, true), -1);
    // Opened once, with modification false because the record is being created.
    EXPECT_EQ(editeur.modifications, QList<bool>{false});
    EXPECT_EQ(cat.Enregistrer(), ""); // a cancelled dialog writes nothing
    cat.AnnulerCreation();

    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumCategorie, Libellecategorie FROM Categorie ORDER BY NumCategorie")),
              (QStringList{QStringLiteral("1|Accueil"), QStringLiteral("2|Nouveau")}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumPage FROM Page ORDER BY NumPage")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    // Deleting the cancelled record instead touches no page either: its label is its own.
    WebCategorie autre;
    EXPECT_EQ(autre.Initialiser(&con, true), -1);
    // An empty string means success: Enregistrer and Supprimer return the refusal message
    // otherwise.
    EXPECT_EQ(autre.Supprimer(), "");
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumPage FROM Page ORDER BY NumPage")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// Renaming has to change TypePage on each page of the category and NomPage on its home page, here
// from $Produits to $L'atelier. The apostrophe also has to pass through those updates intact.
TEST_F(WebCategorieTest, RenamingMovesPagesAndHomePageSoNoSecondHomePageAppears)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(4, QStringLiteral("Produits"), 2);
    page(1, QStringLiteral("$Produits"), QStringLiteral("Produits"));
    page(2, QStringLiteral("Tarifs"), QStringLiteral("Produits"));
    page(3, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));

    WebCategorie cat;
    cat.Ouvrir(4, &con, false);
    cat.Libellecategorie = QStringLiteral("L'atelier");
    EXPECT_EQ(cat.Enregistrer(), "");
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumPage, NomPage, TypePage FROM Page ORDER BY NumPage")),
              (QStringList{QStringLiteral("1|$L'atelier|L'atelier"), QStringLiteral("2|Tarifs|L'atelier"),
                           QStringLiteral("3|$Accueil|Accueil")}));
    // The save also sets ExportBouton on the category row.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Libellecategorie, ExportBouton FROM Categorie WHERE NumCategorie = 4")),
              QStringList{QStringLiteral("L'atelier|True")});

    // Confirming the menu afterwards finds the home page under the new label.
    WebMenu menu;
    menu.Ouvrir(&con, false);
    // If the home page still had its old name, this save would not find one for the new label and
    // would add a fourth page.
    menu.Enregistrer(QStringLiteral("L'atelier"), 2, true);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Count(*) FROM Page")), QStringList{QStringLiteral("3")});
}

TEST_F(WebCategorieTest, ALabelOfAnotherCategoryIsRefusedAndNothingIsWritten)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(4, QStringLiteral("Produits"), 2);
    page(1, QStringLiteral("$Produits"), QStringLiteral("Produits"));

    WebCategorie cat;
    cat.Ouvrir(4, &con, false);
    cat.Libellecategorie = QStringLiteral("Accueil");
    // A second change, harmless in itself, shows that the refusal stops the whole save: the
    // position must stay 2 as well.
    cat.positioncategorie = 9;
    EXPECT_EQ(cat.Enregistrer(), "Impossible de modifier ! Menu déjà existant");
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Libellecategorie, positioncategorie FROM Categorie WHERE NumCategorie = 4")),
              QStringList{QStringLiteral("Produits|2")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, TypePage FROM Page")), QStringList{QStringLiteral("$Produits|Produits")});
}

// The refusal holds through the record and through WebMenu, and it leaves both the row and its
// home page in place.
TEST_F(WebCategorieTest, TheHomeCategoryCannotBeDeleted)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    page(1, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));

    WebCategorie cat;
    cat.Ouvrir(1, &con, false);
    EXPECT_EQ(cat.Supprimer(), "La rubrique Accueil ne peut pas être supprimée.");
    WebMenu menu;
    menu.Ouvrir(&con, false);
    EXPECT_EQ(menu.SupprimerMenu(QStringLiteral("Accueil")), "La rubrique Accueil ne peut pas être supprimée.");
    // A label changed in memory does not open a way round.
    cat.Libellecategorie = QStringLiteral("Autre");
    // The record now says Autre, so the check cannot rest on the label held in memory.
    EXPECT_EQ(cat.Supprimer(), "La rubrique Accueil ne peut pas être supprimée.");

    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Libellecategorie FROM Categorie")), QStringList{QStringLiteral("Accueil")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage FROM Page")), QStringList{QStringLiteral("$Accueil")});
}

// Category 4 goes with its two pages and both of its button files, while category 1 keeps its row,
// its page and its picture.
TEST_F(WebCategorieTest, DeletionRemovesRowPagesAndButtonPicturesOnlyOfItsOwn)
{
    // Replaces the site row so that TypBouton has a known value before the deletion.
    con.Execute(QStringLiteral("DELETE FROM Site"));
    con.Execute(QStringLiteral("INSERT INTO Site (NumSite, TypBouton) VALUES (1, ?)"),
                {QStringLiteral("\\modeles\\Rectangles\\rect01.png")});
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(4, QStringLiteral("L'atelier"), 2);
    page(1, QStringLiteral("$L'atelier"), QStringLiteral("L'atelier"));
    page(2, QStringLiteral("Tarifs"), QStringLiteral("L'atelier"));
    page(3, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));
    con.Execute(QStringLiteral("UPDATE Categorie SET AutreBoutonCategorie = 'categ_4.gif', "
                               "AutreBoutonCategorieSel = 'categ_4_sel.gif' WHERE NumCategorie = 4"));
    EcrireOctets(donnees(QStringLiteral("categ_4.gif")), "GIF");
    EcrireOctets(donnees(QStringLiteral("categ_4_sel.gif")), "GIF");
    // Named after another category number; it must survive the deletion of category 4.
    EcrireOctets(donnees(QStringLiteral("categ_1.gif")), "GIF");

    WebCategorie cat;
    cat.Ouvrir(4, &con, false);
    EXPECT_EQ(cat.Supprimer(), "");
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Libellecategorie FROM Categorie")), QStringList{QStringLiteral("Accueil")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage FROM Page")), QStringList{QStringLiteral("$Accueil")});
    EXPECT_FALSE(QFile::exists(donnees(QStringLiteral("categ_4.gif"))));
    EXPECT_FALSE(QFile::exists(donnees(QStringLiteral("categ_4_sel.gif"))));
    EXPECT_TRUE(QFile::exists(donnees(QStringLiteral("categ_1.gif"))));
}

// The chosen files are copied under names built from the category number, with the extension of
// the source: bouton.gif becomes categ_7.gif and haut.png becomes imghm_7.png.
TEST_F(WebCategorieTest, SavingCopiesChosenPicturesIntoDonnees)
{
    categorie(7, QStringLiteral("Produits"), 1);
    QTemporaryDir ailleurs;
    const QString bouton = ailleurs.filePath(QStringLiteral("bouton.gif"));
    const QString haut = ailleurs.filePath(QStringLiteral("haut.png"));
    EcrireOctets(bouton, "BOUTON");
    EcrireOctets(haut, "HAUT");

    WebCategorie cat;
    cat.Ouvrir(7, &con, false);
    cat.AutreBoutonCategorie = bouton;
    // This file is never created, so the save meets a path that leads nowhere.
    cat.AutreBoutonCategorieSel = ailleurs.filePath(QStringLiteral("absent.gif"));
    cat.imghautmenu = haut;
    EXPECT_EQ(cat.Enregistrer(), "");
    EXPECT_EQ(cat.AutreBoutonCategorie, "categ_7.gif");
    EXPECT_EQ(cat.AutreBoutonCategorieSel, ""); // a missing file clears the picture
    // The record keeps the chosen path for this picture, unlike the button field, while the row
    // below receives imghm_7.png.
    EXPECT_EQ(cat.imghautmenu, haut);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT AutreBoutonCategorie, AutreBoutonCategorieSel, imghautmenu "
                                           "FROM Categorie WHERE NumCategorie = 7")),
              QStringList{QStringLiteral("categ_7.gif||imghm_7.png")});
    // categ_7_sel.gif exists although its column is empty: it holds the bytes of the plain button.
    for (const char* nom : {"categ_7.gif", "categ_7_sel.gif", "imghm_7.png"}) {
        QFile f(donnees(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
        // The first letter tells the top picture, imghm, from the two button files.
        EXPECT_EQ(f.readAll(), QByteArray(nom[0] == 'i' ? "HAUT" : "BOUTON")) << nom;
    }
}

// The files the save writes into donnees keep what the last project save had there, or are marked
// new: a project left without saving finds the pictures its rows name.
TEST_F(WebCategorieTest, PicturesTheSaveReplacesComeBackWhenTheProjectIsLeftUnsaved)
{
    categorie(7, QStringLiteral("Produits"), 1);
    // These bytes stand for the state at the last project save; the same names are about to be
    // written again.
    EcrireOctets(donnees(QStringLiteral("categ_7.gif")), "SAUVE");
    EcrireOctets(donnees(QStringLiteral("categ_7_sel.gif")), "SAUVE SEL");
    con.Execute(QStringLiteral("UPDATE Categorie SET AutreBoutonCategorie = 'categ_7.gif', "
                               "AutreBoutonCategorieSel = 'categ_7_sel.gif' WHERE NumCategorie = 7"));
    QTemporaryDir ailleurs;
    const QString bouton = ailleurs.filePath(QStringLiteral("bouton.gif"));
    const QString haut = ailleurs.filePath(QStringLiteral("haut.png"));
    EcrireOctets(bouton, "BOUTON");
    EcrireOctets(haut, "HAUT");

    WebCategorie cat;
    cat.Ouvrir(7, &con, false);
    cat.AutreBoutonCategorie = bouton;
    cat.imghautmenu = haut;
    EXPECT_EQ(cat.Enregistrer(), "");
    // The file that already existed has its old bytes kept under copie_, while the one the save
    // creates gets a new_ marker.
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("categ_7.gif"))), "BOUTON");
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("temp/copie_categ_7.gif"))), "SAUVE");
    EXPECT_TRUE(QFile::exists(donnees(QStringLiteral("temp/new_imghm_7.png"))));

    // Puts the copie_ contents back and removes the files marked new_, as leaving the project
    // unsaved must do.
    ASSERT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("categ_7.gif"))), "SAUVE");
    // No selected picture was chosen in this test, yet its saved file must also be intact after
    // the restore.
    EXPECT_EQ(OctetsDe(donnees(QStringLiteral("categ_7_sel.gif"))), "SAUVE SEL");
    EXPECT_FALSE(QFile::exists(donnees(QStringLiteral("imghm_7.png"))));
}
