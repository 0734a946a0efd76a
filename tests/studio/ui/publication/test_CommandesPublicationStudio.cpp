// The transfer as the main window runs it, from its task link and from the generation's "Oui",
// against an FTP server of 127.0.0.1; the transfer window as the transfer's display.
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/ui/publication/CommandesPublicationStudio.h"
#include "studio/ui/publication/frmDefilement.h"
#include "tests/studio/publishing/TransfertDeTest.h"
#include "tests/support/DossierSortieDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <limits>

namespace {

class CommandesPublicationStudioTest : public FenetreArbreDeTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(serveur.Demarre()) << serveur.Erreur().toStdString();
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), sortie.path());
        // As the studio holds an open project: its record's file, its work in an open transaction.
        f.DefinirFichierProjet(FichierProjet());
        if (f.con->NiveauTransaction() == 0)
            f.con->BeginTrans();
        f.InfosProjet.FtpServeur = QStringLiteral("127.0.0.1");
        f.InfosProjet.FtpLogin = ServeurFtpDeTest::Utilisateur;
        f.InfosProjet.FtpPassword = ServeurFtpDeTest::MotDePasse;
        f.InfosProjet.FtpPort = QString::number(serveur.Port());
        f.InfosProjet.FtpPassif = QStringLiteral("TRUE");
        f.OptionsGener = QStringLiteral("Statique");
        f.HoteGenerationFenetre.CocherModeGeneration(QStringLiteral("Statique"));
    }

    QStringList marques() const
    {
        QStringList noeuds;
        for (QTreeWidgetItemIterator it(f.TreeGeneral); *it; ++it)
            if ((*it)->text(0).endsWith(QLatin1String(" *")))
                noeuds << (*it)->text(0);
        return noeuds;
    }

    // The rows of a query on the project as saved, read by a connection of its own.
    QStringList enregistre(const QString& sql)
    {
        Connexion lecture;
        lecture.Open(BaseProjet());
        return LignesDe(lecture, sql);
    }

    DossierSortieDeTest sortie;
    QTemporaryDir racine;
    ServeurFtpDeTest serveur{racine.path()};
    CommandesPublication::Portee publication{*CommandesPublicationStudio::Raccordement()};
};

} // namespace

