#include "studio/generation/RegenerationSite.h"

#include "cells/RegistreObjets.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/ArbreSite.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/generation/MarquageExport.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/CleArbre.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

const QString Marque = QStringLiteral(" *");

// The table and number column of the object kinds whose flag is a column of their own table.
struct TableObjet {
    const char* type;
    const char* table;
    const char* colonne;
};
constexpr TableObjet TablesObjets[] = {
    {"Image", "Image", "numImage"},       {"Texte", "Texte", "numTexte"},
    {"Tableau", "Tableau", "numTableau"}, {"Recherche", "Recherche", "numRecherche"},
    {"Compteur", "Compteur", "numCompteur"}, {"ConfigObjet", "ConfigObjet", "numConfigObjet"},
    {"Flash", "Flash", "numFlash"},       {"Email", "Email", "numEmail"},
    {"News", "News", "numNews"},          {"PlanSite", "PlanSite", "NumPlanSite"},
    {"Diaporama", "Diaporama", "numdiaporama"},
};

// The whole site, then the tree rebuilt with its marks, the user's view kept.
void marquerSite(Connexion& con, ArbreSite& arbre, const QString& cle, bool valeur)
{
    MarquerSiteEntier(con, valeur);
    arbre.Recharger();
    arbre.Deplier(cle);
}

// The host with its project open, the site tree and its selected node's key: what the marking
// commands act on; none when one is missing or no node is selected.
struct Selection {
    HoteGeneration& hote;
    ArbreSite& arbre;
    QString cle;
};

std::optional<Selection> selection()
{
    HoteGeneration* hote = HoteGeneration::Courant();
    ArbreSite* arbre = ArbreSite::Courant();
    if (!hote || !hote->con() || !arbre)
        return std::nullopt;
    const QString cle = arbre->CleSelection();
    if (cle.isEmpty())
        return std::nullopt;
    return Selection{*hote, *arbre, cle};
}

// Adds or removes a node's mark; true when it changed.
bool marquerNoeud(ArbreSite& arbre, const QString& cle, bool valeur)
{
    const QString texte = arbre.Texte(cle);
    if (valeur == texte.endsWith(Marque))
        return false;
    arbre.DefinirTexte(cle, valeur ? texte + Marque : texte.left(texte.size() - Marque.size()));
    return true;
}

void marquer(bool valeur)
{
    const auto choix = selection();
    if (!choix)
        return;
    HoteGeneration* hote = &choix->hote;
    ArbreSite* arbre = &choix->arbre;
    const QString& cle = choix->cle;
    Connexion& con = *hote->con();
    con.SetCommandTimeout(15);
    const CleArbre genre(cle);
    const auto question = [valeur](const QString& texte) {
        return !valeur || MsgBox(texte, vbYesNo + vbQuestion, QStringLiteral("Confirmation")) == vbYes;
    };
    try {
        if (genre.Est(CleArbre::Racine)) {
            if (question(QStringLiteral("Êtes-vous sûr de vouloir générer tout le site ?")))
                marquerSite(con, *arbre, cle, valeur);
        } else if (genre.EstUnePage()) {
            if (question(QStringLiteral("Êtes-vous sûr de vouloir générer entièrement la page ?"))) {
                const int32_t num = genre.Numero();
                con.Execute(QStringLiteral("Update Page set modifpage = ?, ExportBouton = ? where numpage = ?"),
                            {valeur, valeur, num});
                marquerNoeud(*arbre, cle, valeur);
                RegenerationSite::MarquerObjetsPage(num, valeur);
            }
        } else if (genre.Est(CleArbre::Categorie)) {
            if (question(QStringLiteral("Êtes-vous sûr de vouloir générer entièrement toutes les pages de cette rubrique ?"))) {
                con.Execute(QStringLiteral("Update Page set modifpage = ?, ExportBouton = ? where typepage = ?"),
                            {valeur, valeur, genre.Libelle()});
                // Only the children whose mark changes have their objects changed.
                for (const QString& enfant : arbre->Enfants(cle))
                    if (marquerNoeud(*arbre, enfant, valeur))
                        RegenerationSite::MarquerObjetsPage(CleArbre(enfant).Numero(), valeur);
                arbre->Deplier(cle);
            }
        }
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
    hote->DefinirSauve(false);
    con.SetCommandTimeout(30);
}

// The generation folder emptied; nothing when the export root is empty or missing.
void viderDossierGeneration(const InfoProjet& projet)
{
    if (projet.RepExport.isEmpty() || !QFileInfo(Chemin::Normaliser(projet.RepExport)).isDir())
        return;
    const QString dossier = GenerationSite::DossierGeneration(projet);
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
}

} // namespace

void RegenerationSite::force_generation_Click()
{
    marquer(true);
}

void RegenerationSite::pas_forcer_generation_Click()
{
    marquer(false);
}

