#pragma once

#include <QString>
#include <cstdint>

class WebSite;
struct InfoProjet;

// The confirmation of the site appearance dialog, without its window: the checks of what the
// user typed, then the saving of the edited site with the backups of the pictures it replaces,
// the new corner picture, the menu buttons and page marks that the changes call for, and the
// frame preview file.
class ValidationApparenceSite
{
public:
    // What the dialog's controls hold when the user confirms.
    struct Saisie {
        bool taillePredefinie = false; // "Taille fixe prédéfinie" chosen
        QString tailleFixe; // its box
        bool boutonsCateg = false; // the picture-button boxes of each menu
        bool boutonsPages = false;
        bool menuCateg = false; // the "Activer" boxes
        bool menuPages = false;
        QString tailleMenuCateg; // the size boxes
        QString tailleMenuPages;
        QString titre;
        QString separateur;
        // Name boxes of the pictures ("Pas d'image" for none).
        QString logo;
        QString fondCateg;
        QString fondPages;
        QString fondSite;
        QString icone;
        // Marks of the dialog: which style buttons were used (-1 none, 1, 2, 3 both) and which
        // menus' look changed beyond what the record's own comparison sees.
        int32_t stylesModifies = -1;
        bool menuRubriquesModifie = false;
        bool menuPagesModifie = false;
    };

    static inline const QString MessageLargeurNonNumerique =
        QStringLiteral("Veuillez saisir une valeur numérique supérieure à 640 pour la taille de votre site");
    static inline const QString MessageLargeurTropPetite =
        QStringLiteral("Veuillez saisir une valeur supérieure à 640 pour la taille de votre site");
    static inline const QString MessageSansModele = QStringLiteral("Pas de modèle de bouton sélectionné");
    static inline const QString MessageTaillesMenus = QStringLiteral(
        "Attention vous n'avez saisi tous les champs. Les tailles des menus doivent être remplies.");
    static inline const QString MessageTitre = QStringLiteral("Vous devez saisir un titre");

    // The four checks, in order: predefined width, button model, menu sizes, title. The first
    // that fails shows its message and gives false; nothing has been changed then.
    static bool Verifier(const Saisie& saisie, const WebSite& site);

    // Saves the edited site (its connection open) after Verifier accepted the entry: the sizes
    // below 10 become 10 (written back into the boxes of `saisie`), the pictures are taken from
    // their boxes with the backups of the data-folder files they replace, the menus whose look
    // changed get new buttons and their pages are marked, the row is written and the frame
    // preview "main.html" goes into the program's private temporary folder. Returns the dialog's
    // result: 0 when a menu changed, else -1.
    static int32_t Enregistrer(WebSite& site, Saisie& saisie, const InfoProjet& projet);

    // Where the frame preview is written.
    static QString FichierApercu();
};
