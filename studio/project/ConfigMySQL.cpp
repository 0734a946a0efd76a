#include "studio/project/ConfigMySQL.h"

#include "platform/files/FichierTexte.h"
#include "webutils/WebUtils.h"

QString ConfigMySQL::Texte(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse)
{
    QString hote = serveur.trimmed();
    int port = PortParDefaut;
    const int deuxPoints = hote.lastIndexOf(QLatin1Char(':'));
    if (deuxPoints > 0 && !hote.contains(QLatin1Char(']')) && hote.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const int lu = hote.mid(deuxPoints + 1).toInt(&ok);
        if (ok && lu > 0 && lu < 65536) {
            port = lu;
            hote.truncate(deuxPoints);
        }
    }
    const QString fin = QStringLiteral("\r\n");
    auto affectation = [&fin](const char* variable, const QString& valeur) {
        return QLatin1Char('$') + QLatin1String(variable) + QStringLiteral(" = ") + valeur + QLatin1Char(';') + fin;
    };
    return QStringLiteral("<?php") + fin + affectation("ovHost", WebUtils::LitteralPhp(hote))
        + affectation("ovPort", QStringLiteral("'%1'").arg(port)) + affectation("ovDbName", WebUtils::LitteralPhp(base))
        + affectation("ovLogin", WebUtils::LitteralPhp(login))
        + affectation("ovPasswd", WebUtils::LitteralPhp(motDePasse)) + QStringLiteral("?>");
}

void ConfigMySQL::Ecrire(const QString& chemin, const QString& serveur, const QString& base, const QString& login,
                         const QString& motDePasse)
{
    FichierTexte::EcrireOctets(chemin, Texte(serveur, base, login, motDePasse).toUtf8(), FichierTexte::Acces::Prive);
}
