// A cheese shop made as a new user makes it on the real display. The designer, from the right
// click on "Produits", gets the table "Fromages" with a text, a price, a yes/no and a picture
// field. From the table's node, "&Enregistrements de la table" lists its records: five cheeses
// with accents entered through the record-entry window, one with its picture, and a mistaken
// sixth deleted once the question is answered. A catalogue page is added to a category; the
// "Produits" task panel opens the data-forms wizard, which makes its four pages. The site,
// generated in the dynamic mode, is sent by FTP (pyftpdlib) with its MariaDB set up and served
// by PHP: a visitor finds a cheese, adds one with its picture through the input page and sees it
// in the catalogue. The owner corrects a price from the table's task panel and publishes again:
// the correction shows, the visitor's cheese is still there.
#include "cells/donnees/ui/ControleConfigObjetEditeur.h"
#include "cells/donnees/ui/WebConfigObjetCtr.h"
#include "cells/donnees/webConfigObjet.h"
#include "cells/ui/frmTessera.h"
#include "metabase/ScriptTablesSite.h"
#include "metabase/ui/frmEnregistrements.h"
#include "metabase/ui/frmListeDonnees.h"
#include "metabase/ui/frmType.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/generation/GenerationSite.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/site/frmAssistantFormsQuilletKit.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/ServeursPublicationDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "tests/usage/ConcepteurReel.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{
struct Fromage {
    QString nom;
    QString prix;
    bool affine = false;
    QString photo; // a picture file's name, empty for none
};

const QList<Fromage> Fromages{
    {QStringLiteral("Comté affiné 18 mois"), QStringLiteral("12,50"), true, QStringLiteral("comte.png")},
    {QStringLiteral("Cœur de Neufchâtel"), QStringLiteral("6,80"), false, {}},
    {QStringLiteral("Chèvre façon Sainte-Maure"), QStringLiteral("7,20"), true, {}},
    {QStringLiteral("Crème de Bresse"), QStringLiteral("5,10"), false, {}},
    {QStringLiteral("Brebis des Pyrénées"), QStringLiteral("9,90"), true, {}},
};
const QString BaseSite = QStringLiteral("fromagerie");
const QString LoginSite = QStringLiteral("cremier");
const QString MotDePasseSite = QStringLiteral("f0urme'd\"Ambert");

// A small picture, as PNG bytes, in the colour given.
QByteArray Photo(Qt::GlobalColor couleur)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(couleur);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return tampon.data();
}

class BoutiqueReelleTest : public ConcepteurReelTest
{
protected:
    // The design of the shop through the designer, from the right click on "Produits".
    void Concevoir(QStringList& problemes)
    {
        frmPrincipal& f = Fenetre();
        bool ouvert = false;
        QuandFenetreModale<frmMetaBase>([&](frmMetaBase& m) {
            ouvert = true;
            Montrer(&m, problemes);
            Dialogue<frmType>(m.CmdAjouteGroupement, problemes, [&](frmType& d) {
                if (!Taper(d.nomtype, QStringLiteral("Fromagerie")))
                    problemes << QStringLiteral("grouping name not typed");
                EcranReel::CliquerSouris(d.CmdValider);
            });
            Dialogue<frmType>(m.addcateg, problemes, [&](frmType& d) {
                if (!Taper(d.nomtype, QStringLiteral("Fromages")))
                    problemes << QStringLiteral("table name not typed");
                EcranReel::CliquerSouris(d.CmdValider);
            });
            if (!EcranReel::Attendre([&] { return m.ListCategs->count() == 1; }))
                problemes << QStringLiteral("no table listed");
            // Name and price searched and entered; the others entered only.
            const struct {
                QString nom, type;
                int usage;
            } criteres[] = {{QStringLiteral("Nom"), QStringLiteral("Texte"), 2},
                            {QStringLiteral("Prix"), QStringLiteral("Texte"), 2},
                            {QStringLiteral("Affiné"), QStringLiteral("Oui/Non"), 1},
                            {QStringLiteral("Photo"), QStringLiteral("Fichier image"), 1}};
            for (const auto& c : criteres)
                Critere(m, c.nom, c.type, c.usage, problemes);
            for (const auto& c : criteres)
                Placer(m, c.nom, problemes, [&](frmDetailChamp& d) { EcranReel::CliquerSouris(d.CmdValider); });
            if (!EcranReel::Attendre([&] { return m.ListChampsCateg->count() == 4; }))
                problemes << QStringLiteral("fields placed: %1").arg(m.ListChampsCateg->count());
            Etape(QStringLiteral("conception"));
            EcranReel::CliquerSouris(m.CmdValider);
        });
        QTreeWidgetItem* produits = f.NoeudParCle(QStringLiteral("Produits"));
        ASSERT_NE(produits, nullptr);
        ASSERT_TRUE(MenuArbre(produits, f.MenuObjets.value(QStringLiteral("GestDonnées"))));
        ASSERT_TRUE(EcranReel::Attendre([&] { return ouvert && !QApplication::activeModalWidget(); }, 120000));
    }

