/*
 * Loads, stores, copies and deletes styles, and writes them out as CSS. Named styles live in table
 * Style and per-text ones in StyleTexte; the font columns are common to both and go through shared
 * code. ConnexionStyle is the state that ties the calls together: the loading functions and
 * Initialiser set it, and the operations that take no connection rely on it. New rows get their
 * number from ProchainNumero, and a row is found again by numstyle.
 */
#include "style/WebStyle.h"

#include "platform/db/ProchainNumero.h"
#include "style/EditeurStyle.h"
#include "style/PoliceCss.h"


#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/ErreurBase.h"
#include "platform/files/LecteurSequentiel.h"
#include "platform/messages/MessageService.h"
#include "platform/files/ProgramFolder.h"
#include "platform/db/Recordset.h"

#include <QFileInfo>

using Basic::CBool;
using Basic::CInt;
using Basic::CLng;
using Basic::CStr;
using Basic::Nz;

const QString WebStyle::PoliceParDefaut = QStringLiteral("Arial");

namespace {

const QString FichierPolices = QStringLiteral("\\cfg\\fonts.sps");

// The hover look of a new link style: blue (0x00BBGGRR).
constexpr int32_t BleuLien = 0xFF0000;

QVariant numero(int16_t n)
{
    return QVariant(int(n));
}

// The font columns shared by the styles of both tables.
void ecrirePolice(Recordset& rs, const WebStyle& style)
{
    // The caller has already put the recordset on a row or called AddNew, and calls Update itself.
    rs["FontNameStyle"] = style.FontNameStyle;
    rs["FontSizeStyle"] = numero(style.FontSizeStyle);
    rs["FontColorStyle"] = style.FontColorStyle;
    rs["FontBoldStyle"] = style.FontBoldStyle;
    rs["FontItalicStyle"] = style.FontItalicStyle;
    rs["FontUnderlineStyle"] = style.FontUnderlineStyle;
}

// A character that may stand as it is in a CSS identifier (the first one may not be a digit).
bool caractereIdentifiant(QChar c)
{
    // CSS allows characters from U+0080 up in identifiers, so accented letters pass unescaped.
    return c.unicode() >= 0x80 || c == QLatin1Char('-') || c == QLatin1Char('_')
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The closing space ends the escape. Without it a following hex digit would be read as part of the
// code: "1a" must give "\31 a", not "\31a".
QString echappementHexa(QChar c)
{
    return QLatin1Char('\\') + QString::number(c.unicode(), 16) + QLatin1Char(' ');
}

} // namespace

// ---- Font list

QString WebStyle::GetTabfont(int16_t i) const
{
    // Positions run from 0 here, unlike those of the style collections; with an empty list every
    // position raises.
    if (i < 0 || i >= m_tabFont.size())
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
    return m_tabFont.at(i);
}

// Replaces an entry in place; the list cannot grow this way, so it has to be filled by ChargeFonts
// first.
void WebStyle::SetTabfont(int16_t i, const QString& Value)
{
    if (i < 0 || i >= m_tabFont.size())
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
    m_tabFont[i] = Value;
}

bool WebStyle::ChargeFonts()
{
    const QString chemin = ProgramFolder::Fichier(FichierPolices);
    if (!QFileInfo::exists(chemin)) {
        MsgBox(QStringLiteral("Fichier \\cfg\\fonts.sps absent ! Contactez Orvane-Atelier !"), vbCritical,
               QStringLiteral("Erreur"));
        return false;
    }
    LecteurSequentiel lecteur = LecteurSequentiel::DepuisFichier(chemin);
    // Reading into a local list keeps the font list already held if a read raises halfway.
    QStringList noms;
    while (!lecteur.Eof())
        noms << lecteur.Lire();
    m_tabFont = noms;
    NbFont = CInt(double(noms.size()));
    return true;
}

// ---- Comparison and copies

bool WebStyle::IsEqual(const WebStyle& s) const
{
    // Label, number, link flag and hover look are left out, so two link styles that differ only on
    // hover compare equal.
    return FontNameStyle == s.FontNameStyle && FontColorStyle == s.FontColorStyle
           && FontUnderlineStyle == s.FontUnderlineStyle && FontSizeStyle == s.FontSizeStyle
           && FontItalicStyle == s.FontItalicStyle && FontBoldStyle == s.FontBoldStyle;
}

// The label search runs on this object's own connection, so ConnexionStyle must be set. StyleName
// comes from s unchanged; a later Ouvrir derives it from the stored label.
void WebStyle::copy(const WebStyle& s)
{
    StyleLabel = libelleLibre(s.StyleLabel + QStringLiteral(" copie"));
    copierAspect(s);
}

void WebStyle::InitCopy(const WebStyle& s)
{
    // The number is taken before the label search, which skips the row bearing this object's
    // number: with the old number, it could miss a row that already holds the wanted label.
    // ConnexionStyle must be set by the caller.
    numstyle = CInt(ProchainNumero(ConnexionStyle, QStringLiteral("Style"), QStringLiteral("NumStyle")));
    StyleLabel = libelleLibre(s.StyleLabel + QStringLiteral(" copie"));
    copierAspect(s);
    // The copy is a new style: it gets its row (an update alone would find none to change).
    ajouterLigne();
}

// If another style is already called "Titre copie", the first pass finds it and the second tries
// "Titre copie copie". The style's own row does not count as a clash.
QString WebStyle::libelleLibre(const QString& libelle) const
{
    QString libre = libelle;
    Recordset rs;
    for (;;) {
        rs.Open(QStringLiteral("Select * from Style where Numstyle <> ? AND StyleLabel = ?"), ConnexionStyle,
                Recordset::LectureSeule, {numero(numstyle), libre});
        if (rs.Eof())
            break;
        libre += QStringLiteral(" copie");
    }
    rs.Close();
    return libre;
}

// Number, label, connection and the T_ members stay as they are; the callers set the label
// themselves.
void WebStyle::copierAspect(const WebStyle& s)
{
    FontBoldStyle = s.FontBoldStyle;
    FontColorStyle = s.FontColorStyle;
    FontItalicStyle = s.FontItalicStyle;
    FontNameStyle = s.FontNameStyle;
    FontSizeStyle = s.FontSizeStyle;
    FontUnderlineStyle = s.FontUnderlineStyle;
    StyleName = s.StyleName;
    IsLink = s.IsLink;
    LinkFontBoldStyle = s.LinkFontBoldStyle;
    LinkFontItalicStyle = s.LinkFontItalicStyle;
    LinkFontUnderlineStyle = s.LinkFontUnderlineStyle;
    LinkFontColorStyle = s.LinkFontColorStyle;
}

// ---- Colours and CSS

int16_t WebStyle::ColorToRed(int32_t color)
{
    // Red is the lowest byte: 0x00336699 gives 153 (0x99) here, 102 for green and 51 for blue. The
    // arithmetic expects a colour of zero or more; aspect filters out -1 beforehand.
    return int16_t(color % 256);
}

int16_t WebStyle::ColorToGreen(int32_t color)
{
    return int16_t((color / 256) % 256);
}

int16_t WebStyle::ColorToBlue(int32_t color)
{
    return int16_t(((color / 256) / 256) % 256);
}

// CSS puts red first, the reverse of the stored order: 0x00336699 becomes "#996633". Each
// component is padded to two digits, as 5 alone would give "5" and shift the rest.
QString WebStyle::ColorToHexa(int32_t color)
{
    QString hexa = QStringLiteral("#");
    for (const int16_t composante : {ColorToRed(color), ColorToGreen(color), ColorToBlue(color)}) {
        const QString chiffres = QString::number(uint16_t(composante), 16).toUpper();
        hexa += CompleterTexte(chiffres, 0, QStringLiteral("0"), 2);
    }
    return hexa;
}

// Adds remplissage once per missing character, so the width comes out right only when it is one
// character long. A cote of 1 fills on the right, other values on the left; a text already wide
// enough is returned whole.
QString WebStyle::CompleterTexte(const QString& texte, int16_t cote, const QString& remplissage, int16_t largeur)
{
    QString complete = texte;
    for (qsizetype manque = largeur - texte.size(); manque > 0; --manque) {
        if (cote == 1)
            complete += remplissage;
        else
            complete.prepend(remplissage);
    }
    return complete;
}

// The head leaves its brace open, and the part joined to it closes it. A link style Menu in Arial
// 10 gives "A.Menu{font-family:Arial, sans-serif;font-size:10pt;", then its normal look, then on a
// new line "A.Menu:hover {" and the hover look. Font and size are not repeated on hover.
QString WebStyle::GenererStyle(bool invert) const
{
    const QString element = IsLink ? QStringLiteral("A") : QStringLiteral("FONT");
    const QString classe = element + QLatin1Char('.') + selecteur();
    const QString tete = classe + QStringLiteral("{font-family:") + PoliceCss::Famille(FontNameStyle) + QStringLiteral(";font-size:")
                         + QString::number(FontSizeStyle) + QStringLiteral("pt;");
    // A text style has no hover look: its hover rule comes out empty, and with invert its rule
    // holds just font and size.
    const QString survol = IsLink
        ? aspect(LinkFontColorStyle, LinkFontBoldStyle, LinkFontItalicStyle, LinkFontUnderlineStyle)
        : QStringLiteral("}");
    if (invert)
        return tete + survol;
    return tete + aspect(FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle) + QStringLiteral("\r\n")
           + classe + QStringLiteral(":hover {") + survol;
}

// Writes the declarations that follow an opened rule, closing brace included. Weight, slant and
// underline are written even when off, so that a hover rule can undo what the normal rule set.
QString WebStyle::aspect(int32_t couleur, bool gras, bool italique, bool souligne) const
{
    QString texte;
    // No colour: the text keeps the colour around it (a colour code here would be transparent).
    if (couleur != -1)
        texte += QStringLiteral("color:") + ColorToHexa(couleur) + QLatin1Char(';');
    texte += gras ? QStringLiteral("font-weight:bold;") : QStringLiteral("font-weight:normal;");
    // "normal" and not "none", which browsers drop: a hover or a style inside italic text
    // would stay italic.
    texte += italique ? QStringLiteral("font-style:italic;") : QStringLiteral("font-style:normal;");
    texte += souligne ? QStringLiteral(" text-decoration:underline;") : QStringLiteral(" text-decoration:none;");
    return texte + QLatin1Char('}');
}

// The class name as a CSS identifier: labels may hold apostrophes, brackets or begin with a
// digit, which a selector must escape for the rule to reach class="..." of the same name.
QString WebStyle::selecteur() const
{
    QString identifiant;
    for (qsizetype i = 0; i < StyleName.size(); ++i) {
        const QChar c = StyleName.at(i);
        const bool chiffre = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // A backslash before a line feed is not a valid CSS escape, so control characters go out
        // as hex codes.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            identifiant += echappementHexa(c);
        else if (chiffre && (i == 0 || (i == 1 && StyleName.at(0) == QLatin1Char('-'))))
            identifiant += echappementHexa(c);
        else if (caractereIdentifiant(c))
            identifiant += c;
        else
            identifiant += QLatin1Char('\\') + c;
    }
    return identifiant;
}

// ---- Named style

void WebStyle::appliquerDefauts()
{
    // StyleName, StyleLabel, IsLink and the connection are not reset here; Initialiser sets the
    // label and the link flag after this call.
    numstyle = -1;
    FontNameStyle = PoliceParDefaut;
    FontSizeStyle = TailleParDefaut;
    FontColorStyle = 0;
    FontBoldStyle = false;
    FontItalicStyle = false;
    FontUnderlineStyle = false;
    LinkFontBoldStyle = false;
    LinkFontItalicStyle = false;
    LinkFontUnderlineStyle = false;
    LinkFontColorStyle = 0;
}

// A Null column reads as the look of a style without a row.
void WebStyle::lireStyle(const Recordset& rs)
{
    numstyle = CInt(rs.Entier("NumStyle", -1));
    // StyleName has no column of its own; Ouvrir derives it from this label.
    StyleLabel = rs.Texte("StyleLabel");
    lirePolice(rs);
    IsLink = rs.OuiNon("IsLink", false);
    LinkFontBoldStyle = rs.OuiNon("LinkFontBoldStyle", false);
    LinkFontItalicStyle = rs.OuiNon("LinkFontItalicStyle", false);
    LinkFontUnderlineStyle = rs.OuiNon("LinkFontUnderlineStyle", false);
    LinkFontColorStyle = rs.Entier("LinkFontColorStyle", 0);
}

// The font columns shared by the styles of both tables.
void WebStyle::lirePolice(const Recordset& rs)
{
    FontNameStyle = rs.Texte("FontNameStyle", PoliceParDefaut);
    // A stored size beyond 16 bits raises here, which the loading functions turn into a message
    // and a false result.
    FontSizeStyle = CInt(rs.Entier("FontSizeStyle", TailleParDefaut));
    FontColorStyle = rs.Entier("FontColorStyle", 0);
    FontBoldStyle = rs.OuiNon("FontBoldStyle", false);
    FontItalicStyle = rs.OuiNon("FontItalicStyle", false);
    FontUnderlineStyle = rs.OuiNon("FontUnderlineStyle", false);
}

// Fills a new row and an existing one alike, number included; AddNew or a current row before it
// and Update after it are the caller's part.
void WebStyle::ecrireStyle(Recordset& rs) const
{
    rs["NumStyle"] = numero(numstyle);
    rs["StyleLabel"] = StyleLabel;
    ecrirePolice(rs, *this);
    rs["IsLink"] = IsLink;
    rs["LinkFontBoldStyle"] = LinkFontBoldStyle;
    rs["LinkFontItalicStyle"] = LinkFontItalicStyle;
    rs["LinkFontUnderlineStyle"] = LinkFontUnderlineStyle;
    rs["LinkFontColorStyle"] = LinkFontColorStyle;
}

// AddNew is called without looking for an existing row, so numstyle must be fresh from
// ProchainNumero, as it is in both callers.
void WebStyle::ajouterLigne() const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Style where NumStyle = ?"), ConnexionStyle, Recordset::MiseAJour, {numstyle});
    rs.AddNew();
    ecrireStyle(rs);
    rs.Update();
    rs.Close();
}

