// The layout audit on the captions themselves: a word written without its accents, a tab with no
// title and a column heading wider than its column are faults; the same window written right,
// its columns wide enough, passes.
#include "tests/usage/AuditDisposition.h"

#include <QComboBox>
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

} // namespace
