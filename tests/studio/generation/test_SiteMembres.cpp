// The dynamic site's members-only pages and database account as PHP's server gives them over a
// MariaDB server of the suite's own: every file written for a members-only page refuses a
// visitor without a session and a member without the category's right, also after a run that
// wrote the page public; the account stands in include/config_db.php alone, which shows
// nothing; accented text posted through a form comes back as typed.
#include "cells/plansite/webplansite.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Secrets.h"
#include "studio/generation/PassePages.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/ServeurApacheDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"

#include <memory>
#include <sys/stat.h>

namespace {

// A password that breaks raw quotes and interpolation, with a core found by a plain search.
const QString CoeurMotDePasseSql = QStringLiteral("Zq7SecretSql");
const QString MotDePasseSql = QStringLiteral("mot'de\"pa$s\\e") + CoeurMotDePasseSql;
const QString HacheAncien = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$cXRyMmFzMGF3M2pYY1JTUA$"
                                           "2ccaZbFXpCBudyjvkxsXLmAtXtft2wsTbMASIFz/NI4");

const QString Incorrect = QStringLiteral("Identifiant ou mot de passe incorrect.");
const QString TropDEssais = QStringLiteral("Trop d'essais : réessayez dans quelques minutes.");
const QString Perime = QStringLiteral("Demande expirée, veuillez recommencer.");
const QString SansDroit = QStringLiteral("Vous n'avez pas accès à cette rubrique.");

// What the access page answered: the message it shows, or "entré" when the page's content
// ("objet 6", its line) is shown.
QString issue(const ClientHttpDeTest::Reponse& reponse)
{
    const QString texte = reponse.Texte().replace(QStringLiteral("&#039;"), QStringLiteral("'"));
    if (texte.contains(QStringLiteral("objet 6")))
        return QStringLiteral("entré");
    for (const QString& message : {Incorrect, TropDEssais, Perime, SansDroit})
        if (texte.contains(message))
            return message;
    return texte.contains(QStringLiteral("name=\"ovx_motdepasse\"")) ? QStringLiteral("formulaire") : texte;
}

// A counter whose server code would name the account it is handed.
class CompteurDeCompte : public ObjetDeTest
{
public:
    CompteurDeCompte() : ObjetDeTest(QStringLiteral("Compteur")) {}
    QString Exporter(const ParametresExport& p) override
    {
        return QStringLiteral("<p>compteur %1 %2</p>").arg(p.mysql_login, p.mysql_password);
    }
};

class SiteMembresTest : public SiteDeTest
{
protected:
    // One database for the suite: its run-time tables, member "membre" (group 1) with the right
    // to the members' category 3, member "autre" (group 2) with the right to categories 2 and 5.
    static void SetUpTestSuite()
    {
        base = std::make_unique<ServeurMariaDbDeTest>(QStringLiteral("site"), QStringLiteral("web"), MotDePasseSql);
        if (!base->Demarre())
            return;
        if (!SiteServiDeTest::ViderBase(*base, ProgramFolder::Path()))
            return;
        // "ancien" (group 1) holds a hash of "secret" made at a former, costlier setting.
        base->Sql(QStringLiteral("USE site; INSERT INTO utilisateur VALUES (1, 'membre', '%1', 1), (2, 'autre', '%2', 2), "
                                 "(3, 'ancien', '%3', 1); INSERT INTO groupecateg VALUES (1, 3), (2, 2), (2, 5);")
                      .arg(Secrets::HacherMotDePasse(QStringLiteral("secret")),
                           Secrets::HacherMotDePasse(QStringLiteral("autre")), HacheAncien));
    }
    static void TearDownTestSuite() { base.reset(); }

    void SetUp() override
    {
        SiteDeTest::SetUp();
        ASSERT_TRUE(base->Demarre()) << base->Erreur().toStdString();
        ASSERT_EQ(base->Sql(QStringLiteral("SELECT count(*) FROM site.groupecateg;")), QStringLiteral("3\n"));
        // Every test starts without failed logins behind it.
        base->Sql(QStringLiteral("DELETE FROM site.ovx_essais;"));
        hote.projet.MysqlServeur = base->Serveur();
        hote.projet.MysqlPassword = MotDePasseSql;
    }

