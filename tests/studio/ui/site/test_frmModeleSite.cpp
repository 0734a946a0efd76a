// The template and theme chooser on real new projects, offscreen: the strip's pages, arrows and
// frame, the hover cells, the colour box, the theme clicks, the OK rule, the strip's pixels, the
// opening through the installed chooser and the layout audit.
#include "studio/ui/site/frmModeleSite.h"

#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/ChoixModeleSiteStudio.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A new project "Mon site" on theme 1 with the shipped button models, and `n` templates M1..Mn
// made from the shipped "Horizon"; the site's template is `modeleSite`.
class ProjetChoix
{
public:
    // EXPECT_TRUE is used because ASSERT_TRUE does not compile in a constructor: a failed step is
    // reported and the following ones still run. The project is created first, since the site
    // record edited at the end is read through its connection.
    explicit ProjetChoix(int n, const QString& modeleSite = QString())
    {
        QString nom = QStringLiteral("Mon site");
        EXPECT_TRUE(creation.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
        const QString horizon = Chemin::Joindre(programme.Livre(), QStringLiteral("ModSite/Horizon"));
        // Template numbers start at 1, and each folder receives the same five files, so the
        // templates differ by folder name only. With n = 2 the folders are ModSite/M1 and
        // ModSite/M2; with n = 0 nothing is written.
        for (int i = 1; i <= n; ++i)
            for (const char* fichier : {"desc.mod", "miniature.png", "miniature_mask.png", "modele.png", "modele_mask.png"})
                programme.Ecrire(QStringLiteral("ModSite/M%1/").arg(i) + QLatin1String(fichier),
                                 FichierTexte::LireOctets(Chemin::Joindre(horizon, QLatin1String(fichier))));
        // The walk goes down through subfolders, and each file keeps its path relative to the
        // shipped folder, so modeles/x/y lands at modeles/x/y in the test folder.
        QDirIterator it(Chemin::Joindre(programme.Livre(), QStringLiteral("modeles")), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            programme.Ecrire(QDir(programme.Livre()).relativeFilePath(chemin), FichierTexte::LireOctets(chemin));
        }
        // The record is opened, changed and saved before any window loads, because the dialog
        // receives the connection and not this object. Colours are stored with red in the low
        // byte, so #90B0FF becomes 0xFFB090.
        WebSite site;
        EXPECT_TRUE(site.Ouvrir(con(), false));
        site.ModeleSite = modeleSite;
        site.themesite = 1;
        site.CouleurPerso = WebUtils().HexaToLong(QStringLiteral("#90B0FF"));
        site.CouleurBody = WebUtils().HexaToLong(QStringLiteral("#DEDEDE"));
        EXPECT_TRUE(site.Enregistrer());
    }
    Connexion& con() { return creation.Con(); }
    // The folder given is ProgramFolder::Path(), the one where Ecrire puts M1..Mn: the strip test
    // reads M1's thumbnail back from it. Loading does not show the window, so a test that checks
    // isVisible() must call show() itself.
    void charger(frmModeleSite& fenetre, int32_t sposcateg = -1, int32_t spospages = -1)
    {
        fenetre.Charger(con(), ProgramFolder::Path(), sposcateg, spospages, 60, 60);
    }
    // Members are built in this order and destroyed in reverse, so the program folder exists
    // before the project is created and outlasts it. The tests declare their window after the
    // ProjetChoix for the same reason: the window goes first, while the connection it was given
    // still exists.
    ProgrammeCreation programme;
    ScopedMessageRecorder messages;
    CreationProjet creation;
};

// A page shows two templates and starts at an odd number. The opening page is the one holding the
// site's template, or the first page when the site names none; in that last case nothing is framed
// and OK stays disabled.
TEST(frmModeleSite, LesPagesDuBandeauSuiventLeNombreDeModelesEtLeModeleDuSite)
{
    struct Cas
    {
        int modeles;
        const char* site;
        // The first is the number, counted from 1, of the template in the left cell; the second is
        // the index, counted from 0, of the last filled cell, so 1 for a full page and 0 for a
        // page of one.
        int32_t debut, derniere;
        bool gauche, droite, ok;
        int cadre; // x of the frame, -1 hidden
    };
    // With five templates and M4, the page starts at 1 + 2 * ((4 - 1) / 2) = 3 and shows M3 and
    // M4. M4 sits in cell 1, hence the frame at 309, and there are pages on both sides. With three
    // templates and M3, the last page holds M3 alone: the last cell is 0, the right arrow is off
    // and the frame is at 3.
    for (const Cas& c : {Cas{2, "", 1, 1, false, false, false, -1}, Cas{3, "", 1, 1, false, true, false, -1},
                         Cas{5, "M4", 3, 1, true, true, true, 309}, Cas{5, "M1", 1, 1, false, true, true, 3},
                         Cas{3, "M3", 3, 0, true, false, true, 3}}) {
        // Names the case, such as "5 M4", in any failure reported below, as all the cases share
        // the same lines.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.modeles).arg(QLatin1String(c.site)).toStdString());
        ProjetChoix projet(c.modeles, QLatin1String(c.site));
        frmModeleSite fenetre;
        projet.charger(fenetre);
        // A child widget reports isVisible() as false while its window is hidden, so without this
        // call the frame would read as -1 in every case.
        fenetre.show();
        EXPECT_EQ(fenetre.Modeles.count(), c.modeles);
        EXPECT_EQ(fenetre.DebutPage, c.debut);
        EXPECT_EQ(fenetre.DerniereCase, c.derniere);
        EXPECT_EQ(fenetre.cmdleft->isEnabled(), c.gauche);
        EXPECT_EQ(fenetre.cmdright->isEnabled(), c.droite);
        EXPECT_EQ(fenetre.CommandValider->isEnabled(), c.ok);
        EXPECT_EQ(fenetre.Shape1->isVisible() ? fenetre.Shape1->x() : -1, c.cadre);
    }
}

// Three templates make two pages: M1 and M2, then M3 alone. Turning a page clears the selected
// cell and disables OK, but leaves the current template as it was.
TEST(frmModeleSite, LesFlechesTournentLesPagesEtOublientLeChoix)
{
    ProjetChoix projet(3, QStringLiteral("M1"));
    frmModeleSite fenetre;
    projet.charger(fenetre);
    fenetre.show();
    fenetre.cmdright->click();
    EXPECT_EQ(fenetre.DebutPage, 3);
    EXPECT_EQ(fenetre.DerniereCase, 0);
    EXPECT_EQ(fenetre.CaseSelection, -1);
    EXPECT_FALSE(fenetre.CommandValider->isEnabled());
    EXPECT_FALSE(fenetre.cmdright->isEnabled());
    EXPECT_TRUE(fenetre.cmdleft->isEnabled());
    // The template chosen before stays the current one across pages.
    EXPECT_EQ(fenetre.ModeleCourant.NomModeleSite, QStringLiteral("M1"));

    // Only the left cell of a page of one reacts.
    fenetre.PictureBouton_MouseMove(400, 50);
    // x = 400 falls in the right cell, which starts at 309, but the last filled cell of this page
    // is 0, so no cell is hovered.
    EXPECT_EQ(fenetre.CaseSurvol, -1);
    EXPECT_FALSE(fenetre.Shape1->isVisible());
    fenetre.PictureBouton_MouseMove(100, 50);
    EXPECT_EQ(fenetre.CaseSurvol, 0);
    // The click carries no position: it takes the cell set by the last mouse move, so a move must
    // come first. Cell 0 on the page starting at 3 gives template 3 + 0, M3.
    fenetre.PictureBouton_Click();
    EXPECT_EQ(fenetre.ModeleCourant.NomModeleSite, QStringLiteral("M3"));
    EXPECT_TRUE(fenetre.CommandValider->isEnabled());
    EXPECT_EQ(fenetre.Shape1->pos(), QPoint(3, 14));

    fenetre.cmdleft->click();
    EXPECT_EQ(fenetre.DebutPage, 1);
    // x = 320 is just past 309, so it hovers cell 1; on the page starting at 1 that is template 1
    // + 1, M2. The frame moves 306 pixels from one cell to the other and keeps y = 14.
    fenetre.PictureBouton_MouseMove(320, 50);
    fenetre.PictureBouton_Click();
    EXPECT_EQ(fenetre.ModeleCourant.NomModeleSite, QStringLiteral("M2"));
    EXPECT_EQ(fenetre.Shape1->pos(), QPoint(309, 14));
}

// The colour box keeps "#" and six hexadecimal digits, and the tint follows them. Only ASCII
// digits are digits: those of other scripts become "0" as any other character.
TEST(frmModeleSite, LaBoiteDeCouleurGardeSixChiffresHexadecimaux)
{
    struct Cas
    {
        const char* saisi;
        const char* attendu;
        int32_t couleur;
    };
    ProjetChoix projet(2);
    frmModeleSite fenetre;
    projet.charger(fenetre);
    // "#12G45Z9" loses its "#", G and Z become 0, giving 1204509, and the cut at six digits leaves
    // 120450. Short entries are filled with zeros on the right, so "ab" gives AB0000. "##1" gives
    // 100000, so the second "#" is dropped too and not turned into 0. The number has red in the
    // low byte: 12 04 50 becomes 0x500412.
    for (const Cas& c : {Cas{"ab", "#AB0000", 0x0000AB}, Cas{"#12G45Z9", "#120450", 0x500412},
                         Cas{"", "#000000", 0}, Cas{"#ffcc00", "#FFCC00", 0x00CCFF}, Cas{"##1", "#100000", 0x10},
                         Cas{"\u0663AB", "#0AB000", 0x00B00A}, Cas{"#\uFF11\uFF12F", "#00F000", 0x00F000},
                         Cas{"1\u09692345", "#102345", 0x452310}}) {
        fenetre.txCol->setText(QString::fromUtf8(c.saisi));
        EXPECT_EQ(fenetre.txCol->text(), QLatin1String(c.attendu)) << c.saisi;
        EXPECT_EQ(fenetre.CouleurPersoChoisie, c.couleur) << c.saisi;
        EXPECT_EQ(fenetre.ColorSelDef->property("couleur").toInt(), c.couleur) << c.saisi;
    }
}

// The box is ticked on opening for #90B0FF on theme 1 and unticked for #102030. In both cases the
// colour box shows the colour stored in the site and not one taken from the theme.
TEST(frmModeleSite, LaCouleurPersonnaliseeDuSiteEstGardeeSurSonTheme)
{
    struct Cas
    {
        const char* perso;
        bool coche;
        const char* boite;
    };
    for (const Cas& c : {Cas{"#90B0FF", true, "#90B0FF"}, Cas{"#102030", false, "#102030"}}) {
        ProjetChoix projet(2, QStringLiteral("M1"));
        WebSite site;
        // The new colour must be saved before the window is loaded. The first case writes again
        // the value the constructor already stored; the second replaces it.
        ASSERT_TRUE(site.Ouvrir(projet.con(), false));
        site.CouleurPerso = WebUtils().HexaToLong(QLatin1String(c.perso));
        ASSERT_TRUE(site.Enregistrer());
        frmModeleSite fenetre;
        projet.charger(fenetre);
        EXPECT_EQ(fenetre.Checkteinte->isChecked(), c.coche) << c.perso;
        EXPECT_EQ(fenetre.txCol->text(), QLatin1String(c.boite));
        // OK at once applies nothing: the site keeps its tint.
        fenetre.CommandValider_Click();
        EXPECT_FALSE(fenetre.Applique()) << c.perso;
    }
}

// Only the tint is changed, so OK must report something applied, store the new colour and leave
// the template at M1.
TEST(frmModeleSite, OkNAppliqueQueCeQuiDiffereDuSite)
{
    ProjetChoix projet(2, QStringLiteral("M1"));
    {
        // The inner block destroys the window before the record is opened again, so the checks
        // below read what was saved and not what a window still holds.
        frmModeleSite fenetre;
        projet.charger(fenetre);
        fenetre.txCol->setText(QStringLiteral("#336699"));
        fenetre.CommandValider_Click();
        EXPECT_TRUE(fenetre.Applique());
        EXPECT_TRUE(projet.messages.Messages.isEmpty()) << projet.messages.Textes().join(QLatin1Char('\n')).toStdString();
    }
    WebSite site;
    ASSERT_TRUE(site.Ouvrir(projet.con(), false));
    EXPECT_EQ(site.CouleurPerso, WebUtils().HexaToLong(QStringLiteral("#336699")));
    EXPECT_EQ(site.ModeleSite, QStringLiteral("M1"));
    EXPECT_EQ(site.ImageFondSite, QStringLiteral("image_fond.png"));
}

// Themes are counted from 1 and tree nodes from 0: child(0) goes with Item(1) and child(1) with
// Item(2).
TEST(frmModeleSite, UnClicDeThemeChangeLApercuEtLaTeinte)
{
    ProjetChoix projet(2, QStringLiteral("M1"));
    frmModeleSite fenetre;
    projet.charger(fenetre);
    QTreeWidgetItem* racine = fenetre.ListeTheme->topLevelItem(0);
    ASSERT_NE(racine, nullptr);
    EXPECT_EQ(racine->text(0), QStringLiteral("Thèmes de site"));
    // child() returns null past the end, so the test stops here if there is no second theme to
    // click.
    ASSERT_GE(racine->childCount(), 2);
    EXPECT_EQ(fenetre.ListeTheme->currentItem(), racine->child(0));
    // The preview is kept as bytes because the comparison made after the theme click is on the
    // page's content, not on its path.
    const QByteArray apercu1 = FichierTexte::LireOctets(fenetre.CheminApercu);

    fenetre.ListeTheme_NodeClick(racine->child(1));
    EXPECT_EQ(fenetre.ThemeCourant.NumThemeSite, fenetre.Themes.Item(2)->NumThemeSite);
    // The tint box is still ticked at this point, so choosing a theme also puts that theme's
    // default colour in the colour box.
    EXPECT_EQ(fenetre.txCol->text(), fenetre.Themes.Item(2)->CouleurDefaut);
    EXPECT_TRUE(FichierTexte::LireOctets(fenetre.CheminApercu)
                    .contains(QByteArray("bgcolor=\"" + fenetre.Themes.Item(2)->CouleurFondPage.toLatin1() + "\"")));
    EXPECT_NE(FichierTexte::LireOctets(fenetre.CheminApercu), apercu1);
    EXPECT_TRUE(fenetre.CommandValider->isEnabled());

    // The root changes nothing; unticked, a theme keeps the custom colour.
    fenetre.ListeTheme_NodeClick(racine);
    EXPECT_EQ(fenetre.ThemeCourant.NumThemeSite, fenetre.Themes.Item(2)->NumThemeSite);
    fenetre.Checkteinte->setChecked(false);
    fenetre.txCol->setText(QStringLiteral("#010203"));
    fenetre.ListeTheme_NodeClick(racine->child(0));
    EXPECT_EQ(fenetre.txCol->text(), QStringLiteral("#010203"));
    // Ticking the box again brings back the default colour of the current theme, which is Item(1)
    // since the last click was on child(0), and overwrites the typed #010203.
    fenetre.Checkteinte->click();
    EXPECT_EQ(fenetre.txCol->text(), fenetre.Themes.Item(1)->CouleurDefaut);
}

// A button event on a control at that point, with the buttons then held.
void souris(QWidget* palette, QEvent::Type type, const QPoint& point, Qt::MouseButton bouton, Qt::MouseButtons tenus)
{
    // A move names no button of its own and gives the held ones in tenus; a release names its
    // button but no longer holds it. sendEvent delivers at once, so checks can follow directly,
    // and it does not take ownership, so the event can live on the stack.
    QMouseEvent evenement(type, QPointF(point), palette->mapToGlobal(QPointF(point)), bouton, tenus, Qt::NoModifier);
    QApplication::sendEvent(palette, &evenement);
}

TEST(frmModeleSite, LaPaletteDonneSaCouleurAuGlisserEtDecocheLaTeinteAuRelacher)
{
    ProjetChoix projet(2, QStringLiteral("M1"));
    frmModeleSite fenetre;
    projet.charger(fenetre);
    const QImage palette = fenetre.picPalette->pixmap().toImage();
    ASSERT_EQ(palette.size(), QSize(185, 98));
    // The expected text is computed from the pixel of the palette as displayed, so the test holds
    // no colour values of its own and follows the image if it changes.
    const auto hexa = [&](const QPoint& p) {
        const QColor c = palette.pixelColor(p);
        return WebUtils().ColorToHexa(WebUtils().ComposantesToRGB(c.red(), c.green(), c.blue()));
    };
    const QPoint depart(20, 30), arrivee(150, 70);
    // Were both points the same colour, the checks after the drag would pass even if the move had
    // been ignored.
    ASSERT_NE(hexa(depart), hexa(arrivee));
    const QString avant = fenetre.txCol->text();
    const QImage bandeAvant = fenetre.PictureBouton->pixmap().toImage();

    // The right button takes nothing.
    souris(fenetre.picPalette, QEvent::MouseButtonPress, depart, Qt::RightButton, Qt::RightButton);
    souris(fenetre.picPalette, QEvent::MouseButtonRelease, depart, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(fenetre.txCol->text(), avant);
    EXPECT_TRUE(fenetre.Checkteinte->isChecked());

    // Pressed and dragged: the box and the swatch follow, the strip waits for the release.
    souris(fenetre.picPalette, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(fenetre.txCol->text(), hexa(depart));
    souris(fenetre.picPalette, QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(fenetre.txCol->text(), hexa(arrivee));
    EXPECT_EQ(fenetre.CouleurPersoChoisie, WebUtils().HexaToLong(hexa(arrivee)));
    EXPECT_EQ(fenetre.ColorSelDef->property("couleur").toInt(), fenetre.CouleurPersoChoisie);
    EXPECT_TRUE(fenetre.Checkteinte->isChecked());
    // During the drag the strip image must stay identical; only the release repaints it and
    // unticks the box.
    EXPECT_EQ(fenetre.PictureBouton->pixmap().toImage(), bandeAvant);

    // Released: the theme's tint is no longer used and the strip shows the new one.
    souris(fenetre.picPalette, QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(fenetre.txCol->text(), hexa(arrivee));
    EXPECT_FALSE(fenetre.Checkteinte->isChecked());
    EXPECT_NE(fenetre.PictureBouton->pixmap().toImage(), bandeAvant);

    // A move without a button, or outside the palette, changes nothing.
    souris(fenetre.picPalette, QEvent::MouseMove, depart, Qt::NoButton, Qt::NoButton);
    // Column 0 exists in the 185-pixel-wide image, yet a press there must leave the last colour
    // taken.
    souris(fenetre.picPalette, QEvent::MouseButtonPress, QPoint(0, 40), Qt::LeftButton, Qt::LeftButton);
    souris(fenetre.picPalette, QEvent::MouseButtonRelease, QPoint(0, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(fenetre.txCol->text(), hexa(arrivee));
}

TEST(frmModeleSite, LeSelecteurDeCouleurEtLeDoubleClicSurUneMiniature)
{
    ProjetChoix projet(2, QStringLiteral("M1"));
    frmModeleSite fenetre;
    projet.charger(fenetre);
    const QString texte = fenetre.txCol->text();
    const bool coche = fenetre.Checkteinte->isChecked();
    const int32_t couleur = fenetre.CouleurPersoChoisie;

    // Nothing chosen: everything stays.
    souris(fenetre.ColorSelDef, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // The recorder logs the request made by the double click together with its starting colour,
    // which must be the current tint. No answer has been queued in Couleurs, and that stands for a
    // cancelled choice.
    ASSERT_EQ(projet.messages.Demandes.size(), 1);
    EXPECT_EQ(projet.messages.Demandes.at(0).couleur, couleur);
    EXPECT_EQ(fenetre.txCol->text(), texte);
    EXPECT_EQ(fenetre.Checkteinte->isChecked(), coche);
    EXPECT_EQ(fenetre.CouleurPersoChoisie, couleur);

    // A colour chosen: the box, the swatch and the tint take it, the theme's tint is left.
    fenetre.Checkteinte->setChecked(true);
    // The answer is queued before the double click that asks for it. In 0x336699 the low byte 99
    // is red, so the box shows #996633.
    projet.messages.Couleurs << 0x336699;
    souris(fenetre.ColorSelDef, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(fenetre.txCol->text(), QStringLiteral("#996633"));
    EXPECT_EQ(fenetre.CouleurPersoChoisie, 0x336699);
    EXPECT_EQ(fenetre.ColorSelDef->property("couleur").toInt(), 0x336699);
    EXPECT_FALSE(fenetre.Checkteinte->isChecked());

    // A double click on the right thumbnail chooses it and confirms at once.
    souris(fenetre.PictureBouton, QEvent::MouseMove, QPoint(400, 50), Qt::NoButton, Qt::NoButton);
    // The move just before sets the hovered cell to 1, and the double click takes that cell: page
    // start 1 + 1 = M2. It also applies the tint chosen earlier, so both values are read back from
    // the site record.
    souris(fenetre.PictureBouton, QEvent::MouseButtonDblClick, QPoint(400, 50), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
    EXPECT_TRUE(fenetre.Applique());
    WebSite site;
    ASSERT_TRUE(site.Ouvrir(projet.con(), false));
    EXPECT_EQ(site.ModeleSite, QStringLiteral("M2"));
    EXPECT_EQ(site.CouleurPerso, 0x336699);
}

TEST(frmModeleSite, LeBandeauEstPeintSurLaCouleurDePageDuTheme)
{
    ProjetChoix projet(2);
    frmModeleSite fenetre;
    projet.charger(fenetre);
    const QImage bande = fenetre.PictureBouton->pixmap().toImage();
    ASSERT_EQ(bande.size(), QSize(619, 240));
    const int32_t page = WebUtils().HexaToLong(fenetre.ThemeCourant.CouleurFondPage);
    // The number is split with red in the low byte, then green, then blue: for #DEB887 it is
    // 0x87B8DE, and & 0xFF gives DE.
    const QColor attendue(page & 0xFF, (page >> 8) & 0xFF, (page >> 16) & 0xFF);
    EXPECT_EQ(bande.pixelColor(2, 2), attendue);
    EXPECT_EQ(bande.pixelColor(618, 239), attendue);
    // Both thumbnails are drawn at their places.
    const QImage miniature(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("ModSite/M1/miniature.png")));
    ASSERT_FALSE(miniature.isNull());
    // The thumbnails start two pixels to the right of the frame positions, 3 and 309. M1 and M2
    // are copies of the same template, so one image gives the size of both.
    for (const QPoint& coin : {QPoint(5, 14), QPoint(311, 14)}) {
        int teintes = 0;
        for (int y = 0; y < miniature.height(); ++y)
            for (int x = 0; x < miniature.width(); ++x)
                teintes += bande.pixelColor(coin + QPoint(x, y)) != attendue;
        // Only a tenth of the pixels must differ from the page colour, since masked parts of a
        // thumbnail may let the background through. A 100 x 100 thumbnail would need more than
        // 1000.
        EXPECT_GT(teintes, miniature.width() * miniature.height() / 10) << coin.x();
        // Nothing is drawn between the two cells.
        EXPECT_EQ(bande.pixelColor(coin.x() + miniature.width() + 2, 120), attendue) << coin.x();
    }
}

TEST(frmModeleSite, LeChoixInstalleOuvreLaFenetreEtAnnulerNeChangeRien)
{
    EXPECT_TRUE(RegistreFenetres::Noms().contains(QStringLiteral("frmModeleSite")));
    ProjetChoix projet(3, QStringLiteral("M2"));
    ChoixModeleSiteStudio choix;
    QStringList defauts;
    QString titre;
    // The action is set up before Ouvrir, which blocks while the dialog is open, and it runs on
    // the dialog once shown. It must end with the Cancel click, because that is what lets Ouvrir
    // return. The cast is unchecked and relies on the installed chooser opening a frmModeleSite.
    QuandFenetreModale<QDialog>([&](QDialog& d) {
        titre = d.windowTitle();
        AuditDisposition audit(QStringLiteral("frmModeleSite"));
        audit.Verifier(&d);
        defauts = audit.Defauts();
        static_cast<frmModeleSite&>(d).CmdAnnuler->click();
    });
    int32_t c = -1, p = -1, tc = 60, tp = 60;
    EXPECT_FALSE(choix.Ouvrir(projet.con(), ProgramFolder::Path(), 0, c, p, tc, tp));
    EXPECT_EQ(titre, QStringLiteral("Modèles de site"));
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString();
}

} // namespace
