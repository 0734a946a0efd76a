// The data-table object's forms run by PHP over a MariaDB server of the suite's own, as the
// site's page runs them: who may add records, which records show "Modifier" and "Supprimer" for
// which member, the pages of the modification list, and the related records a list offers.
#include "cells/donnees/webConfigObjet.h"
#include "cells/WebLigne.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Secrets.h"
#include "tests/cells/donnees/FormulairesChampsDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"

#include <QDir>
#include <QRegularExpression>
#include <memory>

namespace {

// Runs the generated forms for real. The design comes from the inherited helpers, the records and
// rights go into a MariaDB base shared by the suite, and each test has a site folder of its own.
// The usual order is to build the design, create the site's tables with tableSite, generate the
// form, set the rights with droits and read the result of servir. ListeServieTest inherits the
// suite's set-up too, so it starts and stops a server for itself.
class FormulairesServisTest : public FormulairesChampsDeTest
{
protected:
    // Members "membre" (1) and "collegue" (3) of group 1, "autre" (2) of group 2.
    static void SetUpTestSuite()
    {
        base = std::make_unique<ServeurMariaDbDeTest>(QStringLiteral("site"), QStringLiteral("web"),
                                                      QStringLiteral("mdp"));
        // Nothing is reported from here. SetUp calls Demarre again and fails with the server's
        // error text, so the reason appears in each test.
        if (!base->Demarre())
            return;
        programme = ProgramFolder::Path();
        if (!SiteServiDeTest::ViderBase(*base, programme))
            return;
        // The values go by position: number, login, access code, group. The codes are left empty
        // because most tests put the member's number straight into the session.
        base->Sql(QStringLiteral("USE site; INSERT INTO utilisateur VALUES (1, 'membre', '', 1), (2, 'autre', '', 2), "
                                 "(3, 'collegue', '', 1); INSERT INTO groupe VALUES (1, 'Un'), (2, 'Deux');"));
    }
    // The server ends with its suite instead of waiting for the program's static objects to be
    // destroyed.
    static void TearDownTestSuite() { base.reset(); }

    void SetUp() override
    {
        FormulairesChampsDeTest::SetUp();
        ASSERT_TRUE(base->Demarre()) << base->Erreur().toStdString();
        ASSERT_TRUE(dossier.isValid());
        // The base outlives each test. Rights left behind would refuse visitors in the next one,
        // and a leftover Table1 would make tableSite's CREATE TABLE fail, as it has no IF NOT
        // EXISTS.
        base->Sql(
            QStringLiteral("USE site; DELETE FROM droittable; DROP TABLE IF EXISTS Table1, Table2, Table3, Table4;"));
        SiteServiDeTest::Installer(dossier.path(), *base, programme);
        // ligneSite writes its files in this folder, and the list includes them as
        // "./lignes/N.php".
        QDir().mkpath(dossier.filePath(QStringLiteral("lignes")));
    }

    // A site table of the design's columns.
    void tableSite(int32_t numtable, const QString& colonnes)
    {
        // The added columns are put right after the last fixed one, so colonnes is either empty or
        // starts with a comma, as in ", Nom TEXT NULL". The defaults describe a plain record:
        // shown through the model line, not deleted, and owned by nobody.
        base->Sql(
            QStringLiteral("USE site; CREATE TABLE Table%1 (num INT NOT NULL PRIMARY KEY, NumLigne INT NOT NULL "
                           "DEFAULT -1, EtatProduit VARCHAR(255) NOT NULL DEFAULT '', numUtilisateur INT NOT NULL "
                           "DEFAULT -1%2) DEFAULT CHARSET=utf8mb4;")
                .arg(numtable)
                .arg(colonnes));
    }

    void droits(int32_t numtable, const QList<std::pair<int, QString>>& groupes)
    {
        // Removes the rights of every table, not only of this one, so each case starts from
        // nothing and an empty list means a table without rights.
        base->Sql(QStringLiteral("USE site; DELETE FROM droittable;"));
        for (const auto& [groupe, texte] : groupes)
            base->Sql(QStringLiteral("USE site; INSERT INTO droittable VALUES (%1, 'Table%2', '%3');")
                          .arg(groupe)
                          .arg(numtable)
                          .arg(texte));
    }

