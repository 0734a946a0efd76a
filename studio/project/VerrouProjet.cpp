#include "studio/project/VerrouProjet.h"

#include "studio/project/InfoProjet.h"
#include "studio/project/ParametresStudio.h"

#include <QSysInfo>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

// The address of one interface's entry as text, its interface named after a link-local IPv6
// address ("fe80::1%eth0"); empty for a loopback address or another family.
QString texteAdresse(const ifaddrs& entree)
{
    char texte[INET6_ADDRSTRLEN] = {};
    if (entree.ifa_addr->sa_family == AF_INET) {
        const in_addr& adresse = reinterpret_cast<const sockaddr_in*>(entree.ifa_addr)->sin_addr;
        if ((ntohl(adresse.s_addr) >> 24) == 127 || !inet_ntop(AF_INET, &adresse, texte, sizeof texte))
            return QString();
        return QString::fromLatin1(texte);
    }
    if (entree.ifa_addr->sa_family != AF_INET6)
        return QString();
    const sockaddr_in6& adresse = *reinterpret_cast<const sockaddr_in6*>(entree.ifa_addr);
    if (IN6_IS_ADDR_LOOPBACK(&adresse.sin6_addr) || !inet_ntop(AF_INET6, &adresse.sin6_addr, texte, sizeof texte))
        return QString();
    QString resultat = QString::fromLatin1(texte);
    if (adresse.sin6_scope_id != 0)
        resultat += QLatin1Char('%') + QString::fromLocal8Bit(entree.ifa_name);
    return resultat;
}

// The first address of this computer's interfaces that are up and not a loopback one, IPv4 first.
QString adresseLocale()
{
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return QStringLiteral("127.0.0.1");
    QString ipv4, ipv6;
    for (const ifaddrs* entree = interfaces; entree && ipv4.isEmpty(); entree = entree->ifa_next) {
        if (!entree->ifa_addr || !(entree->ifa_flags & IFF_UP))
            continue;
        const QString adresse = texteAdresse(*entree);
        if (adresse.isEmpty())
            continue;
        if (entree->ifa_addr->sa_family == AF_INET)
            ipv4 = adresse;
        else if (ipv6.isEmpty())
            ipv6 = adresse;
    }
    ::freeifaddrs(interfaces);
    if (!ipv4.isEmpty())
        return ipv4;
    return ipv6.isEmpty() ? QStringLiteral("127.0.0.1") : ipv6;
}

} // namespace

QString VerrouProjet::Machine()
{
    return QStringLiteral("Machine:") + QSysInfo::machineHostName();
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
