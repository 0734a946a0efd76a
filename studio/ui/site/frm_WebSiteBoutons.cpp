// The menu buttons' format and sizes, the grouping of the menus, the site width mode, the
// centring, the border and the menu sizes of the site appearance dialog.
#include "studio/ui/site/frm_WebSite.h"

#include "cells/image/OutilsPaint.h"
#include "platform/ui/Sablier.h"
#include "studio/site/PositionsMenus.h"
#include "studio/site/SchemaSite.h"
#include "studio/site/StylesMenusSite.h"
#include "studio/site/TaillesMenus.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/ChoixBlocPortail.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <utility>

namespace {

using Images = ChargementApparenceSite;

// The controls of a menu's button frame.
struct CadreBoutons {
    // These are object names, resolved through Controle each time a handler runs, so they must
    // match the names given to the widgets. The field comp is only a stem: Images::Indice adds the
    // option's index to reach either button of the pair.
    const char* caseModele;
    const char* selection;
    const char* recherche;
    const char* comp;
    const char* etiquetteHauteur;
    const char* hauteur;
    const char* etiquetteLargeur;
    const char* largeur;
};
// Row 0 is the category menu and row 1 the page menu. TypBouton_Click picks the row by that
// position, so the order of the two must not change.
const CadreBoutons Cadres[] = {
    {"TypBouton", "CmdBoutonCateg", "CmdRechFondCateg", "CompCateg", "LabelhauteurplusCateg", "HautPlusCateg",
     "LabellongplusCateg", "LongPlusCateg"},
    {"TypBoutonDetail", "CmdBoutondetail", "CmdRechFondPages", "CompPages", "LabelhauteurplusPages", "HautPlusPages",
     "LabellongplusPages", "LongPlusPages"},
};

} // namespace

void frm_WebSite::Comp_Click(bool categories, int indice)
{
    if (SiteEdite)
        (categories ? SiteEdite->CompCateg : SiteEdite->CompPages) = indice;
}

void frm_WebSite::ImageFondRepeat_Click(bool categories)
{
    if (!SiteEdite)
        return;
    const int index =
        Controle<QComboBox>(categories ? QStringLiteral("ImageFondCategRepeat") : QStringLiteral("ImageFondPagesRepeat"))
            ->currentIndex();
    // The category menu keeps only whether the choice differs from the first entry, while the page
    // menu keeps the index itself: the third entry stores true for categories and 2 for pages.
    if (categories)
        SiteEdite->ImageFondCategRepeat = index != 0;
    else
        SiteEdite->ImageFondPagesRepeat = static_cast<uint8_t>(index);
}

// Shared by the four button sliders: the name finds the row of the table, which gives the field to
// write and the box that shows the resulting size. A name absent from the table writes nothing.
void frm_WebSite::SliderBouton_Change(const QString& nom)
{
    if (!SiteEdite)
        return;
    const int32_t valeur = Controle<QSlider>(nom)->value();
    const struct {
        const char* curseur;
        int32_t WebSite::*propriete;
        int32_t (*taille)(const WebSite&);
        const char* boite;
    } curseurs[] = {
        {"HautPlusCateg", &WebSite::HautPlusCateg, &TaillesMenus::HauteurBoutonCateg, "TextHauteurCateg"},
        {"LongPlusCateg", &WebSite::LongPlusCateg, &TaillesMenus::LargeurBoutonCateg, "TextLargeurCateg"},
        {"HautPlusPages", &WebSite::HautPlusPages, &TaillesMenus::HauteurBoutonPages, "TextHauteurPages"},
        {"LongPlusPages", &WebSite::LongPlusPages, &TaillesMenus::LargeurBoutonPages, "TextLargeurPages"},
    };
    for (const auto& c : curseurs) {
        if (nom != QLatin1String(c.curseur))
            continue;
        // The value must be stored before the box is filled, because the size function works from
        // the record and would otherwise give the size for the previous slider position.
        SiteEdite->*(c.propriete) = valeur;
        Controle<QLineEdit>(QLatin1String(c.boite))->setText(QString::number(c.taille(*SiteEdite)));
    }
    // Grouped menus share one button width: the page slider follows, and its handler its box.
    if (nom == QLatin1String("LongPlusCateg") && SiteEdite->menugroupe) {
        auto* pages = Controle<QSlider>(QStringLiteral("LongPlusPages"));
        // setValue emits no change signal when the value is already the same, so the handler is
        // then called directly to store the width and refresh the box. With the category slider
        // moved to 12, a page slider at 5 is moved, while one already at 12 takes the direct call.
        // The nested run ends there, since this branch only reacts to LongPlusCateg.
        if (pages->value() != valeur)
            pages->setValue(valeur);
        else
            SliderBouton_Change(QStringLiteral("LongPlusPages"));
    }
}

