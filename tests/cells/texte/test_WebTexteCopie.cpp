// Copies of a text within its project and into another, deletion, change check, used files,
// accents and data-table field markers, in real projects.
#include "tests/cells/texte/ProjetTexte.h"

#include <QFileInfo>

namespace {

// The copy gets link rows of its own and its body is rewritten to point at them. Numbers 3 and 31
// are chosen because "ovxlink3" is also the start of "ovxlink31": a replacement that ignored the
// closing quote would turn link 31 into 401 instead of 41.
TEST_F(ProjetTexte, CopieRenumeroteLesLiensEtCopieLesFichiers)
{
    const int32_t n = Texte("", "Accueil");
    // Links 3 and 31 both in the body; 3 is a file link named by the link-file rule.
    int32_t trois = -1, trenteEtUn = -1;
    // Rows are made and deleted one by one because the table numbers them with AUTOINCREMENT: a
    // deleted number is not given again, so the counter reaches 31 with only rows 3 and 31 left.
    for (int i = 1; i <= 31; ++i) {
        const int32_t l = i == 3 ? projet->Lien(n, -1, -1, {}, "12_Tarif.pdf") : projet->Lien(n, 7, 2, {}, {}, {}, false);
        if (i == 3)
            trois = l;
        else if (i == 31)
            trenteEtUn = l;
        else
            con()->Execute("DELETE FROM Liens WHERE NumLien = ?", {l});
    }
    // The bodies below spell 3 and 31 literally, so the test stops here if the numbering came out
    // otherwise.
    ASSERT_EQ(trois, 3);
    ASSERT_EQ(trenteEtUn, 31);
    Ecrire(projet->Donnees("12_Tarif.pdf"), "tarif");
    // The next rows will be 32 and 33: make them 40 and 41, so that 3 becomes 40.
    con()->Execute("UPDATE sqlite_sequence SET seq = 39 WHERE name = 'Liens'");
    FichiersTemporairesObjet::Vider();

    WebTexte source;
    source.Ouvrir(n, con());
    // This body is set in memory only, while the text was created with an empty one. The links
    // found in the copy therefore show that Copie works from the object's current body, not from
    // its file.
    source.ContenuRTF = "<a href=\"ovxlink3\">t</a> <a href=\"ovxlink31\">p</a>";
    // The unique_ptr owns the copy; the cast pointer below only borrows it and is valid as long as
    // objet lives.
    const std::unique_ptr<ObjetPage> objet = source.Copie();
    auto* copie = dynamic_cast<WebTexte*>(objet.get());
    ASSERT_NE(copie, nullptr);
    const int32_t c = copie->NumTexte;
    EXPECT_EQ(copie->NomTexte, QStringLiteral("Copie de Accueil_%1").arg(c));
    EXPECT_EQ(copie->ContenuRTF, "<a href=\"ovxlink40\">t</a> <a href=\"ovxlink41\">p</a>");
    // The saved file ends with a line break that the body in memory does not have.
    EXPECT_EQ(Lire(projet->Donnees(QString::number(c) + ".html")), copie->ContenuRTF + "\r\n");
    // The file name takes the number of the new link in place of its old prefix, so 12_Tarif.pdf
    // becomes 40_Tarif.pdf on link 40. Page, line and window choice are carried over as they were.
    EXPECT_EQ(projet->Lignes("SELECT NumLien, numobjet, NumLienPage, numLienLigne, FileAutreLien, LinkWindows FROM Liens "
                             "WHERE numobjet = ? ORDER BY NumLien",
                             {c}),
              (QStringList{QStringLiteral("40|%1|-1|-1|40_Tarif.pdf|True").arg(c),
                           QStringLiteral("41|%1|7|2||False").arg(c)}));
    EXPECT_EQ(Lire(projet->Donnees("40_Tarif.pdf")), "tarif");
    EXPECT_EQ(Lire(projet->Donnees("temp/new_40_Tarif.pdf")), "tarif");
    EXPECT_TRUE(copie->MustBeExported);

    // A copy of the copy keeps "Copie de" once; a close without saving takes the copied file away.
    WebTexte deCopie;
    // Opened from its saved row, this text already has a name starting with "Copie de", so the
    // second copy only gains one more number at the end.
    deCopie.Ouvrir(c, con());
    const std::unique_ptr<ObjetPage> seconde = deCopie.Copie();
    EXPECT_EQ(seconde->Nom(), QStringLiteral("Copie de Accueil_%1_%2").arg(c).arg(seconde->Numero()));
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_FALSE(QFileInfo::exists(projet->Donnees("40_Tarif.pdf")));
    EXPECT_TRUE(QFileInfo::exists(projet->Donnees("12_Tarif.pdf")));
}

// Links to an address or a file still make sense in another project and are recreated there. A
// link to a page does not: its row is left out and its anchor is unwrapped, keeping the words
// inside.
TEST_F(ProjetTexte, CopieToApporteLesLiensDAdresseEtDeFichier)
{
    // The source project, opened beside the open one.
    Projet source;
    WebTexte texte;
    // The setting names the open project, where Enregistrer writes the body. It points at the
    // source just long enough to create the text there, and must be back on the target before
    // CopieTo, whose files are expected in the target.
    Settings::SaveSetting("Parametres", "sauvegarde", source.Chemin());
    const int32_t n = texte.Initialiser(&source.Con());
    texte.NomTexte = "Accueil";
    texte.Enregistrer();
    Settings::SaveSetting("Parametres", "sauvegarde", projet->Chemin());
    const int32_t fichier = source.Lien(n, -1, -1, {}, "7_Plan.pdf");
    const int32_t page = source.Lien(n, 4, 9);
    const int32_t adresse = source.Lien(n, -1, -1, "http://a.org", {}, {}, false);
    Ecrire(source.Donnees("7_Plan.pdf"), "plan");
    con()->Execute("INSERT INTO Liens (ObjetLien, numobjet) VALUES ('Texte', 1000)"); // numbers differ here

    WebTexte lu;
    // The setting now names the target, so the source's path is passed for the body to be read
    // from the right project.
    lu.Ouvrir(n, &source.Con(), source.Chemin());
    // The page anchor has an extra attribute and a nested tag, so unwrapping it must drop the
    // whole start tag and its "</a>" but leave the inner bold.
    lu.ContenuRTF = QStringLiteral("<p><a href=\"ovxlink%1\">plan</a> <a href=\"ovxlink%2\" target=\"_self\">page "
                                   "<b>4</b></a> <a href=\"ovxlink%3\">site</a></p>")
                        .arg(fichier)
                        .arg(page)
                        .arg(adresse);
    // A table number belongs to the source project. The copy must come back with -1, in the object
    // and in its row.
    lu.NumTableCritere = 6;
    const std::unique_ptr<ObjetPage> objet = lu.CopieTo(con(), source.Chemin());
    auto* copie = dynamic_cast<WebTexte*>(objet.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->NomTexte, QStringLiteral("Accueil_%1").arg(copie->NumTexte));
    EXPECT_EQ(copie->NumTableCritere, -1);
    EXPECT_TRUE(copie->Modif);
    const QStringList liens = projet->Lignes(
        "SELECT NumLien, autrelien, FileAutreLien FROM Liens WHERE numobjet = ? ORDER BY NumLien", {copie->NumTexte});
    ASSERT_EQ(liens.size(), 2);
    // The new numbers are read back rather than assumed; the expected rows, body and file names
    // are then built from them.
    const QString f = liens[0].section('|', 0, 0);
    const QString a = liens[1].section('|', 0, 0);
    EXPECT_EQ(liens, (QStringList{f + "||" + f + "_Plan.pdf", a + "|http://a.org|"}));
    EXPECT_EQ(copie->ContenuRTF, QStringLiteral("<p><a href=\"ovxlink%1\">plan</a> page <b>4</b> <a href=\"ovxlink%2\">"
                                                "site</a></p>")
                                     .arg(f)
                                     .arg(a));
    EXPECT_EQ(Lire(projet->Donnees(f + "_Plan.pdf")), "plan");
    EXPECT_EQ(Lire(projet->Donnees("temp/new_" + f + "_Plan.pdf")), "plan");
    EXPECT_EQ(projet->Lignes("SELECT NumTableCritere FROM Texte WHERE NumTexte = ?", {copie->NumTexte}),
              QStringList{"-1"});
    // The source project is untouched.
    EXPECT_EQ(source.Lignes("SELECT count(*) FROM Liens"), QStringList{"3"});
}

TEST_F(ProjetTexte, SupprimerVerifModifEtObjUsed)
{
    const int32_t n = Texte("<p>a</p>", "Nom");
    con()->Execute("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (1, 1, 1)");
    // Three cells show the same text, so that deleting it can be seen to remove the other two and
    // spare the one passed to supprimer. Case is an SQL keyword, hence the quotes.
    for (int i = 0; i < 3; ++i)
        con()->Execute("INSERT INTO \"Case\" (numligne, PositionCase, TypeObjetCase, NumObjetCase) VALUES (1, ?, 'Texte', ?)",
                       {i + 1, n});
    const int32_t gardee = projet->Lignes("SELECT min(numcase) FROM \"Case\"").value(0).toInt();

    WebTexte texte;
    texte.Ouvrir(n, con());
    // VerifModif answers true when nothing has changed. The final line break of the file does not
    // count as a change.
    EXPECT_TRUE(texte.VerifModif()); // as loaded, line break included
    texte.ContenuRTF = "<p>a</p>";
    EXPECT_TRUE(texte.VerifModif()); // as the editor hands it back
    texte.ContenuRTF = "<p>b</p>";
    EXPECT_FALSE(texte.VerifModif());
    // The body is put back first, so that the name alone accounts for the next false.
    texte.ContenuRTF = "<p>a</p>";
    texte.NomTexte = "Autre";
    EXPECT_FALSE(texte.VerifModif());

    texte.FileAutreLien = "3_Tarif.PDF";
    texte.CheminAutreLien.clear();
    // A file name is listed in lower case and ended by a line break, but only while
    // CheminAutreLien is empty; with a path set, nothing is listed.
    EXPECT_EQ(texte.ObjUsed(), "3_tarif.pdf\r\n");
    texte.CheminAutreLien = "/x/Tarif.pdf";
    EXPECT_EQ(texte.ObjUsed(), "");

    texte.supprimer(gardee);
    EXPECT_EQ(projet->Lignes("SELECT count(*) FROM Texte WHERE NumTexte = ?", {n}), QStringList{"0"});
    EXPECT_EQ(projet->Lignes("SELECT numcase FROM \"Case\""), QStringList{QString::number(gardee)});
    EXPECT_FALSE(QFileInfo::exists(projet->Donnees(QString::number(n) + ".html")));
    // The body is moved to temp rather than destroyed, which is what lets Restaurer put it back
    // under its own name.
    EXPECT_EQ(Lire(projet->Donnees("temp/" + QString::number(n) + ".html")), "<p>a</p>\r\n");
    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(Lire(projet->Donnees(QString::number(n) + ".html")), "<p>a</p>\r\n");
    EXPECT_FALSE(texte.VerifModif()); // no row
}

// The start tag must match to its closing quote, so ovxlink31 is untouched by a call for ovxlink3.
// An anchor without "</a>" is left whole, since removing its start alone would unbalance nothing
// but still lose the link.
TEST(WebTexteBalises, SupprimerBaliseDeballeToutesLesAncres)
{
    const struct {
        const char* corps;
        const char* resultat;
    } cas[] = {
        {"<a href=\"ovxlink3\">un</a> et <a href=\"ovxlink3\">deux</a>", "un et deux"},
        // Adjacent anchors, short words: all go.
        {"<a href=\"ovxlink3\">a</a><a href=\"ovxlink3\">b</a><a href=\"ovxlink3\"></a>", "ab"},
        {"<a href=\"ovxlink3\">sans fin", "<a href=\"ovxlink3\">sans fin"},
        {"<a href=\"ovxlink31\">x</a>", "<a href=\"ovxlink31\">x</a>"},
    };
    for (const auto& c : cas) {
        WebTexte texte;
        texte.ContenuRTF = QString::fromUtf8(c.corps);
        texte.SupprimerBalise("<a href=\"ovxlink3\">");
        EXPECT_EQ(texte.ContenuRTF, QString::fromUtf8(c.resultat)) << c.corps;
    }
}

// ReplaceAccent turns letters into decimal entities, ReplaceHtmlAccent turns letters into RTF
// escapes, and ReplaceAccentHtml turns decimal entities into RTF escapes. For ù, code 249 or
// hexadecimal F9, these give &#249; and \'f9. Characters outside the tables, such as É or œ, pass
// unchanged.
TEST(WebTexteAccents, LesTroisTables)
{
    QString s = QStringLiteral("Hôtel à 5° été ÉÇœ &eacute;");
    EXPECT_EQ(WebTexte::ReplaceAccent(s), "H&#244;tel &#224; 5&#176; &#233;t&#233; ÉÇœ &eacute;");
    // The argument itself is modified as well as returned. A second pass changes nothing, because
    // the "&" of an entity is not converted again.
    EXPECT_EQ(s, "H&#244;tel &#224; 5&#176; &#233;t&#233; ÉÇœ &eacute;");
    EXPECT_EQ(WebTexte::ReplaceAccent(s), "H&#244;tel &#224; 5&#176; &#233;t&#233; ÉÇœ &eacute;");
    QString ou = QStringLiteral("où ùêëûéèïöîôàâä°ü");
    EXPECT_EQ(WebTexte::ReplaceHtmlAccent(ou), "o\\'f9 \\'f9\\'ea\\'eb\\'fb\\'e9\\'e8\\'ef\\'f6\\'ee\\'f4\\'e0\\'e2\\'e4\\'b0\\'fc");
    // Only the exact decimal spelling is recognised: hexadecimal, zero-padded and named forms of
    // the same letter stay.
    QString html = QStringLiteral("o&#249; &#xF9; &#0249; &ugrave;");
    EXPECT_EQ(WebTexte::ReplaceAccentHtml(html), "o\\'f9 &#xF9; &#0249; &ugrave;");
    QString vide;
    EXPECT_EQ(WebTexte::ReplaceAccent(vide), "");
}

TEST_F(ProjetTexte, MarqueursDesChampsDUneTable)
{
    con()->Execute("INSERT INTO Critere (numcritere, codecritere, codecritereSQL) VALUES (1, 'Prix', 'Prix')");
    con()->Execute("INSERT INTO Critere (numcritere, codecritere, codecritereSQL) VALUES (12, 'Catégorie', 'Categorie')");
    con()->Execute("INSERT INTO Critere (numcritere, codecritere, codecritereSQL) VALUES (99, 'Hors', 'Hors')");
    // This field has no matching row in Critere and must not disturb the others. Criteria 1 and 12
    // share a first digit, so a marker has to be matched up to its closing bracket.
    con()->Execute("INSERT INTO Champs (numtable, numcritere, Position, NumTypeData) VALUES (5, -1, -1, 1)");
    con()->Execute("INSERT INTO Champs (numtable, numcritere, Position, NumTypeData) VALUES (5, 12, 1, 2)");
    con()->Execute("INSERT INTO Champs (numtable, numcritere, Position, NumTypeData) VALUES (5, 1, 0, 2)");
    con()->Execute("INSERT INTO Champs (numtable, numcritere, Position, NumTypeData) VALUES (6, 99, 0, 2)");
    WebTexte texte;
    texte.Ouvrir(Texte(""), con());
    texte.NumTableCritere = 5;

    // Only the fields of table 5 are replaced, with case respected. Here the accented name is
    // found with é written as &#233;, not as the plain letter or &eacute;. Hors belongs to table 6
    // and stays.
    QString chaine = "&lt;Prix&gt; et &lt;Cat&#233;gorie&gt; &lt;Catégorie&gt; &lt;Cat&eacute;gorie&gt; &lt;prix&gt; "
                     "&lt;Hors&gt; &lt;cri_99&gt;";
    EXPECT_EQ(texte.RemplacerValParNumCritereChaine(chaine),
              "&lt;cri_1&gt; et &lt;cri_12&gt; &lt;Catégorie&gt; &lt;Cat&eacute;gorie&gt; &lt;prix&gt; &lt;Hors&gt; "
              "&lt;cri_99&gt;");
    // The way back looks for bare brackets, so the escaped marker is kept, as is number 99 from
    // the other table.
    QString nue = "<cri_1> <cri_12> &lt;cri_1&gt; <cri_99>";
    EXPECT_EQ(texte.RemplacerNumParValCritereChaine(nue), "<Prix> <Catégorie> &lt;cri_1&gt; <cri_99>");

    // On the body itself, the name is sought between bare brackets with its accent as an RTF
    // escape. The round trip is not exact: \'e9 becomes <cri_12>, then returns as a plain é.
    texte.ContenuRTF = "<Cat\\'e9gorie> <Catégorie> <Prix>";
    texte.RemplacerValParNumCritere();
    EXPECT_EQ(texte.ContenuRTF, "<cri_12> <Catégorie> <cri_1>");
    texte.RemplacerNumParValCritere();
    EXPECT_EQ(texte.ContenuRTF, "<Catégorie> <Catégorie> <Prix>");

    // With -1 the text is tied to no table, so there are no field names to look for and the string
    // comes back as it was.
    texte.NumTableCritere = -1;
    QString inchange = "&lt;Prix&gt;";
    EXPECT_EQ(texte.RemplacerValParNumCritereChaine(inchange), "&lt;Prix&gt;");
}

} // namespace
