// The colours and the menu text styles of the site appearance dialog.
#include "studio/ui/site/frm_WebSite.h"

#include "platform/db/Connexion.h"
#include "style/CollectionStyle.h"
#include "platform/ui/PaletteCouleur.h"
#include "studio/site/CouleursMenusModele.h"
#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/StylesMenusSite.h"
#include "studio/site/WebSite.h"
#include "webutils/WebUtils.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The colour boxes, their "&Palette" buttons and the record's member each one shows.
struct BoiteCouleur {
    const char* palette;
    const char* boite;
    // A pointer to member lets one loop read and write a different colour of the record for each
    // row. It also serves as the row's identity in the tests on the page background and the
    // surrounding colour.
    int32_t WebSite::*propriete;
};
// Drives both the wiring of the buttons and the click handler, so a new colour needs a row here
// and its two controls. The box name is the search key and must stay unique.
const BoiteCouleur Couleurs[] = {
    {"CommandPaletteFondSite", "TextCouleurFondSite", &WebSite::CouleurBody},
    {"CommandPaletteFond", "TextCouleurFond", &WebSite::CouleurFondSite},
    {"CommandPaletteBordure", "TextCouleurBordure", &WebSite::BordureCouleurSite},
    {"CommandPaletteCateg", "TextCouleurCateg", &WebSite::CouleurMenuCategories},
    {"CommandPaletteCaseCateg", "CouleurCaseMenuCategories", &WebSite::CouleurCaseMenuCategories},
    {"CommandPaletteCaseCategSel", "CouleurCaseMenuCategoriessel", &WebSite::CouleurCaseMenuCategoriessel},
    {"CommandPaletteDetail", "TextCouleurDetail", &WebSite::CouleurMenuPages},
    {"CommandPaletteCasePages", "CouleurCaseMenuPages", &WebSite::CouleurCaseMenuPages},
    {"CommandPaletteCasePagesSel", "CouleurCaseMenuPagessel", &WebSite::CouleurCaseMenuPagessel},
};

struct MenuStyle {
    bool categories;
    const char* caseStyle;
    const char* commande;
    const char* echantillon;
};
const MenuStyle MenusStyle[] = {
    {true, "CheckStyleRubrique", "CommandStyleCategorie", "TextStyleCategorie"},
    {false, "CheckStylePage", "CommandStyleMenu", "TextStyleMenu"},
};

const MenuStyle& menuStyle(bool categories)
{
    // Relies on the order of the table: the category menu at index 0, the page menu at index 1.
    return MenusStyle[categories ? 0 : 1];
}

} // namespace

// Call it once per dialog. Each call adds a further connection, and a button connected twice would
// open the colour chooser twice for one click.
void frm_WebSite::relierCouleurs()
{
    for (const BoiteCouleur& c : Couleurs)
        if (auto* b = Controle<QAbstractButton>(QLatin1String(c.palette)))
            connect(b, &QAbstractButton::clicked, this, [this, c] { CommandPalette_Click(QLatin1String(c.boite)); });
}

// The box name finds the row and the row gives the record's colour. A name outside the table
// changes nothing.
void frm_WebSite::CommandPalette_Click(const QString& boite)
{
    if (!SiteEdite)
        return;
    for (const BoiteCouleur& c : Couleurs) {
        if (boite != QLatin1String(c.boite))
            continue;
        // A reference into the record, not a copy: after ChangerCouleurFondPage has worked on the
        // record, this name reads the colour stored there.
        int32_t& couleur = SiteEdite->*(c.propriete);
        // For most colours -1 means that nothing was chosen. The page background takes another
        // path: its value goes on as it is, and the answer of ChangerCouleurFondPage decides
        // whether the display is refreshed.
        const int32_t choisie = PaletteCouleur::ChoixCouleur(couleur, SiteEdite->ConSite);
        if (c.propriete == &WebSite::CouleurFondSite) {
            // A new page background colour changes both menus' look and, on a templated site,
            // their colours.
            MarquesApparenceSite marques;
            // The dialog's marks are copied in and copied back, so a mark that was already set
            // goes into the call with its present value.
            marques.MenuRubriquesModifie = MenuRubriquesModifie;
            marques.MenuPagesModifie = MenuPagesModifie;
            if (CouleursMenusModele::ChangerCouleurFondPage(*SiteEdite, marques, choisie)) {
                MenuRubriquesModifie = marques.MenuRubriquesModifie;
                MenuPagesModifie = marques.MenuPagesModifie;
                // Shows the stored colour and not the chosen one, so the box agrees with the
                // record even if the two differ.
                Controle<QLineEdit>(boite)->setText(WebUtils().ColorToHexa(couleur));
                afficherCouleur(boite, couleur);
                // Both menus are refreshed because the call may have changed their colours along
                // with the page's.
                afficherCouleurMenu(true);
                afficherCouleurMenu(false);
            }
        } else if (choisie != -1) {
            couleur = choisie;
            Controle<QLineEdit>(boite)->setText(WebUtils().ColorToHexa(choisie));
            afficherCouleur(boite, choisie);
        }
        // The preview does not show the colour around the site.
        if (c.propriete != &WebSite::CouleurBody)
            DessinerApercu();
        return;
    }
}

