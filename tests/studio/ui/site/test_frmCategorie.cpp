// The category properties dialog on a real new project (offscreen), opened by the category record
// as the studio opens it: page types, specific pictures, address, the access page's look, and the
// members allowed into the category in VezuzIde.mdb. Choosers are answered by the message
// recorder, the object chooser and the image editor by small fakes.
#include "studio/ui/site/frmCategorie.h"

#include "cells/ChoixObjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/ObjetsTessera.h"
#include "cells/Tessera.h"
#include "cells/image/OutilsPaint.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Secrets.h"
#include "studio/pages/WebCategorie.h"
#include "studio/ui/projet/frmCreerUser.h"
#include "tests/style/BibliothequeStylesDeTest.h"
#include "tests/support/FenetreModale.h"
#include "studio/ui/principal/FenetrePrincipale.h"
#include "tests/support/ProjetArbreDeTest.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace proprietes_rubrique {

// The image editor: records the files it opens, and saves a red picture over them when told to.
class EditeurDeTest final : public OutilsPaint
{
public:
    // The paths the editor was asked to open, in order. The retouching test reads them to tell
    // whether the user's own file or a copy was handed over.
    QStringList ouverts;
    // True plays a user who draws and saves. False plays one who closes the editor without saving,
    // so the file stays untouched and the caller gets false.
    bool enregistre = true;
    // The red picture is written over the same path before the call returns, so a caller that gets
    // true already finds the new content on disk. The tests put green or blue pictures there
    // beforehand, which makes red the proof that the editor wrote this file.
    bool OuvrirOrvanePaint(const QString& nom, int16_t, Connexion*, bool, int32_t&, int32_t&, int32_t, int32_t) override
    {
        ouverts << nom;
        if (enregistre) {
            QImage rouge(4, 4, QImage::Format_RGB32);
            rouge.fill(Qt::red);
            rouge.save(nom);
        }
        return enregistre;
    }
    QString ChoixBouton(int32_t&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const QString&, Connexion*,
                        const QString&) override
    {
        return QString();
    }
    QString OuvrirUnBouton(const QString&, Connexion*, int32_t, int32_t, int32_t, const QString&, const QString&,
                           const QString&, int32_t, int32_t, const QFont&, int32_t, int32_t, int32_t, int32_t) override
    {
        return QString();
    }
};

// The object chooser: answers the kind and number it is given.
class ChoixObjetDeTest final : public ChoixObjet
{
public:
    QString type;
    QString numero;
    // Opens nothing. The answer is whatever type and numero hold when the dialog reads them, so a
    // test changes both between clicks. Left empty, they stand for a chooser closed without a
    // choice.
    void Ouvrir(Tessera&, bool) override {}
    QString BoiteType() const override { return type; }
    QString BoiteNum() const override { return numero; }
};

// A new project holding category 7, with the dialog registered as the category editor, so that
// opening a WebCategorie brings up this very dialog. The project's tables are read with lignes and
// the members' database with vez; messages records the boxes shown and supplies their answers.
class ProprietesRubriqueTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        EnregistrerObjetsTessera();
        // The dialog gets the members' database directly because this fixture has no main window.
        // The window fixture further down leaves this field unset on purpose of its own check.
        dialogue.ConVezuzIde = creation.ConVezuzIde();
        // The doubled quote is SQL's escape, so the stored label is L'atelier, and queries built
        // on the label meet an apostrophe. The category starts public, without picture or address,
        // and the tests change the columns they need before opening it.
        sql("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, TypeCategorie, "
            "ControleAccesCategorie, numobjet, url, urltarget) VALUES (7, 'L''atelier', 3, '', False, -1, '', False)");
    }

    // Opens category 7 from its record with the dialog, runs `action` on the shown dialog (which
    // must close it), then saves the record as the studio does.
    WebCategorie ouvrir(std::function<void(frmCategorie&)> action)
    {
        // Armed before the opening, because Ouvrir does not return while the modal dialog is up.
        // An action that left the dialog open would block the test here.
        QuandFenetreModale<frmCategorie>(std::move(action));
        WebCategorie categorie;
        categorie.Ouvrir(7, &con(), true);
        // The record is saved after a cancel as well as after a confirmation. A test that cancels
        // can therefore check that the save wrote nothing new to the row.
        EXPECT_EQ(categorie.Enregistrer(), "");
        return categorie;
    }
    // A real click rather than a call to the handler, so the button's signal and its enabled state
    // count as they do for a user.
    static void valider(frmCategorie& d) { QTest::mouseClick(d.CommandValider, Qt::LeftButton); }
    static void annuler(frmCategorie& d) { QTest::mouseClick(d.CommandAnnuler, Qt::LeftButton); }

    // A button model the site uses, in the program folder.
    void modeleBouton()
    {
        QImage modele(8, 8, QImage::Format_RGB32);
        modele.fill(Qt::blue);
        const QString chemin = QDir(qEnvironmentVariable("ORVANE_PROGRAM_DIR")).filePath(QStringLiteral("bouton.png"));
        ASSERT_TRUE(modele.save(chemin));
        // The picture boxes refuse to work while the site names no button model, so tests on
        // specific pictures call this helper first.
        sql("UPDATE Site SET TypBouton = 'bouton.png'");
    }
    static QString donnees(const QString& nom = QString())
    {
        return QDir(FichiersTemporairesObjet::DossierDonnees()).filePath(nom);
    }
    // With a null format, Qt takes the format from the suffix. Tests pass "PNG" for files named
    // .gif because Qt has no GIF writer, and reading them back still works since Qt can recognise
    // the content.
    static void image(const QString& chemin, Qt::GlobalColor couleur, const char* format = nullptr)
    {
        QImage i(6, 6, QImage::Format_RGB32);
        i.fill(couleur);
        // Some pictures go in the temp subfolder, which may not exist yet, and QImage::save does
        // not create folders.
        QDir().mkpath(QFileInfo(chemin).path());
        // A failed ASSERT leaves this helper but not the test that called it. The test goes on and
        // is marked as failed.
        ASSERT_TRUE(i.save(chemin, format));
    }
    // One pixel is enough since the pictures are filled with a single colour. A missing file gives
    // a null image whose pixel is an invalid colour, so the comparison fails instead of crashing.
    static QColor couleurDe(const QString& chemin) { return QImage(chemin).pixelColor(0, 0); }
    // Rows of the members' database, one string per row with the columns joined by '|'. The grant
    // of category 7 to group 1 reads "7|1".
    QStringList vez(const QString& requete) { return LignesDe(*creation.ConVezuzIde(), requete); }

    frmCategorie dialogue;
    // Declared after dialogue because it holds a reference to it. Members are destroyed in reverse
    // order, so the registration ends before the dialog goes.
    EditeurCategorie::Portee portee{dialogue};
    QTemporaryDir utilisateur; // the user's own pictures
};

} // namespace proprietes_rubrique

using proprietes_rubrique::ProprietesRubriqueTest;

