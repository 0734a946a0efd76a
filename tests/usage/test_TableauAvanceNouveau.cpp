// Opening hours laid out in an advanced table, as a new user makes it on the real display:
// "Tableau avancé" added to a line and sized in its dialog, the table opened from the line canvas,
// two cells merged by a mouse drag, a 2 x 2 sub-table put into a cell, a column widened by its
// handle, a cell coloured and aligned, a text written in the object manager then copied into
// another cell, a photo put into the sub-table; the editor's preview shows it; the project saved
// is read back by another process; the page's preview and the site generated in the three modes
// hold the nested tables and their spans. Cancelling the size of a new table leaves nothing.
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/tableauavance/EntreeCellule.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/tableauavance/ui/CanevasTableauAvance.h"
#include "cells/tableauavance/ui/PoigneeTableauAvance.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "cells/tableauavance/ui/frmInsertionTableau.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/site/InsertionObjet.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

namespace
{
const QString EnfantTableauAvance = QStringLiteral("TableauAvanceNouveauEnfant.EcritLesTableauxEnregistres");

QString BaseDuProjetAvance(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// The shape of the first table holding a cell of its own whose text is `texte`, in the browser:
// "[row/row]", a row its cells joined by "|", a cell its own text then ":cN"/":rN" for a span and
// its nested tables in the same form; "img" for a picture. The site checker's "tableaux" writes
// the same for html5lib.
QString ScriptFormeTableau(const QString& texte)
{
    return QStringLiteral(
               "(function() {"
               "function propre(e) { var s = '';"
               "  e.childNodes.forEach(function(n) {"
               "    if (n.nodeType === 3) s += n.textContent;"
               "    else if (n.nodeName === 'IMG') s += ' img ';"
               "    else if (n.nodeName !== 'TABLE' && n.nodeType === 1) s += propre(n); });"
               "  return s; }"
               "function net(e) { return propre(e).split(/\\s+/).filter(function(m) { return m; }).join(' '); }"
               "function tables(e) { var r = []; Array.from(e.children).forEach(function(n) {"
               "  if (n.nodeName === 'TABLE') r.push(n); else r = r.concat(tables(n)); }); return r; }"
               "function forme(t) { return '[' + Array.from(t.rows).map(function(r) {"
               "  return Array.from(r.cells).map(function(c) { var s = net(c);"
               "    if (c.colSpan > 1) s += ':c' + c.colSpan; if (c.rowSpan > 1) s += ':r' + c.rowSpan;"
               "    return s + tables(c).map(forme).join(''); }).join('|'); }).join('/') + ']'; }"
               "var t = Array.from(document.querySelectorAll('table')).find(function(t) {"
               "  return Array.from(t.rows).some(function(r) { return Array.from(r.cells).some(function(c) {"
               "    return net(c) === '%1'; }); }); });"
               "return t ? forme(t) : ''; })()")
        .arg(texte);
}

// The other process: the saved project opened again, its advanced tables' rows, their contents
// lists and the bytes of their layout files in hexadecimal, written to the output file.
class TableauAvanceNouveauEnfant : public EnfantDeTest
{
};

TEST_F(TableauAvanceNouveauEnfant, EcritLesTableauxEnregistres)
{
    Connexion con;
    con.Open(BaseDuProjetAvance(fichier));
    QStringList lignes = LignesDe(con, QStringLiteral("select num, nom, Border, bgcolor, cellpadding, cellspacing, "
                                                      "bordercolor, styletable from AdvancedTab order by num"));
    lignes << QStringLiteral("--")
           << LignesDe(con, QStringLiteral("select NumTabAv, TypeObjet, NumObjet from ListObjetsTabAv "
                                           "order by NumTabAv, TypeObjet, NumObjet"));
    lignes << QStringLiteral("--");
    for (const QString& numero : LignesDe(con, QStringLiteral("select num from AdvancedTab order by num"))) {
        QFile tav(QFileInfo(fichier).path() + QStringLiteral("/donnees/") + numero + QStringLiteral(".tav"));
        lignes << (tav.open(QIODevice::ReadOnly) ? QString::fromLatin1(tav.readAll().toHex()) : QStringLiteral("absent"));
    }
    FichierTexte::Ecrire(sortie, lignes.join(QLatin1Char('\n')));
}

class TableauAvanceNouveauTest : public StudioReelTest
{
protected:
    // The centre of cell (l, c) of `t` on the editor's canvas, in pixels.
    static QPoint CentreCase(frmAdvancedTab& f, const WebAdvancedTab& t, int32_t l, int32_t c)
    {
        const double x = (f.Corresp(t, c - 1, 0) + f.Corresp(t, c, 0)) / 2;
        const double y = (f.Corresp(t, l - 1, 1) + f.Corresp(t, l, 1)) / 2;
        return CanevasTableauAvance::EnPixels(QPointF(x, y)).toPoint();
    }

    // A real click on cell (l, c) of the selected table; true once the click selected it.
    static bool CliquerCase(frmAdvancedTab& f, int32_t l, int32_t c)
    {
        const WebAdvancedTab& t = *f.TabSel();
        EcranReel::CliquerSouris(f.Apercu, CentreCase(f, t, l, c));
        return EcranReel::Attendre([&] { return t.lseldeb == l && t.cseldeb == c; });
    }

    // Two clicks apart, as the user enters a sub-table; never a double click, which opens the
    // object. The pause between them waits for nothing: it is what keeps them two clicks.
    static void CliquerDeuxFois(frmAdvancedTab& f, const QPoint& point)
    {
        EcranReel::CliquerSouris(f.Apercu, point);
        QTest::qWait(QApplication::doubleClickInterval() + 150);
        EcranReel::CliquerSouris(f.Apercu, point);
    }

    // The size dialog of a new table answered on the keyboard: a name, rows, columns.
    static void RepondreTaille(frmInsertionTableau& d, const QString& nom, int lignes, int colonnes,
                               QStringList& problemes)
    {
        EcranReel::AttendreActive(&d);
        const auto saisir = [&](QLineEdit* boite, const QString& texte) {
            EcranReel::CliquerSouris(boite);
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            EcranReel::Taper(texte);
            if (!EcranReel::Attendre([&] { return boite->text() == texte; }))
                problemes << QStringLiteral("size dialog: %1 not typed (%2)").arg(texte, boite->text());
        };
        saisir(d.NomTab, nom);
        saisir(d.nombrelignes, QString::number(lignes));
        saisir(d.nombrecolonnes, QString::number(colonnes));
        if (!EcranReel::CliquerPourFermer(&d, d.CommandValider))
            problemes << QStringLiteral("size dialog: the click was not taken");
    }

    // "&Ajouter" on the line, "Tableau avancé" chosen in the kind chooser, its name and size typed in
    // its dialog; `edition` gets the editor that opens then, if one does.
    void InsererTableau(frmPrincipal& f, const QString& nom, int lignes, int colonnes,
                        const std::function<void(frmAdvancedTab&)>& edition, QStringList& problemes)
    {
        QuandFenetreModale<frmChoixInsertObjet>([&, nom, lignes, colonnes](frmChoixInsertObjet& d) {
            QRadioButton* avance = d.OptionImage.at(InsertionObjet::TableauAvance);
            EcranReel::AttendreActive(&d);
            EcranReel::CliquerSouris(avance, QPoint(6, avance->height() / 2));
            if (!EcranReel::Attendre([&] { return avance->isChecked(); }))
                problemes << QStringLiteral("\"Tableau avancé\" not chosen");
            QuandFenetreModale<frmInsertionTableau>([&, nom, lignes, colonnes](frmInsertionTableau& taille) {
                Etape(QStringLiteral("taille"));
                QuandFenetreModale<frmAdvancedTab>(edition);
                RepondreTaille(taille, nom, lignes, colonnes, problemes);
            });
            EcranReel::CliquerSouris(d.CommandValider);
        });
        EcranReel::CliquerSouris(f.CommandNouveau);
        if (!EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }))
            problemes << QStringLiteral("a window stays open after the insertion");
    }

