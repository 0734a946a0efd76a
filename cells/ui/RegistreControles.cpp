/*
 * Maps a kind string to the function that builds its editor control. The table is one for the
 * whole program and starts empty: EnregistrerControlesLivres has to run before Creer can find the
 * kinds it lists. Enregistrer and Retirer change the table at any time, and Creer looks the kind
 * up and calls its function. The table has no lock, so these calls belong on one thread.
 */
#include "cells/ui/RegistreControles.h"

#include "cells/codelibre/ui/ControleObjetLibreEditeur.h"
#include "cells/compteur/ui/ControleCompteurEditeur.h"
#include "cells/diaporama/ui/ControleDiaporamaEditeur.h"
#include "cells/donnees/ui/ControleConfigObjetEditeur.h"
#include "cells/flash/ui/ControleFlashEditeur.h"
#include "cells/formulaire/ui/ControleEmailEditeur.h"
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/news/ui/ControleNewsEditeur.h"
#include "cells/plansite/ui/ControlePlanSiteEditeur.h"
#include "cells/recherche/ui/ControleRechercheEditeur.h"
#include "cells/tableau/ui/ControleTableauEditeur.h"
#include "cells/texte/ui/ControleTexteEditeur.h"
#include "cells/ui/ControleEditeur.h"

#include <QHash>

namespace {

// The table is built at the first call, so a registration made while other static objects are
// being constructed still finds it ready.
QHash<QString, RegistreControles::Fabrique>& fabriques()
{
    static QHash<QString, RegistreControles::Fabrique> table;
    return table;
}

} // namespace

void RegistreControles::Enregistrer(const QString& type, Fabrique fabrique)
{
    // A kind already present has its function replaced, so the last registration wins.
    fabriques().insert(type, std::move(fabrique));
}

void RegistreControles::Retirer(const QString& type)
{
    // Removing a kind that is not in the table does nothing. Controls already created are not
    // touched.
    fabriques().remove(type);
}

bool RegistreControles::EstEnregistre(const QString& type)
{
    return fabriques().contains(type);
}

std::unique_ptr<ControleEditeur> RegistreControles::Creer(const QString& type, QWidget* parent)
{
    const auto it = fabriques().constFind(type);
    // An empty function counts as no control: calling an empty std::function would throw
    // std::bad_function_call.
    if (it == fabriques().constEnd() || !*it)
        return nullptr;
    // The caller receives the ownership; the table keeps no trace of the control.
    return (*it)(parent);
}

// Running it again puts the same functions back, which also undoes any replacement made for these
// kinds. The strings are matched exactly, case included, so they must be spelled as the callers of
// Creer spell them.
void RegistreControles::EnregistrerControlesLivres()
{
    Enregistrer(QStringLiteral("Texte"), [](QWidget* parent) { return std::make_unique<ControleTexteEditeur>(parent); });
    Enregistrer(QStringLiteral("Image"), [](QWidget* parent) { return std::make_unique<ControleImageEditeur>(parent); });
    Enregistrer(QStringLiteral("Tableau"), [](QWidget* parent) { return std::make_unique<ControleTableauEditeur>(parent); });
    Enregistrer(QStringLiteral("Compteur"),
                [](QWidget* parent) { return std::make_unique<ControleCompteurEditeur>(parent); });
    Enregistrer(QStringLiteral("Diaporama"),
                [](QWidget* parent) { return std::make_unique<ControleDiaporamaEditeur>(parent); });
    Enregistrer(QStringLiteral("ConfigObjet"),
                [](QWidget* parent) { return std::make_unique<ControleConfigObjetEditeur>(parent); });
    Enregistrer(QStringLiteral("Flash"), [](QWidget* parent) { return std::make_unique<ControleFlashEditeur>(parent); });
    Enregistrer(QStringLiteral("Email"), [](QWidget* parent) { return std::make_unique<ControleEmailEditeur>(parent); });
    Enregistrer(QStringLiteral("Recherche"),
                [](QWidget* parent) { return std::make_unique<ControleRechercheEditeur>(parent); });
    Enregistrer(QStringLiteral("PlanSite"),
                [](QWidget* parent) { return std::make_unique<ControlePlanSiteEditeur>(parent); });
    Enregistrer(QStringLiteral("News"), [](QWidget* parent) { return std::make_unique<ControleNewsEditeur>(parent); });
    Enregistrer(QStringLiteral("ObjetLibre"),
                [](QWidget* parent) { return std::make_unique<ControleObjetLibreEditeur>(parent); });
}
