/*
 * Runs the model update in two passes over the same remote tree. Executer gets the FTP host from
 * the web script, connects, and lets Compter total what is missing before Telecharger fetches it.
 * Both passes go through Parcourir and differ only in the action they hand it, so a change to the
 * walk affects the count and the download alike. The totals of the first pass set the scale of the
 * progress shown during the second. Suivi receives the texts and bars and is asked throughout
 * whether to stop, while m_echec and m_recu carry the outcome and the bytes received from one file
 * to the next.
 */
#include "studio/commandes/MiseAJourModelesGraphiques.h"

#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/project/ParametresStudio.h"
#include "studio/publishing/Mod_MySQL.h"
#include "studio/publishing/TestsConnexion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {

const QString kSection = QStringLiteral("ModelesGraphiques");
const QString kDossier = QStringLiteral("ModSiteGraphics");

// Decides only what is counted and announced as a model: Parcourir hands over missing files of any
// extension. The test ignores case, so "Vert.OVG" counts.
bool estModele(const QString& nom)
{
    return nom.right(3).toLower() == QLatin1String("ovg");
}

// The remote root is the empty path, which must add no leading slash: "" and "a.ovg" give "a.ovg",
// "Nature" and "a.ovg" give "Nature/a.ovg".
QString joindre(const QString& relatif, const QString& nom)
{
    return relatif.isEmpty() ? nom : relatif + QLatin1Char('/') + nom;
}

// The sizes and counts come from the server's listing: a sum of them stops at the largest value
// rather than wrap round, so that a broken or hostile listing cannot make it negative.
int64_t plusBorne(int64_t somme, int64_t octets)
{
    // The room left is compared instead of the sum, because the addition itself could overflow.
    // With somme 10 below the limit and octets 25, 25 > 10 returns the limit. This needs a somme
    // that is not negative: the totals start at 0 and utilisable drops negative sizes.
    constexpr int64_t plafond = std::numeric_limits<int64_t>::max();
    return octets > plafond - somme ? plafond : somme + octets;
}

void unDePlus(int& compte)
{
    if (compte < std::numeric_limits<int>::max())
        ++compte;
}

// An entry the walks take: a plain name and, for a file, a size the listing can hold (none is
// below 0).
bool utilisable(const ObjetFtp::Entree& entree)
{
    return MiseAJourModelesGraphiques::NomSur(entree.nom) && (entree.dossier || entree.taille >= 0);
}

} // namespace

MiseAJourModelesGraphiques::MiseAJourModelesGraphiques(Suivi& suivi) : m_suivi(suivi) {}

QString MiseAJourModelesGraphiques::AdresseScript()
{
    // An empty address has to stay empty here; with the scheme and path added, Executer could no
    // longer tell that no site is set.
    const QString hote = ParametresStudio::AdresseSiteWeb();
    if (hote.isEmpty())
        return QString();
    return QStringLiteral("http://") + hote + QStringLiteral("/ov_update.php");
}

QString MiseAJourModelesGraphiques::UtilisateurFtp()
{
    return Settings::GetSetting(kSection, QStringLiteral("utilisateur"), QStringLiteral("user_ov"));
}

void MiseAJourModelesGraphiques::SetUtilisateurFtp(const QString& utilisateur)
{
    Settings::SaveSetting(kSection, QStringLiteral("utilisateur"), utilisateur);
}

QString MiseAJourModelesGraphiques::MotDePasseFtp()
{
    // The account's built-in password is the setting's first value, as shipped (in clear).
    return Secrets::Dechiffrer(Settings::GetSetting(kSection, QStringLiteral("motdepasse"), QStringLiteral("*kiwa_pe7*")));
}

void MiseAJourModelesGraphiques::SetMotDePasseFtp(const QString& clair)
{
    Settings::SaveSetting(kSection, QStringLiteral("motdepasse"), Secrets::Chiffrer(clair));
}

// Falls back to 21 when the stored text is not a number from 1 to 65535: "abc", "0" and "70000"
// all give 21, while " 2121 " is trimmed and gives 2121. SetPortFtp stores its argument unchecked,
// so the range is enforced on reading.
int MiseAJourModelesGraphiques::PortFtp()
{
    bool ok = false;
    const int port = Settings::GetSetting(kSection, QStringLiteral("port"), QStringLiteral("21")).trimmed().toInt(&ok);
    return ok && port > 0 && port < 65536 ? port : 21;
}

void MiseAJourModelesGraphiques::SetPortFtp(int port)
{
    Settings::SaveSetting(kSection, QStringLiteral("port"), QString::number(port));
}

