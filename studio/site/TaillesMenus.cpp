/*
 * Turns slider percentages and typed text into whole sizes. Typed text goes through nombre, then
 * entierBorne, so neither stray text nor a huge number breaks the conversion. Only the two methods
 * taking a non-const site write to it; TailleTapee returns its result for the caller to apply.
 */
#include "studio/site/TaillesMenus.h"

#include "platform/base/Basic.h"
#include "studio/site/WebSite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool nombre(const QString& texte, double& valeur)
{
    bool ok = false;
    valeur = texte.trimmed().toDouble(&ok);
    return ok && std::isfinite(valeur);
}

// Half to even, kept within a 32-bit integer: a number too large must not stop the dialog.
int32_t entierBorne(double valeur)
{
    const double borne = std::numeric_limits<int32_t>::max();
    return Basic::CLng(std::clamp(valeur, -borne, borne));
}

} // namespace

int32_t TaillesMenus::TailleBouton(int32_t base, int32_t pourcentage)
{
    // Computed in double, so the product cannot overflow 32 bits. Base 10 at 25 % adds 2.5,
    // rounded to 2, giving 12.
    return base + Basic::CLng(double(base) * pourcentage / 100.0);
}

int32_t TaillesMenus::HauteurBoutonCateg(const WebSite& site)
{
    return TailleBouton(site.HauteurRubrique, site.HautPlusCateg);
}

int32_t TaillesMenus::HauteurBoutonPages(const WebSite& site)
{
    return TailleBouton(site.HauteurPage, site.HautPlusPages);
}

int32_t TaillesMenus::LargeurBoutonCateg(const WebSite& site)
{
    return TailleBouton(site.TailleMenuCategories, site.LongPlusCateg);
}

int32_t TaillesMenus::LargeurBoutonPages(const WebSite& site)
{
    return TailleBouton(site.TailleMenuPages, site.LongPlusPages);
}

void TaillesMenus::ReglerLongPlusCateg(WebSite& site, int32_t valeur, bool menugroupe)
{
    site.LongPlusCateg = valeur;
    if (menugroupe)
        site.LongPlusPages = valeur;
}

TaillesMenus::Saisie TaillesMenus::TailleTapee(const QString& texte, int32_t upDown)
{
    Saisie s;
    s.upDown = upDown;
    s.boite = texte;
    if (texte.isEmpty())
        return s;
    double valeur = 0;
    if (nombre(texte, valeur) && valeur <= TailleTapeeMax) {
        const int32_t nouvelle = std::max(1, valeur <= 0 ? 1 : entierBorne(valeur));
        // When the rounded number equals the up-down, the typed text stays: "12.4" at 12 is kept
        // and stores 12.
        if (nouvelle != upDown) {
            s.upDown = nouvelle;
            s.boite = QString::number(nouvelle);
        }
    } else {
        s.boite = QString::number(upDown);
    }
    // The size is read from the box after any correction: "250" with the up-down at 80 stores 80.
    double stockee = 0;
    nombre(s.boite, stockee);
    s.taille = entierBorne(stockee);
    s.stockee = true;
    return s;
}

int32_t TaillesMenus::ValeurUpDown(int32_t taille)
{
    return taille >= TailleMax ? TailleMax : taille;
}

bool TaillesMenus::LargeurTapee(WebSite& site, const QString& texte)
{
    double valeur = 0;
    if (!nombre(texte, valeur))
        return false;
    site.TailleFixeSite = true;
    site.TailleSite = entierBorne(valeur);
    return true;
}