    // What PHP writes of a page holding `texte`, for member `membre` (0: nobody logged in) and
    // the query string `get` (PHP array items).
    QString servir(const QString& texte, int membre, const QString& get = QString())
    {
        // Plays the part of the web server by filling the variables the page reads. Member 2 with
        // "'Indice' => '2'" gives "$_SESSION = ['ovx_membre' => 2]; $_GET = ['Indice' => '2'];".
        // For member 0 the session line is left out, so the key is not set at all, as for a real
        // visitor.
        const QString debut =
            QStringLiteral("<?php %1 $_GET = [%2]; require __DIR__ . '/include/class_db.php'; ?>")
                .arg(membre ? QStringLiteral("$_SESSION = ['ovx_membre' => %1];").arg(membre) : QString(), get);
        // The page is written with one byte per character and its output read back the same way,
        // matching the iso-8859-1 of the site's pages.
        FichierTexte::EcrireOctets(dossier.filePath(QStringLiteral("page.php")), (debut + texte).toLatin1());
        QProcess php;
        // PHP's command line resolves "./lignes/N.php" from the working directory, so the process
        // has to start in the site's folder.
        php.setWorkingDirectory(dossier.path());
        // Warnings go to the error stream, away from the page. Any of them fails the test through
        // the check below, even when the page itself looks right.
        php.start(QStringLiteral("php"), {QStringLiteral("-d"), QStringLiteral("display_errors=stderr"),
                                          dossier.filePath(QStringLiteral("page.php"))});
        php.waitForFinished(30000);
        const QString erreurs = QString::fromLatin1(php.readAllStandardError());
        EXPECT_EQ(erreurs, "");
        return QString::fromLatin1(php.readAllStandardOutput());
    }

    // Puts a short text in the place of a line's page, so that tests can recognise which line was
    // included and for which record.
    void ligneSite(int32_t numligne, const QString& texte)
    {
        FichierTexte::EcrireOctets(dossier.filePath(QStringLiteral("lignes/%1.php").arg(numligne)), texte.toLatin1());
    }

    QTemporaryDir dossier;
    static inline QString programme;
    static inline std::unique_ptr<ServeurMariaDbDeTest> base;
};

TEST_F(FormulairesServisTest, OnlyAVisitorWithTheRightToAddSeesTheInputFields)
{
    const int32_t t = table(QStringLiteral("Biens"));
    // Usage 1 marks the field for the input form only.
    forme(champ(t, QStringLiteral("Nom"), 2, 0), 0, 1);
    tableSite(t, QStringLiteral(", Nom TEXT NULL"));
    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("pa0;%1;").arg(t));
    const int32_t numero = o.NumConfigObjet;
    // The refusal is what defines $boolboutonvalid, so the added PHP tells from outside which
    // branch ran. It comes last, which lets the cases check it with endsWith.
    const QString page = o.GenereFormulaireChamps(true)
                         + QStringLiteral("<?php echo isset($boolboutonvalid) ? '[sans bouton]' : '[bouton]'; ?>");
    struct Cas {
        QList<std::pair<int, QString>> droits;
        int membre;
        bool accepte;
    };
    // The first character of a right decides on adding: "100" accepts, while "011" refuses
    // although its other two characters are 1. An empty text refuses, and a text of one character
    // is enough. With rights for both groups, member 2 is judged on his own group's "1", not on
    // the other's "0". Once a table has any right, a visitor who is not logged in is refused.
    const QList<Cas> cas{
        // A table without rights is open to everybody.
        {{}, 0, true},
        {{}, 2, true},
        {{{1, "100"}}, 1, true},
        {{{1, "100"}}, 3, true},
        {{{1, "100"}}, 2, false},
        {{{1, "100"}}, 0, false},
        {{{1, "011"}}, 1, false},
        {{{1, ""}}, 1, false},
        {{{2, "1"}, {1, "0"}}, 2, true},
        // A member without a row in utilisateur has no group.
        {{{1, "100"}}, 9, false},
    };
    // The input's name attribute is present only when the fields are written, so it stands for the
    // whole form.
    const QString champ = QStringLiteral("name=\"%1Nom\"").arg(t);
    // A visitor who is not logged in is led to the login form.
    const QString refus = QStringLiteral("<font class=\"normal\" size=\"+2\">Vous ne disposez pas des droits pour "
                                         "ajouter!<BR>");
    const QString refusMembre = refus + QStringLiteral("Contactez le Webmaster</Font>");
    const QString refusVisiteur = refus + QStringLiteral("<a class=\"normal\" href=\"#ovx_connexion%1\">Identifiez-vous "
                                                         "pour ajouter un enregistrement</a></Font>");
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("membre %1, %2 droits").arg(c.membre).arg(c.droits.size()).toStdString());
        droits(t, c.droits);
        // The same generated text serves all the cases: the rights are read when the page runs, so
        // changing them needs no new export.
        const QString sortie = servir(page, c.membre);
        const QString refus = c.membre ? refusMembre : refusVisiteur.arg(numero);
        EXPECT_EQ(sortie.contains(champ), c.accepte) << sortie.toStdString();
        // The refusal is checked separately from the field, so a page that showed both, or
        // neither, would fail.
        EXPECT_EQ(sortie.contains(refus), !c.accepte);
        EXPECT_TRUE(sortie.endsWith(c.accepte ? "[bouton]" : "[sans bouton]"));
    }
}