// Runs the same opening over three contents of the Type table, then creates a category. It ties
// together what the type box lists, which entry is selected when the stored type is missing or
// unknown, and what the confirmation writes back.
TEST_F(ProprietesRubriqueTest, PageTypesAreReadAndTheChosenOneIsStored)
{
    // A row whose ObjetType is 1 is not a page type: in the second case "2|Fiche|1" stays out of
    // the box. In the first case both rows carry 1, so no page type is left, and row 0 is expected
    // back with ObjetType 0. In the third, the stored Disparu is in no row, so Standard is
    // selected and stored instead.
    const struct {
        const char* nom;
        QStringList types; // rows "NumType|LibelleType|ObjetType"
        QString stocke;
        QStringList attendus;
        QString choisi;
    } cas[] = {
        {"sans type de page", {"0|Standard|1", "1|Fiche|1"}, "", {"Standard"}, "Standard"},
        {"type connu", {"0|Standard|0", "1|Catalogue|0", "2|Fiche|1"}, "Catalogue", {"Standard", "Catalogue"}, "Catalogue"},
        {"type inconnu", {"0|Standard|0", "1|Catalogue|0"}, "Disparu", {"Standard", "Catalogue"}, "Standard"},
    };
    for (const auto& c : cas) {
        sql("DELETE FROM Type");
        for (const QString& ligne : c.types) {
            // "1|Catalogue|0" gives number 1, label Catalogue and ObjetType 0, bound in that order
            // to the insertion below.
            const QStringList champs = ligne.split(u'|');
            sql("INSERT INTO Type (NumType, LibelleType, ObjetType) VALUES (?, ?, ?)",
                {champs[0].toInt(), champs[1], champs[2].toInt()});
        }
        sql("UPDATE Categorie SET TypeCategorie = ? WHERE NumCategorie = 7", {c.stocke});
        // Filled inside the dialog and compared after it has closed. actif starts at true so that
        // the later check fails if the action never ran.
        QStringList lus;
        bool actif = true;
        const WebCategorie categorie = ouvrir([&](frmCategorie& d) {
            for (int i = 0; i < d.ComboType->count(); ++i)
                lus << d.ComboType->itemText(i);
            actif = d.ComboType->isEnabled();
            EXPECT_EQ(d.TextCategorie->text(), "L'atelier") << c.nom;
            valider(d);
        });
        EXPECT_EQ(lus, c.attendus) << c.nom;
        EXPECT_FALSE(actif) << c.nom; // chosen only when the category is created
        EXPECT_EQ(lignes("SELECT TypeCategorie FROM Categorie WHERE NumCategorie = 7"), QStringList{c.choisi}) << c.nom;
        // A table without page types gets its standard row back as one.
        EXPECT_EQ(lignes("SELECT ObjetType FROM Type WHERE NumType = 0"), QStringList{"0"}) << c.nom;
    }

    // A new category: empty label box, the type chosen by the user is stored with it.
    QuandFenetreModale<frmCategorie>([](frmCategorie& d) {
        EXPECT_TRUE(d.TextCategorie->text().isEmpty());
        EXPECT_TRUE(d.ComboType->isEnabled());
        // The Type table still holds the last case's two rows, Standard then Catalogue, so index 1
        // is Catalogue. This is the type expected in the new row.
        d.ComboType->setCurrentIndex(1);
        d.TextCategorie->setText(QStringLiteral("Boutique"));
        valider(d);
    });
    WebCategorie nouvelle;
    // Creation goes through the same registered dialog, and the number of the new category comes
    // back once it is confirmed.
    const int32_t numero = nouvelle.Initialiser(&con(), true);
    // Fatal, because the query below is built on this number. It must be above 7, the number the
    // fixture already uses.
    ASSERT_GT(numero, 7);
    EXPECT_EQ(nouvelle.Enregistrer(), "");
    EXPECT_EQ(lignes("SELECT Libellecategorie, TypeCategorie FROM Categorie WHERE NumCategorie = " + QString::number(numero)),
              QStringList{"Boutique|Catalogue"});
    // A box that was not expected would be recorded rather than shown, so an empty list is part of
    // the result. On failure the texts of the boxes are printed.
    EXPECT_TRUE(messages.Messages.isEmpty()) << qPrintable(messages.Textes().join(u'\n'));
}

// The picture search: a lower-case ".bmp" becomes a PNG of the data folder (with its new_ record),
// any other file is taken as chosen until the record's save copies it, and a cancelled search
// unticks the box.
TEST_F(ProprietesRubriqueTest, ChoosingASpecificPictureConvertsOnlyLowerCaseBmp)
{
    modeleBouton();
    // The two files differ in the case of their suffix and in colour. Green in the converted PNG
    // thus shows that it came from logo.bmp and not from the other file.
    const QString bmp = utilisateur.filePath(QStringLiteral("logo.bmp"));
    const QString BMP = utilisateur.filePath(QStringLiteral("LOGO.BMP"));
    image(bmp, Qt::green, "BMP");
    image(BMP, Qt::yellow, "BMP");
    // The name is built from the category number and the picture's role: _ns for the unselected
    // state, handled by CheckimgSpec. The counterpart ending in _s is checked further down.
    const QString png = donnees(QStringLiteral("tempcateg7_ns.png"));
    // For logo.bmp the name box shows the PNG and the save stores categ_7.png. For LOGO.BMP the
    // box keeps the chosen path and the stored name keeps the suffix as typed, categ_7.BMP. An
    // empty choice stands for a cancelled search and leaves the column empty.
    const struct {
        QString choisi;
        QString nom; // in the name box after the search
        bool coche;
        QString stocke; // the column after the save
    } cas[] = {
        {bmp, png, true, "categ_7.png"},
        {BMP, BMP, true, "categ_7.BMP"},
        {QString(), QString(), false, ""},
    };
    for (const auto& c : cas) {
        // Empties the name stored by the previous case. The box then opens unticked, and a click
        // ticks it and starts the search instead of unticking it.
        sql("UPDATE Categorie SET AutreBoutonCategorie = '' WHERE NumCategorie = 7");
        // Queued for the next file search. The click below starts that search, so the answer has
        // to be in place before the dialog opens.
        messages.Chemins << c.choisi;
        QString nom;
        bool coche = false;
        ouvrir([&](frmCategorie& d) {
            QTest::mouseClick(d.CheckimgSpec, Qt::LeftButton);
            nom = d.CheminAutrebouton->text();
            coche = d.CheckimgSpec->isChecked();
            // The button that searches again follows the tick, so it is disabled after the
            // cancelled search.
            EXPECT_EQ(d.CommandRechercheImageFond->isEnabled(), c.coche);
            valider(d);
        });
        EXPECT_EQ(nom, c.nom) << qPrintable(c.choisi);
        EXPECT_EQ(coche, c.coche) << qPrintable(c.choisi);
        EXPECT_EQ(lignes("SELECT AutreBoutonCategorie FROM Categorie WHERE NumCategorie = 7"), QStringList{c.stocke})
            << qPrintable(c.choisi);
    }
    EXPECT_EQ(messages.Demandes.value(0).filtre, frmCategorie::FiltreImages);
    EXPECT_EQ(couleurDe(png), QColor(Qt::green));
    // The signature bytes prove a real conversion, not a mere change of name. P is not a
    // hexadecimal digit, so the escape stops after 89 and the four characters PNG with its prefix
    // byte are compared as intended.
    EXPECT_TRUE(FichierTexte::LireOctets(png).startsWith("\x89PNG"));
    EXPECT_TRUE(QFileInfo::exists(donnees(QStringLiteral("temp/new_tempcateg7_ns.png"))));
    // Still green after the later cases: LOGO.BMP was stored under another suffix and the
    // cancelled search wrote no picture.
    EXPECT_EQ(couleurDe(donnees(QStringLiteral("categ_7.png"))), QColor(Qt::green));
    // The box of the selected state was not clicked, so no converted picture may exist for it.
    EXPECT_FALSE(QFileInfo::exists(donnees(QStringLiteral("tempcateg7_s.png"))));
    EXPECT_TRUE(messages.Messages.isEmpty()) << qPrintable(messages.Textes().join(u'\n'));
}

