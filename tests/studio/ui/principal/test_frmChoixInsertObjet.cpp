// The insert-object dialog on a real project database: the kinds it offers (those whose class
// is registered), the cell and object it makes, the object manager (a fake) it opens, and what
// it removes when nothing is inserted.
#include "studio/ui/principal/frmChoixInsertObjet.h"

#include "cells/ChoixCorrectionLargeur.h"
#include "cells/GestionnaireObjets.h"
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "platform/db/Connexion.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A kind made by the test: Initialiser answers the number it is told (-1: its own dialog was
// left) and notes its calls.
class GenreDeTest : public ObjetPage
{
public:
    // The journal is held by reference, so its entries outlast the object; the list must outlive
    // every object made with it.
    GenreDeTest(QString type, int32_t numero, QStringList& journal) : m_type(std::move(type)), m_numero(numero), m_journal(journal) {}
    QString TypeObjet() const override { return m_type; }
    int32_t Numero() const override { return m_numero; }
    void SetNumero(int32_t numero) override { m_numero = numero; }
    QString Nom() const override { return QStringLiteral("Nouveau"); }
    void SetNom(const QString&) override {}
    Connexion* ConnexionObjet() const override { return m_con; }
    int32_t Initialiser(Connexion* con, Connexion*, int32_t) override
    {
        m_con = con;
        m_journal << QStringLiteral("Initialiser %1").arg(m_type);
        return m_numero;
    }
    bool Ouvrir(int32_t num, Connexion* con, Connexion*, const QString&) override
    {
        m_con = con;
        m_numero = num;
        return true;
    }
    bool Enregistrer(bool, bool) override { return true; }
    QString Exporter(const ParametresExport&) override { return QString(); }
    QString Previsu(const ParametresPrevisu&) override { return QString(); }
    bool VerifModif() override { return true; }
    // Deletions go into the same journal as the Initialiser calls, so a test that compares the
    // whole journal also fails on an unexpected deletion.
    void supprimer(int32_t) override { m_journal << QStringLiteral("supprimer %1").arg(m_type); }
    std::unique_ptr<ObjetPage> Copie(const QString&) override { return nullptr; }

private:
    QString m_type;
    int32_t m_numero;
    Connexion* m_con = nullptr;
    QStringList& m_journal;
};

// The object manager: validates (with the object it is told to pick on an empty cell), cancels
// as the window does, or takes the cell's row away behind the cell's back.
class GestionnaireDeTest : public GestionnaireObjets
{
public:
    enum Issue { Valider, Annuler, RangeeOtee };
    Issue issue = Valider;
    // This type and number are used only for a cell that arrives without an object, as it does
    // when the user asks for an existing one.
    QString typeChoisi = QStringLiteral("Texte");
    int32_t objetChoisi = 7;
    QStringList appels;

    void Ouvrir(Tessera& c, bool modification, int32_t TypePage, int32_t numpage) override
    {
        // Each call becomes one text: cell number, modification as 0 or 1, page type, page number
        // and object type. An empty object type leaves a blank at the end.
        appels << QStringLiteral("%1 %2 %3 %4 %5").arg(c.numcase).arg(int(modification)).arg(TypePage).arg(numpage).arg(c.TypeObjetCase);
        switch (issue) {
        case Valider:
            // -1 marks a cell that has no object yet. A cell made for a new object already carries
            // its number and keeps it.
            if (c.NumObjetCase == -1) {
                c.TypeObjetCase = typeChoisi;
                c.NumObjetCase = objetChoisi;
            }
            c.Modifie = true;
            c.Enregistrer(true, false);
            break;
        case Annuler:
            c.NumObjetCase = -1;
            c.TypeObjetCase.clear();
            // The cell is deleted here only when it was not opened for modification. A new
            // object's cell is opened with modification set, so its row is left for the calling
            // code to remove.
            if (!modification)
                c.supprimer();
            break;
        case RangeeOtee:
            // The row is deleted by SQL, so the Tessera still holds its number and is marked as
            // modified. Only a look in the database can tell that the cell is gone.
            c.ConnexionCase->Execute(QStringLiteral("delete from [Case] where NumCase = ?"), {c.numcase});
            c.Modifie = true;
            break;
        }
    }
    void DechargeArbres() override {}
};