    // The generated files whose bytes hold one of the texts.
    QStringList fichiersContenant(const QStringList& textes) const
    {
        QStringList trouves;
        for (const QString& relatif : fichiers()) {
            const QByteArray octets = contenu(Chemin::Joindre(dossier, relatif));
            for (const QString& texte : textes)
                if (octets.contains(texte.toUtf8())) {
                    trouves << relatif;
                    break;
                }
        }
        return trouves;
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> base;
};

TEST_F(SiteMembresTest, EveryFileOfAMembersOnlyPageRefusesOtherVisitors)
{
    // Page 5 cut into two sub-pages (its lines 6 and 9); a second members-only category that
    // lets "autre" log in.
    const int32_t seconde = ligne(5, 2, true);
    ASSERT_EQ(seconde, 9);
    categorie(5, QStringLiteral("Club"), true, true);
    page(8, QStringLiteral("$Club"), QStringLiteral("Club"), QStringLiteral("AccesPage = 1"));

    // A first run writes the category public; the category then goes members-only.
    con.Execute(QStringLiteral("UPDATE Categorie SET ControleAccesCategorie = False WHERE NumCategorie = 3"));
    con.Execute(QStringLiteral("UPDATE Page SET AccesPage = 0 WHERE NumPage = 5"));
    generer(QStringLiteral("Dynamique"));
    ASSERT_TRUE(fichiers().contains(QStringLiteral("pages/lignes/6.php")));
    con.Execute(QStringLiteral("UPDATE Categorie SET ControleAccesCategorie = True WHERE NumCategorie = 3"));
    con.Execute(QStringLiteral("UPDATE Page SET AccesPage = 1 WHERE NumPage = 5"));
    generer(QStringLiteral("Dynamique"));

    const QStringList pageMembres{"pages/5.php",       "pages/5_1.php",       "pages/5_1_inc.php",
                                  "pages/5_inc.php",   "pages/lignes/6.php",  "pages/lignes/9.php"};
    QStringList ecrits;
    const QRegularExpression fichierPage5(QStringLiteral("^pages/(5(_1)?(_inc)?|lignes/[69])\\.[a-z]+$"));
    for (const QString& relatif : fichiers())
        if (fichierPage5.match(relatif).hasMatch())
            ecrits << relatif;
    EXPECT_EQ(ecrits, pageMembres);
    // No copy of the page's lines is left outside its guarded files.
    EXPECT_EQ(fichiersContenant({"objet 6", "objet 9"}), (QStringList{"pages/lignes/6.php", "pages/lignes/9.php"}));

    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString adresse = php.Adresse();
    QStringList arguments{"gardes", "objet 6,objet 9", adresse + "pages/5.php", "membre", "secret",
                          adresse + "pages/8.php", "autre", "autre"};
    for (const QString& relatif : pageMembres)
        arguments << adresse + relatif;

    // What each visitor gets of each file: the frames show the access form to the others; the
    // pieces answer no one when asked for on their own, the member neither.
    const QStringList montreAuMembre{"objet 6", "objet 9"};
    QStringList attendu;
    for (const QString& visiteur : {QStringLiteral("anonyme"), QStringLiteral("autre"), QStringLiteral("membre")})
        for (int i = 0; i < pageMembres.size(); ++i) {
            const bool cadre = i < 2;
            const QString vu = !cadre                                ? QStringLiteral("403 vide")
                : visiteur == QLatin1String("membre") ? QStringLiteral("200 ") + montreAuMembre[i]
                                                      : QStringLiteral("200 corps");
            attendu << visiteur + QLatin1Char(' ') + adresse + pageMembres[i] + QLatin1Char(' ') + vu;
        }
    EXPECT_EQ(verifier(arguments), attendu);
}

// The first page as the site's home page: its rebased copies of the body and lines are guarded
// as their sources, also over the plain copies of a run that wrote the page public.
TEST_F(SiteMembresTest, TheHomePagesCopiesOfAMembersOnlyFirstPageAreGuarded)
{
    con.Execute(QStringLiteral("DELETE FROM Page WHERE TypePage = 'Introduction'"));
    generer(QStringLiteral("Dynamique"));
    ASSERT_TRUE(fichiers().contains(QStringLiteral("pages/lignes/1def.php")));
    con.Execute(QStringLiteral("UPDATE Categorie SET ControleAccesCategorie = True WHERE NumCategorie = 1"));
    con.Execute(QStringLiteral("UPDATE Page SET AccesPage = 1 WHERE NumPage = 0"));
    generer(QStringLiteral("Dynamique"));

    EXPECT_EQ(fichiersContenant({"objet 1"}), (QStringList{"pages/lignes/1.php", "pages/lignes/1def.php"}));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString adresse = php.Adresse();
    const QStringList copies{"pages/0_incdef.php", "pages/lignes/1def.php"};
    QStringList attendu;
    // No group holds the right to the home category: "membre" (logged in for category 3) neither.
    for (const QString& visiteur : {QStringLiteral("anonyme"), QStringLiteral("autre"), QStringLiteral("membre")}) {
        attendu << visiteur + QLatin1Char(' ') + adresse + QStringLiteral("default.php 200 corps");
        for (const QString& copie : copies)
            attendu << visiteur + QLatin1Char(' ') + adresse + copie + QStringLiteral(" 403 vide");
    }
    EXPECT_EQ(verifier({"gardes", "objet 1", adresse + "pages/5.php", "membre", "secret", adresse + "pages/2.php", "autre",
                        "autre", adresse + "default.php", adresse + copies[0], adresse + copies[1]}),
              attendu);
}

TEST_F(SiteMembresTest, TheAccountStandsInOnePrivateFileThatShowsNothing)
{
    EnregistrementTemporaire compteur{QStringLiteral("Compteur"), [] { return std::make_unique<CompteurDeCompte>(); }};
    const int32_t numCompteur = ligne(2, 3, false, QStringLiteral("Compteur"));
    generer(QStringLiteral("Dynamique"));
    EXPECT_TRUE(lire("pages/lignes/" + QString::number(numCompteur) + ".php").contains("<p>compteur web </p>"));
    EXPECT_EQ(fichiersContenant({CoeurMotDePasseSql}), QStringList{"include/config_db.php"});
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(Chemin::Joindre(dossier, QStringLiteral("include/config_db.php"))).constData(),
                     &etat),
              0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);

    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString config = php.Adresse() + QStringLiteral("include/config_db.php");
    EXPECT_EQ(verifier({"gardes", "x", php.Adresse() + "pages/5.php", "membre", "secret", php.Adresse() + "pages/5.php",
                        "autre", "autre", config}),
              (QStringList{"anonyme " + config + " 200 vide", "autre " + config + " 200 vide",
                           "membre " + config + " 200 vide"}));
    // The pages reach the database through it: a real login.
    EXPECT_EQ(verifier({"membres", php.Adresse() + "pages/5.php", "objet 6", "membre", "secret", "autre", "autre"}),
              QStringList());
}

