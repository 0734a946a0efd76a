// The menu switches, button models, styles, sizes, colours and options of the site appearance
// dialog, and the wiring of every control to its handler.
#include "studio/ui/site/frm_WebSite.h"

#include "cells/image/OutilsPaint.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/CommandesStructure.h"
#include "style/CollectionStyle.h"
#include "platform/ui/PaletteCouleur.h"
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
#include <algorithm>

namespace {

using Images = ChargementApparenceSite;

// The colour boxes and the record's member each one shows.
struct BoiteCouleur {
    const char* palette;
    const char* boite;
    int32_t WebSite::*propriete;
};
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

// A model picture's path from its "modeles" folder on, written as the record keeps it.
QString cheminModele(const QString& chemin)
{
    const QString normal = QString(chemin).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype debut = normal.indexOf(QLatin1String("/modeles"), 0, Qt::CaseInsensitive);
    if (debut < 0)
        return chemin;
    return normal.mid(debut).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

int32_t nombre(const QString& texte, bool* ok = nullptr)
{
    bool lu = false;
    const double valeur = texte.trimmed().toDouble(&lu);
    if (ok)
        *ok = lu;
    return lu ? static_cast<int32_t>(valeur) : 0;
}

} // namespace

void frm_WebSite::relier()
{
    const auto clic = [this](const QString& nom, auto action) {
        if (auto* b = Controle<QAbstractButton>(nom))
            connect(b, &QAbstractButton::clicked, this, action);
    };
    const auto choix = [this](const QString& nom, auto action) {
        if (auto* l = Controle<QComboBox>(nom))
            connect(l, &QComboBox::activated, this, action);
    };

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
        for (int i = 0; i < 2; ++i)
            clic(Images::Indice(categories ? QStringLiteral("CompCateg") : QStringLiteral("CompPages"), i),
                 [this, categories, i] { Comp_Click(categories, i); });
        connect(Controle<QLineEdit>(categories ? QStringLiteral("TailleMenuCateg") : QStringLiteral("TailleMenuDetail")),
                &QLineEdit::textChanged, this, [this, categories] { TailleMenu_Change(categories); });
        connect(Controle<QScrollBar>(categories ? QStringLiteral("PlusMoinsCateg") : QStringLiteral("PlusMoinsDetail")),
                &QScrollBar::valueChanged, this, [this, categories] { PlusMoinsMenu_Change(categories); });
    }
    for (const char* curseur : {"HautPlusCateg", "LongPlusCateg", "HautPlusPages", "LongPlusPages"})
        connect(Controle<QSlider>(QLatin1String(curseur)), &QSlider::valueChanged, this,
                [this, curseur] { SliderBouton_Change(QLatin1String(curseur)); });
    for (const char* curseur : {"Slh_rubrique", "Sldec_rubrique", "Slh_page", "Sldec_page"})
        connect(Controle<QSlider>(QLatin1String(curseur)), &QSlider::valueChanged, this,
                [this, curseur] { SliderEspacement_Change(QLatin1String(curseur)); });
    for (const BoiteCouleur& c : Couleurs)
        clic(QLatin1String(c.palette), [this, c] { CommandPalette_Click(QLatin1String(c.boite)); });
    connect(Controle<QScrollBar>(QStringLiteral("PlusMoins")), &QScrollBar::valueChanged, this, [this] { PlusMoins_Change(); });
    choix(QStringLiteral("ComboTaille"), [this] { ComboTaille_Click(); });
    for (int i = 0; i < 3; ++i)
        clic(Images::Indice(QStringLiteral("Option1"), i), [this, i] { Option1_Click(i); });
    for (int i = 0; i < 2; ++i)
        clic(Images::Indice(QStringLiteral("OptionPos"), i), [this, i] { OptionPos_Click(i); });
    connect(Controle<QLineEdit>(QStringLiteral("txt_fixe_predef")), &QLineEdit::textEdited, this,
            [this] { txt_fixe_predef_Change(); });
    connect(Controle<QLineEdit>(QStringLiteral("Separateur")), &QLineEdit::textEdited, this, [this](const QString& texte) {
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
        Controle<QWidget>(QStringLiteral("Frame_Categories"))->setVisible(onglet == 0);
        Controle<QWidget>(QStringLiteral("CheckMenuCateg"))->setVisible(onglet == 0);
        Controle<QWidget>(QStringLiteral("Frame_Pages"))->setVisible(onglet == 1);
        Controle<QWidget>(QStringLiteral("CheckMenuPages"))->setVisible(onglet == 1);
    });
}