// Notes the word it is asked with and answers 3. After that answer the tests find the widths as
// they were inserted, so a question shows up in mots and not in the rows.
class LargeurDeTest : public ChoixCorrectionLargeur
{
public:
    QStringList mots;
    int16_t Choisir(const QString& TypeObj) override
    {
        mots << TypeObj;
        return 3;
    }
};

class ChoixInsertObjetTest : public ::testing::Test
{
protected:
    ChoixInsertObjetTest()
    {
        // The classes must be registered before a dialog opens, since an option is enabled only
        // for a registered kind.
        EnregistrerObjetsTessera();
        projet.Con().Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage) values (4, 'P', 'Accueil')"));
        projet.Con().Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values (10, 'L', 4, 1)"));
    }

    // Registers a test kind answering `numero` for the test's life.
    void genre(const QString& type, int32_t numero)
    {
        // The factory copies the type and number, because it is called after this method has
        // returned, but reaches the journal through the fixture.
        kinds.push_back(std::make_unique<EnregistrementTemporaire>(
            type, [this, type, numero] { return std::make_unique<GenreDeTest>(type, numero, journal); }));
    }
    // Gives one text per cell with the columns joined by '|', in position order, such as
    // "12|1|100|Image|5".
    QStringList cases()
    {
        return projet.Lignes(QStringLiteral("select NumCase, PositionCase, LargeurCase, TypeObjetCase, NumObjetCase "
                                            "from [Case] where NumLigne = 10 order by PositionCase"));
    }
    // Opens the dialog through the line editor's entry and runs `action` once it shows.
    int32_t inserer(const std::function<void(frmChoixInsertObjet&)>& action, int32_t numTable = -1)
    {
        // The action has to be set up before Inserer is called, because Inserer returns only once
        // the modal dialog has closed.
        QuandFenetreModale<frmChoixInsertObjet>([&](frmChoixInsertObjet& d) { action(d); });
        return frmChoixInsertObjet::Inserer(10, &projet.Con(), nullptr, numTable, 4);
    }
    static void cliquer(QAbstractButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }
    // The index is captured by value, since the returned function runs after this one has ended.
    // Real clicks are used, so a disabled option would not be chosen.
    static std::function<void(frmChoixInsertObjet&)> choisirEtValider(int index)
    {
        return [index](frmChoixInsertObjet& d) {
            cliquer(d.OptionImage[index]);
            cliquer(d.CommandValider);
        };
    }

    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
    GestionnaireDeTest gestionnaire;
    // Declared after the fake it refers to, so it is destroyed first. The width check below
    // follows the same order.
    GestionnaireObjets::Portee porteeGestionnaire{gestionnaire};
    LargeurDeTest largeurs;
    ChoixCorrectionLargeur::Portee porteeLargeurs{largeurs};
    QStringList journal;
    // Declared last, so the registrations end while the journal their factories use still exists.
    std::vector<std::unique_ptr<EnregistrementTemporaire>> kinds;
};

