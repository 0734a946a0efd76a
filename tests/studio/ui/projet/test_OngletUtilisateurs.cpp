// The "Utilisateurs" tab of the options dialog, clicked through on a real project: from no group
// to the administrators' group, then groups, users and rights, with the rules that keep an
// administrator.
#include "studio/ui/projet/OngletUtilisateurs.h"

#include "studio/ui/projet/frmCreerUser.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// Clicks through the users tab on a real project database. SetUp adds two categories, shows the
// tab and prepares it; the tests then find controls by object name and send them mouse clicks. The
// tree is the centre of it: the node selected there decides what the add and delete buttons act on
// and which panel shows. Replies to questions and prompts are queued in the recorder before the
// click that needs them, and a counter follows the changes the tab reports.
class OngletUtilisateursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Inserted before the tab is prepared, so that the rights panel has categories to list.
        projet.Con().Execute(QStringLiteral(
            "INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (0, 'Accueil'), (1, 'Produits')"));
        onglet.resize(700, 400);
        onglet.show();
        // Mouse clicks need a window that is really on screen. A failure here also keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&onglet));
        onglet.Preparer();
        onglet.Selectionner();
    }

    // The plain QWidget is enough to ask about visibility; reading a text or a check state needs
    // the real type as T.
    template<typename T = QWidget>
    T* controle(const char* nom)
    {
        return onglet.findChild<T*>(QString::fromLatin1(nom));
    }
    void cliquer(const char* nom) { QTest::mouseClick(controle<QAbstractButton>(nom), Qt::LeftButton); }

    QTreeWidget* arbre() { return controle<QTreeWidget>("TreeView1"); }
    // The tree as keys and texts, depth shown by indent.
    QStringList noeuds()
    {
        QStringList liste;
        // The iterator visits a parent before its children and includes collapsed branches, so the
        // result does not depend on what is unfolded.
        for (QTreeWidgetItemIterator it(arbre()); *it; ++it) {
            int profondeur = 0;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                ++profondeur;
            // Two spaces per level, then the key kept in UserRole, then the text: a user under a
            // group is at depth 2 and reads "    us1 Admin".
            liste << QString(profondeur * 2, QLatin1Char(' ')) + (*it)->data(0, Qt::UserRole).toString() + QLatin1Char(' ')
                         + (*it)->text(0);
        }
        return liste;
    }
    void cliquerNoeud(const QString& cle)
    {
        // An item under a collapsed parent has no rectangle on screen, so the click would miss it.
        arbre()->expandAll();
        for (QTreeWidgetItemIterator it(arbre()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == cle) {
                // visualItemRect is in viewport coordinates, so the click goes to the viewport and
                // not to the tree widget.
                QTest::mouseClick(arbre()->viewport(), Qt::LeftButton, {}, arbre()->visualItemRect(*it).center());
                return;
            }
        // Reached when no node has the key, since the loop returns as soon as it has clicked.
        ADD_FAILURE() << "no node " << cle.toStdString();
    }
    QStringList categories()
    {
        QStringList liste;
        auto* list = controle<QTreeWidget>("ListDetail");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            liste << list->topLevelItem(i)->text(0);
        return liste;
    }

    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
    int modifications = 0;
    // Declared last because it is built from the project's connection and reports to the counter;
    // it is also destroyed first, while both still exist.
    OngletUtilisateurs onglet{nullptr, projet.Con(), [this] { ++modifications; }};
};

