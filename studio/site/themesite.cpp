/*
 * Moves a themesite record to and from its row of table ThemeSite by walking Colonnes, which pairs
 * each column name with a pointer to the member it fills. Ouvrir visits each pair with Lecture,
 * which converts the field and assigns it; Enregistrer visits them with Valeur, which hands the
 * member back as a QVariant. The type of the member pointer alone picks the conversion, so neither
 * method names a column other than the key.
 */
#include "studio/site/themesite.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"

#include <array>
#include <variant>

namespace {

// A member of the record and its column, which has the same name.
struct Colonne {
    const char* nom;
    // The alternative held here selects the overload of Lecture and Valeur. A member of a fourth
    // type needs a new alternative and an overload in both, or std::visit does not compile. A new
    // column also needs the count in Colonnes raised: too small a count does not compile, too
    // large a one leaves entries whose nom is null.
    std::variant<QString themesite::*, int32_t themesite::*, bool themesite::*> membre;
};

// Every column, in the order of the table; loading and saving walk them in this order.
const std::array<Colonne, 45> Colonnes = {{
    {"NumThemeSite", &themesite::NumThemeSite},
    {"NomThemeSite", &themesite::NomThemeSite},
    {"Separateur", &themesite::Separateur},
    {"BordureCouleurSite", &themesite::BordureCouleurSite},
    {"CouleurMenuPages", &themesite::CouleurMenuPages},
    {"CouleurMenuCategories", &themesite::CouleurMenuCategories},
    {"FontNameStyleR", &themesite::FontNameStyleR},
    {"FontSizeStyleR", &themesite::FontSizeStyleR},
    {"FontColorStyleR", &themesite::FontColorStyleR},
    {"FontBoldStyleR", &themesite::FontBoldStyleR},
    {"FontItalicStyleR", &themesite::FontItalicStyleR},
    {"FontUnderlineStyleR", &themesite::FontUnderlineStyleR},
    {"LinkFontItalicStyleR", &themesite::LinkFontItalicStyleR},
    {"LinkFontUnderLineStyleR", &themesite::LinkFontUnderLineStyleR},
    {"LinkFontColorStyleR", &themesite::LinkFontColorStyleR},
    {"FontNameStyleP", &themesite::FontNameStyleP},
    {"FontSizeStyleP", &themesite::FontSizeStyleP},
    {"FontColorStyleP", &themesite::FontColorStyleP},
    {"FontBoldStyleP", &themesite::FontBoldStyleP},
    {"FontItalicStyleP", &themesite::FontItalicStyleP},
    {"FontUnderlineStyleP", &themesite::FontUnderlineStyleP},
    {"LinkFontItalicStyleP", &themesite::LinkFontItalicStyleP},
    {"LinkFontUnderLineStyleP", &themesite::LinkFontUnderLineStyleP},
    {"LinkFontColorStyleP", &themesite::LinkFontColorStyleP},
    {"FontNameStyleT", &themesite::FontNameStyleT},
    {"FontSizeStyleT", &themesite::FontSizeStyleT},
    {"FontColorStyleT", &themesite::FontColorStyleT},
    {"FontBoldStyleT", &themesite::FontBoldStyleT},
    {"FontItalicStyleT", &themesite::FontItalicStyleT},
    {"FontUnderlineStyleT", &themesite::FontUnderlineStyleT},
    {"CouleurCaseMenuCategories", &themesite::CouleurCaseMenuCategories},
    {"CouleurCaseMenuPages", &themesite::CouleurCaseMenuPages},
    {"TypBouton", &themesite::TypBouton},
    {"TypBoutonDetail", &themesite::TypBoutonDetail},
    {"CouleurBody", &themesite::CouleurBody},
    {"FontNameStyleTxt", &themesite::FontNameStyleTxt},
    {"FontSizeStyleTxt", &themesite::FontSizeStyleTxt},
    {"FontColorStyleTxt", &themesite::FontColorStyleTxt},
    {"FontBoldStyleTxt", &themesite::FontBoldStyleTxt},
    {"FontItalicStyleTxt", &themesite::FontItalicStyleTxt},
    {"FontUnderlineStyleTxt", &themesite::FontUnderlineStyleTxt},
    {"CouleurFondTitreLigne", &themesite::CouleurFondTitreLigne},
    {"CouleurFondPage", &themesite::CouleurFondPage},
    {"CouleurDefaut", &themesite::CouleurDefaut},
    {"IsModele", &themesite::IsModele},
}};

// A text column read without a Null test, as a string variable takes it: Null is an error.
QString texte(const QVariant& valeur)
{
    // Only text columns pass through this test; numbers and flags go straight to CLng and CBool.
    if (Basic::IsNull(valeur))
        throw Erreur::Standard(Erreur::UtilisationNull);
    return Basic::CStr(valeur);
}

// Holds references only, so it must be used within the full expression that creates it, as Ouvrir
// does.
struct Lecture {
    themesite& theme;
    const QVariant& valeur;
    // The conversion runs before the assignment, so a value that throws leaves this member as it
    // was.
    void operator()(QString themesite::*membre) const { theme.*membre = texte(valeur); }
    void operator()(int32_t themesite::*membre) const { theme.*membre = Basic::CLng(valeur); }
    void operator()(bool themesite::*membre) const { theme.*membre = Basic::CBool(valeur); }
};

// The saving counterpart of Lecture: each overload wraps the member in a QVariant of its own type,
// text, integer or flag.
struct Valeur {
    const themesite& theme;
    QVariant operator()(QString themesite::*membre) const { return theme.*membre; }
    QVariant operator()(int32_t themesite::*membre) const { return theme.*membre; }
    QVariant operator()(bool themesite::*membre) const { return theme.*membre; }
};

} // namespace

void themesite::Ouvrir(Connexion& connect, int32_t numero)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from ThemeSite where NumThemeSite=?"), &connect, Recordset::LectureSeule,
            {numero});
    if (!rs.Eof()) {
        // Reads the current row only; the record set is never moved on.
        for (const Colonne& colonne : Colonnes)
            std::visit(Lecture{*this, rs.Field(colonne.nom)}, colonne.membre);
    }
    rs.Close();
}

void themesite::Enregistrer(Connexion& connect) const
{
    // The number is obtained before the record set is opened and goes only into the new row; the
    // method is const, so a caller cannot read it back from this object.
    const int32_t numero = ProchainNumero(&connect, QStringLiteral("ThemeSite"), QStringLiteral("NumThemeSite"));

    // A row left pending when a field fails is dropped with its record set.
    Recordset rs;
    rs.Open(QStringLiteral("ThemeSite"), &connect, Recordset::MiseAJour);
    rs.AddNew();
    rs["NumThemeSite"] = numero;
    // Colonnes[0] is NumThemeSite, just given the new number.
    for (std::size_t i = 1; i < Colonnes.size(); ++i)
        rs[Colonnes[i].nom] = std::visit(Valeur{*this}, Colonnes[i].membre);
    // The fields set since AddNew reach the table only here, once the key and the other 44 columns
    // are filled.
    rs.Update();
    rs.Close();
}