// The input page as the site serves it, to a browser that keeps its session: a visitor refused
// for want of a login is led to the login form under the input form, logs in there and finds the
// fields on the same page; a member without the right is told whom to ask; a logged-in member
// logs out from the page.
TEST_F(FormulairesServisTest, ARefusedVisitorLogsInOnTheInputPageAndAMemberLogsOutThere)
{
    // Both members get the same password, so only their groups tell them apart. SetUp does not
    // restore utilisateur, so the codes stay for the suite's later tests, which do not read them.
    base->Sql(QStringLiteral("USE site; UPDATE utilisateur SET CodeAcces = '%1' WHERE numUtilisateur IN (1, 2); "
                             "DELETE FROM ovx_essais;")
                  .arg(Secrets::HacherMotDePasse(QStringLiteral("secret"))));
    const int32_t t = table(QStringLiteral("Biens"));
    forme(champ(t, QStringLiteral("Nom"), 2, 0), 0, 1);
    tableSite(t, QStringLiteral(", Nom TEXT NULL"));
    // Only group 1 may add: "membre" will see the fields and "autre" will not.
    droits(t, {{1, "100"}});
    ProjetNeufDeTest::programme.Copier(QStringLiteral("VezuzIde/ProdSaisHTML.sps"));
    webConfigObjet o = objet(webConfigObjet::Saisie, QStringLiteral("pa0;%1;").arg(t));
    QDir().mkpath(dossier.filePath(QStringLiteral("pages")));
    // Output is buffered before anything else because the session's cookie and the header can only
    // be sent while no text has gone out. Errors are displayed in the page, which is where issue
    // looks for them.
    FichierTexte::Ecrire(dossier.filePath(QStringLiteral("pages/saisie.php")),
                         QStringLiteral("<?php ini_set('display_errors', '1'); error_reporting(E_ALL); ob_start(); INCLUDE_ONCE \"../include/class_db.php\"; ovx_session(); "
                                        "header('Content-Type: text/html; charset=iso-8859-1'); ?>")
                             + o.Exporter());
    // A real web server is used here instead of servir, since the login has to last from one
    // request to the next through the browser's cookie.
    ServeurPhpDeTest php(dossier.path());
    ASSERT_TRUE(php.Demarre()) << php.Erreur().toStdString();
    const QString adresse = php.Adresse() + QStringLiteral("pages/saisie.php");

    const QString n = QString::number(o.NumConfigObjet);
    const QString champ = QStringLiteral("name=\"%1Nom\"").arg(t);
    const QString refus = QStringLiteral("<font class=\"normal\" size=\"+2\">Vous ne disposez pas des droits pour "
                                         "ajouter!<BR>");
    const QString versConnexion = refus + QStringLiteral("<a class=\"normal\" href=\"#ovx_connexion%1\">Identifiez-vous "
                                                         "pour ajouter un enregistrement</a></Font>")
                                              .arg(n);
    const QString webmaster = refus + QStringLiteral("Contactez le Webmaster</Font>");
    // Describes the whole login form, so a missing field or a changed order fails to match. The
    // captured number tells which object the form belongs to, and line ends are accepted with or
    // without a carriage return.
    static const QRegularExpression connexion(QStringLiteral(
        "<form id=\"ovx_connexion(\\d+)\" method=\"post\">\r?\n<input type=\"hidden\" name=\"ovx_jeton\" "
        "value=\"[0-9a-f]{32}\">\r?\n<table [^>]*>\r?\n<tr><td>Identifiant :</td><td><input type=\"text\" "
        "name=\"ovx_login\" size=\"20\"></td></tr>\r?\n<tr><td>Mot de passe :</td><td><input type=\"password\" "
        "name=\"ovx_motdepasse\" size=\"20\"></td></tr>\r?\n<tr><td colspan=\"2\" align=\"center\"><input "
        "type=\"submit\" value=\"Connexion\"></td></tr>\r?\n</table>\r?\n</form>"));
    // The token is captured so that the test can send it back when logging out.
    static const QRegularExpression deconnexion(
        QStringLiteral("<form method=\"post\">\r?\n<input type=\"hidden\" name=\"ovx_jeton\" "
                       "value=\"([0-9a-f]{32})\">\r?\n<input type=\"submit\" name=\"ovx_deconnexion\" "
                       "value=\"Se d\u00e9connecter\">\r?\n</form>"));
    // What the page shows: the fields or the refusal that it gives, then the login form and
    // the logout form when there are.
    const auto issue = [&](const ClientHttpDeTest::Reponse& reponse) -> QString {
        const QString texte = reponse.Texte();
        QStringList vu;
        // The fields are looked for first, then the two refusals. A page with none of them gives
        // "?", and its full text is then added to the result to show what was served.
        vu << (texte.contains(champ) ? "champs" : texte.contains(versConnexion) ? "refus, identifiez-vous"
               : texte.contains(webmaster)                                   ? "refus, webmaster"
                                                                             : "?");
        const auto formulaire = connexion.match(texte);
        // The refusal's link leads to "#ovx_connexion" and this object's number, so the form must
        // carry the same number for the link to reach it.
        if (formulaire.hasMatch())
            vu << QStringLiteral("connexion ") + (formulaire.captured(1) == n ? "ici" : "ailleurs");
        if (deconnexion.match(texte).hasMatch())
            vu << "deconnexion";
        if (texte.contains(QStringLiteral("<p>Identifiant ou mot de passe incorrect.</p>")))
            vu << "incorrect";
        // No expected result contains "avertissement", so a single PHP message in the page makes
        // the comparison fail.
        for (const char* avertissement : {"<b>Warning</b>", "<b>Notice</b>", "<b>Deprecated</b>"})
            if (texte.contains(QLatin1String(avertissement)))
                vu << "avertissement";
        return vu.join(", ") + (vu.first() == "?" ? texte : QString());
    };

    ClientHttpDeTest visiteur;
    EXPECT_EQ(issue(visiteur.Lire(adresse)), "refus, identifiez-vous, connexion ici");
    // A wrong password leaves the visitor where he was, with the same refusal and form, plus the
    // message.
    EXPECT_EQ(issue(ConnexionMembreDeTest::Connecter(visiteur, adresse, "membre", "faux")),
              "refus, identifiez-vous, connexion ici, incorrect");
    EXPECT_EQ(issue(ConnexionMembreDeTest::Connecter(visiteur, adresse, "membre", "secret")), "champs, deconnexion");
    // Keeps a page served while logged in, for the token in its logout form. Reading the address
    // again just after shows that the login holds beyond the answer to the form.
    const QString page = visiteur.Lire(adresse).Texte();
    EXPECT_EQ(issue(visiteur.Lire(adresse)), "champs, deconnexion");

    // Member "autre" is in group 2, which holds no right to add.
    ClientHttpDeTest autre;
    // Another client has its own session, so the login of "membre" does not carry over. Being
    // logged in, he sees the logout form and no login form, though he is refused.
    EXPECT_EQ(issue(ConnexionMembreDeTest::Connecter(autre, adresse, "autre", "secret")), "refus, webmaster, deconnexion");

    const QString jeton = deconnexion.match(page).captured(1);
    // A logout with the wrong token is ignored and the member stays logged in.
    EXPECT_EQ(issue(visiteur.Poster(adresse, {{"ovx_deconnexion", "Se d\u00e9connecter"}, {"ovx_jeton", "faux"}})),
              "champs, deconnexion");
    // The token was taken two requests earlier and still works, so it does not change with every
    // page. The last reading checks that the session has really ended, not just this one answer.
    EXPECT_EQ(issue(visiteur.Poster(adresse, {{"ovx_deconnexion", "Se d\u00e9connecter"}, {"ovx_jeton", jeton}})),
              "refus, identifiez-vous, connexion ici");
    EXPECT_EQ(issue(visiteur.Lire(adresse)), "refus, identifiez-vous, connexion ici");
}

