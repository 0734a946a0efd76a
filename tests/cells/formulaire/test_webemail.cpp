// The e-mail form's rows in a real project: creation, loading with its fallbacks, saving of the
// fields and values, deletion with the cells, the change check and the copies.
#include "tests/cells/formulaire/ProjetFormulaire.h"

#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"
#include "tests/support/NumeroErreur.h"

#include <functional>
#include <string>
#include <utility>

namespace {

// Gives each field as "label@position" in the collection's order, so one comparison checks labels,
// order and positions together, as in "deux@1".
QStringList libelles(webemail& f)
{
    QStringList l;
    for (const auto& champ : f.ColChamp())
        l << champ->LibelleChamp + QLatin1Char('@') + QString::number(champ->PositionChamp);
    return l;
}

TEST_F(ProjetFormulaire, InitialiserWritesOnlyTheNewRowsFirstColumns)
{
    // The spaces around the address are there to show that the recipient is stored trimmed.
    AdresseMailSiteDeTest site(QStringLiteral(" contact@boulangerie.example "));
    // Declared after the site it refers to, so it is destroyed first.
    AdresseMailSite::Portee portee(site);
    webemail f;
    EXPECT_EQ(f.Initialiser(con()), 1);
    EXPECT_EQ(f.NumEmail, 1);
    EXPECT_EQ(f.NomEmail, "Nouveau");
    EXPECT_EQ(f.DestinataireEmail, "contact@boulangerie.example") << "the site's address";
    EXPECT_EQ(f.SujetEmail, "Message depuis le site");
    EXPECT_EQ(f.LargeurChamps, 250);
    EXPECT_EQ(f.CouleurChamps, 0xFFFFFF);
    EXPECT_EQ(f.StyleChamps, -1);
    EXPECT_EQ(f.StyleFormulaire, -1);
    EXPECT_EQ(f.Priority, 3);
    EXPECT_TRUE(f.SmtpOrvane);
    EXPECT_TRUE(f.MustBeExported);
    EXPECT_FALSE(f.Modif);
    EXPECT_TRUE(f.TexteBouton.isEmpty()) << "only the row gets the caption";
    // The Null columns are those Initialiser leaves unwritten, although the object already holds
    // values for them, such as a width of 250 and a priority of 3.
    EXPECT_EQ(projet->Lignes("SELECT NumEmail, NomEmail, DestinataireEmail, SujetEmail, SmtpOrvane, TexteBouton, "
                             "CouleurChamps, NumStyleFormulaire, NumStyleChamps, LargeurChamps, Priority FROM EMAIL"),
              QStringList{"1|Nouveau|contact@boulangerie.example|Message depuis le site|True|Envoyer|Null|Null|Null|"
                          "Null|Null"});
    // Row 1 exists by now, so a second form receives 2.
    EXPECT_EQ(webemail().Initialiser(con()), 2) << "the highest number plus one";
}

// A project without address gives a new form no recipient: no sample address to send to.
TEST_F(ProjetFormulaire, WithoutTheSitesAddressANewFormHasNoRecipient)
{
    // A null address and one made only of blanks must both end as an empty recipient, in the
    // object and in the row.
    for (const QString& adresse : {QString(), QStringLiteral("  ")}) {
        AdresseMailSiteDeTest site(adresse);
        AdresseMailSite::Portee portee(site);
        webemail f;
        const int32_t numero = f.Initialiser(con());
        EXPECT_EQ(f.DestinataireEmail, "");
        EXPECT_EQ(projet->Lignes(QStringLiteral("SELECT DestinataireEmail FROM EMAIL WHERE NumEmail = ?"), {numero}),
                  QStringList{""});
    }
    // Created outside the loop, after its Portee objects are gone, so no site address is in force.
    webemail sansProjet;
    sansProjet.Initialiser(con());
    EXPECT_EQ(sansProjet.DestinataireEmail, "") << "no address without the studio";
}

TEST_F(ProjetFormulaire, ARowNeverSavedReadsItsFallbacks)
{
    webemail neuf;
    const int32_t n = neuf.Initialiser(con());
    // A second object is needed: the first still holds the defaults set by Initialiser, which
    // would hide what reading the Null columns gives.
    webemail f;
    f.Ouvrir(n, con());
    EXPECT_EQ(f.LargeurChamps, 100) << "not the 250 of a new object";
    EXPECT_EQ(f.CouleurChamps, 0xFFFFFF);
    EXPECT_EQ(f.StyleFormulaire, -1);
    EXPECT_EQ(f.StyleChamps, -1);
    EXPECT_EQ(f.Priority, 3);
    // Unlike the values above, this one is really stored: Initialiser writes the caption in the
    // row without setting it on its own object.
    EXPECT_EQ(f.TexteBouton, "Envoyer");
    EXPECT_EQ(f.Modifie, -1);
    EXPECT_EQ(f.ColChamp().Count(), 0);
}

TEST_F(ProjetFormulaire, SavedSettingsFieldsAndValuesComeBack)
{
    webemail f;
    f.Ouvrir(f.Initialiser(con()), con());
    f.NomEmail = "Contact l'équipe";
    f.DestinataireEmail = "equipe@exemple.fr";
    f.SujetEmail = "Une question";
    f.CouleurChamps = 0x123456;
    f.StyleFormulaire = 4;
    f.StyleChamps = 5;
    f.LargeurChamps = 320;
    f.Priority = 5;
    f.SmtpOrvane = false;
    f.TexteBouton = "Expédier";
    // Cleared here and again directly in the row below, so that the true read back at the end
    // cannot be a leftover from creation.
    f.MustBeExported = false;
    // The number -1 is only a placeholder, as Enregistrer numbers fields and values itself. The
    // last two arguments are ChampRequis and ChampReply, which the checks after reading tell
    // apart.
    Champ& nom = f.ColChamp().Add(-1, "Nom", Champ::Saisie, f.NumEmail, 1, nullptr, true, false);
    (void)nom;
    Champ& accord = f.ColChamp().Add(-1, "D'accord ?", Champ::OuiNon, f.NumEmail, 2, nullptr, false, false);
    accord.ValOuiNon = true;
    Champ& liste = f.ColChamp().Add(-1, "Couleur", Champ::ListeChoix, f.NumEmail, 3, nullptr, false, true);
    // The field number 3 passed here is arbitrary. The last check of the test requires each value
    // to carry the number its field was really given.
    liste.ColValeur().Add(-1, "Rouge", 3, 1);
    liste.ColValeur().Add(-1, "Vert", 3, 2);
    con()->Execute("UPDATE EMAIL SET MustBeExported = 0 WHERE NumEmail = ?", {f.NumEmail});
    EXPECT_FALSE(f.Enregistrer());

    // Read through a fresh object, so every value checked below has made the trip through the
    // database.
    webemail relu;
    relu.Ouvrir(f.NumEmail, con());
    EXPECT_EQ(relu.NomEmail, "Contact l'équipe");
    EXPECT_EQ(relu.DestinataireEmail, "equipe@exemple.fr");
    EXPECT_EQ(relu.SujetEmail, "Une question");
    EXPECT_EQ(relu.CouleurChamps, 0x123456);
    EXPECT_EQ(relu.StyleFormulaire, 4);
    EXPECT_EQ(relu.StyleChamps, 5);
    EXPECT_EQ(relu.LargeurChamps, 320);
    EXPECT_EQ(relu.Priority, 5);
    EXPECT_FALSE(relu.SmtpOrvane);
    EXPECT_EQ(relu.TexteBouton, "Expédier");
    EXPECT_TRUE(relu.MustBeExported) << "every save marks the form for the next generation";
    // An ASSERT, because the Item(1) to Item(3) calls that follow need the three fields to exist.
    ASSERT_EQ(libelles(relu), (QStringList{"Nom@1", "D'accord ?@2", "Couleur@3"}));
    EXPECT_TRUE(relu.ColChamp().Item(1).ChampRequis);
    EXPECT_TRUE(relu.ColChamp().Item(2).ValOuiNon) << "the yes default is kept by the save";
    EXPECT_FALSE(relu.ColChamp().Item(1).ValOuiNon);
    EXPECT_TRUE(relu.ColChamp().Item(3).ChampReply);
    EXPECT_EQ(relu.ColChamp().Item(3).TypeChamp, Champ::ListeChoix);
    EXPECT_EQ(relu.ColChamp().Item(3).NumEmail, f.NumEmail);
    ColValeur& valeurs = relu.ColChamp().Item(3).ColValeur();
    ASSERT_EQ(valeurs.Count(), 2);
    EXPECT_EQ(valeurs.Item(1).ContenuValeur, "Rouge");
    EXPECT_EQ(valeurs.Item(2).PositionValeur, 2);
    EXPECT_EQ(valeurs.Item(2).numchamp, relu.ColChamp().Item(3).numchamp);
}

TEST_F(ProjetFormulaire, PositionsAreRenumberedInStoredOrder)
{
    webemail f;
    const int32_t n = f.Initialiser(con());
    // Rows are inserted directly so that positions can have gaps and disagree with the order of
    // the numbers. Positions 9, 2 and 5 must be read as 2, 5, 9 and become 1, 2, 3, putting "neuf"
    // last although its number is the lowest.
    for (const auto& [numero, libelle, position] :
         {std::tuple{31, "neuf", 9}, std::tuple{32, "deux", 2}, std::tuple{33, "cinq", 5}})
        con()->Execute("INSERT INTO EMAIL_Champ (numchamp, [LibelléChamp], TypeChamp, NumEmail, PositionChamp) "
                       "VALUES (?, ?, 0, ?, ?)",
                       {numero, QString::fromUtf8(libelle), n, position});
    webemail relu;
    relu.Ouvrir(n, con());
    EXPECT_EQ(libelles(relu), (QStringList{"deux@1", "cinq@2", "neuf@3"}));
}

TEST_F(ProjetFormulaire, OpeningTheSameObjectAgainDoesNotDoubleItsFields)
{
    webemail f;
    const int32_t n = FormulaireComplet(f);
    webemail gestionnaire;
    gestionnaire.Ouvrir(n, con());
    // The second Ouvrir must replace the fields already loaded. If it appended them, the object
    // would hold 14 fields and the save below would write them all.
    gestionnaire.Ouvrir(n, con());
    EXPECT_EQ(gestionnaire.ColChamp().Count(), 7);
    gestionnaire.Enregistrer();
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM EMAIL_Champ WHERE NumEmail = ?", {n}), QStringList{"7"});
    // FormulaireComplet gives six values: three in field 3 and three in field 4.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM EMAIL_Valeur"), QStringList{"6"});
}

TEST_F(ProjetFormulaire, EachSaveRenumbersFieldsAndValuesAboveEveryNumber)
{
    webemail f;
    FormulaireComplet(f);
    webemail autre;
    FormulaireComplet(autre);
    // Both maxima are read before the save, over the rows of both forms, because new numbers start
    // above the highest in the whole table and not above the form's own.
    const int32_t maxChamp = projet->Lignes("SELECT max(numchamp) FROM EMAIL_Champ").value(0).toInt();
    const int32_t maxValeur = projet->Lignes("SELECT max(NumValeur) FROM EMAIL_Valeur").value(0).toInt();
    f.Enregistrer();
    EXPECT_EQ(f.ColChamp().Item(1).numchamp, maxChamp + 1);
    EXPECT_EQ(f.ColChamp().Item(7).numchamp, maxChamp + 7);
    EXPECT_EQ(f.ColChamp().Item(3).ColValeur().Item(1).NumValeur, maxValeur + 1);
    // The third value of field 4 comes sixth, after the three of field 3, so value numbering runs
    // on from one field to the next.
    EXPECT_EQ(f.ColChamp().Item(4).ColValeur().Item(3).NumValeur, maxValeur + 6);
    // The form's former rows are gone, the other form's stay.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM EMAIL_Champ"), QStringList{"14"});
    // Twelve is six values for each of the two forms. A save that left its old values behind would
    // give eighteen.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM EMAIL_Valeur"), QStringList{"12"});
    // Each value points at its field's new number, whatever it held before.
    EXPECT_EQ(projet->Lignes("SELECT DISTINCT v.numchamp FROM EMAIL_Valeur v JOIN EMAIL_Champ c ON c.numchamp = "
                             "v.numchamp WHERE c.NumEmail = ? ORDER BY 1",
                             {f.NumEmail}),
              (QStringList{QString::number(maxChamp + 3), QString::number(maxChamp + 4)}));
}

TEST_F(ProjetFormulaire, AFormWithoutRowKeepsItsSettingsAndReadsItsFields)
{
    // A field that names form 42 while EMAIL has no such row.
    con()->Execute("INSERT INTO EMAIL_Champ (numchamp, [LibelléChamp], TypeChamp, NumEmail, PositionChamp) "
                   "VALUES (1, 'orphelin', 0, 42, 1)");
    webemail f;
    // Set before opening, to show that Ouvrir leaves the settings untouched when it finds no row,
    // while still reading the fields.
    f.NomEmail = "avant";
    f.LargeurChamps = 77;
    f.Ouvrir(42, con());
    EXPECT_EQ(f.NomEmail, "avant");
    EXPECT_EQ(f.LargeurChamps, 77);
    EXPECT_EQ(libelles(f), QStringList{"orphelin@1"});
    // False means changed: with no stored row to compare with, the form must be seen as needing a
    // save.
    EXPECT_FALSE(f.VerifModif());
}

TEST_F(ProjetFormulaire, SupprimerTakesTheRowsAndTheCellsButTheOneKept)
{
    // Three forms for three outcomes: garde is never deleted, tout goes with both its cells, and
    // sauf goes but leaves cell 4.
    webemail garde, tout, sauf;
    const int32_t g = FormulaireComplet(garde);
    const int32_t t = FormulaireComplet(tout);
    const int32_t s = FormulaireComplet(sauf);
    Case(1, 1, "Email", t);
    Case(2, 2, "Email", t);
    Case(3, 1, "Email", s);
    Case(4, 2, "Email", s);
    Case(5, 1, "Email", g);
    tout.supprimer();
    // The argument is the number of a cell to spare. The form's own rows are deleted all the same,
    // so cell 4 remains with a form number that no longer exists.
    sauf.supprimer(4);
    EXPECT_EQ(projet->Lignes("SELECT NumEmail FROM EMAIL"), QStringList{QString::number(g)});
    EXPECT_EQ(projet->Lignes("SELECT DISTINCT NumEmail FROM EMAIL_Champ"), QStringList{QString::number(g)});
    // The six values left are those of garde, so deletion reaches the values through their fields
    // without touching another form's.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM EMAIL_Valeur"), QStringList{"6"});
    EXPECT_EQ(projet->Lignes("SELECT NumObjetCase FROM [Case] ORDER BY NumObjetCase"),
              (QStringList{QString::number(g), QString::number(s)}));
    // The list above proves only that one cell of sauf survives; this proves it is the one asked
    // for.
    EXPECT_EQ(projet->Lignes("SELECT NumCase FROM [Case] WHERE NumObjetCase = ?", {s}), QStringList{"4"});
}

// A form reads as unchanged while its settings, fields and values are those stored; any of them
// changed, or a form whose row is not the one read, reads as changed so that the edit is saved.
TEST_F(ProjetFormulaire, AStoredFormIsReportedChangedByAnyOfItsParts)
{
    webemail f;
    const int32_t n = FormulaireComplet(f);
    // VerifModif returns true when nothing has changed, the reverse of what its name may suggest.
    EXPECT_TRUE(f.VerifModif()) << "a form just saved";
    // Each entry alters a single part, so a comparison that overlooked that part would fail under
    // its own name. The last one points the object at a number without a row.
    const std::pair<const char*, std::function<void(webemail&)>> cas[] = {
        {"untouched", [](webemail&) {}},
        {"name", [](webemail& e) { e.NomEmail += "x"; }},
        {"button", [](webemail& e) { e.TexteBouton = "Partir"; }},
        {"width", [](webemail& e) { e.LargeurChamps += 1; }},
        {"field label", [](webemail& e) { e.ColChamp().Item(1).LibelleChamp += "x"; }},
        {"field required", [](webemail& e) { e.ColChamp().Item(1).ChampRequis = !e.ColChamp().Item(1).ChampRequis; }},
        {"value", [](webemail& e) { e.ColChamp().Item(3).ColValeur().Item(1).ContenuValeur += "x"; }},
        {"field removed", [](webemail& e) { e.ColChamp().Remove(7); }},
        {"no row", [](webemail& e) { e.NumEmail = 999; }},
    };
    for (const auto& [nom, changer] : cas) {
        SCOPED_TRACE(nom);
        webemail relu;
        // Reopened for every entry, so that one edit does not carry over to the next and mask a
        // missed change.
        relu.Ouvrir(n, con());
        changer(relu);
        // Compared as std::string because nom is a char pointer, and == on pointers would compare
        // addresses instead of text.
        EXPECT_EQ(relu.VerifModif(), std::string(nom) == "untouched");
    }
    // An object neither initialised nor opened also counts as changed.
    webemail jamaisLu;
    EXPECT_FALSE(jamaisLu.VerifModif());
}

TEST_F(ProjetFormulaire, CopieNamesTheCopyAfterItsSource)
{
    struct Cas {
        QString nom;
        QString debutCopie; // followed by "_" and the copy's number
    };
    // The prefix is added unless the name already starts with it. The match is case-sensitive, so
    // "copie de contact" gets a second one, and it needs no space after "de", so "Copie deux" is
    // left as it is. With source number 1, "Contact" becomes "Copie de Contact_2".
    const Cas cas[] = {
        {"Contact", "Copie de Contact"},
        {"Copie de Contact", "Copie de Contact"},
        {"copie de contact", "Copie de copie de contact"},
        {"Copie deux", "Copie deux"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        webemail f;
        f.Ouvrir(f.Initialiser(con()), con());
        f.NomEmail = c.nom;
        f.Enregistrer();
        auto copie = f.Copie();
        const QString attendu = c.debutCopie + "_" + QString::number(copie->Numero());
        // Holds because the source was the last form created, and the copy takes the highest
        // number plus one.
        EXPECT_EQ(copie->Numero(), f.NumEmail + 1);
        EXPECT_EQ(copie->Nom(), attendu);
        EXPECT_EQ(projet->Lignes("SELECT NomEmail FROM EMAIL WHERE NumEmail = ?", {copie->Numero()}),
                  QStringList{attendu});
    }
}

TEST_F(ProjetFormulaire, ACopyHasItsOwnFieldsAndValuesAndLeavesTheSourceAlone)
{
    webemail f;
    FormulaireComplet(f);
    f.SujetEmail = "Sujet";
    f.DestinataireEmail = "moi@exemple.fr";
    f.Priority = 1;
    f.SmtpOrvane = false;
    f.TexteBouton = "Go";
    f.LargeurChamps = 180;
    f.CouleurChamps = 0xABCDEF;
    f.StyleChamps = 3;
    f.StyleFormulaire = 8;
    f.ColChamp().Item(5).ValOuiNon = true;
    // The list field and the last field swap places.
    f.ColChamp().Item(3).PositionChamp = 7;
    // Only the positions are exchanged: the objects keep their places in the collection, so
    // Item(3) is still the list until the form is read again.
    f.ColChamp().Item(7).PositionChamp = 3;
    f.Enregistrer();
    // Taken after the save, since every save renumbers the fields. If Copie saved the source
    // again, this number would change.
    const int32_t champsSource = f.ColChamp().Item(1).numchamp;

    auto objet = f.Copie();
    // Copie returns the general object type, so the cast is needed to reach the form's members.
    // The pointer is borrowed: objet must outlive it.
    auto* copie = dynamic_cast<webemail*>(objet.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->NumEmail, 2);
    EXPECT_TRUE(copie->MustBeExported);
    EXPECT_EQ(f.ColChamp().Item(1).numchamp, champsSource) << "the source is not saved again";
    EXPECT_EQ(f.ColChamp().Item(3).ColValeur().Count(), 3);

    webemail relu;
    relu.Ouvrir(2, con());
    EXPECT_EQ(relu.SujetEmail, "Sujet");
    EXPECT_EQ(relu.DestinataireEmail, "moi@exemple.fr");
    EXPECT_EQ(relu.Priority, 1);
    EXPECT_FALSE(relu.SmtpOrvane);
    EXPECT_EQ(relu.TexteBouton, "Go");
    EXPECT_EQ(relu.LargeurChamps, 180);
    EXPECT_EQ(relu.CouleurChamps, 0xABCDEF);
    EXPECT_EQ(relu.StyleChamps, 3);
    EXPECT_EQ(relu.StyleFormulaire, 8);
    ASSERT_EQ(relu.ColChamp().Count(), 7);
    // Stored with the source's positions, read back in their order.
    EXPECT_EQ(relu.ColChamp().Item(3).LibelleChamp, "Fichier");
    // Being read back at 7 with its three values shows that values follow their field and not its
    // place in the source.
    EXPECT_EQ(relu.ColChamp().Item(7).LibelleChamp, "Liste de choix");
    EXPECT_EQ(relu.ColChamp().Item(7).ColValeur().Count(), 3);
    EXPECT_EQ(relu.ColChamp().Item(7).ColValeur().Item(3).ContenuValeur, "Bleu");
    EXPECT_TRUE(relu.ColChamp().Item(5).ValOuiNon);
    // Six values for the source and six for the copy: none were moved or shared.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM EMAIL_Valeur"), QStringList{"12"});
}

TEST_F(ProjetFormulaire, CopieToWritesIntoTheOtherProjectWithItsStyles)
{
    // Style 5 exists only in the source project, while the other project below has only style 1,
    // so a number copied as it stands would point to nothing.
    Style(5, "Libellés", "Verdana", 9, 255);
    webemail f;
    FormulaireComplet(f);
    f.NomEmail = "Contact";
    f.StyleFormulaire = 5;
    f.StyleChamps = -1;
    f.Enregistrer();

    Projet autre;
    autre.Con().Execute("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                      "FontBoldStyle) VALUES (1, 'Autre', 'Arial', 10, 0, 0)");
    webemail cible;
    // Uses up number 1 in the other project, so the copy has to be numbered from the target's rows
    // and gets 2.
    cible.Initialiser(&autre.Con());
    auto objet = f.CopieTo(&autre.Con());
    // CopieTo adds the number but no "Copie de" prefix, unlike Copie.
    EXPECT_EQ(objet->Nom(), "Contact_2");
    webemail relu;
    relu.Ouvrir(2, &autre.Con());
    EXPECT_EQ(relu.NomEmail, "Contact_2");
    EXPECT_EQ(relu.ColChamp().Count(), 7);
    // -1 stands for no style and must pass through unchanged, without creating a style.
    EXPECT_EQ(relu.StyleChamps, -1);
    ASSERT_NE(relu.StyleFormulaire, 5) << "number 5 means nothing there";
    // The style is looked up under the number the copy now holds, and its label and font prove it
    // was carried over with the form.
    EXPECT_EQ(autre.Lignes("SELECT StyleLabel, FontNameStyle FROM Style WHERE NumStyle = ?", {relu.StyleFormulaire}),
              QStringList{"Libellés|Verdana"});
    // The copy must leave no extra form in the source project.
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM EMAIL"), QStringList{"1"});
}

TEST_F(ProjetFormulaire, CellsCreateTheFormByItsKindName)
{
    // Declared first so that it is destroyed last, after the registration made by the test has
    // served.
    EnregistrementTemporaire avant(webemail::Type, {}); // puts back what was there
    EnregistrerObjetsTessera();
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(QStringLiteral("Email"));
    // The registry returns the general type; the cast proves that the name "Email", also used for
    // the cells above, leads to a webemail.
    auto* f = dynamic_cast<webemail*>(objet.get());
    ASSERT_NE(f, nullptr);
    const int32_t n = f->Initialiser(con());
    EXPECT_EQ(f->TypeObjet(), "Email");
    EXPECT_EQ(f->Numero(), n);
    EXPECT_EQ(f->Nom(), "Nouveau");
    EXPECT_EQ(f->ConnexionObjet(), con());
}

} // namespace
