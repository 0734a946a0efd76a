/*
 * Loads the comma-separated files WebObjets.sps and WebFormat.sps into the keyed tables of
 * WebParam and checks the records, the recorded messages and the error numbers. Two tests read the
 * program folder as it stands and compare the object tables with the project schema. The fixture
 * tests write their own files first, then load, since a load reads what is on disk at that moment.
 * An absent file ends in a message, while a bad record ends in an error for the caller.
 */
#include "platform/base/Erreur.h"
#include "tests/support/MessageRecorder.h"
#include "platform/files/ProgramFolder.h"
#include "cells/WebParam.h"
#include "tests/support/NumeroErreur.h"
#include "tests/support/DossierDeTest.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Puts the five fields in the order of a file record, so one comparison covers the whole record.
QStringList champs(const WebObjets& objets)
{
    return {objets.NomObjets, objets.TableObjets, objets.SQLObjets, objets.ChampNomObjets, objets.ChampNumObjets};
}

// Writes width first, as the file does, while keys put height first: the item with key "600 x 800"
// appears here as 800x600.
QStringList formats(const TabWebFormatImage& table)
{
    QStringList lignes;
    for (const WebFormatImage& format : table)
        lignes << QStringLiteral("%1x%2").arg(format.Largeur).arg(format.Hauteur);
    return lignes;
}

// The columns of every table of the project schema script.
QHash<QString, QSet<QString>> colonnesDuSchema()
{
    QFile script(ProgramFolder::Fichier(QStringLiteral("\\cfg\\OrvaneBase.dat")));
    // ASSERT_TRUE needs a void function, so a failed opening goes on from here. The map then stays
    // empty and the column checks of the caller fail too.
    EXPECT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QSet<QString>> colonnes;
    QString table;
    const QRegularExpression debutTable(QStringLiteral("^\\s*begin table (\\S+)"));
    const QRegularExpression debutColonne(QStringLiteral("^\\s*begin column (\\S+)"));
    for (const QString& ligne : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
        // The current table name lasts from "begin table" to "end table", and column lines outside
        // that span are skipped. Names are lowered on both sides: "begin table Texte" then "begin
        // column NumTexte" gives "numtexte" under "texte".
        if (const auto m = debutTable.match(ligne); m.hasMatch())
            table = m.captured(1).toLower();
        else if (const auto c = debutColonne.match(ligne); c.hasMatch() && !table.isEmpty())
            colonnes[table].insert(c.captured(1).toLower());
        else if (ligne.trimmed() == QLatin1String("end table"))
            table.clear();
    }
    return colonnes;
}

TEST(WebParamLivre, ObjectTablesAreTheTablesThatLinkToAPage)
{
    WebParam param;
    param.ChargeTabObjets();
    // Positions start at 1, so a wrong count must stop the test before Item(1) and Item(2) are
    // read.
    ASSERT_EQ(param.TabObjets.Count(), 2);
    EXPECT_EQ(champs(param.TabObjets.Item(1)),
              (QStringList{"Texte", "Texte", "SELECT NumTexte, NomTexte FROM Texte", "NomTexte", "NumTexte"}));
    EXPECT_EQ(champs(param.TabObjets.Item(2)),
              (QStringList{"Image", "Image", "SELECT numimage, nomimage FROM Image", "nomimage", "numimage"}));
    EXPECT_EQ(param.TabObjets.Item(QStringLiteral("IMAGE")).TableObjets, "Image");

    // The page deletion looks in each table for NumLienPage through the number column.
    const auto schema = colonnesDuSchema();
    for (const WebObjets& objets : param.TabObjets) {
        // An unknown table gives an empty set, so it fails the three checks below under its own
        // name.
        const QSet<QString> colonnes = schema.value(objets.TableObjets.toLower());
        EXPECT_TRUE(colonnes.contains("numlienpage")) << qPrintable(objets.TableObjets);
        EXPECT_TRUE(colonnes.contains(objets.ChampNumObjets.toLower())) << qPrintable(objets.TableObjets);
        EXPECT_TRUE(colonnes.contains(objets.ChampNomObjets.toLower())) << qPrintable(objets.TableObjets);
    }
}

