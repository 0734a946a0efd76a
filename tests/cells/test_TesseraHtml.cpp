// The cell's td element for the generated site and for the preview, and its load statements.
#include "cells/Tessera.h"

#include "cells/ObjetsServeurOmis.h"

#include "tests/cells/ObjetsDeTest.h"

#include <gtest/gtest.h>

namespace {

// Object 2 of every kind (7 for the news box), the text's body in the project's donnees.
class TesseraHtml : public ::testing::Test
{
protected:
    // Each registered kind gets a row numbered 2 in the table its description names, called after
    // the kind plus " deux", so a cell pointing at object 2 has a row to open whatever its kind.
    TesseraHtml()
    {
        base.Ouvrir();
        for (const QString& type : RegistreObjets::Types()) {
            const DescriptionType* d = RegistreObjets::Description(type);
            // Table and column names cannot be bound as SQL parameters, so they go into the text
            // through arg(); only the name's value is bound.
            base.Con().Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (2, ?)").arg(d->table, d->colonneNumero, d->colonneNom),
                               {QString(type + QStringLiteral(" deux"))});
        }
        base.Con().Execute(QStringLiteral("INSERT INTO News (NumNews, NomNews) VALUES (7, 'Défilant')"));
        ecrireFichier(base.Fichier(QStringLiteral("2.html")), QStringLiteral("Corps"));
        ObjetDeTest::Journal().clear();
    }

    // Gives a cell filled by hand, with no row of its own in the database. A 6 in an object's
    // output comes from numligne.
    Tessera cellule(const QString& type, int32_t numero = 2)
    {
        Tessera c;
        c.ConnexionCase = &base.Con();
        c.ConnexionCaseWeb = &web;
        c.numligne = 6;
        c.TypeObjetCase = type;
        c.NumObjetCase = numero;
        // Minus one stands for no colour: the opening tag then has no bgcolor at all, while 0 is a
        // real colour and gives #000000.
        c.CouleurFondCase = -1;
        c.AlignObjCase = QStringLiteral("CENTER");
        c.AlignVertCase = QStringLiteral("MIDDLE");
        c.LargeurCase = 50;
        return c;
    }

    QString exporter(Tessera& c, bool statique)
    {
        ParametresExport parametres{QStringLiteral("srv"), QStringLiteral("base"), QStringLiteral("login"),
                                    QStringLiteral("pw")};
        parametres.Statique = statique;
        parametres.numpage = 3;
        return c.Exporter(parametres);
    }

    ConfigurationDeTest configuration;
    KindsDeTest kinds;
    ProjetDeTest base{tablesCellules()};
    Connexion web;
    const QString td = QStringLiteral(R"(<td align="CENTER" valign="MIDDLE" width="50%">)");
};

} // namespace

