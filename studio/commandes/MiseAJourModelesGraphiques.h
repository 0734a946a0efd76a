#pragma once

#include "platform/reseau/ObjetFtp.h"

#include <QString>
#include <cstdint>
#include <functional>

// Brings the graphic models that the maker's FTP server holds and the user lacks into the user's
// ModSiteGraphics folder. The maker's web server names the FTP host (its answer to
// "/ov_update.php"); the account is a setting. A file is missing when neither the program's
// folder nor the user's holds it; nothing is ever replaced or deleted, and a file takes its name
// only once whole. Remote names that are not plain file names, and files listed with a size
// below 0, are skipped; the sums of the listed sizes stop at the largest value, never wrap round.
class MiseAJourModelesGraphiques
{
public:
    // What the window shows of the run.
    class Suivi
    {
    public:
        virtual ~Suivi() = default;
        virtual void Etat(const QString& texte) = 0;
        virtual void FichierCourant(const QString& nom) = 0;
        // The bars: shown with their maximum for all files, or hidden.
        virtual void Barres(bool visibles, int64_t totalMaximum) = 0;
        virtual void Progression(int64_t fichier, int64_t tailleFichier, int64_t total) = 0;
        // True once the user closed the window: the run stops.
        virtual bool Arrete() = 0;
    };

    enum class Issue {
        NumerotationEchouee, // the dial-up failed; its message box was shown
        ServeurInjoignable,
        AucuneMiseAJour,
        Termine,
        Incomplet, // some file could not be received
        Arretee,
    };

    explicit MiseAJourModelesGraphiques(Suivi& suivi);

    Issue Executer();

    int ModelesManquants = 0;
    int ModelesTelecharges = 0;
    int64_t OctetsManquants = 0;

    // The update script's address: empty while the maker's web address is not set.
    static QString AdresseScript();
    // The FTP account; the password is kept encrypted.
    static QString UtilisateurFtp();
    static void SetUtilisateurFtp(const QString& utilisateur);
    static QString MotDePasseFtp();
    static void SetMotDePasseFtp(const QString& clair);
    static int PortFtp();
    static void SetPortFtp(int port);

    // Where downloads go, and the program's own models.
    static QString DossierUtilisateur();
    static QString DossierProgramme();

    // Whether the script's answer, trimmed, is a host name or an address.
    static bool HoteValide(const QString& hote);
    // Whether a remote name can be written as it stands into a local folder.
    static bool NomSur(const QString& nom);

private:
    // What a walk does with a missing file: its listing entry and its remote folder's path.
    using ActionFichier = std::function<void(const ObjetFtp::Entree& entree, const QString& relatif)>;

    bool Manquant(const QString& relatif) const;
    void Parcourir(ObjetFtp& ftp, const QString& relatif, const ActionFichier& manquant);
    void Compter(ObjetFtp& ftp);
    void Telecharger(ObjetFtp& ftp);
    bool Arrete();

    Suivi& m_suivi;
    bool m_echec = false;
    int64_t m_recu = 0;
};
