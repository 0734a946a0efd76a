#pragma once

#include "studio/generation/MenuPagesCategorie.h"
#include "studio/generation/SousMenuPagesCategorie.h"
#include "studio/generation/TexteEnMorceaux.h"
#include "studio/pages/AccueilsCategories.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class Connexion;
class ExportMetaBase;
class HoteGeneration;
class Recordset;
class WebMenu;
class WebSite;
class webpage;

// The category step and the page passes of one generation run: for each category its frame
// (the site frame with the category menu and the category's markers, in the dynamic mode behind
// the PHP prologue of the category), then its pages marked for generation written into the pages
// folder: dynamic frames and _inc.php bodies with the cells' server scripts, static pages, or
// .shtml pages that include their lines' files. A dynamic members-only page's frames hold the
// category's access code and its other files start with GardeMembres' guard. Each pass closes
// the page table it opens. A page's text is filled in pieces (TexteEnMorceaux), the category
// menu a piece of its own: a page costs what its own parts cost, however many categories the
// menu lists; each category's page menu and sub-menu are read once a pass.
class PassePages
{
public:
    PassePages(HoteGeneration& hote, const WebSite& site, int32_t mode, const QString& dossierPages,
               ExportMetaBase* meta);

    QString cadreSite;
    QString cadrePopup;
    bool pagesMembresStatiques = false; // a members-only page was written unprotected (static)
    QStringList fichiersEcrits; // what the pass wrote into the pages folder, as "pages/<name>"

    // The frames of the current category row.
    void Categorie(const Recordset& categorie, WebMenu& menu);
    // Writes the category's pages marked for generation and saves each page. The pages marked
    // are read for all the categories at the first one: a pass saves its pages unchanged, it
    // marks no other.
    void Pages(const Recordset& categorie);

    // The PHP prologue of a dynamic category's pages.
    static QString Prologue(int32_t numCategorie);
    // The PHP statement that sends a page's HTTP header with the pages' character set.
    static QString EnTeteHttp();
    // The opening tag of a page's body table; `img` is the path to the img folder ("../img/").
    static QString DebutTable(const webpage& page, const QString& img);

private:
    // A page marked for generation, as the pass reads it.
    struct PageAGenerer {
        int32_t num;
        QString typePage;
        int32_t acces; // AccesPage
    };

    void pageDynamique(const Recordset& categorie, const PageAGenerer& ligne);
    void pageStatique(const Recordset& categorie, const PageAGenerer& ligne);
    void menusDynamiques(TexteEnMorceaux& texte, int32_t num, const QString& typePage, bool groupes, bool centrer) const;
    void menusStatiques(TexteEnMorceaux& texte, int32_t num, const QString& typePage, bool sousPage) const;
    // Fills the page menu's markers; with `sansImageFond`, takes out the menu's background place too.
    void marqueursPages(TexteEnMorceaux& texte, bool sansImageFond = false) const;
    void fondMenusDynamique(TexteEnMorceaux& texte) const;
    void scripts(int32_t num, const TexteEnMorceaux& cadre, bool avecLignes, int32_t categorieMembres);
    void ecrire(const QString& nom, const QString& texte);
    // A category's page menu with page `num` marked; each menu is read once a pass.
    QString menuPages(int32_t num, const QString& typePage, const MenuPagesCategorie::Reglages& reglages) const;
    // The categories shown in the category menu (number, label), read once a pass.
    const QVector<std::pair<int32_t, QString>>& categoriesMenu() const;
    // The pages that the menus of category `libelle` list; every category's read at once, once a pass.
    const QVector<PageDeMenu>& pagesDuMenu(const QString& libelle) const;
    void sousMenus(TexteEnMorceaux& texte, int32_t num) const;

    // The categories' home pages, which every category's menu names, read once a pass.
    AccueilsCategories m_accueils;
    HoteGeneration& m_hote;
    Connexion& m_con;
    const WebSite& m_site;
    int32_t m_mode;
    QString m_pages;
    ExportMetaBase* m_meta;
    TexteEnMorceaux m_cadreCategorie;
    TexteEnMorceaux m_cadrePopupCategorie;
    mutable std::map<QString, std::unique_ptr<MenuPagesCategorie>> m_menus;
    // Each category's sub-menu of a grouped category menu, by category number.
    mutable std::map<int32_t, std::unique_ptr<SousMenuPagesCategorie>> m_sousMenus;
    mutable std::unique_ptr<QVector<std::pair<int32_t, QString>>> m_categoriesMenu;
    mutable std::unique_ptr<QHash<QString, QVector<PageDeMenu>>> m_pagesDesMenus;
    // The pages marked for generation by category (its label folded as the database compares
    // it), in their order, read at the pass's first category.
    std::unique_ptr<QHash<QString, QVector<PageAGenerer>>> m_aGenerer;
};
