// The line editor's commands on a real new project: insert, edit, copy, remove and move a cell,
// the advanced-table edit and the line save, checked in the Case rows, the page flag, the saved
// flag and the exact messages.
#include "tests/studio/ui/principal/EditeurLigneDeTest.h"

#include "studio/generation/RegenerationSite.h"
#include "studio/ui/principal/EditeurTableauAvance.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Stands in for the advanced-table editor. It notes each object number it is asked to open and
// reports a fixed size, so a test can tell whether the editor was used and whether its size
// reached the TailleObj column of Case.
class EditeurTableauFaux : public EditeurTableauAvance
{
public:
    void Ouvrir(int32_t num, Connexion&) override { Ouverts << num; }
    int32_t TailleObjet() override { return 4321; }
    QList<int32_t> Ouverts;
};

} // namespace

// One line goes through the outcomes of an insertion in turn: accepted, refused at four cells,
// refused for the user's rights, then ignored without a selection. The steps build on each other:
// the cell accepted first is what fills the line for the second click.
TEST_F(EditeurLigneTest, InsertAsksTheDialogUnlessRefused)
{
    QList<QVariantList> appels;
    int32_t nouvelle = -1;
    f.ChoixInsertObjet = [&](int32_t numlig, Connexion* con, Connexion* conweb, int32_t typepag, int32_t nump) {
        appels << QVariantList{numlig, con == f.con.get(), conweb == f.ConVezuzIde.get(), typepag, nump};
        return nouvelle;
    };
    // Three cells of 25% take up 75%, so the line has room for a fourth in both count and width.
    for (int i = 0; i < 3; ++i)
        cellule(QStringLiteral("Texte"), texte(QStringLiteral("T%1").arg(i)), 25);
    ouvrir();

    // Three cells: the dialog is asked; the new cell shows, the page is flagged.
    const int32_t t = texte(QStringLiteral("Nouveau"));
    // The callback plays the dialog's part: it writes the Case row itself and returns its number.
    // The form then has to find that row and draw it.
    f.ChoixInsertObjet = [&](int32_t numlig, Connexion* con, Connexion* conweb, int32_t typepag, int32_t nump) {
        appels << QVariantList{numlig, con == f.con.get(), conweb == f.ConVezuzIde.get(), typepag, nump};
        return cellule(QStringLiteral("Texte"), t, 25);
    };
    f.CommandNouveau->click();
    // This has to be an ASSERT, because appels[0] is read next and would be out of range on an
    // empty list.
    ASSERT_EQ(appels.size(), 1);
    EXPECT_EQ(appels[0], (QVariantList{ligne, true, true, -1, 3}));
    EXPECT_EQ(f.Geometrie().nbObj, 4);
    EXPECT_EQ(canevas().pivobj(4).bulle, QStringLiteral("(Texte) Nouveau (25%)"));
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
    // The timeout is checked here and again after the refusal on rights, so code that changes it
    // on either path must put it back to 30 before returning.
    EXPECT_EQ(f.con->CommandTimeout, 30);
    EXPECT_TRUE(f.tmrcursor.isActive());

    // Four cells: the line is redrawn and the insertion refused.
    f.CommandNouveau->click();
    // The count stays at 1: the limit of four is checked before the dialog is asked.
    EXPECT_EQ(appels.size(), 1);
    EXPECT_EQ(messages.Textes(), QStringList{"Vous ne pouvez insérer plus de 4 objets par ligne !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Avertissement"));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);

    // A user not allowed in the page's category.
    messages.Effacer();
    OrvaneUser autre;
    // The line still holds four cells at this point, yet only the message about rights is
    // expected. The rights check therefore has to come before the limit of four.
    autre.CollectionCateg = QStringList{QStringLiteral("Ailleurs")};
    f.DefinirUtilisateur(&autre);
    f.InsererObjet();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour ajouter une ligne dans cette page !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));
    EXPECT_EQ(appels.size(), 1);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // No tree selection: nothing at all.
    messages.Effacer();
    // The user without rights is still in place, so the silence expected below also shows that the
    // missing selection is tested before the rights.
    f.NodeSel = nullptr;
    f.InsererObjet();
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// With a page selected instead of a line, the insertion needs a line of its own. The dialog
// answers -1 for a cancel, and the rows of Ligne must then be the same as before the command.
TEST_F(EditeurLigneTest, InsertOnAPageMakesALineAndDeletesItWhenCancelled)
{
    int appels = 0;
    f.ChoixInsertObjet = [&](int32_t, Connexion*, Connexion*, int32_t, int32_t) {
        ++appels;
        return -1;
    };
    const QStringList avant = lignes(QStringLiteral("select NumLigne from Ligne where NumPage = 3"));
    choisir(QStringLiteral("pa3"));
    f.InsererObjet();
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(lignes(QStringLiteral("select NumLigne from Ligne where NumPage = 3")), avant);
    // The tree must not keep a node for the temporary line either. The key tried is the number
    // after that of the existing line.
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("li%1").arg(ligne + 1)), nullptr);
    EXPECT_FALSE(f.Frame2->isEnabled());
    EXPECT_TRUE(messages.Messages.isEmpty());

    // With a line open, cancelling changes nothing.
    ouvrir();
    // The flag is set to true first, so that a cancelled insertion which wrongly cleared it would
    // show up below.
    f.sauve = true;
    f.InsererObjet();
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(lignes(QStringLiteral("select NumLigne from Ligne where NumPage = 3")), avant);
    EXPECT_TRUE(f.sauve);
}

