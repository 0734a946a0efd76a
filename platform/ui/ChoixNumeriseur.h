#pragma once

#include "platform/image/Numerisation.h"

#include <QDialog>

class QListWidget;
class QToolButton;

// "Sélectionner la source": the scanning devices that SANE sees, one to choose. Valider is only
// possible with a device chosen; the first one is chosen at opening.
class ChoixNumeriseur : public QDialog
{
public:
    explicit ChoixNumeriseur(QWidget* parent = nullptr);

    // The chosen device's name, or an empty text when none was chosen (cancelled, or no device).
    QString Ouvrir();

    // What the dialog does, callable without a human.
    void Remplir(const QList<Numerisation::Appareil>& appareils);
    QString Choisi() const;
    void Valider();

    QListWidget* Liste;
    QToolButton* BoutonValider;
    QToolButton* BoutonAnnuler;

private:
    void ActualiserBoutons();
    QList<Numerisation::Appareil> m_appareils;
    bool m_valide = false;
};
