// The generated site follows every change: a site is generated whole and published (the flags
// cleared, the files kept as the server keeps them), one change is made as the studio makes it,
// and "Générer" writes the pages it marked; laid over the published files they are, byte for
// byte, what a whole regeneration writes after the same change.
#include "metabase/ChampsTable.h"
#include "studio/generation/MarquageExport.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/pages/WebCategorie.h"
#include "studio/site/WebSite.h"
#include "tests/studio/generation/BoutiqueDeTest.h"
#include "tests/studio/generation/SiteDeTest.h"

#include <functional>

namespace {

// The site `Site` generated, published, changed and generated again.
template<typename Site>
class SuiviDe : public Site, public ::testing::WithParamInterface<int>
{
public:
    // What the cases below change.
    using Site::arbre;
    using Site::con;
    using Site::hote;
    using Site::messages;
    using Site::site;

    // The files of the generation folder by relative path.
    QMap<QString, QByteArray> contenus() const
    {
        QMap<QString, QByteArray> liste;
        for (const QString& relatif : this->fichiers())
            liste.insert(relatif, FichierTexte::LireOctets(Chemin::Joindre(this->dossier, relatif)));
        return liste;
    }

    void generer()
    {
        GenerationSite::Exporter_Click();
        messages.Reponses.clear();
    }

    // What a transfer leaves: the files on the server, every export flag cleared.
    QMap<QString, QByteArray> publier()
    {
        const QMap<QString, QByteArray> publies = contenus();
        for (const char* sql : {"UPDATE PAGE set modifpage = false", "UPDATE PAGE set ExportBouton = False",
                                "UPDATE Categorie set ExportBouton = False", "UPDATE Site set ExportFond = False"})
            con.Execute(QString::fromLatin1(sql));
        MarquerObjetsExport(&con, false);
        return publies;
    }

