// The site appearance dialog on a real new project, offscreen: loading, the picture rows and
// their pickers, the confirmation's checks and messages, what it writes, and the layout.
#include "studio/ui/site/frm_WebSite.h"
#include "tests/studio/ui/site/FrmWebSiteDeTest.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/image/OutilsPaint.h"
#include "platform/files/FichierTexte.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "studio/commandes/ValidationApparenceSite.h"
#include "studio/project/ViderDossierTemp.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Open on the project's own site and confirm at once: the row as stored, but for the values that
// loading normalises. Opened again and confirmed untouched, nothing changes at all: the row,
// no page marked, result -1.
TEST_F(FrmWebSiteTest, OuvrirPuisValiderSansRienChanger)
{
    const QMap<QString, QString> avant = ligneNommee();
    ouvrir();
    cliquer("CommandValider");
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(dialogue.isVisible());
    const QMap<QString, QString> normalisee = ligneNommee();
    QStringList changes;
    for (auto it = avant.cbegin(); it != avant.cend(); ++it)
        if (normalisee.value(it.key()) != it.value())
            changes << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + normalisee.value(it.key());
    // The new project leaves the page background options, the corner picture and a free width
    // unset and its category menu at a position beyond the list; those changes call for every
    // page again, hence the site pictures' export mark.
    EXPECT_EQ(changes, (QStringList{QStringLiteral("BackgroundAttachment:  -> scroll"),
                                    QStringLiteral("BackgroundRepeat:  -> no-repeat"),
                                    QStringLiteral("ExportFond: false -> true"),
                                    QStringLiteral("LogoSite:  -> Pas d'image"),
                                    QStringLiteral("PositionMenuCategories: 3 -> 2"),
                                    QStringLiteral("TailleSite: 0 -> 640")}));

    sql(QStringLiteral("UPDATE Page SET ModifPage = False"));
    site.Ouvrir(con(), false);
    ouvrir();
    cliquer("CommandValider");
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_EQ(dialogue.Resultat, -1);
    EXPECT_EQ(ligneNommee(), normalisee);
    EXPECT_EQ(lignes(QStringLiteral("SELECT COUNT(*) FROM Page WHERE ModifPage = True")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(QFile::exists(ValidationApparenceSite::FichierApercu()));
}

// The four checks: each message exact, the dialog left open, the row untouched.
TEST_F(FrmWebSiteTest, VerificationsDeLaValidation)
{
    const struct {
        const char* nom;
        std::function<void(FrmWebSiteTest&)> saisir;
        const char* message;
        const char* titre;
        int icone;
    } cas[] = {
        {"predefined width not a number",
         [](FrmWebSiteTest& t) {
             t.c<QRadioButton>("Option1_2")->setChecked(true);
             t.c<QLineEdit>("txt_fixe_predef")->setText(QStringLiteral("large"));
         },
         "Veuillez saisir une valeur numérique supérieure à 640 pour la taille de votre site", "Orvane Studio",
         vbExclamation},
        {"predefined width of 639",
         [](FrmWebSiteTest& t) {
             t.c<QRadioButton>("Option1_2")->setChecked(true);
             t.c<QLineEdit>("txt_fixe_predef")->setText(QStringLiteral("639"));
         },
         "Veuillez saisir une valeur supérieure à 640 pour la taille de votre site", "Orvane Studio", vbExclamation},
        {"picture buttons without a model",
         [](FrmWebSiteTest& t) {
             t.site.TypBoutonDetail.clear();
             t.c<QCheckBox>("TypBoutonDetail")->setChecked(true);
         },
         "Pas de modèle de bouton sélectionné", "Erreur", vbExclamation},
        {"size of an active menu empty",
         [](FrmWebSiteTest& t) {
             t.c<QCheckBox>("CheckMenuCateg")->setChecked(true);
             t.c<QLineEdit>("TailleMenuCateg")->setText(QString());
         },
         "Attention vous n'avez saisi tous les champs. Les tailles des menus doivent être remplies.", "Orvane Studio",
         vbExclamation},
        {"empty title", [](FrmWebSiteTest& t) { t.c<QLineEdit>("TitreSite")->clear(); }, "Vous devez saisir un titre",
         "Erreur", 0},
    };
    const QStringList avant = ligneSite();
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        messages.Effacer();
        site.Ouvrir(con(), false);
        ouvrir();
        k.saisir(*this);
        dialogue.CommandValider_Click();
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, QString::fromUtf8(k.message));
        EXPECT_EQ(messages.Messages[0].titre, QString::fromUtf8(k.titre));
        EXPECT_EQ(messages.Messages[0].icone, k.icone);
        EXPECT_TRUE(dialogue.isVisible());
        EXPECT_EQ(ligneSite(), avant);
    }
    // 640 itself is accepted.
    messages.Effacer();
    site.Ouvrir(con(), false);
    ouvrir();
    c<QRadioButton>("Option1_2")->setChecked(true);
    c<QLineEdit>("txt_fixe_predef")->setText(QStringLiteral("640"));
    dialogue.CommandValider_Click();
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_FALSE(dialogue.isVisible());
}

