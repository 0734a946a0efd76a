// The link editor of a news item on a project made by the creation code: each kind of link written
// into the item's row of Liens and shown again when the row is reopened, a missing target refused,
// a new row made, a cancel leaving the row; the news editor's link command opening it; its layout
// for each kind.
#include "cells/news/ui/frmLienNews.h"
#include "cells/PorteurLien.h"
#include "cells/ui/ChoixPageLigne.h"
#include "tests/cells/news/ui/EditeurNewsDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The order of these six columns fixes the expected strings below. "-1|-1||tarif
// 2009.pdf|/docs/tarif 2009.pdf|False" reads as no page, no line, an empty address, the file's
// name, its path, and no new window.
const QString ColonnesLien =
    QStringLiteral("NumLienPage, numLienLigne, autrelien, FileAutreLien, CheminAutreLien, LinkWindows");

// Each test starts with one stored news item and one link row, whose number is in numLien. The
// tests let the window rewrite that row, then compare it with what rangee() reads back from the
// database.
class LienNews : public EditeurNewsDeTest
{
protected:
    // The order matters: the base makes the project, the lines need the number of its first page,
    // and the news must be stored before it is opened and asked for its link holder.
    void SetUp() override
    {
        EditeurNewsDeTest::SetUp();
        const QStringList page = lignes(QStringLiteral("select NumPage, TypePage from Page where NomPage = 'Page 1'"));
        ASSERT_EQ(page.size(), 1);
        // The row comes back as "number|category". Field 0 gives the number, and everything from
        // field 1 on gives the category, which choisirPage() later looks for in the list of types.
        numPage = page[0].section(QLatin1Char('|'), 0, 0).toInt();
        categorie = page[0].section(QLatin1Char('|'), 1);
        sql("insert into Ligne (NumLigne, NumPage, PositionLigne, NomLigne) values (501, ?, 1, 'Tarifs'), "
            "(502, ?, 2, 'Contact')",
            {numPage, numPage});
        numNews = boite("Infos", {"Soldes"});
        news.Ouvrir(numNews, &con());
        porteur = news.PorteurLien();
        // The holder as the news editor prepares it, and the row it makes for an item without link.
        numLien = -1;
        // numLien goes in as -1 and comes back as the number of the new row, on which nearly all
        // the tests then open the window.
        porteur->AjouterLien(numLien, QStringLiteral("News"));
    }

    QString rangee(int32_t numero)
    {
        // value(0) gives an empty string when the row does not exist, so a missing row shows up as
        // a failed comparison instead of an index out of range.
        return lignes(QStringLiteral("select %1 from Liens where NumLien = %2").arg(ColonnesLien).arg(numero)).value(0);
    }

    // Chooses the page of the project's first page in the window, as the user does.
    void choisirPage(frmLienNews& f)
    {
        f.OptionPage->click();
        // The category must be chosen first, since the list of pages is searched only after it. An
        // assertion that fails here leaves this helper only, and the calling test goes on.
        const int indice = f.FramePage->typelien->findText(categorie);
        ASSERT_GE(indice, 0);
        f.FramePage->typelien->setCurrentIndex(indice);
        // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so
        // the signal is sent by hand to run what the window does on a real choice.
        emit f.FramePage->typelien->activated(indice);
        QListWidget* pages = f.FramePage->listelien;
        for (int i = 0; i < pages->count(); ++i)
            if (f.FramePage->PageA(i) == numPage) {
                // Selecting a row from code does not emit itemClicked either, so both are done.
                // PageA(i) gives the page number behind list row i, which avoids matching on the
                // displayed name.
                pages->setCurrentRow(i);
                emit pages->itemClicked(pages->item(i));
                return;
            }
        ADD_FAILURE() << "page not listed";
    }

    webnews news;
    // Declared after news, so it is destroyed before the news it was obtained from.
    std::unique_ptr<PorteurLien> porteur;
    int32_t numNews = 0;
    int32_t numLien = -1;
    int32_t numPage = 0;
    QString categorie;
};

