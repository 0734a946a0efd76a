#pragma once

#include <QStringList>
#include <cstdint>

// One field of a designed table as the field dialog holds it before saving: its Champs columns
// and the rows of its type (values, relation, relation list). Numbers of other rows are -1 when
// none is chosen.
struct DefinitionChamp {
    int32_t NumCritere = -1;
    int32_t NumTable = -1;
    int16_t NumTypeData = 2;
    // Texte: 0 one line, 1 several; list: 0 drop-down, 1 simple, 2 radio buttons; "Fichier
    // autre": the NumChamp of the Texte field that labels the file (-1 none).
    int32_t numdatapres = 0;
    int16_t taillechamp = 25;
    int16_t CheckChamp = 2;
    int32_t ControleChamp = -1;
    int32_t RequisChamp = 0;

    // Valeur rows in list order: the default value (Texte, Oui/Non), the allowed values (list)
    // or the allowed extensions ("Fichier autre").
    QStringList Valeurs;

    // Relation field: its Relation row is written when both numbers are set.
    int32_t TableArrRelation = -1;
    int32_t ChampArrRelation = -1;
    int32_t AffichageRelation = 0;

    // Relation list field: its ListeDe row is written when a relation is chosen (-1 when the
    // relation or the advanced text is not).
    int32_t NumRelationListeDe = -1;
    int32_t NumTableListeDe = -1; // the table of that relation, as the dialog shows it
    int32_t NumTexteAvance = -1;
    int32_t NumChampListeDeArr = -1;
    int32_t NumChampListeDeArrPres = -1;
    int32_t Modifpossiblelistede = 0;
    int32_t supppossiblelistede = 0;
    int32_t StyleFormListeDe = -1;
    int32_t StylelienListeDe = -1;
};
