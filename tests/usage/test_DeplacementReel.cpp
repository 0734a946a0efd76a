// Pages and lines moved and copied, and a page attached to a model, from the tree's context menu
// and the task links of the real main window, with the real mouse on the real display.
#include "platform/db/Connexion.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/frmCopierObjet.h"
#include "studio/ui/site/Frm_Deplacement.h"
#include "studio/ui/site/frmModele.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace
{
// Fills a newly made project by SQL before the window opens it, then works the move and attach
// dialogs and reads the same database back. For each step a handler is given to
// QuandFenetreModale, the menu entry or link that opens the dialog is used, and the test waits
// until no modal window is left. The handlers collect their problems in one list, looked at when
// all the steps are done. The steps share one database, so the order of the two line steps decides
// the positions expected on the target page.
class DeplacementReelTest : public StudioReelTest
{
protected:
    // The project "Boulangerie Martin" with a members-only category "Produits" holding its home
    // page and "Tarifs", a model page, and lines "Pains" and "Gâteaux" on "Page 1".
    QString ProjetAvecProduits()
    {
        const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
        Connexion con;
        // The database lies beside the project file and bears the project's name, so the name here
        // must stay the one given to CreerProjet.
        con.Open(QFileInfo(fichier).dir().filePath(QStringLiteral("Database/Boulangerie Martin.mdb")));
        // Pages point to their category by its label in TypePage, not by number 5: "Produits" must
        // be written alike in this insert and the next.
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "SystemCategorie, MenuSiteCategorie, ControleAccesCategorie) values "
                                   "(5, 'Produits', 2, False, True, True)"));
        // Positions 1 and 2 are taken here, so a page moved in is expected at 3, and both pages
        // have AccesPage 1, the value it must take. "Tarifs" alone has ModelePage True; its CENTER
        // and 8 are what the attached page must end up with.
        con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage, ModifPage, "
                                   "VisibleMenuPage, SpecifiquePage, AccesPage, ModelePage, aligntitrepage, "
                                   "MaxLignePage) values (7, '$Produits', 'Produits', 1, False, False, 'Standard', 1, "
                                   "False, 'LEFT', 5), (8, 'Tarifs', 'Produits', 2, False, True, 'Standard', 1, True, "
                                   "'CENTER', 8)"));
        // The numbers are fixed because the test finds these lines by the keys li40 and li41, and
        // selects them and the later copy with NumLigne >= 40.
        con.Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values "
                                   "(40, 'Pains', 2, 1), (41, 'Gâteaux', 2, 2)"));
        con.Close();
        return fichier;
    }

    // Reads through the main window's connection, so it works only after Ouvrir. A row comes back
    // as one string, its columns joined by "|".
    QStringList lignes(const QString& sql) { return LignesDe(*Fenetre().con, sql); }

    // In the open move dialog: the category (line mode) and the target chosen with the mouse, then
    // its OK clicked.
    static void Deplacer(Frm_Deplacement& d, const QString& rubrique, const QString& cible, QStringList& problemes)
    {
        // Problems are noted, not asserted: a fatal assertion would return from here and leave the
        // dialog open. The later steps are still tried, so OK is clicked even after a failed
        // choice.
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("the move dialog is not active");
        // The page move passes an empty category and goes straight to the target list.
        if (!rubrique.isEmpty() && !Choisir(d.listrubrique, rubrique))
            problemes << QStringLiteral("category %1 not chosen").arg(rubrique);
        if (!Choisir(d.list, cible))
            problemes << QStringLiteral("target %1 not chosen").arg(cible);
        if (!EcranReel::CliquerPourFermer(&d, d.transferer))
            problemes << QStringLiteral("the move dialog stayed open");
    }
};

} // namespace

