// The new-object chooser's answers, driven offscreen.
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/RegistreControles.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Reponse {
    QString type;
    int32_t index;
};

// Opens the dialog, clicks the options given and presses validate (or cancel).
Reponse choisir(FrmChoixnouvObjet& dialogue, QList<int> clics, bool valider = true)
{
    QuandFenetreModale<FrmChoixnouvObjet>([clics, valider](FrmChoixnouvObjet& d) {
        for (int i : clics)
            QTest::mouseClick(d.OptionImage.at(i), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(valider ? d.CommandValider : d.CommandAnnuler, Qt::LeftButton);
    });
    int32_t schoix = 42;
    const QString type = dialogue.Ouvrir(nullptr, schoix, QString());
    return {type, schoix};
}

// An editor control registered for a kind for the life of a scope; the dialog only asks whether
// the kind has one, so it makes none.
class EditeurDeGenre
{
public:
    explicit EditeurDeGenre(const QString& type) : m_type(type)
    {
        RegistreControles::Enregistrer(type, [](QWidget*) { return nullptr; });
    }
    ~EditeurDeGenre() { RegistreControles::Retirer(m_type); }
    EditeurDeGenre(const EditeurDeGenre&) = delete;
    EditeurDeGenre& operator=(const EditeurDeGenre&) = delete;

private:
    QString m_type;
};

class Choix : public ::testing::Test
{
protected:
    Choix() { RegistreControles::EnregistrerControlesLivres(); }

    EnregistrementTemporaire tableau{"Tableau", [] { return nullptr; }};
    EnregistrementTemporaire flash{"Flash", [] { return nullptr; }};
    EnregistrementTemporaire email{"Email", [] { return nullptr; }};
    EnregistrementTemporaire libre{"ObjetLibre", [] { return nullptr; }};
    EnregistrementTemporaire news{"News", [] { return nullptr; }};
    EnregistrementTemporaire plan{"PlanSite", [] { return nullptr; }};
    EnregistrementTemporaire diaporama{"Diaporama", [] { return nullptr; }};
    EnregistrementTemporaire recherche{"Recherche", [] { return nullptr; }};
    EditeurDeGenre editeurs[8]{EditeurDeGenre("Tableau"),  EditeurDeGenre("Flash"),    EditeurDeGenre("Email"),
                               EditeurDeGenre("ObjetLibre"), EditeurDeGenre("News"),     EditeurDeGenre("PlanSite"),
                               EditeurDeGenre("Diaporama"), EditeurDeGenre("Recherche")};
};

TEST_F(Choix, Reponses)
{
    EnregistrerObjetsTessera();
    FrmChoixnouvObjet dialogue;
    EXPECT_EQ(dialogue.windowTitle(), "Création d'un nouvel objet");
    EXPECT_EQ(dialogue.ListeObjet->title(), "Objets ");
    struct Cas {
        QList<int> clics;
        bool valider;
        const char* type;
        int32_t index;
    };
    const Cas cas[] = {
        {{}, true, "Image", 0},
        {{1}, true, "Texte", 1},
        {{6}, true, "Email", 6},
        {{7}, true, "ObjetLibre", 7},
        {{11}, true, "PlanSite", 11},
        {{12}, true, "Diaporama", 12},
        {{10}, true, "Insérer un objet existant", 10},
        {{8, 3, 4}, true, "News", 8},   // disabled options cannot be chosen
        {{}, false, "", 0},
        {{5}, false, "", 5},             // cancel keeps the index clicked last
        {{8}, true, "News", 8},
        {{}, true, "Image", 0},          // every opening starts on "Image"
    };
    for (const Cas& c : cas) {
        const Reponse r = choisir(dialogue, c.clics, c.valider);
        EXPECT_EQ(r.type, QString::fromUtf8(c.type)) << c.type;
        EXPECT_EQ(r.index, c.index) << c.type;
    }
    EXPECT_FALSE(dialogue.OptionImage.at(3)->isEnabled());
    EXPECT_FALSE(dialogue.OptionImage.at(4)->isEnabled());
    EXPECT_FALSE(dialogue.OptionImage.at(9)->isEnabled());
    EXPECT_TRUE(dialogue.OptionImage.at(9)->isHidden());
    EXPECT_EQ(dialogue.OptionImage.at(6)->text(), "Formulaire");
}

// A kind is offered only when it can be both made and edited: nothing is made that cannot be
// edited.
TEST(ChoixSansEditeur, UnGenreSansClasseOuSansControleResteInactif)
{
    EnregistrerObjetsTessera();
    RegistreControles::EnregistrerControlesLivres();
    // Whether the Flash kind has a class and a control is the table's to say.
    RegistreControles::Retirer("Flash");
    const struct {
        bool classe;
        bool controle;
        bool offert;
    } cas[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "classe " << c.classe << ", controle " << c.controle);
        EnregistrementTemporaire classe("Flash", c.classe ? RegistreObjets::Fabrique([] { return nullptr; })
                                                           : RegistreObjets::Fabrique());
        std::optional<EditeurDeGenre> controle;
        if (c.controle)
            controle.emplace("Flash");
        FrmChoixnouvObjet dialogue;
        EXPECT_EQ(dialogue.OptionImage.at(5)->isEnabled(), c.offert);
        EXPECT_TRUE(dialogue.OptionImage.at(0)->isEnabled());
        EXPECT_TRUE(dialogue.OptionImage.at(10)->isEnabled());
        // A click on a disabled option chooses nothing.
        EXPECT_EQ(choisir(dialogue, {5}).type, c.offert ? "Flash" : "Image");
    }
}

TEST(ChoixSansClasse, UnGenreSansClasseEstRefuse)
{
    EnregistrerObjetsTessera();
    RegistreControles::EnregistrerControlesLivres();
    RegistreObjets::Retirer("Flash");
    FrmChoixnouvObjet dialogue;
    // Only kinds whose class is registered (text and image here) can be made.
    EXPECT_TRUE(dialogue.OptionImage.at(0)->isEnabled());
    EXPECT_TRUE(dialogue.OptionImage.at(1)->isEnabled());
    EXPECT_EQ(dialogue.OptionImage.at(5)->isEnabled(), RegistreObjets::EstEnregistre("Flash"));
    EXPECT_FALSE(dialogue.OptionImage.at(5)->isEnabled());
    EXPECT_TRUE(dialogue.OptionImage.at(10)->isEnabled());
    const Reponse r = choisir(dialogue, {5});
    EXPECT_EQ(r.type, "Image");
}

} // namespace
