// The counter's row on a new project: creation, loading (a Null in any column is refused with
// the load message), saving, the change check, deletion with its cells, and the copies.
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "tests/cells/compteur/ProjetCompteurDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// The rows are compared as text, with the columns joined by "|" in this order, so a value in the
// wrong column shows. Colours come out in decimal: 0xFFFFFF reads 16777215. Sorting by number puts
// the newest counter last, which the copy test relies on.
const QString Colonnes = QStringLiteral("select NumCompteur, NomCompteur, TypeCompteur, CouleurCases, CouleurCadre, "
                                        "CouleurMarge, EspacementCases, LargeurCadre, LargeurMarge, NbDigits, "
                                        "MustBeExported from Compteur order by NumCompteur");

// GoogleTest builds the fixture anew for each test, so each one starts on an empty project and its
// first counter gets number 1. The tests change rows through the object or directly in SQL, then
// look at the other side, so that what is in memory and what is stored are checked separately.
class WebCompteurTest : public ::testing::Test
{
protected:
    // A counter unlike the defaults in every column.
    int32_t regle(const QString& nom = QStringLiteral("Accueil"))
    {
        return projet.Nouveau([&](WebCompteur& c) {
            c.NomCompteur = nom;
            c.TypeCompteur = QStringLiteral("Lcd");
            // The three colours share no byte, so two colours exchanged on the way to the row or
            // back are noticed. In decimal they read 1122867, 4478310 and 7833753.
            c.CouleurCases = 0x112233;
            c.CouleurCadre = 0x445566;
            c.CouleurMarge = 0x778899;
            // The four numbers differ from each other and from the defaults 2, 2, 2 and 5, for the
            // same reason.
            c.EspacementCases = 3;
            c.LargeurCadre = 4;
            c.LargeurMarge = 6;
            c.NbDigits = 8;
        });
    }

    // Declared before the project, the recorder is already in place while the project is built,
    // and it is destroyed after it.
    ScopedMessageRecorder messages;
    ProjetCompteurDeTest projet;
};

