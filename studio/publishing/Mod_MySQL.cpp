/*
 * Prepares and sends the files of a MySQL set-up run, and reads the site's answers over HTTP. An
 * Envoi ties a run together: its number names the files sent and its token goes into one of them
 * and into the request's query. Sending cleans the remote folder, hides its listing, then uploads
 * the account, the token and the scripts in that order, stopping at the first failure. Counter
 * values in an answer are copied into the local database.
 */
#include "studio/publishing/Mod_MySQL.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/project/ConfigMySQL.h"
#include "studio/publishing/TransfertSite.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <curl/curl.h>
#include <sodium.h>

namespace {

// curl may call this several times for one body, so it appends. Returning any other count than the
// one received would make curl abort the transfer.
size_t recevoir(char* donnees, size_t taille, size_t nombre, void* tampon)
{
    static_cast<QByteArray*>(tampon)->append(donnees, static_cast<qsizetype>(taille * nombre));
    return taille * nombre;
}

} // namespace

QString Mod_MySQL::EcrireConfigPHP(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse)
{
    const QString chemin = ProgramFolder::TempPath() + QLatin1Char('/') + QLatin1String(ConfigPhp);
    ConfigMySQL::Ecrire(chemin, serveur, base, login, motDePasse);
    return chemin;
}

QString Mod_MySQL::NouveauJeton()
{
    // sodium_init gives 0 the first time, 1 when already done and -1 on failure. The result is
    // kept for the life of the program, a failure included.
    static const bool pret = sodium_init() >= 0;
    if (!pret)
        throw Erreur(5, QStringLiteral("Le générateur aléatoire n'est pas disponible"));
    QByteArray octets(32, Qt::Uninitialized);
    randombytes_buf(octets.data(), size_t(octets.size()));
    return QString::fromLatin1(octets.toHex());
}

Mod_MySQL::Envoi Mod_MySQL::Envoi::Nouveau()
{
    // The number comes from a token of its own, so the file names, built from it, reveal nothing
    // of the secret one.
    return Envoi{NouveauJeton().left(32), NouveauJeton()};
}

QString Mod_MySQL::Envoi::Nom(const QString& base) const
{
    // NettoyerDossierMysql recognises these names by its pattern: a new `base`, or another length
    // of number, must be added there or its leftovers stay on the server.
    return base + QLatin1Char('_') + numero + QStringLiteral(".php");
}

QString Mod_MySQL::Envoi::Requete() const
{
    // Both values are hexadecimal, so they need no URL encoding.
    return QStringLiteral("envoi=") + numero + QStringLiteral("&jeton=") + jeton;
}

QString Mod_MySQL::EcrireDonnees(const QString& nom, const QByteArray& octets)
{
    const QString chemin = ProgramFolder::TempPath() + QLatin1Char('/') + nom;
    FichierTexte::EcrireOctets(chemin, QByteArray(EnteteDonnees) + octets, FichierTexte::Acces::Prive);
    return chemin;
}

void Mod_MySQL::NettoyerDossierMysql(ObjetFtp& ftp)
{
    // The names that earlier versions sent as they are.
    static const QStringList fixes{QLatin1String(ConfigPhp), QStringLiteral("jeton.php"), QStringLiteral("fonctions.php"),
                                   QStringLiteral("test_connexion.php"), QStringLiteral("data_retrieve.php"),
                                   QStringLiteral("base_update.php"), QStringLiteral("create_tables.sql"),
                                   QLatin1String(DataUpdateSql), QLatin1String(TablesSiteSql)};
    // The files of a run, Envoi::Nom.
    static const QRegularExpression nomEnvoi(
        QStringLiteral("^(jeton|config|create_tables|data_update|tables_site)_[0-9a-f]{32}\\.php$"));
    // Tells a failed listing from an empty folder, which both may give no names.
    bool liste = false;
    const QStringList noms = ftp.ListerNoms(&liste);
    if (!liste) {
        for (const QString& nom : fixes)
            ftp.SupprimerFichier(nom);
        return;
    }
    for (const QString& nom : noms) {
        if (fixes.contains(nom) || nomEnvoi.match(nom).hasMatch() || TransfertSite::EstTemporaire(nom))
            ftp.SupprimerFichier(nom);
    }
}

