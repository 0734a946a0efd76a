// The object manager window driven offscreen on a real project, with the real image control.
#include "cells/ChoixCorrectionLargeur.h"
#include "cells/ContenuTableau.h"
#include "cells/DroitsGestionObjets.h"
#include "cells/GestionnaireObjets.h"
#include "cells/ObjetsTessera.h"
#include "cells/OccupationStudio.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/arbres/ChargementObjets.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/image/EditeurMap.h"
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/texte/WebTexte.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/FenetresCellules.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/Frm_DefilChargeObjet.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "platform/files/FichierTexte.h"
#include "style/WebStyle.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/cells/arbres/ProjetArbres.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigateurDeTest.h"

#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QWebEngineView>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Counts the entries not yet left: above zero while the studio is marked busy, back to zero once
// calls are balanced.
class OccupationDeTest : public OccupationStudio
{
public:
    void Entrer() override { ++compte; }
    void Sortir() override { --compte; }
    int compte = 0;
};

class FenetreObjets : public ProjetArbres
{
protected:
    void SetUp() override
    {
        // The base project is prepared first, since the statement at the end of this method needs
        // its database.
        ProjetArbres::SetUp();
        // Kinds and their editing controls live in two registries, and a kind needs both to be
        // shown in an editor.
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        // The columns of an image as the studio saves it: an untouched one reads as unchanged.
        sql("UPDATE Image SET fichierimage = 'a.jpg', NumLienPage = -1, numLienLigne = -1, hauteurimage = 0, "
            "largeurimage = 0, autrelien = '', cheminimage = '', GrandeImage = '', CheminGrandeImage = '', "
            "LinkWindows = False");
    }
    // A cell row of line `ligne` showing `type` `numero` (-1: empty), read back as the window gets it.
    Tessera cellule(int numcase, int ligne, const QString& type, int numero)
    {
        // Writes the database row; the lines below fill an object in memory with the same values,
        // so the two must be kept in step.
        ProjetArbres::cellule(numcase, ligne, type, numero);
        Tessera c;
        c.numcase = numcase;
        c.numligne = ligne;
        c.TypeObjetCase = type;
        c.NumObjetCase = numero;
        c.PositionCase = 1;
        // The cell holds a pointer to the project's own connection and does not own it.
        c.ConnexionCase = &projet.Con();
        return c;
    }
    // Opens the window on the cell and runs `action` once it shows.
    void ouvrir(Tessera& c, std::function<void(frmTessera&)> action, int32_t TypePage = 4)
    {
        // Registered before the window opens, as Ouvrir returns after the window has closed. An
        // action must therefore close the window on each path it can take.
        QuandFenetreModale<frmTessera>([action](frmTessera& f) { action(f); });
        // A new window for each call, so no tree or selection carries over from one opening to the
        // next.
        frmTessera fenetre;
        fenetre.Ouvrir(c, true, TypePage, 10);
    }
    ScopedMessageRecorder messages;
    OccupationDeTest occupation;
    // Declared after the object it refers to, so that it is destroyed first.
    OccupationStudio::Portee portee{occupation};
};

TEST_F(FenetreObjets, OuvertureSurUnObjet)
{
    Tessera c = cellule(2000, 100, "Image", 1);
    // Filled while the window is open, to compare the busy count during and after the call.
    int occupe = 0;
    ouvrir(c, [&](frmTessera& f) {
        occupe = occupation.compte;
        EXPECT_EQ(f.windowTitle(), "Gestion des objets");
        EXPECT_FALSE(f.FrameObjet->isVisible());
        EXPECT_FALSE(f.CommandNew->isVisible());
        EXPECT_FALSE(f.ChoixMode->isVisible());
        // A cell that already has an object gets two tabs; an empty cell gets a third one for
        // searching and cleaning.
        EXPECT_EQ(f.TabFonction->count(), 2);
        EXPECT_TRUE(f.CommandValider->isVisible());
        EXPECT_TRUE(f.CommandAnnuler->isVisible());
        EXPECT_FALSE(f.CmdFermer->isVisible());
        // The tree of existing objects is not loaded while its panel stays hidden.
        EXPECT_EQ(f.Existants.Taille(), 0);
        EXPECT_EQ(f.NumObjetInitial, "1");
        ASSERT_NE(f.ControleAffiche(), nullptr);
        EXPECT_TRUE(f.ControleAffiche()->Widget()->isVisible());
        auto* controle = qobject_cast<QWidget*>(f.ControleAffiche()->Widget());
        EXPECT_NE(dynamic_cast<WebImageCtr*>(controle), nullptr);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    // The window marks the studio busy once for its whole life and releases it on the way out.
    EXPECT_EQ(occupe, 1);
    EXPECT_EQ(occupation.compte, 0);
    // Cancel empties the cell in memory; the existing image stays.
    EXPECT_EQ(c.NumObjetCase, -1);
    EXPECT_EQ(c.TypeObjetCase, "");
    EXPECT_EQ(projet.Lignes("SELECT nomimage FROM Image WHERE numimage = 1"), QStringList{"Logo"});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(FenetreObjets, CelluleVideChoisitUnObjetEtValide)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_TRUE(f.FrameObjet->isVisible());
        EXPECT_EQ(f.NumObjetInitial, "-1");
        // With nothing in the cell, the panel of existing objects is shown and the third tab is
        // present.
        EXPECT_EQ(f.TabFonction->count(), 3);
        EXPECT_EQ(f.TabFonction->currentIndex(), 0);
        // Checked means that the next object clicked in the tree becomes the cell's object.
        EXPECT_TRUE(f.ChoixAutreObjSel->isChecked());
        EXPECT_TRUE(f.ChoixAutreObjSel->isEnabled());
        EXPECT_EQ(f.ArbreObjet->topLevelItemCount(), 5);
        EXPECT_EQ(f.ArbreObjet->topLevelItem(0)->text(0), "Non référencé");

        // Nothing chosen yet: the validation refuses.
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        // The refusal shows a message and leaves the window open, so the choice can go on below.
        EXPECT_TRUE(f.isVisible());

        f.ArbreObjet_NodeClick("autres");
        EXPECT_EQ(f.Existants.Enfants("autres").size(), 5);
        // A node key is made of "case", the cell's number, the kind and the object's number. Cell
        // 0 marks an object listed without a cell, so this one is image 3.
        f.ArbreObjet_NodeClick("case_0_Image_3");
        EXPECT_EQ(f.TextObjSel->text(), "(Image) Libre");
        ASSERT_NE(f.ControleAffiche(), nullptr);
        EXPECT_TRUE(f.CmdCopier->isEnabled());
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes(), QStringList{"Pas d'objet sélectionné"});
    // The caller's own cell object is updated, and the row in the database as well.
    EXPECT_TRUE(c.Modifie);
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"),
              QStringList{"Image|3"});
}

TEST_F(FenetreObjets, ObjetMontreParUneCellulePrecedenteValide)
{
    // Cell 1000, earlier on the same page, shows the same image: the tree lists it once, under
    // that cell, and it is this cell's object all the same.
    Tessera c = cellule(2000, 100, "Image", 1);
    ouvrir(c, [&](frmTessera& f) {
        // The tree's first level, as the window loads it.
        f.ChargerArbreInitial();
        // The key bears cell 1000 although the window was opened for cell 2000: the node belongs
        // to the first cell that shows the image.
        EXPECT_EQ(f.Existants.Enfants("page_10").count("case_1000_Image_1"), 1);
        EXPECT_EQ(f.Existants.Selection(), "case_1000_Image_1");
        EXPECT_TRUE(f.Existants.EstDeveloppe("case_1000_Image_1"));
        // Being the chosen object and being the selected node are held apart; both must point at
        // the other cell's node here.
        EXPECT_EQ(f.NoeudObjSel, "case_1000_Image_1");
        EXPECT_EQ(f.TextObjSel->text(), "(Image) Logo");
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        // Without this the modal window would stay open after a failed expectation and the test
        // would not return.
        if (f.isVisible()) // refused: the window closes without the cell
            QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"),
              QStringList{"Image|1"});
}

TEST_F(FenetreObjets, GenreSansControleChoisiEtValide)
{
    // A kind whose class and control are not registered: no editor, no copy nor deletion, but
    // its objects can be chosen.
    RegistreObjets::Retirer(QStringLiteral("ConfigObjet"));
    // Both registries lose the kind before the window opens, so clicking its node finds neither an
    // object class nor an editor.
    RegistreControles::Retirer(QStringLiteral("ConfigObjet"));
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_ConfigObjet_2");
        // Selecting the node still works; what is missing is the editor, and with it copying and
        // deleting.
        EXPECT_EQ(f.ControleAffiche(), nullptr);
        EXPECT_FALSE(f.CmdCopier->isEnabled());
        EXPECT_FALSE(f.CommandSupp->isEnabled());
        // The caption uses the kind's displayed name, not its key "ConfigObjet".
        EXPECT_EQ(f.TextObjSel->text(), "(Recherche produits) Rech");
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
    });
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"),
              QStringList{"ConfigObjet|2"});
}

