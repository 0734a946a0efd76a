// The Flash object's row and files: creation and Null loads, the import of a chosen animation at
// the project save with its questions, change test, deletion, copies in one project and into
// another, and the size.
#include "tests/cells/flash/ProjetFlash.h"

#include "cells/RegistreObjets.h"
#include "platform/messages/MessageService.h"
#include "studio/project/SauvegardeObjets.h"
#include "tests/support/MessageRecorder.h"

#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace {

// Each test gets the project of ProjetFlash. Nouveau stores a row to start from and Ligne reads
// one back as a single text with its columns joined by "|", so most checks bear on what was stored
// and not on the object's own fields. Ligne puts height before width: an object 40 wide and 30
// high reads "30|40".
class FlashObjet : public ProjetFlash
{
};

TEST_F(FlashObjet, ANewObjectHasNoFileIsTransparentAndFlaggedForExport)
{
    // Initialiser both inserts the row and returns its number. In the expected text the empty
    // places are the file path and the file name, and the two -1 are the background colour and the
    // class id.
    webFlash flash;
    const int32_t n = flash.Initialiser(con());
    EXPECT_GT(n, 0);
    EXPECT_EQ(flash.NomFlash, "Nouveau");
    EXPECT_TRUE(flash.Modif);
    EXPECT_EQ(Ligne(n), QStringList{"Nouveau||0|0|Haute|False|-1||-1|True"});

    // A second object does the reading, so these values come from the row and not from what
    // Initialiser left in the first object.
    webFlash lu;
    ASSERT_TRUE(lu.Ouvrir(n, con()));
    EXPECT_EQ(lu.ClassIdFlash, "-1");
    EXPECT_EQ(lu.CouleurFondFlash, -1);
    EXPECT_EQ(lu.QualiteFlash, "Haute");
    EXPECT_TRUE(lu.MustBeExported);
}

TEST_F(FlashObjet, NullColumnsLoadTheirDefaultsAndThePendingPathIsKept)
{
    // The two NULLs are written out so that these columns hold NULL whatever default the table
    // gives them.
    con()->Execute("INSERT INTO Flash (NumFlash, BoucleFlash, MustBeExported) VALUES (5, NULL, NULL)");
    webFlash flash;
    // Both fields are filled before the load to tell the two treatments apart: a Null name
    // overwrites "avant" with an empty text, while a Null path leaves the pending one in place.
    flash.ChemFichierFlash = "/ailleurs/intro.swf";
    flash.NomFlash = "avant";
    ASSERT_TRUE(flash.Ouvrir(5, con()));
    EXPECT_EQ(flash.NumFlash, 5);
    EXPECT_EQ(flash.NomFlash, "");
    EXPECT_EQ(flash.ChemFichierFlash, "/ailleurs/intro.swf");
    EXPECT_EQ(flash.HauteurFlash, 0);
    EXPECT_EQ(flash.LargeurFlash, 0);
    // Defaults for Null differ from those of a new object: "High" here against "Haute" from
    // Initialiser, and colour 0 against -1.
    EXPECT_EQ(flash.QualiteFlash, "High");
    EXPECT_FALSE(flash.BoucleFlash);
    EXPECT_EQ(flash.CouleurFondFlash, 0);
    EXPECT_EQ(flash.IdentifFlash, "");
    EXPECT_EQ(flash.ClassIdFlash, "-1");
    EXPECT_TRUE(flash.MustBeExported);

    // A number with no row leaves everything as it was.
    ASSERT_TRUE(flash.Ouvrir(99, con()));
    // Ouvrir also returns true when no row has the number, so its result does not tell whether the
    // object exists. The object still carries number 5.
    EXPECT_EQ(flash.NumFlash, 5);
}

TEST_F(FlashObjet, AMissingColumnIsReportedAndTheOpeningFails)
{
    con()->Execute("INSERT INTO Flash (NumFlash, NomFlash, HauteurFlash) VALUES (5, 'Ancien', 40)");
    // The row stays in the table, so the failure comes from the lost column and not from a missing
    // row.
    con()->Execute("ALTER TABLE Flash DROP COLUMN ClassIdFlash");
    ScopedMessageRecorder messages;
    webFlash flash;
    EXPECT_FALSE(flash.Ouvrir(5, con()));
    // The columns read before the missing one keep what they gave.
    EXPECT_EQ(flash.NomFlash, "Ancien");
    // A failed Ouvrir leaves the object partly loaded, so callers have to rely on its result and
    // not on the fields.
    EXPECT_EQ(flash.HauteurFlash, 40);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Contactez Orvane-Atelier !\r\nFormat de base de données incorrecte");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
}

