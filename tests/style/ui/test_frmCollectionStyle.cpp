// The style library driven as a user drives it: listing, preselection, adding and editing
// through the editor, copying under a free label, refusing to delete a style in use, and the
// number it gives back.
#include "style/ui/FenetresStyle.h"
#include "tests/support/BaseDeTest.h"
#include "style/CollectionStyle.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/MessageRecorder.h"
#include "style/ui/frmCollectionStyle.h"
#include "style/ui/frmStyle.h"
#include "tests/support/DossierDeTest.h"
#include "tests/style/ui/StylesDeTest.h"
#include "tests/support/FenetreModale.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the library window against a small Style table: Ouvrir loads a CollectionStyle, Remplir
// shows it in the window, and the tests then press buttons found by object name. Results are
// checked in the list, the selection, the table rows and the recorded messages, and the chosen
// number is read from the collection's numstyle. Where a button or call opens a modal window, the
// handler that will drive it is registered beforehand, because the call does not return until that
// window closes. The fixture refills the tables for each test, with three text styles and one link
// style.
const QString kMessageUtilise =
    QStringLiteral("Ce style est utilisé par une page ou une ligne, il ne peut pas être supprimé.");

class FrmCollectionStyleTest : public StylesDeTest
{
public:
    // Page and Ligne are needed besides Style because deleting a style depends on whether a row of
    // either one uses it.
    FrmCollectionStyleTest() : StylesDeTest({QStringLiteral("Style"), QStringLiteral("Page"), QStringLiteral("Ligne")}) {}

    void SetUp() override
    {
        StylesDeTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function only, so this one has to stop by
        // itself before it writes into the folder or the database.
        if (HasFatalFailure())
            return;
        EcrirePolices("Arial\r\nVerdana\r\n");
        Inserer(1, "Titre", false);
        // Takes the first label a copy of "Titre" would get, which forces the copy test to find
        // another one.
        Inserer(2, "Titre copie", false);
        Inserer(3, "Lien", true);
        Inserer(4, "Corps", false);
    }

    // A style in Verdana 12, red and bold, whose link look is blue.
    void Inserer(int num, const char* libelle, bool lien)
    {
        // Colours keep red in the low byte: 255 is 0x0000FF, red, and 16711680 is 0xFF0000, blue.
        // The base name is spelled out because this shorter Inserer hides it.
        StylesDeTest::Inserer(num, libelle, "Verdana", 12, 255, true, false, false, lien, false, false, false, 16711680);
    }

    // The collection as a style picker opens it, without showing it.
    void Charger(int32_t numero, bool lien = false) { m_collection.Ouvrir(&m_base.Con(), numero, false, lien); }

    // Reports a missing control by its object name; ASSERT cannot be used here since the function
    // returns a value.
    template<typename T>
    T* Controle(const char* nom)
    {
        T* controle = m_fenetre.findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(controle, nullptr) << nom;
        return controle;
    }

    QListWidget* Liste() { return Controle<QListWidget>("ListStyles"); }

    QStringList Libelles()
    {
        QStringList libelles;
        for (int i = 0; i < Liste()->count(); ++i)
            libelles << Liste()->item(i)->text();
        return libelles;
    }

    // The label of the selected entry, or "" when none is.
    QString Choisi()
    {
        const QList<QListWidgetItem*> choisis = Liste()->selectedItems();
        return choisis.isEmpty() ? QString() : choisis.first()->text();
    }

    // The three commands that act on a selected style must be enabled or disabled together, so the
    // state of one stands for all three.
    bool CommandesActives()
    {
        const bool modifier = Controle<QPushButton>("CommandModifier")->isEnabled();
        EXPECT_EQ(Controle<QPushButton>("CommandDuppliquer")->isEnabled(), modifier);
        EXPECT_EQ(Controle<QPushButton>("CommandSupprimer")->isEnabled(), modifier);
        return modifier;
    }

    // Needs exactly one entry with this label, so a list holding it twice fails here. The click
    // goes to the viewport because item rectangles are given in its coordinates. Callers show the
    // window first.
    void Cliquer(const QString& libelle)
    {
        const QList<QListWidgetItem*> trouves = Liste()->findItems(libelle, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << libelle.toStdString();
        QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, Liste()->visualItemRect(trouves.first()).center());
    }

    // Searches by the common base class, since some commands are QPushButton and others, such as
    // CommandValider, are QToolButton.
    void Appuyer(const char* bouton) { QTest::mouseClick(m_fenetre.findChild<QAbstractButton*>(bouton), Qt::LeftButton); }

    QStringList Styles() { return m_base.Lignes("SELECT NumStyle, StyleLabel, IsLink FROM Style ORDER BY NumStyle"); }

    CollectionStyle m_collection;
    frmCollectionStyle m_fenetre;
};

