// The Flash editor on a new project: the boxes filled from an object (sizes, quality, colour),
// the file chooser chosen and cancelled, the colour tick and palette, Valider's codes in their
// order and what it writes, namesakes, the layout; hosted by the object manager, the refusal of a
// missing file and the save of an accepted object.
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "cells/flash/ui/ControleFlashEditeur.h"
#include "cells/flash/ui/WebFlashCtr.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "tests/cells/flash/ProjetFlash.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One editor serves the whole test, and a test may call ouvrir several times. Members are
// destroyed in reverse order, so the editor goes before the object it points to, and the recorder
// goes last.
class EditeurFlash : public ProjetFlash
{
protected:
    // A stored object shaped by `regler`, opened as the object manager opens it, in the editor.
    template <class F>
    WebFlashCtr& ouvrir(F regler)
    {
        const int32_t n = Nouveau(regler);
        objet = std::make_unique<webFlash>();
        objet->Ouvrir(n, con());
        // Lowered on purpose, so that a test can see the editor's own Ouvrir raise it.
        objet->Modif = false;
        // The editor receives a plain pointer. The fixture keeps ownership, and tests read through
        // objet what the editor wrote.
        editeur.Ouvrir(objet.get());
        return editeur;
    }

    // Stands in for the dialogs: tests queue the answers in Chemins and Couleurs, and the requests
    // made are kept in Demandes.
    ScopedMessageRecorder messages;
    std::unique_ptr<webFlash> objet;
    WebFlashCtr editeur;
};

