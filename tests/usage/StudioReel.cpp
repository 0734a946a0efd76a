/*
 * Drives a real studio window for the usage tests: it opens a project, picks nodes, fills cells,
 * generates, transfers and serves the site. Helpers that use Fenetre() need the studio started by
 * Ouvrir. Steps such as Cliquer, Menu and Generer send input, then turn the event loop until the
 * window's state shows the effect. A fatal assertion leaves only the helper it stands in, so
 * callers check HasFatalFailure before going on. Helpers that work inside the object manager add
 * texts to `problemes` instead, which lets them go on to close that modal window.
 */
#include "tests/usage/StudioReel.h"

#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/generation/GenerationSite.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "cells/diaporama/ui/ControleDiaporamaEditeur.h"
#include "cells/diaporama/ui/WebDiaporamaCtr.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/frmRepertoire.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/frmTessera.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeurMariaDbDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/support/SiteServiDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "tests/usage/EcranReel.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTest>
#include <QWebEngineView>
#include <stdexcept>

StudioReelTest::StudioReelTest()
{
    // The kind strings that the object chooser shows under another caption.
    QStringList genres;
    for (const FrmChoixnouvObjet::Option& option : FrmChoixnouvObjet::Options())
        if (option.libelle != option.type)
            genres << option.type;
    AuditDisposition::AjouterNomsInternes(genres);
    // A studio started again by its parent test carries on in the parent's home folder, where
    // the project's settings and the user's key stand.
    if (qEnvironmentVariableIsSet(ProcessusEnfant::VariableProjet))
        return;
    // Set in the constructor, before SetUp creates the studio, so that the studio looks for the
    // user's files under `maison` from its start.
    home.Set(maison.path());
    config.Set(maison.filePath(QStringLiteral(".config")));
    donnees.Set(maison.filePath(QStringLiteral(".local/share")));
    cache.Set(maison.filePath(QStringLiteral(".cache")));
}

StudioReelTest::~StudioReelTest()
{
    // The guard goes first, so that its timers cannot close or report windows while the studio is
    // being taken down.
    m_garde.reset();
    // The recorder goes back before the windows that would answer in its place.
    m_messages.reset();
    studio.reset();
}

void StudioReelTest::SetUp()
{
    if (!EcranReel::Present())
        GTEST_FAIL() << "run through tests/usage/ecran-reel, which starts a real display";
    ASSERT_TRUE(maison.isValid());
    // The recorder is in place before any test body runs, so messages shown while the project
    // opens are kept too. The guard comes last, and its ten minutes cover the whole body, the
    // opening included.
    studio = std::make_unique<ProgrammeStudio>(*qApp);
    m_messages = std::make_unique<MessageService::Portee>(messages);
    m_garde = std::make_unique<GardeRoute>(std::chrono::minutes(10));
}

void StudioReelEnfantTest::SetUp()
{
    // The two paths are the parent's only way in here: the project to open and the file to write.
    // Without a project the test is skipped before the base SetUp, so no display is needed and no
    // studio is created.
    fichier = qEnvironmentVariable(ProcessusEnfant::VariableProjet);
    sortie = qEnvironmentVariable(ProcessusEnfant::VariableSortie);
    if (fichier.isEmpty())
        GTEST_SKIP() << "run as a child process by its parent test";
    StudioReelTest::SetUp();
}

// Runs before the destructor, while the studio's windows still stand, so the picture shows the
// state in which the test failed.
void StudioReelTest::TearDown()
{
    if (HasFailure())
        std::cerr << "last screen: " << qPrintable(EcranReel::Capturer(QStringLiteral("echec"))) << '\n'
                  << "messages: " << qPrintable(messages.Textes().join(QStringLiteral(" | "))) << '\n';
}

QString StudioReelTest::CreerProjet(const QString& nom)
{
    CreationProjet creation;
    QString n = nom;
    EXPECT_TRUE(creation.CreerProjet(n, maison.filePath(QStringLiteral("Projets OrvaneStudio"))));
    const QString fichier = creation.Terminer();
    // Made by this user before: the project stands in the recent list, as the wizard leaves it.
    clsRecentlyUsedList recents;
    recents.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
    recents.ReadList();
    recents.Add(fichier);
    recents.WriteList();
    return fichier;
}

