#pragma once

#include "studio/ui/site/RattachementModele.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QToolButton;

// "Rattacher à...": picks the model page a page is attached to. The list offers every page marked
// as a model, the page itself included; its first entry "(aucun modèle)" never validates, so the
// dialog never detaches a page. Hidden, not destroyed, between openings.
class frmModele : public QDialog, public RattachementModele
{
    Q_OBJECT

public:
    explicit frmModele(QWidget* parent = nullptr);

    bool Ouvrir(Connexion& con, int32_t numPage) override;

    // OK is enabled exactly while a model page is chosen.
    void listpage_Click();
    void cmdValider_Click();

    QLabel* Label1 = nullptr;
    QComboBox* listpage = nullptr; // with a field the user may type in, which chooses nothing
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

private:
    int32_t entreeChoisie() const;

    Connexion* m_con = nullptr;
    int32_t m_numpage = 0;
    QList<int32_t> m_pages; // beside listpage's entries: -1, then each model page's number
    bool m_rattachee = false;
};
