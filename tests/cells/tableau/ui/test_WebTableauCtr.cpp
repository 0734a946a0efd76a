// The table editor inside the real object manager, on a project made by the project creation:
// the user's clicks and keys on the grid, the up-downs with their questions, the paste through
// the clipboard and the separator dialog, objects put in through the real picker, colours and
// styles, and the sample page.
#include "cells/ObjetsTessera.h"
#include "cells/Tessera.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableau/ui/ControleTableauEditeur.h"
#include "cells/tableau/ui/DelegueCelluleTableau.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/tableau/ui/WebTableauCtr.h"
#include "cells/tableau/ui/frmChoixSep.h"
#include "cells/ui/FenetresCellules.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmChoixObj.h"
#include "cells/ui/frmTessera.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "style/WebStyle.h"
#include "style/ui/FenetresStyle.h"
#include "style/ui/frmCollectionStyle.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString FinLigne = QStringLiteral("\r\n");

// A click on the box of a check box or an option button, where it reacts whatever its width.
void cocher(QAbstractButton* bouton)
{
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(6, bouton->height() / 2));
}

// Table 1 as the tests open it: 3 columns, 4 rows, the second column 80 pixels wide.
const QString ContenuTarifs = QStringLiteral("3\r\n4\r\n<largeurcolonnes>* 80 * \r\n"
                                             "Produit\r\nPrix\r\n\r\n"
                                             "Pomme\r\n2\r\n\r\n"
                                             "Poire\r\n3\r\n\r\n"
                                             "\r\n\r\n");

class EditeurTableau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        sql("INSERT INTO Categorie (NumCategorie, Libellecategorie, positioncategorie) VALUES (1, 'Accueil', 1)");
        sql("INSERT INTO Page (NumPage, NomPage, TypePage, PositionPage) VALUES (10, 'Prix', 'Accueil', 1)");
        sql("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (100, 10, 1)");
        sql("INSERT INTO Case (numcase, numligne, PositionCase, TypeObjetCase, NumObjetCase) VALUES (2000, 100, 1, 'Tableau', 1)");
        sql("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
            "FontItalicStyle, FontUnderlineStyle, IsLink) VALUES (5, 'Titre', 'Arial', 12, 255, -1, 0, 0, 0)");
        sql("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
            "FontItalicStyle, FontUnderlineStyle, IsLink) VALUES (6, 'Blanc', 'Verdana', 9, 16777215, 0, -1, 0, 0)");
        sql("INSERT INTO Texte (NumTexte, NomTexte, NumTableCritere) VALUES (12, 'Accueil du site', -1)");
        sql("INSERT INTO EMAIL (NumEmail, NomEmail) VALUES (3, 'Contact')");
        tableau(1, "Tarifs");
        FichierTexte::Ecrire(projet.Donnees("1.tab"), ContenuTarifs);
    }

    void sql(const QString& requete, const QVariantList& valeurs = {}) { projet.Con().Execute(requete, valeurs); }
    // A table row with the look the tests open: header column on, header row off, transparent.
    void tableau(int numero, const QString& nom)
    {
        sql("INSERT INTO Tableau (NumTableau, NomTableau, CouleurMenuH, StyleMenuH, PositionMenuH, CouleurMenuV, "
            "StyleMenuV, PositionMenuV, CouleurContenu, StyleContenu, Epaisseur, PositionContenu, MenuH, Menuv, "
            "TexteBrut) VALUES (?, ?, 65280, -1, 'CENTER', 16711680, 5, 'RIGHT', -1, -1, 2, 'LEFT', 0, -1, '')",
            {numero, nom});
    }

    // Opens the manager on the cell of table 1 and runs `action` on its table editor.
    void ouvrir(const std::function<void(frmTessera&, WebTableauCtr&)>& action)
    {
        OuvrirGestionnaire<ControleTableauEditeur>(projet.Con(), QStringLiteral("Tableau"), 1, 10, action);
    }

    // The user's actions on the grid.
    static void cliquer(WebTableauCtr& t, int ligne, int colonne, Qt::KeyboardModifiers touches = {})
    {
        const QModelIndex index = t.MSFlexGrid1->model()->index(ligne, colonne);
        t.MSFlexGrid1->scrollTo(index);
        QTest::mouseClick(t.MSFlexGrid1->viewport(), Qt::LeftButton, touches, t.MSFlexGrid1->visualRect(index).center());
    }
    static void taper(QWidget* cible, const QString& texte, Qt::Key touche = Qt::Key_unknown)
    {
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(cible, &relache);
    }
    // The grid's texts, row by row, cells joined by "|".
    static QStringList grille(const WebTableauCtr& t)
    {
        QStringList lignes;
        for (int r = 0; r < t.MSFlexGrid1->rowCount(); ++r) {
            QStringList cellules;
            for (int c = 0; c < t.MSFlexGrid1->columnCount(); ++c)
                cellules << t.TexteCellule(r, c);
            lignes << cellules.join(u'|');
        }
        return lignes;
    }
    // The table text after the grid is written back.
    static QString texte(WebTableauCtr& t)
    {
        t.ModifierTableau();
        return t.webtab->TabHtml();
    }
    static void presserPapiers(const QString& texte, bool riche)
    {
        auto* donnees = new QMimeData;
        donnees->setText(texte);
        if (riche)
            donnees->setHtml(QStringLiteral("<table><tr><td>copie</td></tr></table>"));
        QApplication::clipboard()->setMimeData(donnees);
    }

    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
    FenetresCellules fenetres;
    ChoixObjet::Portee choix{fenetres};
    ChargementObjets::Portee chargement{fenetres};
    FenetresStyle styles;
    BibliothequeStyles::Portee bibliotheque{styles};
};