TEST_F(CommandesPublicationStudioTest, TransfersFromTheLinkAndFromTheGenerationsYes)
{
    for (const bool lien : {true, false}) {
        SCOPED_TRACE(lien ? "link 27" : "generation's Oui");
        f.con->Execute(QStringLiteral("UPDATE Page SET modifpage = True"));
        f.charge_tree();
        ASSERT_FALSE(marques().isEmpty());
        f.sauve = true;
        f.InfosProjet.Transfere.clear();
        QDir().mkpath(sortie.filePath(QStringLiteral("pages")));
        QFile page(sortie.filePath(QStringLiteral("pages/1.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<p>page</p>");
        page.close();

        if (lien)
            f.label_site1_Click(27);
        else
            f.HoteGenerationFenetre.Transfert_Click();

        EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
        EXPECT_TRUE(QFile::exists(racine.filePath(QStringLiteral("pages/1.html"))));
        EXPECT_TRUE(QDir(sortie.path()).isEmpty());
        EXPECT_EQ(marques(), QStringList());
        EXPECT_EQ(lignes(QStringLiteral("SELECT count(*) FROM Page WHERE modifpage <> 0")), QStringList{"0"});
        EXPECT_EQ(f.InfosProjet.Transfere, QStringLiteral("oui"));
        // Nothing was unsaved: the transfer's changes are saved, nothing is left to ask about.
        EXPECT_TRUE(f.sauve);
        EXPECT_EQ(enregistre(QStringLiteral("SELECT count(*) FROM Page WHERE modifpage <> 0")), QStringList{"0"});
        EXPECT_TRUE(f.isEnabled());
        EXPECT_FALSE(RegistreFenetres::Charger(QStringLiteral("frmDefilement"))->isVisible());
        QDir(racine.path()).removeRecursively();
        QDir().mkpath(racine.path());
    }
}

// A transfer started with the user's work unsaved leaves it unsaved, its own changes with it: the
// closing question still decides, and nothing is saved behind the user's back.
TEST_F(CommandesPublicationStudioTest, LeavesTheUsersUnsavedWorkForTheUserToSave)
{
    f.con->Execute(QStringLiteral("UPDATE Page SET modifpage = True, NomPage = 'Nouveau nom' WHERE NumPage = 1"));
    f.sauve = false;
    QDir().mkpath(sortie.filePath(QStringLiteral("pages")));
    QFile page(sortie.filePath(QStringLiteral("pages/1.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>page</p>");
    page.close();

    f.label_site1_Click(27);

    EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
    EXPECT_TRUE(QFile::exists(racine.filePath(QStringLiteral("pages/1.html"))));
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(lignes(QStringLiteral("SELECT count(*) FROM Page WHERE modifpage <> 0")), QStringList{"0"});
    EXPECT_EQ(enregistre(QStringLiteral("SELECT count(*) FROM Page WHERE NomPage = 'Nouveau nom'")), QStringList{"0"});
}

// What the transfer window paints in "Fichier en cours", in turn, while the main window's
// transfer sends the outbox to the server: each file's name shows as it goes.
TEST_F(CommandesPublicationStudioTest, TheTransferWindowShowsEachFileAsItIsSent)
{
    f.sauve = true;
    const QStringList envoyes{"index.html", "img/logo.gif", "pages/1.html", "pages/2.html"};
    for (const QString& nom : envoyes) {
        QDir().mkpath(QFileInfo(sortie.filePath(nom)).path());
        QFile fichier(sortie.filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray(20000, 'x'));
    }
    auto* fenetre = qobject_cast<frmDefilement*>(RegistreFenetres::Charger(QStringLiteral("frmDefilement")));
    ASSERT_NE(fenetre, nullptr);
    // The texts the label had each time it was painted, each once in a row.
    struct Peintures : QObject {
        QLabel* label = nullptr;
        QStringList vues;
        bool eventFilter(QObject* objet, QEvent* evenement) override
        {
            if (objet == label && evenement->type() == QEvent::Paint && (vues.isEmpty() || vues.last() != label->text()))
                vues << label->text();
            return false;
        }
    } peintures;
    peintures.label = fenetre->encours;
    fenetre->encours->installEventFilter(&peintures);
    f.show();
    f.activateWindow();
    (void)QTest::qWaitForWindowActive(&f);

    f.label_site1_Click(27);

    fenetre->encours->removeEventFilter(&peintures);
    EXPECT_EQ(SansBilan(messages.Textes()), QStringList());
    for (const QString& nom : envoyes)
        EXPECT_TRUE(QFile::exists(racine.filePath(nom))) << nom.toStdString();
    for (const QString& nom : envoyes)
        EXPECT_TRUE(peintures.vues.contains(nom)) << nom.toStdString() << ": " << peintures.vues.join(u'|').toStdString();
    EXPECT_FALSE(fenetre->isVisible());
}

// Totals past the range of an int are shown in proportion; a failure in bold red; the overall
// caption shows once it holds a text.
TEST(frmDefilementTest, ShowsTheTransferInProgress)
{
    frmDefilement fenetre;
    AffichageTransfert& affichage = fenetre;
    affichage.BarreTotale(6'000'000'000LL, 3'000'000'000LL);
    EXPECT_LE(fenetre.Progressupload->maximum(), std::numeric_limits<int>::max());
    EXPECT_NEAR(double(fenetre.Progressupload->value()) / fenetre.Progressupload->maximum(), 0.5, 1e-6);
    EXPECT_FALSE(fenetre.Progressupload->isHidden());
    affichage.BarreFichier(100, 40);
    EXPECT_EQ(fenetre.Progressuploadfile->maximum(), 100);
    EXPECT_EQ(fenetre.Progressuploadfile->value(), 40);
    EXPECT_FALSE(fenetre.Progressuploadfile->isHidden());
    affichage.MasquerBarreFichier();
    EXPECT_TRUE(fenetre.Progressuploadfile->isHidden());

    affichage.Encours(QStringLiteral("Erreur de connexion"), true);
    EXPECT_TRUE(fenetre.encours->font().bold());
    EXPECT_EQ(fenetre.encours->palette().color(QPalette::WindowText), QColor(Qt::red));
    affichage.Encours(QStringLiteral("pages/1.html"));
    EXPECT_FALSE(fenetre.encours->font().bold());
    EXPECT_EQ(fenetre.encours->text(), QStringLiteral("pages/1.html"));

    affichage.Total(QString());
    EXPECT_TRUE(fenetre.total->isHidden());
    affichage.Total(QStringLiteral("État du transfert 50 %"));
    EXPECT_FALSE(fenetre.total->isHidden());
    EXPECT_EQ(fenetre.total->text(), QStringLiteral("État du transfert 50 %"));
}

// The program runs its transfer behind the main window's commands; gone, it leaves the seam to
// none.
TEST(ProgrammeTransfert, InstallsTheTransferCommands)
{
    DossierDeTest config(DossierDeTest::Config);
    ScopedMessageRecorder messages;
    {
        ProgrammeStudio programme(*qApp);
        EXPECT_EQ(CommandesPublication::Courant(), CommandesPublicationStudio::Raccordement());
    }
    EXPECT_EQ(CommandesPublication::Courant(), nullptr);
}
