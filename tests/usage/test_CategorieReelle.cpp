// A category made members-only as a user does it on the real display: its properties dialog,
// opened from the category's task link in the main window, renames it, takes a BMP picture,
// switches the access on and makes a group, a member and the group's right. The project is saved
// with Ctrl+S and the studio quit; another studio reopens it, shows the new label in its tree and
// generates the dynamic site, which PHP serves over a MariaDB holding the members the studio
// wrote: the new member comes into the category's page, a visitor and a member of another group
// do not.
#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Secrets.h"
#include "studio/publishing/Mod_MySQL.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/frmCreerUser.h"
#include "studio/ui/site/frmCategorie.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <utility>

namespace categorie_reelle
{
const QString EnfantCategorie = QStringLiteral("CategorieReelleEnfant.RouvreEtSertLaRubrique");
const QString Libelle = QStringLiteral("L'atelier du pain");
// Plain letters: the site writes accents as character references, which the checker reads raw.
const QString TexteMembres = QStringLiteral("Pain du jour pour les membres");
const QString Membre = QStringLiteral("membre");
// Plain letters: the site checker posts UTF-8 where a browser posts the page's Windows-1252.
const QString MotDePasse = QStringLiteral("petrin'42");
constexpr int NumeroRubrique = 5;
constexpr int NumeroTarifs = 8;

// The other studio: the saved project opened again, the category's node read in its tree, then
// the dynamic site generated and served; it writes what it found.
class CategorieReelleEnfant : public StudioReelEnfantTest
{
};

TEST_F(CategorieReelleEnfant, RouvreEtSertLaRubrique)
{
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList journal;
    // The category's node and its pages, without the marks of pages awaiting generation.
    QTreeWidgetItem* rubrique = f.NoeudParCle(QStringLiteral("ty") + Libelle);
    QStringList noeud;
    if (rubrique) {
        noeud << rubrique->text(0).remove(QStringLiteral(" *"));
        for (int i = 0; i < rubrique->childCount(); ++i)
            noeud << rubrique->child(i)->text(0).remove(QStringLiteral(" *"));
    }
    journal << QStringLiteral("arbre ") + noeud.join(u'|');

    // The run-time tables, then the members' rows the studio sends with a dynamic site.
    ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret"));
    ASSERT_TRUE(base.Demarre()) << qPrintable(base.Erreur());
    ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << qPrintable(base.Erreur());
    ASSERT_TRUE(f.ConVezuzIde && f.ConVezuzIde->EstOuvert());
    const QString membres = Mod_MySQL::DataUpdateSqlTexte(*f.ConVezuzIde, 1);
    ASSERT_TRUE(base.Script((QStringLiteral("SET NAMES utf8mb4; USE site;\n") + membres).toUtf8()))
        << qPrintable(base.Erreur());
    f.InfosProjet.MysqlServeur = base.Serveur();
    f.InfosProjet.MysqlBase = QStringLiteral("site");
    f.InfosProjet.MysqlLogin = QStringLiteral("web");
    f.InfosProjet.MysqlPassword = QStringLiteral("secret");
    Generer("mnu_dynamique", QStringLiteral("index.php"));
    ASSERT_FALSE(HasFatalFailure());
    ServeurPhpDeTest php(Export());
    ASSERT_TRUE(php.Demarre()) << qPrintable(php.Erreur());
    const QStringList verification = VerifierSite(
        {QStringLiteral("membres"), php.Adresse() + QStringLiteral("pages/%1.php").arg(NumeroTarifs), TexteMembres, Membre,
         MotDePasse, QStringLiteral("autre"), QStringLiteral("voisin")});
    journal << QStringLiteral("membres ") + (verification.isEmpty() ? QStringLiteral("ok") : verification.join(u'|'));
    FichierTexte::Ecrire(sortie, journal.join(u'\n'));
}

class CategorieReelleTest : public StudioReelTest
{
protected:
    // The project "Boulangerie Martin" with a category "Produits" (its home page, and "Tarifs"),
    // category buttons drawn from a shipped model, and a group "Voisins" whose member "autre"
    // has no right to it.
    QString ProjetAvecProduits()
    {
        const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
        const QDir bases(QFileInfo(fichier).dir().filePath(QStringLiteral("Database")));
        Connexion con;
        con.Open(bases.filePath(QStringLiteral("Boulangerie Martin.mdb")));
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "SystemCategorie, MenuSiteCategorie, ControleAccesCategorie) values "
                                   "(?, 'Produits', 2, False, True, False)"),
                    {NumeroRubrique});
        con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage, ModifPage, "
                                   "VisibleMenuPage, SpecifiquePage, AccesPage, ModelePage, aligntitrepage, "
                                   "MaxLignePage) values (7, '$Produits', 'Produits', 1, True, False, 'Standard', 0, "
                                   "False, 'LEFT', 5), (?, 'Tarifs', 'Produits', 2, True, True, 'Standard', 0, False, "
                                   "'LEFT', 8)"),
                    {NumeroTarifs});
        con.Execute(QStringLiteral("update Site set TypBouton = ?"), {QStringLiteral("\\modeles\\Rectangles\\rect01.png")});
        con.Close();
        Connexion vezuzIde;
        vezuzIde.Open(bases.filePath(QStringLiteral("VezuzIde.mdb")));
        vezuzIde.Execute(QStringLiteral("insert into Groupe (numGroupe, NomGroupe) values (21, 'Voisins')"));
        vezuzIde.Execute(QStringLiteral("insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                                        "values (31, 'autre', ?, 21)"),
                         {Secrets::HacherMotDePasse(QStringLiteral("voisin"))});
        vezuzIde.Close();
        return fichier;
    }

    // A node of the dialog's tree clicked with the mouse; false when it is not there.
    static bool CliquerNoeud(QTreeWidget* arbre, const QString& texte)
    {
        QTreeWidgetItem* noeud = nullptr;
        for (QTreeWidgetItemIterator i(arbre); *i && !noeud; ++i)
            if ((*i)->text(0) == texte)
                noeud = *i;
        if (!noeud)
            return false;
        EcranReel::CliquerElement(arbre, noeud);
        return EcranReel::Attendre([&] { return arbre->currentItem() == noeud; });
    }

    static void Auditer(QWidget* fenetre, const QString& nom, QStringList& problemes)
    {
        AuditDisposition audit(nom);
        audit.Verifier(fenetre);
        problemes << audit.Defauts();
    }

    QStringList lignes(const QString& sql) { return LignesDe(*Fenetre().con, sql); }
    QStringList membres(const QString& sql) { return LignesDe(*Fenetre().ConVezuzIde, sql); }
};

