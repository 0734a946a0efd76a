// The cheese shop generated in dynamic mode and served by PHP's own server over a MariaDB server of
// the test's own, its tables and records sent by the designer's script: the pictures and sheets
// of the records reach the site under the names its pages link to, every page a visitor meets
// parses, and the search results sit in the rows of a table; a request value sent as a list is
// taken as absent, without a word of PHP's; a picture that does not arrive whole is said so.
#include "cells/texte/FragmentsChampsPhp.h"
#include "metabase/MiseAJourBase.h"
#include "metabase/ScriptTablesSite.h"
#include "platform/files/ProgramFolder.h"
#include "studio/preview/CorpsApercu.h"
#include "tests/studio/generation/BoutiqueDeTest.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/ConnexionMembreDeTest.h"
#include "tests/support/EnvoiIncompletDeTest.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "webutils/TexteHtml.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <memory>

namespace {

class BoutiqueServieTest : public BoutiqueDeTest
{
protected:
    static void SetUpTestSuite()
    {
        s_base = std::make_unique<ServeurMariaDbDeTest>(QStringLiteral("site"), QStringLiteral("web"),
                                                         QStringLiteral("mot'de\"pa$s\\e"));
    }
    static void TearDownTestSuite() { s_base.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_base->Demarre()) << s_base->Erreur().toStdString();
        BoutiqueDeTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        hote.projet.MysqlServeur = s_base->Serveur();
        ASSERT_TRUE(SiteServiDeTest::ViderBase(*s_base, ProgramFolder::Path())) << s_base->Erreur().toStdString();
        ASSERT_TRUE(s_base->Script("USE site;\n" + FichierTexte::Encoder(ScriptTablesSite::Script(con))))
            << s_base->Erreur().toStdString();
        generer(QStringLiteral("Dynamique"));
        php = std::make_unique<ServeurPhpDeTest>(dossier);
        ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    }

    static QString page(int32_t numero) { return QStringLiteral("pages/%1.php").arg(numero); }

    // The forms wizard's details page of the table made, then the site generated with no
    // transfer; the page's number, -1 when none was made (nothing generated then).
    int32_t GenererAvecPageDetails()
    {
        CreationFormulaires assistant(con, &vezuzide);
        const int32_t details =
            assistant.Creer(QStringLiteral("Rubrique"), {QStringLiteral("Fromages"), table}, CreationFormulaires::Details).value(0, -1);
        if (details < 0)
            return details;
        messages.Reponses << vbNo;
        GenerationSite::Exporter_Click();
        return details;
    }

    // The results page of the search object, for a name searched.
    QString resultats(const QString& nom) const
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT NumConfigObjet FROM ConfigObjet WHERE typeobjet = 'Recherche produits'"), &con);
        return QStringLiteral("pages/RechCata%1.php?TypeProduits=Table%2&%2Nom=%3")
            .arg(rs.Entier("NumConfigObjet", -1))
            .arg(table)
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(nom)));
    }

    // The body of a request, and its status; when curl fails, status 0 and what curl says. A
    // loaded machine answers late: the request is waited for as long as it takes.
    static QByteArray lire(const QString& url, int& statut)
    {
        QProcess curl;
        curl.start(QStringLiteral("curl"), {"-s", "-S", "-g", "-w", "\n%{http_code}", url});
        curl.waitForFinished(-1);
        if (curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0) {
            statut = 0;
            return "curl " + QByteArray::number(curl.exitCode()) + ": " + curl.readAllStandardError();
        }
        QByteArray sortie = curl.readAllStandardOutput();
        const qsizetype fin = sortie.lastIndexOf('\n');
        statut = sortie.mid(fin + 1).toInt();
        return sortie.left(fin);
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> s_base;
    std::unique_ptr<ServeurPhpDeTest> php;
};

