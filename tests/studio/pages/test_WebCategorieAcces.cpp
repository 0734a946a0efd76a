// The access code of a members-only category, over a real project and templates of a private
// program folder: the access object by kind, the text style's class (-1 keeps the marker, 0 or
// a missing style empties it), the colour, the number, no MySQL account written into the page
// nor handed to the object (the site's class_db.php connects), and the missing templates with
// their messages.
#include "studio/pages/WebCategorie.h"

#include "studio/project/InfoProjet.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/studio/generation/ProjetGeneration.h"

namespace {

// An object that tells how it was exported.
class ObjetAcces : public ObjetDeTest
{
public:
    explicit ObjetAcces(const QString& type) : ObjetDeTest(type) {}
    QString Exporter(const ParametresExport& p) override
    {
        // The text returned spells out the parameters received, so a comparison of the exported
        // page also checks what the category handed to its object. An account password passed
        // along would show after "mdp=".
        return QStringLiteral("{%1 ligne=%2 page=%3 statique=%4 serveur=%5 mdp=%6}")
            .arg(TypeObjet())
            .arg(p.numligne)
            .arg(p.numpage)
            .arg(p.Statique ? 1 : 0)
            .arg(p.mysql_serveur, p.mysql_password);
    }
};

class WebCategorieAccesTest : public ProjetGeneration
{
protected:
    // The base SetUp runs first, before the program folder and the project database are used here.
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // Both templates hold more markers than the category fills in, so the expected pages also
        // show which ones must come through unchanged, such as <serveur>, <ACTION> and <PAGES>.
        programmePrive(QStringLiteral("VezuzIde/Acces.sps"),
                       QStringLiteral("A[<STYLETEXTE>|<OBJET>|<COULEURFONDACCES>|<serveur>|<ACTION>]"));
        FichierTexte::Ecrire(programme.filePath(QStringLiteral("VezuzIde/AccesPHP.sps")),
                             QStringLiteral("P[<serveur>,<base>,<login>,<password>|<ACCES>|<NUMCATEGORIE>|<PAGES>]"));
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel) VALUES (4, 'Texte membres')"));
        projetInfo.MysqlServeur = QStringLiteral("127.0.0.1:3306");
        projetInfo.MysqlBase = QStringLiteral("base");
        projetInfo.MysqlLogin = QStringLiteral("web");
        // The quotes, the dollar and the backslash have a meaning in PHP strings. None of these
        // values may turn up in the page, which keeps the four account markers instead.
        projetInfo.MysqlPassword = QStringLiteral("a'b\"c$d\\e");
    }

    // The category is returned by value but keeps a pointer to the fixture's connection, so it
    // must not outlive the test.
    WebCategorie categorie(const QString& type, int32_t numobjet, int32_t style, int32_t couleur)
    {
        WebCategorie c;
        c.NumCategorie = 12;
        c.TypeObjet = type;
        c.numobjet = numobjet;
        c.StyleTexteAccesCategorie = style;
        c.CouleurFondAccesCategorie = couleur;
        c.ConCategorie = &con;
        return c;
    }

    InfoProjet projetInfo;
    EnregistrementTemporaire texte{"Texte", [] { return std::make_unique<ObjetAcces>("Texte"); }};
    EnregistrementTemporaire image{"Image", [] { return std::make_unique<ObjetAcces>("Image"); }};
    EnregistrementTemporaire tableau{"Tableau", [] { return std::make_unique<ObjetAcces>("Tableau"); }};
    EnregistrementTemporaire recherche{"Recherche", [] { return std::make_unique<ObjetAcces>("Recherche"); }};
    EnregistrementTemporaire compteur{"Compteur", [] { return std::make_unique<ObjetAcces>("Compteur"); }};
};

// Common start of the expected pages: the account markers untouched, then "A[", where the text of
// Acces.sps has taken the place of <ACCES> in AccesPHP.sps.
const QString Valeurs = R"(P[<serveur>,<base>,<login>,<password>|A[)";

TEST_F(WebCategorieAccesTest, ObjectsStylesAndColours)
{
    struct Cas
    {
        QString type;
        int32_t numobjet;
        int32_t style;
        int32_t couleur;
        QString attendu;
    };
    // Colours hold red in the low byte: 255 gives #FF0000 and 0x00123456 gives #563412. Style 4,
    // "Texte membres", becomes the class Texte_membres, while style 9 has no row. Tableau is
    // exported with line and page 0, the other kinds with -1. The last two cases leave the
    // object's place empty: Compteur shows nothing even with a number, and Texte shows nothing for
    // number -1.
    const QList<Cas> cas{
        {"Texte", 3, 4, 16777215,
         Valeurs + "Texte_membres|{Texte ligne=-1 page=-1 statique=0 serveur=127.0.0.1:3306 mdp=}|#FFFFFF|<serveur>|<ACTION>]|12|<PAGES>]"},
        {"Image", 3, 0, 255, Valeurs + "|{Image ligne=-1 page=-1 statique=0 serveur=127.0.0.1:3306 mdp=}|#FF0000|<serveur>|<ACTION>]|12|<PAGES>]"},
        {"Tableau", 3, 9, 0, Valeurs + "|{Tableau ligne=0 page=0 statique=0 serveur=127.0.0.1:3306 mdp=}|#000000|<serveur>|<ACTION>]|12|<PAGES>]"},
        {"Recherche", 3, -1, 0x00123456,
         Valeurs + "<STYLETEXTE>|{Recherche ligne=-1 page=-1 statique=0 serveur=127.0.0.1:3306 mdp=}|#563412|<serveur>|<ACTION>]|12|<PAGES>]"},
        {"Compteur", 3, 4, 0, Valeurs + "Texte_membres||#000000|<serveur>|<ACTION>]|12|<PAGES>]"},
        {"Texte", -1, 4, 0, Valeurs + "Texte_membres||#000000|<serveur>|<ACTION>]|12|<PAGES>]"},
    };
    for (const Cas& c : cas) {
        WebCategorie cat = categorie(c.type, c.numobjet, c.style, c.couleur);
        EXPECT_EQ(cat.Exporter(projetInfo), c.attendu) << c.type.toStdString() << " " << c.style;
    }
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(WebCategorieAccesTest, MissingTemplates)
{
    // Without Acces.sps the outer template is still exported with nothing in place of <ACCES>, and
    // one critical message is shown.
    QFile::remove(programme.filePath(QStringLiteral("VezuzIde/Acces.sps")));
    WebCategorie cat = categorie(QStringLiteral("Texte"), -1, -1, 0);
    EXPECT_EQ(cat.Exporter(projetInfo), R"(P[<serveur>,<base>,<login>,<password>||12|<PAGES>])");
    EXPECT_EQ(messages.Textes(), QStringList{"Erreur, code de gestion de catégorie absent ! \r\nContactez Orvane-Atelier"});
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);

    // The recorder is emptied so that the next list holds the second export alone. The same
    // category object is exported again with both templates gone: it returns an empty text and
    // reports both files, Acces.sps first.
    messages.Effacer();
    QFile::remove(programme.filePath(QStringLiteral("VezuzIde/AccesPHP.sps")));
    EXPECT_EQ(cat.Exporter(projetInfo), QString());
    EXPECT_EQ(messages.Textes(), (QStringList{"Erreur, code de gestion de catégorie absent ! \r\nContactez Orvane-Atelier",
                                              "Erreur, code de gestion ASP de catégorie absent ! \r\nContactez Orvane-Atelier"}));
}

} // namespace
