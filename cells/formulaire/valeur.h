#pragma once

#include <QString>
#include <cstdint>

// One choice value of a list or check-box field of an e-mail form: its text is both what the
// visitor sees and what the form sends.
class valeur
{
public:
    int32_t NumValeur = 0;     // its row in EMAIL_Valeur; a new number at every save
    QString ContenuValeur;
    int32_t numchamp = 0;      // the owning field; the save writes the field's own number
    int16_t PositionValeur = 0; // 1-based place in the field's list
};