    // The record-entry window filled with the cheese and validated; its picture, when it has
    // one, chosen through the file chooser.
    void Saisir(frmListeDonnees& d, const Fromage& fromage, QStringList& problemes)
    {
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("record entry not active");
        const auto boite = [&](const QString& legende) -> QLineEdit* {
            for (int i = 1; i < d.LabelTexte.size(); ++i)
                if (d.LabelTexte.at(i)->text() == legende)
                    return d.textModele.value(i);
            return nullptr;
        };
        for (const auto& [legende, texte] : {std::pair{QStringLiteral("Nom"), fromage.nom},
                                              std::pair{QStringLiteral("Prix"), fromage.prix}}) {
            // A box that already holds its text is left as it is, as a user leaves it.
            QLineEdit* champ = boite(legende);
            if (champ && champ->text() == texte)
                continue;
            // "œ" has no key on the French keyboard: xdotool lends it a spare key, which the
            // program may read before the loan is seen; the user then types the name again.
            bool tape = false;
            for (int essai = 0; champ && essai < 3 && !tape; ++essai)
                tape = Taper(champ, texte);
            if (!tape)
                problemes << fromage.nom + QStringLiteral(": ") + legende + QStringLiteral(" not typed");
        }
        QCheckBox* affine = d.CheckModele.value(1);
        if (!affine)
            problemes << QStringLiteral("no yes/no box");
        else if (affine->isChecked() != fromage.affine) {
            EcranReel::CliquerSouris(affine, QPoint(affine->width() - 6, affine->height() / 2));
            if (!EcranReel::Attendre([&] { return affine->isChecked() == fromage.affine; }))
                problemes << fromage.nom + QStringLiteral(": box not ticked");
        }
        if (!fromage.photo.isEmpty()) {
            QPushButton* choix = d.CmdFichierModele.value(1);
            const QString fichier = maison.filePath(fromage.photo);
            FichierTexte::EcrireOctets(fichier, Photo(Qt::yellow));
            messages.Chemins << fichier;
            EcranReel::CliquerSouris(choix);
            if (!EcranReel::Attendre([&] { return frmListeDonnees::Tag(choix) == fromage.photo; }))
                problemes << fromage.nom + QStringLiteral(": picture not chosen");
        }
        Etape(QStringLiteral("saisie"));
        if (!EcranReel::CliquerPourFermer(&d, d.CmdValider))
            problemes << fromage.nom + QStringLiteral(": the entry did not take the click");
    }

    // The cheese added from the list's "Ajouter" through the record-entry window.
    void Ajouter(frmEnregistrements& e, const Fromage& fromage, QStringList& problemes)
    {
        QuandFenetreModale<frmListeDonnees>([&](frmListeDonnees& d) { Saisir(d, fromage, problemes); });
        const int avant = e.ListeEnregistrements->topLevelItemCount();
        EcranReel::CliquerSouris(e.CmdAjouter);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &e
                                              && e.ListeEnregistrements->topLevelItemCount() == avant + 1; }))
            problemes << fromage.nom + QStringLiteral(" not listed");
    }

    // The row of the list that shows this cheese, clicked; null when it is not listed.
    static QTreeWidgetItem* ChoisirLigne(frmEnregistrements& e, const QString& nom)
    {
        const QList<QTreeWidgetItem*> trouves = e.ListeEnregistrements->findItems(nom, Qt::MatchExactly, 0);
        if (trouves.isEmpty())
            return nullptr;
        QTreeWidgetItem* ligne = trouves.first();
        EcranReel::CliquerElement(e.ListeEnregistrements, ligne);
        EcranReel::Attendre([&] { return ligne->isSelected(); });
        return ligne;
    }

    static QStringList Noms(frmEnregistrements& e)
    {
        QStringList noms;
        for (int i = 0; i < e.ListeEnregistrements->topLevelItemCount(); ++i)
            noms << e.ListeEnregistrements->topLevelItem(i)->text(0);
        return noms;
    }
};

