#include "studio/project/VerrouProjet.h"

#include "studio/project/InfoProjet.h"
#include "studio/project/ParametresStudio.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace {

// The first address of this computer that is not a loopback one, IPv4 first.
QString adresseLocale()
{
    QString ipv6;
    for (const QHostAddress& adresse : QNetworkInterface::allAddresses()) {
        if (adresse.isLoopback())
            continue;
        if (adresse.protocol() == QAbstractSocket::IPv4Protocol)
            return adresse.toString();
        if (ipv6.isEmpty())
            ipv6 = adresse.toString();
    }
    return ipv6.isEmpty() ? QStringLiteral("127.0.0.1") : ipv6;
}

} // namespace

QString VerrouProjet::Machine()
{
    return QStringLiteral("Machine:") + QHostInfo::localHostName();
}

QString VerrouProjet::Texte()
{
    return Machine() + QStringLiteral(" IP:") + adresseLocale();
}

QString VerrouProjet::PartieMachine(const QString& verrou)
{
    const qsizetype ip = verrou.indexOf(QLatin1String(" IP:"), 0, Qt::CaseInsensitive);
    return ip < 0 ? verrou : verrou.left(ip);
}

bool VerrouProjet::EstDeCetteMachine(const QString& verrou)
{
    return PartieMachine(verrou) == Machine();
}

void VerrouProjet::Liberer(const QString& fichierProjet)
{
    // The reader puts the file's mode line into the setting and the writer takes it from there:
    // the file keeps its own line, the setting its value.
    const QString mode = ParametresStudio::OptionGen();
    struct Remettre {
        QString mode;
        ~Remettre() { ParametresStudio::SetOptionGen(mode); }
    } remettre{mode};
    InfoProjet projet = LireFichierProjet(fichierProjet);
    if (projet.Verrou.isEmpty())
        return;
    projet.Verrou.clear();
    EcrireFichierProjet(fichierProjet, projet);
}
