#include "studio/publishing/Mod_MySQL.h"

#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/reseau/ObjetFtp.h"
#include "webutils/WebUtils.h"

#include <QFile>
#include <QFileInfo>
#include <curl/curl.h>

namespace {

size_t recevoir(char* donnees, size_t taille, size_t nombre, void* tampon)
{
    static_cast<QByteArray*>(tampon)->append(donnees, static_cast<qsizetype>(taille * nombre));
    return taille * nombre;
}

} // namespace

QString Mod_MySQL::ConfigPhpTexte(const QString& serveur, const QString& base, const QString& login,
                                  const QString& motDePasse)
{
    QString hote = serveur.trimmed();
    int port = PortParDefaut;
    const int deuxPoints = hote.lastIndexOf(QLatin1Char(':'));
    if (deuxPoints > 0 && !hote.contains(QLatin1Char(']')) && hote.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const int lu = hote.mid(deuxPoints + 1).toInt(&ok);
        if (ok && lu > 0 && lu < 65536) {
            port = lu;
            hote.truncate(deuxPoints);
        }
    }
    const QString fin = QStringLiteral("\r\n");
    auto affectation = [&fin](const char* variable, const QString& valeur) {
        return QLatin1Char('$') + QLatin1String(variable) + QStringLiteral(" = ") + valeur + QLatin1Char(';') + fin;
    };
    return QStringLiteral("<?php") + fin + affectation("ovHost", WebUtils::LitteralPhp(hote))
        + affectation("ovPort", QStringLiteral("'%1'").arg(port)) + affectation("ovDbName", WebUtils::LitteralPhp(base))
        + affectation("ovLogin", WebUtils::LitteralPhp(login))
        + affectation("ovPasswd", WebUtils::LitteralPhp(motDePasse)) + QStringLiteral("?>");
}

QString Mod_MySQL::EcrireConfigPHP(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse)
{
    const QString chemin = ProgramFolder::TempPath() + QLatin1Char('/') + QLatin1String(ConfigPhp);
    EcrireConfigPHP(chemin, serveur, base, login, motDePasse);
    return chemin;
}

void Mod_MySQL::EcrireConfigPHP(const QString& chemin, const QString& serveur, const QString& base, const QString& login,
                                const QString& motDePasse)
{
    FichierTexte::EcrireOctets(chemin, ConfigPhpTexte(serveur, base, login, motDePasse).toUtf8(), FichierTexte::Acces::Prive);
}

bool Mod_MySQL::EnvoieFichiersMySQL(ObjetFtp& ftp, const QString& serveur, const QString& base, const QString& login,
                                    const QString& motDePasse, bool avecSql)
{
    QString config;
    try {
        config = EcrireConfigPHP(serveur, base, login, motDePasse);
    } catch (const Erreur&) {
        return false;
    }
    bool complet = true;
    ftp.CreateDir(QLatin1String(DossierDistant)); // already there after an earlier run
    // Outside "mysql" the files, config.php first, would land in the site's public folder.
    if (ftp.SetDir(QLatin1String(DossierDistant))) {
        QStringList fichiers{QStringLiteral("fonctions.php"), QStringLiteral("test_connexion.php"),
                             QStringLiteral("data_retrieve.php")};
        if (avecSql)
            fichiers << QStringLiteral("create_tables.sql") << QStringLiteral("base_update.php")
                     << QStringLiteral("data_update.sql");
        complet = ftp.EnvoyerFichier(config, QLatin1String(ConfigPhp));
        for (const QString& nom : fichiers) {
            const QString local = ProgramFolder::Fichier(QStringLiteral("\\cfg\\") + nom);
            if (QFileInfo(local).isFile() && !ftp.EnvoyerFichier(local, nom))
                complet = false;
        }
        ftp.SetDir(QStringLiteral(".."));
    } else {
        complet = false;
    }
    QFile::remove(config);
    return complet;
}

QString Mod_MySQL::LireURL(const QString& url, int delaiSecondes)
{
    ObjetFtp::InitialiserCurl();
    CURL* curl = curl_easy_init();
    if (!curl)
        return QString();
    QByteArray corps;
    const QByteArray adresse = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, adresse.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*"); // direct access
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(delaiSecondes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, recevoir);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &corps);
    const CURLcode resultat = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return resultat == CURLE_OK ? QString::fromUtf8(corps) : QString();
}
