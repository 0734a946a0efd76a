#pragma once

#include "cells/LiensObjet.h"
#include "cells/ObjetGenre.h"
#include "cells/PorteurLien.h"
#include "cells/news/ListNews.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The news box page object (kind "News"): a box of fixed size in which news items scroll upward
// one after another, each staying still for TempsAffichage seconds. Its settings are one row of
// News, its items the rows of News_Champ in PositionNews order, and the items' links rows of
// Liens of kind "News" owned by NumNews (LiensObjet).
// Colours are 0x00BBGGRR. MustBeExported and Modif are the members of ObjetPage.
class webnews : public ObjetGenre<webnews>
{
public:
    static const QString Type; // "News"

    webnews();
    ~webnews() override;

    int32_t NumNews = 0;
    QString NomNews;
    int32_t Largeur = 100;          // pixels
    int32_t Hauteur = 100;          // pixels
    int32_t TempsAffichage = 5;     // seconds each item stays still
    int32_t bgcolor = 0xFFFFFF;     // stored and copied; the ticker does not use it
    QString ImgBackground;          // stored and copied; the ticker does not use it
    bool Modifie = false;           // set by every Ouvrir; nothing reads it
    Connexion* ConnexionNews = nullptr;

    // The box's items; an empty list is created, kept and returned on the first read.
    ::ListNews& ListNews();
    const ::ListNews& ListNews() const;
    void SetListNews(std::shared_ptr<::ListNews> items);

    // The box's rows of Liens, those its items name.
    LiensObjet Liens() const;
    // A link holder ready for this box's Liens rows: its connection is ConnexionNews, its
    // owner NumNews, no link set (page and line -1). Use AjouterLien(n, "News") on it.
    std::unique_ptr<::PorteurLien> PorteurLien() const;

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<webnews> Membres{
        &webnews::NumNews, &webnews::NomNews, &webnews::ConnexionNews};

    // Adds the row of a new box ("Nouveau", 100 x 100 pixels, 5 seconds, white) under the
    // highest number plus one and returns that number. No item row is written.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads box `num` and its items in stored order, renumbering their positions 1, 2, 3... The
    // item list is emptied first. A number without row keeps the settings and loads the items
    // of the number already held. Errors reach the caller; always true.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Writes the settings (nothing when the row is gone), removes the box's link rows that no
    // item names any longer (when it has items) and replaces its item rows. Always false.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // Brings the files of the box's file links that still lie outside the project into
    // donnees as "<NumLien>_<name with blanks as _>", and rewrites those rows (window choice kept).
    void Sauvegarder() override;
    // True only when the row exists, its name, colour, picture and display time equal the
    // object's and the box has no item.
    bool VerifModif() override;
    // Deletes the row, the item rows and the cells showing the box (all but `numcase`).
    // Link rows and linked files stay.
    void supprimer(int32_t numcase = -1) override;

    // --- Ticker ---------------------------------------------------------------------------------
    // The style and script block of the box for the studio's preview; a box without items is an
    // empty frame of its size, with nothing to scroll.
    QString Previsu(const ParametresPrevisu& parametres) override
    {
        (void)parametres;
        return Previsu();
    }
    QString Previsu();
    // The same block for a generated page; `Statique` chooses the page links' extension.
    QString Exporter(const ParametresExport& parametres) override { return Exporter(parametres.Statique); }
    QString Exporter(bool Statique);
    // The length of Previsu's text (popup pages of picture links are written on the way).
    int32_t TailleObjet() override;
    // The statement that starts the ticker: "objscroll<NumNews>_start();", empty without items.
    QString OnLoad() override;

    // --- Item links -----------------------------------------------------------------------------
    // The attributes of an item title's anchor, for the preview and for the generated site,
    // written for a single-quoted script string; empty for no link. A picture link writes its
    // popup page "spreview_news<NumNews>_<NumLien>.html" (preview folder, or the site's pages);
    // the export copies a linked file into the site's autres while MustBeExported.
    QString GenererLienPrevisu(int32_t NumLien, int32_t NumLienPage, bool LinkWindows, const QString& AutreLien,
                               const QString& FileAutreLien, const QString& CheminAutreLien, int32_t NumLienLigne);
    QString GenererLienExport(int32_t NumLien, int32_t NumLienPage, bool LinkWindows, const QString& AutreLien,
                              const QString& FileAutreLien, const QString& CheminAutreLien, int32_t NumLienLigne,
                              bool Statique);

private:
    friend class ObjetGenre<webnews>;
    // The settings and items, then the save; the items' links are rows of the copy's own (linked
    // files copied under the new numbers). Into another project the files are read from
    // cheminprojet/donnees, the styles copied there, and page links do not follow.
    void CopierContenu(webnews& copie, const DestinationCopie& vers);

    QString bloc(bool pourExport, bool Statique);

    std::shared_ptr<::ListNews> m_items;
};
