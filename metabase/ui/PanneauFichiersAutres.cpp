/*
 * Edits the two settings of a file field: the label field, written straight into the shared
 * DefinitionChamp, and the allowed extensions, which stay in the list widget until Extensions()
 * reads them back. ChargerLibelles and ChargerExtensions fill the panel. Typed values pass through
 * saisirExtension, which normalises them, validates them and checks them against the refused kinds
 * before the add and modify handlers touch the list. The modify and delete buttons come on with a
 * click on an item or a new entry, and go off when a refresh finds nothing selected.
 */
#include "metabase/ui/PanneauFichiersAutres.h"

#include "cells/TablesDonnees.h"
#include "metabase/ChampsTable.h"
#include "metabase/DefinitionChamp.h"
#include "metabase/ExtensionsRefusees.h"
#include "metabase/ValeursChamp.h"
#include "metabase/ui/frmSaisieValeur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

PanneauFichiersAutres::PanneauFichiersAutres(DefinitionChamp& champ, QWidget* parent)
    : QGroupBox(QStringLiteral("Paramètres"), parent), m_champ(champ)
{
    setObjectName(QStringLiteral("frameFichAutres"));
    LabelLibelle = new QLabel(QStringLiteral("Choisissez un champ de libellé :"), this);
    LabelLibelle->setObjectName(QStringLiteral("LabelLibelle"));
    ComboChampLibelle = new QComboBox(this);
    ComboChampLibelle->setObjectName(QStringLiteral("ComboChampLibelle"));
    LabelLibelle->setBuddy(ComboChampLibelle);
    LabelExtensions = new QLabel(QStringLiteral("Liste des extensions de fichiers autorisées"), this);
    LabelExtensions->setObjectName(QStringLiteral("LabelExtensions"));
    ListExtension = new QListWidget(this);
    ListExtension->setObjectName(QStringLiteral("ListExtension"));
    ListExtension->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CmdajoutExtension = new QPushButton(QStringLiteral("&Ajouter"), this);
    CmdajoutExtension->setObjectName(QStringLiteral("CmdajoutExtension"));
    CmdModifExtension = new QPushButton(QStringLiteral("&Modifier"), this);
    CmdModifExtension->setObjectName(QStringLiteral("CmdModifExtension"));
    CmdModifExtension->setEnabled(false);
    CmdSuppExtension = new QPushButton(QStringLiteral("&Supprimer"), this);
    CmdSuppExtension->setObjectName(QStringLiteral("CmdSuppExtension"));
    CmdSuppExtension->setEnabled(false);

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(CmdajoutExtension);
    boutons->addWidget(CmdModifExtension);
    boutons->addWidget(CmdSuppExtension);
    boutons->addStretch();
    auto* grille = new QGridLayout(this);
    grille->addWidget(LabelLibelle, 0, 0, 1, 2);
    grille->addWidget(ComboChampLibelle, 1, 0, 1, 2);
    grille->addWidget(LabelExtensions, 2, 0, 1, 2);
    grille->addWidget(ListExtension, 3, 0);
    grille->addLayout(boutons, 3, 1);
    grille->setColumnStretch(0, 1);

    // Clearing the combo moves its index to -1; skipping that keeps numdatapres from being
    // replaced by the 0 that toInt gives for missing data.
    connect(ComboChampLibelle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_champ.numdatapres = ComboChampLibelle->itemData(index).toInt();
    });
    connect(CmdajoutExtension, &QPushButton::clicked, this, &PanneauFichiersAutres::CmdajoutExtension_Click);
    connect(CmdModifExtension, &QPushButton::clicked, this, &PanneauFichiersAutres::CmdModifExtension_Click);
    connect(ListExtension, &QListWidget::itemDoubleClicked, this, &PanneauFichiersAutres::CmdModifExtension_Click);
    connect(CmdSuppExtension, &QPushButton::clicked, this, &PanneauFichiersAutres::CmdSuppExtension_Click);
    connect(ListExtension, &QListWidget::itemClicked, this, [this] {
        CmdModifExtension->setEnabled(true);
        CmdSuppExtension->setEnabled(true);
    });
}

// Settles the label field once the combo is filled. With rows 12 and 15, a stored 15 selects the
// second; a stored -1 selects the first and stores 12; a stored 99, found in neither row, shows no
// selection and stays 99 in m_champ.
void PanneauFichiersAutres::ChargerLibelles(Connexion& con)
{
    {
        // The first item added to an empty combo becomes current by itself; unblocked, that would
        // overwrite numdatapres before findData looks it up.
        const QSignalBlocker bloque(ComboChampLibelle);
        ComboChampLibelle->clear();
        Recordset rs;
        rs.Open(QStringLiteral("Select Critere.CodeCritere, Champs.NumChamp from Critere, Champs "
                               "where Critere.NumCritere = Champs.NumCritere and Champs.NumTypeData = ? "
                               "and Champs.NumTable = ? order by Critere.CodeCritere"),
                &con, Recordset::LectureSeule, {int(ChampsTable::Texte), m_champ.NumTable});
        for (; !rs.Eof(); rs.MoveNext())
            ComboChampLibelle->addItem(rs.Texte("CodeCritere"), rs.Entier("NumChamp", -1));
    }
    const int index = ComboChampLibelle->findData(m_champ.numdatapres);
    if (index >= 0)
        ComboChampLibelle->setCurrentIndex(index);
    else if (m_champ.numdatapres == -1 && ComboChampLibelle->count() > 0)
        ComboChampLibelle->setCurrentIndex(0);
    else
        ComboChampLibelle->setCurrentIndex(-1);
    // The fill may already have left row 0 current, and setCurrentIndex(0) then emits no signal,
    // so the choice is written here as well.
    if (ComboChampLibelle->currentIndex() >= 0)
        m_champ.numdatapres = ComboChampLibelle->currentData().toInt();
}

