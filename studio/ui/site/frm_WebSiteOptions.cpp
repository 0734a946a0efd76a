// The menu switches and button models of the site appearance dialog, and the wiring of every
// control to its handler.
#include "studio/ui/site/frm_WebSite.h"

#include "cells/image/OutilsPaint.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Sablier.h"
#include "studio/site/CheminModeleBouton.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/CommandesStructure.h"
#include "webutils/WebUtils.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

using Images = ChargementApparenceSite;

} // namespace

// This should run once per dialog: connect adds a connection at each call, so a second run would
// make each handler answer twice. The helpers clic and choix pass over a control that is not
// found, while the direct connect calls below rely on theirs being there.
void frm_WebSite::relier()
{
    // Qt emits clicked for a click and not for setChecked, so showing a record in the check boxes
    // does not run these handlers. By the time a handler runs, the box already has its new state.
    const auto clic = [this](const QString& nom, auto action) {
        if (auto* b = Controle<QAbstractButton>(nom))
            connect(b, &QAbstractButton::clicked, this, action);
    };
    // The activated signal comes from the user's choice and not from setCurrentIndex. It is also
    // sent when the same entry is picked again, so a handler can run with nothing changed.
    const auto choix = [this](const QString& nom, auto action) {
        if (auto* l = Controle<QComboBox>(nom))
            connect(l, &QComboBox::activated, this, action);
    };

    // The lambdas keep the pointer and not a copy of the text. That works because string literals
    // live as long as the program; a name built at run time would have to be captured as a
    // QString.
    for (const char* caseImage : {"CheckLogo", "CheckImageFond", "CheckImageExtFondsite", "CheckImgHautMenu",
                                  "CheckImgBasMenu", "CheckImgFondRubrique", "CheckImgFondPage", "CheckIconSite",
                                  "CheckLienPrec", "CheckLienSuiv"})
        clic(QLatin1String(caseImage), [this, caseImage] { CheckImage_Click(QLatin1String(caseImage)); });
    clic(QStringLiteral("CmdRechFondCateg"), [this] { CmdRechFond_Click(true); });
    clic(QStringLiteral("CmdRechFondPages"), [this] { CmdRechFond_Click(false); });
    clic(QStringLiteral("CommandLogoRech"), [this] { CommandLogoRech_Click(); });
    clic(QStringLiteral("CommandRechercheImageFond"), [this] { CommandRechercheImageFond_Click(); });
    clic(QStringLiteral("CommandRechercheImageExtFondSite"), [this] { CommandRechercheImageExtFondSite_Click(); });
    clic(QStringLiteral("CommandRechercheimghautmenu"), [this] { CommandRechercheImageBloc_Click(true); });
    clic(QStringLiteral("CommandRechercheimgbasmenu"), [this] { CommandRechercheImageBloc_Click(false); });
    clic(QStringLiteral("CommandRechercheimgprec"), [this] { CommandRechercheLien_Click(false); });
    clic(QStringLiteral("CommandRechercheimgsuiv"), [this] { CommandRechercheLien_Click(true); });
    clic(QStringLiteral("CommandRechercheimgiconsite"), [this] { CommandRechercheimgiconsite_Click(); });
    for (const char* retouche : {"CmdRetoucheLogo", "CmdRetoucheimgfond", "CmdRetoucheimgextfondsite",
                                 "CmdRetoucheimghautmenu", "CmdRetoucheimgbasmenu", "CmdRetoucheImageFondCateg",
                                 "CmdRetoucheImageFondPage", "CmdRetoucheimgprec", "CmdRetoucheimgsuiv"})
        clic(QLatin1String(retouche), [this, retouche] { CmdRetouche_Click(QLatin1String(retouche)); });
    clic(QStringLiteral("Checklockpicture"), [this] { Checklockpicture_Click(); });
    clic(QStringLiteral("CheckGenAuto"), [this] { CheckGenAuto_Click(); });
    choix(QStringLiteral("BackgroundFixed"), [this] { BackgroundFixed_Click(); });
    choix(QStringLiteral("BackgroundRepeat"), [this] { BackgroundRepeat_Click(); });

    // One pass wires each menu, and the lambdas capture the flag by value. Capturing it by
    // reference would leave them with a variable that is gone once the loop ends.
    for (const bool categories : {true, false}) {
        clic(categories ? QStringLiteral("CheckMenuCateg") : QStringLiteral("CheckMenuPages"),
             [this, categories] { CheckMenu_Click(categories); });
        clic(categories ? QStringLiteral("CmdBoutonCateg") : QStringLiteral("CmdBoutondetail"),
             [this, categories] { CmdBouton_Click(categories); });
        choix(categories ? QStringLiteral("ComboPositionBoutonCateg") : QStringLiteral("ComboPositionBoutonPages"),
              [this, categories] { ComboPositionBouton_Click(categories); });
        clic(categories ? QStringLiteral("CheckStyleRubrique") : QStringLiteral("CheckStylePage"),
             [this, categories] { CheckStyle_Click(categories); });
        clic(categories ? QStringLiteral("CommandStyleCategorie") : QStringLiteral("CommandStyleMenu"),
             [this, categories] { CommandStyle_Click(categories); });
        clic(categories ? QStringLiteral("TypBouton") : QStringLiteral("TypBoutonDetail"),
             [this, categories] { TypBouton_Click(categories); });
        choix(categories ? QStringLiteral("ImageFondCategRepeat") : QStringLiteral("ImageFondPagesRepeat"),
              [this, categories] { ImageFondRepeat_Click(categories); });
        choix(categories ? QStringLiteral("ComboPositionCategories") : QStringLiteral("ComboPositionPages"),
              [this, categories] { ComboPosition_Click(categories); });
        // Both the menu flag and the button's index are captured, so a single handler serves the
        // four buttons.
        for (int i = 0; i < 2; ++i)
            clic(Images::Indice(categories ? QStringLiteral("CompCateg") : QStringLiteral("CompPages"), i),
                 [this, categories, i] { Comp_Click(categories, i); });
        // Unlike textEdited, textChanged also fires on setText. Code that fills this box therefore
        // blocks its signals, as afficherTaillesMenus and CommandValider_Click do.
        connect(Controle<QLineEdit>(categories ? QStringLiteral("TailleMenuCateg") : QStringLiteral("TailleMenuDetail")),
                &QLineEdit::textChanged, this, [this, categories] { TailleMenu_Change(categories); });
        // Setting the bar from code fires valueChanged too when the value differs, hence the
        // second blocker in afficherTaillesMenus.
        connect(Controle<QScrollBar>(categories ? QStringLiteral("PlusMoinsCateg") : QStringLiteral("PlusMoinsDetail")),
                &QScrollBar::valueChanged, this, [this, categories] { PlusMoinsMenu_Change(categories); });
    }
    // The four sliders share one handler, which receives the slider's name to tell them apart. A
    // move made by code reaches it as well as one made by the user.
    for (const char* curseur : {"HautPlusCateg", "LongPlusCateg", "HautPlusPages", "LongPlusPages"})
        connect(Controle<QSlider>(QLatin1String(curseur)), &QSlider::valueChanged, this,
                [this, curseur] { SliderBouton_Change(QLatin1String(curseur)); });
    for (const char* curseur : {"Slh_rubrique", "Sldec_rubrique", "Slh_page", "Sldec_page"})
        connect(Controle<QSlider>(QLatin1String(curseur)), &QSlider::valueChanged, this,
                [this, curseur] { SliderEspacement_Change(QLatin1String(curseur)); });
    relierCouleurs();
    relierGrille();
    connect(Controle<QScrollBar>(QStringLiteral("PlusMoins")), &QScrollBar::valueChanged, this, [this] { PlusMoins_Change(); });
    choix(QStringLiteral("ComboTaille"), [this] { ComboTaille_Click(); });
    for (int i = 0; i < 3; ++i)
        clic(Images::Indice(QStringLiteral("Option1"), i), [this, i] { Option1_Click(i); });
    for (int i = 0; i < 2; ++i)
        clic(Images::Indice(QStringLiteral("OptionPos"), i), [this, i] { OptionPos_Click(i); });
    // With textEdited the handler answers to typing alone, so filling the box from the record does
    // not run it.
    connect(Controle<QLineEdit>(QStringLiteral("txt_fixe_predef")), &QLineEdit::textEdited, this,
            [this] { txt_fixe_predef_Change(); });
    connect(Controle<QLineEdit>(QStringLiteral("Separateur")), &QLineEdit::textEdited, this, [this](const QString& texte) {
        // The separator goes into the record at each keystroke, so Modifie sees the edit through
        // the record as well as through the controls.
        if (SiteEdite)
            SiteEdite->Separateur = texte;
    });
    clic(QStringLiteral("menugroupe"), [this] { menugroupe_Click(); });
    clic(QStringLiteral("CheckAllvisible"), [this] { CheckAllvisible_Click(); });
    clic(QStringLiteral("CmdReferencement"), [this] { CmdReferencement_Click(); });
    clic(QStringLiteral("CommandBloc"), [this] { CommandBloc_Click(); });
    clic(QStringLiteral("CommandValider"), [this] { CommandValider_Click(); });
    clic(QStringLiteral("CommandAnnuler"), [this] { CommandAnnuler_Click(); });

    // The tabs show one menu's frame and its "Activer" box at a time.
    connect(Controle<QTabBar>(QStringLiteral("TabStrip")), &QTabBar::currentChanged, this, [this](int onglet) {
        // Index 0 stands for the categories and 1 for the pages; an index of -1, sent when no tab
        // is current, hides both. The signal reports a change, so what is visible before the first
        // change is not decided here.
        Controle<QWidget>(QStringLiteral("Frame_Categories"))->setVisible(onglet == 0);
        Controle<QWidget>(QStringLiteral("CheckMenuCateg"))->setVisible(onglet == 0);
        Controle<QWidget>(QStringLiteral("Frame_Pages"))->setVisible(onglet == 1);
        Controle<QWidget>(QStringLiteral("CheckMenuPages"))->setVisible(onglet == 1);
    });
}

