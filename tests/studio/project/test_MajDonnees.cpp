// Bringing the data of an older project up to date after its schema upgrade: page breaks, cells,
// text bodies, and the built-in themes and models.
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/MajDataBase.h"
#include "studio/project/MajDonnees.h"
#include "tests/support/MessageRecorder.h"
#include "studio/site/ModelesIntegres.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/ThemesSite.h"
#include "cells/texte/WebTexte.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/LignesSqlite.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString Fixtures = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("fixtures"));
const QString Script = QStringLiteral("\\cfg\\OrvaneBase.dat");

QString rtf(const char* corps)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                          "\\viewkind4\\uc1\\pard\\fs20 ")
           + QString::fromUtf8(corps) + QStringLiteral("\\par\r\n}\r\n");
}

// Every path below is a project folder of its own, with the studio's settings pointing at it.
class MajDonneesTest : public ::testing::Test
{
protected:
    // The project database as an older version made it, from that version's schema script.
    void creerAncienneBase()
    {
        DossierDeTest ancien(DossierDeTest::Programme);
        ASSERT_TRUE(ancien.Copier(QDir(Fixtures).filePath(QStringLiteral("ancien/OrvaneBase.dat")),
                                  QStringLiteral("cfg/OrvaneBase.dat")));
        projet.Creer(Script);
        con.Close();
    }

    void executer(const QString& sql) { con.Execute(sql); }

    // Pages, lines, cells, texts, links and bodies as the older version left them.
    void remplirAncienProjet()
    {
        con.Open(base);
        // Page 2 (MaxLignePage 0) comes before pages that must be converted after it.
        executer(QStringLiteral("INSERT INTO Page (NumPage, NomPage, MaxLignePage) VALUES (1, '$Accueil', 5), "
                                "(2, 'Zero', 0), (3, 'Deux', 2), (4, 'Sans', Null), (5, 'Vide', 5), (6, 'Cinq', 5)"));
        // Lines inserted out of their order on the page.
        for (int position = 12; position >= 1; --position)
            ajouterLigne(1, position);
        for (int position : {1, 2, 3})
            ajouterLigne(2, position);
        for (int position : {3, 1, 2})
            ajouterLigne(3, position);
        for (int position : {1, 2})
            ajouterLigne(4, position);
        for (int position : {1, 2, 3, 4, 5})
            ajouterLigne(6, position);

        executer(QStringLiteral(
            "INSERT INTO [Case] (numcase, numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
            "LargeurCase, AlignCase, CouleurFondCase) VALUES "
            "(1, 12, 'Texte', 1, 'Texte', 1, 50, 'LEFT', -1), (2, 12, 'L''image', 2, 'Image', 1, 50, Null, Null)"));

        executer(QStringLiteral(
            "INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, NumLienPage) VALUES (1, 'Plan', 'Voir le plan ici', 3), "
            "(2, 'Deja', 'x', 7), (3, 'Vide', Null, Null), (4, 'Abime', 'y', Null), (5, 'Bloque', 'z', Null), "
            "(6, 'Dernier', 'w', Null)"));
        // Text 1: the first row is its marked run, the second finds none; text 6 has one.
        executer(QStringLiteral("INSERT INTO Liens (NumLien, ObjetLien, numobjet, NumLienPage, PositionLien) VALUES "
                                "(1, 'Texte', 1, 3, 1), (2, 'Texte', 1, 4, 2), (3, 'Texte', 6, 3, 1)"));
        con.Close();

        ecrire(QStringLiteral("1.rtf"), FichierTexte::Encoder(rtf("Voir <@le plan@> d\\'e9taill\\'e9")));
        ecrire(QStringLiteral("2.html"), "ancien corps\r\n"); // already converted
        ecrire(QStringLiteral("3.rtf"), QByteArray());
        ecrire(QStringLiteral("4.rtf"), "ceci n'est pas du RTF");
        ecrire(QStringLiteral("5.rtf"), FichierTexte::Encoder(rtf("bloque")));
        ASSERT_TRUE(QDir().mkpath(donnees(QStringLiteral("5.html")))); // its body cannot be written
        ecrire(QStringLiteral("6.RTF"), FichierTexte::Encoder(rtf("<@Accueil@>")));
    }

