// CSS rules, menu cells and the preload block of the menu buttons' pictures.
#include "webutils/WebUtils.h"

#include "platform/base/Basic.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "style/PoliceCss.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QFileInfo>

namespace {

// The double quote that surrounds attribute values in the markup built below, kept apart so that
// the literals around it need no escaped quotes.
const QString Q = QStringLiteral("\"");

// The declarations shared by the three rules. Browsers drop a quoted colour and the value
// "normal" of text-decoration (a link would stay underlined): the colour is written bare and a
// text without underline says "none".
QString aspect(const QString& FontName, int16_t fontsize, bool fontbold, bool fontitalic, bool fontunderline,
               const QString& couleur)
{
    // The block is left open on purpose: each caller adds the closing brace, which lets
    // GenererStyleAlign append one more declaration first. Every declaration ends with its own
    // semicolon, so whatever follows can be joined on directly.
    return QStringLiteral("{font-family:") + PoliceCss::Famille(FontName) + QStringLiteral(";font-size:") + QString::number(fontsize)
        + QStringLiteral("pt;color:") + couleur + QLatin1Char(';')
        + (fontbold ? QStringLiteral("font-weight:bold;") : QStringLiteral("font-weight:normal;"))
        + (fontitalic ? QStringLiteral("font-style:italic;") : QStringLiteral("font-style:normal;"))
        + (fontunderline ? QStringLiteral(" text-decoration:underline;") : QStringLiteral(" text-decoration:none;"));
}

// Basic's "=" on two variants: numbers compare as numbers, texts exactly, a number never equals
// a text, and Null equals nothing.
bool memeValeur(const QVariant& a, const QVariant& b)
{
    // Null has to be ruled out before the type tests: two Nulls would otherwise reach the text
    // comparison at the end and could come out equal.
    if (Basic::IsNull(a) || Basic::IsNull(b))
        return false;
    // Booleans count as numbers here, as do the integer and floating types; any other type is
    // compared as text.
    const auto estNombre = [](const QVariant& v) {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
        }
    };
    const bool nombreA = estNombre(a);
    const bool nombreB = estNombre(b);
    // Going through double lets different numeric types match: an Int 5 equals a Double 5.0.
    if (nombreA && nombreB)
        return Basic::CDbl(a) == Basic::CDbl(b);
    // Exactly one side is a number at this point, so 5 and "5" differ, and a numeric title 0 is
    // not taken for an empty one.
    if (nombreA || nombreB)
        return false;
    return Basic::CStr(a) == Basic::CStr(b);
}

// A zero or negative height yields no attribute at all, leaving the row height to the browser; 20
// gives height="20".
QString attributHauteur(int32_t heigh)
{
    return heigh > 0 ? QStringLiteral("height=") + Q + QString::number(heigh) + Q : QString();
}

// Null becomes an empty text, so a Null argument adds nothing to the markup it is joined into.
QString texte(const QVariant& valeur)
{
    return Basic::IsNull(valeur) ? QString() : Basic::CStr(valeur);
}

// Builds the two img elements of one button, selected picture first. The prefix must already be
// escaped and end with its slash, as it is joined straight to the id. With id categ_3, prefix
// ../img/, ".png" and ".jpg", the sources are ../img/categ_3_sel.png and ../img/categ_3.jpg: the
// normal picture's element id ends in _nsel, but its file name carries no suffix.
QString balisesImage(const QString& id, const QString& prefixe, const QString& extensionSel,
                     const QString& extensionNormale)
{
    return QStringLiteral("<img alt=") + Q + Q + QStringLiteral(" id=") + Q + id + QStringLiteral("_sel") + Q
        + QStringLiteral(" src=") + Q + prefixe + id + QStringLiteral("_sel") + extensionSel + Q + QStringLiteral("/>")
        + Crlf + QStringLiteral("<img alt=") + Q + Q + QStringLiteral(" id=") + Q + id + QStringLiteral("_nsel") + Q
        + QStringLiteral(" src=") + Q + prefixe + id + extensionNormale + Q + QStringLiteral("/>");
}

} // namespace

