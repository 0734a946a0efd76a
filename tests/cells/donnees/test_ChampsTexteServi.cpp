// A bound text served by PHP's own server over a MariaDB server of the test's own: its fields in
// a catalogue line, and ModListe<n>.php changing and deleting a listed record through real
// requests that keep a session cookie, and saying a picture that does not arrive whole.
#include "metabase/ScriptTablesSite.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "tests/cells/donnees/ChampsTexteDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/EnvoiIncompletDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "tests/studio/generation/Validateurs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// The client: each step a method, an address and form fields ("nom=valeur", sent in
// Windows-1252; "@nom=fichier" sends a small picture, "!nom=fichier" a text, under that file
// name); "jeton" as a value takes the token of the last page's form. Prints, per step, the
// status, the redirection and the page in hexadecimal.
const char* Client = R"py(
import sys, re, urllib.request, urllib.parse, http.cookiejar
class SansSuite(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *a, **k): return None
IMAGE = b'GIF89a\x01\x00\x01\x00\x00\x00\x00;'
ouvreur = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()), SansSuite())
jeton = ''
for etape in sys.argv[1:]:
    parties = etape.split('|')
    methode, adresse, champs = parties[0], parties[1], parties[2:]
    donnees = None
    entetes = {}
    if methode == 'POST':
        paires = [c.split('=', 1) for c in champs]
        paires = [(n, jeton if v == 'jeton' else v) for n, v in paires]
        if any(n.startswith(('@', '!')) for n, v in paires):
            # A file sent under that name, the form then sent as multipart.
            limite = 'frontiere0123456789'
            donnees = b''
            for n, v in paires:
                donnees += b'--' + limite.encode() + b'\r\n'
                if n.startswith(('@', '!')):
                    contenu = IMAGE if n[0] == '@' else b'<script>alert(1)</script>'
                    donnees += ('Content-Disposition: form-data; name="%s"; filename="%s"\r\n' % (n[1:], v)).encode('cp1252')
                    donnees += b'Content-Type: application/octet-stream\r\n\r\n' + contenu + b'\r\n'
                else:
                    donnees += ('Content-Disposition: form-data; name="%s"\r\n\r\n' % n).encode('cp1252')
                    donnees += v.encode('cp1252') + b'\r\n'
            donnees += b'--' + limite.encode() + b'--\r\n'
            entetes['Content-Type'] = 'multipart/form-data; boundary=' + limite
        else:
            donnees = urllib.parse.urlencode(paires, encoding='cp1252').encode('ascii')
    try:
        r = ouvreur.open(urllib.request.Request(adresse, data=donnees, headers=entetes))
        statut, lieu, corps = r.status, '', r.read()
    except urllib.error.HTTPError as e:
        statut, lieu, corps = e.code, e.headers.get('Location', ''), e.read()
    m = re.search(rb'name="ovx_jeton" value="([0-9a-f]+)"', corps)
    if m: jeton = m.group(1).decode()
    print(statut, lieu, corps.hex())
)py";

// One line of the Python client's output, taken apart by requetes. It holds the answer of exactly
// one step, so tests address answers by the step's position.
struct Reponse {
    int statut = 0;
    // Filled only for answers that urllib raises as an error, redirections among them because the
    // client refuses to follow them; a plain 200 leaves it empty.
    QString lieu;
    QString page;
};

// One MariaDB server is shared by the suite, while each test gets its own temporary site folder,
// PHP server and freshly loaded tables. Two databases are in play: sql() changes the design, from
// which the pages are exported, and serveur() changes what the running site reads. A change to one
// does not reach the other by itself.
class ChampsTexteServiTest : public ChampsTexteDeTest
{
protected:
    // Only the object is made here. It is started in SetUp, where an ASSERT can report the
    // server's error for the test concerned.
    static void SetUpTestSuite() { s_base = std::make_unique<ServeurMariaDbDeTest>("site", "web", "secret"); }
    static void TearDownTestSuite() { s_base.reset(); }