TEST_F(EditeurTableau, OuvertureMontreLObjetSansLeChanger)
{
    ouvrir([&](frmTessera& f, WebTableauCtr& t) {
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(f.ControleAffiche()->Modifie(), 0);
        EXPECT_EQ(t.NomTableau->text(), "Tarifs");
        // Transparent: a white box, ticked, and the object keeps -1.
        EXPECT_EQ(t.CouleurContenu->text(), "#FFFFFF");
        EXPECT_TRUE(t.CheckTransparent->isChecked());
        EXPECT_FALSE(t.BtCouleurContenu->isEnabled());
        EXPECT_EQ(t.webtab->CouleurContenu, -1);
        EXPECT_EQ(t.CouleurMenuH->text(), "#00FF00");
        EXPECT_EQ(t.CouleurMenuV->text(), "#0000FF");
        EXPECT_FALSE(t.CheckMenuH->isChecked());
        EXPECT_FALSE(t.FrameMenuH->isEnabled());
        EXPECT_TRUE(t.CheckMenuV->isChecked());
        EXPECT_TRUE(t.FrameMenuV->isEnabled());
        EXPECT_EQ(t.Epaisseur->text(), "2");
        EXPECT_EQ(t.ScrollEpaisseur->value(), 2);
        EXPECT_EQ(t.PositionContenu->currentText(), "À gauche");
        EXPECT_EQ(t.PositionMenuH->currentText(), "Centré");
        EXPECT_EQ(t.PositionMenuV->currentText(), "À droite");
        EXPECT_EQ(t.StyleContenu->text(), "(Aucun)");
        EXPECT_EQ(t.StyleMenuH->text(), "(Aucun)");
        EXPECT_EQ(t.StyleMenuV->text(), "Titre");
        EXPECT_TRUE(t.StyleMenuV->font().bold());
        // The grid: 4 rows of 3 columns, automatic widths 60 pixels, 80 pixels as written.
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "Pomme|2|", "Poire|3|", "||"}));
        EXPECT_EQ(t.MSFlexGrid1->columnWidth(0), 60);
        EXPECT_EQ(t.MSFlexGrid1->columnWidth(1), 80);
        EXPECT_EQ(t.MSFlexGrid1->rowHeight(0), 20);
        EXPECT_EQ(t.largeurs, (QStringList{"*", "80", "*", "*"}));
        EXPECT_TRUE(t.Opt[0]->isChecked());
        EXPECT_EQ(t.TextLigne->text(), "4");
        EXPECT_EQ(t.TextColonne->text(), "3");
        EXPECT_EQ(t.UpDownLigne->value(), 4);
        EXPECT_EQ(t.UpDownColonne->value(), 3);
        // Nothing can be typed or inserted before a cell is clicked.
        EXPECT_FALSE(t.contenucase->isEnabled());
        EXPECT_FALSE(t.checkobj->isEnabled());
        EXPECT_FALSE(t.cmd_insert_obj->isEnabled());
        EXPECT_FALSE(t.objcourant->isEnabled());
        EXPECT_EQ(t.ObjUsed(), "");
        // Opening wrote back exactly what it read.
        EXPECT_EQ(t.webtab->TabHtml(), ContenuTarifs);
        EXPECT_EQ(t.webtab->StyleContenu, -1);
        EXPECT_EQ(t.webtab->StyleMenuV, 5);
        EXPECT_FALSE(t.webtab->MenuH);
        EXPECT_TRUE(t.webtab->Menuv);
        EXPECT_EQ(t.webtab->PositionMenuH, "CENTER");
        EXPECT_EQ(t.webtab->Epaisseur, 2);
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(EditeurTableau, ValidationNommeSansDoublon)
{
    tableau(2, "Soldes");
    tableau(3, "Soldes");
    tableau(4, "O'Neil");
    struct Cas {
        QString saisi;
        int16_t code;
        QString nom;
    };
    const QList<Cas> cas = {
        {"", -2, "Tarifs"},               // the object keeps its name
        {"Soldes", 0, "Soldes_3"},        // two other tables bear it
        {"O'Neil", 0, "O'Neil_2"},        // a quote is a character like another
        {"Unique", 0, "Unique"},
    };
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        for (const Cas& c : cas) {
            t.webtab->NomTableau = "Tarifs";
            t.NomTableau->setText(c.saisi);
            EXPECT_EQ(t.Valider(), c.code) << c.saisi.toStdString();
            EXPECT_EQ(t.webtab->NomTableau, c.nom) << c.saisi.toStdString();
            EXPECT_EQ(t.NomTableau->text(), c.saisi);
        }
        // A "Soldes_3" that exists already is not looked at again.
        tableau(5, "Soldes_3");
        t.NomTableau->setText("Soldes");
        EXPECT_EQ(t.Valider(), 0);
        EXPECT_EQ(t.webtab->NomTableau, "Soldes_3");
    });
}

