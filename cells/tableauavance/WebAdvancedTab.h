#pragma once

#include "cells/ObjetGenre.h"
#include "cells/tableauavance/EntreeCellule.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class Connexion;
class ObjetsCellule;

// The advanced table page object ("Tableau avancé"): a layout grid of at most 10 x 10 cells
// sized in percent, whose rectangular blocks can be merged, each cell aligned, coloured and
// holding nothing, a page object (kind and number) or another advanced table, the sub-table, to
// any depth. Its table-wide look is a row of AdvancedTab; its grid is the layout file
// <num>.tav of the project's donnees folder, one cell entry (EntreeCellule) per line; the
// objects of its own cells are listed in ListObjetsTabAv. A sub-table is a table of its own
// named by a "<tableau>" entry; an open table holds its sub-tables open in colsoustab. A table
// named in several cells, of this table or of tables below it, is read once per opening and one
// object stands in each of those cells, so that its shape cannot make the reading grow
// exponentially; every walk over the tree (export, saves, flags, copies) works once per table.
//
// The grid is indexed from 1 to nbli and 1 to nbcol (index 0 unused); it exists once InitMatrice
// or a layout file has made it, and a grid access before that, or with an index outside 0 to 10,
// raises Erreur 9. Size indexes above 10 read 0 and are not written.
//
// Concern files: model (this file's .cpp), Fichier (layout file), Stockage (rows, life cycle),
// Html (preview, export, export flags), Copie, Fusion (merging, cell attributes), LignesColonnes.
class WebAdvancedTab : public ObjetGenre<WebAdvancedTab>
{
public:
    static const QString Type; // "Tableau avancé"
    static constexpr int32_t Maximum = 10; // rows and columns

    // --- Properties -----------------------------------------------------------------------------
    QList<std::shared_ptr<WebAdvancedTab>> colsoustab; // direct sub-tables, in the order of their cells
    QString bordercolor;
    int32_t idsoustab = 0; // kept for the interface
    QString bgcolor;       // "#RRGGBB" or empty
    int32_t cellpadding = 0;
    int32_t cellspacing = 0;
    int32_t styletable = 0; // stored, never interpreted
    Connexion* ConnexionAdvancedTab = nullptr;
    // The VezuzIde connection, handed to the counters and simple tables of the cells and to the
    // sub-tables; kept by Ouvrir.
    Connexion* ConnexionAdvancedTabWeb = nullptr;
    // Selection rectangle of the editor, inclusive, from 1; 0 while nothing is selected.
    int32_t lselfin = 0;
    int32_t cselfin = 0;
    int32_t lseldeb = 0;
    int32_t cseldeb = 0;
    int32_t Border = 0;
    // The table's rectangle on the editor's canvas; never stored.
    double ydeb = 0;
    double xdeb = 0;
    double Hauteur = 0;
    double Largeur = 0;
    int32_t nbli = 0;
    int32_t nbcol = 0;
    QString TabHtml; // the layout file as read by the last opening; saves do not refresh it
    QString nom;
    int32_t num = 0;
    // (Modif and MustBeExported are ObjetPage's.)

    // --- Model ----------------------------------------------------------------------------------
    void AddsousTab(const std::shared_ptr<WebAdvancedTab>& obj);
    WebAdvancedTab* getsoustab(int32_t id_tab) const;
    int32_t getidtab(const WebAdvancedTab& soustab) const;
    // The table holding `tabsel` directly, searched in the tree below this one; null for this
    // table itself.
    WebAdvancedTab* TabPere(const WebAdvancedTab& tabsel);
    // The bgcolor of tabcour's nearest ancestor that has one, searched from this table.
    QString RechercheCouleurPere(const WebAdvancedTab& tabcour);

    double GetTailleColonnes(int32_t i) const;
    void SetTailleColonnes(int32_t i, double val);
    void SetTailleLignes(int32_t i, double val);
    double GetTailleLignes(int32_t i) const;
    QString GetMatrices(int32_t l, int32_t c) const;
    void SetMatrices(int32_t l, int32_t c, const QString& val);
    // A new grid of rows x columns empty cells, equal sizes, nothing selected; colsoustab is kept.
    void InitMatrice(int32_t nblignes, int32_t nbcolonnes);
    bool GetMatricesSel(int32_t l, int32_t c) const;
    void SetMatricesSel(int32_t l, int32_t c, bool val);
    void InitMatriceSel();
    bool AGrille() const { return m_grille; }
    // The cell entry of (l, c), decoded.
    EntreeCellule Entree(int32_t l, int32_t c) const { return EntreeCellule::Lire(GetMatrices(l, c)); }

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<WebAdvancedTab> Membres{
        &WebAdvancedTab::num, &WebAdvancedTab::nom,
        &WebAdvancedTab::ConnexionAdvancedTab, &WebAdvancedTab::ConnexionAdvancedTabWeb};

