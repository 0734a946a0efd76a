#pragma once

#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;
class QObject;
class Recordset;

// The site-wide settings of the open project: one row of table Site, the one with the highest
// NumSite. Nothing is cached: each user loads its own record with Ouvrir, changes members and
// saves with Enregistrer. Colours are 0x00BBGGRR.
class WebSite
{
public:
    // Stored members, each in the column of Site of the same name (StyleCategories and
    // StylePages in NumStyleCategorieS and NumStylePageS), in the order they are loaded.
    int32_t numsite = 0;
    QString TitreSite;
    QString TypBoutonDetail; // button model of the page menu, relative to the program folder
    QString TypBouton; // button model of the category menu ("\modeles\Rectangles\rect01.png")
    int32_t BordureCouleurSite = 0;
    int32_t BordureSite = 0; // border thickness in pixels, 0 = none
    int32_t CouleurFondSite = 0;
    int32_t CouleurMenuCategories = 0;
    int32_t CouleurMenuPages = 0;
    QString ImageFondSite;
    QString LogoSite;
    QString Separateur;
    QString StyleCategories; // a style number held as text, "0" = none
    QString StylePages;
    int32_t PositionMenuCategories = 0; // 0 top, 1 right, 2 left, -1 no menu
    int32_t PositionMenuPages = 0;
    bool TailleFixeSite = false;
    int32_t TailleMenuCategories = 0;
    int32_t TailleMenuPages = 0;
    int32_t TailleSite = 0;
    int32_t CouleurCaseMenuCategories = 0;
    int32_t CouleurCaseMenuPages = 0;
    QString ImageFondCateg;
    QString ImageFondPages;
    bool CenterMenuRubrique = false;
    bool CenterMenuPage = false;
    int32_t DecalHauteurRubrique = 0;
    int32_t DecalHauteurPage = 0;
    int32_t HauteurRubrique = 0;
    int32_t HauteurPage = 0;
    QString MotsCles;
    QString Description;
    QString BackgroundAttachment; // "fixed" or "scroll"
    QString BackgroundPosition; // "top left" ... "bottom right"
    QString BackgroundRepeat; // "repeat" or "no-repeat"
    int32_t CompCateg = 0; // buttons: 0 JPEG, 1 PNG with transparency
    int32_t CompPages = 0;
    int32_t HautPlusCateg = 0; // percent added to the button height
    int32_t HautPlusPages = 0;
    int32_t LongPlusCateg = 0; // percent added to the button width
    int32_t LongPlusPages = 0;
    int32_t CouleurBody = 0xFFFFFF; // white, as a new row loads: the page body around the site
    int32_t HauteurCourantCateg = 0;
    int32_t HauteurCourantPages = 0;
    int32_t themesite = 0; // -1 = none
    QString ModeleSite; // empty = none
    int32_t StyleTexte = 0; // -1 = none
    int32_t StyleTitreLigne = 0;
    int32_t CouleurPerso = 0;
    int32_t PositionBoutonCategories = 0; // 0 left, 1 centre, 2 right
    int32_t PositionBoutonPages = 0;
    bool ExportFond = false;
    bool menugroupe = false;
    QString imgmodele;
    QString ImageExtFondSite;
    bool GenAuto = false;
    bool LockPicture = false;
    QString imgprec;
    QString imgsuiv;
    QString imghautmenu;
    QString imgbasmenu;
    bool allvisible = false;
    QString iconsite;
    QString header; // when not empty, replaces the standard meta lines
    bool ImageFondCategRepeat = false;
    uint8_t ImageFondPagesRepeat = 0; // 0 = no, anything else = yes
    int32_t CouleurCaseMenuCategoriessel = 0;
    int32_t CouleurCaseMenuPagessel = 0;

    // Not stored.
    Connexion* ConSite = nullptr; // the connection of the last Ouvrir or Initialiser, not owned
    int32_t CouleurLienMenuCategories = 0;
    int32_t CouleurLienMenuPages = 0;
    std::shared_ptr<QObject> CollectTitreSite;

    // Loads the row with the highest NumSite and keeps the connection; with display, then opens
    // the installed appearance editor on this record. False when Site has no row (only the
    // connection changes). With display, false also when the editor answers -1.
    bool Ouvrir(Connexion& connexion, bool display);

    // Adds a row of new-site values, keeps the connection and returns the new NumSite; numsite
    // itself is left as it was unless display opens the new settings.
    int32_t Initialiser(Connexion& connexion, bool display);

    // Writes the members to the row numsite, bringing the site's pictures into the project's
    // data folder under their standard names. False, with nothing written, when there is no
    // such row. The members are left as they were.
    bool Enregistrer();

    // Comparisons with the record as it was before an edit, telling what must be generated again.
    // 1 category menu, 2 page menu, 3 both, 0 neither.
    int32_t VerifModif(const WebSite& ancien) const;
    // 3 when the colour around the site changed, else val.
    int32_t VerifModifBody(int32_t val, const WebSite& ancien) const;
    // 1 when the composed picture of the site template must be made again.
    int32_t VerifModifTaille(const WebSite& ancien) const;
    // 1 when every page must be generated again.
    int32_t VerifModifComplete(const WebSite& ancien) const;

    // Every member equal, the not-stored ones included.
    bool operator==(const WebSite& autre) const = default;

    // Takes the settings of another record (its row and connection included), but not the
    // selected-cell colours, the menu background repeats, the head text, the icon, the
    // permanent-menu flag and the menu-block and page-part pictures.
    void copy(const WebSite& source);

    // Labels of a text in each language (table LibelleLangue), keyed by language.
    Collection<QString> OuvrirLibellesLangue(const QString& id);
    void EnregistrerLibellesLangue(const QString& id, const Collection<QString>& libelles);

private:
    Connexion& connexion() const;
    void lireLigne(const Recordset& ligne);

    // Shown by the page-generation members when a template file is missing.
    QString MsgFichierAbsentTitre;
    QString MsgFichierAbsentTexte;
};
