// A price table, as a new user makes it on the real display: "Tableau" added to a line, named and
// typed in the table editor's grid, grown with the up-downs, a column width and a header colour
// set, a block pasted from a spreadsheet, a text of the page put into a cell through "&Insérer
// objet"; the preview shows it; the project saved is read back by another process; the site
// generated in the three modes holds the table.
#include "cells/MarqueurCellule.h"
#include "cells/tableau/ui/ControleTableauEditeur.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/tableau/ui/WebTableauCtr.h"
#include "cells/tableau/ui/frmChoixSep.h"
#include "cells/ui/frmChoixObj.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>

namespace
{
const QString EnfantTableau = QStringLiteral("TableauNouveauEnfant.EcritLeTableauEnregistre");
constexpr int GenreTableau = 2;

QString BaseDuProjetTableau(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// The other process: the saved project opened again, its table's row and the bytes of its file,
// in hexadecimal, written to the output file.
class TableauNouveauEnfant : public EnfantDeTest
{
};

TEST_F(TableauNouveauEnfant, EcritLeTableauEnregistre)
{
    Connexion con;
    con.Open(BaseDuProjetTableau(fichier));
    QStringList lignes = LignesDe(con, QStringLiteral("select NumTableau, NomTableau, MenuH, Menuv, CouleurMenuH, "
                                                      "CouleurContenu, Epaisseur, PositionContenu from Tableau"));
    const QString numero = lignes.value(0).section(u'|', 0, 0);
    QFile tab(QFileInfo(fichier).path() + QStringLiteral("/donnees/") + numero + QStringLiteral(".tab"));
    lignes << (tab.open(QIODevice::ReadOnly) ? QString::fromLatin1(tab.readAll().toHex()) : QStringLiteral("absent"));
    FichierTexte::Ecrire(sortie, lignes.join(QLatin1Char('\n')));
}

class TableauNouveauTest : public StudioReelTest
{
protected:
    // A real click on cell (rangee, colonne) of the editor's grid.
    static bool CliquerCellule(QTableWidget* grille, int rangee, int colonne)
    {
        const QModelIndex index = grille->model()->index(rangee, colonne);
        EcranReel::CliquerElement(grille, index);
        return EcranReel::Attendre(
            [&] { return grille->currentRow() == rangee && grille->currentColumn() == colonne; });
    }

    // Text typed on the display's keyboard over the clicked cell, as a user types it: the cell's
    // edit box takes it.
    static bool TaperCellule(WebTableauCtr& c, int rangee, int colonne, const QString& texte)
    {
        if (!CliquerCellule(c.MSFlexGrid1, rangee, colonne))
            return false;
        EcranReel::Taper(texte);
        return EcranReel::Attendre([&] { return c.MSFlexGrid1->item(rangee, colonne)
                                                && c.MSFlexGrid1->item(rangee, colonne)->text() == texte; },
                                   10000);
    }

    // `fois` clicks of the mouse on the up-down's upper arrow.
    static void Monter(QSpinBox* fleches, int fois)
    {
        QStyleOptionSpinBox option;
        option.initFrom(fleches);
        option.subControls = QStyle::SC_All;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect haut = fleches->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, fleches);
        for (int i = 0; i < fois; ++i) {
            const int avant = fleches->value();
            EcranReel::CliquerSouris(fleches, haut.center());
            EcranReel::Attendre([&] { return fleches->value() != avant; });
        }
    }
};

TEST_F(TableauNouveauTest, APriceTableIsTypedPastedSavedPreviewedAndGeneratedInEachMode)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    // The text that goes into a cell of the table.
    LigneAvecTexte(QStringLiteral("Croissant au beurre"));
    ASSERT_FALSE(HasFatalFailure());
    const int32_t numTexte =
        LignesDe(*f.con, QStringLiteral("select max(NumTexte) from Texte")).value(0).toInt();
    const QString nomTexte =
        LignesDe(*f.con, QStringLiteral("select NomTexte from Texte where NumTexte = ?"), {numTexte}).value(0);
    ASSERT_GT(numTexte, 0);

    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    struct {
        QStringList problemes;
        QString tabHtml, apercu;
        int colonnes = 0, rangees = 0;
    } vu;
    Ajouter(GenreTableau, [&](frmTessera& t) {
        auto* controle = dynamic_cast<ControleTableauEditeur*>(t.ControleAffiche());
        if (!controle) {
            vu.problemes << QStringLiteral("no table editor");
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        WebTableauCtr& c = *controle->Controle();
        if (!EcranReel::AttendreActive(&t))
            vu.problemes << QStringLiteral("the object manager is not active");
        Etape(QStringLiteral("editeur-tableau"));
        AuditDisposition ouverture(QStringLiteral("frmTessera, tableau"));
        ouverture.Verifier(&t);
        vu.problemes << ouverture.Defauts();

        // The name, then the cells typed on the keyboard.
        EcranReel::CliquerSouris(c.NomTableau);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        EcranReel::Taper(QStringLiteral("Tarifs"));
        if (!EcranReel::Attendre([&] { return c.NomTableau->text() == QStringLiteral("Tarifs"); }))
            vu.problemes << QStringLiteral("name not typed");
        // The first cell clicked, the next ones reached with Tab, row after row, and one gone back
        // to with Shift+Tab: each key takes the next cell, whose text the box shows.
        if (!TaperCellule(c, 0, 0, QStringLiteral("Pain")))
            vu.problemes << QStringLiteral("cell 0,0 not typed");
        const auto tabuler = [&](const QString& touche, int r, int col, const QString& texte) {
            EcranReel::Xdotool({QStringLiteral("key"), touche});
            if (!EcranReel::Attendre([&] { return c.MSFlexGrid1->currentRow() == r && c.MSFlexGrid1->currentColumn() == col; }))
                vu.problemes << QStringLiteral("%1 did not reach cell %2,%3").arg(touche).arg(r).arg(col);
            if (texte.isEmpty())
                return;
            EcranReel::Taper(texte);
            if (!EcranReel::Attendre([&] { return c.TexteCellule(r, col) == texte; }, 10000))
                vu.problemes << QStringLiteral("cell %1,%2 not typed: %3").arg(r).arg(col).arg(c.TexteCellule(r, col));
        };
        tabuler(QStringLiteral("Tab"), 0, 1, QStringLiteral("Prix"));
        tabuler(QStringLiteral("Tab"), 0, 2, QString());
        tabuler(QStringLiteral("Tab"), 1, 0, QStringLiteral("Pâtisserie"));
        tabuler(QStringLiteral("Tab"), 1, 1, QStringLiteral("1,10"));
        tabuler(QStringLiteral("shift+Tab"), 1, 0, QString());
        if (c.contenucase->text() != QStringLiteral("Pâtisserie"))
            vu.problemes << QStringLiteral("the box shows: ") + c.contenucase->text();
        if (c.TexteCellule(0, 0) != QStringLiteral("Pain"))
            vu.problemes << QStringLiteral("cell 0,0 overwritten: ") + c.TexteCellule(0, 0);

        // Four columns with the column up-down; the second column 120 pixels wide.
        Monter(c.UpDownColonne, 1);
        if (!EcranReel::Attendre([&] { return c.MSFlexGrid1->columnCount() == 4; }))
            vu.problemes << QStringLiteral("no fourth column");
        CliquerCellule(c.MSFlexGrid1, 0, 1);
        Monter(c.UpDownLargeur, 12);
        if (!EcranReel::Attendre([&] { return c.TextLargeur->text() == QStringLiteral("120"); }))
            vu.problemes << QStringLiteral("width not set: ") + c.TextLargeur->text();

        // The header row's colour from the palette.
        messages.Couleurs << 0x3366CC;
        EcranReel::CliquerSouris(c.BtCouleurMenuH);
        if (!EcranReel::Attendre([&] { return c.CouleurMenuH->text() == QStringLiteral("#CC6633"); }))
            vu.problemes << QStringLiteral("header colour: ") + c.CouleurMenuH->text();

        // Two lines copied from a spreadsheet, pasted from the third row.
        auto* donnees = new QMimeData;
        donnees->setText(QStringLiteral("Baguette\t0,95\r\nBrioche\t2,50\r\n"));
        donnees->setHtml(QStringLiteral("<table><tr><td>Baguette</td><td>0,95</td></tr>"
                                        "<tr><td>Brioche</td><td>2,50</td></tr></table>"));
        QGuiApplication::clipboard()->setMimeData(donnees);
        CliquerCellule(c.MSFlexGrid1, 2, 0);
        if (!EcranReel::Attendre([&] { return c.CmdPaste->isEnabled(); }))
            vu.problemes << QStringLiteral("paste not offered");
        QuandFenetreModale<frmChoixSep>([&](frmChoixSep& s) {
            EcranReel::AttendreActive(&s);
            Etape(QStringLiteral("separateur"));
            if (!EcranReel::CliquerPourFermer(&s, s.CommandValider))
                vu.problemes << QStringLiteral("the separator dialog did not take the click");
        });
        EcranReel::CliquerSouris(c.CmdPaste);
        if (!EcranReel::Attendre([&] { return c.MSFlexGrid1->rowCount() == 4; }))
            vu.problemes << QStringLiteral("paste did not grow the rows");

        // The text put into the last cell of the first row through the object chooser.
        CliquerCellule(c.MSFlexGrid1, 0, 3);
        QuandFenetreModale<frmChoixObj>([&](frmChoixObj& choix) {
            QTreeWidgetItem* texte = nullptr;
            for (QTreeWidgetItemIterator it(choix.ArbreObjet); *it && !texte; ++it)
                if ((*it)->data(0, Qt::UserRole + 1).toString().endsWith(QStringLiteral("_Texte_%1").arg(numTexte)))
                    texte = *it;
            if (!texte) {
                vu.problemes << QStringLiteral("the text is not in the chooser");
                QTest::mouseClick(choix.cmdAnnuler, Qt::LeftButton);
                return;
            }
            choix.ArbreObjet->scrollToItem(texte);
            if (!EcranReel::AttendreActive(&choix))
                vu.problemes << QStringLiteral("the object chooser is not active");
            Etape(QStringLiteral("choix-objet"));
            EcranReel::CliquerElement(choix.ArbreObjet, texte);
            EcranReel::Attendre([&] { return choix.num->text() == QString::number(numTexte); });
            if (!EcranReel::CliquerPourFermer(&choix, choix.cmdValider))
                vu.problemes << QStringLiteral("the object chooser did not take the click");
        });
        EcranReel::CliquerSouris(c.cmd_insert_obj);
        if (!EcranReel::Attendre([&] { return c.objcourant->text() == nomTexte; }))
            vu.problemes << QStringLiteral("object not inserted: ") + c.objcourant->text();
        Etape(QStringLiteral("tableau-rempli"));
        // Each text shows whole in its cell: its column is at least as wide as the text the grid
        // draws in it.
        const int marge = 2 * (c.MSFlexGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, c.MSFlexGrid1) + 1);
        for (int r = 0; r < c.MSFlexGrid1->rowCount(); ++r)
            for (int col = 0; col < c.MSFlexGrid1->columnCount(); ++col) {
                const QString texte = c.TexteCellule(r, col);
                if (!texte.isEmpty() && !MarqueurCellule::EstObjet(texte)
                    && c.MSFlexGrid1->columnWidth(col) < c.MSFlexGrid1->fontMetrics().horizontalAdvance(texte) + marge)
                    vu.problemes << QStringLiteral("cell %1,%2 cut: %3").arg(r).arg(col).arg(texte);
            }
        vu.colonnes = c.MSFlexGrid1->columnCount();
        vu.rangees = c.MSFlexGrid1->rowCount();

        // The preview tab: the table as the browser reads it, the text's words in its cell.
        QTest::mouseClick(t.TabFonction, Qt::LeftButton, {}, t.TabFonction->tabRect(1).center());
        const QString script = QStringLiteral(
            "(function() { var t = Array.from(document.querySelectorAll('table')).filter(function(t) {"
            "return Array.from(t.rows).some(function(r) { return r.cells.length && r.cells[0].textContent.trim() === 'Pain'; });"
            "}).pop(); if (!t) return ''; return Array.from(t.rows).map(function(r) {"
            "return Array.from(r.cells).map(function(c) { return c.textContent.replace(/\\s+/g, ' ').trim(); }).join('|');"
            "}).join('/'); })()");
        if (!QTest::qWaitFor(
                [&] {
                    vu.apercu = ResultatScript(t.brwWebBrowser, script).toString();
                    return !vu.apercu.isEmpty();
                },
                60000))
            vu.problemes << QStringLiteral("no table in the preview");
        Etape(QStringLiteral("apercu"));
        ValiderGestionnaire(t, vu.problemes);
    });
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_EQ(vu.colonnes, 4);
    EXPECT_EQ(vu.rangees, 4);
    const QString rangeesAttendues = QStringLiteral("Pain|Prix||Croissant au beurre/Pâtisserie|1,10||/"
                                                    "Baguette|0,95||/Brioche|2,50||");
    EXPECT_EQ(vu.apercu, rangeesAttendues);

