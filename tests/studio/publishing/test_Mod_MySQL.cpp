// The PHP file that carries the MySQL account, and the HTTP fetch.
#include "studio/publishing/Mod_MySQL.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/ServeurPhpDeTest.h"

#include "platform/files/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Mod_MySQL, WritesTheConfigurationPrivatelyInTheTemporaryFolder)
{
    const QString chemin = Mod_MySQL::EcrireConfigPHP(QStringLiteral("sql.site.com"), QStringLiteral("base"),
                                                      QStringLiteral("moi"), QStringLiteral("secret"));
    EXPECT_EQ(QFileInfo(chemin).absolutePath(), QFileInfo(ProgramFolder::TempPath()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(chemin).fileName(), QStringLiteral("config.php"));
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), QByteArray("<?php\r\n$ovHost = 'sql.site.com';\r\n$ovPort = '3306';\r\n"
                                            "$ovDbName = 'base';\r\n$ovLogin = 'moi';\r\n$ovPasswd = 'secret';\r\n?>"));
}

// Whatever the values hold, PHP reads them back as typed, and a port after the server is used.
TEST(Mod_MySQL, ValuesReachPhpUnchanged)
{
    const QString motDePasse = QStringLiteral("a'b\\'; system('id'); $x='\\\\é");
    const QString chemin = Mod_MySQL::EcrireConfigPHP(QStringLiteral("127.0.0.1:3307"), QStringLiteral("b'ase"),
                                                      QStringLiteral("l\\ogin"), motDePasse);
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-r"),
                                      QStringLiteral("include $argv[1]; echo $ovHost, '|', $ovPort, '|', $ovDbName, '|', "
                                                     "$ovLogin, '|', $ovPasswd;"),
                                      chemin});
    ASSERT_TRUE(php.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(php.readAllStandardOutput()),
              QStringLiteral("127.0.0.1|3307|b'ase|l\\ogin|") + motDePasse);
}

TEST(Mod_MySQL, ReadsAnUrl)
{
    QTemporaryDir dossier;
    QFile page(dossier.filePath(QStringLiteral("page.php")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<?php echo 'r', 'ponse';");
    page.close();
    ServeurPhpDeTest http(dossier.path());
    ASSERT_TRUE(http.Demarre()) << http.Erreur().toStdString();
    EXPECT_EQ(Mod_MySQL::LireURL(http.Adresse() + QStringLiteral("page.php")), QStringLiteral("rponse"));
    EXPECT_EQ(Mod_MySQL::LireURL(QStringLiteral("http://127.0.0.1:1/rien")), QString());
    EXPECT_EQ(Mod_MySQL::LireURL(QStringLiteral("file:///etc/passwd")), QString());
}
