// The page properties panel of the main window on a real new project: what the load shows and
// that it writes nothing, what each handler stores in the Page row, the generation flag, the
// saved flag and the tree, the deferred label, the link style, and the read-only panel.
#include "studio/ui/principal/PanneauPage.h"

#include "platform/files/Settings.h"
#include "tests/studio/ui/principal/PanneauxDeTest.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {

// The pages of "Accueil", which all show its page menu: a change of what the menu shows of one of
// them marks them all for the next generation.
const QStringList PagesAccueil{"0", "2", "3", "4"};

class PanneauPageTest : public FenetrePanneauxTest
{
protected:
    PanneauPage& p() { return f.PanneauProprietesPage(); }
    QString page(int numero, const QString& colonnes)
    {
        return lignes(QStringLiteral("select %1 from Page where NumPage = ?").arg(colonnes), {numero}).value(0);
    }
    static QStringList elements(const QComboBox* liste)
    {
        QStringList textes;
        for (int i = 0; i < liste->count(); ++i)
            textes << liste->itemText(i);
        return textes;
    }
    void taper(QLineEdit* boite, const QString& texte)
    {
        boite->setFocus();
        boite->selectAll();
        QTest::keyClicks(boite, texte);
    }
};

TEST_F(PanneauPageTest, TheLoadShowsThePageAndStoresNothing)
{
    f.con->Execute(QStringLiteral("update Page set TitrePage = 'Titre trois', PageWidth = 300, PageHeight = 200 "
                                  "where NumPage = 3"));
    f.InfosProjet.AdresseSite = QStringLiteral("http://exemple.fr/");
    const QStringList avant = tout();
    choisir(QStringLiteral("pa3"));

    EXPECT_EQ(p().NomPage->text(), QStringLiteral("Page 2"));
    EXPECT_TRUE(p().NomPage->isEnabled());
    EXPECT_EQ(p().LibellepageText->text(), QStringLiteral("Page 2"));
    // Pages 0, 2, 3 and 4 have places in the category: the list offers 2 to 4, page 3 at 3.
    EXPECT_EQ(elements(p().ComboPositionPage), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(p().ComboPositionPage->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(p().ComboPositionPage->isEnabled());
    EXPECT_EQ(p().AdresseSite->text(), QStringLiteral("http://exemple.fr/pages/3.html"));
    EXPECT_EQ(p().TextStyleLien->text(), QStringLiteral("(Aucun)"));
    EXPECT_EQ(p().TextCouleurFond->text(), QStringLiteral("#FFFFFF"));
    EXPECT_TRUE(p().CheckVisibleMenu->isChecked());
    EXPECT_FALSE(p().CheckgereAcces->isEnabled());
    EXPECT_FALSE(p().CheckPopup->isChecked());
    EXPECT_TRUE(p().CheckPopup->isEnabled());
    EXPECT_FALSE(p().FrameTaille->isEnabled());
    EXPECT_EQ(p().TextLargeur->text(), QStringLiteral("300"));
    for (const auto& ligne : p().Images) {
        EXPECT_FALSE(ligne.Check->isChecked());
        EXPECT_EQ(ligne.Texte->text(), QStringLiteral("Pas d'image"));
        EXPECT_FALSE(ligne.Recherche->isEnabled());
        EXPECT_FALSE(ligne.Retouche->isEnabled());
    }
    EXPECT_FALSE(f.TimerPage.isActive());
    EXPECT_EQ(tout(), avant);
    EXPECT_TRUE(f.sauve);

    // The title the panel does not show stays through a later save.
    p().CheckPopup->click();
    EXPECT_EQ(page(3, QStringLiteral("TitrePage, PagePopup, PageWidth")), QStringLiteral("Titre trois|True|300"));

    // A category's home page without label: its name without "$", name and places locked; the
    // load stores no label even a second later. (The popup above changed the category's menu,
    // which marked its pages: the load starts from a generated state.)
    remettre();
    choisir(QStringLiteral("pa0$"));
    EXPECT_EQ(p().NomPage->text(), QStringLiteral("Accueil"));
    EXPECT_FALSE(p().NomPage->isEnabled());
    EXPECT_FALSE(p().ComboPositionPage->isEnabled());
    EXPECT_EQ(p().LibellepageText->text(), QStringLiteral("Accueil"));
    EXPECT_FALSE(f.TimerPage.isActive());
    // Page 0 opens no popup.
    EXPECT_FALSE(p().CheckPopup->isEnabled());
    EXPECT_FALSE(p().CheckPopup->isChecked());
    EXPECT_EQ(page(0, QStringLiteral("LibellePage, ModifPage")), QStringLiteral("|False"));
}

// What the user sees: the panel is made when a page is first clicked in the shown window, its
// controls show inside the frame, and a rename typed there reaches the database and the tree.
TEST_F(PanneauPageTest, TheShownWindowShowsTheControlsAndARenameReachesTheTree)
{
    // As the end of a project's opening shows it.
    f.resize(1024, 768);
    f.show();
    for (QWidget* partie : std::initializer_list<QWidget*>{f.framebouton, f.TreeGeneral, f.Frameprinc})
        partie->show();
    f.Form_Resize();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    choisir(QStringLiteral("pa3"));
    ASSERT_TRUE(f.Framepage->isVisible());
    const QRect cadre(f.Framepage->mapTo(&f, QPoint()), f.Framepage->size());
    QList<QWidget*> controles{p().NomPage, p().LibellepageText, p().AdresseSite, p().CmdCopy,
                              p().TextStyleLien, p().CommandStyleLien, p().CouleurPageUse, p().TextCouleurFond,
                              p().CommandPaletteFond, p().ComboPositionPage, p().CheckVisibleMenu, p().Modele,
                              p().CheckgereAcces, p().CheckPopup, p().FrameTaille, p().TextLargeur,
                              p().TextHauteur, p().ImageFondRepeat};
    for (const auto& ligne : p().Images)
        controles << ligne.Check << ligne.Texte << ligne.Recherche << ligne.Retouche;
    for (QLabel* etiquette : f.Framepage->findChildren<QLabel*>())
        controles << etiquette;
    for (QWidget* c : controles) {
        SCOPED_TRACE(c->objectName().isEmpty() ? c->property("text").toString().toStdString()
                                               : c->objectName().toStdString());
        EXPECT_TRUE(c->isVisible());
        EXPECT_FALSE(c->geometry().isEmpty());
        EXPECT_TRUE(cadre.contains(QRect(c->mapTo(&f, QPoint()), c->size())));
        // Captions and boxes show their whole text.
        if (qobject_cast<QLabel*>(c) || qobject_cast<QCheckBox*>(c)) {
            EXPECT_LE(c->sizeHint().width(), c->width());
        }
        if (auto* bouton = qobject_cast<QPushButton*>(c)) {
            EXPECT_LE(bouton->fontMetrics().horizontalAdvance(QString(bouton->text()).remove(QLatin1Char('&'))) + 8,
                      bouton->width());
        }
    }
    EXPECT_TRUE(f.Framepage->findChildren<QLabel*>().size() >= 4);

    remettre();
    taper(p().NomPage, QStringLiteral("Horaires"));
    EXPECT_EQ(page(3, QStringLiteral("NomPage")), QStringLiteral("Horaires"));
    EXPECT_EQ(texteNoeud(QStringLiteral("pa3")), QStringLiteral("Horaires"));
    taper(p().LibellepageText, QStringLiteral("Nos horaires"));
    // The title goes into the page on the panel's timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.TimerPage.isActive(); }, 60000));
    EXPECT_EQ(page(3, QStringLiteral("LibellePage")), QStringLiteral("Nos horaires"));
    EXPECT_FALSE(f.sauve);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PanneauPageTest, AddressesFollowTheModeAndTheIntroPageHasNoMenuNorLinks)
{
    const struct {
        const char* site;
        const char* mode;
        bool intro;
        const char* adresse;
    } cas[] = {
        {"http://a.fr/", "Statique", false, "http://a.fr/pages/3.html"},
        {"http://a.fr", "Statique", false, "http://a.fr/pages/3.html"},
        {"", "Statique", false, "Adresse du site/pages/3.html"},
        {"http://a.fr", "Dynamique", false, "http://a.fr/pages/3.php"},
        {"http://a.fr", "Statique_ssl", false, "http://a.fr/pages/3.html"},
        {"http://a.fr/", "Statique", true, "http://a.fr/index.html"},
        {"", "Dynamique", true, "Adresse du site/index.php"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.adresse);
        Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QString::fromLatin1(c.mode));
        f.InfosProjet.AdresseSite = QString::fromLatin1(c.site);
        choisir(QStringLiteral("pa3"));
        if (c.intro) {
            f.Page()->TypePage = QStringLiteral("Introduction");
            f.Page()->imgprec = QStringLiteral("imgprec_3.gif");
            f.ChargerProprietesPage();
            EXPECT_FALSE(p().CheckVisibleMenu->isChecked());
            EXPECT_FALSE(p().CheckVisibleMenu->isEnabled());
            EXPECT_FALSE(p().Modele->isEnabled());
            EXPECT_FALSE(p().CheckPopup->isEnabled());
            const auto& precedent = p().Images[ImagesPage::Precedente];
            EXPECT_FALSE(precedent.Check->isChecked());
            EXPECT_FALSE(precedent.Check->isEnabled());
            EXPECT_EQ(precedent.Texte->text(), QStringLiteral("Pas d'image"));
            EXPECT_TRUE(p().Images[ImagesPage::Fond].Check->isEnabled());
        }
        EXPECT_EQ(p().AdresseSite->text(), QString::fromLatin1(c.adresse));
        EXPECT_EQ(f.OptionsGener, QString::fromLatin1(c.mode));
    }
    p().CmdCopy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Adresse du site/index.php"));
}

TEST_F(PanneauPageTest, TheLinkStyleShowsInItsFontAndALightOneOnBlack)
{
    f.con->Execute(QStringLiteral(
        "insert into Style (NumStyle, StyleLabel, StyleName, FontNameStyle, FontSizeStyle, FontColorStyle, "
        "FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) values "
        "(50, 'Gris clair', 'Gris_clair', 'Courier', 10, 9868950, True, False, True, True), "
        "(51, 'Plus clair', 'Plus_clair', 'Arial', 10, 9934743, False, True, False, True)"));
    const struct {
        int32_t style;
        const char* texte;
        QColor fond;
    } cas[] = {{50, "Gris clair", Qt::white}, {51, "Plus clair", Qt::black}, {-1, "(Aucun)", Qt::white}};
    choisir(QStringLiteral("pa3"));
    remettre();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        bibliotheque.Choix = c.style;
        p().CommandStyleLien->click();
        EXPECT_TRUE(bibliotheque.Liens);
        EXPECT_EQ(p().TextStyleLien->text(), QString::fromUtf8(c.texte));
        EXPECT_EQ(p().TextStyleLien->palette().color(QPalette::Base), c.fond);
        // Stored at once, the page flagged.
        EXPECT_EQ(page(3, QStringLiteral("StyleLien")), QString::number(c.style));
        EXPECT_EQ(modifiees(), QStringList{"3"});
        EXPECT_FALSE(f.sauve);
    }
    bibliotheque.Choix = 50;
    p().CommandStyleLien->click();
    EXPECT_EQ(p().TextStyleLien->font().family(), QStringLiteral("Courier"));
    EXPECT_TRUE(p().TextStyleLien->font().bold());
    EXPECT_TRUE(p().TextStyleLien->font().underline());
    EXPECT_EQ(p().TextStyleLien->palette().color(QPalette::Text), QColor(0x96, 0x96, 0x96));
}

