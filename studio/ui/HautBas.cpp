/*
 * Stacks two auto-repeating arrows that step a bounded value; arrows and program alike go through
 * SetValue, the only place that changes it after construction.
 */
#include "studio/ui/HautBas.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

HautBas::HautBas(int minimum, int maximum, int pas, QWidget* parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_pas(pas), m_valeur(minimum)
{
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    Haut = new QToolButton(this);
    Haut->setArrowType(Qt::UpArrow);
    Haut->setAutoRepeat(true);
    Haut->setFixedSize(16, 11);
    Bas = new QToolButton(this);
    Bas->setArrowType(Qt::DownArrow);
    Bas->setAutoRepeat(true);
    Bas->setFixedSize(16, 11);
    colonne->addWidget(Haut);
    colonne->addWidget(Bas);
    connect(Haut, &QToolButton::clicked, this, [this] { SetValue(m_valeur + m_pas); });
    connect(Bas, &QToolButton::clicked, this, [this] { SetValue(m_valeur - m_pas); });
}

void HautBas::SetValue(int valeur)
{
    // With limits 0 and 10 and a step of 3, going up from 9 asks for 12 and gets 10; another click
    // changes nothing.
    valeur = std::clamp(valeur, m_minimum, m_maximum);
    if (valeur == m_valeur)
        return;
    // Stored before Change runs, so the callback reads the new value.
    m_valeur = valeur;
    if (Change)
        Change();
}
