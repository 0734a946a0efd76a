#pragma once

#include <QDialog>

class QLineEdit;
class QToolButton;

// Asks for the name of a folder of a free code's attached files. The name is taken as typed;
// an empty one means the user gave up.
class frm_newrep : public QDialog
{
    Q_OBJECT

public:
    explicit frm_newrep(QWidget* parent = nullptr);

    // Shows `propose` for editing and returns the text confirmed, "" when cancelled.
    QString Ouvrir(const QString& propose);

    QLineEdit* nomrep;
    QToolButton* CommandValider;
    QToolButton* CommandAnnuler;

protected:
    void showEvent(QShowEvent* evenement) override;
};
