#pragma once

#include <QGroupBox>
#include <QStringList>

struct DefinitionChamp;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Valeur unique" of the field dialog: the default value of a Texte field with its
// presentation (numdatapres), or the yes/no default of an Oui/Non field.
class PanneauValeurUnique : public QGroupBox
{
    Q_OBJECT

public:
    PanneauValeurUnique(DefinitionChamp& champ, QWidget* parent);

    // The controls of a Texte field, or those of an Oui/Non field.
    void ModeTexte();
    void ModeOuiNon();
    // A stored default: the box ticked and the value shown, ready to change.
    void ChargerTexte(const QString& valeur);
    void ChargerOuiNon(const QString& valeur);
    void SelectionnerPresentation(int mode);
    // "Oui" chosen in the yes/no list.
    void ChoisirOui();
    // The Valeur rows a save writes: the default text when there is one; the yes/no default
    // only when "Valeur par défaut" is ticked.
    QStringList ValeursTexte() const;
    QStringList ValeursOuiNon() const;

    QCheckBox* checkdefault = nullptr;
    QLineEdit* defaultvalue = nullptr;
    QListWidget* listbool = nullptr;
    QGroupBox* frmAffichage = nullptr;
    QRadioButton* ModePresentationTexte[2] = {};

private:
    void checkdefault_Click();

    DefinitionChamp& m_champ;
};