    // The editor validated with its button, from its first tab.
    static void FermerEditeur(frmAdvancedTab& e, QStringList& problemes)
    {
        QTabBar* onglets = e.TabStripAv->tabBar();
        EcranReel::CliquerSouris(onglets, onglets->tabRect(0).center());
        EcranReel::Attendre([&] { return e.CommandValider->isVisible(); });
        EcranReel::CliquerSouris(e.CommandValider);
        if (!EcranReel::Attendre([&] { return !e.isVisible(); })) {
            problemes << QStringLiteral("the editor did not close");
            e.done(QDialog::Accepted);
        }
    }

    // "&Ajouter" in the editor's cell panel: kind `option` of the kind chooser, then `gestion` in
    // the real object manager.
    void AjouterObjet(frmAdvancedTab& f, int option, const std::function<void(frmTessera&)>& gestion,
                      QStringList& problemes)
    {
        if (!f.CommandNouveau->isEnabled()) {
            problemes << QStringLiteral("\"&Ajouter\" not offered");
            return;
        }
        QuandFenetreModale<FrmChoixnouvObjet>([&, option](FrmChoixnouvObjet& choix) {
            EcranReel::AttendreActive(&choix);
            Etape(QStringLiteral("choix-genre"));
            // The chooser as the advanced table opens it, child of its editor.
            AuditDisposition audit(QStringLiteral("FrmChoixnouvObjet, tableau avancé"));
            audit.Verifier(&choix);
            problemes << audit.Defauts();
            EcranReel::CliquerSouris(choix.OptionImage.at(option), QPoint(6, choix.OptionImage.at(option)->height() / 2));
            EcranReel::Attendre([&] { return choix.OptionImage.at(option)->isChecked(); });
            QuandFenetreModale<frmTessera>([&](frmTessera& t) {
                EcranReel::AttendreActive(&t);
                gestion(t);
            });
            EcranReel::CliquerSouris(choix.CommandValider);
        });
        EcranReel::CliquerSouris(f.CommandNouveau);
    }
};

