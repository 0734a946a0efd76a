#pragma once

#include "studio/site/DecoupeImageModele.h"

#include <QString>
#include <cstdint>
#include <functional>

class InfoProjet;
class WebSite;
struct ControlesApparenceSite;
struct MarquesApparenceSite;

// The validation of the site appearance dialog, without the window: checks the entries, keeps
// rollback copies of the pictures the save replaces, brings the chosen pictures and the
// exchanged menu backgrounds into the data folder, has the menus' buttons and the template's
// pictures made again, marks the pages to generate again, saves the site record and writes the
// frame preview "main.html" into the program's private temporary folder.
//
// Every check comes before any file work: a refused entry leaves the files, the database and the
// site record as they were, and the dialog open.
class ValidationApparenceSite
{
public:
    // The parts of a graphic template that its picture and mask make for the site, with the tint
    // and the page colour; an empty output is not wanted.
    struct PeintureModele
    {
        QString Modele; // "modele.png" of the template
        QString Masque; // "modele_mask.png"
        int32_t Ox = 0, Oy = 0, Dx = 0, dy = 0;
        int32_t PositionCategories = 0, PositionPages = 0;
        int32_t Largeur = 0, hauteur = 0;
        QString FondSite, Angle, BandeCategories, BandePages;
        int32_t RougeTeinte = 0, VertTeinte = 0, BleuTeinte = 0;
        int32_t RougePage = 0, VertPage = 0, BleuPage = 0;
        int32_t Drapeau = 0; // -1 when one menu stands on the right and the other at the top
    };

    // The site's own model picture cut into the site's pictures.
    using DecoupeModele = DecoupeImageModele::Arguments;

    enum class Issue {
        ResteOuverte, // an entry was refused, with its message
        Fermee, // saved; the dialog closes
    };

    ValidationApparenceSite(WebSite& site, MarquesApparenceSite& marques, const InfoProjet& projet);

    // The picture work, by the image library unless a test puts its own; with none the
    // properties are still set but no picture is drawn. A failing picture work leaves the rest of
    // the validation to go on: the site is saved naming the pictures it asked for.
    std::function<void(const PeintureModele&)> PeindreModele;
    std::function<void(const DecoupeModele&)> DecouperImage;

    Issue Valider(ControlesApparenceSite& controles);

    // The regeneration code of the last validation: 1 category menu, 2 page menu, 3 both.
    int32_t CodeRegeneration() const { return m_code; }

    // The template's pieces made by the image library, as PNG files.
    static void Peindre(const PeintureModele& p);

    // Where the frame preview "main.html" is written: the program's private temporary folder.
    static QString FichierApercu();

private:
    bool verifier(ControlesApparenceSite& c);
    void sauvegarderImages(const ControlesApparenceSite& c, const WebSite& ancien);
    void echangerFondsMenus();
    void regenererModele(const ControlesApparenceSite& c, const WebSite& ancien);
    void decouperImageModele(const ControlesApparenceSite& c);
    void genererMenus(int32_t code);
    QString donnees(const QString& nom) const;
    void proteger(const QString& nom) const;
    void protegerRemplace(const QString& nom) const;

    WebSite& m_site;
    MarquesApparenceSite& m_marques;
    const InfoProjet& m_projet;
    QString m_donnees;
    int32_t m_code = 0;
};