// Unticking a stored picture sets its file aside only when the dialog is confirmed, and never
// over a copy already set aside; a cancel leaves the file where the stored row names it.
TEST_F(ProprietesRubriqueTest, AnUntickedPictureIsSetAsideAtConfirmationOnly)
{
    modeleBouton();
    sql("UPDATE Categorie SET AutreBoutonCategorie = 'categ_7.gif', AutreBoutonCategorieSel = 'categ_7_sel.gif' "
        "WHERE NumCategorie = 7");
    image(donnees(QStringLiteral("categ_7.gif")), Qt::green, "PNG");
    image(donnees(QStringLiteral("categ_7_sel.gif")), Qt::cyan, "PNG");
    // A copy of the selected picture is already set aside, in a third colour. Magenta at the end
    // shows that it was kept, whereas cyan would show that it was overwritten.
    image(donnees(QStringLiteral("temp/categ_7_sel.gif")), Qt::magenta, "PNG");

    // First opening: unticking empties the name box and disables the search at once, but this is
    // only the dialog's state. After the cancel, the file and the stored name must both be as
    // before.
    ouvrir([](frmCategorie& d) {
        EXPECT_TRUE(d.CheckimgSpec->isChecked());
        EXPECT_EQ(d.CheminAutrebouton->text(), "categ_7.gif");
        QTest::mouseClick(d.CheckimgSpec, Qt::LeftButton);
        EXPECT_TRUE(d.CheminAutrebouton->text().isEmpty());
        EXPECT_FALSE(d.CommandRechercheImageFond->isEnabled());
        annuler(d);
    });
    EXPECT_TRUE(QFileInfo::exists(donnees(QStringLiteral("categ_7.gif"))));
    EXPECT_EQ(lignes("SELECT AutreBoutonCategorie FROM Categorie WHERE NumCategorie = 7"), QStringList{"categ_7.gif"});

    // Second opening, both boxes unticked and then confirmed. The pair covers the two situations:
    // no earlier copy for categ_7.gif, and one already present for categ_7_sel.gif.
    ouvrir([](frmCategorie& d) {
        QTest::mouseClick(d.CheckimgSpec, Qt::LeftButton);
        QTest::mouseClick(d.CheckImgSel, Qt::LeftButton);
        valider(d);
    });
    // Two empty columns joined by the separator give a lone "|".
    EXPECT_EQ(lignes("SELECT AutreBoutonCategorie, AutreBoutonCategorieSel FROM Categorie WHERE NumCategorie = 7"),
              QStringList{"|"});
    EXPECT_FALSE(QFileInfo::exists(donnees(QStringLiteral("categ_7.gif"))));
    EXPECT_FALSE(QFileInfo::exists(donnees(QStringLiteral("categ_7_sel.gif"))));
    // Green, so the file was moved to temp with its content. The selected picture leaves the data
    // folder as well, but the older magenta copy remains in its place.
    EXPECT_EQ(couleurDe(donnees(QStringLiteral("temp/categ_7.gif"))), QColor(Qt::green));
    EXPECT_EQ(couleurDe(donnees(QStringLiteral("temp/categ_7_sel.gif"))), QColor(Qt::magenta));
    EXPECT_TRUE(messages.Messages.isEmpty()) << qPrintable(messages.Textes().join(u'\n'));
}

// With no button model on the site, a click on either picture box ends unticked with a warning.
// This must not count as the user removing the picture: after the confirmation, the stored name is
// still there.
TEST_F(ProprietesRubriqueTest, WithoutASiteButtonModelThePictureBoxesRefuseAndKeepThePicture)
{
    sql("UPDATE Site SET TypBouton = ''");
    sql("UPDATE Categorie SET AutreBoutonCategorie = 'categ_7.png' WHERE NumCategorie = 7");
    ouvrir([](frmCategorie& d) {
        QTest::mouseClick(d.CheckimgSpec, Qt::LeftButton);
        EXPECT_FALSE(d.CheckimgSpec->isChecked());
        QTest::mouseClick(d.CheckImgSel, Qt::LeftButton);
        EXPECT_FALSE(d.CheckImgSel->isChecked());
        valider(d);
    });
    const QString refus = QStringLiteral(
        "Attention, vous devez définir un bouton par défaut dans l'interface de site pour activer cette option");
    // One refusal for each of the two boxes clicked, and nothing more from the confirmation.
    EXPECT_EQ(messages.Textes(), (QStringList{refus, refus}));
    EXPECT_EQ(messages.Messages.value(0).icone, vbExclamation);
    EXPECT_EQ(messages.Messages.value(0).titre, "Orvane Studio");
    EXPECT_EQ(lignes("SELECT AutreBoutonCategorie FROM Categorie WHERE NumCategorie = 7"), QStringList{"categ_7.png"});
    // The refusal comes before the file search: no request for a file was recorded.
    EXPECT_TRUE(messages.Demandes.isEmpty());
}

// The editor works on the data folder's picture in place (its saved content kept as copie_), and
// on a copy of a picture the user chose, which the category then takes under the same kind.
TEST_F(ProprietesRubriqueTest, RetouchingEditsTheDataFolderOrACopyNeverTheUsersFile)
{
    modeleBouton();
    // Two starting points for the editor: a green picture already in the data folder, stored by
    // its bare name, and a blue one in the user's folder, stored by its full path. The colours
    // tell at the end which files were written.
    image(donnees(QStringLiteral("categ_7_sel.png")), Qt::green);
    const QString propre = utilisateur.filePath(QStringLiteral("bouton.png"));
    image(propre, Qt::blue);
    sql("UPDATE Categorie SET AutreBoutonCategorie = ?, AutreBoutonCategorieSel = 'categ_7_sel.png' "
        "WHERE NumCategorie = 7",
        {propre});
    // This opening has to come before the fake editor is installed, as it checks that retouching
    // is disabled without one while the picture search stays available.
    ouvrir([](frmCategorie& d) {
        EXPECT_TRUE(d.CommandRechercheImageFond->isEnabled());
        EXPECT_FALSE(d.CmdRetoucheimgnonsel->isEnabled()); // no image editor installed
        annuler(d);
    });
    proprietes_rubrique::EditeurDeTest editeur;
    // Installed for the rest of the test, so the following openings find an editor and enable the
    // retouch buttons.
    OutilsPaint::Portee installe{editeur};
    // Keeps only the file names, since the location of the data folder changes from one project to
    // another.
    const auto noms = [&editeur] {
        QStringList liste;
        for (const QString& chemin : editeur.ouverts)
            liste << QFileInfo(chemin).fileName();
        return liste;
    };

    // Not saved: nothing changes and no copy stays behind.
    editeur.enregistre = false;
    ouvrir([&](frmCategorie& d) {
        QTest::mouseClick(d.CmdRetoucheimgnonsel, Qt::LeftButton);
        // The name box goes on naming the user's file, since the edited copy was given up.
        EXPECT_EQ(d.CheminAutrebouton->text(), propre);
        annuler(d);
    });
    // The working copy's name follows the same scheme as the converted pictures, with the category
    // number and _ns, and keeps the user's .png suffix.
    const QString copie = donnees(QStringLiteral("retouche_categ7_ns.png"));
    EXPECT_EQ(noms(), QStringList{"retouche_categ7_ns.png"});
    // The copy had to be made before the editor opened, as the list above shows its name. It must
    // be gone again once the editor reports that nothing was saved, along with its new_ record.
    EXPECT_FALSE(QFileInfo::exists(copie));
    EXPECT_FALSE(QFileInfo::exists(donnees(QStringLiteral("temp/new_retouche_categ7_ns.png"))));

    editeur.enregistre = true;
    // Forgets the opening made without saving, so that the list checked below holds the two
    // retouches of this dialog alone.
    editeur.ouverts.clear();
    QString nom;
    ouvrir([&](frmCategorie& d) {
        QTest::mouseClick(d.CmdRetoucheimgnonsel, Qt::LeftButton);
        // Read while the dialog is open, because the record's save then stores the picture under
        // the category's own name, categ_7.png.
        nom = d.CheminAutrebouton->text();
        QTest::mouseClick(d.CmdRetoucheimgsel, Qt::LeftButton);
        // The name does not change here: a picture of the data folder is edited in place, not
        // through a retouche_ copy.
        EXPECT_EQ(d.CheminAutreboutonSel->text(), "categ_7_sel.png");
        valider(d);
    });
    EXPECT_EQ(noms(), (QStringList{"retouche_categ7_ns.png", "categ_7_sel.png"}));
    EXPECT_EQ(QFileInfo(nom).fileName(), "retouche_categ7_ns.png");
    // The editor painted its file red, so blue here proves that it was given the copy and not the
    // user's original.
    EXPECT_EQ(couleurDe(propre), QColor(Qt::blue));
    EXPECT_TRUE(QFileInfo::exists(donnees(QStringLiteral("temp/new_retouche_categ7_ns.png"))));
    // Green is the content from before the edit, kept aside while categ_7_sel.png itself has
    // turned red.
    EXPECT_EQ(couleurDe(donnees(QStringLiteral("temp/copie_categ_7_sel.png"))), QColor(Qt::green));
    // The retouched copy is stored as categ_7.png, the category's own name with the suffix of the
    // chosen picture, and no longer as a path into the user's folder.
    EXPECT_EQ(lignes("SELECT AutreBoutonCategorie, AutreBoutonCategorieSel FROM Categorie WHERE NumCategorie = 7"),
              QStringList{"categ_7.png|categ_7_sel.png"});
    EXPECT_EQ(couleurDe(donnees(QStringLiteral("categ_7.png"))), QColor(Qt::red));
    EXPECT_EQ(couleurDe(donnees(QStringLiteral("categ_7_sel.png"))), QColor(Qt::red));
    EXPECT_TRUE(messages.Messages.isEmpty()) << qPrintable(messages.Textes().join(u'\n'));
}