TEST_F(EditeurTableau, NomVideRefuseParLeGestionnairePuisEnregistre)
{
    ouvrir([&](frmTessera& f, WebTableauCtr& t) {
        t.NomTableau->clear();
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(messages.Textes(), QStringList{"Le nom de l'objet ne doit pas être vide"});
        EXPECT_EQ(messages.Messages.first().titre, "Erreur");
        EXPECT_EQ(messages.Messages.first().icone, vbInformation);
        tableau(2, "Prix");
        tableau(3, "Prix");
        t.NomTableau->setText("Prix");
        cliquer(t, 3, 2);
        taper(t.MSFlexGrid1, "x", Qt::Key_X);
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(projet.Lignes("SELECT NomTableau FROM Tableau WHERE NumTableau = 1"), QStringList{"Prix_3"});
    // The object writes the editor's text and one line end.
    EXPECT_EQ(OctetsDe(projet.Donnees("1.tab")), QByteArray("3\r\n4\r\n<largeurcolonnes>* 80 * \r\n"
                                                            "Produit\r\nPrix\r\n\r\nPomme\r\n2\r\n\r\nPoire\r\n3\r\n\r\n"
                                                            "\r\n\r\nx\r\n"));
}

TEST_F(EditeurTableau, SaisieSurLaGrille)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        // Any printable character starts the cell's text: letters, accents, signs.
        const QList<std::pair<QString, Qt::Key>> touches = {
            {"x", Qt::Key_X}, {"é", Qt::Key_Eacute}, {"<", Qt::Key_Less}, {":", Qt::Key_Colon}, {"=", Qt::Key_Equal}};
        for (const auto& [caractere, touche] : touches) {
            cliquer(t, 1, 1);
            EXPECT_TRUE(t.contenucase->isEnabled());
            EXPECT_EQ(t.contenucase->text(), t.TexteCellule(1, 1));
            taper(t.MSFlexGrid1, caractere, touche);
            EXPECT_EQ(t.TexteCellule(1, 1), caractere);
            EXPECT_EQ(t.contenucase->text(), caractere);
        }
        // Typing on in the box; Backspace on the grid takes the last character off.
        QTest::keyClicks(t.contenucase, "bc");
        EXPECT_EQ(t.TexteCellule(1, 1), "=bc");
        t.MSFlexGrid1->setFocus();
        taper(t.MSFlexGrid1, "\b", Qt::Key_Backspace);
        EXPECT_EQ(t.TexteCellule(1, 1), "=b");
        // The arrows move the highlight; what is typed goes to the cell clicked.
        cliquer(t, 1, 1);
        QTest::keyClick(t.MSFlexGrid1, Qt::Key_Down);
        EXPECT_EQ(t.MSFlexGrid1->currentRow(), 2);
        taper(t.MSFlexGrid1, "z", Qt::Key_Z);
        EXPECT_EQ(t.TexteCellule(1, 1), "z");
        EXPECT_EQ(t.TexteCellule(2, 1), "3");
        // Delete empties the cell clicked.
        cliquer(t, 0, 0);
        QTest::keyClick(t.MSFlexGrid1, Qt::Key_Delete);
        EXPECT_EQ(t.TexteCellule(0, 0), "");
        EXPECT_EQ(t.window()->focusWidget(), t.contenucase);
        EXPECT_EQ(texte(t), "3\r\n4\r\n<largeurcolonnes>* 80 * \r\n\r\nPrix\r\n\r\nPomme\r\nz\r\n\r\n"
                            "Poire\r\n3\r\n\r\n\r\n\r\n");
    });
}

TEST_F(EditeurTableau, BlocRempliPuisVide)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        cliquer(t, 1, 0);
        cliquer(t, 2, 2, Qt::ShiftModifier); // a block of 2 rows by 3 columns
        taper(t.MSFlexGrid1, "k", Qt::Key_K);
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "k|k|k", "k|k|k", "||"}));
        QTest::keyClicks(t.contenucase, "m");
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "km|km|km", "km|km|km", "||"}));
        t.MSFlexGrid1->setFocus();
        QTest::keyClick(t.MSFlexGrid1, Qt::Key_Delete);
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "||", "||", "||"}));
        EXPECT_EQ(t.contenucase->text(), "km"); // the box is not touched
        EXPECT_FALSE(t.VerifLigne(1));
        EXPECT_TRUE(t.VerifLigne(0));
        EXPECT_TRUE(t.VerifColonne(1));
        EXPECT_FALSE(t.VerifColonne(2));
    });
}

