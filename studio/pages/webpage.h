#pragma once

#include "platform/base/Collection.h"
#include "platform/base/Raccord.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <cstdint>

class Connexion;

// One page of the site: one row of table Page. A page belongs to the category whose label it
// carries in TypePage and holds the lines (table Ligne) whose numpage is its number.
//
// Initialiser (a new page at the end of a category) or Ouvrir (an existing page) fill the record
// and set its connection; the members then change only memory until Enregistrer writes them.
// The home page of a category ("$" and the label) is an ordinary page to this record.
class webpage
{
public:
    // --- Stored members (column of Page of the same name unless told) ------------------------
    bool ImgFondRepeat = false; // the background picture is tiled
    // The three pictures: empty, the bare name of a file of the project's donnees folder, or,
    // until the next Enregistrer, the path of a file chosen by the user.
    QString imgfond;
    QString imgprec;
    QString imgsuiv;
    int32_t PageHeight = 0; // size of the popup window
    int32_t PageWidth = 0;
    bool PagePopup = false;
    bool ExportBouton = false; // the page's menu button pictures are made and published
    bool CouleurTitreUse = false;
    bool CouleurPageUse = false;
    bool VisibleMenuPage = false;
    QString SpecifiquePage; // "Standard", "Produits" or the name of a designed data table
    int32_t PositionPage = 0; // 1-based place in the category's menu
    QString LibellePage; // at most its first 50 characters are stored
    int32_t ReferentPage = 0; // model page the page is attached to, -1 for none
    int32_t AccesPage = 0; // 1 for a page of a members-only category
    bool ModelePage = false;
    int32_t StyleLien = 0; // -1: none
    int32_t StyleTitreLigne = 0; // memory only
    int32_t StyleTitrePage = 0; // -1: none
    int32_t CouleurFondPage = 0; // 0x00BBGGRR
    int32_t CouleurFondTitrePage = 0;
    QString AlignTitre; // column aligntitrepage
    bool DateVisible = false; // read from DateVisiblePage, never written back
    bool CoordVisible = false; // read from CoordVisiblePage, never written back
    QString TypePage; // the label of the page's category
    QString TitrePage;
    QString FontPage; // memory only
    bool ModifPage = false; // the page must be generated again
    int32_t MaxLignePage = 0;
    Connexion* ConnexionPage = nullptr; // the project database, not owned
    QString NomPage;
    int32_t numpage = 0;

    // The studio's VezuzIde.mdb connection, handed to the lines this record opens (not owned).
    Connexion* ConVezuzIde = nullptr;
    // Memory only, set by a dynamic generation: the members-only category whose right guards
    // every file written for the page (-1: a public page).
    int32_t CategorieMembres = -1;

    // PositionPage as the property panel exchanges it: the text of a whole number. A text that
    // is not one raises Erreur 13 and leaves the position as it was.
    QString PositionPageTexte() const;
    void DefinirPositionPage(const QString& position);

    // --- Record and storage (webpage.cpp) -----------------------------------------------------

    // Adds a page named "Nouveau" at the end of category TypePage and returns its number.
    // The dialog flag has no effect. Errors reach the caller.
    int32_t Initialiser(const QString& TypePage, Connexion* connexion, bool dialogue = false,
                        int32_t referent = -1, const QString& specifique = QStringLiteral("Standard"));
    // Loads page num; empty columns take their defaults and ModifPage becomes true. Returns false
    // when the page has no row or the read failed (a missing column is shown in a message box).
    bool Ouvrir(int32_t num, Connexion* connexion, bool dialogue = false);
    // Writes the record into its row, copying chosen pictures into donnees as imgfond_<n>.<ext>
    // (imgprec_, imgsuiv_), then numbers the category's other pages around PositionPage. bouton
    // asks for the menu button pictures; a page put back into the menu asks for them too, and
    // bouton then reads true. A chosen picture that does not exist raises Erreur 53 before
    // anything is written. Always false.
    bool Enregistrer(bool& bouton);
    // Has the page's menu button pictures drawn by the installed drawer; ExportBouton becomes
    // true. Writes nothing to table Page.
    void GenereBouton();

    // --- Deletion, links and page text (webpageSuppression.cpp) -------------------------------

    // Cuts every stored link to the page, deletes its lines with their cells, closes the gap in
    // the category's positions, deletes the row and marks the pages whose menus showed it
    // (PagesAGenerer::MenuDeRubrique). A failing step is skipped.
    void Supprimer();
    // True when a row of an object table (cfg/WebObjets.sps) links to the page.
    bool VerifLien();
    // Numbers the page's lines 1, 2, 3 ... in their order.
    void Reordonner();
    // The project files used by the objects of the page's lines ("$Date" and "$Coordonnees"
    // lines left out).
    QString ObjUsed();
    // The page's settings and its lines' settings as text.
    QString ExporterPage();
    // True when chaine is an item of tabstyle (exact comparison).
    static bool VerifCollection(const Collection<QString>& tabstyle, const QString& chaine);
    // True when a look setting differs from the stored row; a changed position or label marks
    // every page of the category for generation.
    bool VerifObjet();

    // --- Copy (webpageCopie.cpp) --------------------------------------------------------------

    // A copy of the page at the end of its category, named "Copie de " and the page's name
    // without "$", with a copy of each of its lines whose content the installed question
    // chooses. Returns the new page's number, -1 when no page could be made.
    int32_t Copier(Connexion* conVezuzIde);
    // Appends to this page copies of the lines of page num of another project (folder chemin,
    // database conAutre), with their objects. Always 0.
    int32_t CopierFrom(int32_t num, const QString& chemin, Connexion* conAutre);
    // The number of the page's lines.
    int32_t getNbLigne();

    // --- Lines for the page body (webpageLignes.cpp) ------------------------------------------
    // One line of the page in display order; NumProd is 0 for a line whose only cell holds a
    // product catalogue, -1 otherwise.
    struct EntreeLigne {
        int32_t numligne = 0;
        int32_t NumProd = -1;
    };
    // Working state of one export: the page's lines, their count, and the index of every line
    // that starts a sub-page, closed by NbLignes + 1.
    QList<EntreeLigne> TabLignes;
    int32_t NbLignes = 0;
    QList<int32_t> DebutsSousPages;
    // Fills the working state; returns the numligne of the last line whose only cell holds a
    // data table, -1 when none does. Failures reach the caller.
    int32_t ChargerLignes();

    // --- Windows of other parts of the studio ------------------------------------------------

    // The button maker that draws a page's menu button pictures. None installed: nothing drawn.
    class DessinBoutons : public Raccord<DessinBoutons>
    {
    public:
        virtual ~DessinBoutons() = default;
        virtual void Dessiner(webpage& page) = 0;
    };

    // The question "Choix du contenu de la ligne" of the page copy: 0 same content, 1 cloned
    // content, 2 no content. None installed: 0, the preselected answer.
    class QuestionCopie : public Raccord<QuestionCopie>
    {
    public:
        virtual ~QuestionCopie() = default;
        virtual int32_t Ouvrir() = 0;
    };

    // Removes from an HTML body the anchors whose href is `cible`, keeping their text; the
    // opening tag may carry any attributes in any order, quoted either way, in any case.
    static QString RetirerAncres(const QString& corps, const QString& cible);

private:
    void DetacherLiensPage();
    void numeroterCategorie();
    void marquerPagesDesCases(const QString& requeteCases, const QVariantList& parametres);
    QString dossierDonnees() const;
    static bool ExisteDansCollection(const QString& cle, Collection<QString>& collection);
};
