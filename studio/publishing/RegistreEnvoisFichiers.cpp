/*
 * Maps the names that records use to server names for one destination, and finds a free name when
 * the plain one is taken. Lire sorts the register's lines between that destination and the others,
 * which Ecrire puts back as they were read. In between, Attribuer or AttribuerSelon reserves a
 * name and NoterEnvoi marks it as sent; the reservation must come first, as NoterEnvoi looks only
 * among names already held. Changes stay in memory until Ecrire. The sent mark decides whether a
 * later transfer may reuse a name the server already holds.
 */
#include "studio/publishing/RegistreEnvoisFichiers.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/reseau/ObjetFtp.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace {

const QByteArray kEnvoye("envoye");
const QByteArray kReserve("reserve");

} // namespace

QString RegistreEnvoisFichiers::Chemin(const QString& dossierGeneration)
{
    // cleanPath drops the final separators.
    return QDir::cleanPath(Chemin::Normaliser(dossierGeneration)) + QStringLiteral("_envois.txt");
}

QString RegistreEnvoisFichiers::Destination(const ObjetFtp& ftp)
{
    // Each part percent-encoded, so that no tab or line break reaches the register's lines.
    const auto code = [](const QString& partie, const QByteArray& gardes = {}) {
        return QString::fromLatin1(QUrl::toPercentEncoding(partie, gardes));
    };
    // Lines are matched to a site by comparing this whole text, so the host is lowercased and the
    // folder cleaned: "/www" and "/www/" give the same site.
    return QStringLiteral("ftp://%1@%2:%3%4")
        .arg(code(ftp.username), code(ftp.remotehost.trimmed().toLower(), ":[]"), QString::number(ftp.remoteport),
             code(QDir::cleanPath(QLatin1Char('/') + ftp.RepertoireCourant()), "/"));
}

bool RegistreEnvoisFichiers::NomDeVisiteur(const QString& nom)
{
    // "photo_0123456789abcdef.jpg" matches, "photo_1.jpg" does not, so the numbered names given by
    // AttribuerSelon do not take this form by their number.
    static const QRegularExpression forme(QStringLiteral("_[0-9a-f]{16}\\.[^.]+$"), QRegularExpression::CaseInsensitiveOption);
    return forme.match(nom).hasMatch();
}

RegistreEnvoisFichiers RegistreEnvoisFichiers::Lire(const QString& chemin, const QString& destination)
{
    RegistreEnvoisFichiers registre;
    registre.m_destination = destination;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return registre;
    const QByteArray site = destination.toUtf8();
    QHash<QString, Fichier> anciens; // the lines without a site
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.split('\t');
        // Also skips the empty piece after the last line break. A skipped line is not kept for
        // Ecrire.
        if ((champs.size() != 3 && champs.size() != 4) || champs.at(1).isEmpty() || champs.at(2).isEmpty()
            || (champs.at(0) != kEnvoye && champs.at(0) != kReserve))
            continue;
        const QString nom = QString::fromUtf8(champs.at(2));
        const Fichier f{QString::fromUtf8(champs.at(1)), champs.at(0) == kEnvoye};
        if (champs.size() == 3)
            anciens.insert(nom, {f.serveur, false});
        else if (champs.at(3) == site)
            registre.m_fichiers.insert(nom, f);
        else
            registre.m_autres << ligne;
    }
    // Merged after the loop, so that a line naming the site wins over one without, whatever their
    // order in the file.
    for (auto f = anciens.cbegin(); f != anciens.cend(); ++f)
        if (!registre.m_fichiers.contains(f.key()))
            registre.m_fichiers.insert(f.key(), f.value());
    return registre;
}

void RegistreEnvoisFichiers::Ecrire(const QString& chemin) const
{
    QStringList noms = m_fichiers.keys();
    // A QHash has no stable order; sorting gives the same register the same text at each writing.
    std::sort(noms.begin(), noms.end());
    QByteArray texte;
    for (const QByteArray& ligne : m_autres)
        texte += ligne + '\n';
    const QByteArray site = m_destination.toUtf8();
    for (const QString& nom : noms) {
        const Fichier& f = m_fichiers.value(nom);
        texte += (f.envoye ? kEnvoye : kReserve) + '\t' + f.serveur.toUtf8() + '\t' + nom.toUtf8() + '\t' + site + '\n';
    }
    FichierTexte::EcrireOctets(chemin, texte);
}

