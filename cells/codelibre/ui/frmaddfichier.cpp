/*
 * Lets the user pick one attached file and returns its position in the object's list, counted from
 * 1. Ouvrir refills the grid at each use, runs the dialog and returns FichierChoisi, which the
 * click and button handlers keep up to date. Positions travel as row keys, so a result holds only
 * as long as the list is unchanged.
 */
#include "cells/codelibre/ui/frmaddfichier.h"

#include "cells/codelibre/WebObjLibre.h"
#include "cells/codelibre/ui/WebObjetLibre.h"
#include "cells/ui/ControlesCompacts.h"
#include "platform/base/Twips.h"
#include "platform/ui/OutilsFenetre.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmaddfichier::frmaddfichier(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmaddfichier"));
    setWindowTitle(QStringLiteral("Choix du fichier à insérer"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QGroupBox* cadre = ControlesCompacts::Cadre("FrameListe", QStringLiteral("Liste des fichiers"), this);
    GrilleFichiers = ControlesCompacts::Grille("GrilleFichiers", cadre);
    GrilleFichiers->setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Accès")});
    GrilleFichiers->setColumnWidth(0, Twips::EnPixels(2000));
    GrilleFichiers->setColumnWidth(1, Twips::EnPixels(2800));
    GrilleFichiers->setFixedSize(Twips::EnPixels(2000 + 2800) + 24, 160);
    auto* liste = new QVBoxLayout(cadre);
    ControlesCompacts::Serrer(liste);
    liste->addWidget(GrilleFichiers);
    ControlesCompacts::PoliceNormale(cadre);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(cadre);
    disposition->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));
    disposition->setSizeConstraint(QLayout::SetFixedSize);

    connect(GrilleFichiers, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* ligne) {
        FichierChoisi = Position(ligne);
        CommandValider->setEnabled(FichierChoisi > 0);
    });
    connect(CommandValider, &QToolButton::clicked, this, [this] {
        // The row is read again because the keyboard can move the selection after the last click.
        // A row that is current but not selected does not count.
        if (QTreeWidgetItem* ligne = GrilleFichiers->currentItem(); ligne && ligne->isSelected())
            FichierChoisi = Position(ligne);
        accept();
    });
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] {
        FichierChoisi = -1;
        reject();
    });
}

int frmaddfichier::Ouvrir(WebObjLibre& objet)
{
    FichierChoisi = -1;
    RemplirListeFichiers(objet);
    // Filling the grid selects nothing, so validation waits for a click on a row.
    CommandValider->setEnabled(false);
    // Closing with the Escape key does not pass through CommandAnnuler, so a row already clicked
    // must be forgotten here.
    if (exec() != QDialog::Accepted)
        FichierChoisi = -1;
    return FichierChoisi;
}

void frmaddfichier::RemplirListeFichiers(WebObjLibre& objet)
{
    GrilleFichiers->clear();
    int i = 0;
    for (const Fichiers& f : objet.ListFichiers()) {
        ++i;
        auto* ligne = new QTreeWidgetItem(GrilleFichiers, {f.nomfichier, WebObjetLibre::DossierSurSite(objet, f.numrepdest)});
        ligne->setData(0, Qt::UserRole, QStringLiteral("li%1").arg(i));
    }
    GrilleFichiers->clearSelection();
    GrilleFichiers->setCurrentItem(nullptr);
}

// Skips the two letters of the key and converts the rest: "li3" gives 3. A missing row or a key
// without a number gives -1. The editor's file grid uses the same keys and this same method.
int frmaddfichier::Position(const QTreeWidgetItem* ligne)
{
    if (!ligne)
        return -1;
    bool ok = false;
    const int position = ligne->data(0, Qt::UserRole).toString().mid(2).toInt(&ok);
    return ok ? position : -1;
}