TEST_F(BoutiqueServieTest, TheRecordsFilesAnswerUnderTheCatalogueLinks)
{
    const QMap<QString, QString> attendus{{"fichiers/brie.png", "brie.png"},
                                          {"fichiers/comte.jpg", "Comte.jpg"},
                                          {"fichiers/comte.pdf", "comte.pdf"},
                                          {"fichiers/roquefort.txt", "Roquefort.TXT"}};
    QStringList presents;
    for (const QString& fichier : fichiers())
        if (fichier.startsWith(QLatin1String("fichiers/")))
            presents << fichier;
    // Beside the folder's own empty index page.
    QStringList attendusAvecIndex = QStringList(attendus.keys()) << QStringLiteral("fichiers/index.html");
    attendusAvecIndex.sort();
    EXPECT_EQ(presents, attendusAvecIndex);

    // Each link of the catalogue into ../fichiers/ answers the bytes of the file the record names.
    int statut = 0;
    const QString catalogue = QString::fromLatin1(lire(php->Adresse() + page(pageCatalogue), statut));
    ASSERT_EQ(statut, 200);
    static const QRegularExpression lien(QStringLiteral("(?:src|href)=\"\\.\\./(fichiers/[^\"]+)\""));
    QStringList liens;
    for (auto it = lien.globalMatch(catalogue); it.hasNext();)
        liens << it.next().captured(1);
    liens.removeDuplicates();
    liens.sort();
    EXPECT_EQ(liens, attendus.keys()) << catalogue.toStdString();
    for (const QString& relatif : liens) {
        EXPECT_EQ(lire(php->Adresse() + relatif, statut), contenu(donnees(attendus.value(relatif)))) << relatif.toStdString();
        EXPECT_EQ(statut, 200) << relatif.toStdString();
    }
    // The browser shows the cheese's picture.
    EXPECT_EQ(DansLAdresse(QUrl(php->Adresse() + page(pageCatalogue)),
                           QStringLiteral("Array.from(document.images).filter(i => i.src.endsWith('/fichiers/comte.jpg'))"
                                          ".map(i => i.complete + ':' + i.naturalWidth + 'x' + i.naturalHeight).join(' ')")),
              QStringLiteral("true:40x30"));
}

// The bullet that opens and closes the table's catalogue line, picked from the program folder
// and not yet brought into the project, answers on every page that shows the line.
TEST_F(BoutiqueServieTest, TheCatalogueLinesBulletAnswers)
{
    int statut = 0;
    const QString catalogue = QString::fromLatin1(lire(php->Adresse() + page(pageCatalogue), statut));
    ASSERT_EQ(statut, 200);
    const QString puce = QStringLiteral("../img/img_categ_%1.gif").arg(table);
    EXPECT_TRUE(catalogue.contains(QStringLiteral("src=\"") + puce + QLatin1Char('"'))) << catalogue.toStdString();
    EXPECT_EQ(contenu(dossier + QStringLiteral("/img/img_categ_%1.gif").arg(table)),
              contenu(ProgramFolder::Fichier(QStringLiteral("\\bmp\\puce.gif"))));
    EXPECT_EQ(verifier({QStringLiteral("adresses-http"), php->Adresse(), page(pageCatalogue), resultats(QStringLiteral("o"))}),
              QStringList());
}