TEST_F(DeplacementReelTest, PagesAndLinesMovedAndCopiedAndAPageAttachedThroughTheTree)
{
    Ouvrir(ProjetAvecProduits());
    // A fatal failure inside a helper ends only that helper; this check ends the test itself.
    ASSERT_FALSE(HasFatalFailure());
    frmPrincipal& f = Fenetre();
    QStringList problemes;

    // "Page 2" into "Produits" from its context menu: protected like the category's pages.
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
        Etape(QStringLiteral("deplacement-page"));
        Deplacer(d, QString(), QStringLiteral("Produits"), problemes);
    });
    // The handler above has to be registered first, since this entry opens the dialog it waits
    // for.
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(QStringLiteral("pa3")), f.MenuArbre.value(QStringLiteral("envoyer_vers"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(lignes(QStringLiteral("select TypePage, PositionPage, AccesPage from Page where NumPage = 3")),
              QStringList{"Produits|3|1"});

    // "Gâteaux" moved to "Tarifs" by the link "Déplacer la ligne".
    Cliquer(f.NoeudParCle(QStringLiteral("li41")));
    // The link is clicked only once the chosen line has made it visible and enabled; an earlier
    // click would do nothing.
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.label_site1.value(20)->isVisible() && f.label_site1.value(20)->isEnabled(); }));
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
        Deplacer(d, QStringLiteral("Produits"), QStringLiteral("Tarifs"), problemes);
    });
    EcranReel::CliquerSouris(f.label_site1.value(20));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }));

    // "Pains" copied there without content by the link "Copier et déplacer la ligne".
    Cliquer(f.NoeudParCle(QStringLiteral("li40")));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.label_site1.value(21)->isVisible() && f.label_site1.value(21)->isEnabled(); }));
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
        // Registered inside the outer handler and before Deplacer, so that it is ready when the
        // content question opens on top of the move dialog.
        QuandFenetreModale<frmCopierObjet>([&](frmCopierObjet& q) {
            Etape(QStringLiteral("contenu-copie"));
            EcranReel::CliquerSouris(q.findChild<QAbstractButton*>(QStringLiteral("Option2")), QPoint(6, 8));
            if (!EcranReel::CliquerPourFermer(&q, q.findChild<QAbstractButton*>(QStringLiteral("CmdOk"))))
                problemes << QStringLiteral("the content question stayed open");
        });
        Deplacer(d, QStringLiteral("Produits"), QStringLiteral("Tarifs"), problemes);
    });
    EcranReel::CliquerSouris(f.label_site1.value(21));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }));
    // "Pains" itself stays first on page 2. Page 8 had no lines of its own, so "Gâteaux" got
    // position 1 and the copy, made after it, position 2.
    EXPECT_EQ(lignes(QStringLiteral("select NomLigne, NumPage, PositionLigne from Ligne where NumLigne >= 40 "
                                    "order by NumPage, PositionLigne")),
              (QStringList{"Pains|2|1", "Gâteaux|8|1", "Copie de Pains|8|2"}));
    // A count of 0 means something only because the check above has found the copy. Case is an SQL
    // keyword, hence the brackets.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from [Case] where NumLigne in (select NumLigne from Ligne "
                                    "where NomLigne = 'Copie de Pains')")),
              QStringList{"0"});

    // "Page 1" attached to the model page "Tarifs" from its context menu.
    QuandFenetreModale<frmModele>([&](frmModele& d) {
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("the attach dialog is not active");
        Etape(QStringLiteral("rattachement"));
        if (!Choisir(d.listpage, QStringLiteral("Tarifs")))
            problemes << QStringLiteral("model not chosen");
        if (!EcranReel::CliquerPourFermer(&d, d.CmdValider))
            problemes << QStringLiteral("the attach dialog stayed open");
    });
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(QStringLiteral("pa2")), f.MenuArbre.value(QStringLiteral("RattacherA"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }));
    // The first 8 is the number of the page "Tarifs", the second its MaxLignePage; CENTER comes
    // from it too.
    EXPECT_EQ(lignes(QStringLiteral("select ReferentPage, aligntitrepage, MaxLignePage, ModifPage from Page "
                                    "where NumPage = 2")),
              QStringList{"8|CENTER|8|True"});

    EXPECT_TRUE(problemes.isEmpty()) << qPrintable(problemes.join(u'\n'));
    // No answer was queued for these steps: a message box shown in the course of them makes the
    // test fail with its text.
    EXPECT_TRUE(messages.Messages.isEmpty()) << qPrintable(messages.Textes().join(u'\n'));
}
