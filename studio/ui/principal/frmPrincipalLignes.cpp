// The main window's line commands: add a line to the selected page, copy the current line on its
// page, delete it.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "studio/pages/webpage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/CleArbre.h"
#include "studio/site/FondTitreLigne.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/PanneauxEdition.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QTreeWidget>

WebLigne& frmPrincipal::LigneDeTravail()
{
    if (!LigneCourante)
        LigneCourante = std::make_unique<WebLigne>();
    return *LigneCourante;
}

// Shows the current line in the line panel and editor, and the page's preview.
void frmPrincipal::MontrerLigneCourante()
{
    NumLigneOuverte = LigneCourante->numligne;
    if (PanneauxEdition* panneaux = PanneauxEdition::Courant()) {
        panneaux->OuvrirLigne(*this, *LigneCourante, true, -1);
        panneaux->RafraichirApercu(*this, true);
    }
}

void frmPrincipal::AjouterLigne(bool)
{
    if (!con || !NodeSel)
        return;
    DelaiCommande delai(con.get());
    // On a line node the line's page is the target, with that page's category.
    QTreeWidgetItem* noeudPage = NodeSel;
    if (CleArbre(CleNoeud(noeudPage)).Est(CleArbre::Ligne) && noeudPage->parent())
        noeudPage = noeudPage->parent();
    const CleArbre clePage(CleNoeud(noeudPage));
    if (!clePage.EstUnePage())
        return;
    if (!DroitCategorie(noeudPage->parent() ? noeudPage->parent()->text(0) : QString())) {
        MsgBox(QStringLiteral("Pas de droits pour ajouter des lignes dans cette catégorie !"), vbInformation,
               QStringLiteral("Attention"));
        return;
    }
    const int32_t numPage = clePage.Numero();
    // On a catalogue page the new line and its cells show the page's data table ("Table<n>").
    TableCataloguePage = -1;
    if (PageCourante && PageCourante->SpecifiquePage == QLatin1String("Produits")) {
        Recordset rs;
        rs.Open(QStringLiteral("select NomTable from Produits where NumPage = ?"), con.get(), Recordset::LectureSeule,
                {numPage});
        if (!rs.Eof())
            TableCataloguePage = rs.Texte("NomTable").mid(5).toInt();
    }
    if (!SiteCourant)
        SiteCourant = std::make_unique<WebSite>();
    const int32_t couleur = FondTitreLigne::NouvelleLigne(*con, SiteCourant->themesite, SiteCourant->StyleTitreLigne);
    WebLigne& ligne = LigneDeTravail();
    const int32_t numero = ligne.Initialiser(numPage, con.get(), ConVezuzIde.get(), false, TableCataloguePage,
                                             SiteCourant->StyleTitreLigne, couleur);
    if (numero == -1)
        return;
    con->Execute(QStringLiteral("update Page set ModifPage = True where NumPage = ?"), {numPage});
    charge_tree();
    Essayer([&] { SelectionnerNoeud(CleArbre::DeLigne(numero)); });
    sauve = false;
    if (ligne.numligne == -1)
        return;
    // The new line is the selected node: its tab and links, as a click on it gives them.
    SelectionOnglet(4, true);
    ActiverLiensTaches(QStringLiteral("page"), false);
    // The line panel alone comes forward to name the new line; the content panel, enabled, shows
    // when the user asks for it.
    Frame2->setEnabled(true);
    AfficherCadreProprietes(2, true);
    MontrerLigneCourante();
    ChargementLigne = false;
}

void frmPrincipal::copier_ligne_Click()
{
    if (!con || !LigneCourante || LigneCourante->numligne < 1)
        return;
    DelaiCommande delai(con.get());
    WebLigne& ligne = *LigneCourante;
    if (!DroitCategorie(CategorieDeLigne(ligne))) {
        MsgBox(QStringLiteral("Pas de droits pour ajouter des lignes dans cette catégorie !"), vbInformation,
               QStringLiteral("Attention"));
        return;
    }
    Essayer([&] { ligne.Ouvrir(ligne.numligne, con.get(), ConVezuzIde.get(), false, 0); });
    if (ligne.numligne >= 1) {
        const int32_t mode = webpage::QuestionCopie::Courant() ? webpage::QuestionCopie::Courant()->Ouvrir() : 0;
        Essayer([&] { ligne.Copier(mode, -1); });
        // The page changed: it is generated again.
        Essayer([&] { con->Execute(QStringLiteral("update Page set ModifPage = True where NumPage = ?"), {ligne.numpage}); });
    }
    sauve = false;
    Essayer([&] { charge_tree(); });
    Essayer([&] { SelectionnerNoeud(CleArbre::DeLigne(ligne.numligne)); });
    Essayer([&] { MontrerLigneCourante(); });
}

// The category label of the line's page.
QString frmPrincipal::CategorieDeLigne(const WebLigne& ligne)
{
    Recordset rs;
    rs.Open(QStringLiteral("select TypePage from Page where NumPage = ?"), con.get(), Recordset::LectureSeule,
            {ligne.numpage});
    return rs.Eof() ? QString() : rs.Texte("TypePage");
}

void frmPrincipal::supprimer_ligne_Click()
{
    if (!con || !LigneCourante || LigneCourante->numligne < 1)
        return;
    DelaiCommande delai(con.get());
    WebLigne& ligne = *LigneCourante;
    webpage& page = PageDeTravail();
    page.Ouvrir(ligne.numpage, con.get(), false);
    int32_t suivante = 0;
    if (ligne.PositionLigne <= 1)
        suivante = ligne.PositionLigne < page.getNbLigne() ? ligne.getLigneSuiv() : 0;
    else
        suivante = ligne.getLignePrec();
    if (!DroitCategorie(page.TypePage)) {
        MsgBox(QStringLiteral("Pas de droits pour supprimer des lignes dans cette catégorie !"), vbInformation,
               QStringLiteral("Attention"));
        return;
    }
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer la ligne '") + ligne.nomligne + QStringLiteral("' ?"),
               vbYesNo | vbInformation, QStringLiteral("Suppression")) != vbYes)
        return;
    const int32_t numPage = ligne.numpage;
    ligne.supprimer();
    page.Ouvrir(numPage, con.get(), false);
    page.Reordonner();
    // The page shows one line less: it is generated again.
    con->Execute(QStringLiteral("update Page set ModifPage = True where NumPage = ?"), {numPage});
    sauve = false;
    charge_tree();
    if (suivante == 0) {
        const CleArbre cle = CleArbre::DePageDeType(numPage, page.TypePage, page.NomPage.startsWith(QLatin1Char('$')));
        if (QTreeWidgetItem* noeud = NoeudParCle(cle)) {
            NodeSel = noeud;
            TreeGeneral_NodeClick(noeud);
        }
        return;
    }
    Essayer([&] {
        ligne.Ouvrir(suivante, con.get(), ConVezuzIde.get(), false, -1);
        SelectionnerNoeud(CleArbre::DeLigne(suivante));
        MontrerLigneCourante();
    });
}