void frm_WebSite::CheckMenu_Click(bool categories)
{
    if (!SiteEdite)
        return;
    auto* caseMenu = Controle<QAbstractButton>(categories ? QStringLiteral("CheckMenuCateg") : QStringLiteral("CheckMenuPages"));
    auto* cadre = Controle<QWidget>(categories ? QStringLiteral("Frame_Categories") : QStringLiteral("Frame_Pages"));
    int32_t& position = categories ? SiteEdite->PositionMenuCategories : SiteEdite->PositionMenuPages;
    if (!caseMenu->isChecked()) {
        position = -1;
        cadre->setEnabled(false);
    } else {
        if (position == -1)
            position = Controle<QComboBox>(categories ? QStringLiteral("ComboPositionCategories")
                                                      : QStringLiteral("ComboPositionPages"))
                           ->currentIndex();
        cadre->setEnabled(true);
    }
    if (!Chargement)
        DessinerApercu();
}

void frm_WebSite::CmdBouton_Click(bool categories)
{
    OutilsPaint* outils = OutilsPaint::Courant();
    if (!SiteEdite || !outils)
        return;
    Sablier sablier;
    WebUtils u;
    int32_t& couleurCase = categories ? SiteEdite->CouleurCaseMenuCategories : SiteEdite->CouleurCaseMenuPages;
    const int32_t fond = categories ? SiteEdite->CouleurMenuCategories : SiteEdite->CouleurMenuPages;
    QString& modele = categories ? SiteEdite->TypBouton : SiteEdite->TypBoutonDetail;
    int32_t coul = couleurCase;
    const QString chemin =
        outils->ChoixBouton(coul, u.ColorToRed(coul), u.ColorToGreen(coul), u.ColorToBlue(coul), u.ColorToRed(fond),
                            u.ColorToGreen(fond), u.ColorToBlue(fond), ProgramFolder::Path(), SiteEdite->ConSite, modele);
    if (!chemin.isEmpty()) {
        modele = cheminModele(chemin);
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
        TypBouton_Click(categories);
    }
}

void frm_WebSite::ComboPositionBouton_Click(bool categories)
{
    if (!SiteEdite)
        return;
    const int index = Controle<QComboBox>(categories ? QStringLiteral("ComboPositionBoutonCateg")
                                                     : QStringLiteral("ComboPositionBoutonPages"))
                          ->currentIndex();
    (categories ? SiteEdite->PositionBoutonCategories : SiteEdite->PositionBoutonPages) = index;
}

void frm_WebSite::CheckStyle_Click(bool categories)
{
    if (!SiteEdite)
        return;
    const QString commande = categories ? QStringLiteral("CommandStyleCategorie") : QStringLiteral("CommandStyleMenu");
    const QString boite = categories ? QStringLiteral("TextStyleCategorie") : QStringLiteral("TextStyleMenu");
    if (!Controle<QAbstractButton>(categories ? QStringLiteral("CheckStyleRubrique") : QStringLiteral("CheckStylePage"))
             ->isChecked()) {
        activerLigne({commande, boite}, false);
        Controle<QLabel>(boite)->setText(QStringLiteral("(Aucun)"));
        (categories ? SiteEdite->StyleCategories : SiteEdite->StylePages) = QStringLiteral("-1");
        return;
    }
    activerLigne({commande, boite}, true);
    if (isVisible())
        CommandStyle_Click(categories);
}

void frm_WebSite::CommandStyle_Click(bool categories)
{
    if (!SiteEdite)
        return;
    QString& style = categories ? SiteEdite->StyleCategories : SiteEdite->StylePages;
    CollectionStyle collection;
    const int32_t numero = collection.Ouvrir(SiteEdite->ConSite, nombre(style), true, true);
    const int32_t marque = categories ? 1 : 2;
    StylesModifies = StylesModifies == 3 - marque || StylesModifies == 3 ? 3 : marque;
    if (numero != -1) {
        style = QString::number(numero);
        (categories ? MenuRubriquesModifie : MenuPagesModifie) = true;
    }
    // The box and its sample follow the record, chosen or not.
    AfficherStylesMenus();
}