TEST_F(LienNews, EachKindWritesTheItemsRowAndShowsAgain)
{
    // Each case holds the action that chooses the kind, the state wanted for the new window box,
    // the expected row, and the radio button that must be checked on reopening. With page number
    // 3, "%1|-1||||True" becomes "3|-1||||True".
    const struct {
        const char* nom;
        std::function<void(frmLienNews&)> choisir;
        bool fenetre;
        QString rangee; // with %1 for the page number
        QRadioButton* frmLienNews::*option;
    } cas[] = {
        {"page", [this](frmLienNews& f) { choisirPage(f); }, true, "%1|-1||||True", &frmLienNews::OptionPage},
        {"ligne",
         [this](frmLienNews& f) {
             choisirPage(f);
             // Picking a line after the page puts its number, 502, in the second column. The case
             // before it, with a page alone, leaves -1 there.
             f.FramePage->ComboLigne->setCurrentIndex(f.FramePage->ComboLigne->findText("Contact"));
         },
         false, "%1|502||||False", &frmLienNews::OptionPage},
        {"retour", [](frmLienNews& f) { f.OptionRetour->click(); }, true, "-2|-1||||False",
         &frmLienNews::OptionRetour},
        {"adresse",
         [](frmLienNews& f) {
             f.OptionAdresse->click();
             // The spaces around the address are dropped from the expected row, while the quotes,
             // "?" and "&" inside it must reach the database unchanged.
             f.TextAdresse->setText(" http://exemple.fr/a?b=1&c='d' ");
         },
         true, "-1|-1|http://exemple.fr/a?b=1&c='d'|||True", &frmLienNews::OptionAdresse},
        {"fichier",
         [this](frmLienNews& f) {
             // The path has to be queued before cmdFichier is clicked, because the click takes it
             // as the answer of the file dialog.
             messages.Chemins << QStringLiteral("/docs/tarif 2009.pdf");
             f.OptionFichier->click();
             f.cmdFichier->click();
         },
         false, "-1|-1||tarif 2009.pdf|/docs/tarif 2009.pdf|False", &frmLienNews::OptionFichier},
        {"aucun", [](frmLienNews& f) { f.AucunLien->click(); }, true, "-1|-1||||False",
         &frmLienNews::AucunLien},
    };
    // All the cases rewrite the same row, so each one also proves that the previous kind is
    // cleared. The file case follows the address case and expects the address column to be empty
    // again.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            frmLienNews f;
            f.Charger(QStringLiteral("News"), numLien, *porteur);
            c.choisir(f);
            // Back and none open no window: their choice is cleared.
            if (f.NewWindow->isEnabled())
                f.NewWindow->setChecked(c.fenetre);
            // Valider() writes the row. The number must stay the same, since an existing link is
            // updated and not replaced by a new one.
            ASSERT_TRUE(f.Valider());
            EXPECT_EQ(f.NumLien(), numLien);
        }
        // replace() is used and not arg() because several expected rows have no %1, and arg()
        // warns when it finds no marker.
        EXPECT_EQ(rangee(numLien), QString(c.rangee).replace(QStringLiteral("%1"), QString::number(numPage)));
        EXPECT_EQ(lignes(QStringLiteral("select ObjetLien, numobjet from Liens where NumLien = %1").arg(numLien)),
                  QStringList{QStringLiteral("News|%1").arg(numNews)});

        // Reopened: the same choice shown, and written back unchanged.
        frmLienNews f;
        f.Charger(QStringLiteral("News"), numLien, *porteur);
        EXPECT_TRUE((f.*(c.option))->isChecked());
        ASSERT_TRUE(f.Valider());
        EXPECT_EQ(rangee(numLien), QString(c.rangee).replace(QStringLiteral("%1"), QString::number(numPage)));
    }
    EXPECT_EQ(messages.Textes(), QStringList{});
    // Twelve validations later the table still holds the single row made in SetUp.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Liens")), QStringList{"1"});
}