// A place of -1 in the record means the menu is switched off. The position list is left alone when
// the box is unticked, so it remembers the place: with the list at 2, unticking stores -1 and
// ticking again stores 2.
void frm_WebSite::CheckMenu_Click(bool categories)
{
    if (!SiteEdite)
        return;
    auto* caseMenu = Controle<QAbstractButton>(categories ? QStringLiteral("CheckMenuCateg") : QStringLiteral("CheckMenuPages"));
    auto* cadre = Controle<QWidget>(categories ? QStringLiteral("Frame_Categories") : QStringLiteral("Frame_Pages"));
    // This is a reference into the record, so the assignments below take effect there at once.
    int32_t& position = categories ? SiteEdite->PositionMenuCategories : SiteEdite->PositionMenuPages;
    if (!caseMenu->isChecked()) {
        position = -1;
        cadre->setEnabled(false);
    } else {
        // A place already stored is kept. Without this test, a call made for a menu that is
        // already on would replace the record's place with whatever the list shows.
        if (position == -1)
            position = Controle<QComboBox>(categories ? QStringLiteral("ComboPositionCategories")
                                                      : QStringLiteral("ComboPositionPages"))
                           ->currentIndex();
        cadre->setEnabled(true);
    }
    // During loading the record and the frame are still brought into line; just the redraw is left
    // out.
    if (!Chargement)
        DessinerApercu();
}

