/*
 * Gives the registry one factory per kind, each making a fresh object, then installs the handler
 * of the advanced tables' sub-tables. Each string passed must equal the type of a description in
 * RegistreObjets.cpp, case and accent included; otherwise Enregistrer registers nothing and Creer
 * returns null for that kind.
 */
#include "cells/ObjetsTessera.h"

#include "cells/RegistreObjets.h"
#include "cells/codelibre/WebObjLibre.h"
#include "cells/compteur/WebCompteur.h"
#include "cells/diaporama/webdiaporama.h"
#include "cells/donnees/webConfigObjet.h"
#include "cells/flash/webFlash.h"
#include "cells/formulaire/webemail.h"
#include "cells/image/WebImage.h"
#include "cells/news/webnews.h"
#include "cells/plansite/webplansite.h"
#include "cells/recherche/WebRecherche.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableauavance/SousTableauxOuverts.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/texte/WebTexte.h"

void EnregistrerObjetsTessera()
{
    // Enregistrer replaces an existing entry, so calling this inside the scope of an
    // EnregistrementTemporaire overwrites its factory.
    RegistreObjets::Enregistrer(WebObjLibre::Type, [] { return std::make_unique<WebObjLibre>(); });
    RegistreObjets::Enregistrer(WebCompteur::Type, [] { return std::make_unique<WebCompteur>(); });
    RegistreObjets::Enregistrer(webdiaporama::Type, [] { return std::make_unique<webdiaporama>(); });
    RegistreObjets::Enregistrer(webFlash::Type, [] { return std::make_unique<webFlash>(); });
    RegistreObjets::Enregistrer(webemail::Type, [] { return std::make_unique<webemail>(); });
    // ObjetImage::Creer asks for this same string and casts the result, so the class made here
    // must derive from ObjetImage.
    RegistreObjets::Enregistrer(QStringLiteral("Image"), [] { return std::make_unique<WebImage>(); });
    RegistreObjets::Enregistrer(WebRecherche::Type, [] { return std::make_unique<WebRecherche>(); });
    RegistreObjets::Enregistrer(webplansite::Type, [] { return std::make_unique<webplansite>(); });
    RegistreObjets::Enregistrer(webnews::Type, [] { return std::make_unique<webnews>(); });
    RegistreObjets::Enregistrer(WebTableau::Type, [] { return std::make_unique<WebTableau>(); });
    RegistreObjets::Enregistrer(QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); });
    RegistreObjets::Enregistrer(WebAdvancedTab::Type, [] { return std::make_unique<WebAdvancedTab>(); });
    RegistreObjets::Enregistrer(webConfigObjet::Type, [] { return std::make_unique<webConfigObjet>(); });
    // Static because Installer receives its address, which must stay valid after this function
    // returns.
    static SousTableauxOuverts sousTableaux;
    SousTableauxAvances::Installer(&sousTableaux);
}