TEST_F(EditeurTableau, ModeTableauLignesEtColonnes)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        // The last row is empty: it goes with no question.
        t.UpDownLigne->stepDown();
        EXPECT_EQ(t.MSFlexGrid1->rowCount(), 3);
        EXPECT_EQ(t.TextLigne->text(), "3");
        EXPECT_TRUE(messages.Messages.isEmpty());
        // The last row holds data: "No" keeps it, "Yes" removes it.
        messages.Reponses << vbNo << vbYes;
        t.UpDownLigne->stepDown();
        EXPECT_EQ(t.MSFlexGrid1->rowCount(), 3);
        EXPECT_EQ(t.TextLigne->text(), "3");
        EXPECT_EQ(t.UpDownLigne->value(), 3);
        t.UpDownLigne->stepDown();
        EXPECT_EQ(t.MSFlexGrid1->rowCount(), 2);
        const QString question = "Vous êtes sur le point de supprimer une ligne du tableau contenant des données, "
                                 "voulez-vous continuer ?";
        EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
        EXPECT_EQ(messages.Messages.first().icone, vbQuestion);
        EXPECT_EQ(messages.Messages.first().boutons, vbYesNo);
        messages.Effacer();
        // Columns: the second one holds data.
        messages.Reponses << vbNo;
        t.UpDownColonne->stepDown(); // the third is empty
        t.UpDownColonne->stepDown();
        EXPECT_EQ(t.MSFlexGrid1->columnCount(), 2);
        EXPECT_EQ(messages.Textes(), QStringList{"Vous êtes sur le point de supprimer une colonne du tableau contenant "
                                                 "des données, voulez-vous continuer ?"});
        // Growing: the column that comes back takes the width it had; each growth gives the one
        // after it 60 pixels.
        t.UpDownColonne->stepUp();
        t.UpDownColonne->stepUp();
        EXPECT_EQ(t.LigneLargeurs(), "<largeurcolonnes>* 80 * 60 ");
        EXPECT_EQ(t.MSFlexGrid1->columnWidth(3), 60);
        t.UpDownLigne->stepUp();
        EXPECT_EQ(t.webtab->TabHtml(), "4\r\n3\r\n<largeurcolonnes>* 80 * 60 \r\nProduit\r\nPrix\r\n\r\n\r\n"
                                       "Pomme\r\n2\r\n\r\n\r\n\r\n\r\n\r\n");
    });
}

// In the mode "Tableau" a count typed into its box is taken on Enter or on leaving the box, as the
// arrows take it: bounded to their range, and asked about when rows or columns holding data go.
TEST_F(EditeurTableau, ModeTableauComptesTapes)
{
    ouvrir([&](frmTessera& f, WebTableauCtr& t) {
        QApplication::setActiveWindow(&f);
        struct Cas {
            const char* quoi;
            QLineEdit* boite;
            const char* tape;
            Qt::Key fin; // Return, or Tab that leaves the box
            QList<int> reponses; // to the question, when one is asked
            int lignes, colonnes;
        };
        const QList<Cas> cas{
            {"more rows", t.TextLigne, "6", Qt::Key_Return, {}, 6, 3},
            {"beyond the arrows' end", t.TextLigne, "80", Qt::Key_Tab, {}, 50, 3},
            {"not a number", t.TextLigne, "dix", Qt::Key_Return, {}, 50, 3},
            {"rows holding data kept", t.TextLigne, "2", Qt::Key_Return, {vbNo}, 50, 3},
            {"rows holding data dropped", t.TextLigne, "2", Qt::Key_Tab, {vbYes}, 2, 3},
            {"an empty column goes unasked", t.TextColonne, "2", Qt::Key_Return, {}, 2, 2},
            {"more columns", t.TextColonne, "4", Qt::Key_Tab, {}, 2, 4},
            {"a column holding data", t.TextColonne, "1", Qt::Key_Return, {vbYes}, 2, 1},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            messages.Effacer();
            for (int reponse : c.reponses)
                messages.Reponses << reponse;
            c.boite->setFocus();
            ASSERT_TRUE(c.boite->hasFocus());
            QTest::keyClick(c.boite, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(c.boite, QString::fromUtf8(c.tape));
            QTest::keyClick(c.boite, c.fin);
            EXPECT_EQ(messages.Messages.size(), c.reponses.size());
            EXPECT_EQ(t.MSFlexGrid1->rowCount(), c.lignes);
            EXPECT_EQ(t.MSFlexGrid1->columnCount(), c.colonnes);
            EXPECT_EQ(t.TextLigne->text(), QString::number(c.lignes));
            EXPECT_EQ(t.TextColonne->text(), QString::number(c.colonnes));
            EXPECT_EQ(t.UpDownLigne->value(), c.lignes);
            EXPECT_EQ(t.UpDownColonne->value(), c.colonnes);
            EXPECT_EQ(t.webtab->TabHtml().section(FinLigne, 0, 1),
                      QStringLiteral("%1\r\n%2").arg(c.colonnes).arg(c.lignes));
        }
        EXPECT_EQ(grille(t), (QStringList{"Produit", "Pomme"}));
        // In the mode "Sélection" the boxes show the current cell's position: not typed into.
        cocher(t.Opt[1]);
        EXPECT_TRUE(t.TextLigne->isReadOnly());
        EXPECT_TRUE(t.TextColonne->isReadOnly());
        cocher(t.Opt[0]);
        EXPECT_FALSE(t.TextLigne->isReadOnly());
    });
}

TEST_F(EditeurTableau, LargeursEtoilePuisSoixante)
{
    FichierTexte::Ecrire(projet.Donnees("1.tab"), "3\r\n1\r\n\r\n\r\n");
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        t.UpDownColonne->stepUp();
        t.UpDownColonne->stepUp();
        EXPECT_EQ(t.largeurs.mid(0, 5), (QStringList{"*", "*", "*", "*", "60"}));
        EXPECT_EQ(t.LigneLargeurs(), "<largeurcolonnes>* * * * 60 ");
        // The width of the clicked column, 0 standing for "*".
        cliquer(t, 0, 4);
        EXPECT_EQ(t.TextLargeur->text(), "60");
        EXPECT_EQ(t.UpDownLargeur->value(), 60);
        t.UpDownLargeur->stepUp();
        EXPECT_EQ(t.TextLargeur->text(), "70");
        EXPECT_EQ(t.MSFlexGrid1->columnWidth(4), 70);
        cliquer(t, 0, 1);
        EXPECT_EQ(t.TextLargeur->text(), "*");
        EXPECT_EQ(t.UpDownLargeur->value(), 0);
        t.UpDownLargeur->stepUp();
        t.UpDownLargeur->stepDown();
        EXPECT_EQ(t.TextLargeur->text(), "*");
        EXPECT_EQ(t.webtab->TabHtml(), "5\r\n1\r\n<largeurcolonnes>* * * * 70 \r\n\r\n\r\n\r\n\r\n");
    });
}

