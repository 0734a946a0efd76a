/*
 * Runs a small modal dialog that edits one folder name, in which the text box itself carries the
 * result: each way of giving up empties it, so the caller only has to test for an empty text.
 */
#include "cells/codelibre/ui/frm_newrep.h"

#include "platform/ui/OutilsFenetre.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

frm_newrep::frm_newrep(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_newrep"));
    setWindowTitle(QStringLiteral("Répertoire"));
    // The window gets a title but no system close button, which leaves the dialog's own buttons
    // and the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    nomrep = OutilsFenetre::Champ("nomrep", this);
    nomrep->setMinimumWidth(220);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(nomrep);
    disposition->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));
    disposition->setSizeConstraint(QLayout::SetFixedSize);
    connect(CommandValider, &QToolButton::clicked, this, &QDialog::accept);
    connect(nomrep, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] {
        // Emptied before closing, because Ouvrir returns whatever the box holds.
        nomrep->clear();
        reject();
    });
}

QString frm_newrep::Ouvrir(const QString& propose)
{
    nomrep->setText(propose);
    if (exec() != QDialog::Accepted)
        nomrep->clear(); // closed another way: a cancel too
    return nomrep->text();
}

void frm_newrep::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // Centred when shown rather than in the constructor, since the parent may have moved between
    // two uses.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    nomrep->setFocus();
}