TEST_F(FenetreObjets, RefusDeLEditeur)
{
    Tessera c = cellule(2000, 100, "", -1);
    // An empty name is something the image editor refuses, which is the point of this test.
    sql("UPDATE Image SET nomimage = '' WHERE numimage = 3");
    ouvrir(c, [&](frmTessera& f) {
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_Image_3");
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        // The refusal came from the editor, after the object had been chosen for the cell, and the
        // window stays open.
        EXPECT_TRUE(f.isVisible());
        // Nothing written into the cell's row.
        EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"),
                  QStringList{"|-1"});
        // The cancel picture drops the object chosen for the cell: asked first.
        messages.Reponses << vbYes;
        // The answer is queued before the click, since the question is asked and answered while
        // the click is being handled.
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(messages.Textes(), (QStringList{"Le nom de l'objet ne doit pas être vide",
                                              "Êtes-vous sûr de vouloir quitter sans enregistrer ?"}));
    // Guards the first() below, which must not be called on an empty list.
    ASSERT_FALSE(messages.Messages.isEmpty());
    EXPECT_EQ(messages.Messages.first().titre, "Erreur");
    // Cancelled, the cell that had no object at opening loses its row.
    EXPECT_TRUE(projet.Lignes("SELECT numcase FROM Case WHERE numcase = 2000").isEmpty());
    // The cell in memory follows its deleted row and goes back to having no number.
    EXPECT_EQ(c.numcase, -1);
}

TEST_F(FenetreObjets, ConsultationSeule)
{
    // A line number of -1 means there is no line to put an object in, which opens the window for
    // browsing alone.
    Tessera c = cellule(2000, -1, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_TRUE(f.CmdFermer->isVisible());
        EXPECT_FALSE(f.CommandValider->isVisible());
        EXPECT_FALSE(f.CommandAnnuler->isVisible());
        // Browsing starts on the third tab, the search, instead of on an object.
        EXPECT_EQ(f.TabFonction->currentIndex(), 2);
        // No cell, no kind: the first tab still has its caption.
        EXPECT_EQ(f.TabFonction->tabText(0), "Objet");
        EXPECT_FALSE(f.CommandSupp->isEnabled());
        EXPECT_FALSE(f.ChoixAutreObjSel->isEnabled());
        EXPECT_EQ(f.TextObjSel->text(), "");
        // With the validate and cancel buttons hidden, this button is the one left to end the
        // window.
        QTest::mouseClick(f.CmdFermer, Qt::LeftButton);
    });
    EXPECT_FALSE(c.Modifie);
}