    void SetUp() override
    {
        // Runs before each test on the same shared object, so it also has to succeed when the
        // server is already up. A failed ASSERT leaves SetUp, and the test body is then skipped.
        ASSERT_TRUE(s_base->Demarre()) << s_base->Erreur().toStdString();
        ChampsTexteDeTest::SetUp();
        // The server outlives the test: without this, rows of droittable or the Image column added
        // by an earlier test would still be there when the tables are loaded again.
        ASSERT_TRUE(SiteServiDeTest::ViderBase(*s_base, programme.Livre())) << s_base->Erreur().toStdString();
        programme.Ecrire(QStringLiteral("VezuzIde/ModListe.sps"),
                         FichierTexte::LireOctets(programme.Livre() + QStringLiteral("/VezuzIde/ModListe.sps")));

        // A text made with -1 where the catalogue text below gets a table. Record 1 refers to it
        // as Texte_ and its number, and its content is what the Objet field must show in the line.
        const int32_t bonjour = texte(-1, QStringLiteral("<p>Bonjour</p>"));
        // Product 1 stores only the number 3 in Marque; the page must show the name Orvane, which
        // proves that the relation is followed.
        sql(QStringLiteral("insert into Table%1 (num, Nom) values (3, 'Orvane')").arg(marques));
        // Record 1 fills every field of the line. The capitals in Logo.GIF are deliberate input:
        // the page is expected to link to logo.gif.
        sql(QStringLiteral("insert into Table%1 (num, Prix, Actif, Photo, Notice, Marque, Objet) values "
                           "(1, 'Crème brûlée', '1', 'Logo.GIF', 'notice.pdf', '3', ?)")
                .arg(produits),
            {QStringLiteral("Texte_%1").arg(bonjour)});
        // Photo, Notice, Marque and Objet stay unset, so that this record's line shows empty
        // brackets for them, without a broken picture or an empty link.
        sql(QStringLiteral("insert into Table%1 (num, Prix, Actif) values (2, 'Pain', '0')").arg(produits));
        // Two comments belong to product 1 and one to product 2, so each product has rows of its
        // own to list. Tests change 4, delete or refuse on 5, and keep 6 as the row that must not
        // move.
        sql(QStringLiteral("insert into Table%1 (num, Produit, Commentaire) values (4, '1', 'Très bien')").arg(tableAvis));
        sql(QStringLiteral("insert into Table%1 (num, Produit, Commentaire) values (5, '1', 'Moyen')").arg(tableAvis));
        sql(QStringLiteral("insert into Table%1 (num, Produit, Commentaire) values (6, '2', 'Autre')").arg(tableAvis));
        // The rows above went into the design's database. This script carries tables and rows over
        // to the server, so it must be written after the last insert. The script is preceded by
        // USE because it is run without a chosen database.
        const QString script = dossier.filePath(QStringLiteral("tables.sql"));
        ScriptTablesSite::Ecrire(con(), script);
        ASSERT_TRUE(s_base->Script("USE site;\n" + FichierTexte::LireOctets(script))) << s_base->Erreur().toStdString();

        site = dossier.filePath(QStringLiteral("site"));
        SiteServiDeTest::Installer(site, *s_base, programme.Livre());
        QDir().mkpath(site + QStringLiteral("/pages/lignes"));

        // The text in a catalogue line of each record, the page including the lines as the
        // catalogue does.
        numero = texte(produits, QStringLiteral("<div>[&lt;Prix&gt;] [") + marqueur(actif) + QStringLiteral("] [")
                                     + marqueur(photo) + QStringLiteral("] [") + marqueur(notice) + QStringLiteral("] [")
                                     + marqueur(marque) + QStringLiteral("] [") + marqueur(objet) + QStringLiteral("] [")
                                     + marqueur(avis) + QStringLiteral("]</div>"));
        // Reopened from its number, so the export works on what was stored. The same object then
        // writes both the catalogue lines and the ModListe page, which therefore agree on the
        // number in their links.
        WebTexte t;
        t.Ouvrir(numero, &con());
        // Each record gets a file that sets $NumEnreg before the exported code. Both files run
        // within one request of the catalogue, the second after the first, so the exported code
        // must stand being executed twice in a page.
        for (const int enregistrement : {1, 2})
            FichierTexte::Ecrire(site + QStringLiteral("/pages/lignes/%1.php").arg(enregistrement),
                                 QStringLiteral("\r\n<?php $NumEnreg=%1; ?>\r\n").arg(enregistrement)
                                     + t.Exporter(QStringLiteral("127.0.0.1"), QStringLiteral("site"), QStringLiteral("web"),
                                                  QString(), false, 7, -1));
        // ob_start holds back the output, so headers can still be sent after the page has begun to
        // write. The loop's bound of 2 goes with the two line files written above.
        FichierTexte::Ecrire(site + QStringLiteral("/pages/catalogue.php"),
                             QStringLiteral("<?php ob_start(); session_start(); header('Content-Type: text/html; "
                                            "charset=iso-8859-1');\r\nINCLUDE_ONCE \"../include/class_db.php\"; ?>"
                                            "<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                            "charset=iso-8859-1\"></head><body>\r\n"
                                            "<?php for ($i = 1; $i <= 2; $i++) { include './lignes/' . $i . '.php'; } ?>"
                                            "\r\n</body></html>"));
        // The file name takes the text's number, as the links in the catalogue lines do. Tests
        // that change the design later must write this file again, since it is a snapshot of the
        // design at this moment.
        int32_t page = 0;
        FichierTexte::Ecrire(site + QStringLiteral("/pages/ModListe%1.php").arg(numero), t.ExporterASP(page));

        php = std::make_unique<ServeurPhpDeTest>(site);
        ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    }