TEST_F(CategorieReelleTest, ACategoryMadeMembersOnlyInItsDialogLetsItsNewMemberInOnTheServedSite)
{
    const QString fichier = ProjetAvecProduits();
    const QString four = maison.filePath(QStringLiteral("four.bmp"));
    {
        QImage image(60, 24, QImage::Format_RGB32);
        image.fill(QColor(230, 120, 20));
        ASSERT_TRUE(image.save(four, "BMP"));
    }
    Ouvrir(fichier);
    ASSERT_FALSE(HasFatalFailure());
    frmPrincipal& f = Fenetre();
    QStringList problemes;

    // The text the members come for, on "Tarifs".
    LigneAvecTexte(TexteMembres, f.NoeudParCle(QStringLiteral("pa%1").arg(NumeroTarifs)));
    ASSERT_FALSE(HasFatalFailure());

    // The category chosen in the tree, then its task link "Modifier la rubrique".
    Cliquer(f.NoeudParCle(QStringLiteral("tyProduits")));
    LienTache* modifier = f.label_site1.value(10);
    ASSERT_TRUE(EcranReel::Attendre([&] { return modifier->isVisible() && modifier->isEnabled(); }));
    messages.Effacer();
    messages.Chemins << four;
    messages.Saisies << QStringLiteral("Boulangers");
    QString image;
    QStringList arbreDialogue;
    QStringList autorises;
    QuandFenetreModale<frmCategorie>([&](frmCategorie& d) {
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("the category dialog is not active");
        Etape(QStringLiteral("proprietes"));
        Auditer(&d, QStringLiteral("frmCategorie"), problemes);
        if (!Taper(d.TextCategorie, Libelle))
            problemes << QStringLiteral("label not typed");

        // The picture: the box ticked runs the search, whose BMP becomes a PNG of the data folder.
        EcranReel::CliquerSouris(d.CheckimgSpec, QPoint(6, d.CheckimgSpec->height() / 2));
        if (!EcranReel::Attendre([&] { return !d.CheminAutrebouton->text().isEmpty(); }))
            problemes << QStringLiteral("no picture chosen");
        image = d.CheminAutrebouton->text();

        // Access on: a group, its member, its right.
        EcranReel::CliquerSouris(d.CheckGestAcces, QPoint(6, d.CheckGestAcces->height() / 2));
        if (!EcranReel::Attendre([&] { return d.FrameGestAcces->isVisible(); }))
            problemes << QStringLiteral("the access frame did not show");
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("the category dialog is not active after growing");
        Etape(QStringLiteral("acces"));
        Auditer(&d, QStringLiteral("frmCategorie, accès"), problemes);
        if (!CliquerNoeud(d.TreeView1, QStringLiteral("Gestion des groupes")))
            problemes << QStringLiteral("root of the groups not clicked");
        EcranReel::CliquerSouris(d.CmdAjoute);
        if (!CliquerNoeud(d.TreeView1, QStringLiteral("Boulangers")))
            problemes << QStringLiteral("group not made");
        QuandFenetreModale<frmCreerUser>([&](frmCreerUser& u) {
            if (!EcranReel::AttendreActive(&u))
                problemes << QStringLiteral("the member dialog is not active");
            for (const auto& [nom, texte] : {std::pair{"NomUser", Membre}, std::pair{"PasseUser", MotDePasse},
                                             std::pair{"PasseVerif", MotDePasse}}) {
                auto* boite = u.findChild<QLineEdit*>(QLatin1String(nom));
                if (!boite || !Taper(boite, texte))
                    problemes << QStringLiteral("not typed: ") + QLatin1String(nom);
            }
            Etape(QStringLiteral("membre"));
            Auditer(&u, QStringLiteral("frmCreerUser"), problemes);
            if (!EcranReel::CliquerPourFermer(&u, u.findChild<QAbstractButton*>(QStringLiteral("CmdValider"))))
                problemes << QStringLiteral("the member dialog stayed open");
        });
        EcranReel::CliquerSouris(d.CmdAjoute);
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("the category dialog is not active after the member");
        if (!CliquerNoeud(d.TreeView1, QStringLiteral("Boulangers")))
            problemes << QStringLiteral("group not clicked for its right");
        EcranReel::CliquerSouris(d.CmdAjCateg);
        EcranReel::Attendre([&] { return d.ListDetail->topLevelItemCount() > 0; });
        for (QTreeWidgetItemIterator i(d.TreeView1); *i; ++i)
            arbreDialogue << (*i)->text(0);
        for (int i = 0; i < d.ListDetail->topLevelItemCount(); ++i)
            autorises << d.ListDetail->topLevelItem(i)->text(0);
        Etape(QStringLiteral("droits"));
        Auditer(&d, QStringLiteral("frmCategorie, droits"), problemes);
        if (!EcranReel::CliquerPourFermer(&d, d.CommandValider))
            problemes << QStringLiteral("the category dialog stayed open");
    });
    EcranReel::CliquerSouris(modifier);
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }));
    Etape(QStringLiteral("rubrique-modifiee"));
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(messages.Textes(), QStringList());
    QStringList demandes;
    for (const auto& demande : messages.Demandes)
        demandes << demande.legende;
    EXPECT_EQ(demandes, (QStringList{"Ouvrir", "Nom du nouveau groupe :"}));
    EXPECT_EQ(arbreDialogue, (QStringList{"Gestion des groupes", "Voisins", "autre", "Boulangers", Membre}));
    EXPECT_EQ(autorises, QStringList{"Boulangers"});
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    EXPECT_EQ(image, QDir(donnees).filePath(QStringLiteral("tempcateg%1_ns.png").arg(NumeroRubrique)));

    // What the dialog and the category's save wrote.
    const QString numero = QString::number(NumeroRubrique);
    EXPECT_EQ(lignes(QStringLiteral("select LibelleCategorie, ControleAccesCategorie, AutreBoutonCategorie from Categorie "
                                    "where NumCategorie = ") + numero),
              QStringList{Libelle + QStringLiteral("|True|categ_") + numero + QStringLiteral(".png")});
    EXPECT_EQ(QImage(QDir(donnees).filePath(QStringLiteral("categ_") + numero + QStringLiteral(".png"))).pixelColor(3, 3),
              QColor(230, 120, 20));
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, TypePage, AccesPage from Page where NumPage in (7, 8) order by NumPage")),
              (QStringList{QStringLiteral("7|%1|1").arg(Libelle), QStringLiteral("8|%1|1").arg(Libelle)}));
    const QString groupe = membres(QStringLiteral("select numGroupe from Groupe where NomGroupe = 'Boulangers'")).value(0);
    ASSERT_FALSE(groupe.isEmpty());
    EXPECT_EQ(membres(QStringLiteral("select numCateg from GroupeCateg where numGroupe = ") + groupe), QStringList{numero});
    const QStringList compte =
        membres(QStringLiteral("select numGroupe, CodeAcces from Utilisateur where Nomutilisateur = 'membre'"));
    ASSERT_EQ(compte.size(), 1);
    EXPECT_TRUE(compte.first().startsWith(groupe + u'|'));
    EXPECT_TRUE(Secrets::VerifierMotDePasse(MotDePasse, compte.first().section(u'|', 1)));

    // Saved from the keyboard, then the studio quit from its menu.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); }));
    studio.reset();

    // Another studio shows the category and serves it.
    const QString sortie = maison.filePath(QStringLiteral("categorie.txt"));
    ProcessusEnfant enfant(EnfantCategorie, fichier, sortie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return enfant.processus.state() == QProcess::NotRunning; }, 540000));
    const QString dit = QString::fromUtf8(enfant.processus.readAll());
    ASSERT_TRUE(QFile::exists(sortie)) << qPrintable(dit.right(4000));
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'),
              (QStringList{QStringLiteral("arbre %1|%1 (Page d'accueil)|Tarifs").arg(Libelle), QStringLiteral("membres ok")}))
        << qPrintable(dit.right(4000));
}

} // namespace categorie_reelle
