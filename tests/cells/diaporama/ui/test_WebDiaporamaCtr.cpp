// The slideshow's editor offscreen: opening in each mode, the mode switch and the up-down, the
// picture list with stored and added pictures, a folder of real pictures, deletion asked first,
// Valider's names and captions, its layout; and inside the object manager.
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "cells/diaporama/ui/ControleDiaporamaEditeur.h"
#include "cells/diaporama/ui/WebDiaporamaCtr.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "tests/cells/diaporama/ProjetDiaporamaDeTest.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The list as "key|name|size", a row a line.
QStringList lignes(const QTreeWidget* grille)
{
    // The key comes from the user data of column 0, the name and the size from the texts of
    // columns 0 and 1, giving for example "li1|img50.jpg|(10 × 20)".
    QStringList t;
    for (int i = 0; i < grille->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* l = grille->topLevelItem(i);
        t << l->data(0, Qt::UserRole).toString() + QLatin1Char('|') + l->text(0) + QLatin1Char('|') + l->text(1);
    }
    return t;
}

// The slideshow is declared before the editor that is given its address, so it is destroyed after
// it. Both come after the project, whose connection they use.
class EditeurDiaporama : public ::testing::Test
{
protected:
    // Reads the slideshow first, then gives the editor its connection, then shows the slideshow in
    // it. A test may call it again on the same two objects, which reloads them from the database
    // and drops edits that were not saved.
    webdiaporama& ouvrir(int32_t num)
    {
        d.Ouvrir(num, &projet.Con());
        e.Initialize(&projet.Con());
        e.Ouvrir(&d);
        return d;
    }
    // The row counts from 0 among those still listed. Changing the current item from code emits no
    // click signal, so the click handler is called by hand.
    void selectionner(int ligne)
    {
        e.GrilleImages->setCurrentItem(e.GrilleImages->topLevelItem(ligne));
        e.GrilleImages_Click();
    }

    ScopedMessageRecorder messages;
    ProjetDiaporamaDeTest projet;
    webdiaporama d;
    WebDiaporamaCtr e;
};

TEST_F(EditeurDiaporama, OpeningShowsTheModeAndTheStoredPicturesFromTheirImageObjects)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {4, 5}, {50, 51}, {"img50.jpg", "img51.jpg"});
    projet.Diaporama(8, QStringLiteral("Huit"), 7, {}, {}, {});
    ouvrir(3);
    EXPECT_EQ(e.TextNom->text(), "Trois");
    EXPECT_EQ(e.labelprec->text(), "Avant");
    EXPECT_EQ(e.labelsuiv->text(), "Après");
    // Index 0 is the manual mode and index 1 the automatic one, for the option buttons as for the
    // frames.
    EXPECT_TRUE(e.optbouton[0]->isChecked());
    // The editor is not shown in this test, so isVisible would be false for every control;
    // isHidden tells which frame was explicitly hidden.
    EXPECT_FALSE(e.Framemanuel[0]->isHidden());
    EXPECT_TRUE(e.Framemanuel[1]->isHidden());
    EXPECT_FALSE(e.cmdSupprimer->isEnabled());
    // Listed under the image object's file name and size, not the file's.
    EXPECT_EQ(lignes(e.GrilleImages), (QStringList{"li1|img50.jpg|(10 × 20)", "li2|img51.jpg|(10 × 20)"}));

    // The same editor is reused for a slideshow without pictures, so the empty list at the end
    // also shows that the rows of the first one were cleared.
    ouvrir(8);
    EXPECT_TRUE(e.optbouton[1]->isChecked());
    EXPECT_TRUE(e.Framemanuel[0]->isHidden());
    EXPECT_FALSE(e.Framemanuel[1]->isHidden());
    EXPECT_EQ(e.temps->text(), "7");
    EXPECT_EQ(e.Scrolltemps->value(), 7);
    EXPECT_EQ(d.TempsAffichage, 7);
    EXPECT_TRUE(lignes(e.GrilleImages).isEmpty());
}

