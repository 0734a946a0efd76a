// The text's HTML for generated pages and for the studio's preview, in a real project.
#include "tests/cells/texte/ProjetTexte.h"
#include "cells/GestionCriteres.h"
#include "cells/texte/RemplissageCriteres.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigateurDeTest.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <functional>

namespace {

// Adds to the project a small site that the links can point at: two pages, two lines, a picture
// and a file. The tests create rows in Liens, open a text and set its ContenuRTF in memory only,
// then compare what Exporter or Previsu returns.
class ExportTexte : public ProjetTexte
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: the project, its connection and the page helper used below
        // depend on it.
        ProjetTexte::SetUp();
        // Page 12: lines 30 then 40, which starts its second file; page 3 is the home page.
        Page(12, "Produits");
        Page(3, "Introduction");
        con()->Execute("INSERT INTO Ligne (numligne, numpage, PositionLigne, PageNext) VALUES (30, 12, 1, 0)");
        con()->Execute("INSERT INTO Ligne (numligne, numpage, PositionLigne, PageNext) VALUES (40, 12, 2, -1)");
        // PNG data under a .JPG name, so the 20 by 10 size has to be found from the content and
        // not from the extension. The mixed case of both file names serves to check the
        // lower-casing at export.
        QImage(20, 10, QImage::Format_RGB32).save(projet->Donnees("3_Photo.JPG"), "PNG");
        Ecrire(projet->Donnees("4_Tarif.PDF"), "tarif");
    }

    // A text whose body links each row made by `liens` once: "<a href="ovxlinkN">N</a>".
    WebTexte Ouvert(const QList<int32_t>& liens, int32_t n)
    {
        // The body is replaced after Ouvrir, which would otherwise overwrite it with the stored
        // one. Nothing is saved, so rows and files remain as the test prepared them.
        QString corps;
        for (int32_t l : liens)
            corps += QStringLiteral("<a href=\"ovxlink%1\">%1</a>").arg(l);
        WebTexte texte;
        texte.Ouvrir(n, con());
        texte.ContenuRTF = corps;
        return texte;
    }
    // Chooses the generation mode through the settings. Exporter also takes a static flag, and the
    // result depends on both.
    void Mode(const QString& option) { Settings::SaveSetting("Generation", "OptionGen", option); }
};

