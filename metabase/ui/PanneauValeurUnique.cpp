/*
 * Shows the single-value controls of a field, a line edit with two presentation buttons or a
 * two-row Oui/Non list, and turns them into the rows to store. The owner calls ModeTexte or
 * ModeOuiNon to pick which set is shown, and checkdefault_Click later reads that choice back from
 * the widgets. A click on a presentation button goes straight into the shared m_champ, while the
 * default value stays in the widgets until ValeursTexte or ValeursOuiNon is called.
 */
#include "metabase/ui/PanneauValeurUnique.h"

#include "metabase/DefinitionChamp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

PanneauValeurUnique::PanneauValeurUnique(DefinitionChamp& champ, QWidget* parent)
    : QGroupBox(QStringLiteral("Valeur unique"), parent), m_champ(champ)
{
    setObjectName(QStringLiteral("frmunique"));
    checkdefault = new QCheckBox(QStringLiteral("Valeur par défaut"), this);
    checkdefault->setObjectName(QStringLiteral("checkdefault"));
    defaultvalue = new QLineEdit(this);
    defaultvalue->setObjectName(QStringLiteral("defaultvalue"));
    defaultvalue->setEnabled(false);
    listbool = new QListWidget(this);
    listbool->setObjectName(QStringLiteral("listbool"));
    listbool->addItems({QStringLiteral("Oui"), QStringLiteral("Non")});
    listbool->setEnabled(false);
    // The rows must exist before this line, since the height is two row hints plus both frame
    // edges and 4 pixels, enough to show both without scrolling.
    listbool->setFixedHeight(listbool->sizeHintForRow(0) * 2 + 2 * listbool->frameWidth() + 4);

    frmAffichage = new QGroupBox(QStringLiteral("Mode de présentation"), this);
    frmAffichage->setObjectName(QStringLiteral("frmAffichage"));
    auto* modes = new QVBoxLayout(frmAffichage);
    const QString libelles[] = {QStringLiteral("Texte simple"), QStringLiteral("Zone de texte (plusieurs lignes)")};
    for (int i = 0; i < 2; ++i) {
        ModePresentationTexte[i] = new QRadioButton(libelles[i], frmAffichage);
        ModePresentationTexte[i]->setObjectName(QStringLiteral("ModePresentationTexte%1").arg(i));
        modes->addWidget(ModePresentationTexte[i]);
        connect(ModePresentationTexte[i], &QRadioButton::clicked, this, [this, i] { m_champ.numdatapres = i; });
    }

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(checkdefault);
    colonne->addWidget(defaultvalue);
    colonne->addWidget(listbool);
    colonne->addWidget(frmAffichage);
    colonne->addStretch();

    // clicked fires for the user's clicks and not for setChecked, so the Charger methods enable
    // the input themselves.
    connect(checkdefault, &QCheckBox::clicked, this, &PanneauValeurUnique::checkdefault_Click);
}

void PanneauValeurUnique::ModeTexte()
{
    defaultvalue->show();
    frmAffichage->show();
    listbool->hide();
}

void PanneauValeurUnique::ModeOuiNon()
{
    defaultvalue->hide();
    frmAffichage->hide();
    listbool->show();
}

void PanneauValeurUnique::checkdefault_Click()
{
    if (!checkdefault->isChecked())
        return;
    // isHidden reports the explicit hide of ModeOuiNon, whether or not the dialog itself is on
    // screen yet.
    if (!defaultvalue->isHidden()) {
        defaultvalue->setEnabled(true);
        defaultvalue->setFocus();
    } else {
        listbool->setEnabled(true);
    }
}

void PanneauValeurUnique::ChargerTexte(const QString& valeur)
{
    checkdefault->setChecked(true);
    defaultvalue->setEnabled(true);
    defaultvalue->setText(valeur);
}

void PanneauValeurUnique::ChargerOuiNon(const QString& valeur)
{
    checkdefault->setChecked(true);
    listbool->setEnabled(true);
    // Anything but the exact text "Oui", an empty string included, selects "Non".
    listbool->setCurrentRow(valeur == QLatin1String("Oui") ? 0 : 1);
}

void PanneauValeurUnique::SelectionnerPresentation(int mode)
{
    if (mode >= 0 && mode < 2)
        ModePresentationTexte[mode]->setChecked(true);
}

void PanneauValeurUnique::ChoisirOui()
{
    listbool->setCurrentRow(0);
}

QStringList PanneauValeurUnique::ValeursTexte() const
{
    if (defaultvalue->text().isEmpty())
        return {};
    return {defaultvalue->text()};
}

QStringList PanneauValeurUnique::ValeursOuiNon() const
{
    // The list can have a current row without the tick, as after ChoisirOui, and then no default
    // is written.
    if (!checkdefault->isChecked() || !listbool->currentItem())
        return {};
    return {listbool->currentItem()->text()};
}
