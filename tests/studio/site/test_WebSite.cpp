// The site record: loading the row of Site, new rows, saving with the site's pictures, change
// detection and copy. Every test that touches the database works on a real project database
// made from the shipped schema script.
#include "studio/site/WebSite.h"

#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "studio/site/EditeurApparenceSite.h"
#include "platform/base/Erreur.h"
#include "tests/support/MessageRecorder.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/db/Recordset.h"
#include "tests/support/ProjetStudioDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/NumeroErreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- the members, generically

// One stored member: its name, its column, and access to it as a variant (int, bool or text).
struct Membre
{
    // The name identifies the member in expected lists and failure texts. The column may be spelt
    // otherwise: StyleCategories is stored in NumStyleCategorieS and numsite in NumSite.
    QString nom;
    QString colonne;
    std::function<QVariant(const WebSite&)> lire;
    std::function<void(WebSite&, const QVariant&)> ecrire;
};

// Builds the accessors from a pointer to member. The lambdas capture that pointer by value, so an
// entry stays usable with any record after this call has returned.
template<typename T>
Membre membre(const char* nom, const char* colonne, T WebSite::*champ)
{
    return {QString::fromLatin1(nom), QString::fromLatin1(colonne),
            [champ](const WebSite& site) {
                // Types other than text and bool are brought to int, so integer members of
                // different widths give the same kind of variant and render alike.
                if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool>)
                    return QVariant(site.*champ);
                else
                    return QVariant(int(site.*champ));
            },
            [champ](WebSite& site, const QVariant& valeur) {
                // The inverse of the reader. The cast back to T can narrow the number, so a value
                // written here has to fit the member's type, or it will read back changed.
                if constexpr (std::is_same_v<T, QString>)
                    site.*champ = valeur.toString();
                else if constexpr (std::is_same_v<T, bool>)
                    site.*champ = valeur.toBool();
                else
                    site.*champ = T(valeur.toInt());
            }};
}

// For members whose column has the same spelling: the name is turned into text twice and also used
// for the pointer. The few that differ call membre directly.
#define MEMBRE(nom) membre(#nom, #nom, &WebSite::nom)

// In the order of the columns of Site.
const std::vector<Membre>& Membres()
{
    // Built once, on first use. The order is part of the contract: tests derive values from the
    // index, and several skip or replace index 0, which is numsite. The indexes run from 0 to 67.
    static const std::vector<Membre> membres{
        membre("numsite", "NumSite", &WebSite::numsite),
        MEMBRE(TitreSite), MEMBRE(TypBoutonDetail), MEMBRE(TypBouton), MEMBRE(BordureCouleurSite),
        MEMBRE(BordureSite), MEMBRE(CouleurFondSite), MEMBRE(CouleurMenuCategories), MEMBRE(CouleurMenuPages),
        MEMBRE(ImageFondSite), MEMBRE(LogoSite), MEMBRE(Separateur),
        membre("StyleCategories", "NumStyleCategorieS", &WebSite::StyleCategories),
        membre("StylePages", "NumStylePageS", &WebSite::StylePages), MEMBRE(PositionMenuCategories),
        MEMBRE(PositionMenuPages), MEMBRE(TailleFixeSite), MEMBRE(TailleMenuCategories), MEMBRE(TailleMenuPages),
        MEMBRE(TailleSite), MEMBRE(CouleurCaseMenuCategories), MEMBRE(CouleurCaseMenuPages), MEMBRE(ImageFondCateg),
        MEMBRE(ImageFondPages), MEMBRE(CenterMenuRubrique), MEMBRE(CenterMenuPage), MEMBRE(DecalHauteurRubrique),
        MEMBRE(DecalHauteurPage), MEMBRE(HauteurRubrique), MEMBRE(HauteurPage), MEMBRE(MotsCles),
        MEMBRE(Description), MEMBRE(BackgroundAttachment), MEMBRE(BackgroundPosition), MEMBRE(BackgroundRepeat),
        MEMBRE(CompCateg), MEMBRE(CompPages), MEMBRE(HautPlusCateg), MEMBRE(HautPlusPages), MEMBRE(LongPlusCateg),
        MEMBRE(LongPlusPages), MEMBRE(CouleurBody), MEMBRE(HauteurCourantCateg), MEMBRE(HauteurCourantPages),
        MEMBRE(themesite), MEMBRE(ModeleSite), MEMBRE(StyleTexte), MEMBRE(StyleTitreLigne), MEMBRE(CouleurPerso),
        MEMBRE(PositionBoutonCategories), MEMBRE(PositionBoutonPages), MEMBRE(ExportFond), MEMBRE(menugroupe),
        MEMBRE(imgmodele), MEMBRE(ImageExtFondSite), MEMBRE(GenAuto), MEMBRE(LockPicture), MEMBRE(imgprec),
        MEMBRE(imgsuiv), MEMBRE(imghautmenu), MEMBRE(imgbasmenu), MEMBRE(allvisible), MEMBRE(iconsite),
        MEMBRE(header), MEMBRE(ImageFondCategRepeat), MEMBRE(ImageFondPagesRepeat),
        MEMBRE(CouleurCaseMenuCategoriessel), MEMBRE(CouleurCaseMenuPagessel)};
    return membres;
}

bool estTexte(const Membre& m)
{
    // The type is found by reading the member from a default record, so no separate table of types
    // has to be kept in step with the class.
    return m.lire(WebSite{}).typeId() == QMetaType::QString;
}
bool estBooleen(const Membre& m)
{
    return m.lire(WebSite{}).typeId() == QMetaType::Bool;
}

QString rendu(const QVariant& valeur)
{
    // Booleans are spelt out and texts quoted, so an empty text prints as "" and the text 0 cannot
    // be taken for the number 0.
    if (valeur.typeId() == QMetaType::Bool)
        return valeur.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (valeur.typeId() == QMetaType::QString)
        return QLatin1Char('"') + valeur.toString() + QLatin1Char('"');
    return valeur.toString();
}

using Description = std::vector<std::string>;

// "Member=value" for every stored member, in column order: what the assertions compare.
Description decrire(const WebSite& site)
{
    Description lignes;
    for (const Membre& m : Membres())
        lignes.push_back(QString(m.nom + QLatin1Char('=') + rendu(m.lire(site))).toStdString());
    return lignes;
}

// The lines that differ, "obtained | expected", empty when the two agree.
std::string ecarts(const Description& obtenu, const Description& attendu)
{
    std::string texte;
    // Runs to the length of the longer list and shows a missing line as "-", so descriptions of
    // unequal length are reported as different instead of being cut short.
    for (size_t i = 0; i < std::max(obtenu.size(), attendu.size()); ++i) {
        const std::string a = i < obtenu.size() ? obtenu[i] : "-";
        const std::string b = i < attendu.size() ? attendu[i] : "-";
        if (a != b)
            texte += a + " | " + b + "\n";
    }
    return texte;
}

// The same description with some members replaced.
Description decrireAvec(const QList<QPair<QString, QVariant>>& valeurs)
{
    // Follows the order of Membres and not that of the argument, so values may be given in any
    // order. If a name appears twice, the later value is used.
    Description lignes;
    for (const Membre& m : Membres()) {
        QVariant valeur;
        for (const auto& [nom, v] : valeurs)
            if (nom == m.nom)
                valeur = v;
        // A member left out of the list would be compared with an invalid value; this names it, so
        // a member added to Membres without an expected value is easy to spot.
        EXPECT_TRUE(valeur.isValid()) << "no value for " << m.nom.toStdString();
        lignes.push_back(QString(m.nom + QLatin1Char('=') + rendu(valeur)).toStdString());
    }
    return lignes;
}

