// A catalogue of a designed table as a new user places it on the real display: a project whose
// table "Livres" the designer applied, three books entered; a right click on a category,
// "Ajouter une page avec &catalogue", which opens the object manager on the new catalogue; in its
// editor, "Une partie du catalogue", the table and its sort chosen with the mouse; the manager's
// preview shows the books' lines; validated, saved from the keyboard and read back by
// another process; a search and an input object, made as the data-forms wizard makes them, put
// on the home page with "Insérer un objet existant"; generated in dynamic mode and served by PHP
// over MariaDB, the catalogue page lists the books and the pages and forms parse; a visitor's
// search finds a book and his new record is stored.
#include "cells/donnees/ui/ControleConfigObjetEditeur.h"
#include "cells/donnees/ui/WebConfigObjetCtr.h"
#include "cells/donnees/webConfigObjet.h"
#include "cells/ui/frmTessera.h"
#include "metabase/ChampsTable.h"
#include "metabase/MiseAJourBase.h"
#include "metabase/SchemaConcepteur.h"
#include "metabase/ScriptTablesSite.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>
#include <functional>

namespace
{
const QString EnfantCatalogue = QStringLiteral("CatalogueDonneesEnfant.EcritLeCatalogueEnregistre");
const QStringList Livres{QStringLiteral("Le Petit Prince"), QStringLiteral("Candide"), QStringLiteral("Bel-Ami")};

QString BaseDuProjetCatalogue(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// The other process: the saved project opened again, its data-table objects written to the
// output file.
class CatalogueDonneesEnfant : public EnfantDeTest
{
};

TEST_F(CatalogueDonneesEnfant, EcritLeCatalogueEnregistre)
{
    Connexion con;
    con.Open(BaseDuProjetCatalogue(fichier));
    FichierTexte::Ecrire(sortie, LignesDe(con, QStringLiteral("select typeobjet, OptionsConfigObjet from ConfigObjet"))
                                     .join(QLatin1Char('\n')));
}

class CatalogueDonneesTest : public StudioReelTest
{
protected:
    // The design as the designer leaves it once applied, made by its own functions in the open
    // studio: table "Livres" of the grouping "Librairie" with the text fields "Titre" and
    // "Auteur", its physical table and catalogue line; then the books, each shown by the
    // catalogue line as the studio's record commands tie them. Gives the table's number.
    int32_t Concevoir(int32_t& titre)
    {
        Connexion& con = *Fenetre().con;
        SchemaConcepteur::VerifierTypesDonnees(con);
        const int32_t objet = SchemaConcepteur::NumeroObjetProduits(con);
        con.Execute(QStringLiteral("insert into Groupement (CodeGroupement, NumObjet) values ('Librairie', ?)"), {objet});
        const int32_t groupement = SchemaConcepteur::PremierEntier(con, QStringLiteral("select max(NumGroupement) from Groupement"));
        con.Execute(QStringLiteral("insert into [Table] (CodeTable, CodeTableSQL, NumGroupement, NumObjet) "
                                   "values ('Livres', 'Livres', ?, ?)"),
                    {groupement, objet});
        const int32_t table = SchemaConcepteur::PremierEntier(con, QStringLiteral("select max(NumTable) from [Table]"));
        con.Execute(QStringLiteral("insert into Champs (NumCritere, NumTable, VisibleChamp, Position, NumTypeData) "
                                   "values (-1, ?, 0, -1, 1)"),
                    {table});
        int16_t position = 0;
        for (const QString& nom : {QStringLiteral("Titre"), QStringLiteral("Auteur")}) {
            con.Execute(QStringLiteral("insert into Critere (CodeCritere, CodeCritereSQL, NumGroupement, NumObjet, "
                                       "TypeCritere) values (?, ?, ?, ?, 2)"),
                        {nom, nom, groupement, objet});
            const int32_t critere = SchemaConcepteur::PremierEntier(con, QStringLiteral("select max(NumCritere) from Critere"));
            if (position == 0)
                titre = critere;
            ChampsTable::AjouteChamp(critere, table, ChampsTable::Texte, 0, 25, 2, position++, -1, 0, con);
        }
        MiseAJourBase(con, Fenetre().ConVezuzIde.get(), QString());
        for (const QString& livre : Livres) {
            con.Execute(QStringLiteral("insert into Table%1 (Titre, Auteur) values (?, 'Voltaire')").arg(table), {livre});
            con.Execute(QStringLiteral("insert into Produits (NumTable, NomTable, NumLigne, NumPage) "
                                       "select max(num), 'Table%1', -1, -1 from Table%1").arg(table));
        }
        return table;
    }

    // A search or input object over table `table`, made as the data-forms wizard makes them:
    // created without kind, then given its kind, no background, its name and its options.
    int32_t Formulaire(const QString& type, const QString& options)
    {
        webConfigObjet objet;
        frmPrincipal& f = Fenetre();
        const int32_t numero = objet.Initialiser(SchemaConcepteur::NumeroObjetProduits(*f.con), f.con.get(),
                                                 f.ConVezuzIde.get());
        objet.TypeConfigObjet = type;
        objet.CouleurFondForm = -1;
        objet.NomConfigObjet = QString::number(numero) + QLatin1Char('_') + type;
        objet.OptionsConfigObjet = options;
        objet.Enregistrer();
        return numero;
    }

    // A new line of the home page holding data-table object `numero`, through "&Ajouter",
    // "Insérer un objet existant" and the object's node clicked in the manager's tree.
    void InsererExistant(int32_t numero, QStringList& problemes)
    {
        AjouterLigne();
        ASSERT_FALSE(HasFatalFailure());
        QuandFenetreModale<frmChoixInsertObjet>([&](frmChoixInsertObjet& d) {
            EcranReel::AttendreActive(&d);
            EcranReel::CliquerSouris(d.ChoixNouvObjet[1], QPoint(6, d.ChoixNouvObjet[1]->height() / 2));
            if (!EcranReel::CliquerPourFermer(&d, d.CommandValider))
                problemes << QStringLiteral("the kind chooser did not take the click");
        });
        QuandFenetreModale<frmTessera>([&](frmTessera& t) {
            if (!EcranReel::AttendreActive(&t))
                problemes << QStringLiteral("the object manager is not active");
            // The objects that no cell shows, then their other kinds, load as they are clicked.
            const auto chercher = [&](const std::function<bool(const QString&)>& cle) -> QTreeWidgetItem* {
                for (QTreeWidgetItemIterator i(t.ArbreObjet); *i; ++i)
                    if (cle((*i)->data(0, Qt::UserRole + 1).toString()))
                        return *i;
                return nullptr;
            };
            const auto cliquer = [&](QTreeWidgetItem* n) {
                EcranReel::CliquerElement(t.ArbreObjet, n);
            };
            const QString fin = QStringLiteral("_ConfigObjet_%1").arg(numero);
            const auto objet = [&] { return chercher([&](const QString& c) { return c.endsWith(fin); }); };
            QTreeWidgetItem* noeud = objet();
            for (int i = 0; i < t.ArbreObjet->topLevelItemCount() && !noeud; ++i)
                if (t.ArbreObjet->topLevelItem(i)->text(0) == QStringLiteral("Non référencé")) {
                    cliquer(t.ArbreObjet->topLevelItem(i));
                    EcranReel::Attendre([&] { return chercher([](const QString& c) { return c.startsWith(QLatin1String("autres")); }); });
                }
            if (!noeud) {
                if (QTreeWidgetItem* autres = chercher([](const QString& c) { return c.startsWith(QLatin1String("autres")); })) {
                    cliquer(autres);
                    EcranReel::Attendre([&] { return (noeud = objet()) != nullptr; });
                }
            }
            if (!noeud) {
                problemes << QStringLiteral("object %1 not in the tree").arg(numero);
                QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
                return;
            }
            for (QTreeWidgetItem* p = noeud->parent(); p; p = p->parent())
                p->setExpanded(true);
            cliquer(noeud);
            if (!EcranReel::Attendre([&] { return t.ArbreObjet->currentItem() == noeud; }))
                problemes << QStringLiteral("object %1 not chosen").arg(numero);
            Etape(QStringLiteral("objet-existant"));
            ValiderGestionnaire(t, problemes);
        });
        QTest::mouseClick(Fenetre().CommandNouveau, Qt::LeftButton);
        if (!EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }))
            problemes << QStringLiteral("a window stayed open");
    }

};