// A browser posts a form of a page declared in iso-8859-1 in Windows-1252: the site's
// connection stores the text as typed and the page shows it back in the same bytes.
TEST_F(SiteMembresTest, AccentedTextPostedThroughAFormComesBackAsTyped)
{
    generer(QStringLiteral("Dynamique"));
    FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("pages/formulaire.php")),
                         QStringLiteral("<?php ") + PassePages::EnTeteHttp()
                             + QStringLiteral("\nINCLUDE_ONCE '../include/class_db.php';\n"
                                              "if (isset($_POST['nom'])) {\n"
                                              "    ovx_base()->executer('INSERT INTO motcle (NumMotCle, NomMotCle) VALUES (?, ?)', "
                                              "[7, (string)$_POST['nom']]);\n"
                                              "}\n"
                                              "$ligne = ovx_base()->ligne('SELECT NomMotCle FROM motcle WHERE NumMotCle = ?', [7]);\n"
                                              "?><html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                              "charset=iso-8859-1\"></head><body><form method=\"post\" action=\"formulaire.php\">"
                                              "<input type=\"text\" name=\"nom\"></form>"
                                              "<p><?php echo ovx_html($ligne['NomMotCle']); ?></p></body></html>"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QStringList reponse =
        verifier({"poste", php.Adresse() + "pages/formulaire.php", "nom", QStringLiteral("Crème brûlée")});
    ASSERT_EQ(reponse.size(), 2) << reponse.join('\n').toStdString();
    EXPECT_EQ(reponse[0], QStringLiteral("200 text/html; charset=iso-8859-1"));
    EXPECT_TRUE(QByteArray::fromHex(reponse[1].toLatin1()).contains("<p>Cr\xe8me br\xfbl\xe9" "e</p>")) << reponse[1].toStdString();
    EXPECT_EQ(base->Sql(QStringLiteral("SET NAMES utf8mb4; SELECT NomMotCle FROM site.motcle WHERE NumMotCle = 7;")),
              QStringLiteral("Crème brûlée\n"));
}

