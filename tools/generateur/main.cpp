// Makes the pictures of the program folder again: the button models of the built-in themes with
// their masks, the thumbnails of the built-in page models, the site templates, and the pictures
// of the studio's windows (text editor, image object, preview window, start screen, loading
// window, about box, project wizard, object trees, the data designer's rights tree), the logo of
// the generated sites, the bullet of the default catalogue lines and the hit counter's digits,
// one drawing class per family.
// Captions are drawn in DejaVu Sans, which must be installed.
//   generer_ressources <resources folder>
#include "tools/generateur/DessinAssistantGraphique.h"
#include "tools/generateur/DessinAssistantProjet.h"
#include "tools/generateur/DessinBlocsPortail.h"
#include "tools/generateur/DessinBoutons.h"
#include "tools/generateur/DessinBoutonsApercu.h"
#include "tools/generateur/DessinCanevasLigne.h"
#include "tools/generateur/DessinChiffresCompteur.h"
#include "tools/generateur/DessinFenetrePrincipale.h"
#include "tools/generateur/DessinFenetresDemarrage.h"
#include "tools/generateur/DessinIconesArbre.h"
#include "tools/generateur/DessinIconesDroits.h"
#include "tools/generateur/DessinIconesObjets.h"
#include "tools/generateur/DessinIconesTexte.h"
#include "tools/generateur/DessinImagesObjet.h"
#include "tools/generateur/DessinImagesTableau.h"
#include "tools/generateur/DessinImagesTableauAvance.h"
#include "tools/generateur/DessinLogoSite.h"
#include "tools/generateur/DessinModelesDePages.h"
#include "tools/generateur/DessinModelesGraphiques.h"
#include "tools/generateur/DessinModelesSite.h"
#include "tools/generateur/DessinOutilsPaint.h"
#include "tools/generateur/DessinPuceCatalogue.h"
#include "tools/generateur/DessinVignettesPages.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2 || !QDir(arguments.at(1)).exists()) {
        erreurs << "usage: generer_ressources <resources folder>\n";
        return 2;
    }
    const QString ressources = QDir(arguments.at(1)).absolutePath();
    try {
        sortie << DessinBoutons::Generer(ressources) << " button models\n";
        sortie << DessinVignettesPages::Generer(ressources) << " page-model thumbnails\n";
        sortie << DessinModelesSite::Generer(ressources) << " site templates\n";
        sortie << DessinIconesTexte::Generer(ressources) << " text editor pictures\n";
        sortie << DessinImagesObjet::Generer(ressources) << " image-object pictures\n";
        sortie << DessinImagesTableau::Generer(ressources) << " table editor pictures\n";
        sortie << DessinFenetrePrincipale::Generer(ressources) << " main-window pictures\n";
        sortie << DessinBoutonsApercu::Generer(ressources) << " preview-window buttons\n";
        sortie << DessinFenetresDemarrage::Generer(ressources) << " start, loading and about pictures\n";
        sortie << DessinAssistantProjet::Generer(ressources) << " project wizard pictures\n";
        sortie << DessinAssistantGraphique::Generer(ressources) << " graphic wizard pictures\n";
        sortie << DessinIconesArbre::Generer(ressources) << " site tree pictures\n";
        sortie << DessinIconesObjets::Generer(ressources) << " object-tree icons\n";
        sortie << DessinIconesDroits::Generer(ressources) << " rights-tree pictures\n";
        sortie << DessinImagesTableauAvance::Generer(ressources) << " advanced-table editor pictures\n";
        sortie << DessinCanevasLigne::Generer(ressources) << " line canvas pictures\n";
        sortie << DessinLogoSite::Generer(ressources) << " site logo\n";
        sortie << DessinPuceCatalogue::Generer(ressources) << " catalogue line bullet\n";
        sortie << DessinChiffresCompteur::Generer(ressources) << " hit-counter digits\n";
        sortie << DessinOutilsPaint::Generer(ressources) << " image editor pictures\n";
        sortie << DessinModelesDePages::Generer(ressources) << " page-template chooser pictures and library\n";
        sortie << DessinModelesGraphiques::Generer(ressources) << " graphic-model files\n";
        sortie << DessinBlocsPortail::Generer(ressources) << " portal block pictures\n";
    } catch (const std::exception& e) {
        erreurs << e.what() << '\n';
        return 1;
    }
    return 0;
}
