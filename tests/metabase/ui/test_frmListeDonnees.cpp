// The record-entry window offscreen on a real project, opened as the product command opens it:
// through the studio's editor seam, over the designer's window seam.
#include "cells/ui/FenetresCellules.h"
#include "cells/ui/frmChoixObj.h"
#include "cells/FichiersTemporairesObjet.h"
#include "metabase/ui/FenetresMetaBaseStudio.h"
#include "metabase/ui/frmListeDonnees.h"
#include "platform/files/FichierTexte.h"
#include "studio/site/EditeurProduitMetaBase.h"
#include "tests/metabase/TableConcueDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Drives the record-entry window the way a user does and checks what it shows, refuses and stores.
// A test declares a designed table with its fields, creates the physical table, then passes an
// action to `editer`, which opens a record through the current product editor and runs the action
// on the modal window. Once the window is closed, the stored row is read back with `lignes`. The
// project, the data folder and the recorded messages last for a whole test, so a second opening
// sees what the first one stored, and messages must be cleared before counting new ones.
class ListeDonneesUi : public TableConcueDeTest
{
protected:
    // Opens record `num` of table `t` through the product editor and runs `action` on the
    // window; a window the action left open is cancelled.
    void editer(int32_t t, int32_t num, const std::function<void(frmListeDonnees&)>& action)
    {
        // Set by the callback, which captures it by reference, so it must outlive the `Ouvrir`
        // call below.
        bool vu = false;
        // Registered before `Ouvrir`, since the window lives and closes inside that call: code
        // placed after it would come too late to act on the widgets.
        QuandFenetreModale<frmListeDonnees>([&](frmListeDonnees& f) {
            vu = true;
            action(f);
            // An action that validated successfully has already closed the window, so there is
            // nothing to cancel. A failed ASSERT inside the action leaves only that lambda, and
            // control still reaches this point, so the window is closed and the test can go on.
            if (f.isVisible())
                QTest::mouseClick(f.CmdAnnuler, Qt::LeftButton);
        });
        // The record number is passed through as given: -1 asks for a new record, a positive
        // number opens the stored one. The table is named by its physical name, not by the title
        // given in the designer.
        EditeurProduit::Courant()->Ouvrir(con(), creation.ConVezuzIde(), num, "Table" + QString::number(t));
        // Without this check, a window that never opened would skip every expectation in the
        // action and the test would still pass.
        EXPECT_TRUE(vu);
    }
    QString donnees(const QString& nom = QString()) const
    {
        const QString dossier = FichiersTemporairesObjet::DossierDonnees();
        return nom.isEmpty() ? dossier : dossier + QLatin1Char('/') + nom;
    }
    // Physical tables are named by number: table 12 is "Table12". The same form is used for the
    // SQL queries and for the name given to the editor.
    static QString physiqueDe(int32_t t) { return "Table" + QString::number(t); }

    // Declaration order matters here: each `Portee` refers to an object declared above it. Members
    // are destroyed in reverse order, so every scope ends before the object it refers to.
    // `cellules` serves two scopes, the object chooser and the object loading.
    FenetresMetaBaseStudio fenetres;
    FenetresMetaBase::Portee porteeFenetres{fenetres};
    EditeurProduitMetaBase editeur;
    EditeurProduit::Portee porteeEditeur{editeur};
    FenetresCellules cellules;
    ChoixObjet::Portee porteeChoix{cellules};
    ChargementObjets::Portee porteeChargement{cellules};
    // Holds the files the user picks, apart from the project's data folder, so that a copy into
    // that folder can be told from its source. The directory is removed with the fixture.
    QTemporaryDir ailleurs;
};

// Starts at 1 because entry 0 of these widget lists is the model, which stands for no field. A
// form with the text rows "Titre" and "Prix" has three labels and gives two texts; a list holding
// only the model gives an empty result.
QStringList textes(const QList<QLabel*>& legendes)
{
    QStringList liste;
    for (int i = 1; i < legendes.size(); ++i)
        liste << legendes.at(i)->text();
    return liste;
}

