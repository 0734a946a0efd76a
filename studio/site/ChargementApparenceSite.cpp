/*
 * Works out the appearance dialog's control states from a site record. Charger copies the raw menu
 * sizes, has Normaliser bring the record within bounds, then passes one Etats wrapper over the
 * result through boutonsMenus, menus, largeur, fonds, bordureEtMenusCote and images. Those steps
 * read the record without changing it and share the map of controls, where a later write to the
 * same field replaces an earlier one; their order is therefore part of the result. images comes
 * last because it reads the ticks set by fonds and lays the picture lock over them.
 */
#include "studio/site/ChargementApparenceSite.h"

#include "platform/files/Chemin.h"
#include "studio/site/WebSite.h"
#include "webutils/WebUtils.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// std::nearbyint rounds a half to the even neighbour in the default rounding mode.
int32_t arrondiPair(double valeur) { return static_cast<int32_t>(std::nearbyint(valeur)); }


// Fills the state map control by control.
class Etats
{
public:
    explicit Etats(ChargementApparenceSite::Resultat& r) : m_r(r) {}

    // Creates an empty entry when the name is not in the map yet, so merely naming a control here
    // adds it to the result. Its unset optionals still mean that the control keeps what it held.
    ChargementApparenceSite::EtatControle& operator[](const QString& nom) { return m_r.controles[nom]; }
    // Writes only the enabled state, leaving the tick, text and value set by other steps. Calling
    // it again for the same name replaces the state, which the later steps rely on.
    void actif(const QStringList& noms, bool valeur)
    {
        for (const QString& nom : noms)
            m_r.controles[nom].actif = valeur;
    }
    // Looks the name up with find rather than operator[], so asking adds no entry. A control
    // absent from the map, or present without a decided tick, counts as unticked.
    bool coche(const QString& nom) const
    {
        const auto it = m_r.controles.find(nom);
        return it != m_r.controles.end() && it->coche.value_or(false);
    }
    void couleur(const QString& nom, int32_t valeur)
    {
        m_r.controles[nom].texte = WebUtils().ColorToHexa(valeur);
        m_r.controles[nom].couleur = valeur;
    }

private:
    ChargementApparenceSite::Resultat& m_r;
};

QString opt(const QString& tableau, int indice) { return ChargementApparenceSite::Indice(tableau, indice); }

// The menu sizes as stored, before Normaliser bounds them.
struct TaillesLues {
    int32_t menuCategories;
    int32_t hauteurRubrique;
    int32_t menuPages;
    int32_t hauteurPage;
};

} // namespace

QString ChargementApparenceSite::Indice(const QString& tableau, int indice)
{
    return tableau + QLatin1Char('_') + QString::number(indice);
}

// The comparison is exact, so a value that differs from PasDImage only in case or spacing counts
// as a picture.
bool ChargementApparenceSite::ImageDefinie(const QString& valeur) { return !valeur.isEmpty() && valeur != PasDImage; }

int32_t ChargementApparenceSite::TailleBouton(int32_t base, int32_t pourcent)
{
    // Only the added part is rounded, not the sum. A base of 25 at 10 % adds 2.5, rounded to 2,
    // and gives 27; a base of 35 adds 3.5, rounded to 4, and gives 39. A negative percent shrinks:
    // 25 at -10 % gives 23.
    return base + arrondiPair(static_cast<double>(base) * pourcent / 100.0);
}

int32_t ChargementApparenceSite::PourcentMiniature(int32_t largeur, int32_t hauteur, int32_t cote)
{
    // Both sides are divisors below; an image without a usable size gets the lowest percent the
    // calculation can give.
    if (largeur <= 0 || hauteur <= 0)
        return 1;
    // With an 800 × 600 picture and a square of 22, rx is 0.0275 and ry about 0.0367; the smaller
    // gives 2.75, rounded to 3. The floor of 0.01 keeps very large pictures at 1 % rather than 0:
    // 5000 pixels wide would give 0.0044. Nothing caps the ratio, so a picture of 11 × 11 gives
    // 200.
    const double rx = std::max(0.01, static_cast<double>(cote) / largeur);
    const double ry = std::max(0.01, static_cast<double>(cote) / hauteur);
    return arrondiPair(std::min(rx, ry) * 100.0);
}

