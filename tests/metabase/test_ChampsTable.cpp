// The writers of a field's rows and the save of a field, on a real new project: the Champs row,
// the values, relation and relation list of each type, the numbers that follow a field written
// again, and a failing save leaving nothing behind.
#include "metabase/ChampsTable.h"
#include "metabase/RelationsChamp.h"
#include "metabase/ValeursChamp.h"
#include "platform/base/Erreur.h"
#include "tests/metabase/ConceptionDeTest.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class ChampsTableTest : public ConceptionDeTest
{
protected:
    // Fills the three numbers the tests share. Google Test builds a new fixture object for each
    // test, so no test sees the rows or numbers of another.
    void SetUp() override
    {
        // The base set-up has to run before the helpers inherited from it are used, and livres has
        // to be known before the two tables, which take it as their grouping.
        ConceptionDeTest::SetUp();
        livres = groupement("Livres");
        ouvrages = table("Ouvrages", livres);
        auteurs = table("Auteurs", livres);
    }

    // They hold -1 until SetUp has run. The calls below also pass -1 where no number is given, so
    // a member left unset would read as "none" rather than fail at once.
    int32_t livres = -1, ouvrages = -1, auteurs = -1;
};

// The same criterion is written into two tables with a different value in nearly every place, so
// that two swapped columns would show in the comparison.
TEST_F(ChampsTableTest, AjouteChampEcritChaqueColonneSousUnNouveauNumero)
{
    const int32_t titre = critere("Titre", 2, livres);
    // After the criterion and the table come the type 3, numdatapres 2, taillechamp 40, CheckChamp
    // 1, Position 0, ControleChamp 7 and RequisChamp 1. The query lists Position right after the
    // type, hence 3|0|2|40|1|7|1.
    const int32_t premier = ChampsTable::AjouteChamp(titre, ouvrages, 3, 2, 40, 1, 0, 7, 1, con());
    // Negative numbers have to go in as they are: numdatapres -1, taillechamp -5 and ControleChamp
    // -1 come back unchanged.
    const int32_t second = ChampsTable::AjouteChamp(titre, auteurs, 9, -1, -5, 3, 4, -1, 0, con());
    // The query below sorts by NumChamp, so its expected order rests on the second number being
    // the higher one.
    EXPECT_GT(second, premier);
    // Subtracting the known numbers keeps the expected text free of whatever numbers the project
    // hands out: 0 means the right one, and the second row shows the distance between the two
    // tables.
    EXPECT_EQ(lignes(QStringLiteral("select NumCritere - %1, NumTable - %2, NumTypeData, Position, numdatapres, "
                                    "taillechamp, CheckChamp, ControleChamp, RequisChamp from Champs "
                                    "where NumChamp in (%3, %4) order by NumChamp")
                         .arg(titre)
                         .arg(ouvrages)
                         .arg(premier)
                         .arg(second)),
              (QStringList{"0|0|3|0|2|40|1|7|1", QStringLiteral("0|%1|9|4|-1|-5|3|-1|0").arg(auteurs - ouvrages)}));
}

// Values come back in the order they were written, with duplicates kept, and without those of
// another field.
TEST_F(ChampsTableTest, LesValeursGardentLeurOrdreEtLeursApostrophes)
{
    const int32_t genre = champ(ouvrages, critere("Genre", 3, livres), 3);
    const int32_t autre = champ(ouvrages, critere("Langue", 3, livres), 3);
    ValeursChamp::AjouteValeur(QStringLiteral("l'eau"), genre, con());
    // Written between two values of genre, so that a read that did not filter on the field would
    // return it in the middle.
    ValeursChamp::AjouteValeur(QStringLiteral("Roman"), autre, con());
    // The quotes, the semicolon and the two dashes would end or change a statement if the value
    // were pasted into its text.
    ValeursChamp::AjouteValeur(QStringLiteral("Conte ' \" ; --"), genre, con());
    ValeursChamp::AjouteValeur(QStringLiteral("l'eau"), genre, con());
    EXPECT_EQ(ValeursChamp::Valeurs(genre, con()),
              (QStringList{"l'eau", "Conte ' \" ; --", "l'eau"}));
    EXPECT_EQ(ValeursChamp::Valeurs(autre, con()), QStringList{"Roman"});

    // GenSpace gives as many spaces as asked, and an empty string for zero or a negative count: 4
    // gives four spaces, -3 gives none.
    const struct {
        int nombre;
        const char* espaces;
    } cas[] = {{-3, ""}, {0, ""}, {1, " "}, {4, "    "}};
    for (const auto& c : cas)
        EXPECT_EQ(ValeursChamp::GenSpace(c.nombre), QString::fromLatin1(c.espaces)) << c.nombre;
}

