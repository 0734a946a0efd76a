#include "studio/ui/principal/ProgrammeStudio.h"

#include "cells/ObjetsTessera.h"
#include "cells/ui/RegistreControles.h"
#include "platform/ui/TraductionsQt.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/generation/CommandesGenerationStudio.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/principal/PanneauxEditionStudio.h"
#include "studio/ui/projet/OngletUtilisateurs.h"

#include <QApplication>
#include <QGuiApplication>

ProgrammeStudio::ProgrammeStudio(QApplication& application)
{
    // The windows Qt draws itself (file chooser, standard buttons) in French, as the studio's own.
    TraductionsQt::Installer(application);

    // The page objects that cells create by kind name, and their editors.
    EnregistrerObjetsTessera();
    RegistreControles::EnregistrerControlesLivres();

    // The windows that the models open through their seams.
    // Without a screen nobody can answer a message box: messages then go to the error output.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        MessageService::Installer(&dialogues);
    fenetresStyle.Installer();
    fenetresCellules.Installer();
    fenetresStudio.Installer();
    EditeurCategorie::Installer(&proprietesCategorie);
    webpage::QuestionCopie::Installer(&questionCopie);
    OrvaneBrowser::Fenetre::Installer(frmBrowser::Raccordement());
    webpage::DessinBoutons::Installer(&boutonsPage);
    GenerateurBoutonsCategories::Installer(&boutonsCategories);
    PanneauUtilisateurs::Fabrique::Installer(OngletUtilisateurs::Raccordement());
    CommandesStructure::Installer(CommandesStructureStudio::Raccordement());
    PanneauxEdition::Installer(PanneauxEditionStudio::Raccordement());
    GestionnaireObjets::Installer(&gestionnaireObjets);
    raccordsObjets.Installer();
    CommandesGeneration::Installer(CommandesGenerationStudio::Raccordement());

    // The new-project wizard that the start screen and the File menu start.
    AssistantProjet::Installer(&assistantProjet);

    // The main window is the program; the login of a project opening, and the options and forum
    // dialogs, work on it.
    FenetrePrincipale::Installer(&fenetre);
    identification = std::make_unique<frmVerifUser>(&fenetre);
    DialogueIdentification::Installer(identification.get());
    dialoguesOptions = std::make_unique<DialoguesOptionsStudio>(fenetre);
    DialoguesOptions::Installer(dialoguesOptions.get());
}

ProgrammeStudio::~ProgrammeStudio()
{
    DialoguesOptions::Installer(nullptr);
    DialogueIdentification::Installer(nullptr);
    FenetrePrincipale::Installer(nullptr);
    if (MessageService::Courant() == &dialogues)
        MessageService::Installer(nullptr);
}

bool ProgrammeStudio::Demarrer(const QString& cheminProjet)
{
    return fenetre.Form_Load(cheminProjet);
}
