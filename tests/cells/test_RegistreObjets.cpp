/*
 * Checks the registry that turns a kind string into a new page object through the factory
 * registered for it. Tests register factories for the length of a scope, ask Creer for objects,
 * and then either read the mark the factory left on them or initialise them on a test database.
 * Registrations are shared by the whole program and outlive a test unless taken off, so each test
 * has to leave the registry as it found it.
 */
#include "cells/RegistreObjets.h"

#include "tests/cells/ObjetsDeTest.h"

#include <gtest/gtest.h>

namespace {

// A kind that only says who it is.
class Marqueur : public ObjetDeTest
{
public:
    Marqueur(const QString& type, QString marque) : ObjetDeTest(type), Marque(std::move(marque)) {}
    // Tells which factory made the object when two of them serve the same kind.
    QString Marque;
};

// dynamic_cast gives null both for a null object and for one of another class, so a failed
// creation shows up as "<aucun>" in the comparison instead of crashing the test.
QString marqueDe(const std::unique_ptr<ObjetPage>& objet)
{
    auto* marqueur = dynamic_cast<Marqueur*>(objet.get());
    return marqueur ? marqueur->Marque : QStringLiteral("<aucun>");
}

} // namespace

TEST(RegistreObjets, KnowsTheThirteenKindStringsInOrder)
{
    EXPECT_EQ(RegistreObjets::Types(),
              (QStringList{"Texte", "Image", "Tableau", "Recherche", "Compteur", "Email", "News", "PlanSite",
                           "Diaporama", "Flash", "ObjetLibre", "ConfigObjet", QStringLiteral("Tableau avancé")}));
}

TEST(RegistreObjets, ComparesKindStringsExactly)
{
    struct Cas {
        QString type;
        bool connu;
    };
    const Cas cas[] = {
        {QStringLiteral("Tableau avancé"), true},
        {QStringLiteral("Tableau avance"), false},
        {QStringLiteral("tableau avancé"), false},
        {QStringLiteral("TABLEAU AVANCÉ"), false},
        {QStringLiteral("texte"), false},
        {QStringLiteral("Texte "), false},
        {QStringLiteral("TexteAvance"), false},
        {QString(), false},
        {QStringLiteral("Email"), true},
        {QStringLiteral("EMAIL"), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString());
        EXPECT_EQ(RegistreObjets::EstType(c.type), c.connu);
        EXPECT_EQ(RegistreObjets::Description(c.type) != nullptr, c.connu);
        // The factory is never run here; only the answer of Enregistrer counts, and it must agree
        // with EstType and Description. Retirer then takes the accepted kinds off again, so that
        // they do not reach the following tests.
        EXPECT_EQ(RegistreObjets::Enregistrer(c.type, [] { return nullptr; }), c.connu);
        RegistreObjets::Retirer(c.type);
    }
}

TEST(RegistreObjets, CreatesTheRegisteredKindAndNothingElse)
{
    // A known kind without a factory gives null, not an error.
    EXPECT_EQ(RegistreObjets::Creer(QStringLiteral("Flash")), nullptr) << "no class registered yet";
    {
        EnregistrementTemporaire flash(QStringLiteral("Flash"), [] {
            return std::make_unique<Marqueur>(QStringLiteral("Flash"), QStringLiteral("flash"));
        });
        EnregistrementTemporaire news(QStringLiteral("News"), [] {
            return std::make_unique<Marqueur>(QStringLiteral("News"), QStringLiteral("news"));
        });
        EXPECT_EQ(marqueDe(RegistreObjets::Creer(QStringLiteral("Flash"))), "flash");
        EXPECT_EQ(marqueDe(RegistreObjets::Creer(QStringLiteral("News"))), "news");
        EXPECT_EQ(RegistreObjets::Creer(QStringLiteral("flash")), nullptr);
        // Each call makes a new object: an object lives for one operation.
        EXPECT_NE(RegistreObjets::Creer(QStringLiteral("Flash")).get(), RegistreObjets::Creer(QStringLiteral("Flash")).get());
    }
    EXPECT_FALSE(RegistreObjets::EstEnregistre(QStringLiteral("Flash")));
    EXPECT_EQ(RegistreObjets::Creer(QStringLiteral("News")), nullptr);
}

TEST(RegistreObjets, TemporaryRegistrationPutsThePreviousFactoryBack)
{
    EnregistrementTemporaire premier(QStringLiteral("Image"), [] {
        return std::make_unique<Marqueur>(QStringLiteral("Image"), QStringLiteral("premier"));
    });
    {
        // The second registration hides the first for the length of this block. When it ends, the
        // kind must go back to "premier" and not to having no factory.
        EnregistrementTemporaire second(QStringLiteral("Image"), [] {
            return std::make_unique<Marqueur>(QStringLiteral("Image"), QStringLiteral("second"));
        });
        EXPECT_EQ(marqueDe(RegistreObjets::Creer(QStringLiteral("Image"))), "second");
    }
    EXPECT_EQ(marqueDe(RegistreObjets::Creer(QStringLiteral("Image"))), "premier");
}

TEST(RegistreObjets, RegisteredKindsWorkOnTheirOwnTables)
{
    KindsDeTest kinds;
    BaseDeTest base(tablesCellules());
    // A "maximum plus one" kind numbers from 1, then the highest number plus one even after a
    // deletion in between; a counter kind reads its number back.
    std::unique_ptr<ObjetPage> recherche = RegistreObjets::Creer(QStringLiteral("Recherche"));
    EXPECT_EQ(recherche->Initialiser(&base.Con()), 1);
    // The object is dropped at once, but the row it created stays and counts for the next number.
    EXPECT_EQ(RegistreObjets::Creer(QStringLiteral("Recherche"))->Initialiser(&base.Con()), 2);
    EXPECT_EQ(RegistreObjets::Creer(QStringLiteral("Recherche"))->Initialiser(&base.Con()), 3);
    base.Con().Execute(QStringLiteral("DELETE FROM Recherche WHERE Numrecherche = 2"));
    // The numbers left are 1 and 3, so the next is 3 + 1 = 4. The gap at 2 is not filled, and
    // counting rows would have given 3, which is taken.
    EXPECT_EQ(RegistreObjets::Creer(QStringLiteral("Recherche"))->Initialiser(&base.Con()), 4);
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT Numrecherche, nomrecherche, MustBeExported FROM Recherche "
                                         "ORDER BY Numrecherche")),
              (QStringList{"1|Nouveau|True", "3|Nouveau|True", "4|Nouveau|True"}));

    std::unique_ptr<ObjetPage> image = RegistreObjets::Creer(QStringLiteral("Image"));
    EXPECT_EQ(image->Initialiser(&base.Con()), 1);
    EXPECT_EQ(image->TypeObjet(), "Image");
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT numimage, nomimage FROM Image")), QStringList{"1|Nouveau"});
}