TEST_F(ExportTexte, LiensParGenreEtParMode)
{
    const int32_t n = Texte("");
    struct Genre {
        int32_t lien;
        QString html, shtml, php; // the replacement of the placeholder attribute in each mode
    };
    const int32_t forum = projet->Lien(n, -1, -1, "forum", {}, {}, true);
    // The address holds an ampersand, which is left as it is, and double quotes, which must become
    // &quot; or they would close the href attribute.
    const int32_t adresse = projet->Lien(n, -1, -1, "http://exemple.org/a?b=1&c=\"2\"", {}, {}, false);
    // The last argument asks for the same window, yet a picture is expected in a new one: its link
    // opens the popup page, whatever LinkWindows says. The link back in history is the reverse,
    // with true stored and "_self" written.
    const int32_t image = projet->Lien(n, -1, -1, {}, "3_Photo.JPG", {}, false);
    // A Null LinkWindows counts as true, hence the "_blank" expected for this file.
    const int32_t fichier = projet->Lien(n, -1, -1, {}, "4_Tarif.PDF", {}, QVariant());
    const int32_t retour = projet->Lien(n, -2, -1, {}, {}, {}, true);
    // No target can be worked out for -5, nor for page 99, which does not exist. Both give an
    // empty href without a target attribute, and the text of the link stays.
    const int32_t sansCible = projet->Lien(n, -5);
    const int32_t pageAbsente = projet->Lien(n, 99);
    const int32_t page = projet->Lien(n, 12, -1, {}, {}, {}, false);
    const int32_t ligneK0 = projet->Lien(n, 12, 30, {}, {}, {}, false);
    const int32_t ligneK1 = projet->Lien(n, 12, 40);
    const int32_t accueil = projet->Lien(n, 3, -1, {}, {}, {}, false);
    const int32_t accueilLigne = projet->Lien(n, 3, 40, {}, {}, {}, false);
    const QString popup = QStringLiteral("spreview_txt%1_%2.html").arg(n).arg(image);
    // Each entry starts just after the opening quote of href, so it includes the closing quote and
    // the target. An empty shtml or php column means the same text as in html, which is the case
    // for links that do not lead to a page.
    const QList<Genre> genres = {
        {forum, "./forum/default.php\" target=\"_blank\"", "", ""},
        {adresse, "http://exemple.org/a?b=1&c=&quot;2&quot;\" target=\"_self\"", "", ""},
        {image, "./" + popup + "\" target=\"_blank\"", "", ""},
        {fichier, "../autres/4_tarif.pdf\" target=\"_blank\"", "", ""},
        {retour, "javascript:history.back()\" target=\"_self\"", "", ""},
        {sansCible, "\"", "", ""},
        {pageAbsente, "\"", "", ""},
        {page, "12.html\" target=\"_self\"", "12.shtml\" target=\"_self\"", "12.php\" target=\"_self\""},
        {ligneK0, "12.html#30\" target=\"_self\"", "12.shtml#30\" target=\"_self\"", "12.php#30\" target=\"_self\""},
        {ligneK1, "12_1.html#40\" target=\"_blank\"", "12_1.shtml#40\" target=\"_blank\"",
         "12_1.php#40\" target=\"_blank\""},
        {accueil, "../index.html\" target=\"_self\"", "../index.shtml\" target=\"_self\"",
         "../index.php\" target=\"_self\""},
        {accueilLigne, "../index.html#40\" target=\"_self\"", "../index.shtml#40\" target=\"_self\"",
         "../index.php#40\" target=\"_self\""},
    };
    QList<int32_t> numeros;
    for (const Genre& g : genres)
        numeros << g.lien;

    // The last row combines the ssl option with a false flag and expects .php: the flag decides
    // between static and dynamic, and the option only chooses between .html and .shtml.
    const struct {
        const char* option;
        bool statique;
        int colonne;
    } modes[] = {{"Statique", true, 0}, {"Statique_ssl", true, 1}, {"Dynamique", false, 2}, {"Statique_ssl", false, 2}};
    for (const auto& m : modes) {
        Mode(m.option);
        WebTexte texte = Ouvert(numeros, n);
        QString attendu;
        for (const Genre& g : genres) {
            const QString propre = m.colonne == 1 ? g.shtml : m.colonne == 2 ? g.php : QString();
            attendu += QStringLiteral("<a href=\"%1>%2</a>").arg(propre.isEmpty() ? g.html : propre).arg(g.lien);
        }
        // Exporter puts a line end before and after the body. Comparing the whole string also
        // proves that the twelve links were replaced in place and in order.
        EXPECT_EQ(texte.Exporter({}, {}, {}, {}, m.statique, 50, -1), "\r\n" + attendu + "\r\n") << m.option;
        EXPECT_EQ(texte.LigneCourante(), 50);
        // The export goes through the rows using the object's own link fields, and must leave them
        // empty instead of holding the last link.
        EXPECT_EQ(texte.numlien, -1);
        EXPECT_TRUE(texte.FileAutreLien.isEmpty());
    }
    // The popup of the enlarged picture, its size plus 50 by 80.
    EXPECT_EQ(Lire(stockage.filePath("pages/" + popup)),
              "<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0><img border=\"0\" src= "
              "\"../autres/3_photo.jpg\"/><script language=\"javascript\">function redimform(f, w, h)   {if "
              "(w>screen.width-50) w=screen.width-50; if (h>screen.height-50) h=screen.height-50; "
              "f.resizeTo(w,h);f.moveTo((screen.width-w)/2,(screen.height-h)/2);}redimform(this,70,90);</script>"
              "</body></html>");
    // Files go to autres in lower case; Liens and donnees are as they were.
    EXPECT_EQ(Lire(stockage.filePath("autres/4_tarif.pdf")), "tarif");
    // The content is compared by size only, enough to show that the picture was copied under its
    // lower-case name and not written again.
    EXPECT_EQ(Lire(stockage.filePath("autres/3_photo.jpg")).size(), QFileInfo(projet->Donnees("3_Photo.JPG")).size());
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM Liens").value(0), QString::number(genres.size()));
}

