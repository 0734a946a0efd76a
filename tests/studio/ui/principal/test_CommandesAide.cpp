// The about box, the image-library folder command over real settings and folders, and the
// caption files of small windows.
#include "studio/ui/principal/CommandesAide.h"
#include "studio/ui/principal/frmApropos.h"

#include "cells/ui/frmRepertoire.h"
#include "platform/files/Settings.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/ui/principal/ChargerFormulaires.h"
#include "studio/ui/site/frmCategorie.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/Fichiers.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/VariableDeTest.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Reads the box twice, without settings and then with them.
TEST(frmApropos, ShowsTheVersionAndTheAddressesFromTheSettings)
{
    // Stands in before the first box is made, so the settings read and saved here belong to the
    // test.
    DossierDeTest config(DossierDeTest::Config);
    {
        // The block destroys this box before the settings are saved, so the one shown later is
        // another object that reads them afresh.
        frmApropos boite;
        EXPECT_EQ(boite.windowTitle(), QStringLiteral("À propos d'Orvane Studio"));
        EXPECT_EQ(boite.LabelOv->text(), QStringLiteral("Orvane Studio 3.5"));
        // Without a setting the label keeps its heading and nothing follows it.
        EXPECT_EQ(boite.LabelSite->text(), QStringLiteral("Site Web : "));
        EXPECT_EQ(boite.LabelEmail->text(), QStringLiteral("E-mail : "));
    }
    // Saved before Afficher is called, since the labels are expected to be filled as soon as it
    // returns.
    Settings::SaveSetting(QStringLiteral("Produit"), QStringLiteral("SiteWeb"), QStringLiteral("https://studio.example"));
    Settings::SaveSetting(QStringLiteral("Produit"), QStringLiteral("Email"), QStringLiteral("contact@studio.example"));
    frmApropos* boite = frmApropos::Afficher();
    EXPECT_TRUE(boite->isVisible());
    EXPECT_FALSE(boite->isModal());
    EXPECT_EQ(boite->LabelSite->text(), QStringLiteral("Site Web : https://studio.example"));
    EXPECT_EQ(boite->LabelEmail->text(), QStringLiteral("E-mail : contact@studio.example"));
    EXPECT_EQ(frmApropos::Afficher(), boite); // asked again: the same box
    QTest::mouseClick(boite->cmd_OK, Qt::LeftButton);
    EXPECT_FALSE(boite->isVisible());
}

namespace {

// Sets HOME to a temporary folder holding Images, so the folder where the chooser starts without a
// stored value is known.
class ImageLibrary : public ::testing::Test
{
protected:
    // mkpath makes both levels, Images and Fonds, in one call.
    ImageLibrary() : m_home("HOME", m_racine.path()) { QDir(m_racine.path()).mkpath(QStringLiteral("Images/Fonds")); }

    // The default tells a value that was never stored from one stored empty.
    QString repbiblio() { return Settings::GetRegistre(QStringLiteral("repbiblio"), QStringLiteral("<absent>")); }

    // Runs the command; the chooser answers with `action` and tells where it started.
    QString lancer(std::function<void(frmRepertoire&)> action)
    {
        QString depart;
        // Set up before the command, because the chooser must be answered while biblio_Click is
        // still running. The local depart is captured by reference and is filled by the time the
        // command returns.
        QuandFenetreModale<frmRepertoire>([&, action](frmRepertoire& f) {
            // Read before the action, which may move the chooser to another folder.
            depart = f.Dossier();
            action(f);
        });
        CommandesAide::biblio_Click();
        return depart;
    }

    DossierDeTest m_config{DossierDeTest::Config};
    // Must stay declared before m_home: members are built in declaration order, and m_home takes
    // this folder's path.
    QTemporaryDir m_racine;
    VariableDeTest m_home;
};

} // namespace

