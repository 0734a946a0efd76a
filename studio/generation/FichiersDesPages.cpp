#include "studio/generation/FichiersDesPages.h"

#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

const QByteArray kPages("pages");
const QByteArray kLignes("lignes");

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

} // namespace

QString FichiersDesPages::Chemin(const QString& dossierGeneration)
{
    // cleanPath drops the final separators.
    return QDir::cleanPath(dossierGeneration) + QStringLiteral("_pages.txt");
}

void FichiersDesPages::Noter(Connexion& con, const QString& dossierGeneration)
{
    FichierTexte::Remplacer(Chemin(dossierGeneration),
                            ligneNumeros(con, kPages, QStringLiteral("select NumPage as n from Page order by NumPage"))
                                + ligneNumeros(con, kLignes,
                                               QStringLiteral("select NumLigne as n from Ligne order by NumLigne")));
}

QStringList FichiersDesPages::Retires(const QString& dossierGeneration, const QStringList& chemins)
{
    QFile note(Chemin(dossierGeneration));
    if (!note.open(QIODevice::ReadOnly))
        return {};
    QSet<int32_t> pages;
    QSet<int32_t> lignes;
    bool pagesLues = false;
    bool lignesLues = false;
    for (const QByteArray& ligne : note.readAll().split('\n')) {
        QList<QByteArray> champs = ligne.split(' ');
        const QByteArray libelle = champs.takeFirst();
        QSet<int32_t>* numeros = libelle == kPages ? &pages : libelle == kLignes ? &lignes : nullptr;
        if (!numeros)
            continue;
        (numeros == &pages ? pagesLues : lignesLues) = true;
        for (const QByteArray& champ : champs)
            numeros->insert(champ.toInt());
    }
    // A note cut short tells nothing.
    if (!pagesLues || !lignesLues)
        return {};

    static const QRegularExpression page(
        QStringLiteral("^pages/(?:(\\d+)(?:_\\d+)?(?:_inc)?\\.(?:php|html|shtml)|rech(\\d+)\\.php)$"));
    static const QRegularExpression pieceLigne(QStringLiteral("^pages/lignes/(\\d+)\\.(?:php|html)$"));
    QStringList retires;
    for (const QString& chemin : chemins) {
        int32_t n = 0;
        if (const QRegularExpressionMatch m = page.match(chemin); m.hasMatch()) {
            if (numero(m.captured(1) + m.captured(2), n) && !pages.contains(n))
                retires << chemin;
        } else if (const QRegularExpressionMatch m = pieceLigne.match(chemin); m.hasMatch()) {
            if (numero(m.captured(1), n) && !lignes.contains(n))
                retires << chemin;
        }
    }
    return retires;
}
