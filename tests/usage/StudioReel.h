#pragma once

#include "cells/ui/ControleEditeur.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"
#include "tests/usage/GardeRoute.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

class QAction;
class QComboBox;
class QLineEdit;
class QTreeWidgetItem;
class OrvaneWebTexte;
class WebDiaporamaCtr;
class frmTessera;

// The studio as the program runs it (ProgrammeStudio: every window installed), in this process,
// on the real display, in a fresh home folder; messages and choosers answered by the recorder.
// A screenshot is kept after each step and at a failure; a road still running after ten minutes
// fails and has its windows closed (GardeRoute).
//   TEST_F(StudioReelTest, X) { Ouvrir(CreerProjet("Boulangerie Martin")); ... }
class StudioReelTest : public ::testing::Test
{
protected:
    StudioReelTest();
    ~StudioReelTest() override;
    void SetUp() override;
    void TearDown() override;

    // A project made by the creation code in the home folder's projects, first in the recent list;
    // its project file.
    QString CreerProjet(const QString& nom);
    // Starts the studio on that project and waits until its tree shows; the road stops there,
    // failed with the reason and the messages shown, when the studio does not start or open it.
    void Ouvrir(const QString& fichier);

    frmPrincipal& Fenetre() { return studio->Fenetre(); }
    // A category of that name after the home one, as number 5, written in the project and shown in
    // the tree.
    void AjouterRubrique(const QString& nom);
    // The first node of the tree whose key starts with that kind ("ty", "pa", "li"...), or null.
    QTreeWidgetItem* PremierNoeud(const QString& genre);
    // The first node of the tree showing this name, marked " *" while it awaits generation, or
    // null.
    QTreeWidgetItem* Noeud(const QString& nom);
    // A left click on the node, as the user gives it.
    void Cliquer(QTreeWidgetItem* noeud);
    // The entry of the tree's context menu, shown by a right click on `noeud`, clicked; false when
    // the menu does not show or does not close.
    bool MenuArbre(QTreeWidgetItem* noeud, QAction* entree);
    // A new line on `page` (by default the first page), through the page's task link "Ajouter une
    // ligne", opened on the line canvas.
    void AjouterLigne(QTreeWidgetItem* page = nullptr);
    // The selected line's contents on the canvas, through the link bar's "Contenu de la ligne".
    void ContenuLigne();
    // "&Ajouter" on the open line: the insert dialog's kind `genre` (Genre...), then `gestion` in
    // the object manager once it shows.
    static constexpr int GenreImage = 0, GenreTexte = 1;
    void Ajouter(int genre, const std::function<void(frmTessera&)>& gestion);
    // A folder `nom` of the home folder holding three shop-window pictures, photo1.jpg to
    // photo3.jpg, each of its own size and colour; its path.
    QString DossierDePhotos(const QString& nom);
    // In the object manager showing the slideshow's editor: the slideshow named `nom` on the
    // keyboard and the pictures of `dossier` added through the folder chooser (a line in
    // `problemes` when its three pictures are not listed). The editor; null, the manager
    // cancelled, when it shows another one.
    WebDiaporamaCtr* DiaporamaDuDossier(frmTessera& t, const QString& nom, const QString& dossier,
                                        QStringList& problemes);
    // A new line on `page` (by default the first page) holding a text typed in the editor, its
    // cell clicked on the canvas.
    void LigneAvecTexte(const QString& paragraphe, QTreeWidgetItem* page = nullptr);
    // The object manager's text editor on its first tab, once ready; null when it does not show.
    static OrvaneWebTexte* EditeurTexte(frmTessera& t);
    // `paragraphe` put into the editor as its text; false when the editor does not hold it.
    static bool EcrireParagraphe(OrvaneWebTexte& editeur, const QString& paragraphe);
    // The centre, in the canvas's pixels, of the first cell drawn on the open line; none when no
    // cell is drawn.
    std::optional<QPoint> PremiereCase();
    // The entries of the main window's menus clicked with the mouse: a title of the menu bar, then
    // the entries down to the one wanted (a sub-menu's own entry opens it). An entry that opens a
    // modal window returns when that window closes, so its handling is set up first
    // (QuandFenetreModale). False when a menu did not show the next entry.
    bool Menu(const QList<QAction*>& chemin);
    // The whole site generated in the mode of the menu entry `entreeMode` ("mnu_statique",
    // "mnu_statique_ssl", "mnu_dynamique"), from the tool bar's "Forcer" and "Générer" buttons with
    // no transfer after; done once `accueil`, the home page, is written and the window is back.
    // Without `forcer`, "Générer" alone writes what the studio marked.
    void Generer(const char* entreeMode, const QString& accueil, bool forcer = true);
    // Where the generation writes the site that the transfer sends.
    QString Export();
    // The dynamic mode chosen from the menus: "Gestion Site", "Mode de génération", "Dynamique".
    void ModeDynamique();
    // Ctrl+I: "Générer" (the pages the studio marked), "Oui" to the transfer; done once the
    // outbox is empty and the window enabled again.
    void Publier();
    // Ctrl+T: "Transférer" what the outbox holds; done once the transfer has told its end, the
    // outbox is empty and the window enabled again.
    void Transferer();
    // A transfer over: the window enabled again, its progress bar hidden, the outbox empty.
    bool TransfertFini();
    // The whole site generated in each of the three modes and served as a host serves it: the two
    // static modes by lighttpd (server-side includes on), the dynamic one by PHP's server over a
    // MariaDB of its own holding the site's run-time tables, whose settings go into the project.
    // `verifier` gets the address of the site's root and the name of its home page. With a
    // `sousDossier`, the site is served under that folder of the server's root, as on a host
    // where it is not the whole site ("http://host/sousDossier/").
    void ServirDansChaqueMode(const std::function<void(const QString& adresse, const QString& accueil)>& verifier,
                              const QString& sousDossier = QString());
    // What the site checker (verifier_site.py) prints for these arguments, one line each; empty
    // when it finds no problem.
    static QStringList VerifierSite(const QStringList& arguments);
    // The object manager's validation clicked on the display; when the window does not close,
    // `problemes` gets a line and the window is cancelled.
    static void ValiderGestionnaire(frmTessera& t, QStringList& problemes);
    // The editor of the adapter kind C that the object manager shows, once the manager is the
    // active window; null, with a line in `problemes` and the manager cancelled, for another kind.
    template <typename C>
    static auto* Editeur(frmTessera& t, QStringList& problemes)
    {
        auto* controle = dynamic_cast<C*>(ControleDuGestionnaire(t));
        if (!GestionnairePret(t, controle != nullptr, problemes))
            return decltype(controle->Controle())(nullptr);
        return controle->Controle();
    }
    // The box's text replaced by `texte`, typed on the keyboard; false when the box does not
    // come to hold it.
    static bool Taper(QLineEdit* boite, const QString& texte);
    // The manager's layout audited (its faults go to `problemes`), then its preview tab shown and
    // read by `script` until it answers a text; that text, empty after a minute.
    QString ApercuGestionnaire(frmTessera& t, const QString& nom, const QString& script, QStringList& problemes);
    // An item of a drop-down list chosen with the mouse: the list opened (by its arrow when the
    // list can be typed into), the item clicked; false when the list does not then show it.
    static bool Choisir(QComboBox* liste, const QString& texte);
    // Saves a picture of the screen under this step's name.
    void Etape(const QString& nom);

    QTemporaryDir maison;
    VariableDeTest home{"HOME"};
    VariableDeTest config{"XDG_CONFIG_HOME"};
    VariableDeTest donnees{"XDG_DATA_HOME"};
    VariableDeTest cache{"XDG_CACHE_HOME"};
    MessageRecorder messages;
    std::unique_ptr<ProgrammeStudio> studio;

private:
    static ControleEditeur* ControleDuGestionnaire(frmTessera& t);
    static bool GestionnairePret(frmTessera& t, bool bonGenre, QStringList& problemes);

    std::unique_ptr<MessageService::Portee> m_messages;
    std::unique_ptr<GardeRoute> m_garde;
};

// The other studio of a road: skipped unless a ProcessusEnfant started it, whose saved project
// and output file it finds in `fichier` and `sortie`.
class StudioReelEnfantTest : public StudioReelTest
{
protected:
    void SetUp() override;

    QString fichier;
    QString sortie;
};
