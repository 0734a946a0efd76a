// Forcing or suppressing a page's generation reaches the slideshows of the page and their
// pictures' image objects.
#include "cells/ObjetsTessera.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/project/InfoProjet.h"
#include "tests/cells/diaporama/ProjetDiaporamaDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// The main window as the page marking needs it: the open project's connection.
class FenetreDeMarquage : public HoteGeneration
{
public:
    // Holds the connection by reference, so the project that owns it must outlive this window; the
    // test declares the project first.
    explicit FenetreDeMarquage(Connexion& con) : m_con(con) {}
    Connexion* con() override { return &m_con; }
    Connexion* ConVezuzIde() override { return nullptr; }
    InfoProjet& Projet() override { return m_projet; }
    QString CheminFichierProjet() const override { return QString(); }
    QString OptionsGener() const override { return QStringLiteral("Statique"); }
    void DefinirOptionsGener(const QString&) override {}
    bool sauve() const override { return true; }
    void DefinirSauve(bool) override {}
    void Enregistrer_Click() override {}
    int32_t NbExport() const override { return 0; }
    void Definirnbpage(int32_t) override {}
    int32_t nbpage() const override { return 0; }
    void BarreDefilement(bool, int32_t, int32_t) override {}
    void BarreStatut(bool) override {}
    void Sablier(bool) override {}
    void ArreterMinuterieLigne() override {}
    bool GenerationEnCours() const override { return false; }
    void DefinirGenerationEnCours(bool) override {}
    void Transfert_Click() override {}
    void CocherModeGeneration(const QString&) override {}
    void ActiverAdministrationForum() override {}

private:
    // Shared with the project, so rows the marking writes are seen at once by the test's own
    // queries.
    Connexion& m_con;
    InfoProjet m_projet;
};

// Slideshow 3 sits in a cell of page 1 and slideshow 8 in no cell, so 8 and its picture 60 show
// that the marking stays within the page.
TEST(DiaporamaMarque, MarkingAPageFlagsItsSlideshowsAndTheirPictures)
{
    ScopedMessageRecorder messages;
    ProjetDiaporamaDeTest projet;
    EnregistrerObjetsTessera();
    projet.Diaporama(3, QStringLiteral("Trois"), 0, {4, 5}, {50, 51}, {"a.jpg", "b.jpg"});
    projet.Diaporama(8, QStringLiteral("Ailleurs"), 0, {6}, {60}, {"c.jpg"});
    // Both kinds of rows start with the flag true: the helper writes it for the pictures and the
    // slideshow column defaults to it. Clearing them first means a later True can only come from
    // the marking.
    projet.Con().Execute(QStringLiteral("update Image set MustBeExported = false"));
    projet.Con().Execute(QStringLiteral("update Diaporama set MustBeExported = false"));
    projet.Con().Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage) values (1, 'Accueil', 'Pages')"));
    projet.Con().Execute(QStringLiteral("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, 1, 1)"));
    projet.Con().Execute(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
                                        "values (2000, 100, 1, 'Diaporama', 3)"));
    FenetreDeMarquage fenetre(projet.Con());
    // The marking call takes only a page number and a flag, so it reaches the connection through
    // the current host. Declared after the window, this scope ends before the window is destroyed.
    HoteGeneration::Portee portee(fenetre);

    RegenerationSite::MarquerObjetsPage(1, true);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numdiaporama, MustBeExported from Diaporama order by 1")),
              (QStringList{"3|True", "8|False"}));
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numimage, MustBeExported from Image order by 1")),
              (QStringList{"50|True", "51|True", "60|False"}));

    // The same path with false takes slideshow 3 from True back to False, while 8 keeps its value.
    RegenerationSite::MarquerObjetsPage(1, false);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select numdiaporama, MustBeExported from Diaporama order by 1")),
              (QStringList{"3|False", "8|False"}));
}

} // namespace
