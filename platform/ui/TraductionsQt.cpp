#include "platform/ui/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* TraductionsQt::Installer(QCoreApplication& application)
{
    auto* traduction = new QTranslator(&application);
    // qt_fr is Qt's catalogue of catalogues: it brings those of every installed module.
    if (!traduction->load(QStringLiteral("qt_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return nullptr;
    }
    QCoreApplication::installTranslator(traduction);
    return traduction;
}
