/*
 * Loads the image library's account from the settings and stores it back under the same four keys.
 * Lire supplies a default for each value except the server, and the password is decrypted on
 * reading and encrypted on saving, so the struct holds it in clear.
 */
#include "cells/image/CompteBibliotheque.h"

#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"

namespace {

const QString Section = QStringLiteral("BibliothequeImages");

QString lire(const QString& cle, const QString& defaut = QString())
{
    return Settings::GetSetting(Section, cle, defaut);
}

} // namespace

CompteBibliotheque CompteBibliotheque::Lire()
{
    CompteBibliotheque compte;
    compte.serveur = lire(QStringLiteral("serveur")).trimmed();
    bool ok = false;
    const int port = lire(QStringLiteral("port"), QStringLiteral("21")).toInt(&ok);
    // Text that is not a number, such as "abc" or an empty value, gives 21.
    compte.port = ok ? port : 21;
    compte.utilisateur = lire(QStringLiteral("utilisateur"), QStringLiteral("imglib"));
    // The account's built-in password is the setting's first value, as shipped (in clear).
    compte.motdepasse = Secrets::Dechiffrer(lire(QStringLiteral("motdepasse"), QStringLiteral("*pxfnoq7351*")));
    return compte;
}

void CompteBibliotheque::Enregistrer() const
{
    Settings::SaveSetting(Section, QStringLiteral("serveur"), serveur);
    Settings::SaveSetting(Section, QStringLiteral("port"), QString::number(port));
    Settings::SaveSetting(Section, QStringLiteral("utilisateur"), utilisateur);
    Settings::SaveSetting(Section, QStringLiteral("motdepasse"), Secrets::Chiffrer(motdepasse));
}
