#include "studio/generation/FeuilleStylesMenus.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/MemoireListes.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/ReglesFond.h"
#include "studio/site/WebSite.h"
#include "style/PoliceCss.h"
#include "style/WebStyle.h"
#include "webutils/CImageInfo.h"
#include "webutils/Contraste.h"
#include "webutils/Crlf.h"

#include <QDir>
#include <QImage>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString NomFeuille = QStringLiteral("styles.css");

// Nearest integer, halves to the even neighbour.
int32_t arrondi(double valeur)
{
    return int32_t(std::nearbyint(valeur));
}

bool vertical(int32_t position)
{
    return position == 1 || position == 2;
}

// Width of n horizontal cells sharing the line with a menu column of `colonne` pixels.
double largeurHorizontale(const WebSite& site, int32_t n, int32_t colonne, bool moinsDixFixe)
{
    if (site.TailleFixeSite)
        return double(site.TailleSite - 20 - 5 * n - colonne) / n - (moinsDixFixe ? 10 : 0);
    return double(1024 - 5 * n - colonne) / n - (moinsDixFixe ? 0 : 10);
}

// The colours of a menu's button picture where every label stands: the middle half of the button
// in both directions (labels are centred; a long one reaches further, toward an oval's ends or a
// border) and an eighth of the button around it, since the visitor's browser may draw the label
// in a font a little taller or wider than the studio's, less the lightest and the darkest fortieth
// (the outline of a shaped button that a label's corners may reach). None when there is no
// picture.
std::vector<int32_t> couleursSousLibelle(const QString& chemin)
{
    std::vector<int32_t> couleurs;
    if (!Chemin::FichierExiste(chemin))
        return couleurs;
    const QImage image(chemin);
    if (image.isNull())
        return couleurs;
    const QImage rvb = image.convertToFormat(QImage::Format_RGB32);
    const int haut = rvb.height() * 3 / 16;
    const int gauche = rvb.width() * 3 / 16;
    for (int y = haut; y < rvb.height() - haut; ++y)
        for (int x = gauche; x < rvb.width() - gauche; ++x) {
            const QRgb p = rvb.pixel(x, y);
            couleurs.push_back(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
        }
    std::vector<std::pair<double, int32_t>> parLuminance;
    parLuminance.reserve(couleurs.size());
    for (int32_t couleur : couleurs)
        parLuminance.emplace_back(Contraste::Luminance(couleur), couleur);
    std::sort(parLuminance.begin(), parLuminance.end());
    const size_t marge = parLuminance.size() / 40;
    couleurs.clear();
    for (size_t i = marge; i < parLuminance.size() - marge; ++i)
        couleurs.push_back(parLuminance[i].second);
    return couleurs;
}

// A menu's two button pictures, as their labels see them.
struct FondsBoutons
{
    std::vector<int32_t> simple;
    std::vector<int32_t> choisi;
};

// The label colours of a menu's style brought to read on its button pictures: the plain label on
// the plain button, the selected one on the selected button and, where one colour can, on the
// plain one too (it is the colour under the pointer). A colour that reads keeps its value.
void rendreLisible(WebStyle& style, const FondsBoutons& fonds)
{
    if (style.FontColorStyle != -1)
        style.FontColorStyle = Contraste::TexteLisible(style.FontColorStyle, fonds.simple);
    if (style.LinkFontColorStyle == -1 || fonds.choisi.empty())
        return;
    std::vector<int32_t> tous = fonds.choisi;
    tous.insert(tous.end(), fonds.simple.begin(), fonds.simple.end());
    int32_t couleur = Contraste::TexteLisible(style.LinkFontColorStyle, tous);
    if (Contraste::RapportMinimal(couleur, fonds.choisi) < Contraste::SeuilTitres)
        couleur = Contraste::TexteLisible(style.LinkFontColorStyle, fonds.choisi);
    style.LinkFontColorStyle = couleur;
}

// The link rules of a menu style: normal and hover, selected, plain font.
QString reglesLien(const WebSite& site, const QString& numero, const QString& nom, const QString& nomSel,
                   const FondsBoutons& fonds)
{
    bool estNombre = false;
    const int32_t num = numero.trimmed().toInt(&estNombre);
    if (!estNombre)
        return QString();
    WebStyle style;
    style.Ouvrir(num, site.ConSite);
    rendreLisible(style, fonds);
    style.StyleName = nom;
    QString texte = style.GenererStyle(false) + Crlf;
    style.StyleName = nomSel;
    style.IsLink = true;
    texte += style.GenererStyle(true) + Crlf;
    style.StyleName = nom;
    style.IsLink = false;
    return texte + style.GenererStyle(true) + Crlf;
}

void remplacerPolice(QString& texte, const QString& suffixe, const WebStyle& s)
{
    const auto marque = [&suffixe](const char* nom, bool sel) -> QString {
        return QLatin1Char('<') + QLatin1String(nom) + suffixe + (sel ? QStringLiteral("SEL>") : QStringLiteral(">"));
    };
    const QString taille = QString::number(s.FontSizeStyle) + QStringLiteral("pt");
    const auto choix = [](bool oui, const char* valeur, const char* sinon) {
        return QString::fromLatin1(oui ? valeur : sinon);
    };
    texte.replace(marque("FONTCOLOR", false), WebStyle::ColorToHexa(s.FontColorStyle));
    texte.replace(marque("FONTCOLOR", true), WebStyle::ColorToHexa(s.LinkFontColorStyle));
    texte.replace(marque("FONTWEIGHT", false), choix(s.FontBoldStyle, "bold", "normal"));
    texte.replace(marque("FONTWEIGHT", true), choix(s.LinkFontBoldStyle, "bold", "normal"));
    texte.replace(marque("FONTFAMILY", false), PoliceCss::Famille(s.FontNameStyle));
    texte.replace(marque("FONTFAMILY", true), PoliceCss::Famille(s.FontNameStyle));
    texte.replace(marque("FONTSIZE", false), taille);
    texte.replace(marque("FONTSIZE", true), taille);
    texte.replace(marque("FONTUNDERLINE", false), choix(s.FontUnderlineStyle, "underline", "none"));
    texte.replace(marque("FONTUNDERLINE", true), choix(s.LinkFontUnderlineStyle, "underline", "none"));
    texte.replace(marque("FONTSTYLE", false), choix(s.FontItalicStyle, "italic", "normal"));
    texte.replace(marque("FONTSTYLE", true), choix(s.LinkFontItalicStyle, "italic", "normal"));
}

// The size of a button picture of the data folder, empty when there is none.
QSize tailleImage(const QString& donnees, const QString& nom)
{
    const QString chemin = Chemin::Resoudre(donnees, nom);
    if (!Chemin::FichierExiste(chemin))
        return {};
    CImageInfo info;
    bool lu = Essayer([&] { info.ReadImageInfo(chemin); });
    if (!lu || info.Width() <= 0 || info.Height() <= 0)
        return {};
    return {int(info.Width()), int(info.Height())};
}

} // namespace

