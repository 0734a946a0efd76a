// The menus' positions in the site appearance dialog: two menus never share one, a templated
// site refuses some moves, the page background follows the category menu; the site width list.
#include "studio/ui/site/frm_WebSite.h"

#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/PositionsMenus.h"
#include "studio/site/TaillesMenus.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/ChoixBlocPortail.h"
#include "webutils/WebUtils.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// Negating the flag gives the other menu's list, which is how ComboPosition_Click finds the place
// its own menu may clash with.
QString listePosition(bool categories)
{
    return categories ? QStringLiteral("ComboPositionCategories") : QStringLiteral("ComboPositionPages");
}

} // namespace

// PositionsMenus decides what becomes of the choice and works on the record. This handler then
// brings the controls into line with the answer. It needs the other list's index as well, because
// a place already taken by the other menu can lead to an exchange.
void frm_WebSite::ComboPosition_Click(bool categories)
{
    // While Chargement is set the dialog is filling its own controls, so a change of the list is
    // not a choice by the user.
    if (Chargement || !SiteEdite)
        return;
    auto* liste = Controle<QComboBox>(listePosition(categories));
    const int32_t choisie = liste->currentIndex();
    const int32_t autre = Controle<QComboBox>(listePosition(!categories))->currentIndex();
    MarquesApparenceSite marques;
    // A pending exchange is handed in as a starting value. Without it, a second exchange would be
    // judged as if the first had not happened.
    marques.EchangeFondsMenus = EchangeFondsMenus;
    const PositionsMenus::Issue suite =
        categories ? PositionsMenus::ChoisirPositionCategories(*SiteEdite, choisie, autre, marques, Grille)
                   : PositionsMenus::ChoisirPositionPages(*SiteEdite, choisie, autre, marques, Grille);
    switch (suite) {
    case PositionsMenus::Issue::Refusee: {
        // The list goes back to the stored place, silently.
        Chargement = true;
        {
            const QSignalBlocker bloque(liste);
            // A stored place of -1, which CheckMenu_Click writes for a menu switched off, leaves
            // the list with no entry selected.
            liste->setCurrentIndex(categories ? SiteEdite->PositionMenuCategories : SiteEdite->PositionMenuPages);
        }
        Chargement = false;
        // The dialog is back where it was, so the enabled rows and the preview need no refresh.
        return;
    }
    case PositionsMenus::Issue::Echangee:
        // The mark is kept in the dialog until CommandValider_Click passes it to the validation.
        EchangeFondsMenus = marques.EchangeFondsMenus;
        // The flag covers the handlers that test Chargement, for the controls that
        // afficherMenusEchanges fills without blocking their signals.
        Chargement = true;
        afficherMenusEchanges();
        Chargement = false;
        break;
    case PositionsMenus::Issue::Deplacee:
        if (!SiteEdite->ModeleSite.isEmpty())
            VerifPositionPicture();
        // Grille is read here, after the choice has been made, so the background goes to the cell
        // that Grille holds by then.
        PositionneImageFond(Grille.ColonneFond, Grille.LigneFond);
        break;
    case PositionsMenus::Issue::Inchangee:
        break;
    }
    ActiverCotes();
    DessinerApercu();
}

// The record's menus were exchanged: the controls follow it. The pictures' files wait for the
// validation; a menu that lost its picture has its row switched off.
void frm_WebSite::afficherMenusEchanges()
{
    for (const bool categories : {true, false}) {
        auto* liste = Controle<QComboBox>(listePosition(categories));
        const int32_t position = categories ? SiteEdite->PositionMenuCategories : SiteEdite->PositionMenuPages;
        // The blocker lasts for one pass of the loop, so each list gets its signals back before
        // the next one is handled.
        const QSignalBlocker bloque(liste);
        liste->setCurrentIndex(position);
    }
    afficherTaillesMenus();
    afficherCouleurMenu(true);
    afficherCouleurMenu(false);
    afficherFondsMenus();
}

// The box and the scroll bar of a menu are wired to two handlers through textChanged and
// valueChanged, signals that Qt also emits when code sets the value. Both are blocked first, so
// showing a stored size does not start those handlers.
void frm_WebSite::afficherTaillesMenus()
{
    const struct {
        const char* boite;
        const char* hautBas;
        int32_t taille;
    } menus[] = {
        {"TailleMenuCateg", "PlusMoinsCateg", SiteEdite->TailleMenuCategories},
        {"TailleMenuDetail", "PlusMoinsDetail", SiteEdite->TailleMenuPages},
    };
    for (const auto& m : menus) {
        auto* boite = Controle<QLineEdit>(QLatin1String(m.boite));
        auto* hautBas = Controle<QScrollBar>(QLatin1String(m.hautBas));
        const QSignalBlocker bloqueBoite(boite);
        const QSignalBlocker bloqueHautBas(hautBas);
        boite->setText(QString::number(m.taille));
        // A size of 0 or less is shown in the box as it is, but the bar keeps its place, since
        // ValeurUpDown is asked for positive sizes alone.
        if (m.taille > 0)
            hautBas->setValue(TaillesMenus::ValeurUpDown(m.taille));
    }
}

