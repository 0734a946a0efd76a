// The category manager window driven as a user drives it (offscreen), on a real project database.
#include "studio/pages/GenerateurBoutonsCategories.h"
#include "studio/ui/site/frmWebMenu.h"

#include "platform/db/Connexion.h"
#include "studio/pages/EditeurCategorie.h"
#include "tests/support/MessageRecorder.h"
#include "studio/pages/WebCategorie.h"
#include "studio/pages/WebMenu.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers in place of the category dialog: Ouvrir applies the prepared label and returns at once,
// so a click on CmdAjouter runs to its end without anyone typing.
class EditeurScripte : public EditeurCategorie
{
public:
    // The returned value means "cancelled": true makes the caller drop the category, false keeps
    // it. The label is changed only on the record passed in; storing it is left to the caller.
    bool Ouvrir(WebCategorie& categorie, bool, Connexion*) override
    {
        // An empty libelle leaves the label the category came with, which the cancelled add relies
        // on.
        if (!libelle.isEmpty())
            categorie.Libellecategorie = libelle;
        return annuler;
    }
    QString libelle;
    bool annuler = false;
};

// Member order matters: con is a reference taken from projet, and the window is declared after the
// menu it is given, so it is destroyed before it. A test first inserts its rows, then calls
// ouvrir, then uses liste, bouton or cliquer.
class frmWebMenuTest : public ::testing::Test
{
protected:
    // Clears what the project holds in both tables, so the expected lists and counts depend on the
    // test's own rows alone.
    void SetUp() override
    {
        con.Execute(QStringLiteral("DELETE FROM Categorie"));
        con.Execute(QStringLiteral("DELETE FROM Page"));
        menu.Ouvrir(&con, false);
    }

    // Inserts a category shown in the site menu: -1 is the database's True, read back as "True" by
    // Lignes. The position is separate from the number, so a test can store rows in another order
    // than they are shown.
    void categorie(int numero, const QString& libelle, int position, bool systeme = false)
    {
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, "
                                   "MenuSiteCategorie, ControleAccesCategorie, SystemCategorie) VALUES (?, ?, ?, -1, 0, ?)"),
                    {numero, libelle, position, systeme ? -1 : 0});
    }
    // The type is the label of the category the page belongs to. The page's number also serves as
    // its position, and ModifPage starts at 0 so that a later True proves the page was marked.
    void page(int numero, const QString& nom, const QString& type)
    {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage, AccesPage, ModifPage) "
                                   "VALUES (?, ?, ?, ?, 0, 0)"),
                    {numero, nom, type, numero});
    }
    // Call it after the inserts, because the list is expected to show them. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    void ouvrir()
    {
        fenetre.Preparer(menu);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        liste = fenetre.findChild<QListWidget*>(QStringLiteral("ListeType"));
        ASSERT_NE(liste, nullptr);
    }
    // The name must be the object name of a child of the window, as findChild gives null for an
    // unknown one and cliquer passes the result straight on.
    QAbstractButton* bouton(const char* nom) { return fenetre.findChild<QAbstractButton*>(QLatin1String(nom)); }
    void cliquer(const char* nom) { QTest::mouseClick(bouton(nom), Qt::LeftButton); }
    QStringList libelles() const
    {
        QStringList resultat;
        for (int i = 0; i < liste->count(); ++i)
            resultat << liste->item(i)->text();
        return resultat;
    }

    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();
    WebMenu menu;
    frmWebMenu fenetre;
    // Owned by the window and null until ouvrir has found it.
    QListWidget* liste = nullptr;
    ScopedMessageRecorder messages;
};

} // namespace

