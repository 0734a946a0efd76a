// The table editor's rights frame on the VezuzIde database of a real new project, driven with the
// mouse (offscreen): the tree of groups and members, the allowed groups, the rights dialog, and
// the user dialog through its seam (a fake, and the studio's own dialog).
#include "metabase/CreationUtilisateur.h"
#include "metabase/ui/CadreDroitsTable.h"
#include "metabase/ui/frmDroitTable.h"

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Secrets.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/ui/projet/CreationUtilisateurStudio.h"
#include "studio/ui/projet/frmCreerUser.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Records what the frame asks of the user dialog.
class CreationUtilisateurFausse : public CreationUtilisateur
{
public:
    struct Appel {
        Connexion* con = nullptr;
        int mode = -1;
        int32_t groupe = 0;
        int32_t utilisateur = 0;
    };
    QList<Appel> appels;

    void Ouvrir(Connexion& con, int mode, int32_t numGroupe, int32_t numUtilisateur) override
    {
        appels.append({&con, mode, numGroupe, numUtilisateur});
    }
};

class CadreDroitsTableTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        ASSERT_NE(creation.ConVezuzIde(), nullptr);
        vsql("delete from Groupe");
        vsql("delete from Utilisateur");
        vsql("delete from DroitTable");
        vsql("insert into Groupe (numGroupe, NomGroupe) values (1, 'Clients')");
        vsql("insert into Groupe (numGroupe, NomGroupe) values (2, 'Vendeurs')");
        vsql("insert into Utilisateur (numUtilisateur, Nomutilisateur, numGroupe) values (1, 'Anne', 1)");
        vsql("insert into Utilisateur (numUtilisateur, Nomutilisateur, numGroupe) values (3, 'Zoé', 1)");
        vsql("insert into Utilisateur (numUtilisateur, Nomutilisateur, numGroupe) values (2, 'Paul', 2)");
        vsql("insert into DroitTable (NomTable, NumGroupe, Droits) values ('Table12', 2, '010')");
        vsql("insert into DroitTable (NomTable, NumGroupe, Droits) values ('Table13', 1, '111')");
        cadre.resize(640, 320);
        cadre.show();
        cadre.Ouvrir(&vez(), QStringLiteral("Annonces"), 12);
    }

    Connexion& vez() { return *creation.ConVezuzIde(); }
    void vsql(const QString& texte) { vez().Execute(texte); }
    QStringList vlignes(const QString& texte) { return LignesDe(vez(), texte); }
    QStringList droits() { return vlignes("select NomTable, NumGroupe, Droits from DroitTable order by NomTable, NumGroupe"); }

    template<typename T = QWidget>
    T* controle(const char* nom)
    {
        T* trouve = cadre.findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(trouve, nullptr) << nom;
        return trouve;
    }
    QTreeWidget* arbre() { return controle<QTreeWidget>("TreeView1"); }
    QTreeWidget* liste() { return controle<QTreeWidget>("ListDetail"); }

    void cliquer(const char* bouton) { QTest::mouseClick(controle<QAbstractButton>(bouton), Qt::LeftButton); }

    // Clicks the tree node or list item of that key, opening its group first.
    void cliquerCle(QTreeWidget* vue, const QString& cle)
    {
        for (QTreeWidgetItemIterator it(vue); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() != cle)
                continue;
            if ((*it)->parent())
                (*it)->parent()->setExpanded(true);
            vue->scrollToItem(*it);
            QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(*it).center());
            return;
        }
        ADD_FAILURE() << "no node " << cle.toStdString();
    }

    // Each node as its key and text, children indented by two blanks.
    QStringList noeuds(QTreeWidget* vue)
    {
        QStringList lignes;
        for (QTreeWidgetItemIterator it(vue); *it; ++it) {
            int profondeur = 0;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                ++profondeur;
            lignes << QString(profondeur * 2, QLatin1Char(' ')) + (*it)->data(0, Qt::UserRole).toString() + ' '
                    + (*it)->text(0);
        }
        return lignes;
    }

    // The captions of both tree buttons, "+"/"-" for enabled or not, and the shown panels.
    QString etat()
    {
        const auto bouton = [&](const char* nom) -> QString {
            auto* b = controle<QPushButton>(nom);
            return (b->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) + b->text();
        };
        QStringList montres;
        for (const char* nom : {"FrameCateg", "FrameUser", "CmdModifAutorise"})
            if (controle(nom)->isVisible())
                montres << QString::fromLatin1(nom);
        return bouton("CmdAjoute") + " | " + bouton("CmdSuppA") + " | " + montres.join(' ');
    }

    CadreDroitsTable cadre;
};

