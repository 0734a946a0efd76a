// The site a new user makes (the bakery's categories added through the category dialog, a new page
// named in its panel, a text linking to it), generated in each of the three modes chosen from the
// main window's menu, served as a web host serves it (lighttpd with server-side includes, PHP's
// server over MariaDB) and walked from its home page through its menus: every page reached, the new
// page among them, shows its accents.
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/frmTessera.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/PanneauPage.h"
#include "studio/ui/site/frmCategorie.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
class SiteGenereTest : public StudioReelTest
{
protected:
    // Types into a box of the shown panel on the keyboard of the display, then leaves it.
    void Taper(QLineEdit* boite, const QString& texte)
    {
        QTest::mouseClick(boite, Qt::LeftButton);
        boite->selectAll();
        EXPECT_TRUE(EcranReel::Attendre([&] { return boite->hasFocus(); }));
        EcranReel::Taper(texte);
        EXPECT_TRUE(EcranReel::Attendre([&] { return boite->text() == texte; })) << qPrintable(boite->text());
        QTest::keyClick(boite, Qt::Key_Tab);
    }

    // On the first page, a new line with a text whose words `lien` link to the page named `page`,
    // picked in the "Pages du site" tab of the editor's link dialog.
    void TexteAvecLien(const QString& debut, const QString& lien, const QString& page)
    {
        AjouterLigne();
        ASSERT_FALSE(HasFatalFailure());
        QStringList problemes{QStringLiteral("the object manager did not show")};
        Ajouter(GenreTexte, [&](frmTessera& t) {
            problemes.clear();
            t.SelectionnerOnglet(0);
            auto* controle = t.ControleAffiche() ? dynamic_cast<OrvaneWebTexte*>(t.ControleAffiche()->Widget()) : nullptr;
            if (!controle || !EditeurTextePret(controle->Vue())) {
                problemes << QStringLiteral("the text editor did not start");
                QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
                return;
            }
            QWebEngineView* vue = controle->Vue();
            auto js = [&](const QString& script) { return ResultatScript(vue, script); };
            auto attendre = [&](const QString& condition) {
                return QTest::qWaitFor([&] { return js(condition).toBool(); }, EcranReel::Garde);
            };
            js(QStringLiteral("var e = CKEDITOR.instances.editeur; e.setData('<p>%1 <b>%2</b></p>', function() {"
                              "var b = e.editable().findOne('b'); var r = e.createRange(); r.selectNodeContents(b);"
                              "e.getSelection().selectRanges([r]); e.execCommand('link'); }); true")
                   .arg(debut, lien));
            const QString dialogue = QStringLiteral("CKEDITOR.dialog.getCurrent()");
            if (!attendre(QStringLiteral("!!") + dialogue))
                problemes << QStringLiteral("no link dialog");
            // The tab, then the page in its tree, clicked as the user clicks them.
            js(dialogue + QStringLiteral("._.tabs['ovxpages'][0].$.click(); true"));
            const QString cadre = dialogue + QStringLiteral(".getContentElement('ovxpages', 'liens').getElement().$");
            const QString entree = QStringLiteral("Array.from(%1.contentDocument.querySelectorAll('a[onclick]'))"
                                                  ".find(function(a){ return a.textContent === '%2'; })")
                                       .arg(cadre, page);
            if (!attendre(QStringLiteral("(function(){ try { return !!(%1); } catch (e) { return false; } })()").arg(entree)))
                problemes << QStringLiteral("the page is not in the dialog's tree");
            Etape(QStringLiteral("pages-du-site"));
            js(entree + QStringLiteral(".click(); true"));
            problemes << js(QStringLiteral("%1.getValueOf('info', 'protocol') + '|' + %1.getValueOf('info', 'url')")
                                .arg(dialogue))
                             .toString();
            js(dialogue + QStringLiteral(".getButton('ok').click(); true"));
            attendre(QStringLiteral("!") + dialogue);
            js(QStringLiteral("valider(); true"));
            if (!QTest::qWaitFor([&] { return !t.isVisible(); }, EcranReel::Garde)) {
                problemes << QStringLiteral("not validated");
                QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            }
        });
        // What the dialog shows once the page is chosen: the page's name, with no protocol beside
        // it; the link itself gets the page's private address, which the generated site resolves.
        EXPECT_EQ(problemes, QStringList{QStringLiteral("|") + page});
        Etape(QStringLiteral("texte-avec-lien"));
    }

