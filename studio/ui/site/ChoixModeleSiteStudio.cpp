/*
 * Opens the template chooser in a window that lives only for the call, owned by the active window
 * if there is one, and returns its answer.
 */
#include "studio/ui/site/ChoixModeleSiteStudio.h"

#include "studio/ui/site/frmModeleSite.h"

#include <QApplication>

bool ChoixModeleSiteStudio::Ouvrir(Connexion& con, const QString& chem, int16_t gene, int32_t& sposcateg,
                                   int32_t& spospages, int32_t& staillecateg, int32_t& staillepages)
{
    frmModeleSite fenetre(QApplication::activeWindow());
    return fenetre.Ouvrir(con, chem, gene, sposcateg, spospages, staillecateg, staillepages);
}