    // Creation with the size dialog; -1 when it was cancelled or when no dialog is installed.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Opens the table at 1, 1 without its editor, keeping conweb. Errors reach the caller.
    bool Ouvrir(int32_t numero, Connexion* con, Connexion* conweb = nullptr,
                const QString& chemsrc = QString()) override;
    QString Exporter(const ParametresExport& parametres) override;
    QString Previsu(const ParametresPrevisu& parametres) override;
    void MarquerFichiersExport(bool Valeur) override;

    // --- Layout file (WebAdvancedTabFichier.cpp) ------------------------------------------------
    // Reads <folder>/donnees/<num>.tav whole into TabHtml (empty when missing); the folder is
    // cheminprojet, or the open project's when empty.
    void OuvrirTableau(const QString& cheminprojet = QString());
    // Builds the grid from TabHtml and opens the sub-tables from the same project folder.
    void construireTableau(const QString& cheminprojet = QString());
    // Writes the layout file from the grid after the working copies asked for, then saves every
    // sub-table with the same flags.
    void EcritureFichier(bool copy_file, bool new_file);
    // The path of table `numero`'s layout file in the open project (or in cheminprojet).
    static QString CheminFichier(int32_t numero, const QString& cheminprojet = QString());
    // A size as the layout file writes it: whole values without decimals, others with 15
    // significant digits and the user's decimal separator.
    static QString TexteTaille(double taille);

    // --- Storage and life cycle (WebAdvancedTabStockage.cpp) ------------------------------------
    // A new table of the chosen size (1 x 1 without Display) named `nom`: its row and its layout
    // file. Returns the number, -1 when the size dialog was cancelled or could not be shown.
    int32_t Initialiser(Connexion* con, bool Display);
    // Reads row and layout file of table `numero`, opens its sub-tables, then with Display the
    // editor. A number without a row keeps the properties as they were.
    void Ouvrir(int32_t numero, Connexion* con, int32_t xc, int32_t yc, bool Display = false,
                bool newobject = false, const QString& cheminprojet = QString());
    // Rewrites the contents list, the row (when it exists) and the layout files. Always false.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // Deletes the row, the contents list and the cells showing the table (all but cell `numcase`
    // when it is not -1), and puts the layout file aside in donnees/temp unless it was created
    // since the project was saved.
    void supprimer(int32_t numcase = -1) override;
    void RemplirListObjetsTabAv();
    // The start-up statements of the news boxes in the table and its sub-tables.
    QString OnLoad() override;

    // --- HTML (WebAdvancedTabHtml.cpp) ----------------------------------------------------------
    // The preview from the grid in memory; the sizes of the objects shown are added to `taille`.
    QString Previsu(int32_t& taille);
    QString Previsu();
    // The generated page's HTML from the layout text read at opening; empty without one.
    QString Exporter(const QString& mysql_serveur, const QString& mysql_base, const QString& mysql_login,
                     const QString& mysql_password, bool Statique = false, int32_t numligne = -1,
                     int32_t numpage = -1);
    // The generated HTML of one contained object, through the call's objects.
    QString exporterObjet(const QString& typeobjet, int32_t numobjet, ObjetsCellule& objets,
                          const ParametresExport& parametres);
    // Sets the export flag of every object of the cells ("True" or "False"), sub-tables included,
    // and saves each.
    void ExportFile(const QString& Valeur);
    int32_t TailleObjet() override;

    bool VerifModif() override { return false; }
    // What a save of this table and its sub-tables would store (their rows' values and layout
    // files), as one text: two equal texts save the same.
    QString Empreinte() const;

    // --- Merging and cell attributes (WebAdvancedTabFusion.cpp) ---------------------------------
    // Merges the selection rectangle; returns the objects of the cells it covered beyond the
    // first, which the table no longer refers to (the editor's SupprimerObjet takes them).
    QList<ReferenceObjet> Fusion();
    // Splits the merged cell anchored at the rectangle's top-left cell; nothing when that cell
    // is not an anchor.
    void Refractionner();
    // A new sub-table (size dialog) in the rectangle's top-left cell; false when cancelled.
    bool InsertionTableau();
    bool uniqueCase() const;
    bool SelectionSansJoin() const;
    bool SelectionFusion() const;
    // Single-cell edits; a covered cell is left unchanged.
    void ChangerValign(int32_t l, int32_t c, const QString& nveau);
    void ChangerAlign(int32_t l, int32_t c, const QString& nveau);
    void ChangerCouleur(int32_t l, int32_t c, const QString& nveau);
    void SuppObjet(int32_t l, int32_t c);

