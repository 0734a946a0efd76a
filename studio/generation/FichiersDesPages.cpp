#include "studio/generation/FichiersDesPages.h"

#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/SiteGenere.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

const QByteArray kPages("pages");
const QByteArray kLignes("lignes");
const QByteArray kFichiers("fichiers");
const QByteArray kPieces("pieces");

// What a note holds: the numbers of the pages and lines, and the files of each page that its
// last generation wrote, for the pages it knows them of.
struct Note {
    QSet<int32_t> pages;
    QSet<int32_t> lignes;
    QMap<int32_t, QStringList> fichiers;
    std::optional<QString> extensionPieces; // none in an older note: any
    bool complete = false; // both lists of numbers read
};

// The numbers of a column, as the note writes them: "<label> 0 2 5".
QByteArray ligneNumeros(Connexion& con, const QByteArray& libelle, const QString& sql)
{
    QByteArray ligne = libelle;
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule);
    for (; !rs.Eof(); rs.MoveNext())
        ligne += ' ' + QByteArray::number(rs.Entier("n", -1));
    return ligne + '\n';
}

// The number a name gives in its written form only: "012.php" is no file of page 12.
bool numero(const QString& texte, int32_t& n)
{
    bool ok = false;
    n = texte.toInt(&ok);
    return ok && QString::number(n) == texte;
}

// The page whose file `chemin` is, by its name; -1 for any other file.
int32_t pageDe(const QString& chemin)
{
    static const QRegularExpression page(
        QStringLiteral("^pages/(?:(\\d+)(?:_\\d+)?(?:_inc)?\\.(?:php|html|shtml)|rech(\\d+)\\.php)$"));
    const QRegularExpressionMatch m = page.match(chemin);
    int32_t n = -1;
    return m.hasMatch() && numero(m.captured(1) + m.captured(2), n) ? n : -1;
}

// The line whose piece `chemin` is, and the piece's extension; -1 for any other file.
int32_t ligneDe(const QString& chemin, QString& extension)
{
    static const QRegularExpression pieceLigne(QStringLiteral("^pages/lignes/(\\d+)\\.(php|html)$"));
    const QRegularExpressionMatch m = pieceLigne.match(chemin);
    int32_t n = -1;
    extension = m.captured(2);
    return m.hasMatch() && numero(m.captured(1), n) ? n : -1;
}

Note lire(const QString& dossierGeneration)
{
    Note note;
    QFile fichier(FichiersDesPages::Chemin(dossierGeneration));
    if (!fichier.open(QIODevice::ReadOnly))
        return note;
    bool pagesLues = false;
    bool lignesLues = false;
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        QList<QByteArray> champs = ligne.split(' ');
        const QByteArray libelle = champs.takeFirst();
        if (libelle == kPieces) {
            note.extensionPieces = QString::fromUtf8(champs.value(0));
            continue;
        }
        if (libelle == kFichiers && !champs.isEmpty()) {
            QStringList& fichiers = note.fichiers[champs.takeFirst().toInt()];
            for (const QByteArray& champ : champs)
                fichiers << QString::fromUtf8(champ);
            continue;
        }
        QSet<int32_t>* numeros = libelle == kPages ? &note.pages : libelle == kLignes ? &note.lignes : nullptr;
        if (!numeros)
            continue;
        (numeros == &note.pages ? pagesLues : lignesLues) = true;
        for (const QByteArray& champ : champs)
            numeros->insert(champ.toInt());
    }
    // A note cut short tells nothing.
    note.complete = pagesLues && lignesLues;
    return note;
}

} // namespace

QString FichiersDesPages::Chemin(const QString& dossierGeneration)
{
    // cleanPath drops the final separators.
    return QDir::cleanPath(dossierGeneration) + QStringLiteral("_pages.txt");
}

void FichiersDesPages::Noter(Connexion& con, const QString& dossierGeneration, const QStringList& ecrits,
                             const QString& extensionPieces)
{
    const Note avant = lire(dossierGeneration);
    QMap<int32_t, QStringList> fichiers;
    for (const QString& ecrit : ecrits)
        if (const int32_t n = pageDe(ecrit); n >= 0 && !fichiers[n].contains(ecrit))
            fichiers[n] << ecrit;
    QByteArray texte = ligneNumeros(con, kPages, QStringLiteral("select NumPage as n from Page order by NumPage"));
    Recordset pages;
    pages.Open(QStringLiteral("select NumPage as n from Page"), &con, Recordset::LectureSeule);
    for (; !pages.Eof(); pages.MoveNext())
        if (const int32_t n = pages.Entier("n", -1); !fichiers.contains(n) && avant.fichiers.contains(n))
            fichiers.insert(n, avant.fichiers.value(n));
    texte += ligneNumeros(con, kLignes, QStringLiteral("select NumLigne as n from Ligne order by NumLigne"));
    texte += (extensionPieces.isEmpty() ? kPieces : kPieces + ' ' + extensionPieces.toUtf8()) + '\n';
    for (auto it = fichiers.cbegin(); it != fichiers.cend(); ++it)
        texte += kFichiers + ' ' + QByteArray::number(it.key()) + ' ' + it.value().join(QLatin1Char(' ')).toUtf8() + '\n';
    FichierTexte::Remplacer(Chemin(dossierGeneration), texte);
}

QStringList FichiersDesPages::Retires(const QString& dossierGeneration, const QStringList& chemins)
{
    const QStringList partis = SiteGenere::Partis(dossierGeneration);
    const Note note = lire(dossierGeneration);
    QStringList retires;
    for (const QString& chemin : chemins) {
        if (std::binary_search(partis.cbegin(), partis.cend(), chemin)) {
            retires << chemin;
            continue;
        }
        if (!note.complete)
            continue;
        QString extension;
        if (const int32_t page = pageDe(chemin); page >= 0) {
            const auto fichiers = note.fichiers.constFind(page);
            if (!note.pages.contains(page) || (fichiers != note.fichiers.cend() && !fichiers->contains(chemin)))
                retires << chemin;
        } else if (const int32_t ligne = ligneDe(chemin, extension); ligne >= 0) {
            // A piece of a mode left, or of a line gone.
            if (!note.lignes.contains(ligne) || (note.extensionPieces && *note.extensionPieces != extension))
                retires << chemin;
        }
    }
    return retires;
}