TEST_F(EditeurTableau, ModeSelectionInsereEtSupprime)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        t.MSFlexGrid1->setCurrentCell(0, 0);
        cocher(t.Opt[1]);
        EXPECT_EQ(t.TextLigne->text(), "0");
        EXPECT_EQ(t.TextColonne->text(), "0");
        cliquer(t, 0, 0);
        EXPECT_EQ(t.TextLigne->text(), "1");
        EXPECT_EQ(t.TextColonne->text(), "1");
        // Up at the second row: a row is inserted there.
        cliquer(t, 1, 0);
        t.UpDownLigne->stepUp();
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "||", "Pomme|2|", "Poire|3|", "||"}));
        EXPECT_EQ(t.UpDownLigne->value(), 2);
        // Down on the last row holding data, "Yes": the row goes, the box shows the new last row.
        cliquer(t, 3, 1);
        messages.Reponses << vbYes;
        t.UpDownLigne->stepDown();
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "||", "Pomme|2|", "||"}));
        // Down on a column: the texts move left.
        cliquer(t, 0, 0);
        messages.Reponses << vbYes;
        t.UpDownColonne->stepDown();
        EXPECT_EQ(grille(t), (QStringList{"Prix|", "|", "2|", "|"}));
        // The widths line lists every column of the grid.
        EXPECT_EQ(t.webtab->TabHtml(), "2\r\n4\r\n<largeurcolonnes>* 80 \r\nPrix\r\n\r\n\r\n\r\n2\r\n\r\n\r\n");
        EXPECT_EQ(messages.Messages.size(), 2);
    });
}

TEST_F(EditeurTableau, CollerDuPressePapiers)
{
    struct Cas {
        const char* nom;
        QString texte;
        int option; // 0 tab, 1 ";", 2 "Autre :"
        QString autre;
        QStringList grille;
    };
    const QList<Cas> cas = {
        {"tableur", "a\tb\tc\r\nd\te\tf\r\n", 0, "", {"a|b|c", "d|e|f", "Poire|3|", "||"}},
        {"point-virgule, case vide", "a;;b\r\nc;d;\r\n", 1, "", {"a||b", "c|d|", "Poire|3|", "||"}},
        {"sans fin de ligne", "u;v", 1, "", {"u|v|", "Pomme|2|", "Poire|3|", "||"}},
        {"saut de ligne seul", "a\nb;c\r\n", 1, "", {"ab|c|", "Pomme|2|", "Poire|3|", "||"}},
        {"tableur du bureau, lignes en sauts seuls", "a\tb\nc\td\n", 0, "", {"a|b|", "c|d|", "Poire|3|", "||"}},
        {"deux caractères", "g||h\r\ni||j", 2, "||", {"g|h|", "i|j|", "Poire|3|", "||"}},
        {"la grille grandit", "1;2;3;4\r\n5\r\n6\r\n7\r\n8\r\n", 1, "",
         {"1|2|3|4", "5|2||", "6|3||", "7|||", "8|||"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ouvrir([&](frmTessera&, WebTableauCtr& t) {
            presserPapiers(c.texte, true);
            EXPECT_TRUE(t.CmdPaste->isEnabled());
            cliquer(t, 0, 0);
            QuandFenetreModale<frmChoixSep>([&c](frmChoixSep& d) {
                EXPECT_EQ(d.windowTitle(), "Choix du séparateur");
                EXPECT_TRUE(d.Option[0]->isChecked());
                EXPECT_EQ(d.sepdef->text(), "");
                cocher(d.Option[c.option]);
                if (!c.autre.isEmpty())
                    QTest::keyClicks(d.sepdef, c.autre);
                QTest::mouseClick(d.CommandValider, Qt::LeftButton);
            });
            QTest::mouseClick(t.CmdPaste, Qt::LeftButton);
            EXPECT_EQ(grille(t), c.grille);
            EXPECT_EQ(t.TextLigne->text(), QString::number(c.grille.size()));
            EXPECT_EQ(t.webtab->TabHtml().section(FinLigne, 1, 1), QString::number(c.grille.size()));
            // Nothing can be inserted until a cell is clicked again.
            EXPECT_FALSE(t.cmd_insert_obj->isEnabled());
        });
    }
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(EditeurTableau, CollerRefuseOuAnnule)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        // Plain text alone is not offered.
        presserPapiers("a;b", false);
        EXPECT_FALSE(t.CmdPaste->isEnabled());
        presserPapiers("a;b", true);
        EXPECT_TRUE(t.CmdPaste->isEnabled());
        cliquer(t, 0, 0);
        // "Autre :" with nothing typed: a warning, the dialog stays; then cancel.
        int avertissements = 0;
        QuandFenetreModale<frmChoixSep>([&](frmChoixSep& d) {
            cocher(d.Option[2]);
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
            avertissements = messages.Messages.size();
            EXPECT_TRUE(d.isVisible());
            QTest::mouseClick(d.CommandAnnuler, Qt::LeftButton);
        });
        QTest::mouseClick(t.CmdPaste, Qt::LeftButton);
        EXPECT_EQ(avertissements, 1);
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "Pomme|2|", "Poire|3|", "||"}));
        EXPECT_EQ(t.webtab->TabHtml(), ContenuTarifs);
    });
    ASSERT_EQ(messages.Textes(), QStringList{"Veuillez définir un séparateur ou choisir une autre option"});
    EXPECT_EQ(messages.Messages.first().icone, vbExclamation);
}