// A value of each member that differs from every other member's: numbers from `base`, texts
// named after the member, booleans as the predicate says for the member's position.
QVariant valeurDistincte(const Membre& m, int position, int base, const std::function<bool(int)>& booleen)
{
    // The member's name is part of the text, so TitreSite with base 2 becomes "TitreSite_2" and no
    // two text members get equal values.
    if (estTexte(m))
        return QStringLiteral("%1_%2").arg(m.nom).arg(base);
    if (estBooleen(m))
        return booleen(position);
    // TailleSite is at index 19, so base 2 gives 2000 + 10 + 19 = 2029. ImageFondPagesRepeat, at
    // index 65, gets 10 + 2 + 65 = 77 instead: it stays small for each base the tests use.
    return m.nom == QLatin1String("ImageFondPagesRepeat") ? 10 + base + position : 1000 * base + 10 + position;
}

void remplir(WebSite& site, int base, const std::function<bool(int)>& booleen)
{
    // Fills numsite as well, with 1000 * base + 10. A test that saves afterwards must set the row
    // number again.
    for (int i = 0; i < int(Membres().size()); ++i)
        Membres()[size_t(i)].ecrire(site, valeurDistincte(Membres()[size_t(i)], i, base, booleen));
}

const int32_t BlancSite = 0xFFFFFF;

// What a row whose every column is Null loads as (row number 1).
const QList<QPair<QString, QVariant>> ValeursNull{
    {"numsite", 1}, {"TitreSite", "Mon Site"}, {"TypBoutonDetail", ""}, {"TypBouton", ""},
    {"BordureCouleurSite", BlancSite}, {"BordureSite", 0}, {"CouleurFondSite", BlancSite},
    {"CouleurMenuCategories", BlancSite}, {"CouleurMenuPages", BlancSite}, {"ImageFondSite", ""}, {"LogoSite", ""},
    {"Separateur", ""}, {"StyleCategories", "0"}, {"StylePages", "0"}, {"PositionMenuCategories", 1},
    {"PositionMenuPages", 0}, {"TailleFixeSite", false}, {"TailleMenuCategories", 50}, {"TailleMenuPages", 50},
    {"TailleSite", 800}, {"CouleurCaseMenuCategories", BlancSite}, {"CouleurCaseMenuPages", BlancSite},
    {"ImageFondCateg", ""}, {"ImageFondPages", ""}, {"CenterMenuRubrique", false}, {"CenterMenuPage", false},
    {"DecalHauteurRubrique", 0}, {"DecalHauteurPage", 0}, {"HauteurRubrique", 0}, {"HauteurPage", 0},
    {"MotsCles", " "}, {"Description", " "}, {"BackgroundAttachment", "fixed"},
    {"BackgroundPosition", "top left"}, {"BackgroundRepeat", "no-repeat"}, {"CompCateg", 0}, {"CompPages", 0},
    {"HautPlusCateg", 0}, {"HautPlusPages", 0}, {"LongPlusCateg", 0}, {"LongPlusPages", 0},
    {"CouleurBody", BlancSite}, {"HauteurCourantCateg", 0}, {"HauteurCourantPages", 0}, {"themesite", 0},
    {"ModeleSite", ""}, {"StyleTexte", 0}, {"StyleTitreLigne", 0}, {"CouleurPerso", 0},
    {"PositionBoutonCategories", 1}, {"PositionBoutonPages", 1}, {"ExportFond", true}, {"menugroupe", false},
    {"imgmodele", ""}, {"ImageExtFondSite", ""}, {"GenAuto", true}, {"LockPicture", true}, {"imgprec", ""},
    {"imgsuiv", ""}, {"imghautmenu", ""}, {"imgbasmenu", ""}, {"allvisible", false}, {"iconsite", ""},
    {"header", ""}, {"ImageFondCategRepeat", true}, {"ImageFondPagesRepeat", 255},
    {"CouleurCaseMenuCategoriessel", BlancSite}, {"CouleurCaseMenuPagessel", BlancSite}};

// Works on its own copy of the first list, so shared constants such as ValeursNull stay as they
// are. A name absent from that list is ignored, not added.
QList<QPair<QString, QVariant>> avec(QList<QPair<QString, QVariant>> valeurs,
                                     const QList<QPair<QString, QVariant>>& changees)
{
    for (auto& [nom, valeur] : valeurs)
        for (const auto& [autre, nouvelle] : changees)
            if (autre == nom)
                valeur = nouvelle;
    return valeurs;
}

// ---------------------------------------------------------------- the appearance dialog

class EditeurFactice : public EditeurApparenceSite
{
public:
    // Stands in for the dialog. It notes the title and number before changing the title, so a test
    // can check both that the record was loaded beforehand and that the edit reaches the caller's
    // object.
    int32_t Ouvrir(WebSite& site) override
    {
        ++appels;
        titreVu = site.TitreSite;
        numeroVu = site.numsite;
        site.TitreSite = QStringLiteral("Titre édité");
        return reponse;
    }
    // What the dialog will answer. The tests below find that -1 makes WebSite::Ouvrir return false
    // and 0 makes it return true.
    int32_t reponse = -1;
    int appels = 0;
    QString titreVu;
    int32_t numeroVu = 0;
};

// ---------------------------------------------------------------- a project

class WebSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder to pick pictures from.
        ASSERT_TRUE(ailleurs.isValid());
    }

    // A row whose every column but NumSite is Null.
    void ligneNulle()
    {
        con.Execute(QStringLiteral("DELETE FROM Site"));
        con.Execute(QStringLiteral("INSERT INTO Site (NumSite) VALUES (1)"));
        QStringList affectations;
        for (const QString& colonne : con.Colonnes(QStringLiteral("Site")))
            if (colonne.compare(QLatin1String("NumSite"), Qt::CaseInsensitive) != 0)
                affectations << colonne + QStringLiteral(" = NULL");
        // The insert alone is not enough: yes/no columns left out of it hold No, not Null. The
        // loop has gathered each column except the key, whose name is compared without regard to
        // case.
        con.Execute(QStringLiteral("UPDATE Site SET ") + affectations.join(QStringLiteral(", ")));
    }

    void ecrireColonnes(const QList<QPair<QString, QVariant>>& valeurs)
    {
        // Column names are joined into the statement while values are bound to the question marks,
        // so texts with quotes or backslashes need no escaping.
        QStringList affectations;
        QVariantList parametres;
        for (const auto& [colonne, valeur] : valeurs) {
            affectations << colonne + QStringLiteral(" = ?");
            parametres << valeur;
        }
        // There is no condition, so each row of Site receives the values. The tests that call this
        // keep a single row.
        con.Execute(QStringLiteral("UPDATE Site SET ") + affectations.join(QStringLiteral(", ")), parametres);
    }

    QVariant colonne(const QString& nom)
    {
        Recordset rs;
        // Sorting downwards puts the highest number first, the same row that WebSite::Ouvrir
        // loads, so tests that add several rows read the latest one.
        rs.Open(QStringLiteral("SELECT * FROM Site ORDER BY NumSite DESC"), &con);
        return rs.Field(nom);
    }

    // The row of the site as the members would read it (texts as stored, numbers, booleans).
    Description decrireLigne()
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Site ORDER BY NumSite DESC"), &con);
        Description lignes;
        // The conversion follows the member's type, so a stored -1 reads as true. Null becomes an
        // empty text, 0 or false and cannot be told apart here; tests that care about Null use
        // colonne.
        for (const Membre& m : Membres()) {
            const QVariant stocke = rs.Field(m.colonne);
            const QVariant valeur = estTexte(m) ? QVariant(stocke.toString())
                : estBooleen(m)                 ? QVariant(stocke.toBool())
                                                : QVariant(stocke.toInt());
            lignes.push_back(QString(m.nom + QLatin1Char('=') + rendu(valeur)).toStdString());
        }
        return lignes;
    }

    // A loaded record on a new row.
    WebSite nouveauSite()
    {
        // Both calls are needed: Initialiser adds the row but leaves the members alone, and Ouvrir
        // then loads its number and values. Without the second, numsite would stay 0 and the save
        // would have no row to find.
        WebSite site;
        site.Initialiser(con, false);
        EXPECT_TRUE(site.Ouvrir(con, false));
        return site;
    }

    // The path is only composed, nothing is created. Listing a folder that does not exist gives an
    // empty list, so the tests that expect no file need not check for it first.
    QString donnees() const { return projet.filePath(QStringLiteral("donnees")); }
    QStringList fichiersDonnees() const { return QDir(donnees()).entryList(QDir::Files, QDir::Name); }

    // A picture of the given size and kind ("PNG", "JPEG", "GIF").
    static QString image(const QString& chemin, int largeur, int hauteur, const char* format = "PNG")
    {
        // Returns the path so that a picture can be made and assigned in one expression. The
        // format is passed separately from the name, which allows JPEG bytes in a file called .png
        // or a file without extension. Qt reads GIF but does not write it, hence the other route
        // for that format.
        QImage dessin(largeur, hauteur, QImage::Format_RGB32);
        dessin.fill(QColor(200, 40, 90));
        if (qstrcmp(format, "GIF") == 0)
            OrvaneImageLib::OvxSaveImage(dessin, chemin, OrvaneImageLib::TypeGif, 0, 0, -1, -1, -1);
        else
            EXPECT_TRUE(dessin.save(chemin, format)) << chemin.toStdString();
        return chemin;
    }

    // Asks for a project without a data folder. The test on the folder's spelling relies on it,
    // since it creates its own and then checks that no second one appears.
    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.donnees = false}};
    QTemporaryDir ailleurs; // where the user picks pictures
    // Bound to the project above it, so it must come after projet in the class.
    Connexion& con = projet.Con();
    ScopedMessageRecorder messages;
};

// ---------------------------------------------------------------- Ouvrir

TEST_F(WebSiteTest, AnAllNullRowLoadsTheDefaults)
{
    // Needed before each test of the Null defaults: rows made by Initialiser already hold two menu
    // colours, blank texts and No flags.
    ligneNulle();
    WebSite site;
    site.CouleurLienMenuCategories = 0x123456; // never loaded
    EXPECT_TRUE(site.Ouvrir(con, false));
    EXPECT_EQ(ecarts(decrire(site), decrireAvec(ValeursNull)), "");
    EXPECT_EQ(site.ConSite, &con);
    EXPECT_EQ(site.CouleurLienMenuCategories, 0x123456);
}

TEST_F(WebSiteTest, EachColumnLoadsIntoItsOwnMember)
{
    ligneNulle();
    // Seven rounds in which every pair of yes/no columns differs at least once.
    for (int tour = 0; tour < 7; ++tour) {
        // Takes one bit of the index per round: index 5, binary 101, is true in rounds 0 and 2.
        // Indexes up to 67 fit in seven bits, so two different members get different answers in at
        // least one round.
        const auto booleen = [tour](int position) { return ((position >> tour) & 1) != 0; };
        QList<QPair<QString, QVariant>> colonnes;
        QList<QPair<QString, QVariant>> attendus;
        // Starts at 1 because index 0 is the row's key; its expected value is added apart, below.
        for (int i = 1; i < int(Membres().size()); ++i) {
            const Membre& m = Membres()[size_t(i)];
            const QVariant valeur = valeurDistincte(m, i, tour, booleen);
            // Flags are written as -1 and 0, the values the database reads back for Yes and No.
            // The expected side keeps the plain boolean.
            colonnes.append({m.colonne, estBooleen(m) ? QVariant(valeur.toBool() ? -1 : 0) : valeur});
            attendus.append({m.nom, valeur});
        }
        ecrireColonnes(colonnes);
        attendus.append({"numsite", 1});
        // Button models that are not in the program folder are dropped.
        attendus = avec(attendus, {{"TypBouton", ""}, {"TypBoutonDetail", ""}});

        // A new record in each round, so a column that was not loaded shows a default and not the
        // value of the round before.
        WebSite site;
        ASSERT_TRUE(site.Ouvrir(con, false));
        EXPECT_EQ(ecarts(decrire(site), decrireAvec(attendus)), "") << "round " << tour;
    }
}

TEST_F(WebSiteTest, LoadRules)
{
    struct Cas
    {
        const char* nom;
        QList<QPair<QString, QVariant>> colonnes;
        QList<QPair<QString, QVariant>> attendus;
    };
    // Each case lists only what departs from a Null row. Positions of 3 become 2. In the two
    // search texts leading blanks go and others stay, so a single stored blank reads as empty,
    // while an empty or Null text reads as one blank. The header is not trimmed.
    const std::vector<Cas> cas{
        {"older left position", {{"PositionMenuCategories", 3}, {"PositionMenuPages", 3}},
         {{"PositionMenuCategories", 2}, {"PositionMenuPages", 2}}},
        {"no menu", {{"PositionMenuCategories", -1}, {"PositionMenuPages", -1}},
         {{"PositionMenuCategories", -1}, {"PositionMenuPages", -1}}},
        {"top, right", {{"PositionMenuCategories", 0}, {"PositionMenuPages", 1}},
         {{"PositionMenuCategories", 0}, {"PositionMenuPages", 1}}},
        {"selected cells take the unselected colour",
         {{"CouleurCaseMenuPages", 0x00C0FF}, {"CouleurCaseMenuCategories", 0x102030}},
         {{"CouleurCaseMenuPages", 0x00C0FF}, {"CouleurCaseMenuPagessel", 0x00C0FF},
          {"CouleurCaseMenuCategories", 0x102030}, {"CouleurCaseMenuCategoriessel", 0x102030}}},
        {"selected cells of their own",
         {{"CouleurCaseMenuPages", 1}, {"CouleurCaseMenuPagessel", 2}, {"CouleurCaseMenuCategoriessel", 3}},
         {{"CouleurCaseMenuPages", 1}, {"CouleurCaseMenuPagessel", 2}, {"CouleurCaseMenuCategoriessel", 3}}},
        {"search texts lose their leading blanks", {{"MotsCles", "  mot "}, {"Description", "une  phrase  "}},
         {{"MotsCles", "mot "}, {"Description", "une  phrase  "}}},
        {"a stored blank reads empty", {{"MotsCles", " "}, {"Description", " "}},
         {{"MotsCles", ""}, {"Description", ""}}},
        {"an empty text reads as a blank", {{"MotsCles", ""}, {"Description", ""}},
         {{"MotsCles", " "}, {"Description", " "}}},
        {"a header is read as stored", {{"header", " <meta> "}}, {{"header", " <meta> "}}},
        {"repeat flags", {{"ImageFondCategRepeat", 0}, {"ImageFondPagesRepeat", 0}},
         {{"ImageFondCategRepeat", false}, {"ImageFondPagesRepeat", 0}}},
    };
    for (const Cas& c : cas) {
        // Clears the columns set by the case before, so that the expected values can start from
        // the Null defaults each time.
        ligneNulle();
        ecrireColonnes(c.colonnes);
        WebSite site;
        ASSERT_TRUE(site.Ouvrir(con, false)) << c.nom;
        // The whole record is compared, so a rule that touched a member outside its own case would
        // fail too.
        EXPECT_EQ(ecarts(decrire(site), decrireAvec(avec(ValeursNull, c.attendus))), "") << c.nom;
    }
}

