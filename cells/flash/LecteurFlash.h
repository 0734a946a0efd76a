#pragma once

#include <QString>

// The download page of the animation player that Flash mark-up names in `pluginspage`. Its host
// is the setting Parametres/HoteLecteurFlash, empty by default; with no host the attribute is
// left out of the mark-up, and so is the object's codebase.
namespace LecteurFlash {

QString Hote();
void SetHote(const QString& hote);
// "http://" + host + the page's path and query; empty when no host is set.
QString PageTelechargement();

} // namespace LecteurFlash
