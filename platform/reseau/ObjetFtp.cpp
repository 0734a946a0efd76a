#include "platform/reseau/ObjetFtp.h"

#include "platform/files/Chemin.h"

#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <QUrl>
#include <curl/curl.h>
#include <iterator>
#include <mutex>

namespace {

// A path made absolute and plain: no ".", no "..", no double "/".
QString normaliser(const QString& chemin)
{
    QStringList parties;
    for (const QString& partie : chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (partie == QLatin1String("."))
            continue;
        if (partie == QLatin1String("..")) {
            if (!parties.isEmpty())
                parties.removeLast();
            continue;
        }
        parties << partie;
    }
    return QLatin1Char('/') + parties.join(QLatin1Char('/'));
}

// A name sent on the control connection: a line break would start another command.
bool nomSur(const QString& nom)
{
    return !nom.isEmpty() && !nom.contains(QLatin1Char('\r')) && !nom.contains(QLatin1Char('\n'))
        && !nom.contains(QChar(0));
}

struct Lecture {
    QFile* fichier;
    int64_t total;
    int64_t envoye = 0;
    const ObjetFtp::Progression* progression;
};

size_t lire(char* tampon, size_t taille, size_t nombre, void* donnees)
{
    auto* lecture = static_cast<Lecture*>(donnees);
    const qint64 lu = lecture->fichier->read(tampon, static_cast<qint64>(taille * nombre));
    if (lu < 0)
        return CURL_READFUNC_ABORT;
    lecture->envoye += lu;
    if (*lecture->progression)
        (*lecture->progression)(lecture->envoye, lecture->total);
    return static_cast<size_t>(lu);
}

// A name that stays in the folder it is joined to.
bool nomFichierSimple(const QString& nom)
{
    return nomSur(nom) && nom != QLatin1String(".") && nom != QLatin1String("..") && !Chemin::ContientSeparateur(nom);
}

struct Ecriture {
    QSaveFile* fichier;
    int64_t taille;
    int64_t recu = 0;
    const ObjetFtp::Progression* progression;
};

// Refuses the bytes past the size announced, which ends the transfer.
size_t ecrire(char* tampon, size_t taille, size_t nombre, void* donnees)
{
    auto* ecriture = static_cast<Ecriture*>(donnees);
    const auto octets = static_cast<qint64>(taille * nombre);
    if (ecriture->recu + octets > ecriture->taille || ecriture->fichier->write(tampon, octets) != octets)
        return 0;
    ecriture->recu += octets;
    if (*ecriture->progression)
        (*ecriture->progression)(ecriture->recu, ecriture->taille);
    return static_cast<size_t>(octets);
}

size_t garder(char* tampon, size_t taille, size_t nombre, void* donnees)
{
    static_cast<QByteArray*>(donnees)->append(tampon, static_cast<qsizetype>(taille * nombre));
    return taille * nombre;
}

size_t ignorer(char*, size_t taille, size_t nombre, void*)
{
    return taille * nombre;
}

// libcurl hands the control connection's reply lines here: a refusal (code 400 or above) is kept
// as the server wrote it.
size_t noterRefus(char* tampon, size_t taille, size_t nombre, void* donnees)
{
    const QByteArray ligne = QByteArray(tampon, static_cast<qsizetype>(taille * nombre)).trimmed();
    bool code = false;
    const int valeur = ligne.left(3).toInt(&code);
    if (code && valeur >= 400 && valeur < 600)
        *static_cast<QString*>(donnees) = QString::fromUtf8(ligne);
    return taille * nombre;
}

} // namespace

void ObjetFtp::InitialiserCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

ObjetFtp::ObjetFtp()
{
    InitialiserCurl();
}

ObjetFtp::~ObjetFtp()
{
    Deconnecter();
}

