// The confirmation and the cancel of the site appearance dialog.
#include "studio/ui/site/frm_WebSite.h"

#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/ServicesPrincipal.h"
#include "studio/site/ValidationApparenceSite.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

void frm_WebSite::CommandValider_Click()
{
    if (!SiteEdite)
        return;
    const auto coche = [this](const char* nom) { return Controle<QAbstractButton>(QLatin1String(nom))->isChecked(); };
    const auto texte = [this](const char* nom) { return Controle<QLineEdit>(QLatin1String(nom))->text(); };
    ValidationApparenceSite::Saisie saisie;
    saisie.taillePredefinie = coche("Option1_2");
    saisie.tailleFixe = texte("txt_fixe_predef");
    saisie.boutonsCateg = coche("TypBouton");
    saisie.boutonsPages = coche("TypBoutonDetail");
    saisie.menuCateg = coche("CheckMenuCateg");
    saisie.menuPages = coche("CheckMenuPages");
    saisie.tailleMenuCateg = texte("TailleMenuCateg");
    saisie.tailleMenuPages = texte("TailleMenuDetail");
    saisie.titre = texte("TitreSite");
    saisie.separateur = texte("Separateur");
    saisie.logo = texte("LogoSite");
    saisie.fondCateg = texte("ImageFondCateg");
    saisie.fondPages = texte("ImageFondPages");
    saisie.fondSite = texte("ImageFondSite");
    saisie.icone = texte("imgiconsite");
    saisie.stylesModifies = StylesModifies;
    saisie.menuRubriquesModifie = MenuRubriquesModifie;
    saisie.menuPagesModifie = MenuPagesModifie;
    if (!ValidationApparenceSite::Verifier(saisie, *SiteEdite))
        return;

    // The project record gives the preview its site address and metas; without a main window a
    // blank one does.
    InfoProjet vide;
    const auto* fenetre = dynamic_cast<frmPrincipal*>(ServicesPrincipal::Courant());
    const InfoProjet& projet = fenetre ? fenetre->InfosProjet : vide;
    try {
        Sablier sablier;
        hide();
        Resultat = ValidationApparenceSite::Enregistrer(*SiteEdite, saisie, projet);
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
    for (const auto& [nom, valeur] : {std::pair{"TailleMenuCateg", saisie.tailleMenuCateg},
                                      std::pair{"TailleMenuDetail", saisie.tailleMenuPages}}) {
        auto* boite = Controle<QLineEdit>(QLatin1String(nom));
        const QSignalBlocker bloque(boite);
        boite->setText(valeur);
    }
    accept();
}

void frm_WebSite::CommandAnnuler_Click() { reject(); }

void frm_WebSite::reject()
{
    hide();
    QDialog::reject();
}