TEST_F(EditeurDiaporama, TheModeAndTheUpDownChangeTheDisplayTime)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {}, {}, {});
    ouvrir(3);
    // Switching to automatic mode raises a time of 0 to 1, since 0 means manual mode.
    e.optbouton[1]->click();
    EXPECT_EQ(e.temps->text(), "1");
    EXPECT_EQ(d.TempsAffichage, 1);
    EXPECT_FALSE(e.Framemanuel[1]->isHidden());
    e.Scrolltemps->stepUp();
    EXPECT_EQ(e.temps->text(), "2");
    EXPECT_EQ(d.TempsAffichage, 2);
    // Typing alone changes nothing.
    e.temps->setText(QStringLiteral("9"));
    EXPECT_EQ(d.TempsAffichage, 2);
    e.Scrolltemps->setValue(0);
    EXPECT_EQ(d.TempsAffichage, 0);
    // A value above the range ends at its upper bound, so 25 gives 20.
    e.Scrolltemps->setValue(25);
    EXPECT_EQ(d.TempsAffichage, 20);
    e.optbouton[0]->click();
    EXPECT_EQ(d.TempsAffichage, 0);
    EXPECT_TRUE(e.Framemanuel[1]->isHidden());
    // Lowered to 0 in automatic mode: the slideshow opens in manual mode next time.
    e.optbouton[1]->click();
    e.Scrolltemps->setValue(0);
    // Only the time is saved here, and the mode is worked out from it on opening: the 0 just set
    // brings the manual button back.
    d.Enregistrer();
    ouvrir(3);
    EXPECT_TRUE(e.optbouton[0]->isChecked());
}

TEST_F(EditeurDiaporama, AddingOnePictureReadsItsSize)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {}, {}, {});
    ouvrir(3);
    // One answer per dialog: a real picture, an empty path for a cancelled choice, then a file
    // named as a picture whose content is not one.
    messages.Chemins << projet.Photo(QStringLiteral("vue.png"), 33, 21) << QString()
                     << projet.Fichier(QStringLiteral("faux.jpg"), "rien");
    e.cmdNouveau->click();
    e.cmdNouveau->click(); // cancelled
    e.cmdNouveau->click();
    // The cancelled dialog adds no row and uses up no key, so the third choice gets li2. The
    // unreadable file is still listed, with a size of 0 × 0.
    EXPECT_EQ(lignes(e.GrilleImages), (QStringList{"li1|vue.png|(33 × 21)", "li2|faux.jpg|(0 × 0)"}));
    ASSERT_EQ(d.Images.Count(), 2);
    // Items count from 1. Both numbers stay at -1 until the slideshow is saved, while the
    // slideshow's own number is set at once.
    EXPECT_EQ(d.Images.Item(1).num, -1);
    EXPECT_EQ(d.Images.Item(1).numimage, -1);
    EXPECT_EQ(d.Images.Item(1).numdiaporama, 3);
    EXPECT_EQ(d.Images.Item(1).cheminimage, projet.Photos(QStringLiteral("vue.png")));
    // The cancelled dialog is counted too.
    ASSERT_EQ(messages.Demandes.size(), 3);
    EXPECT_TRUE(messages.Demandes[0].filtre.contains(QStringLiteral("*.jpeg")));
    // Nothing stored by the editor.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Imagesdiapo")), QStringList{"0"});
}

