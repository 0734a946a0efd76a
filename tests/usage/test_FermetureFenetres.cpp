// What a new user met on the real display while dressing a bakery's site: the line's title typed
// into its box, the task links right after an object is placed or a page added, and the windows
// closed by the title bar's close box (the window manager's close request) or by Escape, which
// cancel as the window's cancel does, and by the red cancel picture itself: each asks first only
// when an edit would be lost.
#include "cells/WebLigne.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "cells/tableauavance/ui/frmInsertionTableau.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/frmTessera.h"
#include "platform/messages/MessageService.h"
#include "studio/site/InsertionObjet.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/PanneauLigne.h"
#include "studio/ui/principal/PanneauPage.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/site/frmAssistantGraphique.h"
#include "studio/ui/site/frm_WebSite.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariantList>
#include <QWebEngineView>
#include <functional>

namespace
{
const QString Question = QStringLiteral("Êtes-vous sûr de vouloir quitter sans enregistrer ?");

class FermetureFenetresTest : public StudioReelTest
{
protected:
    // The link of the bar above the panels: 2 "Propriétés de la page", 3 "Propriétés de la ligne".
    LienTache* LienHaut(int index)
    {
        for (LienTache* lien : Fenetre().findChildren<LienTache*>(QStringLiteral("cmd_h")))
            if (lien->property("index").toInt() == index)
                return lien;
        return nullptr;
    }

    // A real click on a task link, once it shows enabled.
    static bool CliquerLien(LienTache* lien)
    {
        if (!lien || !EcranReel::Attendre([&] { return lien->isVisible() && lien->isEnabled(); }))
            return false;
        EcranReel::CliquerSouris(lien, QPoint(6, lien->height() / 2));
        return true;
    }

    // A tab of the task panel clicked: 1 "Rubrique", 3 "Ligne".
    void Onglet(int index)
    {
        QTabBar* onglets = Fenetre().OngletsFonction;
        EcranReel::CliquerSouris(onglets, onglets->tabRect(index).center());
        EcranReel::Attendre([&] { return onglets->currentIndex() == index; });
    }

    // The line's "Modifier" button clicked once it is enabled: the object manager opens on the
    // selected cell.
    void CliquerModifier()
    {
        frmPrincipal& f = Fenetre();
        ASSERT_TRUE(EcranReel::Attendre([&] { return f.CommandModifier->isEnabled(); }));
        EcranReel::CliquerSouris(f.CommandModifier);
    }

    // The close box of the active window's title bar, through the window manager: Alt+F4, which
    // openbox turns into the window's close request.
    static void FermerParLaBarreDeTitre(QWidget* fenetre)
    {
        EcranReel::AttendreActive(fenetre);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    }

    // The messages shown from now on, as the recorder answers them.
    QStringList Nouveaux(qsizetype avant) const { return messages.Textes().mid(avant); }

    // The editor's body as its page holds it.
    static QString Corps(OrvaneWebTexte* editeur)
    {
        return ResultatScript(editeur->Vue(), QStringLiteral("CKEDITOR.instances.editeur.getData()")).toString();
    }

    // `mots` typed with the keyboard at the end of the editor's page, clicked with the mouse
    // first; false when the page does not come to hold them.
    bool TaperDansLEditeur(OrvaneWebTexte* editeur, const QString& mots)
    {
        if (!editeur)
            return false;
        const QVariantList zone = ResultatScript(editeur->Vue(),
            QStringLiteral("var r = CKEDITOR.instances.editeur.ui.space('contents').$.getBoundingClientRect();"
                           "[r.left + r.width / 2, r.top + r.height / 2]")).toList();
        EcranReel::CliquerSouris(editeur->Vue(), QPoint(zone.value(0).toInt(), zone.value(1).toInt()));
        const QString focus = QStringLiteral("CKEDITOR.instances.editeur.focusManager.hasFocus");
        EcranReel::Attendre([&] { return ResultatScript(editeur->Vue(), focus).toBool(); });
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+End")});
        EcranReel::Taper(mots);
        const bool ecrit = EcranReel::Attendre([&] { return Corps(editeur).contains(mots.trimmed()); });
        Etape(QStringLiteral("mots-tapes"));
        return ecrit;
    }

