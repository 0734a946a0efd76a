#include "metabase/ExtensionsRefusees.h"

#include "platform/files/ProgramFolder.h"

#include <QFile>
#include <QRegularExpression>

namespace ExtensionsRefusees {

namespace {

// The constant is a PHP expression of single-quoted pieces joined by ".", up to its ";"; none of
// the pieces holds a quote or a backslash escape.
QString motifDe(const QByteArray& source)
{
    const QByteArray debut("const OVX_EXTENSIONS_REFUSEES =");
    const qsizetype position = source.indexOf(debut);
    if (position < 0)
        return QString();
    const qsizetype fin = source.indexOf(';', position);
    if (fin < 0)
        return QString();
    const QList<QByteArray> morceaux = source.mid(position + debut.size(), fin - position - debut.size()).split('\'');
    QString texte;
    for (qsizetype i = 1; i < morceaux.size(); i += 2)
        texte += QString::fromLatin1(morceaux.at(i));
    // "/.../i": the delimiters and the case flag, which QRegularExpression takes as an option.
    if (!texte.startsWith(QLatin1Char('/')) || !texte.endsWith(QLatin1String("/i")))
        return QString();
    return texte.mid(1, texte.size() - 3);
}

} // namespace

QString Motif()
{
    QFile fichier(ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\class_db.php")));
    return fichier.open(QIODevice::ReadOnly) ? motifDe(fichier.readAll()) : QString();
}

bool Refusee(const QString& extension)
{
    return !Refusees({extension}).isEmpty();
}

QStringList Refusees(const QStringList& extensions)
{
    const QString motif = Motif();
    const QRegularExpression refus(motif, QRegularExpression::CaseInsensitiveOption);
    QStringList refusees;
    for (const QString& extension : extensions)
        if (!motif.isEmpty() && refus.isValid() && refus.match(extension).hasMatch())
            refusees << extension;
    return refusees;
}

} // namespace ExtensionsRefusees