// The target box is enabled exactly when the address is not empty: one typed letter enables it and
// erasing that letter disables it again. The same rule has to hold when a stored address is
// loaded.
TEST_F(ProprietesRubriqueTest, TheAddressEnablesItsTargetAndBothAreStored)
{
    ouvrir([](frmCategorie& d) {
        EXPECT_FALSE(d.urltarget->isEnabled());
        QTest::keyClick(d.url, Qt::Key_H);
        EXPECT_TRUE(d.urltarget->isEnabled());
        QTest::keyClick(d.url, Qt::Key_Backspace);
        EXPECT_FALSE(d.urltarget->isEnabled());
        // The address mixes an apostrophe, accents and an ampersand, and must come back from the
        // database character for character, without any encoding.
        d.url->insert(QStringLiteral("https://exemple.org/l'été?a=1&b=2"));
        QTest::mouseClick(d.urltarget, Qt::LeftButton);
        valider(d);
    });
    EXPECT_EQ(lignes("SELECT url, urltarget FROM Categorie WHERE NumCategorie = 7"),
              QStringList{"https://exemple.org/l'été?a=1&b=2|True"});
    // Nothing is typed in this opening, so the enabled state can only come from loading the stored
    // address.
    ouvrir([](frmCategorie& d) {
        EXPECT_TRUE(d.urltarget->isChecked());
        EXPECT_TRUE(d.urltarget->isEnabled());
        annuler(d);
    });
}

// The access page's look: colour, text style sample and object, stored with the access on.
TEST_F(ProprietesRubriqueTest, TheAccessPageTakesAColourAStyleAndAnObject)
{
    BibliothequeStylesDeTest styles;
    BibliothequeStyles::Portee installeStyles{styles};
    proprietes_rubrique::ChoixObjetDeTest choix;
    ChoixObjet::Portee installeChoix{choix};
    // A bold, underlined style whose colour 16777215 is 0xFFFFFF, white. White text would not show
    // on a white sample, hence the black background expected below.
    sql("INSERT INTO Style (NumStyle, StyleLabel, StyleName, FontNameStyle, FontSizeStyle, FontColorStyle, "
        "FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) VALUES (40, 'Clair', 'clair', 'Serif', 10, "
        "16777215, True, False, True, False)");
    sql("INSERT INTO Texte (NumTexte, NomTexte, NumLienPage, NumTableCritere) VALUES (12, 'Bienvenue', -1, -1)");
    // Group 1 is allowed into category 7 from the start. Without a grant, confirming with the
    // access on would ask its question, and this test expects no message at all.
    creation.ConVezuzIde()->Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (1, 'Clients')"));
    creation.ConVezuzIde()->Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (7, 1)"));
    // The colour number keeps red in its low byte, so 0x0000FF is pure red. The dialog writes it
    // as #FF0000, and the database receives 255.
    messages.Couleurs << 0x0000FF;
    // Two answers for three clicks. 40 is the style inserted above; 99 has no row, so the sample
    // falls back to "(Aucun)". The third click finds no answer left, which stands for a cancelled
    // choice.
    styles.choix << 40 << 99;
    ouvrir([&](frmCategorie& d) {
        EXPECT_FALSE(d.FrameGestAcces->isVisible());
        QTest::mouseClick(d.CheckGestAcces, Qt::LeftButton);
        EXPECT_TRUE(d.FrameGestAcces->isVisible());
        QTest::mouseClick(d.CommandPaletteFond, Qt::LeftButton);
        EXPECT_EQ(d.TextCouleurFond->text(), "#FF0000");
        EXPECT_EQ(d.TextCouleurFond->palette().color(QPalette::Base), QColor(Qt::red));

        QTest::mouseClick(d.CommandStyleTitre, Qt::LeftButton);
        EXPECT_EQ(d.TextStyleTitre->text(), "Nom d'utilisateur");
        EXPECT_TRUE(d.TextStyleTitre->font().bold());
        EXPECT_TRUE(d.TextStyleTitre->font().underline());
        EXPECT_EQ(d.TextStyleTitre->palette().color(QPalette::Base), QColor(Qt::black)); // a light style on black
        QTest::mouseClick(d.CommandStyleTitre, Qt::LeftButton);
        EXPECT_EQ(d.TextStyleTitre->text(), "(Aucun)");
        QTest::mouseClick(d.CommandStyleTitre, Qt::LeftButton); // cancelled: no style
        EXPECT_EQ(d.TextStyleTitre->text(), "(Aucun)");

        // Nothing chosen: the box unticks. A text shows its name; another kind keeps the name.
        QTest::mouseClick(d.checkobj, Qt::LeftButton);
        EXPECT_FALSE(d.checkobj->isChecked());
        // Type and number are set only now, so the first click on the box met an empty answer. The
        // second click finds text 12 and shows its name from the Texte table.
        choix.type = QStringLiteral("Texte");
        choix.numero = QStringLiteral("12");
        QTest::mouseClick(d.checkobj, Qt::LeftButton);
        EXPECT_TRUE(d.checkobj->isChecked());
        EXPECT_EQ(d.objcourant->text(), "Bienvenue");
        QTest::mouseClick(d.checkobj, Qt::LeftButton); // unticking keeps the object
        EXPECT_TRUE(d.cmd_insert_obj->isEnabled());
        valider(d);
    });
    // 255 is the red chosen above and -1 stands for no style after the second choice. The object
    // is stored as 12 and Texte even though its box was unticked before the confirmation.
    EXPECT_EQ(lignes("SELECT ControleAccesCategorie, CouleurFondAccesCategorie, StyleTexteAccesCategorie, numobjet, "
                     "TypeObjet FROM Categorie WHERE NumCategorie = 7"),
              QStringList{"True|255|-1|12|Texte"});

    choix.type = QStringLiteral("Compteur");
    choix.numero = QStringLiteral("3");
    // The dialog reopens from the stored row: the frame is visible and the box is ticked because
    // an object is stored. Choosing the Compteur leaves the displayed name as it was, but its
    // number and kind are the ones saved.
    ouvrir([&](frmCategorie& d) {
        EXPECT_TRUE(d.FrameGestAcces->isVisible());
        EXPECT_TRUE(d.checkobj->isChecked());
        EXPECT_EQ(d.objcourant->text(), "Bienvenue");
        QTest::mouseClick(d.cmd_insert_obj, Qt::LeftButton);
        EXPECT_EQ(d.objcourant->text(), "Bienvenue");
        valider(d);
    });
    EXPECT_EQ(lignes("SELECT numobjet, TypeObjet FROM Categorie WHERE NumCategorie = 7"), QStringList{"3|Compteur"});
    EXPECT_TRUE(messages.Messages.isEmpty()) << qPrintable(messages.Textes().join(u'\n'));
}