bool WebStyle::Ouvrir(int32_t num, Connexion* con)
{
    ConnexionStyle = con;
    if (num == 0 || num == -1) {
        appliquerDefauts();
        return true;
    }
    try {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Style where numStyle = ?"), con, Recordset::LectureSeule, {num});
        if (rs.Eof()) {
            appliquerDefauts();
            return true;
        }
        lireStyle(rs);
        // "Titre principal" becomes "Titre_principal": a space in a class attribute would separate
        // two class names.
        StyleName = StyleLabel;
        StyleName.replace(QLatin1Char(' '), QLatin1Char('_'));
        rs.Close();
        return true;
    } catch (const Erreur& erreur) {
        // Fields read before the error keep their new values, so after a false result the style
        // may be partly loaded.
        ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }
}

int32_t WebStyle::Initialiser(Connexion* cone, bool Display, bool Link)
{
    ConnexionStyle = cone;
    const int16_t libre = CInt(ProchainNumero(cone, QStringLiteral("Style"), QStringLiteral("NumStyle")));
    // The defaults set numstyle to -1 and the hover colour to 0, so the number, label, link flag
    // and hover blue have to come after them.
    appliquerDefauts();
    numstyle = libre;
    StyleLabel = QStringLiteral("Nouveau");
    IsLink = Link;
    LinkFontColorStyle = BleuLien;
    // The row is stored before the window opens, so the editor works on a style that already has
    // its number.
    ajouterLigne();
    if (Display)
        AfficheFenetre(false);
    // Read from the member and not from libre: the editor works on this very object and sets
    // numstyle to -1 on a cancel.
    return numstyle;
}