int32_t ObjetFtp::Connecter()
{
    Deconnecter();
    if (remotehost.trimmed().isEmpty() || remoteport < 1 || remoteport > 65535)
        return ErreurConnexion;
    m_curl = curl_easy_init();
    m_multi = curl_multi_init();
    if (!m_curl || !m_multi) {
        Deconnecter();
        return ErreurConnexion;
    }
    m_courant = QStringLiteral("/");
    // The login folder: the first request stays in it and asks the server where it is.
    Preparer(QString(), true);
    if (!Executer()) {
        Deconnecter();
        return ErreurConnexion;
    }
    char* entree = nullptr;
    if (curl_easy_getinfo(m_curl, CURLINFO_FTP_ENTRY_PATH, &entree) == CURLE_OK && entree && *entree == '/')
        m_courant = normaliser(QString::fromUtf8(entree));
    return 0;
}

void ObjetFtp::Deconnecter()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    m_curl = nullptr;
    // The connection lives in the multi handle: it goes (QUIT) with it.
    if (m_multi)
        curl_multi_cleanup(m_multi);
    m_multi = nullptr;
}

bool ObjetFtp::SetDir(const QString& dossier)
{
    if (!m_curl || !nomSur(dossier))
        return false;
    const QString cible = Absolu(dossier);
    Preparer(cible, true);
    if (!Executer())
        return false;
    m_courant = cible;
    return true;
}

bool ObjetFtp::CreateDir(const QString& dossier)
{
    return Commande(QStringLiteral("MKD"), dossier);
}

bool ObjetFtp::SupprimerFichier(const QString& fichier)
{
    return Commande(QStringLiteral("DELE"), fichier);
}

bool ObjetFtp::EnvoyerFichier(const QString& local, const QString& distant, const Progression& progression,
                              const QString& renommerEn, bool remplacer)
{
    if (!m_curl || !nomSur(distant) || (!renommerEn.isEmpty() && !nomSur(renommerEn)))
        return false;
    QFile fichier(local);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    Lecture lecture{&fichier, fichier.size(), 0, &progression};
    Preparer(Absolu(distant), false);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, lire);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &lecture);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(lecture.total));
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, TypeTransfert == TypeAscii && EstTexte(distant) ? 1L : 0L);
    // The rename rides on the upload's request: sent once the server confirmed the file.
    curl_slist* apres = nullptr;
    if (!renommerEn.isEmpty() && remplacer) {
        apres = curl_slist_append(apres, (QStringLiteral("RNFR ") + Absolu(distant)).toUtf8().constData());
        apres = curl_slist_append(apres, (QStringLiteral("RNTO ") + Absolu(renommerEn)).toUtf8().constData());
        curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, apres);
    }
    const int resultat = Mener();
    curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(apres);
    if (lecture.envoye != lecture.total)
        return false;
    if (resultat == CURLE_QUOTE_ERROR && apres)
        return RemplacerPar(distant, renommerEn); // sent, but the rename was refused
    if (resultat != CURLE_OK)
        return false;
    // Where nothing may be replaced, the name is looked at first: most servers rename over a file.
    if (!renommerEn.isEmpty() && !remplacer)
        return !Existe(renommerEn)
            && Commandes({QStringLiteral("RNFR ") + Absolu(distant), QStringLiteral("RNTO ") + Absolu(renommerEn)});
    return true;
}

bool ObjetFtp::Existe(const QString& nom)
{
    if (!m_curl || !nomSur(nom))
        return false;
    // RNFR answers 350 for a name that holds a file or a folder, and refuses a free one; the
    // rename it opens is dropped by the next command. Its refusal is read rather than let end the
    // request, which would cost the connection a new login.
    return Commandes({QStringLiteral("*RNFR ") + Absolu(nom)}) && m_dernierRefus.isEmpty();
}

bool ObjetFtp::EstTexte(const QString& nom)
{
    static const QStringList extensions = {QStringLiteral("html"), QStringLiteral("shtml"), QStringLiteral("php"),
                                           QStringLiteral("css"),  QStringLiteral("js"),    QStringLiteral("txt"),
                                           QStringLiteral("sql")};
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point >= 0 && extensions.contains(nom.mid(point + 1), Qt::CaseInsensitive);
}

bool ObjetFtp::Renommer(const QString& ancien, const QString& nouveau)
{
    if (!m_curl || !nomSur(ancien) || !nomSur(nouveau))
        return false;
    return Commandes({QStringLiteral("RNFR ") + Absolu(ancien), QStringLiteral("RNTO ") + Absolu(nouveau),
                      QStringLiteral("*DELE ") + Absolu(NomDeCote(nouveau))})
        || RemplacerPar(ancien, nouveau);
}

