// The data-table object's own PHP pages (input, search, modification), written by ExporterASP
// into a site folder over designed tables, served by PHP's server over a MariaDB server of the
// suite's own, and visited over real HTTP with a session cookie: what they store, find and
// change, and what they refuse.
#include "cells/donnees/webConfigObjet.h"
#include "cells/texte/FragmentsChampsPhp.h"
#include "metabase/ScriptTablesSite.h"
#include "metabase/ChampsTable.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Secrets.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/cells/donnees/ModelesServeurDeTest.h"
#include "tests/metabase/ConceptionDeTest.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

using Champs = ClientHttpDeTest::Champs;

QByteArray imagePng()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// A project with two designed tables: "Produits" (a required label with an accent in its code,
// a box, a masked code, a picture, a document of the pdf type, a relation to the brands) and
// "Marques"; their site tables on MariaDB with the run-time tables and three members: "membre"
// and "voisin" of group 1, "autre" of group 2. The three pages of the objects over the project's
// data object lie in a site folder with include/class_db.php and its account.
class ScriptsServeurServiTest : public ConceptionDeTest
{
protected:
    static void SetUpTestSuite()
    {
        base = std::make_unique<ServeurMariaDbDeTest>(QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret"));
    }
    static void TearDownTestSuite() { base.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(base->Demarre()) << base->Erreur().toStdString();
        ConceptionDeTest::SetUp();
        InstallerModelesServeur(programme);
        ASSERT_TRUE(SiteServiDeTest::ViderBase(*base, programme.Livre())) << base->Erreur().toStdString();

        const int32_t g = groupement(QStringLiteral("Catalogue"));
        produits = table(QStringLiteral("Produits"), g);
        marques = table(QStringLiteral("Marques"), g);
        const int32_t nomMarque = champ(marques, critere(QStringLiteral("Nom"), 2, g), 2);
        sql(QStringLiteral("insert into TypeControle (NomTypeControle, MasqueTypeControle) values ('Code', '##??')"));
        const int32_t masque = nombre(QStringLiteral("select max(NumTypeControle) from TypeControle"));
        auto ajoute = [&](const QString& nom, int type, int32_t controle = -1, int32_t requis = 0, int32_t presentation = 0) {
            const int position = nombre(QStringLiteral("select count(*) from Champs where NumTable = ? and Position >= 0"),
                                        {produits});
            return ChampsTable::AjouteChamp(critere(nom, type, g), produits, int16_t(type), presentation, 25, 2,
                                            int16_t(position), controle, requis, con());
        };
        ajoute(QStringLiteral("Désignation"), 2, -1, 1);
        ajoute(QStringLiteral("Dispo"), 4);
        ajoute(QStringLiteral("Code"), 2, masque);
        ajoute(QStringLiteral("Photo"), 8);
        const int32_t notice = ajoute(QStringLiteral("Notice"), 9);
        sql(QStringLiteral("insert into Valeur (CodeValeur, NumChamp) values ('pdf', ?)"), {notice});
        ajoute(QStringLiteral("Prix.HT"), 2); // a name that PHP files under "_"
        const int32_t marque = ajoute(QStringLiteral("Marque"), 5);
        relation(marque, marques, nomMarque);
        // The other presentations of the modification form: a list box, radio buttons, a text area.
        const int32_t couleur = ajoute(QStringLiteral("Couleur"), 3, -1, 0, 1);
        sql(QStringLiteral("insert into Valeur (CodeValeur, NumChamp) values ('rouge', ?), ('vert', ?)"), {couleur, couleur});
        const int32_t taille = ajoute(QStringLiteral("Taille"), 3, -1, 0, 2);
        sql(QStringLiteral("insert into Valeur (CodeValeur, NumChamp) values ('S', ?), ('M', ?)"), {taille, taille});
        relation(ajoute(QStringLiteral("Fabricant"), 5, -1, 0, 2), marques, nomMarque);
        ajoute(QStringLiteral("Résumé"), 2, -1, 0, 1);

        publier();
        base->Sql(QStringLiteral("USE site; INSERT INTO utilisateur VALUES (1, 'membre', '%1', 1), (2, 'autre', '%1', 2), "
                                 "(3, 'voisin', '%1', 1); INSERT INTO Table%2 (num, Nom) VALUES (1, 'Orvane'), (2, 'Zéphyr');")
                      .arg(Secrets::HacherMotDePasse(QStringLiteral("secret")))
                      .arg(marques));

        ASSERT_TRUE(site.isValid());
        SiteServiDeTest::Installer(site.path(), *base, programme.Livre());
        QDir().mkpath(site.filePath(QStringLiteral("pages")));
        // What the members' login leaves in the session, as a test page does it.
        FichierTexte::Ecrire(site.filePath(QStringLiteral("pages/membre.php")),
                             QStringLiteral("<?php session_start(); if (isset($_GET['n'])) { $_SESSION['ovx_membre'] = "
                                            "(int)$_GET['n']; } else { unset($_SESSION['ovx_membre']); } echo 'ok';"));
        // The session's token, as the site's forms carry it.
        FichierTexte::Ecrire(site.filePath(QStringLiteral("pages/jeton.php")),
                             QStringLiteral("<?php require '../include/class_db.php'; ovx_session(); echo ovx_jeton();"));
    }

    // The site tables and the project's records, as publishing sends them.
    void publier()
    {
        QTemporaryDir script;
        const QString fichier = script.filePath(QStringLiteral("tables.sql"));
        ScriptTablesSite::Ecrire(con(), fichier);
        ASSERT_TRUE(base->Script("USE site;\n" + FichierTexte::LireOctets(fichier))) << base->Erreur().toStdString();
    }

    // The page of an object of that kind and options, named as the dynamic generation names it.
    QString page(const QString& type, const QString& options, const QString& prefixe)
    {
        webConfigObjet objet;
        const int32_t numero = objet.Initialiser(1, &con(), nullptr, type);
        objet.OptionsConfigObjet = options;
        objet.Enregistrer();
        webConfigObjet ouvert;
        ouvert.Ouvrir(numero, &con());
        const QString nom = QStringLiteral("pages/") + prefixe + QString::number(numero) + QStringLiteral(".php");
        QString script = ouvert.ExporterASP();
        // The search and input pages are the body of a page of the site, framed as the dynamic
        // generation frames them; the modification page is whole.
        if (prefixe != QLatin1String("ProdMod"))
            script = QStringLiteral("<?php ob_start(); session_start();\r\n"
                                    "header('Content-Type: text/html; charset=iso-8859-1');\r\n"
                                    "INCLUDE_ONCE \"../include/class_db.php\"; ?>\r\n"
                                    "<!DOCTYPE html>\r\n<html lang=\"fr\">\r\n<head>\r\n"
                                    "<meta charset=\"iso-8859-1\">\r\n<title>Site</title>\r\n</head>\r\n<body>\r\n")
                     + script + QStringLiteral("\r\n</body>\r\n</html>\r\n");
        FichierTexte::Ecrire(site.filePath(nom), script);
        return nom;
    }

    void connecter(ClientHttpDeTest& visiteur, int membre)
    {
        const QString adresse = php->Adresse() + QStringLiteral("pages/membre.php")
            + (membre > 0 ? QStringLiteral("?n=") + QString::number(membre) : QString());
        ASSERT_EQ(visiteur.Lire(adresse).corps, "ok");
        // The visitor posts the forms of the site's pages, which carry the session's token.
        visiteur.joints = {{QStringLiteral("ovx_jeton"), jetonSession(visiteur)}};
    }

    QString jetonSession(ClientHttpDeTest& visiteur)
    {
        return QString::fromLatin1(visiteur.Lire(php->Adresse() + QStringLiteral("pages/jeton.php")).corps);
    }

    void demarrer()
    {
        php = std::make_unique<ServeurPhpDeTest>(site.path());
        ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
    }

    // A "Fichier autre" field of the products whose designer named no kinds, in the design and
    // on the site.
    void ajouterAnnexe()
    {
        const int32_t g = nombre(QStringLiteral("select NumGroupement from [Table] where NumTable = ?"), {produits});
        champ(produits, critere(QStringLiteral("Annexe"), 9, g), 9, -1);
        base->Sql(QStringLiteral("USE site; ALTER TABLE Table%1 ADD COLUMN Annexe TEXT NULL;").arg(produits));
    }

    // The session's token, read from the form of record `num` of the modification page.
    QString jeton(ClientHttpDeTest& visiteur, const QString& adresse, int num)
    {
        static const QRegularExpression forme(QStringLiteral("name=\"ovx_jeton\" type=\"hidden\" value=\"([0-9a-f]+)\""));
        return forme.match(visiteur.Lire(adresse + QStringLiteral("?Numtable=%1&NumProd=%2&Action=0").arg(produits).arg(num)).Texte())
            .captured(1);
    }

    // Record `num` changed through the modification page with these values and files.
    ClientHttpDeTest::Reponse modifier(ClientHttpDeTest& visiteur, const QString& adresse, int num, const Champs& valeurs,
                                       const QList<ClientHttpDeTest::Fichier>& fichiers = {})
    {
        const QString p = QString::number(produits);
        const QString n = QString::number(num);
        const Champs champs{{"NumTableSel", p}, {"NumProdcourant", n}, {"NumProdprec", n},
                            {"ovx_jeton", jeton(visiteur, adresse, num)}};
        return visiteur.PosterFichiers(adresse + QStringLiteral("?Action=0&NumTable=%1").arg(p), champs + valeurs, fichiers);
    }

    // The input and the modification pages served, over record 1 "Banc" of member 1, who is
    // logged in: their addresses.
    std::pair<QString, QString> servirBanc(ClientHttpDeTest& visiteur)
    {
        const QString saisie = page(webConfigObjet::Saisie, QStringLiteral("pa7;%1;").arg(produits), QStringLiteral("SaisCata"));
        const QString modif =
            page(webConfigObjet::Modification, QStringLiteral("10;-1;pa7;%1;").arg(produits), QStringLiteral("ProdMod"));
        base->Sql(QStringLiteral("USE site; INSERT INTO Table%1 (num, numUtilisateur, EtatProduit, `Désignation`) "
                                 "VALUES (1, 1, 'Ancien', 'Banc');").arg(produits));
        demarrer();
        connecter(visiteur, 1);
        return {php->Adresse() + saisie, php->Adresse() + modif};
    }

    QStringList fichiers()
    {
        return QDir(site.filePath(QStringLiteral("fichiers"))).entryList(QDir::Files, QDir::Name);
    }

    // The site names an upload after the name sent and a random part, "_" and 16 hexadecimal
    // digits before the extension: the texts with that part read as "#" ("mon_imag_#.jpeg").
    static QStringList sansHasard(const QStringList& textes)
    {
        static const QRegularExpression hasard(QStringLiteral("_[0-9a-f]{16}\\."));
        QStringList formes;
        for (const QString& texte : textes)
            formes << QString(texte).replace(hasard, QStringLiteral("_#."));
        return formes;
    }

    // Rows of the site's base, tab-separated, read in UTF-8.
    QStringList serveur(const QString& requete)
    {
        return base->Sql(QStringLiteral("SET NAMES utf8mb4; USE site; ") + requete).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The messages a page shows for refused values.
    static QStringList messages(const QString& html)
    {
        QStringList trouves;
        static const QRegularExpression message(QStringLiteral("<p(?: class=\"refus\")?>([^<]*)</p>"));
        for (auto it = message.globalMatch(html); it.hasNext();)
            trouves << it.next().captured(1).replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                           .replace(QStringLiteral("&#039;"), QStringLiteral("'"));
        return trouves;
    }

    QStringList erreursHtml(const QByteArray& corps)
    {
        const QString fichier = site.filePath(QStringLiteral("reponse.html"));
        FichierTexte::EcrireOctets(fichier, corps);
        return Validateurs::ErreursHtml(fichier);
    }

    static inline std::unique_ptr<ServeurMariaDbDeTest> base;
    QTemporaryDir site;
    std::unique_ptr<ServeurPhpDeTest> php;
    int32_t produits = -1;
    int32_t marques = -1;
};

TEST_F(ScriptsServeurServiTest, InputStoresTheCheckedRecordForAVisitorWithTheRight)
{
    const QString saisie = page(webConfigObjet::Saisie, QStringLiteral("pa7;%1;").arg(produits), QStringLiteral("SaisCata"));
    const QString p = QString::number(produits);
    base->Sql(QStringLiteral("USE site; INSERT INTO droittable VALUES (1, 'Table%1', '111'), (2, 'Table%1', '011');").arg(produits));
    demarrer();
    const QString adresse = php->Adresse() + saisie;
    const QByteArray png = imagePng();

    ClientHttpDeTest visiteur;
    const Champs creme{{"TypeProduits", "Table" + p}, {p + "Designation", QStringLiteral("Crème brûlée")},
                       {p + "Code", "12AB"}, {p + "Marque", "2"}, {p + "Prix.HT", "12,50"}};
    // Refused: nobody logged in, then a member whose group may not create.
    for (const int membre : {0, 2}) {
        connecter(visiteur, membre);
        const auto refus = visiteur.PosterFichiers(adresse, creme, {{p + "Photo", "mon image.jpeg", png}});
        EXPECT_EQ(refus.statut, 200);
        EXPECT_EQ(messages(refus.Texte()),
                  QStringList{QStringLiteral("Vous n'avez pas le droit d'ajouter un enregistrement dans cette table.")})
            << membre;
        EXPECT_EQ(erreursHtml(refus.corps), QStringList{});
    }
    EXPECT_EQ(serveur(QStringLiteral("SELECT count(*) FROM Table%1").arg(produits)), QStringList{"0"});
    EXPECT_FALSE(QFileInfo::exists(site.filePath(QStringLiteral("fichiers"))));

    connecter(visiteur, 1);
    const struct {
        const char* cas;
        Champs champs;
        QList<ClientHttpDeTest::Fichier> fichiers;
        QStringList messages;
    } refuses[] = {
        {"required", {{"TypeProduits", "Table" + p}, {p + "Code", "12AB"}}, {}, {QStringLiteral("La saisie de \"Désignation\" est obligatoire!")}},
        {"mask", {{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}, {p + "Code", "1X"}}, {},
         {QStringLiteral("Saisie de \"Code\" incorrect! Veuillez saisir suivant le masque:##??")}},
        {"script as document", {{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}}, {{p + "Notice", "notice.php", "<?php echo 1;"}},
         {QStringLiteral("Format de fichier incorrect pour \"Notice\" !")}},
        {"script as picture", {{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}}, {{p + "Photo", "photo.php", png}},
         {QStringLiteral("Format de fichier incorrect pour \"Photo\" !")}},
        {"text as picture", {{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}}, {{p + "Photo", "photo.png", "pas une image"}},
         {QStringLiteral("Format de fichier incorrect pour \"Photo\" !")}},
        {"relation not a number", {{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}, {p + "Marque", "1 or 1=1"}}, {},
         {QStringLiteral("Saisie de \"Marque\" incorrect!")}},
        {"table of no object", {{"TypeProduits", "Table" + QString::number(marques)}, {QString::number(marques) + "Nom", "Banc"}}, {},
         {QStringLiteral("Aucun enregistrement n'a été envoyé.")}},
    };
    for (const auto& c : refuses) {
        const auto reponse = visiteur.PosterFichiers(adresse, c.champs, c.fichiers);
        EXPECT_EQ(messages(reponse.Texte()), c.messages) << c.cas;
    }
    EXPECT_EQ(serveur(QStringLiteral("SELECT count(*) FROM Table%1").arg(produits)), QStringList{"0"});
    EXPECT_EQ(serveur(QStringLiteral("SELECT count(*) FROM Table%1").arg(marques)), QStringList{"2"});
    EXPECT_EQ(QDir(site.filePath(QStringLiteral("fichiers"))).entryList(QDir::Files), QStringList{});

    // Stored, the box left unticked as '0', the picture under its short name and a random part,
    // then the same name again, which gets another.
    for (int fois = 0; fois < 2; ++fois) {
        const auto reponse = visiteur.PosterFichiers(adresse, creme, {{p + "Photo", "mon image.jpeg", png}});
        EXPECT_EQ(reponse.statut, 303);
        EXPECT_EQ(reponse.Entete("Location"), "7.php");
    }
    EXPECT_EQ(sansHasard(serveur(QStringLiteral("SELECT numUtilisateur, EtatProduit, NumLigne, `Désignation`, Dispo, Code, Photo, "
                                                "Notice, Marque, `Prix.HT` FROM Table%1 ORDER BY num").arg(produits))),
              (QStringList{QStringLiteral("1\t\t-1\tCrème brûlée\t0\t12AB\tmon_imag_#.jpeg\tNULL\t2\t12,50"),
                           QStringLiteral("1\t\t-1\tCrème brûlée\t0\t12AB\tmon_imag_#.jpeg\tNULL\t2\t12,50")}));
    const QStringList photos = serveur(QStringLiteral("SELECT Photo FROM Table%1 ORDER BY Photo").arg(produits));
    EXPECT_EQ(fichiers(), photos);
    EXPECT_EQ(sansHasard(photos), (QStringList{"mon_imag_#.jpeg", "mon_imag_#.jpeg"}));
    EXPECT_EQ(FichierTexte::LireOctets(site.filePath(QStringLiteral("fichiers/") + photos.value(1))), png);

    // A ticked box and a quote; the pdf document is taken.
    visiteur.PosterFichiers(adresse, {{"TypeProduits", "Table" + p}, {p + "Designation", "l'été"}, {p + "Dispo", "1"}},
                            {{p + "Notice", "notice.pdf", "%PDF-1.4"}});
    EXPECT_EQ(sansHasard(serveur(QStringLiteral("SELECT `Désignation`, Dispo, Photo, Notice FROM Table%1 ORDER BY num LIMIT 2, 1")
                                     .arg(produits))),
              QStringList{QStringLiteral("l'été\t1\tNULL\tnotice_#.pdf")});
}

// A post made from another site carries no token of the visitor's session: the input page
// stores nothing for it, even for a member with the right.
TEST_F(ScriptsServeurServiTest, InputStoresNothingWithoutTheSessionsToken)
{
    const QString saisie = page(webConfigObjet::Saisie, QStringLiteral("pa7;%1;").arg(produits), QStringLiteral("SaisCata"));
    const QString p = QString::number(produits);
    demarrer();
    const QString adresse = php->Adresse() + saisie;
    const Champs banc{{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}};
    const QStringList perime{QStringLiteral("Demande expirée, veuillez recommencer.")};

    ClientHttpDeTest etranger;
    EXPECT_EQ(messages(etranger.Poster(adresse, banc).Texte()), perime);
    ClientHttpDeTest visiteur;
    connecter(visiteur, 1);
    for (const QString& jeton : {QString(), QStringLiteral("faux"), jetonSession(etranger)}) {
        const auto refus = visiteur.Poster(adresse, Champs{{"ovx_jeton", jeton}} + banc);
        EXPECT_EQ(refus.statut, 200);
        EXPECT_EQ(messages(refus.Texte()), perime) << jeton.toStdString();
    }
    EXPECT_EQ(serveur(QStringLiteral("SELECT count(*) FROM Table%1").arg(produits)), QStringList{"0"});
    EXPECT_EQ(visiteur.Poster(adresse, banc).statut, 303);
    EXPECT_EQ(serveur(QStringLiteral("SELECT `Désignation` FROM Table%1").arg(produits)), QStringList{"Banc"});
}

// A yes/no field holds its two values whatever is posted for it: '1' for a ticked box, '0'
// for anything else, through the input page and the modification page alike.
TEST_F(ScriptsServeurServiTest, AYesNoFieldStoresOnlyItsTwoValues)
{
    ClientHttpDeTest visiteur;
    const auto [saisie, modif] = servirBanc(visiteur);
    const QString p = QString::number(produits);
    const struct {
        const char* poste;
        const char* stocke;
    } cas[] = {{"2'; --", "0"}, {"1", "1"}, {"oui", "0"}, {"1 ", "0"}, {"", "0"}};
    for (const auto& c : cas) {
        const QString poste = QString::fromUtf8(c.poste);
        const auto ajout = visiteur.PosterFichiers(
            saisie, {{"TypeProduits", "Table" + p}, {p + "Designation", "Chaise"}, {p + "Dispo", poste}}, {});
        EXPECT_EQ(ajout.statut, 303) << c.poste;
        EXPECT_EQ(serveur(QStringLiteral("SELECT Dispo FROM Table%1 ORDER BY num DESC LIMIT 1").arg(p)),
                  QStringList{QString::fromUtf8(c.stocke)})
            << c.poste;
        modifier(visiteur, modif, 1, {{p + "Designation", "Banc"}, {p + "Dispo", poste}});
        EXPECT_EQ(serveur(QStringLiteral("SELECT Dispo FROM Table%1 WHERE num = 1").arg(p)),
                  QStringList{QString::fromUtf8(c.stocke)})
            << c.poste;
    }
}

TEST_F(ScriptsServeurServiTest, SearchFindsTheTextAnywhereAPageAtATime)
{
    const QString recherche =
        page(webConfigObjet::Recherche, QStringLiteral("2;-1;%1;%2;").arg(produits).arg(marques), QStringLiteral("RechCata"));
    const QString p = QString::number(produits);
    base->Sql(QStringLiteral("USE site; INSERT INTO Table%1 (num, EtatProduit, `Désignation`, Code) VALUES "
                             "(1, 'Ancien', 'Crème brûlée', '12AB'), (2, 'Ancien', 'Tarte à l''orange', '12AB'), "
                             "(3, 'Supprimer', 'Crème morte', '34CD'), (4, 'Modifier', 'Crème caramel', '34CD'), "
                             "(5, 'Ancien', '100% pur', '12AB');")
                  .arg(produits));
    demarrer();
    const QString adresse = php->Adresse() + recherche;
    ClientHttpDeTest visiteur;
    static const QRegularExpression resultat(QStringLiteral("id=\"resultat(\\d+)\""));
    auto trouves = [&](const QString& html) {
        QStringList numeros;
        for (auto it = resultat.globalMatch(html); it.hasNext();)
            numeros << it.next().captured(1);
        return numeros;
    };

    const struct {
        const char* cas;
        Champs champs;
        QStringList numeros;
    } cas[] = {
        {"substring with accents", {{p + "Designation", QStringLiteral("rème")}}, {"1", "4"}},
        {"quote", {{p + "Designation", "l'orange"}}, {"2"}},
        {"two fields", {{p + "Designation", QStringLiteral("Crème")}, {p + "Code", "34CD"}}, {"4"}},
        {"a value outside the mask", {{p + "Designation", QStringLiteral("Crème")}, {p + "Code", "CD"}}, {}},
        {"(Tous) and empty add nothing", {{p + "Designation", "(Tous)"}, {p + "Code", ""}}, {"1", "2"}},
        {"percent is a character", {{p + "Designation", "%"}}, {"5"}},
        {"an injection is a text", {{p + "Designation", "' OR 1=1 -- "}}, {}},
    };
    for (const auto& c : cas) {
        Champs champs{{"TypeProduits", "Table" + p}};
        champs += c.champs;
        const auto reponse = visiteur.Poster(adresse, champs);
        EXPECT_EQ(reponse.statut, 200) << c.cas;
        EXPECT_EQ(trouves(reponse.Texte()), c.numeros) << c.cas;
    }

    EXPECT_EQ(messages(visiteur.Poster(adresse, {{"TypeProduits", "Table" + p}, {p + "Code", "CD"}}).Texte()),
              QStringList{QStringLiteral("Saisie de \"Code\" incorrect! Veuillez saisir suivant le masque:##??")});

    // Two lines a page: the links carry the search to the other pages.
    const auto premiere = visiteur.Poster(adresse, {{"TypeProduits", "Table" + p}, {p + "Designation", "(Tous)"}});
    const QString lien = QStringLiteral("<a class=\"Resul-1\" href=\"RechCata");
    EXPECT_TRUE(premiere.Texte().contains(QStringLiteral("<p class=\"pages\">\n<b>1</b> ") + lien)) << premiere.Texte().toStdString();
    QStringList vus;
    for (int indice = 1; indice <= 2; ++indice)
        vus += trouves(visiteur.Lire(adresse + QStringLiteral("?TypeProduits=Table%1&%1Designation=%28Tous%29&Indice=%2")
                                                   .arg(p)
                                                   .arg(indice))
                           .Texte());
    EXPECT_EQ(vus, (QStringList{"1", "2", "4", "5"}));
    EXPECT_TRUE(visiteur.Poster(adresse, {{"TypeProduits", "Table9"}}).Texte().contains(
        QStringLiteral("<p>Aucun enregistrement ne correspond à votre recherche.</p>")));
    EXPECT_EQ(erreursHtml(premiere.corps), QStringList{});
}

TEST_F(ScriptsServeurServiTest, ModificationOffersWhatTheListsOfferAndMarksTheRecord)
{
    const QString modif = page(webConfigObjet::Modification, QStringLiteral("10;-1;pa7;%1;").arg(produits), QStringLiteral("ProdMod"));
    const QString p = QString::number(produits);
    // Record 1 made in the studio, the others on the site.
    sql(QStringLiteral("CREATE TABLE Table%1 (num INTEGER PRIMARY KEY, numUtilisateur INTEGER DEFAULT -1, [Désignation] TEXT, "
                       "Dispo TEXT, Code TEXT, Photo TEXT, Notice TEXT, Marque TEXT, Couleur TEXT, Taille TEXT, Fabricant TEXT, "
                       "[Résumé] TEXT)")
            .arg(produits));
    sql(QStringLiteral("CREATE TABLE Table%1 (num INTEGER PRIMARY KEY, Nom TEXT)").arg(marques));
    sql(QStringLiteral("INSERT INTO Table%1 (num, [Désignation], Dispo, Code, Marque, Couleur, Taille, Fabricant, [Résumé]) "
                       "VALUES (1, 'Crème brûlée', '1', '12AB', '2', 'vert', 'M', '1', 'à <b>point</b>')")
            .arg(produits));
    publier();
    base->Sql(QStringLiteral("USE site; UPDATE Table%1 SET numUtilisateur = 1 WHERE num = 1; "
                             "INSERT INTO Table%1 (num, numUtilisateur, EtatProduit, `Désignation`, Dispo, Code, Marque) VALUES "
                             "(2, 3, 'Ancien', 'Tarte', '0', NULL, NULL), "
                             "(3, 2, 'Ancien', 'Chou', '0', NULL, NULL), (4, 1, 'Supprimer', 'Vieux', '0', NULL, NULL);")
                  .arg(produits));
    demarrer();
    const QString adresse = php->Adresse() + modif;
    ClientHttpDeTest visiteur;
    auto ouvrir = [&](int num, int action = 0) {
        return visiteur.Lire(adresse + QStringLiteral("?Numtable=%1&NumProd=%2&Action=%3").arg(p).arg(num).arg(action)).Texte();
    };
    const QString refus = QStringLiteral("Cet enregistrement ne peut pas être modifié.");
    auto montre = [&](int num) {
        const QString html = ouvrir(num);
        return html.contains(QStringLiteral("<input name=\"NumProdcourant\" type=\"hidden\" value=\"%1\">").arg(num))
            && !html.contains(refus);
    };

    // Which records each visitor may open, by the rights of his group.
    const struct {
        const char* droits; // of group 1; none: the table has no rights rows
        int membre;
        QList<bool> ouverts; // records 1 to 4
    } cas[] = {
        {nullptr, 0, {true, true, true, false}},
        {"111", 0, {false, false, false, false}},
        {"111", 1, {true, true, true, false}},
        {"121", 1, {true, false, false, false}},
        {"131", 1, {true, true, false, false}},
        {"101", 1, {false, false, false, false}},
        {"131", 2, {false, false, false, false}},
    };
    for (const auto& c : cas) {
        base->Sql(QStringLiteral("USE site; DELETE FROM droittable;"));
        if (c.droits)
            base->Sql(QStringLiteral("USE site; INSERT INTO droittable VALUES (1, 'Table%1', '%2'), (2, 'Table%1', '000');")
                          .arg(p, QString::fromLatin1(c.droits)));
        connecter(visiteur, c.membre);
        QList<bool> ouverts;
        for (int num = 1; num <= 4; ++num)
            ouverts << montre(num);
        EXPECT_EQ(ouverts, c.ouverts) << (c.droits ? c.droits : "none") << " " << c.membre;
    }

    // The form with the stored values; the update marks the record and reloads the opener.
    base->Sql(QStringLiteral("USE site; DELETE FROM droittable; INSERT INTO droittable VALUES (1, 'Table%1', '122');").arg(p));
    connecter(visiteur, 1);
    const auto formulaire = visiteur.Lire(adresse + QStringLiteral("?Numtable=%1&NumProd=1&Action=0").arg(p));
    const QString html = formulaire.Texte();
    EXPECT_TRUE(html.contains(QStringLiteral("<input type=Text size=\"25\" maxlength=255 name=\"%1Designation\" value=\"Crème brûlée\">").arg(p)));
    EXPECT_TRUE(html.contains(QStringLiteral("<input type=checkbox CHECKED value=\"1\" name=\"%1Dispo\" >").arg(p)));
    EXPECT_TRUE(html.contains(QStringLiteral("<OPTION value=\"2\" SELECTED>Zéphyr</OPTION>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<OPTION value=\"1\">Orvane</OPTION>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<select name=\"%1Couleur\" size=\"25\">\r\n<OPTION value=\"rouge\">rouge</OPTION>\r\n"
                                             " \r\n<OPTION value=\"vert\" SELECTED>vert</OPTION>\r\n</select>").arg(p)))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<input CHECKED Type=\"RADIO\" name=\"%1Taille\" value=\"M\">M").arg(p)));
    EXPECT_TRUE(html.contains(QStringLiteral("<input Type=\"RADIO\" name=\"%1Taille\" value=\"S\">S").arg(p)));
    EXPECT_TRUE(html.contains(QStringLiteral("<input CHECKED Type=\"RADIO\" name=\"%1Fabricant\" value=\"1\">Orvane").arg(p)));
    EXPECT_TRUE(html.contains(QStringLiteral("<textarea size=\"25\" rows=5 cols=\"25\" maxlength=255 name=\"%1Resume\">"
                                             "à &lt;b&gt;point&lt;/b&gt;</textarea>").arg(p)));
    EXPECT_TRUE(html.contains(QStringLiteral("<Form ENCtype=\"multipart/form-data\" action=\"%1?Action=0&amp;NumTable=%2\"")
                                  .arg(QFileInfo(modif).fileName(), p)));
    EXPECT_EQ(erreursHtml(formulaire.corps), QStringList{});
    static const QRegularExpression jetonForme(QStringLiteral("name=\"ovx_jeton\" type=\"hidden\" value=\"([0-9a-f]+)\""));
    const QString jeton = jetonForme.match(html).captured(1);
    ASSERT_EQ(jeton.size(), 32);

    const QStringList avant = serveur(QStringLiteral("SELECT * FROM Table%1 ORDER BY num").arg(p));
    const Champs valeurs{{p + "Designation", QStringLiteral("Crème brûlée dorée")}, {p + "Code", "34CD"}, {p + "Marque", "1"}};
    auto poster = [&](const QString& numero, const QString& jetonEnvoye, const QList<ClientHttpDeTest::Fichier>& fichiers = {}) {
        Champs champs{{"NumTableSel", p}, {"NumProdcourant", numero}, {"NumProdprec", numero}, {"ovx_jeton", jetonEnvoye}};
        return visiteur.PosterFichiers(adresse + QStringLiteral("?Action=0&NumTable=%1").arg(p), champs + valeurs, fichiers);
    };
    const struct {
        const char* cas;
        QString numero;
        QString jeton;
        QString message;
    } refuses[] = {
        {"injection", "1 or 1=1", jeton, refus},
        {"someone else's record", "2", jeton, refus},
        {"deleted record", "4", jeton, refus},
        {"no token", "1", QString(), QStringLiteral("Demande expirée, veuillez recommencer.")},
    };
    for (const auto& c : refuses)
        EXPECT_EQ(messages(poster(c.numero, c.jeton).Texte()), QStringList{c.message}) << c.cas;
    EXPECT_EQ(serveur(QStringLiteral("SELECT * FROM Table%1 ORDER BY num").arg(p)), avant);

    const QString fait = poster(QStringLiteral("1"), jeton).Texte();
    EXPECT_TRUE(fait.contains(QStringLiteral("self.opener.location.href=\"7.php?NumProdCourant=1\";\r\nwindow.close();"))) << fait.toStdString();
    EXPECT_EQ(serveur(QStringLiteral("SELECT num, EtatProduit, `Désignation`, Dispo, Code, Marque FROM Table%1 WHERE num <= 2 ORDER BY num").arg(p)),
              (QStringList{QStringLiteral("1\tModifier\tCrème brûlée dorée\t0\t34CD\t1"), QStringLiteral("2\tAncien\tTarte\t0\tNULL\tNULL")}));

    // A picture sent replaces the stored name; a script is refused and changes nothing.
    EXPECT_EQ(messages(poster(QStringLiteral("1"), jeton, {{p + "Photo", "photo.phtml", imagePng()}}).Texte()),
              QStringList{QStringLiteral("Format de fichier incorrect pour \"Photo\" !")});
    EXPECT_EQ(serveur(QStringLiteral("SELECT Photo FROM Table%1 WHERE num = 1").arg(p)), QStringList{"NULL"});
    poster(QStringLiteral("1"), jeton, {{p + "Photo", "photo neuve.png", imagePng()}});
    const QStringList photo = serveur(QStringLiteral("SELECT Photo FROM Table%1 WHERE num = 1").arg(p));
    EXPECT_EQ(sansHasard(photo), QStringList{"photo_ne_#.png"});
    EXPECT_EQ(fichiers(), photo);
    poster(QStringLiteral("1"), jeton);
    EXPECT_EQ(serveur(QStringLiteral("SELECT Photo FROM Table%1 WHERE num = 1").arg(p)), photo);

    // Deletion: a confirmation, then the mark on a post that carries the token.
    const QString confirmation = ouvrir(1, 1);
    EXPECT_TRUE(confirmation.contains(QStringLiteral("<p>Voulez-vous vraiment supprimer cet enregistrement ?</p>")));
    const QString suppression = adresse + QStringLiteral("?Action=1&NumTable=%1&NumProd=1").arg(p);
    EXPECT_EQ(messages(visiteur.Poster(suppression, {{"ovx_jeton", "faux"}}).Texte()),
              QStringList{QStringLiteral("Demande expirée, veuillez recommencer.")});
    EXPECT_EQ(messages(visiteur.Poster(adresse + QStringLiteral("?Action=1&NumTable=%1&NumProd=2").arg(p), {{"ovx_jeton", jeton}}).Texte()),
              QStringList{QStringLiteral("Cet enregistrement ne peut pas être supprimé.")});
    EXPECT_EQ(serveur(QStringLiteral("SELECT EtatProduit FROM Table%1 WHERE num = 1").arg(p)), QStringList{"Modifier"});
    EXPECT_TRUE(visiteur.Poster(suppression, {{"ovx_jeton", jeton}}).Texte().contains(
        QStringLiteral("self.opener.location.href=\"7.php\";")));
    EXPECT_EQ(serveur(QStringLiteral("SELECT num, EtatProduit FROM Table%1 ORDER BY num").arg(p)),
              (QStringList{"1\tSupprimer", "2\tAncien", "3\tAncien", "4\tSupprimer"}));
    EXPECT_FALSE(montre(1));
}