// Follows the tick of one menu's style box. Unticking writes the text "-1" into the record as "no
// style"; ticking stores nothing itself and leaves the number to the chooser.
void frm_WebSite::CheckStyle_Click(bool categories)
{
    if (!SiteEdite)
        return;
    const MenuStyle& m = menuStyle(categories);
    const QString commande = QLatin1String(m.commande);
    const QString echantillon = QLatin1String(m.echantillon);
    if (!Controle<QAbstractButton>(QLatin1String(m.caseStyle))->isChecked()) {
        activerLigne({commande, echantillon}, false);
        Controle<QLabel>(echantillon)->setText(QStringLiteral("(Aucun)"));
        (categories ? SiteEdite->StyleCategories : SiteEdite->StylePages) = QStringLiteral("-1");
        return;
    }
    activerLigne({commande, echantillon}, true);
    // Opens the chooser only for a real click on a visible dialog. AfficheStylesMenu raises
    // Chargement around its own call to get the enabling above without the chooser.
    if (isVisible() && !Chargement)
        CommandStyle_Click(categories);
}

void frm_WebSite::CommandStyle_Click(bool categories)
{
    if (!SiteEdite || !SiteEdite->ConSite)
        return;
    // Refers to the record's own text, so the assignment near the end stores the new number
    // directly.
    QString& style = categories ? SiteEdite->StyleCategories : SiteEdite->StylePages;
    CollectionStyle collection;
    // Text that is not a number, or is empty, reads as 0, while " 12 " reads as 12 and "-1" as -1.
    const int32_t numero = collection.Ouvrir(SiteEdite->ConSite, style.trimmed().toInt(), true, true);
    MarquesApparenceSite marques;
    marques.StylesModifies = StylesModifies;
    marques.MenuRubriquesModifie = MenuRubriquesModifie;
    marques.MenuPagesModifie = MenuPagesModifie;
    // Called for a cancelled choice as well, with the second argument telling the two cases apart.
    // The marks are therefore copied back before the return on -1.
    marques.MarquerStyle(categories ? 1 : 2, numero != -1);
    StylesModifies = marques.StylesModifies;
    MenuRubriquesModifie = marques.MenuRubriquesModifie;
    MenuPagesModifie = marques.MenuPagesModifie;
    if (numero == -1)
        return;
    style = QString::number(numero);
    activerLigne({QLatin1String(menuStyle(categories).commande)}, true);
    // Redraws the sample from the number just stored, and brings the style box into line with it.
    AfficheStylesMenu();
}

// Both samples from the record's style numbers: a box whose state changes acts as if clicked,
// but ticking never opens the chooser here.
void frm_WebSite::AfficheStylesMenu()
{
    if (!SiteEdite)
        return;
    for (const MenuStyle& m : MenusStyle) {
        const QString numero = m.categories ? SiteEdite->StyleCategories : SiteEdite->StylePages;
        // Without a connection the number cannot be looked up, so the sample takes its default
        // values.
        const StylesMenusSite::Echantillon e = SiteEdite->ConSite
            ? StylesMenusSite::EchantillonStyle(*SiteEdite->ConSite, numero)
            : StylesMenusSite::Echantillon();
        auto* echantillon = Controle<QLabel>(QLatin1String(m.echantillon));
        echantillon->setText(e.texte);
        QFont police(e.police);
        police.setBold(e.gras);
        police.setItalic(e.italique);
        police.setUnderline(e.souligne);
        echantillon->setFont(police);
        const auto couleur = [](int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
        QPalette palette = echantillon->palette();
        palette.setColor(QPalette::WindowText, couleur(e.couleur));
        palette.setColor(QPalette::Window, couleur(e.fond));
        echantillon->setPalette(palette);

        auto* caseStyle = Controle<QAbstractButton>(QLatin1String(m.caseStyle));
        // When the tick already agrees there is nothing left to do. This also keeps the handler
        // from running again on each refresh.
        if (caseStyle->isChecked() == e.coche)
            continue;
        {
            const QSignalBlocker bloque(caseStyle);
            caseStyle->setChecked(e.coche);
        }
        // During loading the handler is left out altogether. Otherwise it does its usual work: a
        // tick removed here disables the button and the sample and stores "-1" in the record.
        if (!Chargement) {
            // The box's own handler, raised busy so that it opens no chooser.
            Chargement = true;
            CheckStyle_Click(m.categories);
            // Lowering the flag is right because the test above proved that it was down before.
            Chargement = false;
        }
    }
}
