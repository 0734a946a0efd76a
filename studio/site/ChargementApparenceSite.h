#pragma once

#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>

class WebSite;

// What the site appearance dialog shows when it opens on a site record, worked out without a
// window: the state of each control by its object name, and the values the record takes on the
// way (a free width becomes 640, lists store their choice back, a site with automatic pictures
// gets them locked...). The dialog applies the states without running any control's handler,
// so a centred menu stays centred and nothing else in the record moves.
class ChargementApparenceSite
{
public:
    // One control: only what loading decides is set; the rest keeps what the control held.
    struct EtatControle {
        std::optional<bool> actif;
        std::optional<bool> coche; // check boxes and option buttons
        std::optional<QString> texte; // text boxes
        std::optional<int> index; // lists (-1: no selection)
        std::optional<int> valeur; // sliders and up-downs
        std::optional<int32_t> couleur; // colour boxes' background, a colour number
    };

    struct Resultat {
        QMap<QString, EtatControle> controles;
        // The page background file to shrink into the position grid's thumbnail, empty for none.
        QString miniatureFond;
        // The site's own model picture (full path of an existing file), empty for none.
        QString imageModele;
        // No model picture but a site template: the template's thumbnail fills the preview.
        bool miniatureModele = false;
    };

    // Names of the option-button arrays: "Option1_0" for index 0 of Option1.
    static QString Indice(const QString& tableau, int indice);

    // Brings `site` to the values the dialog stores when it opens: codes within their lists,
    // sizes within their controls' bounds, a free width at 640, pictures that are none emptied
    // (the corner picture named "Pas d'image"), automatic pictures locked.
    static void Normaliser(WebSite& site);
    // Normalises `site` and returns what each control shows. The data folder is where bare
    // picture names are looked for.
    static Resultat Charger(WebSite& site, const QString& dossierDonnees);

    // The button size shown beside a size slider: base plus base × percent / 100, the quotient
    // rounded to the nearest integer, a half going to the even neighbour.
    static int32_t TailleBouton(int32_t base, int32_t pourcent);
    // The percent at which a page background of largeur × hauteur pixels is shrunk into a
    // square thumbnail of `cote` pixels: the smaller of the two ratios, each at least 0.01,
    // times 100, rounded half to even.
    static int32_t PourcentMiniature(int32_t largeur, int32_t hauteur, int32_t cote);

    // True when a picture value names a picture (neither empty nor "Pas d'image").
    static bool ImageDefinie(const QString& valeur);

    static inline const QString PasDImage = QStringLiteral("Pas d'image");

    // Bounds of the sliders and up-downs; loading hands them the stored values, which they hold
    // within these.
    static constexpr int32_t TailleMenuMin = 1;
    static constexpr int32_t TailleMenuMax = 200;
    // The button sliders add -50 % to +50 % to a button's size; the page buttons' height
    // shrinks by 20 % at most.
    static constexpr int32_t BoutonMin = -50;
    static constexpr int32_t BoutonMax = 50;
    static constexpr int32_t HautPlusPagesMin = -20;
    static constexpr int32_t EspacementMin = 0;
    static constexpr int32_t EspacementMax = 500;
    static constexpr int32_t BordureMax = 100;
    // The thumbnail box of the position grid: 330 twips.
    static constexpr int32_t CoteMiniature = 22;
};