    // Runs all steps in one Python process, so the cookies and the last form token pass from step
    // to step. They do not pass between two calls: each call is a new visitor without a session,
    // and steps that depend on a login or a token must be in the same list.
    QList<Reponse> requetes(const QStringList& etapes)
    {
        QProcess client;
        client.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(Client)} + etapes);
        // The result is not tested here. If Python cannot start, or the minute runs out, fewer
        // lines come back and the count check below fails with the client's error output.
        client.waitForFinished(60000);
        QList<Reponse> reponses;
        const QString erreurs = QString::fromLocal8Bit(client.readAllStandardError());
        for (const QByteArray& ligne : client.readAllStandardOutput().split('\n')) {
            // A line without a redirection reads "200", two spaces and the hexadecimal page, which
            // splits into three parts with an empty middle one. Hexadecimal contains no space or
            // line break, so a page cannot upset this format. The empty piece after the last line
            // break has one part and is passed over.
            const QList<QByteArray> parties = ligne.split(' ');
            if (parties.size() != 3)
                continue;
            reponses.append({parties[0].toInt(), QString::fromLatin1(parties[1]),
                             FichierTexte::Decoder(QByteArray::fromHex(parties[2]))});
        }
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
        // nothing. The tests therefore check the size again before they index the list.
        EXPECT_EQ(reponses.size(), etapes.size()) << erreurs.toStdString();
        return reponses;
    }

    // What html5lib finds wrong in a page as the server sent it.
    QStringList erreursHtml(const QString& page)
    {
        // The same file is overwritten at each call, so the validator must be done with one page
        // before the next is written.
        const QString fichier = dossier.filePath(QStringLiteral("reponse.html"));
        FichierTexte::Ecrire(fichier, page);
        return Validateurs::ErreursHtml(fichier);
    }

    // Reads php at the moment of the call, so addresses made before a test replaces the server
    // would point to the old one. The server's own address is expected to end with a slash.
    QString adresse(const QString& page) { return php->Adresse() + QStringLiteral("pages/") + page; }
    // The address already ends with "&", so the argument starts directly with its first parameter.
    // NumTableSel tells the page which table the record number belongs to.
    QString modListe(const QString& requete)
    {
        return adresse(QStringLiteral("ModListe%1.php?NumTableSel=%2&").arg(numero).arg(tableAvis) + requete);
    }
    // Speaks to the MariaDB server and not to the design. SET NAMES and USE go with each call, so
    // no call depends on an earlier one. Results come back as text, with a tab between columns, a
    // line break after each row and NULL as a word.
    QString serveur(const QString& requete)
    {
        return s_base->Sql(QStringLiteral("SET NAMES utf8mb4; USE site; ") + requete);
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> s_base;
    // Declared before php, and members are destroyed in reverse order: the PHP server object goes
    // first, and the folder it serves is removed only after that.
    QTemporaryDir dossier;
    QString site;
    std::unique_ptr<ServeurPhpDeTest> php;
    // Number of the text shown in the catalogue lines. It appears in the ModListe file name and
    // its addresses, and is set by SetUp.
    int32_t numero = 0;
};