bool WebStyle::Enregistrer()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Style where NumStyle = ?"), ConnexionStyle, Recordset::MiseAJour, {numstyle});
    // The row updated here is one that Initialiser or InitCopy created.
    if (!rs.Eof()) {
        ecrireStyle(rs);
        rs.Update();
    }
    rs.Close();
    return false;
}

void WebStyle::Supprimer()
{
    supprimerLigne(ConnexionStyle, QStringLiteral("Style"), numstyle);
}

// The table name is joined into the SQL because a parameter can stand only for a value; the
// callers pass fixed names. The number goes as a parameter.
void WebStyle::supprimerLigne(Connexion* con, const QString& table, int16_t numero)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from ") + table + QStringLiteral(" where NumStyle = ?"), con, Recordset::MiseAJour,
            {numero});
    rs.Delete(); // without a row: no current record, raised to the caller
    rs.Close();
}

// ---- Per-text style

bool WebStyle::T_Ouvrir(int32_t num, Connexion* con)
{
    ConnexionStyle = con;
    // Unlike Ouvrir, this applies no default look: the fields stay as they were.
    if (num == 0 || num == -1)
        return true;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From StyleTexte where numStyle = ?"), con, Recordset::LectureSeule, {num});
        // No row: the first read raises "no current record", shown below.
        numstyle = CInt(rs.Entier("numstyle", -1));
        lirePolice(rs);
        // Per-text styles have no label, so the class name comes from the number: 12 gives "s_12".
        StyleName = QStringLiteral("s_") + QString::number(numstyle);
        T_Atraiter = rs.OuiNon("Atraiter", false);
        // A style without a reference is its own reference; a style without a text has none (-1).
        T_NumStyleRef = rs.Entier("NumStyleRef", int(numstyle));
        T_NumTexte = rs.Entier("NumTexte", -1);
        T_StyleMort = rs.OuiNon("StyleMort", false);
        // GenererStyle then writes a FONT rule, without a hover look.
        IsLink = false;
        rs.Close();
        return true;
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }
}