TEST_F(EditeurTableau, CollerDepuisUneCelluleHorsGrilleEtEnModeSelection)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        // The cell clicked last lies below the grid once its rows are taken away: the paste
        // grows the grid down to it.
        cliquer(t, 3, 1);
        messages.Reponses << vbYes << vbYes;
        for (int i = 0; i < 3; ++i)
            t.UpDownLigne->stepDown();
        ASSERT_EQ(t.MSFlexGrid1->rowCount(), 1);
        presserPapiers("a;b\r\n", true);
        QuandFenetreModale<frmChoixSep>([](frmChoixSep& d) {
            cocher(d.Option[1]);
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        QTest::mouseClick(t.CmdPaste, Qt::LeftButton);
        EXPECT_EQ(grille(t), (QStringList{"Produit|Prix|", "||", "||", "|a|b"}));
        EXPECT_EQ(t.TextLigne->text(), "4");
        EXPECT_EQ(t.UpDownLigne->value(), 4);

        // In the mode "Sélection" the paste grows the grid by its real counts, and the boxes keep
        // showing the clicked cell's position.
        cocher(t.Opt[1]);
        cliquer(t, 0, 1);
        QuandFenetreModale<frmChoixSep>([](frmChoixSep& d) {
            cocher(d.Option[1]);
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        presserPapiers("1;2;3;4", true);
        QTest::mouseClick(t.CmdPaste, Qt::LeftButton);
        EXPECT_EQ(grille(t), (QStringList{"Produit|1|2|3|4", "||||", "||||", "|a|b||"}));
        EXPECT_EQ(t.TextLigne->text(), "1");
        EXPECT_EQ(t.TextColonne->text(), "2");
        EXPECT_EQ(t.webtab->TabHtml().section(FinLigne, 0, 1), "5\r\n4");
    });
}

TEST_F(EditeurTableau, TexteLongEditable)
{
    // Beyond 32,767 characters: the table loads, is edited and written back whole.
    const QString long_ = QString(40000, u'a');
    FichierTexte::Ecrire(projet.Donnees("1.tab"), "2\r\n1\r\n" + long_ + "\r\nfin");
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        EXPECT_EQ(t.TexteCellule(0, 0), long_);
        EXPECT_EQ(t.TexteCellule(0, 1), "fin");
        cliquer(t, 0, 1);
        taper(t.MSFlexGrid1, "z", Qt::Key_Z);
        EXPECT_EQ(texte(t), "2\r\n1\r\n<largeurcolonnes>* * \r\n" + long_ + "\r\nz");
    });
}

