// The portal block chooser on a real new project and block folders written by the tests,
// offscreen: the tree, the composed pictures, the preview page and its view, what OK and Cancel
// do to the site record, what carries over between openings, and the layout audit.
#include "studio/ui/site/frmModelePortail.h"

#include "cells/FichiersTemporairesObjet.h"
#include "paint/CheminModele.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/image/ImageGraphicsMagick.h"
#include "studio/site/WebSite.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/support/VariableDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>
#include <tuple>

namespace {

// The bytes of a picture of that size in that format ("gif" through GraphicsMagick).
QByteArray imageBloc(int largeur, int hauteur, const QByteArray& format, QColor couleur = Qt::blue)
{
    QImage i(largeur, hauteur, QImage::Format_RGB32);
    i.fill(couleur);
    if (format == "gif")
        return ImageGraphicsMagick::Encoder(i, "gif", false, false);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    i.save(&tampon, format.constData());
    return octets;
}

// What a picture file holds, by its bytes: "gif 140x30".
QString contenuImage(const QString& chemin)
{
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    const QSize taille = lecteur.size();
    return QString::fromLatin1(lecteur.format()) + QStringLiteral(" %1x%2").arg(taille.width()).arg(taille.height());
}

class ModelePortailTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        ASSERT_TRUE(site.Ouvrir(con(), false));
        site.allvisible = false;
        // Azur: all four pictures. Vert: buttons and a bottom picture only.
        bloc(QStringLiteral("Azur/imghm.gif"), imageBloc(280, 40, "gif"));
        bloc(QStringLiteral("Azur/imgrub.gif"), imageBloc(280, 40, "gif", Qt::red));
        bloc(QStringLiteral("Azur/imgpag.gif"), imageBloc(280, 64, "gif", Qt::green));
        bloc(QStringLiteral("Azur/imgbm.gif"), imageBloc(280, 41, "gif"));
        bloc(QStringLiteral("Vert/imgrub.png"), imageBloc(70, 20, "png"));
        bloc(QStringLiteral("Vert/imgpag.png"), imageBloc(70, 20, "png"));
        bloc(QStringLiteral("Vert/imgbm.jpg"), imageBloc(280, 100, "jpg"));
    }

    void bloc(const QString& relatif, const QByteArray& octets)
    {
        programme.Ecrire(QStringLiteral("BlocsPortail/") + relatif, octets);
    }
    // A file of the program folder's blocks.
    QString source(const QString& relatif) const { return Chemin::Joindre(BlocPortail::Dossier(), relatif); }
    QString temp(const QString& nom) const { return Chemin::Joindre(FichiersTemporairesObjet::DossierTemp(), nom); }
    QString personnalise(const QString& nom) const { return Chemin::Joindre(CheminModele::DossierPersonnalises(), nom); }

    QTreeWidgetItem* noeud(frmModelePortail& f, const QString& texte)
    {
        const auto trouves = f.TreeViewBouton->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }
    void cliquer(frmModelePortail& f, const QString& texte)
    {
        QTreeWidgetItem* n = noeud(f, texte);
        ASSERT_NE(n, nullptr) << texte.toStdString();
        emit f.TreeViewBouton->itemClicked(n, 0);
    }
    // The chooser opened on the site, `action` run in it; what Ouvrir returned.
    template <typename Action> bool ouvrir(frmModelePortail& f, Action action)
    {
        QuandFenetreModale<frmModelePortail>(action);
        return f.Ouvrir(site);
    }
    QByteArray pageApercu() const { return FichierTexte::LireOctets(frmModelePortail::CheminApercu()); }

    // One row of the preview page, the address written as a browser encodes it.
    static QByteArray ligne(QString chemin)
    {
        return "<tr><td><img alt=\"\" src=\"file://" + chemin.replace(QLatin1Char(' '), QStringLiteral("%20")).toUtf8()
            + "\"/></td></tr>\r\n";
    }
    static inline const QByteArray Debut = "<html><table height=\"10\" cellpadding=\"0\" cellspacing=\"0\" align=\"center\">";
    static inline const QByteArray Fin = "</table></html>";

    QTemporaryDir utilisateur;
    VariableDeTest donneesUtilisateur{"XDG_DATA_HOME", utilisateur.path()};
    WebSite site;
};

} // namespace

