// The layout audit on the captions themselves: a word written without its accents, a tab with no
// title and a column heading wider than its column are faults; the same window written right,
// its columns wide enough, passes. A read-only box showing the end of a name is a fault, one
// showing the end of a path is not while it shows the path's last name whole.
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct FenetreAuditee
{
    FenetreAuditee(const QString& legende, const QString& onglet, int largeurColonne)
    {
        fenetre.setWindowTitle(QStringLiteral("Fenêtre"));
        auto* disposition = new QVBoxLayout(&fenetre);
        disposition->addWidget(new QLabel(legende, &fenetre));
        auto* onglets = new QTabBar(&fenetre);
        onglets->addTab(onglet);
        onglets->addTab(QStringLiteral("Fonctions avancées"));
        disposition->addWidget(onglets);
        auto* liste = new QTreeWidget(&fenetre);
        liste->setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Position")});
        liste->header()->setStretchLastSection(false);
        liste->setColumnWidth(1, largeurColonne);
        disposition->addWidget(liste);
        fenetre.resize(500, 300);
        fenetre.show();
    }
    QStringList defauts()
    {
        AuditDisposition audit(QStringLiteral("essai"));
        audit.Verifier(&fenetre);
        return audit.Defauts();
    }
    QWidget fenetre;
};

TEST(AuditLegendes, FlagsUnaccentedWordsUntitledTabsAndCutHeadings)
{
    const QString position = QStringLiteral("Position");
    FenetreAuditee juste(QStringLiteral("Êtes-vous sûr ? État de la connexion"), QStringLiteral("Aperçu"), 200);
    EXPECT_EQ(juste.defauts(), QStringList());

    FenetreAuditee fautive(QStringLiteral("Etat de la connexion"), QString(), 12);
    const QString defauts = fautive.defauts().join(u'\n');
    EXPECT_TRUE(defauts.contains(QStringLiteral("writes \"Etat\" without its accents in \"Etat de la connexion\"")))
        << defauts.toStdString();
    EXPECT_TRUE(defauts.contains(QStringLiteral("has a tab without a title at 0"))) << defauts.toStdString();
    EXPECT_TRUE(defauts.contains(QStringLiteral("cuts the heading \"Position\""))) << defauts.toStdString();

    for (const char* mot : {"Apercu", "Repertoire", "Etes", "Epaisseur", "selectionnée", "déja"})
        EXPECT_EQ(AuditDisposition::MotSansAccent(QStringLiteral("x %1 y").arg(QString::fromUtf8(mot))),
                  QString::fromUtf8(mot));
    for (const char* juste : {"Aperçu", "Répertoire", "Êtes-vous", "Épaisseur", "sélectionnée", "déjà", "Étiquette"})
        EXPECT_EQ(AuditDisposition::MotSansAccent(QString::fromUtf8(juste)), QString()) << juste;
}

// The kinds a careful French editor mends, each read from a label, a choice or a title; the same
// texts written right pass.
TEST(AuditLegendes, FlagsDoubleSpacesGluedMarksUnaccentedCapitalsTitleCaseAndTitlesLeftHanging)
{
    const struct {
        const char* fautif;
        const char* juste;
        const char* defaut; // part of the fault reported
    } cas[] = {
        {"Couleur case  non sélectionnée", "Couleur case non sélectionnée", "two spaces in a row"},
        {"Aucun paramètre sélectionné!", "Aucun paramètre sélectionné !", "\"!\" without the space before it"},
        {"Voulez-vous continuer?", "Voulez-vous continuer ?", "\"?\" without the space before it"},
        {"A tout moment vous pourrez", "À tout moment vous pourrez", "writes \"A\" without its accents"},
        {"Ecole", "École", "writes \"Ecole\" without its accents"},
        {"Taille maximale (7,5 Mo)", "Taille maximale (7,5\u00a0Mo)", "an ordinary space before the unit"},
        {"Cochez « Affichée dans le menu ».", "Cochez «\u00a0Affichée dans le menu\u202f».",
         "an ordinary space inside « »"},
        {"Conctactez Orvane-Atelier !", "Contactez Orvane-Atelier !", "the misspelt \"Conctactez\""},
        {"Email :", "E-mail :", "\"Email\" for \"E-mail\""},
        {"Taille de l'écran (800 X 600)", "Taille de l'écran (800 × 600)", "a letter \"X\" for the sign \"×\""},
        {"(Aucune Ligne modèle sélectionnée)", "(Aucune ligne modèle sélectionnée)",
         "\"Ligne\" capitalised in the middle"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fautif);
        FenetreAuditee fautive(QString::fromUtf8(c.fautif), QStringLiteral("Onglet"), 200);
        EXPECT_TRUE(fautive.defauts().join(u'\n').contains(QString::fromUtf8(c.defaut)))
            << fautive.defauts().join(u'\n').toStdString();
        FenetreAuditee juste(QString::fromUtf8(c.juste), QStringLiteral("Onglet"), 200);
        EXPECT_EQ(juste.defauts(), QStringList());
    }

    // A choice in Title Case, and a title built from an empty name.
    FenetreAuditee fenetre(QStringLiteral("Type"), QStringLiteral("Onglet"), 200);
    auto* liste = new QComboBox(&fenetre.fenetre);
    liste->addItems({QStringLiteral("Champ de Saisie"), QStringLiteral("Cases à cocher")});
    fenetre.fenetre.layout()->addWidget(liste);
    liste->show();
    fenetre.fenetre.setWindowTitle(QStringLiteral("Définition d'un type pour "));
    const QString defauts = fenetre.defauts().join(u'\n');
    EXPECT_TRUE(defauts.contains(QStringLiteral("capitalises \"Saisie\" in its choice \"Champ de Saisie\"")))
        << defauts.toStdString();
    EXPECT_FALSE(defauts.contains(QStringLiteral("Cases à cocher"))) << defauts.toStdString();
    EXPECT_TRUE(defauts.contains(QStringLiteral("on \"pour\", with nothing after it"))) << defauts.toStdString();
}

