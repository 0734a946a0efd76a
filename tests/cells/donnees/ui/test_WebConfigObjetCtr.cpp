// The data-table object's editor on a new project with designed tables: each kind opened and
// validated (the options string written back exactly), names made unique, the page list, colours
// and style boxes; the codes and messages when the object manager hosts it; its layout.
#include "cells/ObjetsTessera.h"
#include "cells/Tessera.h"
#include "cells/donnees/ui/ControleConfigObjetEditeur.h"
#include "cells/donnees/ui/WebConfigObjetCtr.h"
#include "cells/donnees/webConfigObjet.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "cells/WebLigne.h"
#include "studio/commandes/CommandesObjets.h"
#include "studio/site/ObjetCatalogue.h"
#include "platform/files/FichierTexte.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/metabase/ConceptionDeTest.h"
#include "tests/style/BibliothequeStylesDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Keeps the order of the entries, so comparing with a list checks the sequence and the duplicates
// as well as the content.
QStringList textes(const QComboBox* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->itemText(i);
    return t;
}

QStringList textes(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

// Selects the first entry with exactly this text. A failed ASSERT leaves only this function, not
// the test that called it, so the lines after the call still run with the previous selection.
void choisir(QListWidget* liste, const QString& texte)
{
    const QList<QListWidgetItem*> trouves = liste->findItems(texte, Qt::MatchExactly);
    ASSERT_FALSE(trouves.isEmpty()) << texte.toStdString();
    liste->setCurrentItem(trouves.first());
}

// The three tables differ on purpose for the lists: Romans has the fields Titre and Auteur, Essais
// has Titre alone, and Vinyles, in the other grouping, has none. Numbers are given by the
// database, so the tests build options strings from these members with t() and do not write them
// out.
class EditeurConfigObjet : public ConceptionDeTest
{
protected:
    void SetUp() override
    {
        ConceptionDeTest::SetUp();
        livres = groupement("Livres");
        disques = groupement("Disques");
        romans = table("Romans", livres);
        essais = table("Essais", livres);
        vinyles = table("Vinyles", disques);
        titre = critere("Titre", 2, livres);
        auteur = critere("Auteur", 2, livres);
        champ(romans, titre, 2);
        champ(romans, auteur, 2);
        champ(essais, titre, 2);
    }

    // A stored object of the kind with the options string, opened as the object manager does.
    std::unique_ptr<webConfigObjet> objet(const QString& type, const QString& options, const QString& nom = "Liste")
    {
        // The options and name are written by SQL, past the class, so that short forms and numbers
        // of missing tables reach the row exactly as given. An empty string is stored as one
        // blank, as the class itself stores it.
        webConfigObjet cree;
        const int32_t numero = cree.Initialiser(1, &con(), nullptr, type);
        sql("update ConfigObjet set OptionsConfigObjet = ?, NomConfigObjet = ? where NumConfigObjet = ?",
            {options.isEmpty() ? QStringLiteral(" ") : options, nom, numero});
        auto o = std::make_unique<webConfigObjet>();
        o->Ouvrir(numero, &con(), nullptr);
        return o;
    }

    // The object opened in a fresh editor.
    WebConfigObjetCtr& ouvrir(webConfigObjet& o)
    {
        // Each call destroys the previous editor, so a reference returned earlier must not be used
        // after reopening; use the editeur member instead. The editor works on the caller's object
        // and not on a copy, which is why the tests read the outcome of Valider from that object.
        editeur = std::make_unique<WebConfigObjetCtr>();
        editeur->Initialize(&con());
        editeur->Ouvrir(&o);
        return *editeur;
    }

    QString t(int32_t numero) { return QString::number(numero); }
    QString numeroPage(const QString& nom)
    {
        // The name is placed between quotes in the SQL, so it must not contain an apostrophe. A
        // page that does not exist gives an empty string.
        return lignes(QStringLiteral("select NumPage from Page where NomPage = '%1'").arg(nom)).value(0);
    }

    int32_t livres = 0, disques = 0, romans = 0, essais = 0, vinyles = 0, titre = 0, auteur = 0;
    std::unique_ptr<WebConfigObjetCtr> editeur;
};

TEST_F(EditeurConfigObjet, CatalogueOptionsReadIntoTheControlsAndWrittenBack)
{
    // Style 40 has to exist for the first case to get it back on validation. Style 7 of the case
    // "table and sort gone" is not created, and is written back as -1.
    sql("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
        "FontItalicStyle, FontUnderlineStyle, IsLink) values (40, 'Pages', 'Arial', 10, 0, 0, 0, -1, -1)");
    // options is the stored string and ecrit the one expected after Valider with nothing touched.
    // They differ where the editor completes or repairs: "tout;" gains its lines and style, and
    // missing table 999 is replaced by Romans, the first in the list, with no sort.
    const struct {
        const char* nom;
        QString options;
        bool tout;
        QString table, critere, lignes;
        QString ecrit;
    } cas[] = {
        {"part with its table and sort", "20;40;rien;" + t(romans) + ";" + t(auteur) + ";", false, "Romans", "Auteur", "20",
         "20;40;rien;" + t(romans) + ";" + t(auteur) + ";"},
        {"whole catalogue", "15;-1;tout;", true, "", "", "15", "15;-1;tout;"},
        {"short form", "tout;", true, "", "", "10", "10;-1;tout;"},
        // The box is empty in a fresh editor: L is written 10, and the style shows none.
        {"empty string", "", false, "Romans", "(Aucun)", "", "10;-1;rien;" + t(romans) + ";-1;"},
        {"table and sort gone", "10;7;rien;999;998;", false, "Romans", "(Aucun)", "10", "10;-1;rien;" + t(romans) + ";-1;"},
        {"sort of another table", "10;-1;rien;" + t(essais) + ";" + t(auteur) + ";", false, "Essais", "(Aucun)", "10",
         "10;-1;rien;" + t(essais) + ";-1;"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto o = objet(webConfigObjet::Catalogue, c.options);
        WebConfigObjetCtr& e = ouvrir(*o);
        EXPECT_TRUE(e.OptionsCatalogue->isVisibleTo(&e));
        EXPECT_FALSE(e.FrameResult->isVisibleTo(&e));
        EXPECT_FALSE(e.frameSaisie->isVisibleTo(&e));
        // The restriction list offers the tables of both groupings, unlike the search editor,
        // which shows one grouping at a time.
        EXPECT_EQ(textes(e.ComboListeType), (QStringList{"Romans", "Essais", "Vinyles"}));
        EXPECT_EQ(e.OptionTout->isChecked(), c.tout);
        EXPECT_EQ(e.OptionDecouper->isChecked(), !c.tout);
        // With the whole catalogue, the table and sort lists are disabled and also show no entry;
        // the stored string then ends after "tout;".
        EXPECT_EQ(e.ComboListeType->isEnabled(), !c.tout);
        EXPECT_EQ(e.ComboCritere->isEnabled(), !c.tout);
        EXPECT_EQ(e.ComboListeType->currentText(), c.table);
        EXPECT_EQ(e.ComboCritere->currentText(), c.critere);
        EXPECT_EQ(e.Textnblignepages->text(), c.lignes);
        // Valider returns 0 when it accepts and rewrites the options of the object in memory.
        // Nothing is saved to the database by this call in these tests.
        EXPECT_EQ(e.Valider(), 0);
        EXPECT_EQ(o->OptionsConfigObjet, c.ecrit);
    }
}

TEST_F(EditeurConfigObjet, CatalogueSortListFollowsTheRestrictionTable)
{
    auto o = objet(webConfigObjet::Catalogue, "10;-1;rien;" + t(romans) + ";-1;");
    WebConfigObjetCtr& e = ouvrir(*o);
    // "(Aucun)" is the first entry of the sort list and stands for -1 in the string, so the
    // table's fields start at index 1.
    EXPECT_EQ(textes(e.ComboCritere), (QStringList{"(Aucun)", "Titre", "Auteur"}));
    e.ComboListeType->setCurrentIndex(e.ComboListeType->findText("Vinyles"));
    // Vinyles has no fields, which leaves only the entry for no sort.
    EXPECT_EQ(textes(e.ComboCritere), QStringList{"(Aucun)"});
    e.ComboListeType->setCurrentIndex(e.ComboListeType->findText("Essais"));
    EXPECT_EQ(textes(e.ComboCritere), (QStringList{"(Aucun)", "Titre"}));
    e.ComboCritere->setCurrentIndex(1);
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(o->OptionsConfigObjet, "10;-1;rien;" + t(essais) + ";" + t(titre) + ";");
}

TEST_F(EditeurConfigObjet, PartOfTheCatalogueWithoutTableStopsWith101)
{
    auto o = objet(webConfigObjet::Catalogue, "10;-1;tout;");
    WebConfigObjetCtr& e = ouvrir(*o);
    // Opened on the whole catalogue, the lists have no current entry. Switching to a part enables
    // them without choosing a table, and that is the state that Valider refuses.
    EXPECT_EQ(e.ComboListeType->currentIndex(), -1);
    EXPECT_EQ(e.ComboCritere->currentIndex(), -1);
    e.OptionDecouper->click();
    EXPECT_TRUE(e.ComboListeType->isEnabled());
    e.NomConfigObjet->setText("Autre nom");
    EXPECT_EQ(e.Valider(), 101);
    // The options are written piece by piece, so a stop leaves the beginning of the string in the
    // object: lines, style and "rien", but no table. LireOptions can read that form and leaves the
    // table and criterion as they were passed.
    EXPECT_EQ(o->OptionsConfigObjet, "10;-1;rien");
    EXPECT_EQ(o->NomConfigObjet, "Liste"); // the name is not written on a stop
}

TEST_F(EditeurConfigObjet, SearchTablesChosenFromTheGroupings)
{
    // The string holds Vinyles twice, out of order, and a number 999 that belongs to no table, to
    // show what opening alone tidies up.
    auto o = objet(webConfigObjet::Recherche, "10;-1;" + t(vinyles) + ";" + t(romans) + ";" + t(vinyles) + ";999;");
    WebConfigObjetCtr& e = ouvrir(*o);
    EXPECT_TRUE(e.FrameResult->isVisibleTo(&e));
    EXPECT_FALSE(e.OptionsCatalogue->isVisibleTo(&e));
    EXPECT_EQ(textes(e.ComboModifGroupement), (QStringList{"Livres", "Disques"}));
    EXPECT_EQ(e.ComboModifGroupement->currentText(), "Livres");
    EXPECT_EQ(textes(e.ListTypeProduits), (QStringList{"Romans", "Essais"}));
    // In the order of the table rows, each once, a table gone left out.
    EXPECT_EQ(textes(e.ListTypeChoisis), (QStringList{"Romans", "Vinyles"}));
    EXPECT_EQ(e.Valider(), 0);
    // Validating without any edit already rewrites the string, in the order of the chosen list as
    // it was shown.
    EXPECT_EQ(o->OptionsConfigObjet, "10;-1;" + t(romans) + ";" + t(vinyles) + ";");

    // A table moved, a grouping chosen and back: the table is offered again, and moved twice it
    // is written twice.
    choisir(e.ListTypeProduits, "Essais");
    e.CmdAjout->click();
    EXPECT_EQ(textes(e.ListTypeProduits), QStringList{"Romans"});
    e.ComboModifGroupement->setCurrentIndex(1);
    EXPECT_EQ(textes(e.ListTypeProduits), QStringList{"Vinyles"});
    e.ComboModifGroupement->setCurrentIndex(0);
    choisir(e.ListTypeProduits, "Essais");
    e.CmdAjout->click();
    EXPECT_EQ(e.Valider(), 0);
    // The added table goes to the end of the chosen list, and the string keeps that order,
    // duplicates included.
    EXPECT_EQ(o->OptionsConfigObjet,
              "10;-1;" + t(romans) + ";" + t(vinyles) + ";" + t(essais) + ";" + t(essais) + ";");
    // Reopening needs no save, since Valider has put the string in the object. It brings the
    // tables back to the order of their rows and Essais to a single entry. The reference e is no
    // longer valid from here on.
    ouvrir(*o);
    EXPECT_EQ(textes(editeur->ListTypeChoisis), (QStringList{"Romans", "Essais", "Vinyles"}));

    // Nothing selected: the buttons move nothing; back to the available list, then none chosen.
    editeur->ListTypeChoisis->clearSelection();
    editeur->CmdSupp->click();
    EXPECT_EQ(editeur->ListTypeChoisis->count(), 3);
    for (const char* nom : {"Romans", "Essais", "Vinyles"}) {
        choisir(editeur->ListTypeChoisis, nom);
        editeur->CmdSupp->click();
    }
    EXPECT_EQ(editeur->ListTypeChoisis->count(), 0);
    // -9 means that no table is chosen. As with 101, the string has already been rewritten when
    // the refusal comes, here to its two leading numbers alone.
    EXPECT_EQ(editeur->Valider(), -9);
    EXPECT_EQ(o->OptionsConfigObjet, "10;-1;");
}

TEST_F(EditeurConfigObjet, InputAndModificationRedirectPages)
{
    // Page 2 shows the record of a data table: not offered.
    sql("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (-1, ?, ?, -1)",
        {QString("Table" + t(romans)), numeroPage("Page 2")});
    const QString page3 = numeroPage("Page 3");
    // An input form's string is "pa", the page, then the tables. A modification form puts lines
    // and style in front, so its short form gains "10;-1;" when written. A string without a "pa"
    // part shows no page and is written with pa0.
    const struct {
        const char* nom;
        QString type, options, titre, page, ecrit;
    } cas[] = {
        {"input without page field", webConfigObjet::Saisie, t(romans) + ";" + t(essais) + ";", "Interface de saisie", "",
         "pa0;" + t(romans) + ";" + t(essais) + ";"},
        {"input to page 3", webConfigObjet::Saisie, "pa" + page3 + ";" + t(vinyles) + ";", "Interface de saisie", "Page 3",
         "pa" + page3 + ";" + t(vinyles) + ";"},
        {"modification short form", webConfigObjet::Modification, "pa" + page3 + ";" + t(essais) + ";",
         "Interface de modification", "Page 3", "10;-1;pa" + page3 + ";" + t(essais) + ";"},
        // Page 0 is the home page: "no page" and the home page read alike.
        {"modification", webConfigObjet::Modification, "15;-1;pa0;" + t(romans) + ";", "Interface de modification",
         "Accueil (Page d'accueil)", "15;-1;pa0;" + t(romans) + ";"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto o = objet(c.type, c.options);
        WebConfigObjetCtr& e = ouvrir(*o);
        EXPECT_TRUE(e.frameSaisie->isVisibleTo(&e));
        EXPECT_FALSE(e.FrameResult->isVisibleTo(&e));
        EXPECT_EQ(e.frameSaisie->title(), c.titre);
        EXPECT_EQ(textes(e.ComboPages),
                  (QStringList{"Accueil (Page d'accueil)", "NonDispo (Page d'accueil)", "Page 1", "Page 3"}));
        EXPECT_EQ(e.ComboPages->currentText(), c.page);
        EXPECT_EQ(e.Valider(), 0);
        EXPECT_EQ(o->OptionsConfigObjet, c.ecrit);
    }

    auto o = objet(webConfigObjet::Saisie, "pa0;" + t(romans) + ";");
    WebConfigObjetCtr& e = ouvrir(*o);
    // The entry shown as "Accueil (Page d'accueil)" is the page named "$Accueil" in the database,
    // whose number is looked up for the expected string.
    e.ComboPages->setCurrentIndex(e.ComboPages->findText("Accueil (Page d'accueil)"));
    choisir(e.ListTypeChoisisSaisie, "Romans");
    e.CmdSuppSaisie->click();
    // Removing the only table gives -9 here too, and the redirect page has already been written by
    // then.
    EXPECT_EQ(e.Valider(), -9);
    EXPECT_EQ(o->OptionsConfigObjet, "pa" + numeroPage("$Accueil") + ";");
}

TEST_F(EditeurConfigObjet, NamesAreMadeUniqueAmongTheOtherObjects)
{
    // Names are compared without regard to case, yet the case typed is kept: "LISTE" turns "liste"
    // into "liste_2". The suffix does not simply fill the first gap: two objects called "Liste"
    // lead to "Liste_3" although "Liste_2" is free. Where "Liste_2" and "Liste_3" are taken, the
    // result is "Liste_4". An empty name gives -2 and leaves the object's name alone.
    const struct {
        const char* nom;
        QStringList autres;
        QString saisi, stocke;
        int16_t code;
    } cas[] = {
        {"free", {"Autre"}, "Liste", "Liste", 0},
        {"two namesakes", {"Liste", "Liste"}, "Liste", "Liste_3", 0},
        {"suffix taken", {"Liste", "Liste_2"}, "Liste", "Liste_3", 0},
        {"suffixes taken", {"Liste", "Liste_2", "Liste_3"}, "Liste", "Liste_4", 0},
        {"letter case", {"LISTE"}, "liste", "liste_2", 0},
        {"spaces are a name", {}, "   ", "   ", 0},
        {"empty", {}, "", "Nom avant", -2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Rows left by the previous case would count as namesakes in this one, so the table is
        // emptied first.
        sql("delete from ConfigObjet");
        for (const QString& autre : c.autres)
            sql("insert into ConfigObjet (NomConfigObjet, typeobjet, MustBeExported) values (?, 'Recherche produits', -1)",
                {autre});
        // The object is stored under another name than the one typed, so any suffix comes from the
        // other rows and not from its own.
        auto o = objet(webConfigObjet::Recherche, "10;-1;" + t(romans) + ";", "Nom avant");
        WebConfigObjetCtr& e = ouvrir(*o);
        e.NomConfigObjet->setText(c.saisi);
        EXPECT_EQ(e.Valider(), c.code);
        EXPECT_EQ(o->NomConfigObjet, c.stocke);
        EXPECT_EQ(e.NomConfigObjet->text(), c.saisi); // the box keeps what was typed
    }
}

TEST_F(EditeurConfigObjet, ColoursAndBorder)
{
    // The colours and the border size below are set in memory and never saved before opening: the
    // editor shows the object it is given, not its row.
    auto o = objet(webConfigObjet::Recherche, "10;-1;" + t(romans) + ";");
    o->CouleurFondForm = -1;
    o->CouleurBordure = 255;
    o->TailleBordure = 3;
    WebConfigObjetCtr& e = ouvrir(*o);
    EXPECT_FALSE(e.CheckFond->isChecked());
    // -1 means no background: the box is cleared and white is shown in its place. Clearing it also
    // disables the border's palette button, not just the background's.
    EXPECT_EQ(e.CouleurFondForm->text(), "#FFFFFF");
    EXPECT_FALSE(e.CouleurFondForm->isEnabled());
    EXPECT_FALSE(e.BtCouleurFondForm->isEnabled());
    EXPECT_FALSE(e.CmdCoulBordure->isEnabled());
    // A colour number holds red in its lowest byte, so 255 is #FF0000.
    EXPECT_EQ(e.CouleurBordure->text(), "#FF0000");
    EXPECT_TRUE(e.CouleurBordure->isEnabled());
    EXPECT_EQ(e.TailleBordure->text(), "3");
    EXPECT_EQ(o->CouleurFondForm, -1); // opening changes no colour
    EXPECT_EQ(o->CouleurBordure, 255);

    e.CheckFond->click();
    EXPECT_TRUE(e.BtCouleurFondForm->isEnabled());
    EXPECT_TRUE(e.CmdCoulBordure->isEnabled());
    // Checking the box writes the colour shown, 0xFFFFFF, in place of -1.
    EXPECT_EQ(o->CouleurFondForm, 0xFFFFFF);
    EXPECT_EQ(o->CouleurBordure, 255);

    // The palette's answer, -1 for a cancel that changes nothing.
    messages.Couleurs << 0x00FF00 << -1;
    // The two queued answers are used in turn: this click receives 0x00FF00 and the border's click
    // receives the cancel.
    e.BtCouleurFondForm->click();
    EXPECT_EQ(o->CouleurFondForm, 0x00FF00);
    EXPECT_EQ(e.CouleurFondForm->text(), "#00FF00");
    // The palette is opened on the object's current colour, still white at that moment.
    EXPECT_EQ(messages.Demandes.value(0).couleur, 0xFFFFFF);
    e.CmdCoulBordure->click();
    EXPECT_EQ(o->CouleurBordure, 255);

    // Cleared: no colours; checked again: the boxes' colours come back.
    e.CheckFond->click();
    // Both fields become -1, but the text boxes keep their colours; this is where checking the box
    // again finds 0x00FF00 and 255.
    EXPECT_EQ(o->CouleurFondForm, -1);
    EXPECT_EQ(o->CouleurBordure, -1);
    EXPECT_FALSE(e.CouleurBordure->isEnabled());
    e.CheckFond->click();
    EXPECT_EQ(o->CouleurFondForm, 0x00FF00);
    EXPECT_EQ(o->CouleurBordure, 255);

    // The arrows step from the value shown, into the box and the object.
    e.UpDownTailleb->stepUp();
    EXPECT_EQ(e.TailleBordure->text(), "4");
    EXPECT_EQ(o->TailleBordure, 4);
    // One step is 5 lines per page, from 10 to 15, where the border moves by 1. The object's field
    // follows at once, without waiting for Valider.
    e.UpDownlignepages->stepUp();
    EXPECT_EQ(e.Textnblignepages->text(), "15");
    EXPECT_EQ(o->NbLignesPages, 15);
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(o->OptionsConfigObjet, "15;-1;" + t(romans) + ";");
}

TEST_F(EditeurConfigObjet, StyleBoxesAndTheStyleLibrary)
{
    // 200 + 200 + 51 = 451 shows on black, 200 + 200 + 50 = 450 on white.
    const int32_t clair = 200 | (200 << 8) | (51 << 16);
    const int32_t sombre = 200 | (200 << 8) | (50 << 16);
    sql("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
        "FontItalicStyle, FontUnderlineStyle, IsLink) values (7, 'Clair', 'Verdana', 10, ?, -1, 0, 0, 0), "
        "(8, 'Sombre', 'Verdana', 10, ?, 0, -1, 0, -1), (9, 'Lien', 'Verdana', 10, 0, 0, 0, -1, -1)",
        {clair, sombre});
    BibliothequeStylesDeTest bibliotheque;
    // While this scope lives, the style buttons get their answers from the test library and open
    // no real window. It is declared after the library it refers to, and so is destroyed before
    // it.
    BibliothequeStyles::Portee portee(bibliotheque);

    // The style of the next-pages links, 9, comes from the options string, whereas the styles of
    // the text and of the result links are fields of their own, set below.
    auto o = objet(webConfigObjet::Recherche, "10;9;" + t(romans) + ";");
    o->StyleTexte = 7;
    o->StyleLienResult = 8;
    WebConfigObjetCtr& e = ouvrir(*o);
    EXPECT_EQ(e.StyleTexte->text(), "Clair");
    EXPECT_TRUE(e.StyleTexte->font().bold());
    EXPECT_TRUE(e.StyleTexte->styleSheet().contains("background-color: black")) << e.StyleTexte->styleSheet().toStdString();
    EXPECT_EQ(e.TextStyleRef->text(), "Sombre");
    EXPECT_TRUE(e.TextStyleRef->font().italic());
    EXPECT_TRUE(e.TextStyleRef->styleSheet().contains("background-color: white"));
    EXPECT_EQ(e.StyleLienSuite->text(), "Lien");
    EXPECT_TRUE(e.StyleLienSuite->font().underline());

    // Cancelling the library sets the style to none; the result-link box keeps its font.
    bibliotheque.choix = {-1, -1, 8, -1};
    e.BtStyleTexte->click();
    EXPECT_EQ(o->StyleTexte, -1);
    EXPECT_EQ(e.StyleTexte->text(), "(Aucun)");
    EXPECT_FALSE(e.StyleTexte->font().bold());
    e.CMdStyleRef->click();
    EXPECT_EQ(o->StyleLienResult, -1);
    EXPECT_EQ(e.TextStyleRef->text(), "(Aucun)");
    EXPECT_TRUE(e.TextStyleRef->font().italic());
    e.CMdStyleRefSuite->click();
    EXPECT_EQ(o->StyleLienPagesSuite, 8);
    EXPECT_EQ(e.StyleLienSuite->text(), "Sombre");
    e.CMdStyleRefSuite->click();
    EXPECT_EQ(e.StyleLienSuite->text(), "(Aucun)");
    EXPECT_FALSE(e.StyleLienSuite->font().italic());
    // One entry for each opening of the library, telling whether link styles were asked for: not
    // for the text of a search, but for both kinds of link.
    EXPECT_EQ(bibliotheque.liens, (QList<bool>{false, true, true, true}));
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(o->OptionsConfigObjet, "10;-1;" + t(romans) + ";");

    // The modification form's labels take link styles.
    auto m = objet(webConfigObjet::Modification, "10;-1;pa0;" + t(romans) + ";");
    ouvrir(*m);
    // Cleared so that the list holds only the request made by the modification form.
    bibliotheque.liens.clear();
    bibliotheque.choix = {9};
    editeur->BtStyleTexte->click();
    EXPECT_EQ(bibliotheque.liens, QList<bool>{true});
    EXPECT_EQ(m->StyleTexte, 9);
}

TEST_F(EditeurConfigObjet, EachKindFitsTheEditorsPlace)
{
    for (const QString& type : {webConfigObjet::Catalogue, webConfigObjet::Recherche, webConfigObjet::Saisie}) {
        SCOPED_TRACE(type.toStdString());
        auto o = objet(type, type == webConfigObjet::Saisie ? QString("pa0;" + t(romans) + ";")
                                                            : QString("10;-1;" + t(romans) + ";"));
        WebConfigObjetCtr& e = ouvrir(*o);
        e.show();
        // The editor keeps the same size whatever groups the kind shows, because it has to fit a
        // fixed place.
        EXPECT_EQ(e.size(), QSize(428, 412));
        AuditDisposition audit(QStringLiteral("WebConfigObjetCtr"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    }
}

// The editor hosted by the object manager: the codes of its validation shown as messages, the
// object saved under its unique name once accepted.
class EditeurConfigObjetHeberge : public EditeurConfigObjet
{
protected:
    // The base set-up comes first because it makes the project and its tables. The two
    // registrations then make the objects and their editors known to the manager that will host
    // them.
    void SetUp() override
    {
        EditeurConfigObjet::SetUp();
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        // The manager previews what it saves, through the shipped page templates.
        for (const char* modele : {"ProduitsHTML.sps", "ProdSaisHTML.sps", "ProdModHTML.sps"})
            programme.Ecrire(QStringLiteral("VezuzIde/") + QLatin1String(modele),
                             FichierTexte::LireOctets(programme.Livre() + QStringLiteral("/VezuzIde/")
                                                      + QLatin1String(modele)));
    }

    // Opens the manager on the stored object, with Page 1 as the page, and runs the action on the
    // manager and the editor inside it. The object is passed by number, so the tests read the
    // outcome from the database afterwards.
    void heberger(int32_t numero, const std::function<void(frmTessera&, WebConfigObjetCtr&)>& action)
    {
        OuvrirGestionnaire<ControleConfigObjetEditeur>(con(), QStringLiteral("ConfigObjet"), numero,
                                                       numeroPage("Page 1").toInt(), action);
    }
};

TEST_F(EditeurConfigObjetHeberge, RefusalsShowTheManagersMessages)
{
    // edition brings the editor into the refused state, and message is what the manager must then
    // show. An empty name is code -2, and a missing table is -9 for search and input alike, hence
    // their common text; 101 has its own. The input case is refused as opened and needs no edit.
    const struct {
        const char* nom;
        QString type, options;
        std::function<void(WebConfigObjetCtr&)> edition;
        QString message;
    } cas[] = {
        {"empty name", webConfigObjet::Recherche, "10;-1;" + t(romans) + ";",
         [](WebConfigObjetCtr& e) { e.NomConfigObjet->clear(); }, "Le nom de l'objet ne doit pas être vide"},
        {"search without table", webConfigObjet::Recherche, "10;-1;" + t(romans) + ";",
         [](WebConfigObjetCtr& e) {
             choisir(e.ListTypeChoisis, "Romans");
             e.CmdSupp->click();
         },
         "Pas de type sélectionné pour la recherche"},
        {"input without table", webConfigObjet::Saisie, "pa0;", [](WebConfigObjetCtr&) {},
         "Pas de type sélectionné pour la recherche"},
        {"part of the catalogue without table", webConfigObjet::Catalogue, "10;-1;tout;",
         [](WebConfigObjetCtr& e) { e.OptionDecouper->click(); }, "Pas de type de sélection"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto o = objet(c.type, c.options, "Avant");
        // Read before the manager opens. Valider may have rewritten the options in memory before
        // refusing, so only comparing the row shows that nothing of it was saved.
        const QStringList avant = lignes(QStringLiteral("select NomConfigObjet, OptionsConfigObjet from ConfigObjet "
                                                        "where NumConfigObjet = %1").arg(o->NumConfigObjet));
        // Messages of the previous case would otherwise be counted in this one, where exactly one
        // is expected.
        messages.Effacer();
        heberger(o->NumConfigObjet, [&](frmTessera& f, WebConfigObjetCtr& e) {
            c.edition(e);
            f.CommandValider_Click();
            EXPECT_TRUE(f.isVisible()); // the object stays open
        });
        // ASSERT and not EXPECT, because the next lines read the first message and must not run on
        // an empty list.
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, c.message);
        EXPECT_EQ(messages.Messages[0].titre, "Erreur");
        EXPECT_EQ(messages.Messages[0].icone, vbInformation);
        EXPECT_EQ(lignes(QStringLiteral("select NomConfigObjet, OptionsConfigObjet from ConfigObjet "
                                        "where NumConfigObjet = %1").arg(o->NumConfigObjet)),
                  avant);
    }
}

TEST_F(EditeurConfigObjetHeberge, AcceptedObjectIsSavedUnderAUniqueName)
{
    // Only the row matters: the returned object is dropped at once, and its name "Liste" stays
    // taken in the database.
    objet(webConfigObjet::Recherche, "10;-1;" + t(romans) + ";", "Liste");
    auto o = objet(webConfigObjet::Recherche, "10;-1;" + t(romans) + ";", "Recherche");
    heberger(o->NumConfigObjet, [&](frmTessera& f, WebConfigObjetCtr& e) {
        EXPECT_EQ(e.NomConfigObjet->text(), "Recherche");
        e.NomConfigObjet->setText("Liste");
        choisir(e.ListTypeProduits, "Essais");
        e.CmdAjout->click();
        f.CommandValider_Click();
    });
    EXPECT_EQ(messages.Textes(), QStringList{});
    // The row is read and not o, which still holds what it loaded before the manager worked on the
    // object. The typed name has become "Liste_2", and the added table follows the first.
    EXPECT_EQ(lignes(QStringLiteral("select NomConfigObjet, OptionsConfigObjet from ConfigObjet where NumConfigObjet = %1")
                         .arg(o->NumConfigObjet)),
              QStringList{"Liste_2|10;-1;" + t(romans) + ";" + t(essais) + ";"});
}

// The studio's catalogue command makes the object; the manager opens it in the editor.
TEST_F(EditeurConfigObjetHeberge, StudiosCatalogueCommandMakesAnObjectTheEditorOpens)
{
    // Declared outside the block because the studio is gone by the time the row is checked with
    // this number.
    int32_t numero = -1;
    {
        // ObjetCatalogue::Courant() is set for as long as the studio object lives; the check after
        // the block expects it to be null again.
        ProgrammeStudio studio(*qApp);
        ASSERT_NE(ObjetCatalogue::Courant(), nullptr);
        WebLigne ligne;
        // The command fills ligne as well as returning the number: the line's name serves below to
        // work out the name of the object, "Cat " followed by it.
        numero = CommandesObjets::AjouterLigneCatalogue(con(), nullptr, ligne, numeroPage("Page 1").toInt()).objet;
        heberger(numero, [&](frmTessera& f, WebConfigObjetCtr& e) {
            EXPECT_EQ(e.NomConfigObjet->text(), "Cat " + ligne.nomligne);
            EXPECT_TRUE(e.OptionsCatalogue->isVisible());
            // The new object opens as a part of the catalogue with Romans, the first table, so the
            // edits below only change the table and the sort.
            EXPECT_TRUE(e.OptionDecouper->isChecked());
            EXPECT_EQ(e.ComboListeType->currentText(), "Romans");
            // The table has to be chosen before the sort: a change of table refills the sort list,
            // and a criterion picked earlier would be lost.
            e.ComboListeType->setCurrentIndex(e.ComboListeType->findText("Essais"));
            e.ComboCritere->setCurrentIndex(e.ComboCritere->findText("Titre"));
            f.CommandValider_Click();
        });
    }
    EXPECT_EQ(ObjetCatalogue::Courant(), nullptr);
    EXPECT_EQ(messages.Textes(), QStringList{});
    EXPECT_EQ(lignes(QStringLiteral("select typeobjet, OptionsConfigObjet from ConfigObjet where NumConfigObjet = %1")
                         .arg(numero)),
              QStringList{"Catalogue produits|10;-1;rien;" + t(essais) + ";" + t(titre) + ";"});
}

} // namespace
