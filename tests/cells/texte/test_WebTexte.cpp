// The text object's old-format conversion, its HTML body clean-up and its save.
#include "tests/support/BaseDeTest.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "cells/texte/WebTexte.h"
#include "tests/support/Fichiers.h"
#include "tests/support/DossierDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An RTF document as a rich-text edit control writes it, around a body.
QString rtf(const QString& corps)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                          "\\viewkind4\\uc1\\pard\\fs20 ")
           + corps + QStringLiteral("\\par\r\n}\r\n");
}

// What the RTF conversion makes of such a document around the HTML of its runs.
QString html(const QString& runs)
{
    return QStringLiteral("<p ALIGN=left></p><p align=\"left\">") + runs + QStringLiteral("</p>");
}

const QString Arial = QStringLiteral("<font face=\"Arial\" size=2>");

class WebTexteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(projet.isValid() && config.isValid());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), projet.path());
        donnees = projet.filePath(QStringLiteral("donnees"));
        ASSERT_TRUE(QDir().mkpath(donnees));
        // Table Liens with every column that the link operations read and write.
        base.Con().Execute(QStringLiteral(
            R"(CREATE TABLE "Liens" ("NumLien" INTEGER PRIMARY KEY AUTOINCREMENT,
               "ObjetLien" VARCHAR(50) COLLATE ACCESS, "numobjet" INTEGER, "NumLienPage" INTEGER,
               "numLienLigne" INTEGER, "autrelien" VARCHAR(255) COLLATE ACCESS,
               "FileAutreLien" VARCHAR(255) COLLATE ACCESS, "CheminAutreLien" VARCHAR(255) COLLATE ACCESS,
               "PositionLien" SMALLINT, "LinkWindows" BOOLEAN))"));
        base.Con().SchemaModifie();
    }

    Connexion* con() { return &base.Con(); }

    void ajouterTexte(int numero, const QString& valeurs = QStringLiteral("'Texte', 'mots', Null, Null"))
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, NumTableCritere, "
                                          "LinkWindows) VALUES (%1, %2)")
                               .arg(numero)
                               .arg(valeurs));
    }
    void ajouterLien(int numero, int texte, int position)
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Liens (NumLien, ObjetLien, numobjet, NumLienPage, PositionLien) "
                                          "VALUES (%1, 'Texte', %2, 3, %3)")
                               .arg(numero)
                               .arg(texte)
                               .arg(position));
    }
    QString fichier(const QString& nom) const { return QDir(donnees).filePath(nom); }
    void ecrire(const QString& nom, const QByteArray& octets) { EcrireOctets(fichier(nom), octets); }
    QByteArray lire(const QString& nom) const { return OctetsDe(fichier(nom)); }
    QStringList liens() { return base.Lignes(QStringLiteral("SELECT NumLien, numobjet, NumLienPage FROM Liens ORDER BY NumLien")); }

    QTemporaryDir projet;
    DossierDeTest config{DossierDeTest::Config};
    QString donnees;
    BaseDeTest base{{QStringLiteral("Texte")}};
};

// --- OuvrirRtf and PrevisuRtf ------------------------------------------------------------------

TEST_F(WebTexteTest, OuvrirRtfSansLigneOuSansFichierNeChargeRien)
{
    ecrire(QStringLiteral("4.rtf"), FichierTexte::Encoder(rtf(QStringLiteral("a"))));
    ajouterTexte(5);

    for (int numero : {4, 5}) { // 4: a file but no row; 5: a row but no file
        WebTexte texte;
        EXPECT_EQ(texte.OuvrirRtf(numero, con()), QString());
        EXPECT_EQ(texte.ConnexionTexte, con());
        EXPECT_EQ(texte.NumTexte, 0);
        EXPECT_EQ(texte.NomTexte, QString());
        EXPECT_EQ(texte.ContenuRTF, QString());
        EXPECT_FALSE(texte.RtfConverti());
    }
    EXPECT_TRUE(QFileInfo::exists(fichier(QStringLiteral("4.rtf"))));
}

