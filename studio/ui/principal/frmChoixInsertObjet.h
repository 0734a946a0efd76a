#pragma once

#include <QDialog>
#include <QVector>
#include <cstdint>

class Connexion;
class QAbstractButton;
class QGroupBox;
class QRadioButton;
class QToolButton;

// "Insertion d'un objet": adds one cell to a page line, showing a new object of one of twelve
// kinds (then edited in the object manager) or an existing object picked in the object manager.
// A kind whose class the program does not have yet cannot be chosen.
class frmChoixInsertObjet : public QDialog
{
    Q_OBJECT

public:
    explicit frmChoixInsertObjet(QWidget* parent = nullptr);

    // Shows the dialog modally on line `numligne` of page `numpage` (`numTable`: the data table
    // of a catalogue page, -1 otherwise). Returns the new cell's number, -1 when nothing was
    // inserted.
    int32_t Ouvrir(int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable, int32_t numpage);

    // The line editor's entry: a new dialog, opened once and destroyed.
    static int32_t Inserer(int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable, int32_t numpage,
                           QWidget* parent = nullptr);

    int Choix() const { return m_choix; }

    QRadioButton* ChoixNouvObjet[2] = {};
    QGroupBox* ListeObjet = nullptr;
    QVector<QRadioButton*> OptionImage;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void choisirExistant(bool existant);
    void valider();

    int32_t m_numligne = -1;
    Connexion* m_con = nullptr;
    Connexion* m_conweb = nullptr;
    int32_t m_numTable = -1;
    int32_t m_numpage = -1;
    int m_choix = 0;
    int32_t m_resultat = -1;
};