// The session cookie is kept from the pages' scripts and other sites' posts, and over HTTPS
// travels only over HTTPS; the login takes only a post made from its own form.
TEST_F(SiteMembresTest, TheSessionCookieIsGuardedAndTheLoginNeedsItsToken)
{
    generer(QStringLiteral("Dynamique"));
    FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("pages/https.php")),
                         QStringLiteral("<?php $_SERVER['HTTPS'] = 'on'; require '../include/class_db.php'; ovx_session();"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString acces = php.Adresse() + QStringLiteral("pages/5.php");

    for (const char* page : {"pages/0.php", "pages/2.php", "pages/5.php", "pages/https.php"}) {
        ClientHttpDeTest visiteur;
        const QByteArray cookie = visiteur.Lire(php.Adresse() + QLatin1String(page)).Entete("Set-Cookie");
        EXPECT_TRUE(cookie.startsWith("PHPSESSID=")) << page << " " << cookie.toStdString();
        EXPECT_TRUE(cookie.contains("; HttpOnly")) << page;
        EXPECT_TRUE(cookie.contains("; SameSite=Lax")) << page;
        EXPECT_EQ(cookie.contains("; secure"), QByteArray(page) == "pages/https.php") << page;
    }

    ClientHttpDeTest visiteur;
    const QString jeton = ConnexionMembreDeTest::Jeton(visiteur.Lire(acces).Texte());
    ASSERT_EQ(jeton.size(), 32);
    const ClientHttpDeTest::Champs membre{{"ovx_login", "membre"}, {"ovx_motdepasse", "secret"}};
    ClientHttpDeTest etranger;
    for (auto [client, envoye] : {std::pair{&visiteur, QString()}, std::pair{&visiteur, QStringLiteral("faux")},
                                  std::pair{&etranger, jeton}}) {
        EXPECT_EQ(issue(client->Poster(acces, membre + ClientHttpDeTest::Champs{{"ovx_jeton", envoye}})), Perime);
        EXPECT_EQ(issue(client->Lire(acces)), QStringLiteral("formulaire"));
    }
    EXPECT_EQ(issue(visiteur.Poster(acces, membre + ClientHttpDeTest::Champs{{"ovx_jeton", jeton}})),
              QStringLiteral("entré"));
    EXPECT_EQ(issue(visiteur.Lire(acces)), QStringLiteral("entré"));
}