// There are three outcomes. A path stores the model and, if changed, the case colour. No path with
// a model already stored leaves the record as it was. No path and no model means there is nothing
// to show, so the model box is unticked again.
void frm_WebSite::CmdBouton_Click(bool categories)
{
    OutilsPaint* outils = OutilsPaint::Courant();
    if (!SiteEdite || !outils)
        return;
    Sablier sablier;
    WebUtils u;
    // The three references pick one menu's fields up front, so the rest of the method is the same
    // for both menus. Writing to couleurCase or modele changes the record.
    int32_t& couleurCase = categories ? SiteEdite->CouleurCaseMenuCategories : SiteEdite->CouleurCaseMenuPages;
    const int32_t fond = categories ? SiteEdite->CouleurMenuCategories : SiteEdite->CouleurMenuPages;
    QString& modele = categories ? SiteEdite->TypBouton : SiteEdite->TypBoutonDetail;
    // This is a working copy for ChoixBouton to change. The record's colour is replaced further
    // down, and just when a path came back, so a choice given up does not alter it.
    int32_t coul = couleurCase;
    // The case colour is passed whole and also split into red, green and blue, followed by the
    // three parts of the menu's background colour.
    const QString chemin =
        outils->ChoixBouton(coul, u.ColorToRed(coul), u.ColorToGreen(coul), u.ColorToBlue(coul), u.ColorToRed(fond),
                            u.ColorToGreen(fond), u.ColorToBlue(fond), ProgramFolder::Path(), SiteEdite->ConSite, modele);
    if (!chemin.isEmpty()) {
        // The record keeps what CheminModeleBouton makes of the path, not the path as it was
        // returned.
        modele = CheminModeleBouton(chemin);
        // The comparison has to come before the assignment, since it is what tells whether the
        // colour box and the preview need a refresh.
        if (coul != couleurCase) {
            couleurCase = coul;
            const QString boite = categories ? QStringLiteral("CouleurCaseMenuCategories") : QStringLiteral("CouleurCaseMenuPages");
            Controle<QLineEdit>(boite)->setText(u.ColorToHexa(coul));
            afficherCouleur(boite, coul);
            DessinerApercu();
        }
    } else if (modele.isEmpty()) {
        auto* caseModele = Controle<QAbstractButton>(categories ? QStringLiteral("TypBouton") : QStringLiteral("TypBoutonDetail"));
        {
            const QSignalBlocker bloque(caseModele);
            caseModele->setChecked(false);
        }
        // Because setChecked emits no clicked signal, the handler is called by hand. The box is
        // unticked first, so the handler finds the same state as after a real click.
        TypBouton_Click(categories);
    }
}

void frm_WebSite::ComboPositionBouton_Click(bool categories)
{
    if (!SiteEdite)
        return;
    // The list's index is the stored value itself, so reordering its entries would change the
    // meaning of records already saved. With no entry selected, the index is -1.
    const int index = Controle<QComboBox>(categories ? QStringLiteral("ComboPositionBoutonCateg")
                                                     : QStringLiteral("ComboPositionBoutonPages"))
                          ->currentIndex();
    (categories ? SiteEdite->PositionBoutonCategories : SiteEdite->PositionBoutonPages) = index;
}

void frm_WebSite::CheckAllvisible_Click()
{
    // During loading the box may not show the record yet, and copying it back would overwrite the
    // stored value.
    if (!Chargement && SiteEdite)
        SiteEdite->allvisible = Controle<QAbstractButton>(QStringLiteral("CheckAllvisible"))->isChecked();
}

void frm_WebSite::CmdReferencement_Click()
{
    // The command works on the record being edited, passed by reference. With no command object
    // installed or no record open, the click does nothing.
    if (CommandesStructure* commandes = CommandesStructure::Courant(); commandes && SiteEdite)
        commandes->Referencement(*SiteEdite);
}
