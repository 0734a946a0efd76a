#pragma once

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class WebObjLibre;

// Chooses one of a free code's attached files, to insert its marker into the code.
class frmaddfichier : public QDialog
{
    Q_OBJECT

public:
    explicit frmaddfichier(QWidget* parent = nullptr);

    // Lists the object's files, no row selected, and returns the position of the file chosen,
    // -1 when cancelled.
    int Ouvrir(WebObjLibre& objet);

    QTreeWidget* GrilleFichiers;
    QToolButton* CommandValider;
    QToolButton* CommandAnnuler;
    int FichierChoisi = -1;

    // The position of the row `ligne` of a file list keyed "li" + position; -1 for none.
    static int Position(const QTreeWidgetItem* ligne);

private:
    void RemplirListeFichiers(WebObjLibre& objet);
};
