// The search box's editor on a real new project: a box opened into the controls and every edit
// written into it, the style and colour pickers and their cancels, the unique name, the layout;
// hosted by the object manager, its refusal message and the saved row.
#include "cells/ObjetsTessera.h"
#include "cells/recherche/WebRecherche.h"
#include "cells/recherche/ui/ControleRechercheEditeur.h"
#include "cells/recherche/ui/WebRechercheCtr.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "platform/base/Erreur.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/style/BibliothequeStylesDeTest.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Drives the search box's editor against a real project database and compares three places: the
// controls, the fields of the box object and the stored row. Rows are prepared by SQL, loaded into
// a box, then handed to an editor whose controls the tests click or fill. Edits are expected in
// the box first and in the database only after the object manager has accepted and saved them. The
// later fixture adds that manager on top of the same helpers, so a refusal and a save can be
// followed from the button to the row.
class WebRechercheCtrTest : public ProjetNeufDeTest
{
protected:
    // A stored box opened as the object manager opens it, shown in a fresh editor.
    WebRechercheCtr& ouvrir(WebRecherche& r, int32_t numero)
    {
        // The row is loaded before the editor sees the box, because the editor fills its controls
        // from the box it receives.
        r.Ouvrir(numero, &con());
        // Each call replaces the editor of the previous one, so a reference returned earlier must
        // not be used after another call.
        editeur = std::make_unique<WebRechercheCtr>();
        editeur->Initialize(&con());
        editeur->Ouvrir(&r);
        return *editeur;
    }
    int32_t nouvelle(const QString& nom = QString())
    {
        // The box object here serves only to create the row; the test loads that row again into
        // its own box.
        WebRecherche r;
        const int32_t numero = r.Initialiser(&con());
        // The name goes straight into the row by SQL, past the editor's uniqueness rule, which
        // lets a test store two boxes under the same name. An empty name keeps the one the new row
        // was given.
        if (!nom.isEmpty())
            sql(QStringLiteral("update Recherche set nomrecherche = ? where Numrecherche = ?"), {nom, numero});
        return numero;
    }
    // The colour holds red in its lowest byte, then green, then blue: 0x0000FF is red. The font is
    // fixed at Verdana 10 so that a test can tell a style's look from the Arial shown when there
    // is none.
    void style(int32_t numero, const QString& label, int32_t couleur, bool gras = false, bool italique = false,
               bool souligne = false)
    {
        sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                           "FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) values (?, ?, 'Verdana', 10, "
                           "?, ?, ?, ?, True)"),
            {numero, label, couleur, gras, italique, souligne});
    }

    // Kept by the fixture so that the editor lives on after the helper returns; the last one
    // opened in a loop can still be read after it.
    std::unique_ptr<WebRechercheCtr> editeur;
};

TEST_F(WebRechercheCtrTest, ANewBoxOpensWithItsDefaults)
{
    WebRecherche r;
    WebRechercheCtr& e = ouvrir(r, nouvelle());
    EXPECT_EQ(e.nomrecherche->text(), "Nouveau");
    EXPECT_EQ(e.TexteBouton->text(), "Rechercher");
    // With no link style, the sample falls back to a fixed text and font on white instead of
    // keeping an earlier look.
    EXPECT_EQ(e.TextStyleLien->text(), "(Aucun)");
    EXPECT_EQ(e.TextStyleLien->font().family(), "Arial");
    EXPECT_FALSE(e.TextStyleLien->font().bold());
    EXPECT_TRUE(e.TextStyleLien->styleSheet().contains("background-color: white"));
    EXPECT_EQ(e.TextCouleurFond->text(), "#000000");
    EXPECT_FALSE(e.TextCouleurFond->isEnabled());
    EXPECT_EQ(e.Epaisseur->text(), "0");
    for (QCheckBox* option : e.optrech)
        EXPECT_TRUE(option->isChecked()) << option->text().toStdString();
    EXPECT_FALSE(e.ref[0]->isChecked());
    EXPECT_TRUE(e.ref[1]->isChecked());
    // Opening writes control values back into the box, yet this must not make a box that was just
    // opened report an edit.
    EXPECT_EQ(e.Modifie(), 0);
    EXPECT_EQ(e.Valider(), 0);
    // The stored row already bears this name, and no number is added: the box does not count as
    // its own duplicate.
    EXPECT_EQ(r.nomrecherche, "Nouveau");
}