TEST_F(WebSiteTest, ButtonModelsMissingFromTheProgramFolderAreDropped)
{
    // Supplies a program folder for this test, in which rect01 is the one model present. It must
    // stay in scope for both loads, as the models are looked up during Ouvrir.
    DossierDeTest programme(DossierDeTest::Programme);
    ASSERT_TRUE(QDir(programme.path()).mkpath(QStringLiteral("modeles/Rectangles")));
    image(programme.filePath(QStringLiteral("modeles/Rectangles/rect01.png")), 4, 4);

    ligneNulle();
    ecrireColonnes({{"TypBouton", "\\modeles\\Rectangles\\rect01.png"},
                    {"TypBoutonDetail", "\\modeles\\Rectangles\\rect02.png"}});
    WebSite site;
    site.Ouvrir(con, false);
    EXPECT_EQ(site.TypBouton, "\\modeles\\Rectangles\\rect01.png");
    EXPECT_EQ(site.TypBoutonDetail, "");

    // Found whatever the case the project wrote it in.
    ecrireColonnes({{"TypBouton", ""}, {"TypBoutonDetail", "\\Modeles\\rectangles\\RECT01.png"}});
    // Loads into the same record: the model kept the first time is replaced by the empty column,
    // and the one dropped is now filled.
    site.Ouvrir(con, false);
    EXPECT_EQ(site.TypBouton, "");
    EXPECT_EQ(site.TypBoutonDetail, "\\Modeles\\rectangles\\RECT01.png");
}

TEST_F(WebSiteTest, TheRowWithTheHighestNumberIsLoaded)
{
    // The higher number is inserted first, so loading the first or the last row inserted could not
    // pass for loading the highest number in both readings of the order.
    con.Execute(QStringLiteral("INSERT INTO Site (NumSite, TitreSite) VALUES (7, 'sept')"));
    con.Execute(QStringLiteral("INSERT INTO Site (NumSite, TitreSite) VALUES (1, 'un')"));
    WebSite site;
    EXPECT_TRUE(site.Ouvrir(con, false));
    EXPECT_EQ(site.numsite, 7);
    EXPECT_EQ(site.TitreSite, "sept");
}

TEST_F(WebSiteTest, AnEmptyTableLoadsNothing)
{
    WebSite site;
    site.numsite = 5;
    site.TitreSite = QStringLiteral("avant");
    // With no row the result is false and the members keep their earlier values, but the
    // connection is stored all the same, as the last check shows.
    EXPECT_FALSE(site.Ouvrir(con, false));
    EXPECT_EQ(site.numsite, 5);
    EXPECT_EQ(site.TitreSite, "avant");
    EXPECT_EQ(site.ConSite, &con);
}

TEST_F(WebSiteTest, DisplayOpensTheAppearanceEditorOnTheLoadedRecord)
{
    ligneNulle();
    ecrireColonnes({{"TitreSite", "Chez nous"}});
    EditeurFactice editeur;
    // Makes the fake the editor in use while this object lives; it is declared after the fake, so
    // it is destroyed before it.
    EditeurApparenceSite::Portee installe(editeur);

    WebSite site;
    EXPECT_TRUE(site.Ouvrir(con, false));
    // Without the display flag the record is loaded and the editor is not called.
    EXPECT_EQ(editeur.appels, 0);

    editeur.reponse = -1;
    // The result follows the editor's answer and not the load: the record was loaded and edited
    // here, yet -1 gives false.
    EXPECT_FALSE(site.Ouvrir(con, true));
    EXPECT_EQ(editeur.appels, 1);
    EXPECT_EQ(editeur.titreVu, "Chez nous");
    EXPECT_EQ(site.TitreSite, "Titre édité"); // the editor works on this record

    editeur.reponse = 0;
    EXPECT_TRUE(site.Ouvrir(con, true));
    EXPECT_EQ(editeur.appels, 2);

    // No row: nothing to show.
    con.Execute(QStringLiteral("DELETE FROM Site"));
    // False again, but for another reason: there is no row. The call count stays at 2, which tells
    // the two apart.
    EXPECT_FALSE(site.Ouvrir(con, true));
    EXPECT_EQ(editeur.appels, 2);
}

TEST_F(WebSiteTest, AMissingColumnReachesTheCaller)
{
    ligneNulle();
    con.Execute(QStringLiteral("ALTER TABLE Site DROP COLUMN LockPicture"));
    con.SchemaModifie();
    WebSite site;
    site.imgprec = QStringLiteral("avant");
    // The error passes through Ouvrir to the caller and what was loaded before it stays. A failed
    // load can therefore leave a record that is part new and part old.
    EXPECT_EQ(NumeroErreur([&] { site.Ouvrir(con, false); }), 3265);
    EXPECT_EQ(site.TitreSite, "Mon Site"); // loaded before the missing column
    EXPECT_EQ(site.imgprec, "avant"); // read after it
}

// ---------------------------------------------------------------- Initialiser

TEST_F(WebSiteTest, InitialiserAddsANewSiteRow)
{
    WebSite site;
    site.TitreSite = QStringLiteral("inchangé");
    // The returned value is the number of the added row. It is not copied to the record, so
    // numsite is still 0 after both calls.
    EXPECT_EQ(site.Initialiser(con, false), 1);
    EXPECT_EQ(site.Initialiser(con, false), 2);
    EXPECT_EQ(site.numsite, 0);
    EXPECT_EQ(site.TitreSite, "inchangé");
    EXPECT_EQ(site.ConSite, &con);

    // Written: the two menu colours, blank search texts and header, centred button texts,
    // ungrouped menus. Yes/no columns a new row leaves unset hold No, as the original engine
    // stores them; the other columns have no default and load as Null does.
    ASSERT_TRUE(site.Ouvrir(con, false));
    EXPECT_EQ(ecarts(decrire(site),
                     decrireAvec(avec(ValeursNull, {{"numsite", 2},
                                             {"CouleurMenuPages", 0xFF0000},
                                             {"CouleurMenuCategories", 0x00FF00},
                                             {"MotsCles", ""},
                                             {"Description", ""},
                                             {"header", " "},
                                             {"ExportFond", false},
                                             {"GenAuto", false},
                                             {"LockPicture", false},
                                             {"ImageFondCategRepeat", false}}))),
              "");
}

TEST_F(WebSiteTest, InitialiserWithDisplayOpensTheNewRow)
{
    EditeurFactice editeur;
    EditeurApparenceSite::Portee installe(editeur);
    WebSite site;
    // The number comes back although the fake answers -1, for which Ouvrir returns false, so the
    // editor's answer does not hide the new row. The title seen is the load default, which proves
    // the row was read before the editor opened.
    EXPECT_EQ(site.Initialiser(con, true), 1);
    EXPECT_EQ(editeur.appels, 1);
    EXPECT_EQ(editeur.numeroVu, 1);
    EXPECT_EQ(editeur.titreVu, "Mon Site");
}

// ---------------------------------------------------------------- language labels

