/*
 * Makes the small controls of the dense editors and arranges them in frames. Each maker gives its
 * control the parent that will own it and an object name, and the single-line boxes, buttons and
 * drop-down lists share the height HauteurLigne. A frame is made by Cadre, filled, and then passed
 * to PoliceNormale, because that function reaches only the controls already in it.
 */
#include "cells/ui/ControlesCompacts.h"

#include "platform/ui/OutilsFenetre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace ControlesCompacts {

QLineEdit* Boite(const char* nom, QWidget* parent)
{
    QLineEdit* b = OutilsFenetre::Champ(nom, parent);
    b->setFixedHeight(HauteurLigne);
    return b;
}

QLineEdit* Apercu(const char* nom, QWidget* parent)
{
    QLineEdit* b = Boite(nom, parent);
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

// The caption is measured without its "&" shortcut marks: "&Ajouter" is measured as "Ajouter", and
// 16 pixels are added around it.
QPushButton* Bouton(const char* nom, const QString& texte, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setFixedHeight(HauteurLigne);
    // Narrower than the style's usual button: the editor's place is fixed.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(texte).remove(QLatin1Char('&'))) + 16);
    return b;
}

QCheckBox* CaseACocher(const char* nom, const QString& texte, QWidget* parent)
{
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}

QComboBox* Liste(const char* nom, QWidget* parent)
{
    auto* l = new QComboBox(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setEditable(false);
    l->setFixedHeight(HauteurLigne);
    return l;
}

QTreeWidget* Grille(const char* nom, QWidget* parent)
{
    auto* g = new QTreeWidget(parent);
    g->setObjectName(QString::fromLatin1(nom));
    g->setRootIsDecorated(false);
    g->setUniformRowHeights(true);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setAllColumnsShowFocus(true);
    // The last column keeps its own width instead of taking the space left over.
    g->header()->setStretchLastSection(false);
    return g;
}

QGroupBox* Cadre(const char* nom, const QString& titre, QWidget* parent)
{
    auto* c = new QGroupBox(titre, parent);
    c->setObjectName(QString::fromLatin1(nom));
    // Child widgets inherit the frame's font, so the bold meant for the title reaches them too
    // until PoliceNormale is called.
    QFont gras = c->font();
    gras.setBold(true);
    c->setFont(gras);
    return c;
}

void PoliceNormale(QGroupBox* cadre)
{
    QFont normale = cadre->font();
    normale.setBold(false);
    // Direct children are enough, since deeper widgets inherit from them. A control added after
    // this call would be bold again.
    for (QWidget* w : cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setFont(normale);
}

void Serrer(QLayout* disposition)
{
    disposition->setContentsMargins(4, 2, 4, 3);
    disposition->setSpacing(2);
}

// The layout is installed on the frame itself, so the frame must not have one yet. The list takes
// all the spare width.
void ListeEtBoutons(QGroupBox* cadre, QTreeWidget* liste, QPushButton* ajouter, QPushButton* supprimer,
                    QPushButton* monter, QPushButton* descendre)
{
    auto* rangee = new QHBoxLayout(cadre);
    Serrer(rangee);
    rangee->addWidget(liste, 1);
    auto* boutons = new QVBoxLayout;
    boutons->setSpacing(2);
    boutons->addWidget(ajouter);
    boutons->addWidget(supprimer);
    auto* fleches = new QHBoxLayout;
    fleches->setSpacing(2);
    fleches->addWidget(monter);
    fleches->addWidget(descendre);
    boutons->addLayout(fleches);
    // The stretch takes the spare height, which keeps the buttons together at the top.
    boutons->addStretch(1);
    rangee->addLayout(boutons);
}

} // namespace ControlesCompacts