TEST_F(OngletUtilisateursTest, WithoutGroupsOnlyTheCreationOfTheAdministratorsIsOffered)
{
    EXPECT_TRUE(controle("Framecreer")->isVisible());
    EXPECT_TRUE(controle("cmdgerer")->isVisible());
    EXPECT_FALSE(arbre()->isEnabled());
    EXPECT_FALSE(controle("CmdAjoute")->isVisible());

    // One reply is queued, for the first click. It cancels the creation, so the tree and the
    // counter stay as they were.
    messages.Reponses << vbCancel;
    cliquer("cmdgerer");
    EXPECT_EQ(noeuds(), QStringList{"racine Gestion des groupes"});
    EXPECT_EQ(modifications, 0);

    // No reply is queued this time and the creation goes ahead.
    cliquer("cmdgerer");
    EXPECT_EQ(noeuds(), (QStringList{"racine Gestion des groupes", "  gr1 Administrateur", "    us1 Admin"}));
    // The group and its first user count as a single change.
    EXPECT_EQ(modifications, 1);
    EXPECT_FALSE(controle("Framecreer")->isVisible());
    EXPECT_TRUE(arbre()->isEnabled());
    EXPECT_TRUE(controle("CmdAjoute")->isVisible());

    // The group: every category, the administrators' box that cannot be cleared.
    cliquerNoeud(QStringLiteral("gr1"));
    EXPECT_TRUE(controle("FrameCateg")->isVisible());
    EXPECT_EQ(categories(), (QStringList{"Accueil", "Produits"}));
    EXPECT_TRUE(controle<QCheckBox>("CheckAdmin")->isChecked());
    messages.Effacer();
    // The click would clear the box; the tab refuses and it is found checked again, with the
    // reason in a message.
    cliquer("CheckAdmin");
    EXPECT_TRUE(controle<QCheckBox>("CheckAdmin")->isChecked());
    EXPECT_EQ(messages.Textes(), QStringList{"Impossible de modifier ce groupe (seul groupe administrateur) !"});

    // The user: its name, and the last administrator is kept.
    cliquerNoeud(QStringLiteral("us1"));
    EXPECT_TRUE(controle("FrameUser")->isVisible());
    EXPECT_FALSE(controle("FrameCateg")->isVisible());
    EXPECT_EQ(controle<QLabel>("NomUtilisateur")->text(), QStringLiteral("Admin"));
    messages.Effacer();
    cliquer("CmdSupp");
    EXPECT_EQ(messages.Textes(), QStringList{"Impossible de supprimer cet utilisateur (seul administrateur) !"});
    // Still the root, the group and its user.
    EXPECT_EQ(noeuds().size(), 3);
}

TEST_F(OngletUtilisateursTest, GroupsAndUsersAreAddedAndDeletedFromTheTree)
{
    cliquer("cmdgerer");
    // The add button depends on the selected node: on the root it adds a group, on a group it adds
    // a user.
    cliquerNoeud(QStringLiteral("racine"));
    // Queued as the answer to the prompt for the group's name.
    messages.Saisies << QStringLiteral("Rédaction");
    cliquer("CmdAjoute");
    cliquerNoeud(QStringLiteral("gr2"));
    // A new group starts with the category Accueil alone, whereas the administrators have both.
    EXPECT_EQ(categories(), QStringList{"Accueil"});
    EXPECT_FALSE(controle<QCheckBox>("CheckAdmin")->isChecked());

    // Set before the click, which stays inside the user dialog until that closes.
    QuandFenetreModale<frmCreerUser>([](frmCreerUser& d) {
        // The password goes into two boxes and must match. The name is compared as std::string so
        // that the characters are compared, not the pointers.
        for (const char* nom : {"NomUser", "PasseUser", "PasseVerif"})
            QTest::keyClicks(d.findChild<QLineEdit*>(QString::fromLatin1(nom)), nom == std::string("NomUser") ? "Lea" : "pw");
        QTest::mouseClick(d.findChild<QAbstractButton*>(QStringLiteral("CmdValider")), Qt::LeftButton);
    });
    // gr2 is still the selected node, so this adds a user to it, not a group.
    cliquer("CmdAjoute");
    EXPECT_EQ(noeuds(), (QStringList{"racine Gestion des groupes", "  gr1 Administrateur", "    us1 Admin",
                                     "  gr2 Rédaction", "    us2 Lea"}));
    EXPECT_FALSE(controle("FrameCateg")->isVisible());

    // A user of an ordinary group goes without a question.
    messages.Effacer();
    cliquerNoeud(QStringLiteral("us2"));
    cliquer("CmdSupp");
    EXPECT_TRUE(messages.Messages.isEmpty());
    // Four nodes remain: the root, gr1 with us1, and gr2.
    EXPECT_EQ(noeuds().size(), 4);

    // The group goes after the question, then the administrators' group, last of all.
    messages.Reponses << vbYes;
    cliquerNoeud(QStringLiteral("gr2"));
    cliquer("CmdSupp");
    messages.Reponses << vbYes;
    // The administrators' group can go once no other group is left, even though its last user
    // cannot be deleted alone.
    cliquerNoeud(QStringLiteral("gr1"));
    cliquer("CmdSupp");
    EXPECT_EQ(noeuds(), QStringList{"racine Gestion des groupes"});
    EXPECT_TRUE(controle("Framecreer")->isVisible());
    // Deleting the group removed its user from the table as well, not just from the tree.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Utilisateur")), QStringList{"0"});
    // Six changes: the administrators created, a group added, a user added, then the user and the
    // two groups deleted.
    EXPECT_EQ(modifications, 6);
}

} // namespace