void frm_WebSite::CheckAllvisible_Click()
{
    if (!Chargement && SiteEdite)
        SiteEdite->allvisible = Controle<QAbstractButton>(QStringLiteral("CheckAllvisible"))->isChecked();
}

void frm_WebSite::CmdReferencement_Click()
{
    if (CommandesStructure* commandes = CommandesStructure::Courant(); commandes && SiteEdite)
        commandes->Referencement(*SiteEdite);
}

void frm_WebSite::TypBouton_Click(bool categories)
{
    if (!SiteEdite)
        return;
    auto* caseModele = Controle<QAbstractButton>(categories ? QStringLiteral("TypBouton") : QStringLiteral("TypBoutonDetail"));
    const QString selection = categories ? QStringLiteral("CmdBoutonCateg") : QStringLiteral("CmdBoutondetail");
    const QString comp = categories ? QStringLiteral("CompCateg") : QStringLiteral("CompPages");
    const QString hauteur = categories ? QStringLiteral("HautPlusCateg") : QStringLiteral("HautPlusPages");
    const QString labelHauteur = categories ? QStringLiteral("LabelhauteurplusCateg") : QStringLiteral("LabelhauteurplusPages");
    if (caseModele->isChecked()) {
        activerLigne({selection, categories ? QStringLiteral("CmdRechFondCateg") : QStringLiteral("CmdRechFondPages"),
                      Images::Indice(comp, 0), Images::Indice(comp, 1), labelHauteur, hauteur,
                      categories ? QStringLiteral("LabellongplusCateg") : QStringLiteral("LabellongplusPages"),
                      categories ? QStringLiteral("LongPlusCateg") : QStringLiteral("LongPlusPages")},
                     true);
        if (!OutilsPaint::Courant())
            activerLigne({selection}, false);
        if (!Chargement)
            CmdBouton_Click(categories);
        return;
    }
    if (categories && SiteEdite->ConSite) {
        Recordset propres;
        propres.Open(QStringLiteral("Select NumCategorie from Categorie where AutreBoutonCategorie <> ?"),
                     SiteEdite->ConSite, Recordset::LectureSeule, {QString()});
        if (!propres.Eof() && MsgBox(QuestionPropresBoutons, vbYesNo) == vbNo) {
            const QSignalBlocker bloque(caseModele);
            caseModele->setChecked(true);
            return;
        }
    }
    activerLigne({selection, Images::Indice(comp, 0), Images::Indice(comp, 1), labelHauteur, hauteur}, false);
    (categories ? SiteEdite->TypBouton : SiteEdite->TypBoutonDetail).clear();
}

// Grouped menus follow the category menu: its place sets what the page menu may change.
void frm_WebSite::menugroupe_Click()
{
    if (!SiteEdite)
        return;
    SiteEdite->menugroupe = Controle<QAbstractButton>(QStringLiteral("menugroupe"))->isChecked();
    if (SiteEdite->menugroupe) {
        activerLigne({QStringLiteral("ComboPositionPages")}, false);
        const bool cote = SiteEdite->PositionMenuCategories == 1 || SiteEdite->PositionMenuCategories == 2;
        activerLigne({QStringLiteral("OptionPos_0"), QStringLiteral("OptionPos_1"), QStringLiteral("Slh_rubrique"),
                      QStringLiteral("Sldec_rubrique"), QStringLiteral("labh1"), QStringLiteral("labcal1"),
                      QStringLiteral("Slh_page"), QStringLiteral("Sldec_page"), QStringLiteral("labh2"),
                      QStringLiteral("labcal2")},
                     cote);
    } else {
        activerLigne({QStringLiteral("ComboPositionPages")}, true);
        activerLigne({QStringLiteral("CommandBloc")}, false);
        SiteEdite->allvisible = false;
        auto* permanent = Controle<QAbstractButton>(QStringLiteral("CheckAllvisible"));
        const QSignalBlocker bloque(permanent);
        permanent->setChecked(false);
        for (const QString& caseBloc : {QStringLiteral("CheckImgHautMenu"), QStringLiteral("CheckImgBasMenu")}) {
            auto* b = Controle<QAbstractButton>(caseBloc);
            if (!b->isChecked())
                continue;
            {
                const QSignalBlocker bloqueBloc(b);
                b->setChecked(false);
            }
            CheckImage_Click(caseBloc);
        }
    }
    if (!Chargement)
        DessinerApercu();
}