TEST_F(TableauAvanceNouveauTest, OpeningHoursAreLaidOutMergedNestedSavedPreviewedAndGeneratedInEachMode)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    const QString photo = maison.filePath(QStringLiteral("vitrine.jpg"));
    QImage dessin(160, 100, QImage::Format_RGB32);
    dessin.fill(Qt::darkYellow);
    ASSERT_TRUE(dessin.save(photo, "JPEG"));

    // "&Ajouter", "Tableau avancé", its size and name: the table goes onto the line and opens in its
    // editor, validated at once.
    QStringList problemes;
    InsererTableau(f, QStringLiteral("Horaires"), 2, 3, [&](frmAdvancedTab& e) { FermerEditeur(e, problemes); },
                   problemes);
    ASSERT_EQ(problemes, QStringList());
    ASSERT_EQ(LignesDe(*f.con, QStringLiteral("select num, nom from AdvancedTab")), QStringList{"1|Horaires"});
    ASSERT_EQ(LignesDe(*f.con, QStringLiteral("select TypeObjetCase, NumObjetCase from Case where NumLigne > 0 "
                                              "and TypeObjetCase = 'Tableau avancé'")),
              QStringList{"Tableau avancé|1"});

    struct {
        QStringList problemes;
        int32_t texte = -1, copie = -1, image = -1, sousTableau = -1;
        QString apercu;
        bool fusion = false, entre = false;
    } vu;
    QuandFenetreModale<frmAdvancedTab>([&](frmAdvancedTab& e) {
        auto probleme = [&](const QString& p) { vu.problemes << p; };
        if (!EcranReel::AttendreActive(&e))
            probleme(QStringLiteral("the editor is not active"));
        WebAdvancedTab& T = *e.TabPrinc();
        Etape(QStringLiteral("editeur"));
        // All of it on the screen, its frame included, where the user can reach every button.
        if (!e.screen()->geometry().contains(e.frameGeometry()))
            probleme(QStringLiteral("the editor leaves the screen: %1,%2 %3x%4")
                         .arg(e.frameGeometry().x())
                         .arg(e.frameGeometry().y())
                         .arg(e.frameGeometry().width())
                         .arg(e.frameGeometry().height()));

        // Cells (1, 1) and (1, 2) swept by the mouse, then merged.
        EcranReel::AppuyerSouris(e.Apercu, CentreCase(e, T, 1, 1));
        EcranReel::DeplacerSouris(e.Apercu, CentreCase(e, T, 1, 1) + QPoint(60, 0));
        EcranReel::DeplacerSouris(e.Apercu, CentreCase(e, T, 1, 2));
        EcranReel::RelacherSouris(e.Apercu, CentreCase(e, T, 1, 2));
        if (!EcranReel::Attendre([&] { return QList<int32_t>{T.lseldeb, T.cseldeb, T.lselfin, T.cselfin}
                                              == QList<int32_t>{1, 1, 1, 2}; },
                                 5000))
            probleme(QStringLiteral("selection %1,%2 %3,%4").arg(T.lseldeb).arg(T.cseldeb).arg(T.lselfin).arg(T.cselfin));
        if (!e.cmdFusion->isEnabled())
            probleme(QStringLiteral("merge not offered"));
        EcranReel::CliquerSouris(e.cmdFusion);
        vu.fusion = EcranReel::Attendre([&] { return T.GetMatrices(1, 2).startsWith(QLatin1String("<join>")); });
        Etape(QStringLiteral("fusion"));

        // A 2 x 2 sub-table in cell (2, 3), sized in the same dialog.
        if (!CliquerCase(e, 2, 3))
            probleme(QStringLiteral("cell 2,3 not selected"));
        QuandFenetreModale<frmInsertionTableau>([&](frmInsertionTableau& taille) {
            RepondreTaille(taille, QStringLiteral("Photos"), 2, 2, vu.problemes);
        });
        EcranReel::CliquerSouris(e.cmdInsertionTableau);
        if (!EcranReel::Attendre([&] { return T.Entree(2, 3).sousTableau > 0; }))
            probleme(QStringLiteral("no sub-table: ") + T.GetMatrices(2, 3));
        vu.sousTableau = T.Entree(2, 3).sousTableau;
        Etape(QStringLiteral("sous-tableau"));

        // The boundary between columns 1 and 2 dragged 40 pixels to the right by its handle.
        PoigneeTableauAvance* poignee = e.imghor[1];
        const QPoint centre = poignee->rect().center();
        EcranReel::AppuyerSouris(poignee, centre);
        for (int pas : {10, 20, 30, 40})
            EcranReel::DeplacerSouris(poignee, centre + QPoint(pas, 0));
        EcranReel::RelacherSouris(poignee, centre + QPoint(40, 0));
        Etape(QStringLiteral("colonne-tiree"));

        // Cell (2, 1): a colour from the palette, aligned top right.
        if (!CliquerCase(e, 2, 1))
            probleme(QStringLiteral("cell 2,1 not selected"));
        messages.Couleurs << 0x3366CC;
        EcranReel::CliquerSouris(e.CheckCouleurCase, QPoint(6, e.CheckCouleurCase->height() / 2));
        if (!EcranReel::Attendre([&] { return T.Entree(2, 1).couleur == QLatin1String("#CC6633"); }))
            probleme(QStringLiteral("colour: ") + T.GetMatrices(2, 1));
        if (!Choisir(e.PosVert, QStringLiteral("haut")) || !Choisir(e.PosHoriz, QStringLiteral("droite")))
            probleme(QStringLiteral("alignment not chosen"));
        Etape(QStringLiteral("case-coloree"));

        // A text written in the object manager into the merged cell, then copied into cell (2, 1).
        if (!CliquerCase(e, 1, 1))
            probleme(QStringLiteral("cell 1,1 not selected"));
        AjouterObjet(
            e, 1,
            [&](frmTessera& t) {
                OrvaneWebTexte* controle = EditeurTexte(t);
                if (!controle) {
                    probleme(QStringLiteral("no text editor"));
                    QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
                    return;
                }
                if (!EcrireParagraphe(*controle, QStringLiteral("Fermé le lundi")))
                    probleme(QStringLiteral("CKEditor did not take the text"));
                Etape(QStringLiteral("texte-ecrit"));
                ResultatScript(controle->Vue(), QStringLiteral("valider(); true"));
                if (!QTest::qWaitFor([&] { return !t.isVisible(); }, EcranReel::Garde)) {
                    probleme(QStringLiteral("the text editor did not take the text"));
                    QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
                }
            },
            vu.problemes);
        if (!EcranReel::Attendre([&] { return T.Entree(1, 1).objet.type == QLatin1String("Texte"); }))
            probleme(QStringLiteral("no text in 1,1: ") + T.GetMatrices(1, 1));
        vu.texte = T.Entree(1, 1).objet.numero;
        EcranReel::CliquerSouris(e.CommandCopier);
        if (!CliquerCase(e, 2, 1))
            probleme(QStringLiteral("cell 2,1 not selected again"));
        if (!EcranReel::Attendre([&] { return e.CommandColler->isEnabled(); }))
            probleme(QStringLiteral("\"Coller\" not offered"));
        EcranReel::CliquerSouris(e.CommandColler);
        if (!EcranReel::Attendre([&] { return T.Entree(2, 1).objet.type == QLatin1String("Texte"); }))
            probleme(QStringLiteral("no text pasted: ") + T.GetMatrices(2, 1));
        vu.copie = T.Entree(2, 1).objet.numero;
        Etape(QStringLiteral("texte-colle"));

        // Into the sub-table by two clicks on its cell; a photo in its first cell.
        CliquerDeuxFois(e, CentreCase(e, T, 2, 3));
        vu.entre = EcranReel::Attendre([&] { return e.TabSel() != e.TabPrinc(); });
        if (vu.entre) {
            if (!CliquerCase(e, 1, 1))
                probleme(QStringLiteral("sub-table cell 1,1 not selected"));
            AjouterObjet(
                e, 0,
                [&](frmTessera& t) {
                    auto* image = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
                    if (!image) {
                        probleme(QStringLiteral("no image control"));
                        QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
                        return;
                    }
                    messages.Chemins << photo;
                    EcranReel::CliquerSouris(image->Controle()->ChercherFichier);
                    Etape(QStringLiteral("image-choisie"));
                    ValiderGestionnaire(t, vu.problemes);
                },
                vu.problemes);
            const WebAdvancedTab& S = *e.TabSel();
            if (!EcranReel::Attendre([&] { return S.Entree(1, 1).objet.type == QLatin1String("Image"); }))
                probleme(QStringLiteral("no picture in the sub-table: ") + S.GetMatrices(1, 1));
            vu.image = S.Entree(1, 1).objet.numero;
            Etape(QStringLiteral("image-placee"));
        }

        // The preview tab: the table as the browser reads it.
        QTabBar* onglets = e.TabStripAv->tabBar();
        EcranReel::CliquerSouris(onglets, onglets->tabRect(1).center());
        if (!QTest::qWaitFor(
                [&] {
                    vu.apercu = e.brwWebBrowser ? ResultatScript(e.brwWebBrowser, ScriptFormeTableau(QStringLiteral("Fermé le lundi")))
                                                      .toString()
                                                : QString();
                    return vu.apercu.contains(QLatin1String("img"));
                },
                30000))
            probleme(QStringLiteral("the preview shows no picture: ") + vu.apercu);
        Etape(QStringLiteral("apercu"));
        FermerEditeur(e, vu.problemes);
    });

    // The table's cell, double-clicked on the line canvas.
    const std::optional<QPoint> cellule = PremiereCase();
    ASSERT_TRUE(cellule) << "no cell drawn";
    EcranReel::DeplacerSouris(f.Canevas(), *cellule);
    EcranReel::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                        QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.fusion || !vu.problemes.isEmpty(); })) << "no editor";
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    Etape(QStringLiteral("retour-ligne"));

    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_TRUE(vu.entre);
    ASSERT_GT(vu.texte, 0);
    ASSERT_GT(vu.copie, 0);
    EXPECT_NE(vu.copie, vu.texte);
    ASSERT_GT(vu.image, 0);
    EXPECT_EQ(vu.sousTableau, 2);
    // The merged cell spans two columns; the sub-table sits in the last cell of row 2, its photo in
    // the picture's own one-cell table.
    const QString forme = QStringLiteral("[Fermé le lundi:c2|/Fermé le lundi||[[img]|/|]]");
    EXPECT_EQ(vu.apercu, forme);
    EXPECT_EQ(messages.Textes(), QStringList());

    // Saved from the keyboard; another process reads the rows and the layout files.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("tableau-avance.txt"));
    ProcessusEnfant enfant(EnfantTableauAvance, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    const QStringList lu = FichierTexte::Lire(sortie).split(u'\n');
    const qsizetype separation = lu.indexOf(QStringLiteral("--"));
    const qsizetype fichiers = lu.lastIndexOf(QStringLiteral("--"));
    ASSERT_TRUE(separation > 0 && fichiers > separation) << qPrintable(lu.join(u'\n'));
    // The table opened from the line does not read its style back: it saves the default 0, the
    // sub-table made in the editor its -1 of creation.
    EXPECT_EQ(lu.mid(0, separation), (QStringList{QStringLiteral("1|Horaires|0||0|0|#C6C6C6|0"),
                                                  QStringLiteral("2|Photos|0||0|0|#C6C6C6|-1")}));
    EXPECT_EQ(lu.mid(separation + 1, fichiers - separation - 1),
              (QStringList{QStringLiteral("1|Texte|%1").arg(vu.texte), QStringLiteral("1|Texte|%1").arg(vu.copie),
                           QStringLiteral("2|Image|%1").arg(vu.image)}));
    ASSERT_EQ(lu.size(), fichiers + 3) << qPrintable(lu.join(u'\n'));
    // The widths read back whole (33 each), then 40 of the canvas's 797 pixels moved from the
    // second column to the first: 5 %.
    EXPECT_EQ(QByteArray::fromHex(lu[fichiers + 1].toLatin1()),
              QStringLiteral("3\r\n2\r\n<colonnes>38;28;33;\r\n<lignes>50;50;\r\n"
                             "<type>Texte<num>%1,middle,center,#######;1;2;\r\n"
                             "rien,middle,center,#######\r\n"
                             "<type>Texte<num>%2,top,right,#CC6633\r\n"
                             "rien,middle,center,#######\r\n"
                             "<tableau>2,middle,center,#######\r\n")
                  .arg(vu.texte)
                  .arg(vu.copie)
                  .toLatin1());
    EXPECT_EQ(QByteArray::fromHex(lu[fichiers + 2].toLatin1()),
              QStringLiteral("2\r\n2\r\n<colonnes>50;50;\r\n<lignes>50;50;\r\n"
                             "<type>Image<num>%1,middle,center,#######\r\n"
                             "rien,middle,center,#######\r\nrien,middle,center,#######\r\n"
                             "rien,middle,center,#######\r\n")
                  .arg(vu.image)
                  .toLatin1());

    // The page's preview from the tool bar, the home page chosen in the tree.
    Cliquer(f.TreeGeneral->topLevelItem(0));
    QString apercuPage;
    QuandFenetreModale<frmBrowser>([&](frmBrowser& apercu) {
        (void)QTest::qWaitFor(
            [&] {
                apercuPage = ResultatScript(apercu.brwWebBrowser, ScriptFormeTableau(QStringLiteral("Fermé le lundi")))
                                 .toString();
                return apercuPage.contains(QLatin1String("img"));
            },
            30000);
        Etape(QStringLiteral("apercu-page"));
        apercu.close();
    });
    f.PictureToolBar_MouseDown(3, Qt::LeftButton);
    EXPECT_EQ(apercuPage, forme);

    // The site in each mode: the home page holds the nested tables and the span, as html5lib
    // reads them from the server.
    const auto verifier = [&](const QString& adresse, const QString& accueil) {
        EXPECT_EQ(VerifierSite({QStringLiteral("http"), adresse, accueil}), QStringList());
        EXPECT_EQ(VerifierSite({QStringLiteral("tableaux"), adresse + accueil, QStringLiteral("Fermé le lundi")}),
                  QStringList{forme});
    };
    ServirDansChaqueMode(verifier);
}

