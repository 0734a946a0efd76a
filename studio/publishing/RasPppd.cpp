/*
 * Dials, watches and hangs up pppd links by reading system files and running pon and poff.
 * Numeroter starts a peer, then finds its process through ConnexionActive; the id it returns is
 * the handle that StatutConnexion and Deconnecter take. No link is remembered here:
 * EntreeDuProcessus reads the process's command line again at each call, so a handle whose process
 * has ended is noticed. When pon fails or no process shows up, DerniereErreur gets BaseErreurs
 * plus a status, which MessageErreurRas turns back into text.
 */
#include "studio/publishing/RasPppd.h"

#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

namespace {

// A file that cannot be opened gives an empty text, like an empty file, so callers simply find no
// line or number in it.
QString lireTexte(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(fichier.readAll());
}

// Takes off one surrounding pair of quotes; the size test keeps a lone quote from counting as both
// ends.
QString sansGuillemets(QString mot)
{
    mot = mot.trimmed();
    if (mot.size() >= 2 && mot.startsWith(QLatin1Char('"')) && mot.endsWith(QLatin1Char('"')))
        mot = mot.mid(1, mot.size() - 2);
    return mot;
}

// A value written in a pppd options file: quoted, its quotes and backslashes escaped.
QString valeurOption(const QString& valeur)
{
    QString texte = valeur;
    // Backslashes go first: done after the quotes, this would double the ones added before them.
    // The value a"b\c becomes "a\"b\\c".
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texte.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // A line break would end the option's line, and the rest of the value would be read as another
    // option.
    texte.remove(QLatin1Char('\n'));
    texte.remove(QLatin1Char('\r'));
    return QLatin1Char('"') + texte + QLatin1Char('"');
}

// The form in which entry names are compared: outer spaces and case do not count.
QString cle(const QString& entree)
{
    return entree.trimmed().toLower();
}

} // namespace

QStringList RasPppd::Entrees()
{
    QDir peers(m_dossiers.ppp + QStringLiteral("/peers"));
    if (!peers.exists()) {
        // No peers folder means no entries, not a failure, so an earlier error is cleared.
        DerniereErreur = 0;
        return {};
    }
    QStringList entrees;
    for (const QString& nom : peers.entryList(QDir::Files | QDir::Readable, QDir::Name)) {
        // Hidden files and editors' backup copies ("name~") are not peers.
        if (!nom.startsWith(QLatin1Char('.')) && !nom.endsWith(QLatin1Char('~')))
            entrees << nom;
    }
    return entrees;
}

std::optional<ModRas::ParametresEntree> RasPppd::LireParametresEntree(const QString& entree)
{
    const QString nom = entree.trimmed();
    // A slash would lead the path below out of the peers folder.
    if (nom.isEmpty() || nom.contains(QLatin1Char('/')))
        return std::nullopt;
    QFile peer(m_dossiers.ppp + QStringLiteral("/peers/") + nom);
    if (!peer.open(QIODevice::ReadOnly))
        return std::nullopt;
    ParametresEntree parametres;
    // The lazy group leaves trailing spaces out, and the last "user" line of the file wins.
    static const QRegularExpression ligneUser(QStringLiteral("^\\s*user\\s+(.+?)\\s*$"));
    for (const QString& ligne : QString::fromLocal8Bit(peer.readAll()).split(QLatin1Char('\n'))) {
        const auto trouve = ligneUser.match(ligne);
        if (trouve.hasMatch())
            parametres.utilisateur = sansGuillemets(trouve.captured(1));
    }
    // The secret saved for that user, when this user may read the secrets files.
    if (!parametres.utilisateur.isEmpty()) {
        // A quoted text is one word even with spaces in it: "jean d" * "abc" gives jean d, * and
        // abc.
        static const QRegularExpression mots(QStringLiteral("(\"[^\"]*\"|\\S+)"));
        for (const char* fichier : {"/pap-secrets", "/chap-secrets"}) {
            for (const QString& ligne : lireTexte(m_dossiers.ppp + QLatin1String(fichier)).split(QLatin1Char('\n'))) {
                if (ligne.trimmed().startsWith(QLatin1Char('#')))
                    continue;
                QStringList champs;
                for (auto it = mots.globalMatch(ligne); it.hasNext();)
                    champs << sansGuillemets(it.next().captured(1));
                // The fields are user, server and secret. The first non-empty secret found is
                // kept, so pap-secrets goes before chap-secrets.
                if (champs.size() >= 3 && champs.at(0) == parametres.utilisateur && parametres.motDePasse.isEmpty())
                    parametres.motDePasse = champs.at(2);
            }
        }
    }
    return parametres;
}

ModRas::Handle RasPppd::ConnexionActive(const QString& entree)
{
    const QString recherche = cle(entree);
    // An empty name must stop here: EntreeDuProcessus answers with an empty text for processes
    // that dial no peer, and the first of them would match.
    if (recherche.isEmpty())
        return 0;
    const QDir proc(m_dossiers.proc);
    for (const QString& dossier : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool nombre = false;
        const Handle pid = dossier.toLongLong(&nombre);
        // Only the folders of /proc named by a number are processes.
        if (nombre && cle(EntreeDuProcessus(pid)) == recherche)
            return pid;
    }
    return 0;
}

// The peer that a pppd process dials ("pppd call <peer>"), empty for any other process.
QString RasPppd::EntreeDuProcessus(Handle pid) const
{
    QFile fichier(QStringLiteral("%1/%2/cmdline").arg(m_dossiers.proc).arg(pid));
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    // The arguments are separated by NUL bytes: "pppd", "call" and "orange" come out as three
    // items, with an empty one after the last NUL.
    const QList<QByteArray> arguments = fichier.readAll().split('\0');
    if (arguments.isEmpty() || !QFileInfo(QString::fromLocal8Bit(arguments.first())).fileName().startsWith(QLatin1String("pppd")))
        return QString();
    // Starts after the program's name and stops one short of the end, so that "call" has an item
    // after it.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "call")
            return QString::fromLocal8Bit(arguments.at(i + 1));
    }
    return QString();
}