void StudioReelTest::AjouterRubrique(const QString& nom)
{
    // Number 5 and position 2 are fixed, so a second call on the same project would ask for the
    // same number again. The row is written straight to the open database, and the tree is filled
    // again afterwards because the window has no other sign of the change.
    Fenetre().con->Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                          "SystemCategorie) values (5, ?, 2, False)"),
                           {nom});
    Fenetre().charge_tree();
}

void StudioReelTest::Ouvrir(const QString& fichier)
{
    // Nothing of a road holds without its studio: the road stops here, where a failed assertion
    // would only leave this helper and let the road run on a window with no project.
    const auto arreter = [&](const char* raison) {
        throw std::runtime_error(raison + (": " + messages.Textes().join(QStringLiteral(" | ")).toStdString()));
    };
    if (!studio->Demarrer(fichier))
        arreter("the studio did not start");
    // The connection is tested before the tree is read, and a filled tree is not enough: input
    // sent while the window still counts work in progress could meet a half-opened project.
    if (!EcranReel::Attendre([&] {
            // Opened once the window no longer works at it.
            return Fenetre().isVisible() && Fenetre().con && Fenetre().TreeGeneral->topLevelItemCount() > 0
                   && Fenetre().NombreOccupations() == 0;
        }))
        arreter("the studio did not open the project");
    Etape(QStringLiteral("ouvert"));
}

// Finds a node by the start of its key, such as "pa" for a page or "li" for a row, in the tree's
// own order from top to bottom. Null when there is none, which Cliquer turns into a failure.
QTreeWidgetItem* StudioReelTest::PremierNoeud(const QString& genre)
{
    for (QTreeWidgetItemIterator i(Fenetre().TreeGeneral); *i; ++i)
        if (frmPrincipal::CleNoeud(*i).startsWith(genre))
            return *i;
    return nullptr;
}

// A node's caption may carry " *" at its end, so "Accueil" finds both "Accueil" and "Accueil *".
// With equal captions the topmost node wins.
QTreeWidgetItem* StudioReelTest::Noeud(const QString& nom)
{
    for (QTreeWidgetItemIterator i(Fenetre().TreeGeneral); *i; ++i)
        if ((*i)->text(0) == nom || (*i)->text(0) == nom + QStringLiteral(" *"))
            return *i;
    return nullptr;
}

void StudioReelTest::Cliquer(QTreeWidgetItem* noeud)
{
    // This is the only assertion that may leave the method. Between the connection and its removal
    // the checks are EXPECTs, since an early return would leave the lambda connected with a
    // reference to a `presse` that no longer exists.
    ASSERT_NE(noeud, nullptr);
    QTreeWidget* arbre = Fenetre().TreeGeneral;
    // The node is held by its key: a pending edit that a press runs first may rebuild the tree,
    // and the item given is then gone; each try clicks the item that holds the key now.
    const QString cle = frmPrincipal::CleNoeud(noeud);
    // A node clicked while the window loads a project is only noted: the click waits for the end.
    EXPECT_TRUE(EcranReel::Attendre([&] { return !Fenetre().Chargement(); })) << "the window still loads";
    // The press is the node's when the tree hands it to the window as the press of a node of its
    // key: the node may already be the selected one (the opening selects the root), which tells
    // nothing.
    bool presse = false;
    const QMetaObject::Connection suivi = QObject::connect(arbre, &QTreeWidget::itemPressed, [&](QTreeWidgetItem* item) {
        presse = presse || frmPrincipal::CleNoeud(item) == cle;
    });
    // A second try is made only if no matching press came within five seconds. A press that did
    // arrive is not repeated.
    for (int essai = 0; essai < 2 && !presse; ++essai) {
        // The place is read once the tree, just filled, has laid the node out where it shows it,
        // in the part of its row that shows (a long one goes on past the tree's edge).
        QPoint point;
        EXPECT_TRUE(EcranReel::Attendre([&] {
            QTreeWidgetItem* actuel = Fenetre().NoeudParCle(cle);
            if (!actuel)
                return false;
            // A node under a closed parent has no rectangle to click, so its ancestors are opened
            // before scrolling and measuring. The itemAt check then makes the wait go on until the
            // point really falls on this node.
            for (QTreeWidgetItem* p = actuel->parent(); p; p = p->parent())
                p->setExpanded(true);
            arbre->scrollToItem(actuel);
            point = arbre->visualItemRect(actuel).intersected(arbre->viewport()->rect()).center();
            return arbre->itemAt(point) == actuel;
        })) << "the tree does not show " << qPrintable(cle);
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, point);
        EcranReel::Attendre([&] { return presse; }, 5000);
    }
    QObject::disconnect(suivi);
    EXPECT_TRUE(presse) << qPrintable(cle);
    // The press alone does not mean the window has followed: its selected node must carry the key
    // before the next step may rely on it.
    EXPECT_TRUE(EcranReel::Attendre([&] { return Fenetre().NodeSel && frmPrincipal::CleNoeud(Fenetre().NodeSel) == cle; }))
        << qPrintable(cle);
}

