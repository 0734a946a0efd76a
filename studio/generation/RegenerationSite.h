#pragma once

#include <cstdint>

// The commands that set or clear the regeneration flags (ModifPage, ExportBouton, ExportFond,
// MustbeExported) of the open project, and the generation-mode commands. They work on the main
// window's project through HoteGeneration and on its site tree through ArbreSite; none of them
// needs the window itself. With no host installed they do nothing.
namespace RegenerationSite {

// "&Forcer la génération" on the selected node: the whole site, a category's pages or one page,
// after a confirmation; the project is marked as changed whatever the answer.
void force_generation_Click();
// "&Ne pas générer": the same without question, clearing the flags.
void pas_forcer_generation_Click();
// The export flag of every object on a page (cells with an object, by kind).
void MarquerObjetsPage(int32_t numPage, bool valeur);
// Marks every page of the selected category for generation (after a menu change).
void ForcerGenerationNoeud();
// Marks every page that holds a sitemap.
void MarquerPagesPlanSite();
// "Dynamique", "Statique" and the static mode with server-side includes ("Statique_ssl") of the
// submenu "Mode de génération": the mode, the generation folder emptied (only when the export
// root exists), the setting and the project file's mode line, so that the project opens in the
// mode chosen last.
void mnu_dynamique_Click();
void mnu_statique_Click();
void mnu_statique_ssl_Click();
// The entry of that mode, as above; any other text changes nothing.
void ChoisirMode(const QString& mode);

} // namespace RegenerationSite
