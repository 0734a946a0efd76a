#pragma once

#include <QString>
#include <cstdint>

class Connexion;
struct InfoProjet;

// One category (rubrique) of the site: one row of table Categorie. Pages belong to a category by
// its label (Page.TypePage) and its home page is the page named "$" followed by the label, so
// renaming and deleting act on pages through the label.
//
// A record lives for one command: Initialiser (a new row) or Ouvrir (an existing one), then
// Enregistrer, Supprimer or AnnulerCreation. Writing a member changes only the record; the
// connection is not owned.
class WebCategorie
{
public:
    // The site's home category: never deleted.
    static inline const QString LibelleAccueil = QStringLiteral("Accueil");
    // Refusals returned by Enregistrer and Supprimer.
    static inline const QString MessageMenuExistant = QStringLiteral("Impossible de modifier ! Menu déjà existant");
    static inline const QString MessageAccueilIndelebile =
        QStringLiteral("La rubrique Accueil ne peut pas être supprimée.");
    // Label of a new category before the user names it; a namesake gets "_2", "_3", ...
    static inline const QString LibelleNouveau = QStringLiteral("Nouveau");

    // Members, each mirroring the column of Categorie of the same name.
    bool urltarget = false; // the url link opens a new window
    QString url; // outside address the menu entry links to; empty: the category's home page
    QString imgbasmenu; // picture below the menu: "imgbm_<n>.<ext>" in donnees, or a chosen path
    QString imghautmenu; // picture above the menu: "imghm_<n>.<ext>" in donnees, or a chosen path
    bool ExportBouton = true; // the menu buttons are to be generated again
    bool MenuSiteCategorie = true; // shown in the site's category menu
    int32_t numobjet = -1; // object shown on the access page; -1: none
    QString TypeObjet; // kind name of that object
    bool Modif = false; // not stored: the last properties dialog was cancelled
    QString TypeCategorie; // page type chosen at creation (libelletype of table Type)
    Connexion* ConCategorie = nullptr; // the project database
    int32_t StyleInputBoutonCategorie = 0;
    int32_t CouleurFondAccesCategorie = 16777215; // 0x00BBGGRR
    int32_t StyleTexteAccesCategorie = 0; // -1: none
    bool ControleAccesCategorie = false; // members-only: pages shown through the access page
    QString AutreBoutonCategorieSel; // own button, selected state: "categ_<n>_sel.<ext>" or a path
    QString AutreBoutonCategorie; // own button: "categ_<n>.<ext>" in donnees, or a chosen path
    int32_t positioncategorie = 0; // 1-based place in the menu
    QString Libellecategorie;
    int32_t NumCategorie = 0;

    // Inserts a new row: number and position are the highest ones plus one, the label "Nouveau"
    // made unique among the labels in use. With display, shows the properties dialog on it.
    // Returns the number, or -1 when the dialog was cancelled (the row then stays: remove it
    // with AnnulerCreation). Database errors reach the caller.
    int32_t Initialiser(Connexion* connexion, bool display);
    // Loads row numCategorie (an absent number leaves the members as they were); with display,
    // shows the properties dialog on it.
    void Ouvrir(int32_t numCategorie, Connexion* connexion, bool display);
    // Writes the record into its row: a new label must be free (else MessageMenuExistant and
    // nothing is written) and moves the category's pages and home page with it; chosen button
    // and menu pictures are copied into donnees. Returns the empty text on success or when the
    // last dialog was cancelled.
    QString Enregistrer();
    // Deletes the row, the pages of the label stored in the row (home page included) and, when
    // the site uses button pictures, the category's button pictures. The home category is
    // refused with MessageAccueilIndelebile and nothing is deleted. Returns the empty text when done.
    QString Supprimer();
    // Removes the row of a category whose creation was cancelled, by its number only: a new
    // category owns no page, so no page is touched.
    void AnnulerCreation();

    // The members-only access code of the category's pages in a dynamic site
    // (WebCategorieAcces.cpp): VezuzIde/AccesPHP.sps, which reaches the database through the
    // site's include/class_db.php (no account written in the page), "<ACCES>" the visible part
    // VezuzIde/Acces.sps (the access text style's class and the HTML of the category's access
    // object), the background colour and the category number. A missing template is said; a missing AccesPHP.sps gives the empty text.
    // Failures of the object or the style reach the caller.
    QString Exporter(const InfoProjet& projet, Connexion* conVezuzIde = nullptr);

private:
    void AfficherProprietes(bool modification, Connexion* connexion);
    QString libelleNouveauLibre() const;
};
