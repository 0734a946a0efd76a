// The site tree in real use: a project made by the wizard from a structure model, opened in the
// real main window, changed through its task links, link bar, menus and keys with the program's
// commands and real dialogs (the site's header too, through the referencing dialog); saved, quit
// and opened again by another process, which finds the same tree; and a studio killed after a
// save and further changes, whose project opens again on the saved tree with sound databases.
#include "studio/ui/principal/frmPrincipal.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/projet/frmAssistantCreationProjet.h"
#include "studio/ui/site/frmCategorie.h"
#include "studio/ui/principal/frmCopierObjet.h"
#include "studio/ui/site/frmReferencement.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

// Every node as "key|text", indented by depth.
QStringList arbre(const QTreeWidget* tree)
{
    QStringList lignes;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int profondeur = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++profondeur;
        lignes << QString(profondeur, u' ') + frmPrincipal::CleNoeud(*it) + u'|' + (*it)->text(0);
    }
    return lignes;
}

void ecrireArbre(const frmPrincipal& f, const QString& fichier)
{
    FichierTexte::EcrireOctets(fichier, arbre(f.TreeGeneral).join(u'\n').toUtf8());
}

QStringList lireArbre(const QString& fichier)
{
    const QByteArray octets = FichierTexte::LireOctets(fichier);
    return octets.isEmpty() ? QStringList{} : QString::fromUtf8(octets).split(u'\n');
}

QStringList lignesBase(const QString& base, const QString& sql)
{
    Connexion c;
    c.Open(base);
    QStringList lignes;
    Recordset rs;
    rs.Open(sql, &c);
    for (; !rs.Eof(); rs.MoveNext())
        lignes << rs.Field(0).toString();
    return lignes;
}

QString baseDe(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
        + QStringLiteral(".mdb");
}

// The windows the program installs for these commands: the structure commands, the category
// properties dialog and the line-content question.
struct FenetresProgramme {
    CommandesStructure::Portee commandes{*CommandesStructureStudio::Raccordement()};
    frmCategorie proprietes;
    EditeurCategorie::Portee portee{proprietes};
    frmCopierObjet question;
    webpage::QuestionCopie::Portee porteeQuestion{question};
};

// What the user does, through the window's own controls.
struct Utilisateur {
    frmPrincipal& f;
    MessageRecorder& messages;

