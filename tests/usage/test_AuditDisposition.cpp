// Every window of the studio at its default size on a real display, and the main window's panels
// in each of its states, walked by the layout audit: a control outside its parent, two controls
// over each other, a caption wider than its control, a squashed frame or an empty panel fails,
// naming the window and the controls. A screenshot of each window goes with the failure.
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include "cells/ObjetPage.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/donnees/ui/FrmCritereTexte.h"
#include "cells/image/CollectionMap.h"
#include "cells/image/ui/DownloadFile.h"
#include "cells/image/ui/frmHtmlMap.h"
#include "cells/image/ui/frmImgLib.h"
#include "cells/image/ui/frmReduireImage.h"
#include "cells/ui/Frm_DefilChargeObjet.h"
#include "cells/ui/frmChoixObj.h"
#include "cells/ui/frmLargeurCase.h"
#include "cells/ui/frmRepertoire.h"
#include "metabase/ui/frmDroitTable.h"
#include "platform/db/Connexion.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/ui/generation/frmGenerationSite.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/ChargerFormulaires.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/PanneauPage.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/ui/principal/frmApropos.h"
#include "studio/ui/projet/frmAssistantCreationProjet.h"
#include "studio/ui/projet/frmChargementProjet.h"
#include "studio/ui/projet/frmCreerUser.h"
#include "studio/ui/projet/frmOptions.h"
#include "studio/ui/projet/frmPremierEcran.h"
#include "studio/ui/projet/frmVerifUser.h"
#include "studio/project/OrvaneUser.h"
#include "platform/ui/MessageBoxService.h"
#include <QInputDialog>
#include "studio/ui/publication/FrmProgress.h"
#include "studio/ui/publication/frmDefilement.h"
#include "studio/ui/site/frmListeCateg.h"
#include "cells/ui/frmTessera.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigateurDeTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace
{
// A page name as long as users give them.
const QString NomLong = QStringLiteral("Nos pains spéciaux et viennoiseries du dimanche matin");

// The text editor's page as the user meets it on the display: its elements clicked with the real
// mouse where the view shows them, its state read from the page.
class PageEditeur
{
public:
    explicit PageEditeur(QWebEngineView* vue) : m_vue(vue) {}

    QVariant Js(const QString& script) const { return ResultatScript(m_vue, script); }
    // Waits until the page answers true to `condition`.
    bool Attendre(const QString& condition) const
    {
        return EcranReel::Attendre([&] { return Js(condition).toBool(); });
    }
    // The centre of the element that the script expression `element` gives (in the page or in a
    // frame of it), in the view's pixels; none when the page has no such element, when it has no
    // box, or when the view does not show that point.
    std::optional<QPoint> Centre(const QString& element) const
    {
        const QVariantList r = Js(QStringLiteral("(function () { var e = %1; if (!e) return null;"
                                                 "var r = e.getBoundingClientRect(); if (!r.width || !r.height) return null;"
                                                 "var x = r.left + r.width / 2,"
                                                 "y = r.top + r.height / 2, f = e.ownerDocument.defaultView.frameElement;"
                                                 "if (f) { var c = f.getBoundingClientRect();"
                                                 "x += c.left + f.clientLeft; y += c.top + f.clientTop; }"
                                                 "return [x, y]; })()")
                                      .arg(element))
                                   .toList();
        if (r.size() != 2)
            return std::nullopt;
        const QPoint point = QPointF(r[0].toDouble() * m_vue->zoomFactor(), r[1].toDouble() * m_vue->zoomFactor()).toPoint();
        if (!AuditDisposition::PartieVisible(m_vue).contains(point))
            return std::nullopt;
        return point;
    }
    // The element clicked at its centre with the real mouse; false when the view does not show it.
    bool Cliquer(const QString& element) const
    {
        const std::optional<QPoint> point = Centre(element);
        if (point)
            EcranReel::CliquerSouris(m_vue, *point);
        return point.has_value();
    }

private:
    QWebEngineView* m_vue;
};

class AuditDispositionTest : public StudioReelTest
{
protected:
    // The studio as the program wires it, on a new project, its window shown at its default size.
    frmPrincipal& demarrer()
    {
        Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
        frmPrincipal& f = Fenetre();
        f.activateWindow();
        EXPECT_TRUE(EcranReel::AttendreActive(&f));
        return f;
    }

    // The window as the screen shows it now: a screenshot, then the audit of it and of its panels.
    void auditer(QWidget* fenetre, const QString& etat, const QList<QWidget*>& panneaux = {})
    {
        QApplication::processEvents();
        EcranReel::Capturer(etat);
        AuditDisposition audit(etat);
        audit.Verifier(fenetre);
        for (QWidget* panneau : panneaux)
            audit.VerifierPanneau(panneau);
        defauts << audit.Defauts();
    }

    // The text editor `texte` shown in the object manager `t`, audited as the user opens each part
    // of it on the display: the page, each dialog that a toolbar's button opens (each of its tabs
    // clicked in turn), each colour panel with the colour dialog of its "Autres couleurs", each
    // font list. What does not show as the user opens it goes to `problemes`.
    void auditerEditeurTexte(frmTessera& t, OrvaneWebTexte& texte, const QString& etat, QStringList& problemes)
    {
        const PageEditeur page(texte.Vue());
        // The dialog shown last is noted: a dialog lays itself out before it says it shows.
        page.Js(QStringLiteral("CKEDITOR.instances.editeur.on('dialogShow', function (e) { window.dialogueMontre = e.data; }); true"));
        const QString courant = QStringLiteral("CKEDITOR.dialog.getCurrent()");
        // The dialog shown closed by its "Annuler", or by the script when the view does not show
        // that button (the audit says so).
        const auto annuler = [&](const QString& etatDialogue) {
            if (!page.Cliquer(courant + QStringLiteral(".getButton('cancel').getElement().$"))) {
                problemes << etatDialogue + QStringLiteral(": \"Annuler\" not clicked, the view does not show it");
                page.Js(courant + QStringLiteral(".hide(); true"));
            }
            if (!page.Attendre(QStringLiteral("!") + courant))
                problemes << etatDialogue + QStringLiteral(": the dialog did not close");
            // A dialog opened again is the same object: it is waited on until it shows anew.
            page.Js(QStringLiteral("window.dialogueMontre = null; true"));
        };
        // The dialog `nom` once it shows, on each of its tabs in turn, then closed.
        const auto auditerDialogue = [&](const QString& etatDialogue, const QString& nom) {
            if (!page.Attendre(QStringLiteral("!!%1 && window.dialogueMontre === %1 && %1.getName() === '%2'")
                                   .arg(courant, nom))) {
                problemes << etatDialogue + QStringLiteral(": the dialog did not show");
                return;
            }
            auditer(&t, etatDialogue);
            const QStringList onglets =
                page.Js(QStringLiteral("(function () { var d = %1; return d._.tabIdList.filter(function (id) {"
                                       "var o = d._.tabs[id][0]; return id !== d._.currentTabId && "
                                       "o.$.offsetParent !== null && !o.hasClass('cke_dialog_tab_disabled'); }); })()")
                            .arg(courant))
                    .toStringList();
            for (const QString& onglet : onglets) {
                const QString etatOnglet = etatDialogue + QStringLiteral(", onglet ") + onglet;
                if (!page.Cliquer(QStringLiteral("%1._.tabs['%2'][0].$").arg(courant, onglet))
                    || !page.Attendre(QStringLiteral("%1._.currentTabId === '%2'").arg(courant, onglet))) {
                    problemes << etatOnglet + QStringLiteral(": the tab was not shown by its click");
                    continue;
                }
                auditer(&t, etatOnglet);
            }
            annuler(etatDialogue);
        };
        // The shown panel of the editor (a colour's, a list's): a hidden one lies in a wrapper
        // that is not displayed.
        const QString panneau = QStringLiteral("Array.prototype.filter.call(document.querySelectorAll('.cke_panel'),"
                                               "function (p) { return p.getClientRects().length > 0; })[0]");
        // The panel that a click on `bouton` opens, once its block is drawn; `allume` the class
        // that `element` then takes.
        const auto auditerPanneau = [&](const QString& etatPanneau, const QString& bouton, const QString& element,
                                        const QString& allume) {
            if (!page.Cliquer(QStringLiteral("document.querySelector('%1')").arg(bouton))
                || !page.Attendre(QStringLiteral("(function () { var p = %1;"
                                                 "var d = p ? p.querySelector('iframe').contentDocument : null;"
                                                 "return document.querySelector('%2').classList.contains('%3') && !!d &&"
                                                 "d.readyState === 'complete' && Array.prototype.some.call(d.querySelectorAll('.cke_panel_block'),"
                                                 "function (b) { return b.getClientRects().length > 0; }); })()")
                                      .arg(panneau, element, allume))) {
                problemes << etatPanneau + QStringLiteral(": the panel did not show");
                return false;
            }
            auditer(&t, etatPanneau);
            return true;
        };
        // Escape closes it.
        const auto fermerPanneau = [&](const QString& etatPanneau) {
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            if (!page.Attendre(QStringLiteral("!") + panneau))
                problemes << etatPanneau + QStringLiteral(": the panel did not close");
        };

        auditer(&t, etat);
        for (const QString& nom :
             {QStringLiteral("link"), QStringLiteral("image"), QStringLiteral("table"), QStringLiteral("specialchar")}) {
            const QString etatDialogue = etat + QStringLiteral(", dialogue ") + nom;
            if (page.Cliquer(QStringLiteral("document.querySelector('.cke_button__%1')").arg(nom)))
                auditerDialogue(etatDialogue, nom);
            else
                problemes << etatDialogue + QStringLiteral(": its toolbar button is not shown");
        }
        for (const QString& couleur : {QStringLiteral("textcolor"), QStringLiteral("bgcolor")}) {
            const QString etatPanneau = etat + QStringLiteral(", panneau ") + couleur;
            const QString bouton = QStringLiteral(".cke_button__") + couleur;
            if (!auditerPanneau(etatPanneau, bouton, bouton, QStringLiteral("cke_button_on")))
                continue;
            // "Autres couleurs" of the panel opens the colour dialog in its place.
            if (page.Cliquer(QStringLiteral("Array.prototype.filter.call(%1.querySelector('iframe').contentDocument"
                                            ".querySelectorAll('.cke_colormore'), function (e) { return e.getClientRects().length > 0; })[0]")
                                 .arg(panneau))) {
                auditerDialogue(etatPanneau + QStringLiteral(", autres couleurs"), QStringLiteral("colordialog"));
            } else {
                problemes << etatPanneau + QStringLiteral(": \"Autres couleurs\" is not shown");
                fermerPanneau(etatPanneau);
            }
        }
        for (const QString& liste : {QStringLiteral("font"), QStringLiteral("fontsize")}) {
            const QString etatListe = etat + QStringLiteral(", liste ") + liste;
            const QString combo = QStringLiteral(".cke_combo__") + liste;
            if (auditerPanneau(etatListe, combo + QStringLiteral(" .cke_combo_button"), combo,
                               QStringLiteral("cke_combo_on")))
                fermerPanneau(etatListe);
        }
    }

    QStringList defauts;
};

} // namespace