TEST_F(WebTexteTest, OuvrirRtfChargeLaLigneEtLaisseLeFichierRtf)
{
    struct Cas {
        QString valeurs;
        QString nom;
        QString texteBrut;
        int32_t table;
        bool fenetre;
    };
    const Cas cas[] = {
        {QStringLiteral("'Accueil', 'Bonjour', 4, False"), QStringLiteral("Accueil"), QStringLiteral(" Bonjour"), 4, false},
        // Null columns: the text stays an ordinary text whose links open a new window.
        {QStringLiteral("Null, Null, Null, Null"), QString(), QStringLiteral(" "), -1, true},
    };
    int numero = 1;
    for (const Cas& c : cas) {
        ajouterTexte(numero, c.valeurs);
        const QByteArray corps = FichierTexte::Encoder(rtf(QStringLiteral("Caf\\'e9")));
        ecrire(QString::number(numero) + QStringLiteral(".rtf"), corps);

        WebTexte texte;
        EXPECT_EQ(texte.OuvrirRtf(numero, con()), html(Arial + QStringLiteral("Caf&#233;</FONT>")));
        EXPECT_TRUE(texte.RtfConverti());
        EXPECT_EQ(texte.NumTexte, numero);
        EXPECT_EQ(texte.NomTexte, c.nom);
        EXPECT_EQ(texte.TexteBrut, c.texteBrut);
        EXPECT_EQ(texte.NumTableCritere, c.table);
        EXPECT_EQ(texte.LinkWindows, c.fenetre);
        EXPECT_EQ(texte.ContenuRTF, FichierTexte::Decoder(corps));
        // The caller deletes the old body once the new one is saved.
        EXPECT_EQ(lire(QString::number(numero) + QStringLiteral(".rtf")), corps);
        ++numero;
    }
}

TEST_F(WebTexteTest, LesRunsMarquesDeviennentDesAncresVersLesLiensDuTexte)
{
    const struct {
        const char* corps;
        QString runs;
    } cas[] = {
        // The anchor keeps a blank after its start and is followed by two blanks.
        {"a <@b@> c", Arial + "a </font><a href=\"ovxlink7\"> b</a>  c</FONT>"},
        // Tags of the run close in the reverse order of their opening; text around them is lost.
        {"voir <@{\\b Lien}@> fin",
         Arial + "voir </font><a href=\"ovxlink7\"> " + Arial + "<STRONG>Lien</STRONG></font></a> " + " fin</FONT>"},
        {"voir <@{\\i Lien}@> fin",
         Arial + "voir </font><a href=\"ovxlink7\"> " + Arial + "<EM>Lien</EM></font></a> " + " fin</FONT>"},
        {"voir <@{\\ul\\b Lien}@> fin",
         Arial + "voir </font><a href=\"ovxlink7\"> " + Arial + "<STRONG><U>Lien</U></STRONG></font></a> "
             + " fin</FONT>"},
        // Words of a run outside its tags stay inside the anchor.
        {"voir <@avant {\\b Lien} apres@> fin",
         Arial + "voir </font><a href=\"ovxlink7\"> avant </FONT>" + Arial + "<STRONG>Lien</STRONG></FONT>" + Arial
             + " apres</a>  fin</FONT>"},
        // An empty run takes no anchor; its markers go.
        {"a <@@> b", Arial + "a </font> b</FONT>"},
        // Nested: the anchor covers the inner run only, the outer marker goes.
        {"x <@a <@b@> c", Arial + "x </font>a <a href=\"ovxlink7\"> b</a>  c</FONT>"},
        // Pairs of blanks of the text become non-breaking spaces, left to right.
        {"a   <@b@>", Arial + "a&nbsp;&nbsp; </font><a href=\"ovxlink7\"> b</a> </FONT>"},
        // No marked run: the row is removed (below).
        {"sans lien", Arial + "sans lien</FONT>"},
    };
    for (const auto& c : cas) {
        base.Con().Execute(QStringLiteral("DELETE FROM Liens"));
        base.Con().Execute(QStringLiteral("DELETE FROM Texte"));
        ajouterTexte(2);
        ajouterLien(7, 2, 0);
        ecrire(QStringLiteral("2.rtf"), FichierTexte::Encoder(rtf(QString::fromUtf8(c.corps))));

        WebTexte texte;
        EXPECT_EQ(texte.OuvrirRtf(2, con()), html(c.runs)) << c.corps;
        const bool sansRun = QByteArray(c.corps) == "sans lien";
        EXPECT_EQ(liens(), sansRun ? QStringList() : QStringList{QStringLiteral("7|2|3")}) << c.corps;
    }
}