TEST_F(FlashObjet, SavingTheProjectBringsTheChosenFileInUnderTheObjectsNumber)
{
    QTemporaryDir dehors;
    const QString chemin = dehors.filePath("Logo.SWF");
    Ecrire(chemin, "animation");
    // The export flag starts at 0 so that the True read at the end can only come from the save.
    con()->Execute("INSERT INTO Flash (NumFlash, NomFlash, MustBeExported) VALUES (7, 'Logo', 0)");
    webFlash flash;
    ASSERT_TRUE(flash.Ouvrir(7, con()));
    // The choice is made in memory only; the row learns of it through Sauvegarder. The stored name
    // is built from the object's number and keeps the extension's capitals: object 7 with
    // "Logo.SWF" gives "fla7.SWF".
    flash.ChemFichierFlash = chemin;
    flash.IdentifFlash = "Logo.SWF";
    ScopedMessageRecorder messages;
    flash.Sauvegarder();
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(flash.IdentifFlash, "fla7.SWF");
    // An empty path means that nothing is pending, which is what makes the second save below do
    // nothing.
    EXPECT_EQ(flash.ChemFichierFlash, "");
    EXPECT_EQ(Lire(projet->Donnees("fla7.SWF")), "animation");
    EXPECT_EQ(projet->Lignes("SELECT ChemFichierFlash, IdentifFlash, MustBeExported FROM Flash WHERE NumFlash = 7"),
              QStringList{"|fla7.SWF|True"});

    // Nothing pending: nothing asked, nothing written.
    con()->Execute("UPDATE Flash SET NomFlash = 'stocke' WHERE NumFlash = 7");
    // The object still holds the name "Logo" while the row now says "stocke". Had this save
    // written the row, "Logo" would be back.
    flash.Sauvegarder();
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(projet->Lignes("SELECT NomFlash FROM Flash WHERE NumFlash = 7"), QStringList{"stocke"});
}

// A file that cannot be brought in: the question, the buttons the user is offered, and a row
// left alone with its pending path.
TEST_F(FlashObjet, AFileThatCannotBeBroughtInIsAskedAboutAndStaysPending)
{
    QTemporaryDir dehors;
    const QString absent = dehors.filePath("absent.swf");
    // The pending path is stored in the row too, so the object opened below starts with it.
    const int32_t n = Nouveau([&](webFlash& f) {
        f.ChemFichierFlash = absent;
        f.IdentifFlash = "absent.swf";
    });
    const QStringList avant = Ligne(n);
    webFlash flash;
    ASSERT_TRUE(flash.Ouvrir(n, con()));

    {
        // Retry, then the file is still missing: Cancel.
        ScopedMessageRecorder messages;
        // The replies are used in order, one for each failed attempt: the first failure gets
        // Retry, the second gets Cancel, hence exactly two messages.
        messages.Reponses << vbRetry << vbCancel;
        flash.Sauvegarder();
        ASSERT_EQ(messages.Messages.size(), 2);
        for (const auto& m : messages.Messages) {
            EXPECT_EQ(m.texte, "Chemin d'accès introuvable");
            EXPECT_EQ(m.titre, "Enregistrement");
            EXPECT_EQ(m.boutons, vbRetryCancel);
            EXPECT_EQ(m.icone, vbCritical);
        }
        // Cancel leaves the path in the row and in the object, so the next block can save the same
        // object without choosing the file again.
        EXPECT_EQ(Ligne(n), avant);
    }
    {
        // Retry once the file is there: it is brought in.
        ScopedMessageRecorder messages;
        messages.Reponses << vbRetry;
        // Removing any earlier copy first means the bytes read below can only come from this save.
        QFile::remove(projet->Donnees(QStringLiteral("fla%1.swf").arg(n)));
        Ecrire(absent, "tard");
        flash.Sauvegarder();
        EXPECT_TRUE(messages.Messages.isEmpty());
        EXPECT_EQ(Lire(projet->Donnees(QStringLiteral("fla%1.swf").arg(n))), "tard");
    }
    {
        // A folder stands where the copy must go.
        const QString cible = projet->Donnees(QStringLiteral("fla%1.swf").arg(n));
        // The file brought in by the block before has to go first, as a folder cannot be made
        // where a file of that name stands.
        QFile::remove(cible);
        QDir().mkpath(cible);
        // The successful save cleared the path, so it is set again, in memory only. The row read
        // next therefore still has an empty path.
        flash.ChemFichierFlash = absent;
        const QStringList rangee = Ligne(n);
        ScopedMessageRecorder messages;
        flash.Sauvegarder();
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, "Erreur de copie");
        EXPECT_EQ(messages.Messages[0].titre, "Erreur");
        EXPECT_EQ(messages.Messages[0].icone, vbCritical);
        // After a failed copy the object keeps its path and the row is untouched, so a later save
        // can try again.
        EXPECT_EQ(flash.ChemFichierFlash, absent);
        EXPECT_EQ(Ligne(n), rangee);
    }
    {
        // No project folder: the drive is unavailable; Cancel changes nothing.
        Settings::SaveSetting("Parametres", "sauvegarde", QString());
        // The path is still pending from the block before; without it Sauvegarder would have
        // nothing to bring in and would ask nothing. This block comes last because the test does
        // not put the emptied setting back.
        const QStringList rangee = Ligne(n);
        ScopedMessageRecorder messages;
        messages.Reponses << vbCancel;
        flash.Sauvegarder();
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, "Lecteur indisponible");
        EXPECT_EQ(messages.Messages[0].titre, "Enregistrement");
        EXPECT_EQ(messages.Messages[0].boutons, vbRetryCancel);
        EXPECT_EQ(Ligne(n), rangee);
    }
}

