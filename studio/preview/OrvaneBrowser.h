#pragma once

#include "platform/base/Raccord.h"
#include "studio/project/InfoProjet.h"

#include <QString>
#include <cstdint>

class Connexion;
class webpage;

// The builder of the studio's previews. A preview page is its site frame (the preview frame, or
// the intro frame for the intro page) with the category menu, the page menus and the page body,
// every link a preview link that the preview browsers hand back to the builder. Pages are built
// in memory; files are written only into the program's private temporary folder: "temp.html"
// and the popup pages "spage_<n>.html".
class OrvaneBrowser
{
public:
    // The project connection every query uses.
    Connexion* ConnexionWebBrowser = nullptr;
    // The studio's VezuzIde connection, handed to the pages' lines (not owned).
    Connexion* ConVezuzIde = nullptr;
    // The open project's record, for the frame's metas (reply-to address, copyright, address).
    InfoProjet Projet;
    // A stored path the builder does not use.
    QString Chemin;

    // The window that shows a preview file and builds the pages its links name. None installed:
    // nothing is shown.
    class Fenetre : public Raccord<Fenetre>
    {
    public:
        virtual ~Fenetre() = default;
        virtual void Ouvrir(const QString& chemin, OrvaneBrowser& builder) = 0;
    };

    // Writes the popup pages and temp.html, shows the window when asked, and returns temp.html's
    // path. numpage -1 asks for the home page of the category; the page found is written back.
    // code "pi" builds the intro page. Failures reach the caller.
    QString Apercu(int32_t& numpage, int32_t numcateg, Connexion& con, int32_t spage, const QString& code,
                   bool afficher, int32_t numligne);
    void Ouvrir(const QString& chemin);

    // The preview page as text; ok false (and the message "Veuillez dans un premier temps définir
    // l'interface de votre site!") when the site has no record.
    QString ConstruirePage(int32_t& numpage, int32_t numcateg, int32_t spage, int32_t numProd, const QString& code,
                           int32_t numligne, bool* ok = nullptr);
    // The same page written to a file of the private temporary folder; false, and nothing
    // written, for a path elsewhere or a site without a record.
    bool CreateFileApercu(int32_t& numpage, int32_t numcateg, const QString& chemin, int32_t spage, int32_t numProd,
                          int32_t cible, const QString& code, int32_t numligne);
    // The page body of a sub-page (the page is opened on ConnexionWebBrowser).
    QString GenererPage(webpage& page, int32_t numpage, int32_t spage, int32_t numProd, int32_t numligne);
    static QString GenererPageErreur();

    // The page a preview link names, built in memory: "self=<c>" the home page of category c;
    // "page=<n>" page n, with the menus of "nomcateg" (its own category when the link has none);
    // "nomcateg" alone the home page of that category. "spage" and "NumProdCourant" are passed
    // on. The caller hands only links of the preview scheme, percent-encoded or not. ok false
    // when the link names no page to build.
    QString PageDuLien(const QString& lien, bool* ok = nullptr);

    // True when the path names a file directly inside the private temporary folder.
    static bool DansDossierTemporaire(const QString& chemin);
};