// The modification list with a single model line, whose page writes only the record's number. The
// tests can then read from the output which records were served and with which links.
class ListeServieTest : public FormulairesServisTest
{
protected:
    void SetUp() override
    {
        FormulairesServisTest::SetUp();
        t = table(QStringLiteral("Biens"));
        tableSite(t, QString());
        WebLigne ligne;
        modele = ligne.Initialiser(-1, &con(), nullptr);
        // Record -1 goes into the design's base, not the site's. It is what tells the generated
        // list which line serves as the model.
        sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumLigne, NumPage) values (?, -1, ?, -1)"),
            {QStringLiteral("Table%1").arg(t), modele});
        // $NumEnreg is set by the list before it includes the line, so record 3 comes out as
        // "[modele 3]".
        ligneSite(modele, QStringLiteral("[modele <?php echo $NumEnreg; ?>]"));
    }

    // The records of the list in their order, each with M when it shows "Modifier" and S when it
    // shows "Supprimer".
    QString liens(const QString& sortie)
    {
        QStringList enregistrements;
        // Takes a record's mark and everything up to the next bracket, which holds that record's
        // links. The page numbers of the bar are in brackets too, but they lack the word and are
        // not counted as records.
        const QRegularExpression ligne(QStringLiteral("\\[(?:modele|propre) (\\d+)\\]([^\\[]*)"));
        for (auto it = ligne.globalMatch(sortie); it.hasNext();) {
            const auto m = it.next();
            const QString numero = m.captured(1);
            const QString suite = m.captured(2);
            // The address includes the record's own number, so a link that pointed to another
            // record would count as missing.
            const QString adresse =
                QStringLiteral("ProdMod%1.php?Numtable=%2&amp;NumProd=%3&amp;Action=").arg(numeroObjet).arg(t).arg(numero);
            // A record with only the second link reads "2:-S". The two endings differ because
            // "Modifier" opens a window and "Supprimer" is a plain link.
            enregistrements << numero + QLatin1Char(':')
                                   + (suite.contains(adresse + "0',400,380)\">Modifier</a>") ? "M" : "-")
                                   + (suite.contains(adresse + "1\">Supprimer</a>") ? "S" : "-");
        }
        return enregistrements.join(QLatin1Char(' '));
    }

    // Generates the list and fills the three markers left in it, as the page around it would. Each
    // call creates a new object and keeps its number for liens, so page has to be called before
    // liens.
    QString page(int lignesParPage = 10)
    {
        webConfigObjet o = objet(webConfigObjet::Modification, QStringLiteral("10;-1;pa0;%1;").arg(t));
        numeroObjet = o.NumConfigObjet;
        return o.GenereFormulaireChamps(true)
            .replace(QStringLiteral("<NBLIGNEPAGES>"), QString::number(lignesParPage))
            .replace(QStringLiteral("<STYLELIENLPAGES>"), QStringLiteral("lien"))
            .replace(QStringLiteral("<FICHCOURANT>"), QStringLiteral("liste.php"));
    }

    int32_t t = 0;
    int32_t modele = 0;
    int32_t numeroObjet = 0;
};

