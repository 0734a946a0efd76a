// The line editor and the object manager in real use: a project made by the creation code, opened
// in the real main window with the windows the program installs; cells added with "&Ajouter"
// through the insert dialog and the object manager (a text typed in the real CKEditor, a picture
// from a real JPEG, an existing object, a new one from the kind chooser), resized and moved with
// the mouse, both property panels edited, a page picture chosen; saved, quit and opened again by
// another process, which finds the same rows, files, canvas and tree; the page's preview shows
// the text and the picture.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/ChoixCorrectionLargeur.h"
#include "cells/DroitsGestionObjets.h"
#include "cells/GestionnaireObjets.h"
#include "cells/ObjetPage.h"
#include "cells/ObjetsTessera.h"
#include "cells/OccupationStudio.h"
#include "cells/arbres/ChampCleNoeud.h"
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/FenetresCellules.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/frmLargeurCase.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "cells/tableauavance/ui/frmInsertionTableau.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/ui/MessageBoxService.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/generation/RaccordsGeneration.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/GenerateurBoutonsCategories.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/generation/CommandesGenerationStudio.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/principal/FenetresStudio.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/projet/OngletUtilisateurs.h"
#include "studio/ui/principal/PanneauLigne.h"
#include "studio/ui/principal/PanneauPage.h"
#include "studio/pages/ImagesPage.h"
#include "studio/ui/principal/PanneauxEditionStudio.h"
#include "studio/ui/principal/RaccordsObjetsStudio.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/site/frmCategorie.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "studio/ui/principal/frmCopierObjet.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/site/InsertionObjet.h"
#include "studio/ui/site/frmAssistantGraphique.h"
#include "studio/ui/site/frm_WebSite.h"
#include "style/ui/FenetresStyle.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>
#include <QWindow>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

const QString Page2 = QStringLiteral("pa3"); // "Page 2" of a new project
// The insert dialog's choices: its kinds "Image" and "Texte", and "Insérer un objet existant".
const int GenreImage = 0, GenreTexte = 1, ObjetExistant = -1;

// The windows that studio/main.cpp installs behind the seams, and the main window.
struct Studio {
    Studio()
    {
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
    }
    FenetresStyle style;
    EditeurStyle::Portee editeurStyle{style};
    BibliothequeStyles::Portee bibliotheque{style};
    FenetresCellules cellules;
    ChoixCorrectionLargeur::Portee largeurs{cellules};
    FenetresStudio studio;
    GestionRubriques::Portee rubriques{studio};
    frmCategorie proprietes;
    EditeurCategorie::Portee categorie{proprietes};
    frmCopierObjet question;
    webpage::QuestionCopie::Portee copie{question};
    OrvaneBrowser::Fenetre::Portee navigateur{*frmBrowser::Raccordement()};
    BoutonsPageGeneres boutonsPage;
    webpage::DessinBoutons::Portee dessinBoutons{boutonsPage};
    BoutonsCategoriesGeneres boutonsCategories;
    GenerateurBoutonsCategories::Portee generateurBoutons{boutonsCategories};
    PanneauUtilisateurs::Fabrique::Portee utilisateurs{*OngletUtilisateurs::Raccordement()};
    CommandesStructure::Portee structure{*CommandesStructureStudio::Raccordement()};
    PanneauxEdition::Portee panneaux{*PanneauxEditionStudio::Raccordement()};
    GestionnaireFrmTessera gestionnaire;
    GestionnaireObjets::Portee objets{gestionnaire};
    RaccordsObjetsStudio raccords;
    DroitsGestionObjets::Portee droits{raccords};
    OccupationStudio::Portee occupation{raccords};
    CommandesGeneration::Portee generation{*CommandesGenerationStudio::Raccordement()};
    frmPrincipal fenetre;
    FenetrePrincipale::Portee principale{fenetre};
};

// What the user does in the main window and the windows it opens.
struct UtilisateurEditeur {
    frmPrincipal& f;
    MessageRecorder& messages;
    bool editeurDemarre = true; // false once CKEditor failed to start

