#include "platform/base/Erreur.h"
#include "studio/project/InfoProjet.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "tests/support/Fichiers.h"
#include "tests/support/DossierDeTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test its own configuration folder and an empty project folder. The helpers work on
// raw bytes, without the reader or writer under test, so a mistake made alike in both would still
// show.
class InfoProjetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that was not created.
        ASSERT_TRUE(projet.isValid());
    }

    // Changes the environment of the whole process, so a test that leaves its own folder must come
    // back with config.path() before it reads its passwords again.
    static void useConfig(const QString& dossier) { qputenv(DossierDeTest::Config, dossier.toUtf8()); }

    // Only a path: the file exists once a test has written it. The space in the name is deliberate
    // input for the checks on the file name.
    QString fichier() const { return projet.path() + QStringLiteral("/Mon Site.ovx"); }

    // Replaces the whole content, with no conversion of line ends. The assertion leaves only this
    // helper when it fails, not the calling test.
    void writeBytes(const QByteArray& bytes) const
    {
        QFile file(fichier());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened gives the same empty result as an empty file.
    QByteArray bytes() const
    {
        QFile file(fichier());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file's lines; every line must end with CR LF and hold no other line break.
    QList<QByteArray> lines() const
    {
        const QByteArray all = bytes();
        QList<QByteArray> list;
        qsizetype start = 0;
        // Each turn cuts at the next CR LF and skips its two bytes. For "a\r\nb\r\n", the ends
        // found are 1 and 4 and start goes 0, 3, 6, which is the size; a last line without its
        // ending would leave start short of it.
        for (qsizetype end; (end = all.indexOf("\r\n", start)) >= 0; start = end + 2)
            list << all.mid(start, end - start);
        EXPECT_EQ(start, all.size()) << "the last line does not end with CR LF";
        for (const QByteArray& line : list)
            EXPECT_FALSE(line.contains('\r') || line.contains('\n')) << line.constData();
        return list;
    }

    // The inverse of lines(): the last line gets its CR LF too, so 26 empty lines make 52 bytes.
    static QByteArray fileOf(const QList<QByteArray>& lines)
    {
        QByteArray all;
        for (const QByteArray& line : lines)
            all += line + "\r\n";
        return all;
    }

    // The fallback text tells a setting that was never saved from one saved empty.
    static QString optionGen() { return Settings::GetSetting("Generation", "OptionGen", "<absent>"); }

    // Fields whose defaults are checked below hold something else here, such as 15 against 0 or
    // ASCII against BINARY, so a line lost on the way cannot pass unnoticed as a default.
    static InfoProjet sample()
    {
        InfoProjet info;
        info.RepExport = "/home/marie/Sites/Été/Site Export";
        info.FtpServeur = "ftp.exemple.fr";
        info.FtpLogin = "marie";
        info.FtpPassword = "ftp-s3cret";
        info.Transfere = "oui";
        info.AdresseSite = "http://www.exemple.fr";
        info.ConnexionRas = "Modem";
        info.RasLogin = "ras";
        info.RasPassword = "ras-s3cret";
        info.RepDistant = "/www";
        info.EmailReponse = "contact@exemple.fr";
        info.Verrou = "Machine:poste1 IP:192.168.1.5";
        info.FtpPort = "2121";
        info.DynamiqueTransfere = true;
        info.ForumLogin = "chef";
        info.ForumPassword = "forum-s3cret";
        info.VersionBase = "3.16";
        info.SauvegardeAuto = 15;
        info.MysqlServeur = "sql.exemple.fr";
        info.MysqlBase = "base";
        info.MysqlLogin = "dba";
        info.MysqlPassword = "mysql-s3cret";
        info.FtpType = "ASCII";
        info.FtpPassif = "TRUE";
        info.Copyright = "© Marie 2024";
        return info;
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir projet;
};

void expectSameFields(const InfoProjet& a, const InfoProjet& b)
{
    EXPECT_EQ(a.RepExport, b.RepExport);
    EXPECT_EQ(a.FtpServeur, b.FtpServeur);
    EXPECT_EQ(a.FtpLogin, b.FtpLogin);
    EXPECT_EQ(a.FtpPassword, b.FtpPassword);
    EXPECT_EQ(a.Transfere, b.Transfere);
    EXPECT_EQ(a.AdresseSite, b.AdresseSite);
    EXPECT_EQ(a.ConnexionRas, b.ConnexionRas);
    EXPECT_EQ(a.RasLogin, b.RasLogin);
    EXPECT_EQ(a.RasPassword, b.RasPassword);
    EXPECT_EQ(a.RepDistant, b.RepDistant);
    EXPECT_EQ(a.EmailReponse, b.EmailReponse);
    EXPECT_EQ(a.Verrou, b.Verrou);
    EXPECT_EQ(a.FtpPort, b.FtpPort);
    EXPECT_EQ(a.DynamiqueTransfere, b.DynamiqueTransfere);
    EXPECT_EQ(a.ForumLogin, b.ForumLogin);
    EXPECT_EQ(a.ForumPassword, b.ForumPassword);
    EXPECT_EQ(a.VersionBase, b.VersionBase);
    EXPECT_EQ(a.SauvegardeAuto, b.SauvegardeAuto);
    EXPECT_EQ(a.MysqlServeur, b.MysqlServeur);
    EXPECT_EQ(a.MysqlBase, b.MysqlBase);
    EXPECT_EQ(a.MysqlLogin, b.MysqlLogin);
    EXPECT_EQ(a.MysqlPassword, b.MysqlPassword);
    EXPECT_EQ(a.FtpType, b.FtpType);
    EXPECT_EQ(a.FtpPassif, b.FtpPassif);
    EXPECT_EQ(a.Copyright, b.Copyright);
}

TEST_F(InfoProjetTest, AnEmptyFileGivesTheDefaultsAndStatique)
{
    // Starts from the other value, so the last check proves that reading an empty file really sets
    // Statique.
    Settings::SaveSetting("Generation", "OptionGen", "Dynamique");
    writeBytes("");
    const InfoProjet info = LireFichierProjet(fichier());
    expectSameFields(info, InfoProjet());
    EXPECT_EQ(info.NomFichierProjet, "Mon Site.ovx");
    EXPECT_EQ(info.RepExport, QString());
    EXPECT_FALSE(info.DynamiqueTransfere);
    EXPECT_EQ(info.ForumLogin, "Admin");
    EXPECT_EQ(info.ForumPassword, "*vopex*");
    EXPECT_EQ(info.VersionBase, "3.01");
    EXPECT_EQ(info.SauvegardeAuto, 0);
    EXPECT_EQ(info.MysqlBase, "OrvaneStudio");
    EXPECT_EQ(info.MysqlLogin, "Admin");
    EXPECT_EQ(info.MysqlPassword, "tulce");
    EXPECT_EQ(info.FtpType, "BINARY");
    EXPECT_EQ(info.FtpPassif, "FALSE");
    EXPECT_EQ(optionGen(), "Statique");
}

TEST_F(InfoProjetTest, BuiltInPasswordsAreSettings)
{
    // The MySQL default is stored encrypted and the forum one in clear; the record must hold clear
    // text for both. They are saved first because the defaults are taken when a record is
    // constructed.
    Settings::SaveSetting("Defauts", "MysqlPassword", Secrets::Chiffrer("autre-mysql"));
    Settings::SaveSetting("Defauts", "ForumPassword", "autre-forum");
    const InfoProjet info;
    EXPECT_EQ(info.MysqlPassword, "autre-mysql");
    EXPECT_EQ(info.ForumPassword, "autre-forum");
}

TEST_F(InfoProjetTest, WrittenRecordReadsBackAndRewritesTheSameBytes)
{
    Settings::SaveSetting("Generation", "OptionGen", "Dynamique");
    EcrireFichierProjet(fichier(), sample());

    const QList<QByteArray> written = lines();
    ASSERT_EQ(written.size(), 26);
    // Index n holds line n + 1. Accented letters take one byte each, É being C9 and é E9, not the
    // two bytes of UTF-8.
    EXPECT_EQ(written[0], "/home/marie/Sites/\xC9t\xE9/Site Export");
    EXPECT_EQ(written[13], "Dynamique");
    EXPECT_EQ(written[14], "True");
    EXPECT_EQ(written[18], "15");
    EXPECT_EQ(written[25], "\xA9 Marie 2024");
    EXPECT_FALSE(bytes().contains("Mon Site.ovx"));

    // Changed between the write and the read, so that finding "Dynamique" again can only come from
    // the file.
    Settings::SaveSetting("Generation", "OptionGen", "Statique");
    const QByteArray first = bytes();
    const InfoProjet info = LireFichierProjet(fichier());
    expectSameFields(info, sample());
    EXPECT_EQ(info.NomFichierProjet, "Mon Site.ovx");
    EXPECT_EQ(optionGen(), "Dynamique"); // line 14 went to the setting

    EcrireFichierProjet(fichier(), info);
    // This includes the encrypted passwords: reading a project and saving it unchanged must not
    // alter a byte.
    EXPECT_EQ(bytes(), first);
}

TEST_F(InfoProjetTest, PasswordsAreNotReadableInTheFile)
{
    EcrireFichierProjet(fichier(), sample());
    const QByteArray all = bytes();
    for (const char* secret : {"ftp-s3cret", "ras-s3cret", "forum-s3cret", "mysql-s3cret"})
        EXPECT_FALSE(all.contains(secret)) << secret;
    const QList<QByteArray> written = lines();
    // Line numbers counted from 1, for the FTP, RAS, forum and MySQL passwords in that order; the
    // index is one less.
    for (int line : {4, 9, 17, 23})
        EXPECT_TRUE(written[line - 1].startsWith("ovx1:")) << line;
    EXPECT_EQ(ModeDe(fichier()), 0600u);
}

TEST_F(InfoProjetTest, AnOlderFileWithClearPasswordsIsEncryptedAtTheNextWrite)
{
    QList<QByteArray> old(26);
    old[3] = "en-clair";
    old[22] = "tulce";
    writeBytes(fileOf(old));
    // Made readable by others on purpose: the 0600 checked later shows that a write also narrows
    // the mode of a file that already exists.
    QFile::setPermissions(fichier(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    InfoProjet info = LireFichierProjet(fichier());
    // A value without the "ovx1:" mark is taken as it stands, which keeps older projects usable
    // until they are saved.
    EXPECT_EQ(info.FtpPassword, "en-clair");
    EXPECT_EQ(info.MysqlPassword, "tulce");
    EXPECT_EQ(info.RasPassword, QString());
    EcrireFichierProjet(fichier(), info);

    EXPECT_FALSE(bytes().contains("en-clair"));
    EXPECT_FALSE(bytes().contains("tulce"));
    EXPECT_EQ(lines()[8], ""); // an empty password stays empty
    EXPECT_EQ(ModeDe(fichier()), 0600u);
    EXPECT_EQ(LireFichierProjet(fichier()).FtpPassword, "en-clair");
}

TEST_F(InfoProjetTest, APasswordOfAnotherUsersKeyIsKeptUntilChanged)
{
    EcrireFichierProjet(fichier(), sample());
    const QList<QByteArray> mine = lines();

    QTemporaryDir otherUser;
    // The new folder is empty, so this user has a different key. Passwords that cannot be
    // decrypted are read as empty, with no error.
    useConfig(otherUser.path());
    InfoProjet info = LireFichierProjet(fichier());
    EXPECT_EQ(info.FtpPassword, QString());
    EXPECT_EQ(info.MysqlPassword, QString());
    // Only this password is changed. The two others are empty in the record, yet writing must put
    // back their encrypted text and not an empty line, or the first user would lose them.
    info.MysqlPassword = "nouveau";
    EcrireFichierProjet(fichier(), info);
    const QList<QByteArray> theirs = lines();
    EXPECT_EQ(theirs[3], mine[3]);
    EXPECT_EQ(theirs[8], mine[8]);
    EXPECT_NE(theirs[22], mine[22]);
    EXPECT_EQ(LireFichierProjet(fichier()).MysqlPassword, "nouveau");

    // Back under the first key, the untouched passwords are readable again, and the one replaced
    // by the other user is now the one that reads as empty.
    useConfig(config.path());
    const InfoProjet back = LireFichierProjet(fichier());
    EXPECT_EQ(back.FtpPassword, "ftp-s3cret");
    EXPECT_EQ(back.RasPassword, "ras-s3cret");
    EXPECT_EQ(back.MysqlPassword, QString());
}

TEST_F(InfoProjetTest, ShortAndOddFiles)
{
    // 18 lines of an older project: its values, then the defaults of 19 to 26.
    QList<QByteArray> older;
    for (int line = 1; line <= 18; ++line)
        older << "valeur" + QByteArray::number(line);
    older[14] = "TRUE";
    writeBytes(fileOf(older));
    InfoProjet info = LireFichierProjet(fichier());
    EXPECT_EQ(info.RepExport, "valeur1");
    EXPECT_EQ(info.FtpPassword, "valeur4");
    EXPECT_EQ(info.FtpPort, "valeur13");
    EXPECT_EQ(optionGen(), "valeur14");
    EXPECT_TRUE(info.DynamiqueTransfere);
    EXPECT_EQ(info.VersionBase, "valeur18");
    // From here on the lines are missing from the file, and the values are those of a new record.
    EXPECT_EQ(info.SauvegardeAuto, 0);
    EXPECT_EQ(info.MysqlServeur, QString());
    EXPECT_EQ(info.MysqlBase, "OrvaneStudio");
    EXPECT_EQ(info.MysqlLogin, "Admin");
    EXPECT_EQ(info.MysqlPassword, "tulce");
    EXPECT_EQ(info.FtpType, "BINARY");
    EXPECT_EQ(info.FtpPassif, "FALSE");
    EXPECT_EQ(info.Copyright, QString());

    // More than 26 lines, LF endings, a line of blanks.
    QList<QByteArray> longer(30, "x");
    longer[0] = "   ";
    longer[18] = "7";
    // Joined and not terminated, so the last line has no ending at all; the reader must accept
    // that as well as bare LF.
    QByteArray lf = longer.join('\n');
    writeBytes(lf);
    info = LireFichierProjet(fichier());
    EXPECT_EQ(info.RepExport, "   ");
    EXPECT_EQ(info.Copyright, "x");
    EXPECT_EQ(info.SauvegardeAuto, 7);
    EcrireFichierProjet(fichier(), info);
    EXPECT_EQ(lines().size(), 26);
    EXPECT_EQ(lines()[0], "   ");
}

TEST_F(InfoProjetTest, Lines15And19ConvertOrKeepTheirDefaults)
{
    const struct {
        QByteArray ligne15;
        bool dynamique;
        QByteArray ligne19;
        int sauvegarde;
    } cas[] = {
        {"true", true, "12", 12},
        {"False", false, " 30 ", 30},
        {"-1", true, "abc", 0},
        {"0", false, "", 0},
        {"2", true, "99999999999", 0},
        {"oui", false, "12abc", 0},
        {"", false, "-5", -5},
    };
    for (const auto& c : cas) {
        QList<QByteArray> file(26);
        file[14] = c.ligne15;
        file[18] = c.ligne19;
        writeBytes(fileOf(file));
        const InfoProjet info = LireFichierProjet(fichier());
        EXPECT_EQ(info.DynamiqueTransfere, c.dynamique) << c.ligne15.constData();
        EXPECT_EQ(info.SauvegardeAuto, c.sauvegarde) << c.ligne19.constData();
        EcrireFichierProjet(fichier(), info);
        // The rewrite settles on one spelling: "-1" comes back as "True", "oui" as "False" and "
        // 30 " as "30".
        EXPECT_EQ(lines()[14], c.dynamique ? "True" : "False");
        EXPECT_EQ(lines()[18], QByteArray::number(c.sauvegarde));
    }
}

TEST_F(InfoProjetTest, ALineBreakInAValueCannotShiftTheLinesAfterIt)
{
    InfoProjet info = sample();
    // A CR LF pair becomes one space, giving "a b", while a lone LF or CR becomes one space each,
    // as in the next value. The zero character is replaced in the same way.
    info.RepExport = "a\r\nb";
    info.AdresseSite = "c\nd\re";
    info.Verrou = QStringLiteral("nul") + QChar(0) + QStringLiteral("x");
    info.Copyright = "fin\r\n";
    info.FtpPassword = "mot\r\nde passe"; // encrypted: kept whole
    EcrireFichierProjet(fichier(), info);

    const QList<QByteArray> written = lines();
    ASSERT_EQ(written.size(), 26);
    EXPECT_EQ(written[0], "a b");
    EXPECT_EQ(written[5], "c d e");
    EXPECT_EQ(written[11], "nul x");
    EXPECT_EQ(written[25], "fin ");
    const InfoProjet back = LireFichierProjet(fichier());
    // This is the line just after the altered first one, so it would be the first to shift.
    EXPECT_EQ(back.FtpServeur, "ftp.exemple.fr");
    EXPECT_EQ(back.FtpPassword, "mot\r\nde passe");
    EXPECT_EQ(back.MysqlPassword, "mysql-s3cret");
}

TEST_F(InfoProjetTest, AFileThatIsNotTextIsRefusedAndLeftAlone)
{
    Settings::SaveSetting("Generation", "OptionGen", "Dynamique");
    // The length is given because the data holds zero bytes, at which a plain C string would end:
    // 8 bytes of signature, 4 of zeros and CR, 4 letters, 16 in all.
    const QByteArray image("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    writeBytes(image);
    try {
        LireFichierProjet(fichier());
        ADD_FAILURE() << "a binary file was read as a project";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Description(),
                  QStringLiteral("Le fichier \"%1\" n'est pas un fichier projet : son contenu n'est pas du texte.").arg(fichier()));
    }
    EXPECT_EQ(bytes(), image);
    EXPECT_EQ(optionGen(), "Dynamique");
}

TEST_F(InfoProjetTest, MissingFilesAndFoldersAreErrorsForTheCaller)
{
    // A missing file in an existing folder and a missing folder have different numbers, so the
    // caller can tell them apart.
    const struct {
        QString chemin;
        long numero;
    } cas[] = {
        {projet.path() + QStringLiteral("/absent.ovx"), 53},
        {projet.path() + QStringLiteral("/absent/site.ovx"), 76},
    };
    for (const auto& c : cas) {
        try {
            LireFichierProjet(c.chemin);
            ADD_FAILURE() << qPrintable(c.chemin);
        } catch (const Erreur& e) {
            EXPECT_EQ(e.Number(), c.numero);
        }
    }
    try {
        // Writing does not create the missing folder; it fails with the same number as reading
        // from it.
        EcrireFichierProjet(projet.path() + QStringLiteral("/absent/site.ovx"), sample());
        ADD_FAILURE() << "written into a missing folder";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 76);
    }
}

} // namespace