// The windows ChargerFormulaires knows that no declaration builds are made here as the studio
// makes them; names that no window of the program answers are passed over, as the routine does.
TEST_F(AuditDispositionTest, EveryWindowOfTheStudioAtItsDefaultSize)
{
    frmPrincipal& f = demarrer();
    ASSERT_FALSE(HasFatalFailure());
    clsRecentlyUsedList recents;
    const std::map<QString, std::function<QWidget*()>> fabriques = {
        {QStringLiteral("frmApropos"), [] { return new frmApropos; }},
        {QStringLiteral("frmAssistantCreationProjet"), [] { return new frmAssistantCreationProjet; }},
        {QStringLiteral("frmChargementProjet"), [] { return new frmChargementProjet; }},
        {QStringLiteral("frmCreerUser"), [] { return new frmCreerUser; }},
        {QStringLiteral("frmDefilement"), [] { return new frmDefilement; }},
        {QStringLiteral("frmGenerationSite"), [] { return new frmGenerationSite; }},
        {QStringLiteral("frmListeCateg"), [] { return new frmListeCateg; }},
        {QStringLiteral("frmOptions"), [] { return new frmOptions; }},
        {QStringLiteral("frmPremierEcran"), [&] { return new frmPremierEcran(&f, &recents, QString()); }},
        {QStringLiteral("frmReduireImage"), [] { return new frmReduireImage; }},
        {QStringLiteral("frmRepertoire"), [] { return new frmRepertoire; }},
        {QStringLiteral("frmVerifUser"), [] { return new frmVerifUser; }},
    };
    QStringList audites;
    for (const QString& nom : NomsFormulaires()) {
        std::unique_ptr<QWidget> propre;
        QWidget* fenetre = RegistreFenetres::Charger(nom);
        if (!fenetre) {
            const auto fabrique = fabriques.find(nom);
            if (fabrique == fabriques.end())
                continue;
            propre.reset(fabrique->second());
            fenetre = propre.get();
        }
        if (auto* assistant = qobject_cast<frmAssistantCreationProjet*>(fenetre)) {
            // The wizard is only ever shown by its Ouvrir, which sets its first step and waits.
            QTimer::singleShot(0, assistant, [&] {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(assistant, EcranReel::Garde));
                auditer(assistant, nom);
                assistant->done(QDialog::Rejected);
            });
            assistant->Ouvrir();
        } else {
            fenetre->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre, EcranReel::Garde)) << nom.toStdString();
            auditer(fenetre, nom);
            fenetre->hide();
        }
        audites << nom;
    }
    // The rights of a member group on a designed table, as the designer opens it.
    {
        frmDroitTable droits;
        droits.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&droits, EcranReel::Garde));
        auditer(&droits, QStringLiteral("frmDroitTable"));
    }
    // The dialog that the line editor opens when a line's cells grow past its width.
    {
        frmLargeurCase largeurs;
        largeurs.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&largeurs, EcranReel::Garde));
        auditer(&largeurs, QStringLiteral("frmLargeurCase"));
    }
    // The image-map editor on a link to a page, its fullest panel.
    {
        CollectionMap carte;
        carte.ConMap = f.con.get();
        carte.Add(-1, 10, 10, 40, 30, QStringLiteral("Défaut"), QString(), 255, QStringLiteral("rectangle"), false,
                  false, QString(), 3, -1, 0, false);
        carte.IdMapSelected = 1;
        carte.MapSelected = &carte.Item(1);
        frmHtmlMap editeurCarte;
        editeurCarte.Preparer(carte);
        editeurCarte.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editeurCarte, EcranReel::Garde));
        EXPECT_TRUE(editeurCarte.FrameObjet->isVisible());
        auditer(&editeurCarte, QStringLiteral("frmHtmlMap"));
    }
    // The object picker on the project, its first level built for a cell on no line.
    {
        Tessera cellule;
        cellule.ConnexionCase = f.con.get();
        cellule.numligne = -1;
        cellule.NumObjetCase = -1;
        cellule.TypePage = -1;
        frmChoixObj choix;
        choix.Preparer(cellule);
        choix.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&choix, EcranReel::Garde));
        EXPECT_GT(choix.ArbreObjet->topLevelItemCount(), 1);
        auditer(&choix, QStringLiteral("frmChoixObj"));
    }
    // The image library on a page, and the library's download strip.
    {
        frmImgLib bibliotheque;
        bibliotheque.WebBrowser1->setHtml(QStringLiteral("<p><a href=\"fleur.gif\">Fleur</a></p>"));
        bibliotheque.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bibliotheque, EcranReel::Garde));
        auditer(&bibliotheque, QStringLiteral("frmImgLib"));
    }
    {
        DownloadFile telechargement;
        telechargement.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&telechargement, EcranReel::Garde));
        auditer(&telechargement, QStringLiteral("DownloadFile"));
    }
    // The backup's progress window while it packs a project: audited at its first file.
    {
        QTemporaryDir sauvegarde;
        QDir(sauvegarde.path()).mkpath(QStringLiteral("projet/donnees"));
        QFile fichier(sauvegarde.filePath(QStringLiteral("projet/donnees/page.html")));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray(4096, 'a'));
        fichier.close();
        class ProgressionAuditee : public FrmProgress
        {
        public:
            std::function<void(FrmProgress*)> auditer;
            void DefinirValeur(double kilooctets) override
            {
                FrmProgress::DefinirValeur(kilooctets);
                if (auto a = std::exchange(auditer, {}))
                    a(this);
            }
        } progression;
        bool audite = false;
        progression.auditer = [&](FrmProgress* fenetre) {
            audite = QTest::qWaitForWindowExposed(fenetre, EcranReel::Garde);
            auditer(fenetre, QStringLiteral("FrmProgress"));
        };
        EXPECT_EQ(progression.Ouvrir(NomLong, sauvegarde.filePath(QStringLiteral("projet")),
                                     sauvegarde.filePath(QStringLiteral("envoi"))),
                  1);
        EXPECT_TRUE(audite);
    }
    // The transfer window as a transfer fills it: both bars shown under the file being sent.
    {
        frmDefilement transfert;
        transfert.Montrer();
        transfert.Encours(QStringLiteral("Envoi de pages/") + NomLong + QStringLiteral(".html"), false);
        transfert.BarreFichier(4096, 1024);
        transfert.BarreTotale(100, 40);
        transfert.Total(QStringLiteral("État du transfert 41 %"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&transfert));
        auditer(&transfert, QStringLiteral("frmDefilement, transfert"));
        transfert.Masquer();
    }
    // The login window after a refused password, under its title "Identification incorrecte".
    {
        OrvaneUser utilisateur;
        utilisateur.ConnectionUser = f.con.get();
        QuandFenetreModale<frmVerifUser>([&](frmVerifUser& d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            auditer(&d, QStringLiteral("frmVerifUser, identification incorrecte"));
            d.done(QDialog::Rejected);
        });
        frmVerifUser identification;
        identification.Ouvrir(utilisateur, 1);
    }
    // The input box of the dialogs that name a new group.
    {
        QuandFenetreModale<QInputDialog>([&](QInputDialog& d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            auditer(&d, QStringLiteral("InputBox, Création de groupe"));
            d.reject();
        });
        MessageBoxService().InputBox(QStringLiteral("Nom du nouveau groupe :"), QStringLiteral("Création de groupe"),
                                     QStringLiteral("Nouveau groupe"));
    }
    // The loading window of the object trees, at its longest step.
    {
        Frm_DefilChargeObjet chargement;
        chargement.Label1->setText(QStringLiteral("Vérification du contenu des pages"));
        chargement.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chargement, EcranReel::Garde));
        auditer(&chargement, QStringLiteral("Frm_DefilChargeObjet"));
    }
    RegistreFenetres::Liberer();
    EXPECT_GE(audites.size(), 25) << audites.join(u' ').toStdString();
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