// A file field whose designer named no kinds takes pictures, documents and archives only: what a
// browser would open as a page of the site, with its scripts, or what a server would run, is
// refused with the field's message on the input page as on the modification page.
TEST_F(ScriptsServeurServiTest, AFileFieldWithoutKindsTakesOnlyTheOrdinaryOnes)
{
    ajouterAnnexe();
    ClientHttpDeTest visiteur;
    const auto [saisie, modif] = servirBanc(visiteur);
    const QString p = QString::number(produits);
    const QByteArray script = "<x:script xmlns:x=\"http://www.w3.org/1999/xhtml\">alert(document.cookie)</x:script>";
    const Champs banc{{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}};
    const QStringList format{QStringLiteral("Format de fichier incorrect pour \"Annexe\" !")};
    for (const char* nom : {"k.xml", "l.xht", "m.xsl", "n.phtm", "o.pgif", "p.xhtml", "q.svg", "r.html", "s.htm", "t.shtml",
                            "u.js", "v.php", "w.PHP5", "x.phtml", "y.phar", "z.asp", "a.cgi", "b.pl", "c.exe", ".htaccess",
                            "sans_extension", "d.inc", "e.jsp", "f.sh"}) {
        const QString fichier = QString::fromLatin1(nom);
        EXPECT_EQ(messages(visiteur.PosterFichiers(saisie, banc, {{p + "Annexe", fichier, script}}).Texte()),
                  format) << nom << " input";
        EXPECT_EQ(messages(modifier(visiteur, modif, 1, {{p + "Designation", "Banc"}},
                                    {{p + "Annexe", fichier, script}}).Texte()),
                  format) << nom << " modification";
    }
    EXPECT_EQ(serveur(QStringLiteral("SELECT num, EtatProduit, Annexe FROM Table%1").arg(produits)),
              QStringList{"1\tAncien\tNULL"});
    EXPECT_EQ(fichiers(), QStringList{});

    // Documents and archives are taken, named in small letters.
    for (const char* nom : {"rapport.pdf", "Comptes 2026.XLSX", "photos.zip"})
        EXPECT_EQ(visiteur.PosterFichiers(saisie, banc, {{p + "Annexe", QString::fromLatin1(nom), "PK"}}).statut, 303)
            << nom;
    modifier(visiteur, modif, 1, {{p + "Designation", "Banc"}}, {{p + "Annexe", "Lettre.ODT", "PK"}});
    EXPECT_EQ(sansHasard(serveur(QStringLiteral("SELECT Annexe FROM Table%1 ORDER BY num").arg(produits))),
              (QStringList{"lettre_#.odt", "rapport_#.pdf", "comptes__#.xlsx", "photos_#.zip"}));
    EXPECT_EQ(sansHasard(fichiers()), (QStringList{"comptes__#.xlsx", "lettre_#.odt", "photos_#.zip", "rapport_#.pdf"}));
}

