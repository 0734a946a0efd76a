// The Flash object's mark-up: the generated page's with and without file, loop, colour and
// player's host (without one, neither download page nor cab is named), the copy into the site's
// autres folder, the preview's, and html5lib's reading.
#include "tests/cells/flash/ProjetFlash.h"

#include "cells/flash/LecteurFlash.h"
#include "platform/base/Erreur.h"
#include "platform/files/AdresseLocale.h"
#include "tests/studio/generation/Validateurs.h"

#include <QTemporaryDir>

namespace {

// The expected strings below share this wrapper. Fin also closes the object tag, while its opening
// differs from row to row and is spelled out in the rows.
const QString Debut = QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td>");
const QString Fin = QStringLiteral("</object></td></tr></table>");
// It starts with a blank and has no closing ">", so a row can put it straight after the embed's
// type attribute. The host in it must be the one the row gives to SetHote.
const QString Plugin = QStringLiteral(
    " pluginspage=\"http://lecteur.example/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash\"");

class FlashHtml : public ProjetFlash
{
protected:
    // The errors html5lib finds in a page holding `fragment`.
    QStringList ErreursPage(const QString& fragment)
    {
        // The fragment is wrapped in a complete small page, with doctype and title, so that an
        // error found comes from the fragment itself. The same file is overwritten at each call.
        const QString page = stockage.filePath("verif.html");
        Ecrire(page, ("<!DOCTYPE html><html><head><title>t</title></head><body>" + fragment + "</body></html>").toUtf8());
        return Validateurs::ErreursHtml(page);
    }
};

TEST_F(FlashHtml, ExportWritesTheMarkUpAndCopiesTheFileUnderItsLowerCaseName)
{
    // A couleur of -1 means transparent. Other values hold red in the low byte, so 255 is expected
    // as #FF0000.
    struct Cas {
        const char* nom;
        QString identif;
        bool boucle;
        int32_t couleur;
        QString hote;
        QString attendu;
    };
    // The strings are compared whole, so the uneven spacing counts: a blank follows the loop
    // parameter when it is false (rows 1, 3 and 4) and none when it is true (row 2). Without a
    // file there is neither movie parameter nor embed. Only the row with a host expects codebase
    // and pluginspage.
    const QList<Cas> cas{
        {"new object: no file, transparent", QString(), false, -1, QString(),
         Debut
             + "<object classid=\"clsid:-1\" width=\"0\" height=\"0\">"
               "<param name=\"loop\" value=\"false\"/> <param name=\"menu\" value=\"false\"/>"
               "<param name=\"quality\" value=\"Haute\"/><param name=\"wmode\" value=\"transparent\"/>"
             + Fin},
        {"capitals, loop, black, download page", "Anim.SWF", true, 0, "lecteur.example",
         Debut
             + "<object classid=\"clsid:-1\" codebase = \"swflash.cab#version=5,0,0,0\" width=\"0\" height=\"0\">"
               "<param name=\"movie\" value=\"../autres/anim.swf\"/><param name=\"loop\" value=\"true\"/>"
               "<param name=\"menu\" value=\"false\"/><param name=\"quality\" value=\"Haute\"/>"
               "<param name=bgcolor value=\"#000000\"/>"
               "<embed src=\"../autres/anim.swf\" loop=\"true\" menu=\"false\" quality=\"Haute\" bgcolor=\"#000000\" "
               "width=\"0\" height=\"0\" type=\"application/x-shockwave-flash\""
             + Plugin + ">" + Fin},
        {"file, no loop, transparent, no download page", "fla2.swf", false, -1, QString(),
         Debut
             + "<object classid=\"clsid:-1\" width=\"0\" height=\"0\">"
               "<param name=\"movie\" value=\"../autres/fla2.swf\"/><param name=\"loop\" value=\"false\"/> "
               "<param name=\"menu\" value=\"false\"/><param name=\"quality\" value=\"Haute\"/>"
               "<param name=\"wmode\" value=\"transparent\"/>"
               "<embed src=\"../autres/fla2.swf\" loop=\"false\" menu=\"false\" quality=\"Haute\" width=\"0\" "
               "height=\"0\" wmode=\"transparent\" type=\"application/x-shockwave-flash\">"
             + Fin},
        {"red background", "fla3.swf", false, 255, QString(),
         Debut
             + "<object classid=\"clsid:-1\" width=\"0\" height=\"0\">"
               "<param name=\"movie\" value=\"../autres/fla3.swf\"/><param name=\"loop\" value=\"false\"/> "
               "<param name=\"menu\" value=\"false\"/><param name=\"quality\" value=\"Haute\"/>"
               "<param name=bgcolor value=\"#FF0000\"/>"
               "<embed src=\"../autres/fla3.swf\" loop=\"false\" menu=\"false\" quality=\"Haute\" "
               "bgcolor=\"#FF0000\" width=\"0\" height=\"0\" type=\"application/x-shockwave-flash\">"
             + Fin},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The host is set by a static call and carries over from one row to the next, so rows
        // without a host must set the empty one too.
        LecteurFlash::SetHote(c.hote);
        // The project file holds its own name as contents, which lets the copy be recognised
        // further down.
        if (!c.identif.isEmpty())
            Ecrire(projet->Donnees(c.identif), c.identif.toUtf8());
        webFlash flash;
        // Initialiser gives the number that Ouvrir then opens. Fields not set below keep a new
        // object's values, which is why the rows expect size 0 by 0, class id -1 and quality
        // Haute.
        flash.Ouvrir(flash.Initialiser(con()), con());
        flash.IdentifFlash = c.identif;
        flash.BoucleFlash = c.boucle;
        flash.CouleurFondFlash = c.couleur;
        const QString html = flash.Exporter(true);
        EXPECT_EQ(html, c.attendu);
        // The argument must make no difference to the mark-up.
        EXPECT_EQ(flash.Exporter(false), c.attendu);
        EXPECT_EQ(ErreursPage(html), QStringList());
        // For "Anim.SWF" the copy is looked for at autres/anim.swf and must still contain
        // "Anim.SWF": the name is lowered, the contents are not touched.
        if (!c.identif.isEmpty()) {
            EXPECT_EQ(Lire(Site("autres/" + c.identif.toLower())), c.identif);
        }
    }
    // Clears the host, which would otherwise outlive this test and add a codebase to the object
    // tags the next ones expect.
    LecteurFlash::SetHote(QString());
}

TEST_F(FlashHtml, SizesQualityAndIdentifierAreWrittenAndEscaped)
{
    webFlash flash;
    flash.Ouvrir(flash.Initialiser(con()), con());
    flash.LargeurFlash = 300;
    flash.HauteurFlash = 200;
    flash.QualiteFlash = "High";
    // Written raw, the quote would end the classid attribute and the script would become an
    // element of the page. Escaped, it stays text inside the attribute.
    flash.ClassIdFlash = "D27CDB6E-AE6D\"><script>x</script>";
    const QString html = flash.Exporter(true);
    EXPECT_TRUE(html.contains("<object classid=\"clsid:D27CDB6E-AE6D&quot;&gt;&lt;script&gt;x&lt;/script&gt;\" "
                              "width=\"300\" height=\"200\">"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<param name=\"quality\" value=\"High\"/>"));
    EXPECT_EQ(ErreursPage(html), QStringList());
}

TEST_F(FlashHtml, TheFileIsCopiedOnlyWhileFlaggedAndAMissingCopyRaises)
{
    Ecrire(projet->Donnees("fla4.swf"), "v1");
    webFlash flash;
    flash.Ouvrir(flash.Initialiser(con()), con());
    flash.IdentifFlash = "fla4.swf";
    // With the flag down the export still runs without raising, but no copy reaches the site.
    flash.MustBeExported = false;
    flash.Exporter(true);
    EXPECT_FALSE(QFileInfo::exists(Site("autres/fla4.swf")));
    flash.MustBeExported = true;
    flash.Exporter(true);
    EXPECT_EQ(Lire(Site("autres/fla4.swf")), "v1");
    // Exporting does not lower the flag, so a later export copies again. The two refusals below
    // rely on it still being up.
    EXPECT_TRUE(flash.MustBeExported);

    flash.IdentifFlash = "manque.swf";
    EXPECT_THROW(flash.Exporter(true), Erreur);
    // A stored name that points elsewhere is no project file.
    flash.IdentifFlash = "../Database/Projet.mdb";
    EXPECT_THROW(flash.Exporter(true), Erreur);
}

TEST_F(FlashHtml, ThePreviewPlaysThePendingFileElseTheProjectCopy)
{
    QTemporaryDir dehors;
    // The blank in the name makes the expected source depend on what AdresseLocale does with it.
    // The file is never created: the preview only writes its address.
    const QString choisi = dehors.filePath("Mon film.swf");
    struct Cas {
        QString chemin;
        QString identif;
        QString source;
    };
    // In the first row both names are set and the pending path wins. In the second the path is
    // empty, so the project's copy is used under its stored name, capitals kept, where the export
    // would write it in lower case.
    const QList<Cas> cas{
        {choisi, "Mon film.swf", AdresseLocale(choisi)},
        {QString(), "fla9.SWF", AdresseLocale(projet->Donnees("fla9.SWF"))},
    };
    for (const Cas& c : cas) {
        webFlash flash;
        flash.Ouvrir(flash.Initialiser(con()), con());
        flash.ChemFichierFlash = c.chemin;
        flash.IdentifFlash = c.identif;
        flash.LargeurFlash = 5;
        flash.HauteurFlash = 6;
        // This differs from the export in two places: no blank after the false loop parameter, and
        // a closing embed tag.
        EXPECT_EQ(flash.Previsu(),
                  Debut + "<object classid=\"clsid:-1\" width=\"5\" height=\"6\"><param name=\"movie\" value=\""
                      + c.source
                      + "\"/><param name=\"loop\" value=\"false\"/><param name=\"menu\" value=\"false\"/>"
                        "<param name=\"quality\" value=\"Haute\"/><param name=\"wmode\" value=\"transparent\"/>"
                        "<embed src=\""
                      + c.source
                      + "\" loop=\"false\" menu=\"false\" quality=\"Haute\" width=\"5\" height=\"6\" "
                        "wmode=\"transparent\" type=\"application/x-shockwave-flash\"></embed>"
                      + Fin);
        // Previewing copies nothing, so the site's folder for such files does not even exist.
        EXPECT_FALSE(QFileInfo::exists(Site("autres")));
    }
}

} // namespace