// A new page background colour changes both menus' look: the result is 0 and only the category
// home pages and the pages of the page menu are marked for generation. A menu size below 10
// becomes 10.
TEST_F(FrmWebSiteTest, CouleurDeFondRegenereLesMenus)
{
    sql(QStringLiteral("UPDATE Site SET PositionMenuCategories = 0, PositionMenuPages = 2"));
    site.Ouvrir(con(), false);
    ouvrir();
    cliquer("CommandValider"); // the row as loading normalises it
    sql(QStringLiteral("UPDATE Page SET ModifPage = False"));

    site.Ouvrir(con(), false);
    ouvrir();
    messages.Couleurs << 0x00336699;
    cliquer("CommandPaletteFond");
    EXPECT_EQ(c<QLineEdit>("TextCouleurFond")->text(), QStringLiteral("#996633"));
    cliquer("CommandValider");
    EXPECT_EQ(dialogue.Resultat, 0);
    EXPECT_EQ(lignes(QStringLiteral("SELECT CouleurFondSite FROM Site")), QStringList{QString::number(0x00336699)});
    // The site's colour is in every page's frame, pages out of the menu included.
    EXPECT_EQ(lignes(QStringLiteral("SELECT COUNT(*) FROM Page WHERE ModifPage = False")), QStringList{QStringLiteral("0")});

    site.Ouvrir(con(), false);
    ouvrir();
    c<QLineEdit>("TailleMenuDetail")->setText(QStringLiteral("9"));
    cliquer("CommandValider");
    EXPECT_EQ(lignes(QStringLiteral("SELECT TailleMenuPages FROM Site")), QStringList{QStringLiteral("10")});
    EXPECT_EQ(c<QLineEdit>("TailleMenuDetail")->text(), QStringLiteral("10"));
}

