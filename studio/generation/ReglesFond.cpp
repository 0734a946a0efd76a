/*
 * Builds the frame's background rules as text from the site record. Generer walks the record in a
 * fixed order and hands each property to a Redacteur, which gathers the lines and chooses how a
 * picture is addressed for the variant. The NomImg functions give the names that the generated
 * rules point to, so the copies in the img folder must be stored under exactly those names.
 */
#include "studio/generation/ReglesFond.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/Chemin.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"

#include <QUrl>

namespace {

const QString Fin = QStringLiteral("\r\n");

// The variants that name the generated copies of the pictures.
bool nomsGeneres(ReglesFond::Variante variante)
{
    return variante == ReglesFond::Variante::Generation || variante == ReglesFond::Variante::PopupGeneration;
}

// Which picture of the site a line names: it decides the quotes of the preview.
enum class Image { Site, Categ, Pages };

// Keeps a reference to the site, not a copy, so it must not outlive the record; Generer uses one
// for the length of a single call.
class Redacteur
{
public:
    // The data folder is asked for only when pictures are addressed by file; for the generated
    // names it stays empty and is not consulted.
    Redacteur(const WebSite& site, ReglesFond::Variante variante)
        : m_site(site)
        , m_variante(variante)
        , m_donnees(nomsGeneres(variante) ? QString() : FichiersTemporairesObjet::DossierDonnees())
    {
    }

    void ligne(const QString& texte) { m_texte += texte + Fin; }

    void couleur(int32_t valeur) { ligne(QStringLiteral("background-color: ") + WebStyle::ColorToHexa(valeur) + ';'); }

    void repetition(bool repete)
    {
        ligne(repete ? QStringLiteral("background-repeat: repeat;") : QStringLiteral("background-repeat: no-repeat;"));
    }

    // The image line of a picture; nothing when the picture is not set or cannot be addressed.
    void image(Image quelle)
    {
        const QString valeur = quelle == Image::Site ? m_site.ImageFondSite
            : quelle == Image::Categ                 ? m_site.ImageFondCateg
                                                     : m_site.ImageFondPages;
        // Tested on the raw property, before any name is built: the category and page names start
        // with a fixed stem, so they are never empty and would otherwise give a url for a picture
        // that is not set.
        if (!ReglesFond::ImageDefinie(valeur))
            return;
        QString adresse;
        QChar guillemet = '\'';
        if (nomsGeneres(m_variante)) {
            const QString nom = quelle == Image::Site ? ReglesFond::NomImg(valeur)
                : quelle == Image::Categ              ? ReglesFond::NomImgFondCateg(m_site)
                                                      : ReglesFond::NomImgFondPages(m_site);
            // For example "Bandeau.PNG" as the category picture gives "../img/categ_fond.png", but
            // as the site picture it gives "../img/bandeau.png".
            adresse = QStringLiteral("../img/") + nom;
        } else {
            if (m_donnees.isEmpty())
                return;
            adresse = QUrl::fromLocalFile(Chemin::Resoudre(m_donnees, valeur)).toString(QUrl::FullyEncoded);
            // Double quotes go only round the site and category pictures of Previsu; all other
            // cases keep the single quote. ChaineCss escapes both kinds, so the address fits
            // either.
            if (m_variante == ReglesFond::Variante::Previsu && quelle != Image::Pages)
                guillemet = '"';
        }
        ligne(QStringLiteral("background-image: url(") + guillemet + ReglesFond::ChaineCss(adresse)
              + guillemet + QStringLiteral(");"));
    }

    // An empty value writes no line, which leaves the browser's default for that property.
    void optionnelle(const QString& propriete, const QString& valeur)
    {
        if (!valeur.isEmpty())
            ligne(propriete + QStringLiteral(": ") + valeur + ';');
    }

    QString texte() const { return m_texte; }

private:
    const WebSite& m_site;
    ReglesFond::Variante m_variante;
    QString m_donnees;
    QString m_texte;
};

// Menu positions 1 (right) and 2 (left) are columns; 0 is the band at the top.
bool vertical(int32_t position)
{
    return position == 1 || position == 2;
}

} // namespace

bool ReglesFond::ImageDefinie(const QString& valeur)
{
    return !valeur.isEmpty() && valeur != QLatin1String("Pas d'image");
}

