/*
 * Asks how many rows or columns to insert and on which side of the selected cell, and returns the
 * answers as words and a number. Ouvrir prepares the one shared dialog, picks a kind that still
 * has room, runs it modally and reads the answers from the controls. The option handlers switch
 * the texts and set the highest count from the table, or block confirming when that kind is full.
 * The table pointer is held only while Ouvrir runs, and the handlers rely on it.
 */
#include "cells/tableauavance/ui/frmAjoutLC.h"

#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/base/Basic.h"
#include "platform/ui/OutilsFenetre.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString TexteLignes = QStringLiteral("lignes");
// Also serves as a marker: UpDown_Change compares the label with this text to know which kind is
// being added.
const QString TexteColonnes = QStringLiteral("colonnes");

} // namespace

frmAjoutLC& frmAjoutLC::Instance()
{
    // Never destroyed: the user's last choices stay for the next opening.
    static frmAjoutLC* dialogue = new frmAjoutLC;
    return *dialogue;
}

// These window flags give a title bar without a close button. Escape still rejects the dialog,
// which counts as a cancel.
frmAjoutLC::frmAjoutLC(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAjoutLC"));
    setWindowTitle(QStringLiteral("Ajout de lignes ou colonnes"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    inserer = new QGroupBox(QStringLiteral("Insérer"), this);
    inserer->setObjectName(QStringLiteral("inserer"));
    OptionL = new QRadioButton(QStringLiteral("ligne"), inserer);
    OptionL->setObjectName(QStringLiteral("OptionL"));
    OptionC = new QRadioButton(QStringLiteral("colonne"), inserer);
    OptionC->setObjectName(QStringLiteral("OptionC"));
    OptionC->setChecked(true);
    auto* rangInserer = new QHBoxLayout(inserer);
    rangInserer->addWidget(OptionL);
    rangInserer->addWidget(OptionC);
    rangInserer->addStretch();
    colonne->addWidget(inserer);

    nombre = new QGroupBox(QStringLiteral("Nombre de colonnes"), this);
    nombre->setObjectName(QStringLiteral("nombre"));
    n = new QLineEdit(QStringLiteral("1"), nombre);
    n->setObjectName(QStringLiteral("n"));
    // Read-only, so the count changes through the arrows alone and stays within their range.
    n->setReadOnly(true);
    n->setAlignment(Qt::AlignCenter);
    n->setFixedWidth(40);
    UpDown = new FlechesHautBas(0, 10, 1, 1, nombre);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    ajout = new QLabel(TexteColonnes, nombre);
    ajout->setObjectName(QStringLiteral("ajout"));
    auto* rangNombre = new QHBoxLayout(nombre);
    rangNombre->setSpacing(2);
    rangNombre->addLayout(UpDown->Accoler(n));
    rangNombre->addSpacing(6);
    rangNombre->addWidget(ajout);
    rangNombre->addStretch();
    colonne->addWidget(nombre);

    ou = new QGroupBox(QStringLiteral("Lieu"), this);
    ou->setObjectName(QStringLiteral("ou"));
    Option1 = new QRadioButton(ou);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(ou);
    Option2->setObjectName(QStringLiteral("Option2"));
    endroit1 = new QLabel(QStringLiteral("à gauche de la cellule sélectionnée"), ou);
    endroit1->setObjectName(QStringLiteral("endroit1"));
    endroit2 = new QLabel(QStringLiteral("à droite de la cellule sélectionnée"), ou);
    endroit2->setObjectName(QStringLiteral("endroit2"));
    // Options 1 and 2 have no caption of their own; the filter lets a click on the text beside
    // them choose them.
    endroit1->installEventFilter(this);
    endroit2->installEventFilter(this);
    auto* grilleOu = new QGridLayout(ou);
    grilleOu->addWidget(Option1, 0, 0);
    grilleOu->addWidget(endroit1, 0, 1);
    grilleOu->addWidget(Option2, 1, 0);
    grilleOu->addWidget(endroit2, 1, 1);
    grilleOu->setColumnStretch(1, 1);
    colonne->addWidget(ou);

    trop = new QLabel(this);
    trop->setObjectName(QStringLiteral("trop"));
    trop->setStyleSheet(QStringLiteral("color: red;"));
    // Room for the longer of the two messages.
    trop->setMinimumWidth(trop->fontMetrics().horizontalAdvance(QStringLiteral("Un tableau ne peut pas excéder 10 colonnes !")) + 4);
    // Keeps a line free while the label is empty. The dialog follows its contents in size and
    // would otherwise change height when the message appears.
    trop->setMinimumHeight(trop->fontMetrics().height());
    colonne->addWidget(trop);

    // Sets both button pointers, so it must come before the connections below.
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));

    // clicked is not emitted by setChecked, so Ouvrir has to call these handlers itself after
    // choosing an option.
    connect(OptionL, &QRadioButton::clicked, this, &frmAjoutLC::OptionL_Click);
    connect(OptionC, &QRadioButton::clicked, this, &frmAjoutLC::OptionC_Click);
    connect(UpDown, &QSpinBox::valueChanged, this, &frmAjoutLC::UpDown_Change);
    connect(CommandValider, &QToolButton::clicked, this, [this] {
        m_resultat = 1;
        done(Accepted);
    });
    // reject leaves m_resultat at the 0 set by Ouvrir.
    connect(CommandAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

bool frmAjoutLC::eventFilter(QObject* objet, QEvent* evenement)
{
    // The side texts stand for their options' captions.
    if (evenement->type() == QEvent::MouseButtonRelease && (objet == endroit1 || objet == endroit2)) {
        // On a disabled text the click is still consumed but chooses nothing.
        if (static_cast<QLabel*>(objet)->isEnabled())
            (objet == endroit1 ? Option1 : Option2)->setChecked(true);
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

void frmAjoutLC::modeColonnes()
{
    // Must be changed before the maximum is, because UpDown_Change reads the kind from this label.
    ajout->setText(TexteColonnes);
    endroit1->setText(QStringLiteral("à gauche de la case sélectionnée"));
    endroit2->setText(QStringLiteral("à droite de la case sélectionnée"));
    nombre->setTitle(QStringLiteral("Nombre de colonnes :"));
}

void frmAjoutLC::modeLignes()
{
    ajout->setText(TexteLignes);
    endroit1->setText(QStringLiteral("au dessus de la case sélectionnée"));
    endroit2->setText(QStringLiteral("en dessous de la case sélectionnée"));
    nombre->setTitle(QStringLiteral("Nombre de lignes :"));
}

// The row and column options and the cancel button are left out on purpose of the list: with one
// kind blocked, the user can still switch to the other or leave.
void frmAjoutLC::activer(bool actif)
{
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* controle : {static_cast<QWidget*>(nombre), static_cast<QWidget*>(n), static_cast<QWidget*>(UpDown),
                              static_cast<QWidget*>(ajout), static_cast<QWidget*>(ou), static_cast<QWidget*>(Option1),
                              static_cast<QWidget*>(endroit1), static_cast<QWidget*>(Option2),
                              static_cast<QWidget*>(endroit2), static_cast<QWidget*>(CommandValider)})
        controle->setEnabled(actif);
}

// With 10 rows and 4 columns, this shows the message and blocks confirming. The case of both being
// full is stopped by cmdAjoutLC_Click before the dialog opens.
void frmAjoutLC::OptionL_Click()
{
    if (m_tableau->nbli == WebAdvancedTab::Maximum && m_tableau->nbcol < WebAdvancedTab::Maximum) {
        trop->setText(QStringLiteral("Un tableau ne peut pas excéder 10 lignes !"));
        activer(false);
        return;
    }
    // Undoes the blocking left by an earlier click on a kind that was full.
    activer(true);
    trop->clear();
    modeLignes();
    // The count can never take the table past 10 rows.
    UpDown->setMaximum(m_tableau->MaximumAjout(QStringLiteral("ligne")));
}

void frmAjoutLC::OptionC_Click()
{
    if (m_tableau->nbcol == WebAdvancedTab::Maximum && m_tableau->nbli < WebAdvancedTab::Maximum) {
        trop->setText(QStringLiteral("Un tableau ne peut pas excéder 10 colonnes !"));
        activer(false);
        return;
    }
    activer(true);
    trop->clear();
    modeColonnes();
    // Lowering the maximum also pulls the count down: if the table can take 2 more, a count of 5
    // becomes 2, and UpDown_Change writes it to the box.
    UpDown->setMaximum(m_tableau->MaximumAjout(QStringLiteral("colonne")));
}

// Copies the arrows' value to the box. setMaximum may change the value and bring control back here
// once more; the same maximum then changes nothing and it ends.
void frmAjoutLC::UpDown_Change()
{
    n->setText(QString::number(UpDown->value()));
    // There is no table outside Ouvrir, so only the text is updated then.
    if (m_tableau)
        UpDown->setMaximum(m_tableau->MaximumAjout(ajout->text() == TexteColonnes ? QStringLiteral("colonne")
                                                                             : QStringLiteral("ligne")));
}

// Fills the three outputs on cancel too; the result alone tells whether they count. The side
// chosen last time is kept, as Option1 and Option2 are not reset.
int32_t frmAjoutLC::Ouvrir(const WebAdvancedTab& tableau, QString& quoi, int32_t& nombreAjoute, QString& lieu)
{
    // Set before the count is touched, since setValue may call UpDown_Change.
    m_tableau = &tableau;
    m_resultat = 0;
    n->setText(QStringLiteral("1"));
    UpDown->setValue(1);
    CommandValider->setEnabled(true);
    trop->clear();
    nombre->setEnabled(true);
    n->setEnabled(true);
    UpDown->setEnabled(true);

    const bool lignesPleines = tableau.nbli == WebAdvancedTab::Maximum;
    const bool colonnesPleines = tableau.nbcol == WebAdvancedTab::Maximum;
    // A single full kind decides the start: 10 columns and 4 rows open on rows. Otherwise the
    // dialog opens on columns.
    if (!lignesPleines && colonnesPleines) {
        modeLignes();
        OptionL->setChecked(true);
        OptionL_Click();
    } else if (lignesPleines && !colonnesPleines) {
        modeColonnes();
        OptionC->setChecked(true);
        OptionC_Click();
    } else {
        for (QWidget* controle : {static_cast<QWidget*>(ajout), static_cast<QWidget*>(Option1),
                                  static_cast<QWidget*>(endroit1), static_cast<QWidget*>(Option2),
                                  static_cast<QWidget*>(endroit2)})
            controle->setEnabled(true);
        modeColonnes();
        OptionC->setChecked(true);
        OptionC_Click();
    }

    // The count starts at 1 within the maximum of the kind now shown.
    UpDown->setValue(1);
    // setValue emits nothing if the value is already 1, so the box is written directly.
    n->setText(QString::number(UpDown->value()));

    exec();

    quoi = OptionL->isChecked() ? QStringLiteral("ligne") : QStringLiteral("colonne");
    if (OptionL->isChecked())
        lieu = Option1->isChecked() ? QStringLiteral("haut") : QStringLiteral("bas");
    else
        lieu = Option1->isChecked() ? QStringLiteral("gauche") : QStringLiteral("droite");
    nombreAjoute = Basic::CLng(Basic::Val(n->text()));
    // The table belongs to the caller while the dialog lives on, so the pointer must not outlast
    // the call.
    m_tableau = nullptr;
    return m_resultat;
}