// Four runs in a row, each starting from the value the one before it left, except the last, which
// stores its own.
TEST_F(ImageLibrary, StoresTheChosenFolderWithASeparatorAndKeepsItWhenCancelled)
{
    const QString images = QDir(m_racine.path()).filePath(QStringLiteral("Images"));
    // No value yet: the chooser starts at home.
    EXPECT_EQ(lancer([&](frmRepertoire& f) {
                  f.AllerA(images);
                  QTest::mouseClick(f.CommandValider, Qt::LeftButton);
              }),
              m_racine.path());
    // The chooser was sent to the path without a final slash; the command added it.
    EXPECT_EQ(repbiblio(), images + "/");

    // The stored folder is where it starts; cancelling keeps it.
    EXPECT_EQ(lancer([&](frmRepertoire& f) { QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton); }), images);
    EXPECT_EQ(repbiblio(), images + "/");

    // A root already ends with its separator.
    lancer([&](frmRepertoire& f) {
        // Adding a separator blindly would store "//" here.
        f.AllerA(QStringLiteral("/"));
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
    });
    EXPECT_EQ(repbiblio(), QStringLiteral("/"));

    // A stored folder that is gone: the chooser starts at home.
    Settings::SaveRegistre(QStringLiteral("repbiblio"), images + "/Disparu/");
    // Disparu was never created under Images, so the stored path leads nowhere and HOME is used.
    EXPECT_EQ(lancer([&](frmRepertoire& f) { QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton); }), m_racine.path());
    // Cancelling does not clean up the stale value either.
    EXPECT_EQ(repbiblio(), images + "/Disparu/");
}