    QTreeWidgetItem* noeud(const QString& cle)
    {
        QTreeWidgetItem* n = f.NoeudParCle(cle);
        EXPECT_NE(n, nullptr) << cle.toStdString();
        return n;
    }
    // A left click on the node in the tree.
    void cliquer(const QString& cle)
    {
        QTreeWidgetItem* n = noeud(cle);
        if (!n)
            return;
        for (QTreeWidgetItem* p = n->parent(); p; p = p->parent())
            p->setExpanded(true);
        f.TreeGeneral->scrollToItem(n);
        QTest::mouseClick(f.TreeGeneral->viewport(), Qt::LeftButton, {}, f.TreeGeneral->visualItemRect(n).center());
    }
    // The page's line as the user opens it: the page, then the line.
    void ouvrirLigne(int32_t ligne)
    {
        cliquer(Page2);
        cliquer(QStringLiteral("li") + QString::number(ligne));
    }
    // A new line of "Page 2", through the page's task link; its number.
    int32_t ajouterLigne()
    {
        cliquer(Page2);
        LienTache* lien = f.label_site1.value(15);
        EXPECT_TRUE(lien && lien->isEnabled());
        f.label_site1_Click(15);
        return CleArbre(frmPrincipal::CleNoeud(f.NodeSel)).Numero();
    }
    // "&Ajouter" on the open line: in the insert dialog the choice `genre`, then `gestion` in the
    // object manager once it shows.
    void ajouter(int genre, std::function<void(frmTessera&)> gestion)
    {
        QuandFenetreModale<frmChoixInsertObjet>([genre](frmChoixInsertObjet& d) {
            QAbstractButton* choix = genre == ObjetExistant ? static_cast<QAbstractButton*>(d.ChoixNouvObjet[1]) : d.OptionImage.at(genre);
            QTest::mouseClick(choix, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        QuandFenetreModale<frmTessera>(std::move(gestion));
        ASSERT_TRUE(f.CommandNouveau->isEnabled());
        QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
    }
    // In the object manager showing a text: the paragraph set in CKEditor, validated from its page.
    void ecrireTexte(frmTessera& t, const QString& paragraphe)
    {
        t.SelectionnerOnglet(0);
        auto* controle = t.ControleAffiche() ? dynamic_cast<OrvaneWebTexte*>(t.ControleAffiche()->Widget()) : nullptr;
        if (!controle || !EditeurTextePret(controle->Vue())) {
            editeurDemarre = false;
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        ResultatScript(controle->Vue(), QStringLiteral("CKEDITOR.instances.editeur.setData('<p>%1</p>'); true").arg(paragraphe));
        const QString mot = paragraphe.section(u' ', 0, 0);
        QTest::qWaitFor([&] { return ResultatScript(controle->Vue(), QStringLiteral("CKEDITOR.instances.editeur.getData()")).toString().contains(mot); },
                        30000);
        ResultatScript(controle->Vue(), QStringLiteral("valider(); true"));
        QTest::qWaitFor([&] { return !t.isVisible(); }, 30000);
    }
    // In the object manager showing an image: the file chosen with the control's chooser, validated.
    void choisirImage(frmTessera& t, const QString& fichier)
    {
        auto* image = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        if (!image) {
            ADD_FAILURE() << "no image control";
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        t.SelectionnerOnglet(0);
        messages.Chemins << fichier;
        QTest::mouseClick(image->Controle()->ChercherFichier, Qt::LeftButton);
        QTest::mouseClick(t.CommandValider, Qt::LeftButton);
    }
    void enregistrer()
    {
        QAction* action = f.Menus.value(QStringLiteral("Enregistrer"));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // ---- the canvas, in pixels from twips
    CanevasLigne& canevas() { return *f.Canevas(); }
    static QPoint px(double x, double y) { return Twips::EnPixelsExacts(QPointF(x, y)).toPoint(); }
    QPoint vignette(int i) { return Twips::EnPixelsExacts(canevas().pivobj(i).rect.center()).toPoint(); }
    void survoler(const QPoint& p) { QTest::mouseMove(&canevas(), p); }
    // A press where the mouse went first: the hover shows the pointer the press acts on.
    void appuyer(const QPoint& p)
    {
        survoler(p);
        QTest::mousePress(&canevas(), Qt::LeftButton, {}, p);
    }
    void glisser(const QPoint& p) { QTest::mouseEvent(QTest::MouseMove, &canevas(), Qt::NoButton, {}, p); }
    void relacher(const QPoint& p)
    {
        QTest::mouseRelease(&canevas(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    void cliquerCanevas(const QPoint& p)
    {
        appuyer(p);
        relacher(p);
    }
    // The pointer the canvas shows with the mouse over that point.
    int pointeurSur(const QPoint& p)
    {
        survoler(p);
        return canevas().MousePointer();
    }
    void glisserDe(const QPoint& p, const QPoint& ecart)
    {
        appuyer(p);
        glisser(p + ecart);
        relacher(p + ecart);
    }
};

QString empreinte(const QByteArray& octets)
{
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Md5).toHex().left(12));
}

// What the studio shows and holds of "Page 2", as lines of text that another process can write:
// the tree, the page's line and cell rows and its objects, the open line's canvas (cell boxes
// and tool tips), and the files of the data folder with a digest of their bytes.
QStringList etat(frmPrincipal& f, const QString& donnees)
{
    QStringList lignes;
    for (QTreeWidgetItemIterator it(f.TreeGeneral); *it; ++it)
        lignes << QStringLiteral("arbre ") + frmPrincipal::CleNoeud(*it) + u'|' + (*it)->text(0);
    const QString cases = QStringLiteral("(select NumObjetCase from Case where TypeObjetCase = '%1' and NumLigne in "
                                         "(select NumLigne from Ligne where NumPage = 3))");
    const std::pair<const char*, QString> requetes[] = {
        {"page", QStringLiteral("select NomPage, CouleurPageUse, CouleurFondPage, imgfond, ModifPage from Page where NumPage = 3")},
        {"ligne", QStringLiteral("select NumLigne, PositionLigne, TitreLigne, HauteurLigne from Ligne where NumPage = 3 "
                                 "order by PositionLigne")},
        {"case", QStringLiteral("select NumCase, TypeObjetCase, NumObjetCase, LargeurCase, AlignCase, AlignObjCase, PositionCase "
                                "from Case where NumLigne in (select NumLigne from Ligne where NumPage = 3) "
                                "order by NumLigne, PositionCase")},
        {"texte", QStringLiteral("select NumTexte, NomTexte from Texte where NumTexte in ") + cases.arg(QStringLiteral("Texte"))},
        {"image", QStringLiteral("select numimage, nomimage, fichierimage, cheminimage from Image where numimage in ")
                      + cases.arg(QStringLiteral("Image"))},
    };
    for (const auto& [nom, sql] : requetes)
        for (const QString& ligne : LignesDe(*f.con, sql))
            lignes << QString::fromLatin1(nom) + u' ' + ligne;
    const CanevasLigne& canevas = *f.Canevas();
    for (int i = 1; i < CanevasLigne::Nombre; ++i)
        if (canevas.pivobj(i).visible)
            lignes << QStringLiteral("canevas %1 %2 %3|%4")
                          .arg(i)
                          .arg(canevas.Cases(i).rect.left())
                          .arg(canevas.Cases(i).rect.width())
                          .arg(canevas.pivobj(i).bulle);
    QDirIterator fichiers(donnees, QDir::Files, QDirIterator::Subdirectories);
    QStringList noms;
    while (fichiers.hasNext()) {
        const QString chemin = fichiers.next();
        noms << QStringLiteral("fichier ") + QDir(donnees).relativeFilePath(chemin) + u'|'
                + empreinte(FichierTexte::LireOctets(chemin));
    }
    noms.sort();
    return lignes + noms;
}

class UsageEditeurTest : public ::testing::Test
{
protected:
    UsageEditeurTest()
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variableRuntime.Set(runtime.path());
        CreationProjet creation;
        QString nom = QStringLiteral("Atelier");
        EXPECT_TRUE(creation.CreerProjet(nom, projets.path()));
        fichier = creation.Terminer();
        donnees = QFileInfo(fichier).path() + QStringLiteral("/donnees/");
    }

    // The project opened in the window, shown and active as the canvas gestures need it.
    void ouvrir(frmPrincipal& f)
    {
        ASSERT_TRUE(f.Form_Load(fichier));
        montrer(f);
    }
    static void montrer(frmPrincipal& f)
    {
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    QString image(const QString& nom, const char* format, QSize taille, QColor couleur) const
    {
        QImage i(taille, QImage::Format_RGB32);
        i.fill(couleur);
        const QString chemin = ailleurs.filePath(nom);
        EXPECT_TRUE(i.save(chemin, format)) << chemin.toStdString();
        return chemin;
    }
    QStringList lignes(frmPrincipal& f, const QString& sql) { return LignesDe(*f.con, sql); }
    // The site generated: no page waits for it any more, and the tree shows no star.
    static void generer(frmPrincipal& f)
    {
        f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
        f.charge_tree();
    }
    static QStringList sansEtoiles(QStringList lignes) { return lignes.replaceInStrings(QStringLiteral(" *"), QString()); }
    QStringList temp() const { return QDir(donnees + QStringLiteral("temp")).entryList(QDir::Files, QDir::Name); }
    // Another process opens the project on "Page 2" and its first line and writes what it finds.
    QStringList etatRelu()
    {
        const QString sortie = ailleurs.filePath(QStringLiteral("etat.txt"));
        ProcessusEnfant enfant(QStringLiteral("UsageEditeurEnfant.OuvreLaPageEtEcritSonEtat"), fichier, sortie);
        EXPECT_TRUE(enfant.processus.waitForFinished(120000));
        EXPECT_EQ(enfant.processus.exitCode(), 0) << enfant.processus.readAll().toStdString();
        const QByteArray octets = FichierTexte::LireOctets(sortie);
        return octets.isEmpty() ? QStringList{} : QString::fromUtf8(octets).split(u'\n');
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    QTemporaryDir maison;
    VariableDeTest home{"HOME", maison.path()};
    QTemporaryDir projets;
    QTemporaryDir ailleurs;
    ScopedMessageRecorder messages;
    QString fichier, donnees;
};

// A new user's first steps on a project just made, each window left at once with Escape: the
// graphic wizard, the site's appearance settings, the object manager on a new object of each kind
// the line editor inserts, the advanced table's editor opened by its insertion, and the first two
// again after them. Nothing changed, so nothing asks "quitter sans enregistrer".
TEST_F(UsageEditeurTest, WindowsLeftUntouchedOnANewProjectAskNothing)
{
    const QString question = QStringLiteral("Êtes-vous sûr de vouloir quitter sans enregistrer ?");
    ProgrammeStudio programme(*qApp);
    frmPrincipal& f = programme.Fenetre();
    ASSERT_NO_FATAL_FAILURE(ouvrir(f));
    UtilisateurEditeur u{f, messages};
    u.ajouterLigne();

    // Escape on the window once it shows; true when it closed.
    const auto echap = [&](QDialog& d, bool& ferme) {
        messages.Reponses << vbNo;
        QTest::keyClick(&d, Qt::Key_Escape);
        ferme = QTest::qWaitFor([&] { return !d.isVisible() || messages.Textes().contains(question); }, 30000)
                && !d.isVisible();
        if (d.isVisible()) {
            messages.Reponses << vbYes;
            d.reject();
        }
    };
    struct Cas {
        QString nom;
        std::function<void(bool&)> ouvrir; // opens the window as the user does, Escape on it
    };
    QList<Cas> cas;
    const Cas assistant{QStringLiteral("Assistant Graphique"), [&](bool& ferme) {
                            QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& a) { echap(a, ferme); });
                            f.label_site1_Click(0);
                        }};
    const Cas apparence{QStringLiteral("Paramètres avancés du site"), [&](bool& ferme) {
                            QuandFenetreModale<frm_WebSite>([&](frm_WebSite& d) { echap(d, ferme); });
                            f.label_site1_Click(3);
                        }};
    cas << assistant << apparence;
    for (int genre = 0; genre < InsertionObjet::Genres().size(); ++genre) {
        if (!InsertionObjet::Disponible(genre))
            continue;
        const QString nom = InsertionObjet::Genres()[genre].libelle;
        if (genre == InsertionObjet::TableauAvance) {
            cas << Cas{nom, [&, genre](bool& ferme) {
                           QuandFenetreModale<frmChoixInsertObjet>([&, genre](frmChoixInsertObjet& d) {
                               QTest::mouseClick(d.OptionImage.at(genre), Qt::LeftButton, {}, QPoint(5, 5));
                               QuandFenetreModale<frmInsertionTableau>([&](frmInsertionTableau& t) {
                                   QuandFenetreModale<frmAdvancedTab>([&](frmAdvancedTab& e) { echap(e, ferme); });
                                   QTest::mouseClick(t.CommandValider, Qt::LeftButton);
                               });
                               QTest::mouseClick(d.CommandValider, Qt::LeftButton);
                           });
                           QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
                       }};
        } else {
            cas << Cas{nom, [&, genre](bool& ferme) {
                           u.ajouter(genre, [&](frmTessera& t) {
                               if (auto* texte = t.ControleAffiche() ? dynamic_cast<OrvaneWebTexte*>(t.ControleAffiche()->Widget())
                                                                     : nullptr)
                                   EXPECT_TRUE(EditeurTextePret(texte->Vue()));
                               echap(t, ferme);
                           });
                       }};
        }
    }
    cas << assistant << apparence;

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        messages.Effacer();
        bool ferme = false;
        c.ouvrir(ferme);
        QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000);
        EXPECT_TRUE(ferme);
        EXPECT_FALSE(messages.Textes().contains(question)) << messages.Textes().join(u'\n').toStdString();
    }
}

} // namespace

TEST_F(UsageEditeurTest, ALineFilledWithATextAndAPictureSavedQuitAndReopenedElsewhere)
{
    const QString jpeg = image(QStringLiteral("photo.jpg"), "JPEG", {48, 32}, Qt::darkGreen);
    const QString png = image(QStringLiteral("fond.png"), "PNG", {20, 20}, QColor(10, 120, 200));
    QStringList sauve;
    int32_t ligne = 0, texte = 0, photo = 0;
    {
        Studio studio;
        frmPrincipal& f = studio.fenetre;
        ASSERT_NO_FATAL_FAILURE(ouvrir(f));
        UtilisateurEditeur u{f, messages};

        // A new line of "Page 2", saved; the page then as a generation leaves it.
        ligne = u.ajouterLigne();
        ASSERT_GT(ligne, 0);
        u.enregistrer();
        generer(f);
        u.ouvrirLigne(ligne);
        ASSERT_EQ(f.NumLigneOuverte, ligne);
        const QString cleLigne = QStringLiteral("li") + QString::number(ligne);
        const QString texteLigne = u.noeud(cleLigne)->text(0);
        ASSERT_FALSE(texteLigne.endsWith(QLatin1String(" *")));
        ASSERT_TRUE(f.sauve);
        const QString cases = QStringLiteral("select TypeObjetCase, NumObjetCase, LargeurCase, AlignCase, AlignObjCase, "
                                             "PositionCase from Case where NumLigne = %1 order by PositionCase").arg(ligne);
        const QString modifiee = QStringLiteral("select ModifPage from Page where NumPage = 3");

        // "&Ajouter", "Texte": the object manager on a new text, typed in CKEditor and validated.
        u.ajouter(GenreTexte, [&](frmTessera& t) {
            texte = t.ObjetAffiche() ? t.ObjetAffiche()->Numero() : 0;
            u.ecrireTexte(t, QStringLiteral("Bienvenue dans l’atelier"));
        });
        ASSERT_TRUE(u.editeurDemarre) << "CKEditor did not start: Debian package ckeditor missing?";
        ASSERT_GT(texte, 0);
        EXPECT_TRUE(FichierTexte::Lire(donnees + QString::number(texte) + QStringLiteral(".html")).contains(QStringLiteral("Bienvenue")));
        EXPECT_EQ(lignes(f, cases), QStringList{QStringLiteral("Texte|%1|100|CENTER|CENTER|1").arg(texte)});
        EXPECT_TRUE(u.canevas().pivobj(1).visible);
        EXPECT_EQ(u.canevas().pivobj(1).bulle, QStringLiteral("(Texte) Objet_%1 (100%)").arg(texte));
        EXPECT_FALSE(u.canevas().pivobj(2).visible);
        EXPECT_EQ(u.noeud(cleLigne)->text(0), texteLigne + QStringLiteral(" *"));
        EXPECT_EQ(lignes(f, modifiee), QStringList{"True"});
        EXPECT_FALSE(f.sauve);

        // "&Ajouter", "Image": a real JPEG through the control's chooser; the new cell's half
        // width and the text's whole one exceed the line, and the width dialog asks.
        QString choix;
        QuandFenetreModale<frmLargeurCase>([&](frmLargeurCase& d) {
            choix = d.ListChoix2->text();
            QTest::mouseClick(d.ListChoix2, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(d.cmdValider, Qt::LeftButton);
        });
        u.ajouter(GenreImage, [&](frmTessera& t) {
            photo = t.ObjetAffiche() ? t.ObjetAffiche()->Numero() : 0;
            u.choisirImage(t, jpeg);
        });
        ASSERT_GT(photo, 0);
        EXPECT_EQ(choix, QStringLiteral("Ajuster tous les objets sauf celui ajouté"));
        EXPECT_EQ(lignes(f, cases), (QStringList{QStringLiteral("Texte|%1|50|CENTER|CENTER|1").arg(texte),
                                                 QStringLiteral("Image|%1|50|CENTER|CENTER|2").arg(photo)}));
        // The picture stays where it is until the project's save copies it in.
        const QString colonnesImage = QStringLiteral("select fichierimage, cheminimage from Image where numimage = %1").arg(photo);
        EXPECT_EQ(lignes(f, colonnesImage), QStringList{QStringLiteral("photo.jpg|") + jpeg});
        EXPECT_EQ(u.canevas().pivobj(1).bulle, QStringLiteral("(Texte) Objet_%1 (50%)").arg(texte));
        EXPECT_EQ(u.canevas().pivobj(2).bulle, QStringLiteral("(Image) Objet_%1 (50%)").arg(photo));
        EXPECT_EQ(u.canevas().Cases(2).rect.width(), u.canevas().Cases(1).rect.width());
        EXPECT_TRUE(u.noeud(cleLigne)->text(0).endsWith(QLatin1String(" *")));
        EXPECT_FALSE(f.sauve);

        // The dialogs gone, the user comes back to the main window.
        montrer(f);
        // The picture's cell dragged 19 pixels left beside its thumbnail: the line has no room
        // left, the two cells change places.
        QPoint p = u.px(u.canevas().Cases(2).rect.left() + 60, 300);
        u.appuyer(p);
        ASSERT_EQ(f.ObjetSelectionne, 2);
        u.glisser(p - QPoint(19, 0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.TimerDecaleObjet.isActive(); }, 60000));
        u.relacher(p - QPoint(19, 0));
        EXPECT_EQ(lignes(f, cases), (QStringList{QStringLiteral("Image|%1|50|CENTER|CENTER|1").arg(photo),
                                                 QStringLiteral("Texte|%1|50|CENTER|CENTER|2").arg(texte)}));

        // The text's cell narrowed by 20 pixels at its right border: saved as 40 %, drawn again
        // centred at that width.
        const QRectF avant = u.canevas().Cases(1).rect;
        u.cliquerCanevas(u.px(avant.left() + 300, 100));
        ASSERT_EQ(f.ObjetSelectionne, 1);
        const QPoint bord = u.px(avant.right() - 15, 700);
        EXPECT_EQ(u.pointeurSur(bord), int(CanevasLigne::RedimensionHorizontal));
        u.glisserDe(bord, QPoint(-20, 0));
        EXPECT_EQ(lignes(f, cases), (QStringList{QStringLiteral("Image|%1|50|CENTER|CENTER|1").arg(photo),
                                                 QStringLiteral("Texte|%1|40|CENTER|CENTER|2").arg(texte)}));
        EXPECT_EQ(u.canevas().Cases(1).rect, QRectF(3099, 40, 2128, 1440));
        EXPECT_EQ(u.canevas().pivobj(1).bulle, QStringLiteral("(Texte) Objet_%1 (40%)").arg(texte));

        // The picture's thumbnail dragged 36 pixels left: the picture goes to the left of its cell.
        const QPoint v = u.vignette(2);
        u.cliquerCanevas(v);
        ASSERT_EQ(f.ObjetSelectionne, 2);
        const double gaucheVignette = u.canevas().pivobj(2).rect.left();
        EXPECT_EQ(u.pointeurSur(v), int(CanevasLigne::Deplacement));
        u.glisserDe(v, QPoint(-36, 0));
        EXPECT_EQ(lignes(f, cases), (QStringList{QStringLiteral("Image|%1|50|CENTER|LEFT|1").arg(photo),
                                                 QStringLiteral("Texte|%1|40|CENTER|CENTER|2").arg(texte)}));
        EXPECT_LT(u.canevas().pivobj(2).rect.left(), gaucheVignette);
        EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(u'\n').toStdString();

        // The line panel: its title typed and its height.
        PanneauLigne& panneauLigne = f.PanneauProprietesLigne();
        panneauLigne.TextTitre->setFocus();
        QTest::keyClicks(panneauLigne.TextTitre, QStringLiteral("Nos ateliers"));
        panneauLigne.TextHauteurLigne->selectAll();
        QTest::keyClicks(panneauLigne.TextHauteurLigne, QStringLiteral("120"));
        EXPECT_EQ(lignes(f, QStringLiteral("select TitreLigne, HauteurLigne from Ligne where NumLigne = %1").arg(ligne)),
                  QStringList{"Nos ateliers|120"});

        // The page panel: its name, its colour and its background picture.
        generer(f);
        u.cliquer(Page2);
        PanneauPage& panneauPage = f.PanneauProprietesPage();
        panneauPage.NomPage->selectAll();
        QTest::keyClicks(panneauPage.NomPage, QStringLiteral("Ateliers"));
        messages.Couleurs << 0x336699;
        QTest::mouseClick(panneauPage.CouleurPageUse, Qt::LeftButton, {}, QPoint(5, 5));
        messages.Chemins << png;
        QTest::mouseClick(panneauPage.Images[ImagesPage::Fond].Check, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(lignes(f, QStringLiteral("select NomPage, CouleurPageUse, CouleurFondPage, imgfond, ModifPage from Page where NumPage = 3")),
                  QStringList{"Ateliers|True|3368601|imgfond_3.png|True"});
        EXPECT_TRUE(QFileInfo::exists(donnees + QStringLiteral("imgfond_3.png")));
        EXPECT_TRUE(temp().contains(QStringLiteral("new_imgfond_3.png"))) << temp().join(u' ').toStdString();
        EXPECT_EQ(u.noeud(Page2)->text(0), QStringLiteral("Ateliers *"));

        // Saved with the File menu's command.
        u.enregistrer();
        EXPECT_TRUE(f.sauve);
        EXPECT_EQ(temp(), QStringList{});
        EXPECT_EQ(lignes(f, colonnesImage), QStringList{QStringLiteral("img%1.jpg|").arg(photo)});
        EXPECT_EQ(FichierTexte::LireOctets(donnees + QStringLiteral("img%1.jpg").arg(photo)), FichierTexte::LireOctets(jpeg));

        // The page's preview, built by the preview builder into the main window's browser, shows
        // the text and the picture.
        f.RafraichirApercu(false);
        auto* apercu = qobject_cast<VueApercu*>(f.BrowserPage);
        ASSERT_NE(apercu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return apercu->PageChargee(); }, 30000));
        // The flag may still be the previous page's: the text is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return ResultatScript(apercu, QStringLiteral("document.body ? document.body.innerText : ''"))
                .toString()
                .contains(QStringLiteral("Bienvenue dans l’atelier"));
        }, 30000));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return ResultatScript(apercu, QStringLiteral("Array.from(document.images).some(i => i.src.endsWith('/donnees/img%1.jpg') && i.naturalWidth === 48)").arg(photo)).toBool();
        }, 30000)) << ResultatScript(apercu, QStringLiteral("Array.from(document.images).map(i => i.src + ' ' + i.naturalWidth).join('\\n')")).toString().toStdString();

        // What the user sees and the project holds, with the line open again.
        u.ouvrirLigne(ligne);
        sauve = etat(f, donnees);
        f.close();
        EXPECT_TRUE(f.QuitterEstConfirme());
    }
    EXPECT_EQ(messages.Textes(), QStringList{"Voulez-vous quitter Orvane Studio ?"});

    // Another process opens the project on the same rows, files, canvas and tree; the page
    // alone keeps its star, as it waits for generation.
    const QStringList relu = etatRelu();
    EXPECT_EQ(sansEtoiles(relu), sansEtoiles(sauve));
    EXPECT_EQ(relu.filter(QStringLiteral(" *")), QStringList{"arbre pa3|Ateliers *"});
    EXPECT_TRUE(sauve.contains(QStringLiteral("ligne %1|1|Nos ateliers|120").arg(ligne))) << sauve.join(u'\n').toStdString();
}

