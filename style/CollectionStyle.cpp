/*
 * Holds the text styles of one kind, link or ordinary, and keeps them in step with the Style
 * table. Ouvrir comes first: it sets the connection and the kind that the later calls use, loads
 * the rows and may let the user pick a style. The collection and its callers share the same
 * WebStyle objects, so a change made through a returned pointer is what Enregistrer saves.
 * Deletion first checks that no page or line still uses the style.
 */
#include "style/CollectionStyle.h"

#include "style/BibliothequeStyles.h"


#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"

using Basic::CBool;
using Basic::CInt;
using Basic::CLng;
using Basic::CStr;
using Basic::Nz;

// Several flags of the same type follow one another, and IsLink sits between two link flags, so a
// swapped pair would still compile. Check the order at each call.
CollectionStyle::Style CollectionStyle::Add(const QString& StyleName, const QString& FontNameStyle,
                                            int16_t FontSizeStyle, int32_t FontColorStyle, bool FontBoldStyle,
                                            bool FontItalicStyle, bool FontUnderlineStyle, Connexion* ConnexionStyle,
                                            int16_t numstyle, const QString& StyleLabel, bool LinkFontBoldStyle,
                                            bool IsLink, bool LinkFontUnderlineStyle, bool LinkFontItalicStyle,
                                            int32_t LinkFontColorStyle, const QString& sKey)
{
    auto style = std::make_shared<WebStyle>();
    style->StyleName = StyleName;
    style->FontNameStyle = FontNameStyle;
    style->FontSizeStyle = FontSizeStyle;
    style->FontColorStyle = FontColorStyle;
    style->FontBoldStyle = FontBoldStyle;
    style->FontItalicStyle = FontItalicStyle;
    style->FontUnderlineStyle = FontUnderlineStyle;
    style->ConnexionStyle = ConnexionStyle;
    style->numstyle = numstyle;
    style->StyleLabel = StyleLabel;
    style->LinkFontBoldStyle = LinkFontBoldStyle;
    style->IsLink = IsLink;
    style->LinkFontUnderlineStyle = LinkFontUnderlineStyle;
    style->LinkFontItalicStyle = LinkFontItalicStyle;
    style->LinkFontColorStyle = LinkFontColorStyle;
    return AddStyle(style, sKey);
}

CollectionStyle::Style CollectionStyle::AddStyle(Style st, const QString& sKey)
{
    m_styles.Add(st, sKey);
    return st;
}

// Rows are added to what the collection already holds, as nothing is emptied here, so it suits a
// fresh collection.
int32_t CollectionStyle::Ouvrir(Connexion* con, int32_t NumS, bool Display, bool Lien)
{
    ConnexionCollectionStyle = con;
    // The caller's number is the starting choice. It is what comes back when no window is shown or
    // the window leaves it alone.
    numstyle = CInt(double(NumS));
    IsLink = Lien;
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Style where IsLink = ?"), con, Recordset::LectureSeule, {IsLink});
    // A Null column reads as the look of a style without a row (WebStyle::Ouvrir).
    for (; !rs.Eof(); rs.MoveNext()) {
        Add(rs.Texte("StyleName"), rs.Texte("FontNameStyle", WebStyle::PoliceParDefaut),
            CInt(rs.Entier("FontSizeStyle", WebStyle::TailleParDefaut)), rs.Entier("FontColorStyle", 0),
            rs.OuiNon("FontBoldStyle", false), rs.OuiNon("FontItalicStyle", false),
            rs.OuiNon("FontUnderlineStyle", false), con, CInt(rs.Field("NumStyle")),
            rs.Texte("StyleLabel"), rs.OuiNon("LinkFontBoldStyle", false),
            rs.OuiNon("IsLink", false), rs.OuiNon("LinkFontUnderlineStyle", false),
            rs.OuiNon("LinkFontItalicStyle", false), rs.Entier("LinkFontColorStyle", 0));
    }
    // The recordset is closed before the modal window opens, so it is not held while the user
    // chooses.
    rs.Close();
    if (Display)
        if (BibliothequeStyles* bibliotheque = BibliothequeStyles::Courant())
            bibliotheque->Ouvrir(*this);
    return numstyle;
}

bool CollectionStyle::Enregistrer()
{
    for (const Style& style : m_styles) {
        // A style built elsewhere and added through AddStyle may carry another connection; this
        // one makes it save with the rest.
        style->ConnexionStyle = ConnexionCollectionStyle;
        style->Enregistrer();
    }
    return false;
}

CollectionStyle::Style CollectionStyle::AjouterStyle()
{
    auto style = std::make_shared<WebStyle>();
    // On -1 nothing is added and the caller gets null, so the result has to be tested before use.
    if (style->Initialiser(ConnexionCollectionStyle, true, IsLink) == -1)
        return nullptr;
    return AddStyle(style);
}

CollectionStyle::Style CollectionStyle::CopierStyle(int position)
{
    const Style& modele = Item(position);
    auto copie = std::make_shared<WebStyle>();
    copie->Initialiser(ConnexionCollectionStyle, false, true);
    // The model is read before AddStyle changes the collection, so the reference is not needed
    // after that point.
    copie->copy(*modele);
    AddStyle(copie);
    copie->Enregistrer();
    return copie;
}

// A style counts as used if a page has it for its title or its links, or a line for its title. The
// lines are queried just when no page matches.
bool CollectionStyle::StyleUtilise(int32_t numero) const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Page Where StyleTitrePage = ? OR StyleLien = ?"), ConnexionCollectionStyle,
            Recordset::LectureSeule, {numero, numero});
    if (!rs.Eof())
        return true;
    rs.Open(QStringLiteral("Select * From Ligne Where StyleTitre = ?"), ConnexionCollectionStyle,
            Recordset::LectureSeule, {numero});
    return !rs.Eof();
}

bool CollectionStyle::SupprimerStyle(int position)
{
    const Style style = Item(position);
    if (StyleUtilise(style->numstyle))
        return false;
    // The stored style is deleted before the entry is removed, so an exception here leaves the
    // collection still listing it.
    style->Supprimer();
    Remove(position);
    return true;
}

// Positions count from 1, which leaves 0 free to mean not found. With styles numbered 4, 9 and 12,
// asking for 9 gives 2 and asking for 5 gives 0.
int CollectionStyle::Position(int32_t numero) const
{
    int position = 1;
    for (const Style& style : m_styles) {
        if (style->numstyle == numero)
            return position;
        ++position;
    }
    return 0;
}
