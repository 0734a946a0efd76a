// The line properties panel of the main window on a real new project: what the load shows and
// that it writes nothing, what each handler stores in the Ligne row with the page's generation
// flag, the saved flag and the preview, the height rules, the name box, the title style and the
// read-only panel.
#include "studio/ui/principal/PanneauLigne.h"

#include "studio/ui/principal/HautBas.h"
#include "studio/ui/principal/PanneauPage.h"
#include "tests/studio/ui/principal/PanneauxDeTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace {

class PanneauLigneTest : public FenetrePanneauxTest
{
protected:
    PanneauLigneTest()
    {
        // AjouterLigne takes no page, so the page must be selected first; the three lines then
        // belong to page 3, the page the tests expect to be flagged.
        choisir(QStringLiteral("pa3"));
        for (int i = 0; i < 3; ++i)
            f.AjouterLigne();
        // The row is written by SQL, past the panel's handlers. The tree is therefore rebuilt
        // afterwards so that its node reads "Bandeau", and remettre() comes last so that each test
        // begins with the project counted as saved.
        f.con->Execute(QStringLiteral(
            "update Ligne set NomLigne = 'Bandeau', TitreLigne = 'Titre', AlignTitre = 'RIGHT', "
            "AlignTexteTitre = 'CENTER', LargeurTitre = 30, CouleurFondTitreLigne = 33023, SpacePrec = 20, "
            "PageNext = True, HauteurLigne = 300, TypeHauteur = 'pixels', StyleTitre = -1 where NumLigne = 2"));
        f.charge_tree();
        remettre();
    }

    PanneauLigne& p() { return f.PanneauProprietesLigne(); }
    QString ligne(int numero, const QString& colonnes)
    {
        // Several columns come back as one string joined by "|", such as "300|pixels". The column
        // list is pasted into the query, only the line number is bound, and a line that does not
        // exist gives an empty string.
        return lignes(QStringLiteral("select %1 from Ligne where NumLigne = ?").arg(colonnes), {numero}).value(0);
    }
    void taper(QLineEdit* boite, const QString& texte)
    {
        // Selecting the old text makes the first key replace it. The keys are sent one by one, so
        // the box's change handler runs at each letter, as it does for a real user.
        boite->setFocus();
        boite->selectAll();
        QTest::keyClicks(boite, texte);
    }
};

TEST_F(PanneauLigneTest, TheLoadShowsTheLineAndStoresNothing)
{
    // Filling the boxes changes the same widgets whose handlers write to the Ligne row. Comparing
    // the whole content before and after the selection shows that the load does not store its own
    // values back.
    const QStringList avant = tout();
    choisir(QStringLiteral("li2"));
    EXPECT_EQ(p().TextNomLigne->text(), QStringLiteral("Bandeau"));
    EXPECT_TRUE(p().TextNomLigne->isEnabled());
    EXPECT_EQ(p().NomInitial(), QStringLiteral("Bandeau"));
    EXPECT_EQ(p().TextTitre->text(), QStringLiteral("Titre"));
    EXPECT_EQ(p().ComboAlignTitre->currentText(), QStringLiteral("À droite"));
    EXPECT_EQ(p().ComboAlignTexteTitre->currentText(), QStringLiteral("Centré"));
    EXPECT_EQ(p().SliderLargeurTitre->value(), 30);
    EXPECT_EQ(p().TextLargeurTitre->text(), QStringLiteral("30 %"));
    // The stored number keeps red in its lowest byte: 33023 is 0x0080FF, so red FF, green 80 and
    // blue 00, shown as "#FF8000".
    EXPECT_EQ(p().TextCouleurFondligne->text(), QStringLiteral("#FF8000"));
    // One entry for each line of the page, so the list allows the positions 1 to 3.
    EXPECT_EQ(p().ComboPositionLigne->count(), 3);
    EXPECT_EQ(p().ComboPositionLigne->currentText(), QStringLiteral("2"));
    EXPECT_EQ(p().EspacePrec->text(), QStringLiteral("20"));
    EXPECT_EQ(p().ScrollEspacePrec->value(), 20);
    EXPECT_TRUE(p().PageNext->isChecked());
    EXPECT_TRUE(p().OptionHauteur[1]->isChecked());
    EXPECT_EQ(p().TextHauteurLigne->text(), QStringLiteral("300"));
    EXPECT_EQ(p().UpDownHauteurLigne->value(), 300);
    // StyleTitre is -1, which means no style: the box is unticked, the text falls back to
    // "(Aucun)" in Arial, and the style button stays off until a style is chosen.
    EXPECT_FALSE(p().CheckStyle->isChecked());
    EXPECT_EQ(p().TextStyleTitre->text(), QStringLiteral("(Aucun)"));
    EXPECT_EQ(p().TextStyleTitre->font().family(), QStringLiteral("Arial"));
    EXPECT_FALSE(p().CommandStyleTitre->isEnabled());
    EXPECT_EQ(tout(), avant);
    EXPECT_TRUE(f.sauve);
    EXPECT_TRUE(p().Modifiable());

    // A line without height shows "*".
    choisir(QStringLiteral("li1"));
    EXPECT_EQ(p().TextHauteurLigne->text(), QStringLiteral("*"));
    EXPECT_EQ(p().UpDownHauteurLigne->value(), 0);
    EXPECT_EQ(tout(), avant);
}