TEST_F(UsageEditeurTest, TheObjectManagerReusesCreatesAndEditsObjectsThatSurviveReopening)
{
    const QString jpeg = image(QStringLiteral("photo.jpg"), "JPEG", {48, 32}, Qt::darkRed);
    int32_t texte = 0, photo = 0;
    QStringList sauve;
    {
        Studio studio;
        frmPrincipal& f = studio.fenetre;
        ASSERT_NO_FATAL_FAILURE(ouvrir(f));
        UtilisateurEditeur u{f, messages};
        const int32_t ligne = u.ajouterLigne();
        u.ouvrirLigne(ligne);
        u.ajouter(GenreTexte, [&](frmTessera& t) {
            texte = t.ObjetAffiche() ? t.ObjetAffiche()->Numero() : 0;
            u.ecrireTexte(t, QStringLiteral("Premier texte"));
        });
        ASSERT_TRUE(u.editeurDemarre) << "CKEditor did not start: Debian package ckeditor missing?";
        const QString cases = QStringLiteral("select TypeObjetCase, NumObjetCase, LargeurCase, PositionCase from Case "
                                             "where NumLigne = %1 order by PositionCase").arg(ligne);
        const int32_t premiereCase = lignes(f, QStringLiteral("select NumCase from Case where NumLigne = %1").arg(ligne)).value(0).toInt();

        // "Insérer un objet existant": the manager opens on its existing objects; the text is
        // picked under its page and validated into a second cell.
        bool panneau = false;
        u.ajouter(ObjetExistant, [&](frmTessera& t) {
            panneau = t.FrameObjet->isVisible();
            t.ArbreObjet_NodeClick(ClesNoeud::Page(3));
            const QString cle = ClesNoeud::Case(premiereCase, QStringLiteral("Texte"), texte);
            EXPECT_TRUE(t.Existants.Contient(cle)) << t.Existants.Cles().join(u' ').toStdString();
            t.ArbreObjet_NodeClick(cle);
            EXPECT_EQ(t.TextObjSel->text(), QStringLiteral("(Texte) Objet_%1").arg(texte));
            QTest::mouseClick(t.CommandValider, Qt::LeftButton);
        });
        EXPECT_TRUE(panneau);
        EXPECT_EQ(lignes(f, cases), (QStringList{QStringLiteral("Texte|%1|50|1").arg(texte), QStringLiteral("Texte|%1|50|2").arg(texte)}));
        EXPECT_EQ(u.canevas().pivobj(2).bulle, QStringLiteral("(Texte) Objet_%1 (50%)").arg(texte));

        // Then "Nouvel objet" in the manager: the kind chooser's "Image" makes a new picture,
        // refused by the preview until its file is chosen.
        u.ajouter(ObjetExistant, [&](frmTessera& t) {
            QuandFenetreModale<FrmChoixnouvObjet>([](FrmChoixnouvObjet& d) {
                QTest::mouseClick(d.OptionImage.at(0), Qt::LeftButton, {}, QPoint(5, 5));
                QTest::mouseClick(d.CommandValider, Qt::LeftButton);
            });
            QTest::mouseClick(t.CommandNew, Qt::LeftButton);
            photo = t.ObjetAffiche() ? t.ObjetAffiche()->Numero() : 0;
            EXPECT_EQ(t.TypeAffiche(), QStringLiteral("Image"));
            u.choisirImage(t, jpeg);
        });
        ASSERT_GT(photo, 0);
        EXPECT_EQ(messages.Textes(), QStringList{"L'image nécessaire n'est pas choisie"});
        EXPECT_EQ(lignes(f, cases), (QStringList{QStringLiteral("Texte|%1|33|1").arg(texte), QStringLiteral("Texte|%1|33|2").arg(texte),
                                                 QStringLiteral("Image|%1|33|3").arg(photo)}));
        EXPECT_EQ(u.canevas().pivobj(3).bulle, QStringLiteral("(Image) Objet_%1 (33%)").arg(photo));
        u.enregistrer();
        generer(f);

        // A double click on the first thumbnail opens the text again: changed in CKEditor and
        // validated, it is written to the data folder and the page waits for generation again.
        const QString corps = donnees + QString::number(texte) + QStringLiteral(".html");
        const QByteArray avant = FichierTexte::LireOctets(corps);
        u.ouvrirLigne(ligne);
        montrer(f);
        QuandFenetreModale<frmTessera>([&](frmTessera& t) { u.ecrireTexte(t, QStringLiteral("Repris le texte")); });
        QTest::mouseDClick(&u.canevas(), Qt::LeftButton, {}, u.vignette(1));
        EXPECT_NE(FichierTexte::LireOctets(corps), avant);
        EXPECT_TRUE(FichierTexte::Lire(corps).contains(QStringLiteral("Repris le texte")));
        EXPECT_FALSE(FichierTexte::Lire(corps).contains(QStringLiteral("Premier")));
        EXPECT_EQ(lignes(f, QStringLiteral("select ModifPage from Page where NumPage = 3")), QStringList{"True"});
        EXPECT_TRUE(u.noeud(QStringLiteral("li") + QString::number(ligne))->text(0).endsWith(QLatin1String(" *")));
        EXPECT_FALSE(f.sauve);
        EXPECT_EQ(lignes(f, cases).size(), 3);

        u.enregistrer();
        u.ouvrirLigne(ligne);
        sauve = etat(f, donnees);
        f.close();
        EXPECT_TRUE(f.QuitterEstConfirme());
    }
    EXPECT_EQ(messages.Textes(), (QStringList{"L'image nécessaire n'est pas choisie", "Voulez-vous quitter Orvane Studio ?"}));

    // All there for another process: three cells of a third, two showing the same changed text.
    const QStringList relu = etatRelu();
    EXPECT_EQ(sansEtoiles(relu), sansEtoiles(sauve));
    EXPECT_EQ(relu.filter(QStringLiteral("canevas ")),
              (QStringList{QStringLiteral("canevas 1 572 1596|(Texte) Objet_%1 (33%)").arg(texte),
                           QStringLiteral("canevas 2 2168 1596|(Texte) Objet_%1 (33%)").arg(texte),
                           QStringLiteral("canevas 3 3764 1596|(Image) Objet_%1 (33%)").arg(photo)}));
    EXPECT_TRUE(relu.contains(QStringLiteral("fichier %1.html|").arg(texte) + empreinte(FichierTexte::LireOctets(
                                  donnees + QString::number(texte) + QStringLiteral(".html")))));
}

