#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class Recordset;

// The server script of ModListe<text>.php: for each list field of data table `tableMaitre`, one
// branch on the listed table (NumTableSel) with the form that changes one of its records, the
// update of the fields that form shows, and the 'Supprimer' mark. A branch refuses what the
// lists do not offer: an action the list does not allow, a visitor without the right. The
// update and the mark need a POST carrying the session's token; values are bound.
class ScriptModListe
{
public:
    ScriptModListe(Connexion* con, int32_t numTexte);

    // The script, its <UPLOAD> and <ENCTYPE> markers filled.
    QString Script(int32_t tableMaitre);
    // True when a listed table has a picture field: the forms send files.
    bool AvecUpload() const { return m_upload; }

private:
    QString definition(int32_t numlistede);
    QString formulaire(int32_t table, const QString& classe);
    QString ligneChamp(const Recordset& champ, int32_t table, const QString& classe);
    QString lignesValeurs(const Recordset& champ, const QString& colonne, const QString& nom, int presentation);
    QString lignesRelation(const Recordset& champ, const QString& colonne, const QString& nom, int presentation);
    QString entrees(int32_t table);

    Connexion* m_con;
    QString m_texte;
    bool m_upload = false;
};
