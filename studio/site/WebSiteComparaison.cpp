/*
 * Tells which parts of the site an edit affects, by comparing the edited record with one loaded
 * before the edit, and copies settings between records. In the dialog's save, the result of
 * VerifModif is combined with the dialog's own marks, then VerifModifBody may raise it to 3, and
 * the final code selects the menus that get new buttons. VerifModifComplete is asked separately
 * and leads to every page being marked. The older record must hold the row as it was before
 * saving, or no difference shows.
 */
#include "studio/site/WebSite.h"

// Comparisons and copy work on members only; texts are compared exactly (case and blanks count).

int32_t WebSite::VerifModif(const WebSite& ancien) const
{
    // Switching the menu off (position -1) counts as a change as well, so a caller has to test the
    // position before making buttons, as ValidationApparenceSite::Enregistrer does.
    const bool categories = CompCateg != ancien.CompCateg || PositionMenuCategories != ancien.PositionMenuCategories
        || TypBouton != ancien.TypBouton || CouleurCaseMenuCategories != ancien.CouleurCaseMenuCategories
        || CouleurMenuCategories != ancien.CouleurMenuCategories
        || TailleMenuCategories != ancien.TailleMenuCategories || StyleCategories != ancien.StyleCategories
        || HautPlusCateg != ancien.HautPlusCateg || LongPlusCateg != ancien.LongPlusCateg
        || PositionBoutonCategories != ancien.PositionBoutonCategories
        || CouleurCaseMenuCategoriessel != ancien.CouleurCaseMenuCategoriessel;

    // With grouped menus the page menu shows the category menu too.
    const bool pages = CompPages != ancien.CompPages || PositionMenuPages != ancien.PositionMenuPages
        || TypBoutonDetail != ancien.TypBoutonDetail || CouleurCaseMenuPages != ancien.CouleurCaseMenuPages
        || CouleurMenuPages != ancien.CouleurMenuPages || TailleMenuPages != ancien.TailleMenuPages
        || StylePages != ancien.StylePages || HautPlusPages != ancien.HautPlusPages
        || LongPlusPages != ancien.LongPlusPages || PositionBoutonPages != ancien.PositionBoutonPages
        || menugroupe != ancien.menugroupe || CouleurCaseMenuPagessel != ancien.CouleurCaseMenuPagessel
        || (categories && menugroupe);

    // The two flags add up as bits. TailleMenuCategories going from 50 to 60 gives 1, or 1 + 2 = 3
    // when menugroupe is set in the edited record. Changing menugroupe alone gives 2, whichever
    // way it is switched.
    return (categories ? 1 : 0) + (pages ? 2 : 0);
}

int32_t WebSite::VerifModifBody(int32_t val, const WebSite& ancien) const
{
    // A new body colour overrides whatever was found before, even 0, so both menus are treated as
    // changed. With the same colour, val comes back as it was: 1 stays 1.
    return CouleurBody != ancien.CouleurBody ? 3 : val;
}

int32_t WebSite::VerifModifTaille(const WebSite& ancien) const
{
    // What counts is the size and position of the menus, the site's background colour and the
    // template picture. A change of menu colours or button models alone gives 0.
    const bool change = TailleMenuCategories != ancien.TailleMenuCategories
        || TailleMenuPages != ancien.TailleMenuPages || PositionMenuCategories != ancien.PositionMenuCategories
        || PositionMenuPages != ancien.PositionMenuPages || CouleurFondSite != ancien.CouleurFondSite
        || imgmodele != ancien.imgmodele;
    return change ? 1 : 0;
}

int32_t WebSite::VerifModifComplete(const WebSite& ancien) const
{
    // Holds settings that concern all pages. Menu positions, colours, styles and button models are
    // absent because VerifModif reports them: moving the category menu from 0 to 2 gives 0 here
    // and at least 1 there. Menu sizes are in both lists, so a new size triggers both answers. A
    // setting added to the record has to be added here if it affects every page.
    const bool change = TitreSite != ancien.TitreSite || BordureSite != ancien.BordureSite
        || CenterMenuPage != ancien.CenterMenuPage || CenterMenuRubrique != ancien.CenterMenuRubrique
        || Description != ancien.Description || HauteurPage != ancien.HauteurPage
        || HauteurRubrique != ancien.HauteurRubrique || ImageFondSite != ancien.ImageFondSite
        || BackgroundAttachment != ancien.BackgroundAttachment || BackgroundPosition != ancien.BackgroundPosition
        || BackgroundRepeat != ancien.BackgroundRepeat || DecalHauteurPage != ancien.DecalHauteurPage
        || DecalHauteurRubrique != ancien.DecalHauteurRubrique || MotsCles != ancien.MotsCles
        || TailleSite != ancien.TailleSite || TailleFixeSite != ancien.TailleFixeSite
        || TailleMenuCategories != ancien.TailleMenuCategories || TailleMenuPages != ancien.TailleMenuPages
        || ImageFondCateg != ancien.ImageFondCateg || ImageFondPages != ancien.ImageFondPages
        || menugroupe != ancien.menugroupe || imgmodele != ancien.imgmodele || GenAuto != ancien.GenAuto
        || LockPicture != ancien.LockPicture || allvisible != ancien.allvisible;
    return change ? 1 : 0;
}