TEST_F(FenetreObjets, NouvelObjetPuisAnnulation)
{
    Tessera c = cellule(2000, 100, "", -1);
    int32_t numero = 0;
    ouvrir(c, [&](frmTessera& f) {
        // The handler for the inner dialog is registered first, because CommandNew_Click returns
        // after that dialog has been answered.
        QuandFenetreModale<FrmChoixnouvObjet>([](FrmChoixnouvObjet& d) {
            // The option for inserting an existing object makes no new one, so the tree must keep
            // its size.
            QTest::mouseClick(d.OptionImage.at(FrmChoixnouvObjet::IndexInsererExistant), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        const int avant = f.Existants.Taille();
        f.CommandNew_Click();
        EXPECT_EQ(f.Existants.Taille(), avant); // nothing made

        // Validated with its default option, the dialog makes an image, as the node key below
        // shows.
        QuandFenetreModale<FrmChoixnouvObjet>([](FrmChoixnouvObjet& d) { QTest::mouseClick(d.CommandValider, Qt::LeftButton); });
        f.CommandNew_Click();
        ASSERT_NE(f.ObjetAffiche(), nullptr);
        // Kept for the checks after the window has closed, when the shown object can no longer be
        // asked.
        numero = f.ObjetAffiche()->Numero();
        EXPECT_EQ(f.ControleAffiche()->Modifie(), 1);
        // The new node carries the window's cell, under "Non référencé", and is the cell's object.
        const QString cle = "case_2000_Image_" + QString::number(numero);
        EXPECT_EQ(f.Existants.Parent(cle), "autres");
        EXPECT_EQ(f.Existants.Noeud(cle)->texte, "(Image) Objet_" + QString::number(numero));
        EXPECT_EQ(f.NoeudCourant, cle);
        EXPECT_EQ(f.NoeudObjSel, cle);
        EXPECT_EQ(f.TextObjSel->text(), "(Image) Objet_" + QString::number(numero));
        EXPECT_TRUE(f.ObjetSel->isEnabled());
        // The preview tab asks the editor first: an image without its picture is refused.
        EXPECT_EQ(f.TabFonction->currentIndex(), 1);
        EXPECT_TRUE(f.ControleAffiche()->Widget()->isVisible());
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    // The project holds images 1 to 7, so a new one must have a higher number.
    ASSERT_GT(numero, 7);
    // value(0) gives an empty string when there is no message, so a missing one fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(messages.Textes().value(0), "L'image nécessaire n'est pas choisie");
    // The image made in the window and shown by no other cell goes with the cancel, and so does
    // the row of the cell that had no object.
    EXPECT_TRUE(projet.Lignes("SELECT numimage FROM Image WHERE numimage = ?", {numero}).isEmpty());
    EXPECT_TRUE(projet.Lignes("SELECT numcase FROM Case WHERE numcase = 2000").isEmpty());
    EXPECT_EQ(c.NumObjetCase, -1);
    EXPECT_EQ(c.numcase, -1);
}

TEST_F(FenetreObjets, AnnulerGardeUnNouveauMontreAilleurs)
{
    // A stored "Nouveau" image that another cell shows stays when the window is cancelled.
    sql("UPDATE Image SET nomimage = 'Nouveau' WHERE numimage = 2");
    Tessera c = cellule(2000, 100, "Image", 2);
    ouvrir(c, [&](frmTessera& f) {
        // The stored name "Nouveau" is enough for the control to report a change, without any
        // edit.
        EXPECT_EQ(f.ControleAffiche()->Modifie(), 1);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    // The image survives since cell 1001 shows it too; in the test before, an image shown by no
    // other cell was deleted.
    EXPECT_EQ(projet.Lignes("SELECT nomimage FROM Image WHERE numimage = 2"), QStringList{"Nouveau"});
}

TEST_F(FenetreObjets, RechercheEtClicSurUnResultat)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        // Index 2 is the third tab, which holds the search form.
        f.TabFonction->setCurrentIndex(2);
        EXPECT_TRUE(f.FrameRecherche->isVisible());
        // The tab offers the kinds that a search always covers.
        EXPECT_TRUE(f.CasesGenres.value("ObjMail")->isEnabled());
        EXPECT_FALSE(f.CasesGenres.value("ObjNews")->isEnabled());
        f.ContenuTexte->setText("chat");
        // Return in the text field starts the same search as the button used further down.
        QTest::keyClick(f.ContenuTexte, Qt::Key_Return);
        EXPECT_EQ(f.TexteResultat->text(), "2 trouvés");
        // The text criterion is emptied so that the next searches go by name alone.
        f.ContenuTexte->clear();
        f.ContenuNom->setText("zzz");
        QTest::mouseClick(f.cmdRecherche, Qt::LeftButton);
        // The wording is singular for 0 and 1 and plural from 2 on.
        EXPECT_EQ(f.TexteResultat->text(), "0 trouvé");
        f.ContenuNom->setText("photo");
        QTest::mouseClick(f.cmdRecherche, Qt::LeftButton);
        EXPECT_EQ(f.TexteResultat->text(), "1 trouvé");

        // A result opens the object in the editor.
        f.TreeResult_NodeClick("case_1001_Image_2");
        // The click in the result list also moves the selection of the main tree to the same node.
        EXPECT_EQ(f.Existants.Selection(), "case_1001_Image_2");
        ASSERT_NE(f.ObjetAffiche(), nullptr);
        EXPECT_EQ(f.ObjetAffiche()->Numero(), 2);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
}

// Grants the rights that the default refuses; it takes effect while a Portee built on it is alive.
class Administrateur : public DroitsGestionObjets
{
public:
    bool EstAdministrateur() const override { return true; }
};

TEST_F(FenetreObjets, SuppressionDUnObjetNonReference)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_Image_3");
        // Answers are taken in the order they were queued: "no" leaves the node in place, "yes" on
        // the second try removes it.
        messages.Reponses << vbNo;
        f.CommandSupp_Click();
        EXPECT_TRUE(f.Existants.Contient("case_0_Image_3"));
        messages.Reponses << vbYes;
        f.CommandSupp_Click();
        EXPECT_FALSE(f.Existants.Contient("case_0_Image_3"));
        // The window works on the caller's cell by reference, so the change can be read here while
        // it is still open.
        EXPECT_EQ(c.NumObjetCase, -1);
        // The cell's own object is gone: the next object clicked becomes the cell's.
        EXPECT_TRUE(f.ChoixAutreObjSel->isChecked());
        EXPECT_FALSE(f.ChoixAutreObjSel->isEnabled());
        // Once the chosen object has been deleted, the window offers a plain close button.
        EXPECT_TRUE(f.CmdFermer->isVisible());
        QTest::mouseClick(f.CmdFermer, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes(), (QStringList{"Êtes-vous sûr de vouloir supprimer cet objet ?",
                                              "Êtes-vous sûr de vouloir supprimer cet objet ?"}));
    EXPECT_TRUE(projet.Lignes("SELECT numimage FROM Image WHERE numimage = 3").isEmpty());
}

TEST_F(FenetreObjets, SuppressionDUnObjetDePageDemandeLesDroits)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        // Unchecked first, so that the click below shows the image without making it the cell's
        // object.
        f.ChoixAutreObjSel->setChecked(false);
        f.ArbreObjet_NodeClick("case_1001_Image_2");
        // Image 2 is shown by cell 1001. Without rights the deletion stops at a message, before
        // any question.
        f.CommandSupp_Click();
        EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier la gestion des objets"});
        EXPECT_EQ(messages.Messages.value(0).titre, "Attention");
        EXPECT_TRUE(f.Existants.Contient("case_1001_Image_2"));

        Administrateur administrateur;
        // Declared after the administrator object it refers to; at the end of the action the
        // rights go first, then that object.
        DroitsGestionObjets::Portee droits(administrateur);
        // Empties the record so that the next comparison sees the messages of the second attempt
        // alone.
        messages.Messages.clear();
        // Two answers for two questions: the warning about the lines that refer to the object,
        // then the usual confirmation.
        messages.Reponses << vbYes << vbYes;
        f.CommandSupp_Click();
        EXPECT_EQ(messages.Textes(),
                  (QStringList{"Attention, toutes les lignes qui font référence à cet objet seront modifiées\r\n"
                               "Êtes-vous certain de vouloir supprimer cet objet ?",
                               "Êtes-vous sûr de vouloir supprimer cet objet ?"}));
        EXPECT_FALSE(f.Existants.Contient("case_1001_Image_2"));
        // The cell did not take the image as its own, so cancelling asks nothing more here.
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    EXPECT_TRUE(projet.Lignes("SELECT numimage FROM Image WHERE numimage = 2").isEmpty());
    // Every cell that showed the image went with it.
    EXPECT_TRUE(projet.Lignes("SELECT numcase FROM Case WHERE TypeObjetCase = 'Image' AND NumObjetCase = 2").isEmpty());
}

TEST_F(FenetreObjets, NettoyageEpargneLesDiapositives)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.TabFonction->setCurrentIndex(2);
        // First click without rights: a message and no cleaning.
        QTest::mouseClick(f.CommandNettoyer, Qt::LeftButton);
        EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier la gestion des objets"});
        Administrateur administrateur;
        DroitsGestionObjets::Portee droits(administrateur);
        // One "yes" is enough: the cleaning asks a single question for the whole batch.
        messages.Reponses << vbYes;
        QTest::mouseClick(f.CommandNettoyer, Qt::LeftButton);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    // Index 1, as index 0 is the refusal of the first click.
    EXPECT_EQ(messages.Textes().value(1), "Êtes-vous sûr de vouloir supprimer tous les objets non utilisés ?");
    // Unused image and texts gone; the slide, the objects in tables and advanced tables stay.
    EXPECT_EQ(projet.Lignes("SELECT numimage FROM Image ORDER BY numimage"), (QStringList{"1", "2", "4", "5", "6", "7"}));
    EXPECT_EQ(projet.Lignes("SELECT NumTexte FROM Texte ORDER BY NumTexte"), (QStringList{"1", "2", "5", "6"}));
}

// The places of the controls that a layout moves, in twips.
QList<QRect> places(frmTessera& f)
{
    // Window, frame, tabs, browser and three buttons, in a fixed order, so that two lists can be
    // compared as a whole.
    QList<QRect> liste{f.Twips(&f), f.Twips(f.Frame), f.Twips(f.TabFonction), f.Twips(f.brwWebBrowser),
                       f.Twips(f.CommandValider), f.Twips(f.CommandAnnuler), f.Twips(f.CmdFermer)};
    // Without an editor the list has 7 places instead of 8, so an editor that appears or goes also
    // makes the lists differ.
    if (f.ControleAffiche())
        liste << f.Twips(f.ControleAffiche()->Widget());
    return liste;
}

TEST_F(FenetreObjets, DispositionEtroiteDUnTexte)
{
    Tessera c = cellule(2000, 100, "Texte", 1);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_EQ(f.ChoixMode->text(), "<-- Voir les objets existants");
        // Sizes are read back in twips, the unit the layout is defined in, so the numbers do not
        // depend on the screen's resolution.
        EXPECT_EQ(f.Twips(&f).width(), 12030);
        EXPECT_EQ(f.Twips(f.Frame).x(), 40);
        EXPECT_EQ(f.Twips(f.Frame).width(), 11880);
        ASSERT_NE(f.ControleAffiche(), nullptr);
        // The editor and the preview take turns in the same place, so they must share position and
        // width.
        for (QWidget* w : {f.ControleAffiche()->Widget(), static_cast<QWidget*>(f.brwWebBrowser)}) {
            EXPECT_EQ(f.Twips(w).x(), 120);
            EXPECT_EQ(f.Twips(w).width(), 11630);
        }
        EXPECT_EQ(f.Twips(f.TabFonction).width(), 11760);
        // Measured from the right edge as in the image layout: 12030 - 1100 - 450 = 10480, and
        // 12030 - 450 - 200 = 11380 for the cancel button.
        EXPECT_EQ(f.Twips(f.CommandValider).x(), 10480);
        EXPECT_EQ(f.Twips(f.CommandAnnuler).x(), 11380);
        EXPECT_EQ(f.Twips(f.CmdFermer).x(), 11380);
        // The text editor validates by itself.
        EXPECT_FALSE(f.CommandValider->isVisible());
        // The same layout asked again moves nothing.
        const QList<QRect> avant = places(f);
        // Placing controls relative to where they already are would shift them on a second call;
        // this one must leave the list of places equal.
        f.DisposerFenetre(1);
        EXPECT_EQ(places(f), avant);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
}

TEST_F(FenetreObjets, DispositionsLargeEtEtroiteDUneImage)
{
    // Every caption of the panel and of the buttons below it shows whole, in either layout.
    const auto legendesEntieres = [](frmTessera& f) {
        for (QWidget* w : std::initializer_list<QWidget*>{f.ChoixMode, f.CommandNew, f.ChoixAutreObjSel, f.ObjetSel}) {
            if (!w->isVisible())
                continue;
            // A widget narrower than its size hint would cut its caption.
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
        }
        EXPECT_FALSE(f.ChoixMode->geometry().intersects(f.CommandNew->geometry()));
        // A child's geometry is expressed in its parent's coordinates, hence the comparison with
        // the frame's own rect().
        EXPECT_TRUE(f.Frame1->rect().contains(f.ChoixAutreObjSel->geometry()));
        EXPECT_FALSE(f.ChoixAutreObjSel->geometry().intersects(f.ObjetSel->geometry()));
    };
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_EQ(f.ChoixMode->text(), "--> Cacher les objets existants");
        {
            // Names the layout in a failure, since the lambda's lines are the same for both calls.
            SCOPED_TRACE("objets existants montrés");
            legendesEntieres(f);
        }
        EXPECT_EQ(f.Twips(&f).width(), 12030);
        // The frame ends at 5020 + 6900 = 11920, inside the window's 12030, and leaves the left
        // part to the tree panel.
        EXPECT_EQ(f.Twips(f.Frame), QRect(5020, 0, 6900, 7860));
        EXPECT_EQ(f.Twips(f.TabFonction).x(), 40);
        EXPECT_EQ(f.Twips(f.TabFonction).width(), 6820);
        EXPECT_EQ(f.Twips(f.brwWebBrowser), QRect(40, 570, 6420, 7155));
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_Image_3");
        ASSERT_NE(f.ControleAffiche(), nullptr);
        EXPECT_EQ(f.Twips(f.ControleAffiche()->Widget()), QRect(120, 720, 6420, 6495));

        // Hides the panel: the window shrinks from 12030 to 7300 while the frame keeps its width
        // of 6900 and moves to the left.
        QTest::mouseClick(f.ChoixMode, Qt::LeftButton);
        EXPECT_EQ(f.ChoixMode->text(), "<-- Voir les objets existants");
        EXPECT_FALSE(f.FrameObjet->isVisible());
        EXPECT_EQ(f.Twips(&f).width(), 7300);
        EXPECT_EQ(f.Twips(f.Frame).x(), 170);
        EXPECT_EQ(f.Twips(f.Frame).width(), 6900);
        EXPECT_EQ(f.Twips(f.ControleAffiche()->Widget()).x(), 240);
        // 7300 - 1100 - 450 = 5750, and 7300 - 450 - 200 = 6650 for the cancel button: the same
        // distances from the right edge as in the wide window.
        EXPECT_EQ(f.Twips(f.CommandValider).x(), 7300 - 1100 - 450);
        EXPECT_EQ(f.Twips(f.CommandAnnuler).x(), 7300 - 450 - 200);
        EXPECT_EQ(f.TabFonction->currentIndex(), 0);
        // The first tab takes the name of the kind shown.
        EXPECT_EQ(f.TabFonction->tabText(0), "Image");
        {
            SCOPED_TRACE("objets existants cachés");
            legendesEntieres(f);
        }

        // Shown again, the panel comes back at its place.
        QTest::mouseClick(f.ChoixMode, Qt::LeftButton);
        EXPECT_TRUE(f.FrameObjet->isVisible());
        EXPECT_EQ(f.Twips(f.Frame).x(), 5020);
        EXPECT_EQ(f.Twips(&f).width(), 12030);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
}

TEST_F(FenetreObjets, ApercuDeLaCelluleEnWindows1252)
{
    // The font name has two accented letters, so the style block tests the encoding of the page as
    // well as the image's description does.
    sql("INSERT INTO Style (NumStyle, StyleLabel, IsLink, FontNameStyle, FontSizeStyle) VALUES (5, 'Liens', 1, 'Hélvète', 10)");
    // Page 10, the page of the cell, gets the style; page 12 gets none and serves for the second
    // preview.
    sql("UPDATE Page SET StyleLien = 5 WHERE NumPage = 10");
    sql("UPDATE Page SET StyleLien = -1 WHERE NumPage = 12");
    sql("UPDATE Image SET descriptifimage = 'Crème brûlée à la châtaigne' WHERE numimage = 1");
    Tessera c = cellule(2000, 100, "Image", 1);
    QString fichier;
    QByteArray octets;
    QByteArray sansStyle;
    ouvrir(c, [&](frmTessera& f) {
        f.ObjetAffiche()->Modif = true;
        f.SelectionnerOnglet(1);
        EXPECT_TRUE(f.brwWebBrowser->isVisible());
        EXPECT_FALSE(f.ControleAffiche()->Widget()->isVisible());
        // Copied now, because the window and its members are gone when the file is checked after
        // closing.
        fichier = f.FichierApercu;
        EXPECT_EQ(QFileInfo(fichier).fileName(), "temp.html");
        // Raw bytes and not text: the encoding itself is what gets compared at the end.
        octets = FichierTexte::LireOctets(fichier);
        // The page says what it is written in, so that a browser reads its accents back.
        EXPECT_EQ(DansLeFichier(fichier, "document.characterSet + '|' + document.querySelector('img').title"),
                  "windows-1252|Crème brûlée à la châtaigne");
        // Back to the object, the editor shows again.
        f.SelectionnerOnglet(0);
        // The editor and the browser swap visibility on each change of tab.
        EXPECT_TRUE(f.ControleAffiche()->Widget()->isVisible());
        EXPECT_FALSE(f.brwWebBrowser->isVisible());

        // A page without a link style gives an empty style block.
        f.CaseCourante->numcase = 1011;
        f.SelectionnerOnglet(1);
        sansStyle = FichierTexte::LireOctets(f.FichierApercu);
        // Put back before the cancel, which acts on the cell's number.
        f.CaseCourante->numcase = 2000;
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    WebStyle style;
    // The expected style block is produced by the same class the preview relies on, so the test
    // checks the place and encoding of the block, not its wording.
    style.Ouvrir(5, &projet.Con());
    style.StyleName = "lien";
    // Stops at "<td", because the cell's attributes follow in the real page. The whole text is
    // then encoded to bytes to match the file.
    const QByteArray debut = FichierTexte::Encoder(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />"
        "<title></title></head><body><style>\r\n" + style.GenererStyle(false)
        + "\r\n</style>\r\n<center><table width = \"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td");
    const QByteArray fin = "</td></tr></table></CENTER></body></html>";
    EXPECT_TRUE(octets.startsWith(debut)) << octets.toStdString();
    EXPECT_TRUE(octets.endsWith(fin));
    EXPECT_TRUE(octets.contains("a.jpg"));
    // In Windows-1252 é is the byte E9 and è is E8. Finding them in the expected text shows that
    // the comparison above is made on one-byte letters.
    EXPECT_TRUE(debut.contains("H\xe9lv\xe8te"));
    // With no style to write, the closing tag follows the first line break directly.
    EXPECT_TRUE(sansStyle.contains("<title></title></head><body><style>\r\n</style>\r\n<center>"));
    // The preview page goes with the window's cancel.
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(FenetreObjets, ApercuRefuseParLEditeur)
{
    // Pairs a refusal code of the editor with the message shown for it. The last three codes have
    // no message of their own and share the general one.
    const struct {
        int16_t code;
        const char* message;
    } cas[] = {{1, "Le texte à saisir est vide"},
               {-2, "Un ou plusieurs champs obligatoires ne sont pas saisis"},
               {-3, "L'image nécessaire n'est pas choisie"},
               {-6, "L'adresse de lien est absente"},
               {-10, "L'objet existe déjà"},
               {7, "Il reste des champs à saisir"},
               {-7, "Il reste des champs à saisir"},
               {-20, "Il reste des champs à saisir"}};
    // MessageApercu is static, so the table is checked without opening a window.
    for (const auto& c : cas)
        EXPECT_EQ(frmTessera::MessageApercu(c.code), QString::fromUtf8(c.message)) << c.code;

    // The picture's file name is removed, which the editor refuses with code -3 in the table
    // above.
    sql("UPDATE Image SET fichierimage = '' WHERE numimage = 1");
    Tessera c = cellule(2000, 100, "Image", 1);
    ouvrir(c, [&](frmTessera& f) {
        f.ObjetAffiche()->Modif = true;
        f.SelectionnerOnglet(1);
        // Refused: the editor stays, no page is written.
        EXPECT_TRUE(f.ControleAffiche()->Widget()->isVisible());
        EXPECT_FALSE(f.brwWebBrowser->isVisible());
        // An empty path shows that the refusal came before a page was written.
        EXPECT_TRUE(f.FichierApercu.isEmpty());
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes(), QStringList{"L'image nécessaire n'est pas choisie"});
    EXPECT_EQ(messages.Messages.value(0).icone, vbExclamation);
    EXPECT_EQ(messages.Messages.value(0).titre, "Orvane Studio");
}

TEST_F(FenetreObjets, CopieDeLObjetAffiche)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_Image_3");
        ASSERT_TRUE(f.CmdCopier->isEnabled());
        // Cancelled: nothing copied.
        messages.Reponses << vbCancel;
        QTest::mouseClick(f.CmdCopier, Qt::LeftButton);
        EXPECT_EQ(projet.Lignes("SELECT count(*) FROM Image"), QStringList{"7"});

        // Unsaved edits stay out of the copy; the copy is listed under "Non référencé", collapsed.
        f.ObjetAffiche()->SetNom("Modifiée");
        messages.Reponses << vbOK;
        QTest::mouseClick(f.CmdCopier, Qt::LeftButton);
        const QStringList copie = projet.Lignes("SELECT numimage, nomimage FROM Image WHERE numimage > 7");
        ASSERT_EQ(copie.size(), 1);
        // Lignes joins the columns with "|": a row such as "8|Copie de Libre_8" splits into the
        // number and the name.
        const QString numero = copie.first().section('|', 0, 0);
        EXPECT_EQ(copie.first().section('|', 1), "Copie de Libre_" + numero);
        // The copy belongs to no cell, hence cell 0 in its key.
        EXPECT_TRUE(f.Existants.Contient("case_0_Image_" + numero));
        EXPECT_FALSE(f.Existants.EstDeveloppe("autres"));
        // The shown object and the cell do not change.
        EXPECT_EQ(f.ObjetAffiche()->Numero(), 3);
        EXPECT_EQ(f.CaseCourante->NumObjetCase, 3);

        // A page node is not copied.
        f.ArbreObjet_NodeClick("page_12");
        // Nothing is queued for this click: a page node must neither ask nor copy, and the list of
        // messages below shows no third notice.
        QTest::mouseClick(f.CmdCopier, Qt::LeftButton);
        // The cancel picture drops the unsaved name: asked first.
        messages.Reponses << vbYes;
        // The unsaved "Modifiée" makes the window ask before closing.
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(messages.Textes(), (QStringList{"L'objet cloné apparaitra dans les objets non référencés",
                                              "L'objet cloné apparaitra dans les objets non référencés",
                                              "Êtes-vous sûr de vouloir quitter sans enregistrer ?"}));
    EXPECT_EQ(messages.Messages.value(0).titre, "Avertissement");
    // Seven images and one copy: the copy stays although the window was cancelled.
    EXPECT_EQ(projet.Lignes("SELECT count(*) FROM Image"), QStringList{"8"});
}

TEST_F(FenetreObjets, RevenirSurLObjetChoisi)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        // The first object clicked in an empty cell becomes the chosen one, and the box then
        // unchecks itself.
        f.ArbreObjet_NodeClick("case_1001_Image_2");
        EXPECT_EQ(f.NoeudObjSel, "case_1001_Image_2");
        EXPECT_FALSE(f.ChoixAutreObjSel->isChecked());
        // Another object shown is not chosen.
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_Image_3");
        // Shown node and chosen node now differ, which is the state this test is about.
        EXPECT_EQ(f.NoeudAffiche, "case_0_Image_3");
        EXPECT_EQ(f.NoeudObjSel, "case_1001_Image_2");
        EXPECT_EQ(f.TextObjSel->text(), "(Image) Photo");
        // Brings the editor and the tree back to the chosen object.
        QTest::mouseClick(f.ObjetSel, Qt::LeftButton);
        EXPECT_EQ(f.NoeudAffiche, "case_1001_Image_2");
        EXPECT_EQ(f.NoeudCourant, "case_1001_Image_2");
        EXPECT_EQ(f.Existants.Selection(), "case_1001_Image_2");
        EXPECT_EQ(f.ObjetAffiche()->Numero(), 2);
        // The shown image 3 was saved on the way (unchanged: nothing written).
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
    });
    // Image 2, the chosen one, is written, although image 3 was shown in between.
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"), QStringList{"Image|2"});
}

TEST_F(FenetreObjets, AnnulerSurUnObjetDisparu)
{
    // The cell's object is gone: cancelled, the cell loses its row; an existing object keeps it.
    Tessera perdue = cellule(2000, 100, "Image", 77);
    ouvrir(perdue, [&](frmTessera& f) { QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton); });
    EXPECT_TRUE(projet.Lignes("SELECT numcase FROM Case WHERE numcase = 2000").isEmpty());
    // Another cell number, as the row of 2000 has just been deleted.
    Tessera gardee = cellule(2001, 100, "Image", 1);
    ouvrir(gardee, [&](frmTessera& f) { QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton); });
    EXPECT_EQ(projet.Lignes("SELECT numcase FROM Case WHERE numcase = 2001"), QStringList{"2001"});
    // The row is kept, but the cell in memory is emptied as after other cancels.
    EXPECT_EQ(gardee.NumObjetCase, -1);
}

TEST_F(FenetreObjets, ToucheSupprDansLArbre)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        // On a page node nothing happens.
        f.ArbreObjet_NodeClick("page_12");
        // The key follows the selected node. A page cannot be deleted, so no question is asked and
        // no answer is needed.
        QTest::keyClick(f.ArbreObjet, Qt::Key_Delete);
        EXPECT_TRUE(messages.Messages.isEmpty());
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_Image_3");
        // Same path as the delete button: one question, answered before the key is sent.
        messages.Reponses << vbYes;
        QTest::keyClick(f.ArbreObjet, Qt::Key_Delete);
        EXPECT_FALSE(f.Existants.Contient("case_0_Image_3"));
        QTest::mouseClick(f.CmdFermer, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir supprimer cet objet ?"});
    EXPECT_TRUE(projet.Lignes("SELECT numimage FROM Image WHERE numimage = 3").isEmpty());
    // Closed after its own object went, the cell loses its row.
    EXPECT_TRUE(projet.Lignes("SELECT numcase FROM Case WHERE numcase = 2000").isEmpty());
}

// A table class over the project's own tables and .tab files, recording its saves.
class TableauDeTest : public ObjetDeTest, public ContenuTableau
{
public:
    // Takes the folder of the .tab files, as the registry makes the objects and gives them no
    // other way to learn it.
    explicit TableauDeTest(QString donnees) : ObjetDeTest("Tableau"), m_donnees(std::move(donnees)) {}
    // Shared by all instances, since the window makes its own objects and the test holds none of
    // them. It must be cleared before use.
    static QStringList& Sauvegardes()
    {
        static QStringList liste;
        return liste;
    }
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override
    {
        ObjetDeTest::Ouvrir(num, con, conweb, chemsrc);
        // The base opens the row first, so that Numero() names the right file.
        m_texte = FichierTexte::Lire(fichier());
        return true;
    }
    bool Enregistrer(bool copy_file = false, bool new_file = false) override
    {
        // Records the number and the two flags as digits: table 3 saved with copy_file true and
        // new_file false reads "3 1 0".
        Sauvegardes() << QStringLiteral("%1 %2 %3").arg(Numero()).arg(copy_file).arg(new_file);
        FichierTexte::Ecrire(fichier(), m_texte);
        return ObjetDeTest::Enregistrer(copy_file, new_file);
    }
    QString TabHtml() const override { return m_texte; }
    void SetTabHtml(const QString& texte) override { m_texte = texte; }

private:
    // Table 3 is the file "3.tab" in the data folder.
    QString fichier() const { return m_donnees + "/" + QString::number(Numero()) + ".tab"; }
    QString m_donnees;
    QString m_texte;
};

TEST_F(FenetreObjets, SuppressionRetireLesMarqueursDesTableaux)
{
    const QString donnees = projet.Donnees();
    // Replaces the table class for this test; the folder is captured by value, as the factory runs
    // later.
    EnregistrementTemporaire tableaux("Tableau", [donnees] { return std::make_unique<TableauDeTest>(donnees); });
    TableauDeTest::Sauvegardes().clear();
    sql("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (3, 'Deux', '')");
    sql("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (4, 'Sans', '')");
    // The object as it is named now, and under the name it had when a cell took it.
    FichierTexte::Ecrire(projet.Donnees("3.tab"),
                         "1\r\n3\r\n<type>=Image <num>=2 <nom>=Photo\r\ntexte\r\n<TYPE>=Image <NUM>=2 <NOM>=Ancien nom");
    // Number 22 begins like number 2: the marker must be compared by the whole number, or this
    // table would lose its cell.
    FichierTexte::Ecrire(projet.Donnees("4.tab"), "1\r\n1\r\n<type>=Image <num>=22 <nom>=Photo");
    // The state of a table that does not name the image, kept in bytes to detect any rewriting.
    const QByteArray avant2 = FichierTexte::LireOctets(projet.Donnees("2.tab"));
    Administrateur administrateur;
    DroitsGestionObjets::Portee droits(administrateur);
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.ArbreObjet_NodeClick("case_1001_Image_2");
        // The image is shown by a cell, so two questions come: the warning and the confirmation.
        messages.Reponses << vbYes << vbYes;
        f.CommandSupp_Click();
        QTest::mouseClick(f.CmdFermer, Qt::LeftButton);
    });
    // Only the table naming the object is written, with its working copy; its cells naming the
    // object by kind and number go empty.
    EXPECT_EQ(TableauDeTest::Sauvegardes(), QStringList{"3 1 0"});
    // The two header lines stay. A column width line is added, then come the emptied first cell,
    // "texte" and the emptied third cell, whose marker had capital letters and an older name.
    EXPECT_EQ(FichierTexte::Lire(projet.Donnees("3.tab")), "1\r\n3\r\n<largeurcolonnes>* \r\n\r\ntexte\r\n");
    EXPECT_EQ(FichierTexte::Lire(projet.Donnees("4.tab")), "1\r\n1\r\n<type>=Image <num>=22 <nom>=Photo");
    EXPECT_EQ(FichierTexte::LireOctets(projet.Donnees("2.tab")), avant2);
}