TEST_F(WebRechercheCtrTest, EveryEditGoesIntoTheBoxAtOnce)
{
    WebRecherche r;
    const int32_t numero = nouvelle();
    // The row gets values a new box does not have, so the checks below prove that the controls
    // follow the row. The 5 is neither of the two link choices the radio buttons write, -1 and 0.
    sql(QStringLiteral("update Recherche set OptImage = 1, OptTitres = 1, Reference = 5, Epaisseur = 10, "
                       "TexteBouton = 'Go' where Numrecherche = ?"),
        {numero});
    WebRechercheCtr& e = ouvrir(r, numero);
    // Opening writes the controls' values back: a link choice other than -1 becomes 0.
    EXPECT_EQ(r.Reference, 0);
    EXPECT_TRUE(e.optrech[2]->isChecked());
    EXPECT_TRUE(e.optrech[4]->isChecked());
    EXPECT_EQ(e.Epaisseur->text(), "10");
    EXPECT_EQ(e.TexteBouton->text(), "Go");

    // With the border at 10 a step up changes nothing, so the step down that follows gives 9 and
    // not 10.
    e.ScrollEpaisseur->stepUp(); // already at the top
    EXPECT_EQ(r.Epaisseur, 10);
    e.ScrollEpaisseur->stepDown();
    EXPECT_EQ(e.Epaisseur->text(), "9");
    EXPECT_EQ(r.Epaisseur, 9);

    // The order must match that of the check boxes, since both are walked with one index: 2 is the
    // image option and 4 the titles option, as checked above.
    const int16_t WebRecherche::*drapeaux[5] = {&WebRecherche::OptDescripttxt, &WebRecherche::OptContenutxt,
                                                &WebRecherche::OptImage, &WebRecherche::OptTableau,
                                                &WebRecherche::OptTitres};
    for (int i = 0; i < 5; ++i) {
        // Read before the click so that the toggle can be checked from either state: 1 must become
        // 0 and 0 must become 1. A ticked flag held as -1 would fail here, since 1 - (-1) is 2.
        const int16_t avant = r.*drapeaux[i];
        e.optrech[i]->click();
        EXPECT_EQ(r.*drapeaux[i], 1 - avant) << i;
    }
    e.ref[0]->click();
    EXPECT_EQ(r.Reference, -1);
    e.ref[1]->click();
    EXPECT_EQ(r.Reference, 0);
    // Setting text from code emits textChanged but not textEdited, so this also proves that the
    // box follows changes not typed by the user. The quotes must arrive unaltered.
    e.TexteBouton->setText("Chercher \"ici\"");
    EXPECT_EQ(r.TexteBouton, "Chercher \"ici\"");
    // Nothing reaches the database before the host saves.
    EXPECT_EQ(lignes(QStringLiteral("select TexteBouton, Epaisseur from Recherche where Numrecherche = %1").arg(numero)),
              QStringList{"Go|10"});
}

TEST_F(WebRechercheCtrTest, AStoredBorderBeyondTheArrowsReachesTheHost)
{
    WebRecherche r;
    const int32_t numero = nouvelle();
    sql(QStringLiteral("update Recherche set Epaisseur = 11 where Numrecherche = ?"), {numero});
    // Loaded outside the try, so that an error from reading the row cannot pass for the one
    // expected from the editor. The value 11 is one above the top of the arrows and is refused
    // rather than cut down to 10.
    r.Ouvrir(numero, &con());
    WebRechercheCtr e;
    try {
        e.Ouvrir(&r);
        ADD_FAILURE() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), 380);
    }
}

