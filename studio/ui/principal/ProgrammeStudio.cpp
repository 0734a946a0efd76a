/*
 * Builds the studio and ties its models to its windows. Each interface the models call holds one
 * installed implementation; the constructor registers the object kinds and editors, then installs
 * this object's members, or the shared instances that Raccordement() returns, behind those
 * interfaces. Demarrer is a separate step, taken once everything is installed. The destructor
 * takes the same interfaces back before the members are destroyed, so an installation added to the
 * constructor needs its counterpart there.
 */
#include "studio/ui/principal/ProgrammeStudio.h"

#include "cells/ChoixCorrectionLargeur.h"
#include "cells/DroitsGestionObjets.h"
#include "cells/GestionnaireObjets.h"
#include "cells/ObjetsTessera.h"
#include "cells/OccupationStudio.h"
#include "cells/formulaire/AdresseMailSite.h"
#include "cells/ui/RegistreControles.h"
#include "platform/ui/TraductionsQt.h"
#include "studio/generation/ExportMetaBaseStudio.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/GenerateurBoutonsCategories.h"
#include "studio/pages/GestionRubriques.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/publishing/SuiviNumerotation.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/generation/CommandesGenerationStudio.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/principal/OutilsPaintStudio.h"
#include "studio/ui/principal/PanneauxEditionStudio.h"
#include "studio/ui/projet/AssistantProjet.h"
#include "studio/ui/projet/CreationUtilisateurStudio.h"
#include "studio/ui/projet/OngletUtilisateurs.h"
#include "studio/ui/publication/CommandesPublicationStudio.h"
#include "studio/ui/publication/frmDefilement.h"
#include "studio/ui/site/ModelesDePagesStudio.h"
#include "style/BibliothequeStyles.h"
#include "style/EditeurStyle.h"

#include <QApplication>
#include <QGuiApplication>

// The members, main window included, are built before this body runs, so their constructors cannot
// count on the seams installed or the kinds registered here.
ProgrammeStudio::ProgrammeStudio(QApplication& application)
{
    // The windows Qt draws itself (file chooser, standard buttons) in French, as the studio's own.
    TraductionsQt::Installer(application);

    // The page objects that cells create by kind name, and their editors.
    EnregistrerObjetsTessera();
    // Registered before Demarrer can load a project, whose cells are created by kind name.
    RegistreControles::EnregistrerControlesLivres();

    // The windows that the models open through their seams.
    // Without a screen nobody can answer a message box: messages then go to the error output.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        MessageService::Installer(&dialogues);
    // These three objects install themselves, since one object can stand behind several seams: the
    // destructor takes both EditeurStyle and BibliothequeStyles back from fenetresStyle.
    fenetresStyle.Installer();
    fenetresCellules.Installer();
    fenetresStudio.Installer();
    // From here on many seams receive plain addresses of members. The class cannot be copied, so
    // these addresses hold until the destructor.
    EditeurCategorie::Installer(&proprietesCategorie);
    DeplacementObjets::Installer(&deplacementObjets);
    RattachementModele::Installer(&rattachementModele);
    EditeurApparenceSite::Installer(&apparenceSite);
    ParametresAvancesSite::Installer(&parametresAvancesSite);
    ChoixModeleSite::Installer(&choixModeleSite);
    AssistantsGraphiques::Installer(&assistantsGraphiques);
    ChoixBlocPortail::Installer(&choixBlocPortail);
    webpage::QuestionCopie::Installer(&questionCopie);
    // Raccordement() is called again by the destructor and compared with the installed pointer, so
    // it has to return the same address each time.
    OrvaneBrowser::Fenetre::Installer(frmBrowser::Raccordement());
    webpage::DessinBoutons::Installer(&boutonsPage);
    GenerateurBoutonsCategories::Installer(&boutonsCategories);
    PanneauUtilisateurs::Fabrique::Installer(OngletUtilisateurs::Raccordement());
    CreationUtilisateur::Installer(CreationUtilisateurStudio::Raccordement());
    CommandesStructure::Installer(CommandesStructureStudio::Raccordement());
    PanneauxEdition::Installer(PanneauxEditionStudio::Raccordement());
    GestionnaireObjets::Installer(&gestionnaireObjets);
    // Fills three seams at once: DroitsGestionObjets, OccupationStudio and AdresseMailSite.
    raccordsObjets.Installer();
    CommandesGeneration::Installer(CommandesGenerationStudio::Raccordement());
    CommandesPublication::Installer(CommandesPublicationStudio::Raccordement());
    SuiviNumerotation::Installer(frmDefilement::Suivi());
    ExportMetaBase::Installer(&exportMetaBase);
    FenetresMetaBase::Installer(&fenetresMetaBase);
    EditeurProduit::Installer(&editeurProduit);
    ConcepteurDonnees::Installer(&concepteurDonnees);
    RemplissageCriteres::Installer(&remplissageCriteres);
    ObjetCatalogue::Installer(&objetCatalogue);
    CreateurBoutons::Installer(&createurBoutons);
    ModelesDePages::Installer(ModelesDePagesStudio::Raccordement());
    OutilsPaint::Installer(OutilsPaintStudio::Raccordement());

    // The new-project wizard that the start screen and the File menu start.
    AssistantProjet::Installer(&assistantProjet);

    // The main window is the program; the login of a project opening, and the options and forum
    // dialogs, work on it.
    FenetrePrincipale::Installer(&fenetre);
    // A copied line's objects are opened with the project's VezuzIde.mdb, which the main window holds.
    deplacementObjets.ConnexionVezuzIde = [this] { return fenetre.ConVezuzIde.get(); };
    // editeurTableauAvance is built from fenetre by its initialiser in the class, so it must stay
    // declared after it.
    EditeurTableauAvance::Installer(&editeurTableauAvance);
    // The login and options dialogs receive the main window. Their pointers are declared after
    // fenetre in the class, so both dialogs are destroyed before it.
    identification = std::make_unique<frmVerifUser>(&fenetre);
    DialogueIdentification::Installer(identification.get());
    dialoguesOptions = std::make_unique<DialoguesOptionsStudio>(fenetre);
    DialoguesOptions::Installer(dialoguesOptions.get());
}