TEST_F(FenetreObjets, OngletFonctionsChargeLArbreUneFois)
{
    // Browse-only: the third tab is selected at opening and has loaded the tree.
    Tessera c = cellule(2000, -1, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_TRUE(f.FrameRecherche->isVisible());
        EXPECT_TRUE(f.CasesGenres.value("ObjMail")->isEnabled());
        // Size after the load made at opening. Leaving the tab and coming back must not add the
        // nodes a second time.
        const int noeuds = f.Existants.Taille();
        EXPECT_GT(noeuds, 0);
        f.SelectionnerOnglet(0);
        f.SelectionnerOnglet(2);
        EXPECT_EQ(f.Existants.Taille(), noeuds);
        QTest::mouseClick(f.CmdFermer, Qt::LeftButton);
    });
}

// Stands in for the loading window: it loads the tree directly and records what it was given.
class ChargementDeTest : public ChargementObjets
{
public:
    void Ouvrir(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) override
    {
        ++ouvertures;
        typePage = TypePage;
        numcase = cellule.numcase;
        // The window leaves the load to the installed object, so without this call the tree would
        // stay empty.
        chargeur.ChargerArbreInitial();
    }
    void Ouvrir2(ChargeurArbre&, Tessera&, int32_t) override {}
    void RefreshListeObjetPartiel(ChargeurArbre&, Tessera&) override {}
    int ouvertures = 0;
    int32_t typePage = 0;
    int32_t numcase = 0;
};

