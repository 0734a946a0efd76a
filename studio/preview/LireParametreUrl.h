#pragma once

#include <QString>

// The value of parameter `nom` of a preview link ("page=12&nomcateg=3&spage=1"), read from the
// link's last path segment: exact "name=value" pairs separated by "&", so "page" never matches
// inside "spage"; a value runs to the next "&", an anchor included ("ligne=.html#7"). "-2" when
// the link has no such parameter.
QString LireParametreUrl(const QString& url, const QString& nom);