// Opens the node's context menu with the right button of the real mouse and clicks `entree` in it.
// False when no menu opened or when it stayed open; true says that the menu closed, not that the
// entry's work is done.
bool StudioReelTest::MenuArbre(QTreeWidgetItem* noeud, QAction* entree)
{
    QTreeWidget* arbre = Fenetre().TreeGeneral;
    EcranReel::CliquerElement(arbre, noeud, 3);
    QMenu* menu = nullptr;
    if (!EcranReel::Attendre([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        return false;
    Etape(QStringLiteral("menu"));
    EcranReel::CliquerSouris(menu, menu->actionGeometry(entree).center());
    return EcranReel::Attendre([&] { return !menu->isVisible(); });
}

// Adds a row to `page`, or to the first page of the tree when it is null, and ends with the row's
// content shown, ready for Ajouter. The new row is recognised by the selection moving to a key
// that starts with "li".
void StudioReelTest::AjouterLigne(QTreeWidgetItem* page)
{
    frmPrincipal& f = Fenetre();
    Cliquer(page ? page : PremierNoeud(QStringLiteral("pa")));
    LienTache* ajout = f.label_site1.value(15);
    ASSERT_TRUE(ajout && ajout->isEnabled());
    QTest::mouseClick(ajout, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.NodeSel && frmPrincipal::CleNoeud(f.NodeSel).startsWith(QLatin1String("li")); }));
    Etape(QStringLiteral("ligne-ajoutee"));
    ContenuLigne();
}

void StudioReelTest::ContenuLigne()
{
    frmPrincipal& f = Fenetre();
    LienTache* contenu = nullptr;
    // The links share one object name, so the property "index" tells them apart. The enabled "new"
    // button is then the sign that the row's content can be filled.
    for (LienTache* lien : f.findChildren<LienTache*>(QStringLiteral("cmd_h")))
        if (lien->property("index").toInt() == 4)
            contenu = lien;
    ASSERT_TRUE(contenu && contenu->isVisible() && contenu->isEnabled());
    QTest::mouseClick(contenu, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.CommandNouveau->isEnabled() && f.CommandNouveau->isVisible(); }));
    Etape(QStringLiteral("contenu-ligne"));
}

// Both handlers are set before the button is pressed, because the chooser and then the object
// manager open out of that one click. `gestion` has to close the manager itself, by its validate
// or cancel button, or the road stays behind it.
void StudioReelTest::Ajouter(int genre, const std::function<void(frmTessera&)>& gestion)
{
    QuandFenetreModale<frmChoixInsertObjet>([genre](frmChoixInsertObjet& d) {
        QTest::mouseClick(d.OptionImage.at(genre), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d.CommandValider, Qt::LeftButton);
    });
    QuandFenetreModale<frmTessera>(gestion);
    QTest::mouseClick(Fenetre().CommandNouveau, Qt::LeftButton);
}

QString StudioReelTest::DossierDePhotos(const QString& nom)
{
    const QString dossier = maison.filePath(nom);
    QDir().mkpath(dossier);
    const QList<QColor> couleurs{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < couleurs.size(); ++i) {
        // The sizes differ so that the pictures can be told apart: photo1.jpg is red and 80x60,
        // photo2.jpg green and 90x60, photo3.jpg blue and 100x60.
        QImage image(80 + 10 * i, 60, QImage::Format_RGB32);
        image.fill(couleurs.at(i));
        EXPECT_TRUE(image.save(dossier + QStringLiteral("/photo%1.jpg").arg(i + 1), "JPEG"));
    }
    return dossier;
}

