#pragma once

#include <QGroupBox>
#include <QStringList>
#include <cstdint>

struct DefinitionChamp;
class Connexion;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Paramètres" of a "Fichier autre" field: the Texte field of the table that labels the file
// (numdatapres of the field) and the extensions of three characters a file may have, each kept
// as the site's checks read it (TablesDonnees::ExtensionFichier).
class PanneauFichiersAutres : public QGroupBox
{
    Q_OBJECT

public:
    PanneauFichiersAutres(DefinitionChamp& champ, QWidget* parent);

    // The table's Texte fields by criterion name, the label field of the field chosen (the
    // first when it has none yet).
    void ChargerLibelles(Connexion& con);
    void ChargerExtensions(const QStringList& extensions);
    QStringList Extensions() const;
    void RefreshListExtension();
    // Tells the designer which of the extensions the site refuses whatever the list says; true
    // when it refuses none.
    bool AvertirRefusees(const QStringList& extensions);

    QLabel* LabelLibelle = nullptr;
    QComboBox* ComboChampLibelle = nullptr;
    QLabel* LabelExtensions = nullptr;
    QListWidget* ListExtension = nullptr;
    QPushButton* CmdajoutExtension = nullptr;
    QPushButton* CmdModifExtension = nullptr;
    QPushButton* CmdSuppExtension = nullptr;

private:
    void CmdajoutExtension_Click();
    void CmdModifExtension_Click();
    void CmdSuppExtension_Click();
    // An extension typed in the value box, read as the checks read it; empty when cancelled or
    // refused.
    QString saisirExtension(const QString& depart);

    DefinitionChamp& m_champ;
};