TEST_F(frmWebMenuTest, AddMoveUntickAndConfirm)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(2, QStringLiteral("Produits"), 2);
    categorie(9, QStringLiteral("Introduction"), 3, true);
    page(1, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));
    con.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, admingroupe) VALUES (3, -1)"));
    con.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, admingroupe) VALUES (4, 0)"));
    // Adds 1 only when called with the fixture's connection, so the final count of 1 checks both
    // the number of calls and their argument.
    struct GenerateurCompte : GenerateurBoutonsCategories {
        Connexion* attendue;
        int generations = 0;
        explicit GenerateurCompte(Connexion* attendue) : attendue(attendue) {}
        void Generer(Connexion* c) override { generations += c == attendue; }
    } generateur(&con);
    GenerateurBoutonsCategories::Portee boutons(generateur);
    EditeurScripte editeur;
    editeur.libelle = QStringLiteral("Services");
    EditeurCategorie::Portee scope(editeur);

    ouvrir();
    EXPECT_EQ(libelles(), (QStringList{QStringLiteral("Accueil"), QStringLiteral("Produits")}));
    cliquer("CmdAjouter");
    EXPECT_EQ(libelles(), (QStringList{QStringLiteral("Accueil"), QStringLiteral("Produits"), QStringLiteral("Services")}));
    // The added row becomes the current one, so the moves below act on Services without a click in
    // the list.
    EXPECT_EQ(liste->currentRow(), 2);
    // Services climbs from row 2 to 1, then to 0; the third click changes nothing and the Down
    // brings it back to row 1, between Accueil and Produits.
    cliquer("CmdUp");
    cliquer("CmdUp");
    cliquer("CmdUp"); // already first: nothing
    cliquer("CmdDown");
    EXPECT_EQ(libelles(), (QStringList{QStringLiteral("Accueil"), QStringLiteral("Services"), QStringLiteral("Produits")}));
    liste->item(2)->setCheckState(Qt::Unchecked);
    // Nothing is written before the confirmation.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT positioncategorie FROM Categorie WHERE NumCategorie = 2")),
              QStringList{QStringLiteral("2")});

    cliquer("CmdValider");
    EXPECT_TRUE(fenetre.Resultat());
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(generateur.generations, 1);
    // Services is numbered 10 because the system category already holds 9. Positions follow the
    // list order, so Produits goes from 2 to 3, and its unticked box gives False.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumCategorie, Libellecategorie, positioncategorie, MenuSiteCategorie "
                                           "FROM Categorie WHERE SystemCategorie = 0 ORDER BY positioncategorie")),
              (QStringList{QStringLiteral("1|Accueil|1|True"), QStringLiteral("10|Services|2|True"),
                           QStringLiteral("2|Produits|3|False")}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage FROM Page ORDER BY NomPage")),
              (QStringList{QStringLiteral("$Accueil"), QStringLiteral("$Produits"), QStringLiteral("$Services")}));
    // Only group 3, the one with admingroupe set, receives rows. It gets one for each of the four
    // categories, the system one and the unticked one included.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numGroupe, numCateg FROM GroupeCateg ORDER BY numCateg")),
              (QStringList{QStringLiteral("3|1"), QStringLiteral("3|2"), QStringLiteral("3|9"), QStringLiteral("3|10")}));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// Category 2 and both pages carry the label "Nouveau", so undoing the add by label instead of by
// the new category's number would take them away too.
TEST_F(frmWebMenuTest, CancelledAddLeavesTheOtherCategoriesAndTheirPages)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    categorie(2, QStringLiteral("Nouveau"), 2); // a category the user never renamed
    page(1, QStringLiteral("$Nouveau"), QStringLiteral("Nouveau"));
    page(2, QStringLiteral("Tarifs"), QStringLiteral("Nouveau"));
    EditeurScripte editeur;
    editeur.annuler = true;
    EditeurCategorie::Portee scope(editeur);

    ouvrir();
    cliquer("CmdAjouter");
    EXPECT_EQ(libelles(), (QStringList{QStringLiteral("Accueil"), QStringLiteral("Nouveau")}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NumCategorie FROM Categorie ORDER BY NumCategorie")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage FROM Page ORDER BY NumPage")),
              (QStringList{QStringLiteral("$Nouveau"), QStringLiteral("Tarifs")}));
}