    void ajouterLigne(int page, int position)
    {
        executer(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne) VALUES ('L%1-%2', %1, %2)")
                     .arg(page)
                     .arg(position));
    }

    // The schema upgrade with the script shipped, then the data steps in the order the opening
    // of a project runs them.
    void mettreAJour()
    {
        InfoProjet info;
        info.VersionBase = QStringLiteral("3.01");
        EXPECT_FALSE(MajBase(base, ProjetStudioDeTest::Nom, Script, info));
        EXPECT_EQ(info.VersionBase, FichierTexte::LireLignes(ProgramFolder::Fichier(Script)).value(0));
        con.Open(base);
        InitModelesPage(con);
        InitModelesRubrique(con);
        MajPageNextLignes(con, nullptr);
        EnregistrerToutesCases(con, nullptr);
        InitThemesSite(con);
        ConvertirTextesHtml(con);
    }

    QString donnees(const QString& nom) const { return projet.filePath(QStringLiteral("donnees/") + nom); }
    void ecrire(const QString& nom, const QByteArray& octets) { EcrireOctets(donnees(nom), octets); }
    QByteArray lire(const QString& nom) const { return OctetsDe(donnees(nom)); }

    // The declared type of a column, as the database holds it.
    QString typeColonne(const char* table, const char* colonne)
    {
        const auto types = LignesSqlite(con.Handle(), std::string("SELECT type FROM pragma_table_info('") + table
                                                          + "') WHERE name = '" + colonne + "'");
        return types.empty() ? QString() : QString::fromStdString(types.front());
    }
    // Every row of the converted tables and every file of donnees, to compare two states.
    QStringList etat()
    {
        QStringList tout = projet.Lignes(QStringLiteral("select * from Ligne order by numligne"))
                           + projet.Lignes(QStringLiteral("select * from [Case] order by numcase"))
                           + projet.Lignes(QStringLiteral("select * from Texte order by NumTexte"))
                           + projet.Lignes(QStringLiteral("select * from Liens order by NumLien"));
        for (const QString& nom : QDir(donnees(QString())).entryList(QDir::Files, QDir::Name))
            tout << nom + QLatin1Char('=') + QString::fromLatin1(lire(nom).toHex());
        return tout;
    }

    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.base = false}};
    Connexion& con = projet.Con();
    const QString base = projet.Base();
};

const QString Arial = QStringLiteral("<font face=\"Arial\" size=2>");
const QString DebutCorps = QStringLiteral("<p ALIGN=left></p><p align=\"left\">");

TEST_F(MajDonneesTest, UnAncienProjetEstMisAJour)
{
    creerAncienneBase();
    remplirAncienProjet();
    ScopedMessageRecorder messages;

    mettreAJour();

    // Numbers widened to 32 bits, texts to their current lengths.
    EXPECT_EQ(typeColonne("Page", "NumPage"), QStringLiteral("INTEGER"));
    EXPECT_EQ(typeColonne("Case", "numligne"), QStringLiteral("INTEGER"));
    EXPECT_EQ(typeColonne("Texte", "NumLienPage"), QStringLiteral("INTEGER"));
    EXPECT_EQ(typeColonne("Page", "NomPage"), QStringLiteral("VARCHAR(255)"));

    // Page breaks: every 5th line after the first on page 1, every 2nd on page 3 (whose lines
    // were stored out of their order); page 2
    // (MaxLignePage 0) is not cut and does not stop the pages after it; page 4 (Null) is left.
    QStringList attendu;
    for (int position = 1; position <= 12; ++position)
        attendu << QStringLiteral("1|%1|%2").arg(position).arg(position == 6 || position == 11 ? "True" : "False");
    attendu << "2|1|False" << "2|2|False" << "2|3|False";
    attendu << "3|1|False" << "3|2|False" << "3|3|True";
    attendu << "4|1|Null" << "4|2|Null";
    for (int position = 1; position <= 5; ++position)
        attendu << QStringLiteral("6|%1|False").arg(position);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numpage, PositionLigne, PageNext from Ligne order by numpage, PositionLigne")),
              attendu);
    // A saved line holds what the line writes; a line left alone keeps its empty columns.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select nomligne, AlignTitre, LargeurTitre, TypeHauteur from Ligne "
                                           "where numpage in (3, 4) order by numpage, PositionLigne")),
              (QStringList{"L3-1|CENTER|50|pixels", "L3-2|CENTER|50|pixels", "L3-3|CENTER|50|pixels",
                           "L4-1|Null|Null|Null", "L4-2|Null|Null|Null"}));

    // Cells saved again by the cell: an empty alignment stays empty (never the one of the cell
    // saved before it), the apostrophe is kept once.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numcase, NomCase, PositionCase, AlignCase, AlignObjCase, TailleObj "
                                           "from [Case] order by numcase")),
              (QStringList{"1|Texte|1|LEFT|CENTER|0", "2|L'image|2||CENTER|0"}));

    // Texts: bodies converted and their old files gone, rows marked for export.
    EXPECT_EQ(lire(QStringLiteral("1.html")),
              FichierTexte::Encoder(DebutCorps + Arial + "Voir </font><a href=\"ovxlink1\"> le plan</a>  d&#233;taill&#233;</FONT></p>\r\n"));
    EXPECT_EQ(lire(QStringLiteral("6.html")),
              FichierTexte::Encoder(DebutCorps + Arial + "</font><a href=\"ovxlink3\"> Accueil</a> </FONT></p>\r\n"));
    EXPECT_EQ(lire(QStringLiteral("3.html")), QByteArray("\r\n"));
    EXPECT_EQ(lire(QStringLiteral("2.html")), QByteArray("ancien corps\r\n"));
    for (const char* supprime : {"1.rtf", "3.rtf", "6.RTF"})
        EXPECT_FALSE(QFileInfo::exists(donnees(QString::fromLatin1(supprime)))) << supprime;
    // A body that is not RTF, and one whose save failed, keep their old file.
    EXPECT_EQ(lire(QStringLiteral("4.rtf")), QByteArray("ceci n'est pas du RTF"));
    EXPECT_FALSE(QFileInfo::exists(donnees(QStringLiteral("4.html"))));
    EXPECT_EQ(lire(QStringLiteral("5.rtf")), FichierTexte::Encoder(rtf("bloque")));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumTexte, NomTexte, TexteBrut, NumLienPage, NumTableCritere, "
                                    "MustBeExported, LinkWindows from Texte order by NumTexte")),
              (QStringList{"1|Plan|Voir le plan ici|-1|-1|True|True", "2|Deja|x|7|Null|Null|Null",
                           "3|Vide||-1|-1|True|True", "4|Abime|y|Null|Null|Null|Null",
                           "5|Bloque|z|Null|Null|Null|Null", "6|Dernier|w|-1|-1|True|True"}));
    // The second link of text 1 had no run left.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumLien, numobjet from Liens order by NumLien")),
              (QStringList{"1|1", "3|6"}));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Mise à jour du projet"));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    EXPECT_EQ(messages.Messages[0].texte,
              QStringLiteral("La mise à jour des textes suivants n'a pas abouti ; leur fichier RTF est conservé dans "
                             "le dossier donnees :\r\n"
                             "«\u00a0Abime\u00a0» (texte n° 4) : son fichier 4.rtf est illisible ou n'est pas au format RTF.\r\n"
                             "«\u00a0Bloque\u00a0» (texte n° 5) : 75: Erreur d'accès au chemin/fichier : ")
                  + donnees(QStringLiteral("5.html")));

    // The built-in data is there.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from ThemeSite")), QStringList{QStringLiteral("16")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from ModelePage")), QStringList{QStringLiteral("11")});
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from ModeleRubrique")), QStringList{QStringLiteral("8")});
    EXPECT_EQ(con.CommandTimeout, 30);
}

