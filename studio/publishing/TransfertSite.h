#pragma once

#include "studio/publishing/EmpreintesSiteEnvoye.h"
#include "studio/publishing/EnvoisDestination.h"
#include "studio/publishing/ProgressionTransfert.h"
#include "studio/publishing/RegistreEnvoisFichiers.h"
#include "studio/publishing/ResultatMiseEnPlace.h"

#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AffichageTransfert;
class Connexion;
class HoteTransfert;
class ObjetFtp;
struct InfoProjet;

// The transfer of the generation folder to the site's remote folder by FTP. The folder is an
// outbox: each file goes under a temporary name, renamed over its own once complete, and is
// deleted locally only then, so a transfer that stops leaves exactly the unsent files for the
// next one and no cut file online. The temporary names carry a mark of 128 random bits drawn for
// each transfer. Where the account reaches the folder above the site's public one, files wait
// under them in its guarded sub-folder (DossierHorsSite::Abri), and the project's backup stays
// there (EnvoyerSauvegarde). Elsewhere the temporary name keeps the file's extension, so that the
// web server treats it as the file itself, and the temporary names that a stopped transfer left
// are deleted from each remote folder the next one enters. A dynamic site's database
// is set up first. The records' files of a dynamic site, in its folder "fichiers", never go over
// a file the studio did not send to that site: they never take a name of the form the site gives
// visitors' uploads, and one whose name an older upload holds takes a free name, which the
// records are sent with (RegistreEnvoisFichiers). A file whose bytes are those last sent to the
// same destination is not sent again (EnvoisDestination); what was generated since the
// destination's own last transfer and already sent elsewhere is sent from the site as sent
// (SiteEnvoye). After a complete upload, the files sent there that the generated site no longer
// has are taken off the server (RetraitFichiers), those the server keeps counted and owed to the
// next transfer, and the project's export flags are cleared, saved at once when the project had
// no unsaved work.
class TransfertSite
{
public:
    // The MySQL set-up of a dynamic site, run on the connected client standing in the site's
    // folder; `etape` tells its steps.
    using MiseEnPlace = std::function<ResultatMiseEnPlace(ObjetFtp& ftp, const InfoProjet& projet, Connexion* conProjet,
                                                          Connexion* vezuzIde,
                                                          const std::function<void(const QString&)>& etape)>;

    // The mark of a file's name while it is being sent.
    static constexpr const char* SuffixeEnvoi = ".ovxenvoi";
    // How many times a transfer that failed after its upload is run again.
    static constexpr int32_t RelancesMax = 4;

    // The set-up the studio runs: the project's database account and site address (Mod_MySQL),
    // with the designed data tables of the project's database.
    static ResultatMiseEnPlace MiseEnPlaceDuProjet(ObjetFtp& ftp, const InfoProjet& projet, Connexion* conProjet,
                                                   Connexion* vezuzIde,
                                                   const std::function<void(const QString&)>& etape);

    TransfertSite(HoteTransfert& hote, AffichageTransfert& affichage, MiseEnPlace miseEnPlace = {});
    virtual ~TransfertSite() = default;

    // The whole transfer; `nbexp` counts the restarts made.
    void transferer(int32_t& nbexp);

    // The progress total of a folder's tree: its bytes plus one for each file. Raises Erreur 76
    // when the folder does not exist.
    static int64_t NbFichEnvoyer(const QString& dossier);
    // Sends the folder's tree into the remote current folder and deletes locally what was
    // sent; `chem` is the remote name of the folder followed by "/", empty for the top. 0 when
    // everything was sent, -1 when a file or the connection failed.
    int32_t Envoyer(ObjetFtp& objftp, const QString& dossier, const QString& chem);

