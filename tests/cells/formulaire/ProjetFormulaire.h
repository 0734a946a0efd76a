#pragma once

// A real project for the e-mail form's tests (made by the project creation, with its settings),
// with helpers to build forms and read their rows.

#include "cells/formulaire/AdresseMailSite.h"
#include "cells/formulaire/webemail.h"
#include "tests/cells/tableau/ProjetTableau.h"

// The open project's e-mail address, as the studio gives it to the forms.
struct AdresseMailSiteDeTest final : AdresseMailSite {
    explicit AdresseMailSiteDeTest(const QString& valeur) : adresse(valeur) {}
    QString Adresse() const override { return adresse; }
    QString adresse;
};

class ProjetFormulaire : public ProjetTableau
{
protected:
    // A saved form holding one field of each kind 0 to 6, labelled after the kind; the list and
    // check-box fields hold "Rouge", "Vert" and "Bleu".
    int32_t FormulaireComplet(webemail& f)
    {
        f.Ouvrir(f.Initialiser(con()), con());
        const QStringList noms = Champ::NomsTypes();
        for (int type = 0; type < noms.size(); ++type) {
            Champ& champ = f.ColChamp().Add(-1, noms[type], type, f.NumEmail, int16_t(type + 1), nullptr,
                                            false, false);
            if (type == Champ::ListeChoix || type == Champ::CasesACocher) {
                int16_t position = 1;
                for (const char* v : {"Rouge", "Vert", "Bleu"})
                    champ.ColValeur().Add(-1, QString::fromUtf8(v), type + 1, position++);
            }
        }
        f.Enregistrer();
        return f.NumEmail;
    }
};
