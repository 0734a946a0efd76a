#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class FlechesHautBas;
class WebAdvancedTab;

// "Ajout de lignes ou colonnes": what to insert beside the selection of a table (rows or
// columns), how many and on which side. Made once for the program's life: what Ouvrir does not
// reset stays as the user left it.
class frmAjoutLC : public QDialog
{
    Q_OBJECT

public:
    static frmAjoutLC& Instance();

    // Shows the dialog on `tableau` modally; 1 when confirmed, 0 when cancelled. quoi: "ligne" or
    // "colonne"; ou: "haut"/"bas" or "gauche"/"droite"; nombre: never more than the table can
    // still take of that kind.
    int32_t Ouvrir(const WebAdvancedTab& tableau, QString& quoi, int32_t& nombre, QString& ou);

    QGroupBox* inserer = nullptr;
    QRadioButton* OptionL = nullptr;
    QRadioButton* OptionC = nullptr;
    QGroupBox* nombre = nullptr;
    QLineEdit* n = nullptr;
    FlechesHautBas* UpDown = nullptr;
    QLabel* ajout = nullptr;
    QGroupBox* ou = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* endroit1 = nullptr;
    QLabel* endroit2 = nullptr;
    QLabel* trop = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    explicit frmAjoutLC(QWidget* parent = nullptr);
    void OptionL_Click();
    void OptionC_Click();
    void UpDown_Change();
    // Limited: the message shown and confirming disabled; otherwise everything usable.
    void activer(bool actif);
    void modeLignes();
    void modeColonnes();

    const WebAdvancedTab* m_tableau = nullptr;
    int32_t m_resultat = 0;
};
