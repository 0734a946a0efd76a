#include "cells/ObjetsTessera.h"
#include "cells/ui/FenetresCellules.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/TraductionsQt.h"
#include "studio/generation/RaccordsGeneration.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/webpage.h"
#include "studio/ui/projet/AssistantCreationProjet.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/projet/DialoguesOptionsStudio.h"
#include "studio/ui/generation/CommandesGenerationStudio.h"
#include "studio/ui/principal/FenetresStudio.h"
#include "studio/ui/projet/OngletUtilisateurs.h"
#include "studio/ui/principal/PanneauxEditionStudio.h"
#include "studio/ui/principal/RaccordsObjetsStudio.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/site/frmCategorie.h"
#include "studio/ui/principal/frmCopierObjet.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/frmVerifUser.h"
#include "style/ui/FenetresStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    // The embedded browser (style preview) shares OpenGL contexts: set before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));
    // The windows Qt draws itself (file chooser, standard buttons) in French, as the studio's own.
    TraductionsQt::Installer(application);

    // The page objects that cells create by kind name, and their editors.
    EnregistrerObjetsTessera();
    RegistreControles::EnregistrerControlesLivres();

    // The windows that the models open through their seams.
    // Without a screen nobody can answer a message box: messages then go to the error output.
    MessageBoxService dialogs;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        MessageService::Installer(&dialogs);
    FenetresStyle fenetresStyle;
    fenetresStyle.Installer();
    FenetresCellules fenetresCellules;
    fenetresCellules.Installer();
    FenetresStudio fenetresStudio;
    fenetresStudio.Installer();
    frmCategorie proprietesCategorie;
    EditeurCategorie::Installer(&proprietesCategorie);
    frmCopierObjet questionCopie;
    webpage::QuestionCopie::Installer(&questionCopie);
    OrvaneBrowser::Fenetre::Installer(frmBrowser::Raccordement());
    BoutonsPageGeneres boutonsPage;
    webpage::DessinBoutons::Installer(&boutonsPage);
    BoutonsCategoriesGeneres boutonsCategories;
    GenerateurBoutonsCategories::Installer(&boutonsCategories);
    PanneauUtilisateurs::Fabrique::Installer(OngletUtilisateurs::Raccordement());
    CommandesStructure::Installer(CommandesStructureStudio::Raccordement());
    PanneauxEdition::Installer(PanneauxEditionStudio::Raccordement());
    GestionnaireFrmTessera gestionnaireObjets;
    GestionnaireObjets::Installer(&gestionnaireObjets);
    RaccordsObjetsStudio raccordsObjets;
    raccordsObjets.Installer();
    CommandesGeneration::Installer(CommandesGenerationStudio::Raccordement());

    // The new-project wizard that the start screen and the File menu start.
    AssistantCreationProjet assistantProjet;
    AssistantProjet::Installer(&assistantProjet);

    // The main window is the program: its load ends the program when another studio of this
    // user runs. The command line is the project file's path, as the system hands it.
    frmPrincipal fenetre;
    FenetrePrincipale::Installer(&fenetre);

    // The login of a project opening, and the options and forum dialogs on the open project.
    frmVerifUser identification(&fenetre);
    DialogueIdentification::Installer(&identification);
    DialoguesOptionsStudio dialoguesOptions(fenetre);
    DialoguesOptions::Installer(&dialoguesOptions);

    const QStringList arguments = QApplication::arguments();
    if (!fenetre.Form_Load(arguments.value(1)))
        return 0;
    const int code = QApplication::exec();
    DialoguesOptions::Installer(nullptr);
    DialogueIdentification::Installer(nullptr);
    FenetrePrincipale::Installer(nullptr);
    return code;
}