TEST_F(ListeServieTest, EachRecordShowsTheLinksTheVisitorsRightsAllow)
{
    // Records of membre (1), of his colleague (3), of autre (2), and one deleted.
    base->Sql(QStringLiteral("USE site; INSERT INTO Table%1 (num, numUtilisateur, EtatProduit) VALUES (1, 1, ''), "
                             "(2, 3, 'Modifier'), (3, 2, ''), (4, 1, 'Supprimer');")
                  .arg(t));
    const QString texte = page();
    struct Cas {
        QList<std::pair<int, QString>> droits;
        int membre;
        QString liens;
    };
    // The second character is for "Modifier" and the third for "Supprimer": 1 allows all records,
    // 2 the member's own, 3 those of his group. With "123", member 1 gets both links on his
    // record, only "Supprimer" on his colleague's and none on the other group's. A missing or
    // unknown character allows nothing, as do rights that exist only for another group. Record 4
    // is deleted and never appears, while record 2, marked "Modifier", does.
    const QList<Cas> cas{
        {{}, 0, "1:MS 2:MS 3:MS"},           {{}, 1, "1:MS 2:MS 3:MS"},
        {{{2, "111"}}, 0, "1:-- 2:-- 3:--"}, {{{1, "111"}}, 1, "1:MS 2:MS 3:MS"},
        {{{1, "122"}}, 1, "1:MS 2:-- 3:--"}, {{{1, "133"}}, 1, "1:MS 2:MS 3:--"},
        {{{1, "123"}}, 1, "1:MS 2:-S 3:--"}, {{{1, "132"}}, 3, "1:M- 2:MS 3:--"},
        {{{1, "1"}}, 1, "1:-- 2:-- 3:--"},   {{{1, "1x4"}}, 1, "1:-- 2:-- 3:--"},
        {{{2, "111"}}, 1, "1:-- 2:-- 3:--"}, {{{2, "122"}, {1, "111"}}, 2, "1:-- 2:-- 3:MS"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("membre %1, %2 droits").arg(c.membre).arg(c.droits.size()).toStdString());
        droits(t, c.droits);
        EXPECT_EQ(liens(servir(texte, c.membre)), c.liens);
    }
}