// Returns null when the manager holds no slideshow editor; other troubles go into `problemes` and
// the editor is still returned. The folder must hold exactly three pictures, as DossierDePhotos
// makes it, since the wait ends on a count of 3.
WebDiaporamaCtr* StudioReelTest::DiaporamaDuDossier(frmTessera& t, const QString& nom, const QString& dossier,
                                                    QStringList& problemes)
{
    WebDiaporamaCtr* d = Editeur<ControleDiaporamaEditeur>(t, problemes);
    if (!d)
        return nullptr;
    if (!Taper(d->TextNom, nom))
        problemes << QStringLiteral("slideshow name not typed");
    QuandFenetreModale<frmRepertoire>([&](frmRepertoire& r) {
        EcranReel::AttendreActive(&r);
        r.AllerA(dossier);
        if (!EcranReel::CliquerPourFermer(&r, r.CommandValider))
            problemes << QStringLiteral("the folder chooser did not take the click");
    });
    EcranReel::CliquerSouris(d->cmdaddfolder);
    if (!EcranReel::Attendre([&] { return d->GrilleImages->topLevelItemCount() == 3; }))
        problemes << QStringLiteral("pictures not added: %1").arg(d->GrilleImages->topLevelItemCount());
    return d;
}

void StudioReelTest::LigneAvecTexte(const QString& paragraphe, QTreeWidgetItem* page)
{
    frmPrincipal& f = Fenetre();
    AjouterLigne(page);
    ASSERT_FALSE(HasFatalFailure());
    // Stays false if the manager never opened, if it held no text editor or if it did not close,
    // so the one assertion after Ajouter covers all three.
    bool ecrit = false;
    Ajouter(GenreTexte, [&](frmTessera& t) {
        OrvaneWebTexte* controle = EditeurTexte(t);
        if (!controle) {
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        EcrireParagraphe(*controle, paragraphe);
        Etape(QStringLiteral("texte-ecrit"));
        // The page's own validation is called in place of a click on the manager's button. The
        // window going away is the proof that the text was taken.
        ResultatScript(controle->Vue(), QStringLiteral("valider(); true"));
        ecrit = QTest::qWaitFor([&] { return !t.isVisible(); }, EcranReel::Garde);
    });
    ASSERT_TRUE(ecrit) << "the text editor did not take the text";

    // The cell, clicked in the canvas.
    const std::optional<QPoint> vignette = PremiereCase();
    ASSERT_TRUE(vignette) << "no cell drawn";
    QTest::mouseClick(f.Canevas(), Qt::LeftButton, {}, *vignette);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.ObjetSelectionne != -1; }));
    Etape(QStringLiteral("case-choisie"));
}

OrvaneWebTexte* StudioReelTest::EditeurTexte(frmTessera& t)
{
    // The editor is looked for only once the first tab is chosen. The result is null both for a
    // cell of another kind and for an editor whose page did not become ready.
    t.SelectionnerOnglet(0);
    auto* controle = t.ControleAffiche() ? dynamic_cast<OrvaneWebTexte*>(t.ControleAffiche()->Widget()) : nullptr;
    return controle && EditeurTextePret(controle->Vue()) ? controle : nullptr;
}