namespace {

// Fills the sliders, their labels and their size boxes for both menus with one loop. The slider
// takes the bounded percent from the record while the box's base comes from tailles: a stored
// category width of 250 with 10 % shows 275, although the record now holds 200.
void boutonsMenus(Etats& e, const WebSite& site, const TaillesLues& tailles)
{
    e[QStringLiteral("ComboPositionBoutonCateg")].index = site.PositionBoutonCategories;
    e[QStringLiteral("ComboPositionBoutonPages")].index = site.PositionBoutonPages;

    // Buttons of each menu: the sliders and the boxes beside them, which show the button size.
    struct MenuBoutons {
        const QString& modele;
        const char* caseModele;
        const char* selection;
        const char* fond;
        const char* longueur;
        const char* hauteur;
        const char* labelLongueur;
        const char* labelHauteur;
        const char* texteLongueur;
        const char* texteHauteur;
        const char* alignement;
        const char* labelAlignement;
        int32_t valeurLongueur;
        int32_t valeurHauteur;
        int32_t baseLongueur;
        int32_t baseHauteur;
    };
    const MenuBoutons menus[] = {
        {site.TypBouton, "TypBouton", "CmdBoutonCateg", "CmdRechFondCateg", "LongPlusCateg",
         "HautPlusCateg", "LabellongplusCateg", "LabelhauteurplusCateg", "TextLargeurCateg", "TextHauteurCateg",
         "ComboPositionBoutonCateg", "LabelPosBoutonCateg", site.LongPlusCateg, site.HautPlusCateg,
         tailles.menuCategories, tailles.hauteurRubrique},
        {site.TypBoutonDetail, "TypBoutonDetail", "CmdBoutondetail", "CmdRechFondPages",
         "LongPlusPages", "HautPlusPages", "LabellongplusPages", "LabelhauteurplusPages", "TextLargeurPages",
         "TextHauteurPages", "ComboPositionBoutonPages", "LabelPosBoutonPages", site.LongPlusPages,
         site.HautPlusPages, tailles.menuPages, tailles.hauteurPage},
    };
    for (const MenuBoutons& m : menus) {
        const bool avecModele = !m.modele.isEmpty();
        e[QLatin1String(m.caseModele)].coche = avecModele;
        e.actif({QLatin1String(m.labelLongueur), QLatin1String(m.labelHauteur), QLatin1String(m.longueur),
                 QLatin1String(m.hauteur), QLatin1String(m.alignement), QLatin1String(m.labelAlignement)},
                avecModele);
        e[QLatin1String(m.selection)].actif = avecModele;
        // Set only for a menu with a button model, and not final: fonds and bordureEtMenusCote
        // both write the same button's state afterwards.
        if (avecModele)
            e[QLatin1String(m.fond)].actif = true;
        e[QLatin1String(m.longueur)].valeur = m.valeurLongueur;
        e[QLatin1String(m.hauteur)].valeur = m.valeurHauteur;
        e[QLatin1String(m.texteLongueur)].texte =
            QString::number(ChargementApparenceSite::TailleBouton(m.baseLongueur, m.valeurLongueur));
        e[QLatin1String(m.texteHauteur)].texte =
            QString::number(ChargementApparenceSite::TailleBouton(m.baseHauteur, m.valeurHauteur));
    }
}

// Shows each menu's switch, size and position. The index proposed for a menu that is off goes to
// the list only; the record keeps -1, so the proposal does not turn the menu on.
void menus(Etats& e, const WebSite& site)
{
    e[QStringLiteral("TitreSite")].texte = site.TitreSite;

    // Menu sizes: the page box only moves when its up-down is given a value, that is for a size
    // other than 0.
    e[QStringLiteral("TailleMenuCateg")].texte = QString::number(site.TailleMenuCategories);
    e[QStringLiteral("PlusMoinsCateg")].valeur = site.TailleMenuCategories;
    if (site.TailleMenuPages != 0)
        e[QStringLiteral("PlusMoinsDetail")].valeur = site.TailleMenuPages;
    e[QStringLiteral("TailleMenuDetail")].texte = QString::number(site.TailleMenuPages);

    // Menu switches and positions; a menu that is off proposes the place the other leaves.
    if (site.PositionMenuCategories == -1) {
        e[QStringLiteral("CheckMenuCateg")].coche = false;
        e[QStringLiteral("Frame_Categories")].actif = false;
        e[QStringLiteral("ComboPositionCategories")].index = site.PositionMenuPages < 1 ? 2 : 1;
    } else {
        e[QStringLiteral("ComboPositionCategories")].index = site.PositionMenuCategories;
        e[QStringLiteral("CheckMenuCateg")].coche = true;
        e[QStringLiteral("Frame_Categories")].actif = true;
    }
    if (site.PositionMenuPages == -1) {
        e[QStringLiteral("CheckMenuPages")].coche = false;
        e[QStringLiteral("Frame_Pages")].actif = false;
        // Only a category menu at 2 gives 0 here; at 0, at 1 or off, the list proposes 2.
        // Normaliser caps positions at 2, so the >= test matches that one value.
        e[QStringLiteral("ComboPositionPages")].index = site.PositionMenuCategories >= 2 ? 0 : 2;
    } else {
        e[QStringLiteral("ComboPositionPages")].index = site.PositionMenuPages;
        e[QStringLiteral("CheckMenuPages")].coche = true;
        e[QStringLiteral("Frame_Pages")].actif = true;
    }
}

// Chooses among three option buttons: Option1_0 for a free width, Option1_1 for a width of the
// list, Option1_2 for another fixed width. A width of 800 selects index 1 and disables the text
// box; 900 matches no list entry, so the index is -1 and the box shows 900.
void largeur(Etats& e, const WebSite& site)
{
    if (site.TailleFixeSite) {
        e[opt(QStringLiteral("Option1"), 1)].coche = true;
        const int indexTaille = site.TailleSite == 640 ? 0 : site.TailleSite == 800 ? 1 : site.TailleSite == 1024 ? 2 : -1;
        e[QStringLiteral("ComboTaille")].index = indexTaille;
        if (indexTaille < 0) {
            e[opt(QStringLiteral("Option1"), 2)].coche = true;
            // Takes back the tick given above before the width was looked up; without it two
            // options of the same array would be ticked.
            e[opt(QStringLiteral("Option1"), 1)].coche = false;
            e[QStringLiteral("txt_fixe_predef")].actif = true;
            e[QStringLiteral("txt_fixe_predef")].texte = QString::number(site.TailleSite);
        } else {
            e[QStringLiteral("txt_fixe_predef")].actif = false;
        }
        e[QStringLiteral("ComboTaille")].actif = true;
    } else {
        e[opt(QStringLiteral("Option1"), 0)].coche = true;
        e[QStringLiteral("ComboTaille")].actif = false;
        e[QStringLiteral("ComboTaille")].index = 0;
        e[QStringLiteral("txt_fixe_predef")].actif = false;
    }
}

// Shows the colours and the pictures, and leaves in the result the files for the two previews.
// Enabled states set here are provisional where the picture lock applies: images may turn them off
// again for ticked rows.
void fonds(Etats& e, ChargementApparenceSite::Resultat& r, const WebSite& site, const QString& dossierDonnees)
{
    e.couleur(QStringLiteral("TextCouleurBordure"), site.BordureCouleurSite);
    e.couleur(QStringLiteral("TextCouleurFond"), site.CouleurFondSite);
    e.couleur(QStringLiteral("TextCouleurFondSite"), site.CouleurBody);

    e[QStringLiteral("BackgroundRepeat")].index = site.BackgroundRepeat == QLatin1String("repeat") ? 0 : 1;
    e[QStringLiteral("BackgroundFixed")].index = site.BackgroundAttachment == QLatin1String("fixed") ? 0 : 1;

    // Page background and its thumbnail.
    e[QStringLiteral("ImageFondSite")].texte = site.ImageFondSite;
    if (ChargementApparenceSite::ImageDefinie(site.ImageFondSite)) {
        e[QStringLiteral("CheckImageFond")].coche = true;
        e.actif({QStringLiteral("ImageFondSite"), QStringLiteral("CommandRechercheImageFond"),
                 QStringLiteral("CmdRetoucheimgfond"), QStringLiteral("LabelRepeat"), QStringLiteral("BackgroundRepeat"),
                 QStringLiteral("BackgroundFixed"), QStringLiteral("CommandPrevisuimgfond")},
                true);
        // A bare png name must be a file of the data folder; if it is not, the text box is emptied
        // while the record keeps the name, and the box stays ticked.
        if (Chemin::Extension(site.ImageFondSite) == QLatin1String("png")) {
            if (!Chemin::ContientSeparateur(site.ImageFondSite)) {
                const QString fichier = Chemin::Joindre(dossierDonnees, site.ImageFondSite);
                if (Chemin::FichierExiste(fichier))
                    r.miniatureFond = fichier;
                else
                    e[QStringLiteral("ImageFondSite")].texte = QString();
            }
        } else {
            r.miniatureFond = Chemin::ContientSeparateur(site.ImageFondSite)
                                  ? site.ImageFondSite
                                  : Chemin::Joindre(dossierDonnees, site.ImageFondSite);
        }
    } else {
        e[QStringLiteral("CheckImageFond")].coche = false;
        // The two repeat lists are not touched in this branch; images gives them their state from
        // the lock alone, with or without a picture.
        e.actif({QStringLiteral("ImageFondSite"), QStringLiteral("CommandRechercheImageFond"),
                 QStringLiteral("CmdRetoucheimgfond"), QStringLiteral("CommandPrevisuimgfond")},
                false);
        e[QStringLiteral("ImageFondSite")].texte = ChargementApparenceSite::PasDImage;
    }

    // Menu backgrounds.
    struct FondMenu {
        const QString& valeur;
        const char* caseImage;
        const char* recherche;
        const char* nom;
        const char* retouche;
        const char* previsu;
        const char* repetition;
    };
    const FondMenu fondsMenus[] = {
        {site.ImageFondCateg, "CheckImgFondRubrique", "CmdRechFondCateg", "ImageFondCateg", "CmdRetoucheImageFondCateg",
         "CommandPrevisuImageFondCateg", "ImageFondCategRepeat"},
        {site.ImageFondPages, "CheckImgFondPage", "CmdRechFondPages", "ImageFondPages", "CmdRetoucheImageFondPage",
         "CommandPrevisuImageFondPage", "ImageFondPagesRepeat"},
    };
    for (const FondMenu& f : fondsMenus) {
        // Normaliser has emptied values that name no picture, so the text written below is either
        // a picture name or an empty string.
        const bool image = ChargementApparenceSite::ImageDefinie(f.valeur);
        e[QLatin1String(f.caseImage)].coche = image;
        e.actif({QLatin1String(f.recherche), QLatin1String(f.nom), QLatin1String(f.retouche),
                 QLatin1String(f.previsu), QLatin1String(f.repetition)},
                image);
        e[QLatin1String(f.nom)].texte = f.valeur;
    }
    e[QStringLiteral("ImageFondCategRepeat")].index = site.ImageFondCategRepeat ? 1 : 0;
    e[QStringLiteral("ImageFondPagesRepeat")].index = site.ImageFondPagesRepeat != 0 ? 1 : 0;

    // Corner picture. "Pas d'image" counts as none too: the first validation stores it for a site
    // without a corner picture, which must not reopen as a ticked row naming no picture.
    e[QStringLiteral("LogoSite")].texte = site.LogoSite;
    const bool logo = ChargementApparenceSite::ImageDefinie(site.LogoSite);
    e[QStringLiteral("CheckLogo")].coche = logo;
    e.actif({QStringLiteral("LogoSite"), QStringLiteral("CmdRetoucheLogo"), QStringLiteral("CommandLogoRech")}, logo);
    if (!logo)
        e[QStringLiteral("LogoSite")].texte = ChargementApparenceSite::PasDImage;

    // Site background.
    if (ChargementApparenceSite::ImageDefinie(site.ImageExtFondSite)) {
        e[QStringLiteral("CheckImageExtFondsite")].coche = true;
        e[QStringLiteral("ImageExtFondSite")].texte = site.ImageExtFondSite;
    } else {
        e[QStringLiteral("CheckImageExtFondsite")].coche = false;
        e[QStringLiteral("ImageExtFondSite")].texte = ChargementApparenceSite::PasDImage;
    }
    // Reads back the tick written just above, so this call has to follow the branch that sets it.
    e.actif({QStringLiteral("CommandRechercheImageExtFondSite"), QStringLiteral("ImageExtFondSite"),
             QStringLiteral("CmdRetoucheimgextfondsite"), QStringLiteral("CommandPrevisuimgextfondsite")},
            e.coche(QStringLiteral("CheckImageExtFondsite")));

    // Template and model picture of the preview.
    if (ChargementApparenceSite::ImageDefinie(site.imgmodele)) {
        // A bare name counts only as a file of the data folder, a name with a separator only as
        // the path it gives. If the file is missing, imageModele stays empty and the template
        // thumbnail may take its place.
        const QString dansDonnees = Chemin::Joindre(dossierDonnees, site.imgmodele);
        if (!Chemin::ContientSeparateur(site.imgmodele) && Chemin::FichierExiste(dansDonnees))
            r.imageModele = dansDonnees;
        else if (Chemin::ContientSeparateur(site.imgmodele) && Chemin::FichierExiste(site.imgmodele))
            r.imageModele = site.imgmodele;
    }
    // Depends on the lookup above and on Normaliser having emptied a ModeleSite of "-1", which
    // would otherwise pass for a template.
    r.miniatureModele = r.imageModele.isEmpty() && !site.ModeleSite.isEmpty();
}

// Settles the border, the side-menu controls and the options. It runs after fonds and overrides
// it: the menu backgrounds' search and retouch buttons, which fonds disables for a menu without a
// picture, are enabled again here.
void bordureEtMenusCote(Etats& e, const WebSite& site)
{

    e[QStringLiteral("Separateur")].texte = site.Separateur;
    e.couleur(QStringLiteral("TextCouleurCateg"), site.CouleurMenuCategories);
    e.couleur(QStringLiteral("CouleurCaseMenuCategories"), site.CouleurCaseMenuCategories);
    e.couleur(QStringLiteral("CouleurCaseMenuCategoriessel"), site.CouleurCaseMenuCategoriessel);
    e.couleur(QStringLiteral("TextCouleurDetail"), site.CouleurMenuPages);
    e.couleur(QStringLiteral("CouleurCaseMenuPages"), site.CouleurCaseMenuPages);
    e.couleur(QStringLiteral("CouleurCaseMenuPagessel"), site.CouleurCaseMenuPagessel);

    // Border: the up-down is given the thickness only when there is one.
    e[QStringLiteral("TailleBordureSite")].texte = QString::number(site.BordureSite);
    // Normaliser does not bound BordureSite, so the box shows the stored thickness while the
    // up-down stops at 100: a border of 150 gives the text 150 and the value 100. At 0 the up-down
    // gets no value.
    const bool bordure = site.BordureSite > 0;
    if (bordure)
        e[QStringLiteral("PlusMoins")].valeur = std::min(site.BordureSite, ChargementApparenceSite::BordureMax);
    e.actif({QStringLiteral("Labelepaisseur"), QStringLiteral("TextCouleurBordure"), QStringLiteral("CommandPaletteBordure")},
            bordure);

    // Side menus: centring and spacing only for a menu on the right or the left; grouped menus
    // all follow the category menu.
    const bool categCote = site.PositionMenuCategories == 1 || site.PositionMenuCategories == 2;
    const bool pagesCote = site.PositionMenuPages == 1 || site.PositionMenuPages == 2;
    const QStringList coteCateg{opt(QStringLiteral("OptionPos"), 0), QStringLiteral("Slh_rubrique"),
                                QStringLiteral("Sldec_rubrique"), QStringLiteral("labh1"), QStringLiteral("labcal1")};
    const QStringList cotePages{opt(QStringLiteral("OptionPos"), 1), QStringLiteral("Slh_page"),
                                QStringLiteral("Sldec_page"), QStringLiteral("labh2"), QStringLiteral("labcal2")};
    e.actif(coteCateg, categCote);
    e.actif(cotePages, pagesCote);
    e[opt(QStringLiteral("OptionPos"), 0)].coche = site.CenterMenuRubrique;
    e[opt(QStringLiteral("OptionPos"), 1)].coche = site.CenterMenuPage;
    e[QStringLiteral("Slh_rubrique")].valeur = site.HauteurRubrique;
    e[QStringLiteral("Sldec_rubrique")].valeur = site.DecalHauteurRubrique;
    e[QStringLiteral("Slh_page")].valeur = site.HauteurPage;
    e[QStringLiteral("Sldec_page")].valeur = site.DecalHauteurPage;

    // Button picture formats.
    for (int i = 0; i < 2; ++i) {
        // Normaliser has held both codes to 0 or 1, so exactly one button of each pair ends up
        // ticked.
        e[opt(QStringLiteral("CompCateg"), i)].coche = site.CompCateg == i;
        e[opt(QStringLiteral("CompPages"), i)].coche = site.CompPages == i;
        e[opt(QStringLiteral("CompCateg"), i)].actif = true;
        e[opt(QStringLiteral("CompPages"), i)].actif = true;
    }

    // Colour and background groups of both menus, and the corner picture.
    e.actif({QStringLiteral("Labelcouleurfondcateg"), QStringLiteral("TextCouleurCateg"),
             QStringLiteral("CommandPaletteCateg"), QStringLiteral("CheckImgFondRubrique"),
             QStringLiteral("Labelimagefondcateg"), QStringLiteral("CmdRetoucheImageFondCateg"),
             QStringLiteral("CmdRechFondCateg")},
            true);
    e.actif({QStringLiteral("Labelcouleurfondpages"), QStringLiteral("TextCouleurDetail"),
             QStringLiteral("CommandPaletteDetail"), QStringLiteral("CheckImgFondPage"),
             QStringLiteral("Labelimagefondpage"), QStringLiteral("CmdRetoucheImageFondPage"),
             QStringLiteral("CmdRechFondPages")},
            true);
    if (ChargementApparenceSite::ImageDefinie(site.LogoSite))
        e.actif({QStringLiteral("CheckLogo"), QStringLiteral("CmdRetoucheLogo"), QStringLiteral("CommandLogoRech")}, true);

    // Options.
    e[QStringLiteral("menugroupe")].coche = site.menugroupe;
    e[QStringLiteral("CheckGenAuto")].coche = site.GenAuto;
    e[QStringLiteral("Checklockpicture")].coche = site.LockPicture;
    // Automatic pictures force the lock, so its box is shown ticked but cannot be changed while
    // they are on.
    e[QStringLiteral("Checklockpicture")].actif = !site.GenAuto;
    e[QStringLiteral("CheckAllvisible")].coche = site.allvisible;
    // Has to stay after the separate calls above. With the category menu at 1 and the page menu
    // off, the page controls were disabled there and become enabled here, because grouped menus
    // take categCote for both.
    if (site.menugroupe) {
        e[QStringLiteral("ComboPositionPages")].actif = false;
        e.actif(coteCateg, categCote);
        e.actif(cotePages, categCote);
    }
}

// Runs after the other steps because the lock reads the ticks fonds has set and replaces the
// enabled states given by fonds and bordureEtMenusCote. Run earlier, it would find no ticks and
// its states would be overwritten.
void images(Etats& e, const WebSite& site)
{

    // Link, block and icon pictures.
    struct Ligne {
        const QString& valeur;
        const char* caseImage;
        const char* nom;
        const char* retouche; // none for the icon
        const char* recherche;
        const char* previsu;
    };
    const Ligne lignes[] = {
        {site.imgprec, "CheckLienPrec", "imgprec", "CmdRetoucheimgprec", "CommandRechercheimgprec", "CommandPrevisuimgprec"},
        {site.imgsuiv, "CheckLienSuiv", "imgsuiv", "CmdRetoucheimgsuiv", "CommandRechercheimgsuiv", "CommandPrevisuimgsuiv"},
        {site.imghautmenu, "CheckImgHautMenu", "imghautmenu", "CmdRetoucheimghautmenu", "CommandRechercheimghautmenu",
         "CommandPrevisuimghautmenu"},
        {site.imgbasmenu, "CheckImgBasMenu", "imgbasmenu", "CmdRetoucheimgbasmenu", "CommandRechercheimgbasmenu",
         "CommandPrevisuimgbasmenu"},
        {site.iconsite, "CheckIconSite", "imgiconsite", nullptr, "CommandRechercheimgiconsite", "CommandPrevisuiconsite"},
    };
    for (const Ligne& l : lignes) {
        // An icon dropped in the dialog is stored as "Pas d'image": no icon either.
        const bool image = ChargementApparenceSite::ImageDefinie(l.valeur);
        e[QLatin1String(l.caseImage)].coche = image;
        e[QLatin1String(l.nom)].actif = image;
        e[QLatin1String(l.nom)].texte = image ? l.valeur : ChargementApparenceSite::PasDImage;
        QStringList boutons{QLatin1String(l.recherche), QLatin1String(l.previsu)};
        // The icon row has no such button; the test keeps its null name from becoming a key of the
        // map.
        if (l.retouche)
            boutons << QLatin1String(l.retouche);
        e.actif(boutons, image);
    }

    // Locked pictures: the ticked rows follow the lock, and so do the page background lists.
    const bool actif = !site.LockPicture;
    // The preview buttons are not in this table, so the lock leaves them as they were. The tick
    // boxes are, so a locked row cannot be unticked either.
    const struct {
        const char* caseImage;
        const char* nom;
        const char* recherche;
        const char* retouche;
    } verrouillees[] = {
        {"CheckImgFondRubrique", "ImageFondCateg", "CmdRechFondCateg", "CmdRetoucheImageFondCateg"},
        {"CheckImgFondPage", "ImageFondPages", "CmdRechFondPages", "CmdRetoucheImageFondPage"},
        {"CheckLogo", "LogoSite", "CommandLogoRech", "CmdRetoucheLogo"},
        {"CheckImageFond", "ImageFondSite", "CommandRechercheImageFond", "CmdRetoucheimgfond"},
        {"CheckImageExtFondsite", "ImageExtFondSite", "CommandRechercheImageExtFondSite", "CmdRetoucheimgextfondsite"},
    };
    // An unticked row is passed over and keeps the state the earlier steps gave it. For a ticked
    // category background with the lock on, fonds and bordureEtMenusCote have enabled the search
    // button and this loop disables it.
    for (const auto& v : verrouillees)
        if (e.coche(QLatin1String(v.caseImage)))
            e.actif({QLatin1String(v.caseImage), QLatin1String(v.nom), QLatin1String(v.recherche),
                     QLatin1String(v.retouche)},
                    actif);
    e.actif({QStringLiteral("BackgroundRepeat"), QStringLiteral("BackgroundFixed")}, actif);

    e[QStringLiteral("CommandBloc")].actif = site.menugroupe;
}

} // namespace