TEST_F(WebSiteTest, LanguageLabels)
{
    // Two labels share the id 12 and one belongs to 13, so that reading or saving 12 can be
    // checked against a neighbour that must not change.
    con.Execute(QStringLiteral("INSERT INTO LibelleLangue (NumId, IdLangue, Libelle) VALUES "
                               "('12', 'fr', 'Accueil'), ('12', 'en', 'Home'), ('13', 'fr', 'Autre')"));
    WebSite site;
    // Set by hand because neither Ouvrir nor Initialiser runs in this test, and the label methods
    // take no connection of their own.
    site.ConSite = &con;

    Collection<QString> libelles = site.OuvrirLibellesLangue(QStringLiteral("12"));
    ASSERT_EQ(libelles.Count(), 2);
    EXPECT_EQ(libelles.Item(QStringLiteral("fr")), "Accueil");
    EXPECT_EQ(libelles.Item(QStringLiteral("en")), "Home");

    // Item gives access to the stored text itself, so this assignment alters the collection that
    // is saved next.
    libelles.Item(QStringLiteral("en")) = QStringLiteral("Home page");
    site.EnregistrerLibellesLangue(QStringLiteral("12"), libelles);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Libelle FROM LibelleLangue ORDER BY NumId, IdLangue"), &con);
    QStringList lus;
    for (; !rs.Eof(); rs.MoveNext())
        lus << rs.Field("Libelle").toString();
    // Sorted by id and then language, so "en" comes before "fr": the changed label is first, and
    // the label of 13 is last and unaltered.
    EXPECT_EQ(lus, (QStringList{"Home page", "Accueil", "Autre"}));

    EXPECT_EQ(site.OuvrirLibellesLangue(QStringLiteral("99")).Count(), 0);
    // The id is a value, never SQL.
    EXPECT_EQ(site.OuvrirLibellesLangue(QStringLiteral("12' OR NumId <> '")).Count(), 0);
}

// ---------------------------------------------------------------- Enregistrer: the row

TEST_F(WebSiteTest, SavingWithoutItsRowWritesNothing)
{
    const QString fond = image(ailleurs.filePath(QStringLiteral("fond.png")), 2, 2);
    WebSite site = nouveauSite();
    // The record was loaded as row 1, so 9 matches nothing. The picture exists and would be copied
    // by a normal save; the empty data folder shows that the missing row is found before any
    // copying.
    site.numsite = 9;
    site.TitreSite = QStringLiteral("perdu");
    site.ImageFondSite = fond;
    EXPECT_FALSE(site.Enregistrer());
    // A new row leaves the title Null, and Null is what remains: neither the text "perdu" nor an
    // empty text was written.
    EXPECT_TRUE(colonne(QStringLiteral("TitreSite")).isNull());
    EXPECT_TRUE(fichiersDonnees().isEmpty());
}

TEST_F(WebSiteTest, EachMemberIsSavedToItsOwnColumn)
{
    WebSite site = nouveauSite();
    for (int tour = 0; tour < 7; ++tour) {
        const auto booleen = [tour](int position) { return ((position >> tour) & 1) != 0; };
        remplir(site, tour, booleen);
        // remplir has just given numsite 1000 * tour + 10, a number without a row, and the save
        // would return false.
        site.numsite = 1;
        ASSERT_TRUE(site.Enregistrer());

        // Bare picture names stay (they name files of the data folder); a site background that
        // is neither its standard name nor an existing picture is dropped; the page menu's
        // repeat flag is stored as 1.
        Description attendu = decrire(site);
        // The equals sign in each prefix makes the match exact: "ImageFondSite=" cannot match
        // another member whose name merely starts the same way.
        for (std::string& ligne : attendu) {
            if (ligne.rfind("ImageFondSite=", 0) == 0)
                ligne = "ImageFondSite=\"\"";
            if (ligne.rfind("ImageExtFondSite=", 0) == 0)
                ligne = "ImageExtFondSite=\"\"";
            if (ligne.rfind("ImageFondPagesRepeat=", 0) == 0)
                ligne = "ImageFondPagesRepeat=1";
        }
        EXPECT_EQ(ecarts(decrireLigne(), attendu), "") << "round " << tour;
    }
}

TEST_F(WebSiteTest, SavedValuesThatDifferFromTheMembers)
{
    WebSite site = nouveauSite();
    // An empty text is stored as one blank, which the load rules turn back into an empty text.
    // Stored empty, it would come back as a blank and no longer equal what was saved.
    site.MotsCles.clear();
    site.Description.clear();
    site.ImageFondPagesRepeat = 0;
    site.ImageFondCategRepeat = true;
    ASSERT_TRUE(site.Enregistrer());
    EXPECT_EQ(colonne(QStringLiteral("MotsCles")).toString(), " ");
    EXPECT_EQ(colonne(QStringLiteral("Description")).toString(), " ");
    EXPECT_EQ(colonne(QStringLiteral("ImageFondPagesRepeat")).toInt(), 0);
    EXPECT_EQ(colonne(QStringLiteral("ImageFondCategRepeat")).toBool(), true);

    // The column holds a flag and the member a number: 0 is stored as 0, while 37 is stored as 1.
    site.ImageFondPagesRepeat = 37;
    site.MotsCles = QStringLiteral("mots");
    ASSERT_TRUE(site.Enregistrer());
    EXPECT_EQ(colonne(QStringLiteral("ImageFondPagesRepeat")).toInt(), 1);
    EXPECT_EQ(colonne(QStringLiteral("MotsCles")).toString(), "mots");
    EXPECT_EQ(site.ImageFondPagesRepeat, 37); // members are left as they were
}

// ---------------------------------------------------------------- Enregistrer: pictures

