#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QComboBox;
class QListWidget;
class QToolButton;

// "Selection de pages": a page chosen by category among the pages no catalogue product is
// attached to. Hidden, not destroyed, between openings.
class frmListePage : public QDialog
{
    Q_OBJECT

public:
    explicit frmListePage(QWidget* parent = nullptr);

    // The chosen page's number, -1 when cancelled or when none is chosen.
    int32_t Ouvrir(Connexion& con);

    QComboBox* ComboCateg = nullptr;
    QListWidget* ListePages = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

private:
    void ListerPages();

    Connexion* m_con = nullptr;
    int32_t m_resultat = -1;
};