// The rows SetUp leaves, one text per row with columns joined by a bar. IsLink is stored as -1 or
// 0 and reads back as True or False.
const QStringList kStylesInitiaux = {"1|Titre|False", "2|Titre copie|False", "3|Lien|True", "4|Corps|False"};

void renommerEtValider(frmStyle& editeur, const char* libelle)
{
    auto* saisie = editeur.findChild<QLineEdit*>("TextStyleLabel");
    // Selects the existing label so that the typed text replaces it instead of being added to it.
    saisie->selectAll();
    QTest::keyClicks(saisie, QString::fromUtf8(libelle));
    QTest::mouseClick(editeur.findChild<QToolButton*>("CommandValider"), Qt::LeftButton);
}

TEST_F(FrmCollectionStyleTest, ListsTheStylesOfTheKindAndPreselectsTheCurrentOne)
{
    struct Cas {
        int32_t numero;
        bool lien;
        const char* titre;
        QStringList libelles;
        const char* choisi;
    };
    const Cas cas[] = {
        {4, false, "Styles de texte", {"Titre", "Titre copie", "Corps"}, "Corps"},
        {3, true, "Styles de liens", {"Lien"}, "Lien"},
        {-1, false, "Styles de texte", {"Titre", "Titre copie", "Corps"}, ""},
        {3, false, "Styles de texte", {"Titre", "Titre copie", "Corps"}, ""}, // a link style among texts
    };
    for (const Cas& c : cas) {
        // A new collection for each case, because opening the same one again would add to its
        // entries. The window is reused, so Remplir must also clear the previous list.
        CollectionStyle collection;
        collection.Ouvrir(&m_base.Con(), c.numero, false, c.lien);
        m_fenetre.Remplir(collection);
        EXPECT_EQ(m_fenetre.windowTitle(), c.titre);
        EXPECT_EQ(Libelles(), c.libelles) << c.numero;
        EXPECT_EQ(Choisi(), c.choisi) << c.numero;
        // An empty expected label means nothing is selected, and then the commands must be
        // disabled.
        EXPECT_EQ(CommandesActives(), *c.choisi != 0) << c.numero;
    }
    EXPECT_EQ(Controle<QPushButton>("CommandNouveau")->text(), "&Ajouter");
    EXPECT_EQ(Controle<QPushButton>("CommandModifier")->text(), "&Modifier");
    EXPECT_EQ(Controle<QPushButton>("CommandDuppliquer")->text(), "&Copier");
    EXPECT_EQ(Controle<QPushButton>("CommandSupprimer")->text(), "&Supprimer");
}

TEST_F(FrmCollectionStyleTest, OpeningTwiceOnOneCollectionListsEveryStyleTwice)
{
    // Ouvrir adds to what the collection already holds, so two loads of three text styles give six
    // entries.
    Charger(-1);
    Charger(-1);
    m_fenetre.Remplir(m_collection);
    EXPECT_EQ(Libelles(), (QStringList{"Titre", "Titre copie", "Corps", "Titre", "Titre copie", "Corps"}));
}

TEST_F(FrmCollectionStyleTest, ClickingAnEntryAllowsTheCommands)
{
    Charger(-1);
    m_fenetre.Remplir(m_collection);
    m_fenetre.show();
    // Checked before the click, so that the enabled state seen afterwards can only come from it.
    ASSERT_FALSE(CommandesActives());
    Cliquer("Corps");
    EXPECT_EQ(Choisi(), "Corps");
    EXPECT_TRUE(CommandesActives());
}

TEST_F(FrmCollectionStyleTest, AjouterAddsTheStyleMadeInTheEditorAndSelectsIt)
{
    // Style 1 is a text style and the list shows links, so nothing is preselected and the
    // selection found at the end comes from the addition.
    Charger(1, true);
    m_fenetre.Remplir(m_collection);
    QuandFenetreModale<frmStyle>([](frmStyle& editeur) { renommerEtValider(editeur, "Lien bas de page"); });
    Appuyer("CommandNouveau");

    EXPECT_EQ(Libelles(), (QStringList{"Lien", "Lien bas de page"}));
    EXPECT_EQ(Choisi(), "Lien bas de page");
    EXPECT_TRUE(CommandesActives());
    // The new row gets number 5, one above the highest. Its IsLink is True although the test sets
    // nothing but the label in the editor.
    EXPECT_EQ(Styles(), kStylesInitiaux + QStringList{"5|Lien bas de page|True"});
    EXPECT_TRUE(m_messages.Messages.isEmpty());
}

