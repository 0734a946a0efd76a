// The data-forms wizard driven offscreen on a real new project holding a designed data table.
#include "studio/ui/site/frmAssistantFormsQuilletKit.h"

#include "metabase/ui/CadreDroitsTable.h"
#include "metabase/ui/frmType.h"
#include "platform/db/Connexion.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/pages/WebCategorie.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <functional>

namespace {

// Fixture whose single wizard window serves the successive openings of a test, so a tick or a list
// left over from one opening would show in the next. The `messages` recorder also keeps what it
// gathered during a test, so the sizes and indexes checked below are totals since the test began,
// not per opening.
class frmAssistantFormsQuilletKitTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        // The base prepares the project first; the inserts and the category below are written to
        // it.
        ProjetNeufDeTest::SetUp();
        // Grouping 4 is the one the tests open, and tables 3 and 6 belong to it through
        // NumGroupement. Table number 6 differs from its position 1 in the list, so the itemData
        // check can tell a number from an index.
        sql(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Boutique', 0)"));
        sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement, NumObjet) values (3, 'Clients', 4, 0)"));
        sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement, NumObjet) values (6, 'Commandes', 4, 0)"));
        // A second category beside "Accueil", which the new project already holds. It lands at
        // index 1 of the wizard's list, so a test has to select it, and pages made without a
        // selection go to "Accueil".
        WebCategorie rubrique;
        rubrique.Initialiser(&con(), false);
        rubrique.Libellecategorie = QStringLiteral("Catalogue");
        rubrique.Enregistrer();
    }

    // Opens the wizard on grouping `groupement`; `scenario` acts on it once shown and, unless it
    // closed it, the window is cancelled so that the test goes on.
    bool ouvrir(int32_t groupement, const std::function<void(frmAssistantFormsQuilletKit&)>& scenario)
    {
        // Registered before Ouvrir, which returns once the window is closed. The scenario is
        // copied into the handler, whose parameter hides the member of the same name.
        QuandFenetreModale<frmAssistantFormsQuilletKit>([scenario](frmAssistantFormsQuilletKit& fenetre) {
            scenario(fenetre);
            // An OK that the wizard refuses leaves the window shown, and Ouvrir would go on
            // waiting. This cancel also decides the result: ouvrir then answers false.
            if (fenetre.isVisible())
                fenetre.CommandAnnuler->click();
        });
        // Two connections go in: con(), which holds the tables and pages, and the one on which the
        // rights test writes its DroitTable rows.
        return fenetre.Ouvrir(groupement, &con(), creation.ConVezuzIde());
    }

    // Rows come back as "NomPage|TypePage", for example "Recherche sur Commandes|Catalogue", in
    // page number order. The two filters drop the pages the project has from the start, so a page
    // whose name begins with "$" or "Page " would not be seen here.
    QStringList pagesCreees()
    {
        return lignes(QStringLiteral("select NomPage, TypePage from Page where NomPage not like '$%' and "
                                     "NomPage not like 'Page %' order by numpage"));
    }

    // Built with the fixture, before SetUp inserts the tables and the category, so the wizard has
    // to read its lists in Ouvrir rather than in its constructor.
    frmAssistantFormsQuilletKit fenetre;
};

TEST_F(frmAssistantFormsQuilletKitTest, ShowsTheGroupingItsTablesAndCategoriesWithNothingTicked)
{
    // The expectations sit inside the handler; without this flag, a wizard that returned without
    // showing itself would pass with none of them run.
    bool vu = false;
    ouvrir(4, [&](frmAssistantFormsQuilletKit& f) {
        vu = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Assistant de création de formulaires"));
        EXPECT_EQ(f.nomgroupement->text(), QStringLiteral("Boutique"));
        // A failed ASSERT leaves just the lambda, and ouvrir still cancels the window. It protects
        // the read of item 1 below.
        ASSERT_EQ(f.ListCategs->count(), 2);
        EXPECT_EQ(f.ListCategs->currentText(), QStringLiteral("Clients"));
        // The item data carries the table number, here 6 for Commandes, while the text carries its
        // name.
        EXPECT_EQ(f.ListCategs->itemData(1).toInt(), 6);
        EXPECT_EQ(f.listrubrique->currentText(), QStringLiteral("Accueil"));
        EXPECT_EQ(f.listrubrique->itemText(1), QStringLiteral("Catalogue"));
        for (QCheckBox* boite : {f.frmSaisie, f.frmModif, f.frmRecherche, f.frmPagedetail})
            EXPECT_FALSE(boite->isChecked()) << boite->objectName().toStdString();
        EXPECT_EQ(f.frmPagedetail->text(), QStringLiteral("Formulaire \"Page de détails\" de données"));
        // The layout is audited inside the scenario, while the window is on screen with its real
        // texts.
        AuditDisposition audit(QStringLiteral("frmAssistantFormsQuilletKit"));
        audit.Verifier(&f);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    });
    EXPECT_TRUE(vu);
}

