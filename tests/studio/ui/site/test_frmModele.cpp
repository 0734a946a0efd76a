// The attach-to-model dialog on real new projects, offscreen: the model pages it offers, when OK
// is possible, and the page row an attachment leaves.
#include "studio/ui/site/frmModele.h"

#include "platform/db/Connexion.h"
#include "studio/commandes/CreationProjet.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A new project "Mon site" whose home page ($Accueil, 0) and "Page 2" (3) are model pages with
// looks of their own, "Page 3" (4) already attached to "Page 2", and a category "Contact" (after
// Accueil in the menu) whose page "Tarifs" (13) is a model too. Lines on "Page 2" stay its own.
class ProjetModeles
{
public:
    // Builds the project and its rows, then runs the optional SQL last, so that a case can
    // override what was set up here.
    explicit ProjetModeles(const char* preparation = nullptr)
    {
        QString nom = QStringLiteral("Mon site");
        EXPECT_TRUE(creation.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
        Connexion& con = creation.Con();
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "SystemCategorie, MenuSiteCategorie) values (6, 'Contact', 2, False, True)"));
        // The look differs from that of "Page 2" in every column, so a copied row tells which
        // model it came from.
        con.Execute(QStringLiteral(
            "insert into Page (NumPage, NomPage, TypePage, PositionPage, ModifPage, VisibleMenuPage, SpecifiquePage, "
            "ModelePage, ReferentPage, aligntitrepage, CouleurFondPage, CouleurFondTitrePage, StyleTitrePage, "
            "StyleLien, MaxLignePage, ExportBouton) values "
            "(13, 'Tarifs', 'Contact', 1, False, True, 'Standard', True, -1, 'RIGHT', 255, 65280, 7, 8, 12, False)"));
        con.Execute(QStringLiteral("update Page set ModelePage = True, aligntitrepage = 'CENTER', CouleurFondPage = 123, "
                                   "CouleurFondTitrePage = 456, StyleTitrePage = 3, StyleLien = 4, MaxLignePage = 9 "
                                   "where NumPage = 3"));
        con.Execute(QStringLiteral("update Page set ModelePage = True where NumPage = 0"));
        // Only the reference is written: page 4 keeps its default look, LEFT and 5 lines, until an
        // attachment through the dialog copies the model's.
        con.Execute(QStringLiteral("update Page set ReferentPage = 3 where NumPage = 4"));
        con.Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values (40, 'M', 3, 1)"));
        // Both flags are cleared on every page, so a True found later was written by the
        // attachment.
        con.Execute(QStringLiteral("update Page set ModifPage = False, ExportBouton = False"));
        if (preparation)
            con.Execute(QString::fromUtf8(preparation));
    }

    Connexion& con() { return creation.Con(); }
    QStringList lignes(const QString& sql) { return LignesDe(creation.Con(), sql); }

    // Declared before creation, so it exists when the project is created in its folder and is
    // destroyed after it.
    ProgrammeCreation programme;
    CreationProjet creation;
};

// The column order is that of the strings in Cas::ligne, where the values are joined by "|"; a
// column added here has to be added to each of them.
const char* const PageEtudiee = "select ReferentPage, aligntitrepage, CouleurFondPage, CouleurFondTitrePage, "
                                "StyleTitrePage, StyleLien, MaxLignePage, ModifPage, ExportBouton from Page "
                                "where NumPage = %1";

} // namespace