int32_t FeuilleStylesMenus::NumeroStyle(const QString& texte)
{
    bool estNombre = false;
    const int32_t num = texte.trimmed().toInt(&estNombre);
    return estNombre ? num : 0;
}

int32_t FeuilleStylesMenus::NombreCategoriesMenu(const WebSite& site)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Count(numcategorie) AS cpte FROM CATEGORIE where MenuSiteCategorie=True"),
            site.ConSite);
    return rs.Eof() ? 0 : rs.Entier("cpte", 0);
}

int32_t FeuilleStylesMenus::MaxPagesMenu(const WebSite& site)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Count(Page.NumPage) AS cpte, Page.TypePage FROM PAGE WHERE Page.TypePage <> "
                           "'Autres pages' and Page.VisibleMenuPage=true GROUP BY Page.TypePage"),
            site.ConSite);
    int32_t m = 0;
    for (; !rs.Eof(); rs.MoveNext())
        m = std::max(m, rs.Entier("cpte", 0));
    return m;
}

FeuilleStylesMenus::Taille FeuilleStylesMenus::TailleCategories(const WebSite& site, int32_t n)
{
    if (site.PositionMenuCategories == 0) {
        // No category in the menu: the widest cell.
        const int32_t colonne = vertical(site.PositionMenuPages) ? site.TailleMenuPages : 0;
        const int32_t largeur = n > 0 ? std::min(arrondi(largeurHorizontale(site, n, colonne, false)), 120) : 120;
        return {largeur, site.TailleMenuCategories};
    }
    if (vertical(site.PositionMenuCategories))
        return {site.TailleMenuCategories, 0};
    return {};
}