void RegenerationSite::MarquerObjetsPage(int32_t numPage, bool valeur)
{
    HoteGeneration* hote = HoteGeneration::Courant();
    if (!hote || !hote->con())
        return;
    Connexion& con = *hote->con();
    Recordset cases;
    cases.Open(QStringLiteral("SELECT Case.NumObjetCase, Case.TypeObjetCase FROM [Case] INNER JOIN Ligne "
                              "ON Case.NumLigne = Ligne.NumLigne WHERE Ligne.NumPage = ?"),
               &con, Recordset::LectureSeule, {numPage});
    for (; !cases.Eof(); cases.MoveNext()) {
        const int32_t num = cases.Entier("NumObjetCase", 0);
        const QString type = cases.Texte("TypeObjetCase");
        if (num == 0)
            continue;
        if (type == WebAdvancedTab::Type) {
            // Its flag is that of every object of its cells, sub-tables included.
            try {
                WebAdvancedTab tableau;
                tableau.ConnexionAdvancedTabWeb = hote->ConVezuzIde();
                tableau.Ouvrir(num, &con, 0, 0, false, false, QString());
                tableau.ExportFile(valeur ? QStringLiteral("True") : QStringLiteral("False"));
            } catch (const Erreur&) {
                // A missing table or object changes nothing.
            }
            continue;
        }
        if (type == QLatin1String("Diaporama")) {
            // Its pictures are image objects of their own, flagged with it; its row's flag is
            // set below, as every kind's.
            try {
                if (std::unique_ptr<ObjetPage> diaporama = RegistreObjets::Creer(type)) {
                    diaporama->Ouvrir(num, &con);
                    diaporama->MarquerFichiersExport(valeur);
                    diaporama->MustBeExported = valeur;
                    diaporama->Enregistrer();
                }
            } catch (const Erreur&) {
                // A missing slideshow or picture changes nothing.
            }
        }
        for (const TableObjet& t : TablesObjets) {
            if (type != QLatin1String(t.type))
                continue;
            try {
                con.Execute(QStringLiteral("Update [%1] set MustbeExported = ? where %2 = ?")
                                .arg(QLatin1String(t.table), QLatin1String(t.colonne)),
                            {valeur, num});
            } catch (const Erreur&) {
                // A missing object or table changes nothing.
            }
        }
    }
}

void RegenerationSite::ForcerGenerationNoeud()
{
    const auto choix = selection();
    if (!choix)
        return;
    choix->hote.con()->Execute(QStringLiteral("Update Page set modifpage = true where typepage = ?"),
                               {CleArbre(choix->cle).Libelle()});
    for (const QString& enfant : choix->arbre.Enfants(choix->cle))
        marquerNoeud(choix->arbre, enfant, true);
}

void RegenerationSite::MarquerPagesPlanSite()
{
    HoteGeneration* hote = HoteGeneration::Courant();
    if (!hote || !hote->con())
        return;
    PagesAGenerer::PlansDuSite(*hote->con());
}

void RegenerationSite::mnu_dynamique_Click()
{
    ChoisirMode(QStringLiteral("Dynamique"));
}

void RegenerationSite::mnu_statique_Click()
{
    ChoisirMode(QStringLiteral("Statique"));
}

void RegenerationSite::mnu_statique_ssl_Click()
{
    ChoisirMode(QStringLiteral("Statique_ssl"));
}

void RegenerationSite::ChoisirMode(const QString& mode)
{
    HoteGeneration* hote = HoteGeneration::Courant();
    const bool dynamique = mode == QLatin1String("Dynamique");
    if (!hote || (!dynamique && mode != QLatin1String("Statique") && mode != QLatin1String("Statique_ssl")))
        return;
    hote->CocherModeGeneration(mode);
    hote->DefinirOptionsGener(mode);
    InfoProjet& projet = hote->Projet();
    viderDossierGeneration(projet);
    // Nothing generated in the former mode serves the new one: every page and file is written
    // again, as "générer tout le site" does.
    if (Connexion* con = hote->con()) {
        try {
            MarquerSiteEntier(*con, true);
            hote->DefinirSauve(false);
            // The tree shows the marks; what the user had selected and open stays.
            if (ArbreSite* arbre = ArbreSite::Courant())
                arbre->Recharger();
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        }
    }
    if (dynamique) {
        // A dynamic site is transferred anew with its tables.
        projet.DynamiqueTransfere = false;
        hote->ActiverAdministrationForum();
    }
    // The setting first: the project file's mode line is written from it. The project file
    // takes the mode at once, as opening the project puts the file's mode into the setting.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), mode);
    if (!hote->CheminFichierProjet().isEmpty()) {
        try {
            EcrireFichierProjet(hote->CheminFichierProjet(), projet);
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        }
    }
}
