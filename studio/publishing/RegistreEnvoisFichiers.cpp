#include "studio/publishing/RegistreEnvoisFichiers.h"

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QDir>
#include <QFile>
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

RegistreEnvoisFichiers RegistreEnvoisFichiers::Lire(const QString& chemin)
{
    RegistreEnvoisFichiers registre;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return registre;
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.split('\t');
        if (champs.size() != 3 || champs.at(1).isEmpty() || champs.at(2).isEmpty()
            || (champs.at(0) != kEnvoye && champs.at(0) != kReserve))
            continue;
        registre.m_fichiers.insert(QString::fromUtf8(champs.at(2)),
                                   {QString::fromUtf8(champs.at(1)), champs.at(0) == kEnvoye});
    }
    return registre;
}

void RegistreEnvoisFichiers::Ecrire(const QString& chemin) const
{
    QStringList noms = m_fichiers.keys();
    std::sort(noms.begin(), noms.end());
    QByteArray texte;
    for (const QString& nom : noms) {
        const Fichier& f = m_fichiers.value(nom);
        texte += (f.envoye ? kEnvoye : kReserve) + '\t' + f.serveur.toUtf8() + '\t' + nom.toUtf8() + '\n';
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
    return std::any_of(m_fichiers.cbegin(), m_fichiers.cend(),
                       [&](const Fichier& f) { return f.envoye && f.serveur == nomServeur; });
}

bool RegistreEnvoisFichiers::EstNomServeur(const QString& nomServeur) const
{
    return std::any_of(m_fichiers.cbegin(), m_fichiers.cend(), [&](const Fichier& f) { return f.serveur == nomServeur; });
}

bool RegistreEnvoisFichiers::libre(const QString& nomServeur, const QSet<QString>& distants,
                                   const QSet<QString>& locaux) const
{
    return !distants.contains(nomServeur) && !locaux.contains(nomServeur) && !EstNomServeur(nomServeur);
}

QString RegistreEnvoisFichiers::Attribuer(const QString& nom, const QSet<QString>& distants, const QSet<QString>& locaux)
{
    const auto connu = m_fichiers.find(nom);
    if (connu != m_fichiers.end()) {
        // The studio's own file goes over itself; a name reserved by a transfer cut off before
        // sending it stays while nobody has taken it.
        if (connu->envoye || !distants.contains(connu->serveur))
            return connu->serveur;
        m_fichiers.erase(connu);
    }
    if (!distants.contains(nom) && !EstNomServeur(nom)) {
        m_fichiers.insert(nom, {nom, false});
        return nom;
    }
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString base = point > 0 ? nom.left(point) : nom;
    const QString extension = point > 0 ? nom.mid(point) : QString();
    for (int n = 1;; ++n) {
        const QString candidat = base + QLatin1Char('_') + QString::number(n) + extension;
        if (libre(candidat, distants, locaux)) {
            m_fichiers.insert(nom, {candidat, false});
            return candidat;
        }
    }
}

bool RegistreEnvoisFichiers::NoterEnvoi(const QString& nomServeur)
{
    for (Fichier& f : m_fichiers) {
        if (f.serveur == nomServeur) {
            f.envoye = true;
            return true;
        }
    }
    return false;
}
