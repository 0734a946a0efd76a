// The counter's HTML on a new project: the editor's preview page and the studio's preview
// (zeros in front, long values, 0 and 12 digits, pictures as file addresses), and the export:
// the site's picture folder, the pictures with the flag on and off, the VezuzIde row added once,
// the template's markers, a missing template and the failures that stop a generation.
#include "platform/base/Erreur.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/ProgramFolder.h"
#include "tests/cells/compteur/ProjetCompteurDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The names of the pictures a page shows, in order.
QStringList images(const QString& html)
{
    QStringList noms;
    // The part up to the last slash is skipped and the name is taken without ".gif". It is not
    // decoded, so a picture written as %23.gif gives "%23".
    static const QRegularExpression image(QStringLiteral("<img src=\"file://[^\"]*/([^/\"]*)\\.gif\"/>"));
    for (auto it = image.globalMatch(html); it.hasNext();)
        noms << it.next().captured(1);
    return noms;
}

// The tests compare the HTML a counter returns, and for the export also what it leaves on disk and
// in the web project. The look is set on the object without being saved, so the HTML can come just
// from the fields in memory.
class WebCompteurHtmlTest : public ::testing::Test
{
protected:
    // Each call adds a row, so the counters of one test are numbered 1, 2 and so on. The row keeps
    // the default look, which matters to a test that opens it again. The colours hold red in the
    // low byte: 0x0000FF is written #FF0000 and 0xFF0000 is written #0000FF.
    WebCompteur compteur(int16_t digits)
    {
        WebCompteur c;
        c.Initialiser(&projet.Con(), &projet.Web());
        c.TypeCompteur = QStringLiteral("Lcd");
        c.CouleurCadre = 0x0000FF;
        c.CouleurMarge = 0x00FF00;
        c.CouleurCases = 0xFF0000;
        c.LargeurCadre = 4;
        c.LargeurMarge = 6;
        c.EspacementCases = 3;
        c.NbDigits = digits;
        return c;
    }

    ScopedMessageRecorder messages;
    ProjetCompteurDeTest projet;
};

TEST_F(WebCompteurHtmlTest, ApercuIsAWholePageOfCentredTables)
{
    const WebCompteur c = compteur(3);
    // The folder /jeux/ need not exist, since the page holds addresses and Apercu does not ask for
    // the files.
    const QString d = QStringLiteral("<td><img src=\"file:///jeux/Lcd/%1.gif\"/></td>");
    // The value 7 on three digits gives 0, 0, 7. The tables are nested from the outside in: the
    // frame with its width 4 as padding, the margin with 6, then the cases with 3 as spacing.
    EXPECT_EQ(c.Apercu(QStringLiteral("/jeux/"), QStringLiteral("7")),
              "<html><body NORESIZE bgcolor=#FFFFFF TOPMARGIN=0 LEFTMARGIN=0 MARGINWIDTH=0>"
              "<table border=\"0\" height=\"100%\" width=\"100%\" align=\"center\"><tr><td align=\"center\" valign=MIDDLE>"
              "<table border=\"0\" bgcolor=\"#FF0000\" cellpadding=\"4\" cellspacing=\"0\" align=\"center\"><tr><td>"
              "<table border=\"0\" bgcolor=\"#00FF00\" cellpadding=\"6\" cellspacing=\"0\" align=\"center\"><tr><td>"
              "<table border=\"0\" bgcolor=\"#0000FF\" cellpadding=\"0\" cellspacing=\"3\" align=\"center\"><tr>"
                  + d.arg(0) + d.arg(0) + d.arg(7)
                  + "</tr></table></td></tr></table></td></tr></table></td></tr></table></body></html>");
}