// The main window on a project, in each task tab, then with a page, a new line and a cell chosen,
// each edit panel shown in turn.
TEST_F(AuditDispositionTest, TheMainWindowInEachTabAndEachPanel)
{
    frmPrincipal& f = demarrer();
    ASSERT_FALSE(HasFatalFailure());
    f.con->Execute(QStringLiteral("update Page set NomPage = ? where NumPage = 3"), {NomLong});
    f.charge_tree();

    static const char* const Onglets[] = {"Site", "Rubrique", "Page", "Ligne", "Envoi", "Options", "Produits"};
    for (int k = 0; k < 7; ++k) {
        f.OngletsFonction->setCurrentIndex(k);
        auditer(&f, QStringLiteral("onglet %1").arg(QString::fromLatin1(Onglets[k])), {f.Framesite[k]});
    }

    // The page: its properties.
    ASSERT_NO_FATAL_FAILURE(Cliquer(f.NoeudParCle(QStringLiteral("pa3"))));
    f.cmd_h_Click(2);
    auditer(&f, QStringLiteral("page, Proprietes de la page"), {f.Framepage});

    // "Ajouter une ligne" of the page's tasks: the new line in the line editor.
    LienTache* ajouter = f.label_site1.value(15);
    ASSERT_TRUE(ajouter && ajouter->isEnabled());
    f.label_site1_Click(15);
    // The line panel comes forward alone, its controls shown in its two frames.
    auditer(&f, QStringLiteral("Ajouter une ligne"), {f.FrameLigne, f.Frameligne1, f.Frameligne2});
    EXPECT_FALSE(f.Frame2->isVisible());
    f.cmd_h_Click(3);
    auditer(&f, QStringLiteral("ligne, Propriétés de la ligne"), {f.FrameLigne});

    // A text in a new cell of the line, made by the model in place of the insert dialog, then chosen.
    QString genre = QStringLiteral("Texte");
    f.ChoixInsertObjet = [&genre](int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable, int32_t) {
        Tessera cellule;
        const int32_t numcase = cellule.Initialiser(numligne, con, conweb, false, numTable);
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre);
        cellule.NumObjetCase = objet->Initialiser(con, conweb, numTable);
        cellule.TypeObjetCase = genre;
        cellule.Enregistrer(false, true);
        return numcase;
    };
    f.cmd_h_Click(4);
    ASSERT_TRUE(f.CommandNouveau->isEnabled());
    QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
    ASSERT_TRUE(f.Canevas()->pivobj(1).visible);
    f.pivobj_Click(1);
    ASSERT_EQ(f.ObjetSelectionne, 1);
    auditer(&f, QStringLiteral("cellule, Contenu de la ligne"), {f.Frame2, f.FrameCase});
    EXPECT_EQ(f.TextObjSel->cursorPosition(), 0) << "the object's name shows from its start";

    // A picture in a second cell, opened in the object manager as "Modifier" opens it.
    genre = QStringLiteral("Image");
    QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
    ASSERT_TRUE(f.Canevas()->pivobj(2).visible);
    // With its file chosen, the editor offers its links.
    f.con->Execute(QStringLiteral("update Image set fichierimage = 'pain.jpg'"));
    f.pivobj_Click(2);
    ASSERT_TRUE(f.CommandModifier->isEnabled());
    bool ouvert = false;
    QuandFenetreModale<frmTessera>([&](frmTessera& gestion) {
        ouvert = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&gestion, EcranReel::Garde));
        auditer(&gestion, QStringLiteral("frmTessera, Image"));
        gestion.CommandAnnuler_Click();
    });
    QTest::mouseClick(f.CommandModifier, Qt::LeftButton);
    EXPECT_TRUE(ouvert);

    // A click below the tree's nodes with the page's properties shown: the content frame comes back.
    ASSERT_NO_FATAL_FAILURE(Cliquer(f.NoeudParCle(QStringLiteral("pa3"))));
    f.cmd_h_Click(2);
    const QPoint vide(10, f.TreeGeneral->viewport()->height() - 5);
    ASSERT_EQ(f.TreeGeneral->itemAt(vide), nullptr);
    QTest::mouseClick(f.TreeGeneral->viewport(), Qt::LeftButton, {}, vide);
    auditer(&f, QStringLiteral("arbre, clic hors des noeuds"), {f.Frame2});

    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