    // The cell's object opened from the line's "Modifier" and left untouched by `sortie`: the
    // manager must close without a question.
    void FermerIntact(const std::function<void(frmTessera&)>& sortie)
    {
        bool traite = false, ferme = false;
        QuandFenetreModale<frmTessera>([&](frmTessera& t) {
            sortie(t);
            ferme = EcranReel::Attendre([&] { return !t.isVisible(); });
            if (!ferme)
                t.CommandAnnuler_Click();
            traite = true;
        });
        const qsizetype avant = messages.Textes().size();
        CliquerModifier();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(EcranReel::Attendre([&] { return traite; })) << "no object manager";
        EXPECT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
        EXPECT_TRUE(ferme);
        EXPECT_EQ(Nouveaux(avant), QStringList());
    }

    // The cell of the first object drawn on the line's canvas, double-clicked with the mouse.
    void DoubleCliquerCase()
    {
        const std::optional<QPoint> cellule = PremiereCase();
        ASSERT_TRUE(cellule) << "no cell drawn";
        EcranReel::DeplacerSouris(Fenetre().Canevas(), *cellule);
        EcranReel::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                            QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    }
};

TEST_F(FermetureFenetresTest, TheLineTitleIsTypedWhereTheCursorIsAndShowsInTheNormalColours)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(CliquerLien(LienHaut(3)));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.FrameLigne->isVisible(); }));
    QLineEdit* titre = f.PanneauProprietesLigne().TextTitre;
    const QString texte = QStringLiteral("Bienvenue à la Boulangerie Martin");
    EcranReel::CliquerSouris(titre);
    // Typed faster than anyone types: the preview rebuilt after each key must not move the cursor.
    EcranReel::Taper(texte, 1);
    EXPECT_TRUE(EcranReel::Attendre([&] { return titre->text() == texte; })) << qPrintable(titre->text());
    Etape(QStringLiteral("titre-tape"));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select TitreLigne from Ligne where NumLigne = %1").arg(f.Ligne()->numligne)),
              QStringList{texte});
    // The box reads as every other box: the normal text colour on the normal background.
    const QPalette normale = QApplication::palette(titre);
    EXPECT_EQ(titre->palette().color(QPalette::Text), normale.color(QPalette::Text));
    EXPECT_EQ(titre->palette().color(QPalette::Base), normale.color(QPalette::Base));
}

TEST_F(FermetureFenetresTest, TaskLinksWorkRightAfterAnObjectIsPlacedAndAPageIsAdded)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    LigneAvecTexte(QStringLiteral("Pain au levain"));
    ASSERT_FALSE(HasFatalFailure());

    // The object just placed: the link bar shows the line's, then the page's properties.
    EXPECT_TRUE(CliquerLien(LienHaut(3)));
    EXPECT_TRUE(EcranReel::Attendre([&] { return f.FrameLigne->isVisible() && !f.Frame2->isVisible(); }))
        << "\"Propriétés de la ligne\" did nothing";
    Etape(QStringLiteral("proprietes-ligne"));
    EXPECT_TRUE(CliquerLien(LienHaut(2)));
    EXPECT_TRUE(EcranReel::Attendre([&] { return f.Framepage->isVisible() && !f.FrameLigne->isVisible(); }))
        << "\"Propriétés de la page\" did nothing";
    Etape(QStringLiteral("proprietes-page"));

    // The "Ligne" tab's "Ajouter une ligne".
    const QString compte = QStringLiteral("select count(*) from Ligne where NumLigne > 0");
    const QStringList lignesAvant = LignesDe(*f.con, compte);
    Onglet(3);
    EXPECT_TRUE(CliquerLien(f.label_site1.value(18)));
    EXPECT_TRUE(EcranReel::Attendre([&] { return LignesDe(*f.con, compte) != lignesAvant; }))
        << "\"Ajouter une ligne\" did nothing";
    Etape(QStringLiteral("ligne-ajoutee"));

    // "Ajouter une page" on the category: the new page's properties show at once.
    Cliquer(PremierNoeud(QStringLiteral("ty")));
    const QStringList pagesAvant = LignesDe(*f.con, QStringLiteral("select NumPage from Page order by NumPage"));
    Onglet(1);
    ASSERT_TRUE(CliquerLien(f.label_site1.value(7)));
    ASSERT_TRUE(EcranReel::Attendre(
        [&] { return LignesDe(*f.con, QStringLiteral("select NumPage from Page order by NumPage")) != pagesAvant; },
        20000));
    const QString numero = LignesDe(*f.con, QStringLiteral("select max(NumPage) from Page")).value(0);
    const QString nom = LignesDe(*f.con, QStringLiteral("select NomPage from Page where NumPage = ") + numero).value(0);
    QLineEdit* nomPage = f.PanneauProprietesPage().NomPage;
    EXPECT_TRUE(EcranReel::Attendre(
        [&] {
            return f.NodeSel && frmPrincipal::CleNoeud(f.NodeSel) == QStringLiteral("pa") + numero
                   && f.Framepage->isVisible() && nomPage->text() == nom;
        },
        10000))
        << "page " << qPrintable(numero) << " \"" << qPrintable(nom) << "\", the panel shows \""
        << qPrintable(nomPage->text()) << '"';
    Etape(QStringLiteral("page-ajoutee"));
}

