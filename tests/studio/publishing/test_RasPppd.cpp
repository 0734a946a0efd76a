// The pppd peers as dial-up entries, read from folders laid out as /etc/ppp and /proc are.
#include "studio/publishing/RasPppd.h"
#include "tests/support/ImpressionQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a small copy of the system folders pppd uses and reads it through RasPppd, so no modem or
// running pppd is needed. The files agree with one another: a cmdline names the peer monfai, the
// pid file links its process 4321 to ppp0, and the flags of ppp0 give the state. ecrire creates
// the parent folders first, by dropping the last part of the path.
void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(chemin.section(QLatin1Char('/'), 0, -2));
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(octets);
}

} // namespace

TEST(RasPppd, ReadsPeersAccountsAndRunningDials)
{
    QTemporaryDir dossier;
    RasPppd::Dossiers dossiers;
    dossiers.ppp = dossier.filePath(QStringLiteral("ppp"));
    dossiers.proc = dossier.filePath(QStringLiteral("proc"));
    dossiers.run = dossier.filePath(QStringLiteral("run"));
    dossiers.net = dossier.filePath(QStringLiteral("net"));
    ecrire(dossiers.ppp + QStringLiteral("/peers/monfai"), "/dev/ttyS0\nuser \"jean@fai\"\nnoauth\n");
    ecrire(dossiers.ppp + QStringLiteral("/peers/autre"), "/dev/ttyS1\n");
    ecrire(dossiers.ppp + QStringLiteral("/peers/monfai~"), "");
    ecrire(dossiers.ppp + QStringLiteral("/pap-secrets"), "# client server secret\n\"jean@fai\" * \"mot de passe\"\n");
    // The length is given because the text holds NUL bytes, where a plain C string would stop: 15
    // for the program, 5 for call and 7 for monfai make 27.
    ecrire(dossiers.proc + QStringLiteral("/4321/cmdline"), QByteArray("/usr/sbin/pppd\0call\0monfai\0", 27));
    // This process names autre after call but is not pppd, so autre must not count as connected
    // below.
    ecrire(dossiers.proc + QStringLiteral("/77/cmdline"), QByteArray("bash\0call\0autre\0", 16));
    ecrire(dossiers.run + QStringLiteral("/ppp0.pid"), "4321\n");
    ecrire(dossiers.net + QStringLiteral("/ppp0/flags"), "0x1091\n");

    RasPppd ras(dossiers);
    EXPECT_EQ(ras.Entrees(), (QStringList{QStringLiteral("autre"), QStringLiteral("monfai")}));

    const auto monfai = ras.LireParametresEntree(QStringLiteral("monfai"));
    ASSERT_TRUE(monfai.has_value());
    EXPECT_EQ(monfai->utilisateur, QStringLiteral("jean@fai"));
    EXPECT_EQ(monfai->motDePasse, QStringLiteral("mot de passe"));
    const auto autre = ras.LireParametresEntree(QStringLiteral("autre"));
    ASSERT_TRUE(autre.has_value());
    EXPECT_EQ(autre->utilisateur, QString());
    EXPECT_FALSE(ras.LireParametresEntree(QStringLiteral("absent")).has_value());
    // From the peers folder this path leads to a file that exists, yet it must not be read as an
    // entry.
    EXPECT_FALSE(ras.LireParametresEntree(QStringLiteral("../pap-secrets")).has_value());

    EXPECT_EQ(ras.ConnexionActive(QStringLiteral(" MonFAI ")), 4321);
    EXPECT_EQ(ras.ConnexionActive(QStringLiteral("autre")), 0);
    EXPECT_EQ(ras.StatutConnexion(4321).etat, ModRas::EtatConnecte);
    // Clears just the lowest bit, which Linux sets on an interface that is up; process 4321 is
    // still there, but its state becomes 2.
    ecrire(dossiers.net + QStringLiteral("/ppp0/flags"), "0x1090\n");
    EXPECT_EQ(ras.StatutConnexion(4321).etat, 2);
    EXPECT_FALSE(ras.StatutConnexion(77).lu);
    EXPECT_EQ(ras.MessageErreurRas(RasPppd::BaseErreurs + 19), QStringLiteral("Authentification refusée"));
}
