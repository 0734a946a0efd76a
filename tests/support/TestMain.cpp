// The main of every test executable, and the one place where the tests' environment is set:
// a temporary folder of the program's own, checked empty at its exit; the fonts text is drawn
// with; a QApplication on the offscreen platform (widget tests need one; others do not mind)
// with the embedded browser usable, then GoogleTest. ctest runs these programs to list their tests as
// well as to run them, so nothing may rely on variables set by the caller.
#include "platform/ui/Navigateur.h"
#include "tests/support/PolicesDeTest.h"
#include "tests/support/TemporairesDeTest.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // First: everything after may write temporary files or read fonts.
    TemporairesDeTest::Installer(argv[0]);
    PolicesDeTest::Installer();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The embedded browser refuses to start as root with its sandbox on.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt wants a private runtime folder; CI machines may have none.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    // The embedded browser shares OpenGL contexts; the attribute must precede the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