namespace proprietes_rubrique {

// Walks the tree from top to bottom and returns the first node with this label, so labels must be
// unique in a test that clicks on them. A missing label marks the test as failed and gives null,
// which the caller has to handle.
QTreeWidgetItem* noeud(QTreeWidget* arbre, const QString& texte)
{
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        if ((*it)->text(0) == texte)
            return *it;
    ADD_FAILURE() << qPrintable(texte);
    return nullptr;
}

void cliquer(QTreeWidget* arbre, const QString& texte)
{
    QTreeWidgetItem* n = noeud(arbre, texte);
    // The failure is already recorded by noeud. Returning here keeps the null pointer from being
    // used.
    if (!n)
        return;
    // Has to come before the rectangle is read: scrolling unfolds closed parents and brings the
    // row into view, and visualItemRect gives its place in the viewport at that moment. The click
    // goes to the viewport because item views receive their mouse events there.
    arbre->scrollToItem(n);
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(n).center());
}

// Flattens the tree from top to bottom, with two spaces per level down to the third: the root has
// none, a group has two and a member four. Comparing these lists checks labels, order and nesting
// at once.
QStringList textes(QTreeWidget* arbre)
{
    QStringList liste;
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        liste << QString((*it)->parent() ? ((*it)->parent()->parent() ? "    " : "  ") : "") + (*it)->text(0);
    return liste;
}

} // namespace proprietes_rubrique




// A category labelled with an apostrophe is made members-only: a group, a member whose password is
// kept hashed, a grant given once; at confirmation its pages go behind the access page.
TEST_F(ProprietesRubriqueTest, MembersOnlyCategoryWithAGroupAMemberAndAGrant)
{
    // The new project's own pages are removed so that the final list holds only the three inserted
    // here. Pages belong to a category through its label in TypePage, not through its number: 21
    // and 22 follow L'atelier and 23 does not.
    sql("DELETE FROM Page");
    for (int numero : {21, 22})
        sql("INSERT INTO Page (NumPage, NomPage, TypePage, AccesPage, ModifPage) VALUES (?, 'p', 'L''atelier', 0, False)",
            {numero});
    sql("INSERT INTO Page (NumPage, NomPage, TypePage, AccesPage, ModifPage) VALUES (23, 'p', 'Accueil', 0, False)");
    // The answer to the group name question, queued before the dialog opens. Its apostrophe has to
    // survive both the insertion and the display in the tree.
    messages.Saisies << QStringLiteral("L'équipe");
    ouvrir([&](frmCategorie& d) {
        QTest::mouseClick(d.CheckGestAcces, Qt::LeftButton);
        EXPECT_EQ(proprietes_rubrique::textes(d.TreeView1), QStringList{"Gestion des groupes"});
        // The add and delete buttons change meaning with the selected node. The root allows adding
        // a group and no deletion, a group allows adding a member, and a member can only be
        // deleted.
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("Gestion des groupes"));
        EXPECT_EQ(d.CmdAjoute->text(), "Ajouter un groupe");
        EXPECT_FALSE(d.CmdSupp->isEnabled());
        QTest::mouseClick(d.CmdAjoute, Qt::LeftButton);
        EXPECT_EQ(proprietes_rubrique::textes(d.TreeView1), (QStringList{"Gestion des groupes", "  L'équipe"}));

        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("L'équipe"));
        EXPECT_EQ(d.CmdAjoute->text(), "Ajouter un utilisateur");
        EXPECT_EQ(d.CmdSupp->text(), "Supprimer le groupe");
        // Armed inside the outer action and before the click that opens it: the member dialog is
        // modal too, so the click on CmdAjoute returns only once this inner action has closed it.
        QuandFenetreModale<frmCreerUser>([](frmCreerUser& u) {
            u.findChild<QLineEdit*>(QStringLiteral("NomUser"))->setText(QStringLiteral("Léa"));
            u.findChild<QLineEdit*>(QStringLiteral("PasseUser"))->setText(QStringLiteral("l'été"));
            u.findChild<QLineEdit*>(QStringLiteral("PasseVerif"))->setText(QStringLiteral("l'été"));
            QTest::mouseClick(u.findChild<QAbstractButton*>(QStringLiteral("CmdValider")), Qt::LeftButton);
        });
        QTest::mouseClick(d.CmdAjoute, Qt::LeftButton);
        EXPECT_EQ(proprietes_rubrique::textes(d.TreeView1), (QStringList{"Gestion des groupes", "  L'équipe", "    Léa"}));

        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("Léa"));
        EXPECT_TRUE(d.FrameUser->isVisible());
        EXPECT_FALSE(d.FrameCateg->isVisible());
        EXPECT_EQ(d.Label12->text(), "Léa");
        EXPECT_FALSE(d.CmdAjoute->isEnabled());
        EXPECT_EQ(d.CmdSupp->text(), "Supprimer l'utilisateur");

        // Back on the group, whose frame holds the grant button. The grant is given to the
        // selected group, so the member's node selected above would not do.
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("L'équipe"));
        EXPECT_TRUE(d.FrameCateg->isVisible());
        QTest::mouseClick(d.CmdAjCateg, Qt::LeftButton);
        // The second click asks for a grant that exists already. It must produce one message and
        // no second row, neither in the list nor in GroupeCateg.
        QTest::mouseClick(d.CmdAjCateg, Qt::LeftButton);
        EXPECT_EQ(proprietes_rubrique::textes(d.ListDetail), QStringList{"L'équipe"});
        valider(d);
    });
    EXPECT_EQ(messages.Textes(), QStringList{"Groupe déjà autorisé pour cette catégorie !"});
    EXPECT_EQ(messages.Messages.value(0).titre, "Impossible d'ajouter");
    // Text questions are recorded in the same list as file searches: the prompt is in legende, the
    // window title in filtre and the proposed text in depart.
    EXPECT_EQ(messages.Demandes.value(0).legende, "Nom du nouveau groupe :");
    EXPECT_EQ(messages.Demandes.value(0).filtre, "Création de groupe");
    EXPECT_EQ(messages.Demandes.value(0).depart, "Nouveau groupe");
    EXPECT_EQ(vez("SELECT numGroupe, NomGroupe FROM Groupe"), QStringList{"1|L'équipe"});
    EXPECT_EQ(vez("SELECT numCateg, numGroupe FROM GroupeCateg"), QStringList{"7|1"});
    EXPECT_EQ(vez("SELECT numUtilisateur, numGroupe, Nomutilisateur FROM Utilisateur"), QStringList{"1|1|Léa"});
    // The stored value must differ from the password typed and still be accepted by the checking
    // function. Comparing it with a fixed hash would tie the test to one encoding of it.
    const QString code = vez("SELECT CodeAcces FROM Utilisateur").value(0);
    EXPECT_NE(code, "l'été");
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("l'été"), code));
    EXPECT_EQ(lignes("SELECT ControleAccesCategorie FROM Categorie WHERE NumCategorie = 7"), QStringList{"True"});
    // The category changed: every page shows the category menu, and is marked.
    EXPECT_EQ(lignes("SELECT NumPage, AccesPage, ModifPage FROM Page ORDER BY NumPage"),
              (QStringList{"21|1|True", "22|1|True", "23|0|True"}));
}

