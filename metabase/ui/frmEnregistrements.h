#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class Connexion;
class QPushButton;
class QTreeWidget;

// The records of one designed table, listed by their first fields, with what the studio does
// with them: "Ajouter" and "Modifier" (or a double click) open the record-entry window on a new
// or the chosen record, "Supprimer" deletes the chosen one once the user confirms.
class frmEnregistrements : public QDialog
{
    Q_OBJECT
public:
    static inline const QString QuestionSuppression = QStringLiteral("Êtes-vous sûr de vouloir supprimer cette donnée ?");
    static inline const QString TitreSuppression = QStringLiteral("Suppression");

    explicit frmEnregistrements(QWidget* parent = nullptr);
    ~frmEnregistrements() override;

    // Lists the records of designed table `numTable` of the project on `con` and shows the
    // window modally; the record-entry window opens its objects on `conVezuzIde`. True when a
    // record was added, corrected or deleted meanwhile.
    bool Ouvrir(int32_t numTable, Connexion* con, Connexion* conVezuzIde);

    QTreeWidget* ListeEnregistrements = nullptr;
    QPushButton* CmdAjouter = nullptr;
    QPushButton* CmdModifier = nullptr;
    QPushButton* CmdSupprimer = nullptr;
    QPushButton* CmdFermer = nullptr;

private:
    void charger(int32_t numChoisi);
    // Wide enough for every column, within the screen's free area, centred on the main window.
    void placer();
    int32_t numChoisi() const;
    void editer(int32_t num);
    void supprimer();
    void majBoutons();

    Connexion* m_con = nullptr;
    Connexion* m_conVezuzIde = nullptr;
    int32_t m_numTable = -1;
};