TEST_F(ChampsTexteServiTest, EachLineShowsItsRecordsFields)
{
    const QList<Reponse> r = requetes({QStringLiteral("GET|") + adresse(QStringLiteral("catalogue.php"))});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].statut, 200) << r[0].page.toStdString();
    // A copy, because the line breaks are removed for the comparison while the page as received is
    // still needed for the HTML check at the end.
    QString page = r[0].page;
    // Only the server's output counts here, not its line breaks.
    page.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    // In the link, NumProd=4 is the listed comment, NumProdPrec=1 the product it hangs under and
    // NumPagePrec the page to go back to. The other tests send these same parameters by hand. The
    // ampersands are written as entities since they stand in an attribute.
    const QStringList attendus{
        QStringLiteral("<div>[Crème brûlée] [Oui] [<img src=\"../fichiers/logo.gif\" border=\"0\"/>] "
                       "[<a href=\"../fichiers/notice.pdf\">Crème brûlée</a>] [Orvane] [<p>Bonjour</p>] ["),
        QStringLiteral("<input type=\"checkbox\" onclick=\"Javascript:ShowRelation('Avis' + '_' + '1',this.checked)\">"
                       "<div id=\"Avis_1\" style=\"display:none\"><table border=\"0\"><tr><td><p>Très bien</p>"),
        QStringLiteral("<a class=\"\" href=\"javascript:openwinform('ModListe%1.php?NumTableSel=%2&amp;Action=Modif&amp;NumProd=4"
                       "&amp;NumPagePrec=catalogue&amp;NumProdPrec=1',400,380)\">(Modifier)</a>")
            .arg(numero)
            .arg(tableAvis),
        QStringLiteral("<tr><td><p>Moyen</p>"),
        QStringLiteral("<div>[Pain] [Non] [] [] [] [] ["),
        QStringLiteral("<tr><td><p>Autre</p>"),
    };
    for (const QString& attendu : attendus)
        EXPECT_TRUE(page.contains(attendu)) << attendu.toStdString() << "\n" << page.toStdString();
    // Code that was written out instead of run, or a PHP message printed into the page, can both
    // come with status 200, so the text itself is searched.
    EXPECT_FALSE(page.contains(QStringLiteral("<?php")));
    EXPECT_FALSE(page.contains(QStringLiteral("Warning")));
    EXPECT_EQ(erreursHtml(r[0].page), QStringList());
}

TEST_F(ChampsTexteServiTest, ModListeChangesAListedRecordAndMarksOneDeleted)
{
    // The order matters. Step 1 supplies the token that step 2 sends, and step 4 does the same for
    // step 5. Form fields carry the table's number before the label: for a table 12, the comment
    // is sent as 12Commentaire. Step 6 reads the catalogue after both changes.
    const QList<Reponse> r = requetes({
        QStringLiteral("GET|") + modListe(QStringLiteral("Action=Modif&NumProd=4&NumPagePrec=catalogue&NumProdPrec=1")),
        QStringLiteral("POST|") + modListe(QStringLiteral("NumProdcourant=4&NumProdprec=1&NumPageprec=catalogue&Action=Modif"))
            + QStringLiteral("|ovx_jeton=jeton|") + QString::number(tableAvis) + QStringLiteral("Produit=1|")
            + QString::number(tableAvis) + QStringLiteral("Commentaire=Crème brûlée"),
        // without the session's token nothing changes
        QStringLiteral("POST|") + modListe(QStringLiteral("NumProdcourant=5&NumProdprec=1&NumPageprec=catalogue&Action=Modif"))
            + QStringLiteral("|%1Commentaire=forcé").arg(tableAvis),
        QStringLiteral("GET|") + modListe(QStringLiteral("Action=Supp&NumProd=5&NumPagePrec=catalogue&NumProdPrec=1")),
        QStringLiteral("POST|") + modListe(QStringLiteral("Action=Supp&NumProd=5&NumPagePrec=catalogue&NumProdPrec=1"))
            + QStringLiteral("|ovx_jeton=jeton"),
        QStringLiteral("GET|") + adresse(QStringLiteral("catalogue.php")),
    });
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0].statut, 200);
    EXPECT_TRUE(r[0].page.contains(QStringLiteral("<input type=Text size=\"25\" maxlength=255 name=\"%1Commentaire\" "
                                                  "value=\"Très bien\">")
                                       .arg(tableAvis)))
        << r[0].page.toStdString();
    EXPECT_EQ(r[1].statut, 200);
    // The form lives in a window opened by the catalogue, so a successful change answers with a
    // script that sends the opener back to the product, not with a redirection.
    EXPECT_TRUE(r[1].page.contains(QStringLiteral("self.opener.location.href=\"catalogue.php?NumProdCourant=1\";")))
        << r[1].page.toStdString();
    EXPECT_EQ(r[2].statut, 403);
    EXPECT_EQ(r[3].statut, 200);
    EXPECT_TRUE(r[3].page.contains(QStringLiteral("Voulez-vous vraiment supprimer cet enregistrement ?")));
    EXPECT_EQ(erreursHtml(r[0].page), QStringList());
    EXPECT_EQ(erreursHtml(r[3].page), QStringList());
    // Deleting answers with a redirection instead, visible here because the client does not follow
    // it.
    EXPECT_EQ(r[4].statut, 302);
    EXPECT_EQ(r[4].lieu, QStringLiteral("catalogue.php?NumProdCourant=1"));
    // A deletion leaves the row in place with its values and only sets EtatProduit to Supprimer; a
    // change sets Modifier. Row 5 still reading Moyen also shows that the refused post wrote
    // nothing, and row 6 keeps Ancien because no step named it.
    EXPECT_EQ(serveur(QStringLiteral("SELECT num, Produit, Commentaire, EtatProduit FROM Table%1 ORDER BY num").arg(tableAvis)),
              QStringLiteral("4\t1\tCrème brûlée\tModifier\n5\t1\tMoyen\tSupprimer\n6\t2\tAutre\tAncien\n"));
    // The paragraph tags matter: product 1 itself is called Crème brûlée and appears in brackets,
    // so the bare words would be found even if the comment had not changed.
    EXPECT_TRUE(r[5].page.contains(QStringLiteral("<p>Crème brûlée</p>")));
    EXPECT_FALSE(r[5].page.contains(QStringLiteral("Moyen")));
}

