// The home page's references, written for the pages folder, as the site's root reads them:
// relative URLs of href, src, action, background, url() and a movie param's value, the addresses
// of scripts, and include paths go through "pages/"; outside addresses, anchors, absolute paths,
// markers and plain text stay.
#include "studio/generation/PageAccueil.h"

#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

namespace {

TEST(PageAccueil, LinkFormsInAndOut)
{
    const QList<QPair<QString, QString>> cas{
        {R"x(<a href="5.php">)x", R"x(<a href="./pages/5.php">)x"},
        {R"x(<a href="5.php?x=1#y">)x", R"x(<a href="./pages/5.php?x=1#y">)x"},
        {R"x(<img src="../img/a.gif">)x", R"x(<img src="./img/a.gif">)x"},
        {R"x(<IMG SRC='../img/a.gif'>)x", R"x(<IMG SRC='./img/a.gif'>)x"},
        {R"x(<a href=5.html>)x", R"x(<a href=./pages/5.html>)x"},
        {R"x(<form action="rech0.php" method="get">)x", R"x(<form action="./pages/rech0.php" method="get">)x"},
        {R"x(<body data-action="0.php" data-page="0">)x", R"x(<body data-action="./pages/0.php" data-page="0">)x"},
        {R"x(<td background="../img/fond.jpg">)x", R"x(<td background="./img/fond.jpg">)x"},
        {R"x(<div style="background:url('../img/f.png') no-repeat">)x", R"x(<div style="background:url('./img/f.png') no-repeat">)x"},
        {"<style>body { background-image: url(../img/f.png); }</style>", "<style>body { background-image: url(./img/f.png); }</style>"},
        {R"x(<link href="./styles.css" rel="stylesheet">)x", R"x(<link href="./pages/styles.css" rel="stylesheet">)x"},
        {R"x(<a href="./lignes/../2.html">)x", R"x(<a href="./pages/2.html">)x"},
        {R"x(<param name="movie" value="../autres/fla1.swf"/>)x", R"x(<param name="movie" value="./autres/fla1.swf"/>)x"},
        {R"x(<PARAM VALUE='../autres/fla1.swf' NAME=Movie>)x", R"x(<PARAM VALUE='./autres/fla1.swf' NAME=Movie>)x"},
        // Kept as they are.
        {R"x(<a href="http://exemple.org/">)x", R"x(<a href="http://exemple.org/">)x"},
        {R"x(<a href="https://exemple.org/a.html">)x", R"x(<a href="https://exemple.org/a.html">)x"},
        {R"x(<a href="mailto:a@b.fr">)x", R"x(<a href="mailto:a@b.fr">)x"},
        {R"x(<a href="javascript:retour()">)x", R"x(<a href="javascript:retour()">)x"},
        {R"x(<a href="//cdn.exemple.org/x.js">)x", R"x(<a href="//cdn.exemple.org/x.js">)x"},
        {R"x(<a href="\\serveur\partage">)x", R"x(<a href="\\serveur\partage">)x"},
        {R"x(<a href="#haut">)x", R"x(<a href="#haut">)x"},
        {R"x(<a href="/absolu.html">)x", R"x(<a href="/absolu.html">)x"},
        {R"x(<a href="">)x", R"x(<a href="">)x"},
        {R"x(<a href="../../hors.html">)x", R"x(<a href="../../hors.html">)x"},
        {R"x(<body data-action="<ACTION>">)x", R"x(<body data-action="<ACTION>">)x"},
        {R"x(<a title="5.php" name="../x">)x", R"x(<a title="5.php" name="../x">)x"},
        {R"x(<param name="quality" value="../haute">)x", R"x(<param name="quality" value="../haute">)x"},
        {R"x(<input name="movie" value="../x">)x", R"x(<input name="movie" value="../x">)x"},
        {"href=\"5.php\" dans le texte", "href=\"5.php\" dans le texte"},
        {"<!-- <a href=\"5.php\"> -->", "<!-- <a href=\"5.php\"> -->"},
        {"1 < 2 <a href=\"5.php\">", "1 < 2 <a href=\"./pages/5.php\">"},
        // Include directives.
        {R"x(<?php INCLUDE_ONCE "../include/class_db.php"; ?>)x", R"x(<?php INCLUDE_ONCE "./include/class_db.php"; ?>)x"},
        {R"x(<?php INCLUDE_ONCE "./0_inc.php"; ?>)x", R"x(<?php INCLUDE_ONCE "./pages/0_inc.php"; ?>)x"},
        {R"x(<!--#include virtual="0_inc.html" -->)x", R"x(<!--#include virtual="./pages/0_inc.html" -->)x"},
    };
    for (const auto& [entree, sortie] : cas)
        EXPECT_EQ(PageAccueil::Rebaser(entree), sortie) << entree.toStdString();
}

// A script's addresses are its strings naming a file from the pages folder ("../", "./") and the
// markup its strings write into the page, in script blocks, event attributes and script links.
TEST(PageAccueil, ScriptAddresses)
{
    const QList<QPair<QString, QString>> cas{
        // The slideshow's pictures.
        {"<script type=\"text/javascript\">\r\nvar tabImg1 = new Array();\r\n"
         "tabImg1[0]=\"../img/img2.jpg\";tabImg1[1]='../img/img3.png';</script>",
         "<script type=\"text/javascript\">\r\nvar tabImg1 = new Array();\r\n"
         "tabImg1[0]=\"./img/img2.jpg\";tabImg1[1]='./img/img3.png';</script>"},
        {"<SCRIPT>f(\"./spage_1.html\")</SCRIPT>", "<SCRIPT>f(\"./pages/spage_1.html\")</SCRIPT>"},
        // An enlarged picture's window, from an event attribute and from a script link.
        {"<a href= # onclick=\"openwin ('../img/grande.jpg',300,200)\">",
         "<a href= # onclick=\"openwin ('./img/grande.jpg',300,200)\">"},
        {"<a href=\"javascript:openwin('../img/g.jpg',3,2)\">", "<a href=\"javascript:openwin('./img/g.jpg',3,2)\">"},
        // Markup written by a script: the news ticker's items, quotes escaped at each level.
        {"<script>o_message[0]='<span><a class=\\'t\\' href=\"2.html\" onclick=\"openwin (\\'./spreview_news1_2.html\\',1,2)\">"
         "Horaires</a></span>';</script>",
         "<script>o_message[0]='<span><a class=\\'t\\' href=\"./pages/2.html\" "
         "onclick=\"openwin (\\'./pages/spreview_news1_2.html\\',1,2)\">Horaires</a></span>';</script>"},
        {"<script>document.write(\"<img src=\\\"../img/a.gif\\\">\");</script>",
         "<script>document.write(\"<img src=\\\"./img/a.gif\\\">\");</script>"},
        {"<script>var u = \"5.php\"; if (a<b) x = '<a href=\"5.php\">';</script>",
         "<script>var u = \"./pages/5.php\"; if (a<b) x = '<a href=\"./pages/5.php\">';</script>"},
        // A data table's modification window: a page of the pages folder, its query from the server.
        {"<a href=\"javascript:openwinform('ProdMod1.php?Numtable=2&NumProd=<?= (int)$n ?>&Action=0',4,3)\">",
         "<a href=\"javascript:openwinform('./pages/ProdMod1.php?Numtable=2&NumProd=<?= (int)$n ?>&Action=0',4,3)\">"},
        {"<a href=\"ProdMod1.php?NumProd=<?= $n ?>&Action=1\">", "<a href=\"./pages/ProdMod1.php?NumProd=<?= $n ?>&Action=1\">"},
        {"<object data=\"../autres/a.swf\" type=\"x\">", "<object data=\"./autres/a.swf\" type=\"x\">"},
        // Kept: other strings, outside addresses, comments, markers, plain text.
        {"<script>var u = \"text/javascript\"; // it's \"../x\"\r\nvar v = 'http://exemple.org/a.jpg'; /* '../y' */"
         "w = \"#\"; document.write(\"<a href='http://e.org/'>\"); z = 'l\\'../a'; t = \"\"; f = 'Verdana';</script>",
         "<script>var u = \"text/javascript\"; // it's \"../x\"\r\nvar v = 'http://exemple.org/a.jpg'; /* '../y' */"
         "w = \"#\"; document.write(\"<a href='http://e.org/'>\"); z = 'l\\'../a'; t = \"\"; f = 'Verdana';</script>"},
        {"<script>x = \"<?php echo $u; ?>\"; y = '<ACTION>';</script>", "<script>x = \"<?php echo $u; ?>\"; y = '<ACTION>';</script>"},
        {"<a href=\"javascript:history.back()\" onmouseover=\"x = 1\">",
         "<a href=\"javascript:history.back()\" onmouseover=\"x = 1\">"},
        {"<div data=\"../x\" title=\"'../y'\">", "<div data=\"../x\" title=\"'../y'\">"},
        {"<p>tabImg1[0]=\"../img/img2.jpg\";</p>", "<p>tabImg1[0]=\"../img/img2.jpg\";</p>"},
    };
    for (const auto& [entree, sortie] : cas)
        EXPECT_EQ(PageAccueil::Rebaser(entree), sortie) << entree.toStdString();
}

// Addresses that the page's PHP writes: the markup its strings echo, and the literal start of an
// address whose end its code writes. The rest of the code stays as it is.
TEST(PageAccueil, AddressesWrittenByServerCode)
{
    const QList<QPair<QString, QString>> cas{
        {R"x(<?php echo '<a href="../objets/obj5/fiche.pdf">Fiche</a>'; ?>)x",
         R"x(<?php echo '<a href="./objets/obj5/fiche.pdf">Fiche</a>'; ?>)x"},
        {R"x(<?= '<a href=\'5.php\'>' ?>)x", R"x(<?= '<a href=\'./pages/5.php\'>' ?>)x"},
        {R"x(<?php echo "<img src=\"../img/a.gif\">\n"; ?>)x", R"x(<?php echo "<img src=\"./img/a.gif\">\n"; ?>)x"},
        {"<?php\r\n// '<a href=\"../x\">'\r\nif ($a < $b) { echo '<p>' . '<a href=\"2.php\">'; } ?>",
         "<?php\r\n// '<a href=\"../x\">'\r\nif ($a < $b) { echo '<p>' . '<a href=\"./pages/2.php\">'; } ?>"},
        {R"x(<img src="../fichiers/<?php echo ovx_html(strtolower($rs_5['photo'])); ?>" border="0"/>)x",
         R"x(<img src="./fichiers/<?php echo ovx_html(strtolower($rs_5['photo'])); ?>" border="0"/>)x"},
        {R"x(<a href="fiche_<?= (int)$n ?>.pdf">)x", R"x(<a href="./pages/fiche_<?= (int)$n ?>.pdf">)x"},
        {R"x(<script>f('../fichiers/<?php echo $f; ?>');</script>)x",
         R"x(<script>f('./fichiers/<?php echo $f; ?>');</script>)x"},
        // Kept: strings without markup, comments, addresses of a variable or cut by a
        // concatenation, and addresses that the code writes whole or from an outside start.
        {R"x(<?php $d = '../img/'; $r = str_repeat('../', $n) . "img/"; /* '<a href="../x">' */ ?>)x",
         R"x(<?php $d = '../img/'; $r = str_repeat('../', $n) . "img/"; /* '<a href="../x">' */ ?>)x"},
        {R"x(<?php echo "<a href=\"../$adresse\">"; echo '<td><img src="' . $dossier . '">'; ?>)x",
         R"x(<?php echo "<a href=\"../$adresse\">"; echo '<td><img src="' . $dossier . '">'; ?>)x"},
        {R"x(<a href="<?php echo $u; ?>"><a href="http://e.org/<?= $u ?>">)x",
         R"x(<a href="<?php echo $u; ?>"><a href="http://e.org/<?= $u ?>">)x"},
        {R"x(<a href="#<?= $n ?>"><a href="<ACTION>/<?= $n ?>">)x", R"x(<a href="#<?= $n ?>"><a href="<ACTION>/<?= $n ?>">)x"},
    };
    for (const auto& [entree, sortie] : cas)
        EXPECT_EQ(PageAccueil::Rebaser(entree), sortie) << entree.toStdString();
}

TEST(PageAccueil, IncludedFilesGoThroughTheCopyMaker)
{
    QStringList vus;
    const QString texte = PageAccueil::Rebaser(
        R"x(<?php INCLUDE_ONCE "./0_inc.php"; ?><a href="1.php"><!--#include virtual="./lignes/3.html" -->)x",
        [&vus](const QString& chemin) {
            vus << chemin;
            return QStringLiteral("copie");
        });
    EXPECT_EQ(vus, (QStringList{"./0_inc.php", "./lignes/3.html"}));
    EXPECT_EQ(texte, R"x(<?php INCLUDE_ONCE "copie"; ?><a href="./pages/1.php"><!--#include virtual="copie" -->)x");
}

} // namespace