// The menu background pickers: a ".bmp" becomes a PNG of the data folder marked as new, a
// ".BMP" keeps its path, a cancel keeps the picture there was or drops the row when none.
TEST_F(FrmWebSiteTest, ChoixDesFondsDeMenu)
{
    const QString bmp = image(QStringLiteral("fond.bmp"), "BMP");
    const QString bmpMajuscules = image(QStringLiteral("FOND2.BMP"), "BMP");
    site.ImageFondCateg.clear();
    site.ImageFondPages.clear();
    site.LockPicture = false;
    site.GenAuto = false;
    ouvrir();

    messages.Chemins << bmp;
    cliquer("CmdRechFondCateg");
    const QString converti = QDir(donnees()).filePath(QStringLiteral("temp_imgfondcateg.png"));
    EXPECT_TRUE(QImage(converti).size() == QSize(30, 20));
    EXPECT_TRUE(QFile::exists(QDir(donnees()).filePath(QStringLiteral("temp/new_temp_imgfondcateg.png"))));
    EXPECT_EQ(site.ImageFondCateg, converti);
    EXPECT_EQ(c<QLineEdit>("ImageFondCateg")->text(), converti);
    EXPECT_TRUE(c<QCheckBox>("CheckImgFondRubrique")->isChecked());
    EXPECT_TRUE(c<QComboBox>("ImageFondCategRepeat")->isEnabled());

    c<QTabBar>("TabStrip")->setCurrentIndex(1);
    messages.Chemins << bmpMajuscules;
    cliquer("CmdRechFondPages");
    EXPECT_EQ(site.ImageFondPages, bmpMajuscules);
    EXPECT_FALSE(QFile::exists(QDir(donnees()).filePath(QStringLiteral("temp_imgfondpages.png"))));

    // Cancel with a picture set: nothing changes.
    c<QTabBar>("TabStrip")->setCurrentIndex(0);
    cliquer("CmdRechFondCateg");
    EXPECT_EQ(site.ImageFondCateg, converti);
    EXPECT_TRUE(c<QCheckBox>("CheckImgFondRubrique")->isChecked());

    // Untick: the member emptied, the box reads "Pas d'image"; a cancel then leaves none.
    c<QTabBar>("TabStrip")->setCurrentIndex(1);
    cliquer("CheckImgFondPage");
    EXPECT_EQ(site.ImageFondPages, QString());
    EXPECT_EQ(c<QLineEdit>("ImageFondPages")->text(), QStringLiteral("Pas d'image"));
    cliquer("CheckImgFondPage"); // ticking picks a file: cancelled
    EXPECT_FALSE(c<QCheckBox>("CheckImgFondPage")->isChecked());
    EXPECT_EQ(c<QLineEdit>("ImageFondPages")->text(), QStringLiteral("Pas d'image"));
    EXPECT_EQ(messages.Demandes.size(), 4);
    EXPECT_EQ(messages.Demandes[0].filtre, frm_WebSite::FiltreImages);
}

// Unticking a picture row writes its value: "Pas d'image" for the backgrounds, empty for the
// block pictures; the page background's lists go with it.
TEST_F(FrmWebSiteTest, DecocherUneImage)
{
    site.ImageFondSite = QStringLiteral("fond.jpg");
    site.ImageExtFondSite = QStringLiteral("ext.jpg");
    site.imghautmenu = QStringLiteral("haut.gif");
    site.LockPicture = false;
    site.GenAuto = false;
    ouvrir();
    const struct {
        const char* caseImage;
        const char* boite;
        std::function<QString()> valeur;
        const char* attendu;
    } cas[] = {
        {"CheckImageFond", "ImageFondSite", [this] { return site.ImageFondSite; }, "Pas d'image"},
        {"CheckImageExtFondsite", "ImageExtFondSite", [this] { return site.ImageExtFondSite; }, "Pas d'image"},
        {"CheckImgHautMenu", "imghautmenu", [this] { return site.imghautmenu; }, ""},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.caseImage);
        ASSERT_TRUE(c<QCheckBox>(k.caseImage)->isChecked());
        cliquer(k.caseImage);
        EXPECT_EQ(k.valeur(), QString::fromUtf8(k.attendu));
        EXPECT_EQ(c<QLineEdit>(k.boite)->text(), QStringLiteral("Pas d'image"));
        EXPECT_FALSE(c<QLineEdit>(k.boite)->isEnabled());
    }
    EXPECT_FALSE(c<QComboBox>("BackgroundRepeat")->isEnabled());
    EXPECT_TRUE(messages.Demandes.isEmpty());
}