TEST_F(WebSiteTest, PicturesAreCopiedUnderTheirStandardNames)
{
    struct Cas
    {
        const char* nom;
        // A pointer to member lets one loop assign whichever picture a case is about.
        QString WebSite::*membre;
        const char* colonne;
        QString valeur; // "@" stands for the folder the user picks from, "%" for the data folder
        QString attendu; // the column
        QStringList fichiers; // the data folder afterwards
        QString source; // the picked file whose bytes the copy holds
    };
    // A bare name is kept and nothing is copied, except for the site background, which is copied
    // to its standard name if the file exists. A path is copied to the standard name with the
    // extension spelt as picked, or one found from the picture's contents when the name has none.
    // A path without a file empties the column.
    const std::vector<Cas> cas{
        {"no background", &WebSite::ImageFondSite, "ImageFondSite", "", "", {}, ""},
        {"no picture chosen", &WebSite::ImageFondSite, "ImageFondSite", "Pas d'image", "", {}, ""},
        {"background already in place", &WebSite::ImageFondSite, "ImageFondSite", "image_fond.png",
         "image_fond.png", {}, ""},
        {"background picked", &WebSite::ImageFondSite, "ImageFondSite", "@/fond.gif", "image_fond.gif",
         {"image_fond.gif"}, "@/fond.gif"},
        {"background gone", &WebSite::ImageFondSite, "ImageFondSite", "@/parti.png", "", {}, ""},
        {"background named in the data folder", &WebSite::ImageFondSite, "ImageFondSite", "ciel.png",
         "image_fond.png", {"ciel.png", "image_fond.png"}, "%/ciel.png"},
        {"background picked in place", &WebSite::ImageFondSite, "ImageFondSite", "%/image_fond.png",
         "image_fond.png", {"image_fond.png"}, "%/image_fond.png"},
        {"outer background", &WebSite::ImageExtFondSite, "ImageExtFondSite", "@/photo.JPG", "image_extfond.JPG",
         {"image_extfond.JPG"}, "@/photo.JPG"},
        {"category menu name", &WebSite::ImageFondCateg, "ImageFondCateg", "categ_fond.png", "categ_fond.png",
         {}, ""},
        {"category menu picked", &WebSite::ImageFondCateg, "ImageFondCateg", "@/photo.JPG", "categ_fond.JPG",
         {"categ_fond.JPG"}, "@/photo.JPG"},
        {"page menu", &WebSite::ImageFondPages, "ImageFondPages", "@/logo.png", "pages_fond.png",
         {"pages_fond.png"}, "@/logo.png"},
        {"a Windows path is a path", &WebSite::ImageFondPages, "ImageFondPages", "C:\\Images\\ciel.png", "", {},
         ""},
        {"no extension: the header tells it", &WebSite::ImageFondPages, "ImageFondPages", "@/sans_extension",
         "pages_fond.png", {"pages_fond.png"}, "@/sans_extension"},
        {"dotted folder", &WebSite::ImageFondPages, "ImageFondPages", "@/v1.2/ciel", "pages_fond.gif",
         {"pages_fond.gif"}, "@/v1.2/ciel"},
        {"template picture", &WebSite::imgmodele, "imgmodele", "@/logo.png", "ovx_modele_site.png",
         {"ovx_modele_site.png"}, "@/logo.png"},
        {"template picture gone", &WebSite::imgmodele, "imgmodele", "@/parti.png", "", {}, ""},
        {"previous link", &WebSite::imgprec, "imgprec", "@/logo.png", "imgprec_site.png", {"imgprec_site.png"},
         "@/logo.png"},
        {"next link", &WebSite::imgsuiv, "imgsuiv", "@/fond.gif", "imgsuiv_site.gif", {"imgsuiv_site.gif"},
         "@/fond.gif"},
        {"icon", &WebSite::iconsite, "iconsite", "@/logo.png", "favicon.ico", {"favicon.ico"}, "@/logo.png"},
        {"icon named", &WebSite::iconsite, "iconsite", "favicon.ico", "favicon.ico", {}, ""},
    };

    image(ailleurs.filePath(QStringLiteral("fond.gif")), 3, 3, "GIF");
    image(ailleurs.filePath(QStringLiteral("photo.JPG")), 5, 4, "JPEG");
    image(ailleurs.filePath(QStringLiteral("logo.png")), 6, 2);
    // Written as PNG although its name says nothing, so the extension of the copy has to come from
    // the contents.
    image(ailleurs.filePath(QStringLiteral("sans_extension")), 2, 6);
    QDir(ailleurs.path()).mkpath(QStringLiteral("v1.2"));
    // The dot belongs to the folder. Taking what follows the last dot of the whole path would give
    // "2/ciel" as the extension; the expected copy ends in .gif.
    image(ailleurs.filePath(QStringLiteral("v1.2/ciel")), 2, 2, "GIF");

    for (const Cas& c : cas) {
        // The folder is rebuilt for each case because its complete listing is compared, and a copy
        // left by an earlier case would be counted.
        QDir(donnees()).removeRecursively();
        QDir().mkpath(donnees());
        image(Chemin::Joindre(donnees(), QStringLiteral("ciel.png")), 7, 7);
        image(Chemin::Joindre(donnees(), QStringLiteral("image_fond.png")), 8, 8);
        // For the case where the picked file is already the destination: copying it onto itself
        // must leave its bytes intact.
        const QByteArray avant = OctetsDe(Chemin::Joindre(donnees(), QStringLiteral("image_fond.png")));
        // Puts the real folders in place of the markers: "@/logo.png" becomes that file in the
        // picking folder, and "%/ciel.png" the one in the data folder. Other texts pass unchanged.
        const auto chemin = [&](QString texte) -> QString {
            if (texte.startsWith(QLatin1Char('@')))
                return ailleurs.path() + texte.mid(1);
            if (texte.startsWith(QLatin1Char('%')))
                return donnees() + texte.mid(1);
            return texte;
        };
        // Only the files a case expects stay: remove the two that set the scene unless named.
        const QString source = chemin(c.source);
        // Read before the save, because the source may be the destination file and could no longer
        // serve as a reference afterwards.
        const QByteArray octetsSource = c.source.isEmpty() ? QByteArray() : OctetsDe(source);
        // ciel.png is also kept when it is the value under test, since the save has to find it in
        // the data folder.
        if (!c.fichiers.contains(QStringLiteral("ciel.png")) && c.valeur != QLatin1String("ciel.png"))
            QFile::remove(Chemin::Joindre(donnees(), QStringLiteral("ciel.png")));
        if (!c.fichiers.contains(QStringLiteral("image_fond.png")))
            QFile::remove(Chemin::Joindre(donnees(), QStringLiteral("image_fond.png")));

        // Adds one more row per case. The column check further down reads the highest number,
        // which is the row saved here.
        WebSite site = nouveauSite();
        site.*c.membre = chemin(c.valeur);
        ASSERT_TRUE(site.Enregistrer()) << c.nom;
        EXPECT_EQ(colonne(QString::fromLatin1(c.colonne)).toString(), c.attendu) << c.nom;
        EXPECT_EQ(fichiersDonnees(), c.fichiers) << c.nom;
        if (!c.source.isEmpty()) {
            // The bytes must be identical, so a copy is not re-encoded: the icon case puts the PNG
            // bytes of logo.png in favicon.ico.
            EXPECT_EQ(OctetsDe(Chemin::Joindre(donnees(), c.attendu)), octetsSource) << c.nom;
        }
        if (c.valeur == QLatin1String("%/image_fond.png")) {
            EXPECT_EQ(OctetsDe(Chemin::Joindre(donnees(), QStringLiteral("image_fond.png"))), avant) << c.nom;
        }
        EXPECT_EQ(site.*c.membre, chemin(c.valeur)) << c.nom; // the member keeps the picked path
    }
}