// VerifModif returns true when the object matches its row and false when something differs.
TEST_F(FlashObjet, TheChangeTestComparesEveryEditedColumn)
{
    const int32_t n = Nouveau([](webFlash& f) {
        f.NomFlash = "Intro";
        f.LargeurFlash = 300;
        f.HauteurFlash = 200;
    });
    // Each entry moves one field away from the stored value, for instance width 301 against 300,
    // or colour 0 against the -1 given at creation. A value equal to the stored one would prove
    // nothing.
    const std::vector<std::function<void(webFlash&)>> changements{
        [](webFlash& f) { f.NomFlash = "Autre"; },          [](webFlash& f) { f.LargeurFlash = 301; },
        [](webFlash& f) { f.HauteurFlash = 1; },            [](webFlash& f) { f.CouleurFondFlash = 0; },
        [](webFlash& f) { f.ChemFichierFlash = "/a.swf"; }, [](webFlash& f) { f.IdentifFlash = "a.swf"; },
        [](webFlash& f) { f.QualiteFlash = "Basse"; },      [](webFlash& f) { f.BoucleFlash = true; },
        [](webFlash& f) { f.ClassIdFlash = "D27CDB6E"; },
    };
    webFlash flash;
    ASSERT_TRUE(flash.Ouvrir(n, con()));
    EXPECT_TRUE(flash.VerifModif());
    for (size_t i = 0; i < changements.size(); ++i) {
        // A fresh object for each entry keeps one change from hiding that another goes unnoticed.
        webFlash change;
        change.Ouvrir(n, con());
        changements[i](change);
        EXPECT_FALSE(change.VerifModif()) << i;
    }
    // Here the row changes and the object does not: a Null quality against the loaded "Haute"
    // counts as a difference. So does a number with no row, as 999 shows next.
    con()->Execute("UPDATE Flash SET QualiteFlash = NULL WHERE NumFlash = ?", {n});
    EXPECT_FALSE(flash.VerifModif());
    flash.NumFlash = 999;
    EXPECT_FALSE(flash.VerifModif());
}

