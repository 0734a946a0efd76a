// What the site appearance dialog shows for a stored site record, and what the record becomes
// on the way, worked out without a window.
#include "studio/site/ChargementApparenceSite.h"

#include "studio/site/WebSite.h"

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

namespace {

using Etat = ChargementApparenceSite::EtatControle;

// One expected control state: "coche", "actif", "texte", "index" or "valeur".
struct Attendu {
    // Key of the control in the controles table of the result; a trailing number, as in Option1_0
    // or CompPages_1, is part of the key.
    const char* controle;
    // Tells verifier which optional of the control's state to read, matched by exact spelling.
    // Besides the five words above it can be "non", which expects the control's valeur to be
    // unset.
    const char* champ;
    // The type held must suit champ: bool for "coche" and "actif", int for "index" and "valeur",
    // text for "texte". std::get throws on another type, so an index written as false instead of 0
    // would end the test with an exception.
    std::variant<bool, int, const char*> valeur;
};

// One row of the table: a change made to the base record, the control states expected from loading
// it, and the checks on the record itself, which loading also rewrites.
struct Cas {
    const char* nom;
    // Applied to a fresh siteDeBase, so a case writes down just the fields that matter to it and
    // does not see what another case stored.
    std::function<void(WebSite&)> stocke; // the record as stored
    std::vector<Attendu> controles;
    // May be nullptr when a case has nothing to say about the record; the test looks before
    // calling it.
    std::function<void(const WebSite&)> apres; // the record after loading
};

// A plain stored site: both menus on, nothing special.
WebSite siteDeBase()
{
    // These values also decide the results that cases do not restate: 800 is an entry of the width
    // list, sizes 40 and 120 lie between 1 and 200, and the background words are ones that loading
    // recognises. Changing one of them can move several cases and the test of an already normal
    // site.
    WebSite s;
    s.TitreSite = QStringLiteral("Mon site");
    // Menu positions are 0 for the top, 1 for the right, 2 for the left and -1 for a menu that is
    // off. The base has the categories on top and the pages on the left.
    s.PositionMenuCategories = 0;
    s.PositionMenuPages = 2;
    s.TailleMenuCategories = 40;
    s.TailleMenuPages = 120;
    s.TailleFixeSite = true;
    s.TailleSite = 800;
    s.BackgroundRepeat = QStringLiteral("repeat");
    s.BackgroundAttachment = QStringLiteral("fixed");
    s.BackgroundPosition = QStringLiteral("top left");
    s.LogoSite = QStringLiteral("logo.png");
    s.CompCateg = 1;
    return s;
}

// Checks one field of one control. A fatal assertion here returns from this function alone, so the
// loop in the test goes on to the case's remaining controls and one run can report several
// differences.
void verifier(const ChargementApparenceSite::Resultat& r, const Attendu& a)
{
    // Adds a label such as "ComboTaille.index" to failures, which would otherwise point to the
    // same few lines below whatever the control.
    SCOPED_TRACE(std::string(a.controle) + "." + a.champ);
    const auto it = r.controles.find(QLatin1String(a.controle));
    // Handled before the lookup is asserted, because a control that loading did not mention is a
    // good result here. The number stored in the row, 0 for PlusMoinsDetail, is not compared.
    if (std::string(a.champ) == "non") { // the control's value is left alone
        EXPECT_TRUE(it == r.controles.end() || !it->valeur.has_value());
        return;
    }
    ASSERT_NE(it, r.controles.end()) << "control not set by loading";
    const Etat& e = *it;
    const std::string champ = a.champ;
    if (champ == "coche") {
        // An unset optional means that loading leaves this property of the control alone. The
        // fatal assertion keeps the next line from dereferencing it, here and in the branches
        // below.
        ASSERT_TRUE(e.coche.has_value());
        EXPECT_EQ(*e.coche, std::get<bool>(a.valeur));
    } else if (champ == "actif") {
        ASSERT_TRUE(e.actif.has_value());
        EXPECT_EQ(*e.actif, std::get<bool>(a.valeur));
    } else if (champ == "texte") {
        ASSERT_TRUE(e.texte.has_value());
        // The literals of the table hold UTF-8 bytes, so they are converted explicitly before the
        // comparison.
        EXPECT_EQ(*e.texte, QString::fromUtf8(std::get<const char*>(a.valeur)));
    } else if (champ == "index") {
        ASSERT_TRUE(e.index.has_value());
        EXPECT_EQ(*e.index, std::get<int>(a.valeur));
    } else if (champ == "valeur") {
        ASSERT_TRUE(e.valeur.has_value());
        EXPECT_EQ(*e.valeur, std::get<int>(a.valeur));
    }
}

// In the position cases, a menu that is off still needs an entry in its disabled list, and the
// other menu decides it. Categories off show the left (2) with pages on top (0), but the right (1)
// with pages on the right (1). Pages off show the top (0) with categories on the left (2), and the
// left (2) when both are off. The record keeps -1 all the same, so the entry shown is not proof
// that the menu is on.
const std::vector<Cas> CasDeChargement = {
    {"categories off, pages at the top: the list shows the left",
     [](WebSite& s) { s.PositionMenuCategories = -1; s.PositionMenuPages = 0; },
     {{"CheckMenuCateg", "coche", false}, {"Frame_Categories", "actif", false}, {"ComboPositionCategories", "index", 2}},
     [](const WebSite& s) { EXPECT_EQ(s.PositionMenuCategories, -1); }},
    {"categories off, pages at the right: the list shows the right",
     [](WebSite& s) { s.PositionMenuCategories = -1; s.PositionMenuPages = 1; },
     {{"ComboPositionCategories", "index", 1}, {"CheckMenuPages", "coche", true}}, nullptr},
    {"pages off, categories at the left: the list shows the top",
     [](WebSite& s) { s.PositionMenuPages = -1; s.PositionMenuCategories = 2; },
     {{"CheckMenuPages", "coche", false}, {"Frame_Pages", "actif", false}, {"ComboPositionPages", "index", 0}}, nullptr},
    {"pages off, categories off: the list shows the left",
     [](WebSite& s) { s.PositionMenuPages = -1; s.PositionMenuCategories = -1; },
     {{"ComboPositionPages", "index", 2}, {"ComboPositionCategories", "index", 2}}, nullptr},
    {"a stored position of 3 becomes the left",
     [](WebSite& s) { s.PositionMenuPages = 3; },
     {{"ComboPositionPages", "index", 2}, {"CheckMenuPages", "coche", true}},
     [](const WebSite& s) { EXPECT_EQ(s.PositionMenuPages, 2); }},
    {"a fixed width of 800 is chosen in the list",
     [](WebSite&) {},
     {{"Option1_1", "coche", true}, {"ComboTaille", "index", 1}, {"ComboTaille", "actif", true},
      {"txt_fixe_predef", "actif", false}},
     [](const WebSite& s) { EXPECT_EQ(s.TailleSite, 800); }},
    {"a fixed width of 900 is a predefined width, the list enabled with no choice",
     [](WebSite& s) { s.TailleSite = 900; },
     {{"Option1_2", "coche", true}, {"txt_fixe_predef", "texte", "900"}, {"txt_fixe_predef", "actif", true},
      {"ComboTaille", "actif", true}, {"ComboTaille", "index", -1}},
     [](const WebSite& s) { EXPECT_EQ(s.TailleSite, 900); }},
    {"a free width shows 640 in the disabled list and becomes 640",
     [](WebSite& s) { s.TailleFixeSite = false; s.TailleSite = 1280; },
     {{"Option1_0", "coche", true}, {"ComboTaille", "index", 0}, {"ComboTaille", "actif", false},
      {"txt_fixe_predef", "actif", false}},
     [](const WebSite& s) { EXPECT_EQ(s.TailleSite, 640); EXPECT_FALSE(s.TailleFixeSite); }},
    {"background options are read exactly and stored back",
     [](WebSite& s) { s.BackgroundRepeat.clear(); s.BackgroundAttachment = QStringLiteral("FIXED"); },
     {{"BackgroundRepeat", "index", 1}, {"BackgroundFixed", "index", 1}},
     [](const WebSite& s) {
         // Neither stored word is recognised: the repeat is empty and "FIXED" differs in case from
         // the "fixed" of the base record. Both lists fall to index 1, and the words of that entry
         // replace the stored ones.
         EXPECT_EQ(s.BackgroundRepeat, QStringLiteral("no-repeat"));
         EXPECT_EQ(s.BackgroundAttachment, QStringLiteral("scroll"));
     }},
    {"a category menu background reading \"Pas d'image\" is none",
     [](WebSite& s) { s.ImageFondCateg = QStringLiteral("Pas d'image"); },
     {{"CheckImgFondRubrique", "coche", false}, {"ImageFondCateg", "texte", ""}, {"ImageFondCategRepeat", "actif", false}},
     [](const WebSite& s) { EXPECT_EQ(s.ImageFondCateg, QString()); }},
    {"an empty corner picture shows and stores \"Pas d'image\"",
     [](WebSite& s) { s.LogoSite.clear(); },
     {{"CheckLogo", "coche", false}, {"LogoSite", "texte", "Pas d'image"}, {"CmdRetoucheLogo", "actif", false}},
     [](const WebSite& s) { EXPECT_EQ(s.LogoSite, QStringLiteral("Pas d'image")); }},
    {"a corner picture reading \"Pas d'image\", as a validation stores it, is none",
     [](WebSite& s) { s.LogoSite = QStringLiteral("Pas d'image"); },
     {{"CheckLogo", "coche", false}, {"LogoSite", "texte", "Pas d'image"}, {"CmdRetoucheLogo", "actif", false},
      {"CommandLogoRech", "actif", false}},
     [](const WebSite& s) { EXPECT_EQ(s.LogoSite, QStringLiteral("Pas d'image")); }},
    {"an old template mark of -1 is forgotten",
     [](WebSite& s) { s.ModeleSite = QStringLiteral("-1"); },
     {},
     [](const WebSite& s) { EXPECT_EQ(s.ModeleSite, QString()); }},
    {"no border: its label, colour and palette disabled, the up-down left alone",
     [](WebSite& s) { s.BordureSite = 0; },
     {{"Labelepaisseur", "actif", false}, {"TextCouleurBordure", "actif", false}, {"CommandPaletteBordure", "actif", false},
      {"TailleBordureSite", "texte", "0"}},
     nullptr},
    {"a border of 3 sets its up-down",
     [](WebSite& s) { s.BordureSite = 3; },
     {{"PlusMoins", "valeur", 3}, {"Labelepaisseur", "actif", true}}, nullptr},
    {"automatic pictures come locked, the lock box disabled",
     [](WebSite& s) { s.GenAuto = true; s.LockPicture = false; },
     {{"Checklockpicture", "coche", true}, {"Checklockpicture", "actif", false}, {"CheckLogo", "actif", false},
      {"CommandLogoRech", "actif", false}},
     [](const WebSite& s) { EXPECT_TRUE(s.LockPicture); }},
    {"locked pictures disable the page background lists even without a background",
     [](WebSite& s) { s.LockPicture = true; s.ImageFondSite.clear(); },
     {{"BackgroundRepeat", "actif", false}, {"BackgroundFixed", "actif", false}, {"ImageFondSite", "texte", "Pas d'image"}},
     nullptr},
    {"ungrouped menus: the block button disabled",
     [](WebSite& s) { s.menugroupe = false; },
     {{"CommandBloc", "actif", false}, {"OptionPos_0", "actif", false}, {"OptionPos_1", "actif", true}}, nullptr},
    {"grouped menus follow the category menu and share its button width",
     [](WebSite& s) {
         // The two widths differ, 30 and 5, to show which one wins: the category value is shown in
         // the page slider and written over the page value. The page position list is disabled,
         // since the position now comes from the categories.
         s.menugroupe = true;
         s.PositionMenuCategories = 2;
         s.PositionMenuPages = 0;
         s.LongPlusCateg = 30;
         s.LongPlusPages = 5;
     },
     {{"ComboPositionPages", "actif", false}, {"OptionPos_1", "actif", true}, {"Slh_page", "actif", true},
      {"CommandBloc", "actif", true}, {"LongPlusPages", "valeur", 30}},
     [](const WebSite& s) { EXPECT_EQ(s.LongPlusPages, 30); }},
    {"a centred menu stays centred",
     [](WebSite& s) { s.PositionMenuPages = 1; s.CenterMenuPage = true; },
     {{"OptionPos_1", "coche", true}},
     [](const WebSite& s) { EXPECT_TRUE(s.CenterMenuPage); }},
    {"menu sizes: the category size is kept between 1 and 200, a page size of 0 stays",
     [](WebSite& s) { s.TailleMenuCategories = 0; s.TailleMenuPages = 0; },
     {{"TailleMenuCateg", "texte", "1"}, {"PlusMoinsCateg", "valeur", 1}, {"TailleMenuDetail", "texte", "0"},
      {"PlusMoinsDetail", "non", 0}},
     [](const WebSite& s) { EXPECT_EQ(s.TailleMenuCategories, 1); EXPECT_EQ(s.TailleMenuPages, 0); }},
    {"menu sizes above 200 become 200",
     [](WebSite& s) { s.TailleMenuCategories = 250; s.TailleMenuPages = 300; },
     {{"TailleMenuCateg", "texte", "200"}, {"TailleMenuDetail", "texte", "200"}, {"PlusMoinsDetail", "valeur", 200}},
     [](const WebSite& s) { EXPECT_EQ(s.TailleMenuCategories, 200); EXPECT_EQ(s.TailleMenuPages, 200); }},
    {"button sizes beside the sliders, a half going to the even neighbour",
     [](WebSite& s) {
         // Slider values are percentages added to the menu's size. For the height, 10 % of 25 is
         // 2.5, rounded to 2, so 27 is shown; for the width, 1 % of 150 is 1.5, rounded to 2, so
         // 152. Both halves are there because rounding them up would give 28 for the first. The
         // page menu has no button picture, hence its box is clear and its slider disabled.
         s.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
         s.HauteurRubrique = 25;
         s.HautPlusCateg = 10; // 2.5 -> 2
         s.TailleMenuCategories = 150;
         s.LongPlusCateg = 1; // 1.5 -> 2
     },
     {{"TypBouton", "coche", true}, {"HautPlusCateg", "valeur", 10}, {"TextHauteurCateg", "texte", "27"},
      {"TextLargeurCateg", "texte", "152"}, {"LongPlusCateg", "actif", true}, {"CmdBoutonCateg", "actif", true},
      {"TypBoutonDetail", "coche", false}, {"LongPlusPages", "actif", false}},
     nullptr},
    {"stored codes outside their lists are brought into them",
     [](WebSite& s) { s.PositionBoutonCategories = 7; s.CompPages = 4; s.PositionMenuCategories = -5; },
     {{"ComboPositionBoutonCateg", "index", 2}, {"CompPages_1", "coche", true}, {"CheckMenuCateg", "coche", false}},
     [](const WebSite& s) {
         // Too large a code stops at the last entry, 7 becoming 2 and 4 becoming 1, while a
         // position below -1 becomes -1, the code of a menu that is off.
         EXPECT_EQ(s.PositionBoutonCategories, 2);
         EXPECT_EQ(s.CompPages, 1);
         EXPECT_EQ(s.PositionMenuCategories, -1);
     }},
    {"link, block and icon pictures: a name ticks the row, none shows \"Pas d'image\"",
     [](WebSite& s) { s.imgprec = QStringLiteral("prec.gif"); s.iconsite.clear(); },
     {{"CheckLienPrec", "coche", true}, {"imgprec", "texte", "prec.gif"}, {"CmdRetoucheimgprec", "actif", true},
      {"CheckIconSite", "coche", false}, {"imgiconsite", "texte", "Pas d'image"},
      {"CommandRechercheimgiconsite", "actif", false}, {"CheckImgHautMenu", "coche", false}},
     nullptr},
    {"an icon dropped earlier (\"Pas d'image\") shows no icon",
     [](WebSite& s) { s.iconsite = QStringLiteral("Pas d'image"); },
     {{"CheckIconSite", "coche", false}, {"imgiconsite", "texte", "Pas d'image"}, {"imgiconsite", "actif", false},
      {"CommandPrevisuiconsite", "actif", false}},
     nullptr},
    {"site background reading \"Pas d'image\" is emptied",
     [](WebSite& s) { s.ImageExtFondSite = QStringLiteral("Pas d'image"); },
     {{"CheckImageExtFondsite", "coche", false}, {"ImageExtFondSite", "texte", "Pas d'image"},
      {"CmdRetoucheimgextfondsite", "actif", false}},
     [](const WebSite& s) { EXPECT_EQ(s.ImageExtFondSite, QString()); }},
};

// Lets GoogleTest print the case's sentence instead of the raw bytes of the structure. It is found
// through the namespace of Cas, so the two must stay in the same one.
void PrintTo(const Cas& cas, std::ostream* os) { *os << cas.nom; }

// Needs no members: the record and the folder are built inside the test body, so nothing is
// carried from one case to the next.
class ChargementApparenceSiteTest : public ::testing::TestWithParam<Cas>
{
};

// Runs once for each row of CasDeChargement.
TEST_P(ChargementApparenceSiteTest, ControlesEtValeursStockees)
{
    const Cas& cas = GetParam();
    WebSite site = siteDeBase();
    cas.stocke(site);
    // An empty folder, so the picture names in the records have no file behind them; the cases
    // depend on the names alone.
    QTemporaryDir donnees;
    // Charger takes the record by reference and normalises it while working out the controls. The
    // order is therefore fixed: stocke before this call, apres after it.
    const ChargementApparenceSite::Resultat r = ChargementApparenceSite::Charger(site, donnees.path());
    for (const Attendu& a : cas.controles)
        verifier(r, a);
    // Calling an empty std::function throws, and several rows give nullptr.
    if (cas.apres)
        cas.apres(site);
}

// Test names accept letters, digits and underscores, which rules out the sentences in nom, so the
// row's index is used. Inserting a row in the middle renumbers the tests after it; PrintTo still
// ties a number to its sentence.
INSTANTIATE_TEST_SUITE_P(Cas, ChargementApparenceSiteTest, ::testing::ValuesIn(CasDeChargement),
                         [](const ::testing::TestParamInfo<Cas>& info) { return "cas" + std::to_string(info.index); });

// A centred menu on a site whose other values do not move: loading leaves the record as it was
// but for what it normalises.
TEST(ChargementApparenceSite, UnSiteDejaNormalIdentique)
{
    WebSite site = siteDeBase();
    site.CenterMenuRubrique = true;
    site.ImageFondCateg = QStringLiteral("fond.jpg");
    site.ImageFondCategRepeat = true;
    // The copy has to be taken before loading, since Charger writes into the record it is given
    // and there would be nothing left to compare with.
    const WebSite avant = site;
    QTemporaryDir donnees;
    ChargementApparenceSite::Charger(site, donnees.path());
    // 0 means that no difference was found. Both comparisons are asked, and the fields set above
    // are then checked one by one, so that the result does not rest on what the comparisons cover.
    EXPECT_EQ(site.VerifModif(avant), 0);
    EXPECT_EQ(site.VerifModifComplete(avant), 0);
    EXPECT_TRUE(site.CenterMenuRubrique);
    EXPECT_EQ(site.ImageFondCateg, QStringLiteral("fond.jpg"));
    EXPECT_EQ(site.LogoSite, QStringLiteral("logo.png"));
}

// The page background thumbnail: a PNG of the data folder is shrunk, another kind is shown as
// it is, a PNG named by a path gets none, a PNG missing from the data folder empties its box.
TEST(ChargementApparenceSite, MiniatureDuFondDePage)
{
    QTemporaryDir donnees;
    // The one file that exists in this folder. "absent.png" and "ciel.jpg" are not written, and
    // their different outcomes show that a missing file matters for a PNG but not for another
    // kind.
    QImage(800, 600, QImage::Format_RGB32).save(donnees.filePath(QStringLiteral("fond.png")));
    const struct {
        // Stored as the page background, and expected to be still there after loading, even when
        // the box is emptied.
        QString image;
        // An empty string means that no thumbnail is expected.
        QString miniature; // relative to the data folder, or a path as it stands
        // Text expected in the ImageFondSite box. It is the stored name, except for the missing
        // PNG, whose box is empty.
        const char* boite;
    } cas[] = {
        {QStringLiteral("fond.png"), donnees.filePath(QStringLiteral("fond.png")), "fond.png"},
        {QStringLiteral("fond.PNG"), donnees.filePath(QStringLiteral("fond.PNG")), "fond.PNG"},
        {QStringLiteral("/ailleurs/fond.png"), QString(), "/ailleurs/fond.png"},
        {QStringLiteral("absent.png"), QString(), ""},
        {QStringLiteral("ciel.jpg"), donnees.filePath(QStringLiteral("ciel.jpg")), "ciel.jpg"},
    };
    // The extension is compared with its case: "fond.PNG" is treated like "ciel.jpg" and gets its
    // path as it is, without the treatment given to "fond.png".
    for (const auto& c : cas) {
        SCOPED_TRACE(c.image.toStdString());
        WebSite site = siteDeBase();
        site.ImageFondSite = c.image;
        const auto r = ChargementApparenceSite::Charger(site, donnees.path());
        EXPECT_EQ(r.miniatureFond, c.miniature);
        EXPECT_EQ(r.controles.value(QStringLiteral("ImageFondSite")).texte.value_or(QString()), QString::fromUtf8(c.boite));
        // The box stays ticked in each of these cases, even for "absent.png" whose text is
        // emptied, because the record still names a picture.
        EXPECT_EQ(r.controles.value(QStringLiteral("CheckImageFond")).coche, std::optional<bool>(true));
        EXPECT_EQ(site.ImageFondSite, c.image); // the record keeps the name
    }
}

// The smaller of the two ratios decides, so that both sides fit the 22 pixels, and the percentage
// is rounded: 2.75 becomes 3.
TEST(ChargementApparenceSite, PourcentDeLaMiniature)
{
    // 22/800 = 0.0275 and 22/600 = 0.0367: 3 percent; very large pictures stop at 1 percent.
    EXPECT_EQ(ChargementApparenceSite::PourcentMiniature(800, 600, 22), 3);
    // 22/5000 is 0.44 percent, which would round to 0 and leave no picture; 1 is the floor.
    EXPECT_EQ(ChargementApparenceSite::PourcentMiniature(5000, 5000, 22), 1);
    // The ratios are 50 percent for the width and 11 for the height: the height wins, where the
    // width would give a picture 100 pixels high.
    EXPECT_EQ(ChargementApparenceSite::PourcentMiniature(44, 200, 22), 11);
}

} // namespace
