/*
 * Shows the scanning devices in a modal dialog and gives back the name of the chosen one. Ouvrir
 * fills the list, runs the dialog and reads the selection once it closes. The OK button and a
 * double click both end in Valider, which accepts only a row that Choisi can match to a device.
 */
#include "platform/ui/ChoixNumeriseur.h"

#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

ChoixNumeriseur::ChoixNumeriseur(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sélectionner la source"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(new QLabel(QStringLiteral("Sources :"), this));
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setMinimumSize(320, 120);
    colonne->addWidget(Liste);
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, BoutonValider, BoutonAnnuler, "Valider", "Annuler"));
    connect(Liste, &QListWidget::currentRowChanged, this, [this] { ActualiserBoutons(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Valider(); });
    connect(BoutonValider, &QToolButton::clicked, this, [this] { Valider(); });
    connect(BoutonAnnuler, &QToolButton::clicked, this, &QDialog::reject);
    ActualiserBoutons();
}

QString ChoixNumeriseur::Ouvrir()
{
    {
        // The inner block destroys the Sablier before exec shows the dialog.
        Sablier sablier;
        Remplir(Numerisation::Appareils());
    }
    // Reset at each opening, so a cancel after an earlier acceptance returns an empty text.
    m_valide = false;
    exec();
    return m_valide ? Choisi() : QString();
}

void ChoixNumeriseur::Remplir(const QList<Numerisation::Appareil>& appareils)
{
    // Stored before the rows change: setCurrentRow signals ActualiserBoutons, which reads
    // m_appareils through Choisi.
    m_appareils = appareils;
    Liste->clear();
    for (const auto& appareil : appareils)
        Liste->addItem(QStringLiteral("%1 - %2").arg(appareil.nom, appareil.description));
    if (!appareils.isEmpty())
        Liste->setCurrentRow(0);
    // An empty list selects no row, so the button is refreshed here too.
    ActualiserBoutons();
}

QString ChoixNumeriseur::Choisi() const
{
    const int ligne = Liste->currentRow();
    return ligne >= 0 && ligne < m_appareils.size() ? m_appareils[ligne].nom : QString();
}

void ChoixNumeriseur::Valider()
{
    if (Choisi().isEmpty())
        return;
    m_valide = true;
    accept();
}

void ChoixNumeriseur::ActualiserBoutons()
{
    BoutonValider->setEnabled(!Choisi().isEmpty());
}