TEST_F(WebRechercheCtrTest, TheStyleBoxShowsTheLookOnAContrastingBackground)
{
    // 255 + 255 + 255 = 765 shows on black, pure red (255) and 450 on white, 451 on black.
    style(3, "Blanc", 0xFFFFFF, true, false, true);
    style(4, "Rouge", 0x0000FF, false, true);
    // The sum is taken over the three bytes: 200 + 200 + 50 = 450, the last one on white. The next
    // style adds one to blue and crosses the limit.
    style(5, "Limite", 200 | (200 << 8) | (50 << 16));
    style(6, "Au-dessus", 200 | (200 << 8) | (51 << 16));
    const struct {
        int32_t style;
        const char* texte;
        const char* fond;
    } cas[] = {{3, "Blanc", "black"}, {4, "Rouge", "white"}, {5, "Limite", "white"}, {6, "Au-dessus", "black"}};
    for (const auto& c : cas) {
        WebRecherche r;
        const int32_t numero = nouvelle();
        sql(QStringLiteral("update Recherche set StyleLien = ? where Numrecherche = ?"), {c.style, numero});
        WebRechercheCtr& e = ouvrir(r, numero);
        EXPECT_EQ(e.TextStyleLien->text(), c.texte);
        EXPECT_EQ(e.TextStyleLien->font().family(), "Verdana");
        EXPECT_TRUE(e.TextStyleLien->styleSheet().contains(QStringLiteral("background-color: ") + c.fond))
            << c.texte << " " << e.TextStyleLien->styleSheet().toStdString();
    }
    // The last editor shows style 6, whose bytes 200, 200 and 51 come out as c8, c8 and 33, red
    // first as CSS wants. The text must start with the colour, because a plain search would also
    // match inside the background property.
    EXPECT_TRUE(editeur->TextStyleLien->styleSheet().startsWith("color: #c8c833;"));
    // The loop's editor for style 3 has been replaced since, so the style is opened again to check
    // its bold and underline.
    WebRecherche blanc;
    const int32_t numero = nouvelle();
    sql(QStringLiteral("update Recherche set StyleLien = 3 where Numrecherche = ?"), {numero});
    WebRechercheCtr& e = ouvrir(blanc, numero);
    EXPECT_TRUE(e.TextStyleLien->font().bold());
    EXPECT_TRUE(e.TextStyleLien->font().underline());
    EXPECT_FALSE(e.TextStyleLien->font().italic());
}

TEST_F(WebRechercheCtrTest, CancelledPickersKeepTheStyleAndTheColour)
{
    style(8, "Liens", 0);
    BibliothequeStylesDeTest bibliotheque;
    BibliothequeStyles::Portee portee(bibliotheque);
    WebRecherche r;
    WebRechercheCtr& e = ouvrir(r, nouvelle());

    // The answers are used in order: the first click picks style 8, the second gets -1, which
    // stands for a cancel.
    bibliotheque.choix = {8, -1};
    e.CommandStyleLien->click();
    EXPECT_EQ(r.StyleLien, 8);
    EXPECT_EQ(e.TextStyleLien->text(), "Liens");
    e.CommandStyleLien->click();
    EXPECT_EQ(r.StyleLien, 8);
    EXPECT_EQ(e.TextStyleLien->text(), "Liens");
    // Both openings are recorded, the cancelled one too, and each asked for link styles.
    EXPECT_EQ(bibliotheque.liens, (QList<bool>{true, true}));

    messages.Couleurs << 0x00FF00 << -1;
    e.CommandCouleurFond->click();
    EXPECT_EQ(r.CouleurFond, 0x00FF00);
    EXPECT_EQ(e.TextCouleurFond->text(), "#00FF00");
    // The dialog starts from the box's current colour: 0 the first time, then the green just
    // chosen.
    EXPECT_EQ(messages.Demandes.value(0).couleur, 0);
    e.CommandCouleurFond->click();
    EXPECT_EQ(r.CouleurFond, 0x00FF00);
    EXPECT_EQ(e.TextCouleurFond->text(), "#00FF00");
    EXPECT_EQ(messages.Demandes.value(1).couleur, 0x00FF00);
}

