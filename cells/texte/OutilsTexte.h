#pragma once

// Small routines shared by the files of the text object.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>


namespace OutilsTexte {

// The placeholder attribute of link n: href="ovxlink<n>".
QString attributLien(int32_t n);
// True when the body holds the placeholder of link n as a whole value ("ovxlink1" is not found
// inside "ovxlink12").
bool contientLien(const QString& corps, int32_t n);
// The body with every anchor whose href is the placeholder of link n unwrapped: its words stay.
QString deballerLien(const QString& corps, int32_t n);
// The placeholders of the body renumbered at once: link a becomes nouveaux[a]; links absent
// from the map are left as they are.
QString renumeroterLiens(const QString& corps, const QMap<int32_t, int32_t>& nouveaux);
// The link numbers named by the placeholders of the body.
QList<int32_t> liensDuCorps(const QString& corps);

// The body with every opening of server code written as text ("&lt;"): PHP's "<?", ASP's "<%"
// and a server-side include's "<!--#". A text is shown by the site, never run by its server.
QString sansDirectives(const QString& corps);

// The last three characters of a file name, lower case, name an enlarged picture.
bool estImage(const QString& fichier);
} // namespace OutilsTexte