TEST_F(MajDonneesTest, UneSecondeMiseAJourNeChangeRien)
{
    creerAncienneBase();
    remplirAncienProjet();
    ScopedMessageRecorder messages;
    mettreAJour();
    const QStringList avant = etat();

    MajPageNextLignes(con, nullptr);
    EnregistrerToutesCases(con, nullptr);
    ConvertirTextesHtml(con);

    EXPECT_EQ(etat(), avant);
}

TEST_F(MajDonneesTest, UneLigneDejaMarqueeArreteLaConversionDesSautsDePage)
{
    projet.Creer(Script);
    executer(QStringLiteral("INSERT INTO Page (NumPage, NomPage, MaxLignePage) VALUES (1, 'a', 1), (2, 'b', 1)"));
    for (int page : {1, 2})
        for (int position : {1, 2, 3})
            ajouterLigne(page, position);
    executer(QStringLiteral("UPDATE Ligne SET PageNext = Null"));
    executer(QStringLiteral("UPDATE Ligne SET PageNext = False WHERE numpage = 2 AND PositionLigne = 3"));
    const QStringList avant = projet.Lignes(QStringLiteral("select * from Ligne order by numligne"));

    MajPageNextLignes(con, nullptr);

    EXPECT_EQ(projet.Lignes(QStringLiteral("select * from Ligne order by numligne")), avant);
    EXPECT_EQ(con.CommandTimeout, 30);
}

TEST_F(MajDonneesTest, UnProjetSansTexteNiCaseNiLigneNeChangePas)
{
    projet.Creer(Script);
    ScopedMessageRecorder messages;

    MajPageNextLignes(con, nullptr);
    EnregistrerToutesCases(con, nullptr);
    ConvertirTextesHtml(con);

    EXPECT_EQ(etat(), QStringList());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// A text saved in a project made by the current studio keeps its editor links as rows of Liens.
TEST_F(MajDonneesTest, UnNouveauProjetEnregistreLesLiensDesTextes)
{
    projet.Creer(Script);
    executer(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte) VALUES (1, 'Lien')"));

    WebTexte texte;
    texte.ConnexionTexte = &con;
    texte.NumTexte = 1;
    texte.LinkWindows = true;
    texte.ContenuRTF = QStringLiteral("<a href=\"http://<ovxlinknewpage_4>/\">a</a>");
    texte.Enregistrer();

    EXPECT_EQ(lire(QStringLiteral("1.html")), QByteArray("<a href=\"ovxlink1\">a</a>\r\n"));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumLien, ObjetLien, numobjet, NumLienPage, numLienLigne, autrelien, "
                                           "FileAutreLien, CheminAutreLien, PositionLien, LinkWindows from Liens")),
              QStringList{QStringLiteral("1|Texte|1|4|-1||||0|False")}); // a page link, no target asked: this window
}

} // namespace