TEST_F(FenetreObjets, FenetreDeChargementEtBoutonsDesFenetresAVenir)
{
    ChargementDeTest chargement;
    // Installs the replacement until the end of the test, before the window opens and asks for it.
    ChargementObjets::Portee portee(chargement);
    Tessera c = cellule(2000, 100, "", -1);
    // Start at true so that a test which stops before reading the buttons fails at the end.
    bool biblioSans = true, mapSans = true;
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_EQ(chargement.ouvertures, 1);
        EXPECT_EQ(f.ArbreObjet->topLevelItemCount(), 5);
        f.ArbreObjet_NodeClick("case_1001_Image_2");
        auto* image = dynamic_cast<ControleImageEditeur*>(f.ControleAffiche());
        ASSERT_NE(image, nullptr);
        // No library nor map editor installed: their buttons are not offered.
        biblioSans = image->Controle()->CmdBiblio->isEnabled();
        mapSans = image->Controle()->CmdMapAjout->isEnabled();
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    // The page type and the cell number reach the loader unchanged: 4 is the default of ouvrir.
    EXPECT_EQ(chargement.typePage, 4);
    EXPECT_EQ(chargement.numcase, 2000);
    EXPECT_FALSE(biblioSans);
    EXPECT_FALSE(mapSans);
}