// A logged-in member ends his session from the members' page: his own post with the page's
// token logs him out and the page asks for the login again; a post without the token ends
// nothing.
TEST_F(SiteMembresTest, AMemberLogsOutFromTheMembersPage)
{
    generer(QStringLiteral("Dynamique"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString acces = php.Adresse() + QStringLiteral("pages/5.php");
    static const QRegularExpression formulaire(QStringLiteral(
        "<form method=\"post\" action=\"5.php\">\r?\n<input type=\"hidden\" name=\"ovx_jeton\" value=\"([0-9a-f]{32})\">"
        "\r?\n<input type=\"submit\" name=\"ovx_deconnexion\" value=\"Se déconnecter\">"));

    ClientHttpDeTest visiteur;
    EXPECT_FALSE(formulaire.match(visiteur.Lire(acces).Texte()).hasMatch());
    const QString entree = ConnexionMembreDeTest::Connecter(visiteur, acces, "membre", "secret").Texte();
    ASSERT_EQ(issue(visiteur.Lire(acces)), QStringLiteral("entré"));
    const QString jeton = formulaire.match(visiteur.Lire(acces).Texte()).captured(1);
    ASSERT_FALSE(jeton.isEmpty()) << entree.toStdString();

    for (const QString& faux : {QString(), QStringLiteral("faux")}) {
        EXPECT_EQ(issue(visiteur.Poster(acces, {{"ovx_deconnexion", "Se déconnecter"}, {"ovx_jeton", faux}})),
                  QStringLiteral("entré"));
    }
    EXPECT_EQ(issue(visiteur.Poster(acces, {{"ovx_deconnexion", "Se déconnecter"}, {"ovx_jeton", jeton}})),
              QStringLiteral("formulaire"));
    EXPECT_EQ(issue(visiteur.Lire(acces)), QStringLiteral("formulaire"));
    // Logged in again with the new session.
    EXPECT_EQ(issue(ConnexionMembreDeTest::Connecter(visiteur, acces, "membre", "secret")), QStringLiteral("entré"));
}

// Failed logins are counted by the member a name finds (by the name as the database compares
// it when it finds none) and by address on the site's server: after five for a member, the
// right password waits too, under every spelling that finds him; after twenty from an address,
// every name waits. The wait runs from the last failure (here aged in the table in place of
// waiting).
TEST_F(SiteMembresTest, RepeatedFailedLoginsMakeTheNameAndTheAddressWait)
{
    generer(QStringLiteral("Dynamique"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString acces = php.Adresse() + QStringLiteral("pages/5.php");
    auto essai = [&](const QString& nom, const QString& motDePasse) {
        ClientHttpDeTest visiteur;
        return issue(ConnexionMembreDeTest::Connecter(visiteur, acces, nom, motDePasse));
    };

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(essai("membre", "faux" + QString::number(i)), Incorrect) << i;
    // Every spelling under which the database finds the member waits with him.
    for (const QString nom : {"membre", "MEMBRE", "membre ", "MEMBRÉ", "mèmbre", "Mèmbre  "})
        EXPECT_EQ(essai(nom, "secret"), TropDEssais) << nom.toStdString();
    // Another name from the same address is still checked.
    EXPECT_EQ(essai("autre", "autre"), SansDroit);
    base->Sql(QStringLiteral("UPDATE site.ovx_essais SET Dernier = Dernier - 240;"));
    EXPECT_EQ(essai("membre", "secret"), TropDEssais);
    base->Sql(QStringLiteral("UPDATE site.ovx_essais SET Dernier = Dernier - 60;"));
    EXPECT_EQ(essai("membre", "secret"), QStringLiteral("entré"));

    // Unknown names count as known ones, and for the address, whose count began again with the
    // wait that ended.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(essai("inconnu", "x"), Incorrect) << i;
    for (const QString nom : {"inconnu", "INCONNU ", "ìnconnu"})
        EXPECT_EQ(essai(nom, "x"), TropDEssais) << nom.toStdString();
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(essai("inconnu" + QString::number(i), "x"), Incorrect) << i;
    EXPECT_EQ(essai("autre", "autre"), TropDEssais);
    EXPECT_EQ(essai("membre", "secret"), TropDEssais);
    EXPECT_EQ(base->Sql(QStringLiteral("SELECT count(*) FROM site.ovx_essais WHERE Echecs >= 5;")), QStringLiteral("2\n"));
}

// Logins sent together, to a host whose PHP answers them in as many processes at once, are
// counted before their passwords are checked: of thirty wrong passwords for one member five are
// checked ("incorrect"), the others wait; of thirty names from one address, twenty. The right
// password then waits too.
TEST_F(SiteMembresTest, LoginsSentTogetherCheckNoMorePasswordsThanTheLimitsAllow)
{
    generer(QStringLiteral("Dynamique"));
    ServeurApacheDeTest apache(dossier, false, ServeurApacheDeTest::PHP::ModPhp);
    ASSERT_TRUE(apache.Demarre()) << apache.Erreur().toStdString();
    const QString acces = apache.Adresse() + QStringLiteral("pages/5.php");
    // What each login of a burst got, counted by answer.
    const auto rafale = [&](const QList<QPair<QString, QString>>& essais) {
        QStringList arguments{QStringLiteral("rafale"), acces};
        for (const auto& [nom, motDePasse] : essais)
            arguments << nom << motDePasse;
        QMap<QString, int> issues;
        for (const QString& ligne : verifier(arguments)) {
            ClientHttpDeTest::Reponse reponse;
            reponse.statut = ligne.section(QLatin1Char(' '), 0, 0).toInt();
            reponse.corps = QByteArray::fromHex(ligne.section(QLatin1Char(' '), 1).toLatin1());
            ++issues[reponse.statut == 200 ? issue(reponse) : ligne.left(200)];
        }
        return issues;
    };
    const auto essai = [&](const QString& nom, const QString& motDePasse) {
        ClientHttpDeTest visiteur;
        return issue(ConnexionMembreDeTest::Connecter(visiteur, acces, nom, motDePasse));
    };
    static_assert(ServeurApacheDeTest::Processus >= 30);

    QList<QPair<QString, QString>> membre;
    for (int i = 0; i < 30; ++i)
        membre << qMakePair(QStringLiteral("membre"), QStringLiteral("faux%1").arg(i));
    EXPECT_EQ(rafale(membre), (QMap<QString, int>{{Incorrect, 5}, {TropDEssais, 25}}));
    EXPECT_EQ(essai("membre", "secret"), TropDEssais);
    // The member's count and the address's: the passwords checked.
    EXPECT_EQ(base->Sql(QStringLiteral("SELECT Echecs FROM site.ovx_essais;")), QStringLiteral("5\n5\n"));

    base->Sql(QStringLiteral("DELETE FROM site.ovx_essais;"));
    QList<QPair<QString, QString>> noms;
    for (int i = 0; i < 30; ++i)
        noms << qMakePair(QStringLiteral("inconnu%1").arg(i), QStringLiteral("x"));
    EXPECT_EQ(rafale(noms), (QMap<QString, int>{{Incorrect, 20}, {TropDEssais, 10}}));
    EXPECT_EQ(essai("autre", "autre"), TropDEssais);
    EXPECT_EQ(base->Sql(QStringLiteral("SELECT sum(Echecs) FROM site.ovx_essais;")), QStringLiteral("40\n"));
}

// An unknown name costs what a known one does: its password is checked against a stand-in hash
// of the members' cost, and the answer is the wrong password's. A member's hash of a former
// cost lets him in and is made again at the present cost.
TEST_F(SiteMembresTest, AnUnknownNameIsCheckedAsAKnownOneAndOldHashesAreRenewed)
{
    generer(QStringLiteral("Dynamique"));
    FichierTexte::Ecrire(Chemin::Joindre(dossier, QStringLiteral("pages/empreinte.php")),
                         QStringLiteral("<?php require '../include/class_db.php';\n"
                                        "[$numero, $empreinte] = ovx_empreinte_membre($_GET['nom']);\n"
                                        "$info = password_get_info($empreinte);\n"
                                        "echo var_export($numero, true), ' ', $info['algoName'], ' ', "
                                        "json_encode($info['options']);"));
    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    ClientHttpDeTest visiteur;
    const QString coutMembres = QStringLiteral(" argon2id {\"memory_cost\":19456,\"time_cost\":2,\"threads\":1}");
    EXPECT_EQ(visiteur.Lire(php.Adresse() + QStringLiteral("pages/empreinte.php?nom=inconnu")).Texte(),
              QStringLiteral("NULL") + coutMembres);
    EXPECT_EQ(visiteur.Lire(php.Adresse() + QStringLiteral("pages/empreinte.php?nom=membre")).Texte(),
              QStringLiteral("1") + coutMembres);

    const QString acces = php.Adresse() + QStringLiteral("pages/5.php");
    EXPECT_EQ(issue(ConnexionMembreDeTest::Connecter(visiteur, acces, "inconnu", "secret")), Incorrect);
    ClientHttpDeTest ancien;
    EXPECT_EQ(issue(ConnexionMembreDeTest::Connecter(ancien, acces, "ancien", "secret")), QStringLiteral("entré"));
    const QString renouvele = base->Sql(QStringLiteral("SELECT CodeAcces FROM site.utilisateur WHERE numUtilisateur = 3;"));
    EXPECT_TRUE(renouvele.startsWith(QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$"))) << renouvele.toStdString();
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("secret"), renouvele.trimmed()));
    ClientHttpDeTest encore;
    EXPECT_EQ(issue(ConnexionMembreDeTest::Connecter(encore, acces, "ancien", "secret")), QStringLiteral("entré"));
    base->Sql(QStringLiteral("UPDATE site.utilisateur SET CodeAcces = '%1' WHERE numUtilisateur = 3;").arg(HacheAncien));
}

// A sitemap of the dynamic site lists a members-only page only to the visitors that page lets in:
// an anonymous visitor and a member without the category's right see the category's public page
// and the category's name unlinked to its members-only home page; the category's member sees all.
TEST_F(SiteMembresTest, TheSitemapListsOnlyThePagesTheVisitorMayOpen)
{
    EnregistrementTemporaire genrePlan{webplansite::Type, [] { return std::make_unique<webplansite>(); }};
    categorie(5, QStringLiteral("Club"), true, true);
    page(8, QStringLiteral("$Club"), QStringLiteral("Club"), QStringLiteral("AccesPage = 1"));
    page(9, QStringLiteral("Tarifs réservés"), QStringLiteral("Membres"), QStringLiteral("AccesPage = 1"));
    page(10, QStringLiteral("Horaires"), QStringLiteral("Membres"), QStringLiteral("AccesPage = 0"));
    const int32_t plan = ligne(4, 1, false, webplansite::Type);
    con.Execute(QStringLiteral("INSERT INTO PlanSite (numPlanSite, nomPlansite, optPages, optDecal, DecalPourcent, "
                               "StyleRubrique, StylePage, couleurRubrique, couleurPage, MustBeExported) "
                               "VALUES (?, 'Plan', True, False, 0, -1, -1, -1, -1, True)"),
                {plan});
    generer(QStringLiteral("Dynamique"));

    ServeurPhpDeTest php(dossier);
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString adresse = php.Adresse();
    // The sitemap's entries as the visitor reads them on page 4: a name, and the page it opens.
    const auto plan4 = [&](ClientHttpDeTest& visiteur) {
        const auto reponse = visiteur.Lire(adresse + QStringLiteral("pages/4.php"));
        EXPECT_EQ(reponse.statut, 200);
        static const QRegularExpression entree(
            QStringLiteral("<a class=\"liendefaut\"(?: href=\"([^\"]*)\" target=\"_self\")?>([^<]*)</a>"));
        QStringList entrees;
        for (auto it = entree.globalMatch(reponse.Texte()); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            entrees << m.captured(2) + (m.captured(1).isEmpty() ? QString() : QStringLiteral(" > ") + m.captured(1));
        }
        return entrees.join(QStringLiteral(" | "));
    };
    const QString publiques = QStringLiteral("Accueil > 0.php | Rubrique | Articles > 2.php | Fenêtre > 3.php | "
                                             "Vide > 4.php | Membres | Horaires > 10.php | Club");
    ClientHttpDeTest anonyme;
    EXPECT_EQ(plan4(anonyme), publiques);
    ClientHttpDeTest autre;
    ConnexionMembreDeTest::Connecter(autre, adresse + QStringLiteral("pages/8.php"), "autre", "autre");
    EXPECT_EQ(plan4(autre), QStringLiteral("Accueil > 0.php | Rubrique | Articles > 2.php | Fenêtre > 3.php | "
                                           "Vide > 4.php | Membres | Horaires > 10.php | Club > 8.php"));
    ClientHttpDeTest membre;
    ConnexionMembreDeTest::Connecter(membre, adresse + QStringLiteral("pages/5.php"), "membre", "secret");
    EXPECT_EQ(plan4(membre), QStringLiteral("Accueil > 0.php | Rubrique | Articles > 2.php | Fenêtre > 3.php | "
                                            "Vide > 4.php | Membres > 5.php | Tarifs réservés > 9.php | "
                                            "Horaires > 10.php | Club"));
}

} // namespace