// Controls placed as the windows place them: a control on a frame's title, a spin box stretched
// far from its arrows, up-down arrows apart from their box, a check box of a form whose box is
// out of line with the fields; the same controls placed right pass.
TEST(AuditLegendes, FlagsTitlesCoveredStretchedSpinBoxesLooseArrowsAndFieldsOutOfLine)
{
    struct Fenetre
    {
        explicit Fenetre(bool juste)
        {
            fenetre.setWindowTitle(QStringLiteral("Fenêtre"));
            fenetre.resize(520, 320);
            auto* cadre = new QGroupBox(QStringLiteral("Description de l'objet"), &fenetre);
            cadre->setGeometry(10, 10, 480, 60);
            auto* nom = new QLineEdit(cadre);
            nom->setGeometry(10, juste ? 26 : 2, 200, 24);

            auto* compteur = new QSpinBox(&fenetre);
            compteur->setRange(0, 30);
            compteur->setGeometry(10, 80, juste ? compteur->sizeHint().width() : 300, compteur->sizeHint().height());

            auto* boite = new QLineEdit(QStringLiteral("10"), &fenetre);
            boite->setGeometry(10, 120, 40, 24);
            auto* fleches = new QSpinBox(&fenetre);
            fleches->findChild<QLineEdit*>()->hide();
            fleches->setGeometry(juste ? 50 : 90, 120, 20, 24);

            // A form: two captions with their boxes, and a yes/no field whose caption stands first.
            for (int i = 0; i < 2; ++i) {
                auto* legende = new QLabel(i ? QStringLiteral("Prix") : QStringLiteral("Nom"), &fenetre);
                legende->setGeometry(10, 160 + 30 * i, 100, 24);
                auto* champ = new QLineEdit(&fenetre);
                champ->setGeometry(120, 160 + 30 * i, 200, 24);
            }
            auto* stock = new QCheckBox(QStringLiteral("En stock"), &fenetre);
            stock->setLayoutDirection(Qt::RightToLeft);
            QStyleOptionButton option;
            option.initFrom(stock);
            const int indicateur = stock->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, stock).width();
            stock->setGeometry(10, 220, juste ? 110 + indicateur : stock->sizeHint().width(), 24);
            fenetre.show();
        }
        QString defauts()
        {
            AuditDisposition audit(QStringLiteral("essai"));
            audit.Verifier(&fenetre);
            return audit.Rapport();
        }
        QWidget fenetre;
    };

    Fenetre fautive(false);
    const QString defauts = fautive.defauts();
    EXPECT_TRUE(defauts.contains(QStringLiteral("lies over the title \"Description de l'objet\" of its frame")))
        << defauts.toStdString();
    EXPECT_TRUE(defauts.contains(QStringLiteral("stands its arrows away from its figures: 300 pixels wide")))
        << defauts.toStdString();
    EXPECT_TRUE(defauts.contains(QStringLiteral("stands 40 pixels apart from its box"))) << defauts.toStdString();
    EXPECT_TRUE(defauts.contains(QStringLiteral("out of line with the fields at x 120"))) << defauts.toStdString();

    Fenetre juste(true);
    EXPECT_EQ(juste.defauts(), QString());
}

// A box that shows the end of its text (its cursor there, as setText leaves it): a path is read
// from its end, so the folders above its last name may be as long as a machine's make them; a
// name is not, nor a path whose last name does not fit.
TEST(AuditLegendes, ReadsAPathShownFromItsEndByItsLastNameWhateverTheFoldersAbove)
{
    const struct {
        const char* texte;
        int largeur;
        bool coupee;
    } cas[] = {
        {"/tmp/o-NhTEUg/Orvane Studio-KwBVGa/Projets OrvaneStudio/", 240, false},
        // The same with a temporary folder ten characters longer.
        {"/tmp/abcdefghi/o-NhTEUg/Orvane Studio-KwBVGa/Projets OrvaneStudio/", 240, false},
        {"C:\\Documents and Settings\\Martin\\Mes documents\\Projets", 240, false},
        {"e_titreligne_de_la_page_des_produits_du_site", 120, true},
        {"/tmp/o-NhTEUg/Les projets de la boulangerie Martin et de ses amis", 240, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        QWidget fenetre;
        fenetre.setWindowTitle(QStringLiteral("Fenêtre"));
        fenetre.resize(300, 60);
        auto* boite = new QLineEdit(&fenetre);
        boite->setReadOnly(true);
        boite->setGeometry(10, 10, c.largeur, 24);
        boite->setText(QString::fromUtf8(c.texte));
        fenetre.show();
        ASSERT_GT(QFontMetrics(boite->font()).horizontalAdvance(boite->text()), c.largeur);
        AuditDisposition audit(QStringLiteral("essai"));
        audit.Verifier(&fenetre);
        EXPECT_EQ(audit.Rapport().contains(QStringLiteral("shows the end of its text only")), c.coupee)
            << audit.Rapport().toStdString();
    }
}

} // namespace
