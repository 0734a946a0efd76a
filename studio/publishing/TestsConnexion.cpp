/*
 * Checks, before any transfer, that the connection settings of a site work, by using them:
 * dialling the modem entry, logging on to the FTP server, and running a script there that tries
 * the MySQL database. ConfigurerFtp fills the FTP client for both server tests, which connect only
 * when it accepts the port. TestFtp dials first when the modem is chosen, whereas TestMySQL dials
 * nothing and needs the network to be up. A dial is followed by Sonde, which polls ModRas from a
 * local event loop and sends its texts to the current SuiviNumerotation, if one is installed.
 */
#include "studio/publishing/TestsConnexion.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/publishing/AdresseSite.h"
#include "studio/publishing/EchecTestMySQL.h"
#include "studio/publishing/ModRas.h"
#include "studio/publishing/Mod_MySQL.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/publishing/SuiviNumerotation.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <optional>

namespace {

const QString kTitreAucun;

// The codes are the states ModRas reports in Statut::etat. Some share a text (0 and 19, 16 and
// 17), and one missing from the list, such as 22, gives "Inconnu" without ending the dial.
QString texteEtat(int32_t etat)
{
    switch (etat) {
    case 0:
    case 19: return QStringLiteral("Tentative d'ouverture du port");
    case 1: return QStringLiteral("Port ouvert");
    case 2: return QStringLiteral("Connection au modem");
    case 3: return QStringLiteral("Modem connecté");
    case 4: return QStringLiteral("Périphériques connectés");
    case 5: return QStringLiteral("Authentification...");
    case 6: return QStringLiteral("Authentification");
    case 7: return QStringLiteral("Retrying Authentication...");
    case 8: return QStringLiteral("Authentication Callback");
    case 9: return QStringLiteral("Mauvais mot de passe");
    case 10: return QStringLiteral("En cours d'authentification");
    case 11: return QStringLiteral("Vitesse d'authentification");
    case 12: return QStringLiteral("Reconnaissance d'authentification");
    case 13: return QStringLiteral("ReAuthentification");
    case 14: return QStringLiteral("Authentifié");
    case 15: return QStringLiteral("Préparation d'appel");
    case 16:
    case 17: return QStringLiteral("Attente de réponse");
    case 18: return QStringLiteral("Fin de configuration réseau");
    case 20: return QStringLiteral("Appel terminé");
    case 21: return QStringLiteral("Enregistrement sur le réseau");
    case 4096: return QStringLiteral("Interactive");
    case 4097: return QStringLiteral("Essai authentification");
    case 4098: return QStringLiteral("Appel annulé");
    case 4099: return QStringLiteral("Mot de passe expiré");
    case ModRas::EtatConnecte: return QStringLiteral("Connecté");
    default: return QStringLiteral("Inconnu");
    }
}

void suivre(const QString& texte, bool enErreur)
{
    if (SuiviNumerotation* suivi = SuiviNumerotation::Courant())
        suivi->Afficher(texte, enErreur);
}

// Follows a dial, one status read a tick, until it is connected or has failed.
class Sonde
{
public:
    // Only a reference to the ModRas is held, so it must outlive the probe; the handle must be one
    // that Numeroter gave, not 0.
    Sonde(ModRas& ras, ModRas::Handle handle) : m_ras(ras), m_handle(handle) {}

