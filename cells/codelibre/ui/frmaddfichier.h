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

private:
    void RemplirListeFichiers(WebObjLibre& objet);
    // The position of the row `ligne` ("li" + position as its key).
    static int Position(const QTreeWidgetItem* ligne);
};