TEST_F(EditeurTableau, ObjetInsereParLeChoixPuisRetire)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        cliquer(t, 2, 2);
        EXPECT_TRUE(t.cmd_insert_obj->isEnabled());
        QuandFenetreModale<frmChoixObj>([](frmChoixObj& d) {
            d.ArbreObjet_Expand("autres");
            d.ArbreObjet_NodeClick("case_0_Texte_12");
            QTest::mouseClick(d.cmdValider, Qt::LeftButton);
        });
        QTest::mouseClick(t.cmd_insert_obj, Qt::LeftButton);
        EXPECT_EQ(t.TexteCellule(2, 2), "<type>=Texte <num>=12 <nom>=Accueil du site");
        EXPECT_EQ(t.objcourant->text(), "Accueil du site");
        EXPECT_EQ(t.contenucase->text(), "Objet Orvane Studio");
        EXPECT_FALSE(t.contenucase->isEnabled());
        EXPECT_TRUE(t.checkobj->isChecked());
        EXPECT_EQ(t.MSFlexGrid1->rowHeight(2), 60);
        EXPECT_TRUE(t.webtab->TabHtml().endsWith("<type>=Texte <num>=12 <nom>=Accueil du site\r\n\r\n\r\n"));
        // An e-mail form gets its name and its icon too.
        cliquer(t, 3, 0);
        QuandFenetreModale<frmChoixObj>([](frmChoixObj& d) {
            d.ArbreObjet_Expand("autres");
            d.ArbreObjet_NodeClick("case_0_Email_3");
            QTest::mouseClick(d.cmdValider, Qt::LeftButton);
        });
        cocher(t.checkobj);
        EXPECT_EQ(t.TexteCellule(3, 0), "<type>=Email <num>=3 <nom>=Contact");
        EXPECT_EQ(t.MSFlexGrid1->rowHeight(3), 60);
        EXPECT_FALSE(DelegueCelluleTableau::Icone("Email").isNull());
        // A click elsewhere, then back on the object cell.
        cliquer(t, 0, 0);
        EXPECT_FALSE(t.checkobj->isChecked());
        EXPECT_EQ(t.objcourant->text(), "");
        cliquer(t, 2, 2);
        EXPECT_TRUE(t.checkobj->isChecked());
        EXPECT_EQ(t.objcourant->text(), "Accueil du site");
        // Ticking on an empty cell and cancelling the chooser changes nothing.
        cliquer(t, 0, 2);
        QuandFenetreModale<frmChoixObj>([](frmChoixObj& d) { QTest::mouseClick(d.cmdAnnuler, Qt::LeftButton); });
        cocher(t.checkobj);
        EXPECT_FALSE(t.checkobj->isChecked());
        EXPECT_TRUE(t.contenucase->isEnabled());
        EXPECT_EQ(t.TexteCellule(0, 2), "");
        // Clearing the box takes the object out and the row back to 20 pixels.
        cliquer(t, 2, 2);
        cocher(t.checkobj);
        EXPECT_EQ(t.TexteCellule(2, 2), "");
        EXPECT_EQ(t.objcourant->text(), "");
        EXPECT_EQ(t.MSFlexGrid1->rowHeight(2), 20);
        EXPECT_EQ(t.webtab->TabHtml(), "3\r\n4\r\n<largeurcolonnes>* 80 * \r\nProduit\r\nPrix\r\n\r\nPomme\r\n2\r\n"
                                       "\r\nPoire\r\n3\r\n\r\n<type>=Email <num>=3 <nom>=Contact\r\n\r\n");
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(EditeurTableau, CouleursEtStyles)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        // The header row must be on for its controls.
        cocher(t.CheckMenuH);
        EXPECT_TRUE(t.webtab->MenuH);
        EXPECT_TRUE(t.FrameMenuH->isEnabled());
        messages.Couleurs << 0x3366CC << -1;
        QTest::mouseClick(t.BtCouleurMenuH, Qt::LeftButton);
        EXPECT_EQ(t.webtab->CouleurMenuH, 0x3366CC);
        EXPECT_EQ(t.CouleurMenuH->text(), "#CC6633");
        EXPECT_TRUE(FichierTexte::Lire(WebTableauCtr::FichierApercu()).contains("<td bgcolor=\"#CC6633\" align=CENTER>Col0</td>"));
        QTest::mouseClick(t.BtCouleurMenuH, Qt::LeftButton); // cancelled: nothing changes
        EXPECT_EQ(t.webtab->CouleurMenuH, 0x3366CC);
        EXPECT_EQ(t.CouleurMenuH->text(), "#CC6633");
        ASSERT_EQ(messages.Demandes.size(), 2);
        EXPECT_EQ(messages.Demandes.at(0).couleur, 65280);
        // Clearing "Fond transparent" gives the table the colour its box shows.
        cocher(t.CheckTransparent);
        EXPECT_EQ(t.webtab->CouleurContenu, 0xFFFFFF);
        EXPECT_TRUE(t.BtCouleurContenu->isEnabled());

        // A style picked in the library; a cancel keeps it.
        QuandFenetreModale<frmCollectionStyle>([](frmCollectionStyle& d) {
            auto* liste = d.findChild<QListWidget*>();
            ASSERT_NE(liste, nullptr);
            liste->setCurrentRow(1); // "Blanc"
            d.Valider();
        });
        QTest::mouseClick(t.BtStyleContenu, Qt::LeftButton);
        EXPECT_EQ(t.webtab->StyleContenu, 6);
        EXPECT_EQ(t.StyleContenu->text(), "Blanc");
        EXPECT_TRUE(t.StyleContenu->font().italic());
        QuandFenetreModale<frmCollectionStyle>([](frmCollectionStyle& d) { d.Annuler(); });
        QTest::mouseClick(t.BtStyleContenu, Qt::LeftButton);
        EXPECT_EQ(t.webtab->StyleContenu, 6);
        EXPECT_EQ(t.StyleContenu->text(), "Blanc");

        t.ScrollEpaisseur->stepUp();
        EXPECT_EQ(t.Epaisseur->text(), "3");
        EXPECT_EQ(t.webtab->Epaisseur, 3);
        t.PositionContenu->setCurrentText("À droite");
        EXPECT_EQ(t.webtab->PositionContenu, "RIGHT");
    });
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(EditeurTableau, PageExemple)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        cocher(t.CheckMenuH);
        // The page is the studio's own, in its private temporary folder.
        EXPECT_TRUE(WebTableauCtr::FichierApercu().startsWith(ProgramFolder::TempPath() + "/"));
        EXPECT_FALSE(WebTableauCtr::FichierApercu().startsWith(ProgramFolder::Path()));
        // The style texts are the styles' own (WebStyle); the page puts them together.
        const auto css = [this](int32_t numero) {
            WebStyle style;
            style.Ouvrir(numero, &projet.Con());
            style.StyleName = QStringLiteral("Style") + QString::number(style.numstyle);
            return style.GenererStyle(false).toLatin1();
        };
        const QByteArray css5 = css(5);
        const QByteArray css0 = css(-1);
        ASSERT_TRUE(css5.startsWith("FONT.Style5{"));
        ASSERT_TRUE(css0.startsWith("FONT.Style-1{"));
        EXPECT_EQ(OctetsDe(WebTableauCtr::FichierApercu()),
                  "<html><head><title>StyleView</title></head><body bgcolor=#FFFFFF><style>" + css0 + "\r\n" + css5
                      + "</style><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" "
                        "height=\"100%\"><tr><td align=\"center\" valign=MIDDLE><table border=2 bgcolor=\"#FFFFFF\" "
                        "cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" height=\"100%\">"
                        "<tr><td bgcolor=\"#00FF00\" align=CENTER>Col0</td><td bgcolor=\"#00FF00\" align=CENTER>Col1</td>"
                        "<td bgcolor=\"#00FF00\" align=CENTER>Col2</td></tr>"
                        "<tr><td bgcolor=\"#0000FF\" align=RIGHT><font class=Style5>Li1</font></td><td align=LEFT>11</td>"
                        "<td align=LEFT>12</td></tr>"
                        "<tr><td bgcolor=\"#0000FF\" align=RIGHT><font class=Style5>Li2</font></td><td align=LEFT>21</td>"
                        "<td align=LEFT>22</td></tr>"
                        "</table></td></tr></body></html>");
        // Header row off: row 0 shows the header column then the body's column names.
        cocher(t.CheckMenuH);
        const QString page = FichierTexte::Lire(WebTableauCtr::FichierApercu());
        EXPECT_TRUE(page.contains("<tr><td bgcolor=\"#0000FF\" align=RIGHT><font class=Style5>Li0</font></td>"
                                  "<td align=LEFT>Col1</td><td align=LEFT>Col2</td></tr>"));
        // The sample follows the grid's size: 2 rows.
        messages.Reponses << vbYes;
        for (int i = 0; i < 2; ++i)
            t.UpDownLigne->stepDown();
        EXPECT_EQ(FichierTexte::Lire(WebTableauCtr::FichierApercu()).count("<tr>"), 1 + 2);
    });
}

