// The kinds of file the studio warns a designer about are those the site's PHP refuses: the
// studio reads the pattern of the program folder's class_db.php, and PHP runs the same file.
#include "metabase/ExtensionsRefusees.h"
#include "platform/files/ProgramFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// What class_db.php's ovx_extension_dangereuse answers for each extension, "1" or "0" each.
QString refusParPhp(const QStringList& extensions)
{
    QProcess php;
    php.start(QStringLiteral("php"),
              QStringList{QStringLiteral("-r"),
                          QStringLiteral("require $argv[1]; foreach (array_slice($argv, 2) as $e) "
                                         "echo ovx_extension_dangereuse($e) ? '1' : '0';"),
                          QStringLiteral("--"), ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\class_db.php"))}
                  + extensions);
    php.waitForFinished(30000);
    return QString::fromLatin1(php.readAllStandardOutput());
}

TEST(ExtensionsRefusees, TheStudioRefusesWhatTheSitesPhpRefuses)
{
    const QStringList extensions{"php",  "PHP5", "phtml", "phar", "html", "SHTML", "htm", "xht",  "xhtm", "xhtml",
                                 "xml",  "xsd",  "XSL",   "xslt", "rss",  "atom",  "rdf", "mml",  "kml",  "svg",
                                 "svgz", "js",   "exe",   "cgi",  "pdf",  "jpg",   "PNG", "docx", "odt",  "csv",
                                 "xsdx", "phpx", "txt",   "zip",  "mp3",  "rtf",   "gpx", "dtd",  "xul",  "hta"};
    QString studio;
    for (const QString& extension : extensions)
        studio += ExtensionsRefusees::Refusee(extension) ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_EQ(studio, refusParPhp(extensions));
    // The kinds that a browser renders as documents running script are among them.
    EXPECT_EQ(ExtensionsRefusees::Refusees(extensions).mid(0, 20),
              extensions.mid(0, 20));
    EXPECT_EQ(ExtensionsRefusees::Refusees({"pdf", "xsd", "jpg", "kml"}), (QStringList{"xsd", "kml"}));
    EXPECT_FALSE(ExtensionsRefusees::Motif().isEmpty());
}

} // namespace
