/*
 * Holds the fixed list of window names and brings each one into memory through the window
 * registry, leaving it hidden.
 */
#include "studio/ui/principal/ChargerFormulaires.h"

#include "platform/ui/RegistreFenetres.h"

#include <QWidget>

const QStringList& NomsFormulaires()
{
    // The main window and the forum login are left out.
    static const QStringList Fenetres = {
        "CodeSource", "Frm_Deplacement", "frm_WebSite", "frmApropos", "frmAssistantCreationProjet",
        "frmAssistantFormsQuilletKit", "frmAssistantGraphique", "frmBrowser", "frmCategorie", "frmChargementProjet",
        "frmChoixInsertObjet", "frmChoixLigne", "frmChoixModeleObjet", "frmChoixNouvellePage", "frmCopierObjet",
        "FrmCreationProjet", "frmCreerUser", "frmDefilement", "frmDemarrage", "frmDownloadModele", "frmGalerie",
        "frmGenerationSite", "frmListeCateg", "frmListePage", "frmModeGeneration", "frmModele", "frmModelePortail",
        "frmModeleSite", "frmModeleSiteGraphic", "frmOrvane", "frmOptions", "frmPremierEcran", "FrmProgress",
        "frmReduireImage", "frmReferencement", "frmRepertoire", "frmTitreLigne", "frmVerifUser", "frmWebMenu"};
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    return Fenetres;
}

void ChargerFormulaires()
{
    // Names that no window has declared are passed over.
    for (const QString& nom : NomsFormulaires()) {
        if (QWidget* fenetre = RegistreFenetres::Charger(nom)) {
            // The show makes Qt polish the window and send its show event, which a hide alone
            // would not do; hiding follows before the next name is taken.
            fenetre->show();
            fenetre->hide();
        }
    }
}
