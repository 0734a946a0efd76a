#include "cells/ObjetsTessera.h"
#include "cells/ui/FenetresCellules.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Navigateur.h"
#include "studio/generation/RaccordsGeneration.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/webpage.h"
#include "studio/ui/FenetresStudio.h"
#include "studio/ui/frmBrowser.h"
#include "studio/ui/frmCategorie.h"
#include "studio/ui/frmCopierObjet.h"
#include "style/ui/FenetresStyle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // The embedded browser (style preview) shares OpenGL contexts: set before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));

    // The page objects that cells create by kind name.
    EnregistrerObjetsTessera();

    // The windows that the models open through their seams.
    MessageBoxService dialogs;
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

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane Studio"));
    window.show();
    return QApplication::exec();
}
