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
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"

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
#include <QWebEngineView>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>

namespace
{
// A page name as long as users give them.
const QString NomLong = QStringLiteral("Nos pains spéciaux et viennoiseries du dimanche matin");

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