    // --- Rows and columns (WebAdvancedTabLignesColonnes.cpp) ------------------------------------
    // How many rows ("ligne") or columns ("colonne") can still be added.
    int32_t MaximumAjout(const QString& quoi) const;
    // Inserts nb rows ("ligne": "haut"/"bas") or columns ("colonne": "gauche"/"droite") beside
    // the selection; false, and nothing changed, when the grid would pass 10 or the pair is
    // unknown.
    bool AjoutLC(const QString& quoi, int32_t nb, const QString& ou);
    // Deletes the columns ("colonne") or rows (any other word) the selection spans.
    void SuppLC(const QString& quoi);
    QString AnalyseEntre2(const QString& quoi, int32_t nb, int32_t l1, int32_t c1, int32_t l2, int32_t c2) const;
    static bool PasAvant(const QString& chaine, const QStringList& AInserer, int32_t l);
    void DecalagePourcentages(const QString& quoi, int32_t indicefin, int32_t indicedeb, int32_t nbdecal);
    void Ecrase(const QString& quoi, int32_t indicedeb, int32_t indicefin, int32_t decal);
    void EnleveCinq(const QString& quoi);
    void RedimensionnerMatrice(const QString& chaine, int32_t nb);

private:
    // The sub-tables read from storage by one opening, or by one walk that reads them again,
    // by number.
    using SousTableauxLus = QHash<int32_t, std::shared_ptr<WebAdvancedTab>>;
    // The tables one walk over the tree in memory has already been through.
    using TableauxVus = QSet<const WebAdvancedTab*>;

    void verifierCellule(int32_t l, int32_t c) const;
    // Reads the row, the layout file and the sub-tables (those not in `lus` yet) of table numero.
    void charger(int32_t numero, Connexion* con, int32_t xc, int32_t yc, const QString& cheminprojet,
                 SousTableauxLus& lus);
    // The grid from TabHtml; with `lus` the sub-tables it names are opened too.
    void lireGrille(const QString& cheminprojet, SousTableauxLus* lus);
    // The layout file's text for the grid: counts, sizes, one line per uncovered cell.
    QString texteMiseEnPage() const;
    // Sub-table `numero` read from storage under this table (same connections, the open project
    // or cheminprojet), or the one `lus` already holds; null when it is this table or one above
    // it, so that a table nested in itself ends.
    std::shared_ptr<WebAdvancedTab> sousTableauLu(int32_t numero, int32_t l, int32_t c, const QString& cheminprojet,
                                                  SousTableauxLus& lus) const;
    bool estOuvertAuDessus(int32_t numero) const;
    bool enregistrer(bool copy_file, bool new_file, TableauxVus& vus);
    void ecrireFichier(bool copy_file, bool new_file, TableauxVus& vus);
    QString empreinte(TableauxVus& vus) const;
    QString onLoad(SousTableauxLus& lus);
    QString exporter(const ParametresExport& parametres, SousTableauxLus& lus);
    void exportFile(const QString& Valeur, TableauxVus& vus);
    WebAdvancedTab* tabPere(const WebAdvancedTab& tabsel, TableauxVus& vus);
    QString contenuPrevisu(const EntreeCellule& e, int32_t& taille, ObjetsCellule& objets);
    QString debutCellule(const EntreeCellule& e, int32_t& colonne) const;

    // --- Copies (WebAdvancedTabCopie.cpp) -------------------------------------------------------
    // A copy is named "Copie_de_" + nom in either project and made without the size dialog; its
    // cells name copies of the objects and sub-tables (read from the project `cheminprojet` in a
    // transfer), and its row, layout file, working copy and contents list are written.
    friend class ObjetGenre<WebAdvancedTab>;
    int32_t InitialiserCopie(WebAdvancedTab& copie, const DestinationCopie& vers);
    QString NomDeCopie(const DestinationCopie& vers, int32_t numero) const;
    void CopierContenu(WebAdvancedTab& copie, const DestinationCopie& vers);
    // The sub-tables one copy has read from storage and copied so far, by source number, so that
    // each is copied once and named wherever the source was.
    struct SousTableauxCopies {
        SousTableauxLus lus;
        SousTableauxLus copies;
    };
    // Set on a sub-table while the table holding it copies it: its copy goes on with the same.
    SousTableauxCopies* m_copieEnCours = nullptr;
    // The selection rectangle lies in the grid.
    bool selectionDansGrille() const;
    // The column widths ("col") or row heights ("li"); null for another word.
    double* tailles(const QString& quoi);

    bool m_grille = false;
    QString m_matrice[Maximum + 1][Maximum + 1];
    bool m_selection[Maximum + 1][Maximum + 1] = {};
    double m_colonnes[Maximum + 1] = {};
    double m_lignes[Maximum + 1] = {};
    // The numbers of the tables open above this one, outermost first.
    QList<int32_t> m_ancetres;
};
