#include "platform/ui/Navigateur.h"
#include "studio/ui/principal/MesureDemarrage.h"
#include "studio/ui/principal/ProgrammeStudio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    MesureDemarrage::Etape("main");
    // The embedded browser (style preview) shares OpenGL contexts: set before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));
    MesureDemarrage::Etape("application");

    // The main window is the program: its load ends the program when another studio of this
    // user runs. The command line is the project file's path, as the system hands it.
    ProgrammeStudio studio(application);
    MesureDemarrage::Etape("fenetres");
    // Watched from here: the load lets events through, and may paint before the event loop runs.
    MesureDemarrage mesure(studio.Fenetre(), *studio.Fenetre().TreeGeneral);
    if (!studio.Demarrer(QApplication::arguments().value(1)))
        return 0;
    MesureDemarrage::Etape("chargement");
    return QApplication::exec();
}
