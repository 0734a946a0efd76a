// The generated site as servers give it: the server-side-include site by lighttpd (mod_ssi,
// nested includes), the dynamic site by PHP's own server over a MariaDB server started in a
// private data folder, its run-time tables made by create_tables.sql and a member whose access
// code is an Argon2id hash. Every page parses, no directive is left, every local link answers
// 200; the members-only page asks for a login, refuses a wrong password and a member without
// the category's right, and shows the page after a real login kept by the session.
#include "platform/files/ProgramFolder.h"
#include "platform/files/Secrets.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

namespace {

class SiteServiTest : public SiteDeTest
{
};

const QStringList PagesCommunes{"pages/0", "pages/2", "pages/2_1", "pages/3", "pages/4", "pages/non_dispo"};

QStringList avecExtension(const QStringList& pages, const QString& extension)
{
    QStringList liste;
    for (const QString& page : pages)
        liste << page + extension;
    return liste;
}

TEST_F(SiteServiTest, ServerSideIncludesServedByLighttpd)
{
    generer(QStringLiteral("Statique_ssl"));
    ServeurLighttpdDeTest http(dossier);
    ASSERT_TRUE(http.Demarre()) << http.Erreur().toStdString();
    EXPECT_EQ(verifier(QStringList{"http", http.Adresse(), "default.shtml", "index.shtml", "pages/5.shtml"}
                       + avecExtension(PagesCommunes, ".shtml")),
              QStringList());
}

TEST_F(SiteServiTest, DynamicSiteServedByPhpOverMariaDb)
{
    // A password that breaks raw double quotes and interpolation.
    const QString motDePasse = QStringLiteral("mot'de\"pa$s\\e");
    ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), motDePasse);
    ASSERT_TRUE(base.Demarre()) << base.Erreur().toStdString();
    hote.projet.MysqlServeur = base.Serveur();
    hote.projet.MysqlPassword = motDePasse;
    const QString tables = FichierTexte::Lire(ProgramFolder::Fichier(QStringLiteral("\\cfg\\create_tables.sql")));
    ASSERT_FALSE(base.Sql(QStringLiteral("USE site;\n") + tables + QStringLiteral("\nSHOW TABLES;")).isEmpty());
    // Member 1 of group 1 holds the right to the members' category (3); member 2 of group 2 does not.
    ASSERT_FALSE(base.Sql(QStringLiteral("USE site; INSERT INTO utilisateur VALUES (1, 'membre', '%1', 1), "
                                         "(2, 'autre', '%2', 2); INSERT INTO groupecateg VALUES (1, 3), (2, 2); "
                                         "SELECT count(*) FROM utilisateur;")
                              .arg(Secrets::HacherMotDePasse(QStringLiteral("secret")),
                                   Secrets::HacherMotDePasse(QStringLiteral("autre"))))
                     .isEmpty());

    generer(QStringLiteral("Dynamique"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    EXPECT_EQ(verifier(QStringList{"http", php.Adresse(), "default.php", "index.php", "pages/rech0.php"}
                       + avecExtension(PagesCommunes, ".php")),
              QStringList());
    EXPECT_EQ(verifier({"membres", php.Adresse() + "pages/5.php", "objet 6", "membre", "secret", "autre", "autre"}),
              QStringList());
}

} // namespace
