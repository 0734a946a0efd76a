/*
 * Builds a small site in a real database and runs the generation commands on it, with test doubles
 * in place of the window, the tree, the designer and the progress display. SiteDeTest::SetUp opens
 * the databases, links them to the doubles, then inserts categories, pages, lines and cells. A
 * test calls generer, which queues the message answers before forcing and exporting, then reads
 * the result through fichiers and lire. The doubles keep what they were asked in logs and plain
 * fields, which a test can set beforehand or compare afterwards.
 */
#pragma once

// A whole site for the generation command: a real project (ProjetGeneration) with its VezuzIde
// database, an export root, a main window (HoteGeneration), a site tree (ArbreSite) and a
// data-table designer (ExportMetaBase) of the test's own, and page objects whose HTML names
// other pages, pictures and a style url(). The site holds: the home category with page 0 (two
// lines, a search box), a category "Rubrique" with a page cut into two sub-pages, a popup page
// and a page without lines, a members-only category, "Autres pages" with "$NonDispo", and an
// intro page.
#include "cells/RegistreObjets.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/generation/ArbreSite.h"
#include "studio/generation/ExportMetaBase.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/generation/SuiviGeneration.h"
#include "studio/pages/webpage.h"
#include "studio/project/InfoProjet.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/studio/generation/ProjetGeneration.h"

#include <QDirIterator>
#include <QProcess>
#include <QMap>