TEST_F(CadreDroitsTableTest, OuvertureChargeLArbreEtLesGroupesAutorises)
{
    EXPECT_EQ(noeuds(arbre()), (QStringList{"racine Gestion des groupes", "  gr1 Clients", "    us1 Anne", "    us3 Zoé",
                                            "  gr2 Vendeurs", "    us2 Paul"}));
    EXPECT_TRUE(arbre()->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(arbre()->topLevelItem(0)->child(0)->isExpanded());
    EXPECT_EQ(liste()->headerItem()->text(0), "Groupes autorisés");
    EXPECT_EQ(noeuds(liste()), QStringList{"ca2 Vendeurs"});
    EXPECT_EQ(etat(), "+Ajouter | +Supprimer | FrameCateg");

    // A table not saved yet has no allowed group; without a connection nothing is shown.
    cadre.Ouvrir(&vez(), QString(), -1);
    EXPECT_TRUE(noeuds(liste()).isEmpty());
    EXPECT_EQ(noeuds(arbre()).size(), 6);
    cadre.Ouvrir(nullptr, QStringLiteral("Annonces"), 12);
    EXPECT_TRUE(noeuds(arbre()).isEmpty());
    EXPECT_TRUE(noeuds(liste()).isEmpty());
    cliquer("CmdAjoute");
    EXPECT_TRUE(messages.Demandes.isEmpty());
}

TEST_F(CadreDroitsTableTest, ClicsSurLesNoeudsEtLaListe)
{
    const struct {
        const char* cle;
        const char* etat;
    } cas[] = {
        {"racine", "+Ajouter un groupe | -Supprimer | FrameCateg"},
        {"gr1", "+Ajouter un utilisateur | +Supprimer le groupe | FrameCateg"},
        {"us3", "-Ajouter un utilisateur | +Supprimer l'utilisateur | FrameUser"},
        {"racine", "+Ajouter un groupe | -Supprimer l'utilisateur | FrameCateg"},
    };
    for (const auto& c : cas) {
        cliquerCle(arbre(), QString::fromLatin1(c.cle));
        EXPECT_EQ(etat(), QString::fromLatin1(c.etat)) << c.cle;
    }
    cliquerCle(arbre(), "us3");
    EXPECT_EQ(controle<QLabel>("Label12")->text(), "Zoé");

    // "Autorisations" shows between a click on an allowed group and the next node click.
    cliquerCle(arbre(), "gr1");
    cliquerCle(liste(), "ca2");
    EXPECT_EQ(etat(), "+Ajouter un utilisateur | +Supprimer le groupe | FrameCateg CmdModifAutorise");
    cliquerCle(arbre(), "gr2");
    EXPECT_EQ(etat(), "+Ajouter un utilisateur | +Supprimer le groupe | FrameCateg");
}

TEST_F(CadreDroitsTableTest, AccorderUnGroupe)
{
    // The root: nothing happens.
    cliquerCle(arbre(), "racine");
    cliquer("CmdAjCateg");
    EXPECT_EQ(droits().size(), 2);

    // The dialog starts unchecked; OK without a change stores "000".
    cliquerCle(arbre(), "gr1");
    QString explication;
    QuandFenetreModale<frmDroitTable>([&](frmDroitTable& d) {
        explication = d.findChild<QLabel*>("ExplicDroits")->text();
        EXPECT_FALSE(d.findChild<QCheckBox*>("CheckCreation")->isChecked());
        QTest::mouseClick(d.findChild<QAbstractButton*>("CmdValider"), Qt::LeftButton);
    });
    cliquer("CmdAjCateg");
    EXPECT_EQ(explication, "Définissez les droits du groupe Clients\n pour le type Annonces:");
    EXPECT_EQ(droits(), (QStringList{"Table12|1|000", "Table12|2|010", "Table13|1|111"}));
    QStringList autorises = noeuds(liste());
    autorises.sort();
    EXPECT_EQ(autorises, (QStringList{"ca1 Clients", "ca2 Vendeurs"}));

    // A second grant is refused with its message and no dialog (one opened is closed, not waited on).
    bool dialogue = false;
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<frmDroitTable*>(QApplication::activeModalWidget())) {
            dialogue = true;
            d->reject();
        }
    });
    garde.start(500);
    cliquer("CmdAjCateg");
    garde.stop();
    EXPECT_FALSE(dialogue);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Groupe déjà autorisé pour «\u00a0Annonces\u00a0» !");
    EXPECT_EQ(messages.Messages[0].titre, "Impossible d'ajouter");
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);

    // Cancelled: nothing written. A new table's texts name what was typed since.
    vsql("delete from DroitTable where NumGroupe = 1");
    cadre.DefinirNomType(QStringLiteral("Petites annonces"));
    QuandFenetreModale<frmDroitTable>([&](frmDroitTable& d) {
        explication = d.findChild<QLabel*>("ExplicDroits")->text();
        QTest::mouseClick(d.findChild<QAbstractButton*>("CmdAnnuler"), Qt::LeftButton);
    });
    cliquerCle(arbre(), "gr1");
    cliquer("CmdAjCateg");
    EXPECT_EQ(explication, "Définissez les droits du groupe Clients\n pour le type Petites annonces:");
    EXPECT_EQ(droits(), QStringList{"Table12|2|010"});
}