// The details page of a record (its number in the address): a record deleted on the site is
// answered as one that does not exist.
TEST_F(ChampsTexteServiTest, TheDetailsPageKnowsNoRecordDeletedOnTheSite)
{
    // The same text is exported without a $NumEnreg before it, unlike in the catalogue lines, so
    // the record comes from NumProdCourant in the address.
    WebTexte t;
    t.Ouvrir(numero, &con());
    FichierTexte::Ecrire(site + QStringLiteral("/pages/details.php"),
                         QStringLiteral("<?php session_start(); header('Content-Type: text/html; charset=iso-8859-1');\r\n"
                                        "INCLUDE_ONCE \"../include/class_db.php\"; ?><!DOCTYPE html><html><head><title>Détails"
                                        "</title></head><body>\r\n")
                             + t.Exporter(QStringLiteral("127.0.0.1"), QStringLiteral("site"), QStringLiteral("web"), QString(),
                                          false, 7, -1)
                             + QStringLiteral("\r\n</body></html>"));
    const auto details = [this](int num) -> QString {
        return QStringLiteral("GET|") + adresse(QStringLiteral("details.php?NumProdCourant=%1").arg(num));
    };
    // Shows that record 1 is displayed before it is marked. Without this, its absence later could
    // simply mean that the page never shows anything.
    QList<Reponse> r = requetes({details(1)});
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].page.contains(QStringLiteral("[Crème brûlée]"))) << r[0].page.toStdString();

    // Writes the mark straight to the server, with the value that ModListe's deletion leaves.
    serveur(QStringLiteral("UPDATE Table%1 SET EtatProduit = 'Supprimer' WHERE num = 1").arg(produits));
    // Number 999 has no row, so its answer is the model for an unknown record. Record 1 must match
    // it in status and in the whole page, and record 2 shows that other records are still served.
    r = requetes({details(1), details(999), details(2)});
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].statut, r[1].statut);
    EXPECT_EQ(r[0].page, r[1].page);
    EXPECT_FALSE(r[0].page.contains(QStringLiteral("Crème brûlée"))) << r[0].page.toStdString();
    EXPECT_TRUE(r[2].page.contains(QStringLiteral("[Pain]"))) << r[2].page.toStdString();
}