// One dialog serves all the cases while each gets a new project, so a choice left over from an
// earlier opening would show up as a wrong list, selection or row.
TEST(frmModele, AttachesAPageToTheChosenModelAndCopiesItsLook)
{
    ScopedMessageRecorder messages;
    struct Cas {
        const char* nom;
        const char* preparation;
        // The NumPage given to Ouvrir; 99 is a number no page has.
        int page;
        int choix; // the entry chosen; -1: the one selected at opening
        const char* saisie; // typed into the box's field; null: nothing typed
        bool annuler;
        QStringList liste;
        // The index in the list, not a page number: page 4 refers to page 3, "Page 2", which is
        // entry 2. A page without model opens on entry 0.
        int choisieOuverture;
        bool okOuverture;
        // OK's state once the choice and the typing are done; when it is false the callback leaves
        // through Cancel.
        bool okAvantClic;
        // What Ouvrir has to return. An enabled OK is not enough: typed text and a page without
        // row both get as far as the click and still give false.
        bool rattachee;
        QString ligne; // the page's row afterwards
    };
    // Entry 0 stands for no model. Entries 1, 2 and 3 are pages 0, 3 and 13, so a choice of 3 must
    // leave 13 in ReferentPage.
    const QStringList modeles = {"(aucun modèle)", "Accueil (Page d'accueil)", "Page 2", "Tarifs"};
    const QList<Cas> cas = {
        {"a page without model takes a model's six settings", nullptr, 2, 2, nullptr, false, modeles, 0, false, true,
         true, "3|CENTER|123|456|3|4|9|True|True"},
        {"a page attached opens on its model and takes its settings afresh",
         "update Page set aligntitrepage = 'LEFT', MaxLignePage = 2 where NumPage = 4", 4, -1, nullptr, false, modeles,
         2, true, true, true, "3|CENTER|123|456|3|4|9|True|True"},
        {"a model of a later category", nullptr, 2, 3, nullptr, false, modeles, 0, false, true, true,
         "13|RIGHT|255|65280|7|8|12|True|True"},
        {"a model page attached to itself", nullptr, 3, 2, nullptr, false, modeles, 0, false, true, true,
         "3|CENTER|123|456|3|4|9|True|True"},
        {"no model chosen: OK stays off", nullptr, 4, 0, nullptr, false, modeles, 2, true, false, false,
         "3|LEFT|16777215|16777215|0|0|5|False|False"},
        {"cancelled", nullptr, 2, 2, nullptr, true, modeles, 0, false, true, false,
         "-1|LEFT|16777215|16777215|0|0|5|False|False"},
        {"typed text chooses nothing", nullptr, 2, 2, "Page", false, modeles, 0, false, true, false,
         "-1|LEFT|16777215|16777215|0|0|5|False|False"},
        {"no page marked as a model", "update Page set ModelePage = False", 2, -1, nullptr, false, {"(aucun modèle)"},
         0, false, false, false, "-1|LEFT|16777215|16777215|0|0|5|False|False"},
        {"a page without row", nullptr, 99, 1, nullptr, false, modeles, 0, false, true, false, ""},
    };
    frmModele dialogue;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Built anew for each case, since an attachment changes the page's row for good.
        ProjetModeles projet(c.preparation);
        QStringList liste;
        // A combo box never gives -2 as its index, so the comparison fails if the callback did not
        // run.
        int choisie = -2;
        bool okOuverture = false, okAvantClic = false;
        QString titre, invite;
        QuandFenetreModale<frmModele>([&](frmModele& d) {
            titre = d.windowTitle();
            invite = d.Label1->text();
            for (int i = 0; i < d.listpage->count(); ++i)
                liste << d.listpage->itemText(i);
            choisie = d.listpage->currentIndex();
            okOuverture = d.CmdValider->isEnabled();
            if (c.choix >= 0)
                d.listpage->setCurrentIndex(c.choix);
            // Typed after the entry is selected, because selecting one rewrites the field. With
            // "Page 2" selected and "Page" typed, OK stays enabled but nothing is attached.
            if (c.saisie)
                d.listpage->lineEdit()->setText(QString::fromUtf8(c.saisie));
            okAvantClic = d.CmdValider->isEnabled();
            // A click on a disabled button does nothing and would leave the window open with
            // Ouvrir waiting, so Cancel is used whenever OK is off.
            if (c.annuler || !okAvantClic)
                d.CmdAnnuler->click();
            else
                d.CmdValider->click();
        });
        EXPECT_EQ(dialogue.Ouvrir(projet.con(), c.page), c.rattachee);
        EXPECT_EQ(titre, QStringLiteral("Rattacher à..."));
        EXPECT_EQ(invite, QStringLiteral("Choissez un modèle de page :"));
        EXPECT_EQ(liste, c.liste);
        EXPECT_EQ(choisie, c.choisieOuverture);
        EXPECT_EQ(okOuverture, c.okOuverture);
        EXPECT_EQ(okAvantClic, c.okAvantClic);
        EXPECT_FALSE(dialogue.isVisible());
        const QStringList ligne = projet.lignes(QString::fromLatin1(PageEtudiee).arg(c.page));
        // Page 99 has no row, so the query gives an empty list, not a list holding one empty
        // string.
        EXPECT_EQ(ligne, c.ligne.isEmpty() ? QStringList{} : QStringList{c.ligne});
        // Only the page's own row changes: the model keeps its lines and flags.
        EXPECT_EQ(projet.lignes(QStringLiteral("select NumPage, PositionLigne from Ligne where NumLigne = 40")),
                  QStringList{"3|1"});
        EXPECT_EQ(projet.lignes(QStringLiteral("select count(*) from Page where ModifPage = True and NumPage <> %1")
                                    .arg(c.page)),
                  QStringList{"0"});
    }
    // Checked once for all the cases: even the page without row and the typed text are turned down
    // without a message.
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST(frmModele, Layout)
{
    ScopedMessageRecorder messages;
    // A long name on page 3, the model of page 4, which makes it the entry selected when the
    // dialog opens on page 4; the layout is thus audited with a wide text in the box.
    ProjetModeles projet("update Page set NomPage = 'Nos pains spéciaux et viennoiseries du dimanche matin' "
                         "where NumPage = 3");
    frmModele dialogue;
    QStringList defauts;
    QuandFenetreModale<frmModele>([&](frmModele& d) {
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(d.CmdValider->size(), QSize(30, 30));
        EXPECT_EQ(d.CmdAnnuler->cursor().shape(), Qt::PointingHandCursor);
        // A lower bound only: the window may be wider than 311.
        EXPECT_GE(d.width(), 311);
        AuditDisposition audit(QStringLiteral("frmModele"));
        audit.Verifier(&d);
        // The audit object ends with the callback, so its findings are copied out and reported
        // after the window has closed.
        defauts << audit.Defauts();
        d.CmdAnnuler->click();
    });
    // Cancel gives false even though page 4 already has a model: the result tells of an attachment
    // made now, not of one that exists.
    EXPECT_FALSE(dialogue.Ouvrir(projet.con(), 4));
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}