TEST_F(ExportTexte, CorpsSansLienLiensPerimesEtCopiesDeFichiers)
{
    const int32_t n = Texte("");
    const int32_t un = projet->Lien(n, -1, -1, {}, "4_Tarif.PDF");
    // Uses up ten numbers so that the next link is 12 when the first is 1, whose mark is then a
    // prefix of the other. The assertion below fails if the numbers of deleted rows were given out
    // again.
    for (int i = 2; i <= 11; ++i)
        con()->Execute("DELETE FROM Liens WHERE NumLien = ?", {projet->Lien(n, 5)});
    const int32_t douze = projet->Lien(n, -1, -1, "http://a.org");
    ASSERT_EQ(douze, un + 11);

    WebTexte texte;
    texte.Ouvrir(n, con());
    // Only the small accented letter is expected as a numeric entity; the capital one passes
    // unchanged.
    texte.ContenuRTF = QStringLiteral("Été <a href=\"ovxlink%1\">x</a>").arg(douze);
    texte.MustBeExported = true;
    EXPECT_EQ(texte.Exporter({}, {}, {}, {}, true, -1, -1),
              "\r\nÉt&#233; <a href=\"http://a.org\" target=\"_blank\">x</a>\r\n");
    // Link 1, whose placeholder is gone, is neither removed nor followed.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM Liens"), QStringList{"2"});
    // Saving would have dropped this row and moved its file to temp. Exporting must do neither:
    // the file stays in donnees and, as nothing links to it, is not copied to the site.
    EXPECT_FALSE(QFileInfo::exists(stockage.filePath("autres/4_tarif.pdf")));
    EXPECT_TRUE(QFileInfo::exists(projet->Donnees("4_Tarif.PDF")));
    EXPECT_FALSE(QFileInfo::exists(projet->Donnees("temp/4_Tarif.PDF")));

    // A file is copied only when the text must be exported and the file is in the project.
    texte.ContenuRTF = QStringLiteral("<a href=\"ovxlink%1\">t</a>").arg(un);
    texte.MustBeExported = false;
    texte.Exporter({}, {}, {}, {}, true, -1, -1);
    EXPECT_FALSE(QFileInfo::exists(stockage.filePath("autres/4_tarif.pdf")));
    // A source path still in the row means that the file has not been brought into the project
    // yet. The address is built from FileAutreLien all the same, but nothing is copied.
    con()->Execute("UPDATE Liens SET CheminAutreLien = '/ailleurs/Tarif.pdf' WHERE NumLien = ?", {un});
    texte.MustBeExported = true;
    EXPECT_EQ(texte.Exporter({}, {}, {}, {}, true, -1, -1),
              "\r\n<a href=\"../autres/4_tarif.pdf\" target=\"_blank\">t</a>\r\n");
    EXPECT_FALSE(QFileInfo::exists(stockage.filePath("autres/4_tarif.pdf")));
    // With the path back to Null and MustBeExported still true, both conditions hold and the copy
    // finally takes place.
    con()->Execute("UPDATE Liens SET CheminAutreLien = Null WHERE NumLien = ?", {un});
    texte.Exporter({}, {}, {}, {}, true, -1, -1);
    EXPECT_EQ(Lire(stockage.filePath("autres/4_tarif.pdf")), "tarif");

    // Null page and line columns read as -1: no target.
    con()->Execute("UPDATE Liens SET NumLienPage = Null, numLienLigne = Null, FileAutreLien = Null WHERE NumLien = ?",
                   {un});
    EXPECT_EQ(texte.Exporter({}, {}, {}, {}, true, -1, -1), "\r\n<a href=\"\">t</a>\r\n");
}