TEST_F(PanneauPageTest, EachFieldIsStoredAtOnceAndFlagsThePageItShows)
{
    f.con->Execute(QStringLiteral("update Categorie set ControleAccesCategorie = True where LibelleCategorie = 'Accueil'"));
    f.con->Execute(QStringLiteral("update Page set AccesPage = 0, CouleurPageUse = False where NumPage = 3"));
    f.charge_tree();
    struct Cas {
        const char* nom;
        std::function<void()> action;
        const char* colonnes;
        const char* attendu;
        // What the category's menu shows of the page changed: every page of the category shows
        // that menu.
        bool menu = false;
    };
    const Cas cas[] = {
        {"model", [&] { p().Modele->click(); }, "ModelePage", "True"},
        {"access", [&] { p().CheckgereAcces->click(); }, "AccesPage", "1"},
        {"popup", [&] { p().CheckPopup->click(); }, "PagePopup, PageWidth, PageHeight", "True|50|50", true},
        {"width", [&] { taper(p().TextLargeur, QStringLiteral("640")); }, "PageWidth", "640"},
        {"height letters", [&] { taper(p().TextHauteur, QStringLiteral("x")); }, "PageHeight", "50"},
        {"colour used, none chosen", [&] { p().CouleurPageUse->click(); }, "CouleurPageUse, CouleurFondPage",
         "False|-1"},
        {"colour chosen", [&] {
             messages.Couleurs << 0x123456;
             p().CouleurPageUse->click();
         }, "CouleurPageUse, CouleurFondPage", "True|1193046"},
        {"palette, none chosen", [&] { p().CommandPaletteFond->click(); }, "CouleurPageUse, CouleurFondPage",
         "False|-1"},
        {"colour unused", [&] { p().CouleurPageUse->click(); }, "CouleurPageUse, CouleurFondPage", "False|16777215"},
        {"name", [&] { taper(p().NomPage, QStringLiteral("Contact")); }, "NomPage", "Contact"},
    };
    choisir(QStringLiteral("pa3"));
    ASSERT_TRUE(p().CheckgereAcces->isEnabled());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        remettre();
        c.action();
        EXPECT_EQ(page(3, QString::fromLatin1(c.colonnes)), QString::fromLatin1(c.attendu));
        EXPECT_EQ(modifiees(), c.menu ? PagesAccueil : QStringList{"3"});
        EXPECT_FALSE(f.sauve);
    }
    EXPECT_EQ(p().TextHauteur->text(), QStringLiteral("0"));
    // The colour box ticked with no colour chosen went back unticked; unticked it shows white.
    EXPECT_FALSE(p().CouleurPageUse->isChecked());
    EXPECT_FALSE(p().CommandPaletteFond->isEnabled());
    EXPECT_EQ(p().TextCouleurFond->text(), QStringLiteral("#FFFFFF"));
    // The name: the node shows it and its category gets one star.
    EXPECT_EQ(texteNoeud(QStringLiteral("pa3")), QStringLiteral("Contact"));
    EXPECT_EQ(texteNoeud(QStringLiteral("tyAccueil")), QStringLiteral("Accueil *"));
    taper(p().NomPage, QStringLiteral("Contacts"));
    EXPECT_EQ(texteNoeud(QStringLiteral("tyAccueil")), QStringLiteral("Accueil *"));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