TEST_F(frmWebMenuTest, CommandsWithoutASelectedRowAreRefused)
{
    categorie(1, QStringLiteral("Accueil"), 1);
    // The texts are compared letter for letter, including the mix of "le" and "la" from one
    // command to the next.
    const struct {
        const char* bouton;
        QString texte;
    } cas[] = {
        {"CmdModifier", QStringLiteral("Vous devez sélectionner une catégorie pour le modifier")},
        {"CmdSupprimer", QStringLiteral("Vous devez sélectionner une catégorie pour la supprimer")},
        {"CmdUp", QStringLiteral("Vous devez sélectionner une catégorie pour le déplacer")},
        {"CmdDown", QStringLiteral("Vous devez sélectionner une catégorie pour la déplacer")},
    };
    ouvrir();
    for (const auto& c : cas) {
        messages.Effacer();
        // Without a current row a button may be off, and a disabled button ignores clicks. It is
        // therefore forced on, so that the command's own check is what answers.
        liste->setCurrentItem(nullptr);
        bouton(c.bouton)->setEnabled(true);
        cliquer(c.bouton);
        // Stops here on a wrong count, since the next lines read entry 0.
        ASSERT_EQ(messages.Messages.size(), 1) << c.bouton;
        EXPECT_EQ(messages.Messages[0].texte, c.texte);
        EXPECT_EQ(messages.Messages[0].titre, "Attention");
        EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    }
}

TEST_F(frmWebMenuTest, AccueilIsNeverDeletedAndOtherCategoriesAreAfterTheQuestion)
{
    categorie(1, QStringLiteral("Produits"), 1);
    categorie(2, QStringLiteral("Accueil"), 2);
    page(1, QStringLiteral("$Produits"), QStringLiteral("Produits"));
    page(2, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));
    ouvrir();
    // The button starts off although the first row, Produits, can be deleted; it is expected on
    // only once the keyboard has come back to that row.
    EXPECT_FALSE(bouton("CmdSupprimer")->isEnabled());

    // Keyboard down to Accueil: the button goes off and the Delete key does nothing.
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Down);
    // An ASSERT, because the deletions tried next would otherwise aim at another category.
    ASSERT_EQ(liste->currentItem()->text(), "Accueil");
    EXPECT_FALSE(bouton("CmdSupprimer")->isEnabled());
    QTest::keyClick(liste, Qt::Key_Delete);
    EXPECT_TRUE(messages.Messages.isEmpty());
    // Even a button left on refuses it.
    bouton("CmdSupprimer")->setEnabled(true);
    // Unlike the Delete key, which stayed silent, the forced button gives a refusal, and no
    // question comes before it.
    cliquer("CmdSupprimer");
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("La rubrique Accueil ne peut pas être supprimée.")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Count(*) FROM Categorie")), QStringList{QStringLiteral("2")});

    // Back up to Produits: a No keeps it, a Yes deletes it with its pages.
    messages.Effacer();
    QTest::keyClick(liste, Qt::Key_Up);
    EXPECT_TRUE(bouton("CmdSupprimer")->isEnabled());
    // Answers are used in order: the Delete key takes the No and leaves both categories, then the
    // button takes the Yes. The two recorded messages show that both routes ask the question.
    messages.Reponses << vbNo << vbYes;
    QTest::keyClick(liste, Qt::Key_Delete);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Count(*) FROM Categorie")), QStringList{QStringLiteral("2")});
    cliquer("CmdSupprimer");
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[0].texte, "Êtes-vous sûr de vouloir supprimer cette catégorie ?\r\n"
                                          "Attention ! Cette action entraîne la suppression des pages associées");
    EXPECT_EQ(messages.Messages[0].titre, "Suppression d'une catégorie");
    EXPECT_EQ(messages.Messages[0].style, vbExclamation | vbYesNo);
    EXPECT_EQ(libelles(), QStringList{QStringLiteral("Accueil")});
    // $Produits went with its category. $Accueil was inserted with ModifPage at 0 and now reads
    // True, so a deletion also marks the remaining page as modified.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT NomPage, ModifPage FROM Page")), QStringList{QStringLiteral("$Accueil|True")});
}
