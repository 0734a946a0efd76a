#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files in Windows-1252, the code page of the files the program reads and writes as text.
// Files are read and written whole. Writing goes through a temporary file renamed over the target,
// so a failure never leaves half a file. Errors raise Erreur 53 (no such file), 76 (no such
// folder) or 75 (the path cannot be read or written), with the path.
class FichierTexte
{
public:
    enum class Acces { Normal, Prive }; // Prive: readable and writable by the user only (0600)

    static QString Lire(const QString& chemin);
    static QStringList LireLignes(const QString& chemin);
    static QByteArray LireOctets(const QString& chemin);

    static void Ecrire(const QString& chemin, const QString& texte, Acces acces = Acces::Normal);
    static void EcrireOctets(const QString& chemin, const QByteArray& octets, Acces acces = Acces::Normal);

    // Windows-1252 conversions; a character the code page lacks is written '?'. The five bytes
    // that the code page leaves undefined read as the control characters of the same value, so
    // any file reads and writes back byte for byte.
    static QString Decoder(const QByteArray& octets);
    static QByteArray Encoder(const QString& texte);

    // The lines of a text; CR LF, LF and CR each end a line. A text ending with a line end has no
    // empty last line; an empty text has no line.
    static QStringList Lignes(const QString& texte);
};
