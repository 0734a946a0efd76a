#pragma once

#include <QString>

// A button model as the site record names it: the chooser's full path from its first "\modeles"
// on, written with "\" ("/opt/orvane/modeles/Ovales/bleu.png" gives "\modeles\Ovales\bleu.png");
// a path outside any modeles folder is kept whole.
QString CheminModeleBouton(const QString& chemin);