// Server code in a body is shown as text, run by no server: its openings are written "&lt;" in
// every mode and in the preview; the server code that our own links write stays code.
TEST_F(ExportTexte, LesDirectivesServeurDuCorpsSontDuTexte)
{
    const int32_t n = Texte("");
    const int32_t lien = projet->Lien(n, 12, -1, {}, {}, {}, false);
    // The address tries to leave its attribute and to open server code. There, angle brackets and
    // double quotes are all escaped, while apostrophes are kept.
    const int32_t adresse = projet->Lien(n, -1, -1, "http://a.org/<?php system('id'); ?>\">", {}, {}, false);
    const struct {
        // In the body only the opening "<" of a directive changes, so "?>" stays as typed. The
        // last two rows guard against replacing too much: an ordinary comment, a lone "<" and text
        // that is already escaped must come out identical.
        QString corps, attendu;
    } cas[] = {
        {"<?php system('id'); ?>", "&lt;?php system('id'); ?>"},
        {"<? echo 1; ?><?= $x ?>", "&lt;? echo 1; ?>&lt;?= $x ?>"},
        {"<% Response.Write(1) %><%= 2 %>", "&lt;% Response.Write(1) %>&lt;%= 2 %>"},
        {"<!--#exec cmd=\"id\" --><!--#include virtual=\"/etc/passwd\" -->",
         "&lt;!--#exec cmd=\"id\" -->&lt;!--#include virtual=\"/etc/passwd\" -->"},
        // What is no directive stays as it was.
        {"<!-- note --><p class=\"a\">3 < 4 ? <b>oui</b></p>", "<!-- note --><p class=\"a\">3 < 4 ? <b>oui</b></p>"},
        {"&lt;?php d&#233;j&#224; ?&gt;", "&lt;?php d&#233;j&#224; ?&gt;"},
    };
    // This is the server code written by the link itself in dynamic mode. It must survive the
    // escaping, so the escaping of the body cannot simply be run over the finished page.
    const QString suffixe =
        QStringLiteral("?NumProdCourant=<?php if (isset($rs_%1['num'])) echo (int)$rs_%1['num']; ?>").arg(n);
    const QString liens =
        QStringLiteral("<a href=\"ovxlink%1\">p</a><a href=\"ovxlink%2\">a</a>").arg(lien).arg(adresse);
    const QString adresseEchappee = "http://a.org/&lt;?php system('id'); ?&gt;&quot;&gt;";
    for (const auto& c : cas) {
        WebTexte texte;
        texte.Ouvrir(n, con());
        texte.ContenuRTF = c.corps + liens;
        const struct {
            const char* option;
            bool statique;
            QString page;
        } modes[] = {{"Statique", true, "12.html"},
                     {"Statique_ssl", true, "12.shtml"},
                     {"Dynamique", false, "12.php" + suffixe}};
        for (const auto& [option, statique, page] : modes) {
            Mode(option);
            // The dynamic case passes -2 as the record, which makes the link to page 12 carry the
            // script suffix; the static cases pass -1 and get a bare page name.
            EXPECT_EQ(texte.Exporter({}, {}, {}, {}, statique, -1, statique ? -1 : -2),
                      "\r\n" + c.attendu
                          + QStringLiteral("<a href=\"%1\" target=\"_self\">p</a><a href=\"%2\" target=\"_self\">a</a>")
                                .arg(page, adresseEchappee)
                          + "\r\n")
                << option << " " << c.corps.toStdString();
        }
        // The preview has no line end in front, so the escaped body comes first. Only the
        // beginning is compared because preview links have their own form, covered by
        // ApercuDesLiens.
        EXPECT_TRUE(texte.Previsu(-1, -1).startsWith(c.attendu + "<a ")) << c.corps.toStdString();
    }
}

// The popup page of an enlarged picture whose name holds an apostrophe: the browser loads the
// picture copied into the site.
TEST_F(ExportTexte, LaFenetreDUneImageAApostropheTrouveSonImage)
{
    QImage(30, 20, QImage::Format_RGB32).save(projet->Donnees("5_Grand'Vue.png"), "PNG");
    const int32_t n = Texte("");
    const int32_t image = projet->Lien(n, -1, -1, {}, "5_Grand'Vue.png", {}, false);
    WebTexte texte = Ouvert({image}, n);
    texte.MustBeExported = true;
    const QString popup = QStringLiteral("spreview_txt%1_%2.html").arg(n).arg(image);
    EXPECT_EQ(texte.Exporter({}, {}, {}, {}, true, -1, -1),
              QStringLiteral("\r\n<a href=\"./%1\" target=\"_blank\">%2</a>\r\n").arg(popup).arg(image));
    // The source is enclosed in double quotes, so the apostrophe does not end it, and the name is
    // lower-cased like the copied file.
    EXPECT_TRUE(Lire(stockage.filePath("pages/" + popup)).contains("src= \"../autres/5_grand'vue.png\"/>"));
    // A picture that cannot be loaded has a naturalWidth of 0, so 30 proves that the file was
    // really found. The last two parts of the path are decoded, to give the same result whether or
    // not the apostrophe was percent-encoded.
    EXPECT_EQ(DansLeFichier(stockage.filePath("pages/" + popup),
                            "var i = document.images[0]; i.naturalWidth + '|' + "
                            "decodeURIComponent(new URL(i.src).pathname.split('/').slice(-2).join('/'))"),
              QStringLiteral("30|autres/5_grand'vue.png"));
}