TEST_F(ModelePortailTest, ListsFoldersHoldingBothButtons)
{
    bloc(QStringLiteral("SansPage/imghm.gif"), imageBloc(280, 40, "gif"));
    bloc(QStringLiteral("SansPage/imgrub.gif"), imageBloc(280, 40, "gif"));
    // The beginnings are compared with their case.
    bloc(QStringLiteral("Casse/IMGRUB.gif"), imageBloc(280, 40, "gif"));
    bloc(QStringLiteral("Casse/imgpag.gif"), imageBloc(280, 40, "gif"));
    bloc(QStringLiteral("notes.txt"), "x");
    QDir().mkpath(source(QStringLiteral("Vide")));

    frmModelePortail f;
    f.RemplirArbre();
    ASSERT_EQ(f.TreeViewBouton->topLevelItemCount(), 1);
    QTreeWidgetItem* racine = f.TreeViewBouton->topLevelItem(0);
    EXPECT_EQ(racine->text(0), QStringLiteral("Modèles de bloc"));
    EXPECT_TRUE(racine->isExpanded());
    QStringList blocs;
    for (int i = 0; i < racine->childCount(); ++i)
        blocs << racine->child(i)->text(0);
    EXPECT_EQ(blocs, (QStringList{QStringLiteral("Azur"), QStringLiteral("Vert")}));

    // No block folder at all: an empty tree, and OK asks for a block.
    ASSERT_TRUE(QDir(BlocPortail::Dossier()).removeRecursively());
    EXPECT_FALSE(ouvrir(f, [&](frmModelePortail& fenetre) {
        EXPECT_EQ(fenetre.TreeViewBouton->topLevelItemCount(), 0);
        fenetre.CommandValider->click();
        EXPECT_TRUE(fenetre.isVisible());
        fenetre.CmdAnnuler->click();
    }));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Veuillez sélectionner un modèle de bloc"));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
}

// Each picture at the menu width, 140 pixels, buttons at least 30 high, halves to even, the type
// told by the last three letters with their case.
TEST_F(ModelePortailTest, ComposesAtMenuWidth)
{
    const struct {
        const char* fichier;
        QByteArray octets;
        const char* compose;
        const char* attendu;
    } cas[] = {
        {"imghm.gif", imageBloc(280, 40, "gif"), "imghm_site_gen.gif", "gif 140x20"},
        {"imgrub.gif", imageBloc(280, 40, "gif"), "imgrub_site_gen.gif", "gif 140x30"},
        {"imgpag.png", imageBloc(100, 50, "png"), "imgpage_site_gen.png", "png 140x70"},
        {"imgbm.jpg", imageBloc(280, 41, "jpg"), "imgbm_site_gen.jpg", "jpeg 140x20"},
        // A PNG named in capitals is written as a JPEG under its own extension.
        {"imgrub.PNG", imageBloc(280, 80, "png"), "imgrub_site_gen.PNG", "jpeg 140x40"},
        {"imgpag.jpeg", imageBloc(140, 14, "jpg"), "imgpage_site_gen.peg", "jpeg 140x30"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        const QString nom = QStringLiteral("Un/") + QLatin1String(c.fichier);
        bloc(nom, c.octets);
        BlocPortail b;
        BlocPortail::Chemins composes;
        ASSERT_TRUE(b.Composer(QStringLiteral("Un"), FichiersTemporairesObjet::DossierTemp(), composes));
        const int role = BlocPortail::RoleDe(QLatin1String(c.fichier));
        EXPECT_EQ(composes[role], temp(QLatin1String(c.compose)));
        EXPECT_EQ(b.Sources()[role], source(nom));
        EXPECT_EQ(contenuImage(composes[role]), QLatin1String(c.attendu));
        ASSERT_TRUE(QDir(source(QStringLiteral("Un"))).removeRecursively());
    }
}

// Names without a known beginning, and files whose header gives no width, are left out.
TEST_F(ModelePortailTest, SkipsFilesItCannotPlace)
{
    bloc(QStringLiteral("Azur/fond.gif"), imageBloc(280, 40, "gif"));
    bloc(QStringLiteral("Azur/imgbm.gif"), "pas une image");
    frmModelePortail f;
    EXPECT_TRUE(ouvrir(f, [&](frmModelePortail& fenetre) {
        cliquer(fenetre, QStringLiteral("Azur"));
        fenetre.CommandValider->click();
    }));
    EXPECT_EQ(QDir(FichiersTemporairesObjet::DossierTemp()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("imghm_site_gen.gif"), QStringLiteral("imgpage_site_gen.gif"),
                           QStringLiteral("imgrub_site_gen.gif")}));
    EXPECT_EQ(site.imghautmenu, source(QStringLiteral("Azur/imghm.gif")));
    EXPECT_EQ(site.imgbasmenu, QString());
}

