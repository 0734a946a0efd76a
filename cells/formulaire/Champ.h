#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class ColValeur;

// One field of an e-mail form: its label, kind, place, flags and, for the two list kinds, its
// choice values. A plain holder: numbers, kinds and flags are kept as the caller sets them.
class Champ
{
public:
    // The kind codes of TypeChamp.
    enum Type : int32_t {
        Saisie = 0,       // "Champ de saisie": one-line input named after the label
        Commentaires = 1, // "Zone de commentaires": 5-row text area
        ListeChoix = 2,   // "Liste de choix": drop-down list of the values
        CasesACocher = 3, // "Cases à cocher": one check box per value
        OuiNon = 4,       // "Oui/Non": two radio buttons
        Email = 5,        // "Email": the visitor's own address
        Fichier = 6,      // "Fichier": an attached file
    };
    // The captions of the seven kinds, by code ("Champ de saisie" ... "Fichier").
    static const QStringList& NomsTypes();

    Champ();
    ~Champ();

    int32_t numchamp = 0;      // its row in EMAIL_Champ; -1 for a field not yet saved
    QString LibelleChamp;      // the label, also the input name of kinds 0 to 4
    int32_t TypeChamp = Saisie;
    int32_t NumEmail = 0;      // the owning form; the save writes the form's own number
    int16_t PositionChamp = 0; // 1-based place in the form
    bool ChampRequis = false;  // the check script refuses the form while it is empty
    bool ChampReply = false;   // the address the mail is answered to
    bool ValOuiNon = false;    // kind 4: true preselects "Oui", false "Non"

    // The field's values; an empty list is created, kept and returned on the first read.
    ::ColValeur& ColValeur();
    // The list itself, shared: two fields given the same list share it. Null leaves the field
    // without a list until its next read.
    std::shared_ptr<::ColValeur> ColValeurPartagee();
    void SetColValeur(std::shared_ptr<::ColValeur> valeurs);

private:
    std::shared_ptr<::ColValeur> m_valeurs;
};