// The enlarged-picture popup goes to the generation's pages folder, made when missing. Without a
// generation folder nothing is written, neither at the root nor in the current folder: the
// export says so once and still gives the whole text, its links in place.
TEST_F(ExportTexte, SansDossierDeGenerationLeTexteResteEntier)
{
    const int32_t n = Texte("");
    const int32_t image = projet->Lien(n, -1, -1, {}, "3_Photo.JPG", {}, false);
    // A second link to the same picture needs its own popup page. Without a generation folder both
    // writes are impossible, which is what puts "says so once" to the test.
    const int32_t encore = projet->Lien(n, -1, -1, {}, "3_Photo.JPG", {}, false);
    const int32_t adresse = projet->Lien(n, -1, -1, "http://a.org", {}, {}, false);
    const auto popup = [n](int32_t lien) { return QStringLiteral("spreview_txt%1_%2.html").arg(n).arg(lien); };
    const QString attendu = QStringLiteral("\r\nAvant <a href=\"./%1\" target=\"_blank\">i</a> <a href=\"./%2\" "
                                           "target=\"_blank\">e</a> <a href=\"http://a.org\" target=\"_self\">a</a> apr&#232;s\r\n")
                                .arg(popup(image), popup(encore));
    // Uses a new object for each export, so nothing carries over from one case to the next. An
    // exception is recorded as a failure and leaves html empty, which the caller's comparison then
    // reports too.
    const auto exporter = [&] {
        WebTexte texte;
        texte.Ouvrir(n, con());
        texte.ContenuRTF = QStringLiteral("Avant <a href=\"ovxlink%1\">i</a> <a href=\"ovxlink%2\">e</a> "
                                          "<a href=\"ovxlink%3\">a</a> après")
                               .arg(image)
                               .arg(encore)
                               .arg(adresse);
        QString html;
        EXPECT_NO_THROW(html = texte.Exporter({}, {}, {}, {}, true, -1, -1));
        return html;
    };

    // A generation folder without its pages folder yet.
    ASSERT_TRUE(QDir(stockage.filePath("pages")).removeRecursively());
    {
        // The recorder is confined to this block: the missing pages folder is created silently,
        // and no message from here can be counted in the cases below.
        ScopedMessageRecorder messages;
        EXPECT_EQ(exporter(), attendu);
        EXPECT_TRUE(messages.Messages.isEmpty());
    }
    EXPECT_TRUE(Lire(stockage.filePath("pages/" + popup(image))).startsWith("<html><body"));

    // A missing setting and one holding an empty string must both count as "no folder". They run
    // in this order because the second recreates the setting that the first deletes.
    const struct {
        const char* cas;
        std::function<void()> reglage;
    } sansDossier[] = {
        {"no setting", [] { Settings::DeleteSetting("Parametres", "stockage"); }},
        {"empty setting", [] { Settings::SaveSetting("Parametres", "stockage", QString()); }},
    };
    for (const auto& c : sansDossier) {
        c.reglage();
        ScopedMessageRecorder messages;
        EXPECT_EQ(exporter(), attendu) << c.cas;
        // Two picture links, one message: the warning belongs to the export as a whole, not to
        // each link.
        ASSERT_EQ(messages.Messages.size(), 1) << c.cas;
        EXPECT_EQ(messages.Messages[0].texte,
                  QStringLiteral("Aucun répertoire de génération n'est défini : la page de l'image agrandie n'a pas été "
                                 "écrite.\r\nVeuillez le choisir à partir du menu Options -> Paramètres -> Génération"));
        EXPECT_EQ(messages.Messages[0].icone, vbExclamation) << c.cas;
        // The places where a path built from an empty or unusable folder could land: the root,
        // since an empty folder plus "/pages" gives "/pages", and two names under the current
        // folder. On systems without drive letters "C:/pages" is an ordinary relative path.
        for (const QString& ailleurs : {QStringLiteral("/pages"), QDir::current().filePath("C:/pages"), QDir::current().filePath("pages")})
            EXPECT_FALSE(QFileInfo::exists(ailleurs + "/" + popup(image))) << c.cas << " " << ailleurs.toStdString();
    }
}

