// The layout audit on the captions themselves: a word written without its accents, a tab with no
// title and a column heading wider than its column are faults; the same window written right,
// its columns wide enough, passes.
#include "tests/usage/AuditDisposition.h"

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

} // namespace
