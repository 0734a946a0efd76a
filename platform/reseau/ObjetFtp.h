#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

typedef void CURL;
typedef void CURLM;

// The program's FTP client, over libcurl. The caller sets the account properties, calls Connecter,
// walks the remote folders, sends, fetches or deletes files, then calls Deconnecter.
//
// Each request runs through a multi handle of the client, which keeps the control connection
// open between requests, so the account logs in once. The remote current folder is kept here as
// an absolute path (the login folder at first) and every request names its folder or file
// absolutely.
class ObjetFtp
{
public:
    static constexpr int32_t ErreurConnexion = 12029; // the account cannot be reached
    static constexpr int32_t TypeAscii = 1;
    static constexpr int32_t TypeBinaire = 2;
    static constexpr const char* ServiceActif = "0";
    static constexpr const char* ServicePassif = "134217728";

    int32_t TypeTransfert = TypeBinaire; // of the uploads; downloads are always binary
    QString service = QString::fromLatin1(ServiceActif); // passive mode when ServicePassif
    QString remotehost; // without "ftp://"
    int32_t remoteport = 21;
    int32_t protocol = 1; // kept for the callers; not read
    QString password;
    QString username;
    QString remotedir; // kept for the callers; not read

    ObjetFtp();
    // libcurl's one-time set-up, for every user of libcurl in the program.
    static void InitialiserCurl();
    ~ObjetFtp();
    ObjetFtp(const ObjetFtp&) = delete;
    ObjetFtp& operator=(const ObjetFtp&) = delete;

    // Logs in: 0, or ErreurConnexion when the host is empty, the port is out of range, or the
    // server or the account refuses.
    int32_t Connecter();
    bool Connecte() const { return m_curl != nullptr; }
    void Deconnecter();

    // Changes the remote current folder: a name, a relative path, ".." or an absolute path.
    // False, the folder unchanged, when the server refuses it.
    bool SetDir(const QString& dossier);
    // Makes `dossier`, an absolute folder that the current one was entered from, the current one
    // again without a request: going back costs no round trip. Whether the connection still
    // stands shows at the next request.
    void Revenir(const QString& dossier) { m_courant = dossier; }
    bool CreateDir(const QString& dossier);
    bool SupprimerFichier(const QString& fichier);

    // Sends a local file into the current remote folder. The progress, when given, is called
    // with the bytes sent and the file's size.
    // The ASCII type, when chosen, is used for text files only (by the remote name's extension):
    // any other file goes in binary, so that its bytes arrive as they are. With `renommerEn`, the
    // file sent is renamed so (over an earlier file) once complete: true only when it was. With
    // `remplacer` false, it is renamed only where no file or folder holds that name, never over one.
    using Progression = std::function<void(int64_t envoye, int64_t total)>;
    bool EnvoyerFichier(const QString& local, const QString& distant, const Progression& progression = {},
                        const QString& renommerEn = QString(), bool remplacer = true);
    // Whether a file or a folder of the current folder holds the name, whatever a listing shows.
    bool Existe(const QString& nom);

    // Renames a remote file of the current folder over another (RNFR, RNTO). Where the server
    // will not rename over an existing file, that file steps aside first under NomDeCote and is
    // deleted once the new one holds its name: at every moment one of the two names holds it
    // whole. When the connection breaks while it stands aside, it takes its name back over a new
    // connection, tried again a few seconds later when the server cannot be reached at once; an
    // aside still left is taken back or deleted by the next replacement.
    bool Renommer(const QString& ancien, const QString& nouveau);
    // The files (absolute paths) that stood aside when the connection broke and could not take
    // their names back since: missing from the server under their names.
    QStringList Absents() const { return m_absents; }
    // Puts back, once, the files of Absents; false when one of them is still missing.
    bool RemettreAbsents();
    // The name a replaced file holds while its successor takes its name: the mark before the
    // extension, so that the web server treats it as the file itself ("config_db.ovxancien.php").
    static QString NomDeCote(const QString& nom);

    // Whether a file of this name is text, sent with the ASCII type when that type is chosen.
    static bool EstTexte(const QString& nom);

    // Kept for the callers; they do nothing.
    int32_t NettoieSite() { return 0; }
    int32_t RecupereSite() { return 0; }
    QString EnvoieCommande(const QString&) { return QString(); }

    // Makes "./" and the folder, each "%20" of it read as a space, the remote current folder,
    // and gives the size in bytes that the server tells of the file there; 0 when it tells
    // none (no such file, or a folder).
    int64_t TailleFichier(const QString& dossier, const QString& fichier);

    // Fetches the file of the remote current folder, in binary, into the local folder under the
    // same name, and gives the local path. The progress, when given, is called with the bytes
    // received and the size. The local file is written only when exactly `taille` bytes came
    // and the server ended the transfer well; otherwise, and for a name that is not a plain
    // file name, nothing is written and the result is empty. A `taille` of 0 reads and writes
    // nothing: the local path when the remote file is there, whatever it holds, else empty.
    QString TelechargerFichier(const QString& fichier, int64_t taille, const QString& dossierLocal,
                               const Progression& progression = {});

    // An entry of a remote folder listing.
    struct Entree {
        QString nom;
        bool dossier = false;
        int64_t taille = 0;
    };
    // The files and folders of the remote current folder, from the server's machine listing
    // (MLSD), without the folder itself and its parent; *ok false when the listing failed.
    QList<Entree> ListerDossier(bool* ok = nullptr);
    // The names of the files and folders of the remote current folder: from the machine listing,
    // or from the plain list of names (NLST) where the server has no machine listing.
    QStringList ListerNoms(bool* ok = nullptr);

    // The last refusal of the server in the last request, as it replied it ("553 Could not create
    // file."); empty when it refused nothing.
    QString DernierRefus() const { return m_dernierRefus; }

    // The remote current folder, absolute.
    QString RepertoireCourant() const { return m_courant; }

private:
    void Preparer(const QString& chemin, bool dossier);
    bool Executer();
    int Mener();
    bool Commande(const QString& verbe, const QString& nom);
    bool Commandes(const QStringList& lignes);
    bool RemplacerPar(const QString& ancien, const QString& nouveau);
    bool Remettre(const QString& cible, bool patienter);
    QString Absolu(const QString& nom) const;
    QString Url(const QString& cheminAbsolu, bool dossier) const;

    CURL* m_curl = nullptr;
    CURLM* m_multi = nullptr;
    QString m_courant;
    QString m_dernierRefus;
    int m_resultat = 0; // libcurl's result of the last request
    QStringList m_absents;
};
