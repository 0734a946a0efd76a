#pragma once

#include "studio/ui/site/DeplacementObjets.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// "Déplacement d'objets": the target of a page move (a category), or of a line move or copy (a
// category, then one of its pages). OK does the database work at once on the given connection;
// the caller rebuilds its tree from the answer. Hidden, not destroyed, between openings; each
// opening refills it.
class Frm_Deplacement : public QDialog, public DeplacementObjets
{
    Q_OBJECT

public:
    explicit Frm_Deplacement(QWidget* parent = nullptr);

    QString Ouvrir(const QString& libelle, int32_t numero, Connexion& con, const QString& typep,
                   const QString& typEnvoi, bool copi) override;

    // The studio's VezuzIde.mdb connection, which the objects of a copied line are opened with;
    // unset, a copy opens them without it.
    std::function<Connexion*()> ConnexionVezuzIde;

    // The targets of the chosen category in line mode, home pages shown by their category.
    void ListerPages();
    void transferer_Click();
    void Annuler_Click();

    QLabel* Labelnomobjet = nullptr;
    QLineEdit* libelobj = nullptr;
    QLabel* Labelrubrique = nullptr;
    QComboBox* listrubrique = nullptr;
    QLabel* Labelliste = nullptr;
    QComboBox* list = nullptr;
    QToolButton* transferer = nullptr;
    QToolButton* Annuler = nullptr;

public slots:
    void reject() override;

private:
    void remplirCategoriesCible(const QString& typep);
    void remplirRubriques();
    QString deplacerLigne(int32_t pageCible);

    Connexion* deplcon = nullptr;
    int32_t numpage = 0;
    bool m_modeLigne = false;
    bool Copier = false;
    QString chainereturn;
};