TEST_F(WebCompteurTest, InitialiserAddsTheDefaultRowAndTheKindIsRegistered)
{
    WebCompteur compteur;
    // Initialiser returns the number of the row it adds, here 1 because the table is empty.
    EXPECT_EQ(compteur.Initialiser(&projet.Con(), &projet.Web()), 1);
    EXPECT_EQ(projet.Lignes(Colonnes), QStringList{"1|Nouveau|Classic|16777215|0|16777215|2|2|2|5|True"});
    EXPECT_EQ(compteur.NumCompteur, 1);
    EXPECT_EQ(compteur.NomCompteur, "Nouveau");
    EXPECT_EQ(compteur.TypeCompteur, "Classic");
    EXPECT_EQ(compteur.CouleurCases, 0xFFFFFF);
    EXPECT_EQ(compteur.CouleurCadre, 0);
    EXPECT_EQ(compteur.CouleurMarge, 0xFFFFFF);
    EXPECT_EQ(compteur.NbDigits, 5);
    EXPECT_TRUE(compteur.MustBeExported);
    EXPECT_EQ(compteur.ConnexionCompteurWeb, &projet.Web());
    // The web connection may be left out. The row is still added to the same table, hence number
    // 2.
    EXPECT_EQ(WebCompteur().Initialiser(&projet.Con()), 2);

    // The registry is reached through static calls, not through the fixture, so a kind registered
    // here outlives the test unless it is withdrawn. That is why Retirer ends this part.
    EnregistrerObjetsTessera();
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(QStringLiteral("Compteur"));
    ASSERT_TRUE(objet);
    // Opened through the base type, as a caller that knows just the kind's name would do it.
    // Number 1 is the default row added above, hence the name "Nouveau".
    ASSERT_TRUE(objet->Ouvrir(1, &projet.Con(), &projet.Web()));
    EXPECT_EQ(objet->Nom(), "Nouveau");
    EXPECT_EQ(objet->TailleObjet(), 700);
    EXPECT_EQ(objet->ObjUsed(), QString());
    RegistreObjets::Retirer(QStringLiteral("Compteur"));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(WebCompteurTest, OuvrirReadsEveryColumnAndLeavesAMissingRowAlone)
{
    const int32_t n = regle();
    // A new counter is stored with the flag True and regle() leaves it so. Lowering it in the
    // table gives Ouvrir a value other than the default to read.
    projet.Con().Execute(QStringLiteral("update Compteur set MustBeExported = 0"));
    WebCompteur c;
    ASSERT_TRUE(c.Ouvrir(n, &projet.Con(), &projet.Web()));
    EXPECT_EQ(c.NumCompteur, n);
    EXPECT_EQ(c.NomCompteur, "Accueil");
    EXPECT_EQ(c.TypeCompteur, "Lcd");
    EXPECT_EQ(c.CouleurCases, 0x112233);
    EXPECT_EQ(c.CouleurCadre, 0x445566);
    EXPECT_EQ(c.CouleurMarge, 0x778899);
    EXPECT_EQ(c.EspacementCases, 3);
    EXPECT_EQ(c.LargeurCadre, 4);
    EXPECT_EQ(c.LargeurMarge, 6);
    EXPECT_EQ(c.NbDigits, 8);
    EXPECT_FALSE(c.MustBeExported);
    EXPECT_TRUE(c.Modif);

    // No row: true, nothing changed but the flag.
    c.Modif = false;
    // A return of true therefore does not mean that a row was found: a caller has to look at the
    // number. The connections are taken before that, as the null web connection below shows.
    ASSERT_TRUE(c.Ouvrir(99, &projet.Con(), nullptr));
    EXPECT_EQ(c.NumCompteur, n);
    EXPECT_EQ(c.NomCompteur, "Accueil");
    EXPECT_TRUE(c.Modif);
    EXPECT_EQ(c.ConnexionCompteurWeb, nullptr);
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(WebCompteurTest, ANullColumnIsShownAndStopsTheLoad)
{
    // Columns added to older projects hold Null until saved.
    const struct {
        const char* colonne;
        const char* nomLu; // the name once the load stopped: read before the column or not
    } cas[] = {
        {"NomCompteur", "Avant"},
        {"TypeCompteur", "Accueil"},
        {"CouleurMarge", "Accueil"},
        {"NbDigits", "Accueil"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.colonne);
        // One row at a time, because the update below has no where clause and must touch just the
        // counter of this case.
        projet.Con().Execute(QStringLiteral("delete from Compteur"));
        const int32_t n = regle();
        projet.Con().Execute(QStringLiteral("update Compteur set %1 = Null").arg(QLatin1String(c.colonne)));
        // The messages of the previous case are dropped, otherwise the count of 1 expected below
        // would fail from the second case on.
        messages.Effacer();
        WebCompteur compteur;
        compteur.NomCompteur = QStringLiteral("Avant");
        EXPECT_FALSE(compteur.Ouvrir(n, &projet.Con(), &projet.Web()));
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, "94: Utilisation incorrecte de Null");
        EXPECT_EQ(messages.Messages[0].titre, "Erreur");
        EXPECT_EQ(messages.Messages[0].icone, vbCritical);
        EXPECT_EQ(compteur.NomCompteur, QLatin1String(c.nomLu));
        // The number is set even though the load failed, so after a false return the object is
        // partly filled: its number is the requested one and the later fields keep their former
        // values.
        EXPECT_EQ(compteur.NumCompteur, n);
    }
}

TEST_F(WebCompteurTest, AMissingColumnIsTheDatabaseFormatMessage)
{
    // A project whose table lacks the digit count.
    QByteArray script = projet.Programme().ScriptProjet();
    const QByteArray colonne = "  begin column NbDigits\n    datatype = integer\n  end column\n";
    // The block must match the script to the letter. Without this check a reworded script would
    // keep its column, and the test would run on an ordinary project.
    ASSERT_TRUE(script.contains(colonne));
    script.replace(colonne, QByteArray());
    ProjetCompteurDeTest ancien(script);

    WebCompteur cree;
    // Creation reports the failure by -1 instead of a number, and shows the first of the two
    // messages compared below.
    EXPECT_EQ(cree.Initialiser(&ancien.Con(), &ancien.Web()), -1);
    // Initialiser cannot create a counter in this table, so the row is written in SQL, with all
    // the columns the table still has.
    ancien.Con().Execute(QStringLiteral("insert into Compteur (NumCompteur, NomCompteur, TypeCompteur, CouleurCases, "
                                        "CouleurCadre, CouleurMarge, EspacementCases, LargeurCadre, LargeurMarge, "
                                        "MustBeExported) values (4, 'Ancien', 'Lcd', 1, 2, 3, 4, 5, 6, 0)"));
    WebCompteur ouvert;
    EXPECT_FALSE(ouvert.Ouvrir(4, &ancien.Con(), &ancien.Web()));
    // The columns before the missing one are read.
    EXPECT_EQ(ouvert.LargeurMarge, 6);
    const QString message = QStringLiteral("Format de base de données incorrecte\r\nContactez Orvane-Atelier !");
    // One message comes from Initialiser and one from Ouvrir. QList's value(1) gives a default
    // element if the second is absent, so the checks that follow fail instead of reading past the
    // end.
    EXPECT_EQ(messages.Textes(), (QStringList{message, message}));
    EXPECT_EQ(messages.Messages.value(1).titre, "Erreur");
    EXPECT_EQ(messages.Messages.value(1).icone, vbCritical);
}

TEST_F(WebCompteurTest, EnregistrerWritesTheLookAndMarksThePicturesForExport)
{
    WebCompteur c;
    c.Initialiser(&projet.Con(), &projet.Web());
    // The flag is lowered in the row here and in the object further down, so the True found after
    // saving can come from Enregistrer alone.
    projet.Con().Execute(QStringLiteral("update Compteur set MustBeExported = 0"));
    // The apostrophe would end an SQL literal and the accents need the right encoding, so this
    // name tests both on the way to the row.
    c.NomCompteur = QStringLiteral("L'été");
    c.TypeCompteur = QStringLiteral("Lcd");
    c.NbDigits = 12;
    c.CouleurCadre = 0xABCDEF;
    c.MustBeExported = false;
    // False is returned although the row is written, and again below when there is no row to
    // write. The result cannot be used to tell whether the save took place.
    EXPECT_FALSE(c.Enregistrer());
    EXPECT_EQ(projet.Lignes(Colonnes), QStringList{"1|L'été|Lcd|16777215|11259375|16777215|2|2|2|12|True"});

    // The row gone, nothing is written anywhere.
    projet.Con().Execute(QStringLiteral("delete from Compteur"));
    EXPECT_FALSE(c.Enregistrer());
    EXPECT_TRUE(projet.Lignes(Colonnes).isEmpty());
}

TEST_F(WebCompteurTest, VerifModifComparesTheStoredLook)
{
    // Each case alters one thing in a freshly loaded counter. The lambdas capture nothing, so they
    // convert to plain function pointers and the table needs no other type. True means that the
    // look equals the stored one; the export flag does not count as a difference, but a change
    // from "Accueil" to "accueil" does.
    const struct {
        const char* cas;
        void (*changer)(WebCompteur&);
        bool egal;
    } cas[] = {
        {"unchanged", [](WebCompteur&) {}, true},
        {"export flag only", [](WebCompteur& c) { c.MustBeExported = !c.MustBeExported; }, true},
        {"name's case", [](WebCompteur& c) { c.NomCompteur = QStringLiteral("accueil"); }, false},
        {"type", [](WebCompteur& c) { c.TypeCompteur = QStringLiteral("Classic"); }, false},
        {"cases colour", [](WebCompteur& c) { c.CouleurCases = 0; }, false},
        {"frame colour", [](WebCompteur& c) { c.CouleurCadre = 0; }, false},
        {"margin colour", [](WebCompteur& c) { c.CouleurMarge = 0; }, false},
        {"spacing", [](WebCompteur& c) { c.EspacementCases = 0; }, false},
        {"frame", [](WebCompteur& c) { c.LargeurCadre = 0; }, false},
        {"margin", [](WebCompteur& c) { c.LargeurMarge = 0; }, false},
        {"digits", [](WebCompteur& c) { c.NbDigits = 7; }, false},
        {"number with no row", [](WebCompteur& c) { c.NumCompteur = 77; }, false},
    };
    // One stored row serves all the cases, since they change the object in memory and do not save
    // it.
    const int32_t n = regle();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        WebCompteur compteur;
        ASSERT_TRUE(compteur.Ouvrir(n, &projet.Con(), &projet.Web()));
        c.changer(compteur);
        EXPECT_EQ(compteur.VerifModif(), c.egal);
    }

    // A Null column differs from any value.
    WebCompteur compteur;
    compteur.Ouvrir(n, &projet.Con(), &projet.Web());
    projet.Con().Execute(QStringLiteral("update Compteur set TypeCompteur = Null"));
    EXPECT_FALSE(compteur.VerifModif());
}