TEST_F(PanneauLigneTest, EachHandlerStoresTheLineAndFlagsItsPage)
{
    struct Cas {
        const char* nom;
        std::function<void()> action;
        const char* colonnes;
        const char* attendu;
        // True when the action must refresh the preview. Moving the line is the one case in the
        // table that must not.
        bool apercu;
    };
    // The cases run in this order on the same open line and start from the values set by the
    // fixture: one step of the spacing goes from 20 to 30, and a click on the page break turns
    // True into False.
    const Cas cas[] = {
        {"title", [&] { taper(p().TextTitre, QStringLiteral("Bonjour")); }, "TitreLigne", "Bonjour", true},
        {"title position", [&] { p().ComboAlignTitre->setCurrentIndex(0); }, "AlignTitre", "LEFT", true},
        {"title alignment", [&] { p().ComboAlignTexteTitre->setCurrentIndex(1); }, "AlignTexteTitre", "RIGHT", true},
        {"title width", [&] { p().SliderLargeurTitre->setValue(70); }, "LargeurTitre", "70", true},
        {"title colour", [&] {
             // The answer of the colour dialog is queued before the click that asks for it.
             // 0x00FF00 is 65280 in the row, and reads the same with red and blue exchanged.
             messages.Couleurs << 0x00FF00;
             p().CommandPaletteFondligne->click();
         }, "CouleurFondTitreLigne", "65280", true},
        {"spacing", [&] { p().ScrollEspacePrec->stepBy(1); }, "SpacePrec", "30", true},
        {"page break", [&] { p().PageNext->click(); }, "PageNext", "False", true},
        {"position", [&] { p().ComboPositionLigne->setCurrentIndex(0); }, "PositionLigne", "1", false},
    };
    choisir(QStringLiteral("li2"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Without this reset, the saved flag cleared by one case would satisfy the check of the
        // next, even if its handler did nothing.
        remettre();
        panneaux.Apercus = 0;
        c.action();
        EXPECT_EQ(ligne(2, QString::fromLatin1(c.colonnes)), QString::fromLatin1(c.attendu));
        EXPECT_EQ(modifiees(), QStringList{"3"});
        EXPECT_FALSE(f.sauve);
        // Only the presence of a refresh is checked, not the number, since typing the title can
        // refresh at each letter.
        EXPECT_EQ(panneaux.Apercus > 0, c.apercu);
    }
    EXPECT_EQ(p().TextLargeurTitre->text(), QStringLiteral("70 %"));
    EXPECT_EQ(p().TextCouleurFondligne->text(), QStringLiteral("#00FF00"));
    EXPECT_EQ(p().EspacePrec->text(), QStringLiteral("30"));
    // The line went first, the others after it; the tree shows it still.
    EXPECT_EQ(lignes(QStringLiteral("select NumLigne, PositionLigne from Ligne where NumPage = 3 order by PositionLigne")),
              (QStringList{"2|1", "1|2", "3|3"}));
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("li2"));
    // The title was stored at every keystroke.
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

// The box, the up-down value and the row are checked together because they differ on "no height".
// A typed 0 shows "*" and stores 0, letters show "0" and store 0, and stepping down to 0 shows "*"
// but stores -1.
TEST_F(PanneauLigneTest, HeightsFollowTheirRules)
{
    struct Cas {
        const char* nom;
        std::function<void()> action;
        const char* boite;
        int hautBas;
        const char* stocke; // HauteurLigne, TypeHauteur
    };
    // Each case depends on the one before: 995 is refused and gives back the 120 just typed, and
    // switching to percent cuts the 300 to 100. Going back to pixels keeps 100, the 300 is not
    // remembered.
    const Cas cas[] = {
        {"zero typed", [&] { p().TextHauteurLigne->setText(QStringLiteral("0")); }, "*", 0, "0|pixels"},
        {"a height", [&] { p().TextHauteurLigne->setText(QStringLiteral("120")); }, "120", 120, "120|pixels"},
        {"above 990", [&] { p().TextHauteurLigne->setText(QStringLiteral("995")); }, "120", 120, "120|pixels"},
        {"below zero", [&] { p().TextHauteurLigne->setText(QStringLiteral("-1")); }, "*", 0, "0|pixels"},
        {"letters", [&] { p().TextHauteurLigne->setText(QStringLiteral("abc")); }, "0", 0, "0|pixels"},
        {"star", [&] { p().TextHauteurLigne->setText(QStringLiteral("*")); }, "*", 0, "0|pixels"},
        {"up", [&] { p().UpDownHauteurLigne->setValue(5); }, "5", 5, "5|pixels"},
        {"down to none", [&] { p().UpDownHauteurLigne->setValue(0); }, "*", 0, "-1|pixels"},
        {"300 pixels", [&] { p().TextHauteurLigne->setText(QStringLiteral("300")); }, "300", 300, "300|pixels"},
        {"percent caps it", [&] { p().OptionHauteur[0]->click(); }, "100", 100, "100|%"},
        {"pixels again", [&] { p().OptionHauteur[1]->click(); }, "100", 100, "100|pixels"},
    };
    choisir(QStringLiteral("li2"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        remettre();
        c.action();
        EXPECT_EQ(p().TextHauteurLigne->text(), QString::fromLatin1(c.boite));
        EXPECT_EQ(p().UpDownHauteurLigne->value(), c.hautBas);
        EXPECT_EQ(ligne(2, QStringLiteral("HauteurLigne, TypeHauteur")), QString::fromLatin1(c.stocke));
        // The page is flagged and the project unsaved even when the stored height ends up the
        // same, as with 995, which leaves 120 in place.
        EXPECT_EQ(modifiees(), QStringList{"3"});
        EXPECT_FALSE(f.sauve);
    }
}

TEST_F(PanneauLigneTest, TheNameFollowsTheTreeAndComesBackWhenLeftEmpty)
{
    choisir(QStringLiteral("li2"));
    taper(p().TextNomLigne, QStringLiteral("Pied"));
    EXPECT_EQ(ligne(2, QStringLiteral("NomLigne")), QStringLiteral("Pied"));
    // The typed name becomes the whole text of the line's node, without a star; the star goes to
    // the page above it.
    EXPECT_EQ(texteNoeud(QStringLiteral("li2")), QStringLiteral("Pied"));
    EXPECT_EQ(texteNoeud(QStringLiteral("pa3")), QStringLiteral("Page 2 *"));
    EXPECT_EQ(modifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);

    // Emptied and left: the name the line had when it was opened.
    p().TextNomLigne->clear();
    p().TextNomLigne_LostFocus();
    EXPECT_EQ(p().TextNomLigne->text(), QStringLiteral("Bandeau"));
    EXPECT_EQ(ligne(2, QStringLiteral("NomLigne")), QStringLiteral("Bandeau"));

    // With the page's node selected the typing waits for the box to be left.
    f.NodeSel = f.NoeudParCle(QStringLiteral("pa3"));
    remettre();
    taper(p().TextNomLigne, QStringLiteral("Menu"));
    EXPECT_EQ(ligne(2, QStringLiteral("NomLigne")), QStringLiteral("Bandeau"));
    EXPECT_TRUE(f.sauve);
    p().TextNomLigne_LostFocus();
    EXPECT_EQ(ligne(2, QStringLiteral("NomLigne")), QStringLiteral("Menu"));
    EXPECT_EQ(modifiees(), QStringList{"3"});
    EXPECT_FALSE(f.sauve);
}

// After a save the window's tree shows the stars that the saved project shows when opened
// again: the line and the category lose theirs, a page waiting for generation keeps its own.
TEST_F(PanneauLigneTest, ASaveLeavesTheStarsOfThePagesOnly)
{
    f.DefinirFichierProjet(FichierProjet());
    choisir(QStringLiteral("li2"));
    // Three kinds of star are raised before the save: on the line by its title, on the category by
    // a page name, and on page 4 by its Modele box.
    taper(p().TextTitre, QStringLiteral("Bonjour"));
    EXPECT_EQ(texteNoeud(QStringLiteral("li2")), QStringLiteral("Bandeau *"));
    choisir(QStringLiteral("pa3"));
    taper(f.PanneauProprietesPage().NomPage, QStringLiteral("Contact"));
    EXPECT_EQ(texteNoeud(QStringLiteral("tyAccueil")), QStringLiteral("Accueil *"));
    choisir(QStringLiteral("pa4"));
    f.PanneauProprietesPage().Modele->click();
    EXPECT_EQ(texteNoeud(QStringLiteral("pa4")), QStringLiteral("Page 3 *"));

    f.Enregistrer_Click();
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.sauve);
    EXPECT_EQ(texteNoeud(QStringLiteral("li2")), QStringLiteral("Bandeau"));
    EXPECT_EQ(texteNoeud(QStringLiteral("tyAccueil")), QStringLiteral("Accueil"));
    EXPECT_EQ(texteNoeud(QStringLiteral("pa4")), QStringLiteral("Page 3 *"));

    // Every node but the pages reads as the tree rebuilt from the saved project does.
    auto horsPages = [&] {
        // The walk follows the tree's order, so the comparison also catches a node that is missing
        // or moved, not only a wrong text.
        QStringList noeuds;
        for (QTreeWidgetItemIterator it(f.TreeGeneral); *it; ++it)
            if (!frmPrincipal::CleNoeud(*it).startsWith(QLatin1String("pa")))
                noeuds << frmPrincipal::CleNoeud(*it) + QLatin1Char('|') + (*it)->text(0);
        return noeuds;
    };
    // The list holds copies of the keys and texts, so it stays usable after charge_tree rebuilds
    // the nodes.
    const QStringList apresSauvegarde = horsPages();
    f.charge_tree();
    EXPECT_EQ(horsPages(), apresSauvegarde);
}

TEST_F(PanneauLigneTest, TheTitleStyleComesFromTheLibraryAndALightOneShowsOnBlack)
{
    // The two colours sit one step apart around the change of background: 9868950 is 0x969696,
    // grey 150, still shown on white, and 9934743 is 0x979797, grey 151, shown on black.
    f.con->Execute(QStringLiteral(
        "insert into Style (NumStyle, StyleLabel, StyleName, FontNameStyle, FontSizeStyle, FontColorStyle, "
        "FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) values "
        "(60, 'Gris clair', 'Gris_clair', 'Courier', 10, 9868950, True, False, False, False), "
        "(61, 'Plus clair', 'Plus_clair', 'Arial', 10, 9934743, False, True, False, False)"));
    choisir(QStringLiteral("li2"));

    // Ticked, then the library cancelled: unticked again, "&Style" stays off.
    bibliotheque.Choix = -1;
    p().CheckStyle->click();
    // Counted after the box has unticked itself, so a single call also shows that this unticking
    // does not open the library again.
    EXPECT_EQ(bibliotheque.Appels, 1);
    EXPECT_FALSE(bibliotheque.Liens);
    EXPECT_FALSE(p().CheckStyle->isChecked());
    EXPECT_FALSE(p().CommandStyleTitre->isEnabled());
    EXPECT_EQ(ligne(2, QStringLiteral("StyleTitre")), QStringLiteral("-1"));

    // The order matters: the style button is disabled until the first case has given the line a
    // style by the tick box.
    const struct {
        const char* nom;
        int32_t choix;
        bool parCase;
        const char* texte;
        QColor fond;
    } cas[] = {{"ticked", 60, true, "Gris clair", Qt::white}, {"button", 61, false, "Plus clair", Qt::black}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        remettre();
        bibliotheque.Choix = c.choix;
        if (c.parCase)
            p().CheckStyle->click();
        else
            p().CommandStyleTitre->click();
        EXPECT_EQ(ligne(2, QStringLiteral("StyleTitre")), QString::number(c.choix));
        EXPECT_EQ(p().TextStyleTitre->text(), QString::fromUtf8(c.texte));
        EXPECT_EQ(p().TextStyleTitre->palette().color(QPalette::Base), c.fond);
        EXPECT_TRUE(p().CommandStyleTitre->isEnabled());
        EXPECT_EQ(modifiees(), QStringList{"3"});
        EXPECT_FALSE(f.sauve);
    }
    // Style 61 has fully replaced style 60 on the title box: Arial instead of Courier, and italic.
    EXPECT_EQ(p().TextTitre->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(p().TextTitre->font().italic());

    // Unticked: no style.
    remettre();
    // The library would still answer 61 here, so a row that ends at -1 shows that unticking takes
    // no style from it.
    p().CheckStyle->click();
    EXPECT_EQ(ligne(2, QStringLiteral("StyleTitre")), QStringLiteral("-1"));
    EXPECT_EQ(p().TextStyleTitre->text(), QStringLiteral("(Aucun)"));
    EXPECT_FALSE(p().CommandStyleTitre->isEnabled());
    EXPECT_FALSE(f.sauve);
}

TEST_F(PanneauLigneTest, AUserOutsideTheCategoryOnlySeesTheLine)
{
    utilisateur = OrvaneUser{};
    const QStringList avant = tout();
    choisir(QStringLiteral("li2"));
    EXPECT_FALSE(p().Modifiable());
    EXPECT_FALSE(f.Frameligne1->isEnabled());
    EXPECT_FALSE(f.Frameligne2->isEnabled());
    EXPECT_EQ(p().TextNomLigne->text(), QStringLiteral("Bandeau"));
    // Disabling a widget only stops the user's input: setText and setCurrentIndex still send their
    // signals. The handlers therefore run, and must themselves refuse to store.
    p().TextTitre->setText(QStringLiteral("Pirate"));
    p().TextNomLigne->setText(QStringLiteral("Pirate"));
    p().TextNomLigne_LostFocus();
    p().ComboPositionLigne->setCurrentIndex(0);
    p().TextHauteurLigne->setText(QStringLiteral("12"));
    // Called directly because click() does nothing on a disabled button. Both must give up before
    // asking for a colour or opening the library, as the last two checks show.
    p().CommandPaletteFondligne_Click();
    p().CommandStyleTitre_Click();
    EXPECT_EQ(tout(), avant);
    EXPECT_TRUE(f.sauve);
    EXPECT_TRUE(messages.Demandes.isEmpty());
    EXPECT_EQ(bibliotheque.Appels, 0);
}

} // namespace