bool Mod_MySQL::EnvoieFichiersMySQL(ObjetFtp& ftp, const QString& serveur, const QString& base, const QString& login,
                                    const QString& motDePasse, const Envoi& envoi)
{
    QStringList locaux;
    QString marque;
    try {
        marque = TransfertSite::NouvelleMarque();
        // Listed before it is written, so that the catch below also removes a partly written
        // account file.
        locaux << ProgramFolder::TempPath() + QLatin1Char('/') + envoi.Nom(QStringLiteral("config"));
        ConfigMySQL::Ecrire(locaux.last(), serveur, base, login, motDePasse);
        locaux << EcrireDonnees(envoi.Nom(QStringLiteral("jeton")), envoi.jeton.toLatin1());
    } catch (const Erreur&) {
        for (const QString& chemin : locaux)
            QFile::remove(chemin);
        return false;
    }
    bool complet = true;
    ftp.CreateDir(QLatin1String(DossierDistant)); // already there after an earlier run
    // Outside "mysql" the files, the account first, would land in the site's public folder.
    if (ftp.SetDir(QLatin1String(DossierDistant))) {
        NettoyerDossierMysql(ftp);
        // Unlisted before anything goes there; each file under its name only once whole.
        complet = TransfertSite::EnvoyerIndexVide(ftp, marque);
        // Once one file fails, `complet` keeps the rest from being sent, here and in the script
        // loop.
        for (const QString& local : locaux)
            complet = complet && TransfertSite::EnvoyerEntier(ftp, local, QFileInfo(local).fileName(), marque);
        for (const char* script : {"fonctions.php", "test_connexion.php", "data_retrieve.php"}) {
            const QString nom = QLatin1String(script);
            const QString local = ProgramFolder::Fichier(QStringLiteral("\\cfg\\") + nom);
            // A script absent from "cfg" is passed over without making the run incomplete; one
            // that is present but not sent does.
            if (QFileInfo(local).isFile() && !(complet && TransfertSite::EnvoyerEntier(ftp, local, nom, marque)))
                complet = false;
        }
        // The caller goes on from the site's folder, so the client must not stay in "mysql".
        ftp.SetDir(QStringLiteral(".."));
    } else {
        complet = false;
    }
    // These copies hold the database password and the token, so they go whether or not the sending
    // succeeded.
    for (const QString& chemin : locaux)
        QFile::remove(chemin);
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
    // Any other scheme, such as file, makes the request fail and the result empty.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its time-outs, which is unsuited to a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*"); // direct access
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Covers the whole request, connection included: with a delay of 10, the 15 seconds above are
    // never reached.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(delaiSecondes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, recevoir);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &corps);
    const CURLcode resultat = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // An HTTP error status still counts as CURLE_OK here, so the text of a 404 page is returned
    // like any other body; callers must check what they read.
    return resultat == CURLE_OK ? QString::fromUtf8(corps) : QString();
}

void Mod_MySQL::MajCompteurs(Connexion& vezuzIde, const QString& reponse)
{
    qsizetype debut = 0;
    // With "1=25;2=x;3=7", counter 1 is set to 25, "2=x" is skipped because x is no integer, and
    // "3=7" is not reached since no ";" closes it. An answer cut short therefore cannot store a
    // truncated number.
    for (qsizetype fin = reponse.indexOf(QLatin1Char(';')); fin >= 0;
         debut = fin + 1, fin = reponse.indexOf(QLatin1Char(';'), debut)) {
        const QStringView morceau = QStringView(reponse).mid(debut, fin - debut);
        const qsizetype egal = morceau.indexOf(QLatin1Char('='));
        if (egal < 0)
            continue;
        bool numeroLu = false;
        bool valeurLue = false;
        const int32_t numero = morceau.left(egal).toInt(&numeroLu);
        const int32_t valeur = morceau.mid(egal + 1).toInt(&valeurLue);
        if (numeroLu && valeurLue)
            vezuzIde.Execute(QStringLiteral("update compteur set valcompteur = ? where numcompteur = ?"), {valeur, numero});
    }
}
