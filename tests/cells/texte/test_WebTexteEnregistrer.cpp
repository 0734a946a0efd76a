// The text object in a real project: creation, loading, saving, its links and working copies.
#include "tests/cells/texte/ProjetTexte.h"
#include "tests/support/MessageRecorder.h"
#include "cells/ObjetsTessera.h"
#include "cells/RegistreObjets.h"

#include <QFileInfo>

namespace {

// Checks the three places a new text lives in: the object's fields, its Texte row and its body
// file. The same test covers the model variant, whose body goes to another folder, and then Ouvrir
// on a missing and on an existing row.
TEST_F(ProjetTexte, InitialiserOuvrirEtTaille)
{
    WebTexte texte;
    // The 12 passed here shows up in none of the columns read below, where the page, line and
    // table numbers are all -1. TexteBrut is stored as a single space rather than as an empty
    // string.
    const int32_t n = texte.Initialiser(con(), 12);
    EXPECT_EQ(texte.NumTexte, n);
    EXPECT_EQ(texte.NomTexte, QStringLiteral("Nouveau"));
    EXPECT_TRUE(texte.ContenuRTF.isEmpty());
    EXPECT_FALSE(texte.Modif);
    EXPECT_EQ(Lire(projet->Donnees(QString::number(n) + ".html")), QStringLiteral("<div align=left></div>\r\n"));
    EXPECT_EQ(projet->Lignes("SELECT NomTexte, TexteBrut, NumLienPage, numLienLigne, NumTableCritere, MustBeExported, "
                             "LinkWindows FROM Texte WHERE NumTexte = ?",
                             {n}),
              QStringList{"Nouveau| |-1|-1|-1|True|True"});
    // Only the number is set, with no Ouvrir, so the size cannot come from a loaded ContenuRTF. It
    // is that of the body file: 16 characters for the opening div, 6 for the closing one and 2 for
    // the line end give 24.
    WebTexte mesure;
    mesure.NumTexte = n;
    EXPECT_EQ(mesure.TailleObjet(), 24);

    WebTexte modele;
    // Here the second argument is kept: 4 comes back in NumTableCritere. The name differs between
    // memory, ModObjet_ plus the number, and the row, which still says Nouveau.
    const int32_t m = modele.InitialiserModele(con(), 4);
    EXPECT_EQ(modele.NomTexte, QStringLiteral("ModObjet_") + QString::number(m));
    EXPECT_EQ(Lire(projet->Donnees("temp/new_" + QString::number(m) + ".html")),
              QStringLiteral("Insérer votre texte ici\r\n"));
    EXPECT_EQ(projet->Lignes("SELECT NomTexte, TexteBrut, NumTableCritere, LinkWindows FROM Texte WHERE NumTexte = ?", {m}),
              QStringList{"Nouveau|Insérer votre texte ici|4|False"}); // not written: the column's default

    // The 77 is a marker value: a number without a row must leave it in place rather than reset
    // the object. Modif is true in this case, whereas the failing query of the next test leaves it
    // false.
    WebTexte lu;
    lu.NumTexte = 77;
    lu.Ouvrir(999, con());
    EXPECT_EQ(lu.NumTexte, 77); // no row: nothing loaded
    EXPECT_TRUE(lu.Modif);
    // The model's body was only checked under donnees/temp, as new_ plus its number, and Ouvrir
    // finds it without being told that this text is a model.
    lu.Ouvrir(m, con());
    EXPECT_EQ(lu.ContenuRTF, QStringLiteral("Insérer votre texte ici\r\n"));
    // In memory TexteBrut has a leading space that the row does not have. Saving must not write
    // that space back, which TexteBrutNeGrossitPas checks.
    EXPECT_EQ(lu.TexteBrut, QStringLiteral(" Insérer votre texte ici"));
    EXPECT_FALSE(lu.LinkWindows);
    EXPECT_EQ(lu.numlien, -1);
}

TEST_F(ProjetTexte, OuvrirUnProjetSansLaTableMontreLeMessage)
{
    // Declared before the failing call, so that the error box is recorded and can be examined
    // afterwards.
    ScopedMessageRecorder messages;
    con()->Execute("DROP TABLE Texte");
    con()->SchemaModifie();
    WebTexte texte;
    texte.NomTexte = "garde";
    EXPECT_FALSE(texte.Ouvrir(1, con(), nullptr, QString()));
    // An ASSERT, because the next lines read element 0, which does not exist if no message came.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    EXPECT_TRUE(messages.Messages[0].texte.startsWith("3078: ")) << messages.Messages[0].texte.toStdString();
    // The failure happens before any field is loaded: a name set by the caller survives it.
    EXPECT_EQ(texte.NomTexte, QStringLiteral("garde"));
    EXPECT_FALSE(texte.Modif);
}

// Ouvrir puts a space before TexteBrut in memory. If Enregistrer stored it as it stands, three
// rounds would leave three extra spaces in front of the words; the column must read the same after
// each round.
TEST_F(ProjetTexte, TexteBrutNeGrossitPas)
{
    const int32_t n = Texte("<p>a</p>");
    con()->Execute("UPDATE Texte SET TexteBrut = 'mots du texte' WHERE NumTexte = ?", {n});
    for (int fois = 0; fois < 3; ++fois) {
        WebTexte texte;
        texte.Ouvrir(n, con());
        texte.Enregistrer(true);
    }
    EXPECT_EQ(projet->Lignes("SELECT TexteBrut FROM Texte WHERE NumTexte = ?", {n}), QStringList{"mots du texte"});
}

TEST_F(ProjetTexte, EnregistrerRetireLesLiensSansMarque)
{
    // The body written by the helper matters at the end: it is what Restaurer has to bring back
    // once Enregistrer has replaced it.
    const int32_t n = Texte("x");
    // Rows 1 and 12; the body names only 12, whose placeholder holds "ovxlink1".
    int32_t un = -1, douze = -1;
    // Creates twelve rows and deletes numbers 2 to 11 as it goes, since link numbers are given by
    // the database and cannot be chosen. Only row 1 gets a file name, so its removal can be
    // followed on disk.
    for (int i = 1; i <= 12; ++i) {
        const int32_t l = projet->Lien(n, -1, -1, QString(), i == 1 ? QStringLiteral("1_Tarif.pdf") : QString());
        if (i == 1)
            un = l;
        else if (i == 12)
            douze = l;
        else
            con()->Execute("DELETE FROM Liens WHERE NumLien = ?", {l});
    }
    // The body below names link 12 literally, so the test means nothing unless the numbering
    // started at 1 and skipped none.
    ASSERT_EQ(un, 1);
    ASSERT_EQ(douze, 12);
    Ecrire(projet->Donnees("1_Tarif.pdf"), "pdf");

    WebTexte texte;
    texte.Ouvrir(n, con());
    // A plain search for "ovxlink1" would find it inside "ovxlink12" and keep row 1. The whole
    // number has to be compared for row 1 to count as unreferenced.
    texte.ContenuRTF = "<a href=\"ovxlink12\">douze</a>";
    texte.Enregistrer(true);
    EXPECT_EQ(projet->Lignes("SELECT NumLien FROM Liens"), QStringList{"12"});
    // The file of the removed link is put aside, and comes back with a close without saving.
    EXPECT_FALSE(QFileInfo::exists(projet->Donnees("1_Tarif.pdf")));
    EXPECT_EQ(Lire(projet->Donnees("temp/1_Tarif.pdf")), "pdf");
    // One call undoes both effects of the save on disk: the linked file returns from temp to
    // donnees, and the body is again the one that was there before.
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(Lire(projet->Donnees("1_Tarif.pdf")), "pdf");
    EXPECT_EQ(Lire(projet->Donnees(QString::number(n) + ".html")), "x\r\n");
}

TEST_F(ProjetTexte, LiensDeLEditeurEtCopiesDeTravail)
{
    WebTexte texte;
    const int32_t n = texte.Initialiser(con());
    // Called after Initialiser and before Enregistrer, so that the Restaurer further down acts on
    // what the save itself recorded.
    FichiersTemporairesObjet::Vider();
    texte.LinkWindows = false;
    // Three spellings of the editor's placeholder: raw with a final slash, raw without it, and
    // with escaped brackets. The first and third both carry 5 and must end up as the same link.
    texte.ContenuRTF = "<a href=\"http://<ovxlinknewpage_5>/\">a</a> <a href=\"http://<ovxlinknewpage_7>\">b</a> "
                       "<a href=\"http://&lt;ovxlinknewpage_5&gt;/\">c</a>";
    texte.Enregistrer(false, true);
    // Placeholder 5 becomes link 1 in both places and 7 becomes link 2, so three anchors give two
    // rows. The number in the placeholder is stored as NumLienPage, and both rows take LinkWindows
    // from the object.
    EXPECT_EQ(texte.ContenuRTF, "<a href=\"ovxlink1\">a</a> <a href=\"ovxlink2\">b</a> <a href=\"ovxlink1\">c</a>");
    EXPECT_EQ(projet->Lignes("SELECT NumLien, NumLienPage, numLienLigne, LinkWindows FROM Liens ORDER BY NumLien"),
              (QStringList{"1|5|-1|False", "2|7|-1|False"}));
    const QString corps = projet->Donnees(QString::number(n) + ".html");
    // The line end is added in the file only; ContenuRTF in memory stays without it.
    EXPECT_EQ(Lire(corps), texte.ContenuRTF + "\r\n");

    // A created text goes with a close without saving.
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_FALSE(QFileInfo::exists(corps));

    // A rewritten one comes back as it was.
    const int32_t m = Texte("avant");
    FichiersTemporairesObjet::Vider();
    WebTexte autre;
    autre.Ouvrir(m, con());
    autre.ContenuRTF = "après";
    autre.Enregistrer(true);
    EXPECT_EQ(Lire(projet->Donnees(QString::number(m) + ".html")), "après\r\n");
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(Lire(projet->Donnees(QString::number(m) + ".html")), "avant\r\n");
}

TEST_F(ProjetTexte, SauvegarderCopieLesFichiersLies)
{
    // The body names links 1 and 2 before they exist, relying on a fresh project that numbers its
    // links from 1. Without these marks the rows would count as unreferenced.
    const int32_t n = Texte("<a href=\"ovxlink1\">a</a><a href=\"ovxlink2\">b</a>");
    QTemporaryDir dehors;
    Ecrire(dehors.filePath("Tarif 2004.pdf"), "tarif");
    // The last argument given is the source path, CheminAutreLien. FileAutreLien is left empty,
    // which is the state of a file chosen outside the project and not copied yet.
    const int32_t lien = projet->Lien(n, -1, -1, {}, {}, dehors.filePath("Tarif 2004.pdf"));
    const int32_t page = projet->Lien(n, 5);
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.Sauvegarder();
    // The copy is named after the link number and the source name with its space turned into an
    // underscore: link 1 gives 1_Tarif_2004.pdf. The number keeps two sources of the same name
    // apart.
    const QString nom = QString::number(lien) + "_Tarif_2004.pdf";
    EXPECT_EQ(Lire(projet->Donnees(nom)), "tarif");
    // Once the copy is made the file name is filled in and the source path emptied, so the next
    // save has nothing left to copy. The page link keeps its target.
    EXPECT_EQ(projet->Lignes("SELECT NumLien, FileAutreLien, CheminAutreLien, NumLienPage FROM Liens ORDER BY NumLien"),
              (QStringList{QString::number(lien) + "|" + nom + "||-1", QString::number(page) + "|||5"}));
    EXPECT_FALSE(texte.MustBeExported);
    EXPECT_EQ(texte.numlien, -1);
}

TEST_F(ProjetTexte, SauvegarderLecteurIndisponibleReessayerPuisAnnuler)
{
    const int32_t n = Texte("<a href=\"ovxlink1\">a</a>");
    projet->Lien(n, -1, -1, {}, {}, "E:\\Documents\\Tarif.pdf");
    ScopedMessageRecorder messages;
    // The answers are consumed in order: Retry makes Sauvegarder try the drive again, which fails
    // and asks a second time, then Cancel ends it. Hence exactly two messages.
    messages.Reponses << vbRetry << vbCancel;
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.Sauvegarder();
    ASSERT_EQ(messages.Textes(), (QStringList{"Lecteur indisponible", "Lecteur indisponible"}));
    EXPECT_EQ(messages.Messages[0].titre, "Enregistrement");
    EXPECT_EQ(messages.Messages[0].boutons, vbRetryCancel);
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // Giving up keeps the source path in the row, so a later save can still find the file to copy.
    EXPECT_EQ(projet->Lignes("SELECT CheminAutreLien FROM Liens"), QStringList{"E:\\Documents\\Tarif.pdf"});
}

TEST_F(ProjetTexte, SauvegarderErreurDeCopie)
{
    const int32_t n = Texte("<a href=\"ovxlink1\">a</a><a href=\"ovxlink2\">b</a>");
    QTemporaryDir dehors;
    Ecrire(dehors.filePath("Plan.pdf"), "plan");
    // Both links point at the same source, at positions 1 and 2. Only the first has its
    // destination blocked, which shows whether the second is still attempted after the failure.
    const int32_t premier = projet->Lien(n, -1, -1, {}, {}, dehors.filePath("Plan.pdf"), true, 1);
    const int32_t second = projet->Lien(n, -1, -1, {}, {}, dehors.filePath("Plan.pdf"), true, 2);
    // A folder in the way of the first copy.
    QDir().mkpath(projet->Donnees(QString::number(premier) + "_Plan.pdf/x"));
    ScopedMessageRecorder messages;
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.Sauvegarder();
    // A single message for two pending links: the copying stops at the first error instead of
    // reporting each link.
    ASSERT_EQ(messages.Textes(), QStringList{"Erreur de copie"});
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // Both links keep their source path until the next save.
    EXPECT_EQ(projet->Lignes("SELECT NumLien, CheminAutreLien FROM Liens ORDER BY NumLien"),
              (QStringList{QString::number(premier) + "|" + dehors.filePath("Plan.pdf"),
                           QString::number(second) + "|" + dehors.filePath("Plan.pdf")}));
}

TEST_F(ProjetTexte, MajLienEtVerifModifLien)
{
    const int32_t n = Texte("x");
    const int32_t autreTexte = Texte("y");
    for (int pos = 1; pos <= 5; ++pos)
        projet->Lien(n, 5, -1, {}, {}, {}, true, pos);
    // A link of another text at position 3, the very position moved below. It is created last, so
    // it is the last value in each list, and it must stay at 3.
    projet->Lien(autreTexte, 5, -1, {}, {}, {}, true, 3);
    WebTexte texte;
    texte.Ouvrir(n, con());
    // Shifts by 1 the links of this text from position 3 on: 1, 2, 3, 4, 5 become 1, 2, 4, 5, 6,
    // which frees position 3.
    texte.MajLien(3, 1);
    EXPECT_EQ(projet->Lignes("SELECT PositionLien FROM Liens ORDER BY NumLien"),
              (QStringList{"1", "2", "4", "5", "6", "3"}));
    // The opposite shift closes the gap: 4, 5, 6 go back to 3, 4, 5, while positions 1 and 2 have
    // not moved in either call.
    texte.MajLien(3, -1);
    EXPECT_EQ(projet->Lignes("SELECT PositionLien FROM Liens ORDER BY NumLien"),
              (QStringList{"1", "2", "3", "4", "5", "3"}));

    const int32_t l = projet->Lien(n, -1, -1, "forum", {}, {}, QVariant());
    // VerifModifLien compares the object's own link fields with the stored row, so each one is set
    // to match the row before the first call.
    texte.numlien = -1;
    texte.numLienLigne = -1;
    texte.autrelien = "forum";
    texte.FileAutreLien.clear();
    texte.CheminAutreLien.clear();
    texte.LinkWindows = true;
    EXPECT_TRUE(texte.VerifModifLien(l)); // a Null LinkWindows reads as true
    // True means that nothing differs. A change of case alone is a difference, and a link without
    // a row also gives false.
    texte.autrelien = "Forum";
    EXPECT_FALSE(texte.VerifModifLien(l));
    EXPECT_FALSE(texte.VerifModifLien(999));
}

TEST_F(ProjetTexte, EnregistrerSousEcritLeCorpsDansLaLigne)
{
    Projet autre;
    WebTexte texte;
    texte.Ouvrir(Texte("<p>corps</p>", "Nom"), con());
    // False is returned although the row is written, as the next check shows, so this value must
    // not be read as "nothing was saved".
    EXPECT_FALSE(texte.EnregistrerSous(&autre.Con(), 8));
    // The target row carries the body itself in ContenuRTFTexte, with its final line end, and 8
    // becomes its page.
    EXPECT_EQ(autre.Lignes("SELECT NomTexte, ContenuRTFTexte, NumLienPage, MustBeExported FROM Texte"),
              QStringList{"Nom|<p>corps</p>\r\n|8|True"});
}

TEST(ObjetsTessera, LeTexteEstCreeParSonType)
{
    // The registry is shared by the whole process, so another test may already have filled it.
    // Removing the type first makes the null result below independent of test order.
    RegistreObjets::Retirer("Texte");
    EXPECT_EQ(RegistreObjets::Creer("Texte"), nullptr);
    // Called twice on purpose: registering again must neither fail nor keep the type from being
    // created.
    EnregistrerObjetsTessera();
    EnregistrerObjetsTessera();
    const std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer("Texte");
    ASSERT_NE(dynamic_cast<WebTexte*>(objet.get()), nullptr);
    EXPECT_EQ(objet->TypeObjet(), "Texte");
}

} // namespace