void frm_WebSite::TypBouton_Click(bool categories)
{
    if (!SiteEdite)
        return;
    const CadreBoutons& c = Cadres[categories ? 0 : 1];
    auto* caseModele = Controle<QAbstractButton>(QLatin1String(c.caseModele));
    const QString comp = QLatin1String(c.comp);
    if (caseModele->isChecked()) {
        activerLigne({QLatin1String(c.selection), QLatin1String(c.recherche), Images::Indice(comp, 0),
                      Images::Indice(comp, 1), QLatin1String(c.etiquetteHauteur), QLatin1String(c.hauteur),
                      QLatin1String(c.etiquetteLargeur), QLatin1String(c.largeur)},
                     true);
        // This has to follow the line that enables the whole row: without the image tools, the
        // selection button alone is disabled again.
        if (!OutilsPaint::Courant())
            activerLigne({QLatin1String(c.selection)}, false);
        // Only a user's tick goes on to the button choice. While the record is loading, or when a
        // refused untick comes back through here, the controls are just enabled.
        if (!Chargement)
            CmdBouton_Click(categories);
        return;
    }
    // Categories with buttons of their own would no longer show them: the user is asked first.
    if (categories && SiteEdite->ConSite && !StylesMenusSite::ConfirmerSansBoutons(*SiteEdite->ConSite)) {
        // On a refusal the box is ticked again with its signals blocked, then the ticked branch is
        // run by hand with Chargement set, so that CmdBouton_Click is not started. The stored
        // model is left uncleared, and the flag returns to its earlier value because this may
        // already run inside a load.
        const bool avant = Chargement;
        Chargement = true;
        {
            const QSignalBlocker bloque(caseModele);
            caseModele->setChecked(true);
        }
        TypBouton_Click(categories);
        Chargement = avant;
        return;
    }
    // The search button and the width controls are not in this list, so unticking leaves them in
    // the state they had.
    activerLigne({QLatin1String(c.selection), Images::Indice(comp, 0), Images::Indice(comp, 1),
                  QLatin1String(c.etiquetteHauteur), QLatin1String(c.hauteur)},
                 false);
    (categories ? SiteEdite->TypBouton : SiteEdite->TypBoutonDetail).clear();
}

// Grouped menus follow the category menu: its place sets what the page menu may change, and only
// grouped menus have a block with its pictures.
void frm_WebSite::menugroupe_Click()
{
    if (!SiteEdite)
        return;
    // A grayed QCheckBox also answers true to isChecked, so the third state counts as grouped
    // here; only DessinerApercu tells it from a full tick.
    const bool groupe = Controle<QAbstractButton>(QStringLiteral("menugroupe"))->isChecked();
    SiteEdite->menugroupe = groupe;
    activerLigne({QStringLiteral("ComboPositionPages")}, !groupe);
    activerLigne({QStringLiteral("CommandBloc")}, groupe && ChoixBlocPortail::Courant());
    if (!groupe) {
        SiteEdite->allvisible = false;
        for (const QString& caseBloc : {QStringLiteral("CheckImgBasMenu"), QStringLiteral("CheckImgHautMenu")}) {
            auto* b = Controle<QAbstractButton>(caseBloc);
            // The tick is read before it is removed, since it decides below whether
            // CheckImage_Click has a row to empty. The blocked signals keep that handler from also
            // running through setChecked.
            const bool coche = b->isChecked();
            {
                const QSignalBlocker bloque(b);
                b->setChecked(false);
            }
            // Unticked, the row's own handler empties it; an unticked row is shown empty too.
            if (coche && !Chargement) {
                CheckImage_Click(caseBloc);
            } else {
                // Reached when the box was already clear or while loading: the record's picture
                // name and the text box are then emptied directly, without the handler.
                const bool haut = caseBloc == QLatin1String("CheckImgHautMenu");
                (haut ? SiteEdite->imghautmenu : SiteEdite->imgbasmenu).clear();
                Controle<QLineEdit>(haut ? QStringLiteral("imghautmenu") : QStringLiteral("imgbasmenu"))
                    ->setText(Images::PasDImage);
            }
        }
        // Disabled after the loop, so that the rows end up inactive whatever CheckImage_Click did
        // to them.
        activerLigne({QStringLiteral("imgbasmenu"), QStringLiteral("CmdRetoucheimgbasmenu"),
                      QStringLiteral("CommandRechercheimgbasmenu"), QStringLiteral("CommandPrevisuimgbasmenu"),
                      QStringLiteral("imghautmenu"), QStringLiteral("CmdRetoucheimghautmenu"),
                      QStringLiteral("CommandRechercheimghautmenu"), QStringLiteral("CommandPrevisuimghautmenu")},
                     false);
        auto* permanent = Controle<QAbstractButton>(QStringLiteral("CheckAllvisible"));
        const QSignalBlocker bloque(permanent);
        permanent->setChecked(false);
    }
    ActiverCotes();
    if (!Chargement)
        DessinerApercu();
}