// Assigns member by member, because some settings must stay with the target. The two records may
// therefore still differ under operator== afterwards.
void WebSite::copy(const WebSite& source)
{
    BackgroundAttachment = source.BackgroundAttachment;
    BackgroundPosition = source.BackgroundPosition;
    BackgroundRepeat = source.BackgroundRepeat;
    BordureCouleurSite = source.BordureCouleurSite;
    BordureSite = source.BordureSite;
    CenterMenuPage = source.CenterMenuPage;
    CenterMenuRubrique = source.CenterMenuRubrique;
    // Both records keep the object alive, and a change made to it through one is seen through the
    // other.
    CollectTitreSite = source.CollectTitreSite; // shared, not duplicated
    CompCateg = source.CompCateg;
    CompPages = source.CompPages;
    CouleurBody = source.CouleurBody;
    // The selected-cell colours keep the target's values, so VerifModif between the two records
    // can still report a menu change after the copy.
    CouleurCaseMenuCategories = source.CouleurCaseMenuCategories;
    CouleurCaseMenuPages = source.CouleurCaseMenuPages;
    CouleurFondSite = source.CouleurFondSite;
    // lireLigne reads no column for the two link colours, so a reload with Ouvrir would not bring
    // them over; the copy does.
    CouleurLienMenuCategories = source.CouleurLienMenuCategories;
    CouleurLienMenuPages = source.CouleurLienMenuPages;
    CouleurMenuCategories = source.CouleurMenuCategories;
    CouleurMenuPages = source.CouleurMenuPages;
    CouleurPerso = source.CouleurPerso;
    DecalHauteurPage = source.DecalHauteurPage;
    DecalHauteurRubrique = source.DecalHauteurRubrique;
    Description = source.Description;
    ExportFond = source.ExportFond;
    GenAuto = source.GenAuto;
    HauteurCourantCateg = source.HauteurCourantCateg;
    HauteurCourantPages = source.HauteurCourantPages;
    HauteurPage = source.HauteurPage;
    HauteurRubrique = source.HauteurRubrique;
    HautPlusCateg = source.HautPlusCateg;
    HautPlusPages = source.HautPlusPages;
    ImageExtFondSite = source.ImageExtFondSite;
    ImageFondCateg = source.ImageFondCateg;
    ImageFondPages = source.ImageFondPages;
    ImageFondSite = source.ImageFondSite;
    imgmodele = source.imgmodele;
    LockPicture = source.LockPicture;
    LogoSite = source.LogoSite;
    LongPlusCateg = source.LongPlusCateg;
    LongPlusPages = source.LongPlusPages;
    menugroupe = source.menugroupe;
    ModeleSite = source.ModeleSite;
    MotsCles = source.MotsCles;
    // With the source's number taken, a later Enregistrer writes to the source's row, not to the
    // one this record was loaded from.
    numsite = source.numsite;
    PositionBoutonCategories = source.PositionBoutonCategories;
    PositionBoutonPages = source.PositionBoutonPages;
    PositionMenuCategories = source.PositionMenuCategories;
    PositionMenuPages = source.PositionMenuPages;
    Separateur = source.Separateur;
    StyleCategories = source.StyleCategories;
    StylePages = source.StylePages;
    StyleTexte = source.StyleTexte;
    StyleTitreLigne = source.StyleTitreLigne;
    TailleFixeSite = source.TailleFixeSite;
    TailleMenuCategories = source.TailleMenuCategories;
    TailleMenuPages = source.TailleMenuPages;
    TailleSite = source.TailleSite;
    themesite = source.themesite;
    TitreSite = source.TitreSite;
    TypBouton = source.TypBouton;
    TypBoutonDetail = source.TypBoutonDetail;
    // Only the pointer is copied, and the record does not own the connection, which must outlive
    // its use by both. A source that was never opened passes on null, and connexion() then throws.
    ConSite = source.ConSite;
}
