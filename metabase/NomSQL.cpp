#include "metabase/NomSQL.h"

#include "webutils/WebUtils.h"

#include <QHash>

QString NomSQL(const QString& nom)
{
    // One pass gives the same result as replacing character by character in turn: no
    // replacement yields a character that another one replaces.
    static const QHash<QChar, QChar> remplacements = {
        {QChar(u'ù'), QChar(u'u')}, {QChar(u'ê'), QChar(u'e')}, {QChar(u'ë'), QChar(u'e')},
        {QChar(u'û'), QChar(u'u')}, {QChar(u'é'), QChar(u'e')}, {QChar(u'è'), QChar(u'e')},
        {QChar(u'ï'), QChar(u'i')}, {QChar(u'ö'), QChar(u'o')}, {QChar(u'î'), QChar(u'i')},
        {QChar(u'ô'), QChar(u'o')}, {QChar(u'à'), QChar(u'a')}, {QChar(u'â'), QChar(u'a')},
        {QChar(u'ä'), QChar(u'a')}, {QChar(u' '), QChar(u'_')}, {QChar(u'\''), QChar(u'_')},
    };
    return WebUtils::RemplacerCaracteres(nom, remplacements);
}