TEST_F(EditeurLigneTest, EditOpensTheSelectedCellAndFlagsThePageWhenChanged)
{
    GestionnaireFaux gestionnaire;
    // Declared after the fake, so it is destroyed first and the fake outlives its installation.
    // Keep this order.
    GestionnaireObjets::Portee portee(gestionnaire);
    const int32_t numcase = cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    ouvrir();

    // The handler is called directly because click() does nothing on a disabled button, and this
    // case must reach the message whatever the button's state.
    f.CommandModifier_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Veuillez sélectionner un objet."});
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    EXPECT_TRUE(f.CommandModifier->isEnabled());
    EXPECT_TRUE(gestionnaire.Appels.isEmpty());

    cliquer(1);
    // Setting Modifie on the cell plays a user who changed something in the object's editor. It is
    // what leads to the page flag and the unsaved state checked below.
    gestionnaire.Utilisateur = [](Tessera& c) { c.Modifie = true; };
    f.CommandModifier->click();
    EXPECT_EQ(gestionnaire.Appels, QStringList{QStringLiteral("case=%1 type=-1 page=3").arg(numcase)});
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_TRUE(f.NodeSel->text(0).endsWith(QLatin1String(" *")));
    EXPECT_FALSE(f.sauve);
    // An edit keeps the cell selected, whereas a copy or a removal resets the selection to -1.
    EXPECT_EQ(f.ObjetSelectionne, 1);
    EXPECT_TRUE(f.CommandModifier->isEnabled());
    EXPECT_TRUE(f.tmrcursor.isActive());
}