    // True once the dial is established.
    bool Attendre()
    {
        // The local loop blocks the caller but keeps events running, so other handlers may run
        // during the wait. It is declared before the timers, which are therefore destroyed first
        // and cannot fire into a dead loop.
        QEventLoop boucle;
        QTimer minuterie;
        minuterie.setInterval(TestsConnexion::IntervalleSondage);
        QObject::connect(&minuterie, &QTimer::timeout, &boucle, [&] {
            // The test is on whether Tic gave a result, not on its value: an optional holding
            // false ends the loop with 0, one holding true ends it with 1, and an empty one waits
            // for the next tick.
            if (const auto fin = Tic())
                boucle.exit(*fin ? 1 : 0);
        });
        // Started once and not restarted by the ticks, so it bounds the whole dial, however often
        // the state changes.
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &boucle, [&] {
            // A dial that neither connects nor fails in time is given up.
            m_ras.Raccrocher(m_handle);
            boucle.exit(0);
        });
        minuterie.start();
        limite.start(TestsConnexion::DelaiNumerotation);
        return boucle.exec() == 1;
    }

private:
    // Empty while the dial goes on; else whether it succeeded.
    std::optional<bool> Tic()
    {
        const ModRas::Statut statut = m_ras.StatutConnexion(m_handle);
        // A status that cannot be read is the end of the dial, whether the line dropped by itself
        // or was hung up by an earlier tick.
        if (!statut.lu) {
            m_ras.DerniereErreur = statut.erreur;
            suivre(QStringLiteral("Erreur de connexion"), true);
            m_ras.Raccrocher(m_handle);
            return false;
        }
        // EnCours is a code for a dial still under way, so like 0 it goes on to the state below.
        if (statut.erreur != 0 && statut.erreur != ModRas::EnCours) {
            // The next tick finds the dial gone and reports the failure.
            m_ras.DerniereErreur = statut.erreur;
            suivre(m_ras.MessageErreurRas(statut.erreur), true);
            m_ras.Raccrocher(m_handle);
            return std::nullopt;
        }
        // Shows no text, so the last one stays on the status line; the wait then ends by a failed
        // read, a later connection or the time limit.
        if (statut.etat == ModRas::EtatDeconnecte)
            return std::nullopt;
        suivre(texteEtat(statut.etat), false);
        if (statut.etat == ModRas::EtatConnecte)
            return true;
        return std::nullopt;
    }

    ModRas& m_ras;
    ModRas::Handle m_handle;
};

} // namespace

bool TestsConnexion::ModemChoisi()
{
    // A stored value that does not convert to a Boolean counts as no modem chosen. With no setting
    // stored, the default "0" gives false.
    try {
        return Basic::CBool(Settings::GetSetting(QStringLiteral("provider"), QStringLiteral("type"), QStringLiteral("0")));
    } catch (const Erreur&) {
        return false;
    }
}

// Fills the client without connecting it. An empty port means 21 and " 2121 " gives 2121, while
// "abc" returns false, with the other fields already set; callers must then not connect.
bool TestsConnexion::ConfigurerFtp(ObjetFtp& ftp, const ParametresConnexion& parametres, bool passif)
{
    ftp.username = parametres.login;
    ftp.password = parametres.motDePasse;
    ftp.protocol = 1;
    ftp.service = QString::fromLatin1(passif ? ObjetFtp::ServicePassif : ObjetFtp::ServiceActif);
    ftp.remotehost = AdresseSite::HoteFtp(parametres.adresseFtp);
    ftp.TypeTransfert = parametres.ascii ? ObjetFtp::TypeAscii : ObjetFtp::TypeBinaire;
    const QString port = parametres.portFtp.trimmed();
    if (port.isEmpty()) {
        ftp.remoteport = 21;
        return true;
    }
    bool ok = false;
    ftp.remoteport = port.toInt(&ok);
    return ok;
}

// The answer is settled by the connection: once it is made the result is true, and what follows
// does not change it.
bool TestsConnexion::TestFtp(const ParametresConnexion& parametres)
{
    if (ModemChoisi()
        && !ConnexionModem(parametres.entreeModem, parametres.loginModem, parametres.motDePasseModem))
        return false;

    ObjetFtp ftp;
    if (!ConfigurerFtp(ftp, parametres, parametres.passifCoche) || ftp.Connecter() == ObjetFtp::ErreurConnexion)
        return false;
    // Done before the sending below, so that the trial file goes into the folder typed by the
    // user.
    if (!parametres.repertoireSaisi.isEmpty())
        ftp.SetDir(parametres.repertoireSaisi);
    // A small round trip with a file of the program, sent then deleted; it is skipped when the
    // file is not installed.
    const QString fonts = ProgramFolder::Fichier(QStringLiteral("\\cfg\\Fonts.sps"));
    if (QFileInfo(fonts).isFile()) {
        ftp.EnvoyerFichier(fonts, QStringLiteral("Fonts.sps"));
        ftp.SupprimerFichier(QStringLiteral("Fonts.sps"));
    }
    ftp.Deconnecter();
    return true;
}