// Withdrawing the last grant, then confirming: the question keeps the dialog open on No and turns
// the access off on Yes, the pages keeping their flags. Switching the access off deletes the
// grants and opens the pages.
TEST_F(ProprietesRubriqueTest, ConfirmingWithoutAllowedGroupsAsksAndAccessOffOpensThePages)
{
    // The category begins members-only, with page 21 protected and group A allowed. The grant of
    // category 8 to the same group is there to show that the steps for category 7 leave other
    // categories alone.
    sql("UPDATE Categorie SET ControleAccesCategorie = True WHERE NumCategorie = 7");
    sql("DELETE FROM Page");
    sql("INSERT INTO Page (NumPage, NomPage, TypePage, AccesPage, ModifPage) VALUES (21, 'p', 'L''atelier', 1, False)");
    Connexion& v = *creation.ConVezuzIde();
    v.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (1, 'A')"));
    v.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (2, 'B')"));
    v.Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (7, 1)"));
    v.Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (8, 1)"));
    // Consumed in this order: Yes to withdrawing the grant, No to the first confirmation, Yes to
    // the second.
    messages.Reponses << vbYes << vbNo << vbYes;
    bool resteOuvert = false;
    bool coche = true;
    ouvrir([&](frmCategorie& d) {
        EXPECT_TRUE(d.CheckGestAcces->isChecked());
        EXPECT_EQ(proprietes_rubrique::textes(d.ListDetail), QStringList{"A"});
        // The grant list is clicked on its first row to select group A, since the withdrawal acts
        // on the selected row.
        QTest::mouseClick(d.ListDetail->viewport(), Qt::LeftButton, {},
                          d.ListDetail->visualItemRect(d.ListDetail->topLevelItem(0)).center());
        QTest::mouseClick(d.CmdSupCateg, Qt::LeftButton);
        EXPECT_TRUE(d.ListDetail->topLevelItemCount() == 0);
        valider(d);
        // Read between the two confirmations. After the No the dialog must still be open,
        // otherwise the second click would have nothing to confirm.
        resteOuvert = d.isVisible();
        valider(d);
        // The dialog has been closed by the Yes but belongs to the fixture, so its box can still
        // be read. It shows that the dialog itself switched the access off.
        coche = d.CheckGestAcces->isChecked();
    });
    const QString question =
        QStringLiteral("Contrôle d'accès désactivé !\r\nPas d'utilisateur sélectionné pour l'accès à cette catégorie !");
    // The withdrawal question comes first, then the same confirmation question twice, once for the
    // No and once for the Yes.
    EXPECT_EQ(messages.Textes(),
              (QStringList{"Voulez-vous continuer ?\r\nCe groupe n'aura plus accès à cette catégorie !", question, question}));
    EXPECT_EQ(messages.Messages.value(0).titre, "Annulation de droits");
    EXPECT_EQ(messages.Messages.value(1).titre, "Attention");
    EXPECT_TRUE(resteOuvert);
    EXPECT_FALSE(coche);
    EXPECT_EQ(lignes("SELECT ControleAccesCategorie FROM Categorie WHERE NumCategorie = 7"), QStringList{"False"});
    // The category changed: its page is marked, as every page showing the category menu.
    EXPECT_EQ(lignes("SELECT AccesPage, ModifPage FROM Page"), QStringList{"1|True"});
    EXPECT_EQ(vez("SELECT numCateg, numGroupe FROM GroupeCateg"), QStringList{"8|1"});

    // Confirmed with the access off: every grant of the category goes and the pages are opened.
    v.Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (7, 2)"));
    // Clears what the first opening recorded, so the last check concerns the second opening alone.
    messages.Effacer();
    ouvrir([](frmCategorie& d) { valider(d); });
    // The grant 7|2 just inserted has gone and 8|1 remains, so the deletion is limited to this
    // category.
    EXPECT_EQ(vez("SELECT numCateg, numGroupe FROM GroupeCateg"), QStringList{"8|1"});
    EXPECT_EQ(lignes("SELECT AccesPage, ModifPage FROM Page"), QStringList{"0|True"});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// A refused label stops the confirmation before the access steps write anything: switching the
// access off, emptying the label and confirming, then cancelling, keeps the grants and the
// protected pages of the members-only category.
TEST_F(ProprietesRubriqueTest, ARefusedLabelLeavesTheGrantsAndPagesForACancel)
{
    // A members-only category with one protected page and one grant. These are the three things
    // that a confirmation with the access off would change, and each is read again at the end.
    sql("UPDATE Categorie SET ControleAccesCategorie = True WHERE NumCategorie = 7");
    sql("DELETE FROM Page");
    sql("INSERT INTO Page (NumPage, NomPage, TypePage, AccesPage, ModifPage) VALUES (21, 'p', 'L''atelier', 1, False)");
    Connexion& v = *creation.ConVezuzIde();
    v.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (1, 'A')"));
    v.Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (7, 1)"));
    bool resteOuvert = false;
    ouvrir([&](frmCategorie& d) {
        // The access is switched off before the label is emptied, so the confirmation has both a
        // reason to delete the grants and a reason to refuse.
        QTest::mouseClick(d.CheckGestAcces, Qt::LeftButton);
        d.TextCategorie->clear();
        valider(d);
        resteOuvert = d.isVisible();
        annuler(d);
    });
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(messages.Textes(), QStringList{frmCategorie::MessageLibelleVide});
    // The grant, the access column and the page are as inserted. ModifPage still being False also
    // shows that no page was marked for a change that did not take place.
    EXPECT_EQ(vez("SELECT numCateg, numGroupe FROM GroupeCateg"), QStringList{"7|1"});
    EXPECT_EQ(lignes("SELECT ControleAccesCategorie FROM Categorie WHERE NumCategorie = 7"), QStringList{"True"});
    EXPECT_EQ(lignes("SELECT AccesPage, ModifPage FROM Page"), QStringList{"1|False"});
}

// Deleting a group takes its members, its grants in other categories and its table rights with it,
// hence the question. Deleting a single member asks nothing. These writes go to the members'
// database at once and do not wait for the confirmation.
TEST_F(ProprietesRubriqueTest, DeletingAGroupAsksFirstAMemberGoesWithoutAQuestion)
{
    Connexion& v = *creation.ConVezuzIde();
    v.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (1, 'A')"));
    v.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (2, 'B')"));
    // Each entry holds the first three values of a row: "2, 1, 'Marc'" is member 2 of group 1. The
    // empty access code is added after it.
    for (const char* membre : {"1, 1, 'Léa'", "2, 1, 'Marc'", "3, 2, 'Zoé'"})
        v.Execute(QStringLiteral("INSERT INTO Utilisateur (numUtilisateur, numGroupe, Nomutilisateur, CodeAcces) VALUES (")
                  + QString::fromUtf8(membre) + QStringLiteral(", '')"));
    v.Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (7, 1)"));
    // Category 9 is not the one being edited. Its grant to group A must go as well, because the
    // group itself disappears.
    v.Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (9, 1)"));
    v.Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (7, 2)"));
    v.Execute(QStringLiteral("INSERT INTO DroitTable (NomTable, NumGroupe, Droits) VALUES ('Table1', 1, 'L')"));
    // No for the first deletion, Yes for the second. The tree must be unchanged after the first.
    messages.Reponses << vbNo << vbYes;
    ouvrir([](frmCategorie& d) {
        QTest::mouseClick(d.CheckGestAcces, Qt::LeftButton);
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("A"));
        QTest::mouseClick(d.CmdSupp, Qt::LeftButton);
        EXPECT_EQ(proprietes_rubrique::textes(d.TreeView1), (QStringList{"Gestion des groupes", "  A", "    Léa", "    Marc", "  B", "    Zoé"}));
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("A"));
        QTest::mouseClick(d.CmdSupp, Qt::LeftButton);
        EXPECT_EQ(proprietes_rubrique::textes(d.TreeView1), (QStringList{"Gestion des groupes", "  B", "    Zoé"}));
        // Zoé is the only member of group B. Deleting her leaves the group in the tree and its
        // grant in place.
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("Zoé"));
        QTest::mouseClick(d.CmdSupp, Qt::LeftButton);
        EXPECT_EQ(proprietes_rubrique::textes(d.TreeView1), (QStringList{"Gestion des groupes", "  B"}));
        EXPECT_FALSE(d.FrameUser->isVisible());
        annuler(d); // the members' changes stay all the same
    });
    const QString question =
        QStringLiteral("Voulez-vous continuer ?\r\nAttention tous les utilisateurs du groupe seront supprimés !");
    // Only two questions in all, both for the group. A third would mean that deleting the member
    // had asked as well.
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
    EXPECT_EQ(messages.Messages.value(0).titre, "Suppression de groupe");
    EXPECT_EQ(messages.Messages.value(0).icone, vbQuestion);
    EXPECT_EQ(vez("SELECT numGroupe FROM Groupe"), QStringList{"2"});
    EXPECT_TRUE(vez("SELECT numUtilisateur FROM Utilisateur").isEmpty());
    // Group A had grants on categories 7 and 9 and both are gone; the grant of group B is the one
    // left.
    EXPECT_EQ(vez("SELECT numCateg, numGroupe FROM GroupeCateg"), QStringList{"7|2"});
    EXPECT_TRUE(vez("SELECT NumGroupe FROM DroitTable").isEmpty());
}