TEST_F(WebTexteTest, LesLiensSuiventLeurPositionEtUnLienSansRunEstSupprime)
{
    ajouterTexte(2);
    ajouterTexte(3);
    ajouterLien(4, 2, 2);
    ajouterLien(5, 2, 1);
    ajouterLien(6, 2, 3);
    ajouterLien(8, 2, 4);
    ajouterLien(9, 3, 0); // another text's link
    ecrire(QStringLiteral("2.rtf"), FichierTexte::Encoder(rtf(QStringLiteral("<@un@> et <@deux@>"))));

    WebTexte texte;
    EXPECT_EQ(texte.OuvrirRtf(2, con()),
              html(Arial + "</font><a href=\"ovxlink5\"> un</a>  et <a href=\"ovxlink4\"> deux</a> </FONT>"));
    // Link 6 found no run and went; the pass ended there, so link 8 stays.
    EXPECT_EQ(liens(), (QStringList{"4|2|3", "5|2|3", "8|2|3", "9|3|3"}));
}

TEST_F(WebTexteTest, UnCorpsIlisibleOuQuiNestPasDuRtfNestPasConverti)
{
    ajouterTexte(2);
    ajouterLien(7, 2, 0);
    const struct {
        QByteArray contenu;
        bool lisible;
    } cas[] = {
        {"Bonjour <@ici@>", true},                 // plain text, not RTF
        {FichierTexte::Encoder(rtf("a")), false},  // unreadable file
    };
    for (const auto& c : cas) {
        ecrire(QStringLiteral("2.rtf"), c.contenu);
        if (!c.lisible)
            QFile::setPermissions(fichier(QStringLiteral("2.rtf")), QFileDevice::Permissions());
        if (!c.lisible && QFile(fichier(QStringLiteral("2.rtf"))).open(QIODevice::ReadOnly))
            continue; // run as root: every file can be read

        WebTexte texte;
        EXPECT_EQ(texte.OuvrirRtf(2, con()), QString());
        EXPECT_FALSE(texte.RtfConverti());
        // The link rows stay with the text for a later attempt.
        EXPECT_EQ(liens(), QStringList{QStringLiteral("7|2|3")});
        QFile::setPermissions(fichier(QStringLiteral("2.rtf")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(WebTexteTest, UnRtfQuiNeDonneRienGardeSonFichierEtSesLiens)
{
    ajouterTexte(2);
    ajouterLien(7, 2, 0);
    // RTF whose conversion holds no words.
    ecrire(QStringLiteral("2.rtf"), QByteArray("{\\rtf1}"));
    WebTexte texte;
    EXPECT_EQ(texte.OuvrirRtf(2, con()), QString());
    EXPECT_FALSE(texte.RtfConverti());
    EXPECT_EQ(liens(), QStringList{QStringLiteral("7|2|3")});
}

TEST_F(WebTexteTest, UnFichierRtfVideDonneUnCorpsVide)
{
    ajouterTexte(2);
    ecrire(QStringLiteral("2.rtf"), QByteArray());

    WebTexte texte;
    EXPECT_EQ(texte.OuvrirRtf(2, con()), QString());
    EXPECT_TRUE(texte.RtfConverti());
}

// --- ConvertHtml -------------------------------------------------------------------------------

TEST(WebTexteConvertHtml, RetireLaEnveloppeDuDocument)
{
    const struct {
        const char* contenu;
        const char* resultat;
    } cas[] = {
        {"<html><body><p>Un</p></body></html>", "<p>Un</p>"},
        // Matching is case-sensitive.
        {"<HTML><BODY><p>Un</p></BODY></HTML>", "<HTML><BODY><p>Un</p></BODY></HTML>"},
        {"<html><head><META charset=x><title>t</title></head><body>x</body></html>", "x"},
        // A META without "</head>" after it stays with what follows.
        {"<html><META charset=x><p>y</p></html>", "<META charset=x><p>y</p>"},
        // A document head before a style element goes; the element stays.
        {"<!DOCTYPE html><html><head><title>t</title><style>p{}</style></head><p>z</p>",
         "<style>p{}</style></head><p>z</p>"},
        // A fragment keeps the words before its style element.
        {"avant<style>p{}</style><p>z</p>", "avant<style>p{}</style><p>z</p>"},
        {"<html><head><style>p{}</style><META a></head><body>w</body></html>", "w"},
        {"<p>rien</p>", "<p>rien</p>"},
    };
    for (const auto& c : cas) {
        WebTexte texte;
        texte.ContenuRTF = QString::fromUtf8(c.contenu);
        EXPECT_EQ(texte.ConvertHtml(), QString::fromUtf8(c.resultat)) << c.contenu;
        EXPECT_EQ(texte.ContenuRTF, QString::fromUtf8(c.contenu));
    }
}

// --- Enregistrer -------------------------------------------------------------------------------

// TailleObjet reads the body again only when its file has changed since the text read it: a file
// replaced by one of the same size, then one of another size, is read each time.
TEST_F(WebTexteTest, TailleObjetRelitUnCorpsChangeDepuisSaLecture)
{
    ajouterTexte(4);
    FichierTexte::Ecrire(fichier(QStringLiteral("4.html")), QStringLiteral("<p>un</p>"));
    WebTexte texte;
    texte.Ouvrir(4, con());
    ASSERT_EQ(texte.ContenuRTF, QStringLiteral("<p>un</p>"));
    EXPECT_EQ(texte.TailleObjet(), 9);

    for (const QString& corps : {QStringLiteral("<p>de</p>"), QStringLiteral("<p>trois</p>")}) {
        FichierTexte::Ecrire(fichier(QStringLiteral("4.html")), corps);
        EXPECT_EQ(texte.TailleObjet(), corps.size());
        EXPECT_EQ(texte.ContenuRTF, corps);
    }
    QFile::remove(fichier(QStringLiteral("4.html")));
    EXPECT_EQ(texte.TailleObjet(), 12) << "a body gone keeps the one held";
}

TEST_F(WebTexteTest, EnregistrerEcritLeCorpsEtLaLigne)
{
    base.Con().Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, autrelien, TexteLienPage, "
                                      "CheminAutreLien, FileAutreLien, NumLienPage, numLienLigne, NumTableCritere, "
                                      "MustBeExported, LinkWindows) VALUES (3, 'Ancien', 'x', 'http://a', 'b', 'c', "
                                      "'d', 5, 6, 7, False, True)"));
    QDir(donnees).removeRecursively();

    WebTexte texte;
    texte.ConnexionTexte = con();
    texte.NumTexte = 3;
    texte.NomTexte = QStringLiteral("L'été");
    texte.TexteBrut = QStringLiteral(" mots");
    texte.NumTableCritere = 2;
    texte.LinkWindows = false;
    texte.ContenuRTF = QStringLiteral("<p>Caf\u00e9</p>");
    EXPECT_FALSE(texte.Enregistrer());

    EXPECT_EQ(lire(QStringLiteral("3.html")), QByteArray("<p>Caf\xe9</p>\r\n"));
    EXPECT_TRUE(QFileInfo(fichier(QStringLiteral("temp"))).isDir());
    EXPECT_EQ(QDir(fichier(QStringLiteral("temp"))).entryList(QDir::Files), QStringList());
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NomTexte, TexteBrut, autrelien, TexteLienPage, CheminAutreLien, "
                                         "FileAutreLien, NumLienPage, numLienLigne, NumTableCritere, MustBeExported, "
                                         "LinkWindows FROM Texte")),
              QStringList{QStringLiteral("L'été|mots|||||-1|-1|2|True|False")});
    EXPECT_EQ(liens(), QStringList());
}

