#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class EnvoisDestination;
class ObjetFtp;

// Takes off the server the files that the studio sent to a site and that the generated site no
// longer has. Only the files of that destination's register (EnvoisDestination) are touched, by
// their paths under the site's folder: never a visitor's upload, a file the host put there or a
// file sent to another site. A file leaves the register only once it is gone from the server, so
// that a removal cut off leaves the register true and the next transfer goes on with it.
class RetraitFichiers
{
public:
    // Whether `relatif` names a file below the site's folder: "/"-separated names that may be
    // sent (TransfertSite::NomAccepte), hence neither absolute nor climbing with "..".
    static bool CheminDuSite(const QString& relatif);

    // What a removal did: the files deleted, and those it owed that stay on the server for the
    // next transfer.
    struct Bilan
    {
        int64_t retires = 0;
        int64_t restants = 0;
    };

    // Deletes from the client's current folder, the site's, each file of `retires` that the
    // register `envois` holds, and drops it from the register; a file the server refuses to
    // delete stays there for the next transfer, unless its folder's listing shows it gone. The
    // client stands in the site's folder again at the end. A lost connection or a register that
    // cannot be written ends the removals, what is left counted as staying.
    static Bilan Retirer(ObjetFtp& ftp, EnvoisDestination& envois, const QStringList& retires);
};
