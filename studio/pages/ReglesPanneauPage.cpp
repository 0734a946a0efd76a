/*
 * Holds text and number rules whose results depend on their arguments alone, with no state and no
 * database. AdressePage takes the suffix that ExtensionPage gives, and TexteNoeud strips the mark
 * of a home page through SansDollar.
 */
#include "studio/pages/ReglesPanneauPage.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/base/NombreTexte.h"

#include <limits>

QString ReglesPanneauPage::ExtensionPage(const QString& optionsGener)
{
    return optionsGener == QLatin1String("Dynamique") ? QStringLiteral(".php") : QStringLiteral(".html");
}

QString ReglesPanneauPage::AdressePage(const QString& site, int32_t numpage, const QString& extension, bool intro)
{
    QString base = site.isEmpty() ? QStringLiteral("Adresse du site") : site;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // Page 12 of site `s` with ".php" gives s/pages/12.php; the intro page ignores the number.
    return intro ? QString(base + QStringLiteral("index") + extension)
                 : QString(base + QStringLiteral("pages/") + QString::number(numpage) + extension);
}

QString ReglesPanneauPage::SansDollar(const QString& texte)
{
    return texte.startsWith(QLatin1Char('$')) ? texte.mid(1) : texte;
}

QString ReglesPanneauPage::TexteNoeud(const QString& NomPage, const QString& LibellePage, bool VisibleMenuPage,
                                      bool ModifPage)
{
    const QString etoile = ModifPage ? QStringLiteral(" *") : QString();
    if (!NomPage.startsWith(QLatin1Char('$')))
        return NomPage + etoile;
    const QString accueil = QStringLiteral(" (Page d'accueil)");
    // The label stands for a visible home page whose label was changed, while it waits.
    if (ModifPage && LibellePage != NomPage && VisibleMenuPage)
        return LibellePage + accueil + etoile;
    return SansDollar(NomPage) + accueil + etoile;
}

bool ReglesPanneauPage::LireTaille(const QString& texte, int32_t& valeur)
{
    // The range test is written as a negation so that NaN is refused too. 2147483647.5 is refused
    // because it would round to the even 2147483648, while -2147483648.5 rounds to the lowest
    // value that fits.
    const std::optional<double> nombre = NombreTexte::Lire(texte);
    // Whole numbers as Basic rounds them, halves to even; beyond 32 bits it is no size.
    if (!nombre || !(*nombre >= std::numeric_limits<int32_t>::min() - 0.5 && *nombre < std::numeric_limits<int32_t>::max() + 0.5))
        return false;
    try {
        // 2.5 gives 2 and 3.5 gives 4; when the text is refused, `valeur` keeps its former
        // content.
        valeur = Basic::CLng(*nombre);
    } catch (const Erreur&) {
        return false;
    }
    return true;
}
