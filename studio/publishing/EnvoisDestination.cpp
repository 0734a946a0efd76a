/*
 * Mirrors one destination's path-to-digest hash in a text register. Opening reads the lines in
 * file order, so a later line for a path replaces the earlier one; noting a file appends a line,
 * while forgetting one writes the whole register again from the hash. Both ways of writing share
 * one path, so a rewrite closes the append handle first and the next note opens it again.
 */
#include "studio/publishing/EnvoisDestination.h"

#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

// Cleaning matters for the place as well as the name: "/a/site/" left as it is would give
// "/a/site/_deja_...", inside the folder, instead of "/a/site_deja_..." beside it.
QString EnvoisDestination::Chemin(const QString& dossierGeneration, const QString& destination)
{
    // cleanPath drops the final separators.
    return QDir::cleanPath(dossierGeneration) + QStringLiteral("_deja_") + Secrets::Empreinte(destination)
        + QStringLiteral(".txt");
}

QString EnvoisDestination::Destination(const QString& hote, int port, const QString& compte, const QString& dossierSite)
{
    // Only the host loses its case; the account and the folder count as typed. Those two are
    // filled in one pass, so a "%4" inside the account stays plain text.
    return QStringLiteral("%1:%2:%3:%4").arg(hote.trimmed().toLower()).arg(port).arg(compte, dossierSite);
}

bool EnvoisDestination::EnvoisFaits(const QString& dossierGeneration)
{
    const QFileInfo dossier(QDir::cleanPath(dossierGeneration));
    // Hidden is needed for a generation folder whose name starts with a dot, since its registers
    // then start with one too.
    const QFileInfoList registres = dossier.dir().entryInfoList(
        {dossier.fileName() + QStringLiteral("_deja_*.txt")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    // A register whose last path was forgotten is rewritten with no lines, so a size of zero means
    // nothing is left there.
    return std::any_of(registres.cbegin(), registres.cend(), [](const QFileInfo& registre) { return registre.size() > 0; });
}

EnvoisDestination EnvoisDestination::Ouvrir(const QString& chemin)
{
    EnvoisDestination envois;
    envois.m_chemin = chemin;
    QFile fichier(chemin);
    // Stays false when the file cannot be opened, so a missing register is created empty by the
    // rewrite below.
    bool propre = false; // undamaged, not too long, and only its owner may read it
    if (fichier.open(QIODevice::ReadOnly)) {
        const QByteArray octets = fichier.readAll();
        qsizetype lignes = 0;
        propre = octets.isEmpty() || octets.endsWith('\n');
        // The piece after the final newline is empty, which is why empty lines are not taken as
        // damage.
        for (const QByteArray& ligne : octets.split('\n')) {
            const qsizetype blanc = ligne.indexOf(' ');
            // A digest is 64 characters, so the first blank must be at index 64; later blanks
            // belong to the path.
            if (blanc == 64) {
                envois.m_empreintes.insert(QString::fromUtf8(ligne.mid(blanc + 1)), ligne.left(blanc));
                ++lignes;
            } else if (!ligne.isEmpty()) {
                propre = false;
            }
        }
        // Superseded lines are dropped once they outnumber the others: a register is not written
        // again, flushed, at every transfer of a few files.
        propre = propre && lignes <= 2 * envois.m_empreintes.size()
            && !(fichier.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther));
    }
    if (propre)
        return envois;
    try {
        envois.Reecrire();
    } catch (const Erreur&) {
        // Written again at the first file sent, which tells when it cannot be.
    }
    return envois;
}

bool EnvoisDestination::DejaEnvoye(const QString& relatif, const QByteArray& empreinte) const
{
    const auto envoye = m_empreintes.constFind(relatif);
    // An empty digest never matches, so a file without one counts as not sent.
    return !empreinte.isEmpty() && envoye != m_empreintes.cend() && *envoye == empreinte;
}

void EnvoisDestination::Noter(const QString& relatif, const QByteArray& empreinte)
{
    // A newline in the path would cut its line in two at the next reading, so such a file is not
    // recorded.
    if (empreinte.size() != 64 || relatif.contains(QLatin1Char('\n')))
        return;
    m_empreintes.insert(relatif, empreinte);
    if (!m_ajout) {
        m_ajout = std::make_unique<QFile>(m_chemin);
        // Unbuffered, each line leaves the program at once and survives if the studio is killed.
        if (!m_ajout->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            m_ajout.reset();
    }
    if (!m_ajout || m_ajout->write(empreinte + ' ' + relatif.toUtf8() + '\n') < 0) {
        m_ajout.reset();
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin ou au fichier : ") + m_chemin);
    }
}

QStringList EnvoisDestination::Chemins() const
{
    QStringList chemins = m_empreintes.keys();
    chemins.sort();
    return chemins;
}

void EnvoisDestination::Oublier(const QString& relatif)
{
    // An unknown path costs no write.
    if (m_empreintes.remove(relatif) > 0)
        Reecrire();
}

void EnvoisDestination::Reecrire() const
{
    // A handle left open would go on adding lines to the replaced file, where no later reading
    // finds them.
    m_ajout.reset();
    QByteArray texte;
    for (auto it = m_empreintes.cbegin(); it != m_empreintes.cend(); ++it)
        texte += it.value() + ' ' + it.key().toUtf8() + '\n';
    FichierTexte::Remplacer(m_chemin, texte, FichierTexte::Acces::Prive);
}