// The page as the browser gets it: the top picture, the category button, the page button as
// often as the up-down says, the bottom picture; an empty table at each opening.
TEST_F(ModelePortailTest, PreviewPageBytes)
{
    frmModelePortail f;
    QByteArray vide;
    QByteArray azur;
    QByteArray troisPages;
    QByteArray vert;
    EXPECT_FALSE(ouvrir(f, [&](frmModelePortail& fenetre) {
        vide = pageApercu();
        EXPECT_EQ(fenetre.nbpage->text(), QStringLiteral("2"));
        cliquer(fenetre, QStringLiteral("Azur"));
        azur = pageApercu();
        fenetre.UpDownPage->setValue(3);
        troisPages = pageApercu();
        cliquer(fenetre, QStringLiteral("Vert"));
        vert = pageApercu();
        fenetre.CmdAnnuler->click();
    }));
    EXPECT_EQ(vide, Debut + Fin);
    const QByteArray hm = ligne(temp(QStringLiteral("imghm_site_gen.gif")));
    const QByteArray rub = ligne(temp(QStringLiteral("imgrub_site_gen.gif")));
    const QByteArray pag = ligne(temp(QStringLiteral("imgpage_site_gen.gif")));
    const QByteArray bm = ligne(temp(QStringLiteral("imgbm_site_gen.gif")));
    EXPECT_EQ(azur, Debut + hm + rub + pag + pag + bm + Fin);
    EXPECT_EQ(troisPages, Debut + hm + rub + pag + pag + pag + bm + Fin);
    EXPECT_EQ(vert, Debut + ligne(temp(QStringLiteral("imgrub_site_gen.png")))
                        + ligne(temp(QStringLiteral("imgpage_site_gen.png"))).repeated(3)
                        + ligne(temp(QStringLiteral("imgbm_site_gen.jpg"))) + Fin);
    // The project folder's name holds a space: the addresses are encoded.
    EXPECT_TRUE(azur.contains("Mon%20site")) << azur.constData();
}

TEST_F(ModelePortailTest, ViewShowsTheComposedPictures)
{
    frmModelePortail f;
    QString images;
    EXPECT_FALSE(ouvrir(f, [&](frmModelePortail& fenetre) {
        cliquer(fenetre, QStringLiteral("Azur"));
        // Until the page of the block has loaded with its pictures.
        std::ignore = QTest::qWaitFor(
            [&] {
                images = ResultatScript(fenetre.Web, QStringLiteral("Array.from(document.images).map(i => "
                                                                    "i.naturalWidth + 'x' + i.naturalHeight).join(',')"))
                             .toString();
                return images == QStringLiteral("140x20,140x30,140x32,140x32,140x20");
            },
            60000);
        fenetre.CmdAnnuler->click();
    }));
    EXPECT_EQ(images, QStringLiteral("140x20,140x30,140x32,140x32,140x20"));
    EXPECT_EQ(f.Web->url(), QUrl::fromLocalFile(frmModelePortail::CheminApercu()));
}

// OK writes the block: its top and bottom pictures by their full paths, its buttons as the
// user's own models named after the block; a GIF or PNG model (by its exact ending) makes the
// menu's buttons PNG.
TEST_F(ModelePortailTest, OkWritesTheBlockIntoTheSite)
{
    bloc(QStringLiteral("Casse/imgrub.PNG"), imageBloc(280, 40, "png"));
    bloc(QStringLiteral("Casse/imgpag.jpg"), imageBloc(280, 40, "jpg"));
    const struct {
        const char* bloc;
        const char* haut;
        const char* bas;
        const char* rubrique;
        const char* page;
        int32_t comp;
    } cas[] = {
        {"Azur", "Azur/imghm.gif", "Azur/imgbm.gif", "Azur_imgrub.gif", "Azur_imgpag.gif", 1},
        {"Vert", "", "Vert/imgbm.jpg", "Vert_imgrub.png", "Vert_imgpag.png", 1},
        {"Casse", "", "", "Casse_imgrub.PNG", "Casse_imgpag.jpg", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bloc);
        ASSERT_TRUE(site.Ouvrir(con(), false));
        site.CompCateg = 0;
        site.CompPages = 0;
        frmModelePortail f;
        EXPECT_TRUE(ouvrir(f, [&](frmModelePortail& fenetre) {
            cliquer(fenetre, QLatin1String(c.bloc));
            fenetre.CommandValider->click();
        }));
        EXPECT_EQ(site.imghautmenu, *c.haut ? source(QLatin1String(c.haut)) : QString());
        EXPECT_EQ(site.imgbasmenu, *c.bas ? source(QLatin1String(c.bas)) : QString());
        EXPECT_EQ(site.TypBouton, QStringLiteral("\\modeles\\Personnalises\\") + QLatin1String(c.rubrique));
        EXPECT_EQ(site.TypBoutonDetail, QStringLiteral("\\modeles\\Personnalises\\") + QLatin1String(c.page));
        EXPECT_EQ(site.CompCateg, c.comp);
        EXPECT_EQ(site.CompPages, c.comp);
        EXPECT_TRUE(site.allvisible);
        const QString nomSource = QString::fromLatin1(c.rubrique).section(QLatin1Char('_'), 1);
        EXPECT_EQ(FichierTexte::LireOctets(personnalise(QLatin1String(c.rubrique))),
                  FichierTexte::LireOctets(source(QLatin1String(c.bloc) + QLatin1Char('/') + nomSource)));
        EXPECT_TRUE(QFileInfo::exists(personnalise(QLatin1String(c.page))));
    }
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
}