void PanneauFichiersAutres::ChargerExtensions(const QStringList& extensions)
{
    ListExtension->clear();
    // A kind stored with a dot or a space shows, and is stored again, as the checks read it.
    for (const QString& valeur : extensions) {
        const QString extension = TablesDonnees::ExtensionFichier(valeur);
        // A value with nothing left after normalising gets no row, so Extensions() will not give
        // it back.
        if (!extension.isEmpty())
            ListExtension->addItem(extension);
    }
}

QStringList PanneauFichiersAutres::Extensions() const
{
    QStringList extensions;
    for (int i = 0; i < ListExtension->count(); ++i)
        extensions << ListExtension->item(i)->text();
    return extensions;
}

// Only turns the buttons off; turning them on is left to a click on an item and to the add
// handler.
void PanneauFichiersAutres::RefreshListExtension()
{
    ListExtension->update();
    if (ListExtension->selectedItems().isEmpty()) {
        CmdModifExtension->setEnabled(false);
        CmdSuppExtension->setEnabled(false);
    }
}

// Gives the same empty result for a cancelled, invalid or refused entry, so both callers make one
// test and leave the list as it was.
QString PanneauFichiersAutres::saisirExtension(const QString& depart)
{
    const QString saisie = frmSaisieValeur::Ouvrir(depart, this);
    if (saisie.isEmpty())
        return {};
    // Stored as the site's checks read it: ".PDF" is the kind pdf.
    const QString extension = TablesDonnees::ExtensionFichier(saisie);
    // The check must see the normalised form: ".PDF" is four characters as typed, over the limit
    // of three, while pdf is within it.
    if (!ValeursChamp::ExtensionValide(extension)) {
        MsgBox(QStringLiteral("L'extension que vous avez saisie n'est pas valide (3 caractères max) !"), vbInformation,
               QStringLiteral("Erreur"));
        return {};
    }
    if (!AvertirRefusees({extension}))
        return {};
    return extension;
}

bool PanneauFichiersAutres::AvertirRefusees(const QStringList& extensions)
{
    const QStringList refusees = ExtensionsRefusees::Refusees(extensions);
    if (refusees.isEmpty())
        return true;
    QStringList noms;
    for (const QString& extension : refusees)
        noms << QStringLiteral("«\u00a0%1\u00a0»").arg(extension);
    // Joins the names as a French list: a alone, or a, b et c for three. refusees is not empty
    // here, so first() and last() have an element to return.
    const QString liste = noms.size() == 1 ? noms.first()
                                           : noms.mid(0, noms.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
                                                 + noms.last();
    MsgBox(noms.size() == 1
               ? QStringLiteral("Les fichiers %1 ne seront jamais acceptés par le site : ce genre de fichier peut exécuter "
                                "des scripts sur le serveur ou dans le navigateur.")
                     .arg(liste)
               : QStringLiteral("Les fichiers %1 ne seront jamais acceptés par le site : ces genres de fichiers peuvent "
                                "exécuter des scripts sur le serveur ou dans le navigateur.")
                     .arg(liste),
           vbExclamation, QStringLiteral("Extension refusée"));
    return false;
}

void PanneauFichiersAutres::CmdajoutExtension_Click()
{
    const QString extension = saisirExtension(QString());
    if (extension.isEmpty())
        return;
    // Building the item with the list as its parent appends it and gives the list its ownership.
    auto* entree = new QListWidgetItem(extension, ListExtension);
    RefreshListExtension();
    // Done after the refresh, which may have just disabled the buttons; the new row becomes the
    // one that a following modify applies to.
    ListExtension->setCurrentItem(entree);
    CmdModifExtension->setEnabled(true);
    CmdSuppExtension->setEnabled(true);
}

void PanneauFichiersAutres::CmdModifExtension_Click()
{
    // Edits the current row alone, even when several are selected.
    QListWidgetItem* entree = ListExtension->currentItem();
    if (!entree)
        return;
    const QString extension = saisirExtension(entree->text());
    if (!extension.isEmpty())
        entree->setText(extension);
}

void PanneauFichiersAutres::CmdSuppExtension_Click()
{
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette valeur ?"), vbQuestion | vbYesNo) != vbYes)
        return;
    // Goes from the last row up because takeItem shifts the rows below it: with rows 1 and 2
    // selected, removing 1 first would move the other to 1 and a rising loop would step past it.
    // takeItem also gives up ownership, hence the delete.
    for (int i = ListExtension->count() - 1; i >= 0; --i)
        if (ListExtension->item(i)->isSelected())
            delete ListExtension->takeItem(i);
    RefreshListExtension();
}
