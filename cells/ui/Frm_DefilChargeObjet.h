#pragma once

#include "cells/arbres/ChargementObjets.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;
class QTimer;

// "Chargement des objets": the small modal window that shows the steps of an object tree's load
// and the rows of each step. An opening starts Timer1, whose one tick 400 ms later runs the load;
// the load ends by hiding the window, which ends the opening. The window has no close box: only
// the end of the load closes it, a failed load included (its error shown).
class Frm_DefilChargeObjet : public QDialog, public ChargementObjets
{
    Q_OBJECT

public:
    explicit Frm_DefilChargeObjet(QWidget* parent = nullptr);

    void Ouvrir(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) override;
    void Ouvrir2(ChargeurArbre& chargeur, Tessera& cellule, int32_t TypePage) override;
    // Runs at once, the window shown while it works.
    void RefreshListeObjetPartiel(ChargeurArbre& chargeur, Tessera& cellule) override;

    // The load of the last opening: the first level of the tree.
    void RefreshListeObjet();
    void Timer1_Timer();

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressCharge = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void reject() override; // no close box: Escape does not end a load
    void closeEvent(QCloseEvent* evenement) override;

private:
    void ouvrir(ChargeurArbre& chargeur);
    // Runs a load of the chargeur with the window following its progress; its error is shown.
    void charger(ChargeurArbre& chargeur, void (ChargeurArbre::*chargement)());

    ChargeurArbre* m_chargeur = nullptr; // the load of the opening under way
};
