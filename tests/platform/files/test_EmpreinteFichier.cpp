// A file's SHA-256 as the transfer's registers keep it: the standard digest in lower-case hex, so
// that the registers written before stay valid.
#include "platform/files/EmpreinteFichier.h"
#include "tests/support/Fichiers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(EmpreinteFichier, IsTheStandardSha256OfTheFileInHex)
{
    QTemporaryDir dossier;
    const struct {
        const char* nom;
        QByteArray octets;
        QByteArray empreinte;
    } cas[] = {
        {"vide", QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Read in many pieces.
        {"million", QByteArray(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cas) {
        const QString chemin = dossier.filePath(QLatin1String(c.nom));
        EcrireOctets(chemin, c.octets);
        EXPECT_EQ(EmpreinteFichier::Sha256(chemin), c.empreinte) << c.nom;
    }
    EXPECT_TRUE(EmpreinteFichier::Sha256(dossier.filePath(QStringLiteral("absent"))).isEmpty());
}

} // namespace