// A picture sent with a name in capitals is stored and linked under one spelling, in small
// letters: the line that shows the record shows the picture.
TEST_F(ScriptsServeurServiTest, APictureNamedInCapitalsShowsOnTheLineOfItsRecord)
{
    ClientHttpDeTest visiteur;
    const QString saisie = servirBanc(visiteur).first;
    const FragmentsChampsPhp ligne(1);
    FichierTexte::Ecrire(site.filePath(QStringLiteral("pages/ligne.php")),
                         QStringLiteral("<?php include_once '../include/class_db.php'; ?>\r\n") + ligne.Ouverture(produits)
                             + ligne.Image(QStringLiteral("Photo")));
    const QString p = QString::number(produits);
    const QByteArray png = imagePng();
    ASSERT_EQ(visiteur.PosterFichiers(saisie, {{"TypeProduits", "Table" + p}, {p + "Designation", "Chaise"}},
                                      {{p + "Photo", "Photo.JPG", png}}).statut, 303);
    const QStringList photos = serveur(QStringLiteral("SELECT Photo FROM Table%1 ORDER BY num").arg(produits));
    EXPECT_EQ(sansHasard(photos), (QStringList{"NULL", "photo_#.jpg"}));
    EXPECT_EQ(fichiers(), QStringList{photos.value(1)});

    const QString adresse = php->Adresse() + QStringLiteral("pages/ligne.php?NumProdCourant=")
        + serveur(QStringLiteral("SELECT max(num) FROM Table%1").arg(produits)).value(0);
    static const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
    const QString lien = source.match(visiteur.Lire(adresse).Texte()).captured(1);
    EXPECT_EQ(lien, "../fichiers/" + photos.value(1));
    const auto image = visiteur.Lire(QUrl(adresse).resolved(QUrl(lien)).toString());
    EXPECT_EQ(image.statut, 200);
    EXPECT_EQ(image.corps, png);
}

