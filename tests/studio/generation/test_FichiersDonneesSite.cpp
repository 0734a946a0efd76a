// The register of the records' files that a dynamic generation brings into the site: a file of
// the size and time the register recorded is not read again, a file whose time moved is hashed
// and copied when its content changed, and a register of an earlier version, without sizes and
// times, is hashed against once and then written with them.
#include "studio/generation/FichiersDonneesSite.h"
#include "tests/studio/generation/BoutiqueDeTest.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

class FichiersDonneesSiteTest : public BoutiqueDeTest
{
protected:
    // The files copied, sorted.
    QStringList exporter()
    {
        QStringList copies = FichiersDonneesSite::Exporter(con, dossier);
        copies.sort();
        return copies;
    }

    // `nom` of donnees rewritten with `octets` and given the modification time `date`.
    void retoucher(const QString& nom, const QByteArray& octets, const QDateTime& date)
    {
        QFile fichier(donnees(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(fichier.write(octets), octets.size());
        ASSERT_TRUE(fichier.flush());
        ASSERT_TRUE(fichier.setFileTime(date, QFileDevice::FileModificationTime));
    }

    static QDateTime modification(const QString& chemin) { return QFileInfo(chemin).lastModified(); }

    QByteArray site(const QString& nom) const { return contenu(Chemin::Joindre(dossier, "fichiers/" + nom)); }
    QString registre() const { return QString::fromUtf8(contenu(FichiersDonneesSite::Registre(dossier))); }

    const QStringList tous{"brie.png", "comte.jpg", "comte.pdf", "roquefort.txt"};
};

TEST_F(FichiersDonneesSiteTest, AFileOfTheRecordedSizeAndTimeIsNotReadAgainAndAMovedOneIsCopiedWhenChanged)
{
    ASSERT_EQ(exporter(), tous);
    const QFileInfo fiche(donnees("comte.pdf"));
    EXPECT_TRUE(registre().contains(QStringLiteral(":%1:%2 comte.pdf\n")
                                        .arg(fiche.size())
                                        .arg(fiche.lastModified().toMSecsSinceEpoch())))
        << registre().toStdString();

    // Another content of the same size under the same time: taken for the file already sent,
    // without being read.
    const QDateTime date = modification(donnees("comte.pdf"));
    retoucher("comte.pdf", "%PDF-1.4 COMTé", date);
    EXPECT_EQ(exporter(), QStringList());
    EXPECT_EQ(site("comte.pdf"), QByteArray("%PDF-1.4 comté"));

    // The same size under a new time: read, and copied since its content changed.
    retoucher("comte.pdf", "%PDF-1.4 COMTé", date.addSecs(60));
    EXPECT_EQ(exporter(), QStringList{"comte.pdf"});
    EXPECT_EQ(site("comte.pdf"), QByteArray("%PDF-1.4 COMTé"));

    // A new time over the same content: read, not copied.
    const QDateTime nouvelle = modification(donnees("Roquefort.TXT")).addSecs(60);
    retoucher("Roquefort.TXT", "Brebis, Aveyron", nouvelle);
    EXPECT_EQ(exporter(), QStringList());
    EXPECT_TRUE(registre().contains(QStringLiteral(":%1 roquefort.txt\n").arg(nouvelle.toMSecsSinceEpoch())));
}

TEST_F(FichiersDonneesSiteTest, ARegisterWithoutSizesAndTimesIsHashedAgainstOnceThenRecorded)
{
    // A register of an earlier version: the right fingerprint of three files, a stale one of the
    // fourth.
    QByteArray ancien;
    for (const auto& [nom, source] : {std::pair{"brie.png", "brie.png"}, std::pair{"comte.jpg", "Comte.jpg"},
                                      std::pair{"roquefort.txt", "Roquefort.TXT"}})
        ancien += QCryptographicHash::hash(contenu(donnees(source)), QCryptographicHash::Sha256).toHex() + ' ' + nom
                  + '\n';
    ancien += QByteArray(64, 'a') + " comte.pdf\n";
    FichierTexte::EcrireOctets(FichiersDonneesSite::Registre(dossier), ancien);

    EXPECT_EQ(exporter(), QStringList{"comte.pdf"});
    for (const QString& nom : tous)
        EXPECT_TRUE(registre().contains(QRegularExpression(QStringLiteral("^[0-9a-f]{64}:\\d+:\\d+ %1$").arg(nom),
                                                           QRegularExpression::MultilineOption)))
            << registre().toStdString();

    // Recorded: a same-size content under the same time is no longer read.
    retoucher("Roquefort.TXT", "BREBIS, Aveyron", modification(donnees("Roquefort.TXT")));
    EXPECT_EQ(exporter(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(Chemin::Joindre(dossier, "fichiers/roquefort.txt")));
}

} // namespace