bool StudioReelTest::EcrireParagraphe(OrvaneWebTexte& editeur, const QString& paragraphe)
{
    // The paragraph as a script string, whatever quotes it holds.
    const QString chaine = QString::fromUtf8(QJsonDocument(QJsonArray{paragraphe}).toJson(QJsonDocument::Compact));
    ResultatScript(editeur.Vue(),
                   QStringLiteral("CKEDITOR.instances.editeur.setData('<p>' + %1[0] + '</p>'); true").arg(chaine));
    // Accents come back as entities: the text is recognised by its plain letters.
    QString lettres = paragraphe;
    // Keeps what follows the last character that is not a plain letter, a digit or a space: "Un
    // été doux" is looked for as " doux". A text with no such character gives -1, and adding 1
    // keeps it whole.
    lettres = lettres.mid(lettres.lastIndexOf(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ]"))) + 1);
    return QTest::qWaitFor(
        [&] {
            return ResultatScript(editeur.Vue(), QStringLiteral("CKEDITOR.instances.editeur.getData()"))
                .toString()
                .contains(lettres);
        },
        EcranReel::Garde);
}

// Gives the centre of the visible cell with the lowest index, turned from twips into the canvas's
// pixels, as a point to click. Empty when the row draws no cell.
std::optional<QPoint> StudioReelTest::PremiereCase()
{
    CanevasLigne* canevas = Fenetre().Canevas();
    for (int cellule = 0; cellule < CanevasLigne::Nombre; ++cellule)
        if (canevas->pivobj(cellule).visible)
            return Twips::EnPixelsExacts(canevas->pivobj(cellule).rect.center()).toPoint();
    return std::nullopt;
}

bool StudioReelTest::Menu(const QList<QAction*>& chemin)
{
    // A name missing from the window's menu table gives a null action; it is refused here, before
    // any menu is opened.
    if (chemin.isEmpty() || chemin.contains(nullptr))
        return false;
    QMenuBar* barre = Fenetre().menuBar();
    EcranReel::CliquerSouris(barre, barre->actionGeometry(chemin.first()).center());
    for (QAction* entree : chemin.mid(1)) {
        QMenu* menu = nullptr;
        if (!EcranReel::Attendre([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // The popup must hold the wanted entry: just after a click the active popup may
                // still be the parent menu, and a point measured there would be meaningless.
                return menu && menu->actions().contains(entree);
            }))
            return false;
        Etape(QStringLiteral("menu-") + entree->objectName());
        EcranReel::CliquerSouris(menu, menu->actionGeometry(entree).center());
    }
    return EcranReel::Attendre([] { return QApplication::activePopupWidget() == nullptr; });
}

// Picks an entry as a user does, through the open list, and answers false when the text is not
// among the entries. It is true only once the index has changed and the list has closed, so that
// the popup cannot take the next click.
bool StudioReelTest::Choisir(QComboBox* liste, const QString& texte)
{
    const int index = liste->findText(texte);
    if (index < 0)
        return false;
    QPoint ouvrir = liste->rect().center();
    if (liste->isEditable()) {
        QStyleOptionComboBox options;
        options.initFrom(liste);
        options.editable = true;
        // On an editable list a click in the middle lands in the text field and opens nothing, so
        // the style is asked where the arrow stands.
        ouvrir = liste->style()->subControlRect(QStyle::CC_ComboBox, &options, QStyle::SC_ComboBoxArrow, liste).center();
    }
    EcranReel::CliquerSouris(liste, ouvrir);
    QAbstractItemView* vue = liste->view();
    if (!EcranReel::Attendre([&] { return vue->isVisible(); }))
        return false;
    EcranReel::CliquerSouris(vue->viewport(), vue->visualRect(vue->model()->index(index, 0)).center());
    return EcranReel::Attendre([&] { return liste->currentIndex() == index && !vue->isVisible(); });
}

void StudioReelTest::Etape(const QString& nom)
{
    EcranReel::Capturer(nom);
}

// Generates the site in the mode of the menu entry `entreeMode` and waits for its home page
// `accueil`. The mode, the root node, the queued answers and the removal of the old page must all
// be in place before the last button press.
void StudioReelTest::Generer(const char* entreeMode, const QString& accueil, bool forcer)
{
    frmPrincipal& f = Fenetre();
    QAction* mode = f.Menus.value(QString::fromLatin1(entreeMode));
    ASSERT_TRUE(mode && mode->isEnabled()) << entreeMode;
    mode->trigger();
    // The whole site: its root chosen in the tree.
    Cliquer(f.TreeGeneral->topLevelItem(0));
    // Earlier messages are cleared first, so that a failure prints only those of this generation.
    // The answers are queued in the order of the questions: with `forcer`, the yes for the whole
    // site comes before the no to the transfer.
    messages.Effacer();
    if (forcer) {
        messages.Reponses << vbYes; // the whole site
        f.PictureToolBar_MouseDown(4, Qt::LeftButton);
    }
    messages.Reponses << vbNo; // no transfer now
    const QString fichierAccueil = QDir(Export()).filePath(accueil);
    // Without this, a home page left by an earlier generation would end the wait below at once.
    QFile::remove(fichierAccueil);
    f.PictureToolBar_MouseDown(5, Qt::LeftButton);
    // The save that comes first, then the pages: done once the home page is written and the
    // window is back.
    ASSERT_TRUE(EcranReel::Attendre(
        [&] {
            return QFileInfo::exists(fichierAccueil) && !f.HoteGenerationFenetre.GenerationEnCours()
                   && !f.BarreDefilement->isVisible();
        },
        120000))
        << qPrintable(messages.Textes().join(u'|'));
    Etape(QStringLiteral("genere-") + QString::fromLatin1(entreeMode));
}

QString StudioReelTest::Export()
{
    return GenerationSite::DossierGeneration(Fenetre().InfosProjet);
}

void StudioReelTest::ModeDynamique()
{
    frmPrincipal& f = Fenetre();
    // Goes through the real menus, where Generer triggers the mode's action directly. Menu only
    // tells that the popups closed, so the check mark is awaited as well.
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("Gestion_Site")), f.Menus.value(QStringLiteral("mnu_mode")),
                      f.Menus.value(QStringLiteral("mnu_dynamique"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.Menus.value(QStringLiteral("mnu_dynamique"))->isChecked(); }));
}

