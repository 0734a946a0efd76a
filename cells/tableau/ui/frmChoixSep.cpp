/*
 * Asks in a modal dialog which text separates the fields of a paste and hands it back as a string.
 * The radio buttons and the text box all write straight into separateur, so its value when the
 * window hides is the answer. Ouvrir resets that state, then blocks until a button or Escape hides
 * the dialog; an empty string means cancelled.
 */
#include "cells/tableau/ui/frmChoixSep.h"

#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/ValeurTapee.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Tabulation = QStringLiteral("\t");

} // namespace

frmChoixSep::frmChoixSep(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choix du séparateur"));
    setModal(true);
    auto* disposition = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    auto* options = new QGridLayout(Frame1);
    const char* legendes[] = {"Tabulation", ";", "Autre :"};
    for (int i = 0; i < 3; ++i) {
        Option[i] = new QRadioButton(QString::fromUtf8(legendes[i]), Frame1);
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        options->addWidget(Option[i], i, 0);
        // clicked fires for the user's clicks but not for setChecked, so Ouvrir can preselect an
        // option without running Option_Click.
        connect(Option[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
    }
    sepdef = OutilsFenetre::Champ("sepdef", Frame1);
    options->addWidget(sepdef, 2, 1);
    disposition->addWidget(Frame1);
    disposition->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));

    // Whatever option is chosen, the box's text is the separator once it is typed or left.
    connect(sepdef, &QLineEdit::textChanged, this, [this](const QString& texte) { separateur = texte; });
    RelierValeurTapee(sepdef, this, [this] { separateur = sepdef->text(); });
    connect(CommandValider, &QToolButton::clicked, this, [this] { CommandValider_Click(); });
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] { CommandAnnuler_Click(); });
}

QString frmChoixSep::Ouvrir()
{
    separateur = Tabulation;
    Option[0]->setChecked(true);
    sepdef->clear();
    // Clearing a box that held text fires textChanged, which empties separateur; without this
    // second assignment, validating at once would look like a cancel.
    separateur = Tabulation;
    exec();
    return separateur;
}

void frmChoixSep::Option_Click(int index)
{
    switch (index) {
    case 0: separateur = Tabulation; break;
    case 1: separateur = QStringLiteral(";"); break;
    default: separateur = sepdef->text(); break;
    }
}

void frmChoixSep::CommandValider_Click()
{
    // An empty result already stands for a cancel, so "Autre :" with nothing typed keeps the
    // dialog open.
    if (Option[2]->isChecked() && sepdef->text().isEmpty()) {
        MsgBox(QStringLiteral("Veuillez définir un séparateur ou choisir une autre option"), vbExclamation);
        return;
    }
    hide();
}

void frmChoixSep::CommandAnnuler_Click()
{
    separateur.clear();
    hide();
}

// The base version would hide the window but leave separateur filled, so Ouvrir would return a
// separator after Escape.
void frmChoixSep::reject()
{
    CommandAnnuler_Click();
}