TEST_F(FermetureFenetresTest, TheGraphicWizardCancelsFromEscapeAndTheTitleBar)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const int32_t largeur = f.Site()->TailleSite;
    const bool fixe = f.Site()->TailleFixeSite;
    struct {
        bool traite = false, fermeSansQuestion = false, resteOuverte = false, fermeApresOui = false;
        QStringList questions;
    } vu;

    // Nothing changed: Escape closes at once.
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& a) {
        EcranReel::AttendreActive(&a);
        Etape(QStringLiteral("assistant"));
        QTest::keyClick(&a, Qt::Key_Escape);
        vu.fermeSansQuestion = EcranReel::Attendre([&] { return !a.isVisible(); });
        if (!vu.fermeSansQuestion)
            a.done(QDialog::Rejected);
        vu.traite = true;
    });
    const qsizetype avant = messages.Textes().size();
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.traite; })) << "no wizard";
    EXPECT_TRUE(vu.fermeSansQuestion);
    EXPECT_EQ(Nouveaux(avant), QStringList());

    // The site's width changed: the title bar's close asks; No keeps the wizard and the change,
    // Yes drops the change.
    bool fini = false;
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& a) {
        EcranReel::AttendreActive(&a);
        // The template mode's panel, where the width is set.
        EcranReel::CliquerSouris(a.pic_modele);
        EcranReel::Attendre([&] { return a.Option1[0]->isVisible(); });
        EcranReel::CliquerSouris(a.Option1[a.Option1[0]->isChecked() ? 1 : 0]);
        EcranReel::Attendre([&] { return f.Site()->TailleFixeSite != fixe; });
        const qsizetype debut = messages.Textes().size();
        messages.Reponses << vbNo;
        FermerParLaBarreDeTitre(&a);
        EcranReel::Attendre([&] { return messages.Textes().size() > debut; });
        vu.resteOuverte = a.isVisible() && f.Site()->TailleFixeSite != fixe;
        messages.Reponses << vbYes;
        FermerParLaBarreDeTitre(&a);
        vu.fermeApresOui = EcranReel::Attendre([&] { return !a.isVisible(); });
        vu.questions = messages.Textes().mid(debut);
        if (!vu.fermeApresOui)
            a.done(QDialog::Rejected);
        fini = true;
    });
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return fini; }));
    EXPECT_TRUE(vu.resteOuverte);
    EXPECT_TRUE(vu.fermeApresOui);
    EXPECT_EQ(vu.questions, (QStringList{Question, Question}));
    EXPECT_EQ(f.Site()->TailleFixeSite, fixe);
    EXPECT_EQ(f.Site()->TailleSite, largeur);
}

