#include "metabase/ui/CadreDroitsTable.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

CadreDroitsTable::CadreDroitsTable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameUtilisateurs"));
}

void CadreDroitsTable::Ouvrir(Connexion* conVezuzIde, const QString& nomType, int32_t numTable)
{
    m_con = conVezuzIde;
    m_nomType = nomType;
    m_numTable = numTable;
}

void CadreDroitsTable::ActiverCommandes(bool) {}
void CadreDroitsTable::ChargeArbreGroupes() {}
void CadreDroitsTable::ChargeGroupesAutorises() {}
void CadreDroitsTable::TreeView1_NodeClick(QTreeWidgetItem*) {}
void CadreDroitsTable::ListDetail_ItemClick(QTreeWidgetItem*) {}
void CadreDroitsTable::CmdAjCateg_Click() {}
void CadreDroitsTable::CmdSupCateg_Click() {}
void CadreDroitsTable::CmdModifAutorise_Click() {}
void CadreDroitsTable::CmdAjoute_Click() {}
void CadreDroitsTable::CmdSuppA_Click() {}
void CadreDroitsTable::CmdModifPass_Click() {}
void CadreDroitsTable::viderSelectionListe() {}
