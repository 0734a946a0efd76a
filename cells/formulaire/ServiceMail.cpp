#include "cells/formulaire/ServiceMail.h"

#include "platform/files/Settings.h"

namespace {
const QString Section = QStringLiteral("Parametres");
const QString Cle = QStringLiteral("ServiceMail");
} // namespace

namespace ServiceMail {

QString Adresse()
{
    return Settings::GetSetting(Section, Cle).trimmed();
}

void SetAdresse(const QString& adresse)
{
    Settings::SaveSetting(Section, Cle, adresse.trimmed());
}

} // namespace ServiceMail
