// The PHP file that carries the MySQL account, the HTTP fetch, the statements that bring the
// site's tables up to date and the counters read back from the site.
#include "studio/publishing/Mod_MySQL.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/studio/publishing/VezuzIdeDeTest.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/ServeurPhpDeTest.h"

#include "platform/files/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Runs or reads back what Mod_MySQL produces. The config.php is compared byte for byte, then given
// to a real php process; data_update.sql is generated from a fresh VezuzIdeDeTest base and
// compared with statements built by publiee and retrait. Both files have fixed names in the
// temporary folder, so a file must be read before the next one is generated. The last test goes
// the other way, from a reply text to the Compteur rows.
TEST(Mod_MySQL, WritesTheConfigurationPrivatelyInTheTemporaryFolder)
{
    // No port follows the server, so the expected file carries the default 3306, as a string.
    const QString chemin = Mod_MySQL::EcrireConfigPHP(QStringLiteral("sql.site.com"), QStringLiteral("base"),
                                                      QStringLiteral("moi"), QStringLiteral("secret"));
    EXPECT_EQ(QFileInfo(chemin).absolutePath(), QFileInfo(ProgramFolder::TempPath()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(chemin).fileName(), QStringLiteral("config.php"));
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
    // The mask drops the file type bits; 0600 leaves the clear-text password readable by the owner
    // alone.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // PHP stops parsing at __halt_compiler(); and __COMPILER_HALT_OFFSET__ is the position just
    // after it, so substr starts at the brace of the JSON. The values are data that PHP does not
    // parse as code.
    EXPECT_EQ(fichier.readAll(),
              QByteArray("<?php\r\n"
                         "$ovxCompte = json_decode((string) substr((string) @file_get_contents(__FILE__), "
                         "__COMPILER_HALT_OFFSET__), true);\r\n"
                         "$ovHost = (string) ($ovxCompte['ovHost'] ?? '');\r\n"
                         "$ovPort = (string) ($ovxCompte['ovPort'] ?? '');\r\n"
                         "$ovDbName = (string) ($ovxCompte['ovDbName'] ?? '');\r\n"
                         "$ovLogin = (string) ($ovxCompte['ovLogin'] ?? '');\r\n"
                         "$ovPasswd = (string) ($ovxCompte['ovPasswd'] ?? '');\r\n"
                         "unset($ovxCompte);\r\n"
                         "__halt_compiler();{\"ovDbName\":\"base\",\"ovHost\":\"sql.site.com\",\"ovLogin\":\"moi\","
                         "\"ovPasswd\":\"secret\",\"ovPort\":\"3306\"}"));
}

// Every prefix of the file, as an upload cut off leaves it under a name PHP runs, compiled and
// run with every error shown: what PHP prints holds no three bytes of the values in a row.
TEST(Mod_MySQL, NoPrefixOfTheConfigurationShowsItsValues)
{
    // These values are unlike PHP's own messages; three letters of a common word such as base
    // could match one by chance.
    const QString motDePasse = QStringLiteral("S3cr3t'Qz%9!");
    const QString chemin = Mod_MySQL::EcrireConfigPHP(QStringLiteral("hx7.qv"), QStringLiteral("Bq7z"),
                                                      QStringLiteral("Kx8w"), motDePasse);
    QTemporaryDir prefixes;
    QProcess php;
    php.start(QStringLiteral("php"),
              {QStringLiteral("-d"), QStringLiteral("display_errors=1"), QStringLiteral("-d"),
               QStringLiteral("error_reporting=-1"), QStringLiteral("-r"),
               QStringLiteral("$t = file_get_contents($argv[1]);"
                              "for ($n = 0; $n < strlen($t); ++$n) {"
                              "  $f = $argv[2] . '/p' . $n . '.php'; file_put_contents($f, substr($t, 0, $n));"
                              "  try { include $f; } catch (Throwable $e) { echo get_class($e), ': ', $e->getMessage(), \"\\n\"; }"
                              "}"),
               chemin, prefixes.path()});
    ASSERT_TRUE(php.waitForFinished(60000));
    const QByteArray sortie = php.readAllStandardOutput() + php.readAllStandardError();
    // The prefixes cut in the code do not compile.
    EXPECT_TRUE(sortie.contains("ParseError: ")) << sortie.toStdString();
    for (const QString& valeur : {motDePasse, QStringLiteral("hx7.qv"), QStringLiteral("Bq7z"), QStringLiteral("Kx8w")})
        EXPECT_EQ(MorceauDe(sortie, valeur.toUtf8()), QByteArray()) << sortie.toStdString();
}

// Whatever the values hold, PHP reads them back as typed, and a port after the server is used.
TEST(Mod_MySQL, ValuesReachPhpUnchanged)
{
    // Once C++ has read the escapes, the password is a'b\'; system('id'); $x='\\é, whose quotes,
    // backslashes and dollar sign would have a meaning of their own inside PHP source.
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
    // The word is echoed in two pieces, so rponse comes back only if PHP ran the page; its source
    // would not match.
    page.write("<?php echo 'r', 'ponse';");
    page.close();
    ServeurPhpDeTest http(dossier.path());
    ASSERT_TRUE(http.Demarre()) << http.Erreur().toStdString();
    EXPECT_EQ(Mod_MySQL::LireURL(http.Adresse() + QStringLiteral("page.php")), QStringLiteral("rponse"));
    // No server is expected on port 1, so the connection fails, and a failed fetch gives an empty
    // text.
    EXPECT_EQ(Mod_MySQL::LireURL(QStringLiteral("http://127.0.0.1:1/rien")), QString());
    EXPECT_EQ(Mod_MySQL::LireURL(QStringLiteral("file:///etc/passwd")), QString());
}

namespace {

// The insert-or-update of a row the studio publishes, marked with the mark 42.
QByteArray publiee(const char* table, const QByteArray& valeurs)
{
    // Both halves of the statement use the same assignments, mark included, so a row already on
    // the server takes the new mark too. For groupecateg, each half reads numgroupe=2, numcateg=5,
    // ovx_studio=42.
    const QByteArray marquees = valeurs + ", ovx_studio=42";
    return "insert into " + QByteArray(table) + " set " + marquees + " on duplicate key update " + marquees + ";\r\n";
}

// Deletes the rows left from another run: a row marked 7 goes, while those marked 42 or 0 stay. It
// has to follow the inserts of its table, or rows about to be published again would be deleted
// first.
QByteArray retrait(const char* table)
{
    return "delete from " + QByteArray(table) + " where ovx_studio <> 0 and ovx_studio <> 42;\r\n";
}

QByteArray lireFichier(const QString& chemin)
{
    QFile fichier(chemin);
    // A file that cannot be opened gives a text no case expects, so it does not pass for an empty
    // file.
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("(illisible)");
}

} // namespace

// Compares the whole file for a full base, an empty one and one with tables dropped. A counter
// already on the server keeps its value, because its update only sets numcompteur to itself. Null
// becomes '' for NomLigne and 0 for numgroupe, a quote stays doubled, and é is written as the
// single Latin-1 byte E9.
TEST(Mod_MySQL, WritesTheStudiosRowsAsInsertsOrUpdates)
{
    struct Cas {
        const char* nom;
        QStringList sql;
        QByteArray attendu;
    } const cas[] = {
        {"every table",
         {"insert into Compteur (NumCompteur, valcompteur) values (9, 0)",
          "insert into Compteur (NumCompteur, valcompteur) values (3, 120)",
          "insert into MotCle (NumMotCle, NomMotCle) values (1, 'l''été')",
          "insert into MotCleCorrespondance (NumMotCle, Type, NumPage, NumLigne, NomPage, NomLigne, cpte) "
          "values (1, 2, 10, 20, 'Accueil', Null, 3)",
          "insert into DroitTable (NomTable, NumGroupe, Droits) values ('Table1', 2, '110')",
          "insert into Groupe (numGroupe, NomGroupe) values (2, 'C:\\Clients $x')",
          "insert into GroupeCateg (numCateg, numGroupe) values (5, 2)",
          "insert into Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
          "values (7, 'O''Brien', '$argon2id$v=19$h\\', Null)"},
         "insert into compteur set numcompteur=9, valcompteur =0 on duplicate key update numcompteur=numcompteur;\r\n"
         "insert into compteur set numcompteur=3, valcompteur =120 on duplicate key update numcompteur=numcompteur;\r\n"
             + publiee("motcle", "nummotcle=1, nommotcle ='l''\xE9t\xE9'") + retrait("motcle")
             + publiee("motclecorrespondance", "nummotcle=1, type=2, NumPage=10, NumLigne=20, Cpte=3, NomPage ='Accueil', "
                                               "NomLigne=''")
             + retrait("motclecorrespondance") + publiee("droittable", "numgroupe=2, nomtable='Table1', droits='110'")
             + retrait("droittable") + publiee("groupe", "numgroupe=2, nomgroupe='C:\\Clients $x'") + retrait("groupe")
             + publiee("groupecateg", "numgroupe=2, numcateg=5") + retrait("groupecateg")
             + publiee("utilisateur", "numutilisateur=7, nomutilisateur='O''Brien',codeacces='$argon2id$v=19$h\\', numgroupe=0")
             + retrait("utilisateur")},
        // Without rows the studio withdraws everything it published, and no counter.
        {"empty tables", {},
         retrait("motcle") + retrait("motclecorrespondance") + retrait("droittable") + retrait("groupe")
             + retrait("groupecateg") + retrait("utilisateur")},
        // A table the file lacks leaves the server's as it is.
        {"missing tables",
         {"drop table MotCle", "drop table Compteur", "insert into Groupe (numGroupe, NomGroupe) values (1, 'Admin')"},
         retrait("motclecorrespondance") + retrait("droittable") + publiee("groupe", "numgroupe=1, nomgroupe='Admin'")
             + retrait("groupe") + retrait("groupecateg") + retrait("utilisateur")},
    };
    for (const Cas& c : cas) {
        VezuzIdeDeTest vezuzIde;
        for (const QString& sql : c.sql)
            vezuzIde.Sql(sql);
        // Giving the mark makes the output predictable; the next test leaves it out.
        const QString chemin = Mod_MySQL::GenereDataUpdateSql(vezuzIde.Con(), 42);
        EXPECT_EQ(QFileInfo(chemin).absolutePath(), QFileInfo(ProgramFolder::TempPath()).absoluteFilePath()) << c.nom;
        EXPECT_EQ(QFileInfo(chemin).fileName(), QStringLiteral("data_update.sql")) << c.nom;
        struct stat etat {};
        ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0) << c.nom;
        EXPECT_EQ(etat.st_mode & 0777, 0600u) << c.nom;
        EXPECT_EQ(lireFichier(chemin), c.attendu) << c.nom;
    }
}