// When the fichiers folder takes no file, the page answers at once with its message and keeps
// nothing of the request. Names taken in the folder never stop an upload.
TEST_F(ScriptsServeurServiTest, AnUploadTheSiteCannotKeepIsRefusedWithNothingStored)
{
    ClientHttpDeTest visiteur;
    const QString saisie = servirBanc(visiteur).first;
    const QString p = QString::number(produits);
    const QByteArray png = imagePng();
    const Champs banc{{"TypeProduits", "Table" + p}, {p + "Designation", "Banc"}};
    const QStringList impossible{
        QStringLiteral("Le fichier envoyé n'a pas pu être enregistré sur le site, veuillez recommencer plus tard.")};

    // A file where the folder should be.
    FichierTexte::Ecrire(site.filePath(QStringLiteral("fichiers")), QStringLiteral("pas un dossier"));
    const auto refus = visiteur.PosterFichiers(saisie, banc, {{p + "Photo", "photo.png", png}});
    EXPECT_EQ(refus.statut, 200);
    EXPECT_EQ(messages(refus.Texte()), impossible);
    EXPECT_EQ(erreursHtml(refus.corps), QStringList{});
    EXPECT_EQ(serveur(QStringLiteral("SELECT count(*) FROM Table%1").arg(produits)), QStringList{"1"});

    // Every name an upload took by the site's earlier rule (the sent name, then a number) is
    // taken: they stop no upload, whose names hold a random part.
    QFile::remove(site.filePath(QStringLiteral("fichiers")));
    QDir().mkpath(site.filePath(QStringLiteral("fichiers")));
    FichierTexte::Ecrire(site.filePath(QStringLiteral("fichiers/notice.pdf")), QString());
    for (int i = 1; i < 1000; ++i)
        FichierTexte::Ecrire(site.filePath(QStringLiteral("fichiers/notice_%1.pdf").arg(i)), QString());
    EXPECT_EQ(visiteur.PosterFichiers(saisie, banc, {{p + "Photo", "photo.png", png}, {p + "Notice", "notice.pdf", "%PDF-1.4"}})
                  .statut,
              303);
    EXPECT_EQ(sansHasard(serveur(QStringLiteral("SELECT Photo, Notice FROM Table%1 WHERE Photo IS NOT NULL").arg(produits))),
              QStringList{"photo_#.png\tnotice_#.pdf"});
    EXPECT_EQ(fichiers().size(), 1002);
}