TEST(WebParamLivre, PictureSizesInFileOrderKeyedHeightByWidth)
{
    ScopedMessageRecorder messages;
    WebParam param;
    param.ChargeTabFormatImage();
    EXPECT_EQ(formats(param.TabWebFormatImage),
              (QStringList{"160x120", "320x240", "640x480", "800x600", "1024x768"}));
    // The key is height then width, the reverse of the file order.
    EXPECT_EQ(param.TabWebFormatImage.Item(QStringLiteral("600 x 800")).Largeur, 800);
    EXPECT_EQ(param.TabWebFormatImage.Item(QStringLiteral("600 x 800")).Hauteur, 600);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// A program folder of the test's own, with the parameter files it writes.
class WebParamFichiers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without its folder.
        ASSERT_TRUE(m_dossier.isValid());
    }

    // Gives the path only. The folder exists once Ecrire has made it, which lets a test run
    // without it.
    QString Cfg() const { return m_dossier.filePath(QStringLiteral("cfg")); }

    // Opening with WriteOnly empties an existing file, so a second call replaces the content. The
    // file is closed on return, before any load reads it.
    void Ecrire(const QString& nom, const QByteArray& contenu)
    {
        QDir().mkpath(Cfg());
        QFile fichier(Cfg() + QLatin1Char('/') + nom);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }

    DossierDeTest m_dossier{DossierDeTest::Programme};
    ScopedMessageRecorder m_messages;
};

TEST_F(WebParamFichiers, MissingFileLeavesAnEmptyTableAndTellsWhyWhenAsked)
{
    // An unrelated file creates cfg, so the failure is about the file and not about its folder.
    Ecrire(QStringLiteral("autre.sps"), "x");
    WebParam param;
    param.ChargeTabFormatImage();
    EXPECT_EQ(param.TabWebFormatImage.Count(), 0);
    ASSERT_EQ(m_messages.Messages.size(), 1);
    EXPECT_EQ(m_messages.Messages[0].texte, "Fichier introuvable : " + Cfg() + "/WebFormat.sps");
    EXPECT_EQ(m_messages.Messages[0].boutons, vbOKOnly);
    EXPECT_EQ(m_messages.Messages[0].icone, 0);

    // The studio's page deletion reads the object tables without a word.
    WebParam studio;
    studio.MessageFichierAbsent = false;
    studio.ChargeTabObjets();
    EXPECT_EQ(studio.TabObjets.Count(), 0);
    // Still the one message of the first load: the silent load added none.
    EXPECT_EQ(m_messages.Messages.size(), 1);
}

TEST_F(WebParamFichiers, MissingFolderTellsThePathIsNotFound)
{
    WebParam param;
    param.ChargeTabObjets();
    EXPECT_EQ(param.TabObjets.Count(), 0);
    // Nothing was written, so cfg itself is absent and the message differs from that of a missing
    // file.
    EXPECT_EQ(m_messages.Textes(), QStringList{"Chemin d'accès introuvable : " + Cfg() + "/WebObjets.sps"});
}

TEST_F(WebParamFichiers, ItemsAreReadWhereverLinesEndAndQuotesKeepCommas)
{
    // A record is five fields, not a line: the first one continues on the second line after its
    // trailing comma. Spaces around bare fields go, quoted commas stay, and the final blank line
    // makes no record.
    Ecrire(QStringLiteral("WebObjets.sps"),
           "\"Texte\",\"Texte\",\"SELECT a, b FROM Texte\",\r\n"
           "NomTexte,NumTexte\r\n"
           "  Nouvelles , News ,\"\", NomNews ,\"Num, News\"\r\n"
           "\r\n");
    // Covers a bare line feed, quoted numbers, zero and negative sizes, and a last record with no
    // line end.
    Ecrire(QStringLiteral("WebFormat.sps"), " 800 , 600 \r\n\"1024\",\"768\"\n-5,0");
    WebParam param;
    param.ChargeTabObjets();
    param.ChargeTabFormatImage();
    ASSERT_EQ(param.TabObjets.Count(), 2);
    EXPECT_EQ(champs(param.TabObjets.Item(1)),
              (QStringList{"Texte", "Texte", "SELECT a, b FROM Texte", "NomTexte", "NumTexte"}));
    EXPECT_EQ(champs(param.TabObjets.Item(QStringLiteral("nouvelles"))),
              (QStringList{"Nouvelles", "News", "", "NomNews", "Num, News"}));
    EXPECT_EQ(formats(param.TabWebFormatImage), (QStringList{"800x600", "1024x768", "-5x0"}));
    EXPECT_EQ(param.TabWebFormatImage.Item(QStringLiteral("600 x 800")).Largeur, 800); // trimmed texts
    EXPECT_EQ(param.TabWebFormatImage.Item(QStringLiteral("768 x 1024")).Hauteur, 768);
    EXPECT_EQ(param.TabWebFormatImage.Item(QStringLiteral("0 x -5")).Largeur, -5);
    EXPECT_TRUE(m_messages.Messages.isEmpty());
}

