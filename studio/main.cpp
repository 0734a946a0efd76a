#include "EditeurCategorie.h"
#include "MessageBoxService.h"
#include "frmCategorie.h"
#include "frmCopierObjet.h"
#include "webpage.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // The embedded browser (style preview) shares OpenGL contexts: set before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));

    MessageBoxService dialogs;
    MessageServiceScope messages(dialogs);

    // The dialogs that the site model opens through its interfaces.
    frmCategorie proprietesCategorie;
    EditeurCategorie::Installer(&proprietesCategorie);
    frmCopierObjet questionCopie;
    webpage::QuestionCopie::Installer(&questionCopie);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane Studio"));
    window.show();
    return QApplication::exec();
}