// A picture field shows the records' pictures in the catalogue wherever it stands among the
// table's fields: beyond the first four as among them, once moved and the design applied again,
// the site generated with what the change marked.
TEST_F(BoutiqueServieTest, TheCatalogueFollowsTheFieldsOfItsTable)
{
    const auto photo = [&](int position) {
        con.Execute(QStringLiteral("UPDATE Champs SET Position = ? WHERE NumTable = ? AND NumCritere = "
                                   "(SELECT NumCritere FROM Critere WHERE CodeCritere = 'Photo')"),
                    {position, table});
    };
    // The pictures of the served catalogue; the page is first checked to answer and list the
    // cheeses, so that a page not read is told from a catalogue without pictures.
    const auto images = [&] {
        int statut = 0;
        const QString catalogue = QString::fromLatin1(lire(php->Adresse() + page(pageCatalogue), statut));
        EXPECT_EQ(statut, 200) << catalogue.toStdString();
        for (const char* nom : {"Brie de Meaux", "Roquefort"})
            EXPECT_TRUE(catalogue.contains(QLatin1String(nom))) << nom << '\n' << catalogue.toStdString();
        static const QRegularExpression image(QStringLiteral("(?i)<img\\b[^>]*src=\"\\.\\./(fichiers/[^\"]+)\""));
        QStringList liens;
        for (auto it = image.globalMatch(catalogue); it.hasNext();)
            liens << it.next().captured(1);
        liens.sort();
        return liens;
    };
    const QStringList photos{QStringLiteral("fichiers/brie.png"), QStringLiteral("fichiers/comte.jpg")};
    // The shop as published with a catalogue line made while the picture was its seventh field.
    photo(6);
    con.Execute(QStringLiteral("UPDATE Produits SET NumLigne = -1 WHERE NumTable = -1 AND NomTable = ?"),
                {QStringLiteral("Table%1").arg(table)});
    MiseAJourBase(con, &vezuzide, QString());
    generer(QStringLiteral("Dynamique"));
    ASSERT_EQ(images(), photos);
    con.Execute(QStringLiteral("UPDATE PAGE set modifpage = false"));

    photo(1);
    MiseAJourBase(con, &vezuzide, QString());
    messages.Reponses << vbNo;
    GenerationSite::Exporter_Click();
    EXPECT_EQ(images(), photos);
    EXPECT_EQ(messages.Textes().filter(QStringLiteral("ligne de catalogue")), QStringList());
}

// The data-forms wizard's details page shows the record's picture, the picture field standing
// beyond the table's first four fields.
TEST_F(BoutiqueServieTest, TheDetailsPageShowsTheRecordsPicture)
{
    con.Execute(QStringLiteral("UPDATE Champs SET Position = 6 WHERE NumTable = ? AND NumCritere = "
                               "(SELECT NumCritere FROM Critere WHERE CodeCritere = 'Photo')"),
                {table});
    MiseAJourBase(con, &vezuzide, QString());
    const int32_t details = GenererAvecPageDetails();
    ASSERT_GE(details, 0);

    static const QRegularExpression image(QStringLiteral("(?i)<img\\b[^>]*src=\"\\.\\./(fichiers/[^\"]+)\""));
    for (const auto& [numero, photo] : {std::pair{1, QStringLiteral("fichiers/comte.jpg")}, std::pair{2, QStringLiteral("fichiers/brie.png")},
                                        std::pair{3, QString()}}) {
        int statut = 0;
        const QString corps = QString::fromLatin1(
            lire(php->Adresse() + page(details) + QStringLiteral("?NumProdCourant=") + QString::number(numero), statut));
        ASSERT_EQ(statut, 200);
        QStringList vues;
        for (auto it = image.globalMatch(corps); it.hasNext();)
            vues << it.next().captured(1);
        EXPECT_EQ(vues, photo.isEmpty() ? QStringList() : QStringList{photo}) << numero << '\n' << corps.toStdString();
    }
}

