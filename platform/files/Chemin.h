#pragma once

#include <QString>

// Paths. The code joins names with '/'; paths that come from projects or templates may be written
// with '\' and are read as if written with '/'. Windows ignored the case of file names: Resoudre
// finds an existing entry whatever its case.
namespace Chemin {

// "a" + "b" -> "a/b", whatever separators either part ends or begins with.
QString Joindre(const QString& dossier, const QString& nom);
QString Joindre(const QString& dossier, const QString& nom1, const QString& nom2);

// The same path written with '/' only.
QString Normaliser(const QString& chemin);

bool EstSeparateur(QChar c);
// True when the text holds '/' or '\' (a bare file name holds neither).
bool ContientSeparateur(const QString& texte);

// The parts of a path written with either separator: "C:\a\ciel.JPG" -> "ciel.JPG", "JPG",
// "C:/a", "ciel".
QString NomFichier(const QString& chemin);
QString Extension(const QString& chemin);
// The extension with its dot, as file names are built from it: "ciel.JPG" -> ".JPG"; empty
// when the name has no dot.
QString ExtensionAvecPoint(const QString& chemin);
QString NomSansExtension(const QString& chemin);
QString Dossier(const QString& chemin);
// The folder part as written, its separators kept: "C:\a\b.ovx" -> "C:\a", "/b.ovx" -> "/" (the
// root stays the root), "b.ovx" -> "".
QString DossierEcrit(const QString& chemin);

// True when the path (written with either separator) names an existing file; false for an empty
// path and for a folder.
bool FichierExiste(const QString& chemin);

// The path of `relatif` inside `base`, each name matched without regard to case against what
// exists: an exact match first, else the first entry that differs only by case; a name with no
// match (and everything below it) keeps the given spelling. A leading separator of `relatif`
// is read as "from base" ("\cfg\fonts.sps"). `base` itself is taken as given.
QString Resoudre(const QString& base, const QString& relatif);

} // namespace Chemin