// The dialog has a tall layout with the access on and a short one with it off. The audit is run on
// each, and in the tall layout for both a selected group and a selected member, since each shows a
// different frame.
TEST_F(ProprietesRubriqueTest, BothLayoutsPassTheLayoutAudit)
{
    // The address is filled so that its target box is enabled, and the access is on so that the
    // dialog opens in its tall layout.
    sql("UPDATE Categorie SET url = 'https://exemple.org', ControleAccesCategorie = True WHERE NumCategorie = 7");
    creation.ConVezuzIde()->Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (1, 'Clients')"));
    creation.ConVezuzIde()->Execute(
        QStringLiteral("INSERT INTO Utilisateur (numUtilisateur, numGroupe, Nomutilisateur, CodeAcces) VALUES (1, 1, 'Léa', '')"));
    creation.ConVezuzIde()->Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (7, 1)"));
    QStringList defauts;
    int hauteurGrande = 0;
    int hauteurPetite = 0;
    ouvrir([&](frmCategorie& d) {
        hauteurGrande = d.height();
        for (const char* noeudClique : {"Clients", "Léa"}) {
            proprietes_rubrique::cliquer(d.TreeView1, QString::fromUtf8(noeudClique));
            // A new audit for each state, so that the defects of one state are not added a second
            // time with the next.
            AuditDisposition audit(QStringLiteral("frmCategorie"));
            audit.Verifier(&d);
            defauts << audit.Defauts();
        }
        // The access was on, so this click switches it off and the dialog shrinks. The height is
        // read after it for the comparison at the end.
        QTest::mouseClick(d.CheckGestAcces, Qt::LeftButton);
        hauteurPetite = d.height();
        AuditDisposition audit(QStringLiteral("frmCategorie"));
        audit.Verifier(&d);
        defauts << audit.Defauts();
        annuler(d);
    });
    EXPECT_TRUE(defauts.isEmpty()) << qPrintable(defauts.join(u'\n'));
    // Guards the audit itself: equal heights would mean that the same layout had been examined
    // throughout.
    EXPECT_GT(hauteurGrande, hauteurPetite);
}

namespace proprietes_rubrique {

// The main window open on a new project with its members' database, the real dialog installed.
class ProprietesRubriqueFenetreTest : public FenetreArbreDeTest
{
protected:
    // The members are built before this body runs, so the window is registered first and receives
    // its connection afterwards. What counts is that the connection is open before the test opens
    // the dialog.
    ProprietesRubriqueFenetreTest()
    {
        f.ConVezuzIde = std::make_unique<Connexion>();
        f.ConVezuzIde->Open(programme.Projets(QStringLiteral("Mon site/Database/VezuzIde.mdb")));
    }
    // Its ConVezuzIde is not set here: the dialog has to find the members' database through the
    // registered main window.
    frmCategorie dialogue;
    EditeurCategorie::Portee portee{dialogue};
    FenetrePrincipale::Portee principale{f};
};

} // namespace proprietes_rubrique

using proprietes_rubrique::ProprietesRubriqueFenetreTest;

// The category command of the main window: the dialog finds the window's members' database on
// its own, and a rename with access on protects the pages that follow the new label.
TEST_F(ProprietesRubriqueFenetreTest, TheMainWindowsCategoryCommandManagesItsMembers)
{
    f.ConVezuzIde->Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe) VALUES (4, 'Clients')"));
    // The page numbers are read before the rename, because afterwards these pages carry the new
    // label in TypePage and this query would no longer find them.
    const QStringList pages = lignes(QStringLiteral("SELECT NumPage FROM Page WHERE TypePage = 'Accueil' ORDER BY NumPage"));
    // Without pages, the comparison at the end would succeed on two empty lists and prove nothing.
    ASSERT_FALSE(pages.isEmpty());
    choisir(QStringLiteral("tyAccueil"));
    QStringList arbre;
    QuandFenetreModale<frmCategorie>([&](frmCategorie& d) {
        // Read before anything is clicked: the group Clients appearing here shows that the
        // window's own database was used.
        arbre = proprietes_rubrique::textes(d.TreeView1);
        QTest::mouseClick(d.CheckGestAcces, Qt::LeftButton);
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("Clients"));
        QTest::mouseClick(d.CmdAjCateg, Qt::LeftButton);
        // Renamed in the same confirmation that turns the access on. The protection must reach the
        // pages under the new label, so the order of the two steps inside the confirmation
        // matters.
        d.TextCategorie->setText(QStringLiteral("L'accueil"));
        QTest::mouseClick(d.CommandValider, Qt::LeftButton);
    });
    // The queued action runs during this call, which returns once the dialog has closed.
    f.ModifierRubrique();
    EXPECT_EQ(arbre, (QStringList{"Gestion des groupes", "  Clients"}));
    EXPECT_EQ(LignesDe(*f.ConVezuzIde, QStringLiteral("SELECT numCateg, numGroupe FROM GroupeCateg")), QStringList{"0|4"});
    EXPECT_EQ(lignes(QStringLiteral("SELECT Libellecategorie, ControleAccesCategorie FROM Categorie WHERE NumCategorie = 0")),
              QStringList{"L'accueil|True"});
    // The same page numbers as before the rename, now under the new label and protected. A page
    // left under the old label or still open would be missing from the list.
    EXPECT_EQ(lignes(QStringLiteral("SELECT NumPage FROM Page WHERE TypePage = 'L''accueil' AND AccesPage = 1 ORDER BY NumPage")),
              pages);
    // Tree keys are made of "ty" and the label, so the window's tree has to be refreshed after the
    // rename for this node to exist.
    EXPECT_NE(f.NoeudParCle(QStringLiteral("tyL'accueil")), nullptr);
    EXPECT_TRUE(messages.Messages.isEmpty()) << qPrintable(messages.Textes().join(u'\n'));
}

// Each opening puts the dialog back in the middle of its owner, wherever the user left it.
TEST_F(ProprietesRubriqueTest, TheDialogOpensCentredOnItsOwnerEachTime)
{
    QWidget proprietaire;
    // The owner's centre is near (650, 500): 200 plus half of 900, and 150 plus half of 700.
    proprietaire.setGeometry(200, 150, 900, 700);
    proprietaire.show();
    // A dialog of its own with a parent, since the fixture's has none and could not be centred on
    // an owner. It is registered for the length of this test.
    frmCategorie centre(&proprietaire);
    centre.ConVezuzIde = creation.ConVezuzIde();
    EditeurCategorie::Portee installe{centre};
    QList<QPoint> milieux;
    for (int ouverture = 0; ouverture < 2; ++ouverture)
        ouvrir([&](frmCategorie& d) {
            milieux << d.frameGeometry().center();
            // Moves the dialog 210 pixels away in Manhattan distance, 120 plus 90. That is far
            // beyond the 30 allowed below, so a second opening that kept the last position would
            // fail.
            d.move(d.pos() + QPoint(120, 90));
            annuler(d);
        });
    // Confirms that the action ran at both openings before the positions are compared.
    ASSERT_EQ(milieux.size(), 2);
    for (const QPoint& milieu : milieux)
        EXPECT_LE((milieu - proprietaire.frameGeometry().center()).manhattanLength(), 30) << milieu.x() << ',' << milieu.y();
}