TEST_F(FermetureFenetresTest, TheAppearanceDialogAsksBeforeTheTitleBarDropsAnEdit)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const QString titre = f.Site()->TitreSite;
    struct {
        bool traite = false, fermeSansQuestion = false, resteOuverte = false, fermeApresOui = false;
        QStringList questions;
    } vu;
    // From the site tab's "Paramètres avancés du site".
    const auto ouvrir = [&] {
        Onglet(0);
        return CliquerLien(f.label_site1.value(3));
    };

    QuandFenetreModale<frm_WebSite>([&](frm_WebSite& d) {
        FermerParLaBarreDeTitre(&d);
        vu.fermeSansQuestion = EcranReel::Attendre([&] { return !d.isVisible(); });
        if (!vu.fermeSansQuestion)
            d.CommandAnnuler_Click();
        vu.traite = true;
    });
    const qsizetype avant = messages.Textes().size();
    ASSERT_TRUE(ouvrir());
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.traite; })) << "no dialog";
    EXPECT_TRUE(vu.fermeSansQuestion);
    EXPECT_EQ(Nouveaux(avant), QStringList());

    bool fini = false;
    QuandFenetreModale<frm_WebSite>([&](frm_WebSite& d) {
        EcranReel::AttendreActive(&d);
        QLineEdit* boite = d.Controle<QLineEdit>(QStringLiteral("TitreSite"));
        EcranReel::CliquerSouris(boite);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("End")});
        EcranReel::Taper(QStringLiteral(" et fils"));
        EcranReel::Attendre([&] { return boite->text().endsWith(QLatin1String(" et fils")); });
        const qsizetype debut = messages.Textes().size();
        messages.Reponses << vbNo;
        QTest::keyClick(&d, Qt::Key_Escape);
        EcranReel::Attendre([&] { return messages.Textes().size() > debut; });
        vu.resteOuverte = d.isVisible() && boite->text().endsWith(QLatin1String(" et fils"));
        messages.Reponses << vbYes;
        FermerParLaBarreDeTitre(&d);
        vu.fermeApresOui = EcranReel::Attendre([&] { return !d.isVisible(); });
        vu.questions = messages.Textes().mid(debut);
        if (!vu.fermeApresOui)
            d.CommandAnnuler_Click();
        fini = true;
    });
    ASSERT_TRUE(ouvrir());
    ASSERT_TRUE(EcranReel::Attendre([&] { return fini; }));
    EXPECT_TRUE(vu.resteOuverte);
    EXPECT_TRUE(vu.fermeApresOui);
    EXPECT_EQ(vu.questions, (QStringList{Question, Question}));
    EXPECT_EQ(f.Site()->TitreSite, titre);
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select TitreSite from Site")), QStringList{titre});
}

