/*
 * Reads and saves one setting, trimmed both ways, so that an address made only of blanks counts as
 * empty and selects the site's own script.
 */
#include "cells/formulaire/ServiceMail.h"

#include "platform/files/Settings.h"

namespace {
const QString SectionParametres = QStringLiteral("Parametres");
const QString CleServiceMail = QStringLiteral("ServiceMail");
} // namespace

namespace ServiceMail {

QString Adresse()
{
    return Settings::GetSetting(SectionParametres, CleServiceMail).trimmed();
}

void SetAdresse(const QString& adresse)
{
    Settings::SaveSetting(SectionParametres, CleServiceMail, adresse.trimmed());
}

} // namespace ServiceMail