TEST_F(ExportTexte, SuffixeDynamique)
{
    const int32_t n = Texte("");
    const int32_t l = projet->Lien(n, 12, 40, {}, {}, {}, false);
    // Page 12 takes its record from its address; line 50 shows record 3, line 60 none.
    con()->Execute("INSERT INTO Produits (NumTable, NomTable, NumPage) VALUES (-1, 'Tarifs', 12)");
    con()->Execute("INSERT INTO Produits (NumTable, NomTable, NumLigne) VALUES (3, 'Tarifs', 50)");
    const QString script =
        QStringLiteral("?NumProdCourant=<?php if (isset($rs_%1['num'])) echo (int)$rs_%1['num']; ?>").arg(n);
    const struct {
        int32_t numligne, numproduit;
        QString suffixe;
    } cas[] = {
        {-1, -1, ""},
        {-1, -2, script},
        {50, -1, "?NumProdCourant=3"},
        {60, -1, script},
    };
    for (const auto& c : cas) {
        WebTexte texte = Ouvert({l}, n);
        // The suffix goes before the anchor, as in 12_1.php?NumProdCourant=3#40: after the "#" it
        // would belong to the fragment and never reach the server.
        EXPECT_EQ(texte.Exporter({}, {}, {}, {}, false, c.numligne, c.numproduit),
                  QStringLiteral("\r\n<a href=\"12_1.php%1#40\" target=\"_self\">%2</a>\r\n").arg(c.suffixe).arg(l))
            << c.numligne << " " << c.numproduit;
        // The static modes carry no suffix.
        EXPECT_EQ(texte.Exporter({}, {}, {}, {}, true, c.numligne, c.numproduit),
                  QStringLiteral("\r\n<a href=\"12_1.html#40\" target=\"_self\">%1</a>\r\n").arg(l));
    }
    // A page whose Produits row names a record carries none.
    con()->Execute("UPDATE Produits SET NumTable = 8 WHERE NumPage = 12");
    WebTexte texte = Ouvert({l}, n);
    EXPECT_EQ(texte.Exporter({}, {}, {}, {}, false, 50, -1),
              QStringLiteral("\r\n<a href=\"12_1.php#40\" target=\"_self\">%1</a>\r\n").arg(l));
}

TEST_F(ExportTexte, LeSuffixeEstDuPhpQuiEcritLEnregistrementCourant)
{
    // The generated code is run by a real interpreter, which may not be installed; the test is
    // then skipped rather than failed.
    const QString php = QStandardPaths::findExecutable("php");
    if (php.isEmpty())
        GTEST_SKIP() << "php-cli is not installed (scripts/install-deps)";
    const int32_t n = Texte("");
    const int32_t l = projet->Lien(n, 12, -1, {}, {}, {}, false);
    WebTexte texte = Ouvert({l}, n);
    const QString html = texte.Exporter({}, {}, {}, {}, false, -1, -2);
    // The first case prints the record's number. Without the variable, isset keeps the page free
    // of warnings and the value stays empty. In the third the cast to int cuts "1; <script>" down
    // to 1, so markup in the data does not reach the address.
    const struct {
        QString avant;
        const char* attendu;
    } cas[] = {
        {QStringLiteral("<?php $rs_%1 = ['num' => '42']; ?>").arg(n), "<a href=\"12.php?NumProdCourant=42\""},
        {QString(), "<a href=\"12.php?NumProdCourant=\""},
        {QStringLiteral("<?php $rs_%1 = ['num' => '1; <script>']; ?>").arg(n), "<a href=\"12.php?NumProdCourant=1\""},
    };
    for (const auto& c : cas) {
        const QString page = stockage.filePath("page.php");
        // The code that sets the variable goes in front of the exported text, in the same file,
        // because the suffix reads a variable of the page it is written in.
        Ecrire(page, (c.avant + html).toUtf8());
        QProcess processus;
        // The -n option ignores any php.ini, so that the machine's settings do not change the
        // output.
        processus.start(php, {"-n", page});
        ASSERT_TRUE(processus.waitForFinished(20000));
        EXPECT_EQ(processus.exitCode(), 0) << processus.readAllStandardError().toStdString();
        // The exported text begins with a line end, so the output is trimmed before its start is
        // compared.
        EXPECT_TRUE(QString::fromUtf8(processus.readAllStandardOutput()).trimmed().startsWith(c.attendu))
            << c.attendu;
    }
}