// A text longer than the form's fields take is refused with its own message and nothing is
// stored; a character that the page's set lacks, sent as a reference, counts as one.
TEST_F(ScriptsServeurServiTest, ATextLongerThanTheFormTakesIsRefused)
{
    ClientHttpDeTest visiteur;
    const auto [saisie, modif] = servirBanc(visiteur);
    const QString p = QString::number(produits);
    const QStringList tropLong{
        QStringLiteral("Saisie de \"Désignation\" trop longue! Veuillez saisir au plus 255 caractères.")};
    const struct {
        const char* cas;
        QString valeur;
        QStringList messages;
    } cas[] = {
        {"70,000 characters", QString(70000, QLatin1Char('a')), tropLong},
        {"256 characters", QString(256, QLatin1Char('b')), tropLong},
        {"255 characters", QString(255, QLatin1Char('c')), {}},
        {"255 with a reference", QString(254, QLatin1Char('d')) + QStringLiteral("&#20013;"), {}},
    };
    for (const auto& c : cas) {
        const auto reponse = visiteur.Poster(saisie, {{"TypeProduits", "Table" + p}, {p + "Designation", c.valeur}});
        EXPECT_EQ(reponse.statut, c.messages.isEmpty() ? 303 : 200) << c.cas;
        EXPECT_EQ(messages(reponse.Texte()), c.messages) << c.cas;
    }
    EXPECT_EQ(serveur(QStringLiteral("SELECT LENGTH(`Désignation`) FROM Table%1 ORDER BY num").arg(produits)),
              (QStringList{"4", "255", "262"}));

    const auto refus = modifier(visiteur, modif, 1, {{p + "Designation", QString(70000, QLatin1Char('a'))}});
    EXPECT_EQ(refus.statut, 200);
    EXPECT_EQ(messages(refus.Texte()), tropLong);
    EXPECT_EQ(serveur(QStringLiteral("SELECT EtatProduit, `Désignation` FROM Table%1 WHERE num = 1").arg(produits)),
              QStringList{"Ancien\tBanc"});
}

} // namespace