TEST_F(BoutiqueServieTest, EveryPageParsesAndTheResultsSitInTableRows)
{
    // The pages a visitor meets, each parsed as served: the home page, the catalogue, the forms and
    // the results of a search that finds one cheese, two, and none.
    QTemporaryDir copies;
    QStringList problemes;
    for (const QString& adresse : {QStringLiteral("default.php"), page(pageCatalogue), page(pageSaisie), page(pageModification),
                                   page(pageRecherche), resultats(QStringLiteral("Comt")), resultats(QStringLiteral("o")),
                                   resultats(QStringLiteral("Cheddar"))}) {
        int statut = 0;
        const QByteArray corps = lire(php->Adresse() + adresse, statut);
        if (statut != 200)
            problemes << adresse + QStringLiteral(" statut ") + QString::number(statut);
        for (const char* alerte : {"Fatal error", "Warning</b>", "Notice</b>", "Deprecated</b>"})
            if (corps.contains(alerte))
                problemes << adresse + QStringLiteral(" PHP: ") + QString::fromLatin1(corps.mid(corps.indexOf(alerte), 200));
        const QString copie = copies.filePath(QStringLiteral("page.html"));
        FichierTexte::EcrireOctets(copie, corps);
        for (const QString& erreur : Validateurs::ErreursHtml(copie))
            problemes << adresse + QStringLiteral(" html5lib: ") + erreur;
    }
    EXPECT_EQ(problemes, QStringList());

    // The records found, each in the rows of its own part of the results' table: a spacing row, then
    // the catalogue line that shows it.
    const QString lignes =
        QStringLiteral("Array.from(document.querySelectorAll('table.resultats > tbody.resultat')).map(b => b.id + '='"
                       " + Array.from(b.rows).map(r => r.textContent.replace(/\\s+/g, ' ').trim()).join('/')).join(' | ')");
    EXPECT_EQ(DansLAdresse(QUrl(php->Adresse() + resultats(QStringLiteral("o"))), lignes),
              QStringLiteral("resultat1=/Nom: Comté Photo: Fiche: Comté | resultat3=/Nom: Roquefort Photo: Fiche: Roquefort"));
    EXPECT_EQ(DansLAdresse(QUrl(php->Adresse() + resultats(QStringLiteral("Cheddar"))), lignes), QString());
}

// Every script of the site, given its request values as lists ("Indice[]=2"), answers as without
// them, and PHP, showing its errors, has nothing to say.
TEST_F(BoutiqueServieTest, RequestValuesSentAsListsAreTakenAsAbsent)
{
    ServeurPhpDeTest bavard(dossier, {QStringLiteral("-d"), QStringLiteral("display_errors=1"), QStringLiteral("-d"),
                                      QStringLiteral("error_reporting=-1")});
    ASSERT_TRUE(bavard.Demarre()) << bavard.Erreur().toStdString();
    const QString t = QString::number(table);
    const QStringList listes{"Indice[]=2", "TypeProduits[]=Table" + t, t + "Nom[]=o", "NumProd[]=1", "Action[]=1",
                             "NumTable[]=" + t, "Numtable[]=" + t, "NumProdCourant[]=1", "NumProdcourant[]=1",
                             "NumTableSel[]=" + t, "NumPagePrec[]=1", "NumProdPrec[]=1", "MotsCles[]=comte"};
    // A page as served, the session's token left out.
    const auto servie = [&](const QString& adresse) -> QString {
        int statut = 0;
        QString corps = QString::fromLatin1(lire(bavard.Adresse() + adresse, statut));
        corps.replace(QRegularExpression(QStringLiteral("[0-9a-f]{32}")), QStringLiteral("<jeton>"));
        return QString::number(statut) + QLatin1Char(' ') + corps;
    };
    // The site's scripts, the results of the search with a name searched among them.
    QStringList scripts{resultats(QStringLiteral("o"))};
    for (const QString& relatif : fichiers())
        if (relatif.endsWith(QLatin1String(".php")) && !relatif.startsWith(QLatin1String("include/")))
            scripts << relatif;
    ASSERT_TRUE(scripts.contains(page(pageModification))) << scripts.join(' ').toStdString();
    QStringList repondent;
    for (const QString& script : scripts) {
        // The pieces of a page answer nothing alone.
        if (servie(script).startsWith(QLatin1String("403 ")))
            continue;
        repondent << script;
        for (const QString& liste : listes) {
            // The script's request without the value, then with it as a list in its place.
            const QString nom = liste.section(QStringLiteral("[]"), 0, 0);
            QStringList requete = script.section(QLatin1Char('?'), 1).split(QLatin1Char('&'), Qt::SkipEmptyParts);
            requete.removeIf([&](const QString& paire) { return paire.section(QLatin1Char('='), 0, 0) == nom; });
            const QString sansValeur = script.section(QLatin1Char('?'), 0, 0) + QLatin1Char('?') + requete.join('&');
            const QString avecListe = sansValeur + (requete.isEmpty() ? QString() : QStringLiteral("&")) + liste;
            SCOPED_TRACE(avecListe.toStdString());
            const QString sans = servie(sansValeur);
            const QString avec = servie(avecListe);
            for (const char* alerte : {"Warning", "Notice", "Deprecated", "Fatal error"})
                EXPECT_FALSE(avec.contains(QLatin1String(alerte))) << avec.toStdString();
            EXPECT_EQ(avec, sans);
        }
    }
    EXPECT_TRUE(repondent.contains(page(pageModification))) << repondent.join(' ').toStdString();
}

