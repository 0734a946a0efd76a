// What a visitor gets of the generated site's folders, page pieces and headers, from the servers
// that serve it: Apache set as Debian sets /var/www (folders listed, .htaccess ignored) lists no
// folder in any mode; the pieces of a dynamic page (bodies and lines) answer 403 with nothing
// when asked for on their own, and no file the server sends as it is holds server code; the
// pages send their headers against sniffing and framing and refuse a session id the visitor
// chose; Apache hosts that read .htaccess send those headers with every visitor's file, and the
// root's .htaccess stays the host's.
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ServeurApacheDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QRandomGenerator>

namespace {

class SiteAuxVisiteursTest : public SiteDeTest
{
protected:
    // The folders of the generated site, relative ("" for the root), sorted.
    QStringList dossiers() const
    {
        QStringList liste{QString()};
        QDirIterator it(dossier, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(dossier).relativeFilePath(it.next()) + QLatin1Char('/');
        liste.sort();
        return liste;
    }
};

TEST_F(SiteAuxVisiteursTest, NoFolderIsListedInAnyMode)
{
    for (const QString mode : {"Statique", "Statique_ssl", "Dynamique"}) {
        SCOPED_TRACE(mode.toStdString());
        QDir(dossier).removeRecursively();
        generer(mode);
        const QStringList vus = dossiers();
        for (const char* attendu : {"include/", "pages/", "pages/lignes/", "sessions/", "img/"})
            EXPECT_TRUE(vus.contains(QLatin1String(attendu))) << attendu;
        for (const char* serveur : {"fichiers/", "mysql/"})
            EXPECT_EQ(vus.contains(QLatin1String(serveur)), mode == QLatin1String("Dynamique")) << serveur;
        ServeurApacheDeTest apache(dossier, false);
        ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
        ClientHttpDeTest visiteur;
        for (const QString& relatif : vus) {
            const auto reponse = visiteur.Lire(apache.Adresse() + relatif);
            EXPECT_EQ(reponse.statut, 200) << relatif.toStdString();
            EXPECT_FALSE(reponse.corps.contains("Index of")) << relatif.toStdString();
        }
    }
}

TEST_F(SiteAuxVisiteursTest, ThePiecesOfADynamicPageAnswerNothingAlone)
{
    // The first page as home page, with its copies; a first run as written before leaves a line
    // with server code as a plain file.
    con.Execute(QStringLiteral("DELETE FROM Page WHERE TypePage = 'Introduction'"));
    generer(QStringLiteral("Dynamique"));
    FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("pages/lignes/99.html")),
                         QStringLiteral("<?php $r = ovx_base()->lignes('SELECT * FROM utilisateur'); ?>"));
    generer(QStringLiteral("Dynamique"));

    QStringList pieces;
    QStringList servisTelsQuels;
    for (const QString& relatif : fichiers()) {
        if (relatif.startsWith(QLatin1String("pages/lignes/")) ? !relatif.endsWith(QLatin1String("index.html"))
                                                               : relatif.contains(QLatin1String("_inc")))
            pieces << relatif;
        if (!relatif.endsWith(QLatin1String(".php")) && contenu(Chemin::Joindre(dossier, relatif)).contains("<?"))
            servisTelsQuels << relatif;
    }
    EXPECT_EQ(servisTelsQuels, QStringList()) << "a file sent as it is holds no server code";
    ASSERT_TRUE(pieces.contains(QStringLiteral("pages/2_inc.php")));
    ASSERT_TRUE(pieces.contains(QStringLiteral("pages/lignes/3.php")));
    ASSERT_TRUE(pieces.contains(QStringLiteral("pages/0_incdef.php")));

    // Errors shown, as some hosts show them: a piece run alone would print its path.
    ServeurPhpDeTest php(dossier, {QStringLiteral("-d"), QStringLiteral("display_errors=1")});
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    ClientHttpDeTest visiteur;
    for (const QString& piece : pieces) {
        const auto reponse = visiteur.Lire(php.Adresse() + piece);
        EXPECT_EQ(reponse.statut, 403) << piece.toStdString();
        EXPECT_EQ(reponse.corps, QByteArray()) << piece.toStdString();
    }
    // The pages that include them still show them.
    const auto page = visiteur.Lire(php.Adresse() + QStringLiteral("pages/2.php"));
    EXPECT_EQ(page.statut, 200);
    EXPECT_TRUE(page.Texte().contains(QStringLiteral("url('../img/photo.png')\">objet "))) << page.Texte().toStdString();
}

TEST_F(SiteAuxVisiteursTest, PagesSendTheirHeadersAndRefuseAChosenSession)
{
    generer(QStringLiteral("Dynamique"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    // An id no session of the server holds yet.
    const QByteArray choisi = "choisi" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QNetworkAccessManager reseau;
    QNetworkRequest requete{QUrl(php.Adresse() + QStringLiteral("pages/4.php"))};
    requete.setRawHeader("Cookie", "PHPSESSID=" + choisi);
    QNetworkReply* reponse = reseau.get(requete);
    QEventLoop boucle;
    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    if (!reponse->isFinished())
        boucle.exec();
    EXPECT_EQ(reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(reponse->rawHeader("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(reponse->rawHeader("X-Frame-Options"), "SAMEORIGIN");
    EXPECT_EQ(reponse->rawHeader("Content-Security-Policy"), "frame-ancestors 'self'");
    const QList<QNetworkCookie> cookies = QNetworkCookie::parseCookies(reponse->rawHeader("Set-Cookie"));
    ASSERT_EQ(cookies.size(), 1) << "a session of the server's own making";
    EXPECT_EQ(cookies.at(0).name(), "PHPSESSID");
    EXPECT_NE(cookies.at(0).value(), choisi);
    reponse->deleteLater();
}

TEST_F(SiteAuxVisiteursTest, ApacheSendsTheHeadersWithEveryVisitorsFileAndLeavesTheRootToTheHost)
{
    generer(QStringLiteral("Dynamique"));
    // The host's own root settings (a PHP version, redirections) are never replaced.
    EXPECT_FALSE(QFileInfo::exists(Chemin::Joindre(dossier, QStringLiteral(".htaccess"))));
    // A visitor's text under a picture's name.
    FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("fichiers/faux.gif")), QStringLiteral("<html>texte</html>"));
    ServeurApacheDeTest apache(dossier);
    ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
    const auto reponse = ClientHttpDeTest().Lire(apache.Adresse() + QStringLiteral("fichiers/faux.gif"));
    EXPECT_EQ(reponse.statut, 200);
    EXPECT_EQ(reponse.Entete("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(reponse.Entete("X-Frame-Options"), "SAMEORIGIN");
    EXPECT_EQ(reponse.Entete("Content-Security-Policy"), "frame-ancestors 'self'");
}

} // namespace