namespace {

// A seam still on this program's implementation goes back to none, so that nothing calls a
// window gone with the program.
template <class Interface, class Implementation>
void reprendre(Implementation* implementation)
{
    // Comparing first leaves alone an implementation that somebody else installed later. The
    // pointer is converted to the Interface base before the comparison, so one object with several
    // bases, such as raccordsObjets, is recognised behind each of its seams.
    if (Interface::Courant() == implementation)
        Interface::Installer(nullptr);
}

} // namespace

// The body runs while the members are still alive; they are destroyed after it, in reverse order
// of declaration. A seam is therefore empty, or on somebody else's implementation, before the
// member it pointed to goes.
ProgrammeStudio::~ProgrammeStudio()
{
    reprendre<EditeurStyle>(&fenetresStyle);
    reprendre<BibliothequeStyles>(&fenetresStyle);
    reprendre<ChoixCorrectionLargeur>(&fenetresCellules);
    reprendre<FenetresTableauAvance>(&fenetresCellules);
    reprendre<EditeurTableauAvance>(&editeurTableauAvance);
    reprendre<GestionRubriques>(&fenetresStudio);
    reprendre<EditeurCategorie>(&proprietesCategorie);
    reprendre<DeplacementObjets>(&deplacementObjets);
    reprendre<RattachementModele>(&rattachementModele);
    reprendre<EditeurApparenceSite>(&apparenceSite);
    reprendre<ParametresAvancesSite>(&parametresAvancesSite);
    reprendre<ChoixModeleSite>(&choixModeleSite);
    reprendre<AssistantsGraphiques>(&assistantsGraphiques);
    reprendre<ChoixBlocPortail>(&choixBlocPortail);
    reprendre<webpage::QuestionCopie>(&questionCopie);
    reprendre<OrvaneBrowser::Fenetre>(frmBrowser::Raccordement());
    reprendre<webpage::DessinBoutons>(&boutonsPage);
    reprendre<GenerateurBoutonsCategories>(&boutonsCategories);
    reprendre<PanneauUtilisateurs::Fabrique>(OngletUtilisateurs::Raccordement());
    reprendre<CommandesStructure>(CommandesStructureStudio::Raccordement());
    reprendre<PanneauxEdition>(PanneauxEditionStudio::Raccordement());
    reprendre<GestionnaireObjets>(&gestionnaireObjets);
    // One object stood behind these three seams, and each is tested by itself: if another
    // AdresseMailSite had been installed meanwhile, only the first two would be emptied.
    reprendre<DroitsGestionObjets>(&raccordsObjets);
    reprendre<OccupationStudio>(&raccordsObjets);
    reprendre<AdresseMailSite>(&raccordsObjets);
    reprendre<AssistantProjet>(&assistantProjet);
    reprendre<CommandesGeneration>(CommandesGenerationStudio::Raccordement());
    reprendre<SuiviNumerotation>(frmDefilement::Suivi());
    reprendre<CommandesPublication>(CommandesPublicationStudio::Raccordement());
    reprendre<ExportMetaBase>(&exportMetaBase);
    reprendre<FenetresMetaBase>(&fenetresMetaBase);
    reprendre<EditeurProduit>(&editeurProduit);
    reprendre<ConcepteurDonnees>(&concepteurDonnees);
    reprendre<RemplissageCriteres>(&remplissageCriteres);
    reprendre<ObjetCatalogue>(&objetCatalogue);
    reprendre<CreateurBoutons>(&createurBoutons);
    reprendre<ModelesDePages>(ModelesDePagesStudio::Raccordement());
    reprendre<OutilsPaint>(OutilsPaintStudio::Raccordement());
    reprendre<CreationUtilisateur>(CreationUtilisateurStudio::Raccordement());
    // These three are emptied without a test, whatever is installed there by now.
    DialoguesOptions::Installer(nullptr);
    DialogueIdentification::Installer(nullptr);
    FenetrePrincipale::Installer(nullptr);
    // The message boxes go last. The test also covers a run on the offscreen platform, where
    // dialogues was not installed and whatever service was there stays.
    if (MessageService::Courant() == &dialogues)
        MessageService::Installer(nullptr);
}

// Returns Form_Load's answer unchanged, so the meaning of false is decided there.
bool ProgrammeStudio::Demarrer(const QString& cheminProjet)
{
    return fenetre.Form_Load(cheminProjet);
}