void frm_WebSite::Option1_Click(int indice)
{
    if (Chargement || !SiteEdite)
        return;
    auto* predefinie = Controle<QLineEdit>(QStringLiteral("txt_fixe_predef"));
    // Indices 0 and 1 settle the width mode at once, storing false and true. A higher index stores
    // nothing here: it opens the width box with its text selected, so that typing replaces it.
    if (indice < 2) {
        SiteEdite->TailleFixeSite = indice == 1;
        activerLigne({QStringLiteral("ComboTaille")}, indice == 1);
        predefinie->setEnabled(false);
        return;
    }
    predefinie->setEnabled(true);
    activerLigne({QStringLiteral("ComboTaille")}, false);
    predefinie->setFocus();
    predefinie->selectAll();
}

// The boxes toggle the stored value: loading sets them busy, so no toggle happens then.
void frm_WebSite::OptionPos_Click(int indice)
{
    if (Chargement || !SiteEdite)
        return;
    // The box's own state is not read, so this must run exactly once per user change; a second
    // call would put the old value back.
    bool& centre = indice == 0 ? SiteEdite->CenterMenuRubrique : SiteEdite->CenterMenuPage;
    centre = !centre;
}

void frm_WebSite::PlusMoins_Change()
{
    // Unlike PlusMoinsMenu_Change, nothing happens here during a load, neither the record nor the
    // box nor the colour row.
    if (Chargement || !SiteEdite)
        return;
    const int32_t epaisseur = Controle<QScrollBar>(QStringLiteral("PlusMoins"))->value();
    SiteEdite->BordureSite = epaisseur;
    Controle<QLineEdit>(QStringLiteral("TailleBordureSite"))->setText(QString::number(epaisseur));
    // A border of 0 has no colour to choose, so its colour controls are active only from another
    // thickness on.
    activerLigne({QStringLiteral("Labelepaisseur"), QStringLiteral("TextCouleurBordure"),
                  QStringLiteral("CommandPaletteBordure")},
                 epaisseur != 0);
    DessinerApercu();
}

// The up-down writes its value into the size box (whose own handler waits for a user's typing)
// and stores it, busy or not; only the redraw waits.
void frm_WebSite::PlusMoinsMenu_Change(bool categories)
{
    if (!SiteEdite)
        return;
    auto* boite = Controle<QLineEdit>(categories ? QStringLiteral("TailleMenuCateg") : QStringLiteral("TailleMenuDetail"));
    auto* hautBas = Controle<QScrollBar>(categories ? QStringLiteral("PlusMoinsCateg") : QStringLiteral("PlusMoinsDetail"));
    {
        const QSignalBlocker bloque(boite);
        boite->setText(QString::number(hautBas->value()));
    }
    (categories ? SiteEdite->TailleMenuCategories : SiteEdite->TailleMenuPages) = hautBas->value();
    if (!Chargement)
        DessinerApercu();
}

// Cuts the site's model picture again in the image editor; the menu sizes it reports come back
// into the dialog. The picture keeps its name: the editor writes it back where it was.
void frm_WebSite::RetoucherImageModele()
{
    OutilsPaint* outils = OutilsPaint::Courant();
    if (!outils || !SiteEdite || SiteEdite->imgmodele.isEmpty())
        return;
    Sablier sablier;
    // The editor works on copies, leaving the record's sizes in place to compare with afterwards;
    // if both come back equal, nothing is written or redrawn.
    int32_t tailleCateg = SiteEdite->TailleMenuCategories;
    int32_t taillePages = SiteEdite->TailleMenuPages;
    outils->OuvrirOrvanePaint(SchemaSite::CheminImageModele(SiteEdite->imgmodele), 1, SiteEdite->ConSite, true,
                              tailleCateg, taillePages, SiteEdite->PositionMenuCategories,
                              SiteEdite->PositionMenuPages);
    if (tailleCateg == SiteEdite->TailleMenuCategories && taillePages == SiteEdite->TailleMenuPages)
        return;
    SiteEdite->TailleMenuCategories = tailleCateg;
    SiteEdite->TailleMenuPages = taillePages;
    const bool avant = Chargement;
    // Moving the up-downs runs PlusMoinsMenu_Change, which still fills the size boxes but skips
    // its redraw under this flag. Two changed sizes thus cost one redraw, made at the end.
    Chargement = true;
    for (const auto& [nom, taille] : {std::pair{"PlusMoinsCateg", tailleCateg}, std::pair{"PlusMoinsDetail", taillePages}})
        if (taille != 0)
            Controle<QScrollBar>(QLatin1String(nom))->setValue(TaillesMenus::ValeurUpDown(taille));
    Chargement = avant;
    DessinerApercu();
}