// The data-forms wizard's details page added to the published shop, then "Générer" as the user
// runs it: each cheese of the catalogue and of the search results links to its details with its
// number, the catalogue line's bullets among those links, as the preview links them; the page
// shows that cheese. With no record, one of no cheese, one not a number, or one deleted on the
// site, it says that the record does not exist and shows no field's label.
TEST_F(BoutiqueServieTest, EachRecordLeadsToItsDetailsAndAMissingOneIsSaid)
{
    const int32_t details = GenererAvecPageDetails();
    ASSERT_GE(details, 0);

    QMap<QString, QString> noms; // record number -> name
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT num, Nom FROM Table%1 ORDER BY num").arg(table), &con);
        for (; !rs.Eof(); rs.MoveNext())
            noms.insert(QString::number(rs.Entier("num", -1)), rs.Texte("Nom"));
    }
    ASSERT_EQ(noms.size(), 3);
    const auto servie = [&](const QString& adresse) {
        int statut = 0;
        const QString corps = QString::fromLatin1(lire(php->Adresse() + adresse, statut));
        EXPECT_EQ(statut, 200) << adresse.toStdString();
        for (const char* alerte : {"Fatal error", "Warning</b>", "Notice</b>", "Deprecated</b>"})
            EXPECT_FALSE(corps.contains(QLatin1String(alerte))) << adresse.toStdString() << '\n' << corps.toStdString();
        return corps;
    };
    // The records a page links to the details page, in the order of the links, each once.
    const auto liens = [&](const QString& corps) {
        const QRegularExpression lien(QStringLiteral("href=\"%1\\.php\\?NumProdCourant=(\\d+)\"").arg(details));
        QStringList numeros;
        for (auto it = lien.globalMatch(corps); it.hasNext();)
            numeros << it.next().captured(1);
        numeros.removeDuplicates();
        return numeros;
    };
    const QString catalogue = servie(page(pageCatalogue));
    // Sorted by name: Brie de Meaux, Comté, Roquefort.
    EXPECT_EQ(liens(catalogue), (QStringList{"2", "1", "3"})) << catalogue.toStdString();
    const QRegularExpression puce(QStringLiteral("<a [^>]*href=\"%1\\.php\\?NumProdCourant=(\\d+)\"[^>]*><img [^>]*"
                                                 "src=\"\\.\\./img/img_categ_%2\\.gif\"")
                                      .arg(details)
                                      .arg(table));
    QStringList puces;
    for (auto it = puce.globalMatch(catalogue); it.hasNext();)
        puces << it.next().captured(1);
    EXPECT_EQ(puces, (QStringList{"2", "2", "1", "1", "3", "3"})) << catalogue.toStdString();
    EXPECT_EQ(liens(servie(resultats(QStringLiteral("o")))), (QStringList{"1", "3"}));

    // The preview links the records of the catalogue the same way, with the preview's address.
    {
        webpage p;
        p.Ouvrir(pageCatalogue, &con, false);
        const QString apercu = CorpsApercu::Generer(p, 0, 0);
        const QRegularExpression lien(
            QStringLiteral("href=\"page=%1&nomcateg=\\d+&spage=0&NumProdCourant=(\\d+)\"").arg(details));
        QStringList numeros;
        for (auto it = lien.globalMatch(apercu); it.hasNext();)
            numeros << it.next().captured(1);
        numeros.removeDuplicates();
        numeros.sort();
        EXPECT_EQ(numeros, noms.keys()) << apercu.toStdString();
    }

    // The text of a served page, without its tags.
    const auto texte = [](QString corps) {
        static const QRegularExpression balise(QStringLiteral("<[^>]*>"));
        static const QRegularExpression blancs(QStringLiteral("\\s+"));
        return corps.replace(balise, QStringLiteral(" ")).replace(blancs, QStringLiteral(" "));
    };
    for (auto it = noms.cbegin(); it != noms.cend(); ++it) {
        const QString vu = texte(servie(page(details) + QStringLiteral("?NumProdCourant=") + it.key()));
        EXPECT_TRUE(vu.contains(QStringLiteral("Nom: ") + it.value())) << vu.toStdString();
        EXPECT_FALSE(vu.contains(FragmentsChampsPhp::MessageAbsent)) << vu.toStdString();
    }

    ASSERT_FALSE(s_base->Sql(QStringLiteral("USE site; UPDATE Table%1 SET EtatProduit = 'Supprimer' WHERE num = 2;").arg(table))
                     .contains(QLatin1String("ERROR")));
    const QString absent = TexteHtml::Echapper(FragmentsChampsPhp::MessageAbsent, TexteHtml::PageGeneree);
    for (const QString& requete : {QString(), QStringLiteral("?NumProdCourant=999"), QStringLiteral("?NumProdCourant=1'"),
                                   QStringLiteral("?NumProdCourant[]=1"), QStringLiteral("?NumProdCourant=2")}) {
        const QString corps = servie(page(details) + requete);
        EXPECT_TRUE(corps.contains(absent)) << requete.toStdString() << '\n' << corps.toStdString();
        for (const char* etiquette : {"Nom:", "Photo:", "Fiche:"})
            EXPECT_FALSE(texte(corps).contains(QLatin1String(etiquette))) << requete.toStdString() << ' ' << etiquette;
    }
    EXPECT_EQ(liens(servie(page(pageCatalogue))), (QStringList{"1", "3"}));
}