// Builds three small windows with one case of each line form, compares the two texts in full, then
// checks the files written from them.
TEST(CaptionFiles, EveryLineFormOnSmallWindows)
{
    QWidget principale;
    // Under this name the window gets a form line without a number and its title is left out of
    // the texts, so the first number goes to the label Titre.
    principale.setObjectName(QStringLiteral("frmPrincipal"));
    principale.setWindowTitle(QStringLiteral("Orvane Studio"));
    auto* titre = new QLabel(QStringLiteral("Bienvenue"), &principale);
    titre->setObjectName(QStringLiteral("Titre"));

    QWidget essai;
    essai.setObjectName(QStringLiteral("frmEssai"));
    // The ampersand marks a shortcut and is dropped from the text: entry 2 reads "Essai fenêtre".
    essai.setWindowTitle(QStringLiteral("Essai &fenêtre"));
    auto* label1 = new QLabel(QStringLiteral("&Nom"), &essai);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setToolTip(QStringLiteral("Le nom"));
    // Gives a single line, the tool tip's, where Label1 gives two: 3 for its caption and 4 for its
    // tip.
    auto* label2 = new QLabel(&essai); // a tool tip, no caption
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setToolTip(QStringLiteral("Bulle seule"));
    // With neither text nor tip it takes no number and appears in neither file.
    auto* dessin = new QLabel(&essai); // a picture without a tool tip
    dessin->setObjectName(QStringLiteral("Image1"));
    QPixmap pixels(4, 4);
    pixels.fill(Qt::red);
    dessin->setPixmap(pixels);
    auto* image = new QToolButton(&essai);
    image->setObjectName(QStringLiteral("Picture1"));
    // The index property becomes the third field, as in "Picture1;2;". Controls without one leave
    // that field empty.
    image->setProperty("index", 2);
    image->setToolTip(QStringLiteral("Image"));
    auto* cadre = new QGroupBox(QStringLiteral("Cadre"), &essai);
    cadre->setObjectName(QStringLiteral("Frame1"));
    cadre->setToolTip(QStringLiteral("Bulle cadre"));
    // A child of the frame, not of the window: nested controls are listed too, after the frame's
    // own lines.
    auto* palette = new QPushButton(QStringLiteral("&Palette"), cadre);
    palette->setObjectName(QStringLiteral("Command1"));
    palette->setProperty("index", 0);
    auto* bouton = new QPushButton(cadre);
    bouton->setObjectName(QStringLiteral("Command2"));
    bouton->setToolTip(QStringLiteral("Bouton"));
    auto* onglets = new QTabWidget(&essai);
    onglets->setObjectName(QStringLiteral("TabFonction"));
    // Made without a parent; addTab hands it to the tab widget, which then deletes it.
    auto* page = new QWidget;
    auto* dansPage = new QLabel(QStringLiteral("Dans l'onglet"), page);
    dansPage->setObjectName(QStringLiteral("Label3"));
    onglets->addTab(page, QStringLiteral("&Site"));
    onglets->setTabToolTip(0, QStringLiteral("Le site"));
    // A tab without a tool tip gives one line. Tabs carry their position as index, 0 and 1 here,
    // and the label inside the first page follows both.
    onglets->addTab(new QWidget, QStringLiteral("Pages"));
    // These kinds are skipped whatever text or tool tip they carry.
    new QLineEdit(QStringLiteral("pas listé"), &essai);
    new QRadioButton(QStringLiteral("pas listé"), &essai);
    auto* liste = new QTreeWidget(&essai);
    liste->setToolTip(QStringLiteral("pas listé"));

    // A window with no caption still takes a number, 15 here, with nothing after the semicolon in
    // the texts.
    QWidget vide;
    vide.setObjectName(QStringLiteral("frmVide"));

    const CommandesAide::FichiersLibelles f = CommandesAide::Libelles({&principale, &essai, &vide});
    // The last field is the key into the other text, and numbering runs on from window to window.
    // The spaces before some numbers and the doubled semicolon of the PictureBox line are part of
    // the expected format.
    EXPECT_EQ(f.places, QStringLiteral("form;frmPrincipal;;\r\n"
                                       "\tlabel;Titre;;1\r\n"
                                       "form;frmEssai;2;\r\n"
                                       "\tlabel;Label1;;3\r\n"
                                       "\t->label ToolTipText;Label1;;4\r\n"
                                       "\t->label ToolTipText;Label2;;5\r\n"
                                       "\tPictureBox ToolTipText;Picture1;2;; 6\r\n"
                                       "\tframe;Frame1;;7\r\n"
                                       "\t->frame ToolTipText;Frame1;; 8\r\n"
                                       "\tCommandButton;Command1;0;9\r\n"
                                       "\t->CommandButton ToolTipText;Command2;; 10\r\n"
                                       "\tTabStrip;TabFonction;0;11\r\n"
                                       "\t->TabStrip ToolTipText;TabFonction;0; 12\r\n"
                                       "\tTabStrip;TabFonction;1;13\r\n"
                                       "\tlabel;Label3;;14\r\n"
                                       "form;frmVide;15;\r\n"));
    EXPECT_EQ(f.textes, QStringLiteral("1;Bienvenue\r\n"
                                       "2;Essai fenêtre\r\n"
                                       "3;Nom\r\n"
                                       "4;Le nom\r\n"
                                       "5;Bulle seule\r\n"
                                       "6;Image\r\n"
                                       "7;Cadre\r\n"
                                       "8;Bulle cadre\r\n"
                                       "9;Palette\r\n"
                                       "10;Bouton\r\n"
                                       "11;Site\r\n"
                                       "12;Le site\r\n"
                                       "13;Pages\r\n"
                                       "14;Dans l'onglet\r\n"
                                       "15;\r\n"));

    // Written to lang/ of the user's data folder, each with one more line break.
    QTemporaryDir donnees;
    // Qt takes the user's data folder from this variable on Linux, so the files land in the
    // temporary folder.
    VariableDeTest xdg("XDG_DATA_HOME", donnees.path());
    DossierDeTest programme(DossierDeTest::Programme);
    CommandesAide::indexnom_Click({&principale, &essai, &vide});
    const QString lang = QDir(donnees.path()).filePath(QStringLiteral("Orvane Studio/lang"));
    EXPECT_EQ(OctetsDe(lang + "/ov.txt"), (f.textes + "\r\n").toUtf8());
    EXPECT_EQ(OctetsDe(lang + "/ov_equi.txt"), (f.places + "\r\n").toUtf8());
    // The program's own folder must stay untouched; only the user's data folder is written.
    EXPECT_TRUE(QDir(programme.path()).isEmpty());
    // A second run replaces them.
    CommandesAide::indexnom_Click({&vide});
    // Numbering starts again at 1 on each run: frmVide, 15 above, is now 1. Being first in the
    // list does not cost it its number, as the name frmPrincipal does.
    EXPECT_EQ(OctetsDe(lang + "/ov.txt"), QByteArray("1;\r\n\r\n"));
    EXPECT_EQ(OctetsDe(lang + "/ov_equi.txt"), QByteArray("form;frmVide;1;\r\n\r\n"));
}

