#pragma once

#include "platform/base/Raccord.h"

#include <QWidget>
#include <functional>

class Connexion;

// The content of the options dialog's "Utilisateurs" tab: the studio's users and groups of the
// open project, changed through the project connection. The window that manages them installs
// its Fabrique; with none installed the tab stays empty.
class PanneauUtilisateurs : public QWidget
{
public:
    using QWidget::QWidget;

    // At each opening of the dialog: add and delete buttons disabled, group and user panels hidden.
    virtual void Preparer() = 0;
    // The tab has been selected: rebuilds the tree and sets up its buttons.
    virtual void Selectionner() = 0;

    class Fabrique : public Raccord<Fabrique>
    {
    public:
        virtual ~Fabrique() = default;
        // The panel for the connection, child of parent; `modifie` is called at every change of
        // groups and users that the dialog reports to its caller.
        virtual PanneauUtilisateurs* Creer(QWidget* parent, Connexion& connexion, std::function<void()> modifie) = 0;
    };
};