TEST_F(ChoixInsertObjetTest, OffersTheKindsWhoseClassIsRegistered)
{
    // Kinds the program does not have yet are taken away for the test; Flash is a test kind.
    EnregistrementTemporaire sansTableau(QStringLiteral("Tableau"), {});
    genre(QStringLiteral("Flash"), 3);
    // An empty factory counts as no class, which disables the option. These are registry names,
    // not labels: Email is shown as "Formulaire" and PlanSite as "Plan de site".
    for (const char* type : {"Recherche", "Compteur", "Email", "ObjetLibre", "News", "Tableau avancé", "PlanSite", "Diaporama"})
        kinds.push_back(std::make_unique<EnregistrementTemporaire>(QString::fromUtf8(type), RegistreObjets::Fabrique{}));

    QStringList options;
    QString titre;
    // Starts as true so that the check below fails if the dialog's action never runs.
    bool existantCoche = true;
    EXPECT_EQ(inserer([&](frmChoixInsertObjet& d) {
                  titre = d.windowTitle();
                  existantCoche = d.ChoixNouvObjet[1]->isChecked();
                  // Each option is noted as its label, then "oui" or "non" for enabled, then "x"
                  // if it is checked.
                  for (QRadioButton* option : d.OptionImage)
                      options << option->text() + (option->isEnabled() ? QStringLiteral("|oui") : QStringLiteral("|non"))
                              + (option->isChecked() ? QStringLiteral("|x") : QString());
                  // An existing object: every kind option is disabled, and enabled again as before.
                  cliquer(d.ChoixNouvObjet[1]);
                  EXPECT_FALSE(d.ListeObjet->isEnabled());
                  for (QRadioButton* option : d.OptionImage)
                      EXPECT_FALSE(option->isEnabled()) << option->text().toStdString();
                  cliquer(d.ChoixNouvObjet[0]);
                  EXPECT_TRUE(d.ListeObjet->isEnabled());
                  // Flash comes back but Tableau stays off, so returning to a new object must
                  // restore each option's own state and not enable them all.
                  EXPECT_TRUE(d.OptionImage[5]->isEnabled());
                  EXPECT_FALSE(d.OptionImage[2]->isEnabled());
                  cliquer(d.CommandAnnuler);
              }),
              -1);
    EXPECT_EQ(titre, QStringLiteral("Insertion d'un objet"));
    EXPECT_FALSE(existantCoche);
    EXPECT_EQ(options, (QStringList{"Image|oui|x", "Texte|oui", "Tableau|non", "Recherche|non", "Compteur|non",
                                    "Flash|oui", "Formulaire|non", "Objet libre|non", "News|non",
                                    "Tableau avancé|non", "Plan de site|non", "Diaporama|non"}));
    // Cancel creates nothing.
    EXPECT_EQ(cases(), QStringList{});
    EXPECT_EQ(journal, QStringList{});
    EXPECT_EQ(gestionnaire.appels, QStringList{});
}

TEST_F(ChoixInsertObjetTest, ValidatingAtOnceMakesANewImageAndOpensTheManagerOnIt)
{
    // Nothing is chosen first, so this relies on the defaults: a new object of kind Image. The 6
    // is the table number, expected again in the manager's call.
    const int32_t numcase = inserer([](frmChoixInsertObjet& d) { cliquer(d.CommandValider); }, 6);
    ASSERT_GT(numcase, 0);
    // The real Image class writes this row, so its number is read back from the table instead of
    // being assumed.
    const QStringList image = projet.Lignes(QStringLiteral("select numimage, nomimage from Image where nomimage = 'Nouveau'"));
    ASSERT_EQ(image.size(), 1);
    const QString numimage = image[0].section(u'|', 0, 0);
    EXPECT_EQ(cases(), QStringList{QStringLiteral("%1|1|100|Image|%2").arg(numcase).arg(numimage)});
    // The cell already has its object, so modification is 1; then come the table number 6 and the
    // page 4.
    EXPECT_EQ(gestionnaire.appels, QStringList{QStringLiteral("%1 1 6 4 Image").arg(numcase)});
    EXPECT_EQ(largeurs.mots, QStringList{});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ChoixInsertObjetTest, KindNamesWrittenIntoTheCell)
{
    // The index is the option's place in the dialog and the type is the text stored in the cell.
    // The last column is false for "Tableau avancé", after which no manager is opened.
    const struct {
        int index;
        const char* type;
        bool gestionnaire;
    } cas[] = {{6, "Email", true}, {7, "ObjetLibre", true}, {10, "PlanSite", true}, {5, "Flash", true},
               {9, "Tableau avancé", false}, {1, "Texte", true}};
    int32_t numero = 50;
    for (const auto& c : cas) {
        const QString type = QString::fromUtf8(c.type);
        // Texte keeps its real class, so its number is not checked and it adds nothing to the
        // journal. The others answer 51 to 55 in turn, which ties each stored number to its own
        // kind.
        if (type != QLatin1String("Texte"))
            genre(type, ++numero);
        gestionnaire.appels.clear();
        // Empties the line so that each round finds exactly one cell.
        projet.Con().Execute(QStringLiteral("delete from [Case]"));
        const int32_t numcase = inserer(choisirEtValider(c.index));
        ASSERT_GT(numcase, 0) << c.type;
        const QStringList rangees = cases();
        ASSERT_EQ(rangees.size(), 1) << c.type;
        EXPECT_EQ(rangees[0].section(u'|', 3, 3), type);
        if (type != QLatin1String("Texte"))
            EXPECT_EQ(rangees[0].section(u'|', 4, 4), QString::number(numero));
        EXPECT_EQ(gestionnaire.appels.size(), c.gestionnaire ? 1 : 0) << c.type;
    }
    EXPECT_EQ(journal, (QStringList{"Initialiser Email", "Initialiser ObjetLibre", "Initialiser PlanSite",
                                    "Initialiser Flash", "Initialiser Tableau avancé"}));
}