TEST_F(ChampsTexteServiTest, ModListeRefusesWhatTheListDoesNotOffer)
{
    // Rights on the listed table that a visitor without a session lacks.
    serveur(QStringLiteral("INSERT INTO droittable (numGroupe, NomTable, Droits) VALUES (1, 'Table%1', '111')").arg(tableAvis));
    // Called once for each half of the test. It builds the addresses when called, so the second
    // half reaches the new server.
    const auto modifEtSupp = [this] {
        return QStringList{
            QStringLiteral("GET|") + modListe(QStringLiteral("Action=Modif&NumProd=4&NumPagePrec=catalogue&NumProdPrec=1")),
            QStringLiteral("GET|") + modListe(QStringLiteral("Action=Supp&NumProd=4&NumPagePrec=catalogue&NumProdPrec=1"))};
    };
    QList<Reponse> r = requetes(modifEtSupp());
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].statut, 403) << r[0].page.toStdString();
    EXPECT_EQ(r[1].statut, 403);

    // Without rows the table is open, but a list that allows no change refuses both.
    serveur(QStringLiteral("DELETE FROM droittable"));
    // This changes the design only. The text has to be opened and exported again afterwards, or
    // the page on the site would keep the old permissions of the list.
    sql("update ListeDe set ModifPossibleListeDe = 0, SuppPossibleListeDe = 0");
    WebTexte t;
    t.Ouvrir(numero, &con());
    int32_t page = 0;
    FichierTexte::Ecrire(site + QStringLiteral("/pages/ModListe%1.php").arg(numero), t.ExporterASP(page));
    // A new server: the one before may keep the page it compiled.
    php = std::make_unique<ServeurPhpDeTest>(site);
    ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    r = requetes(modifEtSupp());
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].statut, 403);
    EXPECT_EQ(r[1].statut, 403);
    // The requests were answered with 403; the row must also carry no mark of a change or a
    // deletion.
    EXPECT_EQ(serveur(QStringLiteral("SELECT EtatProduit FROM Table%1 WHERE num = 4").arg(tableAvis)), QStringLiteral("Ancien\n"));
}

// The visitor's rights on the listed table, read from his group's row: '1' every record, '2'
// his own, '3' those of his group; a member logged in through a page of the test's own.
TEST_F(ChampsTexteServiTest, ModListeFollowsTheRightsOfTheMembersGroup)
{
    // The member's number goes into the session, and the session cookie takes it to the following
    // steps of the same call. This page must therefore be the first step for each case.
    FichierTexte::Ecrire(site + QStringLiteral("/pages/connexion.php"),
                         QStringLiteral("<?php session_start(); $_SESSION['ovx_membre'] = (int)$_GET['membre']; echo 'ok';"));
    // Members 1 and 2 in group 1, member 3 in group 2; record 4 is member 1's.
    serveur(QStringLiteral("INSERT INTO utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) VALUES "
                           "(1, 'un', '', 1), (2, 'deux', '', 1), (3, 'trois', '', 2)"));
    // Gives the record an owner, without which the rights '2' and '3' would have nobody to compare
    // the visitor with.
    serveur(QStringLiteral("UPDATE Table%1 SET numUtilisateur = 1 WHERE num = 4").arg(tableAvis));
    const struct {
        // One digit per right: the second governs changing and the third deleting. With "120",
        // member 1 may change his own record (200) but not delete it (403).
        const char* droits;
        // Member 2 shares the owner's group without owning the record, so "122" refuses him and
        // "133" lets him in. Member 3's group has no row in droittable, and he is refused.
        int membre;
        int modifier;
        int supprimer;
    } cas[] = {
        {"111", 2, 200, 200}, {"122", 1, 200, 200}, {"122", 2, 403, 403}, {"133", 2, 200, 200},
        {"133", 3, 403, 403}, {"120", 1, 200, 403}, {"100", 1, 403, 403},
    };
    for (const auto& c : cas) {
        // The old row is deleted first, so each case is judged by a single row for group 1.
        serveur(QStringLiteral("DELETE FROM droittable; INSERT INTO droittable (numGroupe, NomTable, Droits) "
                               "VALUES (1, 'Table%1', '%2')")
                    .arg(tableAvis)
                    .arg(QString::fromLatin1(c.droits)));
        const QList<Reponse> r = requetes(
            {QStringLiteral("GET|") + adresse(QStringLiteral("connexion.php?membre=%1").arg(c.membre)),
             QStringLiteral("GET|") + modListe(QStringLiteral("Action=Modif&NumProd=4&NumPagePrec=catalogue&NumProdPrec=1")),
             QStringLiteral("GET|") + modListe(QStringLiteral("Action=Supp&NumProd=4&NumPagePrec=catalogue&NumProdPrec=1"))});
        ASSERT_EQ(r.size(), 3);
        EXPECT_EQ(r[1].statut, c.modifier) << c.droits << " membre " << c.membre;
        EXPECT_EQ(r[2].statut, c.supprimer) << c.droits << " membre " << c.membre;
    }
}

