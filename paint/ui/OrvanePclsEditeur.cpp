/*
 * Opens the picture editor to scan or to edit, as Opti decides. The editor takes the menu sizes by
 * reference, so both paths give it local variables, and only the edit path copies them back.
 */
#include "paint/ui/OrvanePcls.h"

#include "paint/ui/frmPrinc.h"
#include "platform/messages/MessageService.h"

#include <QFileInfo>

bool OrvanePcls::OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion* con, bool decoupage,
                                   int32_t* t_categ, int32_t* t_pages, int32_t p_categ, int32_t p_pages)
{
    frmPrinc editeur;
    if (Opti != 1) {
        // A scan never measures menus: the caller's sizes stay as they are.
        int32_t categ = 0;
        int32_t pages = 0;
        return editeur.Ouvrir(nom, Opti, con, false, categ, pages, -1, -1);
    }
    // Checked for editing alone, since a scan names a file still to be saved. A folder is refused
    // too.
    if (!QFileInfo(nom).isFile()) {
        MsgBox(QStringLiteral("Ce fichier n'existe plus, veuillez en sélectionner un autre"), vbCritical);
        return false;
    }
    int32_t categ = t_categ ? *t_categ : 0;
    int32_t pages = t_pages ? *t_pages : 0;
    const bool enregistree = editeur.Ouvrir(nom, Opti, con, decoupage, categ, pages, p_categ, p_pages);
    // The sizes are copied back even when the picture was not saved.
    if (t_categ)
        *t_categ = categ;
    if (t_pages)
        *t_pages = pages;
    return enregistree;
}
