#pragma once

#include "cells/texte/RemplissageCriteresDonnees.h"
#include "cells/ui/FenetresCellules.h"
#include "cells/ui/frmTessera.h"
#include "metabase/ui/FenetresMetaBaseStudio.h"
#include "platform/ui/MessageBoxService.h"
#include "studio/generation/RaccordsGeneration.h"
#include "studio/site/ConcepteurMetaBase.h"
#include "studio/site/EditeurProduitMetaBase.h"
#include "studio/generation/ExportMetaBaseStudio.h"
#include "studio/site/ObjetCatalogueDonnees.h"
#include "studio/ui/generation/CreateurBoutonsStudio.h"
#include "studio/ui/principal/EditeurTableauAvanceStudio.h"
#include "studio/ui/principal/FenetresStudio.h"
#include "studio/ui/principal/RaccordsObjetsStudio.h"
#include "studio/ui/principal/frmCopierObjet.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/AssistantCreationProjet.h"
#include "studio/ui/projet/DialoguesOptionsStudio.h"
#include "studio/ui/projet/frmVerifUser.h"
#include "studio/ui/site/AssistantsGraphiquesStudio.h"
#include "studio/ui/site/ChoixBlocPortailStudio.h"
#include "studio/ui/site/ChoixModeleSiteStudio.h"
#include "studio/ui/site/Frm_Deplacement.h"
#include "studio/ui/site/ParametresAvancesSiteStudio.h"
#include "studio/ui/site/frmCategorie.h"
#include "studio/ui/site/frmModele.h"
#include "studio/ui/site/frm_WebSite.h"
#include "style/ui/FenetresStyle.h"

#include <memory>

class QApplication;

// The studio as the program runs it: the object kinds and their editors registered, every window
// installed behind the seam through which the models open it, and the main window. Made once, after
// the application; the seams it installed are taken back when it goes.
class ProgrammeStudio
{
public:
    explicit ProgrammeStudio(QApplication& application);
    ~ProgrammeStudio();
    ProgrammeStudio(const ProgrammeStudio&) = delete;
    ProgrammeStudio& operator=(const ProgrammeStudio&) = delete;

    frmPrincipal& Fenetre() { return fenetre; }

    // Loads the main window on the project given on the command line (empty: the start screen).
    // False when the program must end at once (another studio of this user runs).
    bool Demarrer(const QString& cheminProjet);

private:
    MessageBoxService dialogues;
    FenetresStyle fenetresStyle;
    FenetresCellules fenetresCellules;
    FenetresStudio fenetresStudio;
    frmCategorie proprietesCategorie;
    Frm_Deplacement deplacementObjets;
    frmModele rattachementModele;
    frm_WebSite apparenceSite;
    ParametresAvancesSiteStudio parametresAvancesSite;
    ChoixModeleSiteStudio choixModeleSite;
    AssistantsGraphiquesStudio assistantsGraphiques;
    ChoixBlocPortailStudio choixBlocPortail;
    frmCopierObjet questionCopie;
    BoutonsPageGeneres boutonsPage;
    BoutonsCategoriesGeneres boutonsCategories;
    GestionnaireFrmTessera gestionnaireObjets;
    RaccordsObjetsStudio raccordsObjets;
    ExportMetaBaseStudio exportMetaBase;
    FenetresMetaBaseStudio fenetresMetaBase;
    EditeurProduitMetaBase editeurProduit;
    ConcepteurMetaBase concepteurDonnees;
    RemplissageCriteresDonnees remplissageCriteres;
    ObjetCatalogueDonnees objetCatalogue;
    CreateurBoutonsStudio createurBoutons;
    AssistantCreationProjet assistantProjet;
    frmPrincipal fenetre;
    EditeurTableauAvanceStudio editeurTableauAvance{fenetre};
    std::unique_ptr<frmVerifUser> identification;
    std::unique_ptr<DialoguesOptionsStudio> dialoguesOptions;
};
