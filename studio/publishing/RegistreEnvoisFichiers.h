#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What the transfer put into the site's folder "fichiers" for the records' pictures and files,
// kept beside the generation folder so that it outlives the folder's emptying: for each file,
// the name the records give it (its name on the site, FichiersDonnees::NomSurLeSite) and the name
// it has on the server, with whether it was sent. Visitors store their uploads in the same
// folder; a file of the studio never takes the place of one the studio did not send: it gets a
// free name instead, which its records then give on the site.
class RegistreEnvoisFichiers
{
public:
    // The register of the generation folder `dossierGeneration`: the file beside it named after it
    // ("_OrvaneTrans" gives "_OrvaneTrans_envois.txt"), one line per file: "envoye" or "reserve",
    // a tab, the name on the server, a tab, the name the records give, in UTF-8.
    static QString Chemin(const QString& dossierGeneration);

    // Reads the register; a missing or unreadable one is empty.
    static RegistreEnvoisFichiers Lire(const QString& chemin);
    // Writes it; raises Erreur when it cannot be written.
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
    // name "<base>_<n>.<extension>". The name is reserved in the register.
    QString Attribuer(const QString& nom, const QSet<QString>& distants, const QSet<QString>& locaux);
    // The server's file `nomServeur` was sent; false when the register has no file of that name.
    bool NoterEnvoi(const QString& nomServeur);

private:
    struct Fichier {
        QString serveur;
        bool envoye = false;
    };
    bool libre(const QString& nomServeur, const QSet<QString>& distants, const QSet<QString>& locaux) const;

    QHash<QString, Fichier> m_fichiers; // by the name the records give
};