// Returns false without a message when the server or database name is empty. `site` is read as
// typed and receives the formatted address only once the scripts have been sent, so an earlier
// failure leaves it unchanged.
bool TestsConnexion::TestMySQL(const ParametresConnexion& parametres, QString& site)
{
    if (parametres.mysqlServeur.isEmpty() || parametres.mysqlBase.isEmpty())
        return false;
    const QString adresse = AdresseSite::Formater(site);
    if (adresse.isEmpty()) {
        MsgBox(QStringLiteral("Veuillez définir l'adresse de votre site Internet\n-> Site -> Adresse du site"),
               vbInformation, kTitreAucun);
        return false;
    }

    ObjetFtp ftp;
    if (!ConfigurerFtp(ftp, parametres, parametres.passifCoche) || ftp.Connecter() == ObjetFtp::ErreurConnexion) {
        MsgBox(QStringLiteral("Problème de connexion ftp, veuillez bien renseigner votre compte ftp"), vbInformation,
               kTitreAucun);
        return false;
    }
    if (!parametres.repertoireSaisi.isEmpty() && !ftp.SetDir(parametres.repertoireSaisi)) {
        MsgBox(QStringLiteral("Votre connexion ftp fonctionne bien, mais le répertoire «\u00a0%1\u00a0» n'existe pas sur le "
                              "serveur FTP\nVérifiez le répertoire dans l'onglet Transfert")
                   .arg(parametres.repertoireSaisi),
               vbInformation, kTitreAucun);
    }
    // Noted before the scripts are sent, so that the deletions at the end do not depend on the
    // folder in which the sending leaves the client.
    const QString dossierSite = ftp.RepertoireCourant();
    // One Envoi serves the whole test: the sending, the request's parameters and the names deleted
    // afterwards must all come from the same one.
    Mod_MySQL::Envoi envoi;
    try {
        envoi = Mod_MySQL::Envoi::Nouveau();
    } catch (const Erreur&) {
        ftp.Deconnecter();
        return false;
    }
    Mod_MySQL::EnvoieFichiersMySQL(ftp, parametres.mysqlServeur, parametres.mysqlBase, parametres.mysqlLogin,
                                   parametres.mysqlMotDePasse, envoi);
    site = adresse;
    // The path is appended with no separator, so the formatted address has to end with "/".
    const QString reponse = Mod_MySQL::LireURL(adresse + QStringLiteral("mysql/test_connexion.php?") + envoi.Requete());
    // Blanks and line ends around the token are tolerated; any other reply, an error page or an
    // empty one included, is a failure.
    const bool reussi = reponse.trimmed() == QLatin1String(JetonSucces);
    if (!reussi)
        MsgBox(EchecTestMySQL::Message(reponse, {parametres.mysqlServeur, parametres.mysqlBase, parametres.mysqlLogin,
                                                 parametres.mysqlMotDePasse}),
               vbExclamation, kTitreAucun);

    // The file holding the database password leaves the server whatever the answer, and with
    // the token gone the scripts left there answer nothing.
    const QString dossier = dossierSite + QLatin1Char('/') + QLatin1String(Mod_MySQL::DossierDistant);
    for (const char* base : {"config", "jeton"})
        ftp.SupprimerFichier(dossier + QLatin1Char('/') + envoi.Nom(QLatin1String(base)));
    ftp.Deconnecter();
    return reussi;
}

// Redials even when the entry is already connected, so that the login and password given are the
// ones tried. Handle 0 stands for no connection throughout.
bool TestsConnexion::ConnexionModem(const QString& entree, const QString& login, const QString& motDePasse,
                                    const QString& texteEchecNumerotation, const QString& titreEchecNumerotation,
                                    const QString& texteEchecConnexion)
{
    ModRas& ras = ModRas::Actif();
    if (ModRas::Handle active = ras.ConnexionActive(entree))
        ras.Raccrocher(active);
    ModRas::Handle handle = ras.Numeroter(entree, login, motDePasse);
    if (handle == 0) {
        MsgBox(texteEchecNumerotation, vbCritical, titreEchecNumerotation);
        return false;
    }
    Sonde(ras, handle).Attendre();
    // Attendre's result is not used: success is judged by asking again whether the entry is
    // connected once the wait is over.
    if (ras.ConnexionActive(entree) != 0) {
        if (SuiviNumerotation* suivi = SuiviNumerotation::Courant())
            suivi->Normal();
        return true;
    }
    MsgBox(texteEchecConnexion, vbCritical, QStringLiteral("Erreur"));
    if (SuiviNumerotation* suivi = SuiviNumerotation::Courant())
        suivi->Masquer();
    return false;
}