// The field deleted has a value, a relation and a list of its own, and each of these has a
// neighbour belonging to another field that must survive.
TEST_F(ChampsTableTest, SupprimeChampCompletEmporteLesLignesDuChampSeulement)
{
    const int32_t nom = champ(auteurs, critere("Nom", 2, livres), 2);
    const int32_t auteur = champ(ouvrages, critere("Auteur", 5, livres), 5);
    const int32_t ecrits = champ(auteurs, critere("Ecrits", 7, livres), 7);
    const int32_t autreAuteur = champ(ouvrages, critere("Préfacier", 5, livres), 5);
    ValeursChamp::AjouteValeur(QStringLiteral("x"), auteur, con());
    ValeursChamp::AjouteValeur(QStringLiteral("y"), autreAuteur, con());
    // Both lists below need this relation's number. The number of the second relation is dropped
    // because only its survival is checked.
    const int32_t rel = relation(auteur, auteurs, nom);
    relation(autreAuteur, auteurs, nom);
    // The first argument is the field that owns the list. The two lists differ in nothing else, so
    // a deletion that matched on the relation or on the listed field would take both.
    RelationsChamp::AjouteListeDe(auteur, rel, -1, auteur, nom, 0, 0, -1, -1, con());
    RelationsChamp::AjouteListeDe(ecrits, rel, -1, auteur, nom, 0, 0, -1, -1, con());

    ChampsTable::SupprimeChampComplet(auteur, con());
    EXPECT_EQ(nombre(QStringLiteral("select count(*) from Champs where NumChamp = ?"), {auteur}), 0);
    // The read has no where clause, so the single line shows both that x went and that y stayed.
    EXPECT_EQ(lignes(QStringLiteral("select CodeValeur from Valeur")), QStringList{"y"});
    EXPECT_EQ(nombre(QStringLiteral("select count(*) from Relation where ChampDepRelation = ?"), {autreAuteur}), 1);
    // Together with the count above, a total of one row shows that the relation of auteur is gone.
    EXPECT_EQ(nombre(QStringLiteral("select count(*) from Relation")), 1);
    // The list of another field naming it stays: only the field's own list goes.
    EXPECT_EQ(nombre(QStringLiteral("select count(*) from ListeDe")), 1);
    EXPECT_EQ(nombre(QStringLiteral("select NumChampListeDeDep from ListeDe")), ecrits);
}

TEST(TailleZoneAffichage, UnNombreAutreQueZeroArrondiAuPair)
{
    const struct {
        const char* texte;
        bool acceptee;
        int16_t taille;
    } cas[] = {
        {"25", true, 25}, {"0", false, 0},  {"", false, 0},    {"abc", false, 0}, {"-5", true, -5},
        {"1.5", true, 2}, {"0.5", true, 0}, {"2.5", true, 2},  {" 12", true, 12}, {"0x", false, 0},
    };
    for (const auto& c : cas) {
        int16_t taille = 0;
        EXPECT_EQ(ChampsTable::LireTaille(QString::fromLatin1(c.texte), taille), c.acceptee) << c.texte;
        // The size is compared only when the text is accepted. What a refusal leaves in the
        // variable is not laid down here.
        if (c.acceptee) {
            EXPECT_EQ(taille, c.taille) << c.texte;
        }
    }
}

// Places count from 0 within one table: Titre has 0 and Prix 1, so the new field gets 2.
TEST_F(ChampsTableTest, UnNouveauChampSePlaceApresLesChampsDeSaTable)
{
    champ(ouvrages, critere("Titre", 2, livres), 2);
    champ(ouvrages, critere("Prix", 2, livres), 2);
    // This field lies in the other table. If it were counted, the new field would get 3.
    champ(auteurs, critere("Nom", 2, livres), 2);
    // Only the table and the criterion are set, so apart from Position the expected row shows the
    // defaults: type 2, numdatapres 0, size 25, CheckChamp 2, ControleChamp -1 and RequisChamp 0.
    DefinitionChamp nouveau;
    nouveau.NumTable = ouvrages;
    nouveau.NumCritere = critere("Résumé", 2, livres);
    // The -1 asks for a new field. A number given here means that an existing field is written
    // again, as the tests further down do.
    const int32_t num = ChampsTable::EnregistreChamp(-1, nouveau, con());
    EXPECT_EQ(lignes(QStringLiteral("select Position, NumTypeData, numdatapres, taillechamp, CheckChamp, "
                                    "ControleChamp, RequisChamp from Champs where NumChamp = %1")
                         .arg(num)),
              QStringList{"2|2|0|25|2|-1|0"});
}

