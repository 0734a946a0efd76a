// Windows busy with long work on the real display: a click made while the work runs is dropped,
// never played once the work is over. The new-project wizard, whose first step makes the project,
// stays on its template step after a second click on its right arrow; the graphic wizard, cutting
// the user's own picture, stays open after a click on "Valider" made meanwhile.
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/frmAssistantCreationProjet.h"
#include "studio/ui/site/frmAssistantGraphique.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

namespace
{
class FenetresOccupeesTest : public StudioReelTest
{
protected:
    // A click of the real mouse on `cible`, made from inside the work that keeps the program busy:
    // xdotool moves the pointer there and clicks, and ends once the display has taken the click and
    // sent it on to the program. Nothing here turns the event loop (QGuiApplication::sync would):
    // the click waits in the program's queue while the work goes on, as a person's does.
    static void CliquerPendantLeTravail(QWidget* cible)
    {
        const QPoint centre = cible->mapToGlobal(cible->rect().center());
        const QString x = QString::number(centre.x());
        const QString y = QString::number(centre.y());
        // The pointer moved once more, and waited for: the click before it is done.
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), x, y,
                                                      QStringLiteral("click"), QStringLiteral("1"),
                                                      QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                      QString::number(centre.x() + 1), y});
    }

    // Once `temoin`, clicked after the work, has its click: every input made before it has been
    // handled, or dropped.
    static bool EntreesTraitees(QWidget* temoin)
    {
        bool recu = false;
        struct Temoin : QObject {
            bool& recu;
            explicit Temoin(bool& r) : recu(r) {}
            bool eventFilter(QObject*, QEvent* evenement) override
            {
                if (evenement->type() == QEvent::MouseButtonRelease)
                    recu = true;
                return false;
            }
        } filtre(recu);
        temoin->installEventFilter(&filtre);
        EcranReel::CliquerSouris(temoin);
        const bool traitees = EcranReel::Attendre([&] { return recu; });
        temoin->removeEventFilter(&filtre);
        return traitees;
    }
};

// Ctrl+N, a name typed, a click on the right arrow; while the project is being made, a second
// click on the arrow. The wizard shows its template step, not the structure one after it.
TEST_F(FenetresOccupeesTest, TheNewProjectWizardStaysOnItsTemplateStepAfterASecondClickOnItsArrow)
{
    Ouvrir(CreerProjet(QStringLiteral("Premier essai")));
    frmPrincipal& f = Fenetre();
    struct {
        QStringList problemes;
        bool secondClic = false;
        int etape = -1;
        bool fini = false;
    } vu;
    QuandFenetreModale<frmAssistantCreationProjet>([&](frmAssistantCreationProjet& w) {
        if (!EcranReel::AttendreActive(&w))
            vu.problemes << QStringLiteral("wizard not active");
        auto* nom = w.findChild<QLineEdit*>(QStringLiteral("NomProjet"));
        if (!nom || !Taper(nom, QStringLiteral("Jardin des Plantes")))
            vu.problemes << QStringLiteral("name not typed");
        auto* droite = w.findChild<QPushButton*>(QStringLiteral("cmdright"));
        // The arrow goes grey as the work begins: the second click lands then.
        struct Arrivee : QObject {
            std::function<void()> action;
            bool eventFilter(QObject* objet, QEvent* evenement) override
            {
                if (evenement->type() == QEvent::EnabledChange && !static_cast<QWidget*>(objet)->isEnabled() && action)
                    std::exchange(action, nullptr)();
                return false;
            }
        } arrivee;
        arrivee.action = [&] {
            vu.secondClic = true;
            CliquerPendantLeTravail(droite);
        };
        droite->installEventFilter(&arrivee);
        EcranReel::CliquerSouris(droite);
        if (!EcranReel::Attendre([&] { return w.Etape() >= 1 && droite->isEnabled(); }))
            vu.problemes << QStringLiteral("the project was not made");
        droite->removeEventFilter(&arrivee);
        if (!EntreesTraitees(w.findChild<QWidget*>(QStringLiteral("Banniere"))))
            vu.problemes << QStringLiteral("the click after the work did not come");
        vu.etape = w.Etape();
        Etape(QStringLiteral("etape-modele"));
        messages.Reponses << vbYes; // leave, the project made goes
        w.reject();
        vu.fini = true;
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.fini && QApplication::activeModalWidget() == nullptr; }))
        << qPrintable(vu.problemes.join(u'\n'));
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_TRUE(vu.secondClic);
    EXPECT_EQ(vu.etape, 1) << "the second click took the wizard past the template step";
}

// Ctrl+G, the own-picture mode, a picture chosen; while the wizard cuts it into the site's
// backgrounds, a click on "Valider". The wizard finishes its cut and stays open.
TEST_F(FenetresOccupeesTest, TheGraphicWizardStaysOpenAfterAClickOnValiderWhileItCutsThePicture)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const QString photo = maison.filePath(QStringLiteral("vitrine.png"));
    QImage dessin(800, 600, QImage::Format_RGB32);
    dessin.fill(QColor(240, 220, 180));
    QPainter(&dessin).fillRect(0, 0, 800, 100, QColor(120, 60, 20));
    ASSERT_TRUE(dessin.save(photo));

    struct {
        QStringList problemes;
        bool clicPendant = false;
        bool ouverte = false;
        QString largeur;
        bool fini = false;
    } vu;
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& w) {
        if (!EcranReel::AttendreActive(&w))
            vu.problemes << QStringLiteral("wizard not active");
        EcranReel::CliquerSouris(w.pic_perso);
        // The picture's name shows as the cut begins: the click on "Valider" lands then.
        QMetaObject::Connection pendant = QObject::connect(w.imgmodele, &QLineEdit::textChanged, &w, [&] {
            QObject::disconnect(pendant);
            vu.clicPendant = w.Occupe;
            CliquerPendantLeTravail(w.CommandValider);
        });
        messages.Chemins << photo;
        EcranReel::CliquerSouris(w.PictureAssistant[0]);
        if (!EcranReel::Attendre([&] {
                return !w.isVisible() || (!w.largeur->text().isEmpty() && !w.Occupe);
            }))
            vu.problemes << QStringLiteral("the picture was not cut");
        if (w.isVisible() && !EntreesTraitees(w.largeur))
            vu.problemes << QStringLiteral("the click after the work did not come");
        vu.ouverte = w.isVisible() && w.result() == 0;
        vu.largeur = w.largeur->text();
        Etape(QStringLiteral("image-coupee"));
        if (w.isVisible()) {
            messages.Reponses << vbYes; // leave without keeping the picture
            w.reject();
        }
        vu.fini = true;
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.fini && QApplication::activeModalWidget() == nullptr; }))
        << qPrintable(vu.problemes.join(u'\n'));
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_TRUE(vu.clicPendant);
    EXPECT_TRUE(vu.ouverte) << "the click made during the cut validated the wizard";
    EXPECT_EQ(vu.largeur, QStringLiteral("800"));
}
} // namespace