// A corner picture picked by its path is copied in as "logo." + its extension at confirmation,
// the earlier file kept in temp for a leaving without saving.
TEST_F(FrmWebSiteTest, ImageEnAngleCopieeALaValidation)
{
    const QString dossier = donnees();
    QDir().mkpath(dossier);
    QImage ancienne(8, 8, QImage::Format_RGB32);
    ancienne.fill(Qt::blue);
    ASSERT_TRUE(ancienne.save(QDir(dossier).filePath(QStringLiteral("logo.png"))));
    site.LogoSite = QStringLiteral("logo.png");
    site.LockPicture = false;
    site.GenAuto = false;
    site.Enregistrer();
    const QString nouvelle = image(QStringLiteral("angle.png"), "PNG");
    ouvrir();
    messages.Chemins << nouvelle;
    cliquer("CommandLogoRech");
    EXPECT_EQ(c<QLineEdit>("LogoSite")->text(), nouvelle);
    cliquer("CommandValider");
    EXPECT_EQ(lignes(QStringLiteral("SELECT LogoSite FROM Site")), QStringList{QStringLiteral("logo.png")});
    EXPECT_EQ(QImage(QDir(dossier).filePath(QStringLiteral("logo.png"))).size(), QSize(30, 20));
    EXPECT_EQ(QImage(QDir(dossier).filePath(QStringLiteral("temp/copie_logo.png"))).size(), QSize(8, 8));
}

// Ouvrir runs the modal loop and returns the result; cancel hides the dialog and writes nothing.
TEST_F(FrmWebSiteTest, AnnulerNEcritRien)
{
    const QStringList avant = ligneSite();
    QuandFenetreModale<frm_WebSite>([](frm_WebSite& d) {
        d.Controle<QLineEdit>(QStringLiteral("TitreSite"))->setText(QStringLiteral("Autre titre"));
        QTest::mouseClick(d.Controle<QAbstractButton>(QStringLiteral("CommandAnnuler")), Qt::LeftButton);
    });
    EXPECT_EQ(dialogue.Ouvrir(site), -1);
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(ligneSite(), avant);
}

// The controls whose service this program lacks stay disabled.
TEST_F(FrmWebSiteTest, ServicesAbsentsDesactives)
{
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.menugroupe = true;
    site.LogoSite = QStringLiteral("logo.png");
    site.LockPicture = false;
    site.GenAuto = false;
    ouvrir();
    for (const char* nom : {"CmdBoutonCateg", "CmdRetoucheLogo", "CommandBloc"})
        EXPECT_FALSE(c<QWidget>(nom)->isEnabled()) << nom;
    EXPECT_TRUE(c<QWidget>("CommandLogoRech")->isEnabled());
}

// Nothing overlapping, cut or empty, on both tabs; the layout preview shown pixel for pixel as
// the schematic draws it, whole inside its frame.
TEST_F(FrmWebSiteTest, Disposition)
{
    ouvrir();
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Paramètres avancés du site"));
    EXPECT_EQ(dialogue.size(), QSize(864, 610));
    auto* apercu = c<QLabel>("ApercuGeneral");
    EXPECT_EQ(apercu->size(), QSize(300, 206));
    EXPECT_FALSE(apercu->hasScaledContents());
    EXPECT_EQ(apercu->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              dialogue.Schema.ApercuGeneral.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(apercu->parentWidget()->rect().contains(apercu->geometry()));
    for (int onglet : {0, 1}) {
        c<QTabBar>("TabStrip")->setCurrentIndex(onglet);
        AuditDisposition audit(QStringLiteral("frm_WebSite"));
        audit.Verifier(&dialogue);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    }
}

} // namespace

namespace {

// The image editor's entry points as the dialog calls them: the files it is asked to retouch
// and the model the button chooser answers.
class OutilsPaintDeTest final : public OutilsPaint
{
public:
    bool OuvrirOrvanePaint(const QString& nom, int16_t, Connexion*, bool decoupage, int32_t&, int32_t&, int32_t p_categ,
                           int32_t p_pages) override
    {
        Retouches << nom;
        EXPECT_FALSE(decoupage);
        EXPECT_EQ(p_categ, -1);
        EXPECT_EQ(p_pages, -1);
        return true;
    }
    QString ChoixBouton(int32_t& Coul, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const QString&, Connexion*,
                        const QString& boutonsel) override
    {
        Selections << boutonsel;
        if (CouleurChoisie >= 0)
            Coul = CouleurChoisie;
        return Modele;
    }
    QString OuvrirUnBouton(const QString&, Connexion*, int32_t, int32_t, int32_t, const QString&, const QString&,
                           const QString&, int32_t, int32_t, const QFont&, int32_t, int32_t, int32_t, int32_t) override
    {
        return QString();
    }