    // The client set from the project record: host without its "ftp://", "ftp:/" or "ftp:"
    // (exact case), port (empty: 21), account, passive mode, transfer type.
    static void ConfigurerFtp(ObjetFtp& ftp, const InfoProjet& projet);
    // Enters the remote folder, part by part, creating each missing one but "." and "..".
    static void EntrerDossierDistant(ObjetFtp& ftp, const QString& dossier);
    // A name that may be sent as it is: not ".", "..", nor holding a line break, NUL, "/" or "\",
    // nor that of a temporary file of a write killed before its rename (FichierProvisoire).
    static bool NomAccepte(const QString& nom);
    // A mark for the temporary names of one transfer: 128 random bits, 32 hexadecimal digits.
    // Raises Erreur when the random generator is not available.
    static QString NouvelleMarque();
    // The name a file is sent under: the transfer's mark and the temporary mark before its
    // extension ("config_db.<mark>.ovxenvoi.php"), after a name without one
    // (".htaccess.<mark>.ovxenvoi").
    static QString NomTemporaire(const QString& nom, const QString& marque);
    // Whether a remote name is a temporary one: of that form, or of the older "index.php.ovxenvoi".
    static bool EstTemporaire(const QString& nom);
    // Sends a local file into the remote current folder as `nom`, replacing the file of that name
    // only once complete: under its temporary name of `marque` first, then renamed. False when it
    // did not arrive whole; a file of that name stays as it was until then. With `abri`, a remote
    // folder out of visitors' reach, the temporary name lies there, so that no cut leaves anything
    // under it that a visitor could request. With `remplacer` false, it never goes over a file of
    // that name. A guard of GardeDossier that the server holds already, byte for byte, is not sent
    // again: where the server refuses to rename over a file, it would step aside for its copy and
    // leave the folder it keeps open for that while.
    static bool EnvoyerEntier(ObjetFtp& ftp, const QString& local, const QString& nom, const QString& marque,
                              const std::function<void(int64_t envoye, int64_t total)>& progression = {},
                              const QString& abri = QString(), bool remplacer = true);

    // Gives the remote current folder the empty index.html that keeps a server from listing it,
    // before anything else goes there (EnvoyerEntier, so not again when it is there). False when
    // it could not be sent.
    static bool EnvoyerIndexVide(ObjetFtp& ftp, const QString& marque);

    // The files that stood aside for a replacement when the connection broke and are still
    // missing from the server under their names, each on a line of its own, relative to
    // `dossierSite`: "\nFichier absent du serveur après la coupure : include/class_db.php".
    // Empty when none is.
    static QString TexteAbsents(const ObjetFtp& ftp, const QString& dossierSite);

    // Deletes the temporary names of the remote current folder, which earlier transfers cut off
    // left under marks of their own; a file a replacement set aside goes, or takes its name back
    // when that name is missing.
    static void SupprimerTemporaires(ObjetFtp& ftp);

    // The mark of the temporary names of the last transfer, drawn when it connected.
    QString Marque() const { return m_marque; }

protected:
    // Takes a sent file out of the outbox into the site as sent (SiteEnvoye::Ranger); raises
    // Erreur when it stays.
    virtual void SupprimerLocal(const QString& chemin);

private:
    enum class Issue { Complete, Arretee, Perdue };
    enum class Passage { Fini, Relancer };

    class Fenetres;