QString ObjetFtp::NomDeCote(const QString& nom)
{
    const qsizetype barre = nom.lastIndexOf(QLatin1Char('/'));
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    if (point <= barre + 1)
        return nom + QLatin1String(".ovxancien");
    return nom.left(point) + QLatin1String(".ovxancien") + nom.mid(point);
}

// Some servers refuse to replace a file by a rename: the target steps aside (never deleted
// before the new file holds its name), the source takes its name, then the aside goes. A listing
// may leave names out (some servers cap its length), so the target steps aside whether listed or
// not; the listing only keeps a folder in the way from moving. An aside that an earlier break
// left while its file was missing is the only whole copy: kept until the new file holds the name.
bool ObjetFtp::RemplacerPar(const QString& ancien, const QString& nouveau)
{
    const QString source = QStringLiteral("RNFR ") + Absolu(ancien);
    const QString cible = Absolu(nouveau);
    const QString cote = Absolu(NomDeCote(nouveau));
    const QString refus = m_dernierRefus;
    // The refusal told: the last one, or the rename's.
    const auto echec = [&] {
        if (m_dernierRefus.isEmpty())
            m_dernierRefus = refus;
        return false;
    };
    const QString dossier = m_courant;
    m_courant = normaliser(cible.section(QLatin1Char('/'), 0, -2));
    bool lu = false;
    QStringList dossiers; // never moved aside: a folder in the way stops the rename
    for (const Entree& entree : ListerDossier(&lu))
        if (entree.dossier)
            dossiers << entree.nom;
    m_courant = dossier;
    if (dossiers.contains(cible.section(QLatin1Char('/'), -1)))
        return echec();
    // The source checked first: nothing moves for a file that is not there.
    const QStringList mettreDeCote{source, QStringLiteral("RNFR ") + cible, QStringLiteral("RNTO ") + cote};
    bool deCote = Commandes(mettreDeCote);
    if (!deCote && Commandes({source, QStringLiteral("RNFR ") + cible})) {
        // The target is there and did not step aside: an older copy that a break left aside is in
        // the way. It goes, the target holding a whole copy, and the target steps aside.
        if (!Commandes({QStringLiteral("DELE ") + cote}) || !Commandes(mettreDeCote))
            return echec();
        deCote = true;
    }
    if (!Commandes({source, QStringLiteral("RNTO ") + cible})) {
        // Set aside, or perhaps so when the connection broke on the way: the file takes its name
        // back. A break is no refusal of the rename.
        const bool coupure = m_resultat != CURLE_QUOTE_ERROR;
        if (deCote || coupure)
            Remettre(cible, true);
        if (coupure)
            return false;
        return echec();
    }
    Commandes({QStringLiteral("*DELE ") + cote});
    return true;
}

// The file set aside for `cible` (absolute) takes its name back. A refusal of the server ends
// it: nothing stands aside, or the name holds a file again. Without an answer, with `patienter`,
// a new connection is tried twice more, a few seconds apart, the file being missing meanwhile;
// then it counts among the absent ones.
bool ObjetFtp::Remettre(const QString& cible, bool patienter)
{
    static constexpr unsigned long attentes[] = {1000, 3000}; // milliseconds
    const QStringList commandes{QStringLiteral("RNFR ") + NomDeCote(cible), QStringLiteral("RNTO ") + cible};
    for (size_t essai = 0;; ++essai) {
        if (m_curl && (Commandes(commandes) || m_resultat == CURLE_QUOTE_ERROR)) {
            m_absents.removeAll(cible);
            return true;
        }
        if (!patienter || essai == std::size(attentes))
            break;
        QThread::msleep(attentes[essai]);
    }
    if (!m_absents.contains(cible))
        m_absents << cible;
    return false;
}

bool ObjetFtp::RemettreAbsents()
{
    bool complet = true;
    for (const QString& cible : QStringList(m_absents))
        complet = Remettre(cible, false) && complet;
    return complet;
}