TEST_F(FermetureFenetresTest, TheObjectManagerAsksBeforeTheTitleBarDropsAnEdit)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    LigneAvecTexte(QStringLiteral("Pain au levain"));
    ASSERT_FALSE(HasFatalFailure());
    const QString sqlNom = QStringLiteral("select NomTexte from Texte");
    const QStringList noms = LignesDe(*f.con, sqlNom);
    ASSERT_EQ(noms.size(), 1);
    struct {
        bool resteOuverte = false, fermeApresOui = false;
        QStringList questions;
    } vu;

    // Closed untouched by the title bar.
    FermerIntact([](frmTessera& t) { FermerParLaBarreDeTitre(&t); });
    ASSERT_FALSE(HasFatalFailure());

    // Its name changed: Escape asks; No keeps the manager and the name, Yes drops the name.
    bool fini = false;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        EcranReel::AttendreActive(&t);
        QLineEdit* nom = nullptr;
        for (QLineEdit* boite : t.findChildren<QLineEdit*>())
            if (boite->isVisible() && boite->text() == noms.value(0))
                nom = boite;
        if (nom) {
            EcranReel::CliquerSouris(nom);
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("End")});
            EcranReel::Taper(QStringLiteral("_levain"));
            EcranReel::Attendre([&] { return nom->text().endsWith(QLatin1String("_levain")); });
        }
        const qsizetype debut = messages.Textes().size();
        messages.Reponses << vbNo;
        QTest::keyClick(&t, Qt::Key_Escape);
        EcranReel::Attendre([&] { return messages.Textes().size() > debut; });
        vu.resteOuverte = nom && t.isVisible() && nom->text().endsWith(QLatin1String("_levain"));
        messages.Reponses << vbYes;
        FermerParLaBarreDeTitre(&t);
        vu.fermeApresOui = EcranReel::Attendre([&] { return !t.isVisible(); });
        vu.questions = messages.Textes().mid(debut);
        if (!vu.fermeApresOui)
            t.CommandAnnuler_Click();
        fini = true;
    });
    CliquerModifier();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(EcranReel::Attendre([&] { return fini; }));
    EXPECT_TRUE(vu.resteOuverte);
    EXPECT_TRUE(vu.fermeApresOui);
    EXPECT_EQ(vu.questions, (QStringList{Question, Question}));
    EXPECT_EQ(LignesDe(*f.con, sqlNom), noms);
    // The cell keeps its text.
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from Case where TypeObjetCase = 'Texte'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(FermetureFenetresTest, TheObjectManagerAsksBeforeDroppingWordsTypedInTheTextEditor)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    LigneAvecTexte(QStringLiteral("Pain au levain"));
    ASSERT_FALSE(HasFatalFailure());
    const QString sqlTexte = QStringLiteral("select NomTexte, TexteBrut from Texte");
    const QStringList textes = LignesDe(*f.con, sqlTexte);

    // Untouched, the manager closes from the red cancel picture at once.
    FermerIntact([this](frmTessera& t) {
        EcranReel::AttendreActive(&t);
        EditeurTexte(t);
        Etape(QStringLiteral("gestionnaire"));
        EcranReel::CliquerSouris(t.CommandAnnuler);
    });
    ASSERT_FALSE(HasFatalFailure());

    // Words typed in the editor's page and not validated, then two ways out: the first asks and
    // No keeps the manager and the words, the second asks again and Yes drops them. The title
    // bar's close, then Escape once the name box has the focus (Escape in the page itself is the
    // editor's, for its own menus and dialogs); the red cancel picture twice.
    using Sortie = std::function<void(frmTessera&, OrvaneWebTexte*)>;
    const Sortie barre = [](frmTessera& t, OrvaneWebTexte*) { FermerParLaBarreDeTitre(&t); };
    const Sortie echap = [](frmTessera&, OrvaneWebTexte* editeur) {
        if (editeur) {
            EcranReel::CliquerSouris(editeur->ChampNom());
            EcranReel::Attendre([&] { return editeur->ChampNom()->hasFocus(); });
        }
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    };
    const Sortie croix = [](frmTessera& t, OrvaneWebTexte*) { EcranReel::CliquerSouris(t.CommandAnnuler); };
    struct Cas {
        const char* quoi;
        Sortie non, oui;
    };
    for (const Cas& c : {Cas{"title bar, then Escape", barre, echap}, Cas{"cancel picture twice", croix, croix}}) {
        SCOPED_TRACE(c.quoi);
        struct {
            bool ecrit = false, resteOuverte = false, fermeApresOui = false;
            QString garde;
            QStringList questions;
        } vu;
        bool fini = false;
        QuandFenetreModale<frmTessera>([&](frmTessera& t) {
            EcranReel::AttendreActive(&t);
            OrvaneWebTexte* editeur = EditeurTexte(t);
            vu.ecrit = TaperDansLEditeur(editeur, QStringLiteral(" et seigle"));
            const qsizetype debut = messages.Textes().size();
            messages.Reponses << vbNo;
            c.non(t, editeur);
            EcranReel::Attendre([&] { return messages.Textes().size() > debut || !t.isVisible(); });
            vu.resteOuverte = editeur && t.isVisible();
            if (vu.resteOuverte) {
                vu.garde = Corps(editeur);
                messages.Reponses << vbYes;
                c.oui(t, editeur);
            }
            vu.fermeApresOui = EcranReel::Attendre([&] { return !t.isVisible(); });
            vu.questions = messages.Textes().mid(debut);
            if (!vu.fermeApresOui)
                t.CommandAnnuler_Click();
            fini = true;
        });
        CliquerModifier();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(EcranReel::Attendre([&] { return fini; }));
        EXPECT_TRUE(vu.ecrit);
        EXPECT_TRUE(vu.resteOuverte);
        EXPECT_TRUE(vu.garde.contains(QLatin1String("et seigle"))) << qPrintable(vu.garde);
        EXPECT_TRUE(vu.fermeApresOui);
        EXPECT_EQ(vu.questions, (QStringList{Question, Question}));
        EXPECT_EQ(LignesDe(*f.con, sqlTexte), textes);
    }
}

