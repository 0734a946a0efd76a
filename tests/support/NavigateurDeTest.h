#pragma once

#include <QString>

// What the embedded browser makes of a page: the value of `script`, as text, once `html` is
// loaded in a page of its own; "<pas de réponse>" when the browser gives nothing within a minute.
QString DansLeNavigateur(const QString& html, const QString& script);