void frm_WebSite::afficherCouleurMenu(bool categories)
{
    const QString boite = categories ? QStringLiteral("TextCouleurCateg") : QStringLiteral("TextCouleurDetail");
    const int32_t couleur = categories ? SiteEdite->CouleurMenuCategories : SiteEdite->CouleurMenuPages;
    // The colour is given twice, as hexadecimal text in the box and as a number to
    // afficherCouleur, which finds its target by the name of the box.
    Controle<QLineEdit>(boite)->setText(WebUtils().ColorToHexa(couleur));
    afficherCouleur(boite, couleur);
}

// Each menu falls into one of three cases: the record has a picture and its name is shown; neither
// record, box nor tick has one and the row is left alone; or the record has none while the row
// still shows one, and the row is emptied. If the category box still reads a.png after its picture
// has gone, the third case applies.
void frm_WebSite::afficherFondsMenus()
{
    const struct {
        // The reference avoids a copy and stays valid because the table does not outlive this
        // call, during which the record's strings are not changed.
        const QString& image;
        const char* caseImage;
        const char* nom;
        const char* recherche;
        const char* retouche;
        const char* repetition;
    } menus[] = {
        {SiteEdite->ImageFondCateg, "CheckImgFondRubrique", "ImageFondCateg", "CmdRechFondCateg",
         "CmdRetoucheImageFondCateg", "ImageFondCategRepeat"},
        {SiteEdite->ImageFondPages, "CheckImgFondPage", "ImageFondPages", "CmdRechFondPages", "CmdRetoucheImageFondPage",
         "ImageFondPagesRepeat"},
    };
    for (const auto& m : menus) {
        auto* boite = Controle<QLineEdit>(QLatin1String(m.nom));
        if (!m.image.isEmpty()) {
            boite->setText(m.image);
            continue;
        }
        if (boite->text().isEmpty() && !Controle<QAbstractButton>(QLatin1String(m.caseImage))->isChecked())
            continue;
        auto* caseImage = Controle<QAbstractButton>(QLatin1String(m.caseImage));
        {
            const QSignalBlocker bloque(caseImage);
            caseImage->setChecked(false);
        }
        boite->clear();
        // The check box is not among the names passed, so this call does not disable the control
        // that switches the row on.
        activerLigne({QLatin1String(m.recherche), QLatin1String(m.nom), QLatin1String(m.retouche),
                      QLatin1String(m.repetition)},
                     false);
    }
}

// The sides are worked out from the record, so this has to run after a new place has been stored
// there. Each menu's option button, sliders and labels are switched together.
void frm_WebSite::ActiverCotes()
{
    if (!SiteEdite)
        return;
    const PositionsMenus::Cotes cotes = PositionsMenus::Activation(*SiteEdite, SiteEdite->menugroupe);
    activerLigne({QStringLiteral("OptionPos_0"), QStringLiteral("Slh_rubrique"), QStringLiteral("Sldec_rubrique"),
                  QStringLiteral("labh1"), QStringLiteral("labcal1")},
                 cotes.categories);
    activerLigne({QStringLiteral("OptionPos_1"), QStringLiteral("Slh_page"), QStringLiteral("Sldec_page"),
                  QStringLiteral("labh2"), QStringLiteral("labcal2")},
                 cotes.pages);
}

void frm_WebSite::ComboTaille_Click()
{
    // An entry reading 980 stores 980. Text that is not a whole number stores 0, which is what
    // toInt returns on failure.
    if (SiteEdite)
        SiteEdite->TailleSite = Controle<QComboBox>(QStringLiteral("ComboTaille"))->currentText().toInt();
}

// A block applied to the record shows in every control. The reload must not forget the user's
// earlier edits that only the dialog remembers (a pending exchange of the menus' backgrounds,
// the style marks), which the validation still has to act on.
void frm_WebSite::CommandBloc_Click()
{
    ChoixBlocPortail* choix = ChoixBlocPortail::Courant();
    if (!SiteEdite || !choix || !choix->Ouvrir(*SiteEdite))
        return;
    // Events still waiting, such as repaints after the block window, are handled before the
    // controls are refilled.
    QCoreApplication::processEvents();
    const int32_t styles = StylesModifies;
    const bool rubriques = MenuRubriquesModifie;
    const bool pages = MenuPagesModifie;
    const bool echange = EchangeFondsMenus;
    OuvrirSite(*SiteEdite);
    // The marks are put back after OuvrirSite, because restoring them earlier would let the reload
    // overwrite them.
    StylesModifies = styles;
    MenuRubriquesModifie = rubriques;
    MenuPagesModifie = pages;
    EchangeFondsMenus = echange;
}