TEST_F(CadreDroitsTableTest, ModifierEtRetirerUnGroupeAutorise)
{
    // Edit: the stored code shown, the new one stored, "Autorisations" hidden again.
    cliquerCle(liste(), "ca2");
    QuandFenetreModale<frmDroitTable>([](frmDroitTable& d) {
        EXPECT_TRUE(d.findChild<QCheckBox*>("CheckModif")->isChecked());
        QTest::mouseClick(d.findChild<QAbstractButton*>("CheckCreation"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QAbstractButton*>("CmdValider"), Qt::LeftButton);
    });
    cliquer("CmdModifAutorise");
    EXPECT_EQ(droits(), (QStringList{"Table12|2|110", "Table13|1|111"}));
    EXPECT_FALSE(controle("CmdModifAutorise")->isVisible());

    // Cancelled: unchanged.
    cliquerCle(liste(), "ca2");
    QuandFenetreModale<frmDroitTable>(
        [](frmDroitTable& d) { QTest::mouseClick(d.findChild<QAbstractButton*>("CmdAnnuler"), Qt::LeftButton); });
    cliquer("CmdModifAutorise");
    EXPECT_EQ(droits(), (QStringList{"Table12|2|110", "Table13|1|111"}));

    // Revoke: asked first; No keeps the row, Yes removes it.
    const QString question = QStringLiteral("Ce groupe n'aura plus accès à ce Type !\r\nVoulez-vous continuer ?");
    cliquerCle(liste(), "ca2");
    messages.Reponses << vbNo;
    cliquer("CmdSupCateg");
    EXPECT_EQ(droits().size(), 2);
    messages.Reponses << vbYes;
    cliquer("CmdSupCateg");
    EXPECT_EQ(droits(), QStringList{"Table13|1|111"});
    EXPECT_TRUE(noeuds(liste()).isEmpty());
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
    EXPECT_EQ(messages.Messages[0].titre, "Annulation de droits");
    EXPECT_EQ(messages.Messages[0].style, vbYesNo + vbInformation);

    // Nothing selected in the list: nothing asked.
    cliquer("CmdSupCateg");
    EXPECT_EQ(messages.Messages.size(), 2);
}

TEST_F(CadreDroitsTableTest, AjouterEtSupprimerGroupesEtMembres)
{
    CreationUtilisateurFausse fausse;
    CreationUtilisateur::Portee portee(fausse);

    // A group from the root: named in an input box, numbered after the highest.
    cliquerCle(arbre(), "racine");
    messages.Saisies << QStringLiteral("Partenaires");
    cliquer("CmdAjoute");
    ASSERT_EQ(messages.Demandes.size(), 1);
    EXPECT_EQ(messages.Demandes[0].legende, "Nom du nouveau groupe :");
    EXPECT_EQ(messages.Demandes[0].filtre, "Création de groupe");
    EXPECT_EQ(messages.Demandes[0].depart, "Nouveau groupe");
    EXPECT_EQ(vlignes("select numGroupe, NomGroupe from Groupe order by 1"),
              (QStringList{"1|Clients", "2|Vendeurs", "3|Partenaires"}));
    EXPECT_TRUE(noeuds(arbre()).contains("  gr3 Partenaires"));

    // After the reload no node is selected: "Ajouter" adds a group as the root does (cancelled
    // here), "Supprimer" has nothing to remove.
    messages.Saisies << QString();
    cliquer("CmdAjoute");
    cliquer("CmdSuppA");
    ASSERT_EQ(messages.Demandes.size(), 2);
    EXPECT_EQ(messages.Demandes[1].legende, "Nom du nouveau groupe :");
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(vlignes("select count(*) from Groupe"), QStringList{"3"});

    // A member of a group, and a member's password, through the user dialog on the VezuzIde
    // connection.
    cliquerCle(arbre(), "gr2");
    cliquer("CmdAjoute");
    EXPECT_TRUE(controle("FrameCateg")->isVisible());
    cliquerCle(arbre(), "us3");
    cliquer("CmdModifPass");
    ASSERT_EQ(fausse.appels.size(), 2);
    EXPECT_EQ(fausse.appels[0].con, &vez());
    EXPECT_EQ(std::tuple(fausse.appels[0].mode, fausse.appels[0].groupe, fausse.appels[0].utilisateur),
              std::tuple(0, 2, -1));
    EXPECT_EQ(fausse.appels[1].con, &vez());
    EXPECT_EQ(std::tuple(fausse.appels[1].mode, fausse.appels[1].groupe, fausse.appels[1].utilisateur),
              std::tuple(1, 0, 3));

    // A member goes without a question.
    cliquerCle(arbre(), "us3");
    cliquer("CmdSuppA");
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(vlignes("select numUtilisateur from Utilisateur order by 1"), (QStringList{"1", "2"}));

    // A group after its question: No keeps it, Yes removes it with its members and rights.
    const QString question = QStringLiteral("Attention tous les utilisateurs du groupe seront supprimés !\r\nVoulez-vous continuer ?");
    cliquerCle(arbre(), "gr1");
    messages.Reponses << vbNo;
    cliquer("CmdSuppA");
    EXPECT_EQ(vlignes("select count(*) from Groupe"), QStringList{"3"});
    cliquerCle(arbre(), "gr1");
    messages.Reponses << vbYes;
    cliquer("CmdSuppA");
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
    EXPECT_EQ(messages.Messages[1].titre, "Suppression de groupe");
    EXPECT_EQ(messages.Messages[1].style, vbYesNo + vbQuestion);
    EXPECT_EQ(noeuds(arbre()), (QStringList{"racine Gestion des groupes", "  gr2 Vendeurs", "    us2 Paul",
                                            "  gr3 Partenaires"}));
    EXPECT_EQ(droits(), QStringList{"Table12|2|010"});
}

TEST_F(CadreDroitsTableTest, LeDialogueDuStudioSurLaBaseVezuzIde)
{
    CreationUtilisateur::Portee portee(*CreationUtilisateurStudio::Raccordement());

    // A new member of "Vendeurs", stored hashed.
    cliquerCle(arbre(), "gr2");
    QuandFenetreModale<frmCreerUser>([](frmCreerUser& d) {
        d.findChild<QLineEdit*>("NomUser")->setText(QStringLiteral("Léa"));
        d.findChild<QLineEdit*>("PasseUser")->setText(QStringLiteral("secret"));
        d.findChild<QLineEdit*>("PasseVerif")->setText(QStringLiteral("secret"));
        QTest::mouseClick(d.findChild<QAbstractButton*>("CmdValider"), Qt::LeftButton);
    });
    cliquer("CmdAjoute");
    EXPECT_EQ(vlignes("select numUtilisateur, Nomutilisateur, numGroupe from Utilisateur where numUtilisateur = 4"),
              QStringList{"4|Léa|2"});
    const QString code = vlignes("select CodeAcces from Utilisateur where numUtilisateur = 4").value(0);
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("secret"), code));
    EXPECT_TRUE(noeuds(arbre()).contains("    us4 Léa"));

    // Its password changed: the name shown, no password shown.
    cliquerCle(arbre(), "us4");
    QuandFenetreModale<frmCreerUser>([](frmCreerUser& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("NomUser")->text(), "Léa");
        EXPECT_FALSE(d.findChild<QLineEdit*>("NomUser")->isEnabled());
        EXPECT_TRUE(d.findChild<QLineEdit*>("PasseUser")->text().isEmpty());
        d.findChild<QLineEdit*>("PasseUser")->setText(QStringLiteral("autre"));
        d.findChild<QLineEdit*>("PasseVerif")->setText(QStringLiteral("autre"));
        QTest::mouseClick(d.findChild<QAbstractButton*>("CmdValider"), Qt::LeftButton);
    });
    cliquer("CmdModifPass");
    EXPECT_TRUE(Secrets::VerifierMotDePasse(
        QStringLiteral("autre"), vlignes("select CodeAcces from Utilisateur where numUtilisateur = 4").value(0)));
}