TEST_F(WebSiteTest, MenuBlockPicturesAreResizedToTheCategoryMenu)
{
    struct Cas
    {
        const char* nom;
        QString WebSite::*membre;
        QString fichier; // picked from elsewhere, or a bare name of the data folder
        const char* format; // of the picture's bytes
        // A percentage added to the picture's own height, as the traced sizes below show.
        int32_t plusHauteur;
        QString colonne;
        QString redimensionne;
        QSize taille;
        // The format of the resized file. It follows the extension and not the source: JPEG bytes
        // in a file named .png give a PNG.
        QByteArray formatEcrit;
    };
    // The source is 30 x 45. The width ignores it: 150 plus 10 percent is 165. The height grows by
    // its percentage: 45 plus 9 is 54 for 20 percent. For 10 percent the addition is 4.5, which
    // rounds to the even 4 and gives 49.
    const std::vector<Cas> cas{
        {"top picture", &WebSite::imghautmenu, "@/menu.png", "PNG", 20, "imghm_site.png", "imghm_site_gen.png",
         {165, 54}, "png"},
        {"bottom picture, half rounded to even", &WebSite::imgbasmenu, "@/menu.png", "PNG", 10, "imgbm_site.png",
         "imgbm_site_gen.png", {165, 49}, "png"},
        {"upper-case extension", &WebSite::imghautmenu, "@/menu.PNG", "PNG", 20, "imghm_site.PNG",
         "imghm_site_gen.PNG", {165, 54}, "png"},
        {"a JPEG named .png is written as PNG", &WebSite::imgbasmenu, "@/photo.png", "JPEG", 20, "imgbm_site.png",
         "imgbm_site_gen.png", {165, 54}, "png"},
        {"GIF already in the data folder", &WebSite::imghautmenu, "haut.gif", "GIF", 20, "haut.gif",
         "imghm_site_gen.gif", {165, 54}, "gif"},
        {"JPEG", &WebSite::imghautmenu, "@/menu.jpeg", "JPEG", 20, "imghm_site.jpeg", "imghm_site_gen.jpeg",
         {165, 54}, "jpeg"},
    };

    for (const Cas& c : cas) {
        QDir(donnees()).removeRecursively();
        QDir().mkpath(donnees());
        QString valeur = c.fichier;
        // A picked path gets its file in the other folder, a bare name in the data folder. A bare
        // name is kept in the column, so haut.gif stays haut.gif, while its resized copy still
        // takes the standard name.
        if (valeur.startsWith(QLatin1Char('@')))
            valeur = image(ailleurs.path() + valeur.mid(1), 30, 45, c.format);
        else
            image(Chemin::Joindre(donnees(), valeur), 30, 45, c.format);

        WebSite site = nouveauSite();
        // The category menu's width and percentages apply to both pictures, the bottom one
        // included.
        site.TailleMenuCategories = 150;
        site.LongPlusCateg = 10;
        site.HautPlusCateg = c.plusHauteur;
        site.TailleMenuPages = 80; // the page menu's sizes are not used
        site.LongPlusPages = 50;
        site.HautPlusPages = 50;
        site.*c.membre = valeur;
        ASSERT_TRUE(site.Enregistrer()) << c.nom;

        // The column's name is not in the table of cases; comparing the pointer recovers it from
        // the two members used.
        const char* colonneMembre = c.membre == &WebSite::imghautmenu ? "imghautmenu" : "imgbasmenu";
        EXPECT_EQ(colonne(QString::fromLatin1(colonneMembre)).toString(), c.colonne) << c.nom;
        QImageReader lecteur(Chemin::Joindre(donnees(), c.redimensionne));
        EXPECT_EQ(lecteur.format(), c.formatEcrit) << c.nom;
        EXPECT_EQ(lecteur.size(), c.taille) << c.nom;
        // Two files exactly: the picture itself and its resized copy, with nothing temporary left
        // beside them.
        EXPECT_EQ(fichiersDonnees(), (QStringList{c.colonne, c.redimensionne})) << c.nom;
    }
}

TEST_F(WebSiteTest, AMenuPictureNotInTheDataFolderMakesNoResizedCopy)
{
    WebSite site = nouveauSite();
    // The two missing files are treated differently: a bare name stays in the column without its
    // file, while a path that leads nowhere empties it. In both cases there is no picture to
    // resize.
    site.imghautmenu = QStringLiteral("absent.png");
    site.imgbasmenu = ailleurs.filePath(QStringLiteral("parti.png"));
    ASSERT_TRUE(site.Enregistrer());
    EXPECT_EQ(colonne(QStringLiteral("imghautmenu")).toString(), "absent.png");
    EXPECT_EQ(colonne(QStringLiteral("imgbasmenu")).toString(), "");
    EXPECT_TRUE(fichiersDonnees().isEmpty());
}

TEST_F(WebSiteTest, AnEmptyMenuWidthStillSaves)
{
    WebSite site = nouveauSite();
    // The computed width is 0, which cannot be a picture's width. The file is made 1 pixel wide,
    // and the height stays 45 because the new row adds no percentage.
    site.TailleMenuCategories = 0;
    site.TitreSite = QStringLiteral("sauvé");
    site.imghautmenu = image(ailleurs.filePath(QStringLiteral("menu.png")), 30, 45);
    ASSERT_TRUE(site.Enregistrer());
    EXPECT_EQ(colonne(QStringLiteral("TitreSite")).toString(), "sauvé");
    EXPECT_EQ(QImageReader(Chemin::Joindre(donnees(), QStringLiteral("imghm_site_gen.png"))).size(), QSize(1, 45));
}

TEST_F(WebSiteTest, AnUnreadableMenuPictureStopsTheSaveBeforeTheRowIsWritten)
{
    // The file must exist, empty as it is. A path without a file would merely empty the column, as
    // in the test above, and raise no error.
    QFile vide(ailleurs.filePath(QStringLiteral("vide.png")));
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.close();
    WebSite site = nouveauSite();
    site.TitreSite = QStringLiteral("pas écrit");
    site.imghautmenu = vide.fileName();
    EXPECT_THROW(site.Enregistrer(), Erreur);
    // The title is still Null, so the pictures are handled first and an error there leaves the row
    // as it was.
    EXPECT_TRUE(colonne(QStringLiteral("TitreSite")).isNull());
}

TEST_F(WebSiteTest, SavingTwiceCopiesThePictureAgain)
{
    const QString fond = image(ailleurs.filePath(QStringLiteral("fond.png")), 3, 3);
    WebSite site = nouveauSite();
    site.ImageFondSite = fond;
    ASSERT_TRUE(site.Enregistrer());
    // The row after the first save, kept to show that the second changes the file and not the
    // columns.
    const Description ligne = decrireLigne();

    // Same path, new contents. The member still holds the picked path and not the standard name,
    // so the next save copies from there again.
    image(fond, 9, 9);
    ASSERT_TRUE(site.Enregistrer());
    EXPECT_EQ(ecarts(decrireLigne(), ligne), "");
    EXPECT_EQ(OctetsDe(Chemin::Joindre(donnees(), QStringLiteral("image_fond.png"))), OctetsDe(fond));
}

TEST_F(WebSiteTest, AnExistingDataFolderIsFoundWhateverItsCase)
{
    // Created before the save, with a capital. The picture must land here, and the last check
    // needs a file system that tells the two spellings apart.
    QDir(projet.path()).mkpath(QStringLiteral("Donnees"));
    WebSite site = nouveauSite();
    site.ImageFondSite = image(ailleurs.filePath(QStringLiteral("fond.png")), 3, 3);
    ASSERT_TRUE(site.Enregistrer());
    EXPECT_TRUE(QFileInfo::exists(projet.filePath(QStringLiteral("Donnees/image_fond.png"))));
    EXPECT_FALSE(QFileInfo::exists(projet.filePath(QStringLiteral("donnees"))));
}

// ---------------------------------------------------------------- change detection and copy

const std::set<QString> MenuCategories{"CompCateg", "PositionMenuCategories", "TypBouton",
                                       "CouleurCaseMenuCategories", "CouleurMenuCategories", "TailleMenuCategories",
                                       "StyleCategories", "HautPlusCateg", "LongPlusCateg",
                                       "PositionBoutonCategories", "CouleurCaseMenuCategoriessel"};
// Not a mirror of the category set: menugroupe appears here alone, so a change of grouping by
// itself counts as a change of the page menu.
const std::set<QString> MenuPages{"CompPages", "PositionMenuPages", "TypBoutonDetail", "CouleurCaseMenuPages",
                                  "CouleurMenuPages", "TailleMenuPages", "StylePages", "HautPlusPages",
                                  "LongPlusPages", "PositionBoutonPages", "menugroupe", "CouleurCaseMenuPagessel"};
// The members for which VerifModifTaille answers 1. They overlap the sets above, so one change may
// raise several answers.
const std::set<QString> ImageModele{"TailleMenuCategories", "TailleMenuPages", "PositionMenuCategories",
                                    "PositionMenuPages", "CouleurFondSite", "imgmodele"};
// The members for which VerifModifComplete answers 1. Colours and button models are absent: a
// change to TypBouton alone gives 0 here.
const std::set<QString> ToutesLesPages{
    "TitreSite", "BordureSite", "CenterMenuPage", "CenterMenuRubrique", "Description", "HauteurPage",
    "HauteurRubrique", "ImageFondSite", "BackgroundAttachment", "BackgroundPosition", "BackgroundRepeat",
    "DecalHauteurPage", "DecalHauteurRubrique", "MotsCles", "TailleSite", "TailleFixeSite", "TailleMenuCategories",
    "TailleMenuPages", "ImageFondCateg", "ImageFondPages", "menugroupe", "imgmodele", "GenAuto", "LockPicture",
    "allvisible"};

