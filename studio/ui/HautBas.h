#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

// An up-down control beside a text box: two arrow buttons stepping a value between a minimum
// and a maximum. Every change of the value, by the arrows or by the program, calls Change.
class HautBas : public QWidget
{
public:
    HautBas(int minimum, int maximum, int pas, QWidget* parent = nullptr);

    int Value() const { return m_valeur; }
    // Sets the value, kept within the limits; Change runs when it differs from the last one.
    void SetValue(int valeur);

    std::function<void()> Change;
    QToolButton* Haut = nullptr;
    QToolButton* Bas = nullptr;

private:
    int m_minimum;
    int m_maximum;
    int m_pas;
    int m_valeur;
};
