// The text editor control with the real CKEditor in an offscreen embedded browser, on a real
// project.
#include "tests/cells/texte/ProjetTexte.h"
#include "cells/GestionCriteres.h"
#include "cells/Tessera.h"
#include "cells/texte/PagesEditeurTexte.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/texte/ui/PageEditeurTexte.h"
#include "cells/ui/ValidationTessera.h"
#include "platform/base/Twips.h"
#include "platform/files/ProgramFolder.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <utility>

namespace {

// The object manager's validation as it treats a text: Valider, then the save.
class HoteDeTest : public ValidationTessera
{
public:
    explicit HoteDeTest(OrvaneWebTexte& controle) : m_controle(controle) {}
    void CommandValider_Click() override
    {
        codes << m_controle.Valider();
        if (codes.last() == 0)
            m_controle.webtxt()->Enregistrer(m_controle.Modifie() == 0, m_controle.Modifie() == 1);
    }
    QList<int> codes;

private:
    OrvaneWebTexte& m_controle;
};

class EditeurTexte : public ProjetTexte
{
protected:
    QVariant Js(const QString& script) { return ResultatScript(controle.Vue(), script); }
    bool Attendre(const QString& condition, int delai = 60000)
    {
        return QTest::qWaitFor([&] { return Js(condition).toBool(); }, delai);
    }
    // Opens the text and waits until the editor is ready.
    void Ouvrir(WebTexte& texte)
    {
        controle.Ouvrir(&texte, &hote);
        controle.show();
        ASSERT_TRUE(Attendre("typeof CKEDITOR !== 'undefined' && CKEDITOR.instances.editeur && "
                             "CKEDITOR.instances.editeur.status === 'ready'"))
            << "CKEditor did not start (package ckeditor, cfg/fckeditor/ckeditor)";
        // A dialog lays itself out and shows a moment after it is opened, selecting its first
        // tab then: the dialog shown last is noted, so that a test clicks only in a shown one.
        Js("CKEDITOR.instances.editeur.on('dialogShow', function (e) { window.dialogueMontre = e.data; }); true");
    }

    // In the link dialog that shows: the "Pages du site" tab clicked as the user clicks it, page
    // 5 clicked in its tree, and the dialog confirmed. `texte` is what the link's text box holds
    // before the page is picked.
    void choisirPage(const QString& texte)
    {
        ASSERT_TRUE(Attendre("!!CKEDITOR.dialog.getCurrent() && window.dialogueMontre === CKEDITOR.dialog.getCurrent()"));
        const QString dialogue = QStringLiteral("CKEDITOR.dialog.getCurrent()");
        // Every tab lies inside the dialog: "Right edges: <last tab>, <dialog>".
        const QString bords = Js("(function(){var d = " + dialogue + ", droite = 0;"
                                 "Array.prototype.forEach.call(d.parts.tabs.$.children, function(o) {"
                                 "  droite = Math.max(droite, o.getBoundingClientRect().right); });"
                                 "return Math.round(droite) + ',' + Math.round(d.parts.dialog.$.getBoundingClientRect().right);"
                                 "})()").toString();
        EXPECT_LE(bords.section(u',', 0, 0).toInt(), bords.section(u',', 1, 1).toInt()) << bords.toStdString();
        EXPECT_FALSE(Js(dialogue + "._.tabs['ovxpages'][0].hasClass('cke_dialog_tab_disabled')").toBool());
        EXPECT_EQ(Js(dialogue + "._.tabs['ovxpages'][0].getText()").toString(), "Pages du site");
        EXPECT_EQ(Js(dialogue + ".getValueOf('info', 'linkDisplayText')").toString(), texte);
        Js(dialogue + "._.tabs['ovxpages'][0].$.click(); true");
        EXPECT_EQ(Js(dialogue + "._.currentTabId").toString(), "ovxpages");
        // The frame shows, and its tree lists the site's page.
        const QString cadre = dialogue + ".getContentElement('ovxpages', 'liens').getElement().$";
        EXPECT_GT(Js(cadre + ".offsetWidth").toInt(), 0);
        EXPECT_GT(Js(cadre + ".offsetHeight").toInt(), 0);
        ASSERT_TRUE(Attendre("(function(){var f = " + cadre + ";"
                             "return !!(f.contentDocument && f.contentDocument.querySelector('a[onclick]'));})()"));
        const QString lienPage = cadre + ".contentDocument.querySelector('a[onclick]')";
        EXPECT_EQ(Js(lienPage + ".textContent").toString(), "P5");
        Js(lienPage + ".click(); true");
        EXPECT_EQ(Js(dialogue + "._.currentTabId").toString(), "info");
        // The dialog names the page; the link gets its address on confirmation.
        EXPECT_EQ(Js(dialogue + ".getValueOf('info', 'protocol')").toString(), "");
        EXPECT_EQ(Js(dialogue + ".getValueOf('info', 'url')").toString(), "P5");
        EXPECT_EQ(Js(dialogue + ".getValueOf('info', 'linkDisplayText')").toString(),
                  texte.isEmpty() ? QStringLiteral("P5") : texte);
        Js(dialogue + ".getButton('ok').click(); true");
        ASSERT_TRUE(Attendre("!CKEDITOR.dialog.getCurrent()"));
        // The same dialog opens again: it is waited on until it shows anew.
        Js("window.dialogueMontre = null; true");
    }