TEST_F(BoutiqueReelleTest, ACheeseShopIsDesignedFilledPublishedVisitedAndCorrected)
{
    ServeursPublicationDeTest serveurs(BaseSite, LoginSite, MotDePasseSite);
    ASSERT_TRUE(serveurs.Demarrent()) << qPrintable(serveurs.Erreur());
    ServeurMariaDbDeTest& mariadb = serveurs.mariadb;
    const QString site = serveurs.hebergement.AdresseSite();

    Ouvrir(CreerProjet(QStringLiteral("Fromagerie Lefèvre")));
    frmPrincipal& f = Fenetre();
    QStringList problemes;
    Concevoir(problemes);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(problemes, QStringList());
    QTreeWidgetItem* table = nullptr;
    ASSERT_TRUE(EcranReel::Attendre([&] { return (table = f.NoeudParCle(QStringLiteral("sp1"))) != nullptr; }));
    ASSERT_EQ(table->text(0), QStringLiteral("Fromages"));
    ASSERT_EQ(LignesDe(*f.con, QStringLiteral("select name from pragma_table_info('Table1') order by cid")),
              (QStringList{"num", "numUtilisateur", "Nom", "Prix", "Affine", "Photo"}));

    // The records: the table's menu lists them, empty; five cheeses added, and a sixth by
    // mistake, deleted once the question is answered "Oui" (a "Non" first keeps it).
    QAction* enregistrements = f.MenuObjets.value(QStringLiteral("EnregistrementsTable"));
    ASSERT_NE(enregistrements, nullptr);
    QStringList vus;
    QuandFenetreModale<frmEnregistrements>([&](frmEnregistrements& e) {
        Montrer(&e, problemes);
        if (e.windowTitle() != QStringLiteral("Enregistrements de Fromages"))
            problemes << QStringLiteral("title ") + e.windowTitle();
        if (e.ListeEnregistrements->headerItem()->text(3) != QStringLiteral("Photo") || e.CmdModifier->isEnabled())
            problemes << QStringLiteral("columns or buttons of the empty list");
        QList<Fromage> saisis = Fromages;
        saisis << Fromage{QStringLiteral("Erreur de saisie"), QStringLiteral("0"), false, {}};
        for (const Fromage& fromage : saisis)
            Ajouter(e, fromage, problemes);
        Etape(QStringLiteral("enregistrements"));
        vus << Noms(e);
        for (const int reponse : {vbNo, vbYes}) {
            if (!ChoisirLigne(e, QStringLiteral("Erreur de saisie")))
                problemes << QStringLiteral("mistake not listed");
            messages.Reponses << reponse;
            EcranReel::CliquerSouris(e.CmdSupprimer);
            EcranReel::Attendre([&] { return messages.Textes().size() == (reponse == vbNo ? 1 : 2); });
        }
        EcranReel::Attendre([&] { return e.ListeEnregistrements->topLevelItemCount() == Fromages.size(); });
        vus << Noms(e);
        if (!EcranReel::CliquerPourFermer(&e, e.CmdFermer))
            problemes << QStringLiteral("the list did not close");
    });
    ASSERT_TRUE(MenuArbre(table, enregistrements));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !QApplication::activeModalWidget(); }, 300000));
    EXPECT_EQ(problemes, QStringList());
    QStringList noms;
    for (const Fromage& fromage : Fromages)
        noms << fromage.nom;
    EXPECT_EQ(vus, noms + QStringList{QStringLiteral("Erreur de saisie")} + noms);
    EXPECT_EQ(messages.Textes(), QStringList(2, frmEnregistrements::QuestionSuppression));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select Nom, Prix, Affine, Photo from Table1 order by num")),
              (QStringList{QStringLiteral("Comté affiné 18 mois|12,50|1|comte.png"), QStringLiteral("Cœur de Neufchâtel|6,80|0|"),
                           QStringLiteral("Chèvre façon Sainte-Maure|7,20|1|"), QStringLiteral("Crème de Bresse|5,10|0|"),
                           QStringLiteral("Brebis des Pyrénées|9,90|1|")}));
    // Each record is tied as the catalogue lists records; the deleted one left nothing.
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from Produits where NomTable = 'Table1' and NumTable in "
                                              "(select num from Table1) and NumLigne = -1")),
              QStringList{"5"});
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from Produits where NomTable = 'Table1' and NumTable <> -1")),
              QStringList{"5"});

    // The catalogue page of a category, its table chosen in the object manager.
    QTreeWidgetItem* rubrique = nullptr;
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i && !rubrique; ++i)
        if (frmPrincipal::CleNoeud(*i).startsWith(QLatin1String("ty")) && (*i)->text(0) != QLatin1String("Accueil"))
            rubrique = *i;
    ASSERT_NE(rubrique, nullptr);
    Cliquer(rubrique);
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        WebConfigObjetCtr* e = Editeur<ControleConfigObjetEditeur>(t, problemes);
        if (!e)
            return;
        EcranReel::CliquerSouris(e->OptionDecouper, QPoint(6, e->OptionDecouper->height() / 2));
        EcranReel::Attendre([&] { return e->OptionDecouper->isChecked() && e->ComboListeType->isEnabled(); });
        if (!Choisir(e->ComboListeType, QStringLiteral("Fromages"))
            || !Choisir(e->ComboCritere, QStringLiteral("Nom")))
            problemes << QStringLiteral("catalogue table not chosen");
        ValiderGestionnaire(t, problemes);
    });
    ASSERT_TRUE(MenuArbre(rubrique, f.MenuArbre.value(QStringLiteral("Page_Catalogue"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !QApplication::activeModalWidget(); }, 120000));
    const QString pageCatalogue = LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage like 'Catalogue%'")).value(0);
    ASSERT_FALSE(pageCatalogue.isEmpty());

    // The "Produits" node shows its task panel, whose link opens the wizard: the four forms in
    // the home category, the only one of a new site's menu.
    Cliquer(f.NoeudParCle(QStringLiteral("Produits")));
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 6);
    EXPECT_EQ(f.OngletsFonction->tabText(6), QStringLiteral("Produits"));
    LienTache* assistant = f.label_site1.value(38);
    ASSERT_TRUE(assistant && assistant->isVisible() && assistant->isEnabled());
    EXPECT_FALSE(f.label_site1.value(37)->isEnabled()); // the records are a table's
    Etape(QStringLiteral("panneau-produits"));
    QuandFenetreModale<frmAssistantFormsQuilletKit>([&](frmAssistantFormsQuilletKit& w) {
        Montrer(&w, problemes);
        if (w.nomgroupement->text() != QStringLiteral("Fromagerie") || w.ListCategs->currentText() != QStringLiteral("Fromages"))
            problemes << QStringLiteral("wizard on ") + w.nomgroupement->text() + QLatin1Char('/') + w.ListCategs->currentText();
        if (!Choisir(w.listrubrique, QStringLiteral("Accueil")))
            problemes << QStringLiteral("category not chosen");
        for (QCheckBox* boite : {w.frmSaisie, w.frmModif, w.frmRecherche, w.frmPagedetail}) {
            Cocher(boite);
            if (!EcranReel::Attendre([&] { return boite->isChecked(); }))
                problemes << boite->objectName() + QStringLiteral(" not ticked");
        }
        Etape(QStringLiteral("assistant"));
        if (!EcranReel::CliquerPourFermer(&w, w.CommandValider))
            problemes << QStringLiteral("the wizard did not take the click");
    });
    // The modification page opens the table, which has no rights, to every visitor: the wizard
    // says so; the owner keeps it open.
    messages.Effacer();
    messages.Reponses << vbNo;
    QTest::mouseClick(assistant, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !QApplication::activeModalWidget(); }));
    EXPECT_EQ(problemes, QStringList());
    const QStringList pagesFormulaires{QStringLiteral("Saisie de Fromages"), QStringLiteral("Modification de Fromages"),
                                       QStringLiteral("Recherche sur Fromages"), QStringLiteral("Détails sur Fromages")};
    // Then it says where the pages are, since the menus do not show them.
    EXPECT_EQ(messages.Textes(),
              (QStringList{frmAssistantFormsQuilletKit::MessageSansDroits.arg(QStringLiteral("Fromages")),
                           frmAssistantFormsQuilletKit::MessagePagesCreees(QStringLiteral("Accueil"), pagesFormulaires)}));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select NomPage from Page where TypePage = ? and NomPage not like "
                                              "'$%' and NomPage like '%Fromages' and VisibleMenuPage = False order by NumPage"),
                       {QStringLiteral("Accueil")}),
              pagesFormulaires);
    // The tree shows them.
    for (const QString& nom : pagesFormulaires) {
        bool montre = false;
        for (QTreeWidgetItemIterator i(f.TreeGeneral); *i && !montre; ++i)
            montre = (*i)->text(0).startsWith(nom);
        EXPECT_TRUE(montre) << qPrintable(nom);
    }
    const auto objet = [&](const QString& type) {
        return LignesDe(*f.con, QStringLiteral("select NumConfigObjet from ConfigObjet where TypeObjet = ?"), {type}).value(0);
    };
    const QString saisie = objet(webConfigObjet::Saisie);
    const QString recherche = objet(webConfigObjet::Recherche);
    ASSERT_FALSE(saisie.isEmpty());
    ASSERT_FALSE(recherche.isEmpty());

    // Published in the dynamic mode to the FTP server, the site's tables set up on MariaDB.
    serveurs.Renseigner(f.InfosProjet);
    ModeDynamique();
    ASSERT_FALSE(HasFatalFailure());
    Publier();
    ASSERT_FALSE(HasFatalFailure());
    const QString sql = QStringLiteral("USE %1; ").arg(BaseSite);
    EXPECT_EQ(mariadb.Sql(sql + QStringLiteral("SELECT Nom, Prix, Affine FROM Table1 ORDER BY num;")).trimmed(),
              QStringLiteral("Comté affiné 18 mois\t12,50\t1\nCœur de Neufchâtel\t6,80\t0\nChèvre façon Sainte-Maure\t7,20\t1\n"
                             "Crème de Bresse\t5,10\t0\nBrebis des Pyrénées\t9,90\t1"));

    // A visitor: the catalogue lists the cheeses and their picture answers its bytes.
    ClientHttpDeTest visiteur;
    const QString catalogue = site + QStringLiteral("pages/%1.php").arg(pageCatalogue);
    const ClientHttpDeTest::Reponse page = visiteur.Lire(catalogue);
    EXPECT_EQ(page.statut, 200);
    for (const QString& nom : noms)
        EXPECT_TRUE(page.Texte().contains(nom)) << qPrintable(nom + QLatin1Char('\n') + page.Texte().left(3000));
    const QRegularExpression image(QStringLiteral("<img [^>]*src=\"\\.\\./(fichiers/[^\"]+)\""));
    QStringList photos;
    for (const QRegularExpressionMatch& trouve : image.globalMatch(page.Texte()))
        photos << trouve.captured(1);
    EXPECT_EQ(photos, QStringList{QStringLiteral("fichiers/comte.png")}) << qPrintable(page.Texte().left(3000));
    // The picture of a record entered in the studio is published with the site.
    const ClientHttpDeTest::Reponse photo = visiteur.Lire(site + QStringLiteral("fichiers/comte.png"));
    EXPECT_EQ(photo.statut, 200);
    EXPECT_EQ(photo.corps, Photo(Qt::yellow));

    // Searched by part of a name, the results show the cheese and no other.
    const ClientHttpDeTest::Reponse trouves =
        visiteur.Poster(site + QStringLiteral("pages/RechCata%1.php").arg(recherche),
                        {{QStringLiteral("TypeProduits"), QStringLiteral("Table1")}, {QStringLiteral("1Nom"), QStringLiteral("Neufch")}});
    EXPECT_EQ(trouves.statut, 200);
    EXPECT_TRUE(trouves.Texte().contains(QStringLiteral("Cœur de Neufchâtel"))) << qPrintable(trouves.Texte().left(3000));
    EXPECT_TRUE(trouves.Texte().contains(QStringLiteral("6,80"))) << qPrintable(trouves.Texte().left(3000));
    EXPECT_FALSE(trouves.Texte().contains(QStringLiteral("Crème de Bresse")));

    // A cheese of the visitor with its picture, through the input page; the catalogue shows it.
    // The form's page first: the post carries the session's token that its form holds.
    const QString pageSaisie = LignesDe(*f.con, QStringLiteral("select Ligne.NumPage from Ligne, [Case] where "
                                                               "[Case].numligne = Ligne.numligne and TypeObjetCase = "
                                                               "'ConfigObjet' and NumObjetCase = ?"),
                                        {saisie.toInt()})
                                   .value(0);
    visiteur.joints = {{QStringLiteral("ovx_jeton"),
                        ConnexionMembreDeTest::Jeton(visiteur.Lire(site + QStringLiteral("pages/%1.php").arg(pageSaisie)).Texte())}};
    const QByteArray photoVisiteur = Photo(Qt::blue);
    const ClientHttpDeTest::Reponse ajout = visiteur.PosterFichiers(
        site + QStringLiteral("pages/SaisCata%1.php").arg(saisie),
        {{QStringLiteral("TypeProduits"), QStringLiteral("Table1")}, {QStringLiteral("1Nom"), QStringLiteral("Saint-Félicien")},
         {QStringLiteral("1Prix"), QStringLiteral("8,40")}, {QStringLiteral("1Affine"), QStringLiteral("1")}},
        {{QStringLiteral("1Photo"), QStringLiteral("felicien.png"), photoVisiteur}});
    EXPECT_LT(ajout.statut, 400) << qPrintable(ajout.Texte().left(3000));
    const QString duVisiteur = QStringLiteral("SELECT Nom, Prix, Photo FROM Table1 WHERE num >= 100000000;");
    const QString attenduVisiteur = mariadb.Sql(sql + duVisiteur).trimmed();
    // The site names the picture after the name sent and a random part.
    const QString photoEnLigne = attenduVisiteur.section(QLatin1Char('\t'), 2);
    EXPECT_EQ(attenduVisiteur.section(QLatin1Char('\t'), 0, 1), QStringLiteral("Saint-Félicien\t8,40"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^felicien_[0-9a-f]{16}\\.png$")).match(photoEnLigne).hasMatch())
        << qPrintable(photoEnLigne);
    const QString apresAjout = visiteur.Lire(catalogue).Texte();
    EXPECT_TRUE(apresAjout.contains(QStringLiteral("Saint-Félicien"))) << qPrintable(apresAjout.left(3000));
    EXPECT_TRUE(apresAjout.contains(QStringLiteral("../fichiers/") + photoEnLigne));
    EXPECT_EQ(visiteur.Lire(site + QStringLiteral("fichiers/") + photoEnLigne).corps, photoVisiteur);

    // The owner corrects a price from the table's task panel: its node selects the panel, whose
    // link lists the records; a double click opens the one to correct.
    problemes.clear();
    table = f.NoeudParCle(QStringLiteral("sp1")); // the tree was built again with the wizard's pages
    Cliquer(table);
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 6);
    LienTache* liste = f.label_site1.value(37);
    ASSERT_TRUE(liste && liste->isVisible() && liste->isEnabled());
    QuandFenetreModale<frmEnregistrements>([&](frmEnregistrements& e) {
        if (!EcranReel::AttendreActive(&e))
            problemes << QStringLiteral("list not active");
        QTreeWidgetItem* coeur = ChoisirLigne(e, QStringLiteral("Cœur de Neufchâtel"));
        if (!coeur) {
            problemes << QStringLiteral("cheese to correct not listed");
            QTest::mouseClick(e.CmdFermer, Qt::LeftButton);
            return;
        }
        QuandFenetreModale<frmListeDonnees>([&](frmListeDonnees& d) {
            Saisir(d, {QStringLiteral("Cœur de Neufchâtel"), QStringLiteral("6,95"), false, {}}, problemes);
        });
        EcranReel::DeplacerSurElement(e.ListeEnregistrements, coeur);
        EcranReel::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                            QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
        if (!EcranReel::Attendre([&] {
                const auto l = e.ListeEnregistrements->findItems(QStringLiteral("6,95"), Qt::MatchExactly, 1);
                return QApplication::activeModalWidget() == &e && l.size() == 1 && l.first()->isSelected();
            }))
            problemes << QStringLiteral("correction not listed");
        Etape(QStringLiteral("correction"));
        if (!EcranReel::CliquerPourFermer(&e, e.CmdFermer))
            problemes << QStringLiteral("the list did not close");
    });
    QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !QApplication::activeModalWidget(); }, 120000));
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select Prix from Table1 where Nom = ?"), {QStringLiteral("Cœur de Neufchâtel")}),
              QStringList{"6,95"});

    // Published again: the correction shows, the visitor's cheese is still there.
    Publier();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(mariadb.Sql(sql + QStringLiteral("SELECT Prix FROM Table1 WHERE Nom = 'Cœur de Neufchâtel';")).trimmed(),
              QStringLiteral("6,95"));
    EXPECT_EQ(mariadb.Sql(sql + duVisiteur).trimmed(), attenduVisiteur);
    const QString republie = visiteur.Lire(catalogue).Texte();
    EXPECT_TRUE(republie.contains(QStringLiteral("6,95"))) << qPrintable(republie.left(3000));
    EXPECT_FALSE(republie.contains(QStringLiteral("6,80")));
    EXPECT_TRUE(republie.contains(QStringLiteral("Saint-Félicien")));
}
// A shop made from a new project as a user makes it: the table designed, its five cheeses
// entered, a catalogue page from the category's right click with the manager's choices left as
// they are, and the data-forms wizard's modification, search and details pages in that category,
// with the rights it proposes granted in the table's dialog. Generated by "Générer" alone in the
// dynamic mode and served over MariaDB: the catalogue's menu entry reads its name and links to
// it, in the preview and on the site, and the catalogue, the search results and the details page
// show the cheeses that the preview shows.
TEST_F(BoutiqueReelleTest, TheSiteShowsTheCatalogueThatThePreviewShows)
{
    Ouvrir(CreerProjet(QStringLiteral("Crèmerie Martin")));
    frmPrincipal& f = Fenetre();
    // A category of the site's menu beside the home one, as the categories' window leaves it.
    const QString categorie = QStringLiteral("Plateaux");
    f.con->Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                  "SystemCategorie, MenuSiteCategorie) values (5, ?, 2, False, True)"),
                   {categorie});
    f.charge_tree();
    QStringList problemes;
    Concevoir(problemes);
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidgetItem* table = nullptr;
    ASSERT_TRUE(EcranReel::Attendre([&] { return (table = f.NoeudParCle(QStringLiteral("sp1"))) != nullptr; }));
    QuandFenetreModale<frmEnregistrements>([&](frmEnregistrements& e) {
        if (!EcranReel::AttendreActive(&e))
            problemes << QStringLiteral("list not active");
        for (const Fromage& fromage : Fromages)
            Ajouter(e, fromage, problemes);
        if (!EcranReel::CliquerPourFermer(&e, e.CmdFermer))
            problemes << QStringLiteral("the list did not close");
    });
    ASSERT_TRUE(MenuArbre(table, f.MenuObjets.value(QStringLiteral("EnregistrementsTable"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !QApplication::activeModalWidget(); }, 300000));
    EXPECT_EQ(problemes, QStringList());
    QStringList noms;
    for (const Fromage& fromage : Fromages)
        noms << fromage.nom;

    // The catalogue page of the category, the manager validated as it opens.
    QTreeWidgetItem* rubrique = f.NoeudParCle(CleArbre::DeCategorie(categorie));
    ASSERT_NE(rubrique, nullptr);
    Cliquer(rubrique);
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        if (Editeur<ControleConfigObjetEditeur>(t, problemes))
            ValiderGestionnaire(t, problemes);
    });
    ASSERT_TRUE(MenuArbre(rubrique, f.MenuArbre.value(QStringLiteral("Page_Catalogue"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !QApplication::activeModalWidget(); }, 120000));
    const QString pageCatalogue = LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage like 'Catalogue%'")).value(0);
    ASSERT_FALSE(pageCatalogue.isEmpty());
    const QString nomCatalogue = QStringLiteral("Catalogue 1 (%1)").arg(categorie);

    // The preview of the page: its menu entry and the cheeses it lists.
    QTreeWidgetItem* noeudCatalogue = f.NoeudParCle(QStringLiteral("pa") + pageCatalogue);
    ASSERT_NE(noeudCatalogue, nullptr);
    Cliquer(noeudCatalogue);
    const auto apercu = [&] {
        return ResultatScript(f.BrowserPage, QStringLiteral("document.readyState == 'complete' && document.body ? "
                                                            "document.body.innerText : ''"))
            .toString();
    };
    QString vu;
    EcranReel::Attendre([&] { return (vu = apercu()).contains(nomCatalogue) && vu.contains(noms.last()); });
    Etape(QStringLiteral("apercu-catalogue"));
    QStringList montres;
    for (const QString& nom : noms)
        if (vu.contains(nom))
            montres << nom;
    EXPECT_EQ(montres, noms) << qPrintable(vu.left(2000));
    EXPECT_TRUE(vu.contains(nomCatalogue)) << qPrintable(vu.left(2000));

    // The wizard's pages in the catalogue's category; the modification page opens the table to
    // every visitor, and the owner grants rights in the table's dialog that the wizard opens.
    Cliquer(f.NoeudParCle(QStringLiteral("Produits")));
    LienTache* assistant = f.label_site1.value(38);
    ASSERT_TRUE(assistant && assistant->isVisible() && assistant->isEnabled());
    QuandFenetreModale<frmAssistantFormsQuilletKit>([&](frmAssistantFormsQuilletKit& w) {
        if (!EcranReel::AttendreActive(&w))
            problemes << QStringLiteral("wizard not active");
        if (!Choisir(w.listrubrique, categorie))
            problemes << QStringLiteral("category not chosen");
        for (QCheckBox* boite : {w.frmModif, w.frmRecherche, w.frmPagedetail}) {
            Cocher(boite);
            if (!EcranReel::Attendre([&] { return boite->isChecked(); }))
                problemes << boite->objectName() + QStringLiteral(" not ticked");
        }
        if (!EcranReel::CliquerPourFermer(&w, w.CommandValider))
            problemes << QStringLiteral("the wizard did not take the click");
    });
    QuandFenetreModale<frmType>([&](frmType& d) {
        if (!EcranReel::AttendreActive(&d) || !d.CheckGestAcces->isChecked())
            problemes << QStringLiteral("rights dialog not shown with its rights");
        Etape(QStringLiteral("droits-table"));
        if (!EcranReel::CliquerPourFermer(&d, d.CmdValider))
            problemes << QStringLiteral("the rights dialog did not close");
    });
    messages.Effacer();
    messages.Reponses << vbYes;
    QTest::mouseClick(assistant, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !QApplication::activeModalWidget(); }, 120000));
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(messages.Textes(),
              (QStringList{frmAssistantFormsQuilletKit::MessageSansDroits.arg(QStringLiteral("Fromages")),
                           frmAssistantFormsQuilletKit::MessagePagesCreees(
                               categorie, {QStringLiteral("Modification de Fromages"), QStringLiteral("Recherche sur Fromages"),
                                           QStringLiteral("Détails sur Fromages")})}));
    const QString pageDetails =
        LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = ?"), {QStringLiteral("Détails sur Fromages")}).value(0);
    const QString recherche = LignesDe(*f.con, QStringLiteral("select NumConfigObjet from ConfigObjet where TypeObjet = ?"),
                                       {webConfigObjet::Recherche})
                                  .value(0);
    ASSERT_FALSE(pageDetails.isEmpty());
    ASSERT_FALSE(recherche.isEmpty());

    // Generated as the user generates, without forcing, for a MariaDB holding the site's tables.
    ServeurMariaDbDeTest base(BaseSite, LoginSite, MotDePasseSite);
    ASSERT_TRUE(base.Demarre()) << qPrintable(base.Erreur());
    ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << qPrintable(base.Erreur());
    ASSERT_TRUE(base.Script(QStringLiteral("USE %1;\n").arg(BaseSite).toUtf8()
                            + FichierTexte::Encoder(ScriptTablesSite::Script(*f.con))))
        << qPrintable(base.Erreur());
    f.InfosProjet.MysqlServeur = base.Serveur();
    f.InfosProjet.MysqlBase = BaseSite;
    f.InfosProjet.MysqlLogin = LoginSite;
    f.InfosProjet.MysqlPassword = MotDePasseSite;
    Generer("mnu_dynamique", QStringLiteral("index.php"), false);
    ASSERT_FALSE(HasFatalFailure());
    ServeurPhpDeTest serveur(Export());
    ASSERT_TRUE(serveur.Demarre()) << qPrintable(serveur.Erreur());
    const QString site = serveur.Adresse();

    // Served: the cheeses the preview showed, on the catalogue, in the search results (each found
    // by a part of its name) and on the details page of each record, which the record's links in
    // the catalogue and in the results lead to.
    ClientHttpDeTest visiteur;
    const QString catalogue = visiteur.Lire(site + QStringLiteral("pages/%1.php").arg(pageCatalogue)).Texte();
    const QStringList parties{"mois", "Neufch", "Sainte", "Bresse", "Brebis"};
    QStringList servis, trouves, details;
    for (qsizetype i = 0; i < noms.size(); ++i) {
        const QString& nom = noms.at(i);
        if (catalogue.contains(nom))
            servis << nom;
        const QString resultats =
            visiteur.Poster(site + QStringLiteral("pages/RechCata%1.php").arg(recherche),
                            {{QStringLiteral("TypeProduits"), QStringLiteral("Table1")}, {QStringLiteral("1Nom"), parties.value(i)}})
                .Texte();
        if (resultats.contains(nom))
            trouves << nom;
        const QString num = LignesDe(*f.con, QStringLiteral("select num from Table1 where Nom = ?"), {nom}).value(0);
        const QString lien = QStringLiteral("href=\"%1.php?NumProdCourant=%2\"").arg(pageDetails, num);
        EXPECT_TRUE(catalogue.contains(lien) && resultats.contains(lien)) << qPrintable(nom + QLatin1Char('\n') + resultats);
        if (visiteur.Lire(site + QStringLiteral("pages/%1.php?NumProdCourant=%2").arg(pageDetails, num)).Texte().contains(nom))
            details << nom;
    }
    EXPECT_EQ(servis, montres) << qPrintable(catalogue.left(3000));
    EXPECT_EQ(trouves, montres);
    EXPECT_EQ(details, montres);

    // The menu entry of the catalogue, on its own page and on the category's details page.
    const QRegularExpression entree(QStringLiteral("<a [^>]*href=\"%1\\.php\"[^>]*>%2</a>")
                                        .arg(pageCatalogue, QRegularExpression::escape(nomCatalogue)));
    const QString pageDeDetails = visiteur.Lire(site + QStringLiteral("pages/%1.php").arg(pageDetails)).Texte();
    EXPECT_TRUE(entree.match(catalogue).hasMatch()) << qPrintable(catalogue.left(3000));
    EXPECT_TRUE(entree.match(pageDeDetails).hasMatch()) << qPrintable(pageDeDetails.left(3000));
    // Opened alone, the details page says that there is no record to show, and shows no label.
    EXPECT_TRUE(pageDeDetails.contains(QStringLiteral("Cet enregistrement n&#39;existe pas ou a été supprimé.")))
        << qPrintable(pageDeDetails.left(3000));
    EXPECT_FALSE(pageDeDetails.contains(QStringLiteral("Prix:"))) << qPrintable(pageDeDetails.left(3000));
}
} // namespace
