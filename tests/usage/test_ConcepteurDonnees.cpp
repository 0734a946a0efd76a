// The data-table designer as an administrator reaches it on the real display: a right click on
// "Produits" of a new project's tree, "&Gestion des données", a grouping, a table and criteria
// made through the designer's dialogs (one of them cancelled), the design validated; the
// physical table is in the project database and the tree shows the branch; the project saved
// is read back by another process.
#include "metabase/ui/frmCritere.h"
#include "metabase/ui/frmMetaBase.h"
#include "metabase/ui/frmType.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

namespace
{
const QString EnfantConcepteur = QStringLiteral("ConcepteurDonneesEnfant.EcritLaConceptionEnregistree");

QString BaseDuProjetConcepteur(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

QStringList ConceptionDe(Connexion& con)
{
    QStringList lignes = LignesDe(con, QStringLiteral("select CodeGroupement from Groupement"));
    lignes << LignesDe(con, QStringLiteral("select NumTable, CodeTable, CodeTableSQL from [Table]"));
    lignes << LignesDe(con, QStringLiteral("select CodeCritere, CodeCritereSQL, TypeCritere, CheckCritere from "
                                           "Critere order by CodeCritere"));
    lignes << LignesDe(con, QStringLiteral("select NomTable, NumPage from Produits where NumTable = -1"));
    lignes << LignesDe(con, QStringLiteral("select name from pragma_table_info('Table1') order by cid"));
    return lignes;
}

// The other process: the saved project opened again, its design written to the output file.
class ConcepteurDonneesEnfant : public EnfantDeTest
{
};

TEST_F(ConcepteurDonneesEnfant, EcritLaConceptionEnregistree)
{
    Connexion con;
    con.Open(BaseDuProjetConcepteur(fichier));
    FichierTexte::Ecrire(sortie, ConceptionDe(con).join(QLatin1Char('\n')));
}

class ConcepteurDonneesTest : public StudioReelTest
{
protected:
    // Types `texte` into the box, clicked first, and waits until it shows it.
    static bool Saisir(QLineEdit* boite, const QString& texte)
    {
        EcranReel::CliquerSouris(boite);
        EcranReel::Taper(texte);
        return EcranReel::Attendre([&] { return boite->text() == texte; }, 10000);
    }
    // The dialog D that the click on `bouton` opens, handled by `action`.
    template<typename D>
    void Dialogue(QWidget* bouton, QStringList& problemes, const std::function<void(D&)>& action)
    {
        bool vu = false;
        QuandFenetreModale<D>([&](D& d) {
            vu = true;
            if (!EcranReel::AttendreActive(&d))
                problemes << d.objectName() + QStringLiteral(" not active");
            action(d);
        });
        EcranReel::CliquerSouris(bouton);
        if (!EcranReel::Attendre([&] { return vu; }, 20000))
            problemes << QStringLiteral("no dialog after ") + bouton->objectName();
    }
};

TEST_F(ConcepteurDonneesTest, AGroupingATableAndCriteriaAreDesignedValidatedSavedAndReadBack)
{
    const QString fichier = CreerProjet(QStringLiteral("Librairie Dupont"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QTreeWidgetItem* produits = f.NoeudParCle(QStringLiteral("Produits"));
    ASSERT_NE(produits, nullptr);

    QStringList problemes;
    bool ouvert = false;
    QuandFenetreModale<frmMetaBase>([&](frmMetaBase& m) {
        ouvert = true;
        if (!EcranReel::AttendreActive(&m))
            problemes << QStringLiteral("the designer is not active");
        Etape(QStringLiteral("concepteur"));
        AuditDisposition audit(QStringLiteral("frmMetaBase"));
        audit.Verifier(&m);
        problemes << audit.Defauts();

        Dialogue<frmType>(m.CmdAjouteGroupement, problemes, [&](frmType& d) {
            if (!Saisir(d.nomtype, QStringLiteral("Livres")))
                problemes << QStringLiteral("grouping name not typed");
            EcranReel::CliquerSouris(d.CmdValider);
        });
        if (!EcranReel::Attendre([&] { return m.TypeObjet->currentText() == QStringLiteral("Livres"); }, 10000))
            problemes << QStringLiteral("no grouping listed");

        Dialogue<frmType>(m.addcateg, problemes, [&](frmType& d) {
            Etape(QStringLiteral("type"));
            if (!Saisir(d.nomtype, QStringLiteral("Romans d'été")))
                problemes << QStringLiteral("table name not typed");
            EcranReel::CliquerSouris(d.CmdValider);
        });
        if (!EcranReel::Attendre([&] { return m.ListCategs->count() == 1; }, 10000))
            problemes << QStringLiteral("no table listed");

        Dialogue<frmCritere>(m.Addchamp, problemes, [&](frmCritere& d) {
            Etape(QStringLiteral("critere"));
            if (!Saisir(d.nomcritere, QStringLiteral("Prix unitaire")))
                problemes << QStringLiteral("criterion name not typed");
            d.ListeType->setCurrentIndex(d.ListeType->findText(QStringLiteral("Oui/Non")));
            EcranReel::CliquerSouris(d.CheckAffiche[0]);
            EcranReel::CliquerSouris(d.CmdValider);
        });
        // One opening cancelled: nothing written.
        Dialogue<frmCritere>(m.Addchamp, problemes, [&](frmCritere& d) {
            Saisir(d.nomcritere, QStringLiteral("Abandonné"));
            EcranReel::CliquerSouris(d.CmdAnnuler);
        });
        Dialogue<frmCritere>(m.Addchamp, problemes, [&](frmCritere& d) {
            if (!Saisir(d.nomcritere, QStringLiteral("Auteur")))
                problemes << QStringLiteral("second criterion not typed");
            EcranReel::CliquerSouris(d.CmdValider);
        });
        if (!EcranReel::Attendre([&] { return m.ListChamps->count() == 2; }, 10000))
            problemes << QStringLiteral("criteria listed: %1").arg(m.ListChamps->count());
        Etape(QStringLiteral("conception"));
        EcranReel::CliquerSouris(m.CmdValider);
    });
    // The right click on "Produits" shows the data menu; its entry opens the designer.
    f.TreeGeneral->scrollToItem(produits);
    EcranReel::CliquerSouris(f.TreeGeneral->viewport(), f.TreeGeneral->visualItemRect(produits).center(), 3);
    QMenu* menu = nullptr;
    ASSERT_TRUE(EcranReel::Attendre([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }, 10000));
    QAction* donnees = f.MenuObjets.value(QStringLiteral("GestDonnées"));
    ASSERT_NE(donnees, nullptr);
    EXPECT_TRUE(donnees->isEnabled());
    Etape(QStringLiteral("menu"));
    EcranReel::CliquerSouris(menu, menu->actionGeometry(donnees).center());
    ASSERT_TRUE(EcranReel::Attendre([&] { return ouvert && !QApplication::activeModalWidget(); }, 120000));
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(messages.Textes(), QStringList());

    const QStringList attendu{"Livres",
                              "1|Romans d'été|Romans_d_ete",
                              "Auteur|Auteur|2|0",
                              "Prix unitaire|Prix_unitaire|4|0",
                              "Table1|-1",
                              "num",
                              "numUtilisateur"};
    EXPECT_EQ(ConceptionDe(*f.con), attendu);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.NoeudParCle(QStringLiteral("sp1")) != nullptr; }, 10000));
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("sp1"))->text(0), QStringLiteral("Romans d'été"));
    Etape(QStringLiteral("arbre"));

    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; }, 60000)) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("conception.txt"));
    ProcessusEnfant enfant(EnfantConcepteur, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'), attendu);
}

} // namespace
