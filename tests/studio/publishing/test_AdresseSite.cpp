// The site's address and the FTP host as typed in the options.
#include "studio/publishing/AdresseSite.h"
#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

TEST(AdresseSite, FormatsTheSiteAddress)
{
    const struct {
        QString tape;
        QString attendu;
    } cas[] = {
        {QStringLiteral("WWW.Site.COM"), QStringLiteral("http://www.site.com/")},
        {QStringLiteral("  www.site.com/Dossier "), QStringLiteral("http://www.site.com/Dossier/")},
        {QStringLiteral("http://www.site.com/"), QStringLiteral("http://www.site.com/")},
        {QStringLiteral("HTTPS://Site.com"), QStringLiteral("https://site.com/")},
        {QStringLiteral("Site.com:8080/a"), QStringLiteral("http://site.com:8080/a/")},
        {QStringLiteral("http://127.0.0.1:8123"), QStringLiteral("http://127.0.0.1:8123/")},
        {QStringLiteral("site.com/a?x=1#b"), QStringLiteral("http://site.com/a/")},
        {QStringLiteral("site.com/mon%20site"), QStringLiteral("http://site.com/mon%20site/")},
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("http://"), QString()},
        {QStringLiteral("http://a b.com/"), QString()},
    };
    // A failed row does not stop the loop, so the typed text is printed to tell which one it was.
    for (const auto& c : cas)
        EXPECT_EQ(AdresseSite::Formater(c.tape), c.attendu) << c.tape.toStdString();
}

TEST(AdresseSite, TakesTheFtpHostAfterItsPrefix)
{
    // The prefix counts with two, one or no slashes and in capitals; outer spaces and the path
    // "/www" are dropped.
    for (const QString& tape : {QStringLiteral("ftp.site.com"), QStringLiteral("ftp://ftp.site.com"),
                                QStringLiteral("ftp:/ftp.site.com"), QStringLiteral("ftp:ftp.site.com"),
                                QStringLiteral(" FTP://ftp.site.com/www ")})
        EXPECT_EQ(AdresseSite::HoteFtp(tape), QStringLiteral("ftp.site.com")) << tape.toStdString();
}
