#include "studio/publishing/RetraitFichiers.h"

#include "platform/base/Erreur.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/publishing/EnvoisDestination.h"
#include "studio/publishing/TransfertSite.h"

#include <QSet>
#include <algorithm>

bool RetraitFichiers::CheminDuSite(const QString& relatif)
{
    const QStringList parties = relatif.split(QLatin1Char('/'));
    return std::all_of(parties.cbegin(), parties.cend(), [](const QString& nom) { return TransfertSite::NomAccepte(nom); });
}

RetraitFichiers::Bilan RetraitFichiers::Retirer(ObjetFtp& ftp, EnvoisDestination& envois, const QStringList& retires)
{
    const QString dossierSite = ftp.RepertoireCourant();
    const QStringList chemins = envois.Chemins();
    const QSet<QString> envoyes(chemins.cbegin(), chemins.cend());
    QStringList dus;
    for (const QString& relatif : retires)
        if (envoyes.contains(relatif) && CheminDuSite(relatif) && !dus.contains(relatif))
            dus << relatif;
    Bilan bilan;
    int64_t oublies = 0; // gone from the server and from the register
    try {
        for (const QString& relatif : dus) {
            const qsizetype barre = relatif.lastIndexOf(QLatin1Char('/'));
            const QString nom = relatif.mid(barre + 1);
            if (!ftp.SetDir(dossierSite))
                break; // the connection is lost
            if (barre > 0 && !ftp.SetDir(relatif.left(barre)))
                continue; // a folder the server refuses: its file may still be there
            if (ftp.SupprimerFichier(nom)) {
                envois.Oublier(relatif);
                ++bilan.retires;
                ++oublies;
                continue;
            }
            // Deleted by a transfer cut off before it could drop it from the register.
            bool lu = false;
            const QStringList noms = ftp.ListerNoms(&lu);
            if (lu && !noms.contains(nom)) {
                envois.Oublier(relatif);
                ++oublies;
            }
        }
    } catch (const Erreur&) {
        // The register could not be written: what stays in it is tried again next time.
    }
    ftp.SetDir(dossierSite);
    bilan.restants = dus.size() - oublies;
    return bilan;
}