int64_t ObjetFtp::TailleFichier(const QString& dossier, const QString& fichier)
{
    if (!m_curl)
        return 0;
    QString chemin = dossier;
    chemin.replace(QLatin1String("%20"), QLatin1String(" "));
    SetDir(QStringLiteral("./") + chemin);
    if (!nomFichierSimple(fichier))
        return 0;
    // Without a body, libcurl asks the file's size (SIZE) and nothing more.
    Preparer(Absolu(fichier), false);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_off_t taille = -1;
    if (!Executer() || curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &taille) != CURLE_OK)
        return 0;
    return taille > 0 ? static_cast<int64_t>(taille) : 0;
}

QString ObjetFtp::TelechargerFichier(const QString& fichier, int64_t taille, const QString& dossierLocal,
                                     const Progression& progression)
{
    if (!m_curl || !nomFichierSimple(fichier) || taille < 0)
        return QString();
    const QString local = Chemin::Joindre(dossierLocal, fichier);
    // Nothing expected, nothing read nor written: the remote file is only looked up.
    if (taille == 0) {
        Preparer(Absolu(fichier), false);
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        return Executer() ? local : QString();
    }
    // The bytes go to a file beside the local one, which takes its name only once all came: a
    // transfer that breaks off leaves no file, nor an earlier one cut.
    QSaveFile sortie(local);
    if (!sortie.open(QIODevice::WriteOnly))
        return QString();
    Ecriture ecriture{&sortie, taille, 0, &progression};
    Preparer(Absolu(fichier), false);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, ecrire);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &ecriture);
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, 0L);
    if (!Executer() || ecriture.recu != taille || !sortie.commit()) {
        sortie.cancelWriting();
        return QString();
    }
    return local;
}

QList<ObjetFtp::Entree> ObjetFtp::ListerDossier(bool* ok)
{
    if (ok)
        *ok = false;
    QList<Entree> entrees;
    if (!m_curl)
        return entrees;
    QByteArray reponse;
    Preparer(m_courant, true);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, "MLSD");
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, garder);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &reponse);
    if (!Executer())
        return entrees;
    // Each line: "fact=value;fact=value; name", the name after the first blank. Read in place: a
    // folder of a large site lists thousands of lines.
    const auto egal = [](QByteArrayView a, const char* b) { return qstrnicmp(a.data(), a.size(), b, -1) == 0; };
    const QByteArrayView texte(reponse);
    for (qsizetype debut = 0; debut < texte.size();) {
        qsizetype fin = texte.indexOf('\n', debut);
        if (fin < 0)
            fin = texte.size();
        QByteArrayView ligne = texte.sliced(debut, fin - debut);
        debut = fin + 1;
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        const qsizetype blanc = ligne.indexOf(' ');
        if (blanc < 0)
            continue;
        Entree entree;
        entree.nom = QString::fromUtf8(ligne.sliced(blanc + 1));
        QByteArrayView type;
        for (qsizetype fait = 0; fait < blanc;) {
            qsizetype finFait = ligne.first(blanc).indexOf(';', fait);
            if (finFait < 0)
                finFait = blanc;
            const QByteArrayView cleValeur = ligne.sliced(fait, finFait - fait);
            fait = finFait + 1;
            const qsizetype signe = cleValeur.indexOf('=');
            if (signe < 0)
                continue;
            const QByteArrayView cle = cleValeur.first(signe);
            if (egal(cle, "type"))
                type = cleValeur.sliced(signe + 1);
            else if (egal(cle, "size"))
                entree.taille = cleValeur.sliced(signe + 1).toLongLong();
        }
        if (egal(type, "cdir") || egal(type, "pdir") || entree.nom.isEmpty())
            continue;
        entree.dossier = egal(type, "dir");
        entrees << entree;
    }
    if (ok)
        *ok = true;
    return entrees;
}

