#pragma once

#include <QGroupBox>
#include <QStringList>

struct DefinitionChamp;
class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Liste des valeurs" of the field dialog: the values a list field offers, in order, and how
// the list is presented (numdatapres of the field).
class PanneauValeurs : public QGroupBox
{
    Q_OBJECT

public:
    PanneauValeurs(DefinitionChamp& champ, QWidget* parent);

    // The list becomes these values.
    void Charger(const QStringList& valeurs);
    QStringList Valeurs() const;
    void SelectionnerPresentation(int mode);
    // The buttons follow the selection; "Tout sélectionner" is offered from two values on.
    void RefreshListValue();

    QListWidget* ListeValue = nullptr;
    QPushButton* cmdajout = nullptr;
    QPushButton* cmdmodif = nullptr;
    QPushButton* cmdsup = nullptr;
    QCheckBox* checkall = nullptr;
    QGroupBox* PresentListe = nullptr;
    QRadioButton* ModePresentationliste[3] = {};

private:
    void cmdajout_Click();
    void cmdmodif_Click();
    void cmdsup_Click();
    void checkall_Click();
    void toutDeselectionner();

    DefinitionChamp& m_champ;
};
