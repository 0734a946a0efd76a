// The rights dialog of one group on one designed table, driven with the mouse and the keyboard
// (offscreen).
#include "metabase/ui/frmDroitTable.h"

#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

QCheckBox* caseDroit(QWidget& d, const char* nom)
{
    return d.findChild<QCheckBox*>(QString::fromLatin1(nom));
}

QComboBox* listeDroit(QWidget& d, const char* nom)
{
    return d.findChild<QComboBox*>(QString::fromLatin1(nom));
}

void cliquerDroit(QWidget& d, const char* nom)
{
    QTest::mouseClick(d.findChild<QAbstractButton*>(QString::fromLatin1(nom)), Qt::LeftButton);
}

// The state of the three boxes and two lists: "C" when Création is checked, then for each list
// "-" when disabled or its entry.
QString etat(QWidget& d)
{
    const auto portee = [&](const char* caseNom, const char* listeNom) -> QString {
        QComboBox* liste = listeDroit(d, listeNom);
        return QString(caseDroit(d, caseNom)->isChecked() ? "x" : "o") + ':'
            + (liste->isEnabled() ? liste->currentText() : QStringLiteral("-"));
    };
    return QString(caseDroit(d, "CheckCreation")->isChecked() ? "x" : "o") + ' ' + portee("CheckModif", "ComboModif")
        + ' ' + portee("CheckSupp", "ComboSupp");
}

// Opens the dialog on the code, runs `action` on it once shown, and returns what Ouvrir returned.
QString ouvrir(const QString& code, const std::function<void(frmDroitTable&)>& action)
{
    frmDroitTable dialogue;
    QuandFenetreModale<frmDroitTable>([&](frmDroitTable& d) { action(d); });
    return dialogue.Ouvrir(QStringLiteral("Annonces"), QStringLiteral("Clients"), code);
}

TEST(frmDroitTable, UnCodeStockeSeMontreEtRevientSansChangement)
{
    const struct {
        const char* code;
        const char* etat;
        const char* retour;
    } cas[] = {
        {"000", "o o:- o:-", "000"},
        {"123", "x x:Utilisateur x:Groupe", "123"},
        {"100", "x o:- o:-", "100"},
        {"031", "o x:Groupe x:Tous", "031"},
        // Any other character leaves its part "0".
        {"2x2", "o o:- x:Utilisateur", "002"},
        {"14", "x o:- o:-", "100"},
        {"", "o o:- o:-", "000"},
    };
    for (const auto& c : cas) {
        QString vu;
        const QString retour = ouvrir(QString::fromLatin1(c.code), [&](frmDroitTable& d) {
            vu = etat(d);
            cliquerDroit(d, "CmdValider");
        });
        EXPECT_EQ(vu, QString::fromLatin1(c.etat)) << c.code;
        EXPECT_EQ(retour, QString::fromLatin1(c.retour)) << c.code;
    }
}

TEST(frmDroitTable, LesCasesEtLesListesFontLeCode)
{
    // Checking "Modification" offers "Tous" (1); the list then gives 2 or 3; unchecking gives 0
    // whatever entry was shown. Création alone, Suppression to "Utilisateur".
    EXPECT_EQ(ouvrir("000",
                     [](frmDroitTable& d) {
                         cliquerDroit(d, "CheckModif");
                         EXPECT_EQ(etat(d), "o x:Tous o:-");
                         EXPECT_EQ(d.Code(), "010");
                         QComboBox* liste = listeDroit(d, "ComboModif");
                         liste->setFocus();
                         QTest::keyClick(liste, Qt::Key_Down);
                         QTest::keyClick(liste, Qt::Key_Down);
                         EXPECT_EQ(d.Code(), "030");
                         cliquerDroit(d, "CheckModif");
                         EXPECT_EQ(etat(d), "o o:- o:-");
                         cliquerDroit(d, "CheckCreation");
                         cliquerDroit(d, "CheckSupp");
                         QComboBox* supp = listeDroit(d, "ComboSupp");
                         supp->setFocus();
                         QTest::keyClick(supp, Qt::Key_Down);
                         cliquerDroit(d, "CmdValider");
                     }),
              "102");
    // Checking again starts from "Tous", whatever entry the list kept.
    EXPECT_EQ(ouvrir("003",
                     [](frmDroitTable& d) {
                         cliquerDroit(d, "CheckSupp");
                         cliquerDroit(d, "CheckSupp");
                         EXPECT_EQ(etat(d), "o o:- x:Tous");
                         cliquerDroit(d, "CmdValider");
                     }),
              "001");
}

TEST(frmDroitTable, AnnulerRendMoinsUnTroisFois)
{
    EXPECT_EQ(ouvrir("123",
                     [](frmDroitTable& d) {
                         cliquerDroit(d, "CheckCreation");
                         cliquerDroit(d, "CmdAnnuler");
                     }),
              "-1-1-1");
    EXPECT_EQ(ouvrir("123", [](frmDroitTable& d) { QTest::keyClick(&d, Qt::Key_Escape); }), "-1-1-1");
}

TEST(frmDroitTable, LegendeExplicationEtDisposition)
{
    frmDroitTable dialogue;
    QuandFenetreModale<frmDroitTable>([](frmDroitTable& d) {
        EXPECT_EQ(d.windowTitle(), "Droits Type-Groupe utilisateurs");
        EXPECT_EQ(d.findChild<QLabel*>("ExplicDroits")->text(), "Définissez les droits du groupe Clients\n pour le type Annonces:");
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        AuditDisposition audit(QStringLiteral("frmDroitTable"));
        audit.Verifier(&d);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        cliquerDroit(d, "CmdValider");
    });
    dialogue.Ouvrir("Annonces", "Clients", "123");
    // A new table has no name yet: nothing between the words and the colon.
    QuandFenetreModale<frmDroitTable>([](frmDroitTable& d) {
        EXPECT_EQ(d.findChild<QLabel*>("ExplicDroits")->text(), "Définissez les droits du groupe G\n pour le type :");
        cliquerDroit(d, "CmdAnnuler");
    });
    dialogue.Ouvrir("", "G", "000");
}

} // namespace