// A home page without label lends its name to the menu without the "$" of a home page: the
// next save of any field stores "Accueil", and the tree's node reads as before.
TEST_F(PanneauPageTest, AHomePageWithoutLabelStoresItsNameWithoutTheDollar)
{
    ASSERT_EQ(page(0, QStringLiteral("NomPage, LibellePage")), QStringLiteral("$Accueil|"));
    choisir(QStringLiteral("pa0$"));
    remettre();
    p().Modele->click();
    EXPECT_EQ(page(0, QStringLiteral("LibellePage, ModelePage")), QStringLiteral("Accueil|True"));
    EXPECT_EQ(p().LibellepageText->text(), QStringLiteral("Accueil"));
    EXPECT_EQ(texteNoeud(QStringLiteral("pa0$")), QStringLiteral("Accueil (Page d'accueil) *"));
    // Shown again, the label box holds the stored label and leaves it as it is.
    choisir(QStringLiteral("pa3"));
    choisir(QStringLiteral("pa0$"));
    EXPECT_EQ(p().LibellepageText->text(), QStringLiteral("Accueil"));
    EXPECT_EQ(page(0, QStringLiteral("LibellePage")), QStringLiteral("Accueil"));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PanneauPageTest, PositionAndMenuRebuildTheTreeOnThePage)
{
    choisir(QStringLiteral("pa4"));
    remettre();
    p().ComboPositionPage->setCurrentIndex(0); // place 2
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, PositionPage from Page where TypePage = 'Accueil' "
                                    "order by PositionPage")),
              (QStringList{"0|1", "4|2", "2|3", "3|4"}));
    EXPECT_EQ(modifiees(), PagesAccueil);
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa4"));
    EXPECT_EQ(p().ComboPositionPage->currentText(), QStringLiteral("2"));

    remettre();
    p().CheckVisibleMenu->click();
    EXPECT_EQ(lignes(QStringLiteral("select VisibleMenuPage from Page where NumPage = 4")), QStringList{"True"});
    EXPECT_EQ(modifiees(), PagesAccueil);
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa4"));
    EXPECT_EQ(f.NodeSel->text(0), QStringLiteral("Page 3 *"));
    EXPECT_TRUE(p().CheckVisibleMenu->isChecked());
    EXPECT_GE(panneaux.Apercus, 1);
}