void frm_WebSite::CommandPalette_Click(const QString& boite)
{
    if (!SiteEdite)
        return;
    for (const BoiteCouleur& c : Couleurs) {
        if (boite != QLatin1String(c.boite))
            continue;
        int32_t& couleur = SiteEdite->*(c.propriete);
        const int32_t choisie = PaletteCouleur::ChoixCouleur(couleur, SiteEdite->ConSite);
        if (choisie == -1)
            return;
        // A new page background colour changes the look of both menus.
        if (c.propriete == &WebSite::CouleurFondSite && choisie != couleur) {
            MenuRubriquesModifie = true;
            MenuPagesModifie = true;
        }
        couleur = choisie;
        Controle<QLineEdit>(boite)->setText(WebUtils().ColorToHexa(choisie));
        afficherCouleur(boite, choisie);
        DessinerApercu();
        return;
    }
}

void frm_WebSite::TailleMenu_Change(bool categories)
{
    if (!SiteEdite)
        return;
    if (!categories && Chargement)
        return;
    const bool avant = Chargement;
    Chargement = true;
    auto* boite = Controle<QLineEdit>(categories ? QStringLiteral("TailleMenuCateg") : QStringLiteral("TailleMenuDetail"));
    auto* hautBas = Controle<QScrollBar>(categories ? QStringLiteral("PlusMoinsCateg") : QStringLiteral("PlusMoinsDetail"));
    bool ok = false;
    const int32_t taille = nombre(boite->text(), &ok);
    if (ok && taille <= Images::TailleMenuMax) {
        const QSignalBlocker bloque(hautBas);
        hautBas->setValue(std::max(taille, Images::TailleMenuMin));
        if (taille < Images::TailleMenuMin) {
            const QSignalBlocker bloqueBoite(boite);
            boite->setText(QString::number(hautBas->value()));
        }
    } else if (!boite->text().isEmpty()) {
        const QSignalBlocker bloque(boite);
        boite->setText(QString::number(hautBas->value()));
    }
    (categories ? SiteEdite->TailleMenuCategories : SiteEdite->TailleMenuPages) = nombre(boite->text());
    Chargement = categories ? false : avant;
}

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

void frm_WebSite::PlusMoins_Change()
{
    if (Chargement || !SiteEdite)
        return;
    const int32_t epaisseur = Controle<QScrollBar>(QStringLiteral("PlusMoins"))->value();
    SiteEdite->BordureSite = epaisseur;
    Controle<QLineEdit>(QStringLiteral("TailleBordureSite"))->setText(QString::number(epaisseur));
    activerLigne({QStringLiteral("Labelepaisseur"), QStringLiteral("TextCouleurBordure"),
                  QStringLiteral("CommandPaletteBordure")},
                 epaisseur != 0);
    DessinerApercu();
}

void frm_WebSite::SliderBouton_Change(const QString& nom)
{
    if (!SiteEdite)
        return;
    const int32_t valeur = Controle<QSlider>(nom)->value();
    const struct {
        const char* curseur;
        int32_t WebSite::*propriete;
        int32_t WebSite::*base;
        const char* boite;
    } curseurs[] = {
        {"HautPlusCateg", &WebSite::HautPlusCateg, &WebSite::HauteurRubrique, "TextHauteurCateg"},
        {"LongPlusCateg", &WebSite::LongPlusCateg, &WebSite::TailleMenuCategories, "TextLargeurCateg"},
        {"HautPlusPages", &WebSite::HautPlusPages, &WebSite::HauteurPage, "TextHauteurPages"},
        {"LongPlusPages", &WebSite::LongPlusPages, &WebSite::TailleMenuPages, "TextLargeurPages"},
    };
    for (const auto& c : curseurs) {
        if (nom != QLatin1String(c.curseur))
            continue;
        SiteEdite->*(c.propriete) = valeur;
        Controle<QLineEdit>(QLatin1String(c.boite))
            ->setText(QString::number(Images::TailleBouton(SiteEdite->*(c.base), valeur)));
    }
    // Grouped menus share one button width.
    if (nom == QLatin1String("LongPlusCateg") && SiteEdite->menugroupe)
        Controle<QSlider>(QStringLiteral("LongPlusPages"))->setValue(valeur);
}

