#pragma once

#include <QDialog>
#include <cstdint>

class Connexion;
class QListWidget;

// "Choix des catégories": grants a group further categories. Lists the categories the group has
// no right on (read on `con`) and adds one GroupeCateg row per chosen one (through `conDep` when
// given, else `con`). With none left to grant it says so and shows no list.
class frmListeCateg : public QDialog
{
    Q_OBJECT

public:
    explicit frmListeCateg(QWidget* parent = nullptr);

    void Ouvrir(Connexion& con, int32_t numGroupe, Connexion* conDep = nullptr);

private:
    void CmdValider_Click();

    QListWidget* m_listCateg = nullptr;
    Connexion* m_con = nullptr;
    Connexion* m_conDep = nullptr;
    int32_t m_numGroupe = 0;
};