// Cancel writes nothing, whatever was clicked; OK before any click warns and stays open.
TEST_F(ModelePortailTest, CancelAndOkWithoutABlockLeaveTheRecord)
{
    site.CompCateg = 0;
    const WebSite avant = site;
    frmModelePortail f;
    bool ouverteApresOk = false;
    EXPECT_FALSE(ouvrir(f, [&](frmModelePortail& fenetre) {
        fenetre.CommandValider->click();
        ouverteApresOk = fenetre.isVisible();
        cliquer(fenetre, QStringLiteral("Azur"));
        cliquer(fenetre, QStringLiteral("Vert"));
        fenetre.CmdAnnuler->click();
    }));
    EXPECT_TRUE(ouverteApresOk);
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Veuillez sélectionner un modèle de bloc")});
    EXPECT_EQ(site.imghautmenu, avant.imghautmenu);
    EXPECT_EQ(site.imgbasmenu, avant.imgbasmenu);
    EXPECT_EQ(site.TypBouton, avant.TypBouton);
    EXPECT_EQ(site.TypBoutonDetail, avant.TypBoutonDetail);
    EXPECT_EQ(site.CompCateg, 0);
    EXPECT_EQ(site.allvisible, avant.allvisible);
    EXPECT_FALSE(QDir(CheminModele::DossierPersonnalises()).exists());
}

// A button model that cannot be copied is reported; the record is left as it was and the window
// stays open.
TEST_F(ModelePortailTest, UncopiableModelLeavesTheRecord)
{
    // A file where the user's models folder should be.
    const QString dossier = CheminModele::DossierPersonnalises();
    QDir().mkpath(Chemin::Dossier(dossier));
    FichierTexte::EcrireOctets(dossier, "x");
    frmModelePortail f;
    bool ouverte = false;
    EXPECT_FALSE(ouvrir(f, [&](frmModelePortail& fenetre) {
        cliquer(fenetre, QStringLiteral("Azur"));
        fenetre.CommandValider->click();
        ouverte = fenetre.isVisible();
        fenetre.CmdAnnuler->click();
    }));
    EXPECT_TRUE(ouverte);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte,
              QStringLiteral("75: Erreur d'accès au chemin/fichier : ") + Chemin::Joindre(dossier, QStringLiteral("Azur_imgrub.gif")));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(site.imghautmenu, QString());
    EXPECT_FALSE(site.allvisible);
}

// The root becomes the chosen name without composing anything: the block shown stays the one OK
// takes. A block composed after another keeps none of the other's pictures.
TEST_F(ModelePortailTest, RootAndLaterBlocks)
{
    // The root alone: OK closes the window with nothing to write, and the record is left alone.
    frmModelePortail f;
    EXPECT_FALSE(ouvrir(f, [&](frmModelePortail& fenetre) {
        cliquer(fenetre, QStringLiteral("Modèles de bloc"));
        fenetre.CommandValider->click();
    }));
    EXPECT_FALSE(site.allvisible);
    EXPECT_TRUE(messages.Messages.isEmpty());

    QByteArray avantRacine;
    QByteArray apresRacine;
    EXPECT_TRUE(ouvrir(f, [&](frmModelePortail& fenetre) {
        cliquer(fenetre, QStringLiteral("Azur"));
        avantRacine = pageApercu();
        cliquer(fenetre, QStringLiteral("Modèles de bloc"));
        apresRacine = pageApercu();
        EXPECT_EQ(fenetre.BlocChoisi(), QStringLiteral("Modèles de bloc"));
        fenetre.CommandValider->click();
    }));
    EXPECT_EQ(apresRacine, avantRacine);
    EXPECT_EQ(site.imghautmenu, source(QStringLiteral("Azur/imghm.gif")));
    EXPECT_EQ(site.TypBouton, QStringLiteral("\\modeles\\Personnalises\\Azur_imgrub.gif"));

    ASSERT_TRUE(site.Ouvrir(con(), false));
    EXPECT_TRUE(ouvrir(f, [&](frmModelePortail& fenetre) {
        cliquer(fenetre, QStringLiteral("Azur"));
        cliquer(fenetre, QStringLiteral("Vert"));
        fenetre.CommandValider->click();
    }));
    EXPECT_EQ(site.imghautmenu, QString());
    EXPECT_EQ(site.imgbasmenu, source(QStringLiteral("Vert/imgbm.jpg")));
}