    QTreeWidgetItem* noeud(const QString& cle)
    {
        QTreeWidgetItem* n = f.NoeudParCle(cle);
        EXPECT_NE(n, nullptr) << cle.toStdString();
        return n;
    }
    QStringList enfants(const QString& cle)
    {
        QStringList cles;
        if (QTreeWidgetItem* n = noeud(cle))
            for (int i = 0; i < n->childCount(); ++i)
                cles << frmPrincipal::CleNoeud(n->child(i));
        return cles;
    }
    void cliquer(const QString& cle)
    {
        if (QTreeWidgetItem* n = noeud(cle))
            f.TreeGeneral_NodeClick(n);
    }
    // A right click on the node (the menu is read, not shown), then the entry chosen.
    void menu(const QString& cle, const char* entree)
    {
        QTreeWidgetItem* n = noeud(cle);
        if (!n)
            return;
        f.TreeGeneral->scrollToItem(n);
        f.TreeGeneral_MouseDown(Qt::RightButton, f.TreeGeneral->visualItemRect(n).center());
        QAction* action = f.MenuArbre.value(QString::fromLatin1(entree));
        ASSERT_NE(action, nullptr) << entree;
        ASSERT_TRUE(action->isEnabled()) << entree;
        action->trigger();
    }
    void lien(int index)
    {
        LienTache* l = f.label_site1.value(index);
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->isEnabled()) << index;
        f.label_site1_Click(index);
    }
    // The category dialog, filled with a label and confirmed, as soon as it shows.
    static void nommerRubrique(const QString& libelle)
    {
        QuandFenetreModale<frmCategorie>([libelle](frmCategorie& d) {
            d.TextCategorie->setText(libelle);
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
    }
    static void copierLigneCommeClone()
    {
        QuandFenetreModale<frmCopierObjet>([](frmCopierObjet& d) {
            QTest::mouseClick(d.findChild<QAbstractButton*>(QStringLiteral("Option1")), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QAbstractButton*>(QStringLiteral("CmdOk")), Qt::LeftButton);
        });
    }
    void ajouterRubrique(const QString& libelle)
    {
        cliquer(QStringLiteral("racine"));
        nommerRubrique(libelle);
        lien(11);
    }
};

class UsageArbreTest : public ::testing::Test
{
protected:
    UsageArbreTest()
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variableRuntime.Set(runtime.path());
    }

    // The wizard makes "Route" from the second structure model ("Entreprise").
    QString creerParAssistant()
    {
        frmAssistantCreationProjet assistant;
        QuandFenetreModale<frmAssistantCreationProjet>([](frmAssistantCreationProjet& a) {
            auto* nom = a.findChild<QLineEdit*>(QStringLiteral("NomProjet"));
            nom->setFocus();
            QTest::keyClicks(nom, QStringLiteral("Route"));
            a.findChild<QPushButton*>(QStringLiteral("cmdright"))->click();
            a.findChild<QPushButton*>(QStringLiteral("cmdright"))->click();
            a.findChild<QListWidget*>(QStringLiteral("ListeMod"))->setCurrentRow(1);
            a.findChild<QPushButton*>(QStringLiteral("cmdright"))->click();
            a.findChild<QPushButton*>(QStringLiteral("CommandValider"))->click();
            if (a.isVisible())
                a.done(QDialog::Rejected);
        });
        return assistant.Ouvrir();
    }

    // Another process opens the project and writes its tree into `sortie`.
    QStringList arbreRelu(const QString& fichier, const QString& nom)
    {
        const QString sortie = dossier.filePath(nom);
        ProcessusEnfant enfant(QStringLiteral("UsageArbreEnfant.OuvreEtEcritArbre"), fichier, sortie);
        EXPECT_TRUE(enfant.processus.waitForFinished(120000));
        EXPECT_EQ(enfant.processus.exitCode(), 0) << enfant.processus.readAll().toStdString();
        return lireArbre(sortie);
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    QTemporaryDir maison;
    VariableDeTest home{"HOME", maison.path()};
    QTemporaryDir dossier;
    ScopedMessageRecorder messages;
};

TEST_F(UsageArbreTest, StructureWorkSavedQuitAndReopenedElsewhere)
{
    const QString fichier = creerParAssistant();
    ASSERT_FALSE(fichier.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    QStringList sauve;
    {
        FenetresProgramme fenetres;
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        f.MontrerMenuArbre = [](QMenu*, const QPoint&) {};
        Utilisateur u{f, messages};

        // The model's categories and their home pages in the tree.
        const QStringList initial = arbre(f.TreeGeneral);
        for (const char* cle : {"racine|Route", " tyAccueil|Accueil", " tyPrésentation|Présentation",
                                " tyNos produits|Nos produits", " tyNos services|Nos services",
                                " tyNous contacter|Nous contacter", " tyAutres pages|Autres pages"})
            EXPECT_TRUE(initial.contains(QString::fromUtf8(cle))) << cle << "\n"
                                                                  << initial.join(u'\n').toStdString();

        // Categories: added through the link, renamed through the link bar, deleted through the link.
        u.ajouterRubrique(QStringLiteral("Atelier"));
        EXPECT_NE(f.NoeudParCle(QStringLiteral("tyAtelier")), nullptr);
        u.cliquer(QStringLiteral("tyAtelier"));
        Utilisateur::nommerRubrique(QStringLiteral("Ateliers"));
        f.cmd_h_Click(0);
        EXPECT_EQ(f.NoeudParCle(QStringLiteral("tyAtelier")), nullptr);
        EXPECT_NE(f.NoeudParCle(QStringLiteral("tyAteliers")), nullptr);
        u.cliquer(QStringLiteral("tyNos services"));
        messages.Reponses << vbYes;
        u.lien(6);
        EXPECT_EQ(f.NoeudParCle(QStringLiteral("tyNos services")), nullptr);

        // Pages: added through the category's menu and its link, one deleted through its menu.
        u.menu(QStringLiteral("tyAteliers"), "ajouter_page");
        const QString page1 = frmPrincipal::CleNoeud(f.NodeSel);
        EXPECT_TRUE(page1.startsWith(QLatin1String("pa"))) << page1.toStdString();
        u.cliquer(QStringLiteral("tyAteliers"));
        u.lien(7);
        const QString page2 = frmPrincipal::CleNoeud(f.NodeSel);
        EXPECT_NE(page2, page1);
        messages.Reponses << vbYes;
        u.menu(page2, "supprime_page");
        EXPECT_EQ(f.NoeudParCle(page2), nullptr);
        // One copied through its menu: a new page of the same category, selected.
        Utilisateur::copierLigneCommeClone(); // the copy asks what its lines hold
        u.menu(page1, "CopierPage");
        const QString copiePage = frmPrincipal::CleNoeud(f.NodeSel);
        EXPECT_TRUE(copiePage.startsWith(QLatin1String("pa"))) << copiePage.toStdString();
        EXPECT_NE(copiePage, page1);
        ASSERT_NE(f.NoeudParCle(copiePage), nullptr);
        EXPECT_EQ(f.NoeudParCle(copiePage)->parent(), f.NoeudParCle(QStringLiteral("tyAteliers")));

        // Lines: added through the page's link and the link bar, copied through the line's link,
        // one deleted with the Delete key.
        u.cliquer(page1);
        u.lien(15);
        u.cliquer(page1);
        f.cmd_h_Click(1);
        const QString ligne2 = frmPrincipal::CleNoeud(f.NodeSel);
        EXPECT_TRUE(ligne2.startsWith(QLatin1String("li"))) << ligne2.toStdString();
        // The new line is open already: its links come with a click on it from another node.
        u.cliquer(page1);
        u.cliquer(ligne2);
        const QStringList avant = u.enfants(page1);
        Utilisateur::copierLigneCommeClone();
        u.lien(19);
        QStringList apres = u.enfants(page1);
        for (const QString& cle : avant)
            apres.removeOne(cle);
        ASSERT_EQ(apres.size(), 1);
        const QString copie = apres[0];
        // The copy comes right after its line.
        EXPECT_EQ(u.enfants(page1).indexOf(copie), u.enfants(page1).indexOf(ligne2) + 1);
        u.cliquer(page1);
        u.cliquer(ligne2);
        messages.Reponses << vbYes;
        f.TreeGeneral_KeyDown(Qt::Key_Delete);
        EXPECT_EQ(f.NoeudParCle(ligne2), nullptr);
        EXPECT_NE(f.NoeudParCle(copie), nullptr);
        EXPECT_EQ(f.NoeudParCle(page1)->childCount(), 2);

        // The referencing dialog through its task link: the site takes the proposed header.
        QuandFenetreModale<frmReferencement>([](frmReferencement& d) {
            QTest::mouseClick(d.modref[1], Qt::LeftButton);
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        u.lien(25);

        const int numPage = CleArbre(page1).Numero();
        EXPECT_EQ(lignesBase(baseDe(fichier), QStringLiteral("select count(*) from Ligne where NumPage = %1").arg(numPage)),
                  QStringList{"0"}); // nothing committed yet

        f.Enregistrer_Click();
        EXPECT_TRUE(f.sauve);
        sauve = arbre(f.TreeGeneral);
        EXPECT_EQ(lignesBase(baseDe(fichier), QStringLiteral("select PositionLigne from Ligne where NumPage = %1 "
                                                             "order by PositionLigne").arg(numPage)),
                  (QStringList{"1", "2"}));
        EXPECT_TRUE(sauve.contains(QStringLiteral(" tyAteliers|Ateliers")));
        EXPECT_TRUE(lignesBase(baseDe(fichier), QStringLiteral("select header from Site"))
                        .value(0)
                        .contains(QStringLiteral("<meta name=\"GENERATOR\" content=\"ORVANE STUDIO\">\r\n")));
        f.close();
        EXPECT_TRUE(f.QuitterEstConfirme());
    }
    EXPECT_TRUE(messages.Textes().filter(QStringLiteral("Pas de droits")).isEmpty())
        << messages.Textes().join(u'\n').toStdString();

    // Another process opens the project on the same tree.
    EXPECT_EQ(arbreRelu(fichier, QStringLiteral("arbre1.txt")), sauve);
}

TEST_F(UsageArbreTest, KilledStudioOpensAgainOnTheSavedTree)
{
    const QString fichier = creerParAssistant();
    ASSERT_FALSE(fichier.isEmpty());
    const QString sauve = dossier.filePath(QStringLiteral("sauve.txt"));
    ProcessusEnfant enfant(QStringLiteral("UsageArbreEnfant.TravailleJusquaEtreTue"), fichier, sauve);
    ASSERT_TRUE(enfant.Attendre(sauve + QStringLiteral(".pret"))) << enfant.processus.readAll().toStdString();
    ::kill(pid_t(enfant.processus.processId()), SIGKILL);
    ASSERT_TRUE(enfant.processus.waitForFinished(30000));
    EXPECT_EQ(enfant.processus.exitStatus(), QProcess::CrashExit);

    for (const QString& base : {baseDe(fichier), QString(QFileInfo(fichier).path() + QStringLiteral("/Database/VezuzIde.mdb"))})
        EXPECT_EQ(lignesBase(base, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});

    const QStringList attendu = lireArbre(sauve);
    ASSERT_FALSE(attendu.isEmpty());
    EXPECT_TRUE(attendu.contains(QStringLiteral(" tySauvée|Sauvée")));
    const QStringList relu = arbreRelu(fichier, QStringLiteral("arbre2.txt"));
    EXPECT_EQ(relu, attendu);
    EXPECT_FALSE(relu.contains(QStringLiteral(" tyPerdue|Perdue")));
}

// ---- run as child processes by the tests above, on the project their variable names

class UsageArbreEnfant : public EnfantDeTest
{
protected:
    ScopedMessageRecorder messages;
};

// Opens the project, writes its tree and quits.
TEST_F(UsageArbreEnfant, OuvreEtEcritArbre)
{
    FenetresProgramme fenetres;
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    ecrireArbre(f, sortie);
    f.close();
    EXPECT_TRUE(f.QuitterEstConfirme());
}

// Opens the project, adds a category and saves, writes the tree, then adds a category, a page
// and a line and deletes a category without saving, says it is ready and waits to be killed.
TEST_F(UsageArbreEnfant, TravailleJusquaEtreTue)
{
    FenetresProgramme fenetres;
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    f.MontrerMenuArbre = [](QMenu*, const QPoint&) {};
    Utilisateur u{f, messages};
    u.ajouterRubrique(QStringLiteral("Sauvée"));
    u.menu(QStringLiteral("tySauvée"), "ajouter_page");
    f.Enregistrer_Click();
    ASSERT_TRUE(f.sauve);
    ecrireArbre(f, sortie);

    u.ajouterRubrique(QStringLiteral("Perdue"));
    u.menu(QStringLiteral("tyPerdue"), "ajouter_page");
    u.cliquer(frmPrincipal::CleNoeud(f.NodeSel));
    u.lien(15);
    u.cliquer(QStringLiteral("tyNous contacter"));
    messages.Reponses << vbYes;
    u.lien(6);
    ASSERT_FALSE(f.sauve);
    FichierTexte::EcrireOctets(sortie + QStringLiteral(".pret"), "1");
    // The studio goes on serving its events until the parent kills it.
    QEventLoop boucle;
    boucle.exec();
}

} // namespace