// The selector is objet, a dot and StyleName, so "a" with "LienMenu" starts the rule a.LienMenu{
// and an empty objet gives a class rule for any element. The colour is converted without a test
// for -1, so the caller must have excluded "no colour" beforehand.
QString WebUtils::GenererStyle(const QString& objet, const QString& StyleName, const QString& FontName,
                               int16_t fontsize, bool fontbold, bool fontitalic, bool fontunderline,
                               int32_t color) const
{
    return objet + QLatin1Char('.') + StyleName
        + aspect(FontName, fontsize, fontbold, fontitalic, fontunderline, ColorToHexa(color)) + QLatin1Char('}');
}

QString WebUtils::GenererStyleSimple(const QString& FontName, int16_t fontsize, bool fontbold, bool fontitalic,
                                     bool fontunderline, int32_t color) const
{
    return aspect(FontName, fontsize, fontbold, fontitalic, fontunderline, ColorToHexa(color)) + QLatin1Char('}');
}

// Same rule as GenererStyle with text-align added before the closing brace; align is written as
// given and must be a valid CSS value.
QString WebUtils::GenererStyleAlign(const QString& objet, const QString& StyleName, const QString& FontName,
                                    int16_t fontsize, bool fontbold, bool fontitalic, bool fontunderline,
                                    int32_t color, const QString& align) const
{
    return objet + QLatin1Char('.') + StyleName
        + aspect(FontName, fontsize, fontbold, fontitalic, fontunderline, ColorToHexa(color))
        + QStringLiteral("text-align:") + align + QStringLiteral(";}");
}

// Tests run in a fixed order: empty title, then no link, then selected entry, and an ordinary link
// when none applies. Since Null equals nothing in memeValeur, a Null title is not treated as
// empty: it goes on through the later tests and is written as an empty text.
QString WebUtils::CreerLigneMenu(const QVariant& Titre, const QVariant& Lien, const QVariant& typelien,
                                 const QVariant& Couleur, const QVariant& TypeSelect, const QString& NomLien) const
{
    const QVariant vide = QStringLiteral("");
    const QString couleur = texte(Couleur);
    const QString titre = texte(Titre);
    // This is the one branch that also ends the table row; the others close their cell only, so
    // the caller has to handle the row end differently after an empty title.
    if (memeValeur(Titre, vide))
        return QStringLiteral("<td bgcolor=") + Q + couleur + Q + QStringLiteral(">&nbsp;</TD></TR>");
    const QString debut = QStringLiteral("<td align=") + Q + QStringLiteral("center") + Q + QStringLiteral(" bgcolor=")
        + Q + couleur + Q;
    if (memeValeur(Lien, vide))
        return debut + QStringLiteral("><font class=") + Q + NomLien + Q + QLatin1Char('>') + titre
            + QStringLiteral("</font></TD>");
    // The selected entry is plain text rather than a link, in the class NomLien followed by "Sel",
    // for instance LienMenuSel.
    if (memeValeur(typelien, TypeSelect))
        return debut + QStringLiteral("><font class=") + Q + NomLien + QStringLiteral("Sel") + Q + QLatin1Char('>')
            + titre + QStringLiteral("</font></TD>");
    // The address is Lien directly followed by typelien, with no separator, so any "?" or "="
    // between them must already be part of one of the two.
    return debut + QStringLiteral("><a class=") + Q + NomLien + Q + QStringLiteral(" href=") + Q + texte(Lien)
        + texte(typelien) + Q + QLatin1Char('>') + titre + QStringLiteral("</a></TD>");
}

