#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class Connexion;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The rights half of the table editor: the tree of the generated site's groups ("gr" + number)
// and members ("us" + number) under the root "racine", the list of the groups allowed on the
// edited table ("ca" + number) with ">" (grant) and "<" (revoke), the member panel (a new
// password) and "Autorisations" (the rights code of the selected allowed group). Everything is
// read and written at once on the VezuzIde connection given to Ouvrir; the editor owns the
// check box that enables the frame.
class CadreDroitsTable : public QWidget
{
    Q_OBJECT

public:
    explicit CadreDroitsTable(QWidget* parent = nullptr);

    // Loads the tree and the allowed groups of the table `numTable` (-1: a table not saved yet,
    // which has none). Without a connection the tree and the list stay empty and the buttons do
    // nothing. `nomType` is the table's name as the messages and the rights dialog show it.
    void Ouvrir(Connexion* conVezuzIde, const QString& nomType, int32_t numTable);

    // Once the editor has saved a new table, the rights it grants go to that number; the name is
    // what was typed, for the texts.
    void DefinirNumTable(int32_t numTable) { m_numTable = numTable; }
    void DefinirNomType(const QString& nomType) { m_nomType = nomType; }
    int32_t NumTable() const { return m_numTable; }
    const QString& NomType() const { return m_nomType; }

    // The grouping mode of the editor disables every command of the frame.
    void ActiverCommandes(bool actives);

    // The tree again from the groups and members, no node selected, so the allowed groups show
    // again in place of a member's panel; the allowed groups again, no item selected. Both hide
    // "Autorisations".
    void ChargeArbreGroupes();
    void ChargeGroupesAutorises();

    // The handlers, as the controls call them; a test calls them the same way.
    void TreeView1_NodeClick(QTreeWidgetItem* noeud);
    void ListDetail_ItemClick(QTreeWidgetItem* item);
    void CmdAjCateg_Click();
    void CmdSupCateg_Click();
    void CmdModifAutorise_Click();
    void CmdAjoute_Click();
    void CmdSuppA_Click();
    void CmdModifPass_Click();

private:
    // The number that a node's or item's key carries after its two-letter kind.
    static int32_t numero(const QString& cle) { return cle.mid(2).toInt(); }
    void viderSelectionListe();

    Connexion* m_con = nullptr;
    QString m_nomType;
    int32_t m_numTable = -1;
    QString m_noeud; // key of the last clicked node
    QString m_texteNoeud;
    int32_t m_groupeNoeud = -1; // a member's group: its parent node's number
    QString m_item; // key of the last clicked allowed group
    QString m_texteItem;

    QTreeWidget* m_arbre = nullptr;
    QPushButton* m_ajoute = nullptr;
    QPushButton* m_suppA = nullptr;
    QWidget* m_categ = nullptr;
    QTreeWidget* m_listDetail = nullptr;
    QPushButton* m_ajCateg = nullptr;
    QPushButton* m_supCateg = nullptr;
    QWidget* m_user = nullptr;
    QLabel* m_nomUser = nullptr;
    QPushButton* m_modifPass = nullptr;
    QPushButton* m_modifAutorise = nullptr;
};
