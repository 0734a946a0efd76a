#pragma once

// Checks of generated files by Debian's own parsers, run as a subprocess of the system Python:
// python3-cssutils for style sheets, python3-html5lib for HTML. Each gives the list of the
// problems found, empty when the file is sound.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace Validateurs {

inline QStringList executer(const QString& script, const QString& fichier, const QString& mode = QString())
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fichier, mode});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {QStringLiteral("python: ") + QString::fromUtf8(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every warning and error of cssutils' validating parser (unknown properties, invalid values).
// Its backgrounds profile predates background-size, which is taught to it as the module defines it.
inline QStringList ErreursCss(const QString& fichier)
{
    static const QString script = QStringLiteral(R"(
import logging, sys, cssutils
cssutils.profile.addProfile('CSS Backgrounds 3 sizes',
    {'background-size': r'(({length}|{percentage}|auto)(\s+({length}|{percentage}|auto))?|cover|contain)'},
    {'length': r'0|{num}(em|ex|px|in|cm|mm|pt|pc)', 'percentage': r'{num}%', 'num': r'[+-]?([0-9]+|[0-9]*\.[0-9]+)'})
class Collecte(logging.Handler):
    def emit(self, record):
        print(record.getMessage())
cssutils.log.setLog(logging.getLogger('css'))
logging.getLogger('css').addHandler(Collecte())
logging.getLogger('css').setLevel(logging.WARNING)
logging.getLogger('css').propagate = False
cssutils.ser.prefs.validOnly = False
parser = cssutils.CSSParser(validate=True, raiseExceptions=False)
parser.parseFile(sys.argv[1], encoding='iso-8859-1')
)");
    return executer(script, fichier);
}

// The parse errors of html5lib: a whole document, or with mode "td" (or any element name) a
// fragment as the content of that element.
inline QStringList ErreursHtml(const QString& fichier, const QString& contexte = QString())
{
    static const QString script = QStringLiteral(R"(
import sys, html5lib
data = open(sys.argv[1], 'rb').read()
p = html5lib.HTMLParser(strict=False)
if sys.argv[2]:
    p.parseFragment(data, container=sys.argv[2], transport_encoding='iso-8859-1')
else:
    p.parse(data, transport_encoding='iso-8859-1')
for pos, code, args in p.errors:
    print(pos, code, args)
)");
    return executer(script, fichier, contexte);
}

} // namespace Validateurs
