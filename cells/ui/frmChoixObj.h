#pragma once

#include "cells/ChoixObjet.h"
#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/ui/IconesObjets.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

class ChargeurArbre;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class Tessera;

// "Choix de l'objet à afficher": picks one existing page object from a tree of the site's
// objects. The choice is left in the hidden boxes `type` and `num`, empty at each opening and
// after a cancel. The tree mirrors a model that the object trees' loader fills as the user
// expands its branches.
class frmChoixObj : public QDialog, public ChoixObjet
{
    Q_OBJECT

public:
    explicit frmChoixObj(QWidget* parent = nullptr);
    ~frmChoixObj() override;

    // Fills the tree's first level for the cell, shows the dialog modally and returns once it is
    // validated or cancelled. `flag` is not used.
    void Ouvrir(Tessera& instance, bool flag) override;
    QString BoiteType() const override;
    QString BoiteNum() const override;

    // Everything Ouvrir does before the modal display: the collection of the objects held in
    // tables, the first level, the buttons.
    void Preparer(Tessera& instance);

    // Fills ObjetsDansTableaux from every table but the calling cell's own.
    void ChargerContenuTableaux();
    // The objects of the table whose node has this key: below its node (mode -1) or into
    // ObjetsDansTableaux (mode 1).
    void ChargerContenuTableau(const QString& cle, int mode);
    bool DejaDansCollection(const QString& type, const QString& numero) const;
    // Whether any node below the roots shows the object; the key is not consulted.
    bool ObjetDejaDansArbre(const QString& type, const QString& numero, const QString& cle) const;

    void ArbreObjet_NodeClick(const QString& cle);
    void ArbreObjet_Expand(const QString& cle);
    void cmdValider_Click();
    void cmdAnnuler_Click();

    // The model behind ArbreObjet and what its loader reads of the cell.
    ModeleArbre Arbre;
    ContexteArbres Contexte;

    // Controls.
    QGroupBox* FrameArbre = nullptr;
    QTreeWidget* ArbreObjet = nullptr;
    QGroupBox* FrameLegende = nullptr;
    QLineEdit* type = nullptr;
    QLineEdit* num = nullptr;
    QToolButton* cmdValider = nullptr;
    QToolButton* cmdAnnuler = nullptr;

    // The legend's labels, top to bottom.
    static const QStringList& Legendes();

protected:
    void reject() override;

private:
    void construire();
    void miroir();
    // Puts into the tree the items that a read made, waiting for it to end.
    void placerEnAttente();
    QIcon icone(const QString& cle);

    std::unique_ptr<ChargeurArbre> m_chargeur;
    QHash<QString, QTreeWidgetItem*> m_items;
    // Items made under a node of the tree (or at its top, parent null), not yet in it.
    QList<std::pair<QTreeWidgetItem*, QTreeWidgetItem*>> m_enAttente;
    IconesObjets m_icones;
    bool m_enChargement = false;
};