// A cheese added through the wizard's input page: the visitor lands on the page the form sends him
// to, which says once that the record was added, and the catalogue shows the new cheese.
TEST_F(BoutiqueServieTest, AVisitorWhoAddsARecordIsToldSo)
{
    ClientHttpDeTest visiteur;
    const auto saisie = visiteur.Lire(php->Adresse() + page(pageSaisie));
    ASSERT_EQ(saisie.statut, 200);
    static const QRegularExpression action(QStringLiteral("<form [^>]*action=\"([^\"]+)\""));
    const QString script = action.match(saisie.Texte()).captured(1);
    ASSERT_FALSE(script.isEmpty()) << saisie.Texte().toStdString();
    const QString p = QString::number(table);
    const auto ajout = visiteur.Poster(php->Adresse() + QStringLiteral("pages/") + script,
                                       {{"TypeProduits", "Table" + p}, {p + "Nom", "Cantal"},
                                        {"ovx_jeton", ConnexionMembreDeTest::Jeton(saisie.Texte())}});
    ASSERT_EQ(ajout.statut, 303) << ajout.Texte().toStdString();
    const QString arrivee = QStringLiteral("pages/") + QString::fromLatin1(ajout.Entete("Location"));

    const QString dit = QStringLiteral("<p class=\"annonce\" role=\"status\">L&#039;enregistrement a été ajouté.</p>");
    const auto lue = visiteur.Lire(php->Adresse() + arrivee);
    EXPECT_EQ(lue.statut, 200);
    EXPECT_EQ(lue.Texte().count(dit), 1) << lue.Texte().toStdString();
    QTemporaryDir copie;
    FichierTexte::EcrireOctets(copie.filePath(QStringLiteral("page.html")), lue.corps);
    EXPECT_EQ(Validateurs::ErreursHtml(copie.filePath(QStringLiteral("page.html"))), QStringList());
    // Said once: the page read again, or by another visitor, says nothing.
    EXPECT_FALSE(visiteur.Lire(php->Adresse() + arrivee).Texte().contains(QStringLiteral("annonce")));
    ClientHttpDeTest autre;
    EXPECT_FALSE(autre.Lire(php->Adresse() + arrivee).Texte().contains(QStringLiteral("annonce")));
    EXPECT_TRUE(visiteur.Lire(php->Adresse() + page(pageCatalogue)).Texte().contains(QStringLiteral("Cantal")));
}

