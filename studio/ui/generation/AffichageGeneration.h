#pragma once

#include "studio/generation/SuiviGeneration.h"

#include <QPointer>

class QWidget;
class frmGenerationSite;

// The generation's progress as the studio shows it: the window frmGenerationSite, modal over
// the main window while a run goes on, its title set by step code; the progress bar is the
// main window's (through HoteGeneration).
class AffichageGeneration : public SuiviGeneration
{
public:
    explicit AffichageGeneration(QWidget* fenetrePrincipale = nullptr) : m_principale(fenetrePrincipale) {}
    ~AffichageGeneration() override;

    // The title of a step code; empty for a code that keeps the title.
    static QString Titre(int32_t operation);

    void AfficheGeneration(int32_t operation, const QString& traitement, const QString& label) override;
    void Barre(bool visible, double maximum, double valeur) override;
    void OuvrirFenetre() override;
    void FermerFenetre() override;

    frmGenerationSite* Fenetre() const { return m_fenetre; }

private:
    QWidget* m_principale;
    QPointer<frmGenerationSite> m_fenetre;
};