// Once the tree is loaded again with no node selected (a member added, a member or a group
// deleted), the table's allowed groups show as they now stand, and the frame keeps its size: the
// dialog that holds it follows its size.
TEST_F(CadreDroitsTableTest, LesGroupesAutorisesRestentAffichesApresChaqueChangementDeLArbre)
{
    CreationUtilisateurFausse fausse;
    CreationUtilisateur::Portee portee(fausse);
    vsql("insert into DroitTable (NomTable, NumGroupe, Droits) values ('Table12', 1, '100')");
    cadre.Ouvrir(&vez(), QStringLiteral("Annonces"), 12);
    const struct {
        const char* noeud;
        const char* bouton;
        int reponse;
        QStringList groupes;
    } cas[] = {
        {"gr2", "CmdAjoute", 0, {"ca2 Vendeurs", "ca1 Clients"}},
        {"us3", "CmdSuppA", 0, {"ca2 Vendeurs", "ca1 Clients"}},
        {"gr1", "CmdSuppA", vbYes, {"ca2 Vendeurs"}},
    };
    for (const auto& c : cas) {
        cliquerCle(arbre(), QStringLiteral("gr2"));
        const QSize taille = cadre.sizeHint();
        cliquerCle(arbre(), QLatin1String(c.noeud));
        if (c.reponse)
            messages.Reponses << c.reponse;
        cliquer(c.bouton);
        EXPECT_TRUE(controle("FrameCateg")->isVisible()) << c.noeud;
        EXPECT_FALSE(controle("FrameUser")->isVisible()) << c.noeud;
        EXPECT_EQ(noeuds(liste()), c.groupes) << c.noeud;
        EXPECT_EQ(cadre.sizeHint(), taille) << c.noeud;
    }
}

