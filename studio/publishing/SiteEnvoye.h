#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class EmpreintesSiteEnvoye;
class EnvoisDestination;

// The site as sent: beside the generation folder, the last bytes of each file that a transfer took
// out of the outbox, kept so that every destination receives what was generated since its own
// last transfer, whichever destination got it first. The records' files of "fichiers", which each
// destination names its own way, and the backup of "zip" are not kept; the folders' guards are.
namespace SiteEnvoye {

// "_OrvaneTrans" gives "_OrvaneTrans_envoye".
QString Dossier(const QString& dossierGeneration);

// Takes a file sent, or found unchanged on the server, out of the outbox: kept over the copy
// before it, or deleted when it is not kept. Raises Erreur when it stays in the outbox.
void Ranger(const QString& dossierGeneration, const QString& chemin);

// The paths of the files kept, under the site's folder, sorted.
QStringList Chemins(const QString& dossierGeneration);
// The kept files `retires` deleted: the site no longer has them. Gives `chemins`, the kept paths
// (Chemins), without those deleted.
QStringList Oublier(const QString& dossierGeneration, const QStringList& chemins, const QStringList& retires);
// Copies into the outbox each kept file of `chemins` (the kept paths, Chemins) that it lacks and
// whose bytes the destination's register `envois` does not hold, the prints taken from and noted
// into `empreintes`, the kept copy's; gives how many. Nothing while the kept copy belongs to a mode
// other than `optionsGener`, the project's: until the site is generated in its mode, no destination
// gets the files of the former one.
int64_t Rendre(const QString& dossierGeneration, const QStringList& chemins, const EnvoisDestination& envois,
               const QString& optionsGener, EmpreintesSiteEnvoye& empreintes);

} // namespace SiteEnvoye