// The dialog lets several pictures be chosen together: each is added, in the dialog's order.
TEST_F(EditeurDiaporama, PicturesChosenTogetherAreAllAddedInOrder)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {}, {}, {});
    ouvrir(3);
    // A single answer holding three paths, in an order that is not alphabetical, so a sorted list
    // would fail the check below.
    messages.Fichiers << QStringList{projet.Photo(QStringLiteral("b.png"), 20, 10), projet.Photo(QStringLiteral("a.png"), 30, 15),
                                     projet.Photo(QStringLiteral("c.png"), 40, 25)};
    e.cmdNouveau->click();
    EXPECT_EQ(lignes(e.GrilleImages),
              (QStringList{"li1|b.png|(20 × 10)", "li2|a.png|(30 × 15)", "li3|c.png|(40 × 25)"}));
    ASSERT_EQ(d.Images.Count(), 3);
    EXPECT_EQ(d.Images.Item(3).cheminimage, projet.Photos(QStringLiteral("c.png")));
    ASSERT_EQ(messages.Demandes.size(), 1);
    EXPECT_EQ(messages.Demandes[0].choix, MessageRecorder::Choix::FichiersOuvrir);
}

TEST_F(EditeurDiaporama, AFolderAddsItsPicturesOnly)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {}, {}, {});
    ouvrir(3);
    // Mixed-case extensions must be recognized. The folder also holds a file with another
    // extension, one with none, and a subfolder whose name ends like a picture's; those three must
    // be left out.
    projet.Photo(QStringLiteral("dossier/a.JPG"), 5, 6);
    projet.Photo(QStringLiteral("dossier/b.Jpeg"), 7, 8);
    projet.Fichier(QStringLiteral("dossier/c.tiff"), "tiff");
    projet.Fichier(QStringLiteral("dossier/sansextension"), "x");
    QDir().mkpath(projet.Photos(QStringLiteral("dossier/sous.jpg")));
    QDir().mkpath(projet.Photos(QStringLiteral("vide")));
    e.AjouterRepertoire(projet.Photos(QStringLiteral("dossier")));
    EXPECT_EQ(lignes(e.GrilleImages).size(), 2);
    QStringList noms;
    for (const ImageDiapo& i : d.Images)
        noms << i.nomimage + QLatin1Char(' ') + QString::number(i.l) + QLatin1Char('x') + QString::number(i.h);
    // Sorted because the test does not depend on the order in which the folder is read.
    noms.sort();
    EXPECT_EQ(noms, (QStringList{"a.JPG 5x6", "b.Jpeg 7x8"}));
    // The maximum counts the four files and leaves out the subfolder. The value stops at 2, the
    // number of pictures added, and the bar is hidden again at the end.
    EXPECT_EQ(e.Progression->maximum(), 4);
    EXPECT_EQ(e.Progression->value(), 2);
    EXPECT_TRUE(e.Progression->isHidden());

    // An empty folder and one that does not exist add nothing, so the count stays at 2.
    e.AjouterRepertoire(projet.Photos(QStringLiteral("vide")));
    e.AjouterRepertoire(projet.Photos(QStringLiteral("absent")));
    EXPECT_EQ(d.Images.Count(), 2);
}

TEST_F(EditeurDiaporama, DeletionAsksAndHidesTheRow)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {4, 5, 6}, {50, 51, 52}, {"a.jpg", "b.jpg", "c.jpg"});
    ouvrir(3);
    // The button is disabled while no row is selected, and a click on a disabled button does
    // nothing, so no question is asked.
    e.cmdSupprimer->click(); // nothing selected
    EXPECT_TRUE(messages.Textes().isEmpty());
    selectionner(1);
    EXPECT_TRUE(e.cmdSupprimer->isEnabled());
    // The answers are used in order: the refusal leaves the three rows, then the acceptance
    // removes the second.
    messages.Reponses << vbNo << vbYes;
    e.cmdSupprimer->click();
    EXPECT_EQ(lignes(e.GrilleImages).size(), 3);
    e.cmdSupprimer->click();
    EXPECT_EQ(messages.Textes(), (QStringList(2, QStringLiteral("Êtes-vous sûr de vouloir supprimer cette image ?"))));
    EXPECT_EQ(messages.Messages[0].boutons, vbYesNo);
    // The remaining rows keep their keys: li3 does not become li2. The removed picture stays in
    // the collection as item 2, only marked as deleted, so the numbering of the others does not
    // shift.
    EXPECT_EQ(lignes(e.GrilleImages), (QStringList{"li1|a.jpg|(10 × 20)", "li3|c.jpg|(10 × 20)"}));
    EXPECT_TRUE(d.Images.Item(2).supprimer);
    // The deletion itself is the slideshow's save.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from Imagesdiapo")), QStringList{"3"});
    // Row 1 now shows li3. Deleting it must go by the row's key, because its position would lead
    // to the picture already marked.
    selectionner(1);
    messages.Reponses << vbYes;
    e.cmdSupprimer->click();
    EXPECT_EQ(lignes(e.GrilleImages), QStringList{"li1|a.jpg|(10 × 20)"});
}

