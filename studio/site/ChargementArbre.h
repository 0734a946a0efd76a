#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;
class GestionTree;
class OrvaneUser;
class WebSite;

// The nodes of the site tree as the project database gives them: the root, the intro page, the
// categories with their pages and the pages' lines, and "Autres pages" with its pages. The
// database is only read; the window turns the nodes into its tree control. Each statement that
// fails is skipped and the rest is built.
class ChargementArbre
{
public:
    struct Noeud
    {
        QString Cle;
        QString Texte;
        QString Image;
        QString ImageSel;
        int Parent = -1; // index in Noeuds, -1 for a top-level node
        bool Ouvert = false;
    };

    // What steers the rebuild, from the main window.
    struct Demande
    {
        QString nompagesel; // page text to select; emptied on its first match
        QString categsel2; // category shown expanded
        int32_t numligne = -1; // the current line: its node is selected
        const OrvaneUser* utilisateur = nullptr; // none: every category allowed
    };

    QVector<Noeud> Noeuds;
    int Selection = -1; // the tree's selected node after the rebuild
    int NodeSel = -1; // the node the commands act on
    int Charges = 0; // pages read
    int AExporter = 0; // pages waiting for generation
    bool IntroPresente = false;

    // Builds the nodes; refills `etats` and reads the expanded flags from it. `site` is loaded
    // from the database; when that fails it keeps its title. `demande.nompagesel` is emptied
    // when a page matched it.
    void Charger(Connexion& con, WebSite& site, GestionTree& etats, Demande& demande);

    // The status text's page-count part: "12 pages chargées (3 à exporter)".
    QString TexteComptes() const;
    // "12 pages chargées (3 à exporter)".
    static QString TexteComptes(int charges, int aExporter);
    // The counts a rebuild would give, read from the project without building the tree: the
    // pages of the categories and of "Autres pages", and those of them waiting for generation.
    static void Compter(Connexion& con, int& charges, int& aExporter);
    // The autosave part: " - 10 minutes avant la sauvegarde automatique", or empty when the
    // interval is under 1 or the autosave is off. `singulier`: one minute left reads
    // "1 minute" (the countdown's tick says so; the tree's rebuild keeps "1 minutes").
    static QString TexteSauvegarde(int intervalle, bool actif, int minutesRestantes, bool singulier = false);
    // The title shown on the root: cut to 45 characters followed by "..." when longer.
    static QString TitreRacine(const QString& titre);

private:
    int ajouter(QString cle, QString texte, QString image, QString imageSel, int parent);
    // A node whose key no other node can have (a line's, once its page's lines are in), without
    // the look-up in the table of keys.
    int ajouterUnique(QString cle, QString texte, QString image, QString imageSel, int parent);
    void ajouterLignes(Connexion& con, int32_t numPage, int parent, const Demande& demande);

    QHash<QString, int> m_cles; // key -> node index
    QSet<int32_t> m_pagesAvecLignes; // the pages whose lines are in
};

// Its texts move with it: the node list grows in place as the tree's thousands of nodes come.
Q_DECLARE_TYPEINFO(ChargementArbre::Noeud, Q_RELOCATABLE_TYPE);
