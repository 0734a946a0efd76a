// The data-table designer as an administrator reaches it on the real display: a right click on
// "Produits" of a new project's tree, "&Gestion des données", a grouping, a table and criteria
// of three types made through the designer's dialogs (one of them cancelled), each placed in the
// table by "-->" and the field dialog (one of those cancelled too) with an input mask, typed
// list values and a yes/no default, one field moved up and one opened again by "Valeur(s)";
// the design validated builds the physical table and the tree's branch; the project saved is
// read back by another process; the dynamic generation writes the table's catalogue line with
// its pictures. Every window met passes the layout audit.
#include "metabase/ui/PanneauValeurUnique.h"
#include "metabase/ui/PanneauValeurs.h"
#include "metabase/ui/frmCritere.h"
#include "metabase/ui/frmDetailChamp.h"
#include "metabase/ui/frmMetaBase.h"
#include "metabase/ui/frmSaisieValeur.h"
#include "metabase/ui/frmType.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/site/ChargementArbreObjets.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/ConcepteurReel.h"
#include "tests/usage/StudioReel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace
{
const QString EnfantConcepteur = QStringLiteral("ConcepteurDonneesEnfant.EcritLaConceptionEnregistree");

QString BaseDuProjetConcepteur(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// The design as the project database holds it: groupings, tables, criteria, the fields in their
// order with their masks, the fields' values, the catalogue row, the physical table's columns and
// the data-objects branch that the tree shows, one node a line by its path.
QStringList ConceptionDe(Connexion& con)
{
    QStringList lignes = LignesDe(con, QStringLiteral("select CodeGroupement from Groupement"));
    lignes << LignesDe(con, QStringLiteral("select NumTable, CodeTable, CodeTableSQL from [Table]"));
    lignes << LignesDe(con, QStringLiteral("select CodeCritere, CodeCritereSQL, TypeCritere, CheckCritere from "
                                           "Critere order by CodeCritere"));
    lignes << LignesDe(con, QStringLiteral("select Position, CodeCritere, NumTypeData, numdatapres, taillechamp, "
                                           "CheckChamp, MasqueTypeControle, RequisChamp from (Champs inner join "
                                           "Critere on Champs.NumCritere = Critere.NumCritere) left join TypeControle "
                                           "on Champs.ControleChamp = TypeControle.NumTypeControle "
                                           "order by Position"));
    lignes << LignesDe(con, QStringLiteral("select CodeCritere, CodeValeur from (Valeur inner join Champs on "
                                           "Valeur.NumChamp = Champs.NumChamp) inner join Critere on "
                                           "Champs.NumCritere = Critere.NumCritere order by Position, NumValeur"));
    lignes << LignesDe(con, QStringLiteral("select NomTable, NumPage from Produits where NumTable = -1"));
    lignes << LignesDe(con, QStringLiteral("select name, type from pragma_table_info('Table1') order by cid"));
    ChargementArbreObjets branche;
    branche.Charger(con);
    for (const ChargementArbreObjets::Noeud& noeud : branche.Noeuds) {
        QString chemin = noeud.Texte;
        for (int parent = noeud.Parent; parent >= 0; parent = branche.Noeuds.at(parent).Parent)
            chemin.prepend(branche.Noeuds.at(parent).Texte + QLatin1Char('/'));
        lignes << chemin;
    }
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

class ConcepteurDonneesTest : public ConcepteurReelTest
{
};

TEST_F(ConcepteurDonneesTest, ATableOfTypedCriteriaIsDesignedPlacedValidatedSavedReadBackAndGenerated)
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
        Montrer(&m, problemes);

        GroupementEtTable(m, QStringLiteral("Livres"), QStringLiteral("Romans d'été"), problemes);

        Critere(m, QStringLiteral("Parution"), QStringLiteral("Texte"), 1, problemes);
        Critere(m, QStringLiteral("Format"), QStringLiteral("Liste déroulante"), 2, problemes);
        // One opening cancelled: nothing written.
        Dialogue<frmCritere>(m.Addchamp, problemes, [&](frmCritere& d) {
            Taper(d.nomcritere, QStringLiteral("Abandonné"));
            EcranReel::CliquerSouris(d.CmdAnnuler);
        });
        Critere(m, QStringLiteral("Disponible"), QStringLiteral("Oui/Non"), 0, problemes);
        if (!EcranReel::Attendre([&] { return m.ListChamps->count() == 3; }))
            problemes << QStringLiteral("criteria listed: %1").arg(m.ListChamps->count());
        Etape(QStringLiteral("criteres"));

        // A date of publication: ten characters under the date mask, required.
        Placer(m, QStringLiteral("Parution"), problemes, [&](frmDetailChamp& d) {
            if (!Taper(d.Taillechampx, QStringLiteral("10")))
                problemes << QStringLiteral("size not typed");
            if (!Choisir(d.ComboTypeControle, QStringLiteral("Date (##/##/####)")))
                problemes << QStringLiteral("mask not chosen");
            Cocher(d.CheckObligatoire);
            if (!EcranReel::Attendre([&] { return d.CheckObligatoire->isChecked(); }))
                problemes << QStringLiteral("required not checked");
            EcranReel::CliquerSouris(d.CmdValider);
        });
        // The formats offered: two values typed in the value box.
        Placer(m, QStringLiteral("Format"), problemes, [&](frmDetailChamp& d) {
            AjouterValeur(d, QStringLiteral("Poche"), problemes);
            AjouterValeur(d, QStringLiteral("Broché"), problemes);
            Etape(QStringLiteral("valeurs"));
            EcranReel::CliquerSouris(d.CmdValider);
        });
        // The yes/no field: its dialog cancelled once, then placed with "Non" by default.
        Placer(m, QStringLiteral("Disponible"), problemes, [&](frmDetailChamp& d) {
            EcranReel::CliquerSouris(d.CmdAnnuler);
        });
        if (!EcranReel::Attendre([&] { return m.ListChampsCateg->count() == 2; }))
            problemes << QStringLiteral("fields after a cancel: %1").arg(m.ListChampsCateg->count());
        Placer(m, QStringLiteral("Disponible"), problemes, [&](frmDetailChamp& d) {
            Cocher(d.frmunique->checkdefault);
            if (!EcranReel::Attendre([&] { return d.frmunique->listbool->isEnabled(); }))
                problemes << QStringLiteral("yes/no list not offered");
            Cliquer(d.frmunique->listbool, QStringLiteral("Non"));
            EcranReel::CliquerSouris(d.CmdValider);
        });
        if (!EcranReel::Attendre([&] { return m.ListChampsCateg->count() == 3 && m.ListChamps->count() == 0; }))
            problemes << QStringLiteral("fields placed: %1").arg(m.ListChampsCateg->count());
        // The yes/no field moved up, before the formats.
        if (!Cliquer(m.ListChampsCateg, QStringLiteral("Disponible")))
            problemes << QStringLiteral("field not selected");
        EcranReel::CliquerSouris(m.cmdup);
        if (!EcranReel::Attendre([&] { return m.ListChampsCateg->count() == 3
                                              && m.ListChampsCateg->item(1)->text() == QStringLiteral("Disponible"); },
                                 5000))
            problemes << QStringLiteral("field not moved up");
        // The formats looked at again through "Valeur(s)": their values are there; shown as
        // option buttons from now on.
        if (!Cliquer(m.ListChampsCateg, QStringLiteral("Format")))
            problemes << QStringLiteral("formats not selected");
        Dialogue<frmDetailChamp>(m.cmdPropChampCateg, problemes, [&](frmDetailChamp& d) {
            if (d.frmmul->Valeurs() != QStringList{QStringLiteral("Poche"), QStringLiteral("Broché")})
                problemes << QStringLiteral("values shown: ") + d.frmmul->Valeurs().join(u'|');
            Cocher(d.frmmul->ModePresentationliste[2]);
            EcranReel::CliquerSouris(d.CmdValider);
        });
        Etape(QStringLiteral("conception"));
        EcranReel::CliquerSouris(m.CmdValider);
    });
    // The right click on "Produits" shows the data menu; its entry opens the designer.
    EcranReel::CliquerElement(f.TreeGeneral, produits, 3);
    QMenu* menu = nullptr;
    ASSERT_TRUE(EcranReel::Attendre([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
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
                              "Disponible|Disponible|4|0",
                              "Format|Format|3|2",
                              "Parution|Parution|2|1",
                              "0|Parution|2|0|10|1|##/##/####|1",
                              "1|Disponible|4|0|25|0|Null|0",
                              "2|Format|3|2|25|2|Null|0",
                              "Disponible|Non",
                              "Format|Poche",
                              "Format|Broché",
                              "Table1|-1",
                              "num|INTEGER",
                              "numUtilisateur|INTEGER",
                              "Parution|VARCHAR(255)",
                              "Disponible|VARCHAR(255)",
                              "Format|VARCHAR(255)",
                              "Produits",
                              "Produits/Livres",
                              "Produits/Livres/Romans d'été"};
    EXPECT_EQ(ConceptionDe(*f.con), attendu);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.NoeudParCle(QStringLiteral("sp1")) != nullptr; }));
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("sp1"))->text(0), QStringLiteral("Romans d'été"));
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("sp1"))->parent()->text(0), QStringLiteral("Livres"));
    Etape(QStringLiteral("arbre"));

    // Saved, then read by another process.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("conception.txt"));
    ProcessusEnfant enfant(EnfantConcepteur, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'), attendu);

    // The dynamic generation writes the catalogue line that the validation made, its text
    // listing the table's first fields.
    Generer("mnu_dynamique", QStringLiteral("index.php"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList ligne = LignesDe(*f.con, QStringLiteral("select NumLigne from Produits where NumTable = -1"));
    ASSERT_EQ(ligne.size(), 1);
    const QString catalogue = QDir(Export()).filePath(QStringLiteral("pages/lignes/") + ligne.first()
                                                      + QStringLiteral(".php"));
    ASSERT_TRUE(QFileInfo::exists(catalogue)) << qPrintable(catalogue);
    const QString html = FichierTexte::Lire(catalogue);
    // Each field of the text shows the page's record as the site reads it.
    for (const QString& champ : {QStringLiteral("Parution"), QStringLiteral("Disponible"), QStringLiteral("Format")})
        EXPECT_TRUE(html.contains(champ + QStringLiteral(": <?php if (isset($rs_1['") + champ + QStringLiteral("'])) { ?>")))
            << qPrintable(html);
    EXPECT_FALSE(html.contains(QStringLiteral("&lt;"))) << qPrintable(html);
    // Its pictures are in the site, where the pages that show the line find them.
    const QRegularExpression image(QStringLiteral("<img [^>]*src=\"\\.\\./([^\"]+)\""));
    QStringList images;
    for (const QRegularExpressionMatch& trouve : image.globalMatch(html))
        images << trouve.captured(1);
    EXPECT_EQ(images.size(), 2) << qPrintable(html);
    for (const QString& chemin : images)
        EXPECT_TRUE(QFileInfo(QDir(Export()).filePath(chemin)).isFile()) << qPrintable(chemin);
}

// The designer cancelled leaves the project as saved; validated, its design is work to save: the
// main window closed asks to save it, "Oui" saves, and another process finds the table, its design
// and its branch in the project.
TEST_F(ConcepteurDonneesTest, AValidatedDesignIsUnsavedWorkThatTheCloseOffersToSave)
{
    const QString fichier = CreerProjet(QStringLiteral("Disques Moreau"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QTreeWidgetItem* produits = f.NoeudParCle(QStringLiteral("Produits"));
    ASSERT_NE(produits, nullptr);
    QAction* donnees = f.MenuObjets.value(QStringLiteral("GestDonnées"));
    ASSERT_NE(donnees, nullptr);
    ASSERT_TRUE(f.sauve);
    QStringList problemes;

    // Opened, then cancelled at once.
    bool annule = false;
    QuandFenetreModale<frmMetaBase>([&](frmMetaBase& m) {
        Montrer(&m, problemes);
        annule = EcranReel::CliquerPourFermer(&m, m.CmdAnnuler);
    });
    ASSERT_TRUE(MenuArbre(produits, donnees));
    ASSERT_TRUE(EcranReel::Attendre([&] { return annule && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(f.sauve);

    // A grouping, a table and one field, validated.
    bool valide = false;
    QuandFenetreModale<frmMetaBase>([&](frmMetaBase& m) {
        Montrer(&m, problemes);
        GroupementEtTable(m, QStringLiteral("Musique"), QStringLiteral("Vinyles"), problemes);
        Critere(m, QStringLiteral("Artiste"), QStringLiteral("Texte"), 2, problemes);
        Placer(m, QStringLiteral("Artiste"), problemes, [&](frmDetailChamp& d) { EcranReel::CliquerSouris(d.CmdValider); });
        if (!EcranReel::Attendre([&] { return m.ListChampsCateg->count() == 1; }))
            problemes << QStringLiteral("field not placed");
        valide = EcranReel::CliquerPourFermer(&m, m.CmdValider, 120000);
    });
    produits = f.NoeudParCle(QStringLiteral("Produits"));
    ASSERT_NE(produits, nullptr);
    ASSERT_TRUE(MenuArbre(produits, donnees));
    ASSERT_TRUE(EcranReel::Attendre([&] { return valide && !QApplication::activeModalWidget(); }, 120000));
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(messages.Textes(), QStringList());
    EXPECT_FALSE(f.sauve);
    const QStringList concue = ConceptionDe(*f.con);
    for (const char* ligne : {"1|Vinyles|Vinyles", "Artiste|VARCHAR(255)", "Produits/Musique/Vinyles"})
        EXPECT_TRUE(concue.contains(QString::fromUtf8(ligne))) << ligne << "\n" << qPrintable(concue.join(u'\n'));

    // The main window closed: the question of the unsaved work, answered "Oui".
    messages.Reponses << vbYes;
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); })) << qPrintable(messages.Textes().join(u'|'));
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Voulez-vous enregistrer le projet ?")});
    studio.reset();

    // Reopened by another process: the design as it was validated.
    const QString sortie = maison.filePath(QStringLiteral("conception.txt"));
    ProcessusEnfant enfant(EnfantConcepteur, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'), concue);
}

} // namespace
