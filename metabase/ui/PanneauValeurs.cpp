/*
 * Edits an ordered list of texts: values are added and changed through frmSaisieValeur, deleted
 * after a confirmation, and read back row by row. The list widget is the only store of the values;
 * what goes into m_champ is the presentation number, written when a radio button is clicked.
 * Button states depend on the selection and the count, so a caller that fills the list with
 * Charger calls RefreshListValue afterwards.
 */
#include "metabase/ui/PanneauValeurs.h"

#include "metabase/DefinitionChamp.h"
#include "metabase/ui/frmSaisieValeur.h"
#include "platform/messages/MessageService.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PanneauValeurs::PanneauValeurs(DefinitionChamp& champ, QWidget* parent)
    : QGroupBox(QStringLiteral("Liste des valeurs"), parent), m_champ(champ)
{
    setObjectName(QStringLiteral("frmmul"));
    ListeValue = new QListWidget(this);
    ListeValue->setObjectName(QStringLiteral("ListeValue"));
    // Several rows can be selected for one deletion, while a change works on the current row
    // alone.
    ListeValue->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdajout = new QPushButton(QStringLiteral("&Ajouter"), this);
    cmdajout->setObjectName(QStringLiteral("cmdajout"));
    cmdmodif = new QPushButton(QStringLiteral("&Modifier"), this);
    cmdmodif->setObjectName(QStringLiteral("cmdmodif"));
    cmdmodif->setEnabled(false);
    cmdsup = new QPushButton(QStringLiteral("&Supprimer"), this);
    cmdsup->setObjectName(QStringLiteral("cmdsup"));
    cmdsup->setEnabled(false);
    checkall = new QCheckBox(QStringLiteral("Tout sélectionner"), this);
    checkall->setObjectName(QStringLiteral("checkall"));
    checkall->setEnabled(false);

    PresentListe = new QGroupBox(QStringLiteral("Mode de présentation"), this);
    PresentListe->setObjectName(QStringLiteral("PresentListe"));
    auto* modes = new QVBoxLayout(PresentListe);
    const QString libelles[] = {QStringLiteral("Liste déroulante"), QStringLiteral("Liste simple"),
                                QStringLiteral("Bouton radio")};
    for (int i = 0; i < 3; ++i) {
        ModePresentationliste[i] = new QRadioButton(libelles[i], PresentListe);
        ModePresentationliste[i]->setObjectName(QStringLiteral("ModePresentationliste%1").arg(i));
        modes->addWidget(ModePresentationliste[i]);
        connect(ModePresentationliste[i], &QRadioButton::clicked, this, [this, i] { m_champ.numdatapres = i; });
    }

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(cmdajout);
    boutons->addWidget(cmdmodif);
    boutons->addWidget(cmdsup);
    boutons->addStretch();
    boutons->addWidget(PresentListe);
    auto* grille = new QGridLayout(this);
    grille->addWidget(ListeValue, 0, 0);
    grille->addLayout(boutons, 0, 1);
    grille->addWidget(checkall, 1, 0);
    grille->setColumnStretch(0, 1);

    connect(cmdajout, &QPushButton::clicked, this, &PanneauValeurs::cmdajout_Click);
    connect(cmdmodif, &QPushButton::clicked, this, &PanneauValeurs::cmdmodif_Click);
    connect(ListeValue, &QListWidget::itemDoubleClicked, this, &PanneauValeurs::cmdmodif_Click);
    connect(cmdsup, &QPushButton::clicked, this, &PanneauValeurs::cmdsup_Click);
    connect(checkall, &QCheckBox::clicked, this, &PanneauValeurs::checkall_Click);
    connect(ListeValue, &QListWidget::itemClicked, this, [this] {
        cmdmodif->setEnabled(true);
        cmdsup->setEnabled(true);
    });
}

void PanneauValeurs::Charger(const QStringList& valeurs)
{
    // clear deletes the items, so item pointers taken earlier are no longer valid.
    ListeValue->clear();
    ListeValue->addItems(valeurs);
}

QStringList PanneauValeurs::Valeurs() const
{
    QStringList valeurs;
    for (int i = 0; i < ListeValue->count(); ++i)
        valeurs << ListeValue->item(i)->text();
    return valeurs;
}

void PanneauValeurs::SelectionnerPresentation(int mode)
{
    if (mode >= 0 && mode < 3)
        ModePresentationliste[mode]->setChecked(true);
}

void PanneauValeurs::RefreshListValue()
{
    ListeValue->update();
    if (ListeValue->selectedItems().isEmpty()) {
        cmdmodif->setEnabled(false);
        cmdsup->setEnabled(false);
    }
    checkall->setEnabled(ListeValue->count() > 1);
    // setChecked does not emit clicked, so checkall_Click does not run and the selection has to be
    // cleared here.
    if (checkall->isChecked()) {
        checkall->setChecked(false);
        toutDeselectionner();
    }
}

void PanneauValeurs::cmdajout_Click()
{
    const QString valeur = frmSaisieValeur::Ouvrir(QString(), this);
    if (valeur.isEmpty())
        return;
    // Giving the list as parent appends the item at the end and makes the list its owner.
    auto* entree = new QListWidgetItem(valeur, ListeValue);
    // Refreshing comes first because it may clear the selection and disable the buttons; the new
    // entry is then made current and both are enabled.
    RefreshListValue();
    ListeValue->setCurrentItem(entree);
    cmdmodif->setEnabled(true);
    cmdsup->setEnabled(true);
}

void PanneauValeurs::cmdmodif_Click()
{
    // Both the button and a double click arrive here, and toutDeselectionner can have left no
    // current item.
    QListWidgetItem* entree = ListeValue->currentItem();
    if (!entree)
        return;
    const QString valeur = frmSaisieValeur::Ouvrir(entree->text(), this);
    if (!valeur.isEmpty())
        entree->setText(valeur);
}

void PanneauValeurs::cmdsup_Click()
{
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette valeur ?"), vbQuestion | vbYesNo) != vbYes)
        return;
    // Runs from the last row up because takeItem shifts the rows below it: with rows 1 and 2
    // selected, taking 2 first leaves 1 in place. takeItem gives up ownership, hence the delete.
    for (int i = ListeValue->count() - 1; i >= 0; --i)
        if (ListeValue->item(i)->isSelected())
            delete ListeValue->takeItem(i);
    // Unticked before the refresh, which would otherwise take its own deselection branch; the
    // refresh enables the box again if two or more values remain.
    checkall->setChecked(false);
    checkall->setEnabled(false);
    RefreshListValue();
}

void PanneauValeurs::checkall_Click()
{
    if (checkall->isChecked()) {
        ListeValue->selectAll();
        cmdsup->setEnabled(true);
        // A change handles one entry, so it is not offered on a full selection.
        cmdmodif->setEnabled(false);
    } else {
        toutDeselectionner();
    }
}

void PanneauValeurs::toutDeselectionner()
{
    ListeValue->clearSelection();
    // Dropping the current item as well makes cmdmodif_Click return without opening its dialog.
    ListeValue->setCurrentItem(nullptr);
    cmdsup->setEnabled(false);
}
