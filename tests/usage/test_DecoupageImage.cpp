// A picture cut into linked areas, as a new user makes it on the real display: a JPEG added to a
// line, "Découpage d'image" chosen, a rectangle, a circle and a polygon drawn with the mouse in the
// map editor, labelled on the keyboard and linked to a page and its line, an internet address and a
// file; the project saved and its areas read back by another process; the map shown by the
// preview's browser; a static site whose every area leads somewhere. Then the picture replaced by
// one clicked in the image library.
#include "cells/image/CollectionMap.h"
#include "cells/image/Map.h"
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/ImageVueMap.h"
#include "cells/image/ui/VueImageMap.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/frmHtmlMap.h"
#include "cells/image/ui/frmImgLib.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
const QString EnfantZones = QStringLiteral("DecoupageImageEnfant.EcritLesZonesEnregistrees");

// The areas as the project's database holds them, in their order.
const QString SqlZones = QStringLiteral("select TypeMap, Ox, Oy, Largeur, Hauteur, Rayon, libelle, typelien, numpage, "
                                        "numLienLigne, LienHREF, ListePoints from MapImg order by NumMap");

// The database file of a project file, beside it.
QString BaseDuProjet(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// A picture made by GraphicsMagick's command, of the kind its extension names.
bool ImageGm(const QString& chemin, int largeur, int hauteur, const QString& fond)
{
    QDir().mkpath(QFileInfo(chemin).path());
    return QProcess::execute(QStringLiteral("gm"), {QStringLiteral("convert"), QStringLiteral("-size"),
                                                    QStringLiteral("%1x%2").arg(largeur).arg(hauteur), fond, chemin})
           == 0;
}

// The other process: the saved project opened again, its areas written to the output file.
class DecoupageImageEnfant : public EnfantDeTest
{
};

TEST_F(DecoupageImageEnfant, EcritLesZonesEnregistrees)
{
    Connexion con;
    con.Open(BaseDuProjet(fichier));
    FichierTexte::Ecrire(sortie, LignesDe(con, SqlZones).join(QLatin1Char('\n')));
}

class DecoupageImageTest : public StudioReelTest
{
protected:
    // A point of the picture in the map editor's picture box, inside its frame.
    static QPoint Pixel(frmHtmlMap& f, int x, int y)
    {
        return QPoint(x, y) + QPoint(f.vue->sPic->frameWidth(), f.vue->sPic->frameWidth());
    }

    // "&Créer" with that shape option, clicked on the display.
    static void Armer(frmHtmlMap& f, QRadioButton* forme)
    {
        EcranReel::CliquerSouris(forme, QPoint(6, forme->height() / 2));
        EXPECT_TRUE(EcranReel::Attendre([&] { return forme->isChecked(); })) << qPrintable(forme->text());
        EcranReel::CliquerSouris(f.cmdCreer);
        EXPECT_TRUE(EcranReel::Attendre([&] { return f.souris.ModeSouris == 0; })) << qPrintable(forme->text());
    }

    // The selected area's label typed on the display's keyboard in place of what the box holds.
    static bool Nommer(frmHtmlMap& f, const QString& libelle)
    {
        EcranReel::CliquerSouris(f.TextLibelle);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        EcranReel::Taper(libelle);
        return EcranReel::Attendre([&] { return f.ColMap->MapSelected && f.ColMap->MapSelected->Libelle == libelle; },
                                   10000);
    }

    // A real click on the row of the list whose data is `valeur`.
    static bool ChoisirDansListe(QListWidget* liste, int valeur)
    {
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->data(Qt::UserRole).toInt() == valeur) {
                EcranReel::CliquerElement(liste, liste->item(i));
                return EcranReel::Attendre([&] { return liste->currentRow() == i; });
            }
        return false;
    }

    // The entry of a closed combo box chosen with the arrow keys, as the keyboard chooses it.
    static bool ChoisirDansCombo(QComboBox* combo, const std::function<bool()>& atteint)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < combo->count() && !atteint(); ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        return atteint();
    }
};