TEST_F(CadreDroitsTableTest, ImagesEtDisposition)
{
    // The tree's pictures come from the program folder.
    for (const char* nom : {"racine", "groupe", "utilisateur"}) {
        const QString relatif = QStringLiteral("bmp/droits/%1.png").arg(QLatin1String(nom));
        programme.Ecrire(relatif, FichierTexte::LireOctets(programme.Livre() + QLatin1Char('/') + relatif));
    }
    cadre.ChargeArbreGroupes();
    QTreeWidgetItem* racine = arbre()->topLevelItem(0);
    ASSERT_NE(racine, nullptr);
    EXPECT_FALSE(racine->icon(0).isNull());
    EXPECT_FALSE(racine->child(0)->icon(0).isNull());
    EXPECT_FALSE(racine->child(0)->child(0)->icon(0).isNull());
    EXPECT_NE(racine->icon(0).pixmap(16).toImage(), racine->child(0)->icon(0).pixmap(16).toImage());

    // A group with "Autorisations" shown, and a member.
    for (const char* cle : {"gr1", "us1"}) {
        cliquerCle(arbre(), QString::fromLatin1(cle));
        if (controle("FrameCateg")->isVisible())
            cliquerCle(liste(), "ca2");
        AuditDisposition audit(QStringLiteral("FrameUtilisateurs"));
        audit.Verifier(&cadre);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << cle << audit.Rapport().toStdString();
    }
}

// The program gives the rights tree its own user dialog; gone, it leaves the seam to none.
TEST(CreationUtilisateurStudio, InstalleeParLeProgramme)
{
    DossierDeTest config(DossierDeTest::Config);
    ScopedMessageRecorder messages;
    {
        ProgrammeStudio programme(*qApp);
        EXPECT_EQ(CreationUtilisateur::Courant(), CreationUtilisateurStudio::Raccordement());
    }
    EXPECT_EQ(CreationUtilisateur::Courant(), nullptr);
}

} // namespace
