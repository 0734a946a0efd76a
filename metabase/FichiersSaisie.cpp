/*
 * Picks the name under which a chosen file enters a project folder, and copies it there only when
 * the folder does not hold it yet. Copier tries the file's own name, then numbered ones, and has
 * memesOctets compare contents wherever a name is taken. The filter functions build the file
 * chooser's strings, with motifsQt turning semicolons into spaces.
 */
#include "metabase/FichiersSaisie.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FichiersSaisie {

namespace {

// The patterns of a filter as the chooser reads them: "*.pdf;*.doc" -> "*.pdf *.doc".
QString motifsQt(const QString& motifs)
{
    return QString(motifs).replace(QLatin1Char(';'), QLatin1Char(' '));
}

// Sizes must match first, so the loop can watch the end of the first file alone, reading both in
// blocks of 65536 bytes. A file that cannot be opened counts as different.
bool memesOctets(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

} // namespace

QString FiltreImage()
{
    return QStringLiteral("Fichier image(*.jpg;*.jpeg;*.gif;*.png) (*.jpg *.jpeg *.gif *.png)");
}

QString FiltreAutre(const QString& motifs)
{
    return QStringLiteral("Fichier autres (") + motifs + QStringLiteral(") (") + motifsQt(motifs) + QLatin1Char(')');
}

QString Copier(const QString& source, const QString& dossier, bool* copie)
{
    if (copie)
        *copie = false;
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
    const QString nom = Chemin::NomFichier(source);
    const QString base = Chemin::NomSansExtension(nom);
    const QString extension = Chemin::ExtensionAvecPoint(nom);
    const QString origine = QFileInfo(source).canonicalFilePath();
    // With Photo.jpg taken by other bytes the next tries are Photo_2.jpg and Photo_3.jpg; only a
    // return or an Erreur ends the loop.
    for (int n = 1;; ++n) {
        const QString candidat = n == 1 ? nom : base + QLatin1Char('_') + QString::number(n) + extension;
        const QString cible = Chemin::Joindre(dossier, candidat);
        const QFileInfo info(cible);
        if (info.exists()) {
            // Canonical paths recognise the source itself even when it was reached by another
            // path. A folder bearing the name fails isFile, so the next number is tried.
            if (info.canonicalFilePath() == origine || (info.isFile() && memesOctets(source, cible)))
                return candidat;
            continue;
        }
        // Copied in as every project file: it goes again when the work is not saved.
        if (!FichiersTemporairesObjet::Copier(source, cible))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + cible);
        if (copie)
            *copie = true;
        return candidat;
    }
}

} // namespace FichiersSaisie