TEST_F(EditeurTableau, DispositionDansSaPlace)
{
    ouvrir([&](frmTessera&, WebTableauCtr& t) {
        EXPECT_EQ(t.size(), QSize(428, 430));
        EXPECT_LE(t.minimumSizeHint().height(), t.height());
        EXPECT_LE(t.minimumSizeHint().width(), t.width());
        // Every control lies inside the editor, and none covers another.
        // The controls the user sees: boxes, buttons, lists, labels, up-downs, the grid and the
        // browser, without the parts these are made of.
        const auto estControle = [&t](QWidget* w) {
            if (!w->isVisible() || w->parentWidget() == t.MSFlexGrid1 || w->parentWidget() == t.WebBrowser
                || (w->parentWidget() && w->parentWidget()->inherits("QAbstractSpinBox")))
                return false;
            return w == t.MSFlexGrid1 || w == t.WebBrowser || w->inherits("QLineEdit") || w->inherits("QAbstractButton")
                   || w->inherits("QComboBox") || w->inherits("QLabel") || w->inherits("QAbstractSpinBox");
        };
        QList<QWidget*> controles;
        for (QWidget* w : t.findChildren<QWidget*>())
            if (estControle(w))
                controles << w;
        ASSERT_GT(controles.size(), 30);
        const QRect place = t.rect();
        for (QWidget* a : controles) {
            const QRect ra(a->mapTo(&t, QPoint(0, 0)), a->size());
            EXPECT_TRUE(place.contains(ra)) << a->objectName().toStdString();
            for (QWidget* b : controles)
                if (a != b && !a->isAncestorOf(b) && !b->isAncestorOf(a)) {
                    const QRect rb(b->mapTo(&t, QPoint(0, 0)), b->size());
                    EXPECT_FALSE(ra.intersects(rb)) << a->objectName().toStdString() << " / "
                                                    << b->objectName().toStdString();
                }
        }
        EXPECT_GE(t.MSFlexGrid1->height(), 100);
    });
}

TEST(ChoixSeparateur, OptionsEtSaisie)
{
    ScopedMessageRecorder messages;
    struct Cas {
        const char* nom;
        std::function<void(frmChoixSep&)> action;
        QString separateur;
    };
    const QList<Cas> cas = {
        {"tabulation", [](frmChoixSep& d) { QTest::mouseClick(d.CommandValider, Qt::LeftButton); }, "\t"},
        {"point-virgule", [](frmChoixSep& d) {
             cocher(d.Option[1]);
             QTest::mouseClick(d.CommandValider, Qt::LeftButton);
         }, ";"},
        {"autre", [](frmChoixSep& d) {
             cocher(d.Option[2]);
             QTest::keyClicks(d.sepdef, "::");
             QTest::mouseClick(d.CommandValider, Qt::LeftButton);
         }, "::"},
        {"annulé", [](frmChoixSep& d) {
             cocher(d.Option[1]);
             QTest::mouseClick(d.CommandAnnuler, Qt::LeftButton);
         }, ""},
        {"échap", [](frmChoixSep& d) { QTest::keyClick(&d, Qt::Key_Escape); }, ""},
    };
    frmChoixSep dialogue;
    for (const Cas& c : cas) {
        QuandFenetreModale<frmChoixSep>([&c](frmChoixSep& d) {
            // Each opening starts again from a tab and an empty box.
            EXPECT_TRUE(d.Option[0]->isChecked()) << c.nom;
            EXPECT_EQ(d.sepdef->text(), "") << c.nom;
            c.action(d);
        });
        EXPECT_EQ(dialogue.Ouvrir(), c.separateur) << c.nom;
        EXPECT_FALSE(dialogue.isVisible());
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
}

} // namespace