QString WebUtils::CreerCaseMenu(const QString& Titre, const QString& Lien, const QString& typelien,
                                const QString& Couleur, const QString& TypeSelect, const QString& NomLien,
                                int32_t heigh, bool makesel) const
{
    if (Titre.isEmpty())
        return QStringLiteral("<td bgcolor=") + Q + Couleur + Q + QStringLiteral(">&nbsp;</TD>");
    const QString debut = QStringLiteral("<td align=") + Q + QStringLiteral("center") + Q + QStringLiteral(" valign=")
        + Q + QStringLiteral("middle") + Q + QLatin1Char(' ') + attributHauteur(heigh);
    // A linked title stays a link even when selected, unlike in CreerLigneMenu; selection only
    // changes its class.
    if (!Lien.isEmpty()) {
        // Either half of the address may match TypeSelect, or makesel forces the result. Two empty
        // texts are equal, so an empty typelien with an empty TypeSelect also counts as selected.
        const bool selection = makesel || Lien == TypeSelect || typelien == TypeSelect;
        // The class attribute is still open here: selection puts a "2" before its closing quote,
        // turning LienMenu into LienMenu2.
        const QString suite = selection ? QString(QStringLiteral("2") + Q + QStringLiteral(" href=") + Q)
                                        : QString(Q + QStringLiteral(" href=") + Q);
        return debut + QStringLiteral(" bgcolor=") + Q + Couleur + Q + QStringLiteral("><a class=") + Q + NomLien
            + suite + Lien + typelien + Q + QLatin1Char('>') + Titre + QStringLiteral("</a>");
    }
    // Only reached without a link. The separator differs from an ordinary unlinked title in having
    // no bgcolor.
    if (Titre == QLatin1String("<SEPARATEUR>"))
        return debut + QStringLiteral(" ><font class=") + Q + NomLien + Q + QLatin1Char('>') + Titre
            + QStringLiteral("</font>");
    return debut + QStringLiteral(" bgcolor=") + Q + Couleur + Q + QStringLiteral("><font class=") + Q + NomLien + Q
        + QLatin1Char('>') + Titre + QStringLiteral("</font>");
}

QString WebUtils::CreerCaseMenuImg(const QString& Titre, const QString& Nomtitre, const QString& Lien,
                                   const QString& typelien, const QString& Couleur, const QString& TypeSelect,
                                   const QString& /*divName*/, const QString& NomLien, int16_t heigh,
                                   const QString& rescript) const
{
    const QString hauteur = attributHauteur(heigh);
    // Couleur serves this empty cell alone; cells with a title take their look from Nomtitre. The
    // height is kept here, whereas the empty cell of CreerCaseMenu drops it.
    if (Titre.isEmpty())
        return QStringLiteral("<td bgcolor=") + Q + Couleur + Q + QLatin1Char(' ') + hauteur + QStringLiteral(" >")
            + rescript + QStringLiteral("&nbsp;</TD>");
    // The cell's class names the button picture that the style sheet sets as its background.
    const QString classe = Nomtitre.isEmpty() ? QString() : Nomtitre + QLatin1Char(' ');
    // Nomtitre is inserted as a complete attribute, so it must bring its own name and quotes.
    // rescript lands inside the cell, ahead of the title.
    const QString debut = QStringLiteral("<td ") + classe + QStringLiteral("align=") + Q + QStringLiteral("center") + Q
        + QStringLiteral(" valign=") + Q + QStringLiteral("middle") + Q + QLatin1Char(' ') + hauteur + QLatin1Char('>')
        + rescript;
    if (Lien.isEmpty())
        return debut + QStringLiteral("<font class=") + Q + NomLien + Q + QLatin1Char('>') + Titre
            + QStringLiteral("</font>");
    // Only typelien is compared with TypeSelect, not Lien, and the selected entry loses its link
    // and takes the "Sel" class.
    if (typelien == TypeSelect)
        return debut + QStringLiteral("<font class=") + Q + NomLien + QStringLiteral("Sel") + Q + QLatin1Char('>')
            + Titre + QStringLiteral("</font>");
    return debut + QStringLiteral("<a class=") + Q + NomLien + Q + QStringLiteral(" href=") + Q + Lien + typelien + Q
        + QLatin1Char('>') + Titre + QStringLiteral("</a>");
}

QString WebUtils::GenererScriptPreload(Connexion& con, const QString& nomcateg, int32_t exp, int32_t /*expsel*/,
                                       bool allvisible) const
{
    return GenererPreload(con, nomcateg, exp, allvisible, false);
}

QString WebUtils::GenererScriptPreloadExport(Connexion& con, const QString& nomcateg, int32_t exp,
                                             int32_t /*expsel*/, bool allvisible) const
{
    return GenererPreload(con, nomcateg, exp, allvisible, true);
}

