// The search index: words cut, folded and filtered; one row per word, kind, page and line with
// its count; the rebuild of a project with real project and VezuzIde databases.
#include "studio/generation/IndexRecherche.h"
#include "studio/generation/IndexSite.h"
#include "tests/support/LignesDe.h"

#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/generation/SuiviGeneration.h"
#include "tests/studio/generation/ProjetGeneration.h"

namespace {

class SuiviEnregistreur : public SuiviGeneration
{
public:
    void AfficheGeneration(int32_t operation, const QString& traitement, const QString& label) override
    {
        rapports << QString::number(operation) + "|" + traitement + "|" + label;
    }
    void Barre(bool visible, double maximum, double valeur) override
    {
        barre << QStringLiteral("%1 %2 %3").arg(visible).arg(maximum).arg(valeur);
    }
    QStringList rapports;
    QStringList barre;
};

class IndexRechercheTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        projet.CreerVezuzIde();
        vezuzide.Open(projet.filePath(QStringLiteral("Database/VezuzIde.mdb")));
    }

    void ligne(int numLigne, int numPage, const QString& nomLigne, const QList<QPair<QString, int>>& cases)
    {
        con.Execute(QStringLiteral("INSERT INTO Ligne (numligne, nomligne, numpage, PositionLigne) VALUES (?, ?, ?, 1)"),
                    {numLigne, nomLigne, numPage});
        for (const auto& [type, num] : cases)
            con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, TypeObjetCase, NumObjetCase) "
                                       "VALUES (?, 'c', ?, ?)"),
                        {numLigne, type, num});
    }

    Connexion vezuzide;
};

