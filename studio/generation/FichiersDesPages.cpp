#include "studio/generation/FichiersDesPages.h"

#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/SiteGenere.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <limits>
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
bool numero(QStringView texte, int32_t& n)
{
    if (texte.isEmpty() || texte.size() > 10 || (texte.size() > 1 && texte.front() == u'0'))
        return false;
    int64_t valeur = 0;
    for (const QChar c : texte) {
        if (c < u'0' || c > u'9')
            return false;
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    if (valeur > std::numeric_limits<int32_t>::max())
        return false;
    n = int32_t(valeur);
    return true;
}

bool chiffres(QStringView texte)
{
    return !texte.isEmpty() && std::all_of(texte.begin(), texte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The page whose file `chemin` is, by its name; -1 for any other file: "pages/" then
// "<n>[_<sub-page>][_inc].<php|html|shtml>" or "rech<n>.php". A site's every path goes through
// here at each transfer: read by hand rather than by a pattern.
int32_t pageDe(QStringView chemin)
{
    static constexpr QStringView Dossier = u"pages/";
    if (!chemin.startsWith(Dossier))
        return -1;
    QStringView nom = chemin.sliced(Dossier.size());
    int32_t n = -1;
    if (nom.startsWith(u"rech") && nom.endsWith(u".php"))
        return numero(nom.sliced(4, nom.size() - 8), n) ? n : -1;
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point < 0)
        return -1;
    const QStringView extension = nom.sliced(point + 1);
    if (extension != u"php" && extension != u"html" && extension != u"shtml")
        return -1;
    nom.truncate(point);
    if (nom.endsWith(u"_inc"))
        nom.chop(4);
    if (const qsizetype souligne = nom.indexOf(u'_'); souligne >= 0) {
        if (!chiffres(nom.sliced(souligne + 1)))
            return -1;
        nom.truncate(souligne);
    }
    return numero(nom, n) ? n : -1;
}

// The line whose piece `chemin` is ("pages/lignes/<n>.<php|html>"), and the piece's extension;
// -1 for any other file.
int32_t ligneDe(QStringView chemin, QString& extension)
{
    static constexpr QStringView Dossier = u"pages/lignes/";
    if (!chemin.startsWith(Dossier))
        return -1;
    const QStringView nom = chemin.sliced(Dossier.size());
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point < 0 || (nom.sliced(point + 1) != u"php" && nom.sliced(point + 1) != u"html"))
        return -1;
    int32_t n = -1;
    if (!numero(nom.first(point), n))
        return -1;
    extension = nom.sliced(point + 1).toString();
    return n;
}

// A number of the note; 0 where the field is none, as the note's reader always took it.
int32_t nombre(QByteArrayView champ)
{
    int32_t n = 0;
    const auto [fin, erreur] = std::from_chars(champ.begin(), champ.end(), n);
    return erreur == std::errc() && fin == champ.end() ? n : 0;
}

// The next field of `ligne` from `debut`, up to a blank or the end; `debut` moves past it.
QByteArrayView champSuivant(QByteArrayView ligne, qsizetype& debut)
{
    qsizetype blanc = ligne.indexOf(' ', debut);
    if (blanc < 0)
        blanc = ligne.size();
    const QByteArrayView champ = ligne.sliced(debut, blanc - debut);
    debut = blanc + 1;
    return champ;
}

// Read at every transfer, with a line for each page of the site: read in place rather than split
// into lists.
Note lire(const QString& dossierGeneration)
{
    Note note;
    QFile fichier(FichiersDesPages::Chemin(dossierGeneration));
    if (!fichier.open(QIODevice::ReadOnly))
        return note;
    bool pagesLues = false;
    bool lignesLues = false;
    const QByteArray octets = fichier.readAll();
    const QByteArrayView texte(octets);
    for (qsizetype debutLigne = 0; debutLigne <= texte.size();) {
        qsizetype finLigne = texte.indexOf('\n', debutLigne);
        if (finLigne < 0)
            finLigne = texte.size();
        const QByteArrayView ligne = texte.sliced(debutLigne, finLigne - debutLigne);
        debutLigne = finLigne + 1;
        qsizetype debut = 0;
        const QByteArrayView libelle = champSuivant(ligne, debut);
        const bool suite = debut <= ligne.size(); // fields after the label
        if (libelle == kPieces) {
            note.extensionPieces = suite ? QString::fromUtf8(champSuivant(ligne, debut)) : QString();
            continue;
        }
        if (libelle == kFichiers && suite) {
            QStringList& fichiers = note.fichiers[nombre(champSuivant(ligne, debut))];
            while (debut <= ligne.size())
                fichiers << QString::fromUtf8(champSuivant(ligne, debut));
            continue;
        }
        QSet<int32_t>* numeros = libelle == kPages ? &note.pages : libelle == kLignes ? &note.lignes : nullptr;
        if (!numeros)
            continue;
        (numeros == &note.pages ? pagesLues : lignesLues) = true;
        while (debut <= ligne.size())
            numeros->insert(nombre(champSuivant(ligne, debut)));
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
