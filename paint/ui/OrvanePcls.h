#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class Connexion;

// The image editor library's entry points: each opens one of its windows, waits until it closes
// and hands back its result. Keeps nothing between calls.
class OrvanePcls
{
public:
    // The shared buttons of a menu ("Categ", "Pages"; "UnePage" as OuvrirFormCreationBoutonUnePage)
    // made in the program's generator window: the buttons' height, or nothing when no picture was
    // written (missing model or mask). Widths and heights are in pixels, colours colour numbers.
    std::optional<int32_t> OuvrirFormCreationBouton(const QString& typegen, Connexion* con, int32_t Comp, int32_t lgmax,
                                                    int32_t htmax, const QString& TypBouton, const QString& sfichbouton,
                                                    const QString& chemin, int32_t CouleurCaseMenu, int32_t CouleurMenu,
                                                    const QFont& ft, const QFont& ft2, int32_t FontColorStyle,
                                                    int32_t LinkFontColorStyle, int32_t HautPlus, int32_t HauteurCourant,
                                                    int32_t LongPlus, int32_t PositionTexte, int32_t CouleurCaseMenuSel);

    // One button picture for `nom`, "genbouton_" + numimage in sfichbouton: the file's full
    // path, or empty text when nothing was made.
    QString OuvrirUnBouton(const QString& nom, Connexion* con, int32_t Comp, int32_t lgmax, int32_t htmax,
                           const QString& TypBouton, const QString& sfichbouton, const QString& chemin,
                           int32_t CouleurCaseMenu, int32_t CouleurMenu, const QFont& ft, int32_t FontColorStyle,
                           int32_t HautCourant, int32_t PositionTexte, int32_t numimage);

    // The buttons of one page, without a window: page_<numpage> and page_<numpage>_sel, or the
    // shared page buttons again when this page's label needs taller buttons (the selected one
    // then painted in CouleurCaseMenuSel). The page buttons' height, or nothing as above.
    std::optional<int32_t> OuvrirFormCreationBoutonUnePage(
        const QString& typegen, Connexion* con, int32_t Comp, int32_t lgmax, int32_t htmax, const QString& TypBouton,
        const QString& sfichbouton, const QString& chemin, int32_t CouleurCaseMenu, int32_t CouleurMenu,
        const QFont& ft, const QFont& ft2, int32_t FontColorStyle, int32_t LinkFontColorStyle, int32_t HautPlus,
        int32_t HautCourant, int32_t numpage, const QString& libellepage, int32_t LongPlus, int32_t PositionTexte,
        int32_t CouleurCaseMenuSel);

    // The button-model chooser: the chosen model's full path, or empty text when cancelled; Coul
    // then receives the chosen cell colour (left alone on a cancel).
    QString ChoixBouton(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond, int32_t B_fond,
                        const QString& chem, Connexion* con, const QString& boutonsel);

    // Opti 1 edits the picture file `nom` (refused with a message when it does not exist); any
    // other value scans a picture to be saved as `nom`, without cut mode, leaving t_categ and
    // t_pages alone. In cut mode the accepted menu sizes are written to *t_categ and *t_pages.
    // True when the picture was saved.
    bool OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion* con, bool decoupage = false,
                           int32_t* t_categ = nullptr, int32_t* t_pages = nullptr, int32_t p_categ = -1,
                           int32_t p_pages = -1);

    // The page-template chooser on the project of `con`, `chemin` being the program folder.
    // True when a model page was chosen: `n` is its number, `chemdest` and `nomdest` the folder
    // and name of the project holding it, `condest` an open connection on that project's
    // database, the caller's from then on. False when cancelled, the four left as they were.
    bool OuvrirModelePage(Connexion& con, int32_t& n, const QString& chemin, QString& chemdest, QString& nomdest,
                          std::unique_ptr<Connexion>& condest);
};