// Generates and transfers in one go through the keyboard shortcut, with the yes to the transfer
// question queued beforehand. Exactly two messages are expected: the question, then the report of
// the finished transfer.
void StudioReelTest::Publier()
{
    frmPrincipal& f = Fenetre();
    messages.Effacer();
    messages.Reponses << vbYes;
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+i")});
    // The question is awaited before TransfertFini is asked, since an export folder that is still
    // empty before the generation would look like a finished transfer.
    ASSERT_TRUE(EcranReel::Attendre([&] { return messages.Textes().contains(GenerationSite::QuestionTransfert); }, 300000))
        << qPrintable(messages.Textes().join(u'|'));
    ASSERT_TRUE(EcranReel::Attendre([&] { return TransfertFini(); }, 300000)) << qPrintable(messages.Textes().join(u'|'));
    ASSERT_EQ(messages.Textes().size(), 2);
    EXPECT_EQ(messages.Textes().first(), GenerationSite::QuestionTransfert);
    EXPECT_TRUE(messages.Textes().last().startsWith(QStringLiteral("Transfert terminé : "))) << qPrintable(messages.Textes().last());
    Etape(QStringLiteral("publie"));
}

// Sends what an earlier generation left in the export folder. No question is expected here, so the
// end report must be the only message.
void StudioReelTest::Transferer()
{
    frmPrincipal& f = Fenetre();
    messages.Effacer();
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+t")});
    // An outbox already empty would pass for a transfer done before it starts: the end is told.
    ASSERT_TRUE(EcranReel::Attendre([&] { return !messages.Textes().isEmpty() && TransfertFini(); }, 300000))
        << qPrintable(messages.Textes().join(u'|'));
    ASSERT_EQ(messages.Textes().size(), 1) << qPrintable(messages.Textes().join(u'|'));
    EXPECT_TRUE(messages.Textes().first().startsWith(QStringLiteral("Transfert terminé : "))) << qPrintable(messages.Textes().first());
    Etape(QStringLiteral("transfere"));
}

// A transfer counts as done when the window takes input again, its progress bar is gone and no
// file is left at any depth of the export folder. Empty subfolders do not count. An export folder
// that never held a file passes too, so callers also wait for a message.
bool StudioReelTest::TransfertFini()
{
    frmPrincipal& f = Fenetre();
    return f.isEnabled() && !f.BarreDefilement->isVisible()
           && !QDirIterator(Export(), QDir::Files, QDirIterator::Subdirectories).hasNext();
}