FeuilleStylesMenus::Taille FeuilleStylesMenus::TaillePages(const WebSite& site, const Taille& categories, int32_t n,
                                                           int32_t m)
{
    if (site.TypBoutonDetail.isEmpty())
        return categories;
    if (site.menugroupe)
        return TailleCategories(site, n);
    if (m == 0)
        return categories;
    if (site.PositionMenuPages == 0) {
        const int32_t colonne = vertical(site.PositionMenuCategories) ? site.TailleMenuCategories : 0;
        return {std::min(arrondi(largeurHorizontale(site, m, colonne, true)), 140), site.TailleMenuPages};
    }
    if (vertical(site.PositionMenuPages))
        return {site.TailleMenuPages - 2, categories.hauteur};
    return categories;
}

QString FeuilleStylesMenus::Generer(const WebSite& site, bool previsu, const QString& regles)
{
    // The button pictures looked for, mostly missing, are found from one listing of their folder
    // (the data folder may hold thousands of files); the sheet is written elsewhere. A run that
    // keeps its own listings (a generation) keeps them here too.
    std::optional<MemoireListes> listes;
    if (!MemoireListes::Courante())
        listes.emplace();
    // No open project, or no generation folder: nothing is written anywhere.
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return QString();
    QString sortie;
    QString prefixe;
    QString images; // where the pictures that the sheet names stand
    if (previsu) {
        sortie = ProgramFolder::TempPath();
        prefixe = ReglesFond::ChaineCss(QUrl::fromLocalFile(donnees + QLatin1Char('/')).toString(QUrl::FullyEncoded));
        images = donnees;
    } else {
        const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
        if (stockage.isEmpty())
            return QString();
        sortie = Chemin::Resoudre(stockage, QStringLiteral("pages"));
        prefixe = QStringLiteral("../img/");
        images = Chemin::Resoudre(stockage, QStringLiteral("img"));
    }

    const QString modele = ProgramFolder::Fichier(QStringLiteral("\\cfg\\styles.css"));
    if (!Chemin::FichierExiste(modele)) {
        MsgBox(QStringLiteral("Erreur de fichier"), vbCritical, QStringLiteral("Fichier Absent"));
        return QString();
    }
    QString texte;
    if (!Essayer([&] { texte = FichierTexte::Lignes(FichierTexte::Lire(modele)).join(Crlf); }))
        return QString();

    // The buttons' pictures that the sheet names, as their labels see them.
    const auto fondsBoutons = [&](const QString& image, int32_t comp) {
        const QString extension = comp != 0 ? QStringLiteral(".png") : QStringLiteral(".jpg");
        return FondsBoutons{couleursSousLibelle(Chemin::Resoudre(images, image + extension)),
                            couleursSousLibelle(Chemin::Resoudre(images, image + QStringLiteral("_sel") + extension))};
    };
    // A text menu's labels stand on its cells' colour, not on pictures.
    const FondsBoutons fondsCateg =
        site.TypBouton.isEmpty() ? FondsBoutons{} : fondsBoutons(QStringLiteral("categ"), site.CompCateg);
    const FondsBoutons fondsPages =
        site.TypBoutonDetail.isEmpty() ? FondsBoutons{} : fondsBoutons(QStringLiteral("page"), site.CompPages);

    QString styleMenus = regles;
    if (previsu)
        styleMenus =
            reglesLien(site, site.StyleCategories, QStringLiteral("LienMenu"), QStringLiteral("LienMenu2"), fondsCateg)
            + reglesLien(site, site.StylePages, QStringLiteral("detail"), QStringLiteral("detail2"), fondsPages)
            + ReglesFond::Generer(site, ReglesFond::Variante::Previsu, true);

    WebStyle s;
    const auto ouvrir = [&site](WebStyle& style, int32_t num) {
        if (num > 0) {
            style.Ouvrir(num, site.ConSite);
        } else {
            style.FontNameStyle = WebStyle::PoliceParDefaut;
            style.FontSizeStyle = WebStyle::TailleParDefaut;
        }
    };
    ouvrir(s, NumeroStyle(site.StyleCategories));

    // A menu's button size, pictures (PNG when compressed, else JPEG) and font: markers
    // "<WIDTHCATEG>", "<IMGSELCATEG>"... for the categories, the same ending in PAGE for the pages.
    const auto boutons = [&](const QString& menu, const Taille& taille, int32_t comp, const QString& image,
                             const FondsBoutons& fonds) {
        const QString extension = comp != 0 ? QStringLiteral("png") : QStringLiteral("jpg");
        texte.replace(QStringLiteral("<WIDTH") + menu + QLatin1Char('>'), QString::number(taille.largeur));
        texte.replace(QStringLiteral("<HEIGHT") + menu + QLatin1Char('>'), QString::number(taille.hauteur));
        const QString fichier = image + QLatin1Char('.') + extension;
        // A button picture is named only when it is there (a text menu has none): otherwise its
        // background declaration goes with the marker.
        const auto imageBouton = [&](const QString& marque, const QString& nom) {
            const bool presente = Chemin::FichierExiste(Chemin::Resoudre(images, nom));
            if (!presente)
                texte.remove(QStringLiteral("background-image: url('") + marque + QStringLiteral("');") + Crlf);
            texte.replace(marque, presente ? prefixe + nom : QString());
        };
        imageBouton(QStringLiteral("<IMGSEL") + menu + QLatin1Char('>'), image + QStringLiteral("_sel.") + extension);
        imageBouton(QStringLiteral("<IMGNOTSEL") + menu + QLatin1Char('>'), fichier);
        WebStyle lisible = s;
        rendreLisible(lisible, fonds);
        remplacerPolice(texte, menu, lisible);
        // A button cell is its picture's size (the maker widens a picture to the menu's longest
        // label); a label the visitor's font draws wider still widens the cell, and the picture
        // is stretched with it.
        const QSize tailleBouton = tailleImage(donnees, fichier);
        texte.replace(QStringLiteral("<WIDTHIMG") + menu + QLatin1Char('>'),
                      QString::number(tailleBouton.isEmpty() ? taille.largeur : tailleBouton.width()) + QStringLiteral("px"));
        texte.replace(QStringLiteral("<HEIGHTIMG") + menu + QLatin1Char('>'),
                      tailleBouton.isEmpty() ? QStringLiteral("auto") : QString::number(tailleBouton.height()) + QStringLiteral("px"));
    };

    const int32_t n = NombreCategoriesMenu(site);
    const Taille categ = TailleCategories(site, n);
    boutons(QStringLiteral("CATEG"), categ, site.CompCateg, QStringLiteral("categ"), fondsCateg);

    Taille page = categ;
    if (!site.TypBoutonDetail.isEmpty()) {
        page = TaillePages(site, categ, n, site.menugroupe ? 0 : MaxPagesMenu(site));
        ouvrir(s, NumeroStyle(site.StylePages));
    }
    boutons(QStringLiteral("PAGE"), page, site.CompPages, QStringLiteral("page"), fondsPages);

    texte.replace(QStringLiteral("<STYLEMENUS>"), styleMenus);

    const QString fichier = Chemin::Joindre(sortie, NomFeuille);
    const bool ecrit = Essayer([&] {
        QDir().mkpath(sortie);
        // The preview writes it at every page: unchanged, the file is not written again.
        if (previsu)
            FichierTexte::EcrireSiDifferent(fichier, texte + Crlf);
        else
            FichierTexte::Ecrire(fichier, texte + Crlf);
    });
    if (!ecrit)
        return QString();
    return previsu ? QUrl::fromLocalFile(fichier).toString() : QStringLiteral("./") + NomFeuille;
}