// A rebuild of the tree leaves the line the editor shows as it is: after a change of generation
// mode and the whole site's generation forced, "&Modifier" validated still draws the line's
// cells, and "&Ajouter" still inserts into the open line.
TEST_F(EditeurLigneTest, TheOpenLineKeepsItsCellsAcrossTheRebuildsOfTheTree)
{
    GestionnaireFaux gestionnaire;
    GestionnaireObjets::Portee portee(gestionnaire);
    gestionnaire.Utilisateur = [](Tessera& c) { c.Modifie = true; };
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    cellule(QStringLiteral("Image"), image(QStringLiteral("B")), 50);
    ouvrir();
    // Each rebuild is paired with a name, which is streamed into the checks so that a failure
    // tells which of the two caused it.
    const std::pair<const char*, std::function<void()>> rebuilds[] = {
        {"generation mode", [] { RegenerationSite::mnu_dynamique_Click(); }},
        {"whole site forced", [this] {
             // The command runs with the root selected, and its confirmation is answered in
             // advance. The line's node is then looked up again by its key, so that the edit below
             // starts from the line and not from the root.
             f.NodeSel = f.NoeudParCle(QStringLiteral("racine"));
             messages.Reponses << vbYes;
             RegenerationSite::force_generation_Click();
             f.NodeSel = f.NoeudParCle(QStringLiteral("li") + QString::number(ligne));
         }},
    };
    for (const auto& [nom, reconstruire] : rebuilds) {
        reconstruire();
        // Runs the events still queued, so that work the rebuild posted for later has its effect
        // before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Ligne()->numligne, ligne) << nom;
        cliquer(1);
        f.CommandModifier->click();
        EXPECT_EQ(f.Geometrie().nbObj, 2) << nom;
        EXPECT_TRUE(canevas().pivobj(1).visible) << nom;
        EXPECT_TRUE(canevas().pivobj(2).visible) << nom;
        EXPECT_EQ(canevas().pivobj(1).bulle, QStringLiteral("(Texte) A (50%)")) << nom;
    }
    QList<int32_t> lignesInsertion;
    f.ChoixInsertObjet = [&](int32_t numlig, Connexion*, Connexion*, int32_t, int32_t) {
        lignesInsertion << numlig;
        return -1;
    };
    f.CommandNouveau->click();
    // Receiving the open line's number shows that the form still knew its line. Had it lost it,
    // the insertion would have gone to another line, which the row count below would also reveal.
    EXPECT_EQ(lignesInsertion, QList<int32_t>{ligne});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Ligne where NumPage = 3")), QStringList{"1"});
}

// Advanced tables bypass the ordinary object manager. Without an editor installed, selecting such
// a cell leaves the edit button disabled.
TEST_F(EditeurLigneTest, AdvancedTablesGoToTheirEditorWhenOneIsInstalled)
{
    GestionnaireFaux gestionnaire;
    GestionnaireObjets::Portee portee(gestionnaire);
    const int32_t numcase = cellule(QStringLiteral("Tableau avancé"), 7, 50);
    ouvrir();
    cliquer(1);
    EXPECT_FALSE(f.CommandModifier->isEnabled());

    EditeurTableauFaux editeur;
    EditeurTableauAvance::Portee porteeEditeur(editeur);
    // The cell is clicked again so that the button's state is worked out with the editor now
    // installed.
    cliquer(1);
    ASSERT_TRUE(f.CommandModifier->isEnabled());
    f.CommandModifier->click();
    // The editor receives the object's number, 7, and not the number of the cell that shows it.
    EXPECT_EQ(editeur.Ouverts, QList<int32_t>{7});
    EXPECT_TRUE(gestionnaire.Appels.isEmpty());
    EXPECT_EQ(lignes(QStringLiteral("select TailleObj from Case where NumCase = %1").arg(numcase)), QStringList{"4321"});
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
}