TEST_F(FrmCollectionStyleTest, AjouterCancelledInTheEditorChangesNothing)
{
    Charger(4);
    m_fenetre.Remplir(m_collection);
    QuandFenetreModale<frmStyle>([](frmStyle& editeur) {
        QTest::mouseClick(editeur.findChild<QToolButton*>("CommandAnnuler"), Qt::LeftButton);
    });
    Appuyer("CommandNouveau");

    EXPECT_EQ(Libelles(), (QStringList{"Titre", "Titre copie", "Corps"}));
    EXPECT_EQ(Choisi(), "Corps");
    // The collection itself is checked as well as the list, since a cancelled style could linger
    // there unseen.
    EXPECT_EQ(m_collection.Count(), 3);
    EXPECT_EQ(Styles(), kStylesInitiaux);
}

TEST_F(FrmCollectionStyleTest, ModifierEditsTheSelectedStyleAndMakesItTheCurrentOne)
{
    Charger(1);
    m_fenetre.Remplir(m_collection);
    m_fenetre.show();
    Cliquer("Corps");
    QuandFenetreModale<frmStyle>([](frmStyle& editeur) {
        // The editor must open on the clicked entry, not on style 1, which was current when the
        // library was loaded.
        EXPECT_EQ(editeur.findChild<QLineEdit*>("TextStyleLabel")->text(), "Corps");
        renommerEtValider(editeur, "Texte courant");
    });
    Appuyer("CommandModifier");

    EXPECT_EQ(Libelles(), (QStringList{"Titre", "Titre copie", "Texte courant"}));
    EXPECT_EQ(Choisi(), "Texte courant");
    // Editing moved the current number from 1 to 4, the style that was edited.
    EXPECT_EQ(m_collection.numstyle, 4);
    EXPECT_EQ(Styles(), (QStringList{"1|Titre|False", "2|Titre copie|False", "3|Lien|True", "4|Texte courant|False"}));
}

TEST_F(FrmCollectionStyleTest, CopierListsACopyUnderAFreeLabel)
{
    Charger(4);
    m_fenetre.Remplir(m_collection);
    m_fenetre.show();
    // Clicks a style other than the current one, so the test can tell which of the two ends up
    // selected after the copy.
    Cliquer("Titre");
    Appuyer("CommandDuppliquer");

    // "Titre copie" belongs to style 2, so the suffix is added once more. The copy is listed last,
    // under number 5.
    EXPECT_EQ(Libelles(), (QStringList{"Titre", "Titre copie", "Corps", "Titre copie copie"}));
    EXPECT_EQ(Choisi(), "Corps") << "the current style stays selected";
    EXPECT_EQ(m_base.Lignes("SELECT NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
                            "IsLink, LinkFontColorStyle FROM Style WHERE NumStyle = 5"),
              QStringList{"5|Titre copie copie|Verdana|12|255|True|False|16711680"});
    EXPECT_TRUE(m_messages.Messages.isEmpty());
}

TEST_F(FrmCollectionStyleTest, SupprimerRefusesAStyleInUseWithAWarning)
{
    struct Cas {
        const char* usage;
        const char* sql;
    };
    // Each case puts style 4 in one column, with -1 in the other style column of Page, so every
    // place of use is tested alone.
    const Cas cas[] = {
        {"page title", "INSERT INTO Page (NumPage, StyleTitrePage, StyleLien) VALUES (1, 4, -1)"},
        {"page links", "INSERT INTO Page (NumPage, StyleTitrePage, StyleLien) VALUES (1, -1, 4)"},
        {"line title", "INSERT INTO Ligne (numpage, StyleTitre) VALUES (1, 4)"},
    };
    for (const Cas& c : cas) {
        // Removes the use left by the previous case, which would otherwise be enough to cause the
        // refusal.
        m_base.Con().Execute("DELETE FROM Page");
        m_base.Con().Execute("DELETE FROM Ligne");
        m_base.Con().Execute(QString::fromLatin1(c.sql));
        m_messages.Effacer();
        CollectionStyle collection;
        collection.Ouvrir(&m_base.Con(), 4, false, false);
        m_fenetre.Remplir(collection);
        // No click is needed first: style 4 is the current one, and Remplir has already selected
        // it.
        Appuyer("CommandSupprimer");

        // Stops the test unless there is exactly one message, because the lines below read entry
        // 0.
        ASSERT_EQ(m_messages.Messages.size(), 1) << c.usage;
        EXPECT_EQ(m_messages.Messages.at(0).texte, kMessageUtilise);
        EXPECT_EQ(m_messages.Messages.at(0).titre, "Suppression impossible");
        EXPECT_EQ(m_messages.Messages.at(0).icone, vbExclamation);
        EXPECT_EQ(Libelles(), (QStringList{"Titre", "Titre copie", "Corps"})) << c.usage;
        EXPECT_EQ(Styles(), kStylesInitiaux) << c.usage;
    }
}