// The preview's fill of data-table fields, as the data-table code installs it.
class RemplissageDeTest : public RemplissageCriteres
{
public:
    // Replaces only the numbered form cri_1. The test's body says Prix, so a replacement also
    // proves that Previsu turned the name into its number before calling this.
    QString RemplacerValeurCritere(WebTexte&, const QString& corps, int32_t table, int32_t produit) override
    {
        appels << QStringLiteral("%1/%2").arg(table).arg(produit);
        QString c = corps;
        return c.replace("&lt;cri_1&gt;", "9,50");
    }
    // One "table/record" entry for each call, so a test can check the arguments as well as the
    // number of calls.
    QStringList appels;
};

TEST_F(ExportTexte, ApercuDesLiens)
{
    Page(20, "Produits", true);
    // No Categorie row is added under this name, unlike Produits, which gets number 6 just below.
    // That makes page 21 a page whose category cannot be found.
    Page(21, "Disparue");
    con()->Execute("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (6, 'Produits')");
    con()->Execute("INSERT INTO Produits (NumTable, NomTable, NumPage) VALUES (-1, 'T', 12)");
    con()->Execute("INSERT INTO Produits (NumTable, NomTable, NumLigne) VALUES (4, 'T', 50)");
    QTemporaryDir dehors;
    QImage(30, 20, QImage::Format_RGB32).save(dehors.filePath("Vue'1.png"), "PNG");
    const int32_t n = Texte("");
    const QString projetPath = projet->Chemin();
    // The expected addresses append file names directly to this folder, so it has to end with a
    // separator, unlike the project path, after which a slash is added.
    const QString temp = GestionCriteres::RepertoireTemp();
    const auto local = [](const QString& chemin) { return QUrl::fromLocalFile(chemin).toString(QUrl::FullyEncoded); };
    struct Cas {
        int32_t lien;
        QString attendu;
    };
    QList<Cas> cas;
    // TexteLienPage is written after the target of the first link only and is then used up: the
    // next links of this form end with a bare space. The order of this list therefore matters.
    cas << Cas{projet->Lien(n, -1, -1, "forum", {}, {}, true), "href=\"forum\" target=\"_blank\" TLP"};
    cas << Cas{projet->Lien(n, -1, -1, "http://a.org", {}, {}, false), "href=\"http://a.org\" target=\"_self\" "};
    const int32_t imageProjet = projet->Lien(n, -1, -1, {}, "3_Photo.JPG", {}, false);
    cas << Cas{imageProjet, QStringLiteral("href=\"%1spreview_txt%2_%3.html\" target=\"_blank\" ")
                                .arg(local(temp)).arg(n).arg(imageProjet)};
    // The file name is set, but the source path is outside the project. The popup must show the
    // picture from that path, since donnees holds no copy of it.
    const int32_t imageDehors = projet->Lien(n, -1, -1, {}, "9_Vue.png", dehors.filePath("Vue'1.png"), false);
    cas << Cas{imageDehors, QStringLiteral("href=\"%1spreview_txt%2_%3.html\" target=\"_blank\" ")
                                .arg(local(temp)).arg(n).arg(imageDehors)};
    cas << Cas{projet->Lien(n, -1, -1, {}, "5_a.pdf", "/ailleurs/a.pdf", true),
               "href=\"file:///ailleurs/a.pdf\" target=\"_blank\" "};
    cas << Cas{projet->Lien(n, -1, -1, {}, "4_Tarif.PDF", {}, false),
               "href=\"" + local(projetPath) + "/donnees/4_Tarif.PDF\" target=\"_self\""};
    cas << Cas{projet->Lien(n, -2, -1, {}, {}, {}, false), "href=\"javascript:history.back()\" target=\"_self\""};
    // Where Exporter leaves an empty href, the preview removes the attribute entirely and leaves
    // "<a >".
    cas << Cas{projet->Lien(n, -7), ""};
    cas << Cas{projet->Lien(n, 21), ""}; // its category is gone
    cas << Cas{projet->Lien(n, 20), "href=\"" + local(temp) + "spage_20.html\" target=\"_self\""};
    // A page link becomes a list of parameters instead of a file name. The target is "_self"
    // whatever the row says, and the window choice travels in starget: 1 for true, 0 for false.
    cas << Cas{projet->Lien(n, 12, -1, {}, {}, {}, true),
               "href=\"page=12&nomcateg=6&spage=0&starget=1&NumProdCourant=4\" target=\"_self\""};
    cas << Cas{projet->Lien(n, 12, 40, {}, {}, {}, false),
               "href=\"page=12&nomcateg=6&spage=1&starget=0&NumProdCourant=4&ligne=.html#40\" target=\"_self\""};

    QString corps;
    QString attendu;
    for (const Cas& c : cas) {
        corps += QStringLiteral("<a href=\"ovxlink%1\">%1</a>").arg(c.lien);
        attendu += QStringLiteral("<a %1>%2</a>").arg(c.attendu).arg(c.lien);
    }
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.ContenuRTF = corps;
    texte.TexteLienPage = "TLP";
    // Marker values in the object's link fields. The preview uses these fields while reading the
    // rows and must put them back, whereas Exporter leaves them reset.
    texte.numlien = 33;
    texte.autrelien = "garde";
    EXPECT_EQ(texte.Previsu(50, -1), attendu);
    EXPECT_EQ(texte.numlien, 33);
    EXPECT_EQ(texte.autrelien, "garde");
    EXPECT_TRUE(texte.TexteLienPage.isEmpty());
    EXPECT_EQ(texte.LigneCourante(), 50);

    const QString debut = "<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0><img border=\"0\" src= \"";
    const QString script = "\"/><script language=\"javascript\">function redimform(f, w, h)   {if (w>screen.width-50) "
                           "w=screen.width-50; if (h>screen.height-50) h=screen.height-50;  f.resizeTo(w,h); "
                           "f.moveTo((screen.width-w)/2,(screen.height-h)/2);}redimform(this,";
    // The preview adds 50 to both sides, so 20 by 10 gives 70 by 60, where the exported popup has
    // 90 for the height. This page also has a closing anchor tag that the one for an outside
    // picture lacks.
    EXPECT_EQ(Lire(QStringLiteral("%1spreview_txt%2_%3.html").arg(temp).arg(n).arg(imageProjet)),
              debut + local(projet->Donnees("3_Photo.JPG")) + script + "70,60);</script></a></body></html>");
    const QString dehorsEchappe = local(dehors.filePath("Vue'1.png"));
    // The 30 by 20 picture gives 80 by 70 by the same rule, and its address is that of the
    // original file outside the project.
    EXPECT_EQ(Lire(QStringLiteral("%1spreview_txt%2_%3.html").arg(temp).arg(n).arg(imageDehors)),
              debut + dehorsEchappe + script + "80,70);</script></body></html>");
    // The preview changes neither Liens nor donnees.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM Liens"), QStringList{QString::number(cas.size())});

    // With no line, the record shown by the preview follows the page link.
    texte.ContenuRTF = QStringLiteral("<a href=\"ovxlink%1\">x</a>").arg(cas[10].lien);
    // Without a line there is no Produits row to look up, so the record passed by the caller, 7,
    // is written in the link.
    EXPECT_EQ(texte.Previsu(-1, 7),
              "<a href=\"page=12&nomcateg=6&spage=0&starget=1&NumProdCourant=7\" target=\"_self\">x</a>");
}

