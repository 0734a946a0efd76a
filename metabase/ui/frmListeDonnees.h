#pragma once

#include "metabase/FormulaireSaisie.h"
#include "metabase/TableSaisie.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

// The record-entry window: one record of one designed table, its entry fields built at each
// opening from the table's fields (FormulaireSaisie), filled from the record, and written back
// into the table's physical table by validation, which refuses an empty required field and a
// text that does not fit its mask. Validate and cancel are the only ways out; the window opens
// where it was last closed.
// Each control group keeps its hidden template as element 0; the element of a field is the
// IndexControle of its descriptor. The choice buttons keep the field's value in their "Tag".
class frmListeDonnees : public QDialog
{
    Q_OBJECT
public:
    explicit frmListeDonnees(QWidget* parent = nullptr);
    ~frmListeDonnees() override;

    // Shows record `numob` (-1: a new one) of designed table `nobj` modally and returns once the
    // window is closed; at once when the table is unknown or has no fields. Every query runs on
    // the project connection `scon`; objects that need it open on `conVezuzIde`.
    void Ouvrir(const QString& nobj, int32_t numob, Connexion* scon, Connexion* conVezuzIde);

    // The commands.
    void CmdValider_Click();
    void CmdAnnuler_Click();
    void CmdChoixModele_Click(int i);
    void CmdFichierModele_Click(int i);
    void CmdFichAutreModele_Click(int i);

    // The value a choice button keeps.
    static QString Tag(const QWidget* controle);

    QString nobj;
    int32_t numob = -1;
    Connexion* scon = nullptr;
    Connexion* ConVezuzIde = nullptr;
    bool ChampsDefinis = false;
    QVector<TableSaisie> TablesSaisie;
    FormulaireSaisie Formulaire; // the form of entry 0

    QScrollArea* Defilement = nullptr;
    QWidget* Page = nullptr;
    QFrame* FrameObjet = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;
    // "* Champ obligatoire", under the form when a field must be filled in.
    QLabel* LabelObligatoire = nullptr;
    QList<QLabel*> LabelTexte;
    QList<QLabel*> LabelCombo;
    QList<QLineEdit*> textModele;
    QList<QPlainTextEdit*> ZoneModele; // Texte fields presented as a text area
    QList<QComboBox*> ComboModele;
    QList<QCheckBox*> CheckModele;
    QList<QListWidget*> ListModele;
    QList<QPushButton*> CmdChoixModele;
    QList<QPushButton*> CmdFichierModele;
    QList<QPushButton*> CmdFichAutreModele;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void faireModeles();
    void decharger();
    void construire();
    void disposer();
    QWidget* controleDe(int16_t type, int16_t index, bool plusieursLignes) const;
    // What the text box or the text area of a Texte field holds.
    QString texteSaisi(const DescChamp& desc) const;
    void choisirFichier(QPushButton* bouton, const QString& filtre);

    // Files this opening copied into the data folder: only those are removed by a cancelled
    // choice, another record may name the others.
    QSet<QString> m_copies;
    bool m_fermeture = false;
};