TEST_F(IndexRechercheTest, WordsCutFoldedAndFiltered)
{
    IndexRecherche::MotsVides vides(28);
    vides[11] = {"le"};
    vides[0] = {"avec"};
    vides[25] = {"zut"};
    IndexRecherche index(vides);
    struct Cas
    {
        QString texte;
        QStringList mots;
    };
    // Every character that is neither a letter nor a digit cuts: punctuation, brackets,
    // apostrophes, quotes, line ends and symbols alike.
    const QList<Cas> cas{
        {"Bonjour, l'été.", {"bonjour", "l", "ete"}},
        {"École site-web A/B 2024", {"ecole", "site", "web", "a", "b", "2024"}},
        {"avec le site", {"site"}},
        {"le site avec", {"site"}},
        {"zut alors  ÇA;va:bien", {"alors", "ca", "va", "bien"}},
        {"mot\ncoupe\r\nfin\rici\tla", {"mot", "coupe", "fin", "ici", "la"}},
        {"(AOP) sur le Comté). Comté! (-10 %", {"aop", "sur", "comte", "comte", "10"}},
        {"l’affiné « Morbier » \"bleu\" [x] {y} <z> ¿qui? 3,14 m² ½", {"l", "affine", "morbier", "bleu", "x", "y", "z",
                                                                     "qui", "3", "14", "m"}},
        {"Œuvre—née ÿ µ ª", {"œuvre", "nee", "ÿ", "µ", "ª"}},
        {"fromage😀bon 日本 𝐀b", {"fromage", "bon", "日本", "𝐀b"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(index.Mots(c.texte), c.mots) << c.texte.toStdString();
}

TEST_F(IndexRechercheTest, StopWordFile)
{
    const QString fichier = genere("mots.sps");
    FichierTexte::Ecrire(fichier, "avec \r\nbien \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nle la les\r\n");
    IndexRecherche::MotsVides mots;
    EXPECT_TRUE(IndexRecherche::ChargeMotsVides(fichier, mots));
    EXPECT_EQ(mots[0], QSet<QString>{"avec"});
    EXPECT_EQ(mots[11], (QSet<QString>{"le", "la"})); // "les" has no blank after it
    EXPECT_FALSE(IndexRecherche::ChargeMotsVides(genere("absent.sps"), mots));
    EXPECT_EQ(mots.size(), 28);
    EXPECT_TRUE(mots[0].isEmpty());

    // The shipped file: folded French words by first letter.
    EXPECT_TRUE(ChargeMotsVides(mots));
    EXPECT_TRUE(mots[11].contains("les"));
    EXPECT_TRUE(mots[4].contains("etre"));
}

TEST_F(IndexRechercheTest, TheRebuild)
{
    // Nothing placed: the index stays.
    vezuzide.Execute(QStringLiteral("INSERT INTO MotCle (NumMotCle, NomMotCle) VALUES (99, 'ancien')"));
    IndexerSite(con, vezuzide);
    EXPECT_EQ(LignesDe(vezuzide, "SELECT NomMotCle FROM MotCle"), QStringList{"ancien"});

    // Page 3 shows a record of a table and page 4 a product: neither is reached alone.
    con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, SpecifiquePage) VALUES (1, '$Accueil', 'Standard'), "
                               "(2, 'Prix', 'Standard'), (3, 'Détails sur Fromages', 'Fromages'), (4, 'Fiche', 'Produits')"));
    con.Execute(QStringLiteral("INSERT INTO Recherche (Numrecherche, nomrecherche, OptDescripttxt, OptContenutxt, "
                               "OptTableau) VALUES (1, 'b', 0, 1, 0), (2, 'a', 1, 0, 1), (3, 'non placee', 0, 0, 0)"));
    // Text 6 is the fields' list of a table's records, its markers filled per record.
    con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, NumTableCritere) VALUES "
                               "(5, 't', 'Site site SITE de l''Affinage', -1), (6, 'champs', ?, 4), (8, 'fiche', 'Comté affiné', -1)"),
                {QStringLiteral("Nom: <Nom> \r\n\\par Prix: <Prix> \r\n\\par ")});
    con.Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, descriptifimage) VALUES (12, 'mon logo', 'Le site'), "
                               "(13, 'x', '')"));
    // The search text of a table of 3 cells: its contents text without the first character. The
    // counts and the widths line are no words; the marked image is indexed, its name is not.
    con.Execute(QStringLiteral("INSERT INTO Tableau (NumTableau, NomTableau, TexteBrut) VALUES (7, 'tab', ?)"),
                {QStringLiteral("\r\n1\r\n<largeurcolonnes>* * * \r\nPrix\r\n<TYPE>=Image <NUM>=12 <NOM>=mon logo\r\n"
                                "10 euros\r\n")});
    ligne(1, 1, "Intro", {{"Texte", 5}, {"Image", 12}, {"Recherche", 1}, {"Image", 13}});
    ligne(2, 2, "Tarifs", {{"Tableau", 7}, {"Recherche", 2}, {"Texte", 6}});
    ligne(3, 3, "Fiche", {{"Texte", 8}});
    ligne(4, 4, "Produit", {{"Texte", 8}});

    SuiviEnregistreur suivi;
    SuiviGeneration::Portee portee(suivi);
    IndexerSite(con, vezuzide);

    EXPECT_EQ(LignesDe(vezuzide, "SELECT NumMotCle, NomMotCle FROM MotCle ORDER BY NumMotCle"),
              (QStringList{"1|site", "2|affinage", "3|prix", "4|10", "5|euros"}));
    EXPECT_EQ(LignesDe(vezuzide, "SELECT NumMotCle, Type, NumPage, NumLigne, NomPage, NomLigne, cpte "
                               "FROM MotCleCorrespondance ORDER BY NumLigne, Type, NumMotCle"),
              (QStringList{"1|0|1|1|Accueil|Intro|1", "1|1|1|1|Accueil|Intro|3",
                           "2|1|1|1|Accueil|Intro|1", "1|0|2|2|Prix|Tarifs|1",
                           "3|3|2|2|Prix|Tarifs|1", "4|3|2|2|Prix|Tarifs|1", "5|3|2|2|Prix|Tarifs|1"}));
    EXPECT_EQ(suivi.rapports.size(), 4);
    EXPECT_TRUE(suivi.rapports.contains("6|Indexation du moteur de recherche en cours...|Ligne courante -> Tarifs"));
    EXPECT_EQ(suivi.barre.first(), "1 5 1");
    EXPECT_EQ(suivi.barre.last(), "0 5 1");
}

