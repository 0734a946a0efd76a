// The object manager window driven offscreen on a real project, with the real image control.
#include "cells/DroitsGestionObjets.h"
#include "cells/ObjetsTessera.h"
#include "cells/OccupationStudio.h"
#include "cells/Tessera.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "tests/cells/arbres/ProjetArbres.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"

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
        ProjetArbres::SetUp();
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        sql("UPDATE Image SET fichierimage = 'a.jpg', NumLienPage = -1, numLienLigne = -1");
    }
    // A cell row of line `ligne` showing `type` `numero` (-1: empty), read back as the window gets it.
    Tessera cellule(int numcase, int ligne, const QString& type, int numero)
    {
        ProjetArbres::cellule(numcase, ligne, type, numero);
        Tessera c;
        c.numcase = numcase;
        c.numligne = ligne;
        c.TypeObjetCase = type;
        c.NumObjetCase = numero;
        c.PositionCase = 1;
        c.ConnexionCase = &projet.Con();
        return c;
    }
    // Opens the window on the cell and runs `action` once it shows.
    void ouvrir(Tessera& c, std::function<void(frmTessera&)> action, int32_t TypePage = 4)
    {
        QuandFenetreModale<frmTessera>([action](frmTessera& f) { action(f); });
        frmTessera fenetre;
        fenetre.Ouvrir(c, true, TypePage, 10);
    }
    ScopedMessageRecorder messages;
    OccupationDeTest occupation;
    OccupationStudio::Portee portee{occupation};
};

TEST_F(FenetreObjets, OuvertureSurUnObjet)
{
    Tessera c = cellule(2000, 100, "Image", 1);
    int occupe = 0;
    ouvrir(c, [&](frmTessera& f) {
        occupe = occupation.compte;
        EXPECT_EQ(f.windowTitle(), "Gestion des objets");
        EXPECT_FALSE(f.FrameObjet->isVisible());
        EXPECT_FALSE(f.CommandNew->isVisible());
        EXPECT_FALSE(f.ChoixMode->isVisible());
        EXPECT_EQ(f.TabFonction->count(), 2);
        EXPECT_TRUE(f.CommandValider->isVisible());
        EXPECT_TRUE(f.CommandAnnuler->isVisible());
        EXPECT_FALSE(f.CmdFermer->isVisible());
        EXPECT_EQ(f.Existants.Taille(), 0);
        EXPECT_EQ(f.NumObjetInitial, "1");
        ASSERT_NE(f.ControleAffiche(), nullptr);
        EXPECT_TRUE(f.ControleAffiche()->Widget()->isVisible());
        auto* controle = qobject_cast<QWidget*>(f.ControleAffiche()->Widget());
        EXPECT_NE(dynamic_cast<WebImageCtr*>(controle), nullptr);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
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
        EXPECT_EQ(f.TabFonction->count(), 3);
        EXPECT_EQ(f.TabFonction->currentIndex(), 0);
        EXPECT_TRUE(f.ChoixAutreObjSel->isChecked());
        EXPECT_TRUE(f.ChoixAutreObjSel->isEnabled());
        EXPECT_EQ(f.ArbreObjet->topLevelItemCount(), 5);
        EXPECT_EQ(f.ArbreObjet->topLevelItem(0)->text(0), "Non référencé");

        // Nothing chosen yet: the validation refuses.
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());

        f.ArbreObjet_NodeClick("autres");
        EXPECT_EQ(f.Existants.Enfants("autres").size(), 5);
        f.ArbreObjet_NodeClick("case_0_Image_3");
        EXPECT_EQ(f.TextObjSel->text(), "(Image) Libre");
        ASSERT_NE(f.ControleAffiche(), nullptr);
        EXPECT_TRUE(f.CmdCopier->isEnabled());
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes(), QStringList{"Pas d'objet sélectionné"});
    EXPECT_TRUE(c.Modifie);
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"),
              QStringList{"Image|3"});
}

