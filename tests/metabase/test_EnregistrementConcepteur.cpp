// How the table, grouping and criterion dialogs write their rows, on a real new project.
#include "metabase/EnregistrementCritere.h"
#include "metabase/EnregistrementType.h"
#include "metabase/SchemaConcepteur.h"
#include "tests/metabase/PetiteConceptionDeTest.h"

#include <gtest/gtest.h>

namespace {

using EnregistrementType::Refus;

// The tests rely on rows the base class puts in the project: groupings 1 (Livres) and 2 (Disques),
// three tables of which 10 is Romans, and among the criteria 20 (Titre) and 22 (Prix).
class EnregistrementConcepteurTest : public PetiteConceptionDeTest
{
protected:
    // Returns one text per matching row, so comparing with a one-element list also checks that the
    // row is unique. Table is an SQL keyword and needs the brackets.
    QStringList table(int32_t numero)
    {
        return LignesDe(con(),
                        QStringLiteral("select NumObjet, NumGroupement, CodeTable, CodeTableSQL, NumLigneModele from "
                                       "[Table] where NumTable = ?"),
                        {numero});
    }
    // The catalogue finds a table by the text in NomTable, Table13 for number 13. Its own NumTable
    // column is something else and holds -1 in the rows checked here.
    QStringList ligneCatalogue(int32_t numero)
    {
        return LignesDe(con(), QStringLiteral("select NumTable, NumPage, NumLigne from Produits where NomTable = ?"),
                        {QString(QStringLiteral("Table") + QString::number(numero))});
    }
};

// One save writes three rows: the table, a field that is not shown, and a catalogue line.
TEST_F(EnregistrementConcepteurTest, NouvelleTableAvecSonChampCacheEtSaLigneDeCatalogue)
{
    // The first -1 asks for a new table and the second means no model line. The last argument says
    // whether the SQL identifier is written too.
    const auto fait = EnregistrementType::EnregistreTable(con(), "Livres", "L'été indien", -1, -1, true);
    // The reads below look for table 13, so there is no point in going on if the save was refused.
    ASSERT_EQ(fait.refus, Refus::Aucun);
    EXPECT_EQ(fait.Numero, 13);
    // The identifier is derived from the name: the apostrophe and the blank become underscores and
    // é becomes e, which gives L_ete_indien.
    EXPECT_EQ(table(13), QStringList{"1|1|L'été indien|L_ete_indien|-1"});
    // The added field has no criterion (-1), is not visible (0) and stands at -1, ahead of places
    // counted from 0.
    EXPECT_EQ(lignes("select NumCritere, VisibleChamp, Position, NumTypeData from Champs where NumTable = 13"),
              QStringList{"-1|0|-1|1"});
    EXPECT_EQ(ligneCatalogue(13), QStringList{"-1|-1|-1"});

    // The same name again, whatever its case, is another table's: refused, nothing written.
    EXPECT_EQ(EnregistrementType::EnregistreTable(con(), "Livres", "l'ÉTÉ indien", -1, -1, true).refus, Refus::NomPris);
    EXPECT_EQ(EnregistrementType::EnregistreTable(con(), "Livres", "", -1, -1, true).refus, Refus::NomVide);
    // Three tables were there before and one was added, so the two refused saves wrote none.
    EXPECT_EQ(lignes("select count(*) from [Table]"), QStringList{"4"});
}

// The cases run in order on the same table, and each starts from the name the previous one left.
// The column ecrit is the name expected in the base afterwards, unchanged when the save is
// refused.
TEST_F(EnregistrementConcepteurTest, RenommerUneTable)
{
    const struct {
        const char* nom;
        Refus refus;
        const char* ecrit;
    } cas[] = {
        {"Romans", Refus::Aucun, "Romans"},      // its own name
        {"BD", Refus::NomPris, "Romans"},        // another table's
        {"Vinyles", Refus::NomPris, "Romans"},   // one of another grouping
        {"Polars", Refus::Aucun, "Polars"},
        {"", Refus::NomVide, "Polars"},
    };
    for (const auto& c : cas) {
        // The number 10 is passed, so the check for a name in use can leave out the table's own
        // row. This is why Romans is accepted again.
        const auto fait = EnregistrementType::EnregistreTable(con(), "Livres", c.nom, 10, -1, true);
        EXPECT_EQ(fait.refus, c.refus) << c.nom;
        EXPECT_EQ(lignes("select CodeTable from [Table] where NumTable = 10"), QStringList{c.ecrit}) << c.nom;
    }
    // One catalogue row whatever the number of saves, keeping the line given last.
    sql("insert into Ligne (NumLigne, NomLigne, NumPage) values (7, 'Produits 1', -1)");
    EnregistrementType::EnregistreTable(con(), "Livres", "Polars", 10, 7, true);
    EXPECT_EQ(ligneCatalogue(10), QStringList{"-1|-1|7"});
    EXPECT_EQ(EnregistrementType::LireLigneModele(con(), 10).Nom, "Produits 1");
    // Table 11 has no model line, so the text for an empty choice is returned as its name.
    EXPECT_EQ(EnregistrementType::LireLigneModele(con(), 11).Nom, "(Aucune ligne modèle sélectionnée)");
}

// The line the design's application made for the catalogue stays the table's through its saves
// without a model line: the rights' save and OK, as the data-forms wizard's rights dialog makes them.
TEST_F(EnregistrementConcepteurTest, SansLigneModeleLaTableGardeSaLigneDeCatalogue)
{
    const auto fait = EnregistrementType::EnregistreTable(con(), "Livres", "Essais", -1, -1, true);
    sql("insert into Ligne (NumLigne, NomLigne, NumPage) values (30, 'Ligne', -1)");
    sql(QStringLiteral("update Produits set NumLigne = 30 where NumTable = -1 and NomTable = 'Table%1'").arg(fait.Numero));
    // Both forms of the save pass -1 as model line. That has to mean "leave the catalogue line
    // alone", or 30 would be overwritten with -1.
    for (const bool avecCodeSQL : {false, true})
        EnregistrementType::EnregistreTable(con(), "Livres", "Essais", fait.Numero, -1, avecCodeSQL);
    EXPECT_EQ(ligneCatalogue(fait.Numero), QStringList{"-1|-1|30"});
}

// With false as last argument the name is saved but the identifier stays Null, both on creation
// and on a later rename. Only a save with true fills it, from the name given then.
TEST_F(EnregistrementConcepteurTest, LaSauvegardePourLesDroitsNEcritPasLIdentifiant)
{
    const auto fait = EnregistrementType::EnregistreTable(con(), "Disques", "Cassettes audio", -1, -1, false);
    EXPECT_EQ(table(fait.Numero), QStringList{"1|2|Cassettes audio|Null|-1"});
    EnregistrementType::EnregistreTable(con(), "Disques", "Cassettes", fait.Numero, -1, false);
    EXPECT_EQ(table(fait.Numero), QStringList{"1|2|Cassettes|Null|-1"});
    EnregistrementType::EnregistreTable(con(), "Disques", "Cassettes", fait.Numero, -1, true);
    EXPECT_EQ(table(fait.Numero), QStringList{"1|2|Cassettes|Cassettes|-1"});
    EXPECT_EQ(ligneCatalogue(fait.Numero), QStringList{"-1|-1|-1"});
    // There are four tables in all, so the count shows that saving the same table three times did
    // not pile up fields without a criterion.
    EXPECT_EQ(lignes("select count(*) from Champs where NumCritere = -1"), QStringList{"4"});
}

// Groupings follow the same name rules as tables: empty is refused, a name in use is refused
// whatever its case, and a grouping may keep its own name. The number after 1 and 2 is 3.
TEST_F(EnregistrementConcepteurTest, Groupements)
{
    const auto fait = EnregistrementType::EnregistreGroupement(con(), "Jeux d'été", -1);
    EXPECT_EQ(fait.refus, Refus::Aucun);
    EXPECT_EQ(lignes("select NumGroupement, NumObjet, CodeGroupement from Groupement where NumGroupement = 3"),
              QStringList{"3|1|Jeux d'été"});
    EXPECT_EQ(fait.Numero, 3);
    EXPECT_EQ(EnregistrementType::EnregistreGroupement(con(), "jeux d'été", -1).refus, Refus::NomPris);
    // Livres belongs to grouping 1, so grouping 2 cannot take it, while Disques on the next line
    // is its own name and passes.
    EXPECT_EQ(EnregistrementType::EnregistreGroupement(con(), "Livres", 2).refus, Refus::NomPris);
    EXPECT_EQ(EnregistrementType::EnregistreGroupement(con(), "Disques", 2).refus, Refus::Aucun);
    EXPECT_EQ(EnregistrementType::EnregistreGroupement(con(), "", 2).refus, Refus::NomVide);
    EXPECT_EQ(EnregistrementType::EnregistreGroupement(con(), "CD", 2).refus, Refus::Aucun);
    EXPECT_EQ(lignes("select CodeGroupement from Groupement order by NumGroupement"),
              (QStringList{"Livres", "CD", "Jeux d'été"}));
}

// The flag chooses the wording for a grouping or for a type. Four calls give three messages,
// because Aucun shows nothing.
TEST_F(EnregistrementConcepteurTest, MessagesDesRefus)
{
    EnregistrementType::MontrerRefus(Refus::NomVide, false);
    EnregistrementType::MontrerRefus(Refus::NomPris, false);
    EnregistrementType::MontrerRefus(Refus::NomPris, true);
    EnregistrementType::MontrerRefus(Refus::Aucun, true);
    EXPECT_EQ(messages.Textes(), (QStringList{"Le nom du Type doit être renseigné",
                                              "Attention, ce nom de type est déjà utilisé, veuillez en choisir un autre.",
                                              "Attention, ce nom de groupement est déjà utilisé, veuillez en choisir un "
                                              "autre."}));
    EXPECT_EQ(messages.Messages.at(0).titre, "Champ vide");
    EXPECT_EQ(messages.Messages.at(0).icone, vbInformation);
    EXPECT_EQ(messages.Messages.at(1).titre, "Attention");
    EXPECT_EQ(messages.Messages.at(2).icone, vbExclamation);
}

// A refusal returns -1 and shows one message; an accepted criterion returns its number and shows
// none. The number in a case is -1 for a new criterion, otherwise that of the criterion being
// changed.
TEST_F(EnregistrementConcepteurTest, CriteresRefuses)
{
    const QString syntaxe = QStringLiteral("Veuillez vérifier la syntaxe du nom de votre critère.\r\n"
                                           "Les caractères . , ! ne sont pas autorisés");
    const QString vide = QStringLiteral("Veuillez saisir un nom de critère.");
    const QString pris = QStringLiteral("Attention, ce nom de critère est déjà utilisé, veuillez en choisir un autre.");
    const QString reserve = QStringLiteral("Attention, ce nom de critère est réservé au site, veuillez en choisir un autre.");
    const QString long_ = QStringLiteral("Veuillez raccourcir le nom de votre critère.\r\n"
                                         "Il ne doit pas dépasser 64 caractères.");
    const QByteArray soixanteQuatre(64, 'a');
    // One character over the limit: é counts once although UTF-8 stores it in two bytes, and 64
    // letters follow. The 64 letters alone are accepted.
    const QByteArray soixanteCinq = "é" + QByteArray(64, 'a');
    const struct {
        const char* groupement;
        const char* nom;
        int32_t numero;
        // Empty when the criterion should be accepted. The loop then skips the message checks, so
        // titre may be null.
        QString message;
        const char* titre;
    } cas[] = {
        {"Livres", "Prix.HT", -1, syntaxe, "Orvane Studio"},
        {"Livres", "Prix, TTC", -1, syntaxe, "Orvane Studio"},
        {"Livres", "Prix!", 22, syntaxe, "Orvane Studio"},
        {"Livres", "", -1, vide, "Orvane Studio"},
        {"Livres", "titre", -1, pris, "Attention"},     // same identifier whatever the case
        {"Livres", "Prix", 20, pris, "Attention"},      // a change to another criterion's name
        {"Livres", "TÎtre", -1, QString(), nullptr},    // a capital keeps its accent: another identifier
        // The columns the site's tables hold besides the criteria, whatever the case.
        {"Livres", "num", -1, reserve, "Attention"},
        {"Livres", "NumPage", 22, reserve, "Attention"},
        {"Livres", "numligne", -1, reserve, "Attention"},
        {"Livres", "Etat Produit", -1, QString(), nullptr}, // its identifier is Etat_Produit
        // The server's limit for a column's name.
        {"Livres", soixanteCinq.constData(), -1, long_, "Orvane Studio"},
        {"Livres", soixanteQuatre.constData(), -1, QString(), nullptr},
    };
    // Accepted cases are really written, so a case added later can clash with the identifiers of
    // those before it.
    for (const auto& c : cas) {
        // Messages pile up otherwise, and the exact comparison below would also see those of
        // earlier cases.
        messages.Effacer();
        const int32_t numero = EnregistrementCritere::EnregistreCritere(con(), c.groupement, c.nom, c.numero, 2, 2);
        if (c.message.isEmpty()) {
            EXPECT_NE(numero, -1) << c.nom;
            EXPECT_EQ(messages.Textes(), QStringList{}) << c.nom;
            continue;
        }
        EXPECT_EQ(numero, -1) << c.nom;
        EXPECT_EQ(messages.Textes(), QStringList{c.message}) << c.nom;
        EXPECT_EQ(messages.Messages.value(0).titre, c.titre) << c.nom;
        EXPECT_EQ(messages.Messages.value(0).icone, vbExclamation) << c.nom;
    }
    // Three of the refused cases were changes to criteria 20 and 22. Both must still have their
    // first names.
    EXPECT_EQ(lignes("select CodeCritere from Critere where NumCritere in (20, 22) order by NumCritere"),
              (QStringList{"Titre", "Prix"}));
}

// Follows one criterion from its creation through three changes, with another of the same
// identifier in a different grouping.
TEST_F(EnregistrementConcepteurTest, CriteresEcrits)
{
    // Blanks and underscores give the same identifier within a grouping, not across groupings.
    const int32_t prix = EnregistrementCritere::EnregistreCritere(con(), "Livres", "Prix unitaire", -1, 3, 1);
    ASSERT_NE(prix, -1);
    EXPECT_EQ(EnregistrementCritere::EnregistreCritere(con(), "Livres", "Prix_unitaire", -1, 2, 2), -1);
    const int32_t autre = EnregistrementCritere::EnregistreCritere(con(), "Disques", "Prix_unitaire", -1, 2, 0);
    EXPECT_NE(autre, -1);
    // AncienCodeCritere is Null in both rows, because neither criterion has changed its identifier
    // yet.
    EXPECT_EQ(LignesDe(con(),
                       QStringLiteral("select NumObjet, NumGroupement, CodeCritere, CodeCritereSQL, AncienCodeCritere, "
                                      "TypeCritere, CheckCritere from Critere where NumCritere in (?, ?) order by "
                                      "NumCritere"),
                       {prix, autre}),
              (QStringList{"1|1|Prix unitaire|Prix_unitaire|Null|3|1", "1|2|Prix_unitaire|Prix_unitaire|Null|2|0"}));
    const EnregistrementCritere::Proposition lu = EnregistrementCritere::LireCritere(con(), prix);
    EXPECT_TRUE(lu.Trouve);
    EXPECT_EQ(lu.Type, 3);
    EXPECT_EQ(lu.Usage, 1);
    EXPECT_EQ(EnregistrementCritere::LireCritere(con(), 20).Usage, 2); // a Null use reads "Les deux"

    // Its own name again is accepted; each change keeps the identifier its columns bore first.
    EXPECT_EQ(EnregistrementCritere::EnregistreCritere(con(), "Livres", "Prix unitaire", prix, 4, 3), prix);
    EXPECT_EQ(EnregistrementCritere::EnregistreCritere(con(), "Livres", "Prix d'achat", prix, 4, 3), prix);
    // This second rename is the one that matters for AncienCodeCritere: it has to stay
    // Prix_unitaire, the identifier from the creation, and not take the one that "Prix d'achat"
    // gave in between. The current identifier becomes Cout, with the accent removed.
    EXPECT_EQ(EnregistrementCritere::EnregistreCritere(con(), "Livres", "Coût", prix, 4, 3), prix);
    EXPECT_EQ(LignesDe(con(),
                       QStringLiteral("select CodeCritere, CodeCritereSQL, AncienCodeCritere, TypeCritere, "
                                      "CheckCritere, NumGroupement from Critere where NumCritere = ?"),
                       {prix}),
              QStringList{"Coût|Cout|Prix_unitaire|4|3|1"});

    SchemaConcepteur::VerifierTypesDonnees(con());
    EXPECT_EQ(EnregistrementCritere::Types(con()).size(), 8);
    // An entry pairs the text shown with its number, so Texte comes with 2, the type number used
    // for text fields.
    EXPECT_EQ(EnregistrementCritere::Types(con()).first(), (ListesConcepteur::Entree{"Texte", 2}));
}

} // namespace
