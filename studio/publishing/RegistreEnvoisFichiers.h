#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class ObjetFtp;

// What the transfer put into the site's folder "fichiers" for the records' pictures and files,
// kept beside the generation folder so that it outlives the folder's emptying, for each site it
// was sent to: for each file, the name the records give it (its name on the site,
// FichiersDonnees::NomSurLeSite) and the name it has on the server, with whether it was sent.
// Visitors store their uploads in the same folder, under names of their own form
// (NomDeVisiteur) that the studio never gives; a file of the studio never takes the place of one
// it did not send to that site: it gets a free name instead, which its records then give there.
class RegistreEnvoisFichiers
{
public:
    // The register beside the generation folder `dossierGeneration`: the file named after it
    // ("_OrvaneTrans" gives "_OrvaneTrans_envois.txt"), one line per file and site: "envoye" or
    // "reserve", a tab, the name on the server, a tab, the name the records give, a tab, the site
    // (Destination), in UTF-8. A line of an earlier version has no site.
    static QString Chemin(const QString& dossierGeneration);
    // The site a transfer sends to: the account, host, port and folder the client stands in, as
    // "ftp://compte@hote:port/dossier" (no password).
    static QString Destination(const ObjetFtp& ftp);
    // Whether a name is of the form the site gives visitors' uploads (include/class_db.php,
    // ovx_ranger_envoi): "_" and 16 hexadecimal digits before the extension, whatever the case.
    static bool NomDeVisiteur(const QString& nom);

    // Reads what the register holds for the site `destination`; a missing or unreadable one is
    // empty. The lines of an earlier version, whose site is not known, are taken for this one as
    // names reserved, never as files sent: the studio does not replace a file it is not sure it
    // sent.
    static RegistreEnvoisFichiers Lire(const QString& chemin, const QString& destination);
    // Writes it, with what it holds for the other sites; raises Erreur when it cannot be written.
    void Ecrire(const QString& chemin) const;

    // The name on the server of the file the records name `nom`: the name it was given, or
    // `nom` itself when the register gives none.
    QString NomSurLeServeur(const QString& nom) const;
    // Every name the register gives a file other than its own, by the name the records give it.
    QHash<QString, QString> Noms() const;
    // Whether the studio sent the server's file `nomServeur`.
    bool Envoye(const QString& nomServeur) const;
    // Whether `nomServeur` is the server name of one of the studio's files, sent or reserved.
    bool EstNomServeur(const QString& nomServeur) const;

    // The server name the file the records name `nom` goes under, now that the server's folder
    // holds `distants` and the transfer's own holds `locaux`: its own name or the one given it
    // before when the studio sent that file there or the name is free; otherwise the first free
    // name "<base>_<n>.<extension>". Never a name of a visitor's form. The name is reserved in
    // the register.
    QString Attribuer(const QString& nom, const QSet<QString>& distants, const QSet<QString>& locaux);
    // The same where `distant` tells whether the server's folder holds a name: asked only of the
    // names that nothing else rules out, so that it may ask the server.
    QString AttribuerSelon(const QString& nom, const std::function<bool(const QString&)>& distant,
                           const QSet<QString>& locaux);
    // The server's file `nomServeur` was sent; false when the register has no file of that name.
    bool NoterEnvoi(const QString& nomServeur);

private:
    struct Fichier {
        QString serveur;
        bool envoye = false;
    };
    // Whether the studio may give a file the name `nomServeur`.
    bool libre(const QString& nomServeur, const std::function<bool(const QString&)>& distant,
               const QSet<QString>& locaux) const;

    QString m_destination;
    QHash<QString, Fichier> m_fichiers; // by the name the records give
    QByteArrayList m_autres; // the lines of the other sites, as read
};
