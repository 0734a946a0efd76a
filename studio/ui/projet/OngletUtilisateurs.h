#pragma once

#include "studio/project/GestionUtilisateurs.h"
#include "studio/ui/projet/PanneauUtilisateurs.h"

#include <QWidget>
#include <functional>

class Connexion;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The content of the options dialog's "Utilisateurs" tab: the tree of the studio's groups ("gr" +
// number) and users ("us" + number) under the root "racine", the group panel (its categories and the
// administrators' box) and the user panel (a new password). While the project has no group the
// tab offers only the button that creates the administrators' group. Every change goes at once
// through the connection; `modifie` reports the changes that the dialog tells its caller about.
class OngletUtilisateurs : public PanneauUtilisateurs
{
    Q_OBJECT

public:
    OngletUtilisateurs(QWidget* parent, Connexion& connexion, std::function<void()> modifie);

    // What the options dialog builds its tab with; the program installs it.
    static PanneauUtilisateurs::Fabrique* Raccordement();

    void Preparer() override;
    void Selectionner() override;

    // The handlers, as the controls call them.
    void TreeView1_NodeClick(QTreeWidgetItem* noeud);
    void CmdAjoute_Click();
    void CmdSupp_Click();
    void cmdgerer_Click();
    void CheckAdmin_Click();
    void CmdAjCateg_Click();
    void CmdSupCateg_Click();
    void CmdModifPass_Click();

private:
    void ChargeArbreGroupes();
    void AfficheCategGroupe();
    QString cle() const; // the selected node's key, empty when none
    int32_t numero(const QString& cle) const { return cle.mid(2).toInt(); }
    void changer();
    template<typename Travail>
    void essayer(Travail travail);

    Connexion& m_con;
    GestionUtilisateurs m_gestion;
    std::function<void()> m_modifie;
    QString m_noeud; // key of the selected node
    bool m_chargement = false;

    QTreeWidget* m_arbre = nullptr;
    QPushButton* m_ajoute = nullptr;
    QPushButton* m_supp = nullptr;
    QWidget* m_creer = nullptr;
    QPushButton* m_gerer = nullptr;
    QWidget* m_categ = nullptr;
    QTreeWidget* m_listDetail = nullptr;
    QCheckBox* m_checkAdmin = nullptr;
    QWidget* m_user = nullptr;
    QLabel* m_nomUser = nullptr;
};
