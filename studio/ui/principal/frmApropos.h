#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

// "À propos d'Orvane Studio": the product picture, its name and version, and the product's web
// and contact addresses (settings, empty by default). Modeless; shown again when asked again.
class frmApropos : public QDialog
{
    Q_OBJECT

public:
    explicit frmApropos(QWidget* parent = nullptr);

    // Shows the one about box of the program without waiting for it to close; returns it.
    static frmApropos* Afficher(QWidget* proprietaire = nullptr);

    QLabel* Picture1 = nullptr;
    QLabel* LabelOv = nullptr;
    QLabel* LabelSite = nullptr;
    QLabel* LabelEmail = nullptr;
    QToolButton* cmd_OK = nullptr;
};
