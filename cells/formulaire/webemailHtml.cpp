#include "cells/formulaire/webemail.h"

#include "cells/formulaire/ServiceMail.h"

QString webemail::AdresseEnvoi() const
{
    const QString service = ServiceMail::Adresse();
    if (!service.isEmpty())
        return service;
    return QStringLiteral("../include/envoimail.php?formulaire=") + QString::number(NumEmail);
}

QString webemail::Exporter()
{
    return formulaire(true);
}

QString webemail::Previsu()
{
    return formulaire(false);
}

QString webemail::formulaire(bool pourExport)
{
    (void)pourExport;
    return GenererScriptValidation();
}

QString webemail::GenererScriptValidation()
{
    return QString();
}