// A new advanced table opens in its editor, which sizes its cell; a new text does not.
TEST_F(EditeurLigneTest, ANewAdvancedTableOpensInItsEditor)
{
    EditeurTableauFaux editeur;
    EditeurTableauAvance::Portee porteeEditeur(editeur);
    ouvrir();
    int32_t numcase = -1;
    f.ChoixInsertObjet = [&](int32_t, Connexion*, Connexion*, int32_t, int32_t) {
        // The number is also kept outside the callback, since the query on TailleObj below needs
        // the cell that was created during the click.
        return numcase = cellule(QStringLiteral("Tableau avancé"), 7, 50);
    };
    f.CommandNouveau->click();
    EXPECT_EQ(editeur.Ouverts, QList<int32_t>{7});
    EXPECT_EQ(lignes(QStringLiteral("select TailleObj from Case where NumCase = %1").arg(numcase)), QStringList{"4321"});
    EXPECT_EQ(f.Geometrie().nbObj, 1);
    EXPECT_FALSE(f.sauve);

    f.ChoixInsertObjet = [&](int32_t, Connexion*, Connexion*, int32_t, int32_t) {
        return cellule(QStringLiteral("Texte"), texte(QStringLiteral("T")), 25);
    };
    f.CommandNouveau->click();
    // The list still has its single entry from the table, so inserting a text did not open the
    // editor a second time.
    EXPECT_EQ(editeur.Ouverts, QList<int32_t>{7});
    EXPECT_EQ(f.Geometrie().nbObj, 2);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(EditeurLigneTest, CopyPutsACopyRightAfterTheCellUpToFour)
{
    const int32_t a = texte(QStringLiteral("A"));
    cellule(QStringLiteral("Texte"), a, 50);
    ouvrir();
    // Nothing selected: nothing.
    f.CommandCopier_Click();
    EXPECT_EQ(cases().size(), 1);

    cliquer(1);
    f.CommandCopier->click();
    const QStringList textes = lignes(QStringLiteral("select NumTexte, NomTexte from Texte order by NumTexte"));
    // Guards textes[1], read below to find the number of the copied text.
    ASSERT_EQ(textes.size(), 2);
    EXPECT_EQ(cases(), (QStringList{"Texte|50|CENTER|CENTER|-1|1", "Texte|50|CENTER|CENTER|-1|2"}));
    // The copy is a full one: the second cell points to a new Texte row, not to the first cell's.
    // The rows come as "number|name", so section 0 gives the number.
    EXPECT_EQ(lignes(QStringLiteral("select NumObjetCase from Case where NumLigne = %1 order by PositionCase").arg(ligne)),
              (QStringList{QString::number(a), textes[1].section(QLatin1Char('|'), 0, 0)}));
    EXPECT_EQ(f.Geometrie().nbObj, 2);
    EXPECT_EQ(f.ObjetSelectionne, -1);
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
    EXPECT_TRUE(f.tmrcursor.isActive());

    // Two cells of 0% bring the line to four without going over its width: 50 + 50 + 0 + 0 = 100.
    // They are written behind the form's back, so the line has to be opened again to show them.
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("C")), 0);
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("D")), 0);
    ouvrir();
    cliquer(1);
    f.CommandCopier->click();
    EXPECT_EQ(messages.Textes(), QStringList{"Vous ne pouvez créer plus de 4 objets"});
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    EXPECT_EQ(cases().size(), 4);
}

// A ConfigObjet cell holding a product catalogue is passed over in silence: no new row, no
// message, and the line still counts as saved.
TEST_F(EditeurLigneTest, ACatalogueIsNeverCopied)
{
    cellule(QStringLiteral("ConfigObjet"), donnees(QStringLiteral("Produits"), QStringLiteral("Catalogue produits")), 50);
    ouvrir();
    cliquer(1);
    f.CommandCopier->click();
    EXPECT_EQ(cases().size(), 1);
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_TRUE(f.sauve);
}

TEST_F(EditeurLigneTest, RemoveAsksAndTakesOnlyThisCell)
{
    const int32_t a = texte(QStringLiteral("A"));
    cellule(QStringLiteral("Texte"), a, 30);
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("B")), 30);
    // The same object on another page.
    f.con->Execute(QStringLiteral("insert into Ligne (NumPage, NomLigne, PositionLigne) values (2, 'Autre', 1)"));
    // The new line has the highest number, so max() finds it.
    const int32_t autre = lignes(QStringLiteral("select max(NumLigne) from Ligne")).value(0).toInt();
    Tessera ailleurs;
    ailleurs.Initialiser(autre, f.con.get(), nullptr, false);
    ailleurs.TypeObjetCase = QStringLiteral("Texte");
    // Both cells point to the same Texte row, which is how the test tells taking a cell off its
    // line from deleting the object itself.
    ailleurs.NumObjetCase = a;
    ailleurs.Enregistrer(true, false);
    ouvrir();
    cliquer(1);

    messages.Reponses << vbNo;
    f.CommandSupprimer->click();
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir enlever cet objet de cette ligne ?"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    EXPECT_EQ(cases().size(), 2);
    EXPECT_TRUE(f.sauve);

    messages.Reponses << vbYes;
    f.CommandSupprimer->click();
    // The cell that is left moves from position 2 to position 1 and keeps its 30%; the freed width
    // is not shared out.
    EXPECT_EQ(cases(), QStringList{"Texte|30|CENTER|CENTER|-1|1"});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Case where NumLigne = %1").arg(autre)), QStringList{"1"});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Texte where NumTexte = %1").arg(a)), QStringList{"1"});
    EXPECT_EQ(f.Geometrie().nbObj, 1);
    EXPECT_EQ(f.TextObjSel->text(), QString());
    EXPECT_EQ(f.ObjetSelectionne, -1);
    EXPECT_TRUE(f.Ligne()->Modifie);
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
}