    // Published in `mode` after `publie`, changed by `changer`, generated with what the change
    // marked: the files are those of the whole site.
    void suivre(const QString& mode, const std::function<void()>& changer, const std::function<void()>& publie)
    {
        this->hote.option = mode;
        if (publie)
            publie();
        con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True"));
        generer();
        QMap<QString, QByteArray> serveur = publier();

        changer();
        generer();
        const QMap<QString, QByteArray> ecrits = contenus();
        for (auto it = ecrits.cbegin(); it != ecrits.cend(); ++it)
            serveur.insert(it.key(), it.value());

        messages.Reponses << vbYes;
        RegenerationSite::force_generation_Click();
        generer();
        const QMap<QString, QByteArray> entier = contenus();
        ASSERT_FALSE(entier.isEmpty());
        for (auto it = entier.cbegin(); it != entier.cend(); ++it)
            EXPECT_EQ(serveur.value(it.key()), it.value()) << it.key().toStdString();
    }
};

class RegenerationSuivieTest : public SuiviDe<SiteDeTest>
{
};

struct Cas
{
    const char* nom;
    const char* modeAvant;
    std::function<void(RegenerationSuivieTest&)> changer;
    // The site as published, when it is not the fixture's.
    std::function<void(RegenerationSuivieTest&)> publie = nullptr;
};

const Cas cas[] = {
    {"mode SSI après une publication statique", "Statique",
     [](RegenerationSuivieTest&) { RegenerationSite::mnu_statique_ssl_Click(); }},
    {"mode statique après une publication SSI", "Statique_ssl",
     [](RegenerationSuivieTest&) { RegenerationSite::mnu_statique_Click(); }},
    {"page retirée du menu", "Statique",
     [](RegenerationSuivieTest& t) {
         // As the page panel does: the page marked, then saved.
         t.con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 4"));
         webpage page;
         page.Ouvrir(4, &t.con, false);
         page.VisibleMenuPage = false;
         bool bouton = false;
         page.Enregistrer(bouton);
     }},
    {"nom de menu d'une page", "Statique",
     [](RegenerationSuivieTest& t) {
         t.con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 3"));
         webpage page;
         page.Ouvrir(3, &t.con, false);
         page.LibellePage = QStringLiteral("Horaires d'ouverture");
         bool bouton = false;
         page.Enregistrer(bouton);
     }},
    {"page affichée dans le menu, menus groupés", "Statique",
     [](RegenerationSuivieTest& t) {
         webpage page;
         page.Ouvrir(4, &t.con, false);
         page.VisibleMenuPage = true;
         bool bouton = false;
         page.Enregistrer(bouton);
     },
     [](RegenerationSuivieTest& t) {
         t.con.Execute(QStringLiteral("UPDATE Page SET VisibleMenuPage = False WHERE NumPage = 4"));
         t.site.menugroupe = true;
         t.site.Enregistrer();
     }},
    {"page supprimée", "Statique",
     [](RegenerationSuivieTest& t) {
         webpage page;
         page.Ouvrir(3, &t.con, false);
         page.Supprimer();
     }},
    {"page supprimée, menus groupés", "Statique_ssl",
     [](RegenerationSuivieTest& t) {
         webpage page;
         page.Ouvrir(3, &t.con, false);
         page.Supprimer();
     },
     [](RegenerationSuivieTest& t) {
         t.site.menugroupe = true;
         t.site.Enregistrer();
     }},
    {"rubrique renommée", "Statique",
     [](RegenerationSuivieTest& t) {
         WebCategorie categorie;
         categorie.Ouvrir(2, &t.con, false);
         categorie.Libellecategorie = QStringLiteral("Nos articles");
         categorie.Enregistrer();
     }},
    {"rubrique retirée du menu", "Statique_ssl",
     [](RegenerationSuivieTest& t) {
         WebCategorie categorie;
         categorie.Ouvrir(2, &t.con, false);
         categorie.MenuSiteCategorie = false;
         categorie.Enregistrer();
     }},
    {"apparence du site", "Statique",
     [](RegenerationSuivieTest& t) {
         const QVariantList releve = PagesAGenerer::ReleveSite(t.con);
         t.site.Separateur = QStringLiteral(" - ");
         t.site.CouleurMenuPages = 0x00FF00;
         t.site.Enregistrer();
         PagesAGenerer::SiteModifie(t.con, releve);
     }},
    {"adresse de réponse et copyright du projet", "Statique",
     [](RegenerationSuivieTest& t) {
         const InfoProjet avant = t.hote.projet;
         t.hote.projet.EmailReponse = QStringLiteral("commandes@fromagerie.fr");
         t.hote.projet.Copyright = QStringLiteral("© Fromagerie 2026");
         PagesAGenerer::ProjetModifie(t.con, avant, t.hote.projet);
     }},
    {"rubrique forcée", "Statique",
     [](RegenerationSuivieTest& t) {
         // A change the studio does not follow, made behind its back; forcing the category
         // brings its pages up to date.
         t.con.Execute(QStringLiteral("UPDATE Page SET LibellePage = 'Autre nom' WHERE NumPage = 3"));
         t.arbre.selection = QStringLiteral("tyRubrique");
         t.arbre.enfants = {{"tyRubrique", {"pa2", "pa3", "pa4"}}};
         t.messages.Reponses << vbYes;
         RegenerationSite::force_generation_Click();
     }},
};

TEST_P(RegenerationSuivieTest, TheMarkedPagesGiveTheWholeSite)
{
    const Cas& c = cas[GetParam()];
    SCOPED_TRACE(c.nom);
    suivre(QString::fromLatin1(c.modeAvant), [&] { c.changer(*this); },
           c.publie ? std::function<void()>([&] { c.publie(*this); }) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Changements, RegenerationSuivieTest, ::testing::Range(0, int(std::size(cas))));

// The dynamic shop: a change of the designed tables marks, as the studio does once the designer
// or the records' window has changed them, the pages that show them.
class RegenerationDonneesTest : public SuiviDe<BoutiqueDeTest>
{
public:
    using BoutiqueDeTest::table;
    using BoutiqueDeTest::vezuzide;
};

struct CasDonnees
{
    const char* nom;
    std::function<void(RegenerationDonneesTest&)> changer;
};

const CasDonnees casDonnees[] = {
    {"table ajoutée et appliquée",
     [](RegenerationDonneesTest& t) {
         // A second table, whose catalogue line the search results show.
         const int32_t objet = SchemaConcepteur::NumeroObjetProduits(t.con);
         t.con.Execute(QStringLiteral("INSERT INTO [Table] (CodeTable, CodeTableSQL, NumGroupement, NumObjet) "
                                      "SELECT 'Vins', 'Vins', NumGroupement, ? FROM Groupement"),
                       {objet});
         const int32_t vins = SchemaConcepteur::PremierEntier(t.con, QStringLiteral("SELECT max(NumTable) FROM [Table]"));
         t.con.Execute(QStringLiteral("INSERT INTO Champs (NumCritere, NumTable, VisibleChamp, Position, NumTypeData) "
                                      "VALUES (-1, ?, 0, -1, 1)"),
                       {vins});
         const int32_t nom = SchemaConcepteur::PremierEntier(
             t.con, QStringLiteral("SELECT NumCritere FROM Critere WHERE CodeCritere = 'Nom'"));
         ChampsTable::AjouteChamp(nom, vins, ChampsTable::Texte, 0, 25, 2, 0, -1, 0, t.con);
         MiseAJourBase(t.con, &t.vezuzide, QString());
         PagesAGenerer::DonneesDesTables(t.con);
     }},
    {"ligne de catalogue refaite",
     [](RegenerationDonneesTest& t) {
         // The table's catalogue row lost its line (as a save of the table once left it): the
         // design applied again makes a new one.
         t.con.Execute(QStringLiteral("UPDATE Produits SET NumLigne = -1 WHERE NumTable = -1 AND NomTable = ?"),
                       {QStringLiteral("Table%1").arg(t.table)});
         MiseAJourBase(t.con, &t.vezuzide, QString());
         PagesAGenerer::DonneesDesTables(t.con);
     }},
};

TEST_P(RegenerationDonneesTest, TheMarkedPagesGiveTheWholeSite)
{
    const CasDonnees& c = casDonnees[GetParam()];
    SCOPED_TRACE(c.nom);
    suivre(QStringLiteral("Dynamique"), [&] { c.changer(*this); }, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Donnees, RegenerationDonneesTest, ::testing::Range(0, int(std::size(casDonnees))));

} // namespace