// A time typed into its box is taken as the arrows take it, bounded to their range: on Enter, on
// leaving the box, or at Valider when the box still has the focus.
TEST_F(EditeurDiaporama, ATypedDisplayTimeIsTakenAsTheArrowsTakeIt)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {}, {}, {});
    ouvrir(3);
    e.show();
    // A widget can hold the keyboard focus only in the active window, so the editor is shown and
    // activated before anything is typed.
    QApplication::setActiveWindow(&e);
    e.optbouton[1]->click();
    ASSERT_EQ(d.TempsAffichage, 1);
    struct Cas {
        const char* tape;
        Qt::Key fin; // Return, Tab that leaves the box, or none: Valider with the focus in the box
        int temps;
    };
    // The cases run one after the other on the same editor. 45 is brought down to 20, and the word
    // that follows is no number, so the 20 left by the case before it stays. The unknown key marks
    // the case that ends with Valider instead of a key press.
    for (const Cas& c : {Cas{"3", Qt::Key_Return, 3}, Cas{"12", Qt::Key_Tab, 12}, Cas{"45", Qt::Key_Return, 20},
                         Cas{"lent", Qt::Key_Tab, 20}, Cas{"7", Qt::Key_unknown, 7}}) {
        SCOPED_TRACE(c.tape);
        // Set again for each case, because Tab has moved the focus away in some of them.
        e.temps->setFocus();
        ASSERT_TRUE(e.temps->hasFocus());
        // Selects the old text so that the typed one replaces it instead of being added to it.
        QTest::keyClick(e.temps, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e.temps, QString::fromUtf8(c.tape));
        if (c.fin == Qt::Key_unknown)
            EXPECT_EQ(e.Valider(), 0);
        else
            QTest::keyClick(e.temps, c.fin);
        EXPECT_EQ(e.temps->text(), QString::number(c.temps));
        EXPECT_EQ(e.Scrolltemps->value(), c.temps);
        EXPECT_EQ(d.TempsAffichage, c.temps);
    }
    // The last case left 7, taken by Valider alone; saving shows that this value reaches the
    // database.
    d.Enregistrer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select TempsAffichage from Diaporama where numdiaporama = 3")),
              QStringList{"7"});
}

TEST_F(EditeurDiaporama, ValiderTakesTheNameAndTheCaptions)
{
    // Two other slideshows already bear the plain name, so number 3 cannot take it unchanged.
    projet.Diaporama(1, QStringLiteral("Diapo"), 0, {}, {}, {});
    projet.Diaporama(2, QStringLiteral("Diapo"), 0, {}, {}, {});
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {}, {}, {});
    struct Cas {
        const char* quoi;
        QString nom, prec, suiv;
        int16_t code;
        QString attenduNom, attenduPrec, attenduSuiv;
    };
    // A name already taken gets a suffix, but the slideshow's own name is not a clash with itself.
    // The apostrophe would end a quoted SQL string if the name were inserted there unescaped. The
    // refused empty name returns -2 and leaves the captions untouched too, although valid ones
    // were typed.
    const QList<Cas> cas{
        {"namesakes", "Diapo", "P", "S", 0, "Diapo_3", "P", "S"},
        {"own name", "Trois", "P", "S", 0, "Trois", "P", "S"},
        {"quote in the name", "l'été", "P", "S", 0, "l'été", "P", "S"},
        {"empty captions keep theirs", "Trois", "", "", 0, "Trois", "Avant", "Après"},
        {"empty name refused", "", "P", "S", -2, "Trois", "Avant", "Après"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Nothing is saved in this loop, so reopening brings back the stored name and captions
        // before each case.
        ouvrir(3);
        // Cleared after opening, so that the flag tells only what Valider did: set when the edit
        // is accepted, still false when it is refused.
        d.Modif = false;
        e.TextNom->setText(c.nom);
        e.labelprec->setText(c.prec);
        e.labelsuiv->setText(c.suiv);
        EXPECT_EQ(e.Valider(), c.code);
        EXPECT_EQ(d.NomDiaporama, c.attenduNom);
        EXPECT_EQ(d.labelprec, c.attenduPrec);
        EXPECT_EQ(d.labelsuiv, c.attenduSuiv);
        EXPECT_EQ(d.Modif, c.code == 0);
    }
}