// Category buttons are written first, then page buttons if a category name is given. exp does
// nothing but choose the default extension, and pourExport decides both the address prefix and
// whether the disk is consulted.
QString WebUtils::GenererPreload(Connexion& con, const QString& nomcateg, int32_t exp, bool allvisible,
                                 bool pourExport) const
{
    const QString extensionDefaut = exp != 0 ? QStringLiteral(".png") : QStringLiteral(".jpg");

    // The preview reads the pictures from the project's picture folder, and names only those
    // that exist; the exported site finds them all in its img folder.
    QString dossierImages;
    QString prefixe = QStringLiteral("../img/");
    if (!pourExport) {
        // Without a project folder no picture is found, rather than one of the current folder.
        const QString dossierProjet = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
        dossierImages = dossierProjet.isEmpty() ? QString() : Chemin::Resoudre(dossierProjet, QStringLiteral("donnees"));
        // Escaped because it ends up inside src attributes; the slash is added since balisesImage
        // joins the prefix and the id directly.
        prefixe = TexteHtml::Echapper(AdresseLocale(dossierImages)) + QLatin1Char('/');
    }
    // For the export the answer is yes without looking at the disk, so the block names a picture
    // pair for each row read.
    const auto imagePresente = [&](const QString& nom) {
        return pourExport || (!dossierImages.isEmpty() && QFileInfo::exists(Chemin::Resoudre(dossierImages, nom)));
    };

    QString bloc = QStringLiteral("<div style=") + Q + QStringLiteral("visibility:hidden;display:none;") + Q
        + QLatin1Char('>') + Crlf;

    Recordset rs;
    // No filter on nomcateg: the buttons of all categories are considered, whichever one is
    // current.
    rs.Open(QStringLiteral("SELECT NumCategorie,AutreBoutonCategorie,AutreBoutonCategorieSel FROM categorie"), &con);
    while (!rs.Eof()) {
        const QString bouton = rs.Texte("AutreBoutonCategorie");
        const QString boutonSel = rs.Texte("AutreBoutonCategorieSel");
        // Each state uses its own picture's extension, then the other state's, then the default.
        // With "a.gif" as the normal picture and no selected one, both ext and extSel become
        // ".gif".
        const QString ext = !bouton.isEmpty() ? Chemin::ExtensionAvecPoint(bouton)
            : !boutonSel.isEmpty()            ? Chemin::ExtensionAvecPoint(boutonSel)
                                              : extensionDefaut;
        const QString extSel = !boutonSel.isEmpty() ? Chemin::ExtensionAvecPoint(boutonSel)
            : !bouton.isEmpty()                     ? Chemin::ExtensionAvecPoint(bouton)
                                                    : extensionDefaut;
        const QString id = QStringLiteral("categ_") + QString::number(Basic::CLng(rs.Field("NumCategorie")));
        if (imagePresente(id + QStringLiteral("_sel") + extSel))
            bloc += balisesImage(id, prefixe, extSel, ext);
        // Kept outside the test above, so that a category without a picture is passed over instead
        // of being read again forever.
        rs.MoveNext();
    }
    // The same recordset is opened again for the pages, so the category query is closed first.
    rs.Close();

    // An empty name leaves out the page buttons even when allvisible is true. With a name,
    // allvisible takes the visible pages of every category; otherwise the name is bound to the
    // query's parameter and limits them to that one.
    if (!nomcateg.isEmpty()) {
        // The page buttons are painted by the button maker in the site's picture format, so
        // their pictures take the default extension, whatever the categories' own pictures.
        if (allvisible)
            rs.Open(QStringLiteral("SELECT * FROM Page where VisibleMenuPage=true"), &con);
        else
            rs.Open(QStringLiteral("SELECT * FROM Page,categorie WHERE VisibleMenuPage=true and typepage = "
                                   "categorie.libellecategorie  and TypePage = ?"),
                    &con, Recordset::LectureSeule, {nomcateg});
        while (!rs.Eof()) {
            const QString id = QStringLiteral("page_") + QString::number(Basic::CLng(rs.Field("numpage")));
            if (imagePresente(id + QStringLiteral("_sel") + extensionDefaut))
                bloc += Crlf + balisesImage(id, prefixe, extensionDefaut, extensionDefaut);
            rs.MoveNext();
        }
        rs.Close();
    }
    // The div is returned even when no picture was found, so callers get a well-formed, possibly
    // empty, block.
    return bloc + Crlf + QStringLiteral("</div>");
}