QString MiseAJourModelesGraphiques::DossierUtilisateur()
{
    return Chemin::Joindre(ProgramFolder::UserDataPath(), kDossier);
}

QString MiseAJourModelesGraphiques::DossierProgramme()
{
    return Chemin::Joindre(ProgramFolder::Path(), kDossier);
}

bool MiseAJourModelesGraphiques::HoteValide(const QString& hote)
{
    static const QRegularExpression nom(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return !hote.isEmpty() && hote.size() <= 253 && nom.match(hote).hasMatch();
}

bool MiseAJourModelesGraphiques::NomSur(const QString& nom)
{
    // The name is later joined to a local path and sent to the server, so "." and "..",
    // separators, null characters and line breaks are refused. "a/b.ovg" would otherwise land in
    // another folder than the one being walked.
    return !nom.isEmpty() && nom != QLatin1String(".") && nom != QLatin1String("..") && !Chemin::ContientSeparateur(nom)
        && !nom.contains(QChar(0)) && !nom.contains(QLatin1Char('\n')) && !nom.contains(QLatin1Char('\r'));
}

MiseAJourModelesGraphiques::Issue MiseAJourModelesGraphiques::Executer()
{
    // Everything a run accumulates is cleared first, so that the same object can be executed again
    // without adding to the previous totals.
    ModelesManquants = 0;
    ModelesTelecharges = 0;
    OctetsManquants = 0;
    m_echec = false;
    m_recu = 0;

    if (ParametresStudio::ConnexionModem()
        && !TestsConnexion::ConnexionModem(ParametresStudio::Fournisseur(), ParametresStudio::IdentifiantFournisseur(),
                                           ParametresStudio::MotDePasseFournisseur(),
                                           QStringLiteral("Impossible de se connecter ! Téléchargement impossible"),
                                           QStringLiteral("Erreur de connexion"), QStringLiteral("La connexion a échoué !")))
        return Issue::NumerotationEchouee;
    if (Arrete())
        return Issue::Arretee;

    const QString injoignable = QStringLiteral("Impossible de se connecter au serveur Web d'Orvane Studio");
    const QString script = AdresseScript();
    // An empty script address gives an empty host, which HoteValide refuses below, so both cases
    // end as ServeurInjoignable.
    const QString hote = script.isEmpty() ? QString() : Mod_MySQL::LireURL(script).trimmed();
    // Asked before the host is judged: a window closed during the request must end as Arretee, not
    // as an unreachable server.
    if (Arrete())
        return Issue::Arretee;
    if (!HoteValide(hote)) {
        m_suivi.Etat(injoignable);
        return Issue::ServeurInjoignable;
    }

    ObjetFtp ftp;
    ftp.remotehost = hote;
    ftp.username = UtilisateurFtp();
    ftp.password = MotDePasseFtp();
    ftp.remoteport = PortFtp();
    ftp.service = QString::fromLatin1(ObjetFtp::ServiceActif);
    m_suivi.Etat(QStringLiteral("Connexion en cours..."));
    QCoreApplication::processEvents();
    if (ftp.Connecter() == ObjetFtp::ErreurConnexion) {
        m_suivi.Etat(injoignable);
        return Issue::ServeurInjoignable;
    }

    m_suivi.Etat(QStringLiteral("Connexion établie, recherche de nouveaux modèles..."));
    QCoreApplication::processEvents();
    // Kept because the count moves through the remote folders; the download must start from this
    // same folder for its relative paths to match.
    const QString depart = ftp.RepertoireCourant();
    Compter(ftp);
    // A stopped count leaves partial totals, so the stop is tested before OctetsManquants is read.
    if (Arrete())
        return Issue::Arretee;
    // The decision rests on bytes, not on the number of models: missing files that are not models
    // are enough to start a download.
    if (OctetsManquants <= 0) {
        m_suivi.Etat(QStringLiteral("Aucune mise à jour disponible actuellement"));
        return Issue::AucuneMiseAJour;
    }

    m_suivi.Etat(QStringLiteral("Mise à jour disponible,") + QString::number(ModelesManquants)
                 + (ModelesManquants > 1 ? QStringLiteral(" modèles à télécharger...")
                                         : QStringLiteral(" modèle à télécharger...")));
    m_suivi.Barres(true, OctetsManquants);
    m_suivi.Progression(0, 0, 0);
    ftp.SetDir(depart);
    // Parcourir creates subfolders only, so the root of the user's models is made here for files
    // that lie directly in it.
    QDir().mkpath(DossierUtilisateur());
    Telecharger(ftp);
    ftp.Deconnecter();
    // Tested before m_echec, so that a run the user stopped is reported as Arretee even if a file
    // failed on the way.
    if (Arrete())
        return Issue::Arretee;
    m_suivi.Barres(false, 0);
    m_suivi.FichierCourant(QString());
    if (m_echec) {
        m_suivi.Etat(QStringLiteral("Téléchargement incomplet : des fichiers n'ont pas pu être reçus"));
        return Issue::Incomplet;
    }
    m_suivi.Etat(QStringLiteral("Téléchargement terminé avec succès"));
    return Issue::Termine;
}

// The run holds the calling thread, so pending events are processed first; without that, the click
// that closes the window could not reach Suivi.
bool MiseAJourModelesGraphiques::Arrete()
{
    QCoreApplication::processEvents();
    return m_suivi.Arrete();
}

bool MiseAJourModelesGraphiques::Manquant(const QString& relatif) const
{
    // Only the relative path is compared, not size or date: "Nature/vert.ovg" present in either
    // folder is left alone even if the server's copy differs.
    return !QFileInfo::exists(Chemin::Joindre(DossierUtilisateur(), relatif))
        && !QFileInfo::exists(Chemin::Joindre(DossierProgramme(), relatif));
}

// Walks the remote tree from the current folder: makes the user's folders that the server has and
// hands each file that neither local folder holds to `manquant`, with its folder's relative path.
void MiseAJourModelesGraphiques::Parcourir(ObjetFtp& ftp, const QString& relatif, const ActionFichier& manquant)
{
    QStringList dossiers;
    for (const ObjetFtp::Entree& entree : ftp.ListerDossier()) {
        if (!utilisable(entree))
            continue;
        const QString chemin = joindre(relatif, entree.nom);
        if (entree.dossier) {
            QDir().mkpath(Chemin::Joindre(DossierUtilisateur(), chemin));
            // Subfolders are queued until the listing is finished, so the files of a folder are
            // handled while it is still the current remote folder.
            dossiers << entree.nom;
        } else if (Manquant(chemin)) {
            manquant(entree, relatif);
        } else {
            // Nothing was done for a file already present, so the event processing below is
            // skipped for it.
            continue;
        }
        if (Arrete())
            return;
    }
    for (const QString& dossier : dossiers) {
        // When the folder cannot be entered the current folder is taken as unchanged, so the ".."
        // below must be skipped too or the walk would climb one level too high.
        if (!ftp.SetDir(dossier))
            continue;
        Parcourir(ftp, joindre(relatif, dossier), manquant);
        ftp.SetDir(QStringLiteral(".."));
        if (m_suivi.Arrete())
            return;
    }
}

// Adds up the files missing under the current remote folder.
void MiseAJourModelesGraphiques::Compter(ObjetFtp& ftp)
{
    Parcourir(ftp, QString(), [this](const ObjetFtp::Entree& entree, const QString&) {
        OctetsManquants = plusBorne(OctetsManquants, entree.taille);
        if (estModele(entree.nom))
            unDePlus(ModelesManquants);
    });
}

// Fetches the files missing under the current remote folder into the user's folder.
void MiseAJourModelesGraphiques::Telecharger(ObjetFtp& ftp)
{
    // Parcourir lists the server again and tests each file again, so this pass relies on the count
    // for its totals only, not for its list of files.
    Parcourir(ftp, QString(), [this, &ftp](const ObjetFtp::Entree& entree, const QString& relatif) {
        m_suivi.FichierCourant(entree.nom);
        const QString dossierLocal = Chemin::Joindre(DossierUtilisateur(), relatif);
        const int64_t avant = m_recu;
        const QString recu = ftp.TelechargerFichier(
            entree.nom, entree.taille, dossierLocal, [&](int64_t octets, int64_t taille) {
                // The total is what earlier files brought plus this one's bytes: avant 3000 and
                // octets 500 show 3500. It is capped at OctetsManquants, the bar's maximum, since
                // a file may deliver more than the listing announced.
                m_suivi.Progression(octets, taille, std::min(plusBorne(avant, octets), OctetsManquants));
            });
        if (recu.isEmpty()) {
            // One failure does not end the walk: the remaining files are still tried and Executer
            // reports Incomplet at the end. m_recu stays as it was, so the next file counts from
            // the same point.
            m_echec = true;
            return;
        }
        m_recu = std::min(plusBorne(avant, entree.taille), OctetsManquants);
        if (estModele(entree.nom)) {
            unDePlus(ModelesTelecharges);
            m_suivi.Etat(QStringLiteral("Téléchargement en cours...(") + QString::number(ModelesTelecharges)
                         + QStringLiteral(" / ") + QString::number(ModelesManquants) + QLatin1Char(')'));
        }
    });
}