// The texts of the tree's roots as the window shows them.
QStringList textesRacines(const QTreeWidget* arbre)
{
    QStringList textes;
    for (int i = 0; i < arbre->topLevelItemCount(); ++i)
        textes << arbre->topLevelItem(i)->text(0);
    return textes;
}

TEST_F(FenetreObjets, ChargementParLaFenetreDuProgrammePuisRafraichissementPartiel)
{
    // The cells' windows installed as the program installs them at start.
    ChargementObjets* chargementAvant = ChargementObjets::Courant();
    EditeurMap* carteAvant = EditeurMap::Courant();
    ChoixCorrectionLargeur* largeursAvant = ChoixCorrectionLargeur::Courant();
    FenetresTableauAvance* tableauxAvant = FenetresTableauAvance::Courant();
    FenetresCellules fenetres;
    fenetres.Installer();
    EXPECT_EQ(ChargementObjets::Courant(), static_cast<ChargementObjets*>(&fenetres));
    QString etiquette;
    // This window shows during the opening of the main one, so its handler has to be waiting
    // beforehand.
    QuandFenetreModale<Frm_DefilChargeObjet>([&](Frm_DefilChargeObjet& d) { etiquette = d.Label1->text(); });
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_EQ(etiquette, "Chargement des objets");
        EXPECT_EQ(f.ArbreObjet->topLevelItemCount(), 5);
        // Loads the branch now, so that the refresh can be seen to keep it.
        f.ArbreObjet_Expand("autres");
        const QStringList autres = f.Existants.Enfants("autres");
        ASSERT_EQ(autres.size(), 5);
        // Meanwhile a page is renamed and a text placed on the cell's page.
        sql("UPDATE Page SET NomPage = 'Contacts et plan' WHERE NumPage = 12");
        // Adds the row behind the window's back; the returned cell is not needed.
        cellule(1005, 100, "Texte", 3);
        // The first click hides the panel and the second shows it again. It is the showing that
        // refreshes the tree.
        QTest::mouseClick(f.ChoixMode, Qt::LeftButton);
        EXPECT_EQ(f.ChoixMode->text(), "<-- Voir les objets existants");
        QTest::mouseClick(f.ChoixMode, Qt::LeftButton);
        // Shown again, the tree is brought up to date, not built again.
        EXPECT_TRUE(f.FrameObjet->isVisible());
        // Six roots in their order, where five were shown at opening; page 12 appears under its
        // new name.
        EXPECT_EQ(textesRacines(f.ArbreObjet),
                  (QStringList{"Non référencé", "Accueil (Page d'accueil)", "NonDispo (Page d'erreur)",
                               "Contacts et plan", "Catalogue", "Orpheline"}));
        EXPECT_EQ(f.Existants.Enfants("autres"), autres);
        // The text placed meanwhile is now listed under its cell.
        EXPECT_TRUE(f.Existants.Contient("case_1005_Texte_3"));
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    // Puts back what was installed before, while the local object still exists.
    ChargementObjets::Installer(chargementAvant);
    EditeurMap::Installer(carteAvant);
    ChoixCorrectionLargeur::Installer(largeursAvant);
    FenetresTableauAvance::Installer(tableauxAvant);
}