TEST_F(WebRechercheCtrTest, ValidatedNamesAreUniqueAmongTheSearchBoxes)
{
    const struct {
        const char* nom;
        QStringList autres;
        const char* retenu;
    } cas[] = {
        {"Recherche", {"Recherche", "Recherche"}, "Recherche_3"},
        {"Recherche", {"Autre"}, "Recherche"},
        {"L'accueil", {"L'accueil"}, "L'accueil_2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Emptied for each case so that only the names listed in it can clash.
        sql(QStringLiteral("delete from Recherche"));
        for (const QString& autre : c.autres)
            nouvelle(autre);
        WebRecherche r;
        WebRechercheCtr& e = ouvrir(r, nouvelle());
        e.nomrecherche->setText(QString::fromUtf8(c.nom));
        EXPECT_EQ(e.Valider(), 0);
        // Two other boxes of the same name give _3, one gives _2 and none leaves the name alone.
        // The apostrophe case shows that such a name is still found among the stored ones.
        EXPECT_EQ(r.nomrecherche, QString::fromUtf8(c.retenu));
        // The number goes into the box only; the control keeps what was typed.
        EXPECT_EQ(e.nomrecherche->text(), QString::fromUtf8(c.nom));
    }
    WebRecherche r;
    WebRechercheCtr& e = ouvrir(r, nouvelle(QStringLiteral("Avant")));
    e.nomrecherche->clear();
    EXPECT_EQ(e.Valider(), -2);
    // Unlike the other edits, the name reaches the box only on validation, so a refused empty name
    // leaves the old one in place.
    EXPECT_EQ(r.nomrecherche, "Avant");
    EXPECT_EQ(e.nomrecherche->maxLength(), 100);
}

TEST_F(WebRechercheCtrTest, TheEditorFitsItsPlace)
{
    // A long label puts the style sample to the test, as it is the text whose length depends on
    // the project's data.
    style(8, "Un style de liens au nom long", 0);
    WebRecherche r;
    const int32_t numero = nouvelle();
    sql(QStringLiteral("update Recherche set StyleLien = 8 where Numrecherche = ?"), {numero});
    WebRechercheCtr& e = ouvrir(r, numero);
    e.show();
    EXPECT_EQ(e.size(), QSize(428, 419));
    AuditDisposition audit(QStringLiteral("WebRechercheCtr"));
    audit.Verifier(&e);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

// The editor hosted by the object manager: its refusal shown as the manager's message, the box
// saved once accepted.
class WebRechercheCtrHeberge : public WebRechercheCtrTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the page is then read through the project's
        // connection.
        WebRechercheCtrTest::SetUp();
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        page = lignes(QStringLiteral("select min(NumPage) from Page")).value(0).toInt();
    }
    void heberger(int32_t numero, const std::function<void(frmTessera&, WebRechercheCtr&)>& action)
    {
        OuvrirGestionnaire<ControleRechercheEditeur>(con(), QStringLiteral("Recherche"), numero, page, action);
    }
    int32_t page = 0;
};

TEST_F(WebRechercheCtrHeberge, AnEmptyNameIsRefusedAndTheAcceptedBoxIsSaved)
{
    const int32_t numero = nouvelle(QStringLiteral("Avant"));
    nouvelle(QStringLiteral("Catalogue"));
    heberger(numero, [&](frmTessera& f, WebRechercheCtr& e) {
        e.nomrecherche->clear();
        f.CommandValider_Click();
        EXPECT_TRUE(f.isVisible());
    });
    // Asserted rather than expected, since the next lines index the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Le nom de l'objet ne doit pas être vide");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(lignes(QStringLiteral("select nomrecherche from Recherche where Numrecherche = %1").arg(numero)),
              QStringList{"Avant"});

    // The refusal recorded above must be dropped, or the check for no message after the second run
    // would fail.
    messages.Effacer();
    heberger(numero, [&](frmTessera& f, WebRechercheCtr& e) {
        // This name belongs to the other box, so the accepted one is saved with _2 and no message
        // is shown.
        e.nomrecherche->setText("Catalogue");
        e.TexteBouton->setText("Trouver");
        e.optrech[1]->click();
        e.ref[0]->click();
        f.CommandValider_Click();
    });
    EXPECT_EQ(messages.Textes(), QStringList{});
    EXPECT_EQ(lignes(QStringLiteral("select nomrecherche, TexteBouton, OptContenutxt, Reference from Recherche "
                                    "where Numrecherche = %1")
                         .arg(numero)),
              QStringList{"Catalogue_2|Trouver|0|-1"}); // the option a new box has, cleared
}

} // namespace