// Each case fills the definition with more than its type may need and checks that only the rows of
// that type are written: values for 2, 3, 4 and 9, a relation for 5, a list for 7, and none of
// these for 6 and 8.
TEST_F(ChampsTableTest, LesLignesEcritesSuiventLeType)
{
    // These fields and their relation exist before the loop, because the cases refer to them by
    // number.
    const int32_t nom = champ(auteurs, critere("Nom", 2, livres), 2);
    const int32_t auteur = champ(ouvrages, critere("Auteur", 5, livres), 5);
    const int32_t rel = relation(auteur, auteurs, nom);
    const int32_t texteLie = 12;
    const struct {
        const char* quoi;
        int16_t type;
        QStringList valeurs;
        // With -1 nothing is chosen. A relation with a table but no describing field writes no
        // Relation row, and a list without relationListee writes no ListeDe row.
        int32_t tableArr, champArr;
        int32_t relationListee;
        // Empty here, or in the two strings below, means that no such row may exist for the field.
        QStringList valeursEcrites;
        QString relationEcrite; // TableArr|ChampArr|Affichage, dependency checked apart
        QString listeEcrite; // NumTableListeDe|NumTexteAvance|Arr|ArrPres|Modif|Supp|Form|Lien
    } cas[] = {
        {"texte", 2, {"défaut"}, -1, -1, -1, {"défaut"}, "", ""},
        {"liste", 3, {"b", "a", "b"}, -1, -1, -1, {"b", "a", "b"}, "", ""},
        {"oui/non", 4, {"Non"}, -1, -1, -1, {"Non"}, "", ""},
        {"fichier autre", 9, {"pdf", "odt"}, -1, -1, -1, {"pdf", "odt"}, "", ""},
        {"relation", 5, {"x"}, auteurs, nom, rel, {}, QStringLiteral("%1|%2|2").arg(auteurs).arg(nom), ""},
        {"relation sans description", 5, {}, auteurs, -1, -1, {}, "", ""},
        {"liste de relation", 7, {"x"}, auteurs, nom, rel, {},  "",
         QStringLiteral("%1|%2|%3|%4|1|0|5|-1").arg(ouvrages).arg(texteLie).arg(auteur).arg(nom)},
        {"liste de relation sans relation", 7, {}, -1, -1, -1, {}, "", ""},
        {"objet", 6, {"x"}, auteurs, nom, rel, {}, "", ""},
        {"fichier image", 8, {"x"}, auteurs, nom, rel, {}, "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        DefinitionChamp def;
        // Every case adds its field to auteurs, so a written relation always starts from that
        // table. The comparison below therefore puts its number in front of relationEcrite.
        def.NumTable = auteurs;
        def.NumCritere = critere(QString::fromUtf8(c.quoi), c.type, livres);
        def.NumTypeData = c.type;
        def.Valeurs = c.valeurs;
        def.TableArrRelation = c.tableArr;
        def.ChampArrRelation = c.champArr;
        // This and the fields below are set whatever the type, so a row written for the wrong type
        // would be caught. SuppPossibleListeDe and StyleLienListeDe are left alone and come back
        // as 0 and -1.
        def.AffichageRelation = 2;
        def.NumRelationListeDe = c.relationListee;
        def.NumTexteAvance = texteLie;
        def.NumChampListeDeArr = auteur;
        def.NumChampListeDeArrPres = nom;
        def.Modifpossiblelistede = 1;
        def.StyleFormListeDe = 5;
        const int32_t num = ChampsTable::EnregistreChamp(-1, def, con());
        EXPECT_EQ(ValeursChamp::Valeurs(num, con()), c.valeursEcrites);
        const QStringList relations =
            lignes(QStringLiteral("select TableDepRelation, TableArrRelation, ChampArrRelation, AffichageRelation "
                                  "from Relation where ChampDepRelation = %1")
                       .arg(num));
        EXPECT_EQ(relations, c.relationEcrite.isEmpty()
                                 ? QStringList()
                                 : QStringList{QString::number(auteurs) + QLatin1Char('|') + c.relationEcrite});
        // The list row names ouvrages, which the definition does not hold directly: it gives
        // auteurs as its table. The number has to be found through the relation or the listed
        // field, both of which belong to ouvrages.
        EXPECT_EQ(lignes(QStringLiteral("select NumTableListeDe, NumTexteAvance, NumChampListeDeArr, "
                                        "NumChampListeDeArrPres, ModifPossibleListeDe, SuppPossibleListeDe, "
                                        "StyleFormListeDe, StyleLienListeDe from ListeDe where NumChampListeDeDep = %1")
                              .arg(num)),
                  c.listeEcrite.isEmpty() ? QStringList() : QStringList{c.listeEcrite});
    }
}

// Authors: Nom (Texte, with a default), Fiche (Fichier autre labelled by Nom), Genre (a list whose
// presentation number happens to equal Nom's), Ecrits (the books naming the author). Books:
// Titre, Auteur (Relation to Authors described by Nom).
class ReenregistrementTest : public ChampsTableTest
{
protected:
    // The order matters: nom comes first because fiche, genre and the relation take its number,
    // then auteur before its relation, and the relation before the list that uses it.
    void SetUp() override
    {
        ChampsTableTest::SetUp();
        nom = champ(auteurs, critere("Nom", 2, livres), 2);
        ValeursChamp::AjouteValeur(QStringLiteral("anonyme"), nom, con());
        fiche = champ(auteurs, critere("Fiche", 9, livres), 9, nom);
        // It carries the same number as fiche in numdatapres, so only the type, 3 against 9, can
        // tell which of the two must follow when nom is renumbered.
        genre = champ(auteurs, critere("Genre", 3, livres), 3, nom);
        ecrits = champ(auteurs, critere("Ecrits", 7, livres), 7);
        titre = champ(ouvrages, critere("Titre", 2, livres), 2);
        auteur = champ(ouvrages, critere("Auteur", 5, livres), 5);
        rel = relation(auteur, auteurs, nom);
        RelationsChamp::AjouteListeDe(ecrits, rel, -1, auteur, titre, 1, 1, -1, -1, con());
    }

    // Builds the definition for saving an existing field again. The criterion is looked up by
    // name, so it must be one that SetUp created. The type keeps its default of 2, and callers set
    // another where they need it.
    DefinitionChamp texte(int32_t numTable, const QString& critereNom, const QStringList& valeurs = {})
    {
        DefinitionChamp def;
        def.NumTable = numTable;
        def.NumCritere = nombre(QStringLiteral("select NumCritere from Critere where CodeCritere = ?"), {critereNom});
        def.Valeurs = valeurs;
        def.taillechamp = 30;
        return def;
    }

    int32_t nom = -1, fiche = -1, genre = -1, ecrits = -1, titre = -1, auteur = -1, rel = -1;
};

// Saving an existing field gives it a new number, so every column that names the old one has to be
// moved. The test renumbers three fields in turn and follows the references.
TEST_F(ReenregistrementTest, LesReferencesSuiventLeNouveauNumero)
{
    const int32_t nouveauNom = ChampsTable::EnregistreChamp(nom, texte(auteurs, "Nom", {"inconnu"}), con());
    EXPECT_NE(nouveauNom, nom);
    EXPECT_EQ(nombre(QStringLiteral("select count(*) from Champs where NumChamp = ?"), {nom}), 0);
    // Position 0 is the place the old field had. Placed like a new one, it would come after the
    // other three fields of auteurs.
    EXPECT_EQ(nombre(QStringLiteral("select Position from Champs where NumChamp = ?"), {nouveauNom}), 0);
    EXPECT_EQ(ValeursChamp::Valeurs(nouveauNom, con()), QStringList{"inconnu"});
    EXPECT_EQ(nombre(QStringLiteral("select count(*) from Valeur where NumChamp = ?"), {nom}), 0);
    // The relation showing it and the file field it labels follow; a list's presentation does not.
    EXPECT_EQ(nombre(QStringLiteral("select ChampArrRelation from Relation where NumRelation = ?"), {rel}), nouveauNom);
    EXPECT_EQ(nombre(QStringLiteral("select numdatapres from Champs where NumChamp = ?"), {fiche}), nouveauNom);
    EXPECT_EQ(nombre(QStringLiteral("select numdatapres from Champs where NumChamp = ?"), {genre}), nom);

    // The relation field and the describing field of a relation list.
    DefinitionChamp defAuteur = texte(ouvrages, "Auteur");
    // texte() leaves the text type in place, and with it no Relation row would be written.
    defAuteur.NumTypeData = ChampsTable::Relation;
    defAuteur.TableArrRelation = auteurs;
    // It has to be the new number, since the row of nom no longer exists after the first save.
    defAuteur.ChampArrRelation = nouveauNom;
    const int32_t nouvelAuteur = ChampsTable::EnregistreChamp(auteur, defAuteur, con());
    // Saved after auteur, so it gets the higher number. The position check at the end, sorted by
    // NumChamp, relies on this and expects 1 for Auteur before 0 for Titre.
    const int32_t nouveauTitre = ChampsTable::EnregistreChamp(titre, texte(ouvrages, "Titre"), con());
    // Without a where clause, the one line also shows that the former relation was not left beside
    // the new one.
    EXPECT_EQ(lignes(QStringLiteral("select ChampDepRelation - %1, ChampArrRelation - %2 from Relation")
                         .arg(nouvelAuteur)
                         .arg(nouveauNom)),
              QStringList{"0|0"});
    // The field ecrits is never saved again here, yet its list has to follow the new numbers of
    // both auteur and titre.
    EXPECT_EQ(lignes(QStringLiteral("select NumChampListeDeDep - %1, NumChampListeDeArr - %2, "
                                    "NumChampListeDeArrPres - %3 from ListeDe")
                         .arg(ecrits)
                         .arg(nouvelAuteur)
                         .arg(nouveauTitre)),
              QStringList{"0|0|0"});
    // Each keeps its place in its table.
    EXPECT_EQ(lignes(QStringLiteral("select Position from Champs where NumChamp in (%1, %2) order by NumChamp")
                         .arg(nouvelAuteur)
                         .arg(nouveauTitre)),
              (QStringList{"1", "0"}));
}

// A number whose row has gone has no place to keep. The field gets Position 0 even though Auteur
// is still in the table, whereas -1 would put it at the end.
TEST_F(ReenregistrementTest, UnChampDisparuRevientEnTete)
{
    ChampsTable::SupprimeChampComplet(titre, con());
    const int32_t num = ChampsTable::EnregistreChamp(titre, texte(ouvrages, "Titre"), con());
    EXPECT_EQ(nombre(QStringLiteral("select Position from Champs where NumChamp = ?"), {num}), 0);
}

TEST_F(ReenregistrementTest, UnEchecLaisseLaBaseCommeAvant)
{
    // One query takes a picture of the four tables. The letter tells which table a row comes from,
    // and the zeros pad the shorter rows because a union needs the same number of columns in each
    // part.
    const QString etat = QStringLiteral(
        "select 'C', NumChamp, NumTable, Position, numdatapres from Champs union all "
        "select 'V', NumValeur, NumChamp, CodeValeur, 0 from Valeur union all "
        "select 'R', NumRelation, ChampDepRelation, ChampArrRelation, 0 from Relation union all "
        "select 'L', NumListeDe, NumChampListeDeDep, NumChampListeDeArr, NumChampListeDeArrPres from ListeDe");
    const QStringList avant = lignes(etat);
    // Kept to check that the failed save closes the transaction it opened. Otherwise later writes
    // would still hang on an unfinished one.
    const int niveau = con().NiveauTransaction();
    // The last write of the save, the new default value, is refused.
    ASSERT_EQ(sqlite3_exec(con().Handle(),
                           "create trigger refus before insert on Valeur begin select raise(abort, 'refus'); end",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The definition must carry a value: without one nothing would be inserted into Valeur, the
    // trigger would not fire and the save would succeed.
    EXPECT_THROW(ChampsTable::EnregistreChamp(nom, texte(auteurs, "Nom", {"inconnu"}), con()), Erreur);
    EXPECT_EQ(lignes(etat), avant);
    EXPECT_EQ(con().NiveauTransaction(), niveau);
}

} // namespace
