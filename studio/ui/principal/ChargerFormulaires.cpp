#include "studio/ui/principal/ChargerFormulaires.h"

#include "platform/ui/RegistreFenetres.h"

#include <QWidget>

namespace OrvaneFonc {

void ChargerFormulaires()
{
    // The main window and the forum login are left out. Names that no window has declared are
    // passed over.
    static const char* const Fenetres[] = {
        "CodeSource", "Frm_Deplacement", "frm_WebSite", "frmApropos", "frmAssistantCreationProjet",
        "frmAssistantFormsQuilletKit", "frmAssistantGraphique", "frmBrowser", "frmCategorie", "frmChargementProjet",
        "frmChoixInsertObjet", "frmChoixLigne", "frmChoixModeleObjet", "frmChoixNouvellePage", "frmCopierObjet",
        "FrmCreationProjet", "frmCreerUser", "frmDefilement", "frmDemarrage", "frmDownloadModele", "frmGalerie",
        "frmGenerationSite", "frmListeCateg", "frmListePage", "frmModeGeneration", "frmModele", "frmModelePortail",
        "frmModeleSite", "frmModeleSiteGraphic", "frmOrvane", "frmOptions", "frmPremierEcran", "FrmProgress",
        "frmReduireImage", "frmReferencement", "frmRepertoire", "frmTitreLigne", "frmVerifUser", "frmWebMenu"};
    for (const char* nom : Fenetres) {
        if (QWidget* fenetre = RegistreFenetres::Charger(QLatin1String(nom))) {
            fenetre->show();
            fenetre->hide();
        }
    }
}

} // namespace OrvaneFonc