QString ReglesFond::NomImgFondCateg(const WebSite& site)
{
    return QStringLiteral("categ_fond") + Chemin::ExtensionAvecPoint(site.ImageFondCateg).toLower();
}

QString ReglesFond::NomImgFondPages(const WebSite& site)
{
    return QStringLiteral("pages_fond") + Chemin::ExtensionAvecPoint(site.ImageFondPages).toLower();
}

QString ReglesFond::ChaineCss(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte) {
        // The backslash goes in first and the character itself is added at the end of the loop, so
        // a quote becomes a backslash and the quote.
        if (c == '\\' || c == '\'' || c == '"')
            resultat += '\\';
        // The space ends the hexadecimal escape: a line feed followed by "b" gives "\a b", where
        // "\ab" would be read as one other character. The raw line end is skipped, since it would
        // break the CSS string.
        if (c == '\n' || c == '\r') {
            resultat += c == '\n' ? QStringLiteral("\\a ") : QStringLiteral("\\d ");
            continue;
        }
        resultat += c;
    }
    return resultat;
}

QString ReglesFond::Generer(const WebSite& site, Variante variante, bool imageFondSite)
{
    Redacteur r(site, variante);
    const bool generation = variante == Variante::Generation;
    const bool previsu = variante == Variante::Previsu;

    r.ligne(QStringLiteral("td.BG {"));
    // The flag counts only for Previsu; the other three variants write the site picture whatever
    // its value.
    if (imageFondSite || !previsu)
        r.image(Image::Site);
    r.optionnelle(QStringLiteral("background-position"), site.BackgroundPosition);
    r.optionnelle(QStringLiteral("background-repeat"), site.BackgroundRepeat);
    // Colour and picture are separate properties, so the order of these lines does not matter; the
    // "background" shorthand here would reset the picture written above.
    r.couleur(site.CouleurFondSite);
    r.optionnelle(QStringLiteral("background-attachment"), site.BackgroundAttachment);
    r.ligne(QStringLiteral("}"));
    if (variante == Variante::Popup || variante == Variante::PopupGeneration)
        return r.texte();

    r.ligne(QStringLiteral("td.MENUHAUT {"));
    // The category menu is tested first, so when both menus are at the top the band takes the
    // category background. With categories at 0 and pages at 1 the picture sits at "right top";
    // with pages at 0 or 2 it sits at "top left".
    if (site.PositionMenuCategories == 0) {
        r.image(Image::Categ);
        r.ligne(site.PositionMenuPages == 1 ? QStringLiteral("background-position: right top;")
                                            : QStringLiteral("background-position: top left;"));
        r.couleur(site.CouleurMenuCategories);
        if (previsu)
            r.repetition(site.ImageFondCategRepeat);
    } else if (site.PositionMenuPages == 0) {
        r.image(Image::Pages);
        r.ligne(site.PositionMenuCategories == 1 ? QStringLiteral("background-position: right top;")
                                                 : QStringLiteral("background-position: top left;"));
        r.couleur(site.CouleurMenuPages);
        if (previsu)
            r.repetition(site.ImageFondPagesRepeat != 0);
    }
    // The generated band never repeats its picture, whatever the site's repeat settings, and this
    // line is written even when neither menu is at the top.
    if (generation)
        r.repetition(false);
    r.ligne(QStringLiteral("}"));

    const bool categVertical = vertical(site.PositionMenuCategories);
    // The preview always gets this rule, empty when the category menu is not a column; the
    // generated sheet gets it only for a column. The pages rule below depends on the position
    // alone in both.
    if (previsu || categVertical) {
        r.ligne(QStringLiteral("td.MENUCATEGVERT {"));
        if (categVertical) {
            r.image(Image::Categ);
            r.ligne(QStringLiteral("background-position: top left;"));
            r.couleur(site.CouleurMenuCategories);
            r.repetition(site.ImageFondCategRepeat);
        }
        r.ligne(QStringLiteral("}"));
    }

    if (vertical(site.PositionMenuPages)) {
        r.ligne(QStringLiteral("td.MENUPAGESVERT {"));
        r.image(Image::Pages);
        r.ligne(QStringLiteral("background-position: top left;"));
        r.couleur(site.CouleurMenuPages);
        r.repetition(site.ImageFondPagesRepeat != 0);
        r.ligne(QStringLiteral("}"));
    }
    return r.texte();
}
