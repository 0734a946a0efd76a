// A table in a page line, one of its cells holding a text, through the real generation in each
// mode: the page holds the table's bytes with the text's words in its cell, parses with html5lib
// and is served; the dynamic site's search index holds a word typed in a cell of the table.
#include "cells/tableau/WebTableau.h"
#include "cells/texte/WebTexte.h"
#include "platform/files/FichierTexte.h"
#include "tests/studio/generation/SiteDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ServeurLighttpdDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"

namespace {

class TableauGenereTest : public SiteDeTest
{
protected:
    EnregistrementTemporaire genreTexte{QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); }};
    EnregistrementTemporaire genreTableau{QStringLiteral("Tableau"), [] { return std::make_unique<WebTableau>(); }};
};

TEST_F(TableauGenereTest, UnTableauTenantUnTexteDansChaqueMode)
{
    WebTexte texte;
    const int32_t numTexte = texte.Initialiser(&con);
    FichierTexte::Ecrire(donnees(QString::number(numTexte) + QStringLiteral(".html")),
                         QStringLiteral("<p>Tarifs d'été</p>"));
    WebTableau tableau;
    const int32_t numTableau = tableau.Initialiser(&con);
    tableau.Ouvrir(numTableau, &con);
    tableau.Menuv = false;
    tableau.SetTabHtml(QStringLiteral("2\r\n2\r\n<largeurcolonnes>* 120 \r\nPrix\r\n<type>=Texte <num>=%1 <nom>=Tarifs\r\n"
                                      "Cerises\r\n")
                           .arg(numTexte));
    tableau.Enregistrer();
    const int32_t l = ligne(4, 1, false, QStringLiteral("Tableau"));
    con.Execute(QStringLiteral("UPDATE [Case] SET NumObjetCase = ? WHERE numligne = ?"), {numTableau, l});
    // The search box of the home page looks in the tables.
    con.Execute(QStringLiteral("UPDATE Recherche SET OptTableau = 1"));

    const QString entete = QStringLiteral("<td bgcolor=\"#5D5DD0\" align=CENTER width=\"%1\" >");
    const QStringList attendus{
        "<table border=0 bgcolor=\"#FFFFFF\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" ><tr>" + entete.arg("*")
            + "Prix</td>" + entete.arg("120"),
        "<p>Tarifs d'&#233;t&#233;</p>",
        "</td></tr><tr><td align=CENTER width=\"*\" >Cerises</td><td align=CENTER width=\"120\" ><BR></td></tr></table>",
        "!<type>="};
    for (const QString mode : {"Statique", "Statique_ssl", "Dynamique"}) {
        SCOPED_TRACE(mode.toStdString());
        QDir(dossier).removeRecursively();
        messages.Effacer();
        generer(mode);
        const QString page = QStringLiteral("pages/4")
            + (mode == QLatin1String("Statique") ? ".html" : mode == QLatin1String("Statique_ssl") ? ".shtml" : ".php");
        std::unique_ptr<ServeurPhpDeTest> php;
        std::unique_ptr<ServeurLighttpdDeTest> lighttpd;
        QString adresse;
        if (mode == QLatin1String("Dynamique")) {
            php = std::make_unique<ServeurPhpDeTest>(dossier);
            ASSERT_TRUE(php->Demarre()) << php->Erreur().toStdString();
            adresse = php->Adresse();
        } else {
            lighttpd = std::make_unique<ServeurLighttpdDeTest>(dossier);
            ASSERT_TRUE(lighttpd->Demarre()) << lighttpd->Erreur().toStdString();
            adresse = lighttpd->Adresse();
        }
        EXPECT_EQ(verifier(QStringList{"textes", adresse + page} + attendus), QStringList());
        EXPECT_EQ(verifier({"http", adresse, page}), QStringList());
    }
    // The words of the table's cells are in the index, the marked text's words too, the counts not.
    const QStringList mots = LignesDe(vezuzide, "SELECT NomMotCle FROM MotCle");
    EXPECT_TRUE(mots.contains("prix") && mots.contains("cerises")) << mots.join(' ').toStdString();
    EXPECT_FALSE(mots.contains("2") || mots.contains("<type>=texte")) << mots.join(' ').toStdString();
}

} // namespace