TEST_F(EditeurDiaporama, TheLayoutShowsEveryControlUncut)
{
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {4}, {50}, {"img50.jpg"});
    // 0 and 5 open the editor in manual and in automatic mode, so the controls of both frames are
    // checked in turn, at the same window size.
    for (int32_t temps : {0, 5}) {
        SCOPED_TRACE(temps);
        projet.Con().Execute(QStringLiteral("update Diaporama set TempsAffichage = ?"), {temps});
        ouvrir(3);
        e.show();
        EXPECT_EQ(e.size(), QSize(428, 439));
        AuditDisposition audit(QStringLiteral("WebDiaporamaCtr"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        e.hide();
    }
}

// In the object manager: an empty name is refused with the manager's message, an accepted edit
// saves the slideshow with its new picture.
TEST_F(EditeurDiaporama, TheManagerSavesTheEdit)
{
    // The manager test needs both registrations, one for the cell objects and one for their
    // editors. The Diaporama entries are taken out again at the end, because the registries are
    // not part of the fixture and would keep them for later tests.
    EnregistrerObjetsTessera();
    RegistreControles::EnregistrerControlesLivres();
    projet.Con().Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage) values (1, 'Accueil', 'Pages')"));
    projet.Con().Execute(QStringLiteral("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, 1, 1)"));
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {}, {}, {});
    projet.Con().Execute(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
                                        "values (2000, 100, 1, 'Diaporama', 3)"));
    const QString photo = projet.Photo(QStringLiteral("vue.png"), 12, 9);
    // Set inside the callback and checked afterwards. Without it, a manager that never opened the
    // editor would skip the expectations written in the callback unnoticed.
    bool vu = false;
    OuvrirGestionnaire<ControleDiaporamaEditeur>(projet.Con(), QStringLiteral("Diaporama"), 3, 1,
                                                 [&](frmTessera& f, WebDiaporamaCtr& c) {
        vu = true;
        c.TextNom->setText(QString());
        // The empty name is refused with one message and the editor stays usable, so the same
        // callback goes on to correct the name and validate again.
        f.CommandValider_Click();
        EXPECT_EQ(messages.Textes(), QStringList{"Le nom de l'objet ne doit pas être vide"});
        c.TextNom->setText(QStringLiteral("Vacances"));
        messages.Chemins << photo;
        c.cmdNouveau->click();
        f.CommandValider_Click();
    });
    EXPECT_TRUE(vu);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NomDiaporama from Diaporama where numdiaporama = 3")),
              QStringList{"Vacances"});
    // The image is stored under a generated name, Image diapo 3_1, and not under its file name.
    // The path is the one chosen in the dialog, and 12 and 9 are the width and height of the photo
    // created above.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select nomimage, cheminimage, largeurimage, hauteurimage from Image")),
              QStringList{QStringLiteral("Image diapo 3_1|%1|12|9").arg(photo)});
    RegistreObjets::Retirer(QStringLiteral("Diaporama"));
    RegistreControles::Retirer(QStringLiteral("Diaporama"));
}

} // namespace