TEST_F(FlashObjet, DeletionKeepsTheGivenCellAndTheFiles)
{
    Page(1, "Standard");
    con()->Execute("INSERT INTO Ligne (numligne, numpage, PositionLigne) VALUES (10, 1, 1)");
    const int32_t n = Nouveau([](webFlash& f) { f.IdentifFlash = "fla1.swf"; });
    Ecrire(projet->Donnees("fla1.swf"), "x");
    // Three cells show the same object. The argument of supprimer is a cell number, not an object
    // number: cells 1 and 3 go, cell 2 stays, and the Flash row is deleted.
    for (int c : {1, 2, 3})
        con()->Execute("INSERT INTO [Case] (NumCase, NumLigne, TypeObjetCase, NumObjetCase, PositionCase) "
                       "VALUES (?, 10, 'Flash', ?, ?)",
                       {c, n, c});
    webFlash flash;
    flash.Ouvrir(n, con());
    flash.supprimer(2);
    EXPECT_TRUE(Ligne(n).isEmpty());
    EXPECT_EQ(projet->Lignes("SELECT NumCase FROM [Case] ORDER BY NumCase"), QStringList{"2"});
    EXPECT_TRUE(QFileInfo::exists(projet->Donnees("fla1.swf")));
}

TEST_F(FlashObjet, ACopyInTheProjectGetsAFileOfItsOwn)
{
    const int32_t n = Nouveau([](webFlash& f) {
        f.NomFlash = "Intro";
        f.IdentifFlash = "Intro.SWF";
        f.LargeurFlash = 40;
        f.HauteurFlash = 30;
        f.QualiteFlash = "Basse";
        f.ClassIdFlash = "ABC";
        f.CouleurFondFlash = 255;
        f.BoucleFlash = true;
    });
    Ecrire(projet->Donnees("Intro.SWF"), "source");
    webFlash source;
    source.Ouvrir(n, con());
    const std::unique_ptr<webFlash> copie = source.Copier();
    const int32_t c = copie->NumFlash;
    // The copy's file takes the copy's own number and the source's extension, so "Intro.SWF"
    // copied as object 5 becomes "fla5.SWF".
    const QString nom = QStringLiteral("fla%1.SWF").arg(c);
    EXPECT_EQ(Ligne(c), QStringList{QStringLiteral("Copie de Intro_%1||30|40|Basse|True|255|%2|ABC|True").arg(c).arg(nom)});
    EXPECT_EQ(Lire(projet->Donnees(nom)), "source");
    // The copied bytes are also left in the temp folder under the same name with "new_" in front.
    EXPECT_EQ(Lire(projet->Donnees("temp/new_" + nom)), "source");

    // A new file for the source leaves the copy's alone.
    Ecrire(projet->Donnees("Intro.SWF"), "nouveau");
    EXPECT_EQ(Lire(projet->Donnees(nom)), "source");

    // The prefix is not added twice.
    const std::unique_ptr<webFlash> seconde = copie->Copier();
    // Only the number is added again: copying "Copie de Intro_5" as object 6 gives "Copie de
    // Intro_5_6".
    EXPECT_EQ(seconde->NomFlash, QStringLiteral("Copie de Intro_%1_%2").arg(c).arg(seconde->NumFlash));
}

