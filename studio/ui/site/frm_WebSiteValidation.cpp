// The confirmation and the cancel of the site appearance dialog.
#include "studio/ui/site/frm_WebSite.h"

#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/QuestionAnnulation.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/ValidationApparenceSite.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/ServicesPrincipal.h"
#include "studio/site/ControlesApparenceSite.h"
#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

// This snapshot has two uses: CommandValider_Click hands it to the validation, and Modifie
// compares a fresh one with the one taken at loading. A control left out of it goes unnoticed by
// that comparison.
ControlesApparenceSite frm_WebSite::Controles() const
{
    const auto coche = [this](const char* nom) { return Controle<QAbstractButton>(QLatin1String(nom))->isChecked(); };
    const auto texte = [this](const char* nom) { return Controle<QLineEdit>(QLatin1String(nom))->text(); };
    ControlesApparenceSite c;
    c.TitreSite = texte("TitreSite");
    c.Separateur = texte("Separateur");
    c.TailleMenuCateg = texte("TailleMenuCateg");
    c.TailleMenuDetail = texte("TailleMenuDetail");
    // The index of the ticked button becomes the value, so Option1_1 gives 1. With none ticked,
    // OptionTaille keeps its initial value.
    for (int i = 0; i < 3; ++i)
        if (coche(qPrintable(QStringLiteral("Option1_%1").arg(i))))
            c.OptionTaille = i;
    c.txt_fixe_predef = texte("txt_fixe_predef");
    c.LogoSite = texte("LogoSite");
    c.ImageFondCateg = texte("ImageFondCateg");
    c.ImageFondPages = texte("ImageFondPages");
    c.ImageFondSite = texte("ImageFondSite");
    c.imgiconsite = texte("imgiconsite");
    c.TypBouton = coche("TypBouton");
    c.TypBoutonDetail = coche("TypBoutonDetail");
    c.CheckMenuCateg = coche("CheckMenuCateg");
    c.CheckMenuPages = coche("CheckMenuPages");
    c.CheckGenAuto = coche("CheckGenAuto");
    c.ComboPositionCategories = Controle<QComboBox>(QStringLiteral("ComboPositionCategories"))->currentIndex();
    c.ComboPositionPages = Controle<QComboBox>(QStringLiteral("ComboPositionPages"))->currentIndex();
    return c;
}

void frm_WebSite::CommandValider_Click()
{
    if (!SiteEdite)
        return;
    // A changeable copy is needed, because the validation writes corrected sizes into it and the
    // boxes are refilled from it afterwards.
    ControlesApparenceSite controles = Controles();
    MarquesApparenceSite marques;
    marques.Resultat = Resultat;
    marques.StylesModifies = StylesModifies;
    marques.MenuRubriquesModifie = MenuRubriquesModifie;
    marques.MenuPagesModifie = MenuPagesModifie;
    marques.EchangeFondsMenus = EchangeFondsMenus;

    // The project record gives the preview its site address and metas; without a main window a
    // blank one does.
    InfoProjet vide;
    // The cast gives null both when no main service is installed and when it is of another type.
    // The blank record is declared before the validation, so it outlives the reference passed
    // there.
    const auto* fenetre = dynamic_cast<frmPrincipal*>(ServicesPrincipal::Courant());
    const InfoProjet& projet = fenetre ? fenetre->InfosProjet : vide;
    ValidationApparenceSite validation(*SiteEdite, marques, projet);
    try {
        Sablier sablier;
        // Leaving here keeps the dialog open with its marks as they were, as the copies back come
        // later.
        if (validation.Valider(controles) == ValidationApparenceSite::Issue::ResteOuverte)
            return;
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
    Resultat = marques.Resultat;
    EchangeFondsMenus = marques.EchangeFondsMenus;
    // The validation brings sizes into range: the boxes show what was saved.
    for (const auto& [nom, valeur] : {std::pair{"TailleMenuCateg", controles.TailleMenuCateg},
                                      std::pair{"TailleMenuDetail", controles.TailleMenuDetail}}) {
        auto* boite = Controle<QLineEdit>(QLatin1String(nom));
        // Without the blocker, setText would run TailleMenu_Change through textChanged.
        const QSignalBlocker bloque(boite);
        boite->setText(valeur);
    }
    hide();
    accept();
}

void frm_WebSite::CommandAnnuler_Click()
{
    // The handlers write into the record as the user works, so cancelling means copying the
    // opening state back over it.
    if (SiteEdite)
        *SiteEdite = m_siteOuvert;
    hide();
    // The base class is named on purpose: a plain reject() would call the override below, which
    // leads back here.
    QDialog::reject();
}

// Both comparisons are needed. A width picked in ComboTaille reaches the record but is not in
// Controles(), while other controls are read just at the validation. With no record open the
// answer is false.
bool frm_WebSite::Modifie() const
{
    return SiteEdite && (!(*SiteEdite == m_siteCharge) || !(Controles() == m_controlesCharges));
}

// The Cancel button is wired straight to CommandAnnuler_Click and so asks nothing.
void frm_WebSite::reject()
{
    // Escape or the title bar: an edit is dropped only when the user says so.
    if (Modifie() && !QuitterSansEnregistrer(windowTitle()))
        return;
    CommandAnnuler_Click();
}