    OrvaneWebTexte controle;
    HoteDeTest hote{controle};
};

TEST_F(EditeurTexte, UnLienDePageInsereParLaPageDesLiensEstEnregistre)
{
    con()->Execute("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie, SystemCategorie) "
                   "VALUES (1, 'Produits', 1, 0)");
    Page(5, "Produits");
    const int32_t n = Texte("");
    const int32_t lien = projet->Lien(n, -1, -1, "http://a.org");
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.ContenuRTF = QStringLiteral("<p>Voir <a href=\"ovxlink%1\">le site</a>, l'h&#244;tel.</p><p>Pages</p>").arg(lien);
    Ouvrir(texte);
    EXPECT_TRUE(Js("CKEDITOR.instances.editeur.getData()").toString().contains(
        QStringLiteral("href=\"ovxlink%1\"").arg(lien)));

    // The words "Pages" linked to page 5, chosen in the tree of the link dialog.
    ASSERT_TRUE(Js("var e = CKEDITOR.instances.editeur; var p = e.editable().find('p').getItem(1);"
                   "var r = e.createRange(); r.selectNodeContents(p); e.getSelection().selectRanges([r]);"
                   "e.execCommand('link'); true")
                    .toBool());
    choisirPage(QStringLiteral("Pages"));
    // Then a link where nothing is selected, at the end of the first paragraph: the page's name
    // becomes its text.
    ASSERT_TRUE(Js("var e = CKEDITOR.instances.editeur; var p = e.editable().find('p').getItem(0);"
                   "var r = e.createRange(); r.moveToElementEditEnd(p); e.getSelection().selectRanges([r]);"
                   "e.execCommand('link'); true")
                    .toBool());
    choisirPage(QString());

    // The validation of the page: the body reaches the text, which is saved.
    QSignalSpy validee(&controle, &OrvaneWebTexte::EditionValidee);
    Js("valider(); true");
    ASSERT_TRUE(validee.count() > 0 || validee.wait(30000));
    EXPECT_EQ(hote.codes, QList<int>{0});
    const QStringList liens =
        projet->Lignes("SELECT NumLien, NumLienPage, autrelien FROM Liens WHERE numobjet = ? ORDER BY NumLien", {n});
    ASSERT_EQ(liens.size(), 2);
    const QString nouveau = liens[1].section('|', 0, 0);
    EXPECT_EQ(liens, (QStringList{QStringLiteral("%1|-1|http://a.org").arg(lien), nouveau + "|5|"}));
    // Both links to page 5 name its one row.
    const QString corps = Lire(projet->Donnees(QString::number(n) + ".html"));
    EXPECT_TRUE(corps.contains(QStringLiteral("<a href=\"ovxlink%1\">le site</a>").arg(lien))) << corps.toStdString();
    EXPECT_TRUE(corps.contains(QStringLiteral("h&#244;tel.<a href=\"ovxlink%1\">P5</a>").arg(nouveau)))
        << corps.toStdString();
    EXPECT_TRUE(corps.contains(QStringLiteral("<a href=\"ovxlink%1\">Pages</a>").arg(nouveau))) << corps.toStdString();
    EXPECT_TRUE(corps.contains("h&#244;tel")) << corps.toStdString();
    EXPECT_TRUE(corps.endsWith("\r\n"));
    EXPECT_TRUE(texte.TexteBrut.contains("Voir le site")) << texte.TexteBrut.toStdString();
    EXPECT_EQ(projet->Lignes("SELECT NomTexte FROM Texte WHERE NumTexte = ?", {n}), QStringList{"T"});
}

// Un paragraphe sans alignement propre prend dans l'éditeur l'alignement de sa case, que le site
// lui donne (td align) ; un paragraphe aligné garde le sien.
TEST_F(EditeurTexte, UnParagrapheSansAlignementSuitSaCase)
{
    const int32_t n = Texte("");
    for (const auto& [mot, css] : {std::pair{"CENTER", "center"}, {"RIGHT", "right"}, {"LEFT", "left"}}) {
        SCOPED_TRACE(mot);
        Tessera cellule;
        cellule.AlignObjCase = QString::fromLatin1(mot);
        controle.Initialize(con(), -1, &cellule);
        WebTexte texte;
        texte.Ouvrir(n, con());
        texte.ContenuRTF = "<p>Bonjour</p><p style=\"text-align:left\">Gauche</p>";
        Ouvrir(texte);
        // The page of the previous case may still show while this one loads.
        const QString style = "getComputedStyle(CKEDITOR.instances.editeur.document.$.querySelectorAll('p')[%1]).textAlign";
        EXPECT_TRUE(Attendre("(function(){ try { return " + style.arg(0) + " === '" + css + "'; } catch (e) { return false; } })()"))
            << qPrintable(Js(style.arg(0)).toString());
        EXPECT_EQ(Js(style.arg(1)).toString(), "left");
    }
}

TEST_F(EditeurTexte, UnCorpsNeLanceAucunScript)
{
    const int32_t n = Texte("");
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.ContenuRTF = "<p>a</p><img src=x onerror=\"window.top.pwned=1\"></script><script>window.top.pwned=2</script>"
                       "<img src=\"http://exemple.invalid/x.png\"><svg onload=\"window.top.pwned=3\"></svg>";
    Ouvrir(texte);
    // Every picture of the body has loaded or failed: its error handler would have run by now.
    ASSERT_TRUE(Attendre("Array.prototype.every.call(CKEDITOR.instances.editeur.document.$.images, "
                         "function (i) { return i.complete; })"));
    EXPECT_EQ(Js("typeof window.pwned + '|' + typeof CKEDITOR.instances.editeur.window.$.pwned").toString(),
              "undefined|undefined");
    // Validation: the delivered body is parsed inertly too.
    QSignalSpy validee(&controle, &OrvaneWebTexte::EditionValidee);
    Js("valider(); true");
    ASSERT_TRUE(validee.count() > 0 || validee.wait(30000));
    EXPECT_EQ(Js("typeof window.pwned").toString(), "undefined");
    EXPECT_TRUE(texte.ContenuRTF.contains("<p>a</p>"));
}

TEST_F(EditeurTexte, NavigationSansTempHtmlEtResultatVide)
{
    const int32_t n = Texte("<p>garde</p>");
    WebTexte texte;
    texte.Ouvrir(n, con());
    Ouvrir(texte);
    // Not "temp.html": the page stays the editor's, nothing taken.
    QSignalSpy adresse(controle.Vue(), &QWebEngineView::urlChanged);
    Js("window.location.hash = 'ailleurs'; true");
    ASSERT_TRUE(adresse.count() > 0 || adresse.wait(30000));
    Js("true");
    EXPECT_TRUE(hote.codes.isEmpty());
    // "temp.html" with an empty result: the edit is read, and nothing happens.
    auto* page = qobject_cast<PageEditeurTexte*>(controle.Vue()->page());
    ASSERT_NE(page, nullptr);
    const std::function<void()> lire = page->EditionRendue;
    bool rendue = false;
    page->EditionRendue = [&rendue, lire] {
        lire();
        rendue = true;
    };
    Js("window.location.href = 'temp.html'; true");
    const bool recue = QTest::qWaitFor([&] { return rendue; }, 30000);
    page->EditionRendue = lire;
    ASSERT_TRUE(recue);
    // A script run after the reading of the edit answers after it.
    Js("true");
    EXPECT_TRUE(hote.codes.isEmpty());
    EXPECT_EQ(texte.ContenuRTF, "<p>garde</p>\r\n");
    EXPECT_EQ(controle.Vue()->url().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(controle.PageEditeur()));
}

TEST_F(EditeurTexte, PagesPrepareesNomsEtDisposition)
{
    WebTexte vide;
    vide.Initialiser(con());
    vide.NomTexte = QString(120, QLatin1Char('n'));
    controle.Ouvrir(&vide, &hote);
    EXPECT_EQ(vide.ContenuRTF, "<div align=left></div>");
    const QString page = Lire(controle.PageEditeur());
    EXPECT_EQ(controle.PageEditeur(), GestionCriteres::RepertoireTemp() + "fckeditor/fckeditor.html");
    EXPECT_TRUE(page.contains("value = \"\\u003cdiv align=left\\u003e\\u003c/div\\u003e\";")) << page.toStdString();
    EXPECT_TRUE(page.contains("hauteur > 0 ? hauteur : 370"));
    // The editor's picture and scripts where the program has them.
    const QString editeur = ProgramFolder::Fichier("\\cfg\\fckeditor");
    EXPECT_TRUE(page.contains("src=\"" + PagesEditeurTexte::AdresseLocale(editeur + "/editor/images/valider.gif")));
    EXPECT_TRUE(page.contains("<script src=\"" + PagesEditeurTexte::AdresseLocale(editeur) + "/ckeditor/ckeditor.js\">"));
    EXPECT_FALSE(QFileInfo::exists(GestionCriteres::RepertoireTemp() + "fckeditor/editor"));
    EXPECT_TRUE(page.endsWith("</html>\n\r\n"));
    EXPECT_TRUE(Lire(GestionCriteres::RepertoireTemp() + "linkpage.html").contains("<table width=\"100%\""));
    EXPECT_EQ(controle.ChampNom()->text().size(), 100);

    // Unique names: one other text gives "_2", two give "_3".
    const QString cent = QString(100, QLatin1Char('n'));
    EXPECT_EQ(controle.Valider(), 0);
    EXPECT_EQ(vide.NomTexte, cent);
    Texte("", "L'été");
    Texte("", "Deux");
    Texte("", "Deux");
    Texte("", "Deux_2");
    const struct {
        const char* nom;
        const char* attendu;
    } noms[] = {{"L'été", "L'été_2"}, {"Deux", "Deux_3"}, {"Seul", "Seul"}};
    for (const auto& c : noms) {
        controle.ChampNom()->setText(QString::fromUtf8(c.nom));
        EXPECT_EQ(controle.Valider(), 0);
        EXPECT_EQ(vide.NomTexte, QString::fromUtf8(c.attendu));
    }
    controle.ChampNom()->clear();
    vide.ContenuRTF = "x";
    EXPECT_EQ(controle.Valider(), -2);
    EXPECT_EQ(vide.ContenuRTF, "x");

    // The body finished: wrapper off, accents as references, plain text on one line, markers of
    // a bound text numbered except for a preview.
    con()->Execute("INSERT INTO Critere (numcritere, codecritere) VALUES (4, 'Prix')");
    con()->Execute("INSERT INTO Champs (numtable, numcritere, Position) VALUES (2, 4, 0)");
    controle.ChampNom()->setText("Seul");
    vide.NumTableCritere = 2;
    vide.ContenuRTF = "<html><body><p>été <Prix></p></body></html>";
    vide.TexteBrut = "a\r\nb";
    vide.Modif = false;
    EXPECT_EQ(controle.Valider(true), 0);
    EXPECT_EQ(vide.ContenuRTF, "<p>&#233;t&#233; <Prix></p>");
    EXPECT_EQ(vide.TexteBrut, "a b");
    EXPECT_TRUE(vide.Modif);
    EXPECT_EQ(controle.Valider(), 0);
    EXPECT_EQ(vide.ContenuRTF, "<p>&#233;t&#233; <cri_4></p>");

    // Whole documents are cut to their inner part on opening.
    const struct {
        const char* corps;
        const char* ouvert;
    } corps[] = {{"<BODY>abc</BODY>", "abc"}, {"<body>abc</body>", "<body>abc</body>"}, {"x</BODY><BODY>y", "x</BODY><BODY>y"}};
    for (const auto& c : corps) {
        vide.ContenuRTF = c.corps;
        controle.Ouvrir(&vide, &hote);
        EXPECT_EQ(vide.ContenuRTF, c.ouvert);
    }

    // Laid out as the object manager lays it out: the control at its width, then placed.
    controle.resize(12000 / 15, controle.height());
    controle.Positionner(1, 12000);
    EXPECT_EQ(controle.Cadre()->x(), 2760 / 15);
    EXPECT_EQ(controle.Vue()->width(), 11960 / 15);
    controle.Positionner(7, 3000);
    EXPECT_EQ(controle.Cadre()->x(), 2760 / 15);
    controle.Positionner(0, 3000);
    EXPECT_EQ(controle.Cadre()->x(), 40 / 15);
    EXPECT_EQ(controle.Vue()->width(), 6350 / 15);
    // The editor ends where the control ends, at most its designed height.
    EXPECT_EQ(controle.Vue()->height(), std::min(6450 / 15, controle.height() - controle.Vue()->y()));
    // Shown narrower than its design, as the manager first places it: the frame and the editor
    // end where it ends.
    controle.show();
    controle.resize(6375 / 15, controle.height());
    EXPECT_EQ(controle.Cadre()->geometry().right(), controle.width() - 1);
    EXPECT_EQ(controle.Vue()->geometry().right(), controle.width() - 1);

    QSignalSpy proprietes(&controle, &OrvaneWebTexte::ProprieteModifiee);
    controle.setModifie(1);
    controle.setWebtxt(&vide);
    EXPECT_EQ(proprietes.count(), 2);
    EXPECT_EQ(proprietes.at(0).at(0).toString(), QStringLiteral("Modifié"));
    EXPECT_EQ(controle.Modifie(), 1);
}

// Twenty texts opened in a row: each writes its editor page and nothing else; the editor itself
// is read where the program has it, never copied.
TEST_F(EditeurTexte, VingtOuverturesDeSuite)
{
    QList<int32_t> textes;
    for (int i = 0; i < 20; ++i)
        textes << Texte(QStringLiteral("<p>%1</p>").arg(i), QStringLiteral("T%1").arg(i));
    const QString dossier = GestionCriteres::RepertoireTemp() + "fckeditor";
    QDir(dossier).removeRecursively();
    for (int32_t n : textes) {
        WebTexte texte;
        texte.Ouvrir(n, con());
        controle.Ouvrir(&texte, &hote);
        QStringList ecrits;
        for (QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            ecrits << it.next();
        EXPECT_EQ(ecrits, QStringList{dossier + "/fckeditor.html"}) << n;
        EXPECT_TRUE(Lire(dossier + "/fckeditor.html").contains(QStringLiteral("\\u003cp\\u003e%1\\u003c/p\\u003e").arg(textes.indexOf(n))));
    }
    // The last one is a working editor.
    controle.show();
    EXPECT_TRUE(Attendre("typeof CKEDITOR !== 'undefined' && CKEDITOR.instances.editeur && "
                         "CKEDITOR.instances.editeur.status === 'ready'"));
    EXPECT_EQ(Js("CKEDITOR.instances.editeur.getData()").toString().trimmed(), "<p>19</p>");
}

} // namespace

// The editor in the object manager's two layouts, its view shorter than most of its dialogs:
// "Modifier" gives the control the window's width, "Gestion des objets" the width beside the
// objects' tree. The page fills its view as the view changes, "Valider" in sight, and each dialog
// of the toolbar, on each of its tabs, keeps its title, tabs and buttons in sight, also when the
// view narrows under it: the layout audit reads them from the page.
TEST_F(EditeurTexte, ChaqueBoutonDeLaPageEtDeSesDialoguesResteEnVueQuandLaVueChange)
{
    const int32_t n = Texte("");
    WebTexte texte;
    texte.Ouvrir(n, con());
    texte.ContenuRTF = "<p>Pain au levain</p>";
    controle.resize(Twips::EnPixels(6375), Twips::EnPixels(6825));
    Ouvrir(texte);
    // The size of the page's last resize, noted after the page's own handling of it.
    Js("window.addEventListener('resize', function () { window.taille = innerWidth + 'x' + innerHeight; }); true");
    QStringList defauts;
    // The control laid out as the manager lays it out, once the page has followed its view.
    const auto disposer = [&](int16_t mode, int32_t largeur) {
        controle.resize(Twips::EnPixels(largeur), Twips::EnPixels(6825));
        controle.Positionner(mode, largeur);
        const QSize vue = controle.Vue()->size();
        EXPECT_TRUE(Attendre(QStringLiteral("window.taille === '%1x%2'").arg(vue.width()).arg(vue.height())));
    };
    const auto auditer = [&](const QString& etat) {
        AuditDisposition audit(etat);
        audit.Verifier(&controle);
        defauts << audit.Defauts();
    };
    const QString courant = QStringLiteral("CKEDITOR.dialog.getCurrent()");
    for (const auto& [mode, largeur] : {std::pair<int16_t, int32_t>{1, 11630}, {0, 6375}}) {
        disposer(mode, largeur);
        const QString etat = QStringLiteral("OrvaneWebTexte %1").arg(largeur);
        auditer(etat);
        for (const char* nom : {"link", "image", "table", "specialchar", "colordialog"}) {
            Js(QStringLiteral("CKEDITOR.instances.editeur.openDialog('%1'); true").arg(nom));
            ASSERT_TRUE(Attendre(QStringLiteral("!!%1 && window.dialogueMontre === %1").arg(courant))) << nom;
            for (const QString& onglet : Js(courant + "._.tabIdList.filter(function (id) {"
                                                      "return " + courant + "._.tabs[id][0].$.offsetParent !== null; })")
                                             .toStringList()) {
                Js(QStringLiteral("%1.selectPage('%2'); true").arg(courant, onglet));
                auditer(etat + QStringLiteral(", %1, %2").arg(QLatin1String(nom), onglet));
            }
            Js(courant + ".hide(); window.dialogueMontre = null; true");
            ASSERT_TRUE(Attendre("!" + courant));
        }
    }
    // The picture's dialog open as the view narrows, then widens again.
    Js("CKEDITOR.instances.editeur.openDialog('image'); true");
    ASSERT_TRUE(Attendre(QStringLiteral("!!%1 && window.dialogueMontre === %1").arg(courant)));
    for (const auto& [mode, largeur] : {std::pair<int16_t, int32_t>{0, 6375}, {1, 11630}}) {
        disposer(mode, largeur);
        auditer(QStringLiteral("OrvaneWebTexte %1, image").arg(largeur));
    }
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}