TEST_F(IndexRechercheTest, RowsByKindAndSourceInOrderOfFirstMeeting)
{
    IndexRecherche::MotsVides vides(28);
    vides[11] = {"le"};
    IndexRecherche index(vides);
    // Kinds met in turn on one line; words beyond Latin-1, alone or with accents; line ends cut
    // as blanks do; a line met again after another one.
    index.AjouterTexte("Œuvre ÉTÉ\r\nété le", 1, 1, 10, "P", "L1");
    index.AjouterTexte("été Œu\nvre", 3, 1, 10, "P", "L1");
    index.AjouterTexte("ÉlŒ LE été", 1, 1, 10, "P", "L1");
    index.AjouterTexte("été", 1, 2, 20, "P2", "L2");
    index.AjouterTexte("été a\r\rb Straße x\r\r\ny", 1, 1, 10, "P", "L1");
    EXPECT_EQ(index.NombreMots(), 10);
    EXPECT_EQ(index.NombreOccurrences(), 13);
    index.Ecrire(vezuzide);

    EXPECT_EQ(LignesDe(vezuzide, "SELECT NumMotCle, NomMotCle FROM MotCle ORDER BY rowid"),
              (QStringList{"1|œuvre", "2|ete", "3|œu", "4|vre", "5|elœ", "6|a", "7|b", "8|straße", "9|x", "10|y"}));
    EXPECT_EQ(LignesDe(vezuzide, "SELECT NumMotCle, Type, NumPage, NumLigne, NomPage, NomLigne, cpte "
                                 "FROM MotCleCorrespondance ORDER BY rowid"),
              (QStringList{"1|1|1|10|P|L1|1", "2|1|1|10|P|L1|3", "2|3|1|10|P|L1|1", "3|3|1|10|P|L1|1",
                           "4|3|1|10|P|L1|1", "5|1|1|10|P|L1|1", "2|1|2|20|P2|L2|1", "2|1|1|10|P|L1|1",
                           "6|1|1|10|P|L1|1", "7|1|1|10|P|L1|1", "8|1|1|10|P|L1|1", "9|1|1|10|P|L1|1",
                           "10|1|1|10|P|L1|1"}));
}

TEST_F(IndexRechercheTest, ThousandsOfRowsWrittenWhole)
{
    // More rows than a statement's group, not a multiple of it, with counts kept far into the index.
    IndexRecherche index;
    QStringList mots;
    for (int i = 0; i < 5003; ++i)
        mots << QStringLiteral("m%1").arg(i);
    index.AjouterTexte(mots.join(' '), 1, 1, 1, "P", "L");
    index.AjouterTexte("m4500 m4500 m7", 1, 1, 1, "P", "L");
    index.AjouterTexte("m5002", 3, 1, 1, "P", "L");
    index.Ecrire(vezuzide);

    EXPECT_EQ(LignesDe(vezuzide, "SELECT COUNT(*), MIN(NumMotCle), MAX(NumMotCle) FROM MotCle"),
              QStringList{"5003|1|5003"});
    EXPECT_EQ(LignesDe(vezuzide, "SELECT NomMotCle FROM MotCle WHERE NumMotCle In (1, 4501, 5003) ORDER BY NumMotCle"),
              (QStringList{"m0", "m4500", "m5002"}));
    EXPECT_EQ(LignesDe(vezuzide, "SELECT COUNT(*), SUM(cpte) FROM MotCleCorrespondance"), QStringList{"5004|5007"});
    EXPECT_EQ(LignesDe(vezuzide, "SELECT NumMotCle, Type, cpte FROM MotCleCorrespondance WHERE cpte > 1 "
                                 "OR Type = 3 ORDER BY rowid"),
              (QStringList{"8|1|2", "4501|1|3", "5003|3|1"}));
}

} // namespace
