/*
 * Builds a field from its separate properties and appends it to the form's ordered list.
 */
#include "cells/formulaire/ColChamp.h"

Champ& ColChamp::Add(int32_t numchamp, const QString& LibelleChamp, int32_t TypeChamp, int32_t NumEmail,
                     int16_t PositionChamp, std::shared_ptr<ColValeur> valeurs, bool ChampRequis, bool ChampReply,
                     const QString& sKey)
{
    auto nouveau = std::make_shared<Champ>();
    nouveau->numchamp = numchamp;
    nouveau->LibelleChamp = LibelleChamp;
    nouveau->TypeChamp = TypeChamp;
    nouveau->NumEmail = NumEmail;
    nouveau->PositionChamp = PositionChamp;
    nouveau->SetColValeur(std::move(valeurs));
    nouveau->ChampRequis = ChampRequis;
    nouveau->ChampReply = ChampReply;
    // The list and the returned reference share this one object; a key already used raises here,
    // and the new field is then dropped.
    m_champs.Add(nouveau, sKey);
    return *nouveau;
}