// A picture field of the listed table: the file is saved in the site's fichiers folder under
// its short name in small letters and a random part, beside the file of its name already there;
// the kinds are those of the other forms of the site: a script, a page or a text under a
// picture's name is refused.
TEST_F(ChampsTexteServiTest, ModListeSavesAPictureAndRefusesAScript)
{
    // The field is added to the design after SetUp loaded the server's tables, so the column has
    // to be added to the server by hand, and the page exported again to know the field.
    champ(tableAvis, QStringLiteral("Image"), 8, 2);
    s_base->Sql(QStringLiteral("USE site; ALTER TABLE Table%1 ADD COLUMN Image TEXT;").arg(tableAvis));
    WebTexte t;
    t.Ouvrir(numero, &con());
    int32_t page = 0;
    const QString script = t.ExporterASP(page);
    // A browser sends a file's content only from a multipart form, so the export must have
    // switched the form's encoding once the table has a picture field.
    ASSERT_TRUE(script.contains(QStringLiteral("<Form ENCtype=\"multipart/form-data\"")));
    FichierTexte::Ecrire(site + QStringLiteral("/pages/ModListe%1.php").arg(numero), script);
    // The assignment destroys the former server before the new one is started. The page has just
    // been rewritten, and a fresh server cannot hold its earlier form.
    php = std::make_unique<ServeurPhpDeTest>(site);
    ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    QDir().mkpath(site + QStringLiteral("/fichiers"));
    // Occupies the name that the sent picture would take without its random part, so an overwrite
    // would show in the content.
    FichierTexte::Ecrire(site + QStringLiteral("/fichiers/vacances.gif"), QStringLiteral("déjà là"));

    const QString champImage = QString::number(tableAvis) + QStringLiteral("Image");
    // `fichier`: "@" and a name sends a picture, "!" and a name a text.
    const auto envoi = [&](int32_t num, const QString& fichier) {
        // A pair of steps: the form is read for its token, then posted. The mark moves in front of
        // the field name, so for a table 12 "@code.php" becomes "@12Image=code.php", the form the
        // client understands.
        return QStringList{
            QStringLiteral("GET|") + modListe(QStringLiteral("Action=Modif&NumProd=%1&NumPagePrec=catalogue&NumProdPrec=1").arg(num)),
            QStringLiteral("POST|")
                + modListe(QStringLiteral("NumProdcourant=%1&NumProdprec=1&NumPageprec=catalogue&Action=Modif").arg(num))
                + QStringLiteral("|ovx_jeton=jeton|") + fichier.left(1) + champImage + QLatin1Char('=') + fichier.mid(1)};
    };
    // The accepted picture goes to record 4 and each refused file to record 5, so a single row
    // shows whether any of the refusals let something through.
    QStringList etapes = envoi(4, QStringLiteral("@Vacances d'été.GIF"));
    // Those marked "@" carry real picture bytes and must be refused for their name; those marked
    // "!" have a picture's name and must be refused for their content.
    for (const char* refuse : {"@code.php", "@image.svg", "@page.xml", "@page.xht", "!texte.gif", "!texte.png"})
        etapes += envoi(5, QString::fromUtf8(refuse));
    const QList<Reponse> r = requetes(etapes);
    ASSERT_EQ(r.size(), etapes.size());
    // Odd positions are the posts. A refusal also answers 200, so the status cannot tell it from a
    // success; the row and the folder below do.
    for (qsizetype i = 1; i < r.size(); i += 2)
        EXPECT_EQ(r[i].statut, 200) << i;
    // The fields the request did not send keep their values.
    const QString lignes =
        serveur(QStringLiteral("SELECT num, Image, Commentaire FROM Table%1 WHERE num IN (4, 5) ORDER BY num").arg(tableAvis));
    // "Vacances d'été.GIF" is cut at the space and put in small letters, giving vacances, then an
    // underscore, sixteen hexadecimal digits and .gif. Record 5 keeps NULL.
    static const QRegularExpression forme(QStringLiteral("^4\tvacances_[0-9a-f]{16}\\.gif\tTrès bien\n5\tNULL\tMoyen\n$"));
    EXPECT_TRUE(forme.match(lignes).hasMatch()) << lignes.toStdString();
    // The text between the first and the second tab, which is record 4's Image, since the result
    // starts with its number.
    const QString image = lignes.section(QLatin1Char('\t'), 1, 1);
    EXPECT_EQ(FichierTexte::LireOctets(site + QStringLiteral("/fichiers/") + image).left(6), QByteArray("GIF89a"));
    EXPECT_EQ(FichierTexte::Lire(site + QStringLiteral("/fichiers/vacances.gif")), QStringLiteral("déjà là"));
    // Exactly two files: nothing was left behind by a refused one. The order is fixed, because in
    // a sort by name the dot comes before the underscore.
    EXPECT_EQ(QDir(site + QStringLiteral("/fichiers")).entryList(QDir::Files, QDir::Name), (QStringList{"vacances.gif", image}));
}