// The criterion picker of the data-table object, which no command opens yet, on a table of two
// fields: it lists them, passes the audit on the screen and gives the one clicked.
TEST_F(AuditDispositionTest, TheCriterionPickerOverADesignedTable)
{
    frmPrincipal& f = demarrer();
    ASSERT_FALSE(HasFatalFailure());
    Connexion& con = *f.con;
    con.Execute(QStringLiteral("insert into [Table] (NumTable, CodeTable, CodeTableSQL, NumGroupement, NumObjet) "
                               "values (1, 'Livres', 'Livres', 1, 1)"));
    int16_t position = 0;
    for (const QString& nom : {QStringLiteral("Titre"), QStringLiteral("Auteur")}) {
        con.Execute(QStringLiteral("insert into Critere (CodeCritere, CodeCritereSQL, NumGroupement, NumObjet) "
                                   "values (?, ?, 1, 1)"),
                    {nom, nom});
        con.Execute(QStringLiteral("insert into Champs (NumCritere, NumTable, Position, NumTypeData) "
                                   "select max(NumCritere), 1, ?, 2 from Critere"),
                    {position++});
    }
    QStringList listes;
    QuandFenetreModale<FrmCritereTexte>([&](FrmCritereTexte& d) {
        EXPECT_TRUE(EcranReel::AttendreActive(&d));
        for (int i = 0; i < d.ListesCriteres->count(); ++i)
            listes << d.ListesCriteres->item(i)->text();
        auditer(&d, QStringLiteral("FrmCritereTexte"));
        if (d.ListesCriteres->count() == 2) {
            QListWidgetItem* auteur = d.ListesCriteres->item(1);
            EcranReel::CliquerElement(d.ListesCriteres, auteur);
            EcranReel::Attendre([&] { return auteur->isSelected(); });
        }
        if (!EcranReel::CliquerPourFermer(&d, d.CommandValider))
            defauts << QStringLiteral("the picker did not take the click");
    });
    FrmCritereTexte picker;
    EXPECT_EQ(picker.Ouvrir(&con, 1), QStringLiteral("Auteur"));
    EXPECT_EQ(listes, (QStringList{QStringLiteral("Titre"), QStringLiteral("Auteur")}));
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

// The object manager as "Modifier" opens it on objects of the kinds whose kind string is not a
// word for the user, on the editors that frame the object's description above their own tabs and
// fields, and on a table whose header rows carry a theme's style, centred: each tab,
// caption, list and box as the user reads them.
TEST_F(AuditDispositionTest, TheObjectManagerOnEachKindAsModifierOpensIt)
{
    frmPrincipal& f = demarrer();
    ASSERT_FALSE(HasFatalFailure());
    // The style a theme named "Automne" gives to the lines' titles.
    f.con->Execute(QStringLiteral("update Style set StyleLabel = 'Automne_titreligne' where StyleLabel = 'Pages'"));
    QString genre;
    f.ChoixInsertObjet = [&genre](int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable, int32_t) {
        Tessera cellule;
        const int32_t numcase = cellule.Initialiser(numligne, con, conweb, false, numTable);
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre);
        cellule.NumObjetCase = objet->Initialiser(con, conweb, numTable);
        cellule.TypeObjetCase = genre;
        cellule.Enregistrer(false, true);
        return numcase;
    };
    // Each object alone on a new line of the page.
    const int objet = 1;
    for (const char* g : {"Tableau", "ObjetLibre", "PlanSite", "Compteur", "Email", "Texte", "Recherche", "Flash"}) {
        genre = QString::fromLatin1(g);
        SCOPED_TRACE(genre.toStdString());
        ASSERT_NO_FATAL_FAILURE(Cliquer(f.NoeudParCle(QStringLiteral("pa3"))));
        f.label_site1_Click(15);
        f.cmd_h_Click(4);
        ASSERT_TRUE(f.CommandNouveau->isEnabled());
        QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
        ASSERT_TRUE(f.Canevas()->pivobj(objet).visible);
        if (genre == QLatin1String("Tableau"))
            f.con->Execute(QStringLiteral("update Tableau set StyleMenuH = (select NumStyle from Style where StyleLabel = "
                                          "'Automne_titreligne'), StyleContenu = StyleMenuH, PositionMenuH = 'CENTER', "
                                          "PositionMenuV = 'CENTER', PositionContenu = 'CENTER'"));
        f.pivobj_Click(objet);
        ASSERT_TRUE(f.CommandModifier->isEnabled());
        bool ouvert = false;
        QuandFenetreModale<frmTessera>([&](frmTessera& gestion) {
            ouvert = true;
            EXPECT_TRUE(EcranReel::AttendreActive(&gestion));
            auditer(&gestion, QStringLiteral("frmTessera, ") + genre);
            gestion.CommandAnnuler_Click();
        });
        QTest::mouseClick(f.CommandModifier, Qt::LeftButton);
        EXPECT_TRUE(ouvert);
    }
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

// The text editor of "Gestion des objets" in both of the window's layouts, the window at its one
// size (its default and its smallest: it cannot be resized): as "Modifier" opens it on the text of
// a line's cell, the objects hidden and the editor at its widest, then as the menu's "Gestion des
// objets" shows the same text chosen in its tree, the editor at its narrowest beside the tree.
TEST_F(AuditDispositionTest, TheTextEditorAndEachOfItsDialogsInBothLayoutsOfTheObjectManager)
{
    frmPrincipal& f = demarrer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(LigneAvecTexte(QStringLiteral("Pain au levain cuit chaque matin")));
    QStringList problemes;

    // "Modifier" on the cell: the page's own "Valider" then takes the text and closes the window.
    bool valide = false;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        EXPECT_TRUE(EcranReel::AttendreActive(&t));
        OrvaneWebTexte* texte = EditeurTexte(t);
        if (!texte) {
            problemes << QStringLiteral("Modifier: no text editor");
            t.CommandAnnuler_Click();
            return;
        }
        auditerEditeurTexte(t, *texte, QStringLiteral("frmTessera, Modifier, Texte"), problemes);
        if (PageEditeur(texte->Vue()).Cliquer(QStringLiteral("document.getElementById('valider')")))
            valide = EcranReel::Attendre([&] { return !t.isVisible(); });
        else
            problemes << QStringLiteral("Modifier: \"Valider\" of the editor's page is not shown");
        if (t.isVisible())
            t.CommandAnnuler_Click();
    });
    const std::optional<QPoint> cellule = PremiereCase();
    ASSERT_TRUE(cellule) << "no cell drawn";
    EcranReel::CliquerSouris(f.Canevas(), *cellule);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.ObjetSelectionne != -1 && f.CommandModifier->isEnabled(); }));
    EcranReel::CliquerSouris(f.CommandModifier);
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(valide);

    // The menu's "Gestion des objets": the home page's node, then its text, clicked in the tree.
    bool montre = false;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        EXPECT_TRUE(EcranReel::AttendreActive(&t));
        const auto noeud = [&](const QString& debut) -> QTreeWidgetItem* {
            for (QTreeWidgetItemIterator i(t.ArbreObjet); *i; ++i)
                if ((*i)->data(0, Qt::UserRole + 1).toString().startsWith(debut))
                    return *i;
            return nullptr;
        };
        QTreeWidgetItem* accueil = nullptr;
        for (int i = 0; i < t.ArbreObjet->topLevelItemCount() && !accueil; ++i)
            if (t.ArbreObjet->topLevelItem(i)->text(0).startsWith(QStringLiteral("Accueil")))
                accueil = t.ArbreObjet->topLevelItem(i);
        QTreeWidgetItem* objet = nullptr;
        if (accueil) {
            EcranReel::CliquerElement(t.ArbreObjet, accueil);
            EcranReel::Attendre([&] { return (objet = noeud(QStringLiteral("case_"))) != nullptr; });
        }
        if (objet) {
            for (QTreeWidgetItem* p = objet->parent(); p; p = p->parent())
                p->setExpanded(true);
            EcranReel::CliquerElement(t.ArbreObjet, objet);
            EcranReel::Attendre([&] { return t.TypeAffiche() == QLatin1String("Texte"); });
        }
        if (t.TypeAffiche() != QLatin1String("Texte")) {
            problemes << QStringLiteral("Gestion des objets: the text is not in the tree");
        } else {
            EcranReel::CliquerSouris(t.TabFonction, t.TabFonction->tabRect(0).center());
            if (OrvaneWebTexte* texte = EditeurTexte(t)) {
                montre = true;
                auditerEditeurTexte(t, *texte, QStringLiteral("frmTessera, Gestion des objets, Texte"), problemes);
            }
        }
        if (!EcranReel::CliquerPourFermer(&t, t.CmdFermer))
            problemes << QStringLiteral("Gestion des objets: the window did not take the click on its closing");
    });
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("Gestion_Site")), f.Menus.value(QStringLiteral("GestObjets"))}));
    EXPECT_TRUE(montre);

    EXPECT_TRUE(problemes.isEmpty()) << problemes.join(u'\n').toStdString();
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

