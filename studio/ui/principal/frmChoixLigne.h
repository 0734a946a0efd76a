#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QComboBox;
class QToolButton;

// "Déplacement de l'objet": moves one cell, with its object, to another line of its page that
// holds at most 3 cells. The window is kept between uses; each opening fills it again.
class frmChoixLigne : public QDialog
{
    Q_OBJECT

public:
    explicit frmChoixLigne(QWidget* parent = nullptr);

    // Lists the lines of page `numpage` that may receive cell `numcase` of line `numligne` and
    // shows the dialog modally. Returns the line that received the cell, -1 when the user
    // cancelled.
    int32_t Ouvrir(Connexion* con, int32_t numpage, int32_t numligne, int32_t numcase);

    // The line editor's entry: the program's kept window.
    static int32_t Choisir(Connexion* con, int32_t numpage, int32_t numligne, int32_t numcase);

    QComboBox* ListeLigne = nullptr;
    QToolButton* cmdValider = nullptr;
    QToolButton* cmdAnnuler = nullptr;

public slots:
    void reject() override;

private:
    void valider();

    Connexion* m_con = nullptr;
    int32_t m_numcase = -1;
    int32_t m_resultat = -1;
};