// ---- run as a child process by the tests above, on the project its variable names

// "&Ajouter", "Image", a file from the real chooser, then the "Aperçu" tab: each modal window is a
// child of the window that opened it (the main window, the insert dialog, the object manager), the
// object manager is the modal window again once the chooser closes and once its preview shows the
// picture, and it still answers its cancel button.
TEST_F(UsageEditeurTest, ANewPicturesWindowsStayChainedUpToItsPreview)
{
    const QString jpeg = image(QStringLiteral("photo.jpg"), "JPEG", {48, 32}, Qt::darkGreen);
    Studio studio;
    frmPrincipal& f = studio.fenetre;
    ASSERT_NO_FATAL_FAILURE(ouvrir(f));
    UtilisateurEditeur u{f, messages};
    const int32_t ligne = u.ajouterLigne();
    ASSERT_GT(ligne, 0);
    u.ouvrirLigne(ligne);

    // The studio's own choosers on this road: the file chooser is a window of its own.
    MessageBoxService dialogues;
    MessageService::Portee service(dialogues);
    struct Fenetres {
        QWidget* gestion = nullptr;
        QWidget* insertion = nullptr;
        QWindow* fenetreInsertion = nullptr;
        QWidget* parentInsertion = nullptr;
        QWidget* parentGestion = nullptr;
        QWindow* transitoireGestion = nullptr;
        QWidget* parentChoix = nullptr;
        QWidget* modaleApresChoix = nullptr;
        QWidget* modaleApresApercu = nullptr;
        QWindow* fenetreModaleApresApercu = nullptr;
        QWindow* transitoireApresApercu = nullptr;
        int largeurApercu = 0;
        QString question;
        bool fermee = false;
    } vu;
    u.ajouter(GenreImage, [&](frmTessera& t) {
        vu.gestion = &t;
        vu.parentGestion = t.parentWidget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmChoixInsertObjet*>(w) && w->isVisible())
                vu.insertion = w;
        vu.parentInsertion = vu.insertion ? vu.insertion->parentWidget() : nullptr;
        vu.fenetreInsertion = vu.insertion ? vu.insertion->windowHandle() : nullptr;
        vu.transitoireGestion = t.windowHandle() ? t.windowHandle()->transientParent() : nullptr;

        auto* controle = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        if (!controle) {
            ADD_FAILURE() << "no image control";
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        QuandFenetreModale<QFileDialog>([&](QFileDialog& d) {
            vu.parentChoix = d.parentWidget();
            d.selectFile(jpeg);
            static_cast<QDialog&>(d).accept();
        });
        QTest::mouseClick(controle->Controle()->ChercherFichier, Qt::LeftButton);
        vu.modaleApresChoix = QApplication::activeModalWidget();

        QTest::mouseClick(t.TabFonction, Qt::LeftButton, {}, t.TabFonction->tabRect(1).center());
        (void)QTest::qWaitFor([&] {
            vu.largeurApercu = ResultatScript(t.brwWebBrowser, QStringLiteral("document.images.length ? "
                                                                             "document.images[0].naturalWidth : 0")).toInt();
            return vu.largeurApercu > 0;
        }, 60000);
        vu.modaleApresApercu = QApplication::activeModalWidget();
        vu.fenetreModaleApresApercu = QGuiApplication::modalWindow() == t.windowHandle() ? t.windowHandle() : nullptr;
        vu.transitoireApresApercu = t.windowHandle() ? t.windowHandle()->transientParent() : nullptr;
        // The chosen picture would be dropped: the cancel picture asks first.
        QuandFenetreModale<QMessageBox>([&](QMessageBox& question) {
            vu.question = question.text();
            // "Oui" is the box's accepting button.
            for (QAbstractButton* bouton : question.buttons())
                if (question.buttonRole(bouton) == QMessageBox::AcceptRole)
                    bouton->click();
        });
        QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
        vu.fermee = QTest::qWaitFor([&] { return !t.isVisible(); }, 60000);
    });

    ASSERT_NE(vu.insertion, nullptr);
    EXPECT_EQ(vu.parentInsertion, &f);
    EXPECT_EQ(vu.parentGestion, vu.insertion);
    EXPECT_EQ(vu.transitoireGestion, vu.fenetreInsertion);
    EXPECT_EQ(vu.parentChoix, vu.gestion);
    EXPECT_EQ(vu.modaleApresChoix, vu.gestion);
    EXPECT_EQ(vu.largeurApercu, 48);
    EXPECT_EQ(vu.modaleApresApercu, vu.gestion);
    EXPECT_NE(vu.fenetreModaleApresApercu, nullptr);
    EXPECT_EQ(vu.transitoireApresApercu, vu.fenetreInsertion);
    EXPECT_EQ(vu.question, QStringLiteral("Êtes-vous sûr de vouloir quitter sans enregistrer ?"));
    EXPECT_TRUE(vu.fermee);
    // Cancelled: the line keeps no cell.
    EXPECT_EQ(lignes(f, QStringLiteral("select NumCase from Case where NumLigne = %1").arg(ligne)), QStringList{});
}

