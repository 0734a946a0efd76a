#pragma once

#include <QString>

class themesite;

// The page that shows a theme's line title and text styles on its page colour, as the template
// chooser previews it.
class ApercuTheme
{
public:
    // The page for `theme`; with none, the empty frame.
    static QString Html(const themesite* theme);
    // Writes the page to `chemin` in Windows-1252; failures are ignored, the preview stays as it was.
    static void Ecrire(const QString& chemin, const themesite* theme);
};