    QStringList Retouches;
    QStringList Selections;
    QString Modele;
    int32_t CouleurChoisie = -1;
};

class FrmWebSiteOutilsTest : public FrmWebSiteTest
{
public:
    void SetUp() override
    {
        FrmWebSiteTest::SetUp();
        site.LockPicture = false;
        site.GenAuto = false;
    }
    OutilsPaintDeTest outils;
    OutilsPaint::Portee portee{outils};
};

// Retouching: a bare name opens the data folder's file, whose saved content is kept first; a
// picture still named by its path is copied into the data folder under a free name, marked as
// new, and the row names the copy, so the user's own file is never written; an empty row opens
// nothing.
TEST_F(FrmWebSiteOutilsTest, RetoucherUneImage)
{
    const QString dossier = donnees();
    QDir().mkpath(dossier);
    const QString ailleursCateg = image(QStringLiteral("bandeau.gif"), "PNG");
    const QString ailleursFond = image(QStringLiteral("fond.jpg"), "JPG");
    QFile::copy(ailleursCateg, QDir(dossier).filePath(QStringLiteral("file_tmp_categ.gif"))); // the name is taken
    QFile::copy(ailleursFond, QDir(dossier).filePath(QStringLiteral("angle.png")));
    site.LogoSite = QStringLiteral("angle.png");
    site.ImageFondCateg = ailleursCateg;
    site.ImageFondSite = ailleursFond;
    site.imghautmenu.clear();
    ouvrir();

    cliquer("CmdRetoucheLogo");
    cliquer("CmdRetoucheImageFondCateg");
    cliquer("CmdRetoucheimgfond");
    EXPECT_EQ(outils.Retouches, (QStringList{QDir(dossier).filePath(QStringLiteral("angle.png")),
                                             QDir(dossier).filePath(QStringLiteral("file_tmp_categ_2.gif")),
                                             QDir(dossier).filePath(QStringLiteral("file_tmp_imagefondsite.jpg"))}));
    EXPECT_EQ(c<QLineEdit>("ImageFondCateg")->text(), QStringLiteral("file_tmp_categ_2.gif"));
    EXPECT_EQ(site.ImageFondSite, QStringLiteral("file_tmp_imagefondsite.jpg"));
    EXPECT_TRUE(QFile::exists(QDir(dossier).filePath(QStringLiteral("temp/new_file_tmp_categ_2.gif"))));
    EXPECT_TRUE(QFile::exists(QDir(dossier).filePath(QStringLiteral("temp/new_file_tmp_imagefondsite.jpg"))));
    EXPECT_EQ(QImage(QDir(dossier).filePath(QStringLiteral("temp/copie_angle.png"))).size(), QSize(30, 20));

    // A row without a picture opens nothing.
    outils.Retouches.clear();
    c<QWidget>("CmdRetoucheimghautmenu")->setEnabled(true);
    cliquer("CmdRetoucheimghautmenu");
    EXPECT_TRUE(outils.Retouches.isEmpty());
}

// The button model chooser: the model is kept from its "modeles" folder on (a path without one
// whole), a new cell colour is shown; a cancel with no model unticks the buttons box.
TEST_F(FrmWebSiteOutilsTest, ChoixDuModeleDeBouton)
{
    const struct {
        const char* modele; // what the chooser answers
        const char* avant; // the model set before
        const char* stocke;
        bool coche;
    } cas[] = {
        {"/opt/orvane/modeles/Rectangles/rect01.png", "", "\\modeles\\Rectangles\\rect01.png", true},
        {"C:\\Programmes\\Orvane\\modeles\\Ronds\\rond.png", "", "\\modeles\\Ronds\\rond.png", true},
        {"/ailleurs/bouton.png", "", "/ailleurs/bouton.png", true},
        {"", "", "", false},
        {"", "\\modeles\\Ronds\\rond.png", "\\modeles\\Ronds\\rond.png", true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.modele);
        site.TypBouton = QString::fromUtf8(k.avant);
        ouvrir();
        outils.Modele = QString::fromUtf8(k.modele);
        c<QCheckBox>("TypBouton")->setChecked(true);
        c<QWidget>("CmdBoutonCateg")->setEnabled(true);
        cliquer("CmdBoutonCateg");
        EXPECT_EQ(site.TypBouton, QString::fromUtf8(k.stocke));
        EXPECT_EQ(c<QCheckBox>("TypBouton")->isChecked(), k.coche);
    }
    // A colour chosen with the model is shown in the cell colour box.
    site.TypBouton.clear();
    ouvrir();
    outils.Modele = QStringLiteral("/opt/modeles/a.png");
    outils.CouleurChoisie = 0x0000FF;
    cliquer("TypBouton"); // ticking opens the chooser
    EXPECT_EQ(site.CouleurCaseMenuCategories, 0x0000FF);
    EXPECT_EQ(c<QLineEdit>("CouleurCaseMenuCategories")->text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(outils.Selections.last(), QString());
}

// Lock and automatic pictures: ticking the automatic pictures locks them; unticking it only
// frees the lock box, the pictures stay locked until the lock box is unticked.
TEST_F(FrmWebSiteTest, VerrouEtImagesAutomatiques)
{
    site.LockPicture = false;
    site.GenAuto = false;
    site.LogoSite = QStringLiteral("logo.png");
    ouvrir();
    ASSERT_TRUE(c<QWidget>("CommandLogoRech")->isEnabled());
    cliquer("CheckGenAuto");
    EXPECT_TRUE(site.GenAuto);
    EXPECT_TRUE(site.LockPicture);
    EXPECT_TRUE(c<QCheckBox>("Checklockpicture")->isChecked());
    EXPECT_FALSE(c<QWidget>("CommandLogoRech")->isEnabled());
    EXPECT_FALSE(c<QWidget>("BackgroundRepeat")->isEnabled());
    cliquer("CheckGenAuto");
    EXPECT_FALSE(site.GenAuto);
    EXPECT_TRUE(site.LockPicture);
    EXPECT_TRUE(c<QWidget>("Checklockpicture")->isEnabled());
    EXPECT_FALSE(c<QWidget>("CommandLogoRech")->isEnabled());
    cliquer("Checklockpicture");
    EXPECT_FALSE(site.LockPicture);
    EXPECT_TRUE(c<QWidget>("CommandLogoRech")->isEnabled());
}

// Menu switches and options: unticking a menu turns it off and disables its frame, ticking it
// again takes the place its list kept; a style box unticked stores "-1"; the permanent menus
// box and the background lists write the record.
TEST_F(FrmWebSiteTest, MenusEtOptions)
{
    site.PositionMenuPages = 1;
    site.menugroupe = false;
    ouvrir();
    c<QTabBar>("TabStrip")->setCurrentIndex(1);
    cliquer("CheckMenuPages");
    EXPECT_EQ(site.PositionMenuPages, -1);
    EXPECT_FALSE(c<QWidget>("Frame_Pages")->isEnabled());
    EXPECT_EQ(c<QComboBox>("ComboPositionPages")->currentIndex(), 1);
    cliquer("CheckMenuPages");
    EXPECT_EQ(site.PositionMenuPages, 1);
    EXPECT_TRUE(c<QWidget>("Frame_Pages")->isEnabled());

    c<QCheckBox>("CheckStylePage")->setChecked(true);
    cliquer("CheckStylePage");
    EXPECT_EQ(site.StylePages, QStringLiteral("-1"));
    EXPECT_EQ(c<QLabel>("TextStyleMenu")->text(), QStringLiteral("(Aucun)"));
    EXPECT_FALSE(c<QWidget>("CommandStyleMenu")->isEnabled());

    c<QTabBar>("TabStrip")->setCurrentIndex(0);
    const bool permanent = site.allvisible;
    cliquer("CheckAllvisible");
    EXPECT_EQ(site.allvisible, !permanent);

    c<QComboBox>("BackgroundFixed")->setEnabled(true);
    c<QComboBox>("BackgroundFixed")->setCurrentIndex(0);
    emit c<QComboBox>("BackgroundFixed")->activated(0);
    EXPECT_EQ(site.BackgroundAttachment, QStringLiteral("fixed"));
}

} // namespace

namespace {

// A menu background picked by its path replaces the data folder's "categ_fond" file when the
// site is saved: the replaced file is kept first in temp, so that leaving without saving puts
// it back; the row then names the standard file holding the new picture.
TEST_F(FrmWebSiteTest, FondDeMenuRemplaceSauvegarde)
{
    const QString dossier = donnees();
    QDir().mkpath(dossier);
    QImage ancienne(8, 8, QImage::Format_RGB32);
    ancienne.fill(Qt::blue);
    ASSERT_TRUE(ancienne.save(QDir(dossier).filePath(QStringLiteral("categ_fond.png"))));
    sql(QStringLiteral("UPDATE Site SET ImageFondCateg = 'categ_fond.png', LockPicture = False, GenAuto = False"));
    site.Ouvrir(con(), false);
    const QString nouvelle = image(QStringLiteral("bandeau.png"), "PNG");
    ouvrir();
    messages.Chemins << nouvelle;
    cliquer("CmdRechFondCateg");
    EXPECT_EQ(c<QLineEdit>("ImageFondCateg")->text(), nouvelle);
    cliquer("CommandValider");
    EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondCateg FROM Site")), QStringList{QStringLiteral("categ_fond.png")});
    EXPECT_EQ(QImage(QDir(dossier).filePath(QStringLiteral("categ_fond.png"))).size(), QSize(30, 20));
    EXPECT_EQ(QImage(QDir(dossier).filePath(QStringLiteral("temp/copie_categ_fond.png"))).size(), QSize(8, 8));
    EXPECT_EQ(QImage(nouvelle).size(), QSize(30, 20)); // the picked file itself is untouched
}

} // namespace

namespace {

// Installed as the site record's appearance editor, the dialog opens from WebSite::Ouvrir with
// display: a confirmed colour change around the site answers true, an untouched one false.
TEST_F(FrmWebSiteTest, OuvertParLeSite)
{
    EditeurApparenceSite::Portee portee(dialogue);
    QuandFenetreModale<frm_WebSite>([](frm_WebSite& d) {
        QTest::mouseClick(d.Controle<QAbstractButton>(QStringLiteral("CommandValider")), Qt::LeftButton);
    });
    WebSite premier;
    EXPECT_FALSE(premier.Ouvrir(con(), true)); // normalised, but no menu changed

    messages.Couleurs << 0x00102030;
    QuandFenetreModale<frm_WebSite>([](frm_WebSite& d) {
        QTest::mouseClick(d.Controle<QAbstractButton>(QStringLiteral("CommandPaletteFondSite")), Qt::LeftButton);
        QTest::mouseClick(d.Controle<QAbstractButton>(QStringLiteral("CommandValider")), Qt::LeftButton);
    });
    WebSite second;
    EXPECT_TRUE(second.Ouvrir(con(), true));
    EXPECT_EQ(lignes(QStringLiteral("SELECT CouleurBody FROM Site")), QStringList{QString::number(0x00102030)});
    EXPECT_TRUE(messages.Textes().isEmpty());
}

} // namespace

namespace {

// The menu style samples: a style's label in its font and colour, on black for a light colour
// and on white otherwise, its box ticked; a number without a row shows "(Aucun)" unticked.
TEST_F(FrmWebSiteTest, EchantillonsDesStylesDeMenu)
{
    const auto creer = [this](const QString& libelle, int32_t couleur, bool gras) {
        WebStyle style;
        const int32_t numero = style.Initialiser(&con(), false, true);
        style.Ouvrir(numero, &con());
        style.StyleLabel = libelle;
        style.FontNameStyle = QStringLiteral("Verdana");
        style.FontColorStyle = couleur;
        style.FontBoldStyle = gras;
        style.Enregistrer();
        return numero;
    };
    const int32_t clair = creer(QStringLiteral("Menu clair"), 0x00F0F0F0, true); // 240 * 3 > 450
    const int32_t sombre = creer(QStringLiteral("Menu sombre"), 0x00969696, false); // 150 * 3 = 450
    const struct {
        QString numero;
        const char* texte;
        bool coche;
        QColor fond;
        bool gras;
    } cas[] = {
        {QString::number(clair), "Menu clair", true, Qt::black, true},
        {QString::number(sombre), "Menu sombre", true, Qt::white, false},
        {QStringLiteral("9999"), "(Aucun)", false, Qt::white, false},
        {QStringLiteral("-1"), "(Aucun)", false, Qt::white, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.numero.toStdString());
        site.StyleCategories = k.numero;
        ouvrir();
        auto* echantillon = c<QLabel>("TextStyleCategorie");
        EXPECT_EQ(echantillon->text(), QString::fromUtf8(k.texte));
        EXPECT_EQ(c<QCheckBox>("CheckStyleRubrique")->isChecked(), k.coche);
        EXPECT_EQ(echantillon->palette().color(QPalette::Window), k.fond);
        EXPECT_EQ(echantillon->font().bold(), k.gras);
        EXPECT_EQ(site.StyleCategories, k.numero); // loading leaves the number as stored
    }
}

} // namespace

namespace {

// Files and rows agree whatever the user does: a confirmed change whose project is then left
// without saving goes back to the last saved pictures, and a BMP converted by a picker of a
// cancelled dialog leaves nothing behind once the work is abandoned.
TEST_F(FrmWebSiteTest, AbandonRemetLesFichiers)
{
    const QString dossier = donnees();
    QDir().mkpath(dossier);
    QImage ancienne(8, 8, QImage::Format_RGB32);
    ancienne.fill(Qt::blue);
    ASSERT_TRUE(ancienne.save(QDir(dossier).filePath(QStringLiteral("logo.png"))));
    sql(QStringLiteral("UPDATE Site SET LogoSite = 'logo.png', LockPicture = False, GenAuto = False"));
    site.Ouvrir(con(), false);

    // Confirmed: a new corner picture replaces logo.png.
    ouvrir();
    messages.Chemins << image(QStringLiteral("angle.png"), "PNG");
    cliquer("CommandLogoRech");
    cliquer("CommandValider");
    ASSERT_EQ(QImage(QDir(dossier).filePath(QStringLiteral("logo.png"))).size(), QSize(30, 20));

    // Cancelled: a converted menu background was written.
    site.Ouvrir(con(), false);
    ouvrir();
    messages.Chemins << image(QStringLiteral("fond.bmp"), "BMP");
    cliquer("CmdRechFondCateg");
    ASSERT_TRUE(QFile::exists(QDir(dossier).filePath(QStringLiteral("temp_imgfondcateg.png"))));
    cliquer("CommandAnnuler");

    ViderDossierTemp(false);
    EXPECT_EQ(QImage(QDir(dossier).filePath(QStringLiteral("logo.png"))).size(), QSize(8, 8));
    EXPECT_FALSE(QFile::exists(QDir(dossier).filePath(QStringLiteral("temp_imgfondcateg.png"))));
}

} // namespace