// A picture that does not reach ModListe whole, in each of the ways of EnvoiIncompletDeTest: the
// page says so in the words of every page of the site that takes a file, with a way back to the
// form, and changes nothing.
TEST_F(ChampsTexteServiTest, ModListeSaysAPictureThatDoesNotArriveWholeAndChangesNothing)
{
    champ(tableAvis, QStringLiteral("Image"), 8, 2);
    s_base->Sql(QStringLiteral("USE site; ALTER TABLE Table%1 ADD COLUMN Image TEXT;").arg(tableAvis));
    WebTexte t;
    t.Ouvrir(numero, &con());
    int32_t page = 0;
    FichierTexte::Ecrire(site + QStringLiteral("/pages/ModListe%1.php").arg(numero), t.ExporterASP(page));
    // A second server over the same folder, started with the options that the incomplete sends
    // need. The fixture's own server runs without them, so addresses here are built from this one
    // and not with modListe.
    ServeurPhpDeTest limite(site, EnvoiIncompletDeTest::OptionsPhp());
    ASSERT_TRUE(limite.Demarre()) << limite.Erreur().toStdString();

    ClientHttpDeTest visiteur;
    const QString script = limite.Adresse() + QStringLiteral("pages/ModListe%1.php?NumTableSel=%2&").arg(numero).arg(tableAvis);
    const auto formulaire = visiteur.Lire(script + QStringLiteral("Action=Modif&NumProd=4&NumPagePrec=catalogue&NumProdPrec=1"));
    ASSERT_EQ(formulaire.statut, 200);
    // The token is read once and joined to what this visitor sends, so all the sends in the loop
    // use the same form's token and session.
    visiteur.joints = {{QStringLiteral("ovx_jeton"), ConnexionMembreDeTest::Jeton(formulaire.Texte())}};
    // The table's number as text, the prefix of its form fields. Within this test the name hides
    // the fixture's avis, which SetUp uses as a field of the line.
    const QString avis = QString::number(tableAvis);
    for (const EnvoiIncompletDeTest& envoi : EnvoiIncompletDeTest::Tous()) {
        SCOPED_TRACE(envoi.nom);
        // A changed comment travels with the picture, so an unchanged row afterwards proves that
        // the whole request was dropped and not just its file.
        const auto reponse =
            envoi.Envoyer(visiteur, script + QStringLiteral("NumProdcourant=4&NumProdprec=1&NumPageprec=catalogue&Action=Modif"),
                          {{avis + QStringLiteral("Commentaire"), QStringLiteral("Changé")}}, avis + QStringLiteral("Image"));
        EXPECT_EQ(reponse.statut, 200);
        // The whole page is compared, so a PHP warning printed before or after the message would
        // also fail.
        EXPECT_EQ(reponse.Texte(), QStringLiteral("<html><body><p>") + envoi.MessageHtml(QStringLiteral("Image"))
                                       + QStringLiteral("</p><p><a href=\"javascript:history.back()\">Retour</a></p></body></html>"));
    }
    // Checked once after all the sends: if any of them had written, the value or the state Ancien
    // would be lost.
    EXPECT_EQ(serveur(QStringLiteral("SELECT num, Image, Commentaire, EtatProduit FROM Table%1 WHERE num = 4").arg(tableAvis)),
              QStringLiteral("4\tNULL\tTrès bien\tAncien\n"));
    // The list is also empty when the folder does not exist, which suits this test, as it never
    // creates it.
    EXPECT_EQ(QDir(site + QStringLiteral("/fichiers")).entryList(QDir::Files), QStringList());
}

} // namespace