TEST_F(WebCompteurHtmlTest, ApercuShowsEveryCharacterWithZerosInFront)
{
    // The digit count is a minimum: a shorter value gets zeros in front, a longer one is shown
    // whole, so 1234567 on 5 digits gives seven pictures. An empty value on 3 digits gives three
    // zeros.
    const struct {
        const char* val;
        int16_t digits;
        QStringList attendues;
    } cas[] = {
        {"7", 5, {"0", "0", "0", "0", "7"}},
        {"1234567", 5, {"1", "2", "3", "4", "5", "6", "7"}},
        {"12", 2, {"1", "2"}},
        {"", 3, {"0", "0", "0"}},
        {"12", 0, {"1", "2"}},
        {"a", 2, {"0", "a"}},
        // A character that means something in an address is written as the file's name.
        {"#", 1, {"%23"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.val);
        EXPECT_EQ(images(compteur(c.digits).Apercu(QStringLiteral("/jeux/"), QString::fromLatin1(c.val))), c.attendues);
    }
}

TEST_F(WebCompteurHtmlTest, PrevisuShowsTheSampleFromTheProgramsSet)
{
    // With 0 digits the three tables remain, with no picture inside. This markup is not that of
    // Apercu: several attributes have no quotes and just the innermost table is centred.
    EXPECT_EQ(compteur(0).Previsu(),
              "<table border=\"0\" bgcolor=#FF0000 cellpadding=4 cellspacing=\"0\"><tr><td>"
              "<table border=\"0\" bgcolor=#00FF00 cellpadding=6 cellspacing=\"0\"><tr><td>"
              "<table border=\"0\" bgcolor=#0000FF cellpadding=\"0\" cellspacing=3 align=\"center\"><tr>"
              "</tr></table></td></tr></table></td></tr></table>");

    // Here the digit count cuts the sample from the left end of 123456789000, instead of padding a
    // value: 5 digits show 12345 and 12 digits show it whole.
    const struct {
        int16_t digits;
        const char* exemple;
    } cas[] = {{1, "1"}, {5, "12345"}, {9, "123456789"}, {12, "123456789000"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(images(compteur(c.digits).Previsu()).join(QString()), QLatin1String(c.exemple));
    }

    // The set is found whatever the case of its folder's name.
    projet.Jeu(QStringLiteral("lcd"));
    const QString html = compteur(1).Previsu();
    EXPECT_TRUE(html.contains("<img src=\"" + AdresseLocale(ProgramFolder::Path() + "/Compteurs/lcd/1.gif") + "\"/>"))
        << html.toStdString();
}

TEST_F(WebCompteurHtmlTest, ExporterCopiesTheSetWhileFlaggedAndAddsTheVezuzIdeRowOnce)
{
    projet.Jeu(QStringLiteral("Lcd"));
    projet.Jeu(QStringLiteral("Classic"));
    projet.ModeleLivre();
    const QString dossier = projet.Site(QStringLiteral("img/compteur/lcd"));
    // The flag decides whether pictures are copied, not whether the folder is made. The passes add
    // counters 1 and 2, hence the two web rows checked after the loop.
    for (const bool drapeau : {false, true}) {
        SCOPED_TRACE(drapeau);
        // Without this, folders and pictures from an earlier pass could satisfy the checks of the
        // next one.
        QDir(projet.Site(QStringLiteral("img"))).removeRecursively();
        WebCompteur c = compteur(5);
        c.MustBeExported = drapeau;
        EXPECT_FALSE(c.Exporter(QString(), QString(), QString(), QString()).isEmpty());
        // The folder is made in every case, in lower case: a case-sensitive server finds it.
        EXPECT_TRUE(QFileInfo(dossier).isDir());
        EXPECT_EQ(QDir(projet.Site(QStringLiteral("img/compteur"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{"lcd"});
        // With the flag raised the ten pictures 0.gif to 9.gif are there; with it lowered the
        // folder stays empty.
        const QStringList fichiers = QDir(dossier).entryList(QDir::Files, QDir::Name);
        if (drapeau) {
            EXPECT_EQ(fichiers.size(), 10);
            EXPECT_EQ(ProjetCompteurDeTest::Octets(dossier + "/0.gif"), "Lcd 0");
            EXPECT_EQ(ProjetCompteurDeTest::Octets(dossier + "/9.gif"), "Lcd 9");
        } else {
            EXPECT_TRUE(fichiers.isEmpty());
        }
        // The flag is the generation's to clear.
        EXPECT_EQ(c.MustBeExported, drapeau);
    }
    EXPECT_EQ(projet.LignesWeb(QStringLiteral("select NumCompteur, valcompteur from Compteur order by 1")),
              (QStringList{"1|0", "2|0"}));

    // A second export keeps the count publishing brought back, and overwrites the pictures.
    projet.Web().Execute(QStringLiteral("update Compteur set valcompteur = 41 where NumCompteur = 2"));
    projet.Jeu(QStringLiteral("Lcd"), QStringLiteral("0"));
    FichierTexte::EcrireOctets(dossier + "/0.gif", "vieux");
    WebCompteur c;
    ASSERT_TRUE(c.Ouvrir(2, &projet.Con(), &projet.Web()));
    // The stored row still says Classic, because compteur() does not save its changes, so the type
    // is set again. The flag needs no such care: the default row has it raised, and the pictures
    // are therefore copied.
    c.TypeCompteur = QStringLiteral("Lcd");
    c.Exporter(QString(), QString(), QString(), QString());
    EXPECT_EQ(projet.LignesWeb(QStringLiteral("select NumCompteur, valcompteur from Compteur order by 1")),
              (QStringList{"1|0", "2|41"}));
    EXPECT_EQ(ProjetCompteurDeTest::Octets(dossier + "/0.gif"), "Lcd 0");
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(WebCompteurHtmlTest, ExporterFillsEveryMarkerOfTheTemplate)
{
    projet.Jeu(QStringLiteral("Lcd"));
    // This template holds nothing but markers, so each value can be followed to its place.
    // NUMCOMPTEUR appears twice to show that a repeated marker is replaced each time.
    projet.Programme().Ecrire(QStringLiteral("VezuzIde/CompteurPHP.sps"),
                              "<COULEURCADRE> <LARGEURCADRE> <LARGEURMARGE> <COULEURMARGE> <ESPACEMENTCASE>\n"
                              "<COULEURCASE> <NUMCOMPTEUR> <NBDIGITS> <TYPECOMPTEUR>\n"
                              "<serveur> <base> <login> <password> <NUMCOMPTEUR>\n");
    WebCompteur c = compteur(7);
    // Connection values stand in PHP as single-quoted literals: nothing they hold is PHP.
    EXPECT_EQ(c.Exporter(QStringLiteral("127.0.0.1:3306"), QStringLiteral("site"), QStringLiteral("web"),
                         QStringLiteral("p'a\"$x\\")),
              "#FF0000 4 6 #00FF00 3\r\n"
              "#0000FF 1 7 'Lcd'\r\n"
              "'127.0.0.1:3306' 'site' 'web' 'p\\'a\"$x\\\\' 1");
}

TEST_F(WebCompteurHtmlTest, MissingTemplateIsShownAfterTheFoldersAndTheRow)
{
    projet.Jeu(QStringLiteral("Lcd"));
    WebCompteur c = compteur(5);
    // An absent template is shown to the user and gives an empty text; it does not throw, unlike
    // the cases of the next test. By then the pictures and the web row are already in place.
    EXPECT_EQ(c.Exporter(QString(), QString(), QString(), QString()), QString());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Fichier modèle de compteur absent ! Contactez Orvane-Atelier !");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    EXPECT_EQ(QDir(projet.Site(QStringLiteral("img/compteur/lcd"))).entryList(QDir::Files).size(), 10);
    EXPECT_EQ(projet.LignesWeb(QStringLiteral("select NumCompteur, valcompteur from Compteur")), QStringList{"1|0"});
}

TEST_F(WebCompteurHtmlTest, WhatWouldLeaveACounterWithoutPicturesStopsTheExport)
{
    projet.ModeleLivre();
    projet.Jeu(QStringLiteral("Lcd"));
    // A missing set is an error just when its pictures are to be copied: with the flag down, Neon
    // passes. An empty type is refused even with the flag down, when there is nothing to copy.
    const struct {
        const char* cas;
        const char* type;
        bool drapeau;
        bool sansSite;
        bool erreur;
    } cas[] = {
        {"set missing from the program folder", "Neon", true, false, true},
        {"set missing, nothing to copy", "Neon", false, false, false},
        {"type climbing out of the folders", "../Lcd", true, false, true},
        {"empty type", "", false, false, true},
        {"no generation folder", "Lcd", true, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Emptying this setting takes the generation folder away. Nothing in the loop puts it
        // back, so this case has to remain the last of the table.
        if (c.sansSite)
            Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), QString());
        WebCompteur compteurExporte = compteur(5);
        compteurExporte.TypeCompteur = QString::fromLatin1(c.type);
        compteurExporte.MustBeExported = c.drapeau;
        if (c.erreur)
            EXPECT_THROW(compteurExporte.Exporter(QString(), QString(), QString(), QString()), Erreur);
        else
            EXPECT_NO_THROW(compteurExporte.Exporter(QString(), QString(), QString(), QString()));
    }
    // From img/compteur, the type "../Lcd" would lead to img/lcd. The folder's absence shows that
    // the type was refused before anything was created.
    EXPECT_FALSE(QFileInfo::exists(projet.Site(QStringLiteral("img/lcd"))));
}

} // namespace