// A saved picture replaced through its editor, as the user does it: a double click on its
// thumbnail, the control's chooser and the manager's validation. The main preview, refreshed by
// the studio, shows each new picture at once, a file waiting on disk until the save as well as
// the PNG that a BMP becomes in the project; saved, the project holds the last one.
TEST_F(UsageEditeurTest, TheMainPreviewShowsAReplacedPictureAtOnce)
{
    const QString premiere = image(QStringLiteral("photo.jpg"), "JPEG", {48, 32}, Qt::darkGreen);
    Studio studio;
    frmPrincipal& f = studio.fenetre;
    ASSERT_NO_FATAL_FAILURE(ouvrir(f));
    UtilisateurEditeur u{f, messages};
    const int32_t ligne = u.ajouterLigne();
    ASSERT_GT(ligne, 0);
    u.ouvrirLigne(ligne);
    int32_t photo = 0;
    u.ajouter(GenreImage, [&](frmTessera& t) {
        photo = t.ObjetAffiche() ? t.ObjetAffiche()->Numero() : 0;
        u.choisirImage(t, premiere);
    });
    ASSERT_GT(photo, 0);
    u.enregistrer();
    auto* apercu = qobject_cast<VueApercu*>(f.BrowserPage);
    ASSERT_NE(apercu, nullptr);
    // The widths of the pictures the preview shows (the page's own among them), once it shows
    // `attendue`.
    const auto largeurs = [&](int attendue) {
        QStringList vues;
        (void)QTest::qWaitFor([&] {
            vues = ResultatScript(apercu, QStringLiteral("Array.from(document.images).filter(i => i.complete)"
                                                         ".map(i => i.naturalWidth).join(' ')")).toString().split(u' ');
            return vues.contains(QString::number(attendue));
        }, 30000);
        return vues;
    };
    f.RafraichirApercu(false);
    ASSERT_TRUE(largeurs(48).contains(QStringLiteral("48")));

    // Each picture in turn, the studio refreshing the preview; a BMP is turned into the project's
    // PNG at once, under one name for both.
    const struct {
        const char* nom;
        const char* format;
        QSize taille;
    } remplacements[] = {
        {"autre.jpg", "JPEG", {64, 40}},
        {"scan.bmp", "BMP", {72, 30}},
        {"scan2.bmp", "BMP", {80, 50}},
        {"photo.jpg", "JPEG", {56, 36}},
    };
    int precedente = 48;
    for (const auto& r : remplacements) {
        SCOPED_TRACE(r.nom);
        const QString chemin = image(QString::fromLatin1(r.nom), r.format, r.taille, Qt::darkBlue);
        montrer(f);
        QuandFenetreModale<frmTessera>([&](frmTessera& t) { u.choisirImage(t, chemin); });
        QTest::mouseDClick(&u.canevas(), Qt::LeftButton, {}, u.vignette(1));
        const QStringList vues = largeurs(r.taille.width());
        EXPECT_TRUE(vues.contains(QString::number(r.taille.width()))) << vues.join(u' ').toStdString();
        EXPECT_FALSE(vues.contains(QString::number(precedente))) << vues.join(u' ').toStdString();
        precedente = r.taille.width();
    }
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(u'\n').toStdString();

    // Saved, the project holds the last picture, and the preview still shows it.
    u.enregistrer();
    EXPECT_EQ(lignes(f, QStringLiteral("select fichierimage, cheminimage from Image where numimage = %1").arg(photo)),
              QStringList{QStringLiteral("img%1.jpg|").arg(photo)});
    EXPECT_EQ(QImage(donnees + QStringLiteral("img%1.jpg").arg(photo)).size(), QSize(56, 36));
    f.RafraichirApercu(false);
    EXPECT_TRUE(largeurs(56).contains(QStringLiteral("56")));
}

class UsageEditeurEnfant : public EnfantDeTest
{
protected:
    ScopedMessageRecorder messages;
};

// Opens the project, "Page 2" and its first line, writes what it finds and quits.
TEST_F(UsageEditeurEnfant, OuvreLaPageEtEcritSonEtat)
{
    Studio studio;
    frmPrincipal& f = studio.fenetre;
    ASSERT_TRUE(f.Form_Load(fichier));
    UtilisateurEditeur u{f, messages};
    const QString ligne = LignesDe(*f.con, QStringLiteral("select NumLigne from Ligne where NumPage = 3 order by PositionLigne")).value(0);
    ASSERT_FALSE(ligne.isEmpty());
    u.ouvrirLigne(ligne.toInt());
    FichierTexte::EcrireOctets(sortie, etat(f, QFileInfo(fichier).path() + QStringLiteral("/donnees/")).join(u'\n').toUtf8());
    f.close();
    EXPECT_TRUE(f.QuitterEstConfirme());
}