TEST_F(FenetreObjets, GenreSansControleChoisiEtValide)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.ArbreObjet_NodeClick("autres");
        // A data-table object has no control nor class yet: no editor, no copy nor deletion, but
        // it can be chosen.
        f.ArbreObjet_NodeClick("case_0_ConfigObjet_2");
        EXPECT_EQ(f.ControleAffiche(), nullptr);
        EXPECT_FALSE(f.CmdCopier->isEnabled());
        EXPECT_FALSE(f.CommandSupp->isEnabled());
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
    sql("UPDATE Image SET nomimage = '' WHERE numimage = 3");
    ouvrir(c, [&](frmTessera& f) {
        f.ArbreObjet_NodeClick("autres");
        f.ArbreObjet_NodeClick("case_0_Image_3");
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes(), QStringList{"Le nom de l'objet ne doit pas être vide"});
    ASSERT_FALSE(messages.Messages.isEmpty());
    EXPECT_EQ(messages.Messages.first().titre, "Erreur");
    // Nothing written into the cell's row.
    EXPECT_EQ(projet.Lignes("SELECT TypeObjetCase, NumObjetCase FROM Case WHERE numcase = 2000"), QStringList{"|-1"});
}

TEST_F(FenetreObjets, ConsultationSeule)
{
    Tessera c = cellule(2000, -1, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_TRUE(f.CmdFermer->isVisible());
        EXPECT_FALSE(f.CommandValider->isVisible());
        EXPECT_FALSE(f.CommandAnnuler->isVisible());
        EXPECT_EQ(f.TabFonction->currentIndex(), 2);
        EXPECT_FALSE(f.CommandSupp->isEnabled());
        EXPECT_FALSE(f.ChoixAutreObjSel->isEnabled());
        EXPECT_EQ(f.TextObjSel->text(), "");
        QTest::mouseClick(f.CmdFermer, Qt::LeftButton);
    });
    EXPECT_FALSE(c.Modifie);
}