TEST_F(FermetureFenetresTest, TheAdvancedTableEditorCancelsFromEscapeAndTheTitleBar)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    struct {
        int editeurs = 0;
        bool fermeSansQuestion = false, resteOuverte = false, fermeApresOui = false;
        QStringList questions;
    } vu;
    // Every editor that shows: the first left as it is by the title bar, the second with its name
    // changed; one opened by the insertion itself is validated untouched first.
    std::function<void(frmAdvancedTab&)> editeur = [&](frmAdvancedTab& e) {
        EcranReel::AttendreActive(&e);
        ++vu.editeurs;
        Etape(QStringLiteral("editeur"));
        FermerParLaBarreDeTitre(&e);
        vu.fermeSansQuestion = EcranReel::Attendre([&] { return !e.isVisible(); });
        if (!vu.fermeSansQuestion)
            e.done(QDialog::Rejected);
    };

    QuandFenetreModale<frmChoixInsertObjet>([&](frmChoixInsertObjet& d) {
        QRadioButton* avance = d.OptionImage.at(InsertionObjet::TableauAvance);
        EcranReel::AttendreActive(&d);
        EcranReel::CliquerSouris(avance, QPoint(6, avance->height() / 2));
        EcranReel::Attendre([&] { return avance->isChecked(); });
        QuandFenetreModale<frmInsertionTableau>([&](frmInsertionTableau& taille) {
            EcranReel::AttendreActive(&taille);
            EcranReel::CliquerSouris(taille.NomTab);
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            EcranReel::Taper(QStringLiteral("Horaires"));
            EcranReel::Attendre([&] { return taille.NomTab->text() == QLatin1String("Horaires"); });
            EcranReel::CliquerPourFermer(&taille, taille.CommandValider);
            // An editor opened by the insertion is validated as it is.
            QuandFenetreModale<frmAdvancedTab>([](frmAdvancedTab& e) {
                EcranReel::AttendreActive(&e);
                EcranReel::CliquerPourFermer(&e, e.CommandValider);
            });
        });
        EcranReel::CliquerSouris(d.CommandValider);
    });
    EcranReel::CliquerSouris(f.CommandNouveau);
    ASSERT_TRUE(EcranReel::Attendre([&] { return LignesDe(*f.con, QStringLiteral("select nom from AdvancedTab"))
                                                  == QStringList{QStringLiteral("Horaires")}; },
                                    30000));
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));

    // Opened from its cell on the line's canvas, closed untouched by the title bar.
    QuandFenetreModale<frmAdvancedTab>(editeur);
    const qsizetype avant = messages.Textes().size();
    DoubleCliquerCase();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.editeurs == 1; })) << "no editor";
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(vu.fermeSansQuestion);
    EXPECT_EQ(Nouveaux(avant), QStringList());

    // Its name changed: Escape asks; No keeps the editor and the name, Yes drops the name.
    bool fini = false;
    QuandFenetreModale<frmAdvancedTab>([&](frmAdvancedTab& e) {
        EcranReel::AttendreActive(&e);
        EcranReel::CliquerSouris(e.NomTab);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("End")});
        EcranReel::Taper(QStringLiteral(" du jour"));
        EcranReel::Attendre([&] { return e.TabPrinc()->nom == QLatin1String("Horaires du jour"); });
        const qsizetype debut = messages.Textes().size();
        messages.Reponses << vbNo;
        QTest::keyClick(&e, Qt::Key_Escape);
        EcranReel::Attendre([&] { return messages.Textes().size() > debut; });
        vu.resteOuverte = e.isVisible() && e.NomTab->text() == QLatin1String("Horaires du jour");
        messages.Reponses << vbYes;
        FermerParLaBarreDeTitre(&e);
        vu.fermeApresOui = EcranReel::Attendre([&] { return !e.isVisible(); });
        vu.questions = messages.Textes().mid(debut);
        if (!vu.fermeApresOui)
            e.done(QDialog::Rejected);
        fini = true;
    });
    DoubleCliquerCase();
    ASSERT_TRUE(EcranReel::Attendre([&] { return fini; }));
    EXPECT_TRUE(vu.resteOuverte);
    EXPECT_TRUE(vu.fermeApresOui);
    EXPECT_EQ(vu.questions, (QStringList{Question, Question}));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select nom from AdvancedTab")), QStringList{QStringLiteral("Horaires")});
}

} // namespace
