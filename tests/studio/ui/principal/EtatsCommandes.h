#pragma once

#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QAction>
#include <QMap>
#include <QStringList>

// Whether each command the user reaches on the main window is on, after the window set them for
// the commands installed: the menu bar's entries ("menu NAME"), the tree menu's entries for each
// node kind ("NAME KIND", 0 the root to 4 the intro page) and every task link ("lien N"), those of
// the category, page and line panels as a node of their kind shows them.
inline QMap<QString, bool> EtatsCommandes(frmPrincipal& f)
{
    QMap<QString, bool> actifs;
    for (LienTache* lien : f.label_site1)
        lien->setEnabled(true);
    f.MettreAJourCommandes();
    for (auto it = f.Menus.cbegin(); it != f.Menus.cend(); ++it)
        actifs[QStringLiteral("menu ") + it.key()] = it.value()->isEnabled();
    for (int genre = 0; genre <= 4; ++genre) {
        f.PreparerMenuArbre(genre);
        for (auto it = f.MenuArbre.cbegin(); it != f.MenuArbre.cend(); ++it)
            actifs[QStringLiteral("%1 %2").arg(it.key()).arg(genre)] = it.value()->isEnabled();
    }
    for (const char* groupe : {"rubrique", "page", "ligne"})
        f.ActiverLiensTaches(QString::fromLatin1(groupe), true);
    for (auto it = f.label_site1.cbegin(); it != f.label_site1.cend(); ++it)
        actifs[QStringLiteral("lien %1").arg(it.key())] = it.value()->isEnabled();
    return actifs;
}

// The commands whose state follows the implementation of the seam S that is installed: "KEY on"
// for a command on with it and off without it, "KEY off" for the reverse.
template <class S>
QStringList CommandesDependantes(frmPrincipal& f)
{
    const QMap<QString, bool> avec = EtatsCommandes(f);
    S* installe = S::Courant();
    S::Installer(nullptr);
    const QMap<QString, bool> sans = EtatsCommandes(f);
    S::Installer(installe);
    EtatsCommandes(f);
    QStringList dependantes;
    for (auto it = avec.cbegin(); it != avec.cend(); ++it)
        if (it.value() != sans.value(it.key()))
            dependantes << it.key() + (it.value() ? QStringLiteral(" on") : QStringLiteral(" off"));
    return dependantes;
}
