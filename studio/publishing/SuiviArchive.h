#pragma once

#include <QString>

// Where the building of a backup archive tells its progress: a bar in kilobytes and a caption.
class SuiviArchive
{
public:
    virtual ~SuiviArchive() = default;

    virtual void DefinirMaximum(double kilooctets) = 0;
    virtual void DefinirValeur(double kilooctets) = 0;
    virtual void DefinirLegende(const QString& legende) = 0;
};