TEST_F(EditeurLigneTest, MoveHandsTheCellToTheChosenLine)
{
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("A")), 50);
    const int32_t b = cellule(QStringLiteral("Texte"), texte(QStringLiteral("B")), 50);
    f.AjouterLigne();
    // The target's number is read before ouvrir() brings the form back to the first line.
    const int32_t cible = f.Ligne()->numligne;
    ouvrir();
    // Clears the page flags and the unsaved state after the set-up, so that what is checked later
    // comes from the move alone.
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    f.sauve = true;
    QVariantList demande;
    int32_t reponse = -1;
    f.ChoixLigne = [&](Connexion* con, int32_t numpage, int32_t numligne, int32_t numcase) {
        demande = QVariantList{con == f.con.get(), numpage, numligne, numcase};
        // The dialog does the move in the database itself; the form only has to react to the
        // number returned. Since reponse is captured by reference, the same callback first cancels
        // with -1 and later accepts.
        if (reponse != -1)
            con->Execute(QStringLiteral("update Case set NumLigne = ?, PositionCase = 1 where NumCase = ?"),
                         {reponse, numcase});
        return reponse;
    };
    cliquer(2);
    ASSERT_TRUE(f.CommandDeplacer->isEnabled());
    f.CommandDeplacer->click();
    EXPECT_EQ(demande, (QVariantList{true, 3, ligne, b}));
    EXPECT_EQ(cases().size(), 2);
    EXPECT_TRUE(f.sauve);

    reponse = cible;
    cliquer(2);
    f.CommandDeplacer->click();
    EXPECT_EQ(cases(), QStringList{"Texte|50|CENTER|CENTER|-1|1"});
    EXPECT_EQ(lignes(QStringLiteral("select NumCase from Case where NumLigne = %1").arg(cible)),
              QStringList{QString::number(b)});
    EXPECT_EQ(f.Geometrie().nbObj, 1);
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
}

// The widths saved are those drawn on the canvas, not those read from the database.
TEST_F(EditeurLigneTest, LineSaveWritesTheDrawnWidthsAndTheirToolTips)
{
    cellule(QStringLiteral("Image"), image(QStringLiteral("Logo")), 43, QStringLiteral("LEFT"));
    // The colour is stored as a plain number: 0xABCDEF reads back as 11259375 below, while the
    // cell created without one has -1.
    cellule(QStringLiteral("Texte"), texte(QStringLiteral("B")), 30, QStringLiteral("RIGHT"), QStringLiteral("LEFT"),
            QStringLiteral("TOP"), 0xABCDEF);
    ouvrir();
    // Drawn widths are saved as whole percentages: 2500 replaces the stored 43 with 45, and 133 is
    // so narrow that the stored 30 becomes 0. The tooltips must follow the same figures.
    canevas().Cases(1).rect.setWidth(2500);
    canevas().Cases(2).rect.setWidth(133);
    f.EnregistrerLigne();
    EXPECT_EQ(cases(), (QStringList{"Image|45|LEFT|CENTER|-1|1", "Texte|0|RIGHT|LEFT|11259375|2"}));
    EXPECT_EQ(canevas().pivobj(1).bulle, QStringLiteral("(Image) Logo (45%)"));
    EXPECT_EQ(canevas().pivobj(2).bulle, QStringLiteral("(Texte) B (0%)"));
    EXPECT_EQ(pagesModifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
    // The line's row is written back as read.
    EXPECT_EQ(lignes(QStringLiteral("select NomLigne, PositionLigne from Ligne where NumLigne = %1").arg(ligne)),
              QStringList{"Page 2 1|1"});
}