struct Reponses
{
    // menus adds 1 for the category menu and 2 for the page menu, so 3 means both. body is 3 or
    // the number passed in. The last two are 0 or 1.
    int32_t menus, body, taille, complete;
    bool operator==(const Reponses&) const = default;
};

// Lets GoogleTest print the four numbers when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Reponses& r)
{
    return os << "{" << r.menus << ", " << r.body << ", " << r.taille << ", " << r.complete << "}";
}

Reponses comparer(const WebSite& edite, const WebSite& ancien)
{
    // The 5 is an arbitrary choice of this helper: it comes back unchanged when the body colour is
    // the same, and 3 replaces it when the colour differs.
    return {edite.VerifModif(ancien), edite.VerifModifBody(5, ancien), edite.VerifModifTaille(ancien),
            edite.VerifModifComplete(ancien)};
}

// Returns a value of the same kind that is sure to differ: the flag is inverted, the text gets one
// more letter, the number goes up by one.
QVariant autreValeur(const QVariant& valeur)
{
    if (valeur.typeId() == QMetaType::Bool)
        return !valeur.toBool();
    if (valeur.typeId() == QMetaType::QString)
        return QString(valeur.toString() + QLatin1Char('x'));
    return valeur.toInt() + 1;
}

TEST(WebSiteComparaison, EachMemberChangedAlone)
{
    WebSite ancien;
    // All flags start false, so menugroupe is off. With grouping on, a category change would also
    // count for the page menu and the expected sums would not hold.
    remplir(ancien, 0, [](int) { return false; });
    EXPECT_EQ(comparer(ancien, ancien), (Reponses{0, 5, 0, 0}));

    for (const Membre& m : Membres()) {
        // Starts from the old record each time, so the two differ in the one member changed on the
        // next line.
        WebSite edite = ancien;
        m.ecrire(edite, autreValeur(m.lire(edite)));
        const bool categories = MenuCategories.count(m.nom) > 0;
        const bool pages = MenuPages.count(m.nom) > 0;
        // TailleMenuCategories, for instance, is in the category, size and complete sets and gives
        // {1, 5, 1, 1}; LogoSite is in none and gives {0, 5, 0, 0}.
        const Reponses attendu{(categories ? 1 : 0) + (pages ? 2 : 0),
                               m.nom == QLatin1String("CouleurBody") ? 3 : 5, ImageModele.count(m.nom) ? 1 : 0,
                               ToutesLesPages.count(m.nom) ? 1 : 0};
        EXPECT_EQ(comparer(edite, ancien), attendu) << m.nom.toStdString();
    }
}

TEST(WebSiteComparaison, Cases)
{
    struct Cas
    {
        const char* nom;
        // Receives both records because several rules depend on the old one too, such as the
        // grouping flag.
        std::function<void(WebSite& edite, WebSite& ancien)> changer;
        Reponses attendu;
    };
    // These cases combine changes. With grouped menus a category change counts for both menus, 1 +
    // 2 = 3, while a page change stays 2. Texts are compared exactly, so a difference in case or a
    // trailing blank counts.
    const std::vector<Cas> cas{
        {"equal", [](WebSite&, WebSite&) {}, {0, 5, 0, 0}},
        {"category button model", [](WebSite& e, WebSite&) { e.TypBouton += 'x'; }, {1, 5, 0, 0}},
        {"category change with grouped menus",
         [](WebSite& e, WebSite& a) {
             e.menugroupe = a.menugroupe = true;
             e.TypBouton += 'x';
         },
         {3, 5, 0, 0}},
        {"grouped in the old record only counts as a grouping change",
         [](WebSite& e, WebSite& a) {
             // The two records now disagree on menugroupe, which gives the 2 and the complete
             // answer, while the button model gives the 1.
             a.menugroupe = true;
             e.TypBouton += 'x';
         },
         {3, 5, 0, 1}},
        {"page change with grouped menus",
         [](WebSite& e, WebSite& a) {
             e.menugroupe = a.menugroupe = true;
             e.StylePages += 'x';
         },
         {2, 5, 0, 0}},
        {"style number differing only by case",
         [](WebSite& e, WebSite& a) {
             a.StyleCategories = QStringLiteral("a");
             e.StyleCategories = QStringLiteral("A");
         },
         {1, 5, 0, 0}},
        {"keywords differing by a trailing blank",
         [](WebSite& e, WebSite& a) {
             a.MotsCles = QStringLiteral("mot");
             e.MotsCles = QStringLiteral("mot ");
         },
         {0, 5, 0, 1}},
        {"body colour and menu size",
         [](WebSite& e, WebSite&) {
             e.CouleurBody = 1;
             // The page menu's width brings the 2 and both final 1s; the body colour accounts for
             // the 3.
             e.TailleMenuPages = 1;
         },
         {2, 3, 1, 1}},
    };
    for (const Cas& c : cas) {
        WebSite ancien;
        remplir(ancien, 0, [](int) { return false; });
        // Copied before the case is applied, so the pair differs only in what the case changes.
        WebSite edite = ancien;
        c.changer(edite, ancien);
        EXPECT_EQ(comparer(edite, ancien), c.attendu) << c.nom;
    }
}

TEST(WebSiteComparaison, CopyTakesTheSettingsButNotTheLaterOnes)
{
    // The members that copy leaves alone in the target. Adding a member to copy means removing it
    // from here, or the loop below will fail.
    const std::set<QString> gardes{"CouleurCaseMenuCategoriessel", "CouleurCaseMenuPagessel",
                                   "ImageFondCategRepeat", "ImageFondPagesRepeat", "header", "iconsite",
                                   "allvisible", "imgbasmenu", "imghautmenu", "imgsuiv", "imgprec"};
    // Never opened: only its address is compared, to show that the connection pointer is copied
    // too.
    Connexion autreConnexion;
    WebSite source;
    // Base 2 with true flags against base 1 with false ones: each stored member differs between
    // the two records, so a value that was copied cannot pass for one that was kept.
    remplir(source, 2, [](int) { return true; });
    source.ConSite = &autreConnexion;
    // These are not in Membres, so the generic loop does not cover them and they are set and
    // checked by hand.
    source.CouleurLienMenuCategories = 11;
    source.CouleurLienMenuPages = 12;
    source.CollectTitreSite = std::make_shared<QObject>();

    WebSite cible;
    remplir(cible, 1, [](int) { return false; });
    // Taken before the copy; afterwards the target's own values could no longer be told from the
    // source's.
    const Description avant = decrire(cible);
    cible.copy(source);

    const Description apres = decrire(cible);
    const Description deLaSource = decrire(source);
    for (size_t i = 0; i < Membres().size(); ++i) {
        const bool garde = gardes.count(Membres()[i].nom) > 0;
        // numsite is not among the kept names, so the copy also takes the source's row number, and
        // a later save would go to that row.
        EXPECT_EQ(apres[i], garde ? avant[i] : deLaSource[i]);
    }
    EXPECT_EQ(cible.ConSite, &autreConnexion);
    EXPECT_EQ(cible.CouleurLienMenuCategories, 11);
    EXPECT_EQ(cible.CouleurLienMenuPages, 12);
    EXPECT_EQ(cible.CollectTitreSite, source.CollectTitreSite); // shared, not duplicated
}

} // namespace