QString RegistreEnvoisFichiers::NomSurLeServeur(const QString& nom) const
{
    const auto f = m_fichiers.constFind(nom);
    return f == m_fichiers.cend() ? nom : f->serveur;
}

QHash<QString, QString> RegistreEnvoisFichiers::Noms() const
{
    QHash<QString, QString> noms;
    for (auto f = m_fichiers.cbegin(); f != m_fichiers.cend(); ++f)
        if (f->serveur != f.key())
            noms.insert(f.key(), f->serveur);
    return noms;
}

bool RegistreEnvoisFichiers::Envoye(const QString& nomServeur) const
{
    // The map is keyed by the records' names, so a server name is found by going through the
    // values.
    return std::any_of(m_fichiers.cbegin(), m_fichiers.cend(),
                       [&](const Fichier& f) { return f.envoye && f.serveur == nomServeur; });
}

bool RegistreEnvoisFichiers::EstNomServeur(const QString& nomServeur) const
{
    return std::any_of(m_fichiers.cbegin(), m_fichiers.cend(), [&](const Fichier& f) { return f.serveur == nomServeur; });
}

bool RegistreEnvoisFichiers::libre(const QString& nomServeur, const std::function<bool(const QString&)>& distant,
                                   const QSet<QString>& locaux) const
{
    // `distant` comes last: it may ask the server, and is not called once a local test has ruled
    // the name out.
    return !NomDeVisiteur(nomServeur) && !locaux.contains(nomServeur) && !EstNomServeur(nomServeur)
           && !distant(nomServeur);
}

QString RegistreEnvoisFichiers::Attribuer(const QString& nom, const QSet<QString>& distants, const QSet<QString>& locaux)
{
    return AttribuerSelon(nom, [&](const QString& nomServeur) { return distants.contains(nomServeur); }, locaux);
}

QString RegistreEnvoisFichiers::AttribuerSelon(const QString& nom, const std::function<bool(const QString&)>& distant,
                                               const QSet<QString>& locaux)
{
    const auto connu = m_fichiers.find(nom);
    if (connu != m_fichiers.end()) {
        // The studio's own file goes over itself; a name reserved by a transfer cut off before
        // sending it stays while nobody has taken it.
        if (!NomDeVisiteur(connu->serveur) && (connu->envoye || !distant(connu->serveur)))
            return connu->serveur;
        // Reached when the name has a visitor's form, or was only reserved and the server now
        // holds a file of that name. The entry is given up and a name sought afresh.
        m_fichiers.erase(connu);
    }
    // The outbox's own file of that name is this one.
    if (libre(nom, distant, {})) {
        m_fichiers.insert(nom, {nom, false});
        return nom;
    }
    // The number goes before the last extension: "photo.jpg" gives "photo_1.jpg". A dot in first
    // place starts no extension, so ".abc" gives ".abc_1".
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString base = point > 0 ? nom.left(point) : nom;
    const QString extension = point > 0 ? nom.mid(point) : QString();
    for (int n = 1;; ++n) {
        const QString candidat = base + QLatin1Char('_') + QString::number(n) + extension;
        // Here `locaux` counts, unlike for the plain name: a numbered name must not be that of
        // another file of the outbox.
        if (libre(candidat, distant, locaux)) {
            m_fichiers.insert(nom, {candidat, false});
            return candidat;
        }
    }
}

bool RegistreEnvoisFichiers::NoterEnvoi(const QString& nomServeur)
{
    // Iterates by reference, so that the mark is set in the map itself; an unknown name changes
    // nothing.
    for (Fichier& f : m_fichiers) {
        if (f.serveur == nomServeur) {
            f.envoye = true;
            return true;
        }
    }
    return false;
}