    // A category added from the site's task link "Ajouter une rubrique", its label typed in the
    // category dialog on the display's keyboard.
    void AjouterRubrique(const QString& libelle)
    {
        frmPrincipal& f = Fenetre();
        Cliquer(f.TreeGeneral->topLevelItem(0));
        bool tape = false;
        QuandFenetreModale<frmCategorie>([&](frmCategorie& d) {
            QTest::mouseClick(d.TextCategorie, Qt::LeftButton);
            d.TextCategorie->selectAll();
            EcranReel::Taper(libelle);
            tape = EcranReel::Attendre([&] { return d.TextCategorie->text() == libelle; });
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        // The "Rubrique" tab of the task pane holds the link.
        QTest::mouseClick(f.OngletsFonction, Qt::LeftButton, {}, f.OngletsFonction->tabRect(1).center());
        LienTache* lien = f.label_site1.value(11);
        ASSERT_TRUE(lien && lien->isVisible() && lien->isEnabled());
        QTest::mouseClick(lien, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(tape) << qPrintable(libelle);
        EXPECT_NE(f.NoeudParCle(QStringLiteral("ty") + libelle), nullptr) << qPrintable(libelle);
    }

    QString fichier;
};

TEST_F(SiteGenereTest, EveryPageIsReachedFromTheMenusInEachModeWithItsAccents)
{
    fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();

    // The bakery's categories beside the home and other pages, added as a new user adds them.
    for (const QString& rubrique : {QStringLiteral("Nos pains"), QStringLiteral("Nos gâteaux"),
                                    QStringLiteral("Contact et horaires")}) {
        AjouterRubrique(rubrique);
        ASSERT_FALSE(HasFatalFailure());
    }
    Etape(QStringLiteral("rubriques"));

    // A new page in "Nos pains", from the category's task link "Ajouter une page", then named in
    // its properties panel.
    Cliquer(f.NoeudParCle(QStringLiteral("tyNos pains")));
    LienTache* ajoutPage = f.label_site1.value(7);
    ASSERT_TRUE(ajoutPage && ajoutPage->isVisible() && ajoutPage->isEnabled());
    QTest::mouseClick(ajoutPage, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(EcranReel::Attendre(
        [&] { return f.NodeSel && frmPrincipal::CleNoeud(f.NodeSel).startsWith(QLatin1String("pa")); }));
    QTreeWidgetItem* noeud = f.NodeSel;
    const int32_t numero = CleArbre(frmPrincipal::CleNoeud(noeud)).Numero();
    Cliquer(noeud);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.Framepage->isVisible(); }));
    PanneauPage& panneau = f.PanneauProprietesPage();
    ASSERT_TRUE(panneau.NomPage->isVisible());
    Taper(panneau.NomPage, QStringLiteral("Présentation"));
    Taper(panneau.LibellepageText, QStringLiteral("Notre fournil à l'ancienne"));
    // The panel's edits go into the page on its timer.
    EXPECT_TRUE(EcranReel::Attendre([&] {
        return !f.TimerPage.isActive() && noeud->text(0).startsWith(QStringLiteral("Présentation"));
    })) << qPrintable(noeud->text(0));
    Etape(QStringLiteral("page-renommee"));
    EXPECT_EQ(messages.Textes(), QStringList());
    TexteAvecLien(QStringLiteral("Découvrez"), QStringLiteral("notre fournil"), QStringLiteral("Présentation"));
    ASSERT_FALSE(HasFatalFailure());

    // Each mode, from its home page, as a visitor walks the site.
    const QString texte = QStringLiteral("Notre fournil à l'ancienne");
    auto parcourir = [&](const QString& adresse, const QString& extension) {
        return VerifierSite({QStringLiteral("menus"), adresse + QStringLiteral("index.") + extension,
                             QStringLiteral("page:pages/%1.%2").arg(numero).arg(extension), texte,
                             // The page of the site opens in the same window: no target was chosen.
                             QStringLiteral("Découvrez <a href=\"./pages/%1.%2\" target=\"_self\"").arg(numero).arg(extension),
                             QStringLiteral("Nos gâteaux"), QStringLiteral("Contact et horaires")});
    };
    ServirDansChaqueMode([&](const QString& adresse, const QString& accueil) {
        EXPECT_EQ(parcourir(adresse, QFileInfo(accueil).suffix()), QStringList());
    });
}
} // namespace