QStringList ObjetFtp::ListerNoms(bool* ok)
{
    bool liste = false;
    QStringList noms;
    for (const Entree& entree : ListerDossier(&liste))
        noms << entree.nom;
    if (!liste && m_curl) {
        QByteArray reponse;
        Preparer(m_courant, true);
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(m_curl, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, garder);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &reponse);
        liste = Executer();
        // Some servers give each name with the folder asked in front.
        for (QByteArray ligne : reponse.split('\n')) {
            if (ligne.endsWith('\r'))
                ligne.chop(1);
            const QString nom = QString::fromUtf8(ligne).section(QLatin1Char('/'), -1);
            if (liste && !nom.isEmpty() && nom != QLatin1String(".") && nom != QLatin1String(".."))
                noms << nom;
        }
    }
    if (ok)
        *ok = liste;
    return noms;
}

// A command on a path, sent before the request's own folder change, so the path is absolute.
bool ObjetFtp::Commande(const QString& verbe, const QString& nom)
{
    if (!m_curl || !nomSur(nom))
        return false;
    return Commandes({verbe + QLatin1Char(' ') + Absolu(nom)});
}

// Commands sent in order; the first refused ends the request, unless it starts with "*".
bool ObjetFtp::Commandes(const QStringList& lignes)
{
    curl_slist* commandes = nullptr;
    for (const QString& ligne : lignes)
        commandes = curl_slist_append(commandes, ligne.toUtf8().constData());
    Preparer(m_courant, true);
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, commandes);
    const bool ok = Executer();
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(commandes);
    return ok;
}

// Resets the handle for one request on a folder or a file, keeping its open connection.
void ObjetFtp::Preparer(const QString& chemin, bool dossier)
{
    curl_easy_reset(m_curl);
    m_dernierRefus.clear();
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, noterRefus);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &m_dernierRefus);
    curl_easy_setopt(m_curl, CURLOPT_URL, Url(chemin, dossier).toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, username.toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, password.toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
    // A transfer that stalls for half a minute is given up; a slow one goes on.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, ignorer);
    if (service.trimmed() != QLatin1String(ServicePassif))
        curl_easy_setopt(m_curl, CURLOPT_FTPPORT, "-"); // active: the address of the control connection
    if (dossier)
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
}

bool ObjetFtp::Executer()
{
    return Mener() == CURLE_OK;
}

// Runs the prepared request to its end through the multi handle, waiting on its sockets.
// libcurl 7.88 makes ready a passive data connection in one call and opens its socket only in the
// next: a wait between the two watches no socket of it and lasts until its time is up (a second,
// for every file). So each wake runs the state machine twice before waiting again.
int ObjetFtp::Mener()
{
    if (curl_multi_add_handle(m_multi, m_curl) != CURLM_OK)
        return m_resultat = CURLE_FAILED_INIT;
    int enCours = 1;
    CURLMcode etat = CURLM_OK;
    for (;;) {
        etat = curl_multi_perform(m_multi, &enCours);
        if (etat == CURLM_OK && enCours)
            etat = curl_multi_perform(m_multi, &enCours);
        if (etat != CURLM_OK || !enCours)
            break;
        // libcurl shortens the wait to its own next time-out.
        etat = curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        if (etat != CURLM_OK)
            break;
    }
    CURLcode resultat = CURLE_FAILED_INIT;
    int restants = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &restants))
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_curl)
            resultat = message->data.result;
    curl_multi_remove_handle(m_multi, m_curl);
    m_resultat = resultat;
    return resultat;
}

QString ObjetFtp::Absolu(const QString& nom) const
{
    if (nom.startsWith(QLatin1Char('/')))
        return normaliser(nom);
    return normaliser(m_courant + QLatin1Char('/') + nom);
}

// The URL of an absolute path; "%2F" makes libcurl start from the server's root.
QString ObjetFtp::Url(const QString& cheminAbsolu, bool dossier) const
{
    QString hote = remotehost.trimmed();
    if (hote.contains(QLatin1Char(':')) && !hote.startsWith(QLatin1Char('[')))
        hote = QLatin1Char('[') + hote + QLatin1Char(']');
    QString url = QStringLiteral("ftp://%1:%2/").arg(hote).arg(remoteport);
    if (cheminAbsolu.isEmpty())
        return url;
    QStringList parties;
    for (const QString& partie : cheminAbsolu.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parties << QString::fromLatin1(QUrl::toPercentEncoding(partie));
    url += QStringLiteral("%2F") + parties.join(QLatin1Char('/'));
    if (dossier && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}
