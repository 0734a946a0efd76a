// Loading every declared window at once: one instance each, all hidden, twice over.
#include "studio/ui/principal/ChargerFormulaires.h"

#include "platform/ui/RegistreFenetres.h"
#include "studio/ui/apercu/CodeSource.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/site/frmAssistantGraphique.h"
#include "studio/ui/site/frmCategorie.h"
#include "studio/ui/site/frm_WebSite.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "studio/ui/principal/frmChoixLigne.h"
#include "studio/ui/principal/frmCopierObjet.h"
#include "studio/ui/site/frmGalerie.h"
#include "studio/ui/site/frmModeleSite.h"
#include "studio/ui/site/frmReferencement.h"
#include "studio/ui/principal/frmTitreLigne.h"
#include "studio/ui/site/frmWebMenu.h"
#include "tests/support/ImpressionQt.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The windows' files declare them; naming a member of each links them in, as the program does.
[[maybe_unused]] const auto fenetresLiees = std::make_tuple(&CodeSource::Preparer, &frmBrowser::Accueil,
                                                            &frmCategorie::Valider, &frmCopierObjet::Choix,
                                                            &frmWebMenu::ChargerListe, &frmChoixInsertObjet::Inserer,
                                                            &frmChoixLigne::Choisir, &frmReferencement::Referencer,
                                                            &frmTitreLigne::Editer, &frmGalerie::Instance,
                                                            &frm_WebSite::OuvrirSite, &frmModeleSite::Charger,
                                                            &frmAssistantGraphique::Charger);

// Checks the registry's names first, then loads twice around a window that already exists, then
// frees what was loaded.
TEST(ChargerFormulaires, LoadsEveryDeclaredWindowOnceAndHidden)
{
    // In character code order, capitals before small letters and the underscore between them:
    // FrmCreationProjet comes before Frm_Deplacement, and frm_WebSite closes the list after
    // frmWebMenu.
    const QStringList noms{"CodeSource",          "FrmCreationProjet",    "Frm_Deplacement",
                           "frmAssistantFormsQuilletKit",                 "frmAssistantGraphique",
                           "frmBrowser",        "frmCategorie",
                           "frmChoixInsertObjet", "frmChoixLigne",        "frmChoixModeleObjet", "frmChoixNouvellePage",
                           "frmCopierObjet",      "frmDefilement",        "frmDownloadModele", "frmGalerie",
                           "frmListePage",        "frmModeGeneration",    "frmModele",         "frmModelePortail", "frmModeleSite",
                           "frmModeleSiteGraphic", "frmOrvane",           "frmReferencement",  "frmTitreLigne",
                           "frmWebMenu",          "frm_WebSite"};
    // The comparison takes order into account, so a newly declared window must be added to the
    // list at its sorted place.
    EXPECT_EQ(RegistreFenetres::Noms(), noms);

    // A window the program holds already is the one shown, not a second.
    frmCategorie proprietes;
    // The second pass finds every window loaded already; a loader that built them again would give
    // two under a name.
    for (int appel = 0; appel < 2; ++appel) {
        ChargerFormulaires();
        for (const QString& nom : noms) {
            const QList<QWidget*> fenetres = RegistreFenetres::Fenetres(nom);
            // Fatal, because first() on an empty list is not allowed.
            ASSERT_EQ(fenetres.size(), 1) << nom.toStdString();
            EXPECT_FALSE(fenetres.first()->isVisible()) << nom.toStdString();
        }
    }
    // Compares addresses: the one frmCategorie found is the local object, not a copy made by the
    // loader.
    EXPECT_EQ(RegistreFenetres::Fenetres("frmCategorie").first(), &proprietes);

    // Frees the windows the loader made. The local frmCategorie lives on the stack and must
    // survive this, or it would be destroyed twice.
    RegistreFenetres::Liberer();
    EXPECT_TRUE(RegistreFenetres::Fenetres("frmBrowser").isEmpty());
    // Still one after the release: the window owned by the test stays registered until it goes out
    // of scope.
    EXPECT_EQ(RegistreFenetres::Fenetres("frmCategorie").size(), 1);
}

} // namespace