// Called from inside an action, while the window is shown with its real sizes. The report is
// printed only when the audit finds something.
void auditer(frmListeDonnees& f)
{
    AuditDisposition audit(QStringLiteral("frmListeDonnees"));
    audit.Verifier(&f);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

// Validates a new record without typing anything. The row expected at the end, "1|||1|", reads as
// number 1, empty Titre, empty Genre, Disponible checked and empty Couverture.
TEST_F(ListeDonneesUi, LeFormulaireDUnEnregistrementNeuf)
{
    const int32_t livres = table("Livres");
    champ(livres, "Titre", 2, 0, 1);
    valeurs(champ(livres, "Genre", 3, 1), {"Roman", "Essai"});
    champ(livres, "Avis des lecteurs", 7, 2);
    valeurs(champ(livres, "Disponible", 4, 3), {"Oui"});
    champ(livres, "Couverture", 8, 4);
    physique(livres);

    editer(livres, -1, [&](frmListeDonnees& f) {
        EXPECT_EQ(f.windowTitle(), "Livres");
        EXPECT_EQ(textes(f.LabelTexte), (QStringList{"Titre", "Avis des lecteurs", "Couverture"}));
        EXPECT_EQ(textes(f.LabelCombo), QStringList{"Genre"});
        EXPECT_FALSE(f.LabelObligatoire->isVisible());
        // One field of this kind plus the model at index 0. It is an ASSERT because the next lines
        // read index 1, which would be out of range in a shorter list.
        ASSERT_EQ(f.ComboModele.size(), 2);
        EXPECT_EQ(f.ComboModele.at(1)->count(), 2);
        // Nothing is chosen in advance in a new record, which is why Genre is stored empty and not
        // as "Roman".
        EXPECT_EQ(f.ComboModele.at(1)->currentIndex(), -1);
        ASSERT_EQ(f.CheckModele.size(), 2);
        EXPECT_EQ(f.CheckModele.at(1)->text(), "Disponible");
        // Disponible was given the value "Oui" and starts checked. Fidèle, in the required-field
        // test, has no value and is stored as 0.
        EXPECT_TRUE(f.CheckModele.at(1)->isChecked());
        EXPECT_EQ(f.CmdFichierModele.at(1)->text(), "Pas de fichier sélectionné");
        EXPECT_FALSE(f.textModele.at(0)->isVisible());
        // The rows keep their order and pitch; the frame holds them all, the pictures lie below it.
        const QList<QWidget*> rangs{f.textModele.at(1), f.ComboModele.at(1), f.ListModele.at(1), f.CheckModele.at(1),
                                    f.CmdFichierModele.at(1)};
        // A one-line row takes 375 / 15 = 25 pixels from its top to the top of the next row.
        EXPECT_EQ(rangs.at(1)->y() - rangs.at(0)->y(), 375 / 15);
        // A list row is taller: 840 / 15 = 56 pixels for the list and 60 / 15 = 4 for the gap, so
        // the check box starts 60 pixels below the top of the list.
        EXPECT_EQ(rangs.at(3)->y() - rangs.at(2)->y(), (840 + 60) / 15);
        EXPECT_LT(f.FrameObjet->geometry().bottom(), f.CmdValider->y());
        EXPECT_FALSE(f.Defilement->verticalScrollBar()->isVisible());
        auditer(f);
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    // The new record holds the defaults.
    EXPECT_EQ(lignes("select num, Titre, Genre, Disponible, Couverture from " + physiqueDe(livres)), QStringList{"1|||1|"});
    // An empty record is accepted silently here because none of these fields is required.
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// Two fields break their masks at once, yet one message is expected: checking stops at the first
// refused field in form order.
TEST_F(ListeDonneesUi, UnMasqueRefuseGardeLaFenetre)
{
    const int32_t t = table("Contacts");
    champ(t, "Nom", 2, 0);
    champ(t, "Code postal", 2, 1, 1);
    champ(t, "Téléphone", 2, 2, 2);
    physique(t);
    editer(t, -1, [&](frmListeDonnees& f) {
        f.textModele.at(1)->setText("Dupont");
        // Four digits against the five places of "#####", so the value is refused; "75001" fills
        // them and passes.
        f.textModele.at(2)->setText("7500");
        f.textModele.at(3)->setText("01-23");
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        // The message names the field by its column name, "Code_postal", where the form's label
        // has a space.
        EXPECT_EQ(messages.Textes(),
                  QStringList{"Saisie de \"Code_postal\" incorrect !\r\nVeuillez saisir suivant le masque : #####"});
        EXPECT_EQ(messages.Messages.at(0).titre, "Erreur de saisie");
        EXPECT_EQ(messages.Messages.at(0).icone, vbExclamation);
        // A refusal leaves the typed text alone, even in a later field that is also wrong, so the
        // user corrects it instead of typing it again.
        EXPECT_EQ(f.textModele.at(3)->text(), "01-23");
        f.textModele.at(2)->setText("75001");
        // An emptied field is not held to its mask: the record is then accepted and Telephone is
        // stored empty.
        f.textModele.at(3)->clear();
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(lignes("select Nom, Code_postal, Telephone from " + physiqueDe(t)), QStringList{"Dupont|75001|"});
}

// A Texte field presented as "Zone de texte (plusieurs lignes)" is typed in a text area as tall
// as a list: its lines are stored and shown again.
TEST_F(ListeDonneesUi, UneZoneDeTexteSeSaisitSurPlusieursLignes)
{
    const int32_t t = table("Livres");
    champ(t, "Titre", 2, 0);
    const int32_t description = champ(t, "Description", 2, 1);
    champ(t, "Prix", 2, 2);
    // The presentation is read from the field's definition, so it has to be changed before the
    // window opens. The field type itself stays 2, like its neighbours.
    sql("update Champs set NumDataPres = 1 where NumChamp = ?", {description});
    physique(t);
    editer(t, -1, [&](frmListeDonnees& f) {
        ASSERT_EQ(f.ZoneModele.size(), 2);
        // The model, Titre and Prix. The text area is kept in `ZoneModele` and takes no place
        // here, so Prix is at index 2 although it is the third field. The labels, in contrast,
        // stay in one list for both kinds.
        EXPECT_EQ(f.textModele.size(), 3);
        EXPECT_EQ(textes(f.LabelTexte), (QStringList{"Titre", "Description", "Prix"}));
        QPlainTextEdit* zone = f.ZoneModele.at(1);
        EXPECT_TRUE(zone->isVisible());
        EXPECT_EQ(zone->height(), 840 / 15);
        EXPECT_EQ(zone->y() - f.textModele.at(1)->y(), 375 / 15);
        // The row after the area is pushed down by the area's full height plus the gap, 56 + 4 =
        // 60 pixels, and not by the 25 of a one-line row.
        EXPECT_EQ(f.textModele.at(2)->y() - zone->y(), (840 + 60) / 15);
        EXPECT_LT(f.textModele.at(2)->geometry().bottom(), f.FrameObjet->height());
        auditer(f);
        f.textModele.at(1)->setText("Consuelo");
        zone->setFocus();
        QTest::keyClicks(zone, "Un roman");
        // Return must go into the text as a line break and not press a default button; the
        // visibility check below would fail if it closed the window.
        QTest::keyClick(zone, Qt::Key_Return);
        QTest::keyClicks(zone, "de George Sand");
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(lignes("select Titre, Description from " + physiqueDe(t)), QStringList{"Consuelo|Un roman\nde George Sand"});
    editer(t, 1, [&](frmListeDonnees& f) {
        ASSERT_EQ(f.ZoneModele.size(), 2);
        EXPECT_EQ(f.ZoneModele.at(1)->toPlainText(), "Un roman\nde George Sand");
        EXPECT_EQ(f.textModele.at(1)->text(), "Consuelo");
    });
}

// A required field left empty: the record is refused with the site's input page's words, the
// field named, and nothing is written; the check boxes always have a value.
TEST_F(ListeDonneesUi, UnChampObligatoireVideEstRefuseEnLeNommant)
{
    const int32_t t = table("Clients");
    const int32_t nom = champ(t, "Nom", 2, 0);
    champ(t, "Ville", 2, 1);
    const int32_t categorie = champ(t, "Catégorie", 3, 2);
    valeurs(categorie, {"Particulier", "Professionnel"});
    const int32_t fidele = champ(t, "Fidèle", 4, 3);
    const int32_t plan = champ(t, "Plan d'accès", 8, 4);
    // Fidèle is marked required as well, to show that a yes/no field gets neither the star nor a
    // refusal.
    for (int32_t requis : {nom, categorie, fidele, plan})
        sql("update Champs set RequisChamp = 1 where NumChamp = ?", {requis});
    physique(t);
    // Takes the field's title without the star that its label carries.
    const auto refus = [](const QString& champ) {
        return QStringLiteral("La saisie de \"%1\" est obligatoire !").arg(champ);
    };
    editer(t, -1, [&](frmListeDonnees& f) {
        // The fields the record needs are marked, and the mark explained under the form; the yes/no
        // box always has a value.
        EXPECT_EQ(textes(f.LabelTexte), (QStringList{"Nom *", "Ville", "Plan d'accès *"}));
        EXPECT_EQ(textes(f.LabelCombo), QStringList{"Catégorie *"});
        EXPECT_EQ(f.CheckModele.at(1)->text(), "Fidèle");
        EXPECT_TRUE(f.LabelObligatoire->isVisible());
        EXPECT_EQ(f.LabelObligatoire->text(), "* Champ obligatoire");
        auditer(f);
        struct Cas {
            const char* quoi;
            std::function<void()> saisie;
            QString message;
        };
        // The cases build on each other in the same window: each one keeps what the earlier ones
        // entered and fills one more field. With only the town typed, Nom is still the first one
        // missing; once Nom is filled the refusal moves to Catégorie, then to Plan d'accès.
        // Reordering them would change the expected messages.
        const QList<Cas> cas{
            {"nothing typed", [] {}, refus("Nom")},
            {"only the town", [&] { f.textModele.at(2)->setText("Lyon"); }, refus("Nom")},
            {"no category chosen", [&] { f.textModele.at(1)->setText("Dupont"); }, refus("Catégorie")},
            {"no file chosen", [&] { f.ComboModele.at(1)->setCurrentIndex(1); }, refus("Plan d'accès")},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            // Each case compares the whole list of messages, so those of the previous case must go
            // first.
            messages.Effacer();
            c.saisie();
            QTest::mouseClick(f.CmdValider, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            ASSERT_EQ(messages.Textes(), QStringList{c.message});
            EXPECT_EQ(messages.Messages.at(0).titre, "Erreur de saisie");
            EXPECT_EQ(messages.Messages.at(0).icone, vbExclamation);
            // Checked after each refusal, while the window is still open: a refused record must
            // not leave even a partial row.
            EXPECT_EQ(lignes("select count(*) from " + physiqueDe(t)), QStringList{"0"});
        }
        messages.Effacer();
        FichierTexte::EcrireOctets(ailleurs.filePath("plan.png"), "plan");
        // Queues the answer for the file dialog, so it has to be added before the click that asks
        // for a file.
        messages.Chemins << ailleurs.filePath("plan.png");
        QTest::mouseClick(f.CmdFichierModele.at(1), Qt::LeftButton);
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    });
    // The row gathers what the successive cases entered: choice 1 of the category is
    // "Professionnel", the untouched box gives 0, and the file is stored by its name without its
    // folder.
    EXPECT_EQ(lignes("select Nom, Ville, Categorie, Fidele, Plan_d_acces from " + physiqueDe(t)),
              QStringList{"Dupont|Lyon|Professionnel|0|plan.png"});
}

// Moved by the user, the window opens there again: at its next opening and in the next session.
TEST_F(ListeDonneesUi, LaFenetreRouvreOuElleAEteFermee)
{
    const int32_t t = table("Contacts");
    champ(t, "Nom", 2, 0);
    physique(t);
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // A point computed from the free area, so it lies on the screen whatever its size.
    const QPoint place = ecran.topLeft() + QPoint(ecran.width() / 3, ecran.height() / 5);
    editer(t, -1, [&](frmListeDonnees& f) {
        // Makes sure the window does not open there by itself, otherwise the later comparisons
        // would prove nothing.
        EXPECT_NE(f.pos(), place);
        // The action leaves the window open, so `editer` cancels it: the place must be kept on
        // cancelling too, not only on validating.
        f.move(place);
    });
    editer(t, -1, [&](frmListeDonnees& f) { EXPECT_EQ(f.pos(), place); });
    {
        // A fresh object stands for a new session. A place remembered only inside the fixture's
        // own `fenetres` would not be found by this one.
        FenetresMetaBaseStudio session;
        FenetresMetaBase::Portee portee{session};
        editer(t, -1, [&](frmListeDonnees& f) { EXPECT_EQ(f.pos(), place); });
    }
}

// The physical table is created between the two fields, so the form shows Ville but storing it
// fails in the database. The order of these calls is what causes the error.
TEST_F(ListeDonneesUi, UnEnregistrementQuiEchoueGardeLaFenetreEtNeGardeRien)
{
    const int32_t t = table("Contacts");
    champ(t, "Nom", 2, 0);
    physique(t);
    champ(t, "Ville", 2, 1); // a field the physical table has no column for
    editer(t, -1, [&](frmListeDonnees& f) {
        f.textModele.at(1)->setText("Dupont");
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages.at(0).titre, "Erreur");
        EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
        // The window stays open with its input, so the user does not lose what was typed when the
        // database refuses it.
        EXPECT_EQ(f.textModele.at(1)->text(), "Dupont");
    });
    EXPECT_EQ(lignes("select count(*) from " + physiqueDe(t)), QStringList{"0"});
}

// Each type typed or chosen in the window, stored, and shown again when the record is opened.
TEST_F(ListeDonneesUi, ChaqueTypeEnregistreEtRelu)
{
    // The two tables refer to each other: a book points at its author, and the author's form lists
    // the books. The author's fields must exist before the relation can name them, and the list
    // can be defined only once the book's fields have their numbers.
    const int32_t auteurs = table("Auteurs");
    const int32_t nom = champ(auteurs, "Nom", 2, 0);
    const int32_t sesLivres = champ(auteurs, "Ses livres", 7, 1);
    physique(auteurs);
    // The numbers 3 and 5 differ from the positions 0 and 1 in the drop-down list, so the 5 found
    // in the stored row shows that the author's record number is kept, not the index.
    sql("insert into " + physiqueDe(auteurs) + " (num, Nom) values (3, 'Hugo'), (5, 'Sand')");
    sql("insert into Texte (NomTexte) values ('Préface')");
    // Reads back the number the database gave to the text just inserted, for use in the chooser.
    const QString texte = lignes("select max(NumTexte) from Texte").value(0);

    const int32_t livres = table("Livres");
    const int32_t titre = champ(livres, "Titre", 2, 0);
    valeurs(champ(livres, "Genre", 3, 1), {"Roman", "Essai"});
    champ(livres, "Poche", 4, 2);
    const int32_t auteur = champ(livres, "Auteur", 5, 3);
    champ(livres, "Préface", 6, 4);
    relation(livres, auteur, auteurs, nom);
    listeDe(sesLivres, livres, auteur, titre);
    physique(livres);

    editer(livres, -1, [&](frmListeDonnees& f) {
        f.textModele.at(1)->setText("Consuelo");
        f.ComboModele.at(1)->setCurrentIndex(1);
        f.CheckModele.at(1)->setChecked(true);
        // Index 2 because the choice field Genre and the relation field Auteur share one list of
        // combo boxes, numbered in form order. The two entries are the two authors.
        ASSERT_EQ(f.ComboModele.at(2)->count(), 2);
        f.ComboModele.at(2)->setCurrentIndex(1);
        // The object chooser, as the user picks the text in it.
        QuandFenetreModale<frmChoixObj>([&](frmChoixObj& choix) {
            choix.type->setText("Texte");
            choix.num->setText(texte);
            QTest::mouseClick(choix.cmdValider, Qt::LeftButton);
        });
        QTest::mouseClick(f.CmdChoixModele.at(1), Qt::LeftButton);
        // The button's tag holds the chosen object as its type and number joined by an underscore,
        // and this is the text stored in the record. The caption is for display only.
        EXPECT_EQ(frmListeDonnees::Tag(f.CmdChoixModele.at(1)), "Texte_" + texte);
        EXPECT_EQ(f.CmdChoixModele.at(1)->text(), "Préface (Texte)");
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    EXPECT_EQ(lignes("select num, Titre, Genre, Poche, Auteur, Preface from " + physiqueDe(livres)),
              QStringList{"1|Consuelo|Essai|1|5|Texte_" + texte});

    editer(livres, 1, [&](frmListeDonnees& f) {
        EXPECT_EQ(f.textModele.at(1)->text(), "Consuelo");
        EXPECT_EQ(f.ComboModele.at(1)->currentText(), "Essai");
        EXPECT_TRUE(f.CheckModele.at(1)->isChecked());
        EXPECT_EQ(f.ComboModele.at(2)->currentText(), "Sand");
        EXPECT_EQ(f.CmdChoixModele.at(1)->text(), "Préface (Texte)");
        // Cancelling the chooser empties the field and leaves the caption.
        QuandFenetreModale<frmChoixObj>([](frmChoixObj& choix) { QTest::keyClick(&choix, Qt::Key_Escape); });
        QTest::mouseClick(f.CmdChoixModele.at(1), Qt::LeftButton);
        EXPECT_EQ(frmListeDonnees::Tag(f.CmdChoixModele.at(1)), "");
        EXPECT_EQ(f.CmdChoixModele.at(1)->text(), "Préface (Texte)");
        f.CheckModele.at(1)->setChecked(false);
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    // Both changes replaced the old values: the unchecked box is stored as 0 and the emptied
    // object field as an empty text.
    EXPECT_EQ(lignes("select Poche, Preface from " + physiqueDe(livres)), QStringList{"0|"});

    // The author's record lists the book that points at it.
    editer(auteurs, 5, [&](frmListeDonnees& f) {
        ASSERT_EQ(f.ListModele.size(), 2);
        ASSERT_EQ(f.ListModele.at(1)->count(), 1);
        EXPECT_EQ(f.ListModele.at(1)->item(0)->text(), "Consuelo");
        auditer(f);
    });
}

TEST_F(ListeDonneesUi, ChoixDeFichiers)
{
    const int32_t t = table("Documents");
    champ(t, "Photo", 8, 0);
    // A kind stored with a dot and spaces by an earlier designer reads as the others.
    valeurs(champ(t, "Notice", 9, 1), {"pdf", " .DOC"});
    physique(t);
    // Puts a file in the data folder under the name that the user is about to pick, to provoke a
    // name clash.
    FichierTexte::EcrireOctets(donnees("plan.pdf"), "de l'autre fiche");
    FichierTexte::EcrireOctets(ailleurs.filePath("plan.pdf"), "celui-ci");
    FichierTexte::EcrireOctets(ailleurs.filePath("vacances-ete-2008-plage.jpg"), "image");

    editer(t, -1, [&](frmListeDonnees& f) {
        // The paths are consumed in the order of the clicks: the picture goes to Photo, then the
        // PDF to Notice.
        messages.Chemins << ailleurs.filePath("vacances-ete-2008-plage.jpg") << ailleurs.filePath("plan.pdf");
        QTest::mouseClick(f.CmdFichierModele.at(1), Qt::LeftButton);
        QTest::mouseClick(f.CmdFichAutreModele.at(1), Qt::LeftButton);
        ASSERT_EQ(messages.Demandes.size(), 2);
        EXPECT_EQ(messages.Demandes.at(0).legende, "Choix d'un fichier");
        EXPECT_EQ(messages.Demandes.at(0).filtre, "Fichier image(*.jpg;*.jpeg;*.gif;*.png) (*.jpg *.jpeg *.gif *.png)");
        // The stored " .DOC" is trimmed, loses its dot and becomes lower case, giving "*.doc"
        // beside "*.pdf".
        EXPECT_EQ(messages.Demandes.at(1).filtre, "Fichier autres (*.pdf;*.doc) (*.pdf *.doc)");
        // Only the caption is shortened, here to the first 23 characters and three dots; the
        // stored row below has the full name.
        EXPECT_EQ(f.CmdFichierModele.at(1)->text(), "vacances-ete-2008-plage...");
        // The other record's file of that name is kept: this one takes the next free name.
        EXPECT_EQ(frmListeDonnees::Tag(f.CmdFichAutreModele.at(1)), "plan_2.pdf");
        EXPECT_EQ(FichierTexte::LireOctets(donnees("plan.pdf")), "de l'autre fiche");
        // Comparing the contents, and not just the names, shows that neither file was written over
        // the other.
        EXPECT_EQ(FichierTexte::LireOctets(donnees("plan_2.pdf")), "celui-ci");
        auditer(f);

        // A name that names no file: the message, and the field takes it.
        messages.Chemins << ailleurs.filePath("absent.pdf");
        // The replaced choice was "plan_2.pdf"; the new name goes into the tag even though there
        // is no such file to copy.
        QTest::mouseClick(f.CmdFichAutreModele.at(1), Qt::LeftButton);
        EXPECT_EQ(messages.Textes(), QStringList{"Chemin d'accès introuvable"});
        EXPECT_EQ(messages.Messages.at(0).titre, "Enregistrement");
        EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
        EXPECT_EQ(frmListeDonnees::Tag(f.CmdFichAutreModele.at(1)), "absent.pdf");
        // Cancelled: the field is emptied; a file this opening did not copy stays.
        QTest::mouseClick(f.CmdFichAutreModele.at(1), Qt::LeftButton);
        EXPECT_EQ(f.CmdFichAutreModele.at(1)->text(), "Pas de fichier sélectionné");
        EXPECT_TRUE(QFile::exists(donnees("plan_2.pdf")));
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    // The last click on Notice emptied it, so only the picture's name is stored.
    EXPECT_EQ(lignes("select Photo, Notice from " + physiqueDe(t)), QStringList{"vacances-ete-2008-plage.jpg|"});

    editer(t, 1, [&](frmListeDonnees& f) {
        EXPECT_EQ(f.CmdFichierModele.at(1)->text(), "vacances-ete-2008-plage...");
        // Named by the record before this opening: cancelling does not delete it.
        QTest::mouseClick(f.CmdFichierModele.at(1), Qt::LeftButton);
        // No path is queued for this click, so the dialog counts as cancelled and the field is
        // emptied while the file remains.
        EXPECT_TRUE(QFile::exists(donnees("vacances-ete-2008-plage.jpg")));
        // Copied by this opening, then cancelled: deleted.
        FichierTexte::EcrireOctets(ailleurs.filePath("neuf.png"), "neuf");
        messages.Chemins << ailleurs.filePath("neuf.png");
        QTest::mouseClick(f.CmdFichierModele.at(1), Qt::LeftButton);
        // The copy is made as soon as the file is chosen, before validating. This must hold for
        // the deletion checked below to mean anything.
        ASSERT_TRUE(QFile::exists(donnees("neuf.png")));
        QTest::mouseClick(f.CmdFichierModele.at(1), Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(donnees("neuf.png")));
        EXPECT_EQ(frmListeDonnees::Tag(f.CmdFichierModele.at(1)), "");
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    // One row whose only column is empty: the record still exists. A missing record would give an
    // empty list instead.
    EXPECT_EQ(lignes("select Photo from " + physiqueDe(t)), QStringList{""});
}

// Sixty one-line rows at 25 pixels each need about 1500 pixels, more than the window is allowed to
// take, so the rows have to scroll.
TEST_F(ListeDonneesUi, UnFormulaireTropHautDefile)
{
    const int32_t t = table("Inventaire");
    for (int i = 0; i < 60; ++i)
        champ(t, QStringLiteral("Champ %1").arg(i), 2, i);
    physique(t);
    editer(t, -1, [&](frmListeDonnees& f) {
        const QRect ecran = f.screen()->availableGeometry();
        EXPECT_LE(f.frameGeometry().height(), ecran.height());
        EXPECT_TRUE(f.Defilement->verticalScrollBar()->isVisible());
        // The buttons must stay inside the window itself and not scroll away with the rows, or the
        // user could not validate without going to the end of the form.
        EXPECT_TRUE(f.rect().contains(f.CmdValider->geometry()));
        EXPECT_TRUE(f.rect().contains(f.CmdAnnuler->geometry()));
        EXPECT_GT(f.Page->height(), f.Defilement->viewport()->height());
        // Sixty fields and the model: every row is created, including those outside the visible
        // part.
        EXPECT_EQ(f.textModele.size(), 61);
        auditer(f);
    });
}

// Calls `Ouvrir` directly and not through `editer`, which expects a window to appear and would
// fail here.
TEST_F(ListeDonneesUi, UneTableInconnueOuSansChampNOuvreRien)
{
    const int32_t vide = table("Vide");
    physique(vide);
    EditeurProduit::Courant()->Ouvrir(con(), creation.ConVezuzIde(), -1, "Table999");
    EditeurProduit::Courant()->Ouvrir(con(), creation.ConVezuzIde(), -1, physiqueDe(vide));
    // The messages follow the order of the two calls: the unknown table gives the first, the table
    // without fields the second.
    EXPECT_EQ(messages.Textes(), (QStringList{"Vous n'avez pas défini de découpage pour vos pages !",
                                              "Pas de champs définis pour ce type de produit !"}));
    // A missing physical table: its error, and the command ends.
    const int32_t sansTable = table("Sans table");
    champ(sansTable, "Nom", 2, 0);
    // Clears the two messages above so that the count below covers the last call only.
    messages.Effacer();
    EditeurProduit::Courant()->Ouvrir(con(), creation.ConVezuzIde(), 4, physiqueDe(sansTable));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.at(0).titre, "Erreur");
    EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
}

} // namespace