TEST_F(DecoupageImageTest, AreasDrawnWithTheMouseAreSavedPreviewedAndLeadSomewhereInTheSite)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t numpage = CleArbre(frmPrincipal::CleNoeud(f.NodeSel->parent())).Numero();
    const int32_t numligne = CleArbre(frmPrincipal::CleNoeud(f.NodeSel)).Numero();
    const QString categorie =
        LignesDe(*f.con, QStringLiteral("select typepage from page where numpage = ?"), {numpage}).value(0);
    ASSERT_FALSE(categorie.isEmpty());

    const QString photo = maison.filePath(QStringLiteral("vitrine.jpg"));
    ASSERT_TRUE(ImageGm(photo, 400, 300, QStringLiteral("gradient:wheat-sienna")));
    const QString tarifs = maison.filePath(QStringLiteral("Tarifs 2027.pdf"));
    FichierTexte::Ecrire(tarifs, QStringLiteral("%PDF-1.4 tarifs"));
    const QString adresse = QStringLiteral("https://www.boulangerie-martin.fr/commande");

    struct {
        QStringList problemes;
        QStringList liste, combo;
        QString carteApercu;
        int32_t numimage = 0;
    } vu;
    Ajouter(GenreImage, [&](frmTessera& t) {
        auto* controle = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        if (!controle) {
            vu.problemes << QStringLiteral("no image control");
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        WebImageCtr* image = controle->Controle();
        if (!EcranReel::AttendreActive(&t))
            vu.problemes << QStringLiteral("the object manager is not active");
        messages.Chemins << photo;
        EcranReel::CliquerSouris(image->ChercherFichier);
        if (!EcranReel::Attendre([&] { return image->ImgMap->isVisible(); }))
            vu.problemes << QStringLiteral("no link choice after the picture");
        EcranReel::CliquerSouris(image->ImgMap, QPoint(6, image->ImgMap->height() / 2));
        if (!EcranReel::Attendre([&] { return image->CmdMapAjout->isVisible() && image->CmdMapAjout->isEnabled(); },
                                 10000))
            vu.problemes << QStringLiteral("no map panel");
        Etape(QStringLiteral("decoupage-choisi"));
        // The map's list below the link options: every field of the image keeps its height.
        AuditDisposition avecCarte(QStringLiteral("frmTessera, Découpage d'image"));
        avecCarte.Verifier(&t);
        vu.problemes << avecCarte.Defauts();

        QuandFenetreModale<frmHtmlMap>([&](frmHtmlMap& m) {
            if (!EcranReel::AttendreActive(&m))
                vu.problemes << QStringLiteral("the map editor is not active");
            EXPECT_EQ(m.vue->ImageOrigine.size(), QSize(400, 300));
            ImageVueMap* pic = m.vue->sPic;
            CollectionMap& carte = *m.ColMap;

            // A rectangle dragged from its corner.
            Armer(m, m.optRectangle);
            EcranReel::AppuyerSouris(pic, Pixel(m, 30, 30));
            EcranReel::DeplacerSouris(pic, Pixel(m, 90, 60));
            EcranReel::RelacherSouris(pic, Pixel(m, 130, 90));
            if (!EcranReel::Attendre([&] { return carte.Count() == 1 && !m.souris.EditionSouris; }))
                vu.problemes << QStringLiteral("no rectangle");
            if (!Nommer(m, QStringLiteral("Nos pains")))
                vu.problemes << QStringLiteral("rectangle not named");
            // Its link: the page of the line, then the line.
            EcranReel::CliquerSouris(m.OptionPages, QPoint(6, m.OptionPages->height() / 2));
            if (!ChoisirDansCombo(m.typelien, [&] { return m.typelien->currentText() == categorie; }))
                vu.problemes << QStringLiteral("no category ") + categorie;
            if (!ChoisirDansListe(m.listelien, numpage))
                vu.problemes << QStringLiteral("no page %1").arg(numpage);
            if (!ChoisirDansCombo(m.ComboLigne, [&] { return m.ComboLigne->currentData().toInt() == numligne; }))
                vu.problemes << QStringLiteral("no line %1").arg(numligne);
            Etape(QStringLiteral("rectangle"));

            // A circle dragged from its centre.
            Armer(m, m.optCercle);
            EcranReel::AppuyerSouris(pic, Pixel(m, 250, 80));
            EcranReel::DeplacerSouris(pic, Pixel(m, 270, 90));
            EcranReel::RelacherSouris(pic, Pixel(m, 290, 100));
            if (!EcranReel::Attendre([&] { return carte.Count() == 2 && !m.souris.EditionSouris; }))
                vu.problemes << QStringLiteral("no circle");
            if (!Nommer(m, QStringLiteral("Commande en ligne")))
                vu.problemes << QStringLiteral("circle not named");
            EcranReel::CliquerSouris(m.OptionHref, QPoint(6, m.OptionHref->height() / 2));
            EcranReel::CliquerSouris(m.TextURL);
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            EcranReel::Taper(adresse);
            if (!EcranReel::Attendre([&] { return carte.MapSelected && carte.MapSelected->LienHREF == adresse; }))
                vu.problemes << QStringLiteral("address not taken: ")
                                    + (carte.MapSelected ? carte.MapSelected->LienHREF : QString());
            Etape(QStringLiteral("cercle"));

            // A polygon, point by point, closed by a right press.
            Armer(m, m.optPolygone);
            EcranReel::CliquerSouris(pic, Pixel(m, 60, 180));
            EcranReel::Attendre([&] { return carte.Count() == 3; });
            EcranReel::CliquerSouris(pic, Pixel(m, 180, 170));
            EcranReel::CliquerSouris(pic, Pixel(m, 150, 260));
            EcranReel::DeplacerSouris(pic, Pixel(m, 90, 250));
            EcranReel::CliquerSouris(pic, Pixel(m, 90, 250), 3);
            if (!EcranReel::Attendre([&] { return carte.Count() == 3 && m.souris.ModeSouris == EditionSourisMap::Repos; },
                                     5000))
                vu.problemes << QStringLiteral("polygon not closed");
            if (!Nommer(m, QStringLiteral("Tarifs des gâteaux")))
                vu.problemes << QStringLiteral("polygon not named");
            EcranReel::CliquerSouris(m.Optionfich, QPoint(6, m.Optionfich->height() / 2));
            messages.Chemins << tarifs;
            EcranReel::CliquerSouris(m.FichRech);
            if (!EcranReel::Attendre([&] { return m.TextFICH->text() == QFileInfo(tarifs).fileName(); }))
                vu.problemes << QStringLiteral("no file");
            Etape(QStringLiteral("polygone"));

            for (int i = 0; i < m.ComboMap->count(); ++i)
                vu.combo << m.ComboMap->itemText(i);
            EcranReel::CliquerSouris(m.CmdValider);
            if (!EcranReel::Attendre([&] { return !m.isVisible(); })) {
                vu.problemes << QStringLiteral("the map editor did not close");
                m.CmdAnnuler_Click();
            }
        });
        EcranReel::CliquerSouris(image->CmdMapAjout);
        EcranReel::Attendre([&] { return image->ListMap->count() == 3; });
        for (int i = 0; i < image->ListMap->count(); ++i)
            vu.liste << image->ListMap->item(i)->text();
        vu.numimage = LignesDe(*f.con, QStringLiteral("select max(numimage) from MapImg")).value(0).toInt();

        // The preview tab: the picture and its map as the browser reads them.
        QTest::mouseClick(t.TabFonction, Qt::LeftButton, {}, t.TabFonction->tabRect(1).center());
        const QString script = QStringLiteral(
            "(function() { var i = document.querySelector('img[usemap]'); if (!i || !i.naturalWidth) return '';"
            "var m = document.querySelector('map[name=\"' + i.useMap.substring(1) + '\"]'); if (!m) return '?';"
            "return i.useMap + '|' + Array.from(m.areas).map(function(a) {"
            "return a.shape + ' ' + a.coords + ' ' + (a.href.indexOf('file:') === 0 ? a.href.split('/').pop() : a.href);"
            "}).join('|'); })()");
        if (!QTest::qWaitFor(
                [&] {
                    vu.carteApercu = ResultatScript(t.brwWebBrowser, script).toString();
                    return !vu.carteApercu.isEmpty();
                },
                60000))
            vu.problemes << QStringLiteral("no picture in the preview");
        Etape(QStringLiteral("apercu"));
        ValiderGestionnaire(t, vu.problemes);
    });
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_EQ(vu.combo, (QStringList{QStringLiteral("Nos pains - rectangle"), QStringLiteral("Commande en ligne - cercle"),
                                     QStringLiteral("Tarifs des gâteaux - polygone")}));
    EXPECT_EQ(vu.liste, (QStringList{QStringLiteral("Nos pains"), QStringLiteral("Commande en ligne"),
                                     QStringLiteral("Tarifs des gâteaux")}));
    ASSERT_GT(vu.numimage, 0);
    const QString nomFichier = QStringLiteral("%1_Tarifs_2027.pdf").arg(vu.numimage);
    // The preview's page address: the page, its category's number, the line's sub-page and the line.
    const QString numCategorie =
        LignesDe(*f.con, QStringLiteral("select NumCategorie from categorie where libellecategorie = ?"), {categorie})
            .value(0);
    EXPECT_EQ(vu.carteApercu,
              QStringLiteral("#map%1|rect 30,30,131,91 page=%2&nomcateg=%3&spage=0&ligne=.html#%4")
                      .arg(vu.numimage)
                      .arg(numpage)
                      .arg(numCategorie)
                      .arg(numligne)
                  + QStringLiteral("|circle 250,80,41 ") + adresse
                  + QStringLiteral("|polygon 60,180,180,170,150,260,60,180,60,180 ") + nomFichier);

    // Saved from the keyboard; another process reads the areas from the project's file.
    ASSERT_FALSE(f.sauve) << "the new picture leaves the project to save";
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("zones.txt"));
    ProcessusEnfant enfant(EnfantZones, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    const QString page = QString::number(numpage), ligne = QString::number(numligne);
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'),
              (QStringList{
                  QStringLiteral("rectangle|30|30|101|61|1|Nos pains|") + categorie + u'|' + page + u'|' + ligne
                      + QStringLiteral("|http://| "),
                  QStringLiteral("cercle|250|80|1|1|41|Commande en ligne||-1|-1|") + adresse + QStringLiteral("| "),
                  QStringLiteral("polygone|60|180|1|1|1|Tarifs des gâteaux|FICH|-1|-1|") + nomFichier
                      + QStringLiteral("|60,180;180,170;150,260;60,180;"),
              }));

    // The static site: each area leads to a file of the site or to the address given.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    // The home page stands at the site's root twice (index and default) and among the pages.
    const QString pageSite = QStringLiteral("pages/%1.html").arg(numpage);
    const QString fichierSite = QStringLiteral("autres/") + nomFichier.toLower();
    auto zones = [&](const QString& page, const QString& lienPage, const QString& versRacine) {
        return QStringList{page + QStringLiteral(" rect 30,30,131,91 ") + lienPage
                               + QStringLiteral("#%1 fichier").arg(numligne),
                           page + QStringLiteral(" circle 250,80,41 ") + adresse + QStringLiteral(" adresse"),
                           page + QStringLiteral(" polygon 60,180,180,170,150,260,60,180,60,180 ") + versRacine
                               + fichierSite + QStringLiteral(" fichier")};
    };
    EXPECT_EQ(VerifierSite({QStringLiteral("zones"), Export(), QStringLiteral("html")}),
              zones(QStringLiteral("default.html"), QStringLiteral("./") + pageSite, QStringLiteral("./"))
                  + zones(QStringLiteral("index.html"), QStringLiteral("./") + pageSite, QStringLiteral("./"))
                  + zones(pageSite, QFileInfo(pageSite).fileName(), QStringLiteral("../")))
        << qPrintable(Export());

    messages.Effacer();

    // The image library: a folder of pictures with the index page the library's maker writes.
    const QString bibliotheque = maison.filePath(QStringLiteral("Bibliothèque"));
    const QString pain = bibliotheque + QStringLiteral("/pain de campagne.png");
    ASSERT_TRUE(ImageGm(bibliotheque + QStringLiteral("/croissant.jpg"), 120, 90, QStringLiteral("xc:goldenrod")));
    ASSERT_TRUE(ImageGm(pain, 160, 120, QStringLiteral("xc:saddlebrown")));
    FichierTexte::Ecrire(bibliotheque + QStringLiteral("/index.html"),
                         frmImgLib::MakeHtmlPreviewSort(QStringLiteral("Boulangerie"), bibliotheque));
    Settings::SaveRegistre(QStringLiteral("repbiblio"), bibliotheque + QLatin1Char('/'));

    // The picture's cell clicked on its line's canvas, then "Modifier".
    Cliquer(PremierNoeud(QStringLiteral("li")));
    ContenuLigne();
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<QPoint> cellule = PremiereCase();
    ASSERT_TRUE(cellule) << "no cell drawn";
    EcranReel::CliquerSouris(f.Canevas(), *cellule);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.ObjetSelectionne != -1 && f.CommandModifier->isEnabled(); }));
    struct {
        QStringList problemes;
        QString nom, chemin;
    } biblio;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        auto* controle = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        if (!controle) {
            biblio.problemes << QStringLiteral("no image control");
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        WebImageCtr* image = controle->Controle();
        if (!EcranReel::AttendreActive(&t))
            biblio.problemes << QStringLiteral("the object manager is not active");
        QuandFenetreModale<frmImgLib>([&](frmImgLib& l) {
            if (!EcranReel::AttendreActive(&l))
                biblio.problemes << QStringLiteral("the library is not active");
            QWebEngineView* vue = l.WebBrowser1;
            auto js = [&](const QString& script) { return ResultatScript(vue, script).toString(); };
            // Where the link shows once the page and its pictures are laid out: the same point
            // twice in a row, the link itself under it.
            const QString centreDuLien = QStringLiteral(
                "(function() { if (document.readyState !== 'complete') return '';"
                "if (Array.from(document.images).some(function(i) { return !i.complete || !i.naturalWidth; })) return '';"
                "var a = Array.from(document.querySelectorAll('a.Lien'))"
                ".find(function(a) { return a.textContent === 'pain de campagne.png'; }); if (!a) return '';"
                "var r = a.getBoundingClientRect(); var x = Math.round(r.left + r.width / 2),"
                "y = Math.round(r.top + r.height / 2); var e = document.elementFromPoint(x, y);"
                "return e && e.closest('a') === a ? x + ',' + y : ''; })()");
            QString point, precedent;
            if (!QTest::qWaitFor(
                    [&] {
                        precedent = point;
                        point = js(centreDuLien);
                        return !point.isEmpty() && point == precedent;
                    },
                    30000))
                biblio.problemes << QStringLiteral("no picture link in the library");
            Etape(QStringLiteral("bibliotheque"));
            const QStringList xy = point.split(u',');
            if (xy.size() == 2)
                EcranReel::CliquerSouris(vue, QPoint(xy[0].toInt(), xy[1].toInt()));
            if (!EcranReel::Attendre([&] { return !l.isVisible(); })) {
                biblio.problemes << QStringLiteral("the library did not close");
                l.reject();
            }
        });
        EcranReel::CliquerSouris(image->CmdBiblio);
        EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &t; });
        biblio.nom = image->nomimage->text();
        // The map's frame stays in front of the link hint.
        if (image->FrameMap->isHidden() || !image->frametexte->isHidden())
            biblio.problemes << QStringLiteral("the link hint shows with the map's frame");
        Etape(QStringLiteral("image-de-la-bibliotheque"));
        AuditDisposition apresBibliotheque(QStringLiteral("frmTessera, image de la bibliothèque"));
        apresBibliotheque.Verifier(&t);
        biblio.problemes << apresBibliotheque.Defauts();
        ValiderGestionnaire(t, biblio.problemes);
    });
    EcranReel::CliquerSouris(f.CommandModifier);
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(biblio.problemes, QStringList());
    EXPECT_EQ(biblio.nom, QStringLiteral("pain de campagne.png"));
    // The new picture keeps the areas drawn on the old one.
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select fichierimage, autrelien from Image where numimage = ?"),
                       {vu.numimage}),
              QStringList{QStringLiteral("pain de campagne.png|map")});
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