TEST_F(ChoixInsertObjetTest, NothingInsertedLeavesNoCell)
{
    // The advanced table's own dialog left: no cell, no manager.
    genre(QStringLiteral("Tableau avancé"), -1);
    EXPECT_EQ(inserer(choisirEtValider(9)), -1);
    EXPECT_EQ(cases(), QStringList{});
    EXPECT_EQ(gestionnaire.appels, QStringList{});

    // The manager left without validating: the new cell goes again.
    genre(QStringLiteral("Flash"), 8);
    gestionnaire.issue = GestionnaireDeTest::Annuler;
    // The fake leaves the row in place here, so the empty list below shows that the insertion code
    // removed the cell itself.
    EXPECT_EQ(inserer(choisirEtValider(5)), -1);
    EXPECT_EQ(cases(), QStringList{});
    EXPECT_EQ(gestionnaire.appels.size(), 1);

    // The manager validated but took the cell's row away: nothing was inserted.
    gestionnaire.issue = GestionnaireDeTest::RangeeOtee;
    // The result is -1 even though the manager left the cell marked as modified: what counts is
    // whether the row still exists.
    EXPECT_EQ(inserer(choisirEtValider(5)), -1);
    EXPECT_EQ(cases(), QStringList{});
    // The same with an existing object.
    EXPECT_EQ(inserer([](frmChoixInsertObjet& d) {
                  cliquer(d.ChoixNouvObjet[1]);
                  cliquer(d.CommandValider);
              }),
              -1);
    EXPECT_EQ(cases(), QStringList{});
    EXPECT_EQ(largeurs.mots, QStringList{});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ChoixInsertObjetTest, ExistingObjectAndTheWidthCheckWord)
{
    // Two cells already over 100 %: the check asks, naming the new cell's part.
    projet.Con().Execute(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, LargeurCase, TypeObjetCase, "
                                        "NumObjetCase) values (1, 10, 1, 60, 'Texte', 1), (2, 10, 2, 60, 'Texte', 2)"));
    const int32_t existant = inserer([](frmChoixInsertObjet& d) {
        cliquer(d.ChoixNouvObjet[1]);
        cliquer(d.CommandValider);
    });
    ASSERT_GT(existant, 2);
    // For an existing object modification is 0, and the manager gets -1 as page number although
    // the dialog was opened for page 4. The text ends in a blank because no type is chosen yet.
    EXPECT_EQ(gestionnaire.appels, QStringList{QStringLiteral("%1 0 -1 -1 ").arg(existant)});
    // The widths now add up to 60 + 60 + 100 = 220, and they stay so after the question is
    // answered.
    EXPECT_EQ(cases().last(), QStringLiteral("%1|3|100|Texte|7").arg(existant));
    EXPECT_EQ(largeurs.mots, QStringList{"modifié"});

    genre(QStringLiteral("Flash"), 9);
    const int32_t nouveau = inserer(choisirEtValider(5));
    // A new object's cell comes in at 25, which is 100 / 4 for four cells, where the existing
    // object's cell came in at 100. The total is still over 100, so the check asks again, this
    // time with "ajouté".
    EXPECT_EQ(cases().last(), QStringLiteral("%1|4|25|Flash|9").arg(nouveau));
    EXPECT_EQ(largeurs.mots, (QStringList{"modifié", "ajouté"}));

    // Two halves and a new third: evened out without a question.
    projet.Con().Execute(QStringLiteral("delete from [Case]"));
    projet.Con().Execute(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, LargeurCase, TypeObjetCase, "
                                        "NumObjetCase) values (1, 10, 1, 50, 'Texte', 1), (2, 10, 2, 50, 'Texte', 2)"));
    inserer(choisirEtValider(5));
    // 100 / 3 is cut to 33 for every cell, old and new, so the total is 99. The count below stays
    // at 2 because no question was asked.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select LargeurCase from [Case] order by PositionCase")),
              (QStringList{"33", "33", "33"}));
    EXPECT_EQ(largeurs.mots.size(), 2);
}

} // namespace