TEST_F(ListeServieTest, PagesCutTheRecordsNotDeletedWithoutRepeatingAny)
{
    QStringList valeurs;
    // Number 7 is deleted, which leaves 23 records: two pages of 10 and one of 3. The first page
    // must run to 11, because counting the deleted record would end it at 10.
    for (int n = 1; n <= 24; ++n)
        valeurs << QStringLiteral("(%1, '%2')").arg(n).arg(n == 7 ? "Supprimer" : "");
    base->Sql(
        QStringLiteral("USE site; INSERT INTO Table%1 (num, EtatProduit) VALUES %2;").arg(t).arg(valeurs.join(',')));
    const QString texte = page(10);
    const auto numeros = [&](const QString& sortie) {
        QStringList liste;
        const QRegularExpression ligne(QStringLiteral("\\[modele (\\d+)\\]"));
        for (auto it = ligne.globalMatch(sortie); it.hasNext();)
            liste << it.next().captured(1);
        return liste.join(QLatin1Char(','));
    };
    struct Cas {
        QString get;
        QString numeros;
        QString courante;
    };
    // An empty or zero index gives the first page. "2 or 1=1" counts as 2, so the rest of the text
    // never reaches the query. Page 4 is past the end: no record is shown, but the bar is still
    // there with all three pages as links.
    const QList<Cas> cas{
        {"", "1,2,3,4,5,6,8,9,10,11", "1"},
        {"'Indice' => ''", "1,2,3,4,5,6,8,9,10,11", "1"},
        {"'Indice' => '2'", "12,13,14,15,16,17,18,19,20,21", "2"},
        {"'Indice' => '3'", "22,23,24", "3"},
        {"'Indice' => '0'", "1,2,3,4,5,6,8,9,10,11", "1"},
        {"'Indice' => '2 or 1=1'", "12,13,14,15,16,17,18,19,20,21", "2"},
        {"'Indice' => '4'", "", "4"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.get.toStdString());
        const QString sortie = servir(texte, 0, c.get);
        EXPECT_EQ(numeros(sortie), c.numeros);
        // The bar above and below: the current page as text, the others as links.
        QString barre = QStringLiteral("<tr> <td align=\"center\" colspan=3>");
        for (int i = 1; i <= 3; ++i)
            barre +=
                QString::number(i) == c.courante
                    ? QStringLiteral("<font class=\"lien\">[%1]&nbsp;</font>").arg(i)
                    : QStringLiteral("<a class=\"lien\" href=\"liste.php?TypeProduits=Table%1&Indice=%2\">[%2]&nbsp;"
                                     "</a>")
                          .arg(t)
                          .arg(i);
        barre += QStringLiteral("</td></tr>");
        // The exact bar must appear twice. A wrong number of pages, or the wrong one shown as
        // current, brings the count to 0.
        EXPECT_EQ(sortie.count(barre), 2) << sortie.toStdString();
    }

    // Every record deleted: no bar, no record.
    base->Sql(QStringLiteral("USE site; UPDATE Table%1 SET EtatProduit = 'Supprimer';").arg(t));
    // The page generated earlier is served again, so the number of pages is worked out from the
    // records present at that moment.
    const QString vide = servir(texte, 0);
    EXPECT_FALSE(vide.contains("<td align=\"center\" colspan=3>"));
    EXPECT_EQ(numeros(vide), "");
}