ModRas::Handle RasPppd::Numeroter(const QString& entree, const QString& utilisateur, const QString& motDePasse)
{
    const QString nom = entree.trimmed();
    // A leading dash would make pon take the name for an option, and a slash would point outside
    // the peers folder.
    if (nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom.startsWith(QLatin1Char('-')))
        return 0;
    // The account goes to pppd in an options file private to the user, never on a command line
    // that any user may read; pppd has read it once pon has returned.
    QTemporaryFile options(ProgramFolder::TempPath() + QStringLiteral("/ppp-XXXXXX"));
    // The file is deleted when `options` goes out of scope, so it must live until pon has
    // finished.
    if (!options.open())
        return 0;
    QString texte;
    if (!utilisateur.isEmpty())
        texte += QStringLiteral("user %1\n").arg(valeurOption(utilisateur));
    if (!motDePasse.isEmpty())
        texte += QStringLiteral("password %1\n").arg(valeurOption(motDePasse));
    options.write(texte.toLocal8Bit());
    // pppd opens the file by its name, so the text has to leave the buffer before pon starts.
    options.flush();

    QProcess pon;
    pon.start(QStringLiteral("pon"), {nom, QStringLiteral("file"), options.fileName()});
    // After 30 seconds pon is killed and the failure is told as status 1, the general one.
    if (!pon.waitForFinished(30000)) {
        pon.kill();
        pon.waitForFinished(1000);
        DerniereErreur = BaseErreurs + 1;
        return 0;
    }
    // A pon that crashed has no exit code of its own and counts as status 1; an exit code of 8
    // gives 608.
    if (pon.exitStatus() != QProcess::NormalExit || pon.exitCode() != 0) {
        DerniereErreur = BaseErreurs + (pon.exitStatus() == QProcess::NormalExit ? pon.exitCode() : 1);
        return 0;
    }
    // The process may show up a little after pon returns: 20 looks, 100 ms apart, wait about two
    // seconds.
    for (int essai = 0; essai < 20; ++essai) {
        if (const Handle pid = ConnexionActive(nom))
            return pid;
        QThread::msleep(100);
    }
    DerniereErreur = BaseErreurs + 1;
    return 0;
}

ModRas::Statut RasPppd::StatutConnexion(Handle handle)
{
    Statut statut;
    // The process is checked again because it may have ended since the handle was given; the
    // status is then marked as not read.
    if (handle <= 0 || EntreeDuProcessus(handle).isEmpty()) {
        statut.lu = false;
        return statut;
    }
    statut.etat = InterfaceActive(handle) ? EtatConnecte : 2; // 2: talking to the modem
    return statut;
}

// The ppp interface of the process is up: pppd writes its id into /run/pppN.pid.
bool RasPppd::InterfaceActive(Handle pid) const
{
    const QDir run(m_dossiers.run);
    for (const QString& nom : run.entryList({QStringLiteral("ppp*.pid")}, QDir::Files)) {
        if (lireTexte(run.filePath(nom)).trimmed().toLongLong() != pid)
            continue;
        // Dropping the four characters of ".pid" leaves the interface: "ppp0.pid" gives "ppp0".
        const QString interface = nom.chopped(4);
        bool ok = false;
        // The kernel writes the flags in hexadecimal, and bit 0x1 means the interface is up:
        // 0x1091 has it, 0x1090 does not.
        const int drapeaux = lireTexte(QStringLiteral("%1/%2/flags").arg(m_dossiers.net, interface)).trimmed().toInt(&ok, 16);
        if (ok && (drapeaux & 0x1))
            return true;
    }
    return false;
}

// poff wants the peer's name, so it is read back from the process; a process that is gone or dials
// no peer counts as already hung up.
bool RasPppd::Deconnecter(Handle handle)
{
    const QString entree = EntreeDuProcessus(handle);
    if (entree.isEmpty())
        return true;
    QProcess poff;
    poff.start(QStringLiteral("poff"), {entree});
    if (!poff.waitForFinished(30000)) {
        poff.kill();
        poff.waitForFinished(1000);
        return false;
    }
    return poff.exitStatus() == QProcess::NormalExit && poff.exitCode() == 0;
}

// pppd's exit statuses.
QString RasPppd::MessageErreurRas(int32_t code)
{
    static const char* const textes[] = {
        nullptr,
        "Erreur fatale de pppd",
        "Options de connexion incorrectes",
        "pppd doit être lancé par l'administrateur",
        "Le noyau ne gère pas PPP",
        "Connexion interrompue",
        "Le port série est déjà utilisé",
        "Impossible d'ouvrir le port série",
        "Le script de connexion a échoué",
        "La commande de connexion a échoué",
        "La négociation PPP a échoué",
        "Le serveur ne s'est pas authentifié",
        "Connexion coupée pour inactivité",
        "Durée de connexion atteinte",
        "Rappel demandé",
        "Le serveur ne répond plus",
        "Le modem a raccroché",
        "Boucle détectée sur la ligne",
        "Le script d'initialisation a échoué",
        "Authentification refusée",
    };
    // Code 619 gives 19, the refused authentication. Index 0 is never read, and codes outside the
    // table go to the base class.
    const int32_t statut = code - BaseErreurs;
    if (statut > 0 && statut < static_cast<int32_t>(std::size(textes)))
        return QString::fromUtf8(textes[statut]);
    return ModRas::MessageErreurRas(code);
}