// The window is kept between openings: the number of page buttons shown carries over, the block
// chosen does not.
TEST_F(ModelePortailTest, NextOpeningKeepsThePageCountOnly)
{
    frmModelePortail f;
    EXPECT_TRUE(ouvrir(f, [&](frmModelePortail& fenetre) {
        cliquer(fenetre, QStringLiteral("Azur"));
        fenetre.UpDownPage->setValue(4);
        fenetre.CommandValider->click();
    }));
    ASSERT_TRUE(site.Ouvrir(con(), false));
    QString pages;
    QByteArray page;
    EXPECT_FALSE(ouvrir(f, [&](frmModelePortail& fenetre) {
        pages = fenetre.nbpage->text();
        page = pageApercu();
        fenetre.CommandValider->click();
        fenetre.CmdAnnuler->click();
    }));
    EXPECT_EQ(pages, QStringLiteral("4"));
    EXPECT_EQ(page, Debut + Fin);
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Veuillez sélectionner un modèle de bloc")});
    EXPECT_EQ(site.imghautmenu, QString());
}

TEST_F(ModelePortailTest, DoubleClickOnABlockTakesIt)
{
    frmModelePortail f;
    EXPECT_TRUE(ouvrir(f, [&](frmModelePortail& fenetre) {
        QTreeWidgetItem* racine = noeud(fenetre, QStringLiteral("Modèles de bloc"));
        emit fenetre.TreeViewBouton->itemDoubleClicked(racine, 0);
        EXPECT_TRUE(fenetre.isVisible());
        QTreeWidgetItem* vert = noeud(fenetre, QStringLiteral("Vert"));
        const QRect zone = fenetre.TreeViewBouton->visualItemRect(vert);
        QTest::mouseClick(fenetre.TreeViewBouton->viewport(), Qt::LeftButton, {}, zone.center());
        QTest::mouseDClick(fenetre.TreeViewBouton->viewport(), Qt::LeftButton, {}, zone.center());
    }));
    EXPECT_EQ(site.TypBouton, QStringLiteral("\\modeles\\Personnalises\\Vert_imgrub.png"));
}

// With no project open there is no folder to compose into: a click composes nothing.
TEST(ModelePortailSansProjet, ComposesNothing)
{
    DossierDeTest programme(DossierDeTest::Programme);
    DossierDeTest config(DossierDeTest::Config);
    ASSERT_TRUE(programme.Ecrire(QStringLiteral("BlocsPortail/Azur/imgrub.png"), imageBloc(280, 40, "png")));
    ASSERT_TRUE(programme.Ecrire(QStringLiteral("BlocsPortail/Azur/imgpag.png"), imageBloc(280, 40, "png")));
    frmModelePortail f;
    f.RemplirArbre();
    f.RenduWeb({}, {}, {}, {});
    const auto azur = f.TreeViewBouton->findItems(QStringLiteral("Azur"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(azur.size(), 1);
    emit f.TreeViewBouton->itemClicked(azur.first(), 0);
    EXPECT_EQ(f.BlocChoisi(), QStringLiteral("Azur"));
    EXPECT_EQ(f.Apercu(), BlocPortail::Chemins());
    EXPECT_EQ(FichierTexte::LireOctets(frmModelePortail::CheminApercu()),
              QByteArray("<html><table height=\"10\" cellpadding=\"0\" cellspacing=\"0\" align=\"center\"></table></html>"));
}

TEST_F(ModelePortailTest, LayoutHoldsTogether)
{
    frmModelePortail f;
    f.RemplirArbre();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Choix du modèle de bloc"));
    AuditDisposition audit(QStringLiteral("frmModelePortail"));
    audit.Verifier(&f);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}
