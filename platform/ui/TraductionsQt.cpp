#include "platform/ui/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The texts Qt 6 writes that Debian's French catalogue does not hold yet: the type column of the
// file chooser names folders and drives under a context Qt 6 gave them.
class ComplementTraductionsQt : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexte, const char* source, const char* /*precision*/, int /*n*/) const override
    {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return QString();
        static const struct {
            const char* source;
            const char* francais;
        } textes[] = {{"Folder", "Dossier"},       {"File Folder", "Dossier"}, {"Drive", "Lecteur"},
                      {"Shortcut", "Raccourci"}, {"Alias", "Alias"},         {"Unknown", "Inconnu"}};
        for (const auto& t : textes)
            if (qstrcmp(source, t.source) == 0)
                return QString::fromUtf8(t.francais);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

QTranslator* TraductionsQt::Installer(QCoreApplication& application)
{
    auto* traduction = new QTranslator(&application);
    // qt_fr is Qt's catalogue of catalogues: it brings those of every installed module.
    if (!traduction->load(QStringLiteral("qt_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return nullptr;
    }
    QCoreApplication::installTranslator(traduction);
    // Asked first, it answers only what the catalogue lacks; it goes with the catalogue.
    QCoreApplication::installTranslator(new ComplementTraductionsQt(traduction));
    return traduction;
}