TEST_F(FlashObjet, ACopyIntoAnotherProjectTakesItsFileAndKeepsNoOutsidePath)
{
    QTemporaryDir dehors;
    Ecrire(dehors.filePath("choisi.swf"), "choisi");
    struct Cas {
        const char* nom;
        QString chemin;    // pending choice
        QString identif;   // project copy of the source
        QByteArray octets; // expected bytes of the copy, empty: none
        QString identifAttendu;
    };
    // The cases follow the order in which CopierVers looks for a file: the pending one, then the
    // project copy, then none. The extension is that of the file really taken, so when "parti.swf"
    // is gone and "fla3.Swf" serves, the result ends in ".Swf". With no file at all the source's
    // name is kept unchanged.
    const QList<Cas> cas{
        {"pending file", dehors.filePath("choisi.swf"), "choisi.swf", "choisi", "fla%1.swf"},
        {"project copy", QString(), "fla3.Swf", "source", "fla%1.Swf"},
        {"pending file gone, project copy", dehors.filePath("parti.swf"), "fla3.Swf", "source", "fla%1.Swf"},
        {"no file at all", QString(), "absent.swf", QByteArray(), "absent.swf"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Projet autre;
        Ecrire(autre.Donnees("fla3.Swf"), "source");
        // The source has its export flag at 0, yet the copy must read True. Its path column must
        // be empty in each case, even where the source had a pending path.
        autre.Con().Execute("INSERT INTO Flash (NumFlash, NomFlash, ChemFichierFlash, IdentifFlash, HauteurFlash, "
                          "LargeurFlash, QualiteFlash, BoucleFlash, CouleurFondFlash, ClassIdFlash, MustBeExported) "
                          "VALUES (3, 'Anim', ?, ?, 20, 10, 'Basse', -1, 0, 'X', 0)",
                          {c.chemin, c.identif});
        webFlash source;
        // The source is read through the other project's connection, while the copy's row goes to
        // this project's. The path passed to CopierVers is the source project's.
        ASSERT_TRUE(source.Ouvrir(3, &autre.Con()));
        const std::unique_ptr<webFlash> copie = source.CopierVers(con(), autre.Chemin());
        const int32_t n = copie->NumFlash;
        // The last case has no "%1", and QString::arg warns when there is no marker to replace.
        const QString identif = c.identifAttendu.contains("%1") ? c.identifAttendu.arg(n) : c.identifAttendu;
        EXPECT_EQ(Ligne(n), QStringList{QStringLiteral("Anim_%1||20|10|Basse|True|0|%2|X|True").arg(n).arg(identif)});
        if (!c.octets.isEmpty()) {
            EXPECT_EQ(Lire(projet->Donnees(identif)), QString::fromLatin1(c.octets));
            EXPECT_EQ(Lire(projet->Donnees("temp/new_" + identif)), QString::fromLatin1(c.octets));
        }
    }
}

TEST_F(FlashObjet, TheSizeIsThatOfThePendingFileElseOfTheProjectCopy)
{
    QTemporaryDir dehors;
    Ecrire(dehors.filePath("a.swf"), "12345");
    Ecrire(projet->Donnees("fla1.swf"), "123");
    struct Cas {
        QString chemin;
        QString identif;
        int32_t taille;
    };
    // A pending path decides alone, even when its file is missing: the fourth case gives 0 and not
    // the 3 bytes of "fla1.swf". This differs from CopierVers, which falls back on the project
    // copy.
    for (const Cas& c : {Cas{dehors.filePath("a.swf"), "fla1.swf", 5}, Cas{QString(), "fla1.swf", 3},
                         Cas{QString(), "manque.swf", 0}, Cas{dehors.filePath("manque.swf"), "fla1.swf", 0},
                         Cas{QString(), QString(), 0}}) {
        // The object is never opened on a row; the size comes from these two fields and the files
        // on disk.
        webFlash flash;
        flash.ChemFichierFlash = c.chemin;
        flash.IdentifFlash = c.identif;
        EXPECT_EQ(flash.TailleObjet(), c.taille) << c.chemin.toStdString() << " " << c.identif.toStdString();
    }
}

// The studio's save opens every Flash row through the registry and brings pending files in.
TEST_F(FlashObjet, TheProjectSaveBringsEveryPendingAnimationIn)
{
    // The type has to be registered before the save, which creates its objects through the
    // registry. It is withdrawn at the end so that the entry does not outlive the test.
    RegistreObjets::Enregistrer(webFlash::Type, [] { return std::make_unique<webFlash>(); });
    QTemporaryDir dehors;
    Ecrire(dehors.filePath("a.swf"), "a");
    const int32_t enAttente = Nouveau([&](webFlash& f) {
        f.ChemFichierFlash = dehors.filePath("a.swf");
        f.IdentifFlash = "a.swf";
    });
    // This row has no pending path and its file was never made. The save must pass over it without
    // a message and leave its name as it is.
    const int32_t range = Nouveau([](webFlash& f) { f.IdentifFlash = "fla1.swf"; });
    ScopedMessageRecorder messages;
    SauvegardeObjets::Sauvegarder(*con());
    EXPECT_TRUE(messages.Messages.isEmpty());
    const QString nom = QStringLiteral("fla%1.swf").arg(enAttente);
    EXPECT_EQ(Lire(projet->Donnees(nom)), "a");
    EXPECT_EQ(projet->Lignes("SELECT NumFlash, ChemFichierFlash, IdentifFlash FROM Flash ORDER BY NumFlash"),
              (QStringList{QStringLiteral("%1||%2").arg(enAttente).arg(nom), QStringLiteral("%1||fla1.swf").arg(range)}));
    RegistreObjets::Retirer(webFlash::Type);
}

} // namespace