TEST_F(WebTexteTest, EnregistrerSansLigneNEcritRien)
{
    WebTexte texte;
    texte.ConnexionTexte = con();
    texte.NumTexte = 9;
    texte.ContenuRTF = QStringLiteral("x");
    texte.Enregistrer(true, true);
    EXPECT_EQ(QDir(donnees).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(WebTexteTest, SansProjetOuvertRienNestLuNiEcrit)
{
    ajouterTexte(2);
    ecrire(QStringLiteral("2.rtf"), FichierTexte::Encoder(rtf(QStringLiteral("a"))));
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
    const QString courant = QDir::currentPath();
    QDir::setCurrent(donnees); // a relative path would land here

    WebTexte texte;
    EXPECT_EQ(texte.OuvrirRtf(2, con()), QString());
    EXPECT_FALSE(texte.RtfConverti());
    texte.NumTexte = 2;
    texte.ContenuRTF = QStringLiteral("x");
    try {
        texte.Enregistrer();
        ADD_FAILURE() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), Erreur::CheminIntrouvable);
    }
    QDir::setCurrent(courant);
    EXPECT_EQ(QDir(donnees).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("2.rtf")});
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NomTexte FROM Texte")), QStringList{QStringLiteral("Texte")});
}

TEST_F(WebTexteTest, LesLiensDeLEditeurDeviennentDesLiensEnregistres)
{
    const QString lien5 = QStringLiteral("http://<ovxlinknewpage_5>");
    const QString lien7 = QStringLiteral("http://<ovxlinknewpage_7>");
    const struct {
        QString corps;
        QString resultat;
        QStringList liens;
    } cas[] = {
        // Two anchors to page 5 share one row; the editor's attribute goes, its blank stays.
        {"<a href=\"" + lien5 + "/\" _fcksavedurl=\"" + lien5 + "\">a</a><a href=\"" + lien5 + "/\">b</a>",
         QStringLiteral("<a href=\"ovxlink1\" >a</a><a href=\"ovxlink1\">b</a>"), {"1|Texte|2|5|-1|0|False"}},
        // Rows in the order of first appearance.
        {"<a href=\"" + lien7 + "/\">a</a><a href=\"" + lien5 + "/\">b</a>",
         QStringLiteral("<a href=\"ovxlink1\">a</a><a href=\"ovxlink2\">b</a>"),
         {"1|Texte|2|7|-1|0|False", "2|Texte|2|5|-1|0|False"}},
        // Without the "/", and with "<" and ">" escaped, a link is converted all the same.
        {"<a href=\"" + lien7 + "\">a</a><a href=\"http://&lt;ovxlinknewpage_5&gt;/\">b</a>",
         QStringLiteral("<a href=\"ovxlink1\">a</a><a href=\"ovxlink2\">b</a>"),
         {"1|Texte|2|7|-1|0|False", "2|Texte|2|5|-1|0|False"}},
        // A malformed link is left as it is and the scan goes on past it.
        {"<a href=\"http://<ovxlinknewpage_x>/\">a</a><a href=\"http://<ovxlinknewpage_9\">c</a><a href=\"" + lien5
             + "/\">b</a>",
         QStringLiteral("<a href=\"http://<ovxlinknewpage_x>/\">a</a><a href=\"http://<ovxlinknewpage_9\">c</a>"
                        "<a href=\"ovxlink1\">b</a>"),
         {"1|Texte|2|5|-1|0|False"}},
        // A page opens in the same window unless its link asks for a new one: the target the
        // editor wrote goes into the row, out of the body, whose export writes it.
        {"<a target=\"_blank\" href=\"" + lien7 + "/\">a</a> <a href=\"" + lien5 + "/\" target=\"_self\" title=\"t\">b</a>",
         QStringLiteral("<a href=\"ovxlink1\">a</a> <a href=\"ovxlink2\" title=\"t\">b</a>"),
         {"1|Texte|2|7|-1|0|True", "2|Texte|2|5|-1|0|False"}},
    };
    for (const auto& c : cas) {
        base.Con().Execute(QStringLiteral("DELETE FROM Texte"));
        base.Con().Execute(QStringLiteral("DELETE FROM Liens"));
        base.Con().Execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'Liens'")); // numbered from 1
        ajouterTexte(2);

        WebTexte texte;
        texte.ConnexionTexte = con();
        texte.NumTexte = 2;
        texte.LinkWindows = true;
        texte.ContenuRTF = c.corps;
        texte.Enregistrer();
        EXPECT_EQ(texte.ContenuRTF, c.resultat);
        EXPECT_EQ(FichierTexte::Decoder(lire(QStringLiteral("2.html"))), c.resultat + QStringLiteral("\r\n"));
        EXPECT_EQ(base.Lignes(QStringLiteral("SELECT NumLien, ObjetLien, numobjet, NumLienPage, numLienLigne, "
                                             "PositionLien, LinkWindows FROM Liens ORDER BY NumLien")),
                  c.liens)
            << c.corps.toStdString();
    }
}

