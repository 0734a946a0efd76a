// The counter's editor on a new project with three picture sets: the list of sets, the arrows and
// their limits, the test value, the colour picker (chosen and cancelled), the name and its
// namesakes, the preview file, the Hide signal and the layout; hosted by the object manager,
// the refusal of an empty name and the save of an accepted one.
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "cells/compteur/ui/ControleCompteurEditeur.h"
#include "cells/compteur/ui/WebCompteurCtr.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "platform/files/ProgramFolder.h"
#include "tests/cells/compteur/ProjetCompteurDeTest.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebEngineView>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The texts are read in the order of the rows, so comparing them with a list checks the sorting
// too.
QStringList textes(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

// The pictures the preview file shows, as "<set>/<character>".
QStringList imagesApercu()
{
    QStringList noms;
    // The set's folder is kept along with the picture's name, which lets a test see which set was
    // drawn as well as which digits. The file is read again at each call, so the result follows
    // the latest preview written.
    static const QRegularExpression image(QStringLiteral("<img src=\"file://[^\"]*/([^/\"]*/[^/\"]*)\\.gif\"/>"));
    const QString page = FichierTexte::Lire(WebCompteurCtr::FichierApercu());
    for (auto it = image.globalMatch(page); it.hasNext();)
        noms << it.next().captured(1);
    return noms;
}

// The tests drive the editor through its own widgets and then look at three places: the counter it
// edits, the boxes it shows and the preview file it writes. The last test goes through the object
// manager instead and ends at the stored row.
class EditeurCompteur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sets are created out of alphabetical order, so a sorted list cannot be owed to the
        // order of creation.
        for (const char* jeu : {"Neon", "Classic", "Lcd"})
            projet.Jeu(QString::fromLatin1(jeu));
        repertoire = ProgramFolder::Path() + QStringLiteral("/Compteurs/");
        // The preview lies outside the project, at a path common to all tests. One left by an
        // earlier test would make the checks on its existence meaningless.
        QFile::remove(WebCompteurCtr::FichierApercu());
    }

    // A stored counter of that type and name, opened as the object manager opens it.
    std::unique_ptr<WebCompteur> compteur(const QString& type, const QString& nom = QStringLiteral("Accueil"))
    {
        // The margin is 0 and the other sizes differ from the 2 that a new editor shows, so a box
        // that was not filled from the counter is noticed.
        const int32_t n = projet.Nouveau([&](WebCompteur& c) {
            c.TypeCompteur = type;
            c.NomCompteur = nom;
            c.LargeurCadre = 4;
            c.LargeurMarge = 0;
            c.EspacementCases = 1;
            c.NbDigits = 3;
            c.CouleurCadre = 0x0000FF;
            c.CouleurMarge = 0x00FF00;
            c.CouleurCases = 0xFF0000;
        });
        // The counter is loaded again from its row rather than reused, so the editor starts from
        // stored values. The caller owns it and must keep it while the editor works on it.
        auto c = std::make_unique<WebCompteur>();
        c->Ouvrir(n, &projet.Con(), &projet.Web());
        return c;
    }

    WebCompteurCtr& ouvrir(WebCompteur& c, const QString& dossier)
    {
        editeur = std::make_unique<WebCompteurCtr>();
        // The folder and the connection are given before the counter, because Ouvrir already lists
        // the sets and draws the preview. The editor then works on the caller's counter itself,
        // not on a copy, and the returned reference holds until the next call replaces the editor.
        editeur->SetRepertoire(dossier);
        editeur->Initialize(&projet.Con());
        editeur->Ouvrir(&c);
        return *editeur;
    }

    ScopedMessageRecorder messages;
    ProjetCompteurDeTest projet;
    QString repertoire;
    // Declared last, the editor is destroyed before the project whose connection it was given.
    std::unique_ptr<WebCompteurCtr> editeur;
};

TEST_F(EditeurCompteur, ANewControlTakesItsDefaults)
{
    WebCompteurCtr e;
    EXPECT_EQ(e.Repertoire(), QString());
    EXPECT_EQ(e.Modifie(), 0);
    EXPECT_EQ(e.webcmpt, nullptr);
    // The number holds red in its low byte, whereas QColor takes red first: 0x88BB8A is therefore
    // red 0x8A, green 0xBB, blue 0x88.
    EXPECT_EQ(e.BackColor(), 0x88BB8A);
    EXPECT_EQ(e.palette().color(QPalette::Window), QColor(0x8A, 0xBB, 0x88));
    EXPECT_EQ(e.TextTest->text(), "123");
    EXPECT_EQ(e.TextTest->maxLength(), 10);
    EXPECT_EQ(e.Cadre->title(), "Paramètres du compteur");
    EXPECT_EQ(e.findChild<QLabel*>("Label4")->text(), "Chiffres");
    for (QLineEdit* boite : {e.TextCadre, e.TextMarge, e.TextSpacing, e.TextDigits}) {
        EXPECT_EQ(boite->text(), "2");
        EXPECT_TRUE(boite->isReadOnly());
    }
}