TEST_F(FrmCollectionStyleTest, SupprimerDeletesAStyleNothingUses)
{
    // Other styles in use do not hold this one back.
    m_base.Con().Execute("INSERT INTO Page (NumPage, StyleTitrePage, StyleLien) VALUES (1, 1, 2)");
    // Together with the page above, styles 1, 2 and 3 are now in use and 4 is the one left free.
    m_base.Con().Execute("INSERT INTO Ligne (numpage, StyleTitre) VALUES (1, 3)");
    Charger(4);
    m_fenetre.Remplir(m_collection);
    Appuyer("CommandSupprimer");

    EXPECT_TRUE(m_messages.Messages.isEmpty());
    EXPECT_EQ(Libelles(), (QStringList{"Titre", "Titre copie"}));
    // The deleted style was the current one, so no entry is left to select and the commands go
    // back to disabled.
    EXPECT_EQ(Choisi(), "");
    EXPECT_FALSE(CommandesActives());
    EXPECT_EQ(Styles(), (QStringList{"1|Titre|False", "2|Titre copie|False", "3|Lien|True"}));
}

TEST_F(FrmCollectionStyleTest, TheNumberGivenBack)
{
    struct Cas {
        const char* quoi;
        int32_t courant;
        const char* clic; // entry clicked first, or nullptr
        // The action receives the fixture as a parameter, and the fixture's members are public for
        // that reason: a test class may not reach protected members through a reference to its
        // base.
        std::function<void(FrmCollectionStyleTest&)> fin;
        int16_t attendu;
    };
    // Confirming gives the selected style, or -1 when there is none. Cancelling and Escape give -1
    // even though style 2 was current, so the caller does not get the old number back. A double
    // click confirms at once, here with the first entry, style 1.
    const Cas cas[] = {
        {"Valider on the preselected style", 2, nullptr, [](auto& t) { t.Appuyer("CommandValider"); }, 2},
        {"Valider on a clicked style", 2, "Corps", [](auto& t) { t.Appuyer("CommandValider"); }, 4},
        {"Valider with nothing selected", -1, nullptr, [](auto& t) { t.Appuyer("CommandValider"); }, -1},
        {"Annuler after a click", 2, "Corps", [](auto& t) { t.Appuyer("CommandAnnuler"); }, -1},
        {"Escape", 2, nullptr, [](auto& t) { QTest::keyClick(&t.m_fenetre, Qt::Key_Escape); }, -1},
        {"double click", -1, nullptr,
         [](auto& t) {
             // As the system sends it: a click, then the double click.
             const QPoint titre = t.Liste()->visualItemRect(t.Liste()->item(0)).center();
             QTest::mouseClick(t.Liste()->viewport(), Qt::LeftButton, {}, titre);
             QTest::mouseDClick(t.Liste()->viewport(), Qt::LeftButton, {}, titre);
         },
         1},
    };
    for (const Cas& c : cas) {
        // numstyle carries the starting number in and the result out, so each case needs its own
        // collection.
        CollectionStyle collection;
        collection.Ouvrir(&m_base.Con(), c.courant, false, false);
        m_fenetre.Remplir(collection);
        m_fenetre.show();
        if (c.clic)
            Cliquer(QString::fromLatin1(c.clic));
        c.fin(*this);
        EXPECT_EQ(collection.numstyle, c.attendu) << c.quoi;
        // The window is hidden, not destroyed, which lets the next case fill it and show it again.
        EXPECT_TRUE(m_fenetre.isHidden()) << c.quoi;
    }
}

TEST_F(FrmCollectionStyleTest, CollectionOuvrirShowsTheLibraryAndReturnsTheChoice)
{
    QuandFenetreModale<frmCollectionStyle>([](frmCollectionStyle& fenetre) {
        EXPECT_EQ(fenetre.windowTitle(), "Styles de texte");
        auto* liste = fenetre.findChild<QListWidget*>("ListStyles");
        // Row 2 is the third text style, "Corps". The link style is not listed, so that row has
        // number 4, not 3.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(2)).center());
        QTest::mouseClick(fenetre.findChild<QToolButton*>("CommandValider"), Qt::LeftButton);
    });
    CollectionStyle choix;
    // With true as third argument Ouvrir shows the library itself and returns the number once it
    // closes; the other tests pass false and fill the window themselves.
    EXPECT_EQ(choix.Ouvrir(&m_base.Con(), 1, true, false), 4);

    QuandFenetreModale<frmCollectionStyle>([](frmCollectionStyle& fenetre) {
        QTest::mouseClick(fenetre.findChild<QToolButton*>("CommandAnnuler"), Qt::LeftButton);
    });
    CollectionStyle abandon;
    // Cancelling returns -1, not the 1 that was passed in as the current style.
    EXPECT_EQ(abandon.Ouvrir(&m_base.Con(), 1, true, false), -1);
}

} // namespace