TEST_F(WebCompteurTest, SupprimerDeletesTheRowAndTheCellsShowingIt)
{
    // Cells 10 and 12 show counter 1. With -1 both go; with 12 that cell is spared although its
    // counter's row is deleted. With number 0 no counter row goes, but cell 11, which shows
    // counter 0, does. Cell 14 stays each time: its number is 1 too, but its type is Image.
    const struct {
        const char* cas;
        int32_t numero; // the object's number as Ouvrir left it
        int32_t numcase;
        QStringList compteurs; // rows left
        QStringList cases; // cells left
    } cas[] = {
        {"every cell", 1, -1, {"2"}, {"11|Compteur|0", "13|Compteur|2", "14|Image|1"}},
        {"all but one cell", 1, 12, {"2"}, {"11|Compteur|0", "12|Compteur|1", "13|Compteur|2", "14|Image|1"}},
        {"no number: cells only", 0, -1, {"1", "2"}, {"10|Compteur|1", "12|Compteur|1", "13|Compteur|2", "14|Image|1"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // The inserts below use fixed numbers, so the four tables are emptied before each case.
        projet.Con().Execute(QStringLiteral("delete from Compteur"));
        projet.Con().Execute(QStringLiteral("delete from [Case]"));
        projet.Con().Execute(QStringLiteral("delete from Ligne"));
        projet.Web().Execute(QStringLiteral("delete from Compteur"));
        projet.Con().Execute(QStringLiteral("insert into Compteur (NumCompteur, NomCompteur) values (1, 'Un'), (2, 'Deux')"));
        projet.Web().Execute(QStringLiteral("insert into Compteur (NumCompteur, valcompteur) values (1, 40)"));
        projet.Con().Execute(QStringLiteral("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, 1, 1)"));
        projet.Con().Execute(QStringLiteral(
            "insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) values "
            "(10, 100, 1, 'Compteur', 1), (11, 100, 2, 'Compteur', 0), (12, 100, 3, 'Compteur', 1), "
            "(13, 100, 4, 'Compteur', 2), (14, 100, 5, 'Image', 1)"));
        WebCompteur compteur;
        // The connection and the number are set by hand: supprimer works without a previous
        // Ouvrir, and this is how the case with number 0 is reached.
        compteur.ConnexionCompteur = &projet.Con();
        compteur.NumCompteur = c.numero;
        compteur.supprimer(c.numcase);
        EXPECT_EQ(projet.Lignes(QStringLiteral("select NumCompteur from Compteur order by 1")), c.compteurs);
        EXPECT_EQ(projet.Lignes(QStringLiteral("select NumCase, TypeObjetCase, NumObjetCase from [Case] order by 1")),
                  c.cases);
        // The site's count stays for publishing.
        EXPECT_EQ(projet.LignesWeb(QStringLiteral("select NumCompteur, valcompteur from Compteur")),
                  QStringList{"1|40"});
    }
}

TEST_F(WebCompteurTest, CopiesCarryTheLookUnderTheirOwnNames)
{
    // The %1 stands for the copy's own number. A name that begins with "Copie de" gets no second
    // prefix, and "Copie deux" begins with those same characters, so it is treated alike.
    const struct {
        const char* nom;
        const char* nomCopie;
    } cas[] = {
        {"Accueil", "Copie de Accueil_%1"},
        {"Copie de Accueil", "Copie de Accueil_%1"},
        {"Copie deux", "Copie deux_%1"},
        {"L'été", "Copie de L'été_%1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The rows pile up from case to case: the first uses numbers 1 and 2, the next 3 and 4.
        // The copy is thus n + 1 and the last row of the sorted list.
        const int32_t n = regle(QString::fromUtf8(c.nom));
        WebCompteur source;
        source.Ouvrir(n, &projet.Con(), &projet.Web());
        source.Modif = false;
        std::unique_ptr<WebCompteur> copie = source.Copier();
        const QString numero = QString::number(copie->NumCompteur);
        EXPECT_EQ(copie->NumCompteur, n + 1);
        EXPECT_EQ(copie->NomCompteur, QString::fromUtf8(c.nomCopie).arg(numero));
        EXPECT_FALSE(copie->Modif);
        EXPECT_EQ(copie->ConnexionCompteurWeb, &projet.Web());
        EXPECT_EQ(projet.Lignes(Colonnes).last(),
                  numero + "|" + QString::fromUtf8(c.nomCopie).arg(numero) + "|Lcd|1122867|4478310|7833753|3|4|6|8|True");
    }

    // Into another project: its own number there, the name and "_" with it, no prefix.
    ProjetCompteurDeTest autre;
    // A first counter in the other project makes the copy number 2 there, whereas the source has
    // number 9 in its own. The suffix "_2" therefore proves that the target's numbering is used.
    autre.Nouveau([](WebCompteur&) {});
    WebCompteur source;
    source.Ouvrir(regle(QStringLiteral("Copie de Stats")), &projet.Con(), &projet.Web());
    source.Modif = false;
    std::unique_ptr<ObjetPage> objet = source.CopieTo(&autre.Con());
    // The cast just looks at the object; objet keeps the ownership and must live as long as copie
    // is used.
    auto* copie = dynamic_cast<WebCompteur*>(objet.get());
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->NomCompteur, "Copie de Stats_2");
    // Unlike Copier, CopieTo returns a counter marked as modified, even though the source was not.
    EXPECT_TRUE(copie->Modif);
    EXPECT_EQ(copie->ConnexionCompteur, &autre.Con());
    EXPECT_EQ(autre.Lignes(Colonnes).last(), "2|Copie de Stats_2|Lcd|1122867|4478310|7833753|3|4|6|8|True");
    EXPECT_TRUE(messages.Textes().isEmpty());
}

} // namespace
