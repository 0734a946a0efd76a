#include "studio/project/ConfigMySQL.h"

#include "platform/files/FichierTexte.h"

#include <QJsonDocument>
#include <QJsonObject>

ConfigMySQL::Adresse ConfigMySQL::Lire(const QString& serveur)
{
    Adresse adresse{serveur.trimmed()};
    QString& hote = adresse.hote;
    const int deuxPoints = hote.lastIndexOf(QLatin1Char(':'));
    if (deuxPoints > 0 && !hote.contains(QLatin1Char(']')) && hote.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const int lu = hote.mid(deuxPoints + 1).toInt(&ok);
        if (ok && lu > 0 && lu < 65536) {
            adresse.port = lu;
            hote.truncate(deuxPoints);
        }
    }
    return adresse;
}

QString ConfigMySQL::Texte(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse)
{
    const auto [hote, port] = Lire(serveur);
    // PHP compiles nothing after __halt_compiler(): the values follow it, and the code before
    // reads them from the file's own bytes. Cut anywhere, the file either sets the variables or
    // fails to compile on code that holds no value, whatever the server displays.
    const QJsonObject valeurs{{QStringLiteral("ovHost"), hote},
                              {QStringLiteral("ovPort"), QString::number(port)},
                              {QStringLiteral("ovDbName"), base},
                              {QStringLiteral("ovLogin"), login},
                              {QStringLiteral("ovPasswd"), motDePasse}};
    QString texte = QStringLiteral("<?php\r\n"
                                   "$ovxCompte = json_decode((string) substr((string) @file_get_contents(__FILE__), "
                                   "__COMPILER_HALT_OFFSET__), true);\r\n");
    for (const char* variable : {"ovHost", "ovPort", "ovDbName", "ovLogin", "ovPasswd"})
        texte += QStringLiteral("$%1 = (string) ($ovxCompte['%1'] ?? '');\r\n").arg(QLatin1String(variable));
    return texte + QStringLiteral("unset($ovxCompte);\r\n__halt_compiler();")
        + QString::fromUtf8(QJsonDocument(valeurs).toJson(QJsonDocument::Compact));
}

void ConfigMySQL::Ecrire(const QString& chemin, const QString& serveur, const QString& base, const QString& login,
                         const QString& motDePasse)
{
    FichierTexte::EcrireOctets(chemin, Texte(serveur, base, login, motDePasse).toUtf8(), FichierTexte::Acces::Prive);
}