TEST_F(CatalogueDonneesTest, APartOfATableIsChosenPreviewedSavedReadBackGeneratedAndServed)
{
    const QString fichier = CreerProjet(QStringLiteral("Librairie Dupont"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    int32_t titre = -1;
    const int32_t table = Concevoir(titre);

    // The menu of a category (the home category has none) makes the page with its catalogue line.
    QTreeWidgetItem* rubrique = nullptr;
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i && !rubrique; ++i)
        if (frmPrincipal::CleNoeud(*i).startsWith(QLatin1String("ty")) && (*i)->text(0) != QLatin1String("Accueil"))
            rubrique = *i;
    ASSERT_NE(rubrique, nullptr);
    Cliquer(rubrique);
    QAction* pageCatalogue = f.MenuArbre.value(QStringLiteral("Page_Catalogue"));
    ASSERT_NE(pageCatalogue, nullptr);
    // The command opens the object manager on the new catalogue.
    struct {
        QStringList problemes;
        QString apercu;
    } vu;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        auto* controle = dynamic_cast<ControleConfigObjetEditeur*>(t.ControleAffiche());
        if (!controle) {
            vu.problemes << QStringLiteral("no data-table editor");
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        WebConfigObjetCtr& e = *controle->Controle();
        if (!EcranReel::AttendreActive(&t))
            vu.problemes << QStringLiteral("the object manager is not active");
        Etape(QStringLiteral("editeur-catalogue"));
        AuditDisposition ouverture(QStringLiteral("frmTessera, catalogue"));
        ouverture.Verifier(&t);
        vu.problemes << ouverture.Defauts();

        EcranReel::CliquerSouris(e.OptionDecouper, QPoint(6, e.OptionDecouper->height() / 2));
        if (!EcranReel::Attendre([&] { return e.OptionDecouper->isChecked() && e.ComboListeType->isEnabled(); }))
            vu.problemes << QStringLiteral("\"Une partie du catalogue\" not chosen");
        if (!Choisir(e.ComboListeType, QStringLiteral("Livres")))
            vu.problemes << QStringLiteral("table not chosen");
        if (!Choisir(e.ComboCritere, QStringLiteral("Titre")))
            vu.problemes << QStringLiteral("sort not chosen");
        Etape(QStringLiteral("catalogue-choisi"));

        // The preview tab: the books' lines.
        QTest::mouseClick(t.TabFonction, Qt::LeftButton, {}, t.TabFonction->tabRect(1).center());
        if (!QTest::qWaitFor(
                [&] {
                    vu.apercu = ResultatScript(t.brwWebBrowser, QStringLiteral("document.body ? document.body.innerText : ''"))
                                    .toString();
                    return vu.apercu.contains(Livres.last());
                },
                60000))
            vu.problemes << QStringLiteral("no book in the preview: ") + vu.apercu.left(300);
        Etape(QStringLiteral("apercu"));
        ValiderGestionnaire(t, vu.problemes);
    });
    ASSERT_TRUE(MenuArbre(rubrique, pageCatalogue));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }, 120000));
    ASSERT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from ConfigObjet")), QStringList{"1"});
    const int32_t numero = LignesDe(*f.con, QStringLiteral("select NumConfigObjet from ConfigObjet")).value(0).toInt();
    const QString ligneCatalogue = LignesDe(*f.con, QStringLiteral("select NumLigne from [Case] where "
                                                                   "TypeObjetCase = 'ConfigObjet' and NumObjetCase = ?"),
                                            {numero})
                                       .value(0);
    Etape(QStringLiteral("page-catalogue"));
    EXPECT_EQ(vu.problemes, QStringList());
    for (const QString& livre : Livres)
        EXPECT_TRUE(vu.apercu.contains(livre)) << qPrintable(livre);
    EXPECT_EQ(messages.Textes(), QStringList());

    // Saved from the keyboard; another process reads the object.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("catalogue.txt"));
    ProcessusEnfant enfant(EnfantCatalogue, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie), QStringLiteral("Catalogue produits|10;-1;rien;%1;%2;").arg(table).arg(titre));

    // A search and an input object over the books, made as the wizard makes them, each put on
    // a new line of the home page as an existing object.
    QStringList problemes;
    const int32_t recherche = Formulaire(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(table));
    const int32_t saisie = Formulaire(webConfigObjet::Saisie, QStringLiteral("pa0;%1;").arg(table));
    InsererExistant(recherche, problemes);
    ASSERT_FALSE(HasFatalFailure());
    InsererExistant(saisie, problemes);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from [Case] where TypeObjetCase = 'ConfigObjet' "
                                              "and NumObjetCase in (?, ?)"),
                       {recherche, saisie}),
              QStringList{"2"});

    // The dynamic generation, for a MariaDB holding the site's run-time tables and the design's
    // tables with the project's records, writes the catalogue's PHP into its line's file, which
    // the page includes; served by PHP, the page lists the three books and parses.
    ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret"));
    ASSERT_TRUE(base.Demarre()) << qPrintable(base.Erreur());
    ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << qPrintable(base.Erreur());
    ASSERT_TRUE(base.Script("USE site;\n" + FichierTexte::Encoder(ScriptTablesSite::Script(*f.con))))
        << qPrintable(base.Erreur());
    f.InfosProjet.MysqlServeur = base.Serveur();
    f.InfosProjet.MysqlBase = QStringLiteral("site");
    f.InfosProjet.MysqlLogin = QStringLiteral("web");
    f.InfosProjet.MysqlPassword = QStringLiteral("secret");
    Generer("mnu_dynamique", QStringLiteral("index.php"));
    ASSERT_FALSE(HasFatalFailure());
    const QString pageGeneree = LignesDe(*f.con, QStringLiteral("select NumPage from Ligne where NumLigne = ?"),
                                         {ligneCatalogue.toInt()})
                                    .value(0);
    const QString inclusion = QStringLiteral("./lignes/%1.php").arg(ligneCatalogue);
    EXPECT_TRUE(FichierTexte::Lire(Export() + QStringLiteral("/pages/%1_inc.php").arg(pageGeneree)).contains(inclusion));
    const QString php = FichierTexte::Lire(Export() + QStringLiteral("/pages/lignes/%1.php").arg(ligneCatalogue));
    for (const QString& attendu : {QStringLiteral("$rscfg_%1").arg(numero), QStringLiteral("`Table%1`").arg(table),
                                   QStringLiteral("`Titre`")})
        EXPECT_TRUE(php.contains(attendu)) << qPrintable(attendu + QLatin1Char('\n') + php.left(2000));

    ServeurPhpDeTest serveur(Export());
    ASSERT_TRUE(serveur.Demarre()) << qPrintable(serveur.Erreur());
    const QString page = QStringLiteral("pages/%1.php").arg(pageGeneree);
    EXPECT_EQ(VerifierSite({QStringLiteral("http"), serveur.Adresse(), page}), QStringList());
    EXPECT_EQ(VerifierSite(QStringList{QStringLiteral("textes"), serveur.Adresse() + page} + Livres), QStringList());
    // The home page holds both forms; their own pages answer.
    EXPECT_EQ(VerifierSite({QStringLiteral("http"), serveur.Adresse(), QStringLiteral("index.php"),
                            QStringLiteral("pages/RechCata%1.php").arg(recherche)}),
              QStringList());
    EXPECT_EQ(VerifierSite({QStringLiteral("textes"), serveur.Adresse() + QStringLiteral("index.php"),
                            QStringLiteral("Rech%1").arg(recherche), QStringLiteral("Rech%1").arg(saisie),
                            QStringLiteral("SaisCata%1.php").arg(saisie)}),
              QStringList());
    EXPECT_TRUE(QFileInfo::exists(Export() + QStringLiteral("/pages/SaisCata%1.php").arg(saisie)));

    // A visitor searches the books by part of a title, then adds one through the input form's
    // page: the new record is stored and found by the next search.
    ClientHttpDeTest visiteur;
    const QString t = QString::number(table);
    const QString rechercher = serveur.Adresse() + QStringLiteral("pages/RechCata%1.php").arg(recherche);
    const QString trouves =
        visiteur.Poster(rechercher, {{QStringLiteral("TypeProduits"), QStringLiteral("Table") + t}, {t + QStringLiteral("Titre"), QStringLiteral("andid")}})
            .Texte();
    EXPECT_TRUE(trouves.contains(QStringLiteral("Candide"))) << qPrintable(trouves.left(3000));
    EXPECT_FALSE(trouves.contains(QStringLiteral("Bel-Ami")));
    // The form's page first: the post carries the session's token that its form holds.
    const QString jeton = ConnexionMembreDeTest::Jeton(visiteur.Lire(serveur.Adresse() + QStringLiteral("index.php")).Texte());
    const auto ajout = visiteur.Poster(serveur.Adresse() + QStringLiteral("pages/SaisCata%1.php").arg(saisie),
                                       {{QStringLiteral("ovx_jeton"), jeton},
                                        {QStringLiteral("TypeProduits"), QStringLiteral("Table") + t},
                                        {t + QStringLiteral("Titre"), QStringLiteral("Zadig")},
                                        {t + QStringLiteral("Auteur"), QStringLiteral("Voltaire")}});
    EXPECT_LT(ajout.statut, 400) << qPrintable(ajout.Texte().left(3000));
    EXPECT_EQ(base.Sql(QStringLiteral("USE site; SELECT Auteur FROM Table%1 WHERE Titre = 'Zadig';").arg(table)).trimmed(),
              QStringLiteral("Voltaire"));
    EXPECT_TRUE(visiteur.Poster(rechercher, {{QStringLiteral("TypeProduits"), QStringLiteral("Table") + t},
                                             {t + QStringLiteral("Titre"), QStringLiteral("Zad")}})
                    .Texte()
                    .contains(QStringLiteral("Zadig")));
}
// "Ajouter une page avec catalogue" left without saving: a name typed in the catalogue's
// editor, then the object manager's cancel ("Oui" to leaving without saving); the tree and the
// project hold no page for it, nor its line, cell or catalogue.
TEST_F(CatalogueDonneesTest, ACatalogueLeftWithoutSavingLeavesNoPage)
{
    const QString fichier = CreerProjet(QStringLiteral("Librairie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QTreeWidgetItem* rubrique = nullptr;
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i && !rubrique; ++i)
        if (frmPrincipal::CleNoeud(*i).startsWith(QLatin1String("ty")) && (*i)->text(0) != QLatin1String("Accueil"))
            rubrique = *i;
    ASSERT_NE(rubrique, nullptr);
    const QString compte = QStringLiteral("select (select count(*) from Page) || '|' || (select count(*) from Ligne) || "
                                          "'|' || (select count(*) from [Case]) || '|' || (select count(*) from ConfigObjet)");
    const QStringList avant = LignesDe(*f.con, compte);
    Cliquer(rubrique);
    QAction* pageCatalogue = f.MenuArbre.value(QStringLiteral("Page_Catalogue"));
    ASSERT_NE(pageCatalogue, nullptr);

    QStringList problemes;
    messages.Reponses << vbYes;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        if (!EcranReel::AttendreActive(&t))
            problemes << QStringLiteral("the object manager is not active");
        auto* controle = dynamic_cast<ControleConfigObjetEditeur*>(t.ControleAffiche());
        if (controle) {
            WebConfigObjetCtr& e = *controle->Controle();
            if (!Taper(e.NomConfigObjet, QStringLiteral("Nos romans")))
                problemes << QStringLiteral("name not typed");
        } else {
            problemes << QStringLiteral("no data-table editor");
        }
        Etape(QStringLiteral("catalogue-abandonne"));
        EcranReel::CliquerSouris(t.CommandAnnuler);
    });
    ASSERT_TRUE(MenuArbre(rubrique, pageCatalogue));
    ASSERT_TRUE(EcranReel::Attendre([&] { return QApplication::activeModalWidget() == nullptr; }, 120000));
    Etape(QStringLiteral("sans-page-catalogue"));
    EXPECT_EQ(problemes, QStringList());
    // The manager asks before dropping an edit it would lose; "Oui" answers it.
    for (const QString& texte : messages.Textes())
        EXPECT_EQ(texte, QStringLiteral("Êtes-vous sûr de vouloir quitter sans enregistrer ?"));
    EXPECT_EQ(LignesDe(*f.con, compte), avant);
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i; ++i)
        EXPECT_FALSE((*i)->text(0).startsWith(QStringLiteral("Catalogue"))) << qPrintable((*i)->text(0));
}

} // namespace