TEST_F(LienNews, ReopenedRowShowsItsPageLineAddressAndFile)
{
    // The row is written by SQL and not by the window, so this checks the loading alone. -1 in
    // LinkWindows stands for true.
    sql("update Liens set NumLienPage = ?, numLienLigne = 502, LinkWindows = -1 where NumLien = ?", {numPage, numLien});
    {
        frmLienNews f;
        f.Charger(QStringLiteral("News"), numLien, *porteur);
        EXPECT_EQ(f.FramePage->typelien->currentText(), categorie);
        EXPECT_EQ(f.FramePage->numlien->text(), "Page 1");
        EXPECT_EQ(f.FramePage->ComboLigne->currentText(), "Contact");
        EXPECT_TRUE(f.NewWindow->isChecked());
        // The window is never shown here, so isVisible() would be false for every frame.
        // isHidden() tells which frames were explicitly hidden.
        EXPECT_FALSE(f.FramePage->isHidden());
        EXPECT_TRUE(f.FrameAdresse->isHidden());
    }
    // A file already in the project shows its name and stays there when kept.
    sql("update Liens set NumLienPage = -1, numLienLigne = -1, FileAutreLien = '12_tarif.pdf', "
        "CheminAutreLien = '' where NumLien = ?",
        {numLien});
    frmLienNews f;
    f.Charger(QStringLiteral("News"), numLien, *porteur);
    EXPECT_TRUE(f.OptionFichier->isChecked());
    EXPECT_EQ(f.TextFichier->text(), "12_tarif.pdf");
    ASSERT_TRUE(f.Valider());
    // The last column is still True because the second update left LinkWindows as the first one
    // had set it. The empty path goes with a file that is already in the project.
    EXPECT_EQ(rangee(numLien), "-1|-1||12_tarif.pdf||True");
}

TEST_F(LienNews, AKindWithoutItsTargetIsRefused)
{
    const QString avant = rangee(numLien);
    const struct {
        QRadioButton* frmLienNews::*option;
        QString message;
    } cas[] = {{&frmLienNews::OptionPage, "Choisissez la page du lien."},
               {&frmLienNews::OptionAdresse, "Saisissez l'adresse du lien."},
               {&frmLienNews::OptionFichier, "Choisissez le fichier du lien."}};
    // Every pass uses a new window on the same row and clears the recorded messages, so the list
    // compared below holds the message of this kind alone.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message.toStdString());
        messages.Effacer();
        frmLienNews f;
        f.Charger(QStringLiteral("News"), numLien, *porteur);
        (f.*(c.option))->click();
        // An address made of spaces counts as missing. No path is queued for the file dialog, so
        // the click on the next line ends without a file.
        f.TextAdresse->setText("   ");
        f.cmdFichier->click(); // cancelled
        EXPECT_FALSE(f.Valider());
        EXPECT_EQ(messages.Textes(), QStringList{c.message});
        EXPECT_EQ(rangee(numLien), avant);
    }
}

TEST_F(LienNews, OpenedWithoutRowMakesOne)
{
    frmLienNews f;
    // -1 means that the item has no link yet. The row is made with a number above the one from
    // SetUp and belongs to the same news item, and "forum" is kept as typed, without a scheme.
    f.Charger(QStringLiteral("News"), -1, *porteur);
    EXPECT_TRUE(f.AucunLien->isChecked());
    f.OptionAdresse->click();
    f.TextAdresse->setText("forum");
    ASSERT_TRUE(f.Valider());
    EXPECT_GT(f.NumLien(), numLien);
    EXPECT_EQ(rangee(f.NumLien()), "-1|-1|forum|||False");
    EXPECT_EQ(lignes(QStringLiteral("select ObjetLien, numobjet from Liens where NumLien = %1").arg(f.NumLien())),
              QStringList{QStringLiteral("News|%1").arg(numNews)});
}

TEST_F(LienNews, CancelLeavesTheRowAndOkWritesIt)
{
    const QString avant = rangee(numLien);
    // The action must be registered before Ouvrir(), which returns only once the modal window is
    // closed. Ouvrir() gives the same number after a cancel and after OK, so only the row tells
    // them apart.
    QuandFenetreModale<frmLienNews>([](frmLienNews& f) {
        f.OptionRetour->click();
        f.cmdAnnuler->click();
    });
    {
        frmLienNews f;
        EXPECT_EQ(f.Ouvrir(QStringLiteral("News"), numLien, QString(), *porteur), numLien);
    }
    EXPECT_EQ(rangee(numLien), avant);

    QuandFenetreModale<frmLienNews>([](frmLienNews& f) {
        f.OptionRetour->click();
        f.cmdOK->click();
    });
    frmLienNews f;
    EXPECT_EQ(f.Ouvrir(QStringLiteral("News"), numLien, QString(), *porteur), numLien);
    EXPECT_EQ(rangee(numLien), "-2|-1||||False");
}