#ifdef ORVANE_VERIFIER_SITE
// The problems that verifier_site.py finds (see the script), one a line; empty when none.
inline QStringList verifier(const QStringList& arguments)
{
    // A run that fails or lasts longer than five minutes (300000 ms) gives one line starting with
    // "python: ", so an empty list means that the script ran to its end with exit code 0 and
    // printed nothing.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(ORVANE_VERIFIER_SITE)} + arguments);
    if (!python.waitForFinished(300000) || python.exitCode() != 0)
        return {QStringLiteral("python: ") + QString::fromUtf8(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
#endif

// The main window reduced to fields: each getter returns what a test or an earlier setter stored.
// The actions with nothing to store only add a line to the journal, so a test can check both that
// they were asked and in which order.
class HoteDeTest : public HoteGeneration
{
public:
    // Both connections are borrowed: SetUp points them at the fixture's own, and Enregistrer_Click
    // uses projetCon without checking it, so it must be set before a save.
    Connexion* projetCon = nullptr;
    Connexion* vezuzide = nullptr;
    // The settings the generation asks of the window, such as the export root and the MySQL
    // access; not to be confused with ProjetGeneration::projet, which holds the test project's
    // folders and database.
    InfoProjet projet;
    QString cheminProjet;
    QString option = QStringLiteral("Statique");
    bool estSauve = true;
    int32_t nbExport = 3;
    int32_t pages = 0;
    bool enCours = false;
    QStringList journal; // what the window was asked, in order

    Connexion* con() override { return projetCon; }
    Connexion* ConVezuzIde() override { return vezuzide; }
    InfoProjet& Projet() override { return projet; }
    QString CheminFichierProjet() const override { return cheminProjet; }
    QString OptionsGener() const override { return option; }
    void DefinirOptionsGener(const QString& o) override { option = o; }
    bool sauve() const override { return estSauve; }
    void DefinirSauve(bool s) override { estSauve = s; }
    void Enregistrer_Click() override
    {
        // A save records the hourglass as it stands at that moment, before anything else can
        // change it, then marks the project as saved. It also puts the command timeout of the
        // project's connection at 30, replacing any value set before the save, so code that needs
        // another value must set it again afterwards.
        journal << QStringLiteral("Enregistrer");
        sablierEnregistrant << sablier;
        estSauve = true;
        projetCon->SetCommandTimeout(30);
    }
    int32_t NbExport() const override { return nbExport; }
    void Definirnbpage(int32_t n) override { pages = n; }
    int32_t nbpage() const override { return pages; }
    void BarreDefilement(bool visible, int32_t maximum, int32_t valeur) override
    {
        // Only the last state is kept: a second call overwrites the first, so intermediate steps
        // of the bar can't be checked from these fields.
        barreVisible = visible;
        barreMaximum = maximum;
        barreValeur = valeur;
    }
    void BarreStatut(bool visible) override { statutVisible = visible; }
    void Sablier(bool actif) override { sablier = actif; }
    void ArreterMinuterieLigne() override { journal << QStringLiteral("tmrcursor arrêté"); }
    bool GenerationEnCours() const override { return enCours; }
    void DefinirGenerationEnCours(bool e) override { enCours = e; }
    void Transfert_Click() override { journal << QStringLiteral("Transfert"); }
    void CocherModeGeneration(const QString& mode) override { journal << QStringLiteral("coche ") + mode; }
    void ActiverAdministrationForum() override { journal << QStringLiteral("forum"); }

    bool barreVisible = false;
    int32_t barreMaximum = 0;
    int32_t barreValeur = 0;
    bool statutVisible = true;
    bool sablier = false;
    // One entry per save, in order: {true, false} means that the hourglass was on during the first
    // save and off during the second.
    QList<bool> sablierEnregistrant;
};

// A site tree of keys, texts and children; the reloads and expansions are logged.
class ArbreDeTest : public ArbreSite
{
public:
    // Tests fill these maps directly. A key that was never filled reads as an empty text or as no
    // children, not as an error.
    QString selection;
    QMap<QString, QString> textes;
    QMap<QString, QStringList> enfants;
    QStringList journal;

    QString CleSelection() const override { return selection; }
    QString Texte(const QString& cle) const override { return textes.value(cle); }
    void DefinirTexte(const QString& cle, const QString& texte) override { textes[cle] = texte; }
    QStringList Enfants(const QString& cle) const override { return enfants.value(cle); }
    void Deplier(const QString& cle) override { journal << QStringLiteral("déplie ") + cle; }
    void Recharger() override { journal << QStringLiteral("recharge"); }
};

// The designer: a search box's cell gives the search script "rech"; every other cell nothing.
class MetaBaseDeTest : public ExportMetaBase
{
public:
    QStringList valeurs;
    // Set by SetUp once the search cell exists, since the database chooses the cell's number.
    int32_t caseRecherche = -1;

    void Ouvrir(Connexion*, Connexion*, const QString& fichier, const QString& serveur, const QString& base,
                const QString& login, const QString&, bool display) override
    {
        // Replaced at each call, so it describes the last opening: file, server, base, login, then
        // "True" or "False" for display. The password is left out.
        valeurs = {fichier, serveur, base, login, display ? QStringLiteral("True") : QStringLiteral("False")};
    }
    QString ObjetDynamique(int32_t numCase, QString& tpe, int32_t, Connexion*, Connexion*) override
    {
        // For any other cell `tpe` keeps the caller's value, so only the empty result tells that
        // there is nothing to write.
        if (numCase != caseRecherche)
            return QString();
        // The same "rech" is the nomrecherche of the row SetUp inserts and the start of the form's
        // action in RechercheDeTest; the three must change together.
        tpe = QStringLiteral("rech");
        return QStringLiteral("<p>Résultats de la page <PAGECOURANT></p><a href=\"<PAGECOURANT>.php\">Retour</a>");
    }
    void GenereLigneProduits(Connexion*, Connexion*, const QString& dossier) override
    {
        lignesProduits << dossier;
    }
    // The folders GenereLigneProduits was given, one per call.
    QStringList lignesProduits;
};

// The progress as shown: one line per call, "code|traitement|label".
class SuiviDeTest : public SuiviGeneration
{
public:
    QStringList appels;
    void AfficheGeneration(int32_t operation, const QString& traitement, const QString& label) override
    {
        // Operation 2 with traitement "Page" and label "Accueil" is kept as "2|Page|Accueil". The
        // window's opening and closing go into the same list, so their place among the steps can
        // be checked.
        appels << QString::number(operation) + QLatin1Char('|') + traitement + QLatin1Char('|') + label;
    }
    void Barre(bool, double, double) override {}
    void OuvrirFenetre() override { appels << QStringLiteral("ouverte"); }
    void FermerFenetre() override { appels << QStringLiteral("fermée"); }
};

// Page content: links to page 2 in the mode's extension, to an outside address, an anchor and a
// mail address; a picture and a style url() of the img folder, written there on the way.
class ContenuDeTest : public ObjetDeTest
{
public:
    ContenuDeTest() : ObjetDeTest(QStringLiteral("News")) {}
    QString Exporter(const ParametresExport& p) override
    {
        // ProjetGeneration::SetUp stores the generation folder under this setting, so the picture
        // lands beside the test's own files. Writing it at each export means that the
        // "../img/photo.png" links have a source file whichever page is exported first.
        const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
        QDir().mkpath(stockage + QStringLiteral("/img"));
        FichierTexte::EcrireOctets(stockage + QStringLiteral("/img/photo.png"), QByteArray("png"));
        // The extension depends on two sources, with p.Statique tested first: when false the link
        // is "2.php" whatever the setting; when true it is "2.shtml" under "Statique_ssl" and
        // "2.html" otherwise.
        const bool ssi = Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen")) == "Statique_ssl";
        const QString ext = !p.Statique ? QStringLiteral(".php") : ssi ? QStringLiteral(".shtml") : QStringLiteral(".html");
        return QStringLiteral("<table><tr><td><a href=\"%1\">Rubrique</a> <img src=\"../img/photo.png\" alt=\"photo\">"
                              " <span style=\"background-image:url('../img/photo.png')\">objet %2</span>"
                              " <a href=\"https://exemple.org/\">dehors</a> <a href=\"#haut\">haut</a>"
                              " <a href=\"mailto:a@exemple.org\">courriel</a></td></tr></table>")
            .arg(QStringLiteral("2") + ext)
            .arg(Numero());
    }
};

// A search form whose target carries the page number: exported on page 0, it posts to nothing but
// asks for "rech0.php" by GET.
class RechercheDeTest : public ObjetDeTest
{
public:
    RechercheDeTest() : ObjetDeTest(QStringLiteral("Recherche")) {}
    QString Exporter(const ParametresExport& p) override
    {
        return QStringLiteral("<form method=\"get\" action=\"rech%1.php\"><input type=\"text\" name=\"q\"></form>")
            .arg(p.numpage);
    }
};

// The fixture that ties the doubles to a filled project. Its helpers insert rows directly, so a
// test can add categories, pages or lines of its own after SetUp and before generer.
class SiteDeTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        // Comes first because it loads the site row and sets the storage folder, both needed
        // below.
        ProjetGeneration::SetUp();
        // The VezuzIde file has to be created before the next line can open it.
        projet.CreerVezuzIde();
        vezuzide.Open(projet.DossierBase() + QStringLiteral("/VezuzIde.mdb"));
        ASSERT_TRUE(racine.isValid());
        hote.projetCon = &con;
        hote.vezuzide = &vezuzide;
        hote.projet.RepExport = racine.path();
        hote.projet.MysqlServeur = QStringLiteral("127.0.0.1");
        hote.projet.MysqlBase = QStringLiteral("site");
        hote.projet.MysqlLogin = QStringLiteral("web");
        // Holds an apostrophe, a double quote, a dollar sign and a backslash, the characters that
        // change the meaning of a quoted PHP string if written unescaped.
        hote.projet.MysqlPassword = QStringLiteral("mot'de\"pa$s\\e");
        hote.cheminProjet = projet.filePath(QStringLiteral("Projet.ovx"));
        // Only the path is set here; the folder isn't created. fichiers and lire both work from
        // it.
        dossier = racine.filePath(QStringLiteral("_OrvaneTrans"));

        // These values are set on the object in memory, and Enregistrer then writes them to the
        // site's row, for code that reads the database rather than this object.
        site.PositionMenuCategories = 0;
        site.PositionMenuPages = 2;
        site.TypBouton.clear();
        site.TypBoutonDetail.clear();
        site.Separateur = QStringLiteral(" | ");
        site.iconsite.clear();
        site.Enregistrer();

        categorie(1, QStringLiteral("Accueil"), true, false);
        categorie(2, QStringLiteral("Rubrique"), true, false);
        categorie(3, QStringLiteral("Membres"), true, true);
        categorie(4, QStringLiteral("Autres pages"), false, false);
        // The numbers are fixed because other code relies on them: ContenuDeTest links to page 2,
        // and the lines below name their page by number. Page 4 gets no line, which makes it the
        // empty page.
        page(0, QStringLiteral("$Accueil"), QStringLiteral("Accueil"));
        page(2, QStringLiteral("Articles"), QStringLiteral("Rubrique"));
        page(3, QStringLiteral("Fenêtre"), QStringLiteral("Rubrique"), QStringLiteral("PagePopup = True, PageWidth = 400, PageHeight = 300"));
        page(4, QStringLiteral("Vide"), QStringLiteral("Rubrique"));
        page(5, QStringLiteral("$Membres"), QStringLiteral("Membres"), QStringLiteral("AccesPage = 1"));
        page(6, QStringLiteral("$NonDispo"), QStringLiteral("Autres pages"));
        page(7, QStringLiteral("Bienvenue"), QStringLiteral("Introduction"));
        ligne(0, 1, false);
        // The line's number is kept because it also serves as the search object's number, both in
        // the cell and in the Recherche row below.
        const int32_t l = ligne(0, 2, false, QStringLiteral("Recherche"));
        Recordset c;
        c.Open(QStringLiteral("SELECT NumCase FROM [Case] WHERE numligne = ?"), &con, Recordset::LectureSeule, {l});
        meta.caseRecherche = c.Entier("NumCase", 0);
        con.Execute(QStringLiteral("INSERT INTO Recherche (Numrecherche, nomrecherche, MustBeExported, OptDescripttxt, "
                                   "OptContenutxt, OptTableau) VALUES (?, 'rech', True, 0, 1, 0)"),
                    {l});
        ligne(2, 1, false);
        ligne(2, 2, true); // starts the second sub-page
        ligne(3, 1, false);
        ligne(5, 1, false);
        ligne(6, 1, false);
        ligne(7, 1, false);
        // Done after the last insertion so that no page is left flagged as modified; generer then
        // goes through the forced generation instead of relying on this flag.
        con.Execute(QStringLiteral("UPDATE Page SET ModifPage = False"));
        arbre.selection = QStringLiteral("racine");
    }

    // `num` is used as the position too, so categories are ordered by their number.
    void categorie(int32_t num, const QString& libelle, bool menu, bool membres)
    {
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, "
                                   "MenuSiteCategorie, ControleAccesCategorie, StyleTexteAccesCategorie, "
                                   "CouleurFondAccesCategorie, numobjet, TypeObjet) VALUES (?, ?, ?, ?, ?, -1, 16777215, -1, '')"),
                    {num, libelle, num, menu, membres});
    }

    void page(int32_t num, const QString& nom, const QString& categorie, const QString& reglages = QString())
    {
        // The page is created by the studio's own class, which fills its defaults, then
        // renumbered. The optional settings come second and look for the new number, as the
        // created one no longer exists. `reglages` is pasted into the SQL as it is, so it must be
        // a valid SET list such as "PagePopup = True, PageWidth = 400"; `nom` serves as name and
        // label.
        webpage p;
        const int32_t cree = p.Initialiser(categorie, &con);
        con.Execute(QStringLiteral("UPDATE Page SET NumPage = ?, NomPage = ?, LibellePage = ? WHERE NumPage = ?"),
                    {num, nom, nom, cree});
        if (!reglages.isEmpty())
            con.Execute(QStringLiteral("UPDATE Page SET ") + reglages + QStringLiteral(" WHERE NumPage = ?"), {num});
    }

    // A line of one cell (a content object numbered as the line, or a search box).
    int32_t ligne(int32_t numPage, int position, bool pageNext, const QString& type = QStringLiteral("News"))
    {
        // Inserts the line, then its object, then its cell, and returns the line's number. A News
        // row is added here, but for another type the caller must insert the object's row itself
        // under the returned number, as SetUp does for the search box.
        con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, "
                                   "AlignTexteTitre, LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, "
                                   "PageNext, HauteurLigne, TypeHauteur) VALUES ('Ligne', ?, ?, -1, 'LEFT', 'LEFT', 50, "
                                   "16777215, 0, 0, ?, -1, 'pixels')"),
                    {numPage, position, pageNext});
        // The highest number is taken as that of the line just inserted, which holds as long as
        // line numbers grow with each insertion.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(numligne) AS n FROM Ligne"), &con);
        const int32_t numligne = rs.Entier("n", 0);
        if (type == QLatin1String("News"))
            con.Execute(QStringLiteral("INSERT INTO News (NumNews, NomNews) VALUES (?, 'Nouvelles')"), {numligne});
        con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
                                   "LargeurCase, AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase) "
                                   "VALUES (?, 'Objet', 1, ?, ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)"),
                    {numligne, type, numligne});
        return numligne;
    }

    // "Forcer la génération" on the site, then "Générer" in the mode, answering No to the transfer.
    void generer(const QString& option)
    {
        // Answers must be queued in the order the messages appear, before the call that shows
        // them. A static mode queues Yes, OK, OK, No; "Dynamique" queues only Yes and No. A site
        // changed so that it shows one message more or less shifts the answers that follow, so
        // this list must change with it.
        hote.option = option;
        messages.Reponses << vbYes;
        RegenerationSite::force_generation_Click();
        if (option != QLatin1String("Dynamique")) {
            messages.Reponses << vbOK; // the members-only pages are not protected
            messages.Reponses << vbOK; // the search box needs the server
        }
        messages.Reponses << vbNo;
        GenerationSite::Exporter_Click();
    }

    // The files of the generation folder, relative, sorted.
    QStringList fichiers() const
    {
        // Directory iteration promises no order, hence the sort before comparing with an expected
        // list. Empty folders don't appear, and a generation folder that doesn't exist gives an
        // empty list.
        QStringList liste;
        QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(dossier).relativeFilePath(it.next());
        liste.sort();
        return liste;
    }

    QString lire(const QString& relatif) const { return FichierTexte::Lire(Chemin::Joindre(dossier, relatif)); }

    // Declared before `hote`, which holds a pointer to it: members are destroyed in reverse order,
    // so the connection outlives the window that refers to it.
    Connexion vezuzide;
    QTemporaryDir racine;
    QString dossier;
    HoteDeTest hote;
    ArbreDeTest arbre;
    MetaBaseDeTest meta;
    // The three scopes must stay below the doubles they are given: they are then built after them
    // and destroyed before them, and never refer to a double that is gone.
    HoteGeneration::Portee porteeHote{hote};
    ArbreSite::Portee porteeArbre{arbre};
    ExportMetaBase::Portee porteeMeta{meta};
    // The type names match the TypeObjetCase that ligne writes, which links a cell to its test
    // object. Each call of a factory makes a new object, so nothing is carried from one cell to
    // the next.
    EnregistrementTemporaire genreContenu{QStringLiteral("News"), [] { return std::make_unique<ContenuDeTest>(); }};
    EnregistrementTemporaire genreRecherche{QStringLiteral("Recherche"),
                                            [] { return std::make_unique<RechercheDeTest>(); }};
};
