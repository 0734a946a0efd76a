/*
 * Shows the progress of a generation that runs on the interface thread. The window is made on
 * demand, by OuvrirFenetre or by the first AfficheGeneration, and each change is followed by
 * processEvents, without which it would not be painted until the run gave control back.
 */
#include "studio/ui/generation/AffichageGeneration.h"

#include "studio/generation/HoteGeneration.h"
#include "studio/ui/generation/frmGenerationSite.h"

#include <QApplication>
#include <QLabel>

// The QPointer is null if the parent window has already deleted the progress window, and deleting
// null does nothing.
AffichageGeneration::~AffichageGeneration()
{
    delete m_fenetre;
}

QString AffichageGeneration::Titre(int32_t operation)
{
    switch (operation) {
    case 2:
        return QStringLiteral("Exportation des styles du site");
    case 3:
        return QStringLiteral("Exportation de l'interface du site");
    case 4:
        return QStringLiteral("Exportation des rubriques du site");
    case 5:
        return QStringLiteral("Génération des pages du site");
    case 6:
        return QStringLiteral("Création de l'index de recherche");
    default:
        return QString();
    }
}

void AffichageGeneration::OuvrirFenetre()
{
    if (!m_fenetre) {
        m_fenetre = new frmGenerationSite(m_principale);
        // Modal over the main window: nothing else of the studio runs meanwhile.
        m_fenetre->setWindowModality(m_principale ? Qt::WindowModal : Qt::ApplicationModal);
    }
    m_fenetre->show();
    // Lines up the two centres. A main window at (100, 100) sized 800 by 600 has its centre at
    // (499, 399); the progress window's own is (192, 37), so it goes to (307, 362).
    if (m_principale)
        m_fenetre->move(m_principale->geometry().center() - m_fenetre->rect().center());
    QApplication::processEvents();
}

void AffichageGeneration::FermerFenetre()
{
    // Deleting the window clears the QPointer, so a later call makes a new one.
    delete m_fenetre;
    QApplication::processEvents();
}

void AffichageGeneration::AfficheGeneration(int32_t operation, const QString& traitement, const QString& label)
{
    if (!m_fenetre)
        OuvrirFenetre();
    const QString titre = Titre(operation);
    if (!titre.isEmpty() && m_fenetre->windowTitle() != titre)
        m_fenetre->setWindowTitle(titre);
    m_fenetre->TexteOperation->setText(traitement);
    m_fenetre->lab->setText(label);
    QApplication::processEvents();
}

void AffichageGeneration::Barre(bool visible, double maximum, double valeur)
{
    // Without a current host the bar is skipped. The casts drop the fraction: 12.9 becomes 12.
    if (HoteGeneration* hote = HoteGeneration::Courant())
        hote->BarreDefilement(visible, static_cast<int32_t>(maximum), static_cast<int32_t>(valeur));
}