TEST_F(frmAssistantFormsQuilletKitTest, OkCreatesTheTickedFormsAndCancelNothing)
{
    // The cases run in order on one project and the pages add up: `pages` is the whole list
    // expected after the case, not what the case adds. "reopened" therefore repeats the two pages
    // of the case before it. `resultat` is what Ouvrir answers, true for an OK even when nothing
    // was made.
    const struct {
        const char* nom;
        std::function<void(frmAssistantFormsQuilletKit&)> scenario;
        bool resultat;
        QStringList pages;
    } cas[] = {
        {"cancel", [](frmAssistantFormsQuilletKit& f) {
             // Ticked before the cancel, to show that a tick creates nothing until OK.
             f.frmSaisie->setChecked(true);
             f.CommandAnnuler->click();
         },
         false, {}},
        {"nothing ticked", [](frmAssistantFormsQuilletKit& f) { f.CommandValider->click(); }, true, {}},
        {"search and details of Commandes", [](frmAssistantFormsQuilletKit& f) {
             // Index 1 in both lists, Commandes and Catalogue, so the expected names cannot come
             // from the defaults Clients and Accueil.
             f.ListCategs->setCurrentIndex(1);
             f.listrubrique->setCurrentIndex(1);
             f.frmRecherche->setChecked(true);
             f.frmPagedetail->setChecked(true);
             f.CommandValider->click();
         },
         true, {"Recherche sur Commandes|Catalogue", "Détails sur Commandes|Catalogue"}},
        // Each opening starts unticked: OK alone makes nothing more.
        {"reopened", [](frmAssistantFormsQuilletKit& f) { f.CommandValider->click(); }, true,
         {"Recherche sur Commandes|Catalogue", "Détails sur Commandes|Catalogue"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(ouvrir(4, c.scenario), c.resultat);
        EXPECT_FALSE(fenetre.isVisible());
        EXPECT_EQ(pagesCreees(), c.pages);
    }
    // The pages stay out of the menus: the wizard says where they are, once, when it made some.
    ASSERT_EQ(messages.Messages.size(), 1);
    // Plural wording, with the two pages in the order they were made; the singular form is checked
    // in the rights test. The no-break spaces inside the quotation marks are written as escapes
    // because they would look like plain spaces here.
    EXPECT_EQ(messages.Messages[0].texte,
              QStringLiteral("Les pages «\u00a0Recherche sur Commandes\u00a0», «\u00a0Détails sur Commandes\u00a0» ont été ajoutées à la "
                             "catégorie «\u00a0Catalogue\u00a0». Elles ne sont pas affichées dans les menus du site : vous les "
                             "trouverez dans l'arbre du site, sous leur catégorie.\nPour montrer une page dans le menu, "
                             "sélectionnez-la et cochez «\u00a0Affichée dans le menu\u00a0»."));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Assistant de création de formulaires"));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
}

TEST_F(frmAssistantFormsQuilletKitTest, ATickedFormWithoutATableIsRefused)
{
    // Read straight after the OK, since ouvrir then cancels the window. The refusal shows in this
    // flag; the false result comes from the cancel.
    bool ouverte = false;
    // Grouping 8 has no table.
    const bool resultat = ouvrir(8, [&](frmAssistantFormsQuilletKit& f) {
        EXPECT_EQ(f.nomgroupement->text(), QString());
        EXPECT_EQ(f.ListCategs->count(), 0);
        f.frmSaisie->setChecked(true);
        f.CommandValider->click();
        ouverte = f.isVisible();
    });
    EXPECT_TRUE(ouverte);
    EXPECT_FALSE(resultat);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Choisissez un module et une rubrique pour créer les formulaires."));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));
    EXPECT_TRUE(pagesCreees().isEmpty());
}

// A modification page lets any visitor change and delete the records of a table without rights:
// the wizard says so and offers the table's rights in the designer's table editor.
TEST_F(frmAssistantFormsQuilletKitTest, AModificationPageForATableWithoutRightsOffersItsRights)
{
    // Asked before the page's location is announced, and the answer decides whether the table
    // editor opens.
    const QString question = QStringLiteral(
        "La table «\u00a0Clients\u00a0» n'a aucun droit d'accès : sur le site, tout visiteur pourra modifier et supprimer ses "
        "enregistrements depuis la page de modification.\nVoulez-vous définir maintenant qui peut le faire ?");
    // Runs the wizard on Clients, the table selected by default, with the modification page
    // ticked, and tells whether the rights editor appeared. The caller queues the answer to the
    // question beforehand.
    const auto modification = [this](bool droitsAttendus) {
        bool droitsVus = false;
        ouvrir(4, [&](frmAssistantFormsQuilletKit& f) {
            f.frmModif->setChecked(true);
            // The editor is modal and opens during the OK click, so its handler has to be in place
            // before that click.
            if (droitsAttendus)
                QuandFenetreModale<frmType>([&](frmType& editeur) {
                    droitsVus = true;
                    EXPECT_EQ(editeur.nomtype->text(), QStringLiteral("Clients"));
                    // Clients has no rights yet, but the editor opens with rights management
                    // already ticked, so the users frame can be filled in at once.
                    EXPECT_TRUE(editeur.CheckGestAcces->isChecked());
                    EXPECT_TRUE(editeur.FrameUtilisateurs->isVisible());
                    EXPECT_TRUE(editeur.FrameUtilisateurs->isEnabled());
                    EXPECT_EQ(editeur.FrameUtilisateurs->NumTable(), 3);
                    // Cancelling stores no rights, so the next run on the same table gets the
                    // question again.
                    editeur.CmdAnnuler->click();
                });
            f.CommandValider->click();
        });
        return droitsVus;
    };

    // Singular form of the final message. The category is Accueil because the runs that use it
    // leave the category list at its default.
    const auto pageCreee = [](const QString& nom) -> QString {
        return QStringLiteral("La page «\u00a0") + nom + QStringLiteral(
            "\u00a0» a été ajoutée à la catégorie «\u00a0Accueil\u00a0». Elle n'est pas affichée dans les menus du site : vous la "
            "trouverez dans l'arbre du site, sous sa catégorie.\nPour montrer une page dans le menu, sélectionnez-la "
            "et cochez «\u00a0Affichée dans le menu\u00a0».");
    };

    // Oui: the table editor opens on the table, its rights shown; then the wizard says where the
    // page is.
    messages.Reponses << vbYes;
    EXPECT_TRUE(modification(true));
    // Two messages in a fixed order: the question, then the page's location.
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[0].texte, question);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Assistant de création de formulaires"));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    EXPECT_EQ(messages.Messages[0].boutons, vbYesNo);
    EXPECT_EQ(messages.Messages[1].texte, pageCreee(QStringLiteral("Modification de Clients")));
    EXPECT_EQ(pagesCreees(), QStringList{"Modification de Clients|Accueil"});

    // Non: the page is made all the same, nothing else opens.
    messages.Reponses << vbNo;
    EXPECT_FALSE(modification(false));
    // The four texts of both runs. The second page is named "Modification de Clients2" because the
    // first run already took the plain name.
    EXPECT_EQ(messages.Textes(), (QStringList{question, pageCreee(QStringLiteral("Modification de Clients")), question,
                                              pageCreee(QStringLiteral("Modification de Clients2"))}));
    EXPECT_EQ(pagesCreees().size(), 2);

    // A table with rights, or a wizard that makes no modification page: nothing is asked.
    creation.ConVezuzIde()->Execute(
        QStringLiteral("insert into DroitTable (NomTable, numGroupe, droits) values ('Table3', 1, '122')"));
    // The rights row names the table "Table3", its number behind "Table", and not "Clients". With
    // that row present no answer has to be queued.
    EXPECT_FALSE(modification(false));
    // Without rights again, so the silence of the next run is due to the form chosen and not to
    // the table.
    creation.ConVezuzIde()->Execute(QStringLiteral("delete from DroitTable"));
    ouvrir(4, [](frmAssistantFormsQuilletKit& f) {
        f.frmSaisie->setChecked(true);
        f.CommandValider->click();
    });
    // Still the two questions of the Oui and Non runs; the last two runs added none.
    EXPECT_EQ(messages.Textes().count(question), 2);
}

// A plain TEST, as the registry is asked for the name without a project or an open window.
TEST(frmAssistantFormsQuilletKitRegistre, IsDeclaredUnderItsName)
{
    EXPECT_TRUE(RegistreFenetres::Noms().contains(QStringLiteral("frmAssistantFormsQuilletKit")));
}

} // namespace