TEST_F(WebParamFichiers, EmptyFileGivesAnEmptyTableWithoutMessage)
{
    Ecrire(QStringLiteral("WebObjets.sps"), "");
    // Lines holding nothing but blanks count as the end of the data, not as a record cut short.
    Ecrire(QStringLiteral("WebFormat.sps"), "\r\n  \r\n");
    WebParam param;
    param.ChargeTabObjets();
    param.ChargeTabFormatImage();
    EXPECT_EQ(param.TabObjets.Count(), 0);
    EXPECT_EQ(param.TabWebFormatImage.Count(), 0);
    EXPECT_TRUE(m_messages.Messages.isEmpty());
}

TEST_F(WebParamFichiers, FaultsPastTheOpeningReachTheCallerWithTheRecordsReadSoFar)
{
    // The pointer that is not null picks the loader. In the first case a to e make a full record,
    // then f, g, h lack two fields: error 62, with one record kept.
    const struct {
        const char* objets;
        const char* format;
        long erreur;
        int gardes;
    } cas[] = {
        {"a,b,c,d,e\r\nf,g,h", nullptr, 62, 1},            // record cut short
        {"Texte,T,,N,n\r\ntexte,U,,N,n", nullptr, 457, 1}, // same name in another case
        {nullptr, "800,600\r\n640", 62, 1},
        {nullptr, "800,600\r\nlarge,480", 13, 1},           // no number
        {nullptr, "800,600\r\n40000,480", 6, 1},            // beyond 16 bits
        {nullptr, "800,600\r\n800,600", 457, 1},
    };
    for (const auto& c : cas) {
        WebParam param;
        long erreur = 0;
        int gardes = 0;
        if (c.objets) {
            Ecrire(QStringLiteral("WebObjets.sps"), c.objets);
            erreur = NumeroErreur([&] { param.ChargeTabObjets(); });
            // Read after the error, on the same object, to show that the failed load did not empty
            // the table.
            gardes = param.TabObjets.Count();
        } else {
            Ecrire(QStringLiteral("WebFormat.sps"), c.format);
            erreur = NumeroErreur([&] { param.ChargeTabFormatImage(); });
            gardes = param.TabWebFormatImage.Count();
        }
        EXPECT_EQ(erreur, c.erreur) << (c.objets ? c.objets : c.format);
        EXPECT_EQ(gardes, c.gardes) << (c.objets ? c.objets : c.format);
    }
    EXPECT_TRUE(m_messages.Messages.isEmpty());
}

TEST_F(WebParamFichiers, EachLoadStartsAfreshAndAnEmptyNameHasNoKey)
{
    // The first record has an empty name, so it can be reached by position but not by key.
    Ecrire(QStringLiteral("WebObjets.sps"), ",Sans,,Nom,Num\r\nTexte,Texte,,NomTexte,NumTexte\r\n");
    WebParam param;
    EXPECT_EQ(param.TabObjets.Count(), 0); // a fresh table, not nothing
    param.ChargeTabObjets();
    // Loading twice must leave two records; adding to the old table would meet the key "Texte"
    // again.
    param.ChargeTabObjets();
    ASSERT_EQ(param.TabObjets.Count(), 2);
    EXPECT_EQ(param.TabObjets.Item(1).TableObjets, "Sans");
    EXPECT_EQ(NumeroErreur([&] { param.TabObjets.Item(QString()); }), Erreur::ArgumentIncorrect);
    EXPECT_EQ(NumeroErreur([&] { param.TabObjets.Item(QStringLiteral("Image")); }), Erreur::ArgumentIncorrect);
    EXPECT_EQ(NumeroErreur([&] { param.TabObjets.Item(3); }), Erreur::IndiceHorsLimites);

    // Removal by key ignores case. One item remains, so position 2 is then out of range.
    param.TabObjets.Remove(QStringLiteral("TEXTE"));
    EXPECT_EQ(param.TabObjets.Count(), 1);
    EXPECT_EQ(NumeroErreur([&] { param.TabObjets.Remove(2); }), Erreur::IndiceHorsLimites);
}

TEST(WebParamTables, PictureSizeAddTakesHeightThenWidth)
{
    TabWebFormatImage table;
    // The reference is read before the next Add, so the test does not depend on it lasting while
    // the table grows.
    const WebFormatImage& format = table.Add(600, 800, QStringLiteral("600 x 800"));
    EXPECT_EQ(format.Hauteur, 600);
    EXPECT_EQ(format.Largeur, 800);
    table.Add(1, 2, QString());
    EXPECT_EQ(table.Count(), 2);
    // The key alone decides: 3 and 4 are new sizes, but "600 X 800" equals the existing key apart
    // from case.
    EXPECT_EQ(NumeroErreur([&] { table.Add(3, 4, QStringLiteral("600 X 800")); }), Erreur::CleDejaAssociee);
}

} // namespace