    EXPECT_EQ(messages.Textes(), QStringList());

    // Saved from the keyboard; another process reads the row and the file.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("tableau.txt"));
    ProcessusEnfant enfant(EnfantTableau, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    const QStringList lu = FichierTexte::Lire(sortie).split(u'\n');
    ASSERT_EQ(lu.size(), 2) << qPrintable(lu.join(u'\n'));
    // Header colour in the studio's order, red in the low byte.
    EXPECT_EQ(lu[0].section(u'|', 1), QStringLiteral("Tarifs|True|True|%1|16777215|0|CENTER").arg(0x3366CC));
    const QString marqueur = QStringLiteral("<type>=Texte <num>=%1 <nom>=%2").arg(numTexte).arg(nomTexte);
    const QByteArray attendu = QStringLiteral("4\r\n4\r\n<largeurcolonnes>* 120 * * \r\n"
                                              "Pain\r\nPrix\r\n\r\n%1\r\n"
                                              "Pâtisserie\r\n1,10\r\n\r\n\r\n"
                                              "Baguette\r\n0,95\r\n\r\n\r\n"
                                              "Brioche\r\n2,50\r\n\r\n\r\n")
                                   .arg(marqueur)
                                   .toLatin1();
    EXPECT_EQ(QByteArray::fromHex(lu[1].toLatin1()), attendu);

    // The site in each mode: the home page holds the table, as html5lib reads it from the server.
    const QStringList rangeesSite{QStringLiteral("Pain|Prix||Croissant au beurre"), QStringLiteral("Pâtisserie|1,10||"),
                                  QStringLiteral("Baguette|0,95||"), QStringLiteral("Brioche|2,50||")};
    ServirDansChaqueMode([&](const QString& adresse, const QString& accueil) {
        EXPECT_EQ(VerifierSite({QStringLiteral("http"), adresse, accueil}), QStringList());
        EXPECT_EQ(VerifierSite({QStringLiteral("cellules"), adresse + accueil, QStringLiteral("Pain")}), rangeesSite);
    });
}
} // namespace