TEST_F(LienNews, TheEditorsLinkCommandOpensItOnTheItemsRow)
{
    // The editor works on a second news item, "Agenda", so the owner of the link is checked
    // against objet->NumNews and not against the fixture's numNews.
    WebNewsCtr& e = ouvrir(boite("Agenda", {"Salon"}));
    cliquer(e, 1);
    QuandFenetreModale<frmLienNews>([](frmLienNews& f) {
        f.OptionAdresse->click();
        f.TextAdresse->setText("http://salon.exemple.fr");
        f.NewWindow->setChecked(true);
        f.cmdOK->click();
    });
    // The click returns after the registered action has closed the link window. By then the item
    // in memory must already carry the number of its row.
    e.cmdlien->click();
    const int32_t lien = objet->ListNews().Item(1).numlien;
    ASSERT_GE(lien, 0);
    EXPECT_EQ(rangee(lien), "-1|-1|http://salon.exemple.fr|||True");
    EXPECT_EQ(lignes(QStringLiteral("select ObjetLien, numobjet from Liens where NumLien = %1").arg(lien)),
              QStringList{QStringLiteral("News|%1").arg(objet->NumNews)});
}

TEST_F(LienNews, FitsForEachKind)
{
    for (QRadioButton* frmLienNews::*option : {&frmLienNews::AucunLien, &frmLienNews::OptionPage,
                                               &frmLienNews::OptionRetour, &frmLienNews::OptionAdresse,
                                               &frmLienNews::OptionFichier}) {
        frmLienNews f;
        f.Charger(QStringLiteral("News"), numLien, *porteur);
        // The window is shown before the kind is clicked, so that the audit measures a real layout
        // with the frame of that kind open. The page kind also gets its lists filled by
        // choisirPage().
        f.show();
        (f.*option)->click();
        if (option == &frmLienNews::OptionPage)
            choisirPage(f);
        SCOPED_TRACE((f.*option)->text().toStdString());
        AuditDisposition audit(QStringLiteral("frmLienNews"));
        audit.Verifier(&f);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    }
}

TEST_F(LienNews, AFileChosenOutsideIsBroughtInByTheProjectSave)
{
    QTemporaryDir dehors;
    const QString chemin = dehors.filePath(QStringLiteral("tarif 2009.pdf"));
    {
        // The inner block closes the file, so its four bytes are on disk before the save copies
        // it.
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("prix");
    }
    {
        frmLienNews f;
        f.Charger(QStringLiteral("News"), numLien, *porteur);
        messages.Chemins << chemin;
        f.OptionFichier->click();
        f.cmdFichier->click();
        f.NewWindow->setChecked(true);
        ASSERT_TRUE(f.Valider());
    }
    // Validating the window only records the name and the full path outside the project. The file
    // itself is brought in by the save below.
    EXPECT_EQ(rangee(numLien), QStringLiteral("-1|-1||tarif 2009.pdf|%1|True").arg(chemin));

    webnews projet;
    projet.Ouvrir(numNews, &con());
    projet.Sauvegarder();
    // The file's name in the project is the link's number, an underscore, and the original name
    // with its space turned into an underscore. Link 1 gives "1_tarif_2009.pdf", so two links to
    // files of the same name do not collide.
    const QString nom = QString::number(numLien) + QStringLiteral("_tarif_2009.pdf");
    // After the save the path is empty and the new name replaces the old one, while the new window
    // choice is kept.
    EXPECT_EQ(rangee(numLien), QStringLiteral("-1|-1||%1||True").arg(nom));
    QFile copie(QDir(creation.DossierProjet()).filePath(QStringLiteral("donnees/") + nom));
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_EQ(copie.readAll(), "prix");

    // Reopened, the link shows the file in the project.
    frmLienNews f;
    f.Charger(QStringLiteral("News"), numLien, *porteur);
    EXPECT_TRUE(f.OptionFichier->isChecked());
    EXPECT_EQ(f.TextFichier->text(), nom);
    EXPECT_TRUE(f.NewWindow->isChecked());
}

} // namespace