// Each run draws a mark of its own, so that the next one tells the rows it did not publish.
TEST(Mod_MySQL, EachRunMarksWithAFreshMark)
{
    VezuzIdeDeTest vezuzIde;
    // MultilineOption lets ^ match at the start of each line, not just of the text. The first
    // digit is 1 to 9, so a mark of 0 does not match.
    const QRegularExpression marque(QStringLiteral("^delete from motcle where ovx_studio <> 0 and ovx_studio <> ([1-9][0-9]*);"),
                                    QRegularExpression::MultilineOption);
    // Each call generates the file again before reading it, so two calls give the marks of two
    // runs. captured(1) is empty when the statement is not found.
    const auto lue = [&] {
        return marque.match(QString::fromLatin1(lireFichier(Mod_MySQL::GenereDataUpdateSql(vezuzIde.Con())))).captured(1);
    };
    const QString premiere = lue();
    // Without this check, a first run with no mark would pass the comparison below as soon as the
    // second had one.
    EXPECT_FALSE(premiere.isEmpty());
    EXPECT_NE(lue(), premiere);
}

// The server's counters come back into the studio; nothing but two integers reaches the update.
TEST(Mod_MySQL, ReadsTheCountersBack)
{
    // A pair counts only when a semicolon closes it and both sides are whole integers: 7=abc and
    // 3=1.5 change nothing, nor does an unclosed 9=4 at the end. 99999999999 is above 2147483647,
    // the 32-bit limit, and is dropped too, while -4 is accepted. A bad pair does not stop those
    // after it, and the last value for a counter wins, so 3=10;3=11; leaves 11.
    struct Cas {
        const char* reponse;
        QStringList attendu;
    } const cas[] = {
        {"3=120;7=15;", {"3|120", "7|15", "9|3"}},
        {"3=120;x=5;7=abc;9=4", {"3|120", "7|2", "9|3"}},
        {"ERROR", {"3|1", "7|2", "9|3"}},
        {"", {"3|1", "7|2", "9|3"}},
        {"3=1.5;7=1e3;9=99999999999;3=0x10;", {"3|1", "7|2", "9|3"}},
        {";=5;7=;=;3;9=-4;", {"3|1", "7|2", "9|-4"}},
        {"3=0 where 1=1;7=1, valcompteur=0;9=8;", {"3|1", "7|2", "9|8"}},
        {"3=10;3=11;", {"3|11", "7|2", "9|3"}},
    };
    for (const Cas& c : cas) {
        VezuzIdeDeTest vezuzIde;
        vezuzIde.Sql(QStringLiteral("insert into Compteur (NumCompteur, valcompteur) values (3, 1), (7, 2), (9, 3)"));
        Mod_MySQL::MajCompteurs(vezuzIde.Con(), QString::fromLatin1(c.reponse));
        EXPECT_EQ(vezuzIde.Lignes(QStringLiteral("select NumCompteur, valcompteur from Compteur order by NumCompteur")),
                  c.attendu)
            << c.reponse;
    }
}