// A cell with no kind and number -1 has no contents, so the whole output is the tag and its end,
// and both export modes and the preview must agree on it.
TEST_F(TesseraHtml, OpeningTag)
{
    struct Cas {
        // Red sits in the low byte: 255 is 0x0000FF and becomes #FF0000, while 65280 is 0x00FF00
        // and stays #00FF00.
        int32_t couleur;
        const char* alignObj;
        const char* alignVert;
        int16_t largeur;
        const char* attendu;
    };
    const Cas cas[] = {
        {-1, "CENTER", "MIDDLE", 50, R"(<td align="CENTER" valign="MIDDLE" width="50%"></td>)"},
        {255, "CENTER", "MIDDLE", 50, R"(<td bgcolor="#FF0000" align="CENTER" valign="MIDDLE" width="50%"></td>)"},
        {16777215, "LEFT", "TOP", 33, R"(<td bgcolor="#FFFFFF" align="LEFT" valign="TOP" width="33%"></td>)"},
        {65280, "RIGHT", "BOTTOM", 100, R"(<td bgcolor="#00FF00" align="RIGHT" valign="BOTTOM" width="100%"></td>)"},
        {0, "", "", 0, R"(<td bgcolor="#000000" align="" valign="" width="0%"></td>)"},
        // Values go in unchanged.
        {-1, "a\"b", "<x>", 25, R"(<td align="a"b" valign="<x>" width="25%"></td>)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        Tessera vide = cellule(QString(), -1);
        vide.CouleurFondCase = c.couleur;
        vide.AlignObjCase = QString::fromUtf8(c.alignObj);
        vide.AlignVertCase = QString::fromUtf8(c.alignVert);
        vide.LargeurCase = c.largeur;
        // The line's placement of the cell plays no part here.
        vide.AlignCase = QStringLiteral("RIGHT");
        EXPECT_EQ(exporter(vide, true), QString::fromUtf8(c.attendu));
        EXPECT_EQ(exporter(vide, false), QString::fromUtf8(c.attendu));
        EXPECT_EQ(vide.Previsu(), QString::fromUtf8(c.attendu));
    }
}

// In the expected texts S is the static flag, L the line number, P the page number and M the
// connection texts; -1, or bare slashes for M, means that the kind was not given the value. So
// Image gets the line but no page, and Recherche the page but no line.
TEST_F(TesseraHtml, ExportHandsEachKindWhatItTakes)
{
    struct Cas {
        QString type;
        // Empty for Recherche, Compteur and ConfigObjet, which a static site leaves out, and for
        // the names that are no kind. Email, Diaporama, Flash and ObjetLibre keep S=0 in this
        // column, which shows that the flag does not reach them.
        QString statique; // in both static modes
        QString dynamique;
    };
    const Cas cas[] = {
        {QStringLiteral("Texte"), "<p>Corps</p>[Texte 2 S=1 L=6 P=-1 N=-1 M=srv/base/login/pw]",
         "<p>Corps</p>[Texte 2 S=0 L=6 P=-1 N=-1 M=srv/base/login/pw]"},
        {QStringLiteral("Image"), "[Image 2 S=1 L=6 P=-1 N=-1 M=///]", "[Image 2 S=0 L=6 P=-1 N=-1 M=///]"},
        {QStringLiteral("Tableau"), "[Tableau 2 S=1 L=6 P=3 N=-1 M=srv/base/login/pw]",
         "[Tableau 2 S=0 L=6 P=3 N=-1 M=srv/base/login/pw]"},
        {QStringLiteral("Recherche"), "", "[Recherche 2 S=0 L=-1 P=3 N=-1 M=///]"},
        {QStringLiteral("Compteur"), "", "[Compteur 2 S=0 L=-1 P=-1 N=-1 M=srv/base/login/pw]"},
        {QStringLiteral("Email"), "[Email 2 S=0 L=-1 P=-1 N=-1 M=///]", "[Email 2 S=0 L=-1 P=-1 N=-1 M=///]"},
        {QStringLiteral("News"), "[News 2 S=1 L=-1 P=-1 N=-1 M=///]", "[News 2 S=0 L=-1 P=-1 N=-1 M=///]"},
        {QStringLiteral("PlanSite"), "[PlanSite 2 S=1 L=-1 P=-1 N=-1 M=///]", "[PlanSite 2 S=0 L=-1 P=-1 N=-1 M=///]"},
        {QStringLiteral("Diaporama"), "[Diaporama 2 S=0 L=-1 P=-1 N=-1 M=///]", "[Diaporama 2 S=0 L=-1 P=-1 N=-1 M=///]"},
        {QStringLiteral("Flash"), "[Flash 2 S=0 L=-1 P=-1 N=-1 M=///]", "[Flash 2 S=0 L=-1 P=-1 N=-1 M=///]"},
        {QStringLiteral("ObjetLibre"), "[ObjetLibre 2 S=0 L=-1 P=-1 N=-1 M=///]",
         "[ObjetLibre 2 S=0 L=-1 P=-1 N=-1 M=///]"},
        {QStringLiteral("ConfigObjet"), "", "[ConfigObjet 2 S=0 L=-1 P=-1 N=-1 M=///]"},
        {QStringLiteral("Tableau avancé"), "[Tableau avancé 2 S=1 L=6 P=3 N=-1 M=srv/base/login/pw]",
         "[Tableau avancé 2 S=0 L=6 P=3 N=-1 M=srv/base/login/pw]"},
        // Outside the kinds: an empty cell.
        {QStringLiteral("TexteAvance"), "", ""},
        {QStringLiteral("Tableau avance"), "", ""},
        {QStringLiteral("texte"), "", ""},
        {QString(), "", ""},
    };
    const ObjetsServeurOmis omis;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        Tessera cell = cellule(c.type);
        // Cleared for each case, so the emptiness check after the static export speaks of this
        // kind alone.
        ObjetDeTest::Journal().clear();
        EXPECT_EQ(exporter(cell, true), td + c.statique + QStringLiteral("</td>"));
        // The server-side kinds are not even opened in a static mode.
        EXPECT_EQ(ObjetDeTest::Journal().isEmpty(), c.statique.isEmpty());
        EXPECT_EQ(exporter(cell, false), td + c.dynamique + QStringLiteral("</td>"));
        // A second static export of the same kind: without the once-a-kind rule Recherche,
        // Compteur and Données would each appear twice in the list checked below.
        exporter(cell, true);
    }
    // What the static exports left out is noted once a kind, for the generation to tell.
    EXPECT_EQ(omis.Libelles(), (QStringList{"Recherche", "Compteur", "Données"}));
}

// One journal line is expected per kind, in the order of RegistreObjets::Types(). Tableau,
// Compteur, ConfigObjet and Tableau avancé have web=oui; the line for Texte has no web field at
// all.
TEST_F(TesseraHtml, ObjectsAreOpenedWithTheConnectionsTheirKindTakes)
{
    const QStringList attendu{
        "Ouvrir Texte 2 dossier=",           "Ouvrir Image 2 web=non dossier=",      "Ouvrir Tableau 2 web=oui dossier=",
        "Ouvrir Recherche 2 web=non dossier=", "Ouvrir Compteur 2 web=oui dossier=", "Ouvrir Email 2 web=non dossier=",
        "Ouvrir News 2 web=non dossier=",    "Ouvrir PlanSite 2 web=non dossier=",   "Ouvrir Diaporama 2 web=non dossier=",
        "Ouvrir Flash 2 web=non dossier=",   "Ouvrir ObjetLibre 2 web=non dossier=", "Ouvrir ConfigObjet 2 web=oui dossier=",
        QStringLiteral("Ouvrir Tableau avancé 2 web=oui dossier=")};
    for (const QString& type : RegistreObjets::Types()) {
        Tessera cell = cellule(type);
        exporter(cell, false);
    }
    EXPECT_EQ(ObjetDeTest::Journal(), attendu);
}

// Export writes nothing for -2 and does not open the object, where the preview would try it; zero
// is the first number taken.
TEST_F(TesseraHtml, ExportWritesNoObjectForANegativeNumberAndNumberZeroIsAnObject)
{
    Tessera cell = cellule(QStringLiteral("Image"), -2);
    EXPECT_EQ(exporter(cell, true), td + QStringLiteral("</td>"));
    EXPECT_TRUE(ObjetDeTest::Journal().isEmpty());
    cell.NumObjetCase = 0;
    EXPECT_EQ(exporter(cell, true), td + QStringLiteral("[Image 0 S=1 L=6 P=-1 N=-1 M=///]</td>"));
}

// The constructor has already inserted the row for Flash, so what is missing is only the class
// that would open it. The td itself must still come out, and the size counts as 0.
TEST_F(TesseraHtml, ExportOfAKindWhoseClassIsNotBuiltIsEmpty)
{
    RegistreObjets::Retirer(QStringLiteral("Flash"));
    Tessera cell = cellule(QStringLiteral("Flash"));
    EXPECT_EQ(exporter(cell, false), td + QStringLiteral("</td>"));
    EXPECT_EQ(cell.Previsu(), td + QStringLiteral("</td>"));
    EXPECT_EQ(cell.TailleObjet(), 0);
}

// Braces mark the preview's text as brackets mark the export's. The 9 given by the caller shows up
// as N=9 for Texte and Image only; Texte, Image and Tableau also get the line number.
TEST_F(TesseraHtml, PreviewHandsEachKindWhatItTakesAndTheObjectBack)
{
    struct Cas {
        QString type;
        QString contenu;
        // False for Tableau avancé although its contents are written, so a caller cannot take a
        // null pointer as a sign that nothing was shown.
        bool rendu; // the object is handed back to the caller
    };
    const Cas cas[] = {
        {QStringLiteral("Texte"), "<p>Corps</p>{Texte 2 L=6 N=9 T=-1}", true},
        {QStringLiteral("Image"), "{Image 2 L=6 N=9 T=-1}", true},
        {QStringLiteral("Tableau"), "{Tableau 2 L=6 N=-1 T=-1}", true},
        {QStringLiteral("Recherche"), "{Recherche 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("Compteur"), "{Compteur 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("Email"), "{Email 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("News"), "{News 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("PlanSite"), "{PlanSite 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("Diaporama"), "{Diaporama 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("Flash"), "{Flash 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("ObjetLibre"), "{ObjetLibre 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("ConfigObjet"), "{ConfigObjet 2 L=-1 N=-1 T=-1}", true},
        {QStringLiteral("Tableau avancé"), "{Tableau avancé 2 L=-1 N=-1 T=-1}", false},
        {QStringLiteral("TexteAvance"), "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        Tessera cell = cellule(c.type);
        cell.CouleurFondCase = 255;
        // Made anew for each case: a pointer still filled from the kind before would be previewed
        // as it is, instead of a new object being opened.
        std::unique_ptr<ObjetPage> obj;
        EXPECT_EQ(cell.Previsu(obj, 9),
                  QStringLiteral(R"(<td bgcolor="#FF0000" align="CENTER" valign="MIDDLE" width="50%">)") + c.contenu
                      + QStringLiteral("</td>"));
        ASSERT_EQ(obj != nullptr, c.rendu);
        if (obj) {
            EXPECT_EQ(obj->TypeObjet(), c.type);
            EXPECT_EQ(obj->Numero(), 2);
        }
    }
}

// A filled pointer is used again without Ouvrir, and gets fewer values than on the first preview:
// Image goes from L=6 N=9 to L=-1 N=-1, and Texte keeps L=6 but loses the 9.
TEST_F(TesseraHtml, PreviewOfAnObjectTheCallerHoldsOpensNothing)
{
    struct Cas {
        QString type;
        QString contenu;
    };
    const Cas cas[] = {
        {QStringLiteral("Texte"), "<p>Corps</p>{Texte 2 L=6 N=-1 T=-1}"},
        {QStringLiteral("Tableau"), "{Tableau 2 L=6 N=-1 T=-1}"},
        {QStringLiteral("Image"), "{Image 2 L=-1 N=-1 T=-1}"},
        {QStringLiteral("News"), "{News 2 L=-1 N=-1 T=-1}"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        Tessera cell = cellule(c.type);
        std::unique_ptr<ObjetPage> obj;
        cell.Previsu(obj, 9);
        ObjetDeTest::Journal().clear();
        EXPECT_EQ(cell.Previsu(obj, 9), td + c.contenu + QStringLiteral("</td>"));
        EXPECT_TRUE(ObjetDeTest::Journal().isEmpty());
    }
}

TEST_F(TesseraHtml, PreviewIgnoresErrorsAndTriesEveryNumberButMinusOne)
{
    // The switch is shared by the test objects and is not tied to this cell, so it is set back to
    // false below before other previews are checked.
    ObjetDeTest::EchecPrevisu() = true;
    Tessera cell = cellule(QStringLiteral("Image"));
    std::unique_ptr<ObjetPage> obj;
    EXPECT_EQ(cell.Previsu(obj), td + QStringLiteral("</td>"));
    EXPECT_NE(obj, nullptr) << "placed for the caller before its preview failed";
    ObjetDeTest::EchecPrevisu() = false;

    // The journal shows that the preview asked for -2, while the text shows 0: the object's own
    // number stayed at 0 after that opening.
    cell.NumObjetCase = -2;
    ObjetDeTest::Journal().clear();
    EXPECT_EQ(cell.Previsu(), td + QStringLiteral("{Image 0 L=6 N=-1 T=-1}</td>"));
    EXPECT_EQ(ObjetDeTest::Journal(), QStringList{"Ouvrir Image -2 web=non dossier="});

    cell.NumObjetCase = -1;
    ObjetDeTest::Journal().clear();
    EXPECT_EQ(cell.Previsu(), td + QStringLiteral("</td>"));
    EXPECT_TRUE(ObjetDeTest::Journal().isEmpty());
}

// The cell's number is built into the function name, so News 7 calls objscroll7_start. News and
// Tableau avancé get such a statement; a number of -1, or one of the other kinds listed, gives an
// empty text.
TEST_F(TesseraHtml, LoadStatements)
{
    struct Cas {
        QString type;
        int32_t numero;
        QString attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("News"), 7, "objscroll7_start();"},
        {QStringLiteral("Tableau avancé"), 2, "objscroll2_start();"},
        {QStringLiteral("News"), -1, ""},
        {QStringLiteral("Image"), 2, ""},
        {QStringLiteral("Texte"), 2, ""},
        {QStringLiteral("TexteAvance"), 2, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        Tessera cell = cellule(c.type, c.numero);
        EXPECT_EQ(cell.OnLoad(), c.attendu);
    }
}