#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"

namespace proprietes_rubrique {

class ProprietesRubriqueServieTest : public SiteDeTest
{
protected:
    frmCategorie dialogue;
    EditeurCategorie::Portee portee{dialogue};
};

// The members' rows of VezuzIde.mdb as the dynamic site's base holds them.
QString insertions(Connexion& vezuzIde)
{
    // Quotes a text for SQL by doubling its apostrophes: L'équipe becomes 'L''équipe', quotes
    // included.
    const auto texte = [](const QString& valeur) -> QString {
        return u'\'' + QString(valeur).replace(u'\'', QStringLiteral("''")) + u'\'';
    };
    // One script for the whole copy, starting with the choice of the base. Groups are written
    // first, then the members and grants that refer to them by number.
    QString sql = QStringLiteral("USE site;");
    Recordset groupes;
    groupes.Open(QStringLiteral("SELECT * FROM Groupe"), &vezuzIde);
    for (; !groupes.Eof(); groupes.MoveNext())
        sql += QStringLiteral(" INSERT INTO groupe (numGroupe, NomGroupe) VALUES (%1, %2);")
                   .arg(groupes.Entier("numGroupe", 0))
                   .arg(texte(groupes.Texte("NomGroupe")));
    Recordset membres;
    membres.Open(QStringLiteral("SELECT * FROM Utilisateur"), &vezuzIde);
    for (; !membres.Eof(); membres.MoveNext())
        sql += QStringLiteral(" INSERT INTO utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) VALUES (%1, %2, %3, %4);")
                   .arg(membres.Entier("numUtilisateur", 0))
                   .arg(texte(membres.Texte("Nomutilisateur")), texte(membres.Texte("CodeAcces")))
                   .arg(membres.Entier("numGroupe", 0));
    Recordset droits;
    droits.Open(QStringLiteral("SELECT * FROM GroupeCateg"), &vezuzIde);
    for (; !droits.Eof(); droits.MoveNext())
        sql += QStringLiteral(" INSERT INTO groupecateg (numGroupe, numCateg) VALUES (%1, %2);")
                   .arg(droits.Entier("numGroupe", 0))
                   .arg(droits.Entier("numCateg", 0));
    return sql;
}

} // namespace proprietes_rubrique

using proprietes_rubrique::ProprietesRubriqueServieTest;

// A category made members-only in the dialog, with a group, a member and a grant made there too:
// the dynamic site served by PHP over MariaDB shows its page to that member only. The password
// holds an accent: the site's form sends it in Windows-1252, the studio hashed it in UTF-8.
TEST_F(ProprietesRubriqueServieTest, AMemberCreatedInTheDialogEntersTheMembersOnlyCategory)
{
    // The database password holds both kinds of quotes, a dollar and a backslash, all of which
    // mean something in PHP strings. The generated site can connect only if they were written out
    // correctly.
    const QString motDePasseSql = QStringLiteral("mot'de\"pa$s\\e");
    ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), motDePasseSql);
    ASSERT_TRUE(base.Demarre()) << base.Erreur().toStdString();
    ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << base.Erreur().toStdString();
    // Set before the generation, because the generated pages connect to the base with the
    // project's server and password.
    hote.projet.MysqlServeur = base.Serveur();
    hote.projet.MysqlPassword = motDePasseSql;
    // The category and its pages are put back to public, so that the protection checked below can
    // come only from what is done in the dialog.
    con.Execute(QStringLiteral("UPDATE Categorie SET ControleAccesCategorie = False WHERE NumCategorie = 3"));
    con.Execute(QStringLiteral("UPDATE Page SET AccesPage = 0 WHERE TypePage = 'Membres'"));

    dialogue.ConVezuzIde = &vezuzide;
    messages.Saisies << QStringLiteral("Clients");
    QuandFenetreModale<frmCategorie>([](frmCategorie& d) {
        QTest::mouseClick(d.CheckGestAcces, Qt::LeftButton);
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("Gestion des groupes"));
        QTest::mouseClick(d.CmdAjoute, Qt::LeftButton);
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("Clients"));
        QuandFenetreModale<frmCreerUser>([](frmCreerUser& u) {
            u.findChild<QLineEdit*>(QStringLiteral("NomUser"))->setText(QStringLiteral("lea"));
            u.findChild<QLineEdit*>(QStringLiteral("PasseUser"))->setText(QStringLiteral("s'écret"));
            u.findChild<QLineEdit*>(QStringLiteral("PasseVerif"))->setText(QStringLiteral("s'écret"));
            QTest::mouseClick(u.findChild<QAbstractButton*>(QStringLiteral("CmdValider")), Qt::LeftButton);
        });
        QTest::mouseClick(d.CmdAjoute, Qt::LeftButton);
        // The group is selected again after the member's creation, since the grant button acts on
        // the selected group.
        proprietes_rubrique::cliquer(d.TreeView1, QStringLiteral("Clients"));
        QTest::mouseClick(d.CmdAjCateg, Qt::LeftButton);
        QTest::mouseClick(d.CommandValider, Qt::LeftButton);
    });
    WebCategorie categorie;
    categorie.Ouvrir(3, &con, true);
    ASSERT_EQ(categorie.Enregistrer(), "");
    // Page 5 must be protected before the site is generated. If it were not, the refusals below
    // would fail for a reason that has nothing to do with the served pages.
    ASSERT_EQ(projet.Lignes(QStringLiteral("SELECT AccesPage FROM Page WHERE NumPage = 5")), QStringList{"1"});
    // The members' rows are copied once the dialog has written them. The script is sent as UTF-8
    // bytes, and SET NAMES tells the server to read them as such.
    ASSERT_TRUE(base.Script((QStringLiteral("SET NAMES utf8mb4; ") + proprietes_rubrique::insertions(vezuzide)).toUtf8()))
        << base.Erreur().toStdString();

    // Generated after the save, because the protection of the pages is read from the project at
    // this point.
    generer(QStringLiteral("Dynamique"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString page = php.Adresse() + QStringLiteral("pages/lignes/6.php");

    // The line's file is there and guarded: a visitor without the right gets nothing of it.
    ClientHttpDeTest anonyme;
    const auto refus = anonyme.Lire(page);
    EXPECT_EQ(refus.statut, 403);
    EXPECT_FALSE(refus.Texte().contains(QStringLiteral("objet 6")));
    // Each visitor has a client of its own, so the session of one cannot serve another. This one
    // gives the right name with a wrong password and must see the line neither in the answer to
    // the form nor by asking for its file afterwards.
    ClientHttpDeTest intrus;
    EXPECT_FALSE(ConnexionMembreDeTest::Connecter(intrus, php.Adresse() + QStringLiteral("pages/5.php"), QStringLiteral("lea"),
                                                  QStringLiteral("faux"))
                     .Texte()
                     .contains(QStringLiteral("objet 6")));
    EXPECT_FALSE(intrus.Lire(page).Texte().contains(QStringLiteral("objet 6")));
    ClientHttpDeTest membre;
    // The same form and name as the intruder, with the password typed in the dialog. Entering
    // proves the whole chain: hashed by the studio, copied to the base, then checked by the site's
    // PHP.
    const auto entree = ConnexionMembreDeTest::Connecter(membre, php.Adresse() + QStringLiteral("pages/5.php"),
                                                         QStringLiteral("lea"), QStringLiteral("s'écret"));
    EXPECT_EQ(entree.statut, 200);
    // The member reads it in its page; the line's file alone answers nothing, to him too.
    const auto pageMembre = membre.Lire(php.Adresse() + QStringLiteral("pages/5.php"));
    EXPECT_EQ(pageMembre.statut, 200);
    EXPECT_TRUE(pageMembre.Texte().contains(QStringLiteral("objet 6"))) << pageMembre.Texte().toStdString();
    EXPECT_EQ(membre.Lire(page).statut, 403);
}