// A picture that does not reach the shop's input or modification form whole, in each of the ways
// of EnvoiIncompletDeTest: the page says so in the words of every page of the site that takes a
// file, naming the field and the server's limit, and not that nothing was sent nor that the
// file's kind is wrong. No cheese is added or changed, and no file kept.
TEST_F(BoutiqueServieTest, APictureThatDoesNotArriveWholeIsSaidAndNothingIsStored)
{
    ServeurPhpDeTest limite(dossier, EnvoiIncompletDeTest::OptionsPhp());
    ASSERT_TRUE(limite.Demarre()) << limite.Erreur().toStdString();
    const QString p = QString::number(table);
    ClientHttpDeTest visiteur;
    const auto saisie = visiteur.Lire(limite.Adresse() + page(pageSaisie));
    static const QRegularExpression action(QStringLiteral("<form [^>]*action=\"([^\"]+)\""));
    const QString scriptSaisie = action.match(saisie.Texte()).captured(1);
    ASSERT_FALSE(scriptSaisie.isEmpty()) << saisie.Texte().toStdString();
    visiteur.joints = {{QStringLiteral("ovx_jeton"), ConnexionMembreDeTest::Jeton(saisie.Texte())}};
    // The modification page, as the list's links open it.
    static const QRegularExpression lien(QStringLiteral("'(ProdMod[0-9]+\\.php)\\?Numtable="));
    const QString liste = visiteur.Lire(limite.Adresse() + page(pageModification)).Texte();
    const QString scriptModification = lien.match(liste).captured(1);
    ASSERT_FALSE(scriptModification.isEmpty()) << liste.toStdString();

    const struct {
        const char* nom;
        QString script;
        ClientHttpDeTest::Champs champs;
    } formulaires[] = {
        {"input", scriptSaisie, {{"TypeProduits", "Table" + p}, {p + "Nom", "Cantal"}}},
        {"modification", scriptModification + QStringLiteral("?Action=0&NumTable=") + p,
         {{"NumTableSel", p}, {"NumProdcourant", "1"}, {"NumProdprec", "1"}, {p + "Nom", "Cantal"}}},
    };
    // The texts the page shows its visitor as refusals, as HTML.
    const auto refus = [](const QString& html) {
        static const QRegularExpression texte(QStringLiteral("<p(?: class=\"refus\")?>([^<]+)</p>"));
        QStringList textes;
        for (auto it = texte.globalMatch(html); it.hasNext();)
            textes << it.next().captured(1);
        return textes;
    };
    const auto enregistrements = [&] {
        return s_base->Sql(QStringLiteral("SET NAMES utf8mb4; USE site; SELECT num, Nom, Photo, Fiche, EtatProduit FROM "
                                          "Table%1 ORDER BY num;").arg(table));
    };
    const auto envoyes = [&] {
        return QDir(Chemin::Joindre(dossier, QStringLiteral("fichiers"))).entryList(QDir::Files, QDir::Name);
    };
    const QString avant = enregistrements();
    ASSERT_TRUE(avant.contains(QStringLiteral("Comté"))) << avant.toStdString();
    const QStringList fichiersAvant = envoyes();
    for (const auto& formulaire : formulaires) {
        for (const EnvoiIncompletDeTest& envoi : EnvoiIncompletDeTest::Tous()) {
            SCOPED_TRACE(std::string(formulaire.nom) + ", " + envoi.nom);
            const auto reponse =
                envoi.Envoyer(visiteur, limite.Adresse() + QStringLiteral("pages/") + formulaire.script, formulaire.champs,
                              p + QStringLiteral("Photo"));
            EXPECT_EQ(reponse.statut, 200);
            EXPECT_EQ(refus(reponse.Texte()), QStringList{envoi.MessageHtml(QStringLiteral("Photo"))})
                << reponse.Texte().toStdString();
        }
    }
    EXPECT_EQ(enregistrements(), avant);
    EXPECT_EQ(envoyes(), fichiersAvant);
}

} // namespace