TEST_F(EditeurCompteur, OuvrirListsTheSetsAndSelectsTheCountersType)
{
    // An empty type takes the first set and writes its folder name "Classic" into the counter. A
    // type is matched with its case, so "lcd" selects nothing, is left as it was and draws no
    // preview. A missing folder gives the single line "(vide)" and also leaves the type alone.
    const struct {
        const char* cas;
        const char* type;
        bool dossier; // Repertoire names the sets' folder, else a missing one
        QStringList liste; // the sets in words; the type stays the folder's name
        const char* selection; // "" none
        const char* typeApres;
        bool apercu;
    } cas[] = {
        {"its type", "Lcd", true, {"Classique", "LCD", "Neon"}, "LCD", "Lcd", true},
        {"no type: the first set", "", true, {"Classique", "LCD", "Neon"}, "Classique", "Classic", true},
        {"a type of no set, by its case", "lcd", true, {"Classique", "LCD", "Neon"}, "", "lcd", false},
        {"no such folder", "Lcd", false, {"(vide)"}, "", "Lcd", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Removed for each case, so that the file found below was written by this opening and not
        // by the one before.
        QFile::remove(WebCompteurCtr::FichierApercu());
        auto o = compteur(QString::fromLatin1(c.type));
        WebCompteurCtr& e = ouvrir(*o, c.dossier ? repertoire : repertoire + QStringLiteral("absent/"));
        EXPECT_EQ(textes(e.ListeCompteurs), c.liste);
        // With nothing selected currentItem() is null; the empty text then stands for "no
        // selection" in the table.
        EXPECT_EQ(e.ListeCompteurs->currentItem() ? e.ListeCompteurs->currentItem()->text() : QString(),
                  QLatin1String(c.selection));
        EXPECT_EQ(o->TypeCompteur, QLatin1String(c.typeApres));
        EXPECT_EQ(QFile::exists(WebCompteurCtr::FichierApercu()), c.apercu);
        EXPECT_EQ(e.NomCompteur->text(), "Accueil");
        EXPECT_EQ(e.TextCadre->text(), "4");
        EXPECT_EQ(e.TextMarge->text(), "0");
        EXPECT_EQ(e.TextSpacing->text(), "1");
        EXPECT_EQ(e.TextDigits->text(), "3");
        // The button keeps the counter's number in a property, next to the style sheet that
        // displays it as #rrggbb. Here 0x0000FF gives #ff0000.
        EXPECT_EQ(e.PictureCouleurCadre->property("couleur").toInt(), 0x0000FF);
        EXPECT_EQ(e.PictureCouleurMarge->property("couleur").toInt(), 0x00FF00);
        EXPECT_EQ(e.PictureCouleurCases->property("couleur").toInt(), 0xFF0000);
        EXPECT_TRUE(e.PictureCouleurCadre->styleSheet().contains("#ff0000")) << e.PictureCouleurCadre->styleSheet().toStdString();
    }

    // The preview is a page of the private temporary folder, shown in the browser, never a
    // file of the program folder.
    auto o = compteur(QStringLiteral("Neon"));
    WebCompteurCtr& e = ouvrir(*o, repertoire);
    // The test value is 123 and the counter has 3 digits, so it is shown with no zero added and
    // nothing cut.
    EXPECT_EQ(imagesApercu(), (QStringList{"Neon/1", "Neon/2", "Neon/3"}));
    EXPECT_TRUE(WebCompteurCtr::FichierApercu().startsWith(ProgramFolder::TempPath()));
    EXPECT_EQ(e.WebBrowser1->url(), QUrl::fromLocalFile(WebCompteurCtr::FichierApercu()));
    EXPECT_FALSE(QFile::exists(ProgramFolder::Path() + QStringLiteral("/preview.html")));

    // A click on another set.
    e.ListeCompteurs->setCurrentRow(0);
    EXPECT_EQ(o->TypeCompteur, "Classic");
    EXPECT_EQ(imagesApercu(), (QStringList{"Classic/1", "Classic/2", "Classic/3"}));
}

TEST_F(EditeurCompteur, NoFolderNoPreview)
{
    auto o = compteur(QStringLiteral("Lcd"));
    WebCompteurCtr& e = ouvrir(*o, QString());
    EXPECT_EQ(textes(e.ListeCompteurs), QStringList{"(vide)"});
    // Without a folder the editor still edits: the frame goes from 4 to 5 in the counter. What is
    // left out is the preview, both for this step and for the change of test value that follows.
    e.FlecheCadre->stepUp();
    e.TextTest->setText(QStringLiteral("9"));
    EXPECT_EQ(o->LargeurCadre, 5);
    EXPECT_FALSE(QFile::exists(WebCompteurCtr::FichierApercu()));
}

TEST_F(EditeurCompteur, ArrowsStepWithinTheirLimits)
{
    // Pointers to members let one loop serve the four arrows, each with its box and its property.
    // The sizes stop at 0. The digits stop at 12 and at 1, so five steps up from 10 end at 12; a
    // stored 0 can go up to 1, but a step down leaves it at 0.
    const struct {
        const char* cas;
        FlechesHautBas* WebCompteurCtr::*fleche;
        QLineEdit* WebCompteurCtr::*boite;
        int16_t WebCompteur::*propriete;
        int16_t depart;
        int haut; // steps up (negative: down)
        int16_t attendu;
    } cas[] = {
        {"frame up", &WebCompteurCtr::FlecheCadre, &WebCompteurCtr::TextCadre, &WebCompteur::LargeurCadre, 0, 3, 3},
        {"frame has no upper bound", &WebCompteurCtr::FlecheCadre, &WebCompteurCtr::TextCadre, &WebCompteur::LargeurCadre, 99, 2, 101},
        {"frame not below 0", &WebCompteurCtr::FlecheCadre, &WebCompteurCtr::TextCadre, &WebCompteur::LargeurCadre, 1, -3, 0},
        {"margin not below 0", &WebCompteurCtr::FlecheMarge, &WebCompteurCtr::TextMarge, &WebCompteur::LargeurMarge, 2, -5, 0},
        {"margin up", &WebCompteurCtr::FlecheMarge, &WebCompteurCtr::TextMarge, &WebCompteur::LargeurMarge, 2, 1, 3},
        {"spacing not below 0", &WebCompteurCtr::FlecheSpacing, &WebCompteurCtr::TextSpacing, &WebCompteur::EspacementCases, 0, -1, 0},
        {"spacing up", &WebCompteurCtr::FlecheSpacing, &WebCompteurCtr::TextSpacing, &WebCompteur::EspacementCases, 7, 1, 8},
        {"digits not above 12", &WebCompteurCtr::FlecheDigits, &WebCompteurCtr::TextDigits, &WebCompteur::NbDigits, 10, 5, 12},
        {"digits not below 1", &WebCompteurCtr::FlecheDigits, &WebCompteurCtr::TextDigits, &WebCompteur::NbDigits, 3, -4, 1},
        {"digits from 0 up", &WebCompteurCtr::FlecheDigits, &WebCompteurCtr::TextDigits, &WebCompteur::NbDigits, 0, 1, 1},
        {"digits stay at 0 down", &WebCompteurCtr::FlecheDigits, &WebCompteurCtr::TextDigits, &WebCompteur::NbDigits, 0, -1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        auto o = compteur(QStringLiteral("Lcd"));
        (*o).*c.propriete = c.depart;
        // The start value is put into the counter before the editor opens, so that the arrow steps
        // from it.
        WebCompteurCtr& e = ouvrir(*o, repertoire);
        for (int i = 0; i < std::abs(c.haut); ++i) {
            if (c.haut > 0)
                (e.*c.fleche)->stepUp();
            else
                (e.*c.fleche)->stepDown();
        }
        EXPECT_EQ((*o).*c.propriete, c.attendu);
        EXPECT_EQ((e.*c.boite)->text(), QString::number(c.attendu));
        // The arrow itself is back at 0 after the steps, so the value lives in the counter and the
        // limits have to be applied there.
        EXPECT_EQ((e.*c.fleche)->value(), 0);
    }
}

TEST_F(EditeurCompteur, DigitsCutTheTestValueAndShortValuesGetZeros)
{
    auto o = compteur(QStringLiteral("Lcd"));
    WebCompteurCtr& e = ouvrir(*o, repertoire);
    EXPECT_EQ(imagesApercu(), (QStringList{"Lcd/1", "Lcd/2", "Lcd/3"}));
    // Going from 3 digits to 2 cuts the test value on the left: "123" becomes "23", and the box
    // accepts no more than 2 characters.
    e.FlecheDigits->stepDown();
    EXPECT_EQ(o->NbDigits, 2);
    EXPECT_EQ(e.TextTest->text(), "23");
    EXPECT_EQ(e.TextTest->maxLength(), 2);
    EXPECT_EQ(imagesApercu(), (QStringList{"Lcd/2", "Lcd/3"}));
    // Two steps up, from 2 to 4, do not bring back the 1 that was cut. The box keeps "23" and the
    // preview fills up with zeros.
    e.FlecheDigits->stepUp();
    e.FlecheDigits->stepUp();
    EXPECT_EQ(e.TextTest->text(), "23");
    EXPECT_EQ(e.TextTest->maxLength(), 4);
    EXPECT_EQ(imagesApercu(), (QStringList{"Lcd/0", "Lcd/0", "Lcd/2", "Lcd/3"}));
    // Every change of the test value draws it.
    e.TextTest->setText(QStringLiteral("7"));
    EXPECT_EQ(imagesApercu(), (QStringList{"Lcd/0", "Lcd/0", "Lcd/0", "Lcd/7"}));
}

TEST_F(EditeurCompteur, ColoursComeFromThePickerAndACancelChangesNothing)
{
    auto o = compteur(QStringLiteral("Lcd"));
    WebCompteurCtr& e = ouvrir(*o, repertoire);
    // These are the picker's answers in the order of the three clicks below, -1 being a cancel.
    messages.Couleurs << 0x123456 << -1 << 0x000001;
    e.PictureCouleurCadre->click();
    e.PictureCouleurMarge->click();
    e.PictureCouleurCases->click();
    ASSERT_EQ(messages.Demandes.size(), 3);
    // The picker is opened on the colour in use, which the recorded requests show.
    EXPECT_EQ(messages.Demandes[0].couleur, 0x0000FF);
    EXPECT_EQ(messages.Demandes[1].couleur, 0x00FF00);
    EXPECT_EQ(messages.Demandes[2].couleur, 0xFF0000);
    EXPECT_EQ(o->CouleurCadre, 0x123456);
    EXPECT_EQ(o->CouleurMarge, 0x00FF00);
    EXPECT_EQ(o->CouleurCases, 0x000001);
    EXPECT_EQ(e.PictureCouleurCadre->property("couleur").toInt(), 0x123456);
    EXPECT_EQ(e.PictureCouleurMarge->property("couleur").toInt(), 0x00FF00);
    // The new frame colour has reached the preview: 0x123456 has red 0x56, green 0x34 and blue
    // 0x12, hence #563412.
    EXPECT_TRUE(FichierTexte::Lire(WebCompteurCtr::FichierApercu()).contains("bgcolor=\"#563412\""));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(EditeurCompteur, ValiderNamesTheCounterUniquely)
{
    // Just the rows matter here: the returned objects are dropped at once, and the stored names
    // remain as namesakes for the cases below.
    compteur(QStringLiteral("Lcd"), QStringLiteral("Stats"));
    compteur(QStringLiteral("Lcd"), QStringLiteral("L'été"));
    // An empty name gives -2 and leaves the counter's name alone. A name that another row bears
    // gets "_2", which is not the counter's number, since two rows precede the edited one. The
    // counter's own row does not count as a namesake, so "Avant" is accepted unchanged.
    const struct {
        const char* saisi;
        int16_t code;
        const char* stocke;
    } cas[] = {
        {"", -2, "Avant"},
        {"Accueil", 0, "Accueil"},
        {"Stats", 0, "Stats_2"},
        {"L'été", 0, "L'été_2"},
        {"Avant", 0, "Avant"}, // only the edited counter bears it
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisi);
        auto o = compteur(QStringLiteral("Lcd"), QStringLiteral("Avant"));
        WebCompteurCtr& e = ouvrir(*o, repertoire);
        // Lowered after the opening, so the flag found below was raised by the edit or by Valider.
        // It is raised even when the name was refused.
        o->Modif = false;
        e.NomCompteur->setText(QString::fromUtf8(c.saisi));
        EXPECT_EQ(e.Valider(), c.code);
        EXPECT_EQ(o->NomCompteur, QString::fromUtf8(c.stocke));
        // The box keeps what was typed, even when the counter took the name with a suffix.
        EXPECT_EQ(e.NomCompteur->text(), QString::fromUtf8(c.saisi));
        EXPECT_TRUE(o->Modif);
        // A row left behind would still be called "Avant" and would be a namesake in the last
        // case, which expects that name without a suffix.
        projet.Con().Execute(QStringLiteral("delete from Compteur where NumCompteur = ?"), {o->NumCompteur});
    }

    // A counter of number 0 is not saved as modified.
    WebCompteur zero;
    zero.ConnexionCompteur = &projet.Con();
    // The flag starts raised, so the false expected below shows that it was lowered.
    zero.Modif = true;
    WebCompteurCtr& e = ouvrir(zero, repertoire);
    e.NomCompteur->setText(QStringLiteral("Zéro"));
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_FALSE(zero.Modif);
}

TEST_F(EditeurCompteur, TheNameGoesToTheCounterWhenTheBoxIsLeft)
{
    auto o = compteur(QStringLiteral("Lcd"));
    WebCompteurCtr& e = ouvrir(*o, repertoire);
    e.NomCompteur->setText(QStringLiteral("Visites"));
    EXPECT_EQ(o->NomCompteur, "Accueil");
    // In Qt, setText() does not emit editingFinished, which comes with Return or the loss of
    // focus. The signal is therefore sent by hand; until then the counter keeps its old name.
    emit e.NomCompteur->editingFinished();
    EXPECT_EQ(o->NomCompteur, "Visites");
}

TEST_F(EditeurCompteur, HidingRaisesHideAndTheLayoutFits)
{
    auto o = compteur(QStringLiteral("Lcd"));
    WebCompteurCtr& e = ouvrir(*o, repertoire);
    QSignalSpy cache(&e, &WebCompteurCtr::Hide);
    e.show();
    EXPECT_EQ(e.size(), QSize(428, 430));
    AuditDisposition audit(QStringLiteral("WebCompteurCtr"));
    // The layout is measured while the editor is shown, at the size checked just above.
    audit.Verifier(&e);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    // Hidden, shown and hidden again: the signal comes once for each hiding and not for the
    // showing, so the count is 2.
    e.hide();
    e.show();
    e.hide();
    EXPECT_EQ(cache.count(), 2);
}

// The editor in the object manager, with the program's sets as its folder.
TEST_F(EditeurCompteur, TheManagerRefusesAnEmptyNameAndSavesAnAcceptedOne)
{
    // The manager needs both the kind of object and its editor to be registered by name. Both
    // registries outlast the fixture, which is why the test withdraws the two entries at the end.
    EnregistrerObjetsTessera();
    RegistreControles::EnregistrerControlesLivres();
    projet.Con().Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage) values (1, 'Accueil', 'Pages')"));
    auto o = compteur(QStringLiteral("Lcd"), QStringLiteral("Avant"));
    // The checks inside the lambda count for nothing if it is not called, so the flag proves that
    // the form was opened.
    bool vu = false;
    OuvrirGestionnaire<ControleCompteurEditeur>(projet.Con(), QStringLiteral("Compteur"), o->NumCompteur, 1,
                                                [&](frmTessera& f, WebCompteurCtr& e) {
        vu = true;
        EXPECT_EQ(e.Repertoire(), repertoire);
        EXPECT_EQ(textes(e.ListeCompteurs), (QStringList{"Classique", "LCD", "Neon"}));
        e.NomCompteur->setText(QString());
        // The empty name is refused with a message and the form stays open, which lets the same
        // form be validated again below.
        f.CommandValider_Click();
        EXPECT_EQ(messages.Textes(), QStringList{"Le nom de l'objet ne doit pas être vide"});
        EXPECT_TRUE(f.isVisible());
        e.NomCompteur->setText(QStringLiteral("Visites"));
        // One step takes the digits from 3 to 4, so the row must show this change along with the
        // new name.
        e.FlecheDigits->stepUp();
        f.CommandValider_Click();
    });
    EXPECT_TRUE(vu);
    // Read from the table, not from o, which was loaded before the manager opened and is not the
    // object to judge the save by.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NomCompteur, NbDigits from Compteur where NumCompteur = ?"),
                            {o->NumCompteur}),
              QStringList{"Visites|4"});
    RegistreObjets::Retirer(QStringLiteral("Compteur"));
    RegistreControles::Retirer(QStringLiteral("Compteur"));
}

} // namespace