// Changes the record in place, and running it again on its own result changes nothing. The steps
// filling the controls count on it: they use the codes as list indexes without testing them.
void ChargementApparenceSite::Normaliser(WebSite& site)
{
    const auto borne = [](int32_t v, int32_t mini, int32_t maxi) { return std::clamp(v, mini, maxi); };
    // Stored codes outside their lists are brought into them rather than stopping the loading.
    site.PositionBoutonCategories = borne(site.PositionBoutonCategories, 0, 2);
    site.PositionBoutonPages = borne(site.PositionBoutonPages, 0, 2);
    site.CompCateg = borne(site.CompCateg, 0, 1);
    site.CompPages = borne(site.CompPages, 0, 1);
    // The sliders and up-downs store their value back, within their bounds; with grouped menus
    // the page buttons' width follows the category buttons'.
    site.HautPlusCateg = borne(site.HautPlusCateg, BoutonMin, BoutonMax);
    site.LongPlusCateg = borne(site.LongPlusCateg, BoutonMin, BoutonMax);
    // This slider has its own lower bound: a stored -35 becomes -20 here, where the other three
    // would keep it.
    site.HautPlusPages = borne(site.HautPlusPages, HautPlusPagesMin, BoutonMax);
    site.LongPlusPages = borne(site.LongPlusPages, BoutonMin, BoutonMax);
    if (site.menugroupe)
        site.LongPlusPages = site.LongPlusCateg;
    // The category box always holds 1 to 200; the page box only for a size other than 0.
    site.TailleMenuCategories = site.TailleMenuCategories <= 0 ? 1 : std::min(site.TailleMenuCategories, TailleMenuMax);
    // Keeps 0 as it is, where the category size above would turn it into 1. Otherwise -5 becomes 1
    // and 250 becomes 200.
    if (site.TailleMenuPages != 0)
        site.TailleMenuPages = borne(site.TailleMenuPages, TailleMenuMin, TailleMenuMax);
    site.HauteurRubrique = borne(site.HauteurRubrique, EspacementMin, EspacementMax);
    site.DecalHauteurRubrique = borne(site.DecalHauteurRubrique, EspacementMin, EspacementMax);
    site.HauteurPage = borne(site.HauteurPage, EspacementMin, EspacementMax);
    site.DecalHauteurPage = borne(site.DecalHauteurPage, EspacementMin, EspacementMax);
    // An unknown menu position below -1 counts as off, above 2 as left.
    site.PositionMenuCategories = std::min(std::max(site.PositionMenuCategories, -1), 2);
    site.PositionMenuPages = std::min(std::max(site.PositionMenuPages, -1), 2);
    // A free width becomes 640.
    if (!site.TailleFixeSite)
        site.TailleSite = 640;
    // The lists store their choice back.
    site.BackgroundRepeat =
        site.BackgroundRepeat == QLatin1String("repeat") ? QStringLiteral("repeat") : QStringLiteral("no-repeat");
    site.BackgroundAttachment =
        site.BackgroundAttachment == QLatin1String("fixed") ? QStringLiteral("fixed") : QStringLiteral("scroll");
    site.ImageFondPagesRepeat = site.ImageFondPagesRepeat != 0 ? 1 : 0;
    // No picture empties the menu backgrounds and the site background, and names the corner one
    // "Pas d'image".
    for (QString* image : {&site.ImageFondCateg, &site.ImageFondPages, &site.ImageExtFondSite})
        if (!ImageDefinie(*image))
            image->clear();
    if (!ImageDefinie(site.LogoSite))
        site.LogoSite = PasDImage;
    if (site.ModeleSite == QLatin1String("-1"))
        site.ModeleSite.clear();
    // Automatic pictures always come locked.
    if (site.GenAuto)
        site.LockPicture = true;
}

// Takes the record by reference: once it returns, the caller's site holds the normalised values
// and no longer those read.
ChargementApparenceSite::Resultat ChargementApparenceSite::Charger(WebSite& site, const QString& dossierDonnees)
{
    // The boxes beside the button sliders show the sizes as they were stored.
    const TaillesLues tailles{site.TailleMenuCategories, site.HauteurRubrique, site.TailleMenuPages, site.HauteurPage};
    Normaliser(site);
    Resultat r;
    Etats e(r);
    boutonsMenus(e, site, tailles);
    menus(e, site);
    largeur(e, site);
    fonds(e, r, site, dossierDonnees);
    bordureEtMenusCote(e, site);
    images(e, site);
    return r;
}
