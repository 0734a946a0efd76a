#include "studio/generation/FichiersDonneesSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "metabase/FichiersDonnees.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMap>

namespace {

// The SHA-256 of a file in hexadecimal; empty when it cannot be read.
QByteArray empreinte(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hachage(QCryptographicHash::Sha256);
    if (!hachage.addData(&fichier))
        return QByteArray();
    return hachage.result().toHex();
}

QHash<QString, QByteArray> lireRegistre(const QString& chemin)
{
    QHash<QString, QByteArray> empreintes;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return empreintes;
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        const qsizetype espace = ligne.indexOf(' ');
        if (espace > 0)
            empreintes.insert(QString::fromUtf8(ligne.mid(espace + 1)), ligne.left(espace));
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
    const QHash<QString, QByteArray> envoyes = lireRegistre(registre);
    const QString fichiers = Chemin::Joindre(dossierGeneration, QStringLiteral("fichiers"));
    QMap<QString, QByteArray> presents; // by name on the site
    QStringList copies;
    for (const QString& valeur : FichiersDonnees::Valeurs(con)) {
        const QString nom = FichiersDonnees::NomSurLeSite(valeur);
        // Two values that differ by case link to one file: the first one named is kept.
        if (nom.isEmpty() || presents.contains(nom))
            continue;
        const QByteArray contenu = empreinte(Chemin::Resoudre(donnees, valeur));
        if (contenu.isEmpty())
            continue;
        presents.insert(nom, contenu);
        if (envoyes.value(nom) != contenu && FichiersDonnees::Copier(donnees, valeur, fichiers))
            copies << nom;
    }
    QByteArray texte;
    for (auto it = presents.cbegin(); it != presents.cend(); ++it)
        texte += it.value() + ' ' + it.key().toUtf8() + '\n';
    FichierTexte::EcrireOctets(registre, texte);
    return copies;
}