TEST_F(FenetreObjets, RouverteSurUneAutrePageLArbreEstRafraichi)
{
    Tessera premiere = cellule(2000, 100, "", -1);
    Tessera seconde = cellule(2001, 101, "Image", 2);
    // One window for both openings, unlike the fixture's ouvrir: what is tested is what the tree
    // keeps in between.
    frmTessera fenetre;
    QuandFenetreModale<frmTessera>([&](frmTessera& f) {
        // Loads a branch in the first opening, which the second one must still have.
        f.ArbreObjet_Expand("autres");
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    fenetre.Ouvrir(premiere, true, 4, 10);
    const QStringList autres = fenetre.Existants.Enfants("autres");
    ASSERT_EQ(autres.size(), 5);
    // A handler serves for one opening, so the second needs its own, registered before the call.
    QuandFenetreModale<frmTessera>([&](frmTessera& f) {
        // The tree of the first opening, its loaded branch kept; the page of the new cell lists
        // its objects and the cell's own image is the chosen one.
        EXPECT_EQ(f.Existants.Enfants("autres"), autres);
        // Cell 1011 is on page 12, the page of the second opening, whose objects are now listed.
        EXPECT_TRUE(f.Existants.Contient("case_1011_Tableau_1"));
        EXPECT_EQ(f.Existants.Selection(), "case_2001_Image_2");
        EXPECT_EQ(f.NoeudObjSel, "case_2001_Image_2");
        EXPECT_EQ(f.TextObjSel->text(), "(Image) Photo");
        // The page of the first opening is folded again.
        EXPECT_FALSE(f.Existants.EstDeveloppe("page_10"));
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    fenetre.Ouvrir(seconde, true, 4, 12);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(FenetreObjets, TexteCreeEditeValideEtRouvertParLaCellule)
{
    // The cell opens the window through the seam, as the line editor does.
    GestionnaireFrmTessera gestionnaire;
    // Puts the real window behind the seam, so that the cell's own Initialiser and Ouvrir open it.
    GestionnaireObjets::Portee seam(gestionnaire);
    bool pret = false;
    int32_t numero = 0;
    QuandFenetreModale<frmTessera>([&](frmTessera& f) {
        // The inner handler is registered inside the outer one, since its dialog opens from the
        // window.
        QuandFenetreModale<FrmChoixnouvObjet>([](FrmChoixnouvObjet& d) {
            // The option at index 1 makes a text, as the row checked below shows.
            QTest::mouseClick(d.OptionImage.at(1), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        f.CommandNew_Click();
        numero = f.ObjetAffiche() ? f.ObjetAffiche()->Numero() : 0;
        f.SelectionnerOnglet(0);
        auto* controle = dynamic_cast<OrvaneWebTexte*>(f.ControleAffiche()->Widget());
        pret = controle && EditeurTextePret(controle->Vue());
        // No ASSERT here: the window must be closed first, or the call that opened it would not
        // return. The failure is reported after that.
        if (!pret) {
            QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
            return;
        }
        // The backslashes are doubled so that the escapes reach JavaScript, which turns them into
        // ’ and é.
        ResultatScript(controle->Vue(), "CKEDITOR.instances.editeur.setData('<p>Bonjour l\\u2019\\u00e9t\\u00e9</p>'); true");
        // setData works asynchronously in CKEditor, so the text is polled until it can be read
        // back. Validating sooner could save the old content.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ResultatScript(controle->Vue(), "CKEDITOR.instances.editeur.getData()").toString().contains("Bonjour"); },
            30000));
        // The editor's page posts its result; the control validates the window itself.
        ResultatScript(controle->Vue(), "valider(); true");
        // The result comes back through the page, so the window closes some time after the script
        // has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 30000));
    });
    Tessera c;
    // Opens the window and returns its number once validated; the handler above has then finished.
    const int32_t numcase = c.Initialiser(100, &projet.Con(), nullptr, true, 4);
    ASSERT_TRUE(pret) << "CKEditor did not start (package ckeditor, cfg/fckeditor/ckeditor)";
    ASSERT_GT(numero, 0);
    EXPECT_EQ(numcase, c.numcase);
    EXPECT_TRUE(c.Modifie);
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = ?", {numcase}),
              QStringList{"Texte|" + QString::number(numero)});
    EXPECT_EQ(projet.Lignes("SELECT NomTexte FROM Texte WHERE NumTexte = ?", {numero}),
              QStringList{"Objet_" + QString::number(numero)});
    // The text's body is stored in a file named after its number, such as "8.html", and not in the
    // table.
    const QString corps = FichierTexte::Lire(projet.Donnees(QString::number(numero) + ".html"));
    EXPECT_TRUE(corps.contains("Bonjour")) << corps.toStdString();
    // The cell's size is its object's.
    WebTexte texte;
    // Opened afresh from the database, to compare the size kept in the cell with the one the
    // object computes.
    texte.Ouvrir(numero, &projet.Con());
    EXPECT_EQ(projet.Lignes("SELECT TailleObj FROM Case WHERE numcase = ?", {numcase}),
              QStringList{QString::number(texte.TailleObjet())});

    // Reopened by the cell: the text comes back in the editor.
    QString rouvert;
    QuandFenetreModale<frmTessera>([&](frmTessera& f) {
        auto* controle = dynamic_cast<OrvaneWebTexte*>(f.ControleAffiche()->Widget());
        if (controle && EditeurTextePret(controle->Vue()))
            rouvert = ResultatScript(controle->Vue(), "CKEDITOR.instances.editeur.getData()").toString();
        // The cell has an object now, so the panel of existing objects stays hidden.
        EXPECT_FALSE(f.FrameObjet->isVisible());
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    Tessera rouverte;
    // A cancelled window makes the cell answer -1, though its row stays.
    EXPECT_EQ(rouverte.Ouvrir(numcase, &projet.Con(), nullptr, true, 4, 10), -1);
    EXPECT_TRUE(rouvert.contains("Bonjour")) << rouvert.toStdString();
    // Cancelled on a stored object: the object and the cell's row stay.
    EXPECT_EQ(projet.Lignes("SELECT NumObjetCase FROM Case WHERE numcase = ?", {numcase}),
              QStringList{QString::number(numero)});
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join('\n').toStdString();
}

// Escape, the title bar's close and the cancel picture on a stored text: the words in the editor's
// page count as an edit. Untouched, the window closes without a question, though the editor writes
// the body its own way; changed, it asks, "Non" keeping the window and the words, "Oui" dropping
// them.
TEST_F(FenetreObjets, TexteModifieDemandeAvantLAnnulation)
{
    // The accents are written as numeric entities, a form the editor may write differently. The
    // difference must not count as an edit.
    const QString corps = "<p>Pain au levain, cuit l'&#233;t&#233;.</p><p>Deux</p>\r\n";
    FichierTexte::Ecrire(projet.Donnees("1.html"), corps);
    const QString question = "Êtes-vous sûr de vouloir quitter sans enregistrer ?";
    const Tessera cellule1 = cellule(2000, 100, "Texte", 1);
    // The window opened on the text: `action` runs once the editor is ready. A cancel empties the
    // cell in memory: each opening starts from the cell as stored.
    const auto surLEditeur = [&](std::function<void(frmTessera&, OrvaneWebTexte&)> action) {
        // A copy for each opening, since the cancel empties the cell it is given.
        Tessera c = cellule1;
        ouvrir(c, [&](frmTessera& f) {
            auto* controle = dynamic_cast<OrvaneWebTexte*>(f.ControleAffiche()->Widget());
            if (!controle || !EditeurTextePret(controle->Vue())) {
                // Records the failure and goes on, as the window must still be closed for the call
                // to return.
                ADD_FAILURE() << "CKEditor did not start (package ckeditor, cfg/fckeditor/ckeditor)";
                f.CommandAnnuler_Click();
                return;
            }
            action(f, *controle);
            // A last resort: an action that stops early would otherwise leave the modal window
            // open.
            if (f.isVisible()) {
                ADD_FAILURE() << "the window stayed open";
                f.CommandAnnuler_Click();
            }
        });
    };
    // Escape, which the editor's page leaves to the window.
    const auto echap = [](frmTessera& f) { QTest::keyClick(&f, Qt::Key_Escape); };

    surLEditeur([&](frmTessera& f, OrvaneWebTexte&) {
        echap(f);
        // Whether the words changed has to be asked of the page, whose answer comes later; hence a
        // wait and not a direct check.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 30000));
    });
    // No question at all for an untouched text.
    EXPECT_EQ(messages.Textes(), QStringList());

    QString garde;
    bool ouverteApresNon = false;
    surLEditeur([&](frmTessera& f, OrvaneWebTexte& controle) {
        // Changes the text in the page alone; the studio's object knows nothing of it yet.
        ResultatScript(controle.Vue(), "CKEDITOR.instances.editeur.insertText(' Et du seigle.'); true");
        messages.Reponses << vbNo;
        echap(f);
        // Waits for the question itself. The window stays open after "Non", so its visibility
        // would tell nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Messages.isEmpty(); }, 30000));
        // The answer is acted on at once: a script run now answers after it.
        garde = ResultatScript(controle.Vue(), "CKEDITOR.instances.editeur.getData()").toString();
        ouverteApresNon = f.isVisible();
        messages.Reponses << vbYes;
        // The title bar's way out. It asks the same question a second time, answered "Oui" this
        // time.
        f.close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 30000));
    });
    EXPECT_TRUE(ouverteApresNon);
    EXPECT_TRUE(garde.contains("Et du seigle.")) << garde.toStdString();
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
    // Neither the body file nor the row took the inserted words.
    EXPECT_EQ(FichierTexte::Lire(projet.Donnees("1.html")), corps);
    EXPECT_EQ(projet.Lignes("SELECT NomTexte, TexteBrut FROM Texte WHERE NumTexte = 1"),
              QStringList{"Bienvenue|bonjour"});

    // The red cancel picture asks the same way, untouched words left unasked.
    messages.Effacer();
    surLEditeur([&](frmTessera& f, OrvaneWebTexte&) {
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 30000));
    });
    EXPECT_EQ(messages.Textes(), QStringList());
    ouverteApresNon = false;
    surLEditeur([&](frmTessera& f, OrvaneWebTexte& controle) {
        ResultatScript(controle.Vue(), "CKEDITOR.instances.editeur.insertText(' Et du seigle.'); true");
        messages.Reponses << vbNo;
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
        // The question comes after the click has returned, as it did for Escape.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Messages.isEmpty(); }, 30000));
        ouverteApresNon = f.isVisible();
        messages.Reponses << vbYes;
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 30000));
    });
    EXPECT_TRUE(ouverteApresNon);
    // One question for each of the two clicks.
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
    EXPECT_EQ(FichierTexte::Lire(projet.Donnees("1.html")), corps);
}

TEST_F(FenetreObjets, ImageDUnJpegCreeeApercueEtValidee)
{
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString jpeg = projet.filePath("photo.jpg");
    // The test needs a real file to choose, and Qt must be able to write JPEG; without it nothing
    // below has a meaning.
    ASSERT_TRUE(photo.save(jpeg, "JPEG"));
    Tessera c = cellule(2000, 100, "", -1);
    int32_t numero = 0;
    QVariant largeur;
    ouvrir(c, [&](frmTessera& f) {
        // The dialog's default option makes an image.
        QuandFenetreModale<FrmChoixnouvObjet>([](FrmChoixnouvObjet& d) { QTest::mouseClick(d.CommandValider, Qt::LeftButton); });
        f.CommandNew_Click();
        numero = f.ObjetAffiche() ? f.ObjetAffiche()->Numero() : 0;
        auto* image = dynamic_cast<ControleImageEditeur*>(f.ControleAffiche());
        // Closes the window before leaving; the checks after it then report the failure.
        if (!image) {
            QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
            return;
        }
        f.SelectionnerOnglet(0);
        // Queued as the answer to the file dialog that the button opens.
        messages.Chemins << jpeg;
        QTest::mouseClick(image->Controle()->ChercherFichier, Qt::LeftButton);
        // The preview shows the picture.
        QSignalSpy charge(f.brwWebBrowser, &QWebEngineView::loadFinished);
        f.SelectionnerOnglet(1);
        if (charge.count() > 0 || charge.wait(30000))
            largeur = ResultatScript(f.brwWebBrowser, "document.images.length ? document.images[0].naturalWidth : -1");
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
    });
    ASSERT_GT(numero, 7);
    // naturalWidth is 0 for a picture that could not be loaded, and the script gives -1 when the
    // page has no image. A positive width means the file was found and decoded.
    EXPECT_GT(largeur.toInt(), 0) << largeur.toString().toStdString();
    // The first preview, before the picture was chosen, was refused by the editor.
    EXPECT_EQ(messages.Textes(), QStringList{"L'image nécessaire n'est pas choisie"});
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"),
              QStringList{"Image|" + QString::number(numero)});
    const QStringList image = projet.Lignes("SELECT nomimage, fichierimage FROM Image WHERE numimage = ?", {numero});
    ASSERT_EQ(image.size(), 1);
    // The first part is the name, for example "Objet_8"; the rest is the stored file name, which
    // need only be present.
    EXPECT_EQ(image.first().section('|', 0, 0), "Objet_" + QString::number(numero));
    EXPECT_FALSE(image.first().section('|', 1).isEmpty());
    EXPECT_TRUE(c.Modifie);
}