// Inserted from the line's "&Ajouter", a new advanced table opens in its editor, on the table just
// named and sized, as a new table opens in its own; the editor gives the cell its size.
TEST_F(TableauAvanceNouveauTest, ANewTableOpensInItsEditor)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());

    QStringList problemes;
    struct {
        bool actif = false;
        QString tableau;
    } vu;
    InsererTableau(
        f, QStringLiteral("Tarifs"), 3, 2,
        [&](frmAdvancedTab& e) {
            vu.actif = EcranReel::AttendreActive(&e);
            Etape(QStringLiteral("editeur-nouveau"));
            if (const WebAdvancedTab* t = e.TabPrinc())
                vu.tableau = QStringLiteral("%1 %2x%3").arg(t->nom).arg(t->nbli).arg(t->nbcol);
            FermerEditeur(e, problemes);
        },
        problemes);

    EXPECT_EQ(problemes, QStringList());
    EXPECT_TRUE(vu.actif);
    EXPECT_EQ(vu.tableau, QStringLiteral("Tarifs 3x2"));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select nom from AdvancedTab")), QStringList{"Tarifs"});
    const QStringList cases = LignesDe(*f.con, QStringLiteral("select TailleObj from Case where NumLigne > 0 and "
                                                              "TypeObjetCase = 'Tableau avancé'"));
    ASSERT_EQ(cases.size(), 1);
    EXPECT_GT(cases[0].toInt(), 0);
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(TableauAvanceNouveauTest, CancellingTheSizeOfANewTableLeavesNoTableNoCellNoFile)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList cases = LignesDe(*f.con, QStringLiteral("select NumCase from Case order by NumCase"));

    bool annule = false;
    QuandFenetreModale<frmChoixInsertObjet>([&](frmChoixInsertObjet& d) {
        QRadioButton* avance = d.OptionImage.at(InsertionObjet::TableauAvance);
        EcranReel::AttendreActive(&d);
        EcranReel::CliquerSouris(avance, QPoint(6, avance->height() / 2));
        QuandFenetreModale<frmInsertionTableau>([&](frmInsertionTableau& taille) {
            EcranReel::AttendreActive(&taille);
            EcranReel::CliquerSouris(taille.NomTab);
            EcranReel::Taper(QStringLiteral("Brouillon"));
            Etape(QStringLiteral("taille"));
            EcranReel::CliquerSouris(taille.CommandAnnuler);
            annule = EcranReel::Attendre([&] { return !taille.isVisible(); });
        });
        EcranReel::CliquerSouris(d.CommandValider);
    });
    EcranReel::CliquerSouris(f.CommandNouveau);
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    Etape(QStringLiteral("annule"));

    EXPECT_TRUE(annule);
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from AdvancedTab")), QStringList{"0"});
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select NumCase from Case order by NumCase")), cases);
    const QString donnees = QFileInfo(fichier).path() + QStringLiteral("/donnees");
    EXPECT_EQ(QDir(donnees).entryList({QStringLiteral("*.tav")}, QDir::Files), QStringList());
    EXPECT_EQ(QDir(donnees + QStringLiteral("/temp")).entryList({QStringLiteral("*.tav")}, QDir::Files), QStringList());
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