TEST_F(EditeurFlash, OpeningFillsTheBoxesFromTheObject)
{
    // An indexQualite of -1 means that no entry is selected. The coche field is expected for both
    // the tick and the palette button.
    struct Cas {
        const char* nom;
        int32_t largeur, hauteur;
        QString qualite;
        int32_t couleur;
        QString tailleL, tailleH;
        int indexQualite;
        bool coche;
    };
    // Sizes show only as a pair: 300 by 0 gives "0" in both boxes. Colour 0 is black, a real
    // colour, so the tick is on; only -1 leaves it off.
    const QList<Cas> cas{
        {"new object", 0, 0, "Haute", -1, "0", "0", 0, false},
        {"one size missing", 300, 0, "Basse", 0, "0", "0", 1, true},
        {"sized, stored quality no entry shows", 300, 200, "High", 0x00FF00, "300", "200", -1, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The same editor is filled again for each row, so opening must also undo the previous
        // one: the quality list goes from entry 1 back to none between the last two rows.
        WebFlashCtr& e = ouvrir([&](webFlash& f) {
            f.NomFlash = "Intro";
            f.IdentifFlash = "fla1.swf";
            f.LargeurFlash = c.largeur;
            f.HauteurFlash = c.hauteur;
            f.QualiteFlash = c.qualite;
            f.CouleurFondFlash = c.couleur;
            f.BoucleFlash = true;
        });
        // Opening raises Modif. Valider depends on it and answers -2 when it is down.
        EXPECT_TRUE(objet->Modif);
        EXPECT_EQ(e.NomFlash->text(), "Intro");
        EXPECT_EQ(e.IdentifFlash->text(), "fla1.swf");
        EXPECT_EQ(e.ClassIdFlash->text(), "-1");
        EXPECT_EQ(e.LargeurFlash->text(), c.tailleL);
        EXPECT_EQ(e.HauteurFlash->text(), c.tailleH);
        EXPECT_EQ(e.QualiteFlash->currentIndex(), c.indexQualite);
        EXPECT_TRUE(e.BoucleFlash->isChecked());
        // Despite its name, the box is ticked when the object has a background colour, not when it
        // is transparent.
        EXPECT_EQ(e.CheckTrans->isChecked(), c.coche);
        EXPECT_EQ(e.CmdCoulBordure->isEnabled(), c.coche);
        if (c.coche) {
            EXPECT_EQ(e.CouleurBordure->text(), WebUtils().ColorToHexa(c.couleur));
        }
    }
    // Filling the boxes never opened the palette.
    EXPECT_TRUE(messages.Demandes.isEmpty());
}

TEST_F(EditeurFlash, ChoosingAFileSetsThePendingPathAndACancelChangesNothing)
{
    WebFlashCtr& e = ouvrir([](webFlash& f) { f.IdentifFlash = "fla1.swf"; });
    // Any value other than 0 and 1 would do here: choosing a file must bring it back to 0, whereas
    // 1 is kept, as the end of the test shows.
    e.setModifie(5);
    // Two answers for two clicks: a path, then the empty string that stands for a cancel.
    messages.Chemins << "/media/cle/Intro.SWF" << QString();
    e.ChercherFichier->click();
    ASSERT_EQ(messages.Demandes.size(), 1);
    EXPECT_EQ(messages.Demandes[0].filtre, "Fichiers image (*.swf)");
    // The pending path keeps the whole path, while the identifier and its box take the file name
    // alone, capitals included.
    EXPECT_EQ(objet->ChemFichierFlash, "/media/cle/Intro.SWF");
    EXPECT_EQ(objet->IdentifFlash, "Intro.SWF");
    EXPECT_EQ(e.IdentifFlash->text(), "Intro.SWF");
    EXPECT_EQ(e.Modifie(), 0);

    e.ChercherFichier->click();
    // The empty answer must not erase the path chosen before it.
    EXPECT_EQ(objet->ChemFichierFlash, "/media/cle/Intro.SWF");
    EXPECT_EQ(objet->IdentifFlash, "Intro.SWF");
    EXPECT_EQ(e.IdentifFlash->text(), "Intro.SWF");

    // A new object stays new.
    e.setModifie(1);
    messages.Chemins << "/media/cle/b.swf";
    e.ChercherFichier->click();
    EXPECT_EQ(e.Modifie(), 1);
    EXPECT_EQ(objet->ChemFichierFlash, "/media/cle/b.swf");
}

TEST_F(EditeurFlash, TheColourTickAndThePalette)
{
    WebFlashCtr& e = ouvrir([](webFlash&) {});
    // Ticking opens the palette; a cancel leaves the object transparent.
    messages.Couleurs << -1 << 0x0000FF << 0x00FF00;
    e.CheckTrans->click();
    // The tick stays on after the cancel, so the button is available to try again although the
    // colour is still -1.
    EXPECT_TRUE(e.CmdCoulBordure->isEnabled());
    EXPECT_EQ(objet->CouleurFondFlash, -1);
    e.CmdCoulBordure->click();
    EXPECT_EQ(objet->CouleurFondFlash, 0x0000FF);
    // Red is the low byte of the stored number, so 0x0000FF reads #FF0000 in the box.
    EXPECT_EQ(e.CouleurBordure->text(), "#FF0000");
    e.CmdCoulBordure->click();
    // The palette is opened on the colour held before this click, not on the one it then returns.
    EXPECT_EQ(messages.Demandes.last().couleur, 0x0000FF);
    EXPECT_EQ(objet->CouleurFondFlash, 0x00FF00);
    // Clearing makes it transparent at once.
    e.CheckTrans->click();
    EXPECT_EQ(objet->CouleurFondFlash, -1);
    EXPECT_FALSE(e.CmdCoulBordure->isEnabled());
    // One request for the tick and two for the button. Clearing the tick asks nothing.
    EXPECT_EQ(messages.Demandes.size(), 3);
}

TEST_F(EditeurFlash, ValiderAnswersTheFirstFailingCheckAndWritesTheBoxes)
{
    struct Cas {
        const char* nom;
        QString nomObjet, fichier, largeur, hauteur, classe;
        bool modif;
        int16_t code;
    };
    // Rows follow the order of the checks: name and Modif (-2), file (-30), size (-40), class id
    // (-50). The first row leaves the other boxes empty too and still gets -2. Both sizes must be
    // whole numbers above zero, so "10.5" fails like "dix".
    const QList<Cas> cas{
        {"empty name", "", "", "", "", "", true, -2},
        {"not opened by the editor", "A", "a.swf", "1", "1", "x", false, -2},
        {"no file", "A", "", "10", "10", "x", true, -30},
        {"zero width", "A", "a.swf", "0", "10", "x", true, -40},
        {"negative height", "A", "a.swf", "10", "-1", "x", true, -40},
        {"not a number", "A", "a.swf", "dix", "10", "x", true, -40},
        {"not a whole number", "A", "a.swf", "10.5", "10", "x", true, -40},
        {"no class id", "A", "a.swf", "10", "10", "", true, -50},
        {"accepted", "A", "a.swf", "10", "20", "D27CDB6E", true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebFlashCtr& e = ouvrir([](webFlash& f) { f.QualiteFlash = "High"; });
        // Set after ouvrir, because opening raises the flag and would hide the row that needs it
        // down.
        objet->Modif = c.modif;
        e.NomFlash->setText(c.nomObjet);
        e.IdentifFlash->setText(c.fichier);
        e.LargeurFlash->setText(c.largeur);
        e.HauteurFlash->setText(c.hauteur);
        e.ClassIdFlash->setText(c.classe);
        // Ticked in every row, so the object's loop tells how far Valider went: with -50 it is
        // already written although the object is refused.
        e.BoucleFlash->setChecked(true);
        EXPECT_EQ(e.Valider(), c.code);
        // The loop is written only once the size passed.
        EXPECT_EQ(objet->BoucleFlash, c.code == 0 || c.code == -50);
        if (c.code == 0) {
            EXPECT_EQ(objet->NomFlash, "A");
            EXPECT_EQ(objet->LargeurFlash, 10);
            EXPECT_EQ(objet->HauteurFlash, 20);
            EXPECT_EQ(objet->ClassIdFlash, "D27CDB6E");
            // No entry selected: the stored quality stays.
            EXPECT_EQ(objet->QualiteFlash, "High");
        }
    }
}

TEST_F(EditeurFlash, AChosenQualityIsWrittenAndNamesakesGetASuffix)
{
    // Two stored objects already bear the name, so the edited one becomes the third and gets _3.
    Nouveau([](webFlash& f) { f.NomFlash = "Intro"; });
    Nouveau([](webFlash& f) { f.NomFlash = "Intro"; });
    // The smallest accepted size. No class id is set: a new object's "-1" is enough, since only an
    // empty one is refused.
    WebFlashCtr& e = ouvrir([](webFlash& f) {
        f.NomFlash = "Autre";
        f.IdentifFlash = "a.swf";
        f.LargeurFlash = 1;
        f.HauteurFlash = 1;
    });
    e.NomFlash->setText("Intro");
    e.QualiteFlash->setCurrentIndex(1);
    ASSERT_EQ(e.Valider(), 0);
    EXPECT_EQ(objet->NomFlash, "Intro_3");
    // The suffix goes to the object alone; the box keeps what was typed.
    EXPECT_EQ(e.NomFlash->text(), "Intro");
    EXPECT_EQ(objet->QualiteFlash, "Basse");
    EXPECT_EQ(e.NomFlash->maxLength(), 100);
}

TEST_F(EditeurFlash, TheLayoutFits)
{
    // A background colour is set so that the layout is checked with the tick on and the palette
    // button enabled.
    ouvrir([](webFlash& f) { f.CouleurFondFlash = 0; });
    editeur.show();
    EXPECT_EQ(editeur.size(), QSize(428, 430));
    AuditDisposition audit(QStringLiteral("WebFlashCtr"));
    audit.Verifier(&editeur);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

// The editor in the object manager: the messages of its codes, then an accepted object saved.
TEST_F(EditeurFlash, TheManagerShowsTheRefusalsAndSavesAnAcceptedObject)
{
    // The manager finds the object and its editor through these registries, so both must be filled
    // before it opens.
    EnregistrerObjetsTessera();
    RegistreControles::EnregistrerControlesLivres();
    Page(1, "Pages");
    const int32_t n = Nouveau([](webFlash& f) { f.NomFlash = "Intro"; });
    // The checks inside the callback count for nothing if it is never called; this flag proves
    // that it ran.
    bool vu = false;
    OuvrirGestionnaire<ControleFlashEditeur>(*con(), QStringLiteral("Flash"), n, 1, [&](frmTessera& f, WebFlashCtr& e) {
        vu = true;
        // The object has only a name, so the file is the first thing found missing.
        f.CommandValider_Click();
        e.LargeurFlash->setText("320");
        messages.Chemins << "/media/cle/Intro.swf";
        e.ChercherFichier->click();
        // The file is now there and the width is 320, but the height is still 0, so the size is
        // refused.
        f.CommandValider_Click();
        e.HauteurFlash->setText("240");
        e.ClassIdFlash->clear();
        f.CommandValider_Click();
        // Three refusals have not closed the manager, and what was typed before is still in place
        // for the last attempt.
        EXPECT_TRUE(f.isVisible());
        e.ClassIdFlash->setText("D27CDB6E");
        f.CommandValider_Click();
    });
    EXPECT_TRUE(vu);
    // Exactly three messages: the accepted attempt adds none.
    EXPECT_EQ(messages.Textes(),
              (QStringList{"Fichier flash manquant", "Taille de l'objet non définie", "Id de l'objet absent"}));
    // In the stored row the height (240) comes before the width (320). The full path of the chosen
    // file is saved beside its name.
    EXPECT_EQ(Ligne(n), QStringList{"Intro|/media/cle/Intro.swf|240|320|Haute|False|-1|Intro.swf|D27CDB6E|True"});
    // The registries outlive the test, so the Flash entries are taken out again.
    RegistreObjets::Retirer(QStringLiteral("Flash"));
    RegistreControles::Retirer(QStringLiteral("Flash"));
}

} // namespace
