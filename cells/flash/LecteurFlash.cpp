/*
 * Keeps the player's host as one setting and builds the download address from it; the host is
 * trimmed on both reading and writing, so one made of blanks counts as unset.
 */
#include "cells/flash/LecteurFlash.h"

#include "platform/files/Settings.h"

namespace {
const QString Section = QStringLiteral("Parametres");
const QString Cle = QStringLiteral("HoteLecteurFlash");
} // namespace

namespace LecteurFlash {

QString Hote()
{
    return Settings::GetSetting(Section, Cle).trimmed();
}

void SetHote(const QString& hote)
{
    Settings::SaveSetting(Section, Cle, hote.trimmed());
}

QString PageTelechargement()
{
    const QString hote = Hote();
    if (hote.isEmpty())
        return QString();
    return QStringLiteral("http://") + hote
           + QStringLiteral("/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash");
}

} // namespace LecteurFlash