// The command of the main window: every declared window loaded and listed under its name, the
// main window first and then in the order the windows were loaded; a pop-up menu is no window.
TEST(CaptionFiles, TheProgramsWindowsInTheirOrder)
{
    QTemporaryDir donnees;
    VariableDeTest xdg("XDG_DATA_HOME", donnees.path());
    DossierDeTest programme(DossierDeTest::Programme);
    QWidget principale;
    principale.setObjectName(QStringLiteral("frmPrincipal"));
    QMenu menu;
    // It has no parent, so Qt counts it among the top-level widgets, yet its name must not turn up
    // in the list.
    menu.setObjectName(QStringLiteral("MenuArbre"));
    menu.addAction(QStringLiteral("Ajouter une page"));
    // Loaded before the command: it comes first, after any window the program keeps once loaded
    // (the gallery, when an earlier test opened it).
    frmCategorie proprietes;
    QStringList attendues{QStringLiteral("frmPrincipal")};
    // Taken before the command runs, to record which windows exist already and in what order.
    for (const QWidget* fenetre : RegistreFenetres::Fenetres())
        attendues << fenetre->objectName();
    // Makes sure the local window is registered, and once, before the expected order is built on
    // it.
    ASSERT_EQ(attendues.count(QStringLiteral("frmCategorie")), 1);

    CommandesAide::indexnom_Click(principale);

    // Windows not loaded yet follow in the order of NomsFormulaires, leaving out names that are
    // not registered and those already noted.
    for (const QString& nom : NomsFormulaires())
        if (RegistreFenetres::Noms().contains(nom) && !attendues.contains(nom))
            attendues << nom;
    // Each registered name once, plus the main window, which is not in the registry.
    EXPECT_EQ(attendues.size(), RegistreFenetres::Noms().size() + 1);
    const QString lang = QDir(donnees.path()).filePath(QStringLiteral("Orvane Studio/lang"));
    const QStringList places = QString::fromUtf8(OctetsDe(lang + "/ov_equi.txt")).split(QStringLiteral("\r\n"));
    const QStringList textes = QString::fromUtf8(OctetsDe(lang + "/ov.txt")).split(QStringLiteral("\r\n"));
    QStringList fenetres;
    for (const QString& ligne : places) {
        if (!ligne.startsWith(QLatin1String("form;")))
            continue;
        // "form;frmEssai;2;" splits into form, the name at 1 and the number at 2. The main
        // window's empty number skips the lookup below, where the registry would not find it.
        const QStringList champs = ligne.split(QLatin1Char(';'));
        fenetres << champs.value(1);
        // Each window's caption is the text of its number.
        if (!champs.value(2).isEmpty()) {
            // value(0) gives a null pointer for an empty list, which the next line turns into a
            // failure.
            QWidget* fenetre = RegistreFenetres::Fenetres(champs.value(1)).value(0);
            ASSERT_NE(fenetre, nullptr) << ligne.toStdString();
            // The shortcut mark is removed from the title here as the command does it, or the
            // texts would not match.
            EXPECT_TRUE(textes.contains(champs.value(2) + QLatin1Char(';') + fenetre->windowTitle().remove(QLatin1Char('&'))))
                << ligne.toStdString();
            EXPECT_FALSE(fenetre->isVisible()) << ligne.toStdString();
        }
    }
    // Compares order as well as names.
    EXPECT_EQ(fenetres, attendues);
    // The first window loaded takes the first caption.
    EXPECT_TRUE(places.contains(QStringLiteral("form;%1;1;").arg(attendues.value(1))));
    // Frees the windows the command loaded, so that later tests do not find them.
    RegistreFenetres::Liberer();
}
