#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class WebSite;

// A portal block: a folder of the program folder's BlocsPortail holding ready-made menu pictures,
// each known by the beginning of its file name (exact case): "imghm" above the menu, "imgbm"
// below it, "imgrub" the category button, "imgpag" the page button. A block is composed at the
// menu width into the project's temporary folder for its preview, then written into a site.
class BlocPortail
{
public:
    enum Role { Haut, Bas, Rubrique, Page, NombreRoles };
    // One path per role, empty for a role the block lacks.
    using Chemins = std::array<QString, NombreRoles>;

    static constexpr int32_t LargeurMenu = 140;
    static constexpr int32_t HauteurMinBouton = 30;

    // <program folder>/BlocsPortail.
    static QString Dossier();
    // The blocks offered, in the folder's listing order: the sub-folders holding both buttons.
    static QStringList Blocs();
    // The role of a file by the beginning of its name; -1 for none.
    static int RoleDe(const QString& nomFichier);
    // The picture type the library is told, by the last three characters of the name (exact
    // case): "gif" 1, "png" 3, anything else 2 (JPEG).
    static int32_t CodeType(const QString& nomFichier);
    // The height of a picture of largeur × hauteur at the menu width (halves to even); a button
    // is never lower than HauteurMinBouton.
    static int32_t Hauteur(int32_t largeur, int32_t hauteur, bool bouton);

    // Composes the block `nom` into `temp` (made when missing): each recognised picture scaled to
    // the menu width under its role's composed name, its path in `composes`. The block's pictures
    // become the sources that Appliquer writes; a role it lacks has none. False when the block's
    // folder does not exist: nothing composed, the sources of the block before kept. A file that
    // cannot be read as a picture is left out.
    bool Composer(const QString& nom, const QString& temp, Chemins& composes);
    // No block composed.
    void Oublier();
    const Chemins& Sources() const { return m_sources; }

    // Writes the composed block into the site: the top and bottom pictures by their full paths,
    // the buttons copied into the user's own button models (made when missing) as the menus'
    // button models, a GIF or PNG model making the menu's buttons PNG. True when anything was
    // written; only then are the menu's pictures shown (allvisible). A copy that fails raises
    // Erreur 75 before the site is touched.
    bool Appliquer(WebSite& site) const;

    // The preview page: the pictures stacked as a menu, the page button `pages` times; a role
    // without a path has no row. Addresses are encoded, so the text is plain ASCII.
    static QString PageApercu(const Chemins& composes, int32_t pages);

private:
    QString m_bloc; // the block the sources come from
    Chemins m_sources;
};