TEST_F(ExportTexte, ApercuDUnTexteLieAUneTable)
{
    // Criterion 1 is called Prix and belongs to table 5 through Champs. The preview needs both
    // rows to recognise the marker in a text bound to that table.
    con()->Execute("INSERT INTO Critere (numcritere, codecritere, codecritereSQL) VALUES (1, 'Prix', 'Prix')");
    con()->Execute("INSERT INTO Champs (numtable, numcritere, Position, NumTypeData) VALUES (5, 1, 0, 2)");
    const int32_t n = Texte("");
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.NumTableCritere = 5;
    // One marker names a field of the table and the other does not, so a single body shows both
    // outcomes.
    texte.ContenuRTF = "Prix : &lt;Prix&gt; &lt;Autre&gt;";
    // Nothing installed: the markers pass unchanged.
    EXPECT_EQ(texte.Previsu(-1, 8), "Prix : &lt;Prix&gt; &lt;Autre&gt;");
    RemplissageDeTest remplissage;
    // Installs the filler for the lifetime of this object. It is declared after the filler, so it
    // is destroyed first and the filler is still alive when it is withdrawn.
    RemplissageCriteres::Portee portee(remplissage);
    // Prix becomes cri_1, which the filler replaces by 9,50. Autre matches no field and must come
    // back under its own name.
    EXPECT_EQ(texte.Previsu(-1, 8), "Prix : 9,50 &lt;Autre&gt;");
    // One call for the whole body, not one per marker, with the text's table and the record given
    // to Previsu.
    EXPECT_EQ(remplissage.appels, QStringList{"5/8"});
}

} // namespace
