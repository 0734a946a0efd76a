#include "MessageBoxService.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));

    MessageBoxService dialogs;
    MessageServiceScope messages(dialogs);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane Studio"));
    window.show();
    return QApplication::exec();
}