// The options as the menu opens them on a project whose users are managed: every tab, the users'
// one with its tree of groups and its add and delete buttons.
TEST_F(AuditDispositionTest, TheOptionsOfAProjectWithUsersInEveryTab)
{
    frmPrincipal& f = demarrer();
    ASSERT_FALSE(HasFatalFailure());
    f.con->Execute(QStringLiteral("insert into Groupe (numGroupe, NomGroupe, admingroupe) values (1, 'Administrateur', true)"));
    f.con->Execute(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                  "values (1, 'Admin', '', 1)"));
    bool ouvert = false;
    QuandFenetreModale<frmOptions>([&](frmOptions& options) {
        ouvert = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&options));
        auditer(&options, QStringLiteral("frmOptions, projet avec utilisateurs"));
        // The dialog has no close box and Escape does nothing: its "Annuler".
        if (auto* annuler = options.findChild<QPushButton*>(QStringLiteral("CmdAnnuler")))
            annuler->click();
    });
    f.Parametres_Click();
    EXPECT_TRUE(ouvert);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

// A page marked for export by a change of its properties is counted in the status bar at once,
// as the tree shows its star.
TEST_F(AuditDispositionTest, TheStatusBarCountsThePagesMarkedForExport)
{
    frmPrincipal& f = demarrer();
    ASSERT_FALSE(HasFatalFailure());
    f.con->Execute(QStringLiteral("update Page set ModifPage = false"));
    f.charge_tree();
    const QString charges = f.PanneauStatut1->text().section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(f.PanneauStatut1->text().startsWith(charges + QStringLiteral(" pages chargées (0 à exporter)")))
        << f.PanneauStatut1->text().toStdString();

    // The page's own background colour, chosen in its properties.
    ASSERT_NO_FATAL_FAILURE(Cliquer(f.NoeudParCle(QStringLiteral("pa3"))));
    f.cmd_h_Click(2);
    QCheckBox* couleur = f.PanneauProprietesPage().CouleurPageUse;
    ASSERT_TRUE(couleur->isVisible() && couleur->isEnabled());
    messages.Couleurs << 0x3366CC;
    QTest::mouseClick(couleur, Qt::LeftButton, {}, QPoint(6, couleur->height() / 2));
    QTreeWidgetItem* page = f.NoeudParCle(QStringLiteral("pa3"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->text(0).endsWith(QStringLiteral(" *"))) << page->text(0).toStdString();
    EXPECT_TRUE(f.PanneauStatut1->text().startsWith(charges + QStringLiteral(" pages chargées (1 à exporter)")))
        << f.PanneauStatut1->text().toStdString();
    EXPECT_EQ(f.NbExport, 1);
}