    Passage Derouler(Fenetres& fenetres);
    // Shows the transfer, dials when asked and connects in the remote folder, the database set
    // up for a dynamic site; none when the pass ends there, having said why.
    std::unique_ptr<ObjetFtp> Connecter(InfoProjet& projet, Fenetres& fenetres);
    void MettreEnPlaceBase(ObjetFtp& ftp, const InfoProjet& projet);
    // Gives each records' file of the outbox its name on the server, renaming it in the outbox
    // when the server's name is taken by a file the studio did not send. Raises Erreur when the
    // server's folder cannot be listed or a file cannot be renamed.
    void NommerFichiersDonnees(ObjetFtp& ftp);
    // After a complete upload: the project marked transferred, the flags cleared (not by a static
    // transfer that sent nothing generated), these changes kept (Garder), the end told with what
    // was sent and removed, then the closing questions.
    void Conclure(InfoProjet& projet, Fenetres& fenetres);
    // The transfer's changes of the project saved as the save command saves, when the project had
    // nothing unsaved as the transfer started and has none now; otherwise left unsaved with the
    // user's work, which only the user saves.
    void Garder();
    // "Transfert terminé : 3 fichiers envoyés (12 Ko) ; 2 fichiers inchangés non renvoyés ; 1 fichier
    // retiré du serveur ; 2 fichiers n'ont pu être retirés du serveur."
    static QString Bilan(int64_t fichiers, int64_t octets, int64_t inchanges, int64_t retires, int64_t nonRetires);
    bool Numeroter(const InfoProjet& projet);
    void Raccrocher(const InfoProjet& projet);
    Issue EnvoyerDossier(ObjetFtp& ftp, const QString& dossier, const QString& chem);
    // The guarded sub-folder of the folder above the site, made when missing and given its guards
    // when it lacks them; what cut transfers left there and loose above the site deleted. Empty
    // when the account reaches no folder above the site or the guards cannot be sent.
    QString PreparerAbri(ObjetFtp& ftp);
    // The project's backup of the outbox's folder "zip", renamed afresh: sent into the abri when
    // there is one, the folder then done; else left for the walk to send into the site's "zip"
    // folder behind its guards (none: the walk sends the folder). The last backups go.
    std::optional<Issue> EnvoyerSauvegarde(ObjetFtp& ftp, const QString& dossier);
    // From the current folder, the backups of `garder`'s project (SauvegardeProjet::EstSauvegardeDe)
    // but `garder`; the owner's own archives and other projects' stay.
    static void RetirerArchives(ObjetFtp& ftp, const QString& garder);
    // A file that did not arrive: false when the connection is lost, else its message told.
    bool DireEchec(ObjetFtp& ftp, const QString& element);
    // "Le fichier <element> n'a pas pu être envoyé au serveur.", the server's refusal below.
    static QString TexteRefus(const QString& element, const QString& refus);
    // Sends one file under its temporary name and renames it; false when it did not arrive.
    bool EnvoyerFichier(ObjetFtp& ftp, const QFileInfo& fichier, bool remplacer = true);
    // Whether the server holds `nom` with the bytes of the local file, a guard of GardeDossier.
    static bool GardeEnPlace(ObjetFtp& ftp, const QString& local, const QString& nom);
    // After a failure: whether the server still answers; when not, says so once, with the files
    // left missing.
    bool ConnexionPerdue(ObjetFtp& ftp, const QString& element);
    // `noms`: the folder's listing.
    static void SupprimerTemporaires(ObjetFtp& ftp, const QStringList& noms);
    void Finir();
    static QFileInfoList Entrees(const QString& dossier, bool dossiers);

    HoteTransfert& m_hote;
    AffichageTransfert& m_affichage;
    MiseEnPlace m_miseEnPlace;
    ProgressionTransfert m_progression;
    bool m_numerote = false;
    bool m_sauveAuDebut = false; // the project had no unsaved work when the transfer started
    int64_t m_fichiersEnvoyes = 0; // across restarts
    int64_t m_octetsEnvoyes = 0;
    int64_t m_inchanges = 0; // files whose bytes the destination had already
    int64_t m_retires = 0; // files taken off the server
    bool m_generationEnvoyee = false; // the outbox held what a generation wrote
    int64_t m_nonRetires = 0; // files the site no longer has that stay on the server, owed to the next transfer
    std::optional<EnvoisDestination> m_deja; // what was sent to this pass's destination
    QStringList m_fichiersRetires; // kept or sent there, and no longer in the site
    std::optional<EmpreintesSiteEnvoye> m_empreintesEnvoye; // the prints of the site as sent, for the next transfer
    QString m_marque; // of this transfer's temporary names
    QString m_dossierSite; // the site's remote folder, absolute
    QString m_dossierExport; // the generation folder, read from the settings once a pass
    QString m_absents; // TexteAbsents at the end of a complete upload
    QString m_horsSite; // the folder above the site's public one, when the account reaches it
    QString m_abri; // its guarded sub-folder, where files wait under their temporary names while the server moves files from there
    QString m_sauvegarde; // where the backup sent lies on the server
    std::optional<ResultatMiseEnPlace> m_baseNonMiseAJour; // kept across restarts
    std::optional<RegistreEnvoisFichiers> m_registre; // a dynamic site's, once its files are named
};
