// The memory of the prints of the site as sent: a kept file in the state the memory holds is not
// read again, however large the site; a file replaced since, or one a damaged memory does not
// name, is read.
#include "studio/publishing/EmpreintesSiteEnvoye.h"

#include "platform/files/EmpreinteFichier.h"
#include "platform/files/FichierTexte.h"
#include "studio/publishing/SiteEnvoye.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EmpreintesSiteEnvoyeTest : public ::testing::Test
{
protected:
    void garder(const QString& relatif, const QByteArray& octets)
    {
        const QString chemin = QDir(SiteEnvoye::Dossier(generation)).filePath(relatif);
        QDir().mkpath(QFileInfo(chemin).path());
        FichierTexte::EcrireOctets(chemin, octets);
    }
    QByteArray lue(const QString& relatif) const
    {
        return EmpreinteFichier::Sha256(QDir(SiteEnvoye::Dossier(generation)).filePath(relatif));
    }
    QByteArray memoire() const { return FichierTexte::LireOctets(EmpreintesSiteEnvoye::Chemin(generation)); }

    QTemporaryDir dossier;
    const QString generation = dossier.filePath(QStringLiteral("_OrvaneTrans"));
};

} // namespace

TEST_F(EmpreintesSiteEnvoyeTest, AKeptFileIsReadOnlyWhenItChangedSinceItsPrintWasTaken)
{
    garder(QStringLiteral("pages/1.html"), "un");
    garder(QStringLiteral("index.html"), "deux");
    {
        EmpreintesSiteEnvoye empreintes(generation);
        EXPECT_EQ(empreintes.Empreinte(QStringLiteral("pages/1.html")), lue(QStringLiteral("pages/1.html")));
        EXPECT_EQ(empreintes.Empreinte(QStringLiteral("pages/absent.html")), QByteArray());
        empreintes.Ecrire();
    }
    EXPECT_EQ(EmpreintesSiteEnvoye::Chemin(generation), dossier.filePath(QStringLiteral("_OrvaneTrans_envoye_sha256.txt")));

    // What the memory says of a file in the state it holds is taken without reading the file: a
    // print put there in place of the true one shows it.
    const QByteArray vraie = lue(QStringLiteral("pages/1.html"));
    const QByteArray fausse(64, 'f');
    FichierTexte::EcrireOctets(EmpreintesSiteEnvoye::Chemin(generation), memoire().replace(vraie, fausse));
    EXPECT_EQ(EmpreintesSiteEnvoye(generation).Empreinte(QStringLiteral("pages/1.html")), fausse);

    // Replaced since, with bytes of the same size: read again.
    garder(QStringLiteral("pages/1.html"), "UN");
    {
        EmpreintesSiteEnvoye empreintes(generation);
        EXPECT_EQ(empreintes.Empreinte(QStringLiteral("pages/1.html")), lue(QStringLiteral("pages/1.html")));
        // A transfer notes what it keeps: its print is taken over, the file not read.
        empreintes.Noter(QStringLiteral("index.html"), fausse);
        // What is no longer kept is forgotten.
        empreintes.Restreindre({QStringLiteral("index.html")});
        empreintes.Ecrire();
    }
    EXPECT_EQ(EmpreintesSiteEnvoye(generation).Empreinte(QStringLiteral("index.html")), fausse);
    EXPECT_FALSE(memoire().contains("pages/1.html"));

    // A damaged memory names nothing it cannot tell whole: the file is read.
    FichierTexte::EcrireOctets(EmpreintesSiteEnvoye::Chemin(generation), memoire().left(70));
    EXPECT_EQ(EmpreintesSiteEnvoye(generation).Empreinte(QStringLiteral("index.html")), lue(QStringLiteral("index.html")));
}