void frm_WebSite::SliderEspacement_Change(const QString& nom)
{
    if (!SiteEdite)
        return;
    const int32_t valeur = Controle<QSlider>(nom)->value();
    if (nom == QLatin1String("Slh_rubrique"))
        SiteEdite->HauteurRubrique = valeur;
    else if (nom == QLatin1String("Sldec_rubrique"))
        SiteEdite->DecalHauteurRubrique = valeur;
    else if (nom == QLatin1String("Slh_page"))
        SiteEdite->HauteurPage = valeur;
    else if (nom == QLatin1String("Sldec_page"))
        SiteEdite->DecalHauteurPage = valeur;
}

void frm_WebSite::ComboTaille_Click()
{
    if (SiteEdite)
        SiteEdite->TailleSite = nombre(Controle<QComboBox>(QStringLiteral("ComboTaille"))->currentText());
}

void frm_WebSite::ImageFondRepeat_Click(bool categories)
{
    if (!SiteEdite)
        return;
    const bool repetee =
        Controle<QComboBox>(categories ? QStringLiteral("ImageFondCategRepeat") : QStringLiteral("ImageFondPagesRepeat"))
            ->currentIndex() == 1;
    if (categories)
        SiteEdite->ImageFondCategRepeat = repetee;
    else
        SiteEdite->ImageFondPagesRepeat = repetee ? 1 : 0;
}

void frm_WebSite::Comp_Click(bool categories, int indice)
{
    if (SiteEdite)
        (categories ? SiteEdite->CompCateg : SiteEdite->CompPages) = indice;
}

void frm_WebSite::Option1_Click(int indice)
{
    if (Chargement || !SiteEdite)
        return;
    auto* predefinie = Controle<QLineEdit>(QStringLiteral("txt_fixe_predef"));
    if (indice < 2) {
        SiteEdite->TailleFixeSite = indice == 1;
        activerLigne({QStringLiteral("ComboTaille")}, indice == 1);
        predefinie->setEnabled(false);
        if (indice == 1)
            ComboTaille_Click();
    } else {
        predefinie->setEnabled(true);
        activerLigne({QStringLiteral("ComboTaille")}, false);
        predefinie->setFocus();
        predefinie->selectAll();
    }
}

void frm_WebSite::OptionPos_Click(int indice)
{
    if (Chargement || !SiteEdite)
        return;
    bool& centre = indice == 0 ? SiteEdite->CenterMenuRubrique : SiteEdite->CenterMenuPage;
    centre = !centre;
}

void frm_WebSite::ComboPosition_Click(bool categories)
{
    if (Chargement || !SiteEdite)
        return;
    const int index = Controle<QComboBox>(categories ? QStringLiteral("ComboPositionCategories")
                                                     : QStringLiteral("ComboPositionPages"))
                          ->currentIndex();
    if (Controle<QAbstractButton>(categories ? QStringLiteral("CheckMenuCateg") : QStringLiteral("CheckMenuPages"))
            ->isChecked())
        (categories ? SiteEdite->PositionMenuCategories : SiteEdite->PositionMenuPages) = index;
    const bool cote = index == 1 || index == 2;
    if (categories || !SiteEdite->menugroupe)
        activerLigne(categories ? QStringList{QStringLiteral("OptionPos_0"), QStringLiteral("Slh_rubrique"),
                                              QStringLiteral("Sldec_rubrique"), QStringLiteral("labh1"),
                                              QStringLiteral("labcal1")}
                                : QStringList{QStringLiteral("OptionPos_1"), QStringLiteral("Slh_page"),
                                              QStringLiteral("Sldec_page"), QStringLiteral("labh2"),
                                              QStringLiteral("labcal2")},
                     cote);
    if (!SiteEdite->ModeleSite.isEmpty())
        VerifPositionPicture();
    DessinerApercu();
}

void frm_WebSite::txt_fixe_predef_Change()
{
    if (!SiteEdite)
        return;
    bool ok = false;
    const int32_t largeur = nombre(Controle<QLineEdit>(QStringLiteral("txt_fixe_predef"))->text(), &ok);
    if (!ok)
        return;
    SiteEdite->TailleFixeSite = true;
    SiteEdite->TailleSite = largeur;
}

// Opening the block chooser needs the portal chooser, which this program does not have yet:
// the button stays disabled.
void frm_WebSite::CommandBloc_Click() {}