TEST_F(PanneauPageTest, TheLabelWaitsASecondAndAWaitingOneIsStoredBeforeAnythingElse)
{
    choisir(QStringLiteral("pa3"));
    remettre();
    taper(p().LibellepageText, QStringLiteral("Nous joindre"));
    EXPECT_TRUE(f.TimerPage.isActive());
    EXPECT_EQ(page(3, QStringLiteral("LibellePage")), QStringLiteral("Page 2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.TimerPage.isActive(); }, 60000));
    EXPECT_EQ(page(3, QStringLiteral("LibellePage")), QStringLiteral("Nous joindre"));
    EXPECT_EQ(modifiees(), PagesAccueil);
    EXPECT_FALSE(f.sauve);

    // Typed just before another page opens: stored on its own page first.
    remettre();
    taper(p().LibellepageText, QStringLiteral("Ecrire"));
    choisir(QStringLiteral("pa2"));
    EXPECT_FALSE(f.TimerPage.isActive());
    EXPECT_EQ(page(3, QStringLiteral("LibellePage")), QStringLiteral("Ecrire"));
    EXPECT_EQ(page(2, QStringLiteral("LibellePage")), QStringLiteral("Page 1"));
    EXPECT_EQ(p().LibellepageText->text(), QStringLiteral("Page 1"));

    // The typed cell width waits on its own timer: it runs once, at once, too.
    int largeurs = 0;
    QObject::connect(&f.TimerPourcent, &QTimer::timeout, &f, [&] { ++largeurs; });
    f.TimerPourcent.start();
    choisir(QStringLiteral("pa3"));
    EXPECT_EQ(largeurs, 1);
    EXPECT_FALSE(f.TimerPourcent.isActive());
    f.ExecuterEditionsEnAttente();
    EXPECT_EQ(largeurs, 1);
}

// A page renamed, its label still waiting, then a right click on its category and the menu's
// "Ajouter une page" at once: the label is stored on its own page first, and the new page goes
// into that category, whose node shows the star of the rename.
TEST_F(PanneauPageTest, ARenamedPagesCategoryTakesANewPageFromItsMenuAtOnce)
{
    f.MontrerMenuArbre = [](QMenu*, const QPoint&) {};
    f.con->Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                  "SystemCategorie) values (5, 'Nos pains', 2, False)"));
    f.charge_tree();
    const QString cle = QStringLiteral("tyNos pains");
    const auto menu = [&] {
        QTreeWidgetItem* categorie = f.NoeudParCle(cle);
        ASSERT_NE(categorie, nullptr);
        f.TreeGeneral->scrollToItem(categorie);
        f.TreeGeneral_MouseDown(Qt::RightButton, f.TreeGeneral->visualItemRect(categorie).center());
        QAction* ajouter = f.MenuArbre.value(QStringLiteral("ajouter_page"));
        ASSERT_TRUE(ajouter->isEnabled());
        ajouter->trigger();
    };
    const QString pages = QStringLiteral("select NumPage from Page where TypePage = 'Nos pains' order by NumPage");
    menu();
    ASSERT_EQ(lignes(pages).size(), 1);
    const int renommee = lignes(pages).value(0).toInt();
    ASSERT_EQ(cleSel(), QStringLiteral("pa%1").arg(renommee));

    remettre();
    taper(p().NomPage, QStringLiteral("Baguette"));
    taper(p().LibellepageText, QStringLiteral("Nos baguettes"));
    ASSERT_TRUE(f.TimerPage.isActive());
    EXPECT_EQ(texteNoeud(cle), QStringLiteral("Nos pains *"));
    menu();
    EXPECT_FALSE(f.TimerPage.isActive());
    EXPECT_EQ(page(renommee, QStringLiteral("NomPage, LibellePage")), QStringLiteral("Baguette|Nos baguettes"));
    EXPECT_EQ(lignes(pages).size(), 2);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where TypePage not in "
                                    "(select LibelleCategorie from Categorie) and TypePage <> 'Autres pages'")),
              QStringList{"0"});
    EXPECT_EQ(cleSel(), QStringLiteral("pa") + lignes(pages).value(1));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PanneauPageTest, AUserOutsideTheCategoryOnlySeesThePage)
{
    utilisateur = OrvaneUser{};
    choisir(QStringLiteral("pa3"));
    EXPECT_FALSE(p().Modifiable());
    EXPECT_FALSE(f.Framepage1->isEnabled());
    EXPECT_FALSE(f.Framepage2->isEnabled());
    EXPECT_EQ(p().NomPage->text(), QStringLiteral("Page 2"));
    const QStringList avant = tout();
    // Whatever reaches the handlers stores nothing.
    p().NomPage->setText(QStringLiteral("Piratée"));
    p().Modele->setChecked(true);
    p().CheckPopup->setChecked(true);
    p().CommandPaletteFond_Click();
    p().CommandStyleLien_Click();
    p().CheckImage_Click(ImagesPage::Fond);
    p().LibellepageText->setText(QStringLiteral("Piratée"));
    f.ExecuterEditionsEnAttente();
    EXPECT_EQ(tout(), avant);
    EXPECT_TRUE(f.sauve);
    EXPECT_TRUE(messages.Demandes.isEmpty());
    EXPECT_EQ(bibliotheque.Appels, 0);

    // Allowed again: the panel opens up.
    utilisateur.ConnectionUser = f.con.get();
    utilisateur.TouteCateg();
    choisir(QStringLiteral("pa2"));
    EXPECT_TRUE(p().Modifiable());
    EXPECT_TRUE(f.Framepage1->isEnabled());
}

} // namespace
