/*
 * Asks whether a table selection loses its rows or its columns, and hands the answer back as a
 * word; it changes nothing in the table itself. The one instance is built at the first request,
 * then reused. Ouvrir words the two options from the selection's bounds, runs the modal loop and
 * reads the radio buttons, while the button handlers tell it through m_resultat how the dialog
 * ended.
 */
#include "cells/tableauavance/ui/frmSuppLC.h"

#include "cells/tableauavance/WebAdvancedTab.h"
#include "platform/base/Twips.h"
#include "platform/ui/OutilsFenetre.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

frmSuppLC& frmSuppLC::Instance()
{
    // The static pointer has no destructor to run, so the widget is not destroyed after the
    // application object at exit.
    static frmSuppLC* dialogue = new frmSuppLC;
    return *dialogue;
}

frmSuppLC::frmSuppLC(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSuppLC"));
    setWindowTitle(QStringLiteral("Suppression de lignes ou colonnes"));
    auto* colonne = new QVBoxLayout(this);
    // The window follows its layout's size hint, so it adapts when Ouvrir changes the length of
    // the options.
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    inserer = new QGroupBox(QStringLiteral("Supprimer"), this);
    inserer->setObjectName(QStringLiteral("inserer"));
    inserer->setMinimumWidth(Twips::EnPixels(4110) - 24);
    OptionL = new QRadioButton(QStringLiteral("lignes"), inserer);
    OptionL->setObjectName(QStringLiteral("OptionL"));
    // Radio buttons of one parent exclude each other: one is checked from the start, and Ouvrir
    // can deduce "colonne" from OptionL being off.
    OptionL->setChecked(true);
    OptionC = new QRadioButton(QStringLiteral("colonnes"), inserer);
    OptionC->setObjectName(QStringLiteral("OptionC"));
    auto* options = new QVBoxLayout(inserer);
    options->addWidget(OptionL);
    options->addWidget(OptionC);
    colonne->addWidget(inserer);
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));

    connect(CommandValider, &QToolButton::clicked, this, [this] {
        m_resultat = 1;
        done(Accepted);
    });
    // Rejecting leaves m_resultat at the 0 Ouvrir gave it.
    connect(CommandAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

int32_t frmSuppLC::Ouvrir(const WebAdvancedTab& tableau, QString& quoi)
{
    // The instance is reused, so a 1 left by an earlier confirmation must be cleared first.
    m_resultat = 0;
    // Both bounds belong to the selection: rows 2 to 4 count 4 - 2 + 1 = 3.
    const int32_t lignes = tableau.lselfin - tableau.lseldeb + 1;
    const int32_t colonnes = tableau.cselfin - tableau.cseldeb + 1;
    OptionL->setText(lignes > 1 ? QStringLiteral("les %1 lignes de la sélection").arg(lignes)
                                : QStringLiteral("la ligne de la sélection"));
    OptionC->setText(colonnes > 1 ? QStringLiteral("les %1 colonnes de la sélection").arg(colonnes)
                                  : QStringLiteral("la colonne de la sélection"));
    exec();
    // Written after a cancel too; the return value tells whether it counts.
    quoi = OptionL->isChecked() ? QStringLiteral("ligne") : QStringLiteral("colonne");
    return m_resultat;
}