// A new object of each kind the studio offers, left at once with Escape: nothing the user did is
// lost, so the window closes without asking. The object is made by the window's "new" button, or,
// as the line editor's insertion does, stored first with the kind's defaults and shown by the cell
// ("Nouveau" until validated); or so stored, validated untouched, and the window opened again.
TEST_F(FenetreObjets, NouvelObjetDeChaqueGenreAnnuleSansQuestion)
{
    const QString question = "Êtes-vous sûr de vouloir quitter sans enregistrer ?";
    const QList<FrmChoixnouvObjet::Option>& options = FrmChoixnouvObjet::Options();
    const QStringList genres{"Image", "Texte", "Tableau", "Recherche", "Compteur", "Flash",
                             "Email", "ObjetLibre", "News", "PlanSite", "Diaporama"};
    // The three ways to get a new object. The values also index the names below, so the two must
    // stay in the same order.
    enum Chemin { BoutonNouveau, Insertion, ValideeEtRouverte };
    const char* const noms[] = {"nouveau ", "insertion ", "validee et rouverte "};
    int essais = 0;
    int rouvertes = 0;
    for (const Chemin chemin : {BoutonNouveau, Insertion, ValideeEtRouverte}) {
        for (const QString& type : genres) {
            // Stays at -1 when the dialog offers no active option for the kind, which rules out
            // the first way but not the other two.
            int index = -1;
            for (int i = 0; i < options.size(); ++i)
                if (options.at(i).type == type && options.at(i).active)
                    index = i;
            // Skips a kind that has no class or no control registered; the minimum at the end
            // keeps such skips from going unnoticed.
            if (!RegistreObjets::EstEnregistre(type) || !RegistreControles::EstEnregistre(type)
                || (chemin == BoutonNouveau && index == -1))
                continue;
            SCOPED_TRACE(noms[chemin] + type.toStdString());
            ++essais;
            messages.Effacer();
            // Each round uses the same cell number, so the row of the round before is removed
            // first.
            sql("DELETE FROM Case WHERE numcase = 2000");
            int32_t numero = -1;
            if (chemin != BoutonNouveau)
                numero = RegistreObjets::Creer(type)->Initialiser(&projet.Con(), nullptr, 4);
            // With the "new" button the cell starts empty; otherwise it already shows the object
            // just stored.
            Tessera c = cellule(2000, 100, numero == -1 ? QString() : type, numero);
            if (chemin == ValideeEtRouverte) {
                // Validated untouched with the kind's defaults, where the editor accepts them.
                ouvrir(c, [&](frmTessera& f) {
                    // A text is validated from its own page, since the window's validate button is
                    // hidden for it.
                    if (auto* texte = dynamic_cast<OrvaneWebTexte*>(f.ControleAffiche()->Widget())) {
                        if (EditeurTextePret(texte->Vue()))
                            ResultatScript(texte->Vue(), "valider(); true");
                    } else {
                        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
                    }
                    // The result is ignored on purpose: an editor may refuse the defaults, and the
                    // window is then cancelled below.
                    QTest::qWaitFor([&] { return !f.isVisible(); }, 30000);
                    if (f.isVisible())
                        f.CommandAnnuler_Click();
                });
                // The row holds the object when the validation went through. Otherwise this kind
                // has nothing to reopen and the round ends here.
                if (projet.Lignes("SELECT NumObjetCase FROM Case WHERE numcase = 2000") != QStringList{QString::number(numero)})
                    continue;
                ++rouvertes;
                messages.Effacer();
                sql("DELETE FROM Case WHERE numcase = 2000");
                // The row is written again and the cell built afresh, so the reopening starts from
                // what is stored.
                c = cellule(2000, 100, type, numero);
            }
            bool ferme = false;
            ouvrir(c, [&](frmTessera& f) {
                if (chemin == BoutonNouveau) {
                    // The index is captured by value, as the handler runs later, when the dialog
                    // shows.
                    QuandFenetreModale<FrmChoixnouvObjet>([index](FrmChoixnouvObjet& d) {
                        QTest::mouseClick(d.OptionImage.at(index), Qt::LeftButton, {}, QPoint(5, 5));
                        QTest::mouseClick(d.CommandValider, Qt::LeftButton);
                    });
                    f.CommandNew_Click();
                }
                if (!f.ObjetAffiche() || !f.ControleAffiche()) {
                    ADD_FAILURE() << "no object shown";
                    f.CommandAnnuler_Click();
                    return;
                }
                // Escape must come once the editor is ready, as its page is asked whether the text
                // changed.
                if (auto* texte = dynamic_cast<OrvaneWebTexte*>(f.ControleAffiche()->Widget()))
                    EXPECT_TRUE(EditeurTextePret(texte->Vue()));
                // "No" would keep the window open if the question were asked, so an unwanted
                // question shows in two ways: the window stays and the text is recorded.
                messages.Reponses << vbNo;
                QTest::keyClick(&f, Qt::Key_Escape);
                // The wait ends on either outcome, closing or question, and does not run its 30
                // seconds when a question appears. Only a closed window counts as success.
                ferme = QTest::qWaitFor([&] { return !f.isVisible() || messages.Textes().contains(question); }, 30000)
                        && !f.isVisible();
                // Closes a window left open so that the next round can begin, this time answering
                // "yes".
                if (f.isVisible()) {
                    messages.Reponses << vbYes;
                    f.CommandAnnuler_Click();
                }
            });
            EXPECT_TRUE(ferme);
            EXPECT_FALSE(messages.Textes().contains(question)) << messages.Textes().join('\n').toStdString();
        }
    }
    // Three ways with 11 kinds make 33 rounds at most, so no more than two may be skipped.
    EXPECT_GE(essais, 31);
    EXPECT_GE(rouvertes, 8); // the kinds whose editor accepts their defaults
}

} // namespace
