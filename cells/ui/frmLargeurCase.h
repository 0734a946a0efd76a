#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QRadioButton;
class QToolButton;

// "Correction des largeurs": asks how to bring the cells of a line back to 100 % of the line.
class frmLargeurCase : public QDialog
{
    Q_OBJECT

public:
    explicit frmLargeurCase(QWidget* parent = nullptr);

    // Selects the first choice, ends the second one's caption with TypeObj, shows the window
    // modally and returns the choice (1, 2 or 3) once the confirmation button hid it.
    int16_t Ouvrir(const QString& TypeObj);

    // The choice the buttons show now.
    int16_t Choix() const { return m_choix; }

    QLabel* Label0 = nullptr;
    QRadioButton* ListChoix1 = nullptr;
    QRadioButton* ListChoix2 = nullptr;
    QRadioButton* ListChoix3 = nullptr;
    QToolButton* cmdValider = nullptr;

    static const QString LegendeChoix2;

protected:
    void reject() override;

private:
    int16_t m_choix = 1;
};