// Gives one entry for each line the checker printed; an empty list means it found nothing. A start
// that fails, a run over five minutes or a non-zero exit code gives a single "python: ..." entry,
// so it cannot pass for a clean result.
QStringList StudioReelTest::VerifierSite(const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(ORVANE_VERIFIER_SITE)} + arguments);
    if (!python.waitForFinished(300000) || python.exitCode() != 0)
        return {QStringLiteral("python: ") + QString::fromUtf8(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

ControleEditeur* StudioReelTest::ControleDuGestionnaire(frmTessera& t)
{
    return t.ControleAffiche();
}

// False means that the manager was told to cancel, so the caller must leave its handler without
// touching the editor. A manager that is not active is only noted, and the work goes on.
bool StudioReelTest::GestionnairePret(frmTessera& t, bool bonGenre, QStringList& problemes)
{
    if (!bonGenre) {
        problemes << QStringLiteral("no editor of that kind");
        QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
        return false;
    }
    if (!EcranReel::AttendreActive(&t))
        problemes << QStringLiteral("the object manager is not active");
    return true;
}

// The click gives the box the keyboard and Ctrl+A selects its old text, so the typing replaces it.
// True only when the box holds exactly `texte`.
bool StudioReelTest::Taper(QLineEdit* boite, const QString& texte)
{
    EcranReel::CliquerSouris(boite);
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    EcranReel::Taper(texte);
    return EcranReel::Attendre([&] { return boite->text() == texte; });
}

// Checks the manager's layout on the tab that is showing, then turns to the second tab and asks
// the preview page the same `script` until it answers. The script must give an empty string while
// the page is not ready; an empty result after 60 seconds is handed back as it is.
QString StudioReelTest::ApercuGestionnaire(frmTessera& t, const QString& nom, const QString& script,
                                           QStringList& problemes)
{
    AuditDisposition audit(QStringLiteral("frmTessera, ") + nom);
    audit.Verifier(&t);
    problemes << audit.Defauts();
    QTest::mouseClick(t.TabFonction, Qt::LeftButton, {}, t.TabFonction->tabRect(1).center());
    QString vu;
    (void)QTest::qWaitFor(
        [&] {
            vu = ResultatScript(t.brwWebBrowser, script).toString();
            return !vu.isEmpty();
        },
        60000);
    Etape(QStringLiteral("apercu-") + nom);
    return vu;
}

// If the validation did not close the manager, it is cancelled after the problem is noted, since a
// modal window left open would block each later step.
void StudioReelTest::ValiderGestionnaire(frmTessera& t, QStringList& problemes)
{
    EcranReel::CliquerSouris(t.CommandValider);
    if (!EcranReel::Attendre([&] { return !t.isVisible(); })) {
        problemes << QStringLiteral("the object manager did not close");
        QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
    }
}

// Generates the site in the three modes one after the other, serves each and hands `verifier` the
// address and the home page's name. Each block ends by stopping its server, so `verifier` must
// finish its work with the address before it returns.
void StudioReelTest::ServirDansChaqueMode(
    const std::function<void(const QString& adresse, const QString& accueil)>& verifier, const QString& sousDossier)
{
    // The folder the servers serve: the site itself, or a folder that holds it under `sousDossier`.
    QTemporaryDir parent;
    QString racine = Export();
    QString chemin;
    if (!sousDossier.isEmpty()) {
        ASSERT_TRUE(parent.isValid());
        // A link and not a copy: `racine` is fixed once, while the export folder behind it is
        // filled again for each mode. With "blog" as subfolder, the pages are reached under the
        // server's address followed by "blog/".
        ASSERT_TRUE(QFile::link(Export(), parent.filePath(sousDossier)));
        racine = parent.path();
        chemin = sousDossier + QLatin1Char('/');
    }
    {
        SCOPED_TRACE("static");
        Generer("mnu_statique", QStringLiteral("index.html"));
        ASSERT_FALSE(HasFatalFailure());
        ServeurLighttpdDeTest http(racine);
        ASSERT_TRUE(http.Demarre()) << qPrintable(http.Erreur());
        verifier(http.Adresse() + chemin, QStringLiteral("index.html"));
    }
    {
        SCOPED_TRACE("server-side includes");
        Generer("mnu_statique_ssl", QStringLiteral("index.shtml"));
        ASSERT_FALSE(HasFatalFailure());
        ServeurLighttpdDeTest http(racine);
        ASSERT_TRUE(http.Demarre()) << qPrintable(http.Erreur());
        verifier(http.Adresse() + chemin, QStringLiteral("index.shtml"));
    }
    {
        SCOPED_TRACE("dynamic");
        // Declared before the PHP server, so it is destroyed after it and the pages keep their
        // database for as long as they are served.
        ServeurMariaDbDeTest base(QStringLiteral("site"), QStringLiteral("web"), QStringLiteral("secret"));
        ASSERT_TRUE(base.Demarre()) << qPrintable(base.Erreur());
        ASSERT_TRUE(SiteServiDeTest::ViderBase(base, ProgramFolder::Path())) << qPrintable(base.Erreur());
        // The database settings of the site, as the options dialog stores them.
        frmPrincipal& f = Fenetre();
        // These go in before the generation, so that the dynamic site is made for this test's own
        // database server.
        f.InfosProjet.MysqlServeur = base.Serveur();
        f.InfosProjet.MysqlBase = QStringLiteral("site");
        f.InfosProjet.MysqlLogin = QStringLiteral("web");
        f.InfosProjet.MysqlPassword = QStringLiteral("secret");
        Generer("mnu_dynamique", QStringLiteral("index.php"));
        ASSERT_FALSE(HasFatalFailure());
        ServeurPhpDeTest php(racine);
        ASSERT_TRUE(php.Demarre()) << qPrintable(php.Erreur());
        verifier(php.Adresse() + chemin, QStringLiteral("index.php"));
    }
}