TEST_F(FenetreObjets, NouvelObjetPuisAnnulation)
{
    Tessera c = cellule(2000, 100, "", -1);
    int32_t numero = 0;
    ouvrir(c, [&](frmTessera& f) {
        QuandFenetreModale<FrmChoixnouvObjet>([](FrmChoixnouvObjet& d) {
            QTest::mouseClick(d.OptionImage.at(FrmChoixnouvObjet::IndexInsererExistant), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        const int avant = f.Existants.Taille();
        f.CommandNew_Click();
        EXPECT_EQ(f.Existants.Taille(), avant); // nothing made

        QuandFenetreModale<FrmChoixnouvObjet>([](FrmChoixnouvObjet& d) { QTest::mouseClick(d.CommandValider, Qt::LeftButton); });
        f.CommandNew_Click();
        ASSERT_NE(f.ObjetAffiche(), nullptr);
        numero = f.ObjetAffiche()->Numero();
        EXPECT_EQ(f.ControleAffiche()->Modifie(), 1);
        EXPECT_TRUE(f.Existants.Contient("case_0_Image_" + QString::number(numero)));
        EXPECT_EQ(f.TextObjSel->text(), "(Image) Objet_" + QString::number(numero));
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    ASSERT_GT(numero, 7);
    // The image made in the window and shown by no other cell goes with the cancel.
    EXPECT_TRUE(projet.Lignes("SELECT numimage FROM Image WHERE numimage = ?", {numero}).isEmpty());
    EXPECT_EQ(c.NumObjetCase, -1);
}

TEST_F(FenetreObjets, AnnulerGardeUnNouveauMontreAilleurs)
{
    // A stored "Nouveau" image that another cell shows stays when the window is cancelled.
    sql("UPDATE Image SET nomimage = 'Nouveau' WHERE numimage = 2");
    Tessera c = cellule(2000, 100, "Image", 2);
    ouvrir(c, [&](frmTessera& f) {
        EXPECT_EQ(f.ControleAffiche()->Modifie(), 1);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(projet.Lignes("SELECT nomimage FROM Image WHERE numimage = 2"), QStringList{"Nouveau"});
}

TEST_F(FenetreObjets, RechercheEtClicSurUnResultat)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.TabFonction->setCurrentIndex(2);
        EXPECT_TRUE(f.FrameRecherche->isVisible());
        EXPECT_FALSE(f.CasesGenres.value("ObjMail")->isEnabled());
        f.ContenuTexte->setText("chat");
        QTest::keyClick(f.ContenuTexte, Qt::Key_Return);
        EXPECT_EQ(f.TexteResultat->text(), "2 trouvés");
        f.ContenuTexte->clear();
        f.ContenuNom->setText("zzz");
        QTest::mouseClick(f.cmdRecherche, Qt::LeftButton);
        EXPECT_EQ(f.TexteResultat->text(), "0 trouvé");
        f.ContenuNom->setText("photo");
        QTest::mouseClick(f.cmdRecherche, Qt::LeftButton);
        EXPECT_EQ(f.TexteResultat->text(), "1 trouvé");

        // A result opens the object in the editor.
        f.TreeResult_NodeClick("case_1001_Image_2");
        EXPECT_EQ(f.Existants.Selection(), "case_1001_Image_2");
        ASSERT_NE(f.ObjetAffiche(), nullptr);
        EXPECT_EQ(f.ObjetAffiche()->Numero(), 2);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
}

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
        messages.Reponses << vbNo;
        f.CommandSupp_Click();
        EXPECT_TRUE(f.Existants.Contient("case_0_Image_3"));
        messages.Reponses << vbYes;
        f.CommandSupp_Click();
        EXPECT_FALSE(f.Existants.Contient("case_0_Image_3"));
        EXPECT_EQ(c.NumObjetCase, -1);
        // The cell's own object is gone: the next object clicked becomes the cell's.
        EXPECT_TRUE(f.ChoixAutreObjSel->isChecked());
        EXPECT_FALSE(f.ChoixAutreObjSel->isEnabled());
        EXPECT_TRUE(f.CmdFermer->isVisible());
        QTest::mouseClick(f.CmdFermer, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes(), (QStringList{"Etes vous sûr de vouloir supprimer cet objet ?",
                                              "Etes vous sûr de vouloir supprimer cet objet ?"}));
    EXPECT_TRUE(projet.Lignes("SELECT numimage FROM Image WHERE numimage = 3").isEmpty());
}

TEST_F(FenetreObjets, SuppressionDUnObjetDePageDemandeLesDroits)
{
    Tessera c = cellule(2000, 100, "", -1);
    ouvrir(c, [&](frmTessera& f) {
        f.ChoixAutreObjSel->setChecked(false);
        f.ArbreObjet_NodeClick("case_1001_Image_2");
        f.CommandSupp_Click();
        EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier la gestion des objets"});
        EXPECT_EQ(messages.Messages.value(0).titre, "Attention");
        EXPECT_TRUE(f.Existants.Contient("case_1001_Image_2"));

        Administrateur administrateur;
        DroitsGestionObjets::Portee droits(administrateur);
        messages.Messages.clear();
        messages.Reponses << vbYes << vbYes;
        f.CommandSupp_Click();
        EXPECT_EQ(messages.Textes(),
                  (QStringList{"Attention, toutes les lignes qui font référence à cet objet seront modifiées\r\n"
                               "Êtes-vous certain de vouloir supprimer cet objet",
                               "Etes vous sûr de vouloir supprimer cet objet ?"}));
        EXPECT_FALSE(f.Existants.Contient("case_1001_Image_2"));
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
        QTest::mouseClick(f.CommandNettoyer, Qt::LeftButton);
        EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier la gestion des objets"});
        Administrateur administrateur;
        DroitsGestionObjets::Portee droits(administrateur);
        messages.Reponses << vbYes;
        QTest::mouseClick(f.CommandNettoyer, Qt::LeftButton);
        QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(messages.Textes().value(1), "Etes vous sûr de vouloir supprimer tous les objets non utilisés ?");
    // Unused image and texts gone; the slide, the objects in tables and advanced tables stay.
    EXPECT_EQ(projet.Lignes("SELECT numimage FROM Image ORDER BY numimage"), (QStringList{"1", "2", "4", "5", "6", "7"}));
    EXPECT_EQ(projet.Lignes("SELECT NumTexte FROM Texte ORDER BY NumTexte"), (QStringList{"1", "2", "5", "6"}));
}

} // namespace