TEST_F(WebTexteTest, EnregistrerGardeLesCopiesDeTravail)
{
    const struct {
        bool copy_file;
        bool new_file;
        bool corpsExistant;
        const char* copieAvant; // temp/copie_2.html before, nullptr when absent
        const char* copie; // content of temp/copie_2.html after, nullptr when absent
        const char* nouveau; // content of temp/new_2.html
    } cas[] = {
        {true, false, true, nullptr, "ancien\r\n", nullptr},
        // A copy made earlier holds the last save's body: a second validation keeps it.
        {true, false, true, "sauvé", "sauvé", nullptr},
        {true, false, false, nullptr, nullptr, nullptr},
        {false, true, true, nullptr, nullptr, "ancien\r\n"},
        // A body that did not exist is new all the same: an empty marker.
        {false, true, false, nullptr, nullptr, ""},
        {false, false, true, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cas) {
        QDir(donnees).removeRecursively();
        QDir().mkpath(fichier(QStringLiteral("temp")));
        if (c.copieAvant)
            ecrire(QStringLiteral("temp/copie_2.html"), c.copieAvant);
        // An older marker is replaced.
        if (c.nouveau)
            ecrire(QStringLiteral("temp/new_2.html"), "vieux");
        if (c.corpsExistant)
            ecrire(QStringLiteral("2.html"), "ancien\r\n");
        base.Con().Execute(QStringLiteral("DELETE FROM Texte"));
        ajouterTexte(2);

        WebTexte texte;
        texte.ConnexionTexte = con();
        texte.NumTexte = 2;
        texte.ContenuRTF = QStringLiteral("neuf");
        texte.Enregistrer(c.copy_file, c.new_file);

        EXPECT_EQ(lire(QStringLiteral("2.html")), QByteArray("neuf\r\n"));
        EXPECT_EQ(lire(QStringLiteral("temp/copie_2.html")), QByteArray(c.copie ? c.copie : "<absent>"));
        EXPECT_EQ(lire(QStringLiteral("temp/new_2.html")), QByteArray(c.nouveau ? c.nouveau : "<absent>"));
    }
}

// --- SupprimerLien -----------------------------------------------------------------------------

TEST_F(WebTexteTest, SupprimerUnLienDeFichierMetLeFichierDeCote)
{
    QDir().mkpath(fichier(QStringLiteral("temp")));
    ecrire(QStringLiteral("4_plan.pdf"), "pdf");
    ecrire(QStringLiteral("../secret.txt"), "secret");
    base.Con().Execute(QStringLiteral("INSERT INTO Liens (NumLien, ObjetLien, numobjet, NumLienPage, autrelien, "
                                      "FileAutreLien) VALUES (4, 'Texte', 2, -1, '', '4_plan.pdf'), "
                                      "(5, 'Texte', 2, -1, '', '../secret.txt'), "
                                      "(6, 'Texte', 2, 3, '', '4_plan.pdf')"));
    WebTexte texte;
    texte.ConnexionTexte = con();

    // A page link never touches a file, even one that names a file.
    texte.SupprimerLien(6);
    EXPECT_EQ(lire(QStringLiteral("4_plan.pdf")), QByteArray("pdf"));
    EXPECT_EQ(texte.numlien, 3);

    texte.SupprimerLien(4);
    EXPECT_EQ(lire(QStringLiteral("4_plan.pdf")), QByteArray("<absent>"));
    EXPECT_EQ(lire(QStringLiteral("temp/4_plan.pdf")), QByteArray("pdf"));
    EXPECT_EQ(texte.FileAutreLien, QStringLiteral("4_plan.pdf"));

    // A stored name that leads out of donnees is no file of the project.
    texte.SupprimerLien(5);
    EXPECT_EQ(lire(QStringLiteral("../secret.txt")), QByteArray("secret"));

    EXPECT_EQ(liens(), QStringList());
}

} // namespace
