#include "studio/generation/FichiersDonneesSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "metabase/FichiersDonnees.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/EmpreinteFichier.h"
#include "platform/files/FichierTexte.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

namespace {

// What the register keeps of a file: its SHA-256 in hexadecimal, and the size and modification
// time it had when hashed (-1 when a register of an earlier version gave none).
struct Empreinte {
    QByteArray sha256;
    qint64 taille = -1;
    qint64 modification = -1;

    bool MemeFichier(const QFileInfo& info) const
    {
        return taille == info.size() && modification == info.lastModified().toMSecsSinceEpoch();
    }
};

// A line is "<sha256>:<size>:<time in ms> <name>"; an earlier version wrote "<sha256> <name>".
QHash<QString, Empreinte> lireRegistre(const QString& chemin)
{
    QHash<QString, Empreinte> empreintes;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return empreintes;
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        const qsizetype espace = ligne.indexOf(' ');
        if (espace <= 0)
            continue;
        const QList<QByteArray> champs = ligne.left(espace).split(':');
        Empreinte e;
        e.sha256 = champs.at(0);
        bool tailleLue = false;
        bool dateLue = false;
        if (champs.size() == 3) {
            e.taille = champs.at(1).toLongLong(&tailleLue);
            e.modification = champs.at(2).toLongLong(&dateLue);
        }
        if (!tailleLue || !dateLue)
            e.taille = e.modification = -1;
        empreintes.insert(QString::fromUtf8(ligne.mid(espace + 1)), e);
    }
    return empreintes;
}

} // namespace

QString FichiersDonneesSite::Registre(const QString& dossierGeneration)
{
    QString dossier = Chemin::Normaliser(dossierGeneration);
    while (dossier.size() > 1 && dossier.endsWith(QLatin1Char('/')))
        dossier.chop(1);
    return dossier + QStringLiteral("_fichiers.txt");
}

void FichiersDonneesSite::Oublier(const QString& dossierGeneration)
{
    QFile::remove(Registre(dossierGeneration));
}

QStringList FichiersDonneesSite::Exporter(Connexion& con, const QString& dossierGeneration)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return {};
    const QString registre = Registre(dossierGeneration);
    const QHash<QString, Empreinte> envoyes = lireRegistre(registre);
    const QString fichiers = Chemin::Joindre(dossierGeneration, QStringLiteral("fichiers"));
    QMap<QString, Empreinte> presents; // by name on the site
    QStringList copies;
    for (const QString& valeur : FichiersDonnees::Valeurs(con)) {
        const QString nom = FichiersDonnees::NomSurLeSite(valeur);
        // Two values that differ by case link to one file: the first one named is kept.
        if (nom.isEmpty() || presents.contains(nom))
            continue;
        const QString source = Chemin::Resoudre(donnees, valeur);
        const QFileInfo info(source);
        if (!info.isFile())
            continue;
        // A file of the size and time the register saw is the one it hashed: it is not read again.
        const auto envoye = envoyes.constFind(nom);
        if (envoye != envoyes.cend() && envoye->MemeFichier(info)) {
            presents.insert(nom, *envoye);
            continue;
        }
        Empreinte contenu{EmpreinteFichier::Sha256(source), info.size(), info.lastModified().toMSecsSinceEpoch()};
        if (contenu.sha256.isEmpty())
            continue;
        presents.insert(nom, contenu);
        if ((envoye == envoyes.cend() || envoye->sha256 != contenu.sha256)
            && FichiersDonnees::Copier(donnees, valeur, fichiers))
            copies << nom;
    }
    QByteArray texte;
    for (auto it = presents.cbegin(); it != presents.cend(); ++it)
        texte += it->sha256 + ':' + QByteArray::number(it->taille) + ':' + QByteArray::number(it->modification) + ' '
                 + it.key().toUtf8() + '\n';
    FichierTexte::EcrireOctets(registre, texte);
    return copies;
}