TEST_F(ListeServieTest, ARecordWithItsOwnLineIsShownThroughIt)
{
    WebLigne ligne;
    const int32_t propre = ligne.Initialiser(-1, &con(), nullptr);
    // The list writes a case for each line found in the design's Produits, so this row has to
    // exist before page is called below.
    sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumLigne, NumPage) values (?, 2, ?, -1)"),
        {QStringLiteral("Table%1").arg(t), propre});
    ligneSite(propre, QStringLiteral("[propre <?php echo $NumEnreg; ?>]"));
    // On the site, the record's own NumLigne chooses the line: -1 for the model, the new line's
    // number for record 2, and for record 3 a number that has no case.
    base->Sql(QStringLiteral("USE site; INSERT INTO Table%1 (num, NumLigne) VALUES (1, -1), (2, %2), (3, 999);")
                  .arg(t)
                  .arg(propre));
    const QString sortie = servir(page(), 0);
    // A record naming a line the design does not have shows nothing.
    EXPECT_EQ(liens(sortie), "1:MS 2:MS");
    // liens accepts either word before the number, so this check is what proves that record 2 went
    // through its own line.
    EXPECT_TRUE(sortie.contains("[propre 2]"));
}

TEST_F(FormulairesServisTest, AListOffersTheRelatedRecordsStillOnTheSite)
{
    const int32_t villes = table(QStringLiteral("Villes"));
    const int32_t nom = champ(villes, QStringLiteral("Nom"), 2, 0);
    const int32_t t = table(QStringLiteral("Biens"));
    const int32_t ville = champ(t, QStringLiteral("Ville"), 5, 0);
    relation(t, ville, villes, nom);
    // Only the related table is created on the site, as it is the one the list reads. The form's
    // own table is not queried to show an empty form.
    tableSite(villes, QStringLiteral(", Nom TEXT NULL"));
    // Three of the six records must stay out: -1, the deleted Brest, and number 4, which has no
    // name. SET NAMES tells the server how the accented names in the statement are encoded.
    base->Sql(QStringLiteral(
                  "USE site; SET NAMES utf8mb4; INSERT INTO Table%1 (num, Nom, EtatProduit) VALUES (1, 'Paris', ''), "
                  "(2, 'Lyon', 'Modifier'), (-1, 'Modèle', ''), (3, 'Brest', 'Supprimer'), (4, NULL, ''), "
                  "(5, 'Crème brûlée <b>', '');")
                  .arg(villes));
    // Sorted by name, so number 5 comes first and 1 last. PHP drops a line break that directly
    // follows its closing tag, so of all those in the form only the ones after an option remain.
    const QString options =
        QStringLiteral("<OPTION value=\"5\">Cr\u00e8me br\u00fbl\u00e9e &lt;b&gt;</OPTION>\r\n<OPTION value=\"2\">Lyon"
                       "</OPTION>\r\n<OPTION value=\"1\">Paris</OPTION>\r\n");
    const QString recherche =
        servir(objet(webConfigObjet::Recherche, QStringLiteral("10;-1;%1;").arg(t)).GenereFormulaireChamps(true), 0);
    EXPECT_TRUE(recherche.contains(
        QStringLiteral("<select name=\"%1Ville\" ><OPTION value=\"(Tous)\">(Tous)</OPTION>\r\n").arg(t) + options
        + "</select>"))
        << recherche.toStdString();

    // The input form selects the town its table holds in the session.
    const QString page = QStringLiteral("<?php $_SESSION['Table%1'] = '2'; ?>").arg(villes)
                         + objet(webConfigObjet::Saisie, QStringLiteral("pa0;%1;").arg(t)).GenereFormulaireChamps(true);
    const QString saisie = servir(page, 0);
    // Paris follows without SELECTED, which shows that the mark goes to the session's town and not
    // to every option.
    EXPECT_TRUE(
        saisie.contains(QStringLiteral("<OPTION value=\"2\" SELECTED>Lyon</OPTION>\r\n<OPTION value=\"1\">Paris")))
        << saisie.toStdString();
}

} // namespace