// Works on con and leaves ConnexionStyle alone, while T_Supprimer deletes through ConnexionStyle.
bool WebStyle::T_Enregistrer(Connexion* con)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from StyleTexte where NumStyle = ?"), con, Recordset::MiseAJour, {numstyle});
    if (rs.Eof()) {
        // The new number stays in numstyle, so a second save updates the same row. StyleName is
        // not rebuilt from it here.
        numstyle = CInt(ProchainNumero(con, QStringLiteral("StyleTexte"), QStringLiteral("NumStyle")));
        rs.AddNew();
    }
    rs["NumStyle"] = numero(numstyle);
    ecrirePolice(rs, *this);
    rs["Atraiter"] = T_Atraiter;
    rs["NumStyleRef"] = T_NumStyleRef;
    rs["NumTexte"] = T_NumTexte;
    rs["StyleMort"] = T_StyleMort;
    rs.Update();
    rs.Close();
    return false;
}

void WebStyle::T_Supprimer()
{
    supprimerLigne(ConnexionStyle, QStringLiteral("StyleTexte"), numstyle);
}

// ---- Window, font, errors

void WebStyle::AfficheFenetre(bool modif)
{
    // Without an installed editor nothing happens, and Initialiser then keeps its new row and
    // returns its number.
    if (EditeurStyle* editeur = EditeurStyle::Courant())
        editeur->Ouvrir(*this, modif);
}

// Name and size come from the normal look in both cases, since the hover look has none of its own.
// The colour is not carried, as a QFont holds none.
QFont WebStyle::StyleToFont(bool Bool) const
{
    QFont police(FontNameStyle.isEmpty() ? PoliceParDefaut : FontNameStyle);
    // Qt accepts only point sizes above zero, so an unset size takes the default.
    police.setPointSize(FontSizeStyle > 0 ? FontSizeStyle : TailleParDefaut);
    police.setBold(Bool ? LinkFontBoldStyle : FontBoldStyle);
    police.setItalic(Bool ? LinkFontItalicStyle : FontItalicStyle);
    police.setUnderline(Bool ? LinkFontUnderlineStyle : FontUnderlineStyle);
    return police;
}
