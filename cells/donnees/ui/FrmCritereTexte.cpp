/*
 * Shows a modal list of one table's criteria and hands back the label picked. Ouvrir fills the
 * list, blocks in exec() and returns m_resultat, which the two button handlers set before they
 * hide the dialog.
 */
#include "cells/donnees/ui/FrmCritereTexte.h"

#include "platform/db/Recordset.h"
#include "platform/ui/OutilsFenetre.h"

#include <QListWidget>
#include <QToolButton>

FrmCritereTexte::FrmCritereTexte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCritereTexte"));
    setWindowTitle(QStringLiteral("Critères possibles"));
    // These flags leave a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // 3975 x 3150 twips; the list at 60,120, the buttons at 2430,2640 and 3450,2640.
    setFixedSize(265, 210);
    ListesCriteres = new QListWidget(this);
    ListesCriteres->setObjectName(QStringLiteral("ListesCriteres"));
    ListesCriteres->setGeometry(4, 8, 257, 160);
    CommandValider = OutilsFenetre::BoutonDialogue("CommandValider", "ok.png", QStyle::SP_DialogApplyButton,
                                                   QStringLiteral("Valider"), this);
    CommandAnnuler = OutilsFenetre::BoutonDialogue("CommandAnnuler", "annuler.png", QStyle::SP_DialogCancelButton,
                                                   QStringLiteral("Annuler"), this);
    CommandValider->setGeometry(162, 176, 30, 30);
    CommandAnnuler->setGeometry(230, 176, 30, 30);
    for (QToolButton* b : {CommandValider, CommandAnnuler})
        b->setCursor(Qt::PointingHandCursor);
    connect(CommandValider, &QToolButton::clicked, this, [this] { CommandValider_Click(); });
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] { CommandAnnuler_Click(); });
}

QString FrmCritereTexte::Ouvrir(Connexion* con, int32_t numTable)
{
    // The same dialog can be opened again, so the former list and answer go first.
    ListesCriteres->clear();
    m_resultat.clear();
    Recordset rs;
    rs.Open(QStringLiteral(" select * from Critere,champs where Critere.numcritere=Champs.numCritere and "
                           "Champs.NumTable = ? order by Position"),
            con, Recordset::LectureSeule, {numTable});
    for (; !rs.Eof(); rs.MoveNext())
        ListesCriteres->addItem(rs.Texte("CodeCritere"));
    // With the first row preselected, validating at once returns the first criterion.
    if (ListesCriteres->count() > 0)
        ListesCriteres->setCurrentRow(0);
    // Hiding the dialog ends exec(); its return code is not used, m_resultat carries the answer.
    exec();
    return m_resultat;
}

void FrmCritereTexte::CommandValider_Click()
{
    const QListWidgetItem* choisi = ListesCriteres->currentItem();
    // A row can be current without being selected, and that counts as no choice.
    m_resultat = choisi && choisi->isSelected() ? choisi->text() : QString();
    hide();
}

void FrmCritereTexte::CommandAnnuler_Click()
{
    m_resultat.clear();
    hide();
}

// QDialog calls this on Escape; the cancel handler also clears the answer.
void FrmCritereTexte::reject()
{
    CommandAnnuler_Click();
}
