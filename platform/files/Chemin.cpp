#include "platform/files/Chemin.h"
#include "platform/files/MemoireListes.h"
#include "platform/files/NomsDossier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <sys/stat.h>

namespace Chemin {

bool EstSeparateur(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool ContientSeparateur(const QString& texte)
{
    return std::any_of(texte.cbegin(), texte.cend(), EstSeparateur);
}

QString Normaliser(const QString& chemin)
{
    QString result = chemin;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString Joindre(const QString& dossier, const QString& nom)
{
    if (dossier.isEmpty())
        return Normaliser(nom);
    if (nom.isEmpty())
        return Normaliser(dossier);
    QString left = Normaliser(dossier);
    while (left.size() > 1 && left.endsWith(QLatin1Char('/')))
        left.chop(1);
    qsizetype start = 0;
    const QString right = Normaliser(nom);
    while (start < right.size() && right.at(start) == QLatin1Char('/'))
        ++start;
    if (left.endsWith(QLatin1Char('/')))
        return left + right.mid(start);
    return left + QLatin1Char('/') + right.mid(start);
}

QString Joindre(const QString& dossier, const QString& nom1, const QString& nom2)
{
    return Joindre(Joindre(dossier, nom1), nom2);
}

namespace {

qsizetype lastSeparator(const QString& chemin)
{
    return std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
}

} // namespace

QString NomFichier(const QString& chemin)
{
    return chemin.mid(lastSeparator(chemin) + 1);
}

QString Extension(const QString& chemin)
{
    const QString nom = NomFichier(chemin);
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : nom.mid(point + 1);
}

QString ExtensionAvecPoint(const QString& chemin)
{
    const QString nom = NomFichier(chemin);
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : nom.mid(point);
}

QString NomSansExtension(const QString& chemin)
{
    const QString nom = NomFichier(chemin);
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? nom : nom.left(point);
}

QString Dossier(const QString& chemin)
{
    const qsizetype separator = lastSeparator(chemin);
    if (separator < 0)
        return QString();
    if (separator == 0)
        return QStringLiteral("/");
    return Normaliser(chemin.left(separator));
}

QString DossierEcrit(const QString& chemin)
{
    const qsizetype separator = lastSeparator(chemin);
    return chemin.left(separator == 0 ? 1 : std::max<qsizetype>(separator, 0));
}

bool FichierExiste(const QString& chemin)
{
    return !chemin.isEmpty() && QFileInfo(Normaliser(chemin)).isFile();
}

namespace {

// The entry of `dossier` named `nom`: the exact name when it exists, else the first entry (in
// name order) that differs only by case, else an empty text. `estDossier` tells whether the entry
// is a folder; one status read answers both for a name found as written.
QString entryIgnoringCase(const QString& dossier, const QString& nom, bool* estDossier)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(Joindre(dossier, nom)).constData(), &etat) == 0) {
        *estDossier = S_ISDIR(etat.st_mode);
        return nom;
    }
    QString entree;
    if (MemoireListes* memoire = MemoireListes::Courante()) {
        entree = memoire->Entree(dossier, nom);
    } else {
        // A name that is not there yet (a file about to be written) is looked for in large folders:
        // one pass, unsorted.
        entree = PremiereSansCasse([&](auto&& action) { ParcourirNomsDossier(dossier, action); }, nom);
    }
    *estDossier = !entree.isEmpty() && QFileInfo(Joindre(dossier, entree)).isDir();
    return entree;
}

} // namespace

QString Resoudre(const QString& base, const QString& relatif)
{
    QString chemin = base.isEmpty() ? QString() : Normaliser(base);
    // A base that is missing or no folder finds none of the names: each is then joined as written.
    bool existe = true;
    const QStringList noms = Normaliser(relatif).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& nom : noms) {
        if (nom == QLatin1String("."))
            continue;
        if (nom == QLatin1String("..") || !existe) {
            chemin = Joindre(chemin, nom);
            continue;
        }
        bool estDossier = false;
        const QString trouve = entryIgnoringCase(chemin.isEmpty() ? QStringLiteral(".") : chemin, nom, &estDossier);
        if (trouve.isEmpty()) {
            existe = false;
            chemin = Joindre(chemin, nom);
        } else {
            chemin = Joindre(chemin, trouve);
            existe = estDossier;
        }
    }
    return chemin;
}

} // namespace Chemin
