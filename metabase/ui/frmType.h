#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class CadreDroitsTable;
class Connexion;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The dialog in which the designer names a data table ("Table" mode: a type of the user
// interface) or a grouping of tables (any other mode), shows the table's default catalogue line
// and, once "Gérer les droits" is checked, the groups' rights on the table. One instance serves
// every opening.
class frmType : public QDialog
{
    Q_OBJECT

public:
    explicit frmType(QWidget* parent = nullptr);

    // Shows the dialog modally for a new row (empty name) or the row `numero`; returns once OK
    // has written the row or Annuler has closed the dialog.
    void Ouvrir(Connexion* con, Connexion* conVezuzIde, const QString& groupement, const QString& nom, int32_t numero,
                const QString& mode);
    // The same on the table `numero` of the grouping, its rights shown as when the designer checks
    // "Gérer les droits".
    void OuvrirDroits(Connexion* con, Connexion* conVezuzIde, const QString& groupement, const QString& nom,
                      int32_t numero);

    void CmdValider_Click();
    void CmdAnnuler_Click();
    void CheckGestAcces_Click();
    // "Créer": a new default catalogue line for the table written, which its catalogue row then
    // names. "Modifier": the object manager on the line's cell that shows the table's fields.
    void CmdAjouter_Click();
    void CmdModif_Click();
    // "Supprimer", once the user said yes: the table left without a catalogue line.
    void CmdSupp_Click();

    static const QString QuestionSuppression;

    // The table or grouping written last: its number, -1 while a new one is not written.
    int32_t Numero() const { return m_numero; }

    QLabel* Nom = nullptr;
    QLineEdit* nomtype = nullptr;
    QGroupBox* FrameCatalogue = nullptr;
    QLineEdit* TextNomLigne = nullptr;
    QPushButton* CmdAjouter = nullptr;
    QPushButton* CmdModif = nullptr;
    QPushButton* CmdSupp = nullptr;
    QCheckBox* CheckGestAcces = nullptr;
    CadreDroitsTable* FrameUtilisateurs = nullptr;
    QToolButton* CmdValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

private:
    void preparer(Connexion* con, Connexion* conVezuzIde, const QString& groupement, const QString& nom, int32_t numero,
                  const QString& mode);
    bool modeTable() const { return m_mode == QLatin1String("Table"); }
    // Shows the rights frame while the box is checked; the dialog takes its size.
    void AjusteHauteur();
    // The name of the line the table's catalogue shows (the model chosen, else the line of its
    // catalogue row), and the line's buttons enabled for a table written.
    void afficherLigne();

    Connexion* m_con = nullptr;
    Connexion* m_conVezuzIde = nullptr;
    QString m_mode;
    QString m_groupement;
    int32_t m_numero = -1;
    int32_t m_ligneModele = -1;
};
