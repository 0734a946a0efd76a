#pragma once

#include "studio/site/ListeEnregistrements.h"
#include "studio/site/cModeleSite.h"

#include <QString>
#include <cstdint>
#include <functional>

// An ordered list of site templates, each the list's own record (ListeEnregistrements).
class cListeModeleSite : public ListeEnregistrements<cModeleSite>
{
public:
    using Modele = Enregistrement;
    using ListeEnregistrements::Add;

    // Fills a template from its description file: the record, the template's folder with a final
    // separator, and the file name "desc.mod" (page generation's reader).
    using LecteurDescription =
        std::function<void(cModeleSite& modele, const QString& dossier, const QString& fichier)>;

    // A new template holding the 34 values, in this order: the sixteen columns of ModeleSite,
    // then ImageFondPages, ImageFondCateg, ImageFondLogo, Ox, Oy, Dx, dy, wi, he, Largeur,
    // hauteur, BT_Haut, BT_Gauche, CheminModele, BtMask_Haut, BtMask_gauche, TypeBouton,
    // TypeBoutonDetail; appended under `Key` when it is not empty. Returns the new record.
    Modele Add(int32_t NumModeleSite, const QString& NomModeleSite, int32_t BordureSite,
               const QString& BordureCouleurSite, const QString& ImageFondSite, int32_t PositionMenuPages,
               int32_t TailleMenuPages, int32_t PositionMenuCategories, int32_t TailleMenuCategories,
               int32_t DecalHauteurRubrique, int32_t HauteurRubrique, int32_t DecalHauteurPage,
               int32_t HauteurPage, const QString& BackgroundPosition, const QString& BackgroundRepeat,
               const QString& BackgroundAttachment,
               const QString& ImageFondPages, const QString& ImageFondCateg, const QString& ImageFondLogo,
               int32_t Ox, int32_t Oy, int32_t Dx, int32_t dy, int32_t wi, int32_t he, int32_t Largeur,
               int32_t hauteur, int32_t BT_Haut, int32_t BT_Gauche, const QString& CheminModele,
               int32_t BtMask_Haut, int32_t BtMask_gauche, const QString& TypeBouton,
               const QString& TypeBoutonDetail, const QString& Key = QString());

    // Appends, without key, one template per sub-folder of `dossierModSite` (in the order of
    // their names) that holds both "miniature.png" and "desc.mod"; other folders are skipped and
    // take no position. Each entry starts as the template chooser starts it (its position as
    // number, the folder's name, page menu at 1 and category menu at 2, "top left" and
    // "no-repeat", "0" as ImageFondLogo, border colour "#FFFFFF", zeros and empty texts
    // elsewhere), then `lecteur`, when given, fills it from its description. A missing folder
    // adds nothing. Returns the number of entries added.
    int32_t AjouterDossiers(const QString& dossierModSite, const LecteurDescription& lecteur = {});
};
